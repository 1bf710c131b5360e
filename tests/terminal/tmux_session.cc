/*
 * Runs a shell command in a pane of a private tmux server and lets a test type into it, resize it
 * and read its screen. Every request goes through Tmux(), which starts one tmux client with the
 * session's own socket name and configuration and returns its output as text. The waiting methods
 * capture the screen again and again through PollUntil until a condition holds or the deadline
 * passes. The free functions build shell commands and take captured rows apart.
 */
#include "tests/terminal/tmux_session.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/terminal/subprocess.h"

namespace tallywick::testing {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// The process id keeps test programs running side by side apart, the counter the sessions within
// one: process 4711 gets tallywick-test-4711-1, then -2.
std::string UniqueName() {
  static std::atomic<int> counter{0};
  return "tallywick-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// Blank rows in between are kept, so row n stays at index n - 1; a final newline adds no extra
// row.
Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Room for two digits and the closing null. The unsigned parameter keeps 0xE2 as "e2" instead of a
// sign-extended number.
std::string Hex(unsigned char byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02x", byte);
  return text;
}

}  // namespace

// The condition is tried before the clock is looked at, so it runs at least once even with a
// deadline of zero. A call to done() that is under way is not cut short.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// Nothing is special between single quotes but the quote itself, so each one closes the word, adds
// an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(std::string_view word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// GoogleTest allows only letters, digits and underscores in the name of a parameterized test.
std::string TermTestName(std::string_view term) {
  std::string name(term);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

std::string JoinedRows(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

// exec lets the command take the place of the pane's shell. The LC_ variables are removed because
// they would override LANG. The command is inserted unquoted for the shell to split, so words with
// special characters must come already quoted.
std::string PaneCommand(std::string_view term, std::string_view command, std::string_view lang) {
  return "exec env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u ESCDELAY TERM=" + std::string(term) +
         " LANG=" + std::string(lang) + " " + std::string(command);
}

// `last` must be the first or second row, the first row must not be empty, and all rows after
// `last` must be. {"$ run", "done", "", ""} passes with "done"; {"", "done"} does not.
bool HoldsOnlyShellLines(const Lines& lines, std::string_view last) {
  const auto at = std::find(lines.begin(), lines.end(), last);
  if (at == lines.end() || at - lines.begin() > 1 || lines.front().empty()) return false;
  return std::all_of(at + 1, lines.end(), [](const std::string& line) { return line.empty(); });
}

// Rows and columns count from 1, and the result is padded to `count` columns. Each UTF-8 character
// counts as one column, its length in bytes taken from its lead byte, so a box character is not
// cut apart.
std::string PaneColumns(const Lines& lines, int row, int from, int count) {
  if (row > static_cast<int>(lines.size())) return std::string(static_cast<std::size_t>(count), ' ');
  const std::string& line = lines[row - 1];
  std::string text;
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(line[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    ++column;
    if (column >= from && column < from + count) text += line.substr(i, length);
    i += length;
  }
  // For "ab─d" with from 3 and count 4, column ends at 4, so 2 columns are shown and 2 blanks
  // added. A line that ends before `from` gives a negative number, raised to 0.
  const int shown = std::max(0, std::min(count, column - from + 1));
  return text + std::string(static_cast<std::size_t>(count - shown), ' ');
}

TmuxSession::TmuxSession(const std::string& shell_command, int columns, int rows)
    : socket_(UniqueName()),
      config_((std::filesystem::temp_directory_path() / (socket_ + ".conf")).string()) {
  // Must be on disk before new-session starts the server, which reads it then; the temporary
  // stream closes at the end of this statement. remain-on-exit keeps the pane, and so its last
  // screen, after the program has ended.
  std::ofstream(config_) << "set -g status off\n"
                            "set -s escape-time 0\n"
                            "set -g remain-on-exit on\n"
                            "set -g default-shell /bin/sh\n";
  const std::string reply =
      Tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "-s", "test", shell_command});
  socket_path_ = Format("#{socket_path}");
  if (socket_path_.empty()) throw std::runtime_error("tmux did not start: " + reply);
}

// The server is stopped first, while its socket is still there to reach it.
TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
  std::remove(config_.c_str());
  std::remove(socket_path_.c_str());  // a killed server leaves its socket behind
}

std::string TmuxSession::Tmux(const std::vector<std::string>& arguments) const {
  std::vector<std::string> argv = {"tmux", "-L", socket_, "-f", config_};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const CommandResult result = RunCommand(argv);
  return result.out + result.err;
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", "test"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

// With -H tmux takes hexadecimal codes, so no byte is read as a key name: ESC [ A is sent as 1b 5b
// 41.
void TmuxSession::SendBytes(std::string_view bytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", "test", "-H"};
  for (char byte : bytes) arguments.push_back(Hex(static_cast<unsigned char>(byte)));
  Tmux(arguments);
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "test", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

// Written to the pane's own terminal device, the bytes reach tmux as if the program in the pane
// had printed them.
void TmuxSession::WriteToTerminal(std::string_view bytes) {
  std::ofstream(Format("#{pane_tty}")) << bytes;
}

void TmuxSession::SetServerOption(std::string_view option, std::string_view value) {
  Tmux({"set-option", "-s", std::string(option), std::string(value)});
}

// Asks for the list first, because show-buffer without a buffer prints an error, which Tmux()
// would return as if it were the contents.
std::string TmuxSession::PasteBuffer() const {
  if (Tmux({"list-buffers"}).empty()) return "";
  return Tmux({"show-buffer"});
}

Lines TmuxSession::Screen() const { return SplitLines(Tmux({"capture-pane", "-p", "-t", "test"})); }

Lines TmuxSession::ScreenWithAttributes() const {
  return SplitLines(Tmux({"capture-pane", "-p", "-e", "-t", "test"}));
}

// The newline that ends tmux's reply is removed, so a path can be used as it comes.
std::string TmuxSession::Format(std::string_view format) const {
  std::string reply = Tmux({"display-message", "-p", "-t", "test", std::string(format)});
  while (!reply.empty() && reply.back() == '\n') reply.pop_back();
  return reply;
}

// A prefix is enough here, while WaitForRowToBe wants the whole row. The size check comes first
// because a capture may hold fewer rows.
bool TmuxSession::WaitForRow(int row, std::string_view text) const {
  return WaitForScreen([&](const Lines& lines) {
    return static_cast<int>(lines.size()) >= row && lines[row - 1].starts_with(text);
  });
}

bool TmuxSession::WaitForRowToBe(int row, std::string_view text) const {
  return WaitForScreen([&](const Lines& lines) {
    return static_cast<int>(lines.size()) >= row && lines[row - 1] == text;
  });
}

bool TmuxSession::WaitForScreen(const std::function<bool(const Lines&)>& done) const {
  return PollUntil([&] { return done(Screen()); });
}

// Takes a new capture, which may be later than the one a failed wait last saw.
std::string TmuxSession::Dump() const {
  std::string text = "--- screen ---\n";
  for (const std::string& line : Screen()) text += line + "\n";
  return text + "--------------";
}

}  // namespace tallywick::testing
