// The Double and Single types: rounding, the range rule, arithmetic, errors.
#include <gtest/gtest.h>

#include <cstdint>

#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::LargestDouble;
using testing::Num;
using testing::SmallestDouble;

constexpr std::uint64_t kTop = std::uint64_t{1} << 55;  // the smallest significand

// Zero is reached here by default, negation, cancellation, a product with a negative factor,
// FromParts with the sign flag set, and the text "-0". None of these may leave a minus.
TEST(DoubleTest, ZeroIsTheDefaultAndHasNoSign) {
  const Double zero;
  EXPECT_TRUE(zero.IsZero());
  EXPECT_FALSE(zero.Negative());
  EXPECT_EQ(zero.Significand(), 0u);
  EXPECT_FALSE((-zero).Negative());
  EXPECT_FALSE((Int(5) - Int(5)).Negative());
  EXPECT_FALSE((Int(-5) + Int(5)).Negative());
  EXPECT_FALSE((Int(-5) * Double()).Negative());
  EXPECT_FALSE(Double::FromParts(true, 0, 10).Negative());
  EXPECT_FALSE(Num("-0").Negative());
}

TEST(DoubleTest, FromPartsNormalizesAndRoundsTiesToEven) {
  const Double one = Double::FromParts(false, 1, 0);
  // A nonzero significand is shifted up until bit 55 is set and the exponent goes down to match: 1
  // becomes 2^55 * 2^-55.
  EXPECT_EQ(one.Significand(), kTop);
  EXPECT_EQ(one.Exponent(), -55);
  // 2^56 + 1 is halfway between 2^56 and 2^56 + 2: the even significand, 2^56.
  EXPECT_EQ(Double::FromParts(false, (std::uint64_t{1} << 56) + 1, 0), Int(std::int64_t{1} << 56));
  // 2^56 + 3 is halfway between 2^56 + 2 and 2^56 + 4: the even one, 2^56 + 4.
  EXPECT_EQ(Double::FromParts(false, (std::uint64_t{1} << 56) + 3, 0), Int((std::int64_t{1} << 56) + 4));
  // Just above the half rounds up.
  EXPECT_EQ(Double::FromParts(false, (std::uint64_t{1} << 57) + 3, 0), Int((std::int64_t{1} << 57) + 4));
  // 2^57 + 2 needs 58 bits, so two are dropped and the last place is worth 4. The 2 is exactly
  // half of that, and the tie goes to the even 2^57.
  EXPECT_EQ(Double::FromParts(false, (std::uint64_t{1} << 57) + 2, 0), Int(std::int64_t{1} << 57));
  // Carry out of the significand.
  const Double carried = Double::FromParts(false, ~std::uint64_t{0}, 0);
  // 2^64 - 1 rounds up to 2^64, which no longer fits in 56 bits and is stored as 2^55 * 2^9.
  EXPECT_EQ(carried.Significand(), kTop);
  EXPECT_EQ(carried.Exponent(), 9);
}

