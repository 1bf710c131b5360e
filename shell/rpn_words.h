// A line of words for --rpn turned into the keys a user would press on the
// calculator: "2 3 +" is 2, Enter, 3, +.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keys/key_code.h"

namespace tallywick {

struct WordKey {
  KeyCode key;        // the key to press; empty for a number given as its text
  std::string value;  // a number the keyboard cannot type: a sign or an exponent
  int word;           // 1-based position on the line of the word it comes from
};

struct LineWords {
  std::vector<std::string_view> words;  // the line's words, in order (views into the line)
  std::vector<WordKey> keys;
  std::string error;  // a usage error naming the word and its position; empty for a good line
};

// Words are separated by blanks.  A word is one of the table's, or a number
// when ReadNumber uses all of it and it has a digit; digits with at most one
// point are typed key by key (the entry's own limit then applies), any other
// number is given as its text.
LineWords ParseWords(std::string_view line);

// "word 3 '12a3': ": how a message names a word.
std::string NamedWord(int position, std::string_view word);

}  // namespace tallywick
