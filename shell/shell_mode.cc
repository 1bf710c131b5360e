#include "shell/shell_mode.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "calculator/calculator.h"
#include "shell/rpn_run.h"
#include "shell/shell_lines.h"

namespace tallywick {
namespace {

// The longest line the filter takes, its line end not counted.  A longer
// line is a usage error and is skipped unread, so memory stays bounded.
constexpr std::size_t kLineLimit = 64 * 1024;

// Standard output kept until this much waits, where no reader needs each answer at once.
constexpr std::size_t kFlushSize = 64 * 1024;

void Report(const std::string& message) { std::fprintf(stderr, "tallywick: %s\n", message.c_str()); }

// Thrown when an answer cannot be written: the filter stops at once.
struct WriteFailed {};

// Standard output.  Unless it is a regular file, each line's answer is
// written as soon as it is made (a reader at a terminal, a pipe or a socket
// may wait for it before it sends the next line); to a regular file the
// answers go in large pieces, and before the filter waits for more input.
// Before a message goes to standard error the answers so far are written, so
// that the message stands after them.  The first write that fails is
// reported once and ends the work (with SIGPIPE ignored, a reader that is
// gone).
class Output {
 public:
  Output() {
    struct stat status {};
    to_file_ = fstat(STDOUT_FILENO, &status) == 0 && S_ISREG(status.st_mode);
    buffer_.reserve(kFlushSize);
  }

  void Add(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() >= kFlushSize) Flush();
  }
  // A line's answer is complete.
  void LineDone() {
    if (!to_file_) Flush();
  }
  void Flush() {
    std::string_view rest = buffer_;
    while (!rest.empty()) {
      const ssize_t written = write(STDOUT_FILENO, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        const int error = written < 0 ? errno : EIO;
        buffer_.clear();
        Report(std::string("cannot write the answers: ") + std::strerror(error));
        throw WriteFailed{};
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
  }

 private:
  std::string buffer_;
  bool to_file_ = false;
};

// A line's message on standard error, after the answers before it.
void ReportAfter(Output& output, const std::string& message) {
  output.Flush();
  Report(message);
}

// Standard input, line by line: each line handed on as soon as it has
// arrived, the last one also without its line end; a carriage return before
// the line end is not part of the line.  A line longer than kLineLimit is
// passed over unread and handed on as nothing (std::nullopt).
class LineReader {
 public:
  explicit LineReader(Output& output) : output_(output) { line_.reserve(1024); }

  // False at the end of the input; true with `number` and `line` (or no
  // line for one that is too long) set.
  bool Next(long& number, std::optional<std::string_view>& line) {
    line_.clear();
    bool too_long = false;
    for (;;) {
      if (start_ == end_ && !Fill()) {
        if (line_.empty() && !too_long) return false;  // the end, no line begun
        break;                                         // a last line without its end
      }
      const char* from = chunk_ + start_;
      const void* found = std::memchr(from, '\n', end_ - start_);
      const std::size_t length = found != nullptr ? static_cast<const char*>(found) - from : end_ - start_;
      if (!too_long && line_.size() + length > kLineLimit) {
        too_long = true;
        line_.clear();
        line_.shrink_to_fit();
      }
      if (!too_long) line_.append(from, length);
      start_ += length;
      if (found != nullptr) {
        ++start_;
        break;
      }
    }
    number = ++number_;
    if (too_long) {
      line = std::nullopt;
      return true;
    }
    std::string_view text = line_;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line = text;
    return true;
  }

  bool Failed() const { return read_errno_ != 0; }
  int Error() const { return read_errno_; }

 private:
  // Reads what has arrived, at least one byte, waiting only when nothing
  // has; false at the end or on an error.
  bool Fill() {
    output_.Flush();
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, chunk_, sizeof chunk_);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) read_errno_ = errno;
      if (got <= 0) return false;
      start_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
  }

  Output& output_;
  char chunk_[64 * 1024];
  std::size_t start_ = 0, end_ = 0;
  std::string line_;
  long number_ = 0;
  int read_errno_ = 0;
};

// The mode's run, made once: each line starts from the same start values.
// With `registers` (--keep) every line of --rpn starts from its start
// registers, and a good line's registers become its end.
class ModeRun {
 public:
  ModeRun(const ShellRequest& request, ShellRegisters* registers) : request_(request), registers_(registers) {
    if (request.mode == ShellRequest::Mode::kRpn) {
      rpn_.emplace();
      if (registers_ != nullptr) rpn_->SetStartRegisters(registers_->start);
    } else {
      conversion_.emplace(SilentScreen::kConversion);
    }
  }
  ShellAnswer Answer(std::string_view line) {
    if (!rpn_) return ConvertLine(*conversion_, line, request_);
    ShellAnswer answer = rpn_->Line(line, request_);
    if (registers_ != nullptr) {
      registers_->end.reset();
      if (answer.status == kExitNormal) registers_->end = rpn_->CalculatorOf().RegistersToKeep();
    }
    return answer;
  }

 private:
  const ShellRequest& request_;
  ShellRegisters* registers_;
  std::optional<RpnRun> rpn_;
  std::optional<SilentRun> conversion_;
};

int AnswerAll(const ShellRequest& request, ShellRegisters* registers, Output& output) {
  ModeRun run(request, registers);
  if (request.argument != "-") {
    const ShellAnswer answer = run.Answer(request.argument);
    output.Add(answer.output);
    if (answer.status != kExitNormal) ReportAfter(output, answer.message);
    output.Flush();
    return answer.status;
  }
  // A block of the conversion ends with an empty line; the calculator's
  // answers are one line each.
  const std::string_view block_end = request.mode == ShellRequest::Mode::kConvert ? "\n" : "";
  int worst = kExitNormal;
  LineReader reader(output);
  long number = 0;
  std::optional<std::string_view> line;
  while (reader.Next(number, line)) {
    const auto named = [number] { return "line " + std::to_string(number) + ": "; };
    if (!line) {
      ReportAfter(output, named() + "longer than the " + std::to_string(kLineLimit) + " bytes a line may have");
      worst = std::max(worst, kExitUsage);
      continue;
    }
    const ShellAnswer answer = run.Answer(*line);
    output.Add(answer.output);
    if (answer.status == kExitNormal) {
      output.Add(block_end);
    } else {
      ReportAfter(output, named() + answer.message);
    }
    output.LineDone();
    worst = std::max(worst, answer.status);
  }
  if (reader.Failed()) {
    ReportAfter(output, std::string("cannot read the lines: ") + std::strerror(reader.Error()));
    worst = std::max(worst, kExitFatalError);
  }
  output.Flush();
  return worst;
}

}  // namespace

int RunShell(const ShellRequest& request, ShellRegisters* registers) {
  Output output;
  try {
    return AnswerAll(request, registers, output);
  } catch (const WriteFailed&) {
    return kExitFatalError;
  } catch (const std::bad_alloc&) {
    // The answers made so far are kept; then the message.
    try {
      output.Flush();
      std::fputs("tallywick: out of memory\n", stderr);
    } catch (const WriteFailed&) {
    }
    return kExitFatalError;
  }
}

}  // namespace tallywick
