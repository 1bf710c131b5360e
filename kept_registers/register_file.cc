/*
 * Turns the calculator's registers into the text of the kept file and reads that text back. One
 * table of rows drives both directions: the writer makes a line from each row, and the reader
 * finds the row by the line's first word and stores through it. A value stands on its line twice,
 * as exact hexadecimal and as number text, and the reader works out the second from the first to
 * check that they agree. The reader gives registers back only when every row and the lift flag
 * have been seen exactly once; until then a problem ends it with a message and nothing else.
 */
#include "kept_registers/register_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace tallywick {
namespace {

constexpr std::string_view kHeader = "tallywick registers ";
// Every line in here starts with '#', which is what makes the reader skip it.
constexpr std::string_view kComment =
    "# Kept by tallywick --keep.  Each register: its name, its exact value (sign,\n"
    "# 56-bit significand and exponent byte in hexadecimal: 0.significand times\n"
    "# 2 to the power exponent-128), then its number text.\n";
constexpr int kSignificandDigits = 14;
// value = significand * 2^(exponent byte - kExponentBias): the binary point
// stands before the significand's 56 bits, 128 is the exponent byte of 2^0.
constexpr int kExponentBias = 128 + 56;
// Requiring this bit gives each nonzero value a single spelling: 1 is 80000000000000 with exponent
// byte 81, never 40000000000000 with 82.
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 55;

// One line per value register, in the order the file is written.
struct ValueRow {
  std::string_view name;
  Double CalcRegisters::*field;  // for X; else nullptr and `index` into `array`
  std::array<Double, 4> CalcRegisters::*levels;
  std::array<Double, 6> CalcRegisters::*memories;
  int index;
};

// The reader demands a line for each row, so a row added or renamed here makes it refuse files
// written before.
constexpr std::array<ValueRow, 11> kValueRows = {{
    {"X", &CalcRegisters::register_x, nullptr, nullptr, 0},
    {"Level1", nullptr, &CalcRegisters::stack_level, nullptr, 0},
    {"Level2", nullptr, &CalcRegisters::stack_level, nullptr, 1},
    {"Level3", nullptr, &CalcRegisters::stack_level, nullptr, 2},
    {"Level4", nullptr, &CalcRegisters::stack_level, nullptr, 3},
    {"M1", nullptr, nullptr, &CalcRegisters::memory_register, 0},
    {"M2", nullptr, nullptr, &CalcRegisters::memory_register, 1},
    {"M3", nullptr, nullptr, &CalcRegisters::memory_register, 2},
    {"M4", nullptr, nullptr, &CalcRegisters::memory_register, 3},
    {"M5", nullptr, nullptr, &CalcRegisters::memory_register, 4},
    {"M6", nullptr, nullptr, &CalcRegisters::memory_register, 5},
}};
constexpr std::string_view kLiftFlagName = "LiftFlag";
// One more than the longest name, LiftFlag with 8 characters, so a blank always parts name and
// value. resize() would cut a longer name short.
constexpr std::size_t kNameWidth = 9;

// Exactly one of the row's three member pointers must be set, since the last return uses memories
// untested. The reference is writable because the reader stores through it.
Double& Field(CalcRegisters& r, const ValueRow& row) {
  if (row.field != nullptr) return r.*row.field;
  if (row.levels != nullptr) return (r.*row.levels)[row.index];
  return (r.*row.memories)[row.index];
}

bool IsMemory(const ValueRow& row) { return row.memories != nullptr; }

// The number text without the blank of the sign position: " .5" is ".5".
std::string ShownText(Double value) {
  std::string text = NumberText(value);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

// Highest digit first, with leading zeros kept: 0x81 in 2 digits gives '8' at shift 4, then '1' at
// shift 0.
void AppendHex(std::string& text, std::uint64_t value, int digits) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
}

std::string ExactText(Double value) {
  std::string text(1, value.Negative() ? '-' : '+');
  AppendHex(text, value.Significand(), kSignificandDigits);
  text += ' ';
  AppendHex(text, value.IsZero() ? 0 : static_cast<std::uint64_t>(value.Exponent() + kExponentBias), 2);
  return text;
}

// from_chars stops quietly at the first character that is no hexadecimal digit, so the end must be
// compared too. At most 14 digits are asked for, 56 bits, so the value cannot overflow.
std::optional<std::uint64_t> ReadHex(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The exact value of "+AAAAAAAAAAAAAB 7F", or nullopt for anything else:
// a significand without its leading bit, a zero with an exponent or a sign.
std::optional<Double> ReadExact(std::string_view sign_and_significand, std::string_view exponent_text) {
  if (sign_and_significand.empty() || (sign_and_significand[0] != '+' && sign_and_significand[0] != '-')) {
    return std::nullopt;
  }
  const bool negative = sign_and_significand[0] == '-';
  const std::optional<std::uint64_t> significand = ReadHex(sign_and_significand.substr(1), kSignificandDigits);
  const std::optional<std::uint64_t> exponent = ReadHex(exponent_text, 2);
  if (!significand || !exponent) return std::nullopt;
  if (*significand == 0) {
    if (*exponent != 0 || negative) return std::nullopt;
    return Double();
  }
  // Exponent byte 0 belongs to zero alone. For "+80000000000000 81" the result is 2^55 times
  // 2^(129 - 184), which is 1.
  if ((*significand & kLeadingBit) == 0 || *exponent == 0) return std::nullopt;
  // In range by construction: exponent bytes 1 to 255 span exactly the
  // magnitudes a Double holds.
  return Double::FromParts(negative, *significand, static_cast<int>(*exponent) - kExponentBias);
}

// The words are views into the line, so they last only as long as its text. Several blanks part
// words like one; a tab does not.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    // For the last word find() gives npos, which min() brings down to the rest of the line.
    const std::size_t end = std::min(line.find(' '), line.size());
    words.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  return words;
}

bool FitsAMemory(Double value) {
  try {
    ToSingle(value);
    return true;
  } catch (const RaisedError&) {
    return false;
  }
}

// Starts from fresh contents, so registers already read from earlier lines do not get out with the
// problem.
RegisterFileContents Bad(std::string problem) {
  RegisterFileContents contents;
  contents.problem = std::move(problem);
  return contents;
}

std::string LineProblem(std::size_t number, std::string_view what) {
  return "line " + std::to_string(number) + ": " + std::string(what);
}

}  // namespace

