#include "bench/terminal/default_subject.h"

namespace tallywick::bench {

std::string BuiltTallywick() {
#ifdef TALLYWICK_BINARY
  return TALLYWICK_BINARY;
#else
  return {};
#endif
}

Subject TallywickSubject(const std::string& binary) {
  Subject subject;
  subject.name = "tallywick";
  subject.argv = {binary};
  subject.ready_text = "Press any key to continue";
  subject.keys = ParseKeyScript("<Space> @5 <Enter> @3 + 2 * 4 @2 <F10> <F10>");
  subject.exit_key = ParseKey("<Esc>");
  return subject;
}

}  // namespace tallywick::bench
