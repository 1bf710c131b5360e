/*
 * Defines the shared blank pages; the empty braces leave Cell's default values.
 */
#include "console/page.h"

namespace tallywick {

const std::array<Page, kPageCount> kBlankPages{};

}  // namespace tallywick
