#include "terminal/terminal_capabilities.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "terminal/terminal_description.h"
#include "terminal/terminal_error.h"

namespace tallywick {

namespace {

// The capability's value, or "" when the description does not have it.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool FlagCapability(const char* name) { return tigetflag(name) > 0; }

int NumberCapability(const char* name) {
  const int value = tigetnum(name);
  return value > 0 ? value : 0;
}

// tputs hands each byte to a function of one int; this is where it goes.
std::string* g_padded = nullptr;
int AppendByte(int byte) {
  g_padded->push_back(static_cast<char>(byte));
  return byte;
}

// `capability` as the terminal is to get it: its padding ("$<5>") turned
// into the delay or pad characters the description asks for.  A terminal
// that paces its output with XON/XOFF (`flow_control`, xon) needs no padding
// but the mandatory kind ("$<5/>"), as ncurses has it.
std::string Padded(const std::string& capability, bool flow_control) {
  if (capability.find("$<") == std::string::npos) return capability;
  if (flow_control && capability.find("/>") == std::string::npos) return WithoutPadding(capability);
  std::string padded;
  g_padded = &padded;
  tputs(capability.c_str(), 1, AppendByte);
  g_padded = nullptr;
  return padded;
}

std::string WithParameters(const std::string& capability, int first, int second, bool flow_control) {
  if (capability.empty()) return {};
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : Padded(filled, flow_control);
}

// "\E[27m" ends reverse video alone and keeps the colours; other rmso
// strings (vt100's "\E[m") end every attribute.
constexpr char kReverseOffOnly[] = "\033[27m";

}  // namespace

TerminalCapabilities::TerminalCapabilities(const std::string& description, int out_fd) {
  int status = 0;
  if (setupterm(description.c_str(), out_fd, &status) != OK) {
    throw TerminalError("cannot read the terminal description '" + description + "'");
  }
  loaded_ = cur_term;
  flow_control_ = FlagCapability("xon");
  const auto pad = [this](const std::string& capability) { return Padded(capability, flow_control_); };
  const auto fill = [this](const std::string& capability, int first, int second) {
    return WithParameters(capability, first, second, flow_control_);
  };
  lines_ = NumberCapability("lines");
  columns_ = NumberCapability("cols");
  cup_ = StringCapability("cup");
  vpa_ = StringCapability("vpa");
  hpa_ = StringCapability("hpa");
  cuf_ = StringCapability("cuf");
  cuf1_ = StringCapability("cuf1");
  cub_ = StringCapability("cub");
  cub1_ = StringCapability("cub1");
  cud_ = StringCapability("cud");
  cud1_ = StringCapability("cud1");
  cuu_ = StringCapability("cuu");
  cuu1_ = StringCapability("cuu1");
  ech_ = StringCapability("ech");
  rep_ = StringCapability("rep");
  home_ = pad(StringCapability("home"));
  carriage_return_ = pad(StringCapability("cr"));
  erase_to_end_of_row_ = pad(StringCapability("el"));
  clear_screen_ = pad(StringCapability("clear"));
  erases_in_background_ = FlagCapability("bce");
  last_cell_scrolls_ = FlagCapability("am") && !FlagCapability("xenl");

  // Colours as ncurses' has_colors() sees them: a count and a way to set
  // both the foreground and the background.
  std::string foreground_string = StringCapability("setaf"), background_string = StringCapability("setab");
  if (foreground_string.empty() || background_string.empty()) {
    // The older form numbers its colours differently, but black (0), light
    // grey (7) and bright white (15) are the same in both.
    foreground_string = StringCapability("setf");
    background_string = StringCapability("setb");
  }
  if (!foreground_string.empty() && !background_string.empty()) colours_ = NumberCapability("colors");
  const std::string sgr0 = StringCapability("sgr0");
  const std::string rev = StringCapability("rev"), smso = StringCapability("smso"), rmso = StringCapability("rmso");
  const auto colours_of = [&](Look look) {
    const LookStyle style = StyleFor(look, colours_);
    if (!style.coloured) return std::string();
    return fill(foreground_string, style.foreground, 0) + fill(background_string, style.background, 0);
  };
  all_off_ = pad(sgr0) + colours_of(Look::kNormal);
  reverse_on_ = pad(rev.empty() ? smso : rev);
  if ((rev.empty() || rev == smso) && rmso == kReverseOffOnly) reverse_off_ = pad(rmso);
  const LookStyle bright = StyleFor(Look::kBright, colours_);
  bright_on_ = (bright.bold ? pad(StringCapability("bold")) : std::string()) +
               (bright.coloured && bright.foreground != StyleFor(Look::kNormal, colours_).foreground
                    ? fill(foreground_string, bright.foreground, 0)
                    : std::string());

  const std::string pairs = StringCapability("acsc");
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto name = static_cast<unsigned char>(pairs[i]);
    if (name < line_drawing_.size()) line_drawing_[name] = pairs[i + 1];
  }
  line_drawing_on_ = pad(StringCapability("smacs"));
  line_drawing_off_ = pad(StringCapability("rmacs"));
  all_off_leaves_line_drawing_ =
      line_drawing_off_.empty() || sgr0.find(StringCapability("rmacs")) != std::string::npos;

