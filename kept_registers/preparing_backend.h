// A back-end that hands everything to another and, before each poll for a
// key, runs a preparation: the screens poll only while they wait for a key,
// so their registers then stand whole (no operation is half done), and the
// text a signal handler writes is made there, once per key.
#pragma once

#include <functional>
#include <utility>

#include "console/backend.h"

namespace tallywick {

class PreparingBackend : public ConsoleBackend {
 public:
  PreparingBackend(ConsoleBackend& inner, std::function<void()> prepare)
      : inner_(inner), prepare_(std::move(prepare)) {}

  std::optional<InputEvent> NextEvent() override {
    prepare_();
    return inner_.NextEvent();
  }
  void WaitForInput(const Page& visible) override { inner_.WaitForInput(visible); }
  void Beep() override { inner_.Beep(); }
  void SetNumLock() override { inner_.SetNumLock(); }

 private:
  ConsoleBackend& inner_;
  std::function<void()> prepare_;
};

}  // namespace tallywick
