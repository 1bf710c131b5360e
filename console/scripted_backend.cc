/*
 * Moves input through two queues: the sending methods append chunks to script_, WaitForInput
 * releases one at a time, and NextEvent takes the released events singly from events_.
 */
#include "console/scripted_backend.h"

#include "console/console.h"
#include "console/program_end.h"

namespace tallywick {

void ScriptedBackend::Type(std::initializer_list<KeyCode> keys) {
  Type(std::vector<KeyCode>(keys));
}

void ScriptedBackend::Type(const std::vector<KeyCode>& keys) {
  script_.push_back(Chunk{std::vector<InputEvent>(keys.begin(), keys.end()), false});
}

void ScriptedBackend::TypeText(std::string_view text) {
  Chunk chunk;
  for (char c : text) chunk.events.emplace_back(CharacterKey(c));
  // An empty text still queues a chunk, which uses up one wait and yields no event.
  script_.push_back(std::move(chunk));
}

void ScriptedBackend::PressNow(const KeyCode& key) { script_.push_back(Chunk{{key}, true}); }

void ScriptedBackend::Click(int row, int column, MouseButton button, bool press) {
  Send({MouseEvent{button, press, row, column}});
}

void ScriptedBackend::Send(const std::vector<InputEvent>& events) {
  script_.push_back(Chunk{events, false});
}

std::optional<InputEvent> ScriptedBackend::NextEvent() {
  if (events_.empty()) return std::nullopt;
  InputEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

// Time moves on only while the program waits: each wait releases the next
// chunk of the script.  With keys still undecoded the wait returns at once.
void ScriptedBackend::WaitForInput(const Page& visible) {
  shown_ = visible;
  ++presentations_;
  // Runs before the queues are checked, so input the hook queues can still serve this wait.
  if (wait_hook_) wait_hook_();
  if (!events_.empty()) return;
  if (script_.empty()) throw ProgramEnd{kScriptUsedUp};
  Chunk chunk = std::move(script_.front());
  script_.pop_front();
  // Only PressNow sets the flag, and with a KeyCode, so std::get cannot throw; with no console
  // attached the key is queued for polling instead.
  if (chunk.press_now && console_ != nullptr) {
    for (const InputEvent& event : chunk.events) console_->PressNow(std::get<KeyCode>(event));
  } else {
    events_.insert(events_.end(), chunk.events.begin(), chunk.events.end());
  }
}

}  // namespace tallywick
