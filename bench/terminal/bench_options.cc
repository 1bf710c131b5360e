/*
 * Turns the command line into a BenchOptions value and holds the help text. ParseBenchOptions
 * makes a Parser for one call; it walks the arguments from left to right, and an option that needs
 * a value takes the next argument itself. Choices that depend on several options wait until the
 * walk is over, so those options may come in any order. Options that describe another program are
 * the exception: they change the latest --program. Bad input ends the parse with
 * std::invalid_argument, whose text names what was wrong.
 */
#include "bench/terminal/bench_options.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "bench/terminal/default_subject.h"

namespace tallywick::bench {
namespace {

// Reads a number with from_chars, which ignores the locale and takes no leading blank or plus
// sign. Both limits are allowed values. Callers that cast the result to int drop a fraction, so
// "2.7" runs becomes 2.
double NumberOf(const std::string& option, const std::string& text, double low, double high) {
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the text; otherwise "20x" would pass as 20.
  if (ec != std::errc() || ptr != text.data() + text.size() || value < low || value > high) {
    throw std::invalid_argument(option + " wants a number from " + std::to_string(static_cast<long>(low)) + " to " +
                                std::to_string(static_cast<long>(high)) + ", not '" + text + "'");
  }
  return value;
}

// The part after the last slash: "/usr/bin/dc" gives "dc", and a path without a slash comes back
// whole.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Good for one Parse: a second call would put tallywick into the list again.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  BenchOptions Parse() {
    while (at_ < args_.size()) Option(args_[at_++]);
    // Help skips the checks below, so it works even where no tallywick path is known. The
    // arguments after --help have still been read, and a bad one among them still throws.
    if (options_.help) return options_;
    if (with_tallywick_) {
      if (tallywick_.empty()) {
        throw std::invalid_argument("this build does not know where tallywick is: give --tallywick PATH");
      }
      Subject tallywick = TallywickSubject(tallywick_);
      // Applied here because --tallywick-keys may come before or after the path. It touches
      // tallywick's own subject, not those added by --program.
      if (tallywick_keys_) tallywick.keys = *tallywick_keys_;
      // Tallywick goes to the front because the ratios compare the first program with the others.
      // Adding it after the walk also keeps it out of reach of Last.
      options_.subjects.insert(options_.subjects.begin(), std::move(tallywick));
    }
    // Reached with an empty list when --no-tallywick is given without a --program.
    if (options_.subjects.empty()) throw std::invalid_argument("no program to measure");
    // Idle runs are among the measured runs, so they can't outnumber them: --runs 2 with 3 idle
    // runs leaves 2. Done last, since --runs may follow --idle-runs.
    options_.settings.idle_runs = std::min(options_.settings.idle_runs, options_.settings.runs);
    return options_;
  }

 private:
  // Takes the next argument whatever it looks like, so "--name --json" sets the name to "--json"
  // and doesn't switch JSON on.
  std::string Value(const std::string& option) {
    if (at_ >= args_.size()) throw std::invalid_argument(option + " wants a value");
    return args_[at_++];
  }

  // --arg, --name, --ready, --keys, --exit-key, --fresh-home and --home-model
  // belong to the last --program.
  Subject& Last(const std::string& option) {
    if (options_.subjects.empty()) throw std::invalid_argument(option + " must follow a --program");
    return options_.subjects.back();
  }

  // Handles one argument and, through Value, moves at_ past the value it uses. An argument without
  // a leading dash is taken as the tallywick path, and the last path given wins.
  void Option(const std::string& option) {
    BenchSettings& settings = options_.settings;
    if (option == "--help" || option == "-h") options_.help = true;
    else if (option == "--runs") settings.runs = static_cast<int>(NumberOf(option, Value(option), 1, 100000));
    else if (option == "--warmup") settings.warmup_runs = static_cast<int>(NumberOf(option, Value(option), 0, 1000));
    else if (option == "--idle-runs") settings.idle_runs = static_cast<int>(NumberOf(option, Value(option), 0, 1000));
    else if (option == "--idle-seconds") settings.idle_seconds = NumberOf(option, Value(option), 0.1, 3600);
    else if (option == "--quiet-ms") QuietWindow(NumberOf(option, Value(option), 1, 10000));
    else if (option == "--escdelay") settings.terminal.escdelay = std::to_string(static_cast<int>(NumberOf(option, Value(option), 0, 10000)));
    else if (option == "--term") settings.terminal.term = Value(option);
    else if (option == "--as-xterm") settings.terminal.as_xterm = true;
    else if (option == "--lang") settings.terminal.lang = Value(option);
    else if (option == "--json") options_.json = true;
    else if (option.starts_with("--json=")) options_.json_file = option.substr(7);
    else if (option == "--show-bytes") options_.show_bytes = true;
    else if (option == "--tallywick") tallywick_ = Value(option);
    else if (option == "--no-tallywick") with_tallywick_ = false;
    else if (option == "--tallywick-keys") tallywick_keys_ = ParseKeyScript(Value(option));
    else if (option == "--program") AddProgram(Value(option));
    else if (option == "--arg") Last(option).argv.push_back(Value(option));
    else if (option == "--name") Last(option).name = Value(option);
    else if (option == "--ready") Last(option).ready_text = Value(option);
    else if (option == "--keys") Last(option).keys = ParseKeyScript(Value(option));
    else if (option == "--exit-key") Last(option).exit_key = ParseKey(Value(option));
    else if (option == "--fresh-home") Last(option).fresh_home = true;
    else if (option == "--home-model") HomeModel(Last(option), Value(option));
    else if (!option.starts_with("-")) tallywick_ = option;
    else throw std::invalid_argument("unknown option '" + option + "'");
  }

