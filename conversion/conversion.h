// The conversion screen: one number typed in decimal, hexadecimal, binary or
// octal and shown in all four, with its 16-bit two's complement on demand.
//
// ConversionMenu never returns.  It is left by exceptions only: ContinueAt
// from the F10 handler, RaisedError 206 to 208 from a conversion, and
// ProgramEnd from Esc (or from a test script that is used up).
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/base_entry.h"
#include "conversion/conversion_state.h"

namespace tallywick {

class Conversion {
 public:
  explicit Conversion(Console& console);

  // The menu loop: " Enter Choice " on row 10, one key, its action, again.
  [[noreturn]] void ConversionMenu();
  // Clears the active page and draws the template (no results).
  void DrawConversionScreen();
  // Writes the four texts into the result fields of rows 15 and 17, each a
  // copy field of its plain form; the page copies as the four result lines.
  void ShowConversion();

  ConversionState& State() { return state_; }
  const ConvEntryState& Entry() const { return entry_; }

  // Shows a message of the error trap centred on the error row, in reverse
  // video, until the next one-character key.
  void ShowConvError(std::string_view message);

  // ConvErrorShown: set by ShowConvError; the next one-character key blanks
  // the message and clears it.
  bool conv_error_shown = false;
  // The message the error row shows ("" while none): gone when it is blanked
  // and when the page is drawn anew.
  const std::string& ShownConvError() const { return shown_conv_error_; }

 private:
  // --- menu and digit entry -------------------------------------------------
  void RunMenuChoice(char key);
  void ReadEntryKey();
  bool HandleControlKey(char key);
  void EraseEcho();
  void BlankConvError();
  void EnterDecimal();
  void EnterHex();
  void EnterBinary();
  void EnterOctal();
  void RunEntry(const BaseEntry& base);
  void OpenEntry(const BaseEntry& base);
  void Echo(EntryEcho echo);
  void EchoGroupedBinary();
  void FinishEntry(EntryMode mode);
  std::string& BaseText(EntryMode mode);

  // --- conversions ------------------------------------------------------------
  void ConvertFromDecimal(const std::string& text);
  void ConvertFromHex(const std::string& text);
  void ConvertFromBinary(const std::string& grouped);
  void ConvertFromOctal(const std::string& text);
  void ToggleComplement();

  // --- writing ---------------------------------------------------------------
  void WriteAt(int row, int column, std::string_view text);
  void BlankAt(int row, int column, int count);
  void WriteNumberAt(int row, int column, std::string_view text);

  Console& console_;
  ConversionState state_;  // the number in its four texts
  ConvEntryState entry_;   // the entry being typed
  std::string shown_conv_error_;
};

}  // namespace tallywick
