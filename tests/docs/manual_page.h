// The manual page read back for tests: its sections and subsections, the tags
// of its .TP items, and its text with the roff escapes resolved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallywick {

// The tag of one .TP item.
struct ManualTag {
  std::string section;     // "KEYS"
  std::string subsection;  // "Calculator", or "" before the first .SS
  std::string text;        // "F1 n": every font
  std::string upright;     // "F1": the italic parts (the placeholders) left out
};

class ManualPage {
 public:
  // The project's own page, docs/tallywick.1, read once.
  static const ManualPage& Project();
  static ManualPage Load(const std::string& path);
  static ManualPage Parse(std::string_view source);

  // The words of the .TH line: name, section, date, source, manual.
  const std::vector<std::string>& TitleWords() const { return title_words_; }
  // Every .TP tag, in order.
  const std::vector<ManualTag>& Tags() const { return tags_; }
  // The tags of one section (and subsection, when given).
  std::vector<ManualTag> TagsOf(std::string_view section) const;
  std::vector<ManualTag> TagsOf(std::string_view section, std::string_view subsection) const;
  // The subsections of a section, in order.
  std::vector<std::string> SubsectionsOf(std::string_view section) const;
  // The text of the whole page, or of one section, as a reader sees it.
  const std::string& Text() const { return text_; }
  std::string SectionText(std::string_view section) const;

 private:
  struct SectionSpan {
    std::string name;
    std::size_t begin, end;  // in text_
  };
  std::vector<std::string> title_words_;
  std::vector<ManualTag> tags_;
  std::vector<SectionSpan> sections_;
  std::vector<std::pair<std::string, std::string>> subsections_;  // section, subsection
  std::string text_;
};

// The roff escapes of `text` resolved: \- is '-', \(en '–', \(dq '"', font
// changes vanish; with `upright_only`, italic runs are left out.
std::string ResolveEscapes(std::string_view text, bool upright_only = false);

}  // namespace tallywick