  // Changes the rule for a frame's end as well as its length. Going through microseconds keeps
  // fractions: 2.5 ms becomes 2500.
  void QuietWindow(double ms) {
    options_.settings.frame_end.kind = FrameEndRule::Kind::kQuietWindow;
    options_.settings.frame_end.quiet = std::chrono::microseconds(static_cast<long>(ms * 1000));
  }

  void HomeModel(Subject& subject, const std::string& folder) {
    if (folder.empty()) throw std::invalid_argument("--home-model wants a folder");
    // A model folder implies a fresh home, so --fresh-home need not be given too.
    subject.fresh_home = true;
    subject.home_model = folder;
  }

  // Another program, on tallywick's key script unless --keys says otherwise.
  void AddProgram(const std::string& path) {
    // Starting from tallywick's subject supplies the default keys and other settings. The ready
    // text is cleared because tallywick's text can't be expected on another program's screen.
    Subject subject = TallywickSubject(path);
    subject.name = BaseName(path);
    subject.ready_text.clear();
    options_.subjects.push_back(std::move(subject));
  }

  const std::vector<std::string>& args_;
  // Index of the next unread argument, moved on by both Parse and Value.
  std::size_t at_ = 0;
  BenchOptions options_;
  std::string tallywick_ = BuiltTallywick();
  bool with_tallywick_ = true;
  // Empty means the option was not given, which leaves the default script in place.
  std::optional<std::vector<KeyStep>> tallywick_keys_;
};

}  // namespace

BenchOptions ParseBenchOptions(const std::vector<std::string>& args) { return Parser(args).Parse(); }

// The defaults and limits in this text are typed by hand, so a change to a setting's default or to
// the default key script must be repeated here. The raw string ends at the first closing
// parenthesis followed by a double quote, so that pair can't appear in the text.
std::string BenchUsage() {
  return R"(Usage: pty_bench [options] [TALLYWICK]
Runs tallywick (and any --program) in a pseudo-terminal of 80x25 and reports
the time and bytes to the first full frame, each key's latency and bytes, the
CPU used while idle and the peak memory. Programs run side by side, one fresh
process per run, runs interleaved. Figures are reported, never asserted.

  --runs N            measured runs per program (default 20)
  --warmup N          runs dropped before them (default 1)
  --idle-runs N       runs that also sit idle (default 3)
  --idle-seconds S    length of the idle period (default 5)
  --quiet-ms MS       end a frame after MS quiet instead of when the program
                      waits for input (the default, exact)
  --escdelay MS       ESCDELAY for the programs (default 25)
  --term NAME         TERM for the programs (default xterm-256color)
  --as-xterm          give the programs the variables xterm sets (XTERM_VERSION),
                      so that tallywick sends REP; otherwise those of no terminal
  --lang LOCALE       LANG for the programs (default C.UTF-8)
  --json              JSON on stdout instead of the table
  --json=FILE         JSON into FILE as well as the table
  --show-bytes        print the bytes of each frame of the first good run
  --tallywick PATH    the tallywick binary (default: the one this build made)
  --no-tallywick      measure only the --program ones
  --tallywick-keys S  tallywick's key script (default below)
  --program PATH      another program to measure; after it:
    --arg ARG           an argument for it (repeatable)
    --name NAME         its column title
    --ready TEXT        text that must have arrived for its first frame
    --keys SCRIPT       its key script (default: tallywick's)
    --exit-key KEY      the key that ends it (default Esc)
    --fresh-home        a new, empty HOME for each run (for programs that
                        save state there), removed after the run
    --home-model DIR    the same, with a copy of DIR's contents in it
Key scripts (sent as xterm key bytes): keys separated by blanks; a character, a name
(<Enter> <Esc> <Space> <Tab> <Shift-Tab> <Backspace> <Delete> <Up> <Down> <Left> <Right>
<Home> <End> <PageUp> <PageDown> <Insert> <F1>..<F12> <Shift-F1> <Ctrl-F1> <Alt-F1> ...),
<char N> for the byte N (<char 1> is Ctrl-A) or <click ROW,COL> (a left click on that cell);
a leading @ marks a key that changes one field. Default script: "<Space> @5 <Enter> @3 + 2 *
4 @2 <Enter> <F9> <F9> @7 <F1> @3 <F10> <F10> @7 + @7 <click 13,6> <F10> <click 7,42>
<click 22,23> <F10>", then <Esc> (each click on the label of the key beside it); the frames
up to the second <F10> have byte targets.
With two programs or more, a column per other program gives the ratio of the
first program's median to that program's (below 1: the first is ahead).
)";
}

}  // namespace tallywick::bench
