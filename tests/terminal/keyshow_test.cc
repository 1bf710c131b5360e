// The key decoder end to end: keys sent by tmux into a pane running keyshow,
// read back from its screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {
namespace {

// keyshow in a pane under `term`, with a count of the keys it has shown.
class KeyshowPane {
 public:
  // `environment`: assignments for keyshow's environment ("ESCDELAY=500").
  explicit KeyshowPane(const std::string& term, const std::string& environment = "")
      : session_(PaneCommand(term, environment + " " + ShellQuote(KEYSHOW_PATH))) {
    started_ = session_.WaitForRowToBe(2, "COUNT 0");
  }
  bool Started() const { return started_; }

  // Sends tmux key names or raw bytes and waits for `expected`, one KeyCode
  // text per key ("0;59", "49"), to be the keys shown next.
  void ExpectKeys(const std::vector<std::string>& names, const std::vector<std::string>& expected) {
    session_.SendKeys(names);
    ExpectShown(expected);
  }
  void ExpectBytes(std::string_view bytes, const std::vector<std::string>& expected) {
    session_.SendBytes(bytes);
    ExpectShown(expected);
  }
  TmuxSession& session() { return session_; }

 private:
  // Waits for the whole answer: the count, every history line and the last
  // key on row 1 (tmux can show a frame half drawn).
  void ExpectShown(const std::vector<std::string>& expected) {
    const int last = count_ + static_cast<int>(expected.size());
    const auto shown = [&](const Lines& screen) {
      if (screen.size() < 2 || screen[1] != "COUNT " + std::to_string(last)) return false;
      if (screen[0] != "KEY " + expected.back()) return false;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const int n = count_ + 1 + static_cast<int>(i);
        if (!HistoryHas(screen, std::to_string(n) + " KEY " + expected[i])) return false;
      }
      return true;
    };
    EXPECT_TRUE(session_.WaitForScreen(shown)) << "expected keys not shown\n" << session_.Dump();
    count_ = last;
  }
  static bool HistoryHas(const Lines& screen, const std::string& line) {
    for (std::size_t row = 5; row < screen.size(); ++row) {
      if (screen[row] == line) return true;
    }
    return false;
  }

  TmuxSession session_;
  bool started_ = false;
  int count_ = 0;
};

struct NamedKey {
  const char* name;  // as tmux names it
  const char* shown;
};

// tmux sends every named key in the xterm form, whatever the pane's TERM.
constexpr NamedKey kNamedKeys[] = {
    {"F1", "0;59"},    {"F2", "0;60"},     {"F3", "0;61"},     {"F4", "0;62"},   {"F5", "0;63"},
    {"F6", "0;64"},    {"F7", "0;65"},     {"F8", "0;66"},     {"F9", "0;67"},   {"F10", "0;68"},
    {"S-F2", "0;85"},  {"C-F3", "0;96"},   {"M-F4", "0;107"},  {"S-F10", "0;93"}, {"C-F10", "0;103"},
    {"M-F10", "0;113"}, {"BTab", "0;15"},  {"DC", "0;83"},     {"BSpace", "8"},  {"Enter", "13"},
    {"Tab", "9"},      {"C-c", "3"},       {"Escape", "27"},   {"M-a", "0;30"},  {"M-1", "0;120"},
    {"Up", "0;72"},    {"PageDown", "0;81"}, {"F12", "0;134"}, {"1", "49"},      {"+", "43"},
};

class NamedKeysTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NamedKeysTest, EachKeyIsDecodedToItsPcCode) {
  KeyshowPane pane(GetParam());
  ASSERT_TRUE(pane.Started()) << pane.session().Dump();
  for (const NamedKey& key : kNamedKeys) {
    SCOPED_TRACE(key.name);
    pane.ExpectKeys({key.name}, {key.shown});
  }
}

INSTANTIATE_TEST_SUITE_P(XtermFamilyTerms, NamedKeysTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen-256color"),
                         [](const auto& case_info) { return TermTestName(case_info.param); });

struct RawKey {
  const char* bytes;
  const char* shown;
};

struct FamilyCase {
  const char* term;
  std::vector<RawKey> keys;
};

