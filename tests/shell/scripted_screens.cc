/*
 * Plays a key script through the whole program during construction, then gives tests the shown
 * cells and numbers as plain text.
 */
#include "tests/shell/scripted_screens.h"

#include "numtext/numtext.h"
#include "tests/support/key_script.h"

namespace tallywick {
namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone has no first or last character to cut between.
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

ScriptedScreens::ScriptedScreens(std::string_view script) {
  backend_.Attach(&console_);
  // The blank goes ahead of the script to dismiss the title, so scripts start after it.
  backend_.Type({CharacterKey(' ')});
  for (const KeyCode& key : testing::ParseKeyScript(script)) backend_.Type({key});
  status_ = program_.Run();
}

std::string ScriptedScreens::ShownText(int row, int first, int last) const {
  const Page& page = console_.PageCells(console_.VisiblePage());
  std::string text;
  for (int column = first; column <= last; ++column) text += static_cast<char>(page[CellIndex(row, column)].code);
  return Trimmed(text);
}

std::string PlainText(Double value) {
  std::string text = NumberText(value);
  // Only a leading blank goes; a minus sign stays, so "-5" is unchanged.
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace tallywick
