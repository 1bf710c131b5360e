/*
 * Turns the search part of a page's address into arguments of the form ParseOptions reads, and
 * writes the help a page shows. Fields are split at "&" first and decoded afterwards, so an
 * escaped "&" (%26) stays inside its field.
 */
#include "app/query_arguments.h"

#include "app/options.h"

namespace tallywick {

namespace {

// The -1 for any other character is what lets Decoded leave a malformed escape as it stands.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%3D" is '=', '+' a space; a '%' without two hexadecimal digits is itself.
std::string Decoded(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '+') {
      text += ' ';
    } else if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
               HexValue(field[i + 2]) >= 0) {
      // For "%3D" this is 3 * 16 + 13 = 61, the code of "=". The skip of two and the loop's own
      // step pass the whole escape, and the result isn't scanned again: "%253D" becomes "%3D".
      text += static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2]));
      i += 2;
    } else {
      text += field[i];
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> ArgumentsFromQuery(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> arguments;
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view field = query.substr(0, end);
    if (!field.empty()) arguments.push_back("--" + Decoded(field));
    // This must come before the removal below: npos + 1 wraps to 0, nothing would be removed, and
    // the last field would repeat forever.
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return arguments;
}

std::string AddressHelpText() {
  std::string text =
      "Tallywick in a web page: a full-screen RPN calculator and base-conversion tool.\n\n"
      "The page's address takes these options after a \"?\", joined by \"&\":\n";
  // HelpRow is shared with the command line; "?equipment-byte=N" needs 21 places with its indent
  // and gap, so column 22 fits it.
  for (const AddressOption& option : kAddressOptions) text += HelpRow("?" + std::string(option.field), option.help, 22);
  text +=
      "For example: tallywick.html?single-page\n"
      "\nWith no option the page starts in multi-page mode, where each screen comes back\n"
      "exactly as it was left; single-page mode redraws it at every switch.\n"
      "\nKeys: F10 switches between the calculator and the conversion screen, F9 swaps\n"
      "the calculator's key legend, Esc ends the program and the next key starts it\n"
      "again.  A click on a key's label is that key, and a right-click (or a long\n"
      "press) on a value copies it.  The Keys button under the screen shows a key\n"
      "pad (on a touch screen it is shown from the start); its Copy key copies X,\n"
      "or the four results of the conversion screen.\n";
  return text;
}

}  // namespace tallywick
