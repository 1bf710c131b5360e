// Function-key traps: which presses are consumed, and when their handlers run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "console/scripted_backend.h"

namespace tallywick {
namespace {

// What a handler throws to leave the interrupted step for good, as the
// program's screen switch does; the console knows no such place itself.
struct LeftTheStep {};

// Sends scripted presses through the Console and records which come out as keys and which run a
// trap handler instead. The fixture's handlers append to events, while WaitForAllKeys collects
// what gets past the traps until the backend throws ProgramEnd. Tests that need a press at an
// exact moment use PressNow to record it and StepBoundary to deliver it, one event per call.
// Setting a handler does not turn its trap on, so a test calls EnableKeyTrap before it expects an
// event.
class KeyTrapTest : public ::testing::Test {
 protected:
  KeyTrapTest() {
    backend.Attach(&console);
    console.SetKeyTrapHandler(9, [this] { events.push_back("F9"); });
    console.SetKeyTrapHandler(10, [this] { events.push_back("F10"); });
  }

  // Polls until the script is used up, as a waiting routine would, and
  // returns the keys that reached it.
  std::vector<KeyCode> WaitForAllKeys() {
    std::vector<KeyCode> keys;
    try {
      // Only an exception ends this loop. ProgramEnd is the expected one; a ContinueAt thrown by a
      // handler would pass through to the test.
      for (;;) keys.push_back(console.WaitForKey());
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, kScriptUsedUp);
    }
    return keys;
  }

  ScriptedBackend backend;
  Console console{backend};
  std::vector<std::string> events;
};

// F10 has four codes, one for each modifier form, and trap 10 covers them all.
const KeyCode kF10 = ExtendedKey(68), kShiftF10 = ExtendedKey(93), kCtrlF10 = ExtendedKey(103),
              kAltF10 = ExtendedKey(113), kF9 = ExtendedKey(67);

TEST_F(KeyTrapTest, EveryFormOfF10RunsTheHandlerWhileTheTrapIsOn) {
  console.EnableKeyTrap(10);
  backend.Type({kF10, kShiftF10, kCtrlF10, kAltF10});
  EXPECT_TRUE(WaitForAllKeys().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"F10", "F10", "F10", "F10"}));
}

TEST_F(KeyTrapTest, EveryFormOfF10IsAnOrdinaryKeyWhileTheTrapIsOff) {
  backend.Type({kF10, kShiftF10, kCtrlF10, kAltF10});
  EXPECT_EQ(WaitForAllKeys(), (std::vector<KeyCode>{kF10, kShiftF10, kCtrlF10, kAltF10}));
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyTrapTest, KeysTypedAheadAreJudgedAtThePollThatReachesThem) {
  // "1", "2" and F10 in one read: 12 is typed, then the switch happens.
  console.EnableKeyTrap(10);
  std::vector<KeyCode> keys;
  // Replaces the fixture's handler with one that notes how many keys were already delivered. If
  // F10 were judged when the chunk arrived, the event would read "F10 after 0".
  console.SetKeyTrapHandler(10, [&] { events.push_back("F10 after " + std::to_string(keys.size())); });
  backend.Type({CharacterKey('1'), CharacterKey('2'), kF10});
  try {
    for (;;) keys.push_back(console.WaitForKey());
  } catch (const ProgramEnd&) {
  }
  EXPECT_EQ(keys, (std::vector<KeyCode>{"1", "2"}));
  EXPECT_EQ(events, (std::vector<std::string>{"F10 after 2"}));
}

TEST_F(KeyTrapTest, ATrapTurnedOffBeforeTheBoundaryDiscardsItsPress) {
  console.EnableKeyTrap(9);
  console.PressNow(kF9);  // pressed while the program is busy
  EXPECT_TRUE(console.TrapPending(9));
  console.DisableKeyTrap(9);
  console.StepBoundary();
  EXPECT_TRUE(events.empty());
  // The press is dropped for good, not kept for the next time the trap is turned on.
  EXPECT_FALSE(console.TrapPending(9));
}

// Enabling a trap that is already on must not reset it, or a press made just before the second
// call would be lost.
TEST_F(KeyTrapTest, EnableKeepsAPendingPress) {
  console.EnableKeyTrap(10);
  console.PressNow(kF10);
  console.EnableKeyTrap(10);
  console.StepBoundary();
  EXPECT_EQ(events, (std::vector<std::string>{"F10"}));
}

