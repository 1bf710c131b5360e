/*
 * Ties a temporary home folder to the life of an object: made and filled on construction, removed
 * on destruction.
 */
#include "bench/terminal/fresh_home.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace tallywick::bench {

FreshHome::FreshHome(const std::string& model) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pty_bench-home-XXXXXX").string();
  // mkdtemp writes the final name over the X's in pattern.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a home folder in the temporary folder");
  path_ = pattern;
  if (model.empty()) return;
  std::error_code error;
  std::filesystem::copy(model, path_, std::filesystem::copy_options::recursive, error);
  if (error) {
    // The destructor does not run after a throwing constructor, so a partly copied folder is
    // removed here.
    std::filesystem::remove_all(path_, error);
    throw std::runtime_error("cannot copy the model home folder " + model);
  }
}

FreshHome::~FreshHome() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tallywick::bench