  enter_ = pad(StringCapability("smcup")) + pad(StringCapability("enacs"));
  hide_cursor_ = pad(StringCapability("civis"));
  leave_ = pad(sgr0) + pad(StringCapability("cnorm")) + pad(StringCapability("rmcup"));
  bell_ = pad(StringCapability("bel"));
  if (bell_.empty()) bell_ = pad(StringCapability("flash"));
}

TerminalCapabilities::~TerminalCapabilities() {
  // del_curterm also leaves no description current when it frees that one.
  if (loaded_ != nullptr) del_curterm(loaded_);
}

std::string TerminalCapabilities::Parameterised(const std::string& capability, int first, int second) const {
  if (capability.empty()) return {};
  // The capability is one of this object's members: its address names it.
  const auto name = static_cast<std::uint64_t>(reinterpret_cast<const char*>(&capability) -
                                               reinterpret_cast<const char*>(this));
  const std::uint64_t key = name << 48 | static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 24 |
                            static_cast<std::uint32_t>(second & 0xFFFFFF);
  const auto found = filled_.find(key);
  if (found != filled_.end()) return found->second;
  set_curterm(loaded_);  // tputs pads by this description's rules
  return filled_.emplace(key, WithParameters(capability, first, second, flow_control_)).first->second;
}

std::string TerminalCapabilities::Repeated(const std::string& one, int count) const {
  if (one.empty()) return {};
  std::string padded = Padded(one, flow_control_), text;
  for (int i = 0; i < count; ++i) text += padded;
  return text;
}

std::string TerminalCapabilities::CursorTo(int row, int column) const { return Parameterised(cup_, row, column); }
std::string TerminalCapabilities::RowTo(int row) const { return Parameterised(vpa_, row); }
std::string TerminalCapabilities::ColumnTo(int column) const { return Parameterised(hpa_, column); }

// A relative move of `count` cells: the capability with a count, or the one
// for a single cell repeated, whichever is shorter (cached with the filled-in
// forms, under the capability with the count).
std::string TerminalCapabilities::Shorter(const std::string& with_count, const std::string& one, int count) const {
  const std::string& named = with_count.empty() ? one : with_count;
  if (named.empty()) return {};
  const auto name = static_cast<std::uint64_t>(reinterpret_cast<const char*>(&named) - reinterpret_cast<const char*>(this));
  const std::uint64_t key = name << 48 | std::uint64_t{1} << 47 | static_cast<std::uint32_t>(count);
  const auto found = filled_.find(key);
  if (found != filled_.end()) return found->second;
  std::string counted = Parameterised(with_count, count), repeated = Repeated(one, count);
  std::string& best = filled_[key];
  best = counted.empty() || (!repeated.empty() && repeated.size() <= counted.size()) ? repeated : counted;
  return best;
}

std::string TerminalCapabilities::Right(int count) const { return Shorter(cuf_, cuf1_, count); }
std::string TerminalCapabilities::Left(int count) const { return Shorter(cub_, cub1_, count); }
std::string TerminalCapabilities::Down(int count) const { return Shorter(cud_, cud1_, count); }
std::string TerminalCapabilities::Up(int count) const { return Shorter(cuu_, cuu1_, count); }

std::string TerminalCapabilities::EraseCells(int count) const { return Parameterised(ech_, count); }

std::optional<std::string> TerminalCapabilities::Repeat(const std::string& glyph, int count) const {
  if (rep_.empty() || glyph.empty()) return std::nullopt;
  if (glyph.size() == 1) return Parameterised(rep_, static_cast<unsigned char>(glyph[0]), count);
  // A character of several bytes: the description's string for a stand-in
  // ASCII character, which it must begin with, then the character itself.
  const std::string for_stand_in = Parameterised(rep_, 'x', count);
  if (!for_stand_in.starts_with('x')) return std::nullopt;
  return glyph + for_stand_in.substr(1);
}

std::optional<char> TerminalCapabilities::LineDrawing(char vt100_name) const {
  const auto name = static_cast<unsigned char>(vt100_name);
  if (name >= line_drawing_.size() || line_drawing_[name] == '\0') return std::nullopt;
  return line_drawing_[name];
}

}  // namespace tallywick