TEST(DoubleTest, RangeEdges) {
  const Double largest = LargestDouble();
  EXPECT_EQ(largest.Significand(), (std::uint64_t{1} << 56) - 1);
  EXPECT_EQ(largest.Exponent(), 71);
  // The smallest magnitude is 2^55 * 2^-183 = 2^-128. There are no smaller denormal values: half
  // of it is already zero.
  EXPECT_EQ(SmallestDouble().Exponent(), -183);
  // Above the largest: 2^127 * 2 = 2^128.
  EXPECT_RAISES(kOutOfRange, kSiteFromParts, Double::FromParts(false, 1, 128));
  EXPECT_RAISES(kOutOfRange, kSiteFromParts, Double::FromParts(true, 1, 128));
  // (2^57 - 1) * 2^70 rounds to 2^127: out of range.
  EXPECT_RAISES(kOutOfRange, kSiteFromParts, Double::FromParts(false, (std::uint64_t{1} << 57) - 1, 70));
  // Below the smallest becomes 0; rounding up to the smallest keeps it.
  EXPECT_TRUE(Double::FromParts(false, 1, -129).IsZero());
  // This value, just under 2^-129, fits in 56 bits and has nothing to round, so it becomes zero.
  // The next one, just under 2^-128, needs 57 bits and rounds up to the smallest. The lower limit
  // is therefore tested after rounding.
  EXPECT_TRUE(Double::FromParts(false, (std::uint64_t{1} << 56) - 1, -185).IsZero());
  EXPECT_EQ(Double::FromParts(false, (std::uint64_t{1} << 57) - 1, -185), SmallestDouble());
  EXPECT_EQ(Double::FromParts(false, 1, -128), SmallestDouble());
  EXPECT_TRUE((SmallestDouble() / Int(2)).IsZero());
  EXPECT_EQ(SmallestDouble() * Int(1), SmallestDouble());
  // The error names the operation that was called: an overflow in a subtraction carries
  // kSiteSubtract, even where magnitudes are being added.
  EXPECT_RAISES(kOutOfRange, kSiteMultiply, LargestDouble() * Int(2));
  EXPECT_RAISES(kOutOfRange, kSiteAdd, LargestDouble() + LargestDouble());
  EXPECT_RAISES(kOutOfRange, kSiteSubtract, -LargestDouble() - LargestDouble());
  // Adding a quarter of a unit in the last place rounds back to the largest.
  EXPECT_EQ(LargestDouble() + Double::FromParts(false, 1, 69), LargestDouble());
  // Half a unit is a tie between the largest (odd) and 2^127 (even): 2^127 is out of range.
  EXPECT_RAISES(kOutOfRange, kSiteAdd, LargestDouble() + Double::FromParts(false, 1, 70));
}

// The two ends of the range behave differently. A result too large raises, as 1.7E+38 + 1E+36 =
// 1.71E+38 does against a largest value near 1.7014E+38; a result too small, such as 1E-40,
// quietly becomes zero.
TEST(DoubleTest, ArithmeticExamples) {
  EXPECT_EQ(NumberText(Num("0.1") + Num("0.2")), " .3");
  EXPECT_EQ(NumberText(Int(1) / Int(3)), " .3333333333333333");
  EXPECT_EQ(NumberText(Int(2) / Int(3)), " .6666666666666667");
  EXPECT_RAISES(kOutOfRange, kSiteAdd, Num("1.7E+38") + Num("1E+36"));
  EXPECT_RAISES(kOutOfRange, kSiteAdd, Num("1E+38") + Num("1E+38"));
  EXPECT_RAISES(kOutOfRange, kSiteMultiply, Num("1E+20") * Num("1E+20"));
  EXPECT_RAISES(kOutOfRange, kSiteDivide, Num("1E+38") / Num("0.1"));
  EXPECT_TRUE((Num("1E-20") * Num("1E-20")).IsZero());
  EXPECT_TRUE((Num("1E-38") / Num("1E+10")).IsZero());
  EXPECT_RAISES(kOutOfRange, kSiteDivide, Num("1e30") / Num("1e-30"));
  EXPECT_TRUE((Num("1e-30") / Num("1e30")).IsZero());
  EXPECT_RAISES(kOutOfRange, kSiteMultiply, Num("2e19") * Num("2e19"));
}

TEST(DoubleTest, DivisionByZeroRaisesFirst) {
  EXPECT_RAISES(kDivisionByZero, kSiteDivide, Int(1) / Double());
  // The divisor is tested before anything else, so a zero dividend does not give zero here, and
  // the largest dividend does not give kOutOfRange.
  EXPECT_RAISES(kDivisionByZero, kSiteDivide, Double() / Double());
  EXPECT_RAISES(kDivisionByZero, kSiteDivide, LargestDouble() / Double());
  EXPECT_RAISES(kDivisionByZero, kSiteDivide, -SmallestDouble() / Double());
  EXPECT_TRUE((Double() / Int(5)).IsZero());
}

