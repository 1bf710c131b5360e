// A tmux server of its own (its own socket, so tests can run in parallel)
// with one pane (80x25 unless told otherwise) running a command, for tests on a real terminal.
// Every wait polls with a deadline.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/deadline.h"
#include "tests/support/line_diff.h"

namespace tallywick::testing {

// Calls `done` every few milliseconds until it is true or `deadline` passes;
// returns its last answer.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = kDeadline);

// `word` quoted for the shell.
std::string ShellQuote(std::string_view word);

// A shell command that runs `command` (a shell command line) under the given
// TERM and LANG, with no other locale variables (nor ESCDELAY) in the way.
std::string PaneCommand(std::string_view term, std::string_view command,
                        std::string_view lang = "C.UTF-8");

// A terminal type as a test's name: "xterm-256color" is "xterm_256color".
std::string TermTestName(std::string_view term);

// A screen cleared before a shell went on: `last` on row 1, or on row 2
// under one line of the shell's own (its report of a signal), and every row
// below it blank.
bool HoldsOnlyShellLines(const Lines& lines, std::string_view last);

// The characters of a screen row (from 1) in columns `from` to
// `from + count - 1`, counted as the terminal shows them: one UTF-8 character
// per column, and the blanks capture-pane drops at the end of a row put back.
std::string PaneColumns(const Lines& lines, int row, int from, int count);

// The rows' text run together, one blank between rows and the blank rows
// left out: a notice wrapped to the window's width reads as one sentence.
std::string JoinedRows(const Lines& lines);

class TmuxSession {
 public:
  // Starts the server with `shell_command` in a pane of `columns` x `rows`.
  // The status line is off (the pane has all the rows), tmux passes a lone Esc on at once
  // (escape-time 0), and the pane stays when its program ends.
  explicit TmuxSession(const std::string& shell_command, int columns = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names ("F1", "S-F2", "BTab", "Escape", "q").
  void SendKeys(const std::vector<std::string>& keys);
  // Bytes exactly as given, written into the pane in one go.
  void SendBytes(std::string_view bytes);
  void Resize(int columns, int rows);
  // Writes to the pane's terminal as another program on it would.
  void WriteToTerminal(std::string_view bytes);
  // Sets a server option, such as "set-clipboard" "on".
  void SetServerOption(std::string_view option, std::string_view value);
  // The text of the newest paste buffer; "" when there is none.
  std::string PasteBuffer() const;

  // The pane's rows as plain text, trailing blanks removed.
  Lines Screen() const;
  // The pane's rows with the escape sequences of their colours and attributes.
  Lines ScreenWithAttributes() const;
  // A tmux format for the pane, such as "#{alternate_on}".
  std::string Format(std::string_view format) const;

  // Waits until row `row` (from 1) starts with `text` / is exactly `text`.
  bool WaitForRow(int row, std::string_view text) const;
  bool WaitForRowToBe(int row, std::string_view text) const;
  bool WaitForScreen(const std::function<bool(const Lines&)>& done) const;

  // The screen, for failure messages.
  std::string Dump() const;

 private:
  std::string Tmux(const std::vector<std::string>& arguments) const;

  std::string socket_;       // the server's name (tmux -L)
  std::string socket_path_;  // where its socket lives
  std::string config_;
};

}  // namespace tallywick::testing
