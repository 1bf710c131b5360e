/*
 * Finds a word's row by a linear search of kWordTable that ignores ASCII case, so "STO+" finds
 * "sto+".
 */
#include "calculator/word_table.h"

namespace tallywick {
namespace {

bool SameWord(std::string_view row, std::string_view word) {
  if (row.size() != word.size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Only the caller's word is folded; a table row containing a capital would never match.
    const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (c != row[i]) return false;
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
