// The manual page and --help against the program's own option table, exit
// statuses and version, so that neither can drift from the program.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/options.h"
#include "tests/docs/manual_page.h"

namespace tallywick {
namespace {

// The result is compared with what OptionsNamedIn finds, so the table's names have to carry their
// leading dashes.
std::set<std::string> TableOptionNames() {
  std::set<std::string> names;
  for (const OptionSpec& option : kOptionTable) names.emplace(option.name);
  return names;
}

// Every long option a text names.
std::set<std::string> OptionsNamedIn(const std::string& text) {
  // A match needs at least two characters after the dashes and ends on a letter or digit:
  // "--convert-" gives "--convert", and "--x" gives nothing.
  static const std::regex kOption("--[a-z][a-z0-9-]*[a-z0-9]");
  std::set<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), kOption), end; it != end; ++it) names.insert(it->str());
  return names;
}

TEST(ManualPageTest, DescribesEachOptionOfTheTableInItsOwnItem) {
  std::vector<std::string> described;
  for (const ManualTag& tag : ManualPage::Project().TagsOf("OPTIONS")) described.push_back(tag.text);
  std::vector<std::string> expected;
  for (const OptionSpec& option : kOptionTable) expected.push_back(OptionForm(option));
  // Vectors are compared, so the items must stand in table order, and a repeated or left-out
  // option fails as well.
  EXPECT_EQ(described, expected);
}

TEST(ManualPageTest, NamesNoOptionTheProgramLacks) {
  // Equality of the sets works both ways: an option of the table that the page or its synopsis
  // leaves out fails just like an unknown one.
  EXPECT_EQ(OptionsNamedIn(ManualPage::Project().Text()), TableOptionNames());
  EXPECT_EQ(OptionsNamedIn(ManualPage::Project().SectionText("SYNOPSIS")), TableOptionNames());
}

TEST(ManualPageTest, ListsEachExitStatus) {
  std::vector<std::string> listed;
  for (const ManualTag& tag : ManualPage::Project().TagsOf("EXIT STATUS")) listed.push_back(tag.text);
  const std::vector<std::string> expected = {std::to_string(kExitNormal), std::to_string(kExitFatalError),
                                             std::to_string(kExitUsage), std::to_string(kExitTerminalClosed)};
  EXPECT_EQ(listed, expected);
}

TEST(ManualPageTest, CarriesTheProgramsVersion) {
  const std::vector<std::string>& title = ManualPage::Project().TitleWords();
  // ASSERT ends the test when words are missing, since title[3] below would read past the end. The
  // date, title[2], is not compared.
  ASSERT_GE(title.size(), 4u);
  EXPECT_EQ(title[0], "TALLYWICK");
  EXPECT_EQ(title[1], "1");
  EXPECT_EQ(title[3], "tallywick " + std::string(kVersion));
}

TEST(ManualPageTest, TheProgramsVersionIsThePackagesVersion) {
  EXPECT_EQ(std::string(kVersion), TALLYWICK_PROJECT_VERSION);
}

TEST(HelpTextTest, ShowsEachOptionAsTheManualDoes) {
  const std::string help = HelpText();
  for (const OptionSpec& option : kOptionTable) {
    // The spaces on both sides pin the whole form, so a longer form that merely begins the same
    // does not count.
    EXPECT_NE(help.find("  " + OptionForm(option) + " "), std::string::npos) << OptionForm(option);
  }
  EXPECT_EQ(OptionsNamedIn(help), TableOptionNames());
}

}  // namespace
}  // namespace tallywick