std::string RegisterFileText(const CalcRegisters& registers) {
  std::string text = std::string(kHeader) + std::to_string(kRegisterFileVersion) + "\n";
  text += kComment;
  // Field needs registers it may change, hence the copy.
  CalcRegisters r = registers;
  for (const ValueRow& row : kValueRows) {
    std::string name(row.name);
    name.resize(kNameWidth, ' ');
    const Double value = Field(r, row);
    text += name + ExactText(value) + " " + ShownText(value) + "\n";
  }
  std::string name(kLiftFlagName);
  name.resize(kNameWidth, ' ');
  text += name + (registers.lift_flag ? "1" : "0") + "\n";
  return text;
}

RegisterFileContents ReadRegisterFile(std::string_view text) {
  const std::size_t header_end = text.find('\n');
  const std::string_view header = text.substr(0, header_end);
  // An empty text ends here too, so text.back() below has a character to look at.
  if (!header.starts_with(kHeader)) return Bad("not a file of kept registers");
  const std::string_view version = header.substr(kHeader.size());
  // Compared as text: "01" is not version 1 and is reported as another version.
  if (version != std::to_string(kRegisterFileVersion)) {
    const bool number = !version.empty() && version.size() <= 9 &&
                        version.find_first_not_of("0123456789") == std::string_view::npos;
    if (!number) return Bad("not a file of kept registers");
    return Bad("of version " + std::string(version) + "; this program reads version " +
               std::to_string(kRegisterFileVersion));
  }
  // Every find('\n') below relies on this: with npos, end + 1 would wrap to 0 and the loop would
  // never move on.
  if (text.back() != '\n') return Bad("cut short: its last line has no line end");

  RegisterFileContents contents;
  std::array<bool, kValueRows.size()> seen{};
  bool lift_flag_seen = false;
  std::size_t number = 1;
  for (std::string_view rest = text.substr(header_end + 1); !rest.empty();) {
    ++number;
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    // A '#' counts only in the first column; after a blank it is taken for a register name and
    // refused.
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    if (words[0] == kLiftFlagName) {
      if (lift_flag_seen) return Bad(LineProblem(number, "LiftFlag a second time"));
      if (words.size() != 2 || (words[1] != "0" && words[1] != "1")) {
        return Bad(LineProblem(number, "LiftFlag is not 0 or 1"));
      }
      lift_flag_seen = true;
      contents.registers.lift_flag = words[1] == "1";
      continue;
    }
    std::size_t i = 0;
    while (i < kValueRows.size() && kValueRows[i].name != words[0]) ++i;
    if (i == kValueRows.size()) return Bad(LineProblem(number, "no register of that name"));
    const ValueRow& row = kValueRows[i];
    const std::string name(row.name);
    if (seen[i]) return Bad(LineProblem(number, name + " a second time"));
    if (words.size() != 4) return Bad(LineProblem(number, name + " is not a value and its number text"));
    const std::optional<Double> value = ReadExact(words[1], words[2]);
    if (!value) return Bad(LineProblem(number, name + " is not an exact value"));
    // Catches a change to only one of the two forms: "+80000000000000 81 2" is refused, because
    // that value's text is 1.
    if (ShownText(*value) != words[3]) return Bad(LineProblem(number, name + "'s number text is not its value's"));
    if (IsMemory(row) && !FitsAMemory(*value)) {
      return Bad(LineProblem(number, name + " is beyond the range of a memory"));
    }
    seen[i] = true;
    Field(contents.registers, row) = *value;
  }
  // Names the first missing register in table order, whatever the order of the lines.
  for (std::size_t i = 0; i < kValueRows.size(); ++i) {
    if (!seen[i]) return Bad("cut short: no line for " + std::string(kValueRows[i].name));
  }
  if (!lift_flag_seen) return Bad("cut short: no line for LiftFlag");
  contents.good = true;
  return contents;
}

}  // namespace tallywick
