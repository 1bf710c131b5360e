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
// Esc and Ctrl-C included) can be shown.  Started with --overflow-stack, it
// overflows its stack at the first key instead, as a program that crashes
// that way would.  It exits with kExitNormal then, kExitTerminalClosed when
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

// Never reached; read at each call, so that the recursion has an end no
// compiler can see through.
volatile int g_overflow_depth_limit = -1;

// Calls itself until the stack runs out; the frame's bytes are used after
// the call, so that no compiler can turn the calls into a loop.
[[gnu::noinline]] int OverflowStack(int depth) {
  if (depth == g_overflow_depth_limit) return 0;
  volatile char frame[1024];
  frame[depth % sizeof frame] = static_cast<char>(depth);
  return OverflowStack(depth + 1) + frame[(depth + 1) % sizeof frame];
}

void ShowKeys(Console& console, bool overflow_stack) {
  std::deque<std::string> history;
  int count = 0;
  bool last_was_q = false;
  for (;;) {
    const KeyCode key = console.WaitForKey();
    if (overflow_stack) OverflowStack(0);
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

int Run(bool overflow_stack) {
  auto backend = TerminalBackend::Open();
  Console console(*backend);
  console.SetPages(0);
  console.ClearPage();
  backend->SetNumLock();
  WriteAt(console, 1, "KEY");
  WriteAt(console, 2, "COUNT 0");
  DrawSamples(console);
  ShowKeys(console, overflow_stack);
  return kExitNormal;
}

}  // namespace
}  // namespace tallywick

int main(int argc, char** argv) {
  const bool overflow_stack = argc > 1 && std::string(argv[1]) == "--overflow-stack";
  try {
    return tallywick::Run(overflow_stack);
  } catch (const tallywick::TerminalError& error) {
    std::fprintf(stderr, "keyshow: %s\n", error.what());
    return tallywick::kExitUsage;
  } catch (const tallywick::ProgramEnd& end) {
    return end.status;
  }
}
