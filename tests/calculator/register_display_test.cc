// The stack, memory and X fields written through the real display routines:
// each number in the format derived from its own text, from its fixed column.
#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator.h"
#include "console/scripted_backend.h"
#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {
namespace {

// "n", "a/b", or "largest" (the largest double).
Double Value(const std::string& text) {
  if (text == "largest") return Double::FromParts(false, (std::uint64_t{1} << 56) - 1, 127 - 56);
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return ReadNumber(text);
  return ReadNumber(text.substr(0, slash)) / ReadNumber(text.substr(slash + 1));
}

// A calculator on a freshly drawn page of its own.
struct DrawnCalculator {
  DrawnCalculator() {
    backend.Attach(&console);
    console.SetPages(CalculatorPage, CalculatorPage);
    calculator.DrawCalculatorScreen();
    calculator.DrawMathLegend();
  }
  const Page& page() const { return console.PageCells(CalculatorPage); }

  ScriptedBackend backend;
  Console console{backend};
  Calculator calculator{console};
};

struct FieldCase {
  std::string value;
  std::string text;  // written from the field's first column
};

// Stack levels, and X, which is shown the same way from column 52.
const FieldCase kStackCases[] = {
    {"0", " 0."},
    {"-7", "-7."},
    {"42", " 42."},
    {"1234", " 1,234."},
    {"-1234", "-1,234."},
    {"1000000", " 1,000,000."},
    {"-98765.4321", "-98,765.4321"},
    {"0.5", "0.5"},
    {"-0.5", "-.5"},
    {"1/3", "0.3333333333333333"},
    {"22/7", " 3.142857142857143"},
    {"2/3", "0.6666666666666667"},
    {"1234567890123456", " 1,234,567,890,123,456."},
    {"-1234567890123456", "-1,234,567,890,123,456."},
    {"1E16", "1.D+16"},
    {"-1E16", "%-1.D+16"},
    {"1.5E16", "0.15D+17"},
    {"-1.25E20", "-.125D+21"},
    {"1E-17", "1.D-17"},
    {"largest", "0.1701411834604692D+39"},
};

std::string Padded(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

TEST(RegisterDisplay, StackLevelsShowTheirOwnFormat) {
  DrawnCalculator drawn;
  Calculator& calculator = drawn.calculator;
  for (const FieldCase& c : kStackCases) {
    SCOPED_TRACE(c.value);
    calculator.Registers().StackLevel(3) = Value(c.value);
    calculator.ShowStack();
    EXPECT_EQ(CellText(drawn.page(), 11, 52, 24), Padded(c.text, 24));  // level 3 is on row 11
  }
  // The other levels show their zeros; the frame around the field is untouched.
  EXPECT_EQ(CellText(drawn.page(), 9, 51, 26), "  0." + std::string(22, ' '));
  EXPECT_EQ(CellText(drawn.page(), 15, 52, 24), Padded(" 0.", 24));
}

TEST(RegisterDisplay, XShowsLikeAStackLevelFromColumn52) {
  DrawnCalculator drawn;
  Calculator& calculator = drawn.calculator;
  for (const FieldCase& c : kStackCases) {
    SCOPED_TRACE(c.value);
    calculator.Registers().register_x = Value(c.value);
    calculator.ShowX();
    EXPECT_EQ(CellText(drawn.page(), 21, 52, 24), Padded(c.text, 24));
  }
}

// Memories are made singles first: 7 digits, exponent letter E.
const FieldCase kMemoryCases[] = {
    {"0", "  0."},
    {"-7", " -7."},
    {"1234", "  1,234."},
    {"1234567", "  1,234,567."},
    {"12345678", "0.1234568E+08"},
    {"0.5", " 0.5"},
    {"-0.5", "-0.5"},
    {"123.456", "   123.456"},
    {"3.14159265358979", "  3.141593"},
    {"-98765.4321", "  -98,765.43"},
    {"1E-08", "1.E-08"},
    {"1.5E+10", "0.15E+11"},
    {"-1E+10", "%-1.E+10"},
    {"1/3", " 0.3333333"},
};

TEST(RegisterDisplay, MemoriesShowAsSingles) {
  for (const FieldCase& c : kMemoryCases) {
    SCOPED_TRACE(c.value);
    DrawnCalculator fresh;  // the full display writes on a freshly drawn page
    fresh.calculator.Registers().MemoryRegister(5) = Value(c.value);
    fresh.calculator.ShowAllRegisters();
    EXPECT_EQ(CellText(fresh.page(), 3, 35, 18), Padded(c.text, 18));  // M5: row 3, columns 35 to 52
  }
}

TEST(RegisterDisplay, FullDisplayFillsEveryField) {
  DrawnCalculator drawn;
  Calculator& calculator = drawn.calculator;
  CalcRegisters& r = calculator.Registers();
  for (int n = 1; n <= 6; ++n) r.MemoryRegister(n) = Double::FromInteger(n);
  for (int level = 1; level <= 4; ++level) r.StackLevel(level) = Double::FromInteger(10 * level);
  r.register_x = Double::FromInteger(-5);
  calculator.ShowAllRegisters();
  const int memory_row[] = {5, 5, 5, 3, 3, 3}, memory_column[] = {9, 35, 61, 9, 35, 61};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(CellText(drawn.page(), memory_row[n - 1], memory_column[n - 1], 4), "  " + std::to_string(n) + ".");
  }
  EXPECT_EQ(CellText(drawn.page(), 15, 52, 4), " 10.");
  EXPECT_EQ(CellText(drawn.page(), 9, 52, 4), " 40.");
  EXPECT_EQ(CellText(drawn.page(), 21, 52, 3), "-5.");  // nothing shown there yet: X
}

// A memory that no single can hold fails the full display with error 6.
TEST(RegisterDisplay, AMemoryBeyondTheSingleRangeRaises) {
  DrawnCalculator drawn;
  Calculator& calculator = drawn.calculator;
  calculator.Registers().MemoryRegister(2) = ReadNumber("1.7014118E38");
  try {
    calculator.ShowAllRegisters();
    FAIL() << "no error raised";
  } catch (const RaisedError& error) {
    EXPECT_EQ(error.code, kOutOfRange);
  }
}

}  // namespace
}  // namespace tallywick::test
