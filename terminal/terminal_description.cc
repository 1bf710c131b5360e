/*
 * Tries terminfo entries in order until one can move the cursor, and gathers from it the strings
 * that hand the screen back. Each trial loads an entry, copies what is needed out of it and
 * unloads it, so none stays current afterwards. Mouse reporting is judged apart from this, by the
 * type's name first and the entry's kmous last.
 */
#include "terminal/terminal_description.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include <algorithm>

#include "terminal/terminal_error.h"

namespace tallywick {

namespace {

enum class Usable { kMissing, kNoCursorAddressing, kYes };

// The capability's value, or "" when the entry does not have it.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and -1 for a name that is not a string
  // capability; neither may be read as text.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Loads `name` as the current description; on success `chosen` is filled in.
Usable TryDescription(const std::string& name, int out_fd, TerminalDescription& chosen) {
  int status = 0;
  // With a status pointer passed, setupterm returns an error for a missing entry; with null it
  // would print a message and exit the program.
  if (setupterm(name.c_str(), out_fd, &status) != OK) return Usable::kMissing;
  const bool can_move = !StringCapability("cup").empty();
  const std::string enter_alternate = StringCapability("smcup");
  const std::string leave_alternate = StringCapability("rmcup");
  const bool alternate_screen = !enter_alternate.empty() && !leave_alternate.empty();
  chosen.clear_at_end = alternate_screen ? std::string() : WithoutPadding(StringCapability("clear"));
  chosen.leave = WithoutPadding(StringCapability("sgr0") + StringCapability("cnorm")) +
                 (alternate_screen ? WithoutPadding(leave_alternate) : chosen.clear_at_end);
  chosen.has_mouse = !StringCapability("kmous").empty();
  // Frees the entry that tigetstr's pointers lead into, so it comes after the last string is
  // copied.
  del_curterm(cur_term);
  return can_move ? Usable::kYes : Usable::kNoCursorAddressing;
}

}  // namespace

std::vector<std::string> DescriptionCandidates(std::string_view term) {
  std::vector<std::string> names;
  if (!term.empty()) names.emplace_back(term);
  // st speaks xterm's language; its own entry is often not installed.
  const bool st = term == "st" || term.starts_with("st-") || term.starts_with("stterm");
  if (term.starts_with("xterm") || st) names.emplace_back("xterm-256color");
  names.emplace_back("ansi");
  // unique drops only neighbouring duplicates, which is enough here: "xterm-256color" or "ansi" as
  // TERM is directly followed by its own repeat.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool WantsMouseReports(std::string_view term, bool has_kmous) {
  const auto is_type = [&](std::string_view type) {
    // The separator keeps short names exact: "st-256color" is of type "st", "stterm" is not.
    return term == type || term.starts_with(std::string(type) + "-") || term.starts_with(std::string(type) + ".");
  };
  if (term.starts_with("linux") || is_type("hurd")) return false;
  if (term.starts_with("xterm") || term.starts_with("rxvt")) return true;
  for (std::string_view type : {"tmux", "screen", "st", "stterm"}) {
    if (is_type(type)) return true;
  }
  return has_kmous;
}

std::string WithoutPadding(std::string_view capability) {
  std::string plain;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability.substr(i, 2) == "$<") {
      const std::size_t end = capability.find('>', i);
      if (end != std::string_view::npos) {
        // The loop's ++i then steps past the '>'. A "$<" that is never closed is kept as text.
        i = end;
        continue;
      }
    }
    plain += capability[i];
  }
  return plain;
}

TerminalDescription ChooseDescription(std::string_view term, int out_fd) {
  for (const std::string& name : DescriptionCandidates(term)) {
    TerminalDescription chosen{name, {}, {}};
    const Usable usable = TryDescription(name, out_fd, chosen);
    if (usable == Usable::kYes) return chosen;
    // Only TERM's own entry ends the search here; a fallback without cursor addressing is passed
    // over.
    if (usable == Usable::kNoCursorAddressing && name == term) {
      throw TerminalError("the terminal type '" + name + "' cannot place the cursor");
    }
  }
  throw TerminalError("no terminal description found for TERM='" + std::string(term) +
                      "', nor any to fall back on");
}

}  // namespace tallywick
