// Each browser key press of tests/web/browser_keys.txt gives its KeyCode; the
// browser tests send the same presses as real key events.
#include "web/browser_keys.h"

#include <gtest/gtest.h>

#include "tests/web/browser_press.h"

namespace tallywick {
namespace {

TEST(BrowserKeys, EachPressOfTheTableGivesItsKeyCode) {
  const auto rows = ReadTableRows(TALLYWICK_WEB_TESTS_DIR "/browser_keys.txt");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u) << "a row is a press and its KeyCode";
    const WrittenPress press = ReadPress(row[0]);
    const std::optional<KeyCode> code = KeyCodeFor(press.View());
    EXPECT_EQ(code ? KeyNotation(*code) : "none", row[1]) << row[0];
    EXPECT_EQ(code.has_value(), !XtermBytesFor(press.View()).empty()) << row[0];
  }
}

// One decoder serves every press, and a press is one key: bytes its first key
// leaves (a key value no browser sends: a broken UTF-8 lead before "A") are
// dropped, not typed before the next press.
TEST(BrowserKeys, NothingOfOnePressReachesTheNext) {
  const BrowserKey broken{"\xC3" "A"};
  ASSERT_EQ(XtermBytesFor(broken), "\xC3" "A");
  EXPECT_TRUE(KeyCodeFor(broken).has_value());
  const std::optional<KeyCode> next = KeyCodeFor({"1"});
  ASSERT_TRUE(next);
  EXPECT_EQ(KeyNotation(*next), "49");
  const std::optional<KeyCode> escape = KeyCodeFor({"Escape"});
  ASSERT_TRUE(escape);
  EXPECT_EQ(KeyNotation(*escape), "27");
  EXPECT_EQ(KeyNotation(*KeyCodeFor({"2"})), "50") << "the lone ESC was a whole key";
}

// Ctrl with the characters xterm turns into control codes, and with one it
// leaves alone.
TEST(BrowserKeys, CtrlMakesTheControlCodesXtermMakes) {
  struct Case {
    std::string_view key;
    std::string_view bytes;
  };
  constexpr Case kCases[] = {{"z", "\x1A"}, {"Z", "\x1A"}, {"@", std::string_view("\0", 1)},
                             {"\\", "\x1C"}, {"]", "\x1D"}, {"^", "\x1E"},
                             {"_", "\x1F"}, {"?", "\x7F"}, {"5", "5"}};
  for (const Case& c : kCases) {
    EXPECT_EQ(XtermBytesFor({c.key, false, true, false, false}), c.bytes) << c.key;
  }
}

}  // namespace
}  // namespace tallywick