// F10 comes first because it was pressed first, although F9 has the lower number and was enabled
// earlier.
TEST_F(KeyTrapTest, OneEventPerBoundaryInTheOrderRecorded) {
  console.EnableKeyTrap(9);
  console.EnableKeyTrap(10);
  console.PressNow(kF10);
  console.PressNow(kF9);
  console.StepBoundary();
  EXPECT_EQ(events, (std::vector<std::string>{"F10"}));
  console.StepBoundary();
  EXPECT_EQ(events, (std::vector<std::string>{"F10", "F9"}));
}

// While its handler runs the trap is held, so the inner press is recorded but does not start a
// nested run. The count is therefore still 1 after the first boundary. The check on runs keeps the
// handler from recording a new press each time.
TEST_F(KeyTrapTest, APressDuringTheHandlerIsDeliveredAtTheNextBoundary) {
  console.EnableKeyTrap(10);
  int runs = 0;
  console.SetKeyTrapHandler(10, [&] {
    ++runs;
    EXPECT_EQ(console.TrapStateOf(10), TrapState::kHeld);
    if (runs == 1) console.PressNow(kF10);  // the second of two quick presses
  });
  console.PressNow(kF10);
  console.StepBoundary();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(console.TrapStateOf(10), TrapState::kOn);
  console.StepBoundary();
  EXPECT_EQ(runs, 2);
}

TEST_F(KeyTrapTest, AHandlerThatTransfersLeavesTheTrapOn) {
  console.EnableKeyTrap(10);
  console.SetKeyTrapHandler(10, [] { throw LeftTheStep{}; });
  console.PressNow(kF10);
  EXPECT_THROW(console.StepBoundary(), LeftTheStep);
  EXPECT_EQ(console.TrapStateOf(10), TrapState::kOn);
}

// Ending the handler must not blindly restore the on state, since that would undo the handler's
// own DisableKeyTrap.
TEST_F(KeyTrapTest, AHandlerThatTurnsItsTrapOffKeepsItOff) {
  console.EnableKeyTrap(9);
  console.SetKeyTrapHandler(9, [&] { console.DisableKeyTrap(9); });
  console.PressNow(kF9);
  console.StepBoundary();
  EXPECT_EQ(console.TrapStateOf(9), TrapState::kOff);
}

TEST_F(KeyTrapTest, TwoQuickF10PressesSwitchTwice) {
  // The handler "switches" and the next waiting routine turns the trap on
  // again, as the entry routines of both screens do.
  console.EnableKeyTrap(10);
  int switches = 0;
  console.SetKeyTrapHandler(10, [&] { ++switches; throw LeftTheStep{}; });
  backend.Type({kF10, kF10});
  for (int i = 0; i < 2; ++i) {
    EXPECT_THROW(console.WaitForKey(), LeftTheStep);
  }
  EXPECT_EQ(switches, 2);
}

// An empty key code means that no key was waiting. Unlike a wait, a poll that finds nothing does
// not present the page.
TEST_F(KeyTrapTest, PollKeyReturnsAtOnceWithNoKeyWaiting) {
  EXPECT_EQ(console.PollKey(), "");
  EXPECT_EQ(backend.Presentations(), 0);
}

// The text arrives as separate character keys, while key 84, which has no text, comes through as
// itself. Setting an empty text gives the function key its own code back.
TEST_F(KeyTrapTest, AFunctionKeyWithATextTypesTheText) {
  console.SetFunctionKeyText(1, "12");
  backend.Type({ExtendedKey(59), ExtendedKey(84)});
  EXPECT_EQ(WaitForAllKeys(), (std::vector<KeyCode>{"1", "2", ExtendedKey(84)}));
  console.SetFunctionKeyText(1, "");
  backend.Type({ExtendedKey(59)});
  EXPECT_EQ(WaitForAllKeys(), (std::vector<KeyCode>{ExtendedKey(59)}));
}

TEST_F(KeyTrapTest, WaitingPresentsTheVisiblePage) {
  console.SetPages(2, 0);
  console.MoveCursor(1, 1);
  console.WriteText("hidden");
  backend.TypeText("x");
  WaitForAllKeys();
  EXPECT_EQ(backend.Shown()[0].code, ' ');
}

}  // namespace
}  // namespace tallywick
