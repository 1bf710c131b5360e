// The conversion screen on a real terminal (tmux): entries typed with real
// keys show all four results, the complement toggles and comes back, and Esc
// from the conversion screen ends the program with the terminal given back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "tests/terminal/recorded_run.h"
#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

const std::string kTallywick = TALLYWICK_PATH;

// Columns `from` to `to` (from 1) of a row, the row's UTF-8 characters
// counted one column each, blanks beyond its end.
std::string Columns(const Lines& lines, int row, int from, int to) {
  if (static_cast<int>(lines.size()) < row) return std::string(to - from + 1, ' ');
  const std::string& line = lines[row - 1];
  std::string text;
  int column = 0;
  for (std::size_t i = 0; i < line.size(); ++column) {
    std::size_t length = 1;
    while (i + length < line.size() && (line[i + length] & 0xC0) == 0x80) ++length;
    if (column + 1 >= from && column + 1 <= to) text += line.substr(i, length);
    i += length;
  }
  for (; column < to; ++column) {
    if (column + 1 >= from) text += ' ';
  }
  return text;
}

// The four result fields as the page shows them.
struct Fields {
  std::string decimal;  // row 15 from column 22
  std::string binary;   // row 15 from column 53
  std::string hex;      // row 17 from column 26
  std::string octal;    // row 17 from column 51
};

bool Shows(const Lines& lines, const Fields& f) {
  const auto at = [&](int row, int column, const std::string& text) {
    return Columns(lines, row, column, column + static_cast<int>(text.size()) - 1) == text;
  };
  return at(15, 22, f.decimal) && at(15, 53, f.binary) && at(17, 26, f.hex) && at(17, 51, f.octal);
}

std::vector<std::string> KeysOf(std::string_view text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  return keys;
}

// The program in a pane, moved on to its conversion screen.
class ConversionTerminal : public ::testing::Test {
 protected:
  ConversionTerminal() : session(run.Command("xterm-256color", kTallywick)) {}

  void SetUp() override {
    ASSERT_TRUE(session.WaitForRow(25, std::string(23, ' ') + "*** Press any key")) << session.Dump();
    session.SendKeys({"x"});
    ASSERT_TRUE(session.WaitForScreen([](const Lines& l) { return Columns(l, 1, 30, 47) == "Calculator Program"; }))
        << session.Dump();
    session.SendKeys({"F10"});
    ASSERT_TRUE(session.WaitForScreen([](const Lines& l) {
      return Columns(l, 1, 30, 47) == "Conversion Program" && Columns(l, 10, 32, 45) == " Enter Choice ";
    })) << session.Dump();
  }

  // Types `keys` (Enter as "\r") and waits until the fields show `fields`.
  bool TypeAndWait(std::string_view keys, const Fields& fields) {
    std::vector<std::string> names;
    for (const std::string& key : KeysOf(keys)) names.push_back(key == "\r" ? "Enter" : key);
    session.SendKeys(names);
    return session.WaitForScreen([&](const Lines& l) { return Shows(l, fields); });
  }

  RecordedRun run;
  TmuxSession session;
};

struct EntryCase {
  const char* name;
  std::string keys;
  Fields fields;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class TerminalEntry : public ConversionTerminal, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TerminalEntry, ShowsAllFourResults) {
  const EntryCase& c = GetParam();
  EXPECT_TRUE(TypeAndWait(c.keys, c.fields)) << session.Dump();
  EXPECT_TRUE(session.WaitForScreen([](const Lines& l) { return Columns(l, 10, 32, 45) == " Enter Choice "; }))
      << session.Dump();
}

INSTANTIATE_TEST_SUITE_P(Bases, TerminalEntry, ::testing::Values(
    EntryCase{"decimal", "1255\r", {" 255.", "1111 1111  ", "FF ", " 377. "}},
    EntryCase{"hexadecimal", "2ff\r", {"   255.", "1111 1111  ", "ff ", " 377. "}},
    EntryCase{"binary", "300001111\r", {"  15.", "0000 1111  ", "0F ", " 17. "}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(ConversionTerminal, TheComplementTogglesAndComesBack) {
  const Fields fifteen{" 15. ", "1111  ", "F ", " 17. "};
  ASSERT_TRUE(TypeAndWait("115\r", fifteen)) << session.Dump();
  EXPECT_TRUE(TypeAndWait("5", {" -15. ", "1111 1111 1111 0001  ", "FFF1 ", " 177,761. "})) << session.Dump();
  EXPECT_TRUE(TypeAndWait("5", {" 15.    ", "1111                 ", "F    ", " 17.      "})) << session.Dump();
}

class TerminalEscape : public ConversionTerminal, public ::testing::WithParamInterface<std::vector<std::string>> {};

// Esc at the menu or in an entry: the program ends with kExitNormal, the
// terminal's modes, main screen and cursor are as before.
TEST_P(TerminalEscape, EndsTheProgramWithTheTerminalGivenBack) {
  std::vector<std::string> keys = GetParam();
  keys.push_back("Escape");
  session.SendKeys(keys);
  const std::optional<int> status = run.WaitForStatus();
  ASSERT_TRUE(status.has_value()) << session.Dump();
  EXPECT_EQ(*status, kExitNormal);
  EXPECT_EQ(run.SttyAfter(), run.SttyBefore());
  EXPECT_TRUE(session.WaitForRow(1, "BEFORE RUN")) << session.Dump();
  EXPECT_EQ(session.Format("#{alternate_on}"), "0");
  EXPECT_EQ(session.Format("#{cursor_flag}"), "1");
}

INSTANTIATE_TEST_SUITE_P(Where, TerminalEscape,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"1", "2"}),
                         [](const auto& case_info) { return case_info.param.empty() ? "at_the_menu" : "in_an_entry"; });

}  // namespace
}  // namespace tallywick::testing
