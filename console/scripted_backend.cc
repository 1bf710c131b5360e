#include "console/scripted_backend.h"

#include "console/console.h"
#include "console/transfer.h"

namespace tallywick {

void ScriptedBackend::Type(std::initializer_list<KeyCode> keys) {
  script_.push_back(Chunk{std::vector<KeyCode>(keys), false});
}

void ScriptedBackend::Type(const std::vector<KeyCode>& keys) { script_.push_back(Chunk{keys, false}); }

void ScriptedBackend::TypeText(std::string_view text) {
  Chunk chunk;
  for (char c : text) chunk.keys.push_back(CharacterKey(c));
  script_.push_back(std::move(chunk));
}

void ScriptedBackend::PressNow(const KeyCode& key) { script_.push_back(Chunk{{key}, true}); }

std::optional<KeyCode> ScriptedBackend::NextKey() {
  if (keys_.empty()) return std::nullopt;
  KeyCode key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

// Time moves on only while the program waits: each wait releases the next
// chunk of the script.  With keys still undecoded the wait returns at once.
void ScriptedBackend::WaitForInput(const Page& visible) {
  shown_ = visible;
  ++presentations_;
  if (wait_hook_) wait_hook_();
  if (!keys_.empty()) return;
  if (script_.empty()) throw ProgramEnd{kScriptUsedUp};
  Chunk chunk = std::move(script_.front());
  script_.pop_front();
  if (chunk.press_now && console_ != nullptr) {
    for (const KeyCode& key : chunk.keys) console_->PressNow(key);
  } else {
    keys_.insert(keys_.end(), chunk.keys.begin(), chunk.keys.end());
  }
}

}  // namespace tallywick
