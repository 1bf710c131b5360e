// SquareRoot and Power: the calculator's examples and order of tests, exactness.
#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "numtext_test_support.h"

namespace tallywick {
namespace {

using testing::Int;
using testing::LargestDouble;
using testing::Num;
using testing::SmallestDouble;

// Zero is allowed and gives zero, but there is no tolerance below it: even -2^-128, the negative
// of the smallest magnitude, raises.
TEST(SquareRootTest, Examples) {
  EXPECT_EQ(SquareRoot(Int(4)), Int(2));
  EXPECT_TRUE(SquareRoot(Double()).IsZero());
  EXPECT_EQ(SquareRoot(Num("0.25")), Num("0.5"));
  // 2^-128 has an even exponent, so its root 2^-64 is exact and can be compared as a value.
  // Irrational roots, such as that of 2, are compared through their 16-digit text.
  EXPECT_EQ(SquareRoot(Int(1) * Double::FromParts(false, 1, -128)), Double::FromParts(false, 1, -64));
  EXPECT_EQ(NumberText(SquareRoot(Int(2))), " 1.414213562373095");
  EXPECT_EQ(NumberText(SquareRoot(LargestDouble())), " 1.304381782533278D+19");
  EXPECT_EQ(NumberText(SquareRoot(SmallestDouble())), " 5.421010862427522D-20");
  EXPECT_RAISES(kIllegalOperation, kSiteSquareRoot, SquareRoot(Int(-4)));
  EXPECT_RAISES(kIllegalOperation, kSiteSquareRoot, SquareRoot(-SmallestDouble()));
}

// A zero exponent wins over the rules for the base, so 0^0 and (-5)^0 are both 1. Otherwise a zero
// base raises at its own site for a negative exponent, and a negative base takes whole exponents
// only: (-8)^(1/3) raises rather than giving -2.
TEST(PowerTest, OrderOfChecks) {
  EXPECT_EQ(Power(Double(), Double()), Int(1));
  EXPECT_EQ(Power(Int(-5), Double()), Int(1));
  EXPECT_TRUE(Power(Double(), Int(3)).IsZero());
  EXPECT_TRUE(Power(Double(), Num("0.5")).IsZero());
  EXPECT_RAISES(kDivisionByZero, kSitePowerZeroBase, Power(Double(), Int(-1)));
  EXPECT_RAISES(kDivisionByZero, kSitePowerZeroBase, Power(Double(), Num("-0.5")));
  EXPECT_RAISES(kIllegalOperation, kSitePowerNegativeBase, Power(Int(-1), Num("0.5")));
  EXPECT_RAISES(kIllegalOperation, kSitePowerNegativeBase, Power(Int(-8), Int(1) / Int(3)));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Int(10), Int(39)));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Int(-10), Int(39)));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Int(2), Int(128)));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Int(2), Num("127.5")));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Num("1.5"), Int(1000)));
  // A result that is too small is no error: 10^-39 lies below 2^-128, about 2.94E-39, and becomes
  // zero. 2^-128 itself survives, while its half, 2^-129, is already zero.
  EXPECT_TRUE(Power(Int(10), Int(-39)).IsZero());
  EXPECT_TRUE(Power(Num("0.5"), Num("1000.5")).IsZero());
  EXPECT_EQ(Power(Int(2), Int(-128)), SmallestDouble());
  EXPECT_TRUE(Power(Int(2), Int(-129)).IsZero());
}

TEST(PowerTest, ExactWhereRepresentable) {
  EXPECT_EQ(Power(Int(2), Int(10)), Int(1024));
  EXPECT_EQ(Power(Num("0.5"), Int(3)), Num("0.125"));
  EXPECT_EQ(Power(Int(-2), Int(-3)), Num("-0.125"));
  EXPECT_EQ(Power(Int(-8), Int(3)), Int(-512));
  EXPECT_EQ(Power(Int(-8), Int(2)), Int(64));
  // 3^35 is below 2^56 = 72057594037927936, so it fits the 56-bit significand and must come out
  // with no rounding at all.
  EXPECT_EQ(Power(Int(3), Int(35)), Int(50031545098999707));
  EXPECT_EQ(Power(Int(10), Int(15)), Int(1000000000000000));
  EXPECT_EQ(Power(Int(2), Int(126)), Double::FromParts(false, 1, 126));
  EXPECT_RAISES(kOutOfRange, kSitePower, Power(Int(2), Int(127)));  // 2^127 is above the largest
  EXPECT_EQ(Power(Int(4), Num("0.5")), Int(2));
  EXPECT_EQ(Power(Int(8), Num("1.5")), Int(8) * SquareRoot(Int(8)));
  EXPECT_EQ(Power(Num("0.25"), Num("1.5")), Num("0.125"));
  EXPECT_EQ(Power(Int(2), Int(100)), Double::FromParts(false, 1, 100));
  EXPECT_EQ(Power(Int(-2), Int(101)), Double::FromParts(true, 1, 101));
  EXPECT_EQ(Power(Int(1), Num("1E30")), Int(1));
  // The sign follows the parity of the exponent as stored. 1E30 needs 100 bits, so a 56-bit
  // significand leaves it a multiple of 2^44, which is even; 1000001 is odd and keeps the minus.
  EXPECT_EQ(Power(Int(-1), Num("1E30")), Int(1));
  EXPECT_EQ(Power(Int(-1), Int(1000001)), Int(-1));
  EXPECT_EQ(Power(Int(16), Num("0.25")), Int(2));
  EXPECT_EQ(Power(Int(7), Int(1)), Int(7));
  EXPECT_EQ(Power(Int(3), Int(-1)), Int(1) / Int(3));
  EXPECT_EQ(Power(Int(7), Int(2)), Int(49));
}

TEST(PowerTest, RootsShowAsWholeNumbers) {
  // The calculator's Root: level 1 raised to 1 / X.
  EXPECT_EQ(NumberText(Power(Int(27), Int(1) / Int(3))), " 3");
  // 1/3 is already rounded when Power gets it, so this root is checked as 16-digit text; 1/2 is
  // exact, so the root of 9 is compared as a value.
  EXPECT_EQ(NumberText(Power(Int(8), Int(1) / Int(3))), " 2");
  EXPECT_EQ(Power(Int(9), Int(1) / Int(2)), Int(3));
  EXPECT_EQ(NumberText(Power(Int(10), Num("0.5"))), " 3.162277660168379");
  EXPECT_EQ(NumberText(Power(Int(2), Num("0.1"))), " 1.071773462536293");
  // (the 56-bit 1.0000001)^1E7, worked out to 60 digits elsewhere: 2.71828169262313226...
  EXPECT_EQ(NumberText(Power(Num("1.0000001"), Num("1E7"))), " 2.718281692623132");
}

}  // namespace
}  // namespace tallywick
