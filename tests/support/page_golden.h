// A page as text for golden files: 25 rows of characters (code page 437
// shown as UTF-8), then 25 rows of attribute marks (see AttributeMark), each
// row between "|" marks so that trailing blanks survive editors.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/page.h"

namespace tallywick::testing {

std::string RenderPage(const Page& page);

// The two pages compared cell by cell; a failure names the first cell that
// differs and the rendered lines that differ.
::testing::AssertionResult SamePage(const Page& actual, const Page& expected);

// Compares the page with the golden file at `path` in the same way.  With
// the environment variable TALLYWICK_UPDATE_GOLDEN set, writes the page
// there first.
::testing::AssertionResult MatchesGoldenPage(const Page& page, const std::string& path);

}  // namespace tallywick::testing
