// Every key the program acts on is in the manual page, and every key the
// manual names does what it is listed for.  Which keys act is found by trying
// every key on the program itself: a key acts where the screen it leaves (or
// the exit status) differs from the screen without it, a few keys later.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/docs/manual_page.h"
#include "tests/support/key_script.h"
#include "tools/page_svg/page_run.h"

namespace tallywick {
namespace {

// A place in the program and the keys that reach it; `tail` is typed after
// the key tried, so that a key whose effect is not yet on show (a digit typed
// before the point, an operation key) shows it.
struct Place {
  std::string name;
  std::string setup;
  std::string tail;
};

void PrintTo(const Place& place, std::ostream* os) { *os << place.name; }

const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"title", "", ""},
      {"calculator", "<Enter> 1 2", "3"},
      {"menu", "<Enter> <F10>", ""},
      {"decimal", "<Enter> <F10> 1", "5 <Enter>"},
      {"hexadecimal", "<Enter> <F10> 2 1", "F <Enter>"},
      {"binary", "<Enter> <F10> 3 1 0 1", "1 <Enter>"},
      {"octal", "<Enter> <F10> 4 1", "7 <Enter>"},
  };
  return places;
}

using KeySet = std::set<KeyCode>;

// Every key a terminal can deliver: each character, each scan code.
KeySet EveryKey() {
  KeySet keys;
  for (int c = 1; c < 256; ++c) keys.insert(CharacterKey(static_cast<char>(c)));
  for (int s = 0; s < 256; ++s) keys.insert(ExtendedKey(static_cast<std::uint8_t>(s)));
  return keys;
}

KeySet Characters(std::string_view characters) {
  KeySet keys;
  for (char c : characters) keys.insert(CharacterKey(c));
  return keys;
}

KeySet Script(std::string_view script) {
  const std::vector<KeyCode> keys = testing::ParseKeyScript(script);
  return KeySet(keys.begin(), keys.end());
}

// A function key with and without Shift, Ctrl and Alt.
KeySet AnyModifier(int n) {
  return Script("<F" + std::to_string(n) + "> <Shift-F" + std::to_string(n) + "> <Ctrl-F" + std::to_string(n) +
                "> <Alt-F" + std::to_string(n) + ">");
}

// One key name of the manual: the subsection it stands in, the places where
// it acts and the keys it stands for there.
struct ListedKey {
  std::string subsection;
  std::string name;
  std::vector<std::string> places;
  KeySet keys;
};

const std::vector<std::string> kWorkingPlaces = {"calculator", "menu",   "decimal",
                                                 "hexadecimal", "binary", "octal"};
const std::vector<std::string> kEntryPlaces = {"decimal", "hexadecimal", "binary", "octal"};

std::vector<ListedKey> ListedKeys() {
  std::vector<ListedKey> listed = {
      {"Title page", "any key", {"title"}, EveryKey()},
      {"Both working screens", "F10", kWorkingPlaces, AnyModifier(10)},
      {"Both working screens", "Esc", kWorkingPlaces, Script("<Esc>")},
      {"Calculator", "0\u20139", {"calculator"}, Characters("0123456789")},
      {"Calculator", "F9", {"calculator"}, AnyModifier(9)},
      {"Conversion entry", "-", {"decimal"}, Characters("-")},
      {"Conversion entry", "0\u20139", {"decimal", "hexadecimal"}, Characters("0123456789")},
      {"Conversion entry", "0\u20139", {"octal"}, Characters("01234567")},
      {"Conversion entry", "0\u20139", {"binary"}, Characters("01")},
      {"Conversion entry", "A\u2013F", {"hexadecimal"}, Characters("ABCDEF")},
      {"Conversion entry", "a\u2013f", {"hexadecimal"}, Characters("abcdef")},
      {"Conversion entry", "Enter", kEntryPlaces, Script("<Enter>")},
      {"Conversion entry", "Backspace", kEntryPlaces, Script("<Backspace>")},
  };
  // Keys that are one key each and written as in a key script.
  for (std::string_view name : {".", "Delete", "Enter", "+", "-", "*", "/", "Backspace", "Tab", "Shift-Tab", "F1",
                                "F2", "Shift-F2", "Alt-F2", "F3", "Alt-F3", "Shift-F3", "Ctrl-F3", "F4", "Alt-F4",
                                "Shift-F4", "F5", "F6", "F7", "F8", "Shift-F5", "Shift-F6"}) {
    const std::string script = name.size() == 1 ? std::string(name) : "<" + std::string(name) + ">";
    listed.push_back({"Calculator", std::string(name), {"calculator"}, Script(script)});
  }
  for (std::string_view digit : {"1", "2", "3", "4", "5"}) {
    listed.push_back({"Conversion menu", std::string(digit), {"menu"}, Characters(digit)});
  }
  return listed;
}

