#include "shell/shell_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "calculator/calculator.h"
#include "shell/shell_lines.h"

namespace tallywick {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;

ShellAnswer AnswerLine(SilentRun& run, const ShellRequest& request, std::string_view line,
                       ShellRegisters* registers) {
  if (request.mode != ShellRequest::Mode::kRpn) return ConvertLine(run, line, request.complement);
  ShellAnswer answer = RpnLine(run, line, request.stack);
  if (registers != nullptr) {
    registers->end.reset();
    if (answer.status == kExitNormal) registers->end = run.ProgramOf().calculator().RegistersToKeep();
  }
  return answer;
}

void Report(const std::string& message) { std::fprintf(stderr, "tallywick: %s\n", message.c_str()); }

// Standard output, written in large pieces; a failed write is remembered.
class Output {
 public:
  void Add(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kFlushSize) Flush();
  }
  // False, with the reason reported, when anything failed to arrive.
  bool Finish() {
    Flush();
    if (std::fflush(stdout) != 0) failed_errno_ = errno;
    if (failed_errno_ != 0) Report(std::string("cannot write the answers: ") + std::strerror(failed_errno_));
    return failed_errno_ == 0;
  }

 private:
  void Flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size() &&
        failed_errno_ == 0) {
      failed_errno_ = errno != 0 ? errno : EIO;
    }
    buffer_.clear();
  }

  std::string buffer_;
  int failed_errno_ = 0;
};

// Every line of standard input, the last one also without its line end; a
// carriage return before the line end is not part of the line.
template <typename EachLine>
bool ReadLines(EachLine each_line) {
  std::string pending;
  char chunk[1 << 16];
  long number = 0;
  for (;;) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
    std::string_view piece(chunk, got);
    for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(end + 1)) {
      std::string_view line = piece.substr(0, end);
      if (!pending.empty()) {
        pending += line;
        line = pending;
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      each_line(++number, line);
      pending.clear();
    }
    pending += piece;
    if (got < sizeof chunk) break;
  }
  if (std::ferror(stdin)) {
    Report(std::string("cannot read the lines: ") + std::strerror(errno));
    return false;
  }
  if (!pending.empty()) {
    std::string_view line = pending;
    if (line.back() == '\r') line.remove_suffix(1);
    each_line(++number, line);
  }
  return true;
}

}  // namespace

int RunShell(const ShellRequest& request, ShellRegisters* registers) {
  Output output;
  // Started once; each line starts from its start again.
  SilentRun run(request.mode == ShellRequest::Mode::kRpn ? SilentScreen::kCalculator : SilentScreen::kConversion);
  if (registers != nullptr && request.mode == ShellRequest::Mode::kRpn) run.StartWithRegisters(registers->start);
  int worst = kExitNormal;
  if (request.argument != "-") {
    const ShellAnswer answer = AnswerLine(run, request, request.argument, registers);
    output.Add(answer.output);
    if (answer.status != kExitNormal) Report(answer.message);
    worst = answer.status;
  } else {
    // A block of the conversion ends with an empty line; the calculator's
    // answers are one line each.
    const std::string_view block_end = request.mode == ShellRequest::Mode::kConvert ? "\n" : "";
    const bool read = ReadLines([&](long number, std::string_view line) {
      const ShellAnswer answer = AnswerLine(run, request, line, registers);
      if (answer.status == kExitNormal) {
        output.Add(answer.output);
        output.Add(block_end);
      } else {
        Report("line " + std::to_string(number) + ": " + answer.message);
      }
      worst = std::max(worst, answer.status);
    });
    if (!read) worst = std::max(worst, kExitFatalError);
  }
  if (!output.Finish()) worst = std::max(worst, kExitFatalError);
  return worst;
}

}  // namespace tallywick
