// pty_bench: how fast and how frugal the program is on a real terminal.
// Run it directly (build/bench/terminal/pty_bench --help); it is not a test.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "bench/terminal/bench_options.h"
#include "bench/terminal/report.h"
#include "bench/terminal/run_once.h"
#include "bench/terminal/summary.h"

namespace {

using namespace tallywick::bench;

// Runs every program `count` times, interleaved so that any drift of the
// machine touches all of them alike.
std::vector<std::vector<RunMeasure>> RunAll(const BenchOptions& options, int count, bool counted) {
  const BenchSettings& settings = options.settings;
  std::vector<std::vector<RunMeasure>> runs(options.subjects.size());
  for (int i = 0; i < count; ++i) {
    for (std::size_t s = 0; s < options.subjects.size(); ++s) {
      // Idle time is measured in the first idle_runs rounds of the counted pass, for every program
      // alike: with 10 runs and 3 idle runs, rounds 1 to 3 have it. Warm-up rounds skip it, which
      // keeps them short.
      const bool with_idle = counted && i < settings.idle_runs;
      // Progress goes to stderr so that stdout holds nothing but the report. The trailing blanks
      // cover what is left of a longer line before it.
      std::cerr << "\r" << (counted ? "run " : "warm-up ") << i + 1 << "/" << count << " " << options.subjects[s].name
                << (with_idle ? " (idle)" : "") << "        " << std::flush;
      runs[s].push_back(RunOnce(options.subjects[s], settings, with_idle));
    }
  }
  if (count > 0) std::cerr << "\r" << std::string(60, ' ') << "\r" << std::flush;
  return runs;
}

bool ProgramsExist(const BenchOptions& options) {
  for (const Subject& subject : options.subjects) {
    const std::string& path = subject.argv.front();
    // A name without a slash is left to the PATH search when the program starts, so it cannot be
    // checked here. One without execute permission stops the benchmark before any run.
    if (path.find('/') != std::string::npos && access(path.c_str(), X_OK) != 0) {
      std::cerr << "pty_bench: " << subject.name << ": cannot run '" << path
                << "' (build it first, e.g. cmake --build BUILD --target tallywick)\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BenchOptions options;
  try {
    options = ParseBenchOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "pty_bench: " << error.what() << "\n" << BenchUsage();
    return 2;
  }
  if (options.help) {
    std::cout << BenchUsage();
    return 0;
  }
  if (!ProgramsExist(options)) return 2;
  // The warm-up measures are dropped; this pass has to come before the counted one.
  RunAll(options, options.settings.warmup_runs, false);
  const std::vector<std::vector<RunMeasure>> runs = RunAll(options, options.settings.runs, true);
  // Worked out once for all programs, so that each summary adds up the same keys and the sums can
  // be compared.
  const std::vector<KeyId> shared = SharedKeys(options.subjects);
  std::vector<SubjectSummary> summaries;
  for (std::size_t s = 0; s < options.subjects.size(); ++s) {
    // runs[s] belongs to subjects[s]: RunAll keeps the order of the options.
    summaries.push_back(Summarise(options.subjects[s], runs[s], shared));
  }
  const ReportContext context{options.settings, sysconf(_SC_NPROCESSORS_ONLN)};
  if (options.json) {
    PrintJson(std::cout, summaries, context);
  } else {
    PrintTable(std::cout, summaries, context);
    if (options.show_bytes) PrintFrames(std::cout, summaries);
  }
  // The file gets JSON whichever report went to stdout.
  if (options.json_file) {
    std::ofstream file(*options.json_file);
    PrintJson(file, summaries, context);
    // A file that could not be opened leaves the stream failed, and writing to it does nothing, so
    // this test covers that case too.
    if (!file) {
      std::cerr << "pty_bench: cannot write " << *options.json_file << "\n";
      return 1;
    }
  }
  return 0;
}
