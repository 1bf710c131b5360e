/*
 * Turns the words of the browser tests' tables into values. ReadTableRows splits a file into rows;
 * a caller offers each key word to ReadClick first and, when that gives nothing, to ReadPress.
 */
#include "tests/web/browser_press.h"

#include <fstream>
#include <sstream>

namespace tallywick {

WrittenPress ReadPress(std::string_view written) {
  WrittenPress press;
  struct Modifier {
    std::string_view prefix;
    bool WrittenPress::*flag;
  };
  constexpr Modifier kModifiers[] = {{"Shift+", &WrittenPress::shift},
                                     {"Ctrl+", &WrittenPress::ctrl},
                                     {"Alt+", &WrittenPress::alt},
                                     {"Meta+", &WrittenPress::meta}};
  // Passes repeat until one strips nothing, so modifiers may stand in any order: "Alt+Shift+a"
  // loses "Alt+" in the first pass and "Shift+" in the second.
  for (bool found = true; found && written.size() > 1;) {
    found = false;
    for (const Modifier& modifier : kModifiers) {
      // A prefix must leave something behind it, so "Ctrl++" is Ctrl with the key "+".
      if (written.starts_with(modifier.prefix) && written.size() > modifier.prefix.size()) {
        press.*modifier.flag = true;
        written.remove_prefix(modifier.prefix.size());
        found = true;
      }
    }
  }
  if (written == "Space") written = " ";
  if (written.starts_with("Keypad")) written.remove_prefix(6);
  press.key = std::string(written);
  return press;
}

std::optional<std::pair<int, int>> ReadClick(std::string_view written) {
  constexpr std::string_view kPrefix = "Click:";
  if (!written.starts_with(kPrefix)) return std::nullopt;
  written.remove_prefix(kPrefix.size());
  const std::size_t comma = written.find(',');
  return std::pair{std::stoi(std::string(written.substr(0, comma))),
                   std::stoi(std::string(written.substr(comma + 1)))};
}

std::vector<std::vector<std::string>> ReadTableRows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  // A file that cannot be opened gives no rows and no error, so callers must check for an empty
  // result.
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tallywick
