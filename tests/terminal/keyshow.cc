// keyshow: a test program that shows every key the terminal back-end decodes,
// so that the tests in tmux can prove the decoder end to end.
//
//   row 1       KEY <code>     the last key: "KEY 49" for "1", "KEY 0;59" for F1
//   row 2       COUNT <n>      how many keys have arrived
//   row 3       a sample in the normal, reverse and bright colours
//   row 4       a sample of code page 437 characters
//   rows 6-25   the last 20 keys, oldest first: "<n> KEY <code>"
//
// A key without a PC scan code of its own (0;255) also rings the bell.
//
// It ends when "q" is typed twice in a row, so that every other key (a lone
// Esc and Ctrl-C included) can be shown.  It exits with kExitNormal then, kExitTerminalClosed when
// the terminal went away, kExitUsage when the terminal could not be taken over.
#include <cstdio>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/exit_status.h"
#include "keys/key_code.h"
#include "terminal/terminal_backend.h"
#include "console/program_end.h"

namespace tallywick {
namespace {

constexpr int kHistoryTop = 6;
constexpr int kHistoryRows = kRows - kHistoryTop + 1;

void WriteAt(Console& console, int row, const std::string& text) {
  console.MoveCursor(row, 1);
  console.WriteSpaces(kColumns - 1);
  console.MoveCursor(row, 1);
  console.WriteText(text);
}

void DrawSamples(Console& console) {
  console.MoveCursor(3, 1);
  console.WriteText("NORMAL ");
  console.SetColours(kReverseColours);
  console.WriteText("REVERSE");
  console.SetColours(kBrightColours);
  console.WriteText(" BRIGHT");
  console.SetColours(kNormalColours);
  // Box corners and lines, double and single, then ± ► ◄ ↑ → ← √ ⁿ ².
  const char sample[] = {'\xC9', '\xCD', '\xBB', '\xBA', '\xDA', '\xC4', '\xBF', '\xB3',
                         '\xF1', '\x10', '\x11', '\x18', '\x1A', '\x1B', '\xFB', '\xFC',
                         '\xFD'};
  console.MoveCursor(4, 1);
  console.WriteText(std::string(sample, sizeof sample));
}

void ShowKeys(Console& console) {
  std::deque<std::string> history;
  int count = 0;
  bool last_was_q = false;
  for (;;) {
    const KeyCode key = console.WaitForKey();
    const bool is_q = key == "q";
    if (is_q && last_was_q) return;
    last_was_q = is_q;
    if (ScanCodeOf(key) == scan::kUnknown) console.Beep();
    ++count;
    WriteAt(console, 1, "KEY " + KeyNotation(key));
    WriteAt(console, 2, "COUNT " + std::to_string(count));
    history.push_back(std::to_string(count) + " KEY " + KeyNotation(key));
    if (static_cast<int>(history.size()) > kHistoryRows) history.pop_front();
    for (int i = 0; i < static_cast<int>(history.size()); ++i) {
      WriteAt(console, kHistoryTop + i, history[i]);
    }
  }
}

int Run() {
  auto backend = TerminalBackend::Open();
  Console console(*backend);
  console.SetPages(0);
  console.ClearPage();
  backend->SetNumLock();
  WriteAt(console, 1, "KEY");
  WriteAt(console, 2, "COUNT 0");
  DrawSamples(console);
  ShowKeys(console);
  return kExitNormal;
}

}  // namespace
}  // namespace tallywick

int main() {
  try {
    return tallywick::Run();
  } catch (const tallywick::TerminalError& error) {
    std::fprintf(stderr, "keyshow: %s\n", error.what());
    return tallywick::kExitUsage;
  } catch (const tallywick::ProgramEnd& end) {
    return end.status;
  }
}
