#include "web/web_backend.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "web/browser_keys.h"
#include "cp437/code_page_437.h"

// --- the page's side: TallywickPage in web/web_page.html ----------------

// `count` changed cells from `cells`, three words each: the cell's index,
// its character in Unicode and its attribute byte.
EM_JS(void, PageDraw, (const std::uint32_t* cells, int count), {
  TallywickPage.draw(HEAPU32.subarray(cells >> 2, (cells >> 2) + 3 * count));
});
EM_JS(void, PageBeep, (), { TallywickPage.beep(); });
EM_JS(void, PageKeyProduced, (const char* notation), {
  TallywickPage.keyProduced(UTF8ToString(notation));
});
EM_JS(void, PageShowEnded, (int status, const char* report), {
  TallywickPage.ended(status, UTF8ToString(report));
});
EM_JS(void, PageShowRefusal, (const char* message), {
  TallywickPage.refused(UTF8ToString(message));
});
// Gives the browser its event loop back until the next key or click.
EM_ASYNC_JS(void, PageWaitForPress, (), { await TallywickPage.nextPress(); });
// The page calls in with a key through a buffer of the program's own.
EM_JS(void, PageConnect, (char* key_buffer, int size), {
  TallywickPage.connect({
    keyPressed: (key, modifiers) => {
      stringToUTF8(key, key_buffer, size);
      return _tallywick_key_pressed(key_buffer, modifiers) !== 0;
    },
    mousePressed: (row, column) => _tallywick_mouse_pressed(row, column),
    heapInUse: () => _tallywick_heap_in_use(),
  });
});

namespace tallywick {

namespace {

// Modifier bits of a key event as the page sends them.
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;
constexpr int kMetaBit = 8;

char g_key_buffer[64];  // the longest key value a browser names is far shorter

}  // namespace

WebBackend* WebBackend::instance_ = nullptr;

WebBackend::WebBackend() {
  instance_ = this;
  PageConnect(g_key_buffer, sizeof g_key_buffer);
}

WebBackend::~WebBackend() { instance_ = nullptr; }

bool WebBackend::KeyPressed(std::string_view key, int modifiers) {
  const BrowserKey press{key, (modifiers & kShiftBit) != 0, (modifiers & kCtrlBit) != 0,
                         (modifiers & kAltBit) != 0, (modifiers & kMetaBit) != 0};
  const std::optional<KeyCode> code = KeyCodeFor(press);
  if (!code) return false;
  PageKeyProduced(KeyNotation(*code).c_str());
  events_.emplace_back(*code);
  pressed_ = true;
  return true;
}

void WebBackend::MousePressed(int row, int column) {
  events_.emplace_back(MouseEvent{MouseButton::kLeft, true, row, column});
  pressed_ = true;
}

void WebBackend::Present(const Page& page) {
  std::vector<std::uint32_t> changes;
  for (int i = 0; i < kRows * kColumns; ++i) {
    if (drawn_ && page[i] == shown_[i]) continue;
    changes.insert(changes.end(), {static_cast<std::uint32_t>(i),
                                   static_cast<std::uint32_t>(Cp437ToUnicode(page[i].code)),
                                   page[i].attribute});
  }
  shown_ = page;
  drawn_ = true;
  if (!changes.empty()) PageDraw(changes.data(), static_cast<int>(changes.size() / 3));
}

void WebBackend::ShowEnded(int status, std::string_view report) {
  PageShowEnded(status, std::string(report).c_str());
}

void WebBackend::ShowRefusal(std::string_view message) { PageShowRefusal(std::string(message).c_str()); }

void WebBackend::Suspend() {
  pressed_ = false;
  PageWaitForPress();
}

void WebBackend::WaitForAnyPress() {
  events_.clear();
  do Suspend();
  while (!pressed_);
  events_.clear();
}

std::optional<InputEvent> WebBackend::NextEvent() {
  if (events_.empty()) return std::nullopt;
  InputEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void WebBackend::WaitForInput(const Page& visible) {
  Present(visible);
  while (events_.empty()) Suspend();
}

void WebBackend::Beep() { PageBeep(); }

}  // namespace tallywick

// --- called by the page -------------------------------------------------------

extern "C" {

EMSCRIPTEN_KEEPALIVE int tallywick_key_pressed(const char* key, int modifiers) {
  auto* backend = tallywick::WebBackend::Instance();
  return backend != nullptr && backend->KeyPressed(key, modifiers) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tallywick_mouse_pressed(int row, int column) {
  if (auto* backend = tallywick::WebBackend::Instance()) backend->MousePressed(row, column);
}

// The allocator's bytes in use: what a leak of the program would show.
EMSCRIPTEN_KEEPALIVE int tallywick_heap_in_use() { return static_cast<int>(mallinfo().uordblks); }

}  // extern "C"
