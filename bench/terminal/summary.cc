/*
 * Reduces the runs of one program to medians and ranges, and finds the keys that all programs have
 * in common. SharedKeys is meant to come first, over all subjects; its result then goes into
 * Summarise for each subject. Summarise sorts out failed runs, and every figure is then taken from
 * the good ones through Over. Keys are matched by position within a script and by label and
 * occurrence across scripts.
 */
#include "bench/terminal/summary.h"

#include <algorithm>

#include "bench/terminal/targets.h"

namespace tallywick::bench {
namespace {

// Runs for which `pick` returns nothing are left out instead of counting as 0. If 3 of 20 runs sat
// idle, the idle figures rest on 3 values.
template <typename Pick>
std::optional<Summary> Over(const std::vector<const RunMeasure*>& runs, Pick pick) {
  std::vector<double> values;
  for (const RunMeasure* run : runs) {
    if (const std::optional<double> value = pick(*run)) values.push_back(*value);
  }
  return Summarise(values);
}

// Keeps the order of first appearance.
template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Joined with single spaces and without quoting, as text for the report.
std::string Command(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& arg : argv) command += (command.empty() ? "" : " ") + arg;
  return command;
}

// The label and occurrence of each key of a script, in order.
std::vector<KeyId> KeyIds(const std::vector<KeyStep>& keys) {
  std::vector<KeyId> ids;
  for (const KeyStep& key : keys) {
    // `ids` already holds one entry per earlier step, so counting equal labels gives the
    // occurrence: <F10>, 5, <F10> become (<F10>, 1), (5, 1), (<F10>, 2).
    const int earlier = static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [&](const KeyId& id) { return id.first == key.label; }));
    ids.emplace_back(key.label, earlier + 1);
  }
  return ids;
}

// The indexes in `subject`'s script of the keys in `shared`.
std::vector<std::size_t> SharedIndexes(const Subject& subject, const std::vector<KeyId>& shared) {
  // Positions in `ids` equal positions in the script, and in a good run also positions in
  // RunMeasure::keys.
  const std::vector<KeyId> ids = KeyIds(subject.keys);
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (std::find(shared.begin(), shared.end(), ids[i]) != shared.end()) indexes.push_back(i);
  }
  return indexes;
}

// Adds up within each run first and summarises the sums afterwards. For two keys taking (1, 1),
// (2, 8) and (9, 2) ms the sums are 2, 10 and 11 with median 10, whereas the medians per key would
// add up to 4.
void SummariseShared(const Subject& subject, const std::vector<const RunMeasure*>& good,
                     const std::vector<KeyId>& shared, SubjectSummary& summary) {
  const std::vector<std::size_t> indexes = SharedIndexes(subject, shared);
  // Without shared keys the figures stay empty, so the table shows "-" and not a sum of 0.
  if (indexes.empty()) return;
  // A key that draws nothing has no latency; it adds nothing to the sum.
  summary.shared_latency_ms = Over(good, [&](const RunMeasure& r) {
    double total = 0;
    for (std::size_t i : indexes) total += r.keys[i].latency_ms.value_or(0);
    return std::optional<double>(total);
  });
  summary.shared_bytes = Over(good, [&](const RunMeasure& r) {
    double total = 0;
    for (std::size_t i : indexes) total += static_cast<double>(r.keys[i].bytes);
    return std::optional<double>(total);
  });
}

