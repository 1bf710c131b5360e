/*
 * Looks up a calculator word by scanning kWordTable row by row.
 */
#include "calculator/word_table.h"

#include "ascii/ascii_case.h"

namespace tallywick {
namespace {

bool SameWord(std::string_view row, std::string_view word) {
  if (row.size() != word.size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Only `word` is lowered, so a table row with a capital letter would never match.
    if (AsciiLower(word[i]) != row[i]) return false;
  }
  return true;
}

}  // namespace

const CalcWord* FindWord(std::string_view word) {
  for (const CalcWord& row : kWordTable) {
    if (SameWord(row.word, word)) return &row;
  }
  return nullptr;
}

}  // namespace tallywick
