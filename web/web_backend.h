// The console in a web page: the visible page drawn as a grid of 25 by 80
// characters by the page's script (web/web_page.html), keys taken from
// the browser's key events and turned into KeyCodes by web/browser_keys.h.
//
// The program runs on the browser's one thread.  Waiting for input suspends
// it (Asyncify) and gives the browser its event loop back; a key event then
// calls in (WebBackend::KeyPressed), queues its KeyCode and resumes the wait;
// a click queues a mouse report in the same way.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console.h"

namespace tallywick {

class WebBackend : public ConsoleBackend {
 public:
  // The page's script finds this back-end through the one instance.
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // A key event of the browser: true when it is one of the program's keys,
  // which the page then keeps from the browser.
  bool KeyPressed(std::string_view key, int modifiers);
  // A left-button press on the cell at `row`, `column` (from 1), reported
  // to the console, which turns a press on a zone into the zone's key.
  void MousePressed(int row, int column);

  // Draws `page` (only the cells that changed since the last time).
  void Present(const Page& page);
  // Tells the page that the program has ended and how; `report` is the
  // fatal report, empty after Esc.
  void ShowEnded(int status, std::string_view report);
  // Shows why the program cannot start (a bad option in the address).
  void ShowRefusal(std::string_view message);
  // Waits until a key is pressed or the page is clicked; forgets the press.
  void WaitForAnyPress();

  // The console drawn on this back-end, which the page asks for the text of
  // the field under a right-click or a long press (Console::CopyTextAt) and
  // for the pad's Copy key (Console::ScreenCopyText).
  void SetCopySource(const Console& console) { copy_source_ = &console; }
  std::optional<std::string> CopyTextAt(int row, int column) const;
  std::string ScreenCopyText() const;
  // What the page's screen reader region says after each frame it draws
  // while the program waits: the words of what the last keys changed.
  void SetSpokenWords(std::function<std::string()> words) { spoken_words_ = std::move(words); }

  // ConsoleBackend
  std::optional<InputEvent> NextEvent() override;
  void WaitForInput(const Page& visible) override;
  void Beep() override;
  void SetNumLock() override {}  // the browser's keypad always types digits

  static WebBackend* Instance() { return instance_; }

 private:
  void Suspend();

  static WebBackend* instance_;
  std::deque<InputEvent> events_;
  bool pressed_ = false;  // a key or a click since the last wait
  Page shown_{};
  bool drawn_ = false;    // shown_ is on the page
  const Console* copy_source_ = nullptr;
  std::function<std::string()> spoken_words_;
};

}  // namespace tallywick
