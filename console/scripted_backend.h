// A back-end for tests: keys come from a script, the shown page and the beeps
// can be read back, and the run stops cleanly when the script is used up.
//
// The script is a list of chunks, each what one read of a terminal would
// deliver.  A chunk is released when the program waits for input; its keys are
// then taken one per poll, each judged by the trap state at the poll that
// reaches it.  A "press now" chunk is instead judged at the moment it is
// released, as a keyboard interrupt would judge it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/backend.h"

namespace tallywick {

class Console;

// The exit status a run ends with when its script is used up.
inline constexpr int kScriptUsedUp = -1;

class ScriptedBackend : public ConsoleBackend {
 public:
  ScriptedBackend() = default;

  // Attaching the console lets "press now" chunks reach its traps.
  void Attach(Console* console) { console_ = console; }

  // One chunk of keys.
  void Type(std::initializer_list<KeyCode> keys);
  void Type(const std::vector<KeyCode>& keys);
  // One chunk of ordinary keys, one per character ("12.5+").
  void TypeText(std::string_view text);
  // A function-key press judged when it is released (e.g. F10 while busy).
  void PressNow(const KeyCode& key);
  // One chunk holding a mouse report on a cell of the page (a left-button
  // press unless said otherwise).
  void Click(int row, int column, MouseButton button = MouseButton::kLeft, bool press = true);
  // One chunk of keys and mouse reports, in order.
  void Send(const std::vector<InputEvent>& events);

  bool ScriptUsedUp() const { return script_.empty() && events_.empty(); }
  int Beeps() const { return beeps_; }
  int Presentations() const { return presentations_; }
  const Page& Shown() const { return shown_; }  // the page shown at the last wait
  bool NumLockSet() const { return num_lock_; }
  // Runs at every wait, before the next chunk is released: lets a test look
  // at the program between keys (its stack depth, its memory, its pages).
  void SetWaitHook(std::function<void()> hook) { wait_hook_ = std::move(hook); }

  // ConsoleBackend
  std::optional<InputEvent> NextEvent() override;
  void WaitForInput(const Page& visible) override;  // throws ProgramEnd{kScriptUsedUp} at the end
  void Beep() override { ++beeps_; }
  void SetNumLock() override { num_lock_ = true; }

 private:
  struct Chunk {
    std::vector<InputEvent> events;
    bool press_now = false;
  };

  Console* console_ = nullptr;
  std::deque<Chunk> script_;   // not yet released
  std::deque<InputEvent> events_;  // released, waiting for polls
  Page shown_{};
  int beeps_ = 0;
  int presentations_ = 0;
  bool num_lock_ = false;
  std::function<void()> wait_hook_;
};

}  // namespace tallywick
