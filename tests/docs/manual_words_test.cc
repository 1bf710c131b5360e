// The calculator's words as the line parser takes them, as --help lists them
// and as the manual page describes them: one table behind all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "calculator/word_table.h"
#include "shell/rpn_words.h"
#include "tests/docs/manual_page.h"

namespace tallywick {
namespace {

std::vector<std::string> TableForms() {
  std::vector<std::string> forms;
  for (const CalcWord& word : kWordTable) forms.push_back(WordForm(word));
  return forms;
}

// The words of --help's list, read back from its columns: "  sto N   store X
// in memory N" in each half of a row.
std::vector<std::string> HelpForms() {
  const std::string help = HelpText();
  const std::size_t start = help.find("1 to 6):\n");
  const std::size_t end = help.find("--convert takes");
  EXPECT_NE(start, std::string::npos);
  EXPECT_NE(end, std::string::npos);
  std::istringstream block(help.substr(start + 9, end - start - 9));
  std::vector<std::string> forms;
  for (std::string line; std::getline(block, line);) {
    for (std::size_t half = 0; half < line.size(); half += 40) {
      const std::string cell = line.substr(half + 2, 8);
      forms.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
    }
  }
  return forms;
}

TEST(WordTableTest, TheManualDescribesEachWordInItsOwnItem) {
  std::vector<std::string> described;
  for (const ManualTag& tag : ManualPage::Project().TagsOf("IN THE SHELL", "Words")) described.push_back(tag.text);
  EXPECT_EQ(described, TableForms());
}

TEST(WordTableTest, HelpListsEachWord) { EXPECT_EQ(HelpForms(), TableForms()); }

// Each word, as the manual and --help write it and in capitals, is a word of
// the parser that stands for that row.
TEST(WordTableTest, TheParserTakesEachWordInAnyCase) {
  for (const CalcWord& word : kWordTable) {
    std::string line = "1 2 " + std::string(word.word) + (word.TakesMemoryNumber() ? " 1" : "");
    std::string upper = line;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    for (const std::string& text : {line, upper}) {
      LineWords parsed;
      ParseWords(text, parsed);
      EXPECT_EQ(parsed.error, "") << text;
      ASSERT_EQ(parsed.steps.size(), 4u) << text;  // 1, Enter, 2 and the word
      EXPECT_EQ(parsed.steps[3].word, &word) << text;
    }
  }
}

TEST(WordTableTest, NoTwoRowsShareAWord) {
  std::vector<std::string> forms = TableForms();
  std::sort(forms.begin(), forms.end());
  EXPECT_EQ(std::adjacent_find(forms.begin(), forms.end()), forms.end());
}

}  // namespace
}  // namespace tallywick
