/*
 * Turns words into key codes, plays them to the whole program on a scripted console, and reads the
 * pages back as plain strings that tests can compare. Keys splits the text at blanks and looks
 * each word up in a table of names built on first use. ProgramRun queues a key for the title and
 * then the chunks, creates the program and runs it; the program is kept afterwards so that its
 * registers and pages can be read. The accessors that go through the program therefore need a run
 * first.
 */
#include "tests/calculator/calculator_test_support.h"

#include <fstream>
#include <map>
#include <sstream>

#include "console/code_page_437.h"

namespace tallywick::test {
namespace {

char ColourMark(std::uint8_t attribute) {
  if (attribute == kNormalAttribute) return '.';
  if (attribute == kReverseAttribute) return 'R';
  return '?';
}

using KeyNames = std::map<std::string, KeyCode, std::less<>>;

KeyNames BuildKeyNames() {
  KeyNames keys = {
      {"Enter", CharacterKey(keychar::kEnter)}, {"BS", CharacterKey(keychar::kBackspace)},
      {"Tab", CharacterKey(keychar::kTab)},     {"Esc", CharacterKey(keychar::kEscape)},
      {"^C", CharacterKey(keychar::kCtrlC)},    {"STab", ExtendedKey(scan::kShiftTab)},
      {"Del", ExtendedKey(scan::kDelete)},
  };
  for (int n = 1; n <= 10; ++n) {
    const std::string number = std::to_string(n);
    // The function keys of a group have consecutive scan codes: F1 is 59, so F10 is 59 + 10 - 1 =
    // 68. The sum is an int, hence the cast back to a byte.
    keys["F" + number] = ExtendedKey(static_cast<std::uint8_t>(scan::kF1 + n - 1));
    keys["SF" + number] = ExtendedKey(static_cast<std::uint8_t>(scan::kShiftF1 + n - 1));
    keys["CF" + number] = ExtendedKey(static_cast<std::uint8_t>(scan::kCtrlF1 + n - 1));
    keys["AF" + number] = ExtendedKey(static_cast<std::uint8_t>(scan::kAltF1 + n - 1));
  }
  return keys;
}

const KeyNames& NamedKeys() {
  static const KeyNames keys = BuildKeyNames();
  return keys;
}

// Names are tried first and must match exactly. An X with more behind it is an extended key, so
// X90 is one key with scan code 90, while a lone X is the letter; std::stoi throws when no number
// follows. Other words are typed character by character.
void AddWord(std::string_view word, std::vector<KeyCode>& keys) {
  const auto named = NamedKeys().find(word);
  if (named != NamedKeys().end()) {
    keys.push_back(named->second);
  } else if (word.size() > 1 && word[0] == 'X') {
    keys.push_back(ExtendedKey(static_cast<std::uint8_t>(std::stoi(std::string(word.substr(1))))));
  } else {
    for (char c : word) keys.push_back(CharacterKey(c));
  }
}

}  // namespace

std::vector<KeyCode> Keys(std::string_view words) {
  std::vector<KeyCode> keys;
  std::istringstream in{std::string(words)};
  for (std::string word; in >> word;) AddWord(word, keys);
  return keys;
}

std::string CellText(const Page& page, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += static_cast<char>(page[CellIndex(row, c)].code);
  return text;
}

std::string CellColours(const Page& page, int row, int column, int count) {
  std::string marks;
  for (int c = column; c < column + count; ++c) marks += ColourMark(page[CellIndex(row, c)].attribute);
  return marks;
}

std::string PageText(const Page& page) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) text += Cp437ToUtf8(page[CellIndex(row, column)].code);
    text += '\n';
  }
  return text;
}

std::string PageColours(const Page& page) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += CellColours(page, row, 1, kColumns) + '\n';
  return text;
}

// A file that cannot be opened gives an empty string, so the failure shows in the caller's
// comparison.
std::string ReadGoldenFile(std::string_view name) {
  std::ifstream file(std::string(TALLYWICK_CALCULATOR_GOLDEN_DIR) + "/" + std::string(name));
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

ProgramRun::ProgramRun(std::uint8_t equipment_byte) : equipment_byte_(equipment_byte) {
  backend_.Attach(&console_);
}

int ProgramRun::Run(std::string_view words) { return RunChunks({std::string(words)}); }

int ProgramRun::RunChunks(const std::vector<std::string>& chunks) {
  backend_.TypeText("x");  // dismisses the title
  for (const std::string& chunk : chunks) {
    // A blank chunk gives no keys and is not queued, so Run with an empty string leaves only the
    // title's key.
    if (!Keys(chunk).empty()) backend_.Type(Keys(chunk));
  }
  program_ = std::make_unique<Program>(console_, ProgramOptions{equipment_byte_});
  return program_->Run();
}

const Page& ProgramRun::CalculatorPage() const {
  // The member function hides the page constant of the same name, hence the qualified name.
  return console_.PageCells(program_->SinglePageMode() ? TitlePage : tallywick::CalculatorPage);
}

std::string ProgramRun::XField() const { return CellText(CalculatorPage(), 21, 52, 24); }

}  // namespace tallywick::test
