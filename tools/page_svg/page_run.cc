/*
 * Queues every key before the program starts, runs it until it returns, then reads the visible
 * page from the console that it drew on.
 */
#include "tools/page_svg/page_run.h"

#include "console/console.h"
#include "console/scripted_backend.h"

namespace tallywick {

PageRun RunKeys(ProgramOptions options, const std::vector<KeyCode>& keys) {
  ScriptedBackend backend;
  Console console(backend);
  backend.Attach(&console);
  for (const KeyCode& key : keys) backend.Type({key});
  Program program(console, options);
  const int status = program.Run();
  return PageRun{status, console.PageCells(console.VisiblePage())};
}

}  // namespace tallywick
