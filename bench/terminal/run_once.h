// One run of one program: start it, read its first frame, type the key
// script, sit idle, read its peak memory, end it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/terminal/subject.h"

namespace tallywick::bench {

struct KeyMeasure {
  std::optional<double> latency_ms;  // nothing when the key made no output
  std::size_t bytes = 0;
  std::string output;  // the frame itself, for --show-bytes
};

struct RunMeasure {
  std::string failure;  // empty when the run went through
  bool exact = true;    // every frame ended by the exact rule
  double first_frame_ms = 0;
  std::size_t first_frame_bytes = 0;
  std::string first_frame;
  std::vector<KeyMeasure> keys;
  std::optional<double> idle_cpu_ms_per_s;
  std::optional<double> idle_wakeups_per_s;
  std::size_t idle_bytes = 0;
  std::optional<std::int64_t> peak_kib;  // VmHWM just before the exit key
  std::optional<int> exit_status;
  std::optional<double> exit_ms;  // from the exit key's bytes to the program's end
};

RunMeasure RunOnce(const Subject& subject, const BenchSettings& settings, bool with_idle);

}  // namespace tallywick::bench
