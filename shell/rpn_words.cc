#include "shell/rpn_words.h"

#include <cstdlib>

#include "calculator/key_action.h"
#include "calculator/word_table.h"
#include "numtext/numtext.h"
#include "shell/quoted.h"

namespace tallywick {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  words.reserve(line.size() / 2 + 1);  // a word and its blank take two characters at least
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

bool IsNumber(std::string_view word) {
  return word.find_first_of("0123456789") != std::string_view::npos && ReadNumberLength(word) == word.size();
}

// Digits and at most one point: what the keyboard of the calculator types.
bool IsTypeable(std::string_view word) { return word.find_first_not_of("0123456789.") == std::string_view::npos; }

// The key the entry step turns into `action`: its row of the key table.
KeyCode KeyOf(KeyAction action) {
  for (const KeyActionRow& row : KeyActionTable()) {
    if (row.action == action) return row.key;
  }
  std::abort();  // every action of a word has its key
}

}  // namespace

std::string NamedWord(int position, std::string_view word) {
  return "word " + std::to_string(position) + " " + Quoted(word) + ": ";
}

LineWords ParseWords(std::string_view line) {
  LineWords parsed;
  parsed.words = SplitWords(line);
  const std::vector<std::string_view>& words = parsed.words;
  // No word gives more keys than it has characters and blanks around it.
  parsed.keys.reserve(line.size() + 1);
  bool after_number = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const int position = static_cast<int>(i + 1);
    if (const CalcWord* row = FindWord(word)) {
      parsed.keys.push_back({KeyOf(row->action), "", position});
      if (row->memory_op != KeyAction::kNone) parsed.keys.push_back({KeyOf(row->memory_op), "", position});
      if (row->TakesMemoryNumber()) {
        if (i + 1 == words.size()) {
          parsed.error = NamedWord(position, word) + "needs a memory number 1 to 6 after it";
          return parsed;
        }
        const std::string_view number = words[++i];
        if (number.size() != 1 || number[0] < '1' || number[0] > '6') {
          parsed.error = NamedWord(static_cast<int>(i + 1), number) + "not a memory number 1 to 6";
          return parsed;
        }
        parsed.keys.push_back({CharacterKey(number[0]), "", static_cast<int>(i + 1)});
      }
      after_number = false;
      continue;
    }
    if (!IsNumber(word)) {
      parsed.error = NamedWord(position, word) + "not a number and not a word";
      return parsed;
    }
    // A number after a number: Enter between them, as a user presses it.
    if (after_number) parsed.keys.push_back({KeyOf(KeyAction::kEnter), "", position - 1});
    if (IsTypeable(word)) {
      for (char c : word) parsed.keys.push_back({CharacterKey(c), "", position});
    } else {
      parsed.keys.push_back({{}, std::string(word), position});
    }
    after_number = true;
  }
  return parsed;
}

}  // namespace tallywick
