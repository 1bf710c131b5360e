// A page as text for golden files: 25 rows of characters (code page 437
// shown as UTF-8), then 25 rows of attributes, each row between "|" marks so
// that trailing blanks survive editors.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/code_page_437.h"
#include "console/page.h"

namespace tallywick {

std::string RenderPage(const Page& page);

// Compares the page with the golden file `name` line by line and names the
// lines that differ.  With the environment variable TALLYWICK_UPDATE_GOLDEN
// set, writes the page there first.
::testing::AssertionResult MatchesGoldenPage(const Page& page, std::string_view name);

}  // namespace tallywick
