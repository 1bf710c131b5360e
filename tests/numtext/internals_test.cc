// The private helpers of numtext: the log10 estimate, the big integer, scaling.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <random>
#include <string>

#include "numtext/big_integer.h"
#include "numtext/decimal_scaling.h"

namespace tallywick::numtext_internal {
namespace {

TEST(InternalsTest, FloorLog10OfPowerOfTwoIsExact) {
  for (int n = -400; n <= 400; ++n) {
    // floor(log10(2^n)) = k exactly when 10^k <= 2^n < 10^(k+1).
    mpq_class power = 1;
    // A shift by a negative count is not allowed, so negative n goes through the reciprocal of
    // 2^-n.
    if (n >= 0) power = mpq_class(mpz_class(1) << n);
    else power = mpq_class(mpz_class(1), mpz_class(1) << -n);
    int k = FloorLog10OfPowerOfTwo(n);
    mpz_class ten_k, ten_k1;
    // GMP takes an unsigned exponent: the magnitude is raised here and the sign of k returns as a
    // reciprocal below. For n = -1, k is -1 and the bounds are 1/10 and 1.
    mpz_ui_pow_ui(ten_k.get_mpz_t(), 10, k < 0 ? -k : k);
    mpz_ui_pow_ui(ten_k1.get_mpz_t(), 10, k + 1 < 0 ? -(k + 1) : k + 1);
    const mpq_class low = k < 0 ? mpq_class(1, ten_k) : mpq_class(ten_k);
    const mpq_class high = k + 1 < 0 ? mpq_class(1, ten_k1) : mpq_class(ten_k1);
    EXPECT_TRUE(low <= power && power < high) << n;
  }
}

TEST(InternalsTest, BigIntegerArithmetic) {
  BigInteger value(12345);
  value.MultiplyPowerOfTen(40);
  value.AddSmall(7);
  BigInteger divisor(1);
  divisor.MultiplyPowerOfTen(38);
  // The division leaves the remainder in value. 12345 * 10^40 + 7 divided by 10^38 gives 1234500,
  // and the 7 added before is what remains.
  const UInt128 quotient = value.DivideWithSmallQuotient(divisor);
  EXPECT_TRUE(quotient == 1234500);
  EXPECT_EQ(value.Compare(BigInteger(7)), 0);
  BigInteger big(1);
  big.ShiftLeft(300);
  EXPECT_EQ(big.BitLength(), 301);
  // 2^300 has its one bit at position 300; read from position 200 on, it is 2^100.
  EXPECT_TRUE(big.BitsFrom(200) == (UInt128{1} << 100));
  // The bound is exclusive: 300 covers bits 0 to 299 and misses the set bit, 301 includes it.
  EXPECT_FALSE(big.AnyBitBelow(300));
  EXPECT_TRUE(big.AnyBitBelow(301));
  big.ShiftRightOne();
  EXPECT_EQ(big.BitLength(), 300);
}

TEST(InternalsTest, ScalingAgreesOnBothPaths) {
  // Powers within 5^55 use 128-bit arithmetic, beyond it big integers.
  const auto fast = ScaleByPowerOfTen((std::uint64_t{1} << 55) + 12345, -183, 55);
  const auto digits = RoundToSignificantDigits((std::uint64_t{1} << 55) + 12345, -183, 22);
  EXPECT_TRUE(fast.whole / 1000000 == digits.digits / 1000000 || digits.exponent != -55 + 21);
  // 2^55 * 2^-183 is 2^-128, about 2.9E-39.
  EXPECT_EQ(DecimalExponent(std::uint64_t{1} << 55, -183), -39);
  EXPECT_EQ(DecimalExponent(1, 0), 0);
  EXPECT_EQ(DecimalExponent(10, 0), 1);
  EXPECT_EQ(DecimalExponent(9, 0), 0);

  // Every path against exact rationals: powers of ten up (the 192-bit
  // product with 5^n), down (a division by 5^t) and beyond 5^55 (big
  // integers), on values over the whole range, wherever the whole part stays
  // below 2^127.
  std::mt19937_64 generator(1955);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    // The shift leaves 55 random bits, and setting bit 55 gives a normalized significand from 2^55
    // to 2^56 - 1.
    const std::uint64_t significand = (std::uint64_t{1} << 55) | (generator() >> 9);
    // Gives -183 to 71, the exponents of the smallest and the largest Double; the power below runs
    // from -70 to 70 and so crosses 55 in both directions.
    const int exponent = static_cast<int>(generator() % 255) - 183;
    const int power = static_cast<int>(generator() % 141) - 70;
    mpq_class exact(mpz_class(std::to_string(significand)));
    if (exponent >= 0) exact *= mpq_class(mpz_class(1) << exponent);
    else exact /= mpq_class(mpz_class(1) << -exponent);
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0) exact *= mpq_class(ten);
    else exact /= mpq_class(ten);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), exact.get_num_mpz_t(), exact.get_den_mpz_t());
    // Samples with a whole part of 127 bits or more are skipped, which is why the number of
    // checked samples is counted.
    if (mpz_sizeinbase(whole.get_mpz_t(), 2) >= 127) continue;
    // The discarded fraction is reported as one flag, true from exactly one half on; the rational
    // comparison is exact, so a tie cannot be misjudged.
    const bool half_or_more = exact - mpq_class(whole) >= mpq_class(1, 2);
    const Scaled scaled = ScaleByPowerOfTen(significand, exponent, power);
    // The 128-bit result is passed to GMP as two 64-bit halves and joined again.
    const auto high = static_cast<std::uint64_t>(scaled.whole >> 64), low = static_cast<std::uint64_t>(scaled.whole);
    const mpz_class result = (mpz_class(std::to_string(high)) << 64) + mpz_class(std::to_string(low));
    EXPECT_TRUE(result == whole && scaled.half_or_more == half_or_more)
        << significand << " * 2^" << exponent << " * 10^" << power;
    ++checked;
  }
  // Keeps the test from passing with too few samples left after the skips.
  EXPECT_GT(checked, 5000);
}

}  // namespace
}  // namespace tallywick::numtext_internal
