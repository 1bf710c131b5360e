// The four texts after a sequence of menu keys and entries: conversions from
// each base, rejected entries, and the two's complement toggle.
#include <gtest/gtest.h>

#include "tests/conversion/conversion_fixture.h"

namespace tallywick {
namespace {

// Four groups of four digits, each followed by a blank, so the text ends in a blank as the
// computed binary texts do. It is the pattern of both -1 and 65535, which share FFFF and differ
// only in their decimal text.
const std::string k16Ones = Repeat("1111 ", 4);
// Twenty digits are the longest binary text: 2^20 - 1 = 1048575 is the highest number accepted.
const std::string k20Ones = Repeat("1111 ", 5);

struct TextsCase {
  const char* name;
  std::string keys;  // menu choices and entries, "\r" for Enter
  // A typed decimal stands as typed ("255"), while a computed positive one has a blank in the
  // sign's place (" 255"). The complement puts "-" in front of either, which gives "-15" from "15"
  // but "- 255" from " 255".
  std::string decimal;
  std::string hex;
  std::string binary;
  std::string octal;
  // Expected codes in the order raised. Rows that leave the list out still check it: an error then
  // fails the test.
  std::vector<ErrorCode> errors = {};
};

void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

class ConversionTexts : public ConversionFixture, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(ConversionTexts, AfterTheKeys) {
  const TextsCase& c = GetParam();
  // The keys must run out while the program still waits for more; Esc would end the run with 0
  // instead.
  EXPECT_EQ(Run(c.keys), kScriptUsedUp);
  const ConversionState& state = conversion.State();
  EXPECT_EQ(state.decimal_text, c.decimal);
  EXPECT_EQ(state.hex_text, c.hex);
  EXPECT_EQ(state.binary_text, c.binary);
  EXPECT_EQ(state.octal_text, c.octal);
  EXPECT_EQ(errors, c.errors);
}

// The typed base keeps its text; the others are computed.
INSTANTIATE_TEST_SUITE_P(Decimal, ConversionTexts, ::testing::Values(
    TextsCase{"zero", "10\r", "0", "0", "0000 ", "0"},
    TextsCase{"fifteen", "115\r", "15", "F", "1111 ", "17"},
    TextsCase{"d255", "1255\r", "255", "FF", "1111 1111 ", "377"},
    TextsCase{"minus_one", "1-1\r", "-1", "FFFF", k16Ones, "177777"},
    TextsCase{"lowest", "1-32768\r", "-32768", "8000", "1000 0000 0000 0000 ", "100000"},
    TextsCase{"d65535", "165535\r", "65535", "FFFF", k16Ones, "177777"},
    TextsCase{"d65536", "165536\r", "65536", "10000", "0001 0000 0000 0000 0000 ", "200000"},
    TextsCase{"d262143", "1262143\r", "262143", "3FFFF", "0011 1111 1111 1111 1111 ", "777777"},
    TextsCase{"d262144", "1262144\r", "262144", "40000", "0100 0000 0000 0000 0000 ", "1000000"},
    TextsCase{"highest", "11048575\r", "1048575", "FFFFF", k20Ones, "3777777"},
    TextsCase{"minus_alone", "1-\r", "-", "0", "0000 ", "0"},
    TextsCase{"eighth_digit_dropped", "110485759\r", "1048575", "FFFFF", k20Ones, "3777777"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The leading 2 is the menu choice, not a digit. Hex input is read without a sign: 8000 gives
// 32768 here, though the decimal entry -32768 also shows 8000. Each hex digit becomes one binary
// group, so the zeros of 000F survive in binary but not in decimal or octal.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ConversionTexts, ::testing::Values(
    TextsCase{"lower_case_kept", "2ff\r", " 255", "ff", "1111 1111 ", "377"},
    TextsCase{"leading_zeros_kept", "2000F\r", " 15", "000F", "0000 0000 0000 1111 ", "17"},
    TextsCase{"h8000", "28000\r", " 32768", "8000", "1000 0000 0000 0000 ", "100000"},
    TextsCase{"highest", "2FFFFF\r", " 1048575", "FFFFF", k20Ones, "3777777"},
    TextsCase{"sixth_digit_dropped", "2abcdef\r", " 703710", "abcde",
              "1010 1011 1100 1101 1110 ", "2536336"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Four binary digits make one hex digit, so 00001111 gives 0F with its zero. In the last row the
// twenty-first digit is the only 1; the value 0 shows that it was dropped before the conversion.
INSTANTIATE_TEST_SUITE_P(Binary, ConversionTexts, ::testing::Values(
    TextsCase{"one_group", "31111\r", " 15", "F", "1111 ", "17"},
    TextsCase{"leading_group_kept", "300001111\r", " 15", "0F", "0000 1111 ", "17"},
    TextsCase{"twenty_digits", "3" + std::string(20, '1') + "\r", " 1048575", "FFFFF", k20Ones, "3777777"},
    TextsCase{"twenty_first_dropped", "3" + std::string(20, '0') + "1\r", " 0", "00000",
              Repeat("0000 ", 5), "0"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Unlike hex and binary, octal hands no leading zeros on: 0017 keeps them in its own text only.
// The highest entry, 3777777, is 1048575; one more is 4000000, which also has seven digits, so the
// length limit alone cannot keep it out.
INSTANTIATE_TEST_SUITE_P(Octal, ConversionTexts, ::testing::Values(
    TextsCase{"o17", "417\r", " 15", "F", "1111 ", "17"},
    TextsCase{"leading_zeros_kept", "40017\r", " 15", "F", "1111 ", "0017"},
    TextsCase{"o177777", "4177777\r", " 65535", "FFFF", k16Ones, "177777"},
    TextsCase{"highest", "43777777\r", " 1048575", "FFFFF", k20Ones, "3777777"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The entered base holds the rejected text; the others keep the number before.
INSTANTIATE_TEST_SUITE_P(Rejected, ConversionTexts, ::testing::Values(
    TextsCase{"decimal_above", "1255\r11048576\r", "1048576", "FF", "1111 1111 ", "377",
              {kConversionOutOfRange}},
    TextsCase{"decimal_below", "1-32769\r", "-32769", "0", "0000", "0", {kConversionOutOfRange}},
    TextsCase{"octal_above", "44000000\r", "0", "0", "0000", "4000000", {kConversionOutOfRange}},
    TextsCase{"binary_three_digits", "3101\r", "0", "0", "101", "0", {kTooFewBinaryDigits}},
    TextsCase{"binary_five_digits", "311111\r", "0", "0", "1111 1", "0", {kTooFewBinaryDigits}},
    TextsCase{"complement_of_65535", "165535\r5", "65535", "FFFF", k16Ones, "177777",
              {kOutsideComplementRange}},
    TextsCase{"complement_of_32768", "28000\r5", " 32768", "8000", "1000 0000 0000 0000 ", "100000",
              {kOutsideComplementRange}},
    TextsCase{"menu_goes_on_after_errors", "3101\r1-32769\r17\r", "7", "7", "0111 ", "7",
              {kTooFewBinaryDigits, kConversionOutOfRange}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Key 5 negates within 16 bits: 15 becomes 65536 - 15 = 65521, which is FFF1. -32768 is its own
// complement, as 65536 - 32768 = 32768 is 8000 again. A second 5 puts the earlier texts back
// rather than computing them, which is why "ff" returns in lower case where a computed text would
// read "FF". An abandoned decimal entry counts as 0, but after an abandoned binary entry the key
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Complement, ConversionTexts, ::testing::Values(
    TextsCase{"of_15", "115\r5", "-15", "FFF1", "1111 1111 1111 0001 ", "177761"},
    TextsCase{"of_hex_ff", "2ff\r5", "- 255", "FF01", "1111 1111 0000 0001 ", "177401"},
    TextsCase{"of_0", "10\r5", "-0", "0", "0000 ", "0"},
    TextsCase{"of_32767", "132767\r5", "-32767", "8001", "1000 0000 0000 0001 ", "100001"},
    TextsCase{"of_minus_1", "1-1\r5", " 1", "1", "0001 ", "1"},
    TextsCase{"of_minus_32767", "1-32767\r5", " 32767", "7FFF", "0111 1111 1111 1111 ", "77777"},
    TextsCase{"of_minus_32768", "1-32768\r5", "-32768", "8000", "1000 0000 0000 0000 ", "100000"},
    TextsCase{"back_again_lower_case", "2ff\r55", " 255", "ff", "1111 1111 ", "377"},
    TextsCase{"three_times", "115\r555", "-15", "FFF1", "1111 1111 1111 0001 ", "177761"},
    TextsCase{"after_start", "5", "-0", "0", "0000 ", "0"},
    TextsCase{"after_abandoned_binary_does_nothing", "115\r3\r5", "15", "F", "", "17"},
    TextsCase{"after_abandoned_decimal", "115\r1\r5", "-", "0", "0000 ", "0"},
    // An entry opened (and abandoned) in between: the next use complements
    // "-15" instead of putting "15" back.
    TextsCase{"entry_cancels_it", "115\r52\r5", " 15", "F", "1111 ", "17"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A decimal text that already begins with "-" while its value is 0 keeps its
// text: the complement does not add a second "-".
INSTANTIATE_TEST_SUITE_P(ComplementOfMinusZero, ConversionTexts, ::testing::Values(
    TextsCase{"typed_minus", "1-\r5", "-", "0", "0000 ", "0"},
    TextsCase{"typed_minus_zero", "1-0\r5", "-0", "0", "0000 ", "0"},
    TextsCase{"after_abandoned_hex", "52\r5", "-0", "0", "0000 ", "0"},
    TextsCase{"computed_zero", "20\r54\r5", "- 0", "0", "0000 ", "0"},
    TextsCase{"twenty_rounds", "5" + Repeat("2\r5", 20), "-0", "0", "0000 ", "0"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace tallywick
