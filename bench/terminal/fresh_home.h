// A home folder of its own for one run of a program that keeps state there
// (a calculator that saves its stack on exit would otherwise start the next
// run with the last one's results).
#pragma once

#include <string>

namespace tallywick::bench {

class FreshHome {
 public:
  // Makes a new, empty folder in the temporary folder and copies the
  // contents of `model` into it when `model` is not empty. Throws
  // std::runtime_error when it cannot.
  explicit FreshHome(const std::string& model);
  ~FreshHome();
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tallywick::bench
