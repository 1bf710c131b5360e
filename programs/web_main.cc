// tallywick in a web page: the program on the web back-end, started with the
// options of the page's address and started again after it ends.
#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "app/query_arguments.h"
#include "console/console.h"
#include "web/web_backend.h"

namespace {

// The address's search part ("?single-page"), cut at `size` - 1 bytes.
EM_JS(int, PageQuery, (char* buffer, int size), {
  stringToUTF8(location.search, buffer, size);
  return lengthBytesUTF8(location.search);
});

std::string AddressQuery() {
  char buffer[1024];
  const int length = PageQuery(buffer, sizeof buffer);
  if (length >= static_cast<int>(sizeof buffer)) return "?address-too-long";
  return buffer;
}

}  // namespace

int main() {
  using namespace tallywick;
  const std::vector<std::string> arguments = ArgumentsFromQuery(AddressQuery());
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
  WebBackend web;
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: web.ShowRefusal(HelpText()); return kExitNormal;
    case ParsedOptions::Action::kShowVersion: web.ShowRefusal("tallywick " + std::string(kVersion)); return kExitNormal;
    case ParsedOptions::Action::kError: web.ShowRefusal("tallywick: " + parsed.error); return kExitUsage;
    case ParsedOptions::Action::kShell:
      web.ShowRefusal("tallywick: --rpn and --convert answer on a command line, not in a page");
      return kExitUsage;
    case ParsedOptions::Action::kRun: break;
  }
  for (;;) {
    Console console(web);
    Program program(console, parsed.program);
    const int status = program.Run();
    // Esc and the fatal report leave page 0 on show without a last wait.
    web.Present(console.PageCells(console.VisiblePage()));
    web.ShowEnded(status, program.FatalReport());
    web.WaitForAnyPress();
  }
}