// The operator or reader throws before the assignment to x runs, so x keeps its earlier value. An
// error in these operations can be caught without restoring the target.
TEST(DoubleTest, AnOperationThatRaisesDeliversNothing) {
  Double x = Int(7);
  EXPECT_THROW(x = Int(1) / Double(), RaisedError);
  EXPECT_EQ(x, Int(7));
  EXPECT_THROW(x = LargestDouble() * Int(2), RaisedError);
  EXPECT_EQ(x, Int(7));
  EXPECT_THROW(x = ReadNumber("1.8E38"), RaisedError);
  EXPECT_EQ(x, Int(7));
}

TEST(DoubleTest, SimpleArithmetic) {
  EXPECT_EQ(Int(5) + Int(3), Int(8));
  EXPECT_EQ(Int(5) - Int(7), Int(-2));
  EXPECT_EQ(Int(-4) * Int(6), Int(-24));
  EXPECT_EQ(Int(-24) / Int(-6), Int(4));
  EXPECT_EQ(Int(1) - Num("0.5"), Num("0.5"));
  EXPECT_EQ(Num("0.75") - Num("0.5"), Num("0.25"));
  EXPECT_EQ(Int(1) / Int(4), Num("0.25"));
  // Cancellation down to the last bit.
  const Double a = Double::FromParts(false, kTop + 1, -55), b = Int(1);
  // a is 1 + 2^-55, the next value above 1. The leading bits cancel, and the one remaining bit
  // must be normalized without loss.
  EXPECT_EQ(a - b, Double::FromParts(false, 1, -55));
  // A tiny addend far below the last place leaves the value unchanged.
  EXPECT_EQ(Int(1) + SmallestDouble(), Int(1));
  EXPECT_EQ(Int(1) - SmallestDouble(), Int(1));
  EXPECT_EQ(Int(1) - Double::FromParts(false, 1, -57), Int(1));  // a tie: 1 is even
  // Just below 1 the values are 2^-56 apart, so half a step is 2^-57, or 4 * 2^-59. Taking away 3
  // * 2^-59 is less than half and returns 1; taking away 5 * 2^-59 is more and gives the next
  // value down. Bits far below the last place must therefore still count in the rounding.
  EXPECT_EQ(Int(1) - Double::FromParts(false, 3, -59), Int(1));
  EXPECT_EQ(Int(1) - Double::FromParts(false, 5, -59), Double::FromParts(false, (std::uint64_t{1} << 56) - 1, -56));
}

TEST(DoubleTest, ComparisonsAndPredicates) {
  EXPECT_LT(Int(-3), Int(-2));
  EXPECT_LT(Int(-2), Double());
  // Zero has to sort below the smallest positive value and above the negatives, whatever its
  // stored exponent.
  EXPECT_LT(Double(), SmallestDouble());
  EXPECT_LT(SmallestDouble(), Int(1));
  EXPECT_LT(Int(1), LargestDouble());
  EXPECT_LT(-LargestDouble(), -Int(1));
  EXPECT_LE(Int(2), Int(2));
  EXPECT_GT(Num("2.5"), Int(2));
  EXPECT_GE(Int(2), Int(2));
  EXPECT_NE(Int(2), Int(-2));
  EXPECT_EQ(Abs(Int(-2)), Int(2));
  EXPECT_EQ(Abs(Int(2)), Int(2));
  EXPECT_TRUE(Double().IsInteger());
  EXPECT_TRUE(Int(-12).IsInteger());
  EXPECT_TRUE(LargestDouble().IsInteger());
  EXPECT_FALSE(Num("2.5").IsInteger());
  EXPECT_FALSE(Num("0.5").IsInteger());
  EXPECT_FALSE(SmallestDouble().IsInteger());
  EXPECT_TRUE(Num("1E15").IsInteger());
  // A negative exponent does not by itself mean a fraction: (2^56 - 1) / 2 ends in .5, but (2^56 -
  // 2) / 2 is whole because the bit shifted out is zero.
  EXPECT_FALSE(Double::FromParts(false, (std::uint64_t{1} << 56) - 1, -1).IsInteger());
  EXPECT_TRUE(Double::FromParts(false, (std::uint64_t{1} << 56) - 2, -1).IsInteger());
  // The magnitude 2^63 does not fit in int64_t, so the sign cannot be removed by negating the
  // integer in that type.
  EXPECT_EQ(Double::FromInteger(INT64_MIN), Double::FromParts(true, 1, 63));
  // 2^63 - 1 has 63 significant bits; rounding to 56 carries it up to 2^63.
  EXPECT_EQ(Double::FromInteger(INT64_MAX), Double::FromParts(false, 1, 63));  // rounded
}

