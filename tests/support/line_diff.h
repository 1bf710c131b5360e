// The lines in which two texts differ, for failure messages: golden pages
// against pages, a terminal's rows against the rows expected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallywick::testing {

using Lines = std::vector<std::string>;

Lines SplitLines(std::string_view text);

// "" when alike; else for each line that differs (numbered from 1, named
// `unit`): "row 3\n  expected: ...\n  actual:   ...\n", "(none)" standing for
// a line one side lacks.
std::string LineDifferences(const Lines& expected, const Lines& actual, std::string_view unit = "line");

}  // namespace tallywick::testing
