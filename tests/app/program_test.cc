// The whole program on the scripted back-end: start modes, switching, the
// error trap, and that transfers of control leave nothing behind.
#include "app/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "calculator/calculator.h"
#include "screen_common/display_pages.h"
#include "console/exit_status.h"
#include "console/scripted_backend.h"
#include "conversion/conversion.h"
#include "tests/support/footprint.h"
#include "tests/support/page_text.h"

namespace tallywick {
namespace {

// The extended codes of the function keys run on from F1 at 59, so F10 is 59 + 9 = 68.
const KeyCode kF9 = ExtendedKey(67), kF10 = ExtendedKey(68);

using testing::RowText;

// Each test queues its keys on the scripted back-end, calls Run, and then reads the console's
// pages and the program's state. The program is kept after Run returns, so a test can go on to
// call ErrorDispatch on it directly.
class ProgramTest : public ::testing::Test {
 protected:
  // The console takes the back-end in its initializer, so the link the other way can only be made
  // here, once both members exist.
  ProgramTest() { backend.Attach(&console); }

  // Keys and hooks must be set up before this call. It returns kScriptUsedUp when the program
  // still wants a key and the script has none left, or the program's own exit status when it ends
  // by itself.
  int Run(std::uint8_t equipment_byte = 0x2D) {
    program = std::make_unique<Program>(console, ProgramOptions{equipment_byte});
    return program->Run();
  }
  const Page& Visible() const { return console.PageCells(console.VisiblePage()); }
  // Both titles start with C at column 30 of row 1, so the second letter tells the screens apart:
  // 'a' for Calculator, 'o' for Conversion.
  std::uint8_t MarkerShown() const { return Visible()[CellIndex(1, 31)].code; }

  // The order of these members matters: the console refers to the back-end and the program to the
  // console, and destruction in reverse order removes each user before what it uses.
  ScriptedBackend backend;
  Console console{backend};
  std::unique_ptr<Program> program;
};

struct ModeCase {
  std::uint8_t equipment_byte;
  bool single_page;
};

// GoogleTest finds this by its name when it prints a parameter. The cast to int is needed because
// a uint8_t would be streamed as a character.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << "equipment byte " << std::hex << std::showbase << static_cast<int>(c.equipment_byte);
}
// EquipmentByte0x2D
std::string ModeCaseName(const ::testing::TestParamInfo<ModeCase>& info) {
  // The longest name is 13 letters, "0x" and two digits, 17 characters with room left for the
  // terminator.
  char name[24];
  std::snprintf(name, sizeof name, "EquipmentByte0x%02X", static_cast<unsigned>(info.param.equipment_byte));
  return name;
}

class StartModeTest : public ProgramTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StartModeTest, TheEquipmentByteChoosesTheMode) {
  // Any key dismisses the title, so the checks below see the calculator.
  backend.TypeText("x");
  EXPECT_EQ(Run(GetParam().equipment_byte), kScriptUsedUp);
  EXPECT_EQ(program->SinglePageMode(), GetParam().single_page);
  EXPECT_EQ(console.VisiblePage(), GetParam().single_page ? 0 : 2);
  EXPECT_EQ(RowText(Visible(), 1, 30, 47), "Calculator Program");
}

// Each byte after 0x2D differs from it in a single bit: bit 4 (0x3D) leaves the mode multi-page,
// while bit 6 (0x6D) or bit 1 (0x2F) alone gives single-page mode.
INSTANTIATE_TEST_SUITE_P(Bytes, StartModeTest,
                         ::testing::Values(ModeCase{0x2D, false}, ModeCase{0x3D, false},
                                           ModeCase{0x6D, true}, ModeCase{0x2F, true}),
                         ModeCaseName);

