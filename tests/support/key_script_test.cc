// The key-script dialect every test, picture and benchmark script is
// written in: names and characters in order, refused mistakes, and names
// that read back as their keys.
#include "tests/support/key_script.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#include <ostream>
#include <string>
#include <vector>

namespace tallywick::testing {
namespace {

struct ScriptCase {
  const char* name;
  std::string script;
  std::vector<KeyCode> keys;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its script instead
// of the bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << '"' << c.script << '"'; }

class KeyScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptTest, GivesTheKeysInOrder) { EXPECT_EQ(ParseKeyScript(GetParam().script), GetParam().keys); }

// The function keys lie in blocks of ten codes: F1 to F10 are 59 to 68, and the Shift, Ctrl and
// Alt blocks start at 84, 94 and 104, so Shift-F2 is 85 and Alt-F10 is 113. In "<lt>>" the last
// ">" stands outside any name and is a key of its own.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyScriptTest,
    ::testing::Values(
        ScriptCase{"Empty", "", {}}, ScriptCase{"BlanksOnly", "  \n", {}},
        ScriptCase{"Characters", "12.5+", {"1", "2", ".", "5", "+"}},
        ScriptCase{"BlanksBetweenCharacters", "1 2", {"1", "2"}},
        ScriptCase{"ControlKeyNames", "<Enter><Esc><Tab><Backspace>", {"\r", "\x1b", "\t", "\b"}},
        ScriptCase{"SpaceAndAngleBrackets", "<Space><lt>>", {" ", "<", ">"}},
        ScriptCase{"FunctionKeysWithModifiers", "<F1> <F10> <Shift-F2> <Ctrl-F3> <Alt-F4> <Alt-F10>",
                   {ExtendedKey(59), ExtendedKey(68), ExtendedKey(85), ExtendedKey(96), ExtendedKey(107),
                    ExtendedKey(113)}},
        ScriptCase{"ShiftTabAndDelete", "<Shift-Tab><Delete>", {ExtendedKey(15), ExtendedKey(83)}},
        ScriptCase{"CtrlC", "<Ctrl-C>", {"\x03"}},
        ScriptCase{"ScanCodesAndCharacterCodes", "<scan 72><scan 133><char 0><char 255>",
                   {ExtendedKey(72), ExtendedKey(133), CharacterKey('\0'), CharacterKey('\xFF')}}),
    ByCaseName());

// Names are matched by case, so "<enter>" is unknown. 256 is one past the largest code, and a
// number must be there, fill the rest of the name and not be negative. "1 <F1" fails although a
// good key comes before the mistake.
TEST(KeyScriptTest, RefusesWhatItCannotRead) {
  for (const char* script : {"<Nothing>", "<Enter", "1 <F1", "<>", "<enter>", "<scan 256>", "<scan >", "<scan 7x>",
                             "<char -1>"}) {
    EXPECT_THROW(ParseKeyScript(script), KeyScriptError) << script;
  }
}

TEST(KeyScriptTest, EachKeyKeepsItsTextInTheScript) {
  const std::string_view script = "12 <F1>@<scan 72>";
  const std::vector<ScriptKey> keys = ReadKeyScript(script);
  std::vector<std::string_view> texts;
  for (const ScriptKey& key : keys) texts.push_back(key.text);
  EXPECT_EQ(texts, (std::vector<std::string_view>{"1", "2", "<F1>", "@", "<scan 72>"}));
  // "1", "2" and the blank take offsets 0 to 2, so the third key's text starts at 3. Comparing
  // addresses shows that the text was not copied.
  EXPECT_EQ(keys.at(2).text.data(), script.data() + 3);  // a view into the script
  EXPECT_EQ(keys.at(4).key, ExtendedKey(72));
}

// Checks the round trip from key to name to key for 144 keys: 9 named ones, 40 function keys, 93
// printable characters and 2 that have only a number.
TEST(KeyScriptTest, AKeysNameReadsBackAsTheKey) {
  std::vector<KeyCode> keys = ParseKeyScript("<Enter><Esc><Tab><Backspace><Ctrl-C><Space><lt><Shift-Tab><Delete>");
  for (int n = 1; n <= 10; ++n) {
    for (const char* modifier : {"", "Shift-", "Ctrl-", "Alt-"}) {
      keys.push_back(ParseKeyScript("<" + std::string(modifier) + "F" + std::to_string(n) + ">").at(0));
    }
  }
  // Runs from '!' to '~'. The blank and "<" are already in the list under their names.
  for (char c = '!'; c < 127; ++c) {
    if (c != '<') keys.push_back(CharacterKey(c));
  }
  keys.push_back(ExtendedKey(133));     // a scan code with no name
  keys.push_back(CharacterKey('\x1F'));  // a control character with no name
  for (const KeyCode& key : keys) {
    // Comparing whole vectors also fails a name that reads back as more than one key.
    EXPECT_EQ(ParseKeyScript(KeyName(key)), std::vector<KeyCode>{key}) << KeyName(key);
  }
}

}  // namespace
}  // namespace tallywick::testing
