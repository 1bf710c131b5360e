// The conversion screen inside the whole program: switching with F10 in both
// start modes, and the conversion errors through the program's error trap.
#include <gtest/gtest.h>

#include "app/program.h"
#include "calculator/calculator.h"
#include "console/scripted_backend.h"
#include "conversion/conversion.h"
#include "tests/conversion/conversion_fixture.h"
#include "tests/support/key_script.h"
#include "tests/support/start_modes.h"

namespace tallywick {
namespace {

using testing::kStartModes;
using testing::StartMode;
using testing::StartModeName;

const std::string kF10 = "<F10>";

// The whole program on a scripted console, its title dismissed by a key.
// Keys are a key script (tests/support/key_script.h): the characters between
// two extended keys are one chunk, and each extended key one of its own.
class ProgramRun {
 public:
  explicit ProgramRun(std::uint8_t equipment_byte = ProgramOptions{}.equipment_byte)
      : program(console, ProgramOptions{equipment_byte}) {
    backend.Attach(&console);
    backend.TypeText(" ");
  }

  int Run(std::string_view script) {
    std::vector<KeyCode> characters;
    for (const KeyCode& key : testing::ParseKeyScript(script)) {
      if (!IsExtendedKey(key)) {
        characters.push_back(key);
        continue;
      }
      if (!characters.empty()) backend.Type(characters);
      characters.clear();
      backend.Type({key});
    }
    if (!characters.empty()) backend.Type(characters);
    return program.Run();
  }

  std::string Text(int page, int row, int from, int to) const {
    return testing::RowText(console.PageCells(page), row, from, to);
  }
  std::uint8_t AttributeAt(int page, int row, int column) const {
    return console.PageCells(page)[CellIndex(row, column)].attribute;
  }

