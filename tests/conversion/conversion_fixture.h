// A conversion screen on a scripted console, without the rest of the program:
// the menu runs until the script is used up.  What the dispatcher would do is
// done here in its smallest form: an error is recorded and the menu entered
// again; an F10 switch is counted and the menu entered again.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_common/display_pages.h"
#include "console/scripted_backend.h"
#include "app/continue_at.h"
#include "console/program_end.h"
#include "conversion/conversion.h"
#include "tests/support/page_text.h"

namespace tallywick {

class ConversionFixture : public ::testing::Test {
 protected:
  ConversionFixture() {
    backend.Attach(&console);
    console.SetPages(ConversionPage, ConversionPage);
    conversion.DrawConversionScreen();
  }

  // Types `keys` as one chunk and runs the menu until they are used up.
  // Returns the exit status (kScriptUsedUp unless Esc ended the program).
  int Run(std::string_view keys) {
    backend.TypeText(keys);
    return Run();
  }
  int Run() {
    for (;;) {
      try {
        conversion.ConversionMenu();
      } catch (const RaisedError& error) {
        errors.push_back(error.code);
      } catch (const ContinueAt&) {
        ++switches;
      } catch (const ProgramEnd& end) {
        return end.status;
      }
    }
  }

  // F10 continues at the menu, as a switch to the calculator and straight
  // back would.
  void AttachSwitch() {
    console.SetKeyTrapHandler(10, [] { throw ContinueAt{Place::kConversionMenu}; });
  }

  // The characters of one row of the conversion page, columns from..to.
  std::string Text(int row, int from, int to) const {
    return testing::RowText(console.PageCells(ConversionPage), row, from, to);
  }
  std::uint8_t AttributeAt(int row, int column) const {
    return console.PageCells(ConversionPage)[CellIndex(row, column)].attribute;
  }

  ScriptedBackend backend;
  Console console{backend};
  Conversion conversion{console};
  std::vector<ErrorCode> errors;  // codes raised, in order
  int switches = 0;               // F10 switches
};

// `text` padded with blanks to `width` characters.
inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

inline std::string Repeat(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

}  // namespace tallywick
