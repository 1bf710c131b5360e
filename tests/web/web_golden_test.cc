// The golden pages of the browser tests, made and checked on the scripted
// back-end: each row of tests/web/browser_pages.txt runs the whole program
// with the options of its address and its keys, typed one at a time through
// the browser key table.  TALLYWICK_UPDATE_GOLDEN=1 writes them again.
#include <gtest/gtest.h>

#include "app/options.h"
#include "app/program.h"
#include "app/query_arguments.h"
#include "web/browser_keys.h"
#include "console/console.h"
#include "console/scripted_backend.h"
#include "tests/support/page_golden.h"
#include "tests/web/browser_press.h"

namespace tallywick {
namespace {

constexpr std::string_view kWebGoldens = "web/golden/";

ProgramOptions OptionsFromAddress(const std::string& address) {
  const auto arguments = ArgumentsFromQuery(address == "-" ? "" : address);
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
  EXPECT_EQ(parsed.action, ParsedOptions::Action::kRun) << address;
  return parsed.program;
}

TEST(BrowserPages, EachPageOfTheTableMatchesItsGolden) {
  const auto rows = ReadTableRows(TALLYWICK_WEB_TESTS_DIR "/browser_pages.txt");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_GE(row.size(), 3u) << "a row is a name, a golden, an address and keys";
    if (!row[1].starts_with(kWebGoldens)) continue;  // another suite's golden, checked there
    ScriptedBackend backend;
    Console console(backend);
    backend.Attach(&console);
    for (std::size_t i = 3; i < row.size(); ++i) {
      if (const auto cell = ReadClick(row[i])) {
        backend.Click(cell->first, cell->second);
        continue;
      }
      const auto code = KeyCodeFor(ReadPress(row[i]).View());
      ASSERT_TRUE(code) << row[0] << ": " << row[i] << " is no key of the program";
      backend.Type({*code});
    }
    Program program(console, OptionsFromAddress(row[2]));
    EXPECT_EQ(program.Run(), kScriptUsedUp) << row[0];
    EXPECT_TRUE(testing::MatchesGoldenPage(backend.Shown(), TALLYWICK_WEB_TESTS_DIR "/golden/" + row[1].substr(kWebGoldens.size())))
        << row[0];
  }
}

}  // namespace
}  // namespace tallywick
