// The command line of pty_bench.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/terminal/subject.h"

namespace tallywick::bench {

struct BenchOptions {
  BenchSettings settings;
  std::vector<Subject> subjects;  // in the order of the report's columns
  bool json = false;              // JSON instead of the table on stdout
  std::optional<std::string> json_file;  // JSON into a file, table on stdout
  bool show_bytes = false;
  bool help = false;
};

// Throws std::invalid_argument with a message for the user.
BenchOptions ParseBenchOptions(const std::vector<std::string>& args);

std::string BenchUsage();

}  // namespace tallywick::bench
