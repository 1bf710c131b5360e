// page_svg: the program's screen as an SVG picture.
//
//   page_svg [--equipment-byte=N | --single-page] [--keys=SCRIPT] [--title=TEXT] [--output=FILE]
//   page_svg --readme=DIR
//
// The first form starts the program in the given mode on the scripted
// back-end, types the keys of SCRIPT one at a time and writes the page shown
// at the end (to standard output without --output).  The second writes every
// picture of docs/pictures into DIR.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "tests/support/key_script.h"
#include "tools/page_svg/page_run.h"
#include "tools/page_svg/page_svg.h"
#include "tools/page_svg/readme_pictures.h"

namespace tallywick {
namespace {

constexpr int kUsageError = 2;

struct ToolOptions {
  std::string keys;
  std::string title;
  std::string output;
  std::string readme_dir;
  std::vector<std::string_view> program_arguments;  // for the program's own parser
};

bool TakeValue(std::string_view argument, std::string_view option, std::string& value) {
  if (!argument.starts_with(option) || argument.size() <= option.size() || argument[option.size()] != '=') {
    return false;
  }
  value = std::string(argument.substr(option.size() + 1));
  return true;
}

ToolOptions ReadToolOptions(int argc, char** argv) {
  ToolOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!TakeValue(argument, "--keys", options.keys) && !TakeValue(argument, "--title", options.title) &&
        !TakeValue(argument, "--output", options.output) &&
        !TakeValue(argument, "--readme", options.readme_dir)) {
      options.program_arguments.push_back(argument);
    }
  }
  return options;
}

std::string RenderSvg(ProgramOptions start, std::string_view keys, const PageRegion& region,
                       std::string_view title) {
  return PageSvg(RunKeys(start, testing::ParseKeyScript(keys)).visible_page, region, title);
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) std::cerr << "page_svg: cannot write " << path << "\n";
  return static_cast<bool>(file);
}

int WriteReadmePictures(const std::string& dir) {
  for (const ReadmePicture& picture : kReadmePictures) {
    const std::string svg = RenderSvg(ProgramOptions{picture.equipment_byte}, picture.keys, picture.region, picture.title);
    if (!WriteFile(dir + "/" + std::string(picture.file), svg)) return 1;
  }
  return 0;
}

int Run(int argc, char** argv) {
  const ToolOptions options = ReadToolOptions(argc, argv);
  if (!options.readme_dir.empty()) return WriteReadmePictures(options.readme_dir);
  const ParsedOptions start = ParseOptions(options.program_arguments);
  if (start.action != ParsedOptions::Action::kRun) {
    std::cerr << "page_svg: " << (start.error.empty() ? "--help and --version are the program's" : start.error)
              << "\nUsage: page_svg [--equipment-byte=N | --single-page] [--keys=SCRIPT] [--title=TEXT]"
                 " [--output=FILE]\n       page_svg --readme=DIR\n";
    return kUsageError;
  }
  const std::string svg = RenderSvg(start.program, options.keys, PageRegion{}, options.title);
  if (options.output.empty()) {
    std::cout << svg;
    return std::cout ? 0 : 1;
  }
  return WriteFile(options.output, svg) ? 0 : 1;
}

}  // namespace
}  // namespace tallywick

int main(int argc, char** argv) {
  try {
    return tallywick::Run(argc, argv);
  } catch (const tallywick::testing::KeyScriptError& error) {
    std::cerr << "page_svg: " << error.what() << "\n";
    return 2;
  }
}