TEST_F(ProgramTest, MultiPageDrawsBothScreensWhileTheTitleIsShown) {
  Run();  // no key: the title waits
  EXPECT_EQ(console.VisiblePage(), 0);
  EXPECT_NE(RowText(backend.Shown(), 25).find("Press any key"), std::string::npos);
  EXPECT_EQ(RowText(console.PageCells(CalculatorPage), 1, 30, 47), "Calculator Program");
  EXPECT_EQ(RowText(console.PageCells(ConversionPage), 1, 30, 47), "Conversion Program");
  EXPECT_TRUE(backend.NumLockSet());
}

TEST_F(ProgramTest, F9AndF10AtTheTitleOnlyDismissIt) {
  // The title consumes this key, so it does not also switch screens: the calculator's 'a' is
  // expected, not 'o'.
  backend.Type({kF10});
  Run();
  EXPECT_EQ(MarkerShown(), 'a');
  EXPECT_FALSE(program->SecondLegendShown());
  EXPECT_EQ(backend.Beeps(), 0);
}

TEST_F(ProgramTest, F10SwitchesBackAndForth) {
  backend.TypeText("x");
  backend.Type({kF10});
  Run();
  EXPECT_EQ(console.VisiblePage(), ConversionPage);
  EXPECT_EQ(MarkerShown(), 'o');
  EXPECT_EQ(RowText(console.PageCells(CalculatorPage), 1, 30, 47), "Calculator Program");
}

TEST_F(ProgramTest, SinglePageSwitchBackShowsTheOtherLegend) {
  backend.TypeText("x");
  backend.Type({kF10});
  backend.Type({kF10});
  Run(0x6D);
  EXPECT_EQ(MarkerShown(), 'a');
  EXPECT_TRUE(program->SecondLegendShown());
  EXPECT_EQ(RowText(Visible(), 15, 5, 12), " F5  AND");
}

TEST_F(ProgramTest, EscEndsTheProgramWithPage0Blank) {
  backend.TypeText("x");
  backend.Type({kF10});
  backend.Type({CharacterKey(27)});
  // Status 0 sets a real end apart from a script that merely ran out.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(console.VisiblePage(), 0);
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(RowText(console.PageCells(0), row), std::string(80, ' '));
}

TEST_F(ProgramTest, AnUnknownCodeEndsTheProgramWithTheReport) {
  backend.TypeText("x");
  // Run builds the program and takes it past the title, so ErrorDispatch has a live one to work
  // on.
  Run();
  try {
    // Code 7 has no message on either screen, so the call must leave by throwing ProgramEnd;
    // returning a Place would reach FAIL.
    program->ErrorDispatch(RaisedError{7, 1000});
    FAIL() << "the report did not end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, kExitFatalError);
  }
  EXPECT_EQ(console.VisiblePage(), 0);
  EXPECT_EQ(RowText(console.PageCells(0), 1, 1, 26), "ERROR  7 ERROR LINE  1000 ");
  EXPECT_EQ(RowText(console.PageCells(0), 2), std::string(80, ' '));
  EXPECT_EQ(program->FatalReport(), "ERROR  7 ERROR LINE  1000 ");
}

TEST_F(ProgramTest, AFailureThatIsNotARaisedErrorTakesTheSameRoad) {
  console.SetKeyTrapHandler(1, [] { throw std::runtime_error("not a raised error"); });
  console.EnableKeyTrap(1);
  backend.Type({ExtendedKey(59)});  // F1 at the title runs the faulty handler
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(console.VisiblePage(), 0);
  EXPECT_EQ(program->FatalReport(), "ERROR  255 ERROR LINE  500 ");
  EXPECT_EQ(RowText(console.PageCells(0), 1, 1, 27), "ERROR  255 ERROR LINE  500 ");
}

