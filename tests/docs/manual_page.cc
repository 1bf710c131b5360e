/*
 * Reads a roff manual page into plain text plus an index of its sections, subsections and item
 * tags, which tests then query. Each source line goes through ReadLine, which splits off a macro
 * name, then LineSource, which gives the text the line shows, then ResolveEscapes, which turns
 * escapes into characters. Parse drives this line by line and carries the current section, the
 * subsection and a pending tag from one line to the next. Sections are kept as offsets into the
 * one text buffer, so Parse may only append to it.
 */
#include "tests/docs/manual_page.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tallywick {
namespace {

// The named characters the page uses, as UTF-8.
const std::map<std::string, std::string, std::less<>>& NamedCharacters() {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"en", "\u2013"}, {"em", "\u2014"}, {"dq", "\""},     {"ua", "\u2191"}, {"<-", "\u2190"},
      {"->", "\u2192"}, {"sr", "\u221A"}, {"S2", "\u00B2"}, {"+-", "\u00B1"}, {"aq", "'"},
  };
  return names;
}

// One argument of a macro line: a word, or a "quoted string".
std::vector<std::string> SplitArguments(std::string_view line) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    // Trailing blanks end here; without this check they would add an empty argument.
    if (i >= line.size()) break;
    std::string argument;
    // Quotes keep blanks inside one argument, and "" gives an empty one. A quote that is never
    // closed runs to the end of the line.
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) argument += line[i];
      ++i;
    } else {
      for (; i < line.size() && line[i] != ' '; ++i) argument += line[i];
    }
    arguments.push_back(argument);
  }
  return arguments;
}

struct MacroLine {
  std::string name;  // "" for a text line
  std::vector<std::string> arguments;
  std::string text;  // a text line
};

MacroLine ReadLine(std::string_view line) {
  // Only a dot or an apostrophe in the first column makes a macro line, so a text line can begin
  // with a dot when \& stands before it.
  if (line.empty() || (line[0] != '.' && line[0] != '\'')) return {"", {}, std::string(line)};
  line.remove_prefix(1);
  const std::size_t space = line.find(' ');
  MacroLine macro{std::string(line.substr(0, space)), {}, ""};
  if (space != std::string_view::npos) macro.arguments = SplitArguments(line.substr(space + 1));
  return macro;
}

// The fonts of the font macros: .B all bold, .BI bold and italic by turns...
bool IsFontMacro(std::string_view name) {
  return name == "B" || name == "I" || name == "BI" || name == "IB" || name == "BR" || name == "RB" ||
         name == "IR" || name == "RI";
}

// A font macro line as text: each argument wrapped in its font's escapes.
std::string FontMacroText(const MacroLine& macro) {
  // The letters of a two-letter macro take turns: .BI with a, b and c gives \fBa\fR\fIb\fR\fBc\fR,
  // with no space between. One-letter macros put a space between arguments, outside the font
  // escapes.
  const std::string& name = macro.name;
  std::string text;
  for (std::size_t i = 0; i < macro.arguments.size(); ++i) {
    const char font = name.size() == 1 ? name[0] : name[i % 2];
    if (name.size() == 1 && i > 0) text += ' ';
    text += std::string("\\f") + font + macro.arguments[i] + "\\fR";
  }
  return text;
}

// The text a line adds to the page, in roff source form; "" for a request
// that shows no text.
std::string LineSource(const MacroLine& macro) {
  // An empty result has a meaning to Parse: the line adds nothing to the page and leaves a pending
  // tag waiting.
  if (macro.name.empty()) return macro.text;
  if (IsFontMacro(macro.name)) return FontMacroText(macro);
  if (macro.name == "SH" || macro.name == "SS") {
    std::string text;
    for (const std::string& argument : macro.arguments) text += (text.empty() ? "" : " ") + argument;
    return text;
  }
  return "";
}

std::string Trimmed(std::string text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  const std::size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

}  // namespace

