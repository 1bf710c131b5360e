// tallywick in a web page: the program on the web back-end, started with the
// options of the page's address and started again after it ends.
#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "app/query_arguments.h"
#include "app/screen_words.h"
#include "console/console.h"
#include "web/web_backend.h"

namespace {

// The address's search part ("?single-page"), its length in UTF-8 bytes first.
EM_JS(int, PageQueryLength, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, PageQuery, (char* buffer, int size), { stringToUTF8(location.search, buffer, size); });

std::string AddressQuery() {
  const auto length = static_cast<std::size_t>(PageQueryLength());
  std::string query(length + 1, '\0');
  PageQuery(query.data(), static_cast<int>(query.size()));
  query.resize(length);
  return query;
}

}  // namespace

int main() {
  using namespace tallywick;
  WebBackend web;
  const std::string query = AddressQuery();
  if (query.size() > kLongestQuery) {
    web.ShowRefusal("tallywick: the address's options (its part from the \"?\") are " +
                    std::to_string(query.size()) + " bytes long; the page reads at most " +
                    std::to_string(kLongestQuery));
    return kExitUsage;
  }
  const std::vector<std::string> arguments = ArgumentsFromQuery(query);
  const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
  switch (parsed.action) {
    case ParsedOptions::Action::kShowHelp: web.ShowRefusal(AddressHelpText()); return kExitNormal;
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
    web.SetCopySource(console);
    SpokenScreen spoken(program, console);
    web.SetSpokenWords([&spoken] { return spoken.Changes(); });
    const int status = program.Run();
    // Esc and the fatal report leave page 0 on show without a last wait.
    web.Present(console.PageCells(console.VisiblePage()));
    web.ShowEnded(status, program.FatalReport());
    web.WaitForAnyPress();
  }
}