TEST(SingleTest, ToSingleRoundsOnceTiesToEven) {
  // 1 + 2^-24 is halfway between 1 and 1 + 2^-23: 1.
  EXPECT_EQ(ToSingle(Double::FromParts(false, (1 << 24) + 1, -24)), Single::FromParts(false, 1, 0));
  // 1 + 3 * 2^-24 is the other kind of tie: the lower neighbour is odd, so this one rounds up.
  EXPECT_EQ(ToSingle(Double::FromParts(false, (1 << 24) + 3, -24)), Single::FromParts(false, (1 << 23) + 2, -23));
  // Just above the half rounds up (a double-rounding trap: 24 bits + 1 + 2^-55).
  const Double above = Double::FromParts(false, ((std::uint64_t{1} << 24) + 1) << 31 | 1, -55);
  // The value is 1 + 2^-24 + 2^-55. Rounding first to 25 bits would lose the last term and leave a
  // tie, which would then go to 1 instead of 1 + 2^-23.
  EXPECT_EQ(ToSingle(above), Single::FromParts(false, (1 << 23) + 1, -23));
  const Single one = ToSingle(Int(1));
  EXPECT_EQ(one.Significand(), 1u << 23);
  EXPECT_EQ(one.Exponent(), -23);
  EXPECT_TRUE(ToSingle(Double()).IsZero());
  EXPECT_TRUE(ToSingle(Num("-1")).Negative());
  EXPECT_EQ(ToDouble(ToSingle(Num("0.5"))), Num("0.5"));
  EXPECT_EQ(ToDouble(std::int16_t{-32768}), Int(-32768));
}

TEST(SingleTest, ToSingleRangeEdge) {
  // (1 - 2^-25) * 2^127 = 1.7014117838986683E+38 rounds to 2^127: raises.
  const Double limit = Double::FromParts(false, (std::uint64_t{1} << 25) - 1, 102);
  EXPECT_EQ(NumberText(limit), " 1.701411783898668D+38");
  // The value is a valid Double but lies halfway between the largest single, (2^24 - 1) * 2^103,
  // and 2^127. The tie goes to the even 2^127, which is out of range.
  EXPECT_RAISES(kOutOfRange, kSiteToSingle, ToSingle(limit));
  EXPECT_RAISES(kOutOfRange, kSiteToSingle, ToSingle(-limit));
  EXPECT_RAISES(kOutOfRange, kSiteToSingle, ToSingle(LargestDouble()));
  // Just below it rounds down to the largest single, 1.701411733192644E+38.
  const Double below = limit - Double::FromParts(false, 1, 71);
  // 2^71 is one unit in the last place of limit as a double, enough to break the tie downward.
  EXPECT_EQ(ToSingle(below), Single::FromParts(false, (1 << 24) - 1, 103));
  EXPECT_EQ(NumberText(ToDouble(ToSingle(below))), " 1.701411733192644D+38");
  EXPECT_RAISES(kOutOfRange, kSiteFromParts, Single::FromParts(false, 1, 127));
  EXPECT_TRUE(Single::FromParts(false, 1, -129).IsZero());
  // Both types share the lower limit 2^-128, so narrowing the smallest double does not turn it
  // into zero.
  EXPECT_EQ(ToSingle(SmallestDouble()), Single::FromParts(false, 1, -128));
}

}  // namespace
}  // namespace tallywick