std::vector<KeySummary> SummariseKeys(const Subject& subject, const std::vector<const RunMeasure*>& good) {
  const std::vector<KeyId> ids = KeyIds(subject.keys);
  std::vector<KeySummary> keys;
  for (std::size_t i = 0; i < subject.keys.size(); ++i) {
    KeySummary key;
    key.label = ids[i].first;
    key.occurrence = ids[i].second;
    key.one_field = subject.keys[i].one_field;
    // A run in which the key drew nothing is missing from the latency but counts as 0 in the bytes
    // below, so the two summaries can cover different numbers of runs.
    key.latency_ms = Over(good, [i](const RunMeasure& r) { return r.keys[i].latency_ms; });
    key.bytes = Over(good, [i](const RunMeasure& r) { return std::optional<double>(static_cast<double>(r.keys[i].bytes)); });
    if (!good.empty()) key.sample = good.front()->keys[i].output;
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace

std::optional<bool> SubjectSummary::FirstFrameMet() const {
  // No figure means no verdict. The comparison is strict: a median of exactly 20 ms is a miss.
  if (!first_frame_ms) return std::nullopt;
  return first_frame_ms->median < kFirstFrameTargetMs;
}

std::optional<bool> SubjectSummary::IdleCpuMet() const {
  if (!idle_cpu_ms_per_s) return std::nullopt;
  return idle_cpu_ms_per_s->median < kIdleCpuTargetMsPerS;
}

std::optional<bool> SubjectSummary::KeyBytesMet(const KeySummary& key) const {
  if (!key.one_field || !key.bytes) return std::nullopt;
  // Judged by the largest run, not the median: a single run with 100 bytes is a miss even if the
  // others took 8.
  return key.bytes->max < kOneFieldKeyTargetBytes;
}

std::vector<KeyId> SharedKeys(const std::vector<Subject>& subjects) {
  std::vector<KeyId> shared;
  // The early return also protects begin() + 1 below, which needs at least one subject. With
  // exactly one, the range to check is empty, all_of is true and all its keys are shared.
  if (subjects.empty()) return shared;
  for (const KeyId& id : KeyIds(subjects.front().keys)) {
    const bool everywhere = std::all_of(subjects.begin() + 1, subjects.end(), [&](const Subject& s) {
      const std::vector<KeyId> ids = KeyIds(s.keys);
      return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
    if (everywhere) shared.push_back(id);
  }
  return shared;
}

SubjectSummary Summarise(const Subject& subject, const std::vector<RunMeasure>& runs, const std::vector<KeyId>& shared) {
  SubjectSummary summary;
  summary.name = subject.name;
  summary.command = Command(subject.argv);
  summary.exit_key = subject.exit_key.label;
  std::vector<const RunMeasure*> good;
  for (const RunMeasure& run : runs) {
    // A failed run contributes its failure text and nothing else. Its key list may be short, so it
    // must not reach the code that indexes keys.
    if (!run.failure.empty()) {
      AddOnce(summary.failures, run.failure);
      continue;
    }
    // The pointers refer to elements of `runs`, which outlives this call; nothing in the summary
    // keeps them.
    good.push_back(&run);
    // One inexact frame in any good run makes the whole program count as not exact.
    summary.exact = summary.exact && run.exact;
    if (run.exit_status) AddOnce(summary.exit_statuses, *run.exit_status);
  }
  summary.good_runs = static_cast<int>(good.size());
  summary.first_frame_ms = Over(good, [](const RunMeasure& r) { return std::optional<double>(r.first_frame_ms); });
  summary.first_frame_bytes =
      Over(good, [](const RunMeasure& r) { return std::optional<double>(static_cast<double>(r.first_frame_bytes)); });
  if (!good.empty()) summary.first_frame_sample = good.front()->first_frame;
  summary.keys = SummariseKeys(subject, good);
  SummariseShared(subject, good, shared, summary);
  summary.idle_cpu_ms_per_s = Over(good, [](const RunMeasure& r) { return r.idle_cpu_ms_per_s; });
  summary.idle_wakeups_per_s = Over(good, [](const RunMeasure& r) { return r.idle_wakeups_per_s; });
  summary.idle_bytes = Over(good, [](const RunMeasure& r) {
    // A run that did not sit idle has idle_bytes 0 by default, which would pull the median down.
    // The presence of the CPU figure tells the runs that did.
    return r.idle_cpu_ms_per_s ? std::optional<double>(static_cast<double>(r.idle_bytes)) : std::nullopt;
  });
  summary.exit_ms = Over(good, [](const RunMeasure& r) { return r.exit_ms; });
  summary.peak_kib = Over(good, [](const RunMeasure& r) {
    return r.peak_kib ? std::optional<double>(static_cast<double>(*r.peak_kib)) : std::nullopt;
  });
  return summary;
}

}  // namespace tallywick::bench