  ScriptedBackend backend;
  Console console{backend};
  Program program;
};

class BothModes : public ::testing::TestWithParam<StartMode> {};

// A number half typed on the calculator is kept across a conversion.
TEST_P(BothModes, TypingGoesOnAfterAConversion) {
  ProgramRun run(GetParam().equipment_byte);
  EXPECT_EQ(run.Run("12" + kF10 + "1255<Enter>" + kF10 + "3"), kScriptUsedUp);
  EXPECT_EQ(run.program.calculator().EntryLine(), "123");
  EXPECT_EQ(run.console.ReadCharAt(1, 31), 'a');
  EXPECT_EQ(run.program.conversion().State().hex_text, "FF");
}

INSTANTIATE_TEST_SUITE_P(Modes, BothModes, ::testing::ValuesIn(kStartModes), StartModeName);

// The first switch in multi-page mode shows the template with empty fields.
TEST(MultiPageMode, TheFirstSwitchShowsEmptyResultFields) {
  ProgramRun run;
  run.Run(kF10);
  EXPECT_EQ(run.console.VisiblePage(), ConversionPage);
  EXPECT_EQ(run.Text(ConversionPage, 15, 21, 42), std::string(22, ' '));
  EXPECT_EQ(run.Text(ConversionPage, 15, 50, 78), std::string(29, ' '));
  EXPECT_EQ(run.Text(ConversionPage, 17, 25, 42), std::string(18, ' '));
  EXPECT_EQ(run.Text(ConversionPage, 17, 49, 78), std::string(30, ' '));
  EXPECT_EQ(run.Text(ConversionPage, 10, 32, 45), " Enter Choice ");
}

// Nothing on the conversion page changes across switches, an error message
// included.
TEST(MultiPageMode, TheConversionPageKeepsEverythingAcrossSwitches) {
  const std::string keys = kF10 + "1255<Enter>3101<Enter>";
  ProgramRun once;
  once.Run(keys);
  ProgramRun switched;
  std::string switches;
  for (int i = 0; i < 200; ++i) switches += kF10;
  switched.Run(keys + switches);
  EXPECT_EQ(switched.console.VisiblePage(), ConversionPage);
  EXPECT_EQ(switched.console.PageCells(ConversionPage), once.console.PageCells(ConversionPage));
  EXPECT_TRUE(switched.program.conversion().conv_error_shown);
}

// In single-page mode each switch draws the page again and shows the texts.
TEST(SinglePageMode, TheFirstSwitchShowsTheStartTexts) {
  ProgramRun run(kSinglePageEquipmentByte);
  run.Run(kF10);
  EXPECT_EQ(run.console.VisiblePage(), 0);
  EXPECT_EQ(run.console.ReadCharAt(1, 31), 'o');
  EXPECT_EQ(run.Text(0, 15, 21, 42), " " + Padded(" 0.", 21));
  EXPECT_EQ(run.Text(0, 15, 53, 78), Padded("0000", 26));
  EXPECT_EQ(run.Text(0, 17, 25, 42), Padded(" 0", 18));
  EXPECT_EQ(run.Text(0, 17, 51, 78), Padded(" 0.", 28));
}

TEST(SinglePageMode, EachSwitchRedrawsTheCurrentTexts) {
  ProgramRun run(kSinglePageEquipmentByte);
  run.Run(kF10 + "2ff<Enter>5" + kF10 + kF10);
  EXPECT_EQ(run.Text(0, 15, 21, 42), " " + Padded("   -255.", 21));
  EXPECT_EQ(run.Text(0, 15, 53, 78), Padded("1111 1111 0000 0001 ", 26));
  EXPECT_EQ(run.Text(0, 17, 25, 42), Padded(" FF01", 18));
  EXPECT_EQ(run.Text(0, 17, 51, 78), Padded(" 177,401.", 28));
  EXPECT_EQ(run.Text(0, 10, 32, 45), " Enter Choice ");
}

// --- errors through the error trap -------------------------------------------------

struct MessageCase {
  const char* name;
  std::string keys;
  std::string message;
  int column;  // where the centred message starts on row 21
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class ConversionMessage : public ::testing::TestWithParam<MessageCase> {};

// The message stands centred on row 21 in reverse and the menu prompt is
// back; extended keys leave the message.
TEST_P(ConversionMessage, ShownCentredOnRow21) {
  const MessageCase& c = GetParam();
  ProgramRun run;
  run.Run(kF10 + c.keys + "<F1><F9>");
  const int last = c.column + static_cast<int>(c.message.size()) - 1;
  EXPECT_EQ(run.Text(ConversionPage, 21, 2, 78),
            std::string(c.column - 2, ' ') + c.message + std::string(78 - last, ' '));
  for (int col = 2; col <= 78; ++col) {
    const bool in_message = col >= c.column && col <= last;
    ASSERT_EQ(run.AttributeAt(ConversionPage, 21, col), in_message ? kReverseAttribute : kNormalAttribute) << col;
  }
  EXPECT_EQ(run.Text(ConversionPage, 10, 32, 45), " Enter Choice ");
  EXPECT_EQ(run.console.CurrentAttribute(), kNormalAttribute);
}

// The next ordinary key blanks it, even one the menu refuses.
TEST_P(ConversionMessage, BlankedByTheNextOrdinaryKey) {
  ProgramRun run;
  run.Run(kF10 + GetParam().keys + "<F1>x");
  EXPECT_EQ(run.Text(ConversionPage, 21, 2, 78), std::string(77, ' '));
  for (int col = 2; col <= 78; ++col) ASSERT_EQ(run.AttributeAt(ConversionPage, 21, col), kNormalAttribute);
  EXPECT_FALSE(run.program.conversion().conv_error_shown);
}

// The 45 characters of the complement message cannot be centred exactly on
// row 21: (78 - 45) / 2 = 16.5 blanks round to the even 16, columns 18 to 62.
INSTANTIATE_TEST_SUITE_P(Codes, ConversionMessage, ::testing::Values(
    MessageCase{"decimal_out_of_range", "11048576<Enter>", " Out of Range ", 34},
    MessageCase{"octal_out_of_range", "44000000<Enter>", " Out of Range ", 34},
    MessageCase{"too_few_binary_digits", "3101<Enter>", " Too Few Digits (Enter in groups of four) ", 20},
    MessageCase{"outside_complement_range", "165535<Enter>5", " Out of 2's Complement Range -32768 to 32767 ", 18}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Hundreds of errors and switches leave the program working the same.
TEST(MultiPageMode, ManyErrorsAndSwitchesLeaveNoTrace) {
  ProgramRun run;
  std::string keys = kF10;
  for (int i = 0; i < 500; ++i) keys += "3101<Enter>" + kF10 + kF10;
  run.Run(keys + "1255<Enter>");
  EXPECT_EQ(run.program.conversion().State().octal_text, "377");
  EXPECT_EQ(run.Text(ConversionPage, 17, 51, 55), " 377.");
  EXPECT_EQ(run.Text(ConversionPage, 21, 2, 78), std::string(77, ' '));
}

}  // namespace
}  // namespace tallywick