TEST_F(ProgramTest, SameWordsOnTwoScreensForCodes6And206) {
  backend.TypeText("x");
  Run();
  // The test puts the matching screen on show before each dispatch. The returned Place tells where
  // the program would go on: the calculator's restart or the conversion menu.
  console.SetPages(CalculatorPage, CalculatorPage);
  EXPECT_EQ(program->ErrorDispatch(RaisedError{kOutOfRange, 0}), Place::kCalcRestart);
  EXPECT_EQ(RowText(console.PageCells(CalculatorPage), 18, 52, 65), " Out of Range ");
  EXPECT_EQ(console.PageCells(CalculatorPage)[CellIndex(18, 52)].attribute, kReverseAttribute);
  console.SetPages(ConversionPage, ConversionPage);
  EXPECT_EQ(program->ErrorDispatch(RaisedError{kConversionOutOfRange, 0}), Place::kConversionMenu);
  EXPECT_EQ(RowText(console.PageCells(ConversionPage), 21, 34, 47), " Out of Range ");
  // The message has 14 characters, so centring leaves (80 - 14) / 2 = 33 columns before it. Column
  // 33 must stay normal and the reverse video start at 34.
  EXPECT_EQ(console.PageCells(ConversionPage)[CellIndex(21, 33)].attribute, kNormalAttribute);
  EXPECT_EQ(console.PageCells(ConversionPage)[CellIndex(21, 34)].attribute, kReverseAttribute);
  // Each screen keeps its own flag, and the conversion error has not cleared the calculator's.
  EXPECT_TRUE(program->calculator().calc_error_shown);
  EXPECT_TRUE(program->conversion().conv_error_shown);
}

TEST_F(ProgramTest, ConversionMessagesAreCentredOnRow21) {
  backend.TypeText("x");
  Run();
  console.SetPages(ConversionPage, ConversionPage);
  program->ErrorDispatch(RaisedError{kTooFewBinaryDigits, 0});
  // With its surrounding blanks the text has 42 characters: (80 - 42) / 2 = 19 columns of indent,
  // so it runs from column 20 to 61.
  EXPECT_EQ(RowText(console.PageCells(ConversionPage), 21, 20, 61), " Too Few Digits (Enter in groups of four) ");
  program->ErrorDispatch(RaisedError{kOutsideComplementRange, 0});
  // 45 characters: the indent of 16.5 rounds to the even 16.
  EXPECT_EQ(RowText(console.PageCells(ConversionPage), 21, 17, 63), "  Out of 2's Complement Range -32768 to 32767  ");
}

// The waits of the warm-up set the range: the two screens wait at different
// depths, but neither may go deeper later, nor may the heap grow.
constexpr long kWarmUpWaits = 50;

TEST_F(ProgramTest, TenThousandSwitchesLeaveStackAndHeapFlat) {
  testing::Footprint footprint(kWarmUpWaits);
  // The hook holds a reference to the local footprint, so the program must not wait again after
  // this test's body ends.
  backend.SetWaitHook([&footprint] { footprint.Sample(); });
  backend.TypeText("x");
  for (int i = 0; i < 10000; ++i) backend.Type({kF10});
  Run();
  // This guards the two checks below: 10001 keys are typed, and too few samples would mean the
  // flat figures covered only part of the run.
  EXPECT_GT(footprint.Samples(), 10000);
  EXPECT_EQ(footprint.DepthsOutsideWarmUp(), 0);
  EXPECT_EQ(footprint.HeapGrowth(), 0u);
  EXPECT_EQ(MarkerShown(), 'a');  // an even number of switches
}

TEST_F(ProgramTest, TenThousandErrorsLeaveStackAndHeapFlat) {
  testing::Footprint footprint(kWarmUpWaits);
  backend.SetWaitHook([&footprint] { footprint.Sample(); });
  backend.TypeText("x");
  // A failed division leaves the registers as they were, so X and the stack stay 0 and every
  // further "/" raises the error again without any digits between.
  for (int i = 0; i < 10000; ++i) backend.TypeText("/");  // 0 / 0
  Run();
  EXPECT_GT(footprint.Samples(), 10000);
  EXPECT_EQ(footprint.DepthsOutsideWarmUp(), 0);
  EXPECT_EQ(footprint.HeapGrowth(), 0u);
  // No key follows the last error, so its message is still on show, which proves the run really
  // went through the error path.
  EXPECT_EQ(RowText(Visible(), 18, 52, 69), " Division by Zero ");
}

}  // namespace
}  // namespace tallywick
