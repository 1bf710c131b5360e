// The runs of one program reduced to the figures the reports show.
#pragma once

#include <optional>
#include <string>
#include <utility>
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

// A key of a script by its label and occurrence ("F10", 2: the second F10).
using KeyId = std::pair<std::string, int>;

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
  // Per run, the sum over the keys every program types (those given to
  // Summarise): the whole calculation, comparable across programs.
  std::optional<Summary> shared_latency_ms;
  std::optional<Summary> shared_bytes;
  std::optional<Summary> idle_cpu_ms_per_s;
  std::optional<Summary> idle_wakeups_per_s;
  std::optional<Summary> idle_bytes;
  std::optional<Summary> peak_kib;
  std::optional<Summary> exit_ms;  // from the exit key to the end
  std::vector<int> exit_statuses;  // one of each

  // Target verdicts; nothing where the figure is missing.
  std::optional<bool> FirstFrameMet() const;
  std::optional<bool> IdleCpuMet() const;
  std::optional<bool> KeyBytesMet(const KeySummary& key) const;
};

// The keys, by label and occurrence, that every one of `subjects` types, in
// the order of the first one's script.
std::vector<KeyId> SharedKeys(const std::vector<Subject>& subjects);

SubjectSummary Summarise(const Subject& subject, const std::vector<RunMeasure>& runs, const std::vector<KeyId>& shared);

}  // namespace tallywick::bench