// What a run leaves: its exit status and the screen.
bool SameOutcome(const PageRun& a, const PageRun& b) {
  return a.status == b.status && a.visible_page == b.visible_page;
}

KeySet KeysActingAt(const Place& place) {
  std::vector<KeyCode> keys = testing::ParseKeyScript(place.setup);
  const std::vector<KeyCode> tail = testing::ParseKeyScript(place.tail);
  std::vector<KeyCode> without = keys;
  without.insert(without.end(), tail.begin(), tail.end());
  const PageRun baseline = RunKeys(ProgramOptions{}, without);
  KeySet acting;
  for (const KeyCode& key : EveryKey()) {
    std::vector<KeyCode> with = keys;
    with.push_back(key);
    with.insert(with.end(), tail.begin(), tail.end());
    if (!SameOutcome(RunKeys(ProgramOptions{}, with), baseline)) acting.insert(key);
  }
  return acting;
}

std::string Names(const KeySet& keys) {
  std::string names;
  for (const KeyCode& key : keys) names += (names.empty() ? "" : " ") + testing::KeyName(key);
  return names;
}

class KeysOfAPlaceTest : public ::testing::TestWithParam<Place> {};

TEST_P(KeysOfAPlaceTest, TheManualListsExactlyTheKeysThatAct) {
  const Place& place = GetParam();
  KeySet listed;
  for (const ListedKey& key : ListedKeys()) {
    if (std::find(key.places.begin(), key.places.end(), place.name) != key.places.end()) {
      listed.insert(key.keys.begin(), key.keys.end());
    }
  }
  const KeySet acting = KeysActingAt(place);
  KeySet unlisted, idle;
  std::set_difference(acting.begin(), acting.end(), listed.begin(), listed.end(),
                      std::inserter(unlisted, unlisted.end()));
  std::set_difference(listed.begin(), listed.end(), acting.begin(), acting.end(), std::inserter(idle, idle.end()));
  EXPECT_TRUE(unlisted.empty()) << "keys that act but are not listed: " << Names(unlisted);
  EXPECT_TRUE(idle.empty()) << "keys listed that do nothing: " << Names(idle);
}

INSTANTIATE_TEST_SUITE_P(Places, KeysOfAPlaceTest, ::testing::ValuesIn(Places()),
                         [](const ::testing::TestParamInfo<Place>& case_info) { return case_info.param.name; });

// The key names of the items of one subsection of KEYS: "0–9, ." names two.
std::multiset<std::string> ManualKeyNames(const std::string& subsection) {
  std::multiset<std::string> names;
  for (const ManualTag& tag : ManualPage::Project().TagsOf("KEYS", subsection)) {
    std::string_view rest = tag.upright;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(", ");
      names.insert(std::string(rest.substr(0, comma)));
      rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);
    }
  }
  return names;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "\"" : ", \"") + name + "\"";
  return text;
}

TEST(ManualKeysTest, EachSubsectionNamesItsKeysOnceAndNoOthers) {
  std::map<std::string, std::set<std::string>> expected;
  for (const ListedKey& key : ListedKeys()) expected[key.subsection].insert(key.name);
  for (const std::string& subsection : ManualPage::Project().SubsectionsOf("KEYS")) {
    const std::multiset<std::string> named = ManualKeyNames(subsection);
    const std::set<std::string>& wanted = expected[subsection];
    std::set<std::string> missing, extra, twice;
    for (const std::string& name : wanted) {
      if (!named.count(name)) missing.insert(name);
    }
    for (const std::string& name : named) {
      if (!wanted.count(name)) extra.insert(name);
      if (named.count(name) > 1) twice.insert(name);
    }
    EXPECT_TRUE(missing.empty()) << subsection << ": keys the manual does not name: " << Joined(missing);
    EXPECT_TRUE(extra.empty()) << subsection << ": names that are no key of this screen: " << Joined(extra);
    EXPECT_TRUE(twice.empty()) << subsection << ": keys named twice: " << Joined(twice);
    expected.erase(subsection);
  }
  for (const auto& [subsection, names] : expected) {
    ADD_FAILURE() << "no subsection \"" << subsection << "\" under KEYS for " << Joined(names);
  }
}

}  // namespace
}  // namespace tallywick
