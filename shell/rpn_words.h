// A line of words for --rpn read into the steps a user takes on the
// calculator: "2 3 +" is the number 2, Enter, the number 3, +.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/word_table.h"

namespace tallywick {

struct WordStep {
  enum class Kind {
    kTypedNumber,  // digits and at most one point: typed key by key (the entry's own limit applies)
    kGivenNumber,  // a number the keyboard cannot type (a sign, an exponent): given as its text
    kWord,         // a word of the table (Enter between two numbers too)
  };
  Kind kind;
  std::string_view text;          // the word as the line writes it (a view into the line)
  const CalcWord* word = nullptr;  // for kWord: its row
  int memory = 0;                  // for Store and Recall: the memory 1 to 6
  int position = 0;                // 1-based position on the line of the word it comes from
};

struct LineWords {
  std::vector<WordStep> steps;  // one per word, and one per Enter between two numbers
  std::string error;            // a usage error naming the word and its position; empty for a good line
};

// Words are separated by blanks.  A word is one of the table's, or a number
// when ReadNumber uses all of it and it has a digit.  The whole line is read
// before any of it runs, so a bad word anywhere is a usage error.  `into` is
// filled afresh; its storage is kept for the next line.
void ParseWords(std::string_view line, LineWords& into);

// "word 3 '12a3': ": how a message names a word.
std::string NamedWord(int position, std::string_view word);

}  // namespace tallywick