// Each family's own spellings, written into the pane byte for byte.
const FamilyCase kFamilies[] = {
    {"xterm-256color",
     {{"\033OP", "0;59"}, {"\033[1;2P", "0;84"}, {"\033[15;5~", "0;98"}, {"\033[21;3~", "0;113"},
      {"\033O2P", "0;84"}, {"\033O5R", "0;96"}, {"\033O3Q", "0;105"}, {"\033[23~", "0;133"},
      {"\033[Z", "0;15"}, {"\177", "8"}, {"\010", "8"}, {"\n", "13"}, {"\033x", "0;45"},
      {"\303\251", "130"}}},
    {"tmux-256color", {{"\033OQ", "0;60"}, {"\033[1;5R", "0;96"}, {"\033[20;2~", "0;92"}}},
    {"screen-256color", {{"\033OS", "0;62"}, {"\033[1;3S", "0;107"}, {"\033[3~", "0;83"}}},
    {"rxvt-unicode-256color",
     {{"\033[11~", "0;59"}, {"\033[12~", "0;60"}, {"\033[23~", "0;84"}, {"\033[34~", "0;93"},
      {"\033[13^", "0;96"}, {"\033[21^", "0;103"}, {"\033\033[12~", "0;105"},
      {"\033\033[21~", "0;113"}, {"\033[Z", "0;15"}}},
    {"linux",
     {{"\033[[A", "0;59"}, {"\033[[E", "0;63"}, {"\033[17~", "0;64"}, {"\033[21~", "0;68"},
      {"\033[25~", "0;84"}, {"\033[34~", "0;91"}, {"\033[23~", "0;133"}, {"\033\t", "0;15"}}},
};

// Each family's bytes typed into keyshow under its TERM, each shown as its key.
template <typename Families>
void ExpectEachFamilysKeys(const Families& families) {
  for (const FamilyCase& family : families) {
    SCOPED_TRACE(family.term);
    KeyshowPane pane(family.term);
    ASSERT_TRUE(pane.Started()) << pane.session().Dump();
    for (const RawKey& key : family.keys) {
      SCOPED_TRACE(::testing::Message() << "expecting " << key.shown);
      pane.ExpectBytes(key.bytes, {key.shown});
    }
  }
}

TEST(FamilyBytesTest, EachFamilysSequencesAreDecodedUnderItsTerm) {
  ExpectEachFamilysKeys(kFamilies);
}

// What arrives in one read is taken one key per poll, in order; the tail of a
// sequence never types characters.
TEST(FamilyBytesTest, KeysArrivingTogetherAreTakenInOrder) {
  KeyshowPane pane("xterm-256color");
  ASSERT_TRUE(pane.Started()) << pane.session().Dump();
  pane.ExpectBytes("12\033[21~3", {"49", "50", "0;68", "51"});
  pane.ExpectBytes("\033[99~7", {"0;255", "55"});  // an unknown sequence is one key
}

// ESCDELAY sets how long an Esc waits for what follows.  A pane with the
// default wait serves as the clock: once its Esc (sent later) has been
// decided as Esc, the pane with ESCDELAY=10000 still takes Esc and then "x"
// as one key, Alt-X.
TEST(EscDelayTest, TheWaitAfterEscComesFromEscdelay) {
  KeyshowPane patient("xterm-256color", "ESCDELAY=10000");
  KeyshowPane clock("xterm-256color");
  ASSERT_TRUE(patient.Started()) << patient.session().Dump();
  ASSERT_TRUE(clock.Started()) << clock.session().Dump();
  patient.session().SendKeys({"Escape"});
  clock.ExpectKeys({"Escape"}, {"27"});
  patient.ExpectKeys({"x"}, {"0;45"});
}

// A mis-set TERM: one pane per family, each sent another family's bytes
// (the keys that were dead before: F3, Shift-F3, Alt-F3, Shift-F4, Alt-F2).
// Clashing sequences are read as TERM's family reads them, and under an
// xterm TERM ESC[25~ to ESC[34~ as rxvt-unicode's.
const FamilyCase kMisSetTerms[] = {
    {"xterm-256color",
     {{"\033[13~", "0;61"}, {"\033[25~", "0;86"}, {"\033\033[13~", "0;106"}, {"\033[26~", "0;87"},
      {"\033\033[12~", "0;105"}, {"\033[[C", "0;61"}, {"\033[23~", "0;133"}, {"\033[P", "0;83"}}},
    {"rxvt-unicode-256color",
     {{"\033OR", "0;61"}, {"\033[1;2R", "0;86"}, {"\033[1;3R", "0;106"}, {"\033O2S", "0;87"},
      {"\033[[C", "0;61"}, {"\033[25~", "0;86"}, {"\033[23~", "0;84"}}},
    {"linux",
     {{"\033OR", "0;61"}, {"\033[1;2R", "0;86"}, {"\033[13~", "0;61"}, {"\033[13^", "0;96"},
      {"\033[25~", "0;84"}, {"\033[23~", "0;133"}}},
};

TEST(FamilyBytesTest, AMisSetTermStillReadsEveryFamilysKeys) {
  ExpectEachFamilysKeys(kMisSetTerms);
}

}  // namespace
}  // namespace tallywick::testing
