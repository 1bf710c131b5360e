// tallywick in a web page: the program on the web back-end, started with the
// options of the page's address and started again after it ends.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "app/query_arguments.h"
#include "app/screen_words.h"
#include "calculator/calculator.h"
#include "console/console.h"
#include "kept_registers/preparing_backend.h"
#include "kept_registers/register_file.h"
#include "web/web_backend.h"

namespace {

// The address's search part ("?single-page"), its length in UTF-8 bytes first.
EM_JS(int, PageQueryLength, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, PageQuery, (char* buffer, int size), { stringToUTF8(location.search, buffer, size); });

// ?keep: the registers in the page's localStorage, in the text of the
// registers file, under this name (a bad text is moved to the name + ".bad").
constexpr const char* kStoredRegisters = "tallywick-registers";

// The stored text, cut at `size` - 1 bytes; its length, or -1 when none is stored.
EM_JS(int, StoredText, (const char* name, char* buffer, int size), {
  var text = null;
  try { text = window.localStorage.getItem(UTF8ToString(name)); } catch (e) {}
  if (text === null) return -1;
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});
EM_JS(void, StoreText, (const char* name, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
  } catch (e) {
    console.error('tallywick: the registers cannot be kept: ' + e);
  }
});
EM_JS(void, WarnOnConsole, (const char* text), { console.warn(UTF8ToString(text)); });
// The registers are stored after every key that changes them; once more
// when the page is left.
EM_JS(void, KeepWhenThePageIsLeft, (), {
  window.addEventListener('pagehide', function() { _tallywick_keep_registers(); });
});

tallywick::Program* g_running = nullptr;  // the program whose registers are kept
std::string g_stored;                     // the text stored last

void Keep(const tallywick::CalcRegisters& registers) {
  std::string text = tallywick::RegisterFileText(registers);
  if (text == g_stored) return;
  StoreText(kStoredRegisters, text.c_str());
  g_stored = std::move(text);
}

// The kept registers; all zero when none are stored, and when the stored
// text is bad, which is then kept aside and named on the browser's console.
tallywick::CalcRegisters StoredRegisters() {
  static char buffer[tallywick::kRegisterFileLimit + 1];
  const int length = StoredText(kStoredRegisters, buffer, sizeof buffer);
  if (length < 0) return {};
  const std::string text(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
  const tallywick::RegisterFileContents contents = tallywick::ReadRegisterFile(
      static_cast<std::size_t>(length) < sizeof buffer ? text : std::string());
  if (contents.good) {
    g_stored = text;
    return contents.registers;
  }
  const std::string aside = std::string(kStoredRegisters) + ".bad";
  StoreText(aside.c_str(), text.c_str());
  WarnOnConsole(("tallywick: the kept registers were bad (" + contents.problem + "); they are kept as " + aside +
                 ", and the registers started at 0").c_str());
  return {};
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tallywick_keep_registers() {
  if (g_running != nullptr) Keep(g_running->calculator().RegistersToKeep());
}

namespace {

std::string AddressQuery() {
  const auto length = static_cast<std::size_t>(PageQueryLength());
  std::string query(length + 1, '\0');
  PageQuery(query.data(), static_cast<int>(query.size()));
  query.resize(length);
  return query;
}

}  // namespace

int main() {
  using namespace tallywick;
  WebBackend web;
  const std::string query = AddressQuery();
  if (query.size() > kLongestQuery) {
    web.ShowRefusal("tallywick: the address's options (its part from the \"?\") are " +
                    std::to_string(query.size()) + " bytes long; the page reads at most " +
                    std::to_string(kLongestQuery));
    return kExitUsage;
  }
  const std::vector<std::string> arguments = ArgumentsFromQuery(query);
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: web.ShowRefusal(AddressHelpText()); return kExitNormal;
    case ParsedOptions::Action::kShowVersion: web.ShowRefusal("tallywick " + std::string(kVersion)); return kExitNormal;
    case ParsedOptions::Action::kError: web.ShowRefusal("tallywick: " + parsed.error); return kExitUsage;
    case ParsedOptions::Action::kShell:
      web.ShowRefusal("tallywick: --rpn and --convert answer on a command line, not in a page");
      return kExitUsage;
    case ParsedOptions::Action::kRun: break;
  }
  if (parsed.keep.keep && !parsed.keep.file.empty()) {
    web.ShowRefusal("tallywick: ?keep keeps the registers in the page's storage and takes no value");
    return kExitUsage;
  }
  if (parsed.keep.keep) KeepWhenThePageIsLeft();
  // With ?keep the registers are stored at every poll for a key where they changed.
  PreparingBackend backend(web, [] { tallywick_keep_registers(); });
  for (;;) {
    Console console(backend);
    Program program(console, parsed.program);
    web.SetCopySource(console);
    SpokenScreen spoken(program, console);
    web.SetSpokenWords([&spoken] { return spoken.Changes(); });
    if (parsed.keep.keep) {
      program.calculator().StartWithRegisters(StoredRegisters());
      g_running = &program;
    }
    const int status = program.Run();
    if (parsed.keep.keep) tallywick_keep_registers();
    g_running = nullptr;
    // Esc and the fatal report leave page 0 on show without a last wait.
    web.Present(console.PageCells(console.VisiblePage()));
    web.ShowEnded(status, program.FatalReport());
    web.WaitForAnyPress();
  }
}
