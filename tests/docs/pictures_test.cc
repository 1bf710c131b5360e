// The pictures in docs/pictures are what the program shows now.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "console/scripted_backend.h"
#include "tests/support/key_script.h"
#include "tools/page_svg/page_run.h"
#include "tools/page_svg/page_svg.h"
#include "tools/page_svg/readme_pictures.h"

namespace tallywick {

// A picture names itself by its file in the test output.
void PrintTo(const ReadmePicture& picture, std::ostream* os) { *os << picture.file; }

namespace {

const std::filesystem::path kPicturesDir = TALLYWICK_DOCS_DIR "/pictures";

std::string FileText(const std::filesystem::path& path) {
  // Binary mode keeps line endings as they are on disk, so a file with other line endings counts
  // as different. A file that cannot be opened reads as "".
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first line where two texts differ, for the failure message.
std::string FirstDifference(const std::string& committed, const std::string& rendered) {
  std::istringstream a(committed), b(rendered);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    // Texts that differ only in a final newline also end here with "", as getline yields the same
    // lines for both. The test compares the whole texts itself, so it still fails then.
    if (!more_a && !more_b) return "";
    if (line_a != line_b || more_a != more_b) {
      return "line " + std::to_string(line) + ": committed \"" + (more_a ? line_a : "<end>") + "\", rendered \"" +
             (more_b ? line_b : "<end>") + "\"";
    }
  }
}

class CommittedPictureTest : public ::testing::TestWithParam<ReadmePicture> {};

TEST_P(CommittedPictureTest, IsWhatTheProgramShowsNow) {
  const ReadmePicture& picture = GetParam();
  const std::filesystem::path path = kPicturesDir / picture.file;
  // ASSERT stops here; otherwise a missing file would read as empty and be reported as stale.
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing: run make pictures";
  const PageRun run = RunKeys(ProgramOptions{picture.equipment_byte}, testing::ParseKeyScript(picture.keys));
  // A picture must show a program still waiting for its next key, so the run has to end because
  // the script is used up.
  EXPECT_EQ(run.status, kScriptUsedUp) << "the keys of " << picture.file << " end the program";
  const std::string rendered = PageSvg(run.visible_page, picture.region, picture.title);
  const std::string committed = FileText(path);
  // Comparing inside EXPECT_TRUE keeps two whole SVG files out of the failure output; only the
  // first differing line is shown.
  EXPECT_TRUE(committed == rendered) << path << " is stale (run make pictures); "
                                     << FirstDifference(committed, rendered);
}

INSTANTIATE_TEST_SUITE_P(Readme, CommittedPictureTest, ::testing::ValuesIn(kReadmePictures),
                         [](const ::testing::TestParamInfo<ReadmePicture>& case_info) {
                           std::string name;
                           for (char c : case_info.param.file.substr(0, case_info.param.file.find('.'))) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so "a-b.svg" becomes "a_b". Two files that come out alike
                             // would clash. The cast is needed because isalnum is undefined for
                             // negative values.
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

// The other direction of the test above: a picture dropped from kReadmePictures must leave the
// folder too. Files with another extension are passed over, and subfolders are not entered.
TEST(CommittedPicturesTest, EveryPictureInTheFolderIsOneTheToolRenders) {
  std::set<std::string> known;
  for (const ReadmePicture& picture : kReadmePictures) known.emplace(picture.file);
  for (const auto& entry : std::filesystem::directory_iterator(kPicturesDir)) {
    if (entry.path().extension() == ".svg") {
      EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path() << " is rendered by nothing";
    }
  }
}

}  // namespace
}  // namespace tallywick
