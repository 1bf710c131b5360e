/*
 * Turns the summaries of the benchmarked programs into a text report on a stream, one column per
 * program. PrintTable writes the settings and legend, has TableRows build the rows and hands them
 * to PrintRows, which lines up the columns. The row builders share a pattern: a lambda picks a
 * figure out of a SubjectSummary, MakeRow formats it for every program, and WithRatios uses the
 * same lambda to compare the first program with the others. The order of `subjects` therefore
 * matters: the first one is the reference for ratios and the one held to the frame byte targets.
 * PrintFrames prints the sample frames instead.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/terminal/escaped_bytes.h"
#include "bench/terminal/ratio.h"
#include "bench/terminal/report.h"
#include "bench/terminal/targets.h"

namespace tallywick::bench {
namespace {

// One line of the table. `cells` and `ratios` follow the order of the subjects, so with three
// programs a row has three cells and either two ratios or none.
struct Row {
  std::string label;
  std::vector<std::string> cells;   // one per program
  std::vector<std::string> ratios;  // one per program after the first; empty: no ratio
  std::string target;
};

// `format` must take exactly one double. The result is cut to 63 characters, the room the buffer
// leaves beside the terminator.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Without a verdict the cell stays as it is, so a figure that has no target shows neither pass nor
// miss.
std::string WithVerdict(std::string cell, std::optional<bool> met) {
  if (met) cell += "  " + std::string(Verdict(*met));
  return cell;
}

// "3.21 ms (2.90..4.02)": median, then the range over the runs.
std::string Timing(const std::optional<Summary>& s) {
  if (!s) return "-";
  return Format("%.2f", s->median) + " ms (" + Format("%.2f", s->min) + ".." + Format("%.2f", s->max) + ")";
}

std::string Bytes(const std::optional<Summary>& s) {
  if (!s) return "-";
  std::string text = Format("%.0f B", s->median);
  // The range appears only when the runs differ: "17 B" when all sent 17 bytes, "17 B (17..20)"
  // when some sent more.
  if (s->min != s->max) text += " (" + Format("%.0f", s->min) + ".." + Format("%.0f", s->max) + ")";
  return text;
}

std::string Plain(const std::optional<Summary>& s, const char* format) {
  return s ? Format(format, s->median) : "-";
}

// The statuses were already reduced to distinct values, so "0" means that every recorded status
// was 0, and "0, 1" that the runs disagreed. "-" stands for no status at all.
std::string Statuses(const SubjectSummary& s) {
  std::string text;
  for (int status : s.exit_statuses) text += (text.empty() ? "" : ", ") + std::to_string(status);
  return text.empty() ? "-" : text;
}

// Keys are matched across programs by label and occurrence, in script order.
std::vector<std::pair<std::string, int>> KeyRows(const std::vector<SubjectSummary>& subjects) {
  // Keeps the order of first appearance: the first program's keys come first, then those that only
  // later programs type. Scripts "5 +" and "5 *" give the rows 5, +, *.
  std::vector<std::pair<std::string, int>> rows;
  for (const SubjectSummary& s : subjects) {
    for (const KeySummary& key : s.keys) {
      const std::pair<std::string, int> id{key.label, key.occurrence};
      if (std::find(rows.begin(), rows.end(), id) == rows.end()) rows.push_back(id);
    }
  }
  return rows;
}

// The result points into `s.keys`, so it holds only as long as that summary lives unchanged. It is
// nullptr when the program does not type this key that many times.
const KeySummary* FindKey(const SubjectSummary& s, const std::pair<std::string, int>& id) {
  for (const KeySummary& key : s.keys) {
    if (key.label == id.first && key.occurrence == id.second) return &key;
  }
  return nullptr;
}

// `cell` is called with a reference to the element of `subjects` itself, not to a copy. Callers
// rely on this when they compare addresses with subjects.front() to recognise the first program.
template <typename Cell>
Row MakeRow(std::string label, const std::vector<SubjectSummary>& subjects, std::string target, Cell cell) {
  Row row{std::move(label), {}, {}, std::move(target)};
  for (const SubjectSummary& s : subjects) row.cells.push_back(cell(s));
  return row;
}

// A ratio that could not be formed prints as "-", which keeps its column filled and the later
// ratios in their places.
std::string RatioCell(std::optional<double> ratio) {
  if (!ratio) return "-";
  return Format("%.3g", *ratio) + " " + std::string(Standing(*ratio));
}

// The first program's median of `figure` over each other program's.
template <typename Figure>
Row WithRatios(Row row, const std::vector<SubjectSummary>& subjects, Figure figure) {
  // Starts at 1 because the first program is the reference. With one program or none the body
  // never runs, so front() is not called on an empty vector.
  for (std::size_t i = 1; i < subjects.size(); ++i) {
    row.ratios.push_back(RatioCell(MedianRatio(figure(subjects.front()), figure(subjects[i]))));
  }
  return row;
}

// Nothing has two causes here: the program does not type this key, or the key has no latency in
// any good run. Both end up as "-" in the table.
std::optional<Summary> KeyLatency(const SubjectSummary& s, const KeyId& id) {
  const KeySummary* key = FindKey(s, id);
  return key ? key->latency_ms : std::nullopt;
}

std::optional<Summary> KeyBytes(const SubjectSummary& s, const KeyId& id) {
  const KeySummary* key = FindKey(s, id);
  return key ? key->bytes : std::nullopt;
}

// The table's byte target of a frame, as "<= N B", and whether the first
// program's median meets it; only tallywick has targets.
struct BytesTarget {
  std::string text;
  std::optional<double> limit;
};

BytesTarget TargetOf(const std::vector<SubjectSummary>& subjects, std::string_view key, int occurrence,
                     bool with_repeat) {
  // All three conditions must hold for a target: the frame is in the table, there is a first
  // program, and its name matches. Otherwise text and limit both stay empty, which callers read as
  // "no target".
  const FrameTarget* target = FrameTargetFor(key, occurrence);
  if (target == nullptr || subjects.empty() || subjects.front().name != "tallywick") return {};
  // For the first <F10> the limit is 753 with repeat and 1708 without, so the text is "<= 753 B
  // (calculator to conversion, REP)" or "<= 1708 B (calculator to conversion)".
  const double limit = with_repeat ? target->with_repeat : target->without_repeat;
  return {"<= " + Format("%.0f", limit) + " B (" + std::string(target->what) + (with_repeat ? ", REP)" : ")"), limit};
}

// Compares the unrounded median with the limit, and a median equal to the limit passes.
// KeyTableRows does not use this, since it has to merge two targets into one verdict.
std::string BytesWithTarget(const std::optional<Summary>& bytes, const BytesTarget& target) {
  if (!bytes || !target.limit) return Bytes(bytes);
  return WithVerdict(Bytes(bytes), bytes->median <= *target.limit);
}

// Gives two rows per key, latency and then bytes, for the union of all programs' keys. A program
// without the key gets "-" in both.
std::vector<Row> KeyTableRows(const std::vector<SubjectSummary>& subjects, bool with_repeat) {
  std::vector<Row> rows;
  for (const auto& id : KeyRows(subjects)) {
    // One program marking the key as one-field is enough for the label and the target text. The
    // verdict further down still depends on each program's own mark.
    bool one_field = false;
    for (const SubjectSummary& s : subjects) {
      if (const KeySummary* key = FindKey(s, id)) one_field = one_field || key->one_field;
    }
    // The occurrence is shown from the second one on: "key <F10>", then "key <F10> #2".
    std::string label = "key " + id.first + (id.second > 1 ? " #" + std::to_string(id.second) : "");
    if (one_field) label += " (one field)";
    const auto latency = [&](const SubjectSummary& s) { return KeyLatency(s, id); };
    const auto bytes = [&](const SubjectSummary& s) { return KeyBytes(s, id); };
    rows.push_back(WithRatios(
        MakeRow(label, subjects, "", [&](const SubjectSummary& s) { return Timing(latency(s)); }), subjects, latency));
    const BytesTarget target = TargetOf(subjects, id.first, id.second, with_repeat);
    // The text repeats kOneFieldKeyTargetBytes by hand, so the two have to change together. A
    // one-field key that also has a frame target shows both, as in "< 100 B, <= 8 B (digit
    // starting a number)".
    std::string target_text = one_field ? "< 100 B" : "";
    if (!target.text.empty()) target_text += (target_text.empty() ? "" : ", ") + target.text;
    rows.push_back(WithRatios(MakeRow("  bytes", subjects, target_text,
                                      [&](const SubjectSummary& s) {
                                        const KeySummary* key = FindKey(s, id);
                                        if (key == nullptr) return std::string("-");
                                        // One verdict for both targets: every one met.
                                        std::optional<bool> met = s.KeyBytesMet(*key);
                                        // The frame target applies to the first program alone; the
                                        // others keep just their one-field verdict, if they have
                                        // one.
                                        if (&s == &subjects.front() && target.limit) {
                                          const bool frame_met = key->bytes && key->bytes->median <= *target.limit;
                                          // value_or(true) lets the frame target decide alone when
                                          // there is no one-field verdict. With both, a limit of 8
                                          // and a median of 9 give a miss although 9 is far below
                                          // 100.
                                          met = met.value_or(true) && frame_met;
                                        }
                                        return WithVerdict(Bytes(key->bytes), met);
                                      }),
                              subjects, bytes));
  }
  return rows;
}

std::vector<Row> SharedTableRows(const std::vector<SubjectSummary>& subjects) {
  const auto latency = [](const SubjectSummary& s) { return s.shared_latency_ms; };
  const auto bytes = [](const SubjectSummary& s) { return s.shared_bytes; };
  // With a single program there is nobody to share keys with, so the label speaks of all keys.
  const char* label = subjects.size() > 1 ? "shared keys, sum per run" : "all keys, sum per run";
  return {WithRatios(MakeRow(label, subjects, "",
                             [&](const SubjectSummary& s) { return Timing(latency(s)); }),
                     subjects, latency),
          WithRatios(MakeRow("  bytes", subjects, "", [&](const SubjectSummary& s) { return Bytes(bytes(s)); }),
                     subjects, bytes)};
}

std::vector<Row> FirstFrameRows(const std::vector<SubjectSummary>& subjects, bool with_repeat) {
  // The first frame is filed in the target table under the empty key, occurrence 1.
  const BytesTarget target = TargetOf(subjects, "", 1, with_repeat);
  const auto time = [](const SubjectSummary& s) { return s.first_frame_ms; };
  const auto bytes = [](const SubjectSummary& s) { return s.first_frame_bytes; };
  // The time verdict is given for every program, while the byte verdict below goes to the first
  // one only. "< 20 ms" restates kFirstFrameTargetMs and must follow it.
  return {WithRatios(MakeRow("first frame", subjects, "< 20 ms",
                             [&](const SubjectSummary& s) { return WithVerdict(Timing(time(s)), s.FirstFrameMet()); }),
                     subjects, time),
          WithRatios(MakeRow("  bytes", subjects, target.text,
                             [&](const SubjectSummary& s) {
                               return &s == &subjects.front() ? BytesWithTarget(bytes(s), target) : Bytes(bytes(s));
                             }),
                     subjects, bytes)};
}

// These cells show the median without a range. CPU time is the one figure here with a target; its
// text restates kIdleCpuTargetMsPerS.
std::vector<Row> IdleAndMemoryRows(const std::vector<SubjectSummary>& subjects) {
  const auto cpu = [](const SubjectSummary& s) { return s.idle_cpu_ms_per_s; };
  const auto wakeups = [](const SubjectSummary& s) { return s.idle_wakeups_per_s; };
  const auto bytes = [](const SubjectSummary& s) { return s.idle_bytes; };
  const auto peak = [](const SubjectSummary& s) { return s.peak_kib; };
  return {WithRatios(MakeRow("idle CPU (ms per s)", subjects, "< 1 ms/s",
                             [&](const SubjectSummary& s) { return WithVerdict(Plain(cpu(s), "%.3f"), s.IdleCpuMet()); }),
                     subjects, cpu),
          WithRatios(MakeRow("idle wake-ups (per s)", subjects, "",
                             [&](const SubjectSummary& s) { return Plain(wakeups(s), "%.1f"); }),
                     subjects, wakeups),
          WithRatios(MakeRow("bytes sent while idle", subjects, "",
                             [&](const SubjectSummary& s) { return Plain(bytes(s), "%.0f"); }),
                     subjects, bytes),
          WithRatios(MakeRow("peak memory (VmHWM)", subjects, "",
                             [&](const SubjectSummary& s) { return Plain(peak(s), "%.0f KiB"); }),
                     subjects, peak)};
}

std::vector<Row> TableRows(const std::vector<SubjectSummary>& subjects, bool with_repeat) {
  std::vector<Row> rows;
  rows.push_back(MakeRow("good runs", subjects, "", [](const SubjectSummary& s) { return std::to_string(s.good_runs); }));
  // The order in the braces is the order of the sections in the printed table. The rows pushed
  // before and after the loop bypass WithRatios, as run counts and exit statuses have no
  // meaningful ratio.
  for (const std::vector<Row>& part : {FirstFrameRows(subjects, with_repeat), KeyTableRows(subjects, with_repeat),
                                       SharedTableRows(subjects), IdleAndMemoryRows(subjects)}) {
    rows.insert(rows.end(), part.begin(), part.end());
  }
  rows.push_back(MakeRow("exit status after exit key", subjects, "",
                         [](const SubjectSummary& s) { return Statuses(s) + " (" + s.exit_key + ")"; }));
  return rows;
}

void PrintRows(std::ostream& out, const std::vector<std::string>& header, const std::vector<Row>& rows) {
  // Two passes: the first finds the widest text of each column, the second prints. All cells must
  // be measured before the first line goes out.
  std::vector<std::size_t> widths(header.size(), 0);
  auto widen = [&](std::size_t column, const std::string& text) { widths[column] = std::max(widths[column], text.size()); };
  for (std::size_t c = 0; c < header.size(); ++c) widen(c, header[c]);
  // A row without ratios leaves their columns blank.
  const std::size_t programs = rows.empty() ? 0 : rows.front().cells.size();
  auto cells_of = [&](const Row& row) {
    std::vector<std::string> cells{row.label};
    cells.insert(cells.end(), row.cells.begin(), row.cells.end());
    // Blanks stand in for missing ratios so that the target stays in the last column. Writing i +
    // 1 < programs instead of subtracting keeps the unsigned count from wrapping when there are no
    // rows.
    for (std::size_t i = 0; i + 1 < programs; ++i) cells.push_back(i < row.ratios.size() ? row.ratios[i] : "");
    cells.push_back(row.target);
    return cells;
  };
  for (const Row& row : rows) {
    const std::vector<std::string> cells = cells_of(row);
    for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) widen(c, cells[c]);
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      text += cells[c];
      // The width is at least the size of any cell in the column, so the subtraction cannot wrap.
      // The 3 is the gap between columns; the last column gets no padding.
      if (c + 1 < cells.size()) text += std::string(widths[c] - cells[c].size() + 3, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  };
  line(header);
  for (const Row& row : rows) line(cells_of(row));
}

// The keys every program types, as a script.
std::string SharedKeyText(const std::vector<SubjectSummary>& subjects) {
  std::string text;
  for (const auto& id : KeyRows(subjects)) {
    // Occurrences count too: if one program types <F10> twice and another once, <F10> is listed
    // once. Shared keys all occur in the first program's script, so they come out in its order.
    const bool everywhere = std::all_of(subjects.begin(), subjects.end(),
                                        [&](const SubjectSummary& s) { return FindKey(s, id) != nullptr; });
    if (everywhere) text += (text.empty() ? "" : " ") + id.first;
  }
  return text;
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<SubjectSummary>& subjects, const ReportContext& context) {
  const BenchSettings& settings = context.settings;
  out << "Pseudo-terminal benchmark: " << settings.terminal.columns << "x" << settings.terminal.rows
      << ", TERM=" << settings.terminal.term << ", LANG=" << settings.terminal.lang
      << ", ESCDELAY=" << settings.terminal.escdelay
      << (settings.terminal.as_xterm ? ", as in xterm (XTERM_VERSION set: REP)" : ", as in no terminal in particular (no REP)")
      << "\n";
  out << "machine: " << context.cores << " cores; " << settings.runs << " runs per program (+" << settings.warmup_runs
      << " warm-up), idle " << settings.idle_seconds << " s in " << settings.idle_runs << " of them\n";
  for (const SubjectSummary& s : subjects) {
    out << s.name << ": " << s.command << "; end of frame: "
        << (s.exact ? "program waits for input" : "quiet window (not exact)") << "\n";
    for (const std::string& failure : s.failures) out << "  failed run: " << failure << "\n";
  }
  out << "times: median (min..max); bytes: median (min..max when they vary)\n";
  if (subjects.size() > 1) {
    out << "shared keys (typed by every program): " << SharedKeyText(subjects) << "\n";
    out << "ratios: " << subjects.front().name << "'s median over the other's; below 1 " << subjects.front().name
        << " is ahead (less time, bytes, CPU, memory)\n";
  }
  out << "\n";
  // The header must match the cells PrintRows builds: label, programs, ratios, target. Programs A
  // and B give "figure", "A", "B", "A/B", "target".
  std::vector<std::string> header{"figure"};
  for (const SubjectSummary& s : subjects) header.push_back(s.name);
  for (std::size_t i = 1; i < subjects.size(); ++i) header.push_back(subjects.front().name + "/" + subjects[i].name);
  header.push_back("target");
  // The setting that makes the terminal pose as xterm also selects the byte limits with repeat.
  PrintRows(out, header, TableRows(subjects, settings.terminal.as_xterm));
}

// The byte counts are those of the raw samples, not of the longer escaped text. A program without
// a good run has empty samples and shows 0 bytes.
void PrintFrames(std::ostream& out, const std::vector<SubjectSummary>& subjects) {
  for (const SubjectSummary& s : subjects) {
    out << "\n== " << s.name << ": first frame, " << s.first_frame_sample.size() << " bytes\n"
        << EscapedBytes(s.first_frame_sample) << "\n";
    for (const KeySummary& key : s.keys) {
      out << "== " << s.name << ": key " << key.label << ", " << key.sample.size() << " bytes\n"
          << EscapedBytes(key.sample) << "\n";
    }
  }
}

}  // namespace tallywick::bench
