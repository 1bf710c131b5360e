/*
 * Writes the results of a run as one JSON object: the settings and targets, then an object for
 * each program, then the ratios of the first program to each later one. The text is streamed piece
 * by piece, so commas and line breaks are split between the helpers and their callers, and a
 * change on one side must fit the other. A missing statistic or verdict is written as null, which
 * keeps its property in place. The order of `subjects` matters, since its first entry is the one
 * compared with the rest.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/terminal/ratio.h"
#include "bench/terminal/report.h"
#include "bench/terminal/targets.h"

namespace tallywick::bench {
namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Plain char may be signed; a byte from 0x80 up would then be negative and be taken for a
    // control byte below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Keeps six significant digits: 1234.5678 prints as 1234.57 and 1234567 as 1.23457e+06, both valid
// JSON numbers. The value must be finite, as JSON has no form for infinity or NaN.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string Stats(const std::optional<Summary>& s) {
  if (!s) return "null";
  return "{\"median\": " + Number(s->median) + ", \"min\": " + Number(s->min) + ", \"max\": " + Number(s->max) +
         ", \"p90\": " + Number(s->p90) + ", \"count\": " + std::to_string(s->count) + "}";
}

// Null says there is no verdict, which is not the same as a missed target.
std::string Met(std::optional<bool> met) { return met ? (*met ? "true" : "false") : "null"; }

void PrintKeys(std::ostream& out, const SubjectSummary& s) {
  out << "      \"keys\": [";
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    const KeySummary& key = s.keys[i];
    out << (i ? "," : "") << "\n        {\"label\": " << Quoted(key.label) << ", \"occurrence\": " << key.occurrence
        << ", \"one_field\": " << (key.one_field ? "true" : "false") << ", \"latency_ms\": " << Stats(key.latency_ms)
        << ", \"bytes\": " << Stats(key.bytes) << ", \"bytes_target_met\": " << Met(s.KeyBytesMet(key)) << "}";
  }
  // Ends with a comma, so the caller must write another property after the list.
  out << "\n      ],\n";
}

// Ends without a comma or newline, as only PrintJson knows whether another program follows.
void PrintSubject(std::ostream& out, const SubjectSummary& s) {
  out << "    {\n      \"name\": " << Quoted(s.name) << ",\n      \"command\": " << Quoted(s.command)
      << ",\n      \"good_runs\": " << s.good_runs << ",\n      \"failures\": [";
  for (std::size_t i = 0; i < s.failures.size(); ++i) out << (i ? ", " : "") << Quoted(s.failures[i]);
  out << "],\n      \"exact_frame_end\": " << (s.exact ? "true" : "false")
      << ",\n      \"first_frame_ms\": " << Stats(s.first_frame_ms)
      << ",\n      \"first_frame_target_met\": " << Met(s.FirstFrameMet())
      << ",\n      \"first_frame_bytes\": " << Stats(s.first_frame_bytes) << ",\n";
  PrintKeys(out, s);
  out << "      \"shared_keys_latency_ms\": " << Stats(s.shared_latency_ms)
      << ",\n      \"shared_keys_bytes\": " << Stats(s.shared_bytes) << ",\n";
  out << "      \"idle_cpu_ms_per_s\": " << Stats(s.idle_cpu_ms_per_s)
      << ",\n      \"idle_cpu_target_met\": " << Met(s.IdleCpuMet())
      << ",\n      \"idle_wakeups_per_s\": " << Stats(s.idle_wakeups_per_s)
      << ",\n      \"idle_bytes\": " << Stats(s.idle_bytes) << ",\n      \"peak_kib\": " << Stats(s.peak_kib)
      << ",\n      \"exit_ms\": " << Stats(s.exit_ms) << ",\n      \"exit_statuses\": [";
  for (std::size_t i = 0; i < s.exit_statuses.size(); ++i) out << (i ? ", " : "") << s.exit_statuses[i];
  out << "]\n    }";
}

// A ratio of medians; JSON has no infinity, so a figure only the other
// program has at 0 is null as well.
std::string RatioNumber(std::optional<double> ratio) {
  // The optional is tested before it is read, and isfinite turns NaN into null as well as
  // infinity.
  return ratio && std::isfinite(*ratio) ? Number(*ratio) : "null";
}

// A label alone is not enough, since a script may press the same key several times; the occurrence
// tells the presses apart. The result points into `s.keys`, so it must not outlive `s`.
const KeySummary* FindKey(const SubjectSummary& s, const KeySummary& like) {
  for (const KeySummary& key : s.keys) {
    if (key.label == like.label && key.occurrence == like.occurrence) return &key;
  }
  return nullptr;
}

// The first program's medians over `other`'s, figure by figure.
void PrintRatios(std::ostream& out, const SubjectSummary& first, const SubjectSummary& other) {
  // The first program is on top of each fraction: medians of 2 ms against 4 ms give 0.5, and below
  // 1 it is ahead.
  out << "    {\"of\": " << Quoted(first.name) << ", \"to\": " << Quoted(other.name)
      << ",\n     \"first_frame_ms\": " << RatioNumber(MedianRatio(first.first_frame_ms, other.first_frame_ms))
      << ", \"first_frame_bytes\": " << RatioNumber(MedianRatio(first.first_frame_bytes, other.first_frame_bytes))
      << ",\n     \"shared_keys_latency_ms\": "
      << RatioNumber(MedianRatio(first.shared_latency_ms, other.shared_latency_ms))
      << ", \"shared_keys_bytes\": " << RatioNumber(MedianRatio(first.shared_bytes, other.shared_bytes))
      << ",\n     \"idle_cpu_ms_per_s\": " << RatioNumber(MedianRatio(first.idle_cpu_ms_per_s, other.idle_cpu_ms_per_s))
      << ", \"idle_wakeups_per_s\": " << RatioNumber(MedianRatio(first.idle_wakeups_per_s, other.idle_wakeups_per_s))
      << ", \"peak_kib\": " << RatioNumber(MedianRatio(first.peak_kib, other.peak_kib)) << ",\n     \"keys\": [";
  // The comma depends on what was written, not on an index: when the first key has no partner in
  // `other`, the next one must still open the list without a comma.
  bool any = false;
  for (const KeySummary& key : first.keys) {
    const KeySummary* theirs = FindKey(other, key);
    if (theirs == nullptr) continue;
    out << (any ? ", " : "") << "{\"label\": " << Quoted(key.label) << ", \"occurrence\": " << key.occurrence
        << ", \"latency_ms\": " << RatioNumber(MedianRatio(key.latency_ms, theirs->latency_ms))
        << ", \"bytes\": " << RatioNumber(MedianRatio(key.bytes, theirs->bytes)) << "}";
    any = true;
  }
  out << "]}";
}

}  // namespace

void PrintJson(std::ostream& out, const std::vector<SubjectSummary>& subjects, const ReportContext& context) {
  const BenchSettings& settings = context.settings;
  out << "{\n  \"terminal\": {\"rows\": " << settings.terminal.rows << ", \"columns\": " << settings.terminal.columns
      << ", \"term\": " << Quoted(settings.terminal.term) << ", \"lang\": " << Quoted(settings.terminal.lang)
      << ", \"escdelay\": " << Quoted(settings.terminal.escdelay) << "},\n  \"cores\": " << context.cores
      << ",\n  \"runs\": " << settings.runs << ",\n  \"warmup_runs\": " << settings.warmup_runs
      << ",\n  \"idle_runs\": " << settings.idle_runs << ",\n  \"idle_seconds\": " << Number(settings.idle_seconds)
      << ",\n  \"targets\": {\"first_frame_ms\": " << Number(kFirstFrameTargetMs)
      << ", \"idle_cpu_ms_per_s\": " << Number(kIdleCpuTargetMsPerS)
      << ", \"one_field_key_bytes\": " << Number(kOneFieldKeyTargetBytes) << "},\n  \"programs\": [\n";
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    if (i) out << ",\n";
    PrintSubject(out, subjects[i]);
  }
  out << "\n  ],\n  \"ratios\": [";
  // Starts at 1 so the first program is not compared with itself: three programs give two ratio
  // objects. With none or one the body does not run, so front() is not called on an empty vector.
  for (std::size_t i = 1; i < subjects.size(); ++i) {
    out << (i > 1 ? ",\n" : "\n");
    PrintRatios(out, subjects.front(), subjects[i]);
  }
  // Without ratios the bracket closes on the same line, as [].
  out << (subjects.size() > 1 ? "\n  ]\n}\n" : "]\n}\n");
}

}  // namespace tallywick::bench
