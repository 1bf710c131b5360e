// A back-end that draws nothing and waits for nothing: it hands the program
// the keys of one shell line, each marked with the word it stands for, and
// ends the run when they are used up, when a key is refused (the beep) or
// when the program has shown an error message.
//
// A step may instead carry an action, run at the poll that reaches it: a
// number the keyboard cannot type, or a look at the screen between two keys.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "console/backend.h"

namespace tallywick {

// The statuses a run on the silent back-end ends with (besides the program's
// own): every key was taken; a key was refused; an error message was shown.
inline constexpr int kKeysUsedUp = -10;
inline constexpr int kKeyRefused = -11;
inline constexpr int kErrorShown = -12;

struct SilentStep {
  KeyCode key;                   // empty for an action step
  int word = 0;                  // 1-based position of the word on its line; 0: no word
  std::function<void()> action;  // run instead of a key
};

class SilentBackend : public ConsoleBackend {
 public:
  // `error_shown` tells whether the program is showing an error message; the
  // run ends at the next poll once it does.
  explicit SilentBackend(std::function<bool()> error_shown) : error_shown_(std::move(error_shown)) {}

  // Drops every step, taken or not: the next line's steps start afresh.
  void Clear() {
    steps_.clear();
    next_ = 0;
    current_word_ = 0;
  }

  void Add(SilentStep step) { steps_.push_back(std::move(step)); }
  void AddKey(KeyCode key, int word) { steps_.push_back(SilentStep{std::move(key), word, {}}); }
  void AddAction(std::function<void()> action, int word) { steps_.push_back(SilentStep{{}, word, std::move(action)}); }

  // The word of the step handed out last: the one a refusal or an error
  // belongs to.
  int CurrentWord() const { return current_word_; }

  // ConsoleBackend
  std::optional<InputEvent> NextEvent() override;
  void WaitForInput(const Page& visible) override;  // throws ProgramEnd: there is nothing to wait for
  void Beep() override;                             // throws ProgramEnd{kKeyRefused}
  void SetNumLock() override {}

 private:
  std::function<bool()> error_shown_;
  std::vector<SilentStep> steps_;
  std::size_t next_ = 0;
  int current_word_ = 0;
};

}  // namespace tallywick
