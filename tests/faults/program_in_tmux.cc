/*
 * Drives the program inside a tmux pane by sending keys and reading the screen back. ReachPlace
 * expects a freshly started session, since it begins at the title page, and it waits for each
 * screen before it sends the next key. Pasted bytes travel through a temporary file and a tmux
 * buffer instead of as keys. A tmux command that fails throws, while a screen that never appears
 * returns false.
 */
#include "tests/faults/program_in_tmux.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/faults/program_on_pty.h"
#include "tests/terminal/subprocess.h"

namespace tallywick::testing {

namespace {

// Rows count from 1, so row 25 is lines[24]; a screen with fewer rows gives false instead of an
// access past the end.
bool RowHas(const Lines& lines, int row, std::string_view text) {
  return static_cast<int>(lines.size()) >= row && lines[row - 1].find(text) != std::string::npos;
}

// tmux run against the session's server.
void TmuxCommand(const TmuxSession& session, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"tmux", "-S", session.Format("#{socket_path}")};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const CommandResult result = RunCommand(argv);
  if (result.ExitStatus() != 0) throw std::runtime_error("tmux failed: " + result.err);
}

}  // namespace

std::string TallywickInPane(int esc_delay) {
  std::string command = ShellQuote(TallywickPath());
  if (esc_delay > 0) command = "env ESCDELAY=" + std::to_string(esc_delay) + " " + command;
  return PaneCommand("xterm-256color", command);
}

bool ReachPlace(TmuxSession& session, Place place) {
  if (!session.WaitForScreen([](const Lines& l) { return RowHas(l, 25, "*** Press any key"); })) return false;
  session.SendKeys({"x"});
  if (!session.WaitForScreen([](const Lines& l) { return RowHas(l, 1, "Calculator Program"); })) return false;
  if (place == Place::kCalculator) return true;
  session.SendKeys({"F10"});
  // The menu is drawn below the title, so the title alone does not show that the page is complete.
  return session.WaitForScreen([](const Lines& l) {
    return RowHas(l, 1, "Conversion Program") && RowHas(l, 10, " Enter Choice ");
  });
}

void PasteInto(const TmuxSession& session, std::string_view bytes) {
  std::string path = (std::filesystem::temp_directory_path() / "tallywick-paste-XXXXXX").string();
  const int fd = mkstemp(path.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before tmux loads it.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const std::string buffer = "faults-" + std::to_string(getpid());
  TmuxCommand(session, {"load-buffer", "-b", buffer, path});
  std::remove(path.c_str());
  // -r: line feeds stay line feeds; -d: the buffer goes once pasted.
  TmuxCommand(session, {"paste-buffer", "-r", "-d", "-b", buffer, "-t", "test"});
}

std::vector<std::string> ProbeKeys(Place place) {
  if (place == Place::kCalculator) return {"7", "Enter"};
  return {"1", "7", "Enter"};
}

bool ShowsProbeAnswer(const Lines& screen, Place place) {
  // Row 21 also shows a number still being entered; the 7 on level 1 in row 15 shows that Enter
  // has pushed it.
  if (place == Place::kCalculator) return RowHas(screen, 15, "│ 1 │  7.") && RowHas(screen, 21, "║   7.");
  // The menu prompt must be back as well, so the conversion is over and not just printed.
  return RowHas(screen, 15, "Decimal:  7.") && RowHas(screen, 17, "Hexadecimal: 7") &&
         RowHas(screen, 10, " Enter Choice ");
}

}  // namespace tallywick::testing
