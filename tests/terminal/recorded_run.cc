/*
 * Runs a program in a terminal pane through a small shell script and hands its results back as
 * files in a temporary folder. The constructor writes the script, and the command builders return
 * the line that starts it in a pane. The script then leaves the terminal settings, process id and
 * exit status for the waiting and reading methods. The object must outlive the run, since its
 * destructor deletes the folder.
 */
#include "tests/terminal/recorded_run.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/terminal/tmux_session.h"

namespace tallywick::testing {

namespace {

// run.sh FOLDER PROGRAM...: files are written under a temporary name and
// renamed, so that a reader never sees half of one.
constexpr char kScript[] = R"(#!/bin/sh
folder=$1; shift
ulimit -c 0
stty -a > "$folder/stty-before"
echo "BEFORE RUN"
sh -c 'echo $$ > "$0/pid.new"; mv "$0/pid.new" "$0/pid"; exec "$@"' "$folder" "$@"
status=$?
stty -a > "$folder/stty-after"
echo "$status" > "$folder/status.new"; mv "$folder/status.new" "$folder/status"
echo "AFTER RUN $status"
# The pane stays alive for the test to read (a pane that has died is drawn
# differently); the tmux server ends this when it is killed.
exec sleep 3600
)";

}  // namespace

RecordedRun::RecordedRun() {
  // mkdtemp replaces the X's in place, so it needs this string's own writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "tallywick-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  std::ofstream(folder_ + "/run.sh") << kScript;
}

RecordedRun::~RecordedRun() {
  // With an error code remove_all reports a failed deletion instead of throwing, which in a
  // destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string RecordedRun::Command(std::string_view term, std::string_view program,
                                 std::string_view lang) const {
  return Command(term, std::vector<std::string>{std::string(program)}, lang);
}

std::string RecordedRun::Command(std::string_view term, const std::vector<std::string>& argv,
                                 std::string_view lang) const {
  std::string command = "/bin/sh " + ShellQuote(folder_ + "/run.sh") + " " + ShellQuote(folder_);
  for (const std::string& word : argv) command += " " + ShellQuote(word);
  return PaneCommand(term, command, lang);
}

std::string RecordedRun::CommandAsJob(std::string_view term, std::string_view program) const {
  // "; :" keeps the shell from running the script in its own place.
  const std::string job = "/bin/sh " + ShellQuote(folder_ + "/run.sh") + " " + ShellQuote(folder_) +
                          " " + ShellQuote(program) + "; :";
  // The job is quoted again as a whole because -c takes one argument; -i gives the shell job
  // control, so the script runs as a job of its own.
  return PaneCommand(term, "/bin/sh -i -c " + ShellQuote(job));
}

std::string RecordedRun::Read(std::string_view name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream file(folder_ + "/" + std::string(name));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<std::string> RecordedRun::WaitForFile(std::string_view name) const {
  const std::string path = folder_ + "/" + std::string(name);
  // Existence is enough for "pid" and "status", which are renamed into place complete.
  // "stty-after" is written directly, but before "status", so wait for the status first.
  if (!PollUntil([&] { return std::filesystem::exists(path); })) return std::nullopt;
  return Read(name);
}

std::optional<pid_t> RecordedRun::WaitForPid() const {
  const auto text = WaitForFile("pid");
  if (!text) return std::nullopt;
  // This is the program's own id: the inner shell writes its $$ and then execs the program.
  return static_cast<pid_t>(std::stol(*text));
}

std::optional<int> RecordedRun::WaitForStatus() const {
  const auto text = WaitForFile("status");
  if (!text) return std::nullopt;
  // This is the shell's $?, not a wait status: an end by SIGKILL (9) reads as 137, 128 + 9.
  return std::stoi(*text);
}

}  // namespace tallywick::testing
