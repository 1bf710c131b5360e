#include "bench/terminal/summary.h"

#include <algorithm>

#include "bench/terminal/targets.h"

namespace tallywick::bench {
namespace {

template <typename Pick>
std::optional<Summary> Over(const std::vector<const RunMeasure*>& runs, Pick pick) {
  std::vector<double> values;
  for (const RunMeasure* run : runs) {
    if (const std::optional<double> value = pick(*run)) values.push_back(*value);
  }
  return Summarise(values);
}

template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string Command(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& arg : argv) command += (command.empty() ? "" : " ") + arg;
  return command;
}

std::vector<KeySummary> SummariseKeys(const Subject& subject, const std::vector<const RunMeasure*>& good) {
  std::vector<KeySummary> keys;
  for (std::size_t i = 0; i < subject.keys.size(); ++i) {
    KeySummary key;
    key.label = subject.keys[i].label;
    key.one_field = subject.keys[i].one_field;
    key.occurrence = 1 + static_cast<int>(std::count_if(
                             keys.begin(), keys.end(), [&](const KeySummary& k) { return k.label == key.label; }));
    key.latency_ms = Over(good, [i](const RunMeasure& r) { return r.keys[i].latency_ms; });
    key.bytes = Over(good, [i](const RunMeasure& r) { return std::optional<double>(static_cast<double>(r.keys[i].bytes)); });
    if (!good.empty()) key.sample = good.front()->keys[i].output;
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace

std::optional<bool> SubjectSummary::FirstFrameMet() const {
  if (!first_frame_ms) return std::nullopt;
  return first_frame_ms->median < kFirstFrameTargetMs;
}

std::optional<bool> SubjectSummary::IdleCpuMet() const {
  if (!idle_cpu_ms_per_s) return std::nullopt;
  return idle_cpu_ms_per_s->median < kIdleCpuTargetMsPerS;
}

std::optional<bool> SubjectSummary::KeyBytesMet(const KeySummary& key) const {
  if (!key.one_field || !key.bytes) return std::nullopt;
  return key.bytes->max < kOneFieldKeyTargetBytes;
}

SubjectSummary Summarise(const Subject& subject, const std::vector<RunMeasure>& runs) {
  SubjectSummary summary;
  summary.name = subject.name;
  summary.command = Command(subject.argv);
  summary.exit_key = subject.exit_key.label;
  std::vector<const RunMeasure*> good;
  for (const RunMeasure& run : runs) {
    if (!run.failure.empty()) {
      AddOnce(summary.failures, run.failure);
      continue;
    }
    good.push_back(&run);
    summary.exact = summary.exact && run.exact;
    if (run.exit_status) AddOnce(summary.exit_statuses, *run.exit_status);
  }
  summary.good_runs = static_cast<int>(good.size());
  summary.first_frame_ms = Over(good, [](const RunMeasure& r) { return std::optional<double>(r.first_frame_ms); });
  summary.first_frame_bytes =
      Over(good, [](const RunMeasure& r) { return std::optional<double>(static_cast<double>(r.first_frame_bytes)); });
  if (!good.empty()) summary.first_frame_sample = good.front()->first_frame;
  summary.keys = SummariseKeys(subject, good);
  summary.idle_cpu_ms_per_s = Over(good, [](const RunMeasure& r) { return r.idle_cpu_ms_per_s; });
  summary.idle_wakeups_per_s = Over(good, [](const RunMeasure& r) { return r.idle_wakeups_per_s; });
  summary.idle_bytes = Over(good, [](const RunMeasure& r) {
    return r.idle_cpu_ms_per_s ? std::optional<double>(static_cast<double>(r.idle_bytes)) : std::nullopt;
  });
  summary.peak_kib = Over(good, [](const RunMeasure& r) {
    return r.peak_kib ? std::optional<double>(static_cast<double>(*r.peak_kib)) : std::nullopt;
  });
  return summary;
}

}  // namespace tallywick::bench