// Walks the text once and builds `piece` for each escape. The font is tracked only within one
// call, starting upright, so an italic run does not carry over to the next line. With
// `upright_only`, "\fBF1\fR \fIn\fR" gives "F1 ", whose last blank Parse trims.
std::string ResolveEscapes(std::string_view text, bool upright_only) {
  std::string out;
  bool italic = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has no code after it and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      if (!(upright_only && italic)) out += text[i];
      continue;
    }
    const char code = text[++i];
    std::string piece;
    if (code == 'f' && i + 1 < text.size()) {
      const char font = text[++i];
      if (font == 'I') italic = true;
      // \fP counts as upright here, whatever font came before. A font letter not named in these
      // two lines leaves the italic state alone.
      if (font == 'B' || font == 'R' || font == 'P') italic = false;
    } else if (code == '(' && i + 2 < text.size()) {
      const std::string name(text.substr(i + 1, 2));
      const auto named = NamedCharacters().find(name);
      // A name that is not in the table stays in its source form, so it shows up in the text
      // instead of vanishing.
      piece = named != NamedCharacters().end() ? named->second : "\\(" + name;
      // Moves to the second letter of the name; the loop's own ++i then steps past it.
      i += 2;
    } else if (code == '[') {
      const std::size_t end = text.find(']', i);
      piece = "\\" + std::string(text.substr(i, end - i + 1));
      i = end;
    } else if (code == '-') {
      piece = "-";
    } else if (code == 'e') {
      piece = "\\";
    } else if (code == '~' || code == ' ') {
      piece = " ";
    } else if (code != '&' && code != 'c') {
      // \& and \c leave nothing behind. Any other code not handled above, and an \f or \( cut
      // short by the end of the text, keeps its backslash.
      piece = std::string("\\") + code;
    }
    if (!(upright_only && italic)) out += piece;
  }
  return out;
}

const ManualPage& ManualPage::Project() {
  // Loaded on the first call and shared from then on, so the reference stays valid between tests.
  // If Load throws, the page stays unset and the next call tries again.
  static const ManualPage page = Load(TALLYWICK_DOCS_DIR "/tallywick.1");
  return page;
}

ManualPage ManualPage::Load(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream source;
  source << file.rdbuf();
  return Parse(source.str());
}

ManualPage ManualPage::Parse(std::string_view source) {
  ManualPage page;
  std::string section, subsection;
  bool tag_next = false;
  std::istringstream lines{std::string(source)};
  for (std::string line; std::getline(lines, line);) {
    const MacroLine macro = ReadLine(line);
    if (macro.name == "TH") {
      // The title words are kept apart and never reach the page text.
      page.title_words_ = macro.arguments;
      continue;
    }
    if (macro.name == "\\\"") continue;  // a comment
    if (macro.name == "SH") {
      // A section ends where the next heading begins, so the open one must be closed before the
      // new one is pushed.
      if (!page.sections_.empty()) page.sections_.back().end = page.text_.size();
      section = LineSource(macro);
      // Tags that come before the new section's first .SS must carry "", not the last subsection
      // of the section before.
      subsection.clear();
      // The offset is taken before the heading itself is added to the text, so a section's text
      // begins with its own heading.
      page.sections_.push_back({section, page.text_.size(), std::string::npos});
    } else if (macro.name == "SS") {
      subsection = LineSource(macro);
      page.subsections_.emplace_back(section, subsection);
    }
    const std::string source_text = LineSource(macro);
    // The tag is the first line after .TP that shows text; requests in between that show none do
    // not use it up.
    if (tag_next && !source_text.empty()) {
      page.tags_.push_back({section, subsection, Trimmed(ResolveEscapes(source_text)),
                            Trimmed(ResolveEscapes(source_text, true))});
      tag_next = false;
    }
    if (macro.name == "TP") tag_next = true;
    // Each source line stays a line of its own; lines are not filled into paragraphs as a
    // formatter would do.
    if (!source_text.empty()) page.text_ += ResolveEscapes(source_text) + "\n";
  }
  // The last section has no heading after it to close it.
  if (!page.sections_.empty()) page.sections_.back().end = page.text_.size();
  return page;
}

// Takes the tags of all subsections together. To get only those before the first .SS, call the
// other overload with an empty subsection.
std::vector<ManualTag> ManualPage::TagsOf(std::string_view section) const {
  std::vector<ManualTag> found;
  for (const ManualTag& tag : tags_) {
    if (tag.section == section) found.push_back(tag);
  }
  return found;
}

std::vector<ManualTag> ManualPage::TagsOf(std::string_view section, std::string_view subsection) const {
  std::vector<ManualTag> found;
  for (const ManualTag& tag : tags_) {
    if (tag.section == section && tag.subsection == subsection) found.push_back(tag);
  }
  return found;
}

std::vector<std::string> ManualPage::SubsectionsOf(std::string_view section) const {
  std::vector<std::string> found;
  for (const auto& [in_section, name] : subsections_) {
    if (in_section == section) found.push_back(name);
  }
  return found;
}

// The first section of that name wins, and an unknown name gives "".
std::string ManualPage::SectionText(std::string_view section) const {
  for (const SectionSpan& span : sections_) {
    if (span.name == section) return text_.substr(span.begin, span.end - span.begin);
  }
  return "";
}

}  // namespace tallywick
