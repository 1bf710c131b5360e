// A right-button press on a value of the page, on a pseudo-terminal of our
// own: the program sends the terminal exactly one clipboard sequence
// (ESC ] 52 ; c ; base64 BEL) holding the value's plain text, and nothing
// else (no frame, no bell).  Anywhere else, with any other report, and with
// --no-mouse it sends nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/program_on_pty.h"
#include "tests/support/pty_program.h"

namespace tallywick::testing {
namespace {

constexpr char kCopyStart[] = "\033]52;c;";

std::string SgrReport(int button, int row, int column, bool press = true) {
  return "\033[<" + std::to_string(button) + ";" + std::to_string(column) + ";" + std::to_string(row) +
         (press ? "M" : "m");
}
std::string X10Report(int button, int row, int column) {
  return std::string("\033[M") + static_cast<char>(32 + button) + static_cast<char>(32 + column) +
         static_cast<char>(32 + row);
}

// Base64 back to bytes; nullopt for anything that is not base64.
std::optional<std::string> FromBase64(std::string_view digits) {
  static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (digits.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 4) {
    unsigned group = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char digit = digits[i + j];
      const std::size_t value = kDigits.find(digit);
      if (digit == '=' && i + 4 == digits.size() && j >= 2) {
        ++padding;
      } else if (value == std::string::npos || padding > 0) {
        return std::nullopt;
      }
      group = (group << 6) | (digit == '=' ? 0U : static_cast<unsigned>(value));
    }
    for (int k = 0; k < 3 - padding; ++k) bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
  }
  return bytes;
}

// Types `keys` and waits until the frame that answers them has been sent
// (it shows `shown`) and the program waits for the next key: a report typed
// after that is made on that frame.
bool TypeAndWait(PtyProgram& run, std::string_view keys, std::string_view shown) {
  const std::size_t start = run.Output().size();
  run.Type(keys);
  if (!run.WaitForText(shown, start) || !WaitUntilWaitingForKey(run)) return false;
  // The rest of the frame, sent before the wait began.
  while (run.ReadSome(std::chrono::nanoseconds(0)) == ReadStatus::kData) {
  }
  return true;
}

struct CopyCase {
  const char* name;
  Place place;
  const char* keys;  // as the terminal sends them, after the place is reached
  const char* shown;  // a text of the frame that answers them
  int row;           // page cell pressed on
  int column;
  const char* text;
};

const CopyCase kCopyCases[] = {
    {"XAfterAnOperation", Place::kCalculator, "2\r3/", "0.6666666666666667", 21, 60, "0.6666666666666667"},
    {"XDuringAnEntry", Place::kCalculator, "2\r0012.50", "12.50", 21, 52, "12.5"},
    {"StackLevelOne", Place::kCalculator, "2\r3", " 3.", 15, 70, "2"},
    // a memory shows 7 digits, ".6666667", and copies all
    {"MemoryValue", Place::kCalculator, "2\r3/\033OP1", "6666667", 5, 25, "0.6666666666666667"},
    {"MemoryLabel", Place::kCalculator, "2\r3/\033OP6", "6666667", 3, 55, "0.6666666666666667"},
    {"DecimalResult", Place::kConversionMenu, "11048575\r", "FFFFF", 15, 25, "1048575"},
    {"HexadecimalResult", Place::kConversionMenu, "11048575\r", "FFFFF", 17, 30, "FFFFF"},
    {"BinaryResult", Place::kConversionMenu, "131\r", "0001 1111", 15, 60, "00011111"},
    {"OctalResult", Place::kConversionMenu, "11048575\r", "FFFFF", 17, 55, "3777777"},
};

class RightPressCopy : public ::testing::TestWithParam<CopyCase> {};

// The sequence alone, in the SGR form and in the X10 form, in an 80x25 window
// and on the page centred in a larger one.
TEST_P(RightPressCopy, SendsTheValuesPlainTextToTheClipboardAndNothingElse) {
  const CopyCase& c = GetParam();
  for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{{80, 25}, {100, 31}}) {
    for (const bool sgr : {true, false}) {
      SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + (sgr ? " SGR" : " X10"));
      PtyOptions options = TallywickOptions();
      options.columns = static_cast<unsigned short>(columns);
      options.rows = static_cast<unsigned short>(rows);
      PtyProgram run(options);
      ASSERT_TRUE(ReachPlace(run, c.place)) << run.Output();
      ASSERT_TRUE(TypeAndWait(run, c.keys, c.shown)) << run.Output();
      const std::size_t start = run.Output().size();
      const int row = c.row + (rows - 25) / 2;
      const int column = c.column + (columns - 80) / 2;
      run.Type(sgr ? SgrReport(2, row, column) + SgrReport(2, row, column, false)
                   : X10Report(2, row, column) + X10Report(3, row, column));
      ASSERT_TRUE(run.WaitForText("\a", start)) << "no clipboard sequence";
      ASSERT_TRUE(TypeAndWait(run, "", ""));
      const std::string sent = run.Output().substr(start);
      ASSERT_TRUE(sent.starts_with(kCopyStart) && sent.ends_with("\a")) << "sent: " << sent;
      const std::string digits = sent.substr(sizeof kCopyStart - 1, sent.size() - sizeof kCopyStart);
      EXPECT_EQ(FromBase64(digits), std::optional<std::string>(c.text)) << "base64: " << digits;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, RightPressCopy, ::testing::ValuesIn(kCopyCases),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// After the presses and reports that copy nothing, a key is answered; up to
// its answer nothing was sent but its frame.
void ExpectNoCopy(PtyProgram& run, const std::string& reports) {
  const std::size_t start = run.Output().size();
  ASSERT_TRUE(TypeAndWait(run, reports + "9", "9"));  // the echo of the 9
  EXPECT_EQ(run.Output().find(kCopyStart, start), std::string::npos);
}

TEST(RightPressCopyRules, NoOtherCellOrReportCopies) {
  PtyProgram run(TallywickOptions());
  ASSERT_TRUE(ReachPlace(run, Place::kCalculator)) << run.Output();
  ASSERT_TRUE(TypeAndWait(run, "2\r3", " 3."));
  // A legend, a label, the frame, the X field's double line; a left press,
  // a middle press, a wheel notch and a release on X.
  ExpectNoCopy(run, SgrReport(2, 15, 5) + SgrReport(2, 9, 48) + SgrReport(2, 3, 1) + SgrReport(2, 21, 49) +
                        SgrReport(1, 21, 60) + SgrReport(64, 21, 60) + SgrReport(2, 21, 60, false));
}

TEST(RightPressCopyRules, NoMouseCopiesNothing) {
  PtyOptions options = TallywickOptions();
  options.argv.push_back("--no-mouse");
  PtyProgram run(options);
  ASSERT_TRUE(ReachPlace(run, Place::kCalculator)) << run.Output();
  ASSERT_TRUE(TypeAndWait(run, "2\r3/", "0.6666666666666667"));
  ExpectNoCopy(run, SgrReport(2, 21, 60) + X10Report(2, 21, 60) + SgrReport(2, 15, 60) + SgrReport(2, 5, 10));
}

}  // namespace
}  // namespace tallywick::testing
