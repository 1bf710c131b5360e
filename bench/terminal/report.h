// The benchmark's reports: a table for people, JSON for tools, and the raw
// frames for finding out where the bytes go.
#pragma once

#include <ostream>
#include <vector>

#include "bench/terminal/subject.h"
#include "bench/terminal/summary.h"

namespace tallywick::bench {

struct ReportContext {
  BenchSettings settings;
  long cores = 0;
};

// One column per program, side by side, with pass or miss at each target.
void PrintTable(std::ostream& out, const std::vector<SubjectSummary>& subjects, const ReportContext& context);

void PrintJson(std::ostream& out, const std::vector<SubjectSummary>& subjects, const ReportContext& context);

// The bytes of the first frame and of each key's frame, control bytes escaped.
void PrintFrames(std::ostream& out, const std::vector<SubjectSummary>& subjects);

}  // namespace tallywick::bench
