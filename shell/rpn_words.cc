/*
 * Splits a line into words and turns them into calculator steps in one pass from left to right,
 * stopping at the first error. Each word is looked up in the word table before it is tried as a
 * number. The steps hold views into the line, so its text must outlive them.
 */
#include "shell/rpn_words.h"

#include "numtext/numtext.h"
#include "shell/quoted.h"

namespace tallywick {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next word at or after `at`, which moves past it; empty at the end.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  const std::size_t start = at;
  while (at < line.size() && !IsBlank(line[at])) ++at;
  return line.substr(start, at - start);
}

bool IsNumber(std::string_view word) {
  // The digit test refuses words such as "." or "-", whatever length is read from them.
  return word.find_first_of("0123456789") != std::string_view::npos && ReadNumberLength(word) == word.size();
}

// Digits and at most one point: what the keyboard of the calculator types.
bool IsTypeable(std::string_view word) { return word.find_first_not_of("0123456789.") == std::string_view::npos; }

const CalcWord& EnterWord() {
  // The table must hold "enter", as the result is dereferenced at once.
  static const CalcWord& enter = *FindWord("enter");
  return enter;
}

}  // namespace

std::string NamedWord(int position, std::string_view word) {
  return "word " + std::to_string(position) + " " + Quoted(word) + ": ";
}

// After an error the steps read before it remain in `into`, so callers check `error` first.
void ParseWords(std::string_view line, LineWords& into) {
  into.steps.clear();
  into.error.clear();
  bool after_number = false;
  int position = 0;
  for (std::size_t at = 0;;) {
    const std::string_view word = NextWord(line, at);
    if (word.empty()) return;
    ++position;
    if (const CalcWord* row = FindWord(word)) {
      WordStep step{WordStep::Kind::kWord, word, row, 0, position};
      if (row->TakesMemoryNumber()) {
        const std::string_view number = NextWord(line, at);
        if (number.empty()) {
          into.error = NamedWord(position, word) + "needs a memory number 1 to 6 after it";
          return;
        }
        // The memory number counts as a word of its own, so later positions still match the line.
        ++position;
        if (number.size() != 1 || number[0] < '1' || number[0] > '6') {
          into.error = NamedWord(position, number) + "not a memory number 1 to 6";
          return;
        }
        step.memory = number[0] - '0';
      }
      into.steps.push_back(step);
      // Enter is itself a table word, so "2 enter 3" gets no second Enter.
      after_number = false;
      continue;
    }
    if (!IsNumber(word)) {
      into.error = NamedWord(position, word) + "not a number and not a word";
      return;
    }
    // A number after a number: Enter between them, as a user presses it.
    if (after_number) into.steps.push_back({WordStep::Kind::kWord, "", &EnterWord(), 0, position - 1});
    // For "2 3" the steps carry positions 1, 1 and 2, the Enter sharing the first number's.
    into.steps.push_back(
        {IsTypeable(word) ? WordStep::Kind::kTypedNumber : WordStep::Kind::kGivenNumber, word, nullptr, 0, position});
    after_number = true;
  }
}

}  // namespace tallywick
