#include "bench/terminal/key_script.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tallywick::bench {
namespace {

// The xterm forms of the named keys (TERM=xterm-256color, normal cursor mode).
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kNamedKeys = {{
    {"Enter", "\r"},          {"Esc", "\x1b"},         {"Space", " "},          {"Tab", "\t"},
    {"BTab", "\x1b[Z"},       {"BSpace", "\x7f"},      {"Delete", "\x1b[3~"},   {"Up", "\x1b[A"},
    {"Down", "\x1b[B"},       {"Left", "\x1b[D"},      {"Right", "\x1b[C"},     {"Home", "\x1b[H"},
    {"End", "\x1b[F"},        {"PgUp", "\x1b[5~"},     {"PgDn", "\x1b[6~"},     {"Insert", "\x1b[2~"},
    {"F1", "\x1bOP"},         {"F2", "\x1bOQ"},        {"F3", "\x1bOR"},        {"F4", "\x1bOS"},
    {"F5", "\x1b[15~"},       {"F6", "\x1b[17~"},      {"F7", "\x1b[18~"},      {"F8", "\x1b[19~"},
    {"F9", "\x1b[20~"},       {"F10", "\x1b[21~"},     {"F11", "\x1b[23~"},     {"F12", "\x1b[24~"},
    {"At", "@"},
}};

std::optional<std::string> HexBytes(std::string_view digits) {
  if (digits.empty() || digits.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    unsigned value = 0;
    for (char c : digits.substr(i, 2)) {
      value <<= 4;
      if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
      else return std::nullopt;
    }
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

// "ROW,COL": the press and the release a terminal sends for a left click.
std::optional<std::string> ClickBytes(std::string_view cell) {
  const std::size_t comma = cell.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == cell.size()) return std::nullopt;
  const std::string_view row = cell.substr(0, comma), column = cell.substr(comma + 1);
  for (std::string_view number : {row, column}) {
    if (number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  }
  const std::string report = std::string(column) + ";" + std::string(row);
  return "\x1b[<0;" + report + "M\x1b[<0;" + report + "m";
}

std::optional<std::string> KeyBytes(std::string_view word) {
  if (word.size() == 1 && word[0] > ' ' && word[0] < 0x7f) return std::string(word);
  for (const auto& [name, bytes] : kNamedKeys) {
    if (word == name) return std::string(bytes);
  }
  if (word.size() == 3 && word.starts_with("C-") && word[2] >= 'a' && word[2] <= 'z') {
    return std::string(1, static_cast<char>(word[2] - 'a' + 1));
  }
  if (word.starts_with("hex:")) return HexBytes(word.substr(4));
  if (word.starts_with("click:")) return ClickBytes(word.substr(6));
  return std::nullopt;
}

}  // namespace

KeyStep ParseKey(std::string_view word) {
  KeyStep step;
  if (word.size() > 1 && word.front() == '@') {
    step.one_field = true;
    word.remove_prefix(1);
  }
  const std::optional<std::string> bytes = KeyBytes(word);
  if (!bytes) throw std::invalid_argument("unknown key '" + std::string(word) + "' in a key script");
  step.label = std::string(word);
  step.bytes = *bytes;
  return step;
}

std::vector<KeyStep> ParseKeyScript(std::string_view script) {
  std::vector<KeyStep> steps;
  std::size_t at = 0;
  while (at < script.size()) {
    const std::size_t begin = script.find_first_not_of(" \t\n", at);
    if (begin == std::string_view::npos) break;
    std::size_t end = script.find_first_of(" \t\n", begin);
    if (end == std::string_view::npos) end = script.size();
    steps.push_back(ParseKey(script.substr(begin, end - begin)));
    at = end;
  }
  return steps;
}

}  // namespace tallywick::bench
