// The shell modes on arbitrary lines: the first byte chooses the mode and
// its options, the rest is one line of words (--rpn) or one value
// (--convert).  One run of each mode serves every input, as a filter's does.
//
// Checked for every line: the answer has one of the three statuses; a good
// answer has output and no message, a failed one a message of one line and
// no output (but a complement out of range keeps the value's four lines);
// no control byte reaches either; --rpn's answer, by the words without keys,
// is exactly the calculator screen's for the same keys, its registers too;
// --plain numbers are read whole by strtod, and --convert's lines are four
// (or eight) "Label: value" lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calculator/calculator.h"
#include "console/exit_status.h"
#include "shell/rpn_run.h"
#include "shell/shell_lines.h"
#include "shell/silent_run.h"
#include "tests/shell/screens_rpn_line.h"

namespace tallywick {
namespace {

void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "shell_line_fuzz: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool Printable(std::string_view text, bool lines) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(lines && c == '\n')) || byte >= 0x7f) return false;
  }
  return true;
}

void CheckAnswer(const ShellAnswer& answer, bool output_kept_on_error) {
  Require(answer.status == kExitNormal || answer.status == kExitFatalError || answer.status == kExitUsage,
          "a status of none of the three kinds", std::to_string(answer.status));
  if (answer.status == kExitNormal) {
    Require(!answer.output.empty() && answer.message.empty(), "a good answer without output or with a message",
            answer.message);
  } else {
    Require(!answer.message.empty(), "a failed answer without a message");
    Require(answer.output.empty() || (output_kept_on_error && answer.status == kExitFatalError),
            "a failed answer with output", answer.output);
  }
  Require(answer.message.find('\n') == std::string::npos && Printable(answer.message, false),
          "a control byte in the message", answer.message);
  Require(Printable(answer.output, true), "a control byte in the output", answer.output);
  Require(answer.output.empty() || answer.output.back() == '\n', "output not in whole lines", answer.output);
}

void CheckPlainNumbers(std::string_view output) {
  for (std::size_t start = 0; start < output.size();) {
    const std::size_t end = output.find('\n', start);
    const std::string number(output.substr(start, end - start));
    char* rest = nullptr;
    std::strtod(number.c_str(), &rest);
    Require(!number.empty() && *rest == '\0' && number[0] != '.', "a plain number strtod does not read whole", number);
    start = end + 1;
  }
}

void CheckConversionLines(std::string_view output, bool plain) {
  static constexpr std::string_view kLabels[] = {"Decimal: ", "Hexadecimal: ", "Binary: ", "Octal: "};
  std::size_t count = 0;
  for (std::size_t start = 0; start < output.size(); ++count) {
    const std::size_t end = output.find('\n', start);
    const std::string_view line = output.substr(start, end - start);
    Require(line.starts_with(kLabels[count % 4]), "a result line out of its order", line);
    if (plain) {
      const std::string_view value = line.substr(kLabels[count % 4].size());
      Require(value.find_first_of(", .") == std::string_view::npos, "a plain value with a separator", line);
    }
    start = end + 1;
  }
  Require(count == 4 || count == 8, "not four or eight result lines", output);
}


}  // namespace
}  // namespace tallywick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallywick;
  if (size == 0) return 0;
  static RpnRun words;
  static SilentRun screens(SilentScreen::kCalculator);
  static SilentRun conversion(SilentScreen::kConversion);
  const std::uint8_t mode = data[0];
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  ShellRequest request;
  request.plain = (mode & 4) != 0;
  if ((mode & 1) == 0) {
    request.mode = ShellRequest::Mode::kRpn;
    request.stack = (mode & 2) != 0;
    const ShellAnswer fast = words.Line(line, request);
    CheckAnswer(fast, false);
    const ShellAnswer keyed = ScreensRpnLine(screens, line, request);
    Require(fast.status == keyed.status && fast.output == keyed.output && fast.message == keyed.message,
            "the words and the keys answer differently", line);
    if (fast.status == kExitNormal) {
      Require(words.CalculatorOf().RegistersToKeep() == screens.ProgramOf().calculator().RegistersToKeep(),
              "the words and the keys leave other registers", line);
      if (request.plain) CheckPlainNumbers(fast.output);
    }
  } else {
    request.mode = ShellRequest::Mode::kConvert;
    request.complement = (mode & 2) != 0;
    const ShellAnswer answer = ConvertLine(conversion, line, request);
    CheckAnswer(answer, request.complement);
    if (answer.status == kExitNormal) CheckConversionLines(answer.output, request.plain);
  }
  return 0;
}
