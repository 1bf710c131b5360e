// The runs of one program reduced to the figures the reports show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/terminal/run_once.h"
#include "bench/terminal/statistics.h"
#include "bench/terminal/subject.h"

namespace tallywick::bench {

struct KeySummary {
  std::string label;
  int occurrence = 1;  // the second F10 of a script is occurrence 2
  bool one_field = false;
  std::optional<Summary> latency_ms;
  std::optional<Summary> bytes;
  std::string sample;  // the frame of the first good run
};

struct SubjectSummary {
  std::string name;
  std::string command;
  std::string exit_key;
  int good_runs = 0;
  std::vector<std::string> failures;  // one of each kind
  bool exact = true;
  std::optional<Summary> first_frame_ms;
  std::optional<Summary> first_frame_bytes;
  std::string first_frame_sample;
  std::vector<KeySummary> keys;
  std::optional<Summary> idle_cpu_ms_per_s;
  std::optional<Summary> idle_wakeups_per_s;
  std::optional<Summary> idle_bytes;
  std::optional<Summary> peak_kib;
  std::vector<int> exit_statuses;  // one of each

  // Target verdicts; nothing where the figure is missing.
  std::optional<bool> FirstFrameMet() const;
  std::optional<bool> IdleCpuMet() const;
  std::optional<bool> KeyBytesMet(const KeySummary& key) const;
};

SubjectSummary Summarise(const Subject& subject, const std::vector<RunMeasure>& runs);

}  // namespace tallywick::bench
