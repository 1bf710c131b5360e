#include "web/web_backend.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdint>
#include <string>
#include <string_view>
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
EM_JS(void, PageSpeak, (const char* words), { TallywickPage.speak(UTF8ToString(words)); });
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
    copyAt: (row, column) => {
      const text = _tallywick_copy_at(row, column);
      return text === 0 ? null : UTF8ToString(text);
    },
    screenCopyText: () => UTF8ToString(_tallywick_screen_copy_text()),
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

// The bytes of the UTF-8 character `text` begins with; 0 when it begins none.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A text for the page with every byte of it shown: a control character other
// than the line break, and a byte that begins no character, as "\xNN" (a NUL
// would end the text on its way to the page).
std::string ShownInPage(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = CharacterLength(text);
    if (length == 0 || (byte < 0x20 && byte != '\n') || byte == 0x7F) {
      shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
      length = 1;
    } else {
      shown += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return shown;
}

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
  PageShowEnded(status, ShownInPage(report).c_str());
}

void WebBackend::ShowRefusal(std::string_view message) { PageShowRefusal(ShownInPage(message).c_str()); }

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

std::optional<std::string> WebBackend::CopyTextAt(int row, int column) const {
  if (copy_source_ == nullptr) return std::nullopt;
  return copy_source_->CopyTextAt(row, column);
}

std::string WebBackend::ScreenCopyText() const {
  return copy_source_ == nullptr ? std::string() : copy_source_->ScreenCopyText();
}

void WebBackend::WaitForInput(const Page& visible) {
  Present(visible);
  if (spoken_words_) {
    const std::string words = spoken_words_();
    if (!words.empty()) PageSpeak(ShownInPage(words).c_str());
  }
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

// The text a right-click or a long press on the cell copies; null where
// nothing is copied.  The text stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* tallywick_copy_at(int row, int column) {
  static std::string text;
  auto* backend = tallywick::WebBackend::Instance();
  const std::optional<std::string> copied = backend != nullptr ? backend->CopyTextAt(row, column) : std::nullopt;
  if (!copied) return nullptr;
  text = *copied;
  return text.c_str();
}

// What the pad's Copy key copies: X, or the conversion's four result lines.
EMSCRIPTEN_KEEPALIVE const char* tallywick_screen_copy_text() {
  static std::string text;
  auto* backend = tallywick::WebBackend::Instance();
  text = backend != nullptr ? backend->ScreenCopyText() : std::string();
  return text.c_str();
}

// The allocator's bytes in use: what a leak of the program would show.
EMSCRIPTEN_KEEPALIVE int tallywick_heap_in_use() { return static_cast<int>(mallinfo().uordblks); }

}  // extern "C"
