// shell_bench: the shell modes against bc and dc doing the same arithmetic in
// the same run.  Lines per second for --rpn - and --convert - on 100,000
// lines, and the time of one --rpn call from start to exit.  A peer that is
// not installed is skipped with a notice.  A tool to run by hand:
//   build/bench/shell/shell_bench [--lines N] [--runs N] [--calls N] [--tallywick PATH]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The program on PATH, or nothing.
std::optional<std::string> FindProgram(const std::string& name) {
  // An unset PATH falls back to the two usual folders, while a PATH that is set but empty stays
  // empty and leaves one empty entry to look in.
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  // With "/usr/bin:/bin" the first round ends at 8, the second starts at 9 and ends at 13, and
  // start becomes 14, past the size. The <= also admits the empty entry after a trailing colon;
  // joined with the name it is a relative path, so it means the current folder.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return std::nullopt;
}

// Runs `argv` with standard input from `input` (or /dev/null) and standard
// output to /dev/null; returns the wall time in seconds and the exit status.
std::pair<double, int> TimeRun(const std::vector<std::string>& argv, const std::string& input) {
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Standard error is not redirected, so a program's complaints still show.
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    // execv needs a list ended by a null pointer. The pointers lead into the strings of argv,
    // which stay valid in the child's copy of the memory.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must already be a path, as FindProgram returns it.
    execv(args[0], args.data());
    // Reached only when execv fails. _exit leaves out the exit handlers and the stdio buffers
    // copied from the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Taken after waitpid, so the time covers fork, loading, the work and the exit.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // A child ended by a signal has no exit status and gives -1.
  return {seconds, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The stream closes on return, so the text is written out before a child opens the file.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

struct Inputs {
  std::string rpn, bc_arithmetic, dc_arithmetic;  // the same arithmetic, each in its own notation
  std::string convert, bc_bases, dc_bases;        // a value in four bases
};

// Lines alternate "A B + C *" and "A B /" on random whole numbers.
Inputs MakeInputs(int lines) {
  // The fixed seed gives the same lines on each run with the same standard library.
  std::mt19937 random(20261220);
  // Operands start at 1, so no division has a zero divisor.
  std::uniform_int_distribution<int> operand(1, 9999), value(0, 1048575);
  Inputs in;
  // Without 16 decimal places set here and in dc's 16k, both would divide to whole numbers.
  in.bc_arithmetic = "scale=16\n";
  in.dc_arithmetic = "16k\n";
  for (int i = 0; i < lines; ++i) {
    const std::string a = std::to_string(operand(random)), b = std::to_string(operand(random)),
                      c = std::to_string(operand(random));
    // With 2, 3 and 4 an even line reads "2 3 + 4 *" for tallywick, "(2+3)*4" for bc and "2 3 + 4
    // * p" for dc, which prints only when told to by p.
    if (i % 2 == 0) {
      in.rpn += a + " " + b + " + " + c + " *\n";
      in.bc_arithmetic += "(" + a + "+" + b + ")*" + c + "\n";
      in.dc_arithmetic += a + " " + b + " + " + c + " * p\n";
    } else {
      in.rpn += a + " " + b + " /\n";
      in.bc_arithmetic += a + "/" + b + "\n";
      in.dc_arithmetic += a + " " + b + " / p\n";
    }
    const std::string v = std::to_string(value(random));
    in.convert += v + "\n";
    // The last obase=10 restores decimal output for the next line; ibase is never touched, so the
    // value is read as decimal each time.
    in.bc_bases += v + ";obase=16;" + v + ";obase=2;" + v + ";obase=8;" + v + ";obase=10\n";
    // p keeps the value on the stack, so one push serves four prints: 255 gives 255, FF, 11111111
    // and 377. A is the digit ten, so Ao returns to decimal.
    in.dc_bases += v + " p 16o p 2o p 8o p Ao\n";
  }
  return in;
}

struct Row {
  std::string task, subject;
  double seconds;
  int status;
};

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; an even
// count gives the upper of the two middle values, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int lines = 100000, runs = 5, calls = 200;
  std::string tallywick = TALLYWICK_BINARY;  // --tallywick PATH: another build, for a before and after
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--lines") lines = std::atoi(argv[i + 1]);
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--calls") calls = std::atoi(argv[i + 1]);
    if (option == "--tallywick") tallywick = argv[i + 1];
  }
  const std::optional<std::string> bc = FindProgram("bc"), dc = FindProgram("dc");
  if (!bc) std::printf("notice: bc is not installed (Debian package bc): its rows are skipped\n");
  if (!dc) std::printf("notice: dc is not installed (Debian package dc): its rows are skipped\n");

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("shell-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const Inputs in = MakeInputs(lines);
  const auto file = [&](const char* name, const std::string& text) {
    WriteFile(dir / name, text);
    return (dir / name).string();
  };
  const std::string rpn = file("rpn", in.rpn), bca = file("bca", in.bc_arithmetic), dca = file("dca", in.dc_arithmetic),
                    conv = file("conv", in.convert), bcb = file("bcb", in.bc_bases), dcb = file("dcb", in.dc_bases);

  struct Subject {
    const char* task;
    const char* subject;
    std::vector<std::string> args;
    std::string input;
  };
  std::vector<Subject> subjects = {{"arithmetic", "tallywick --rpn -", {tallywick, "--rpn", "-"}, rpn}};
  if (bc) subjects.push_back({"arithmetic", "bc", {*bc, "-q"}, bca});
  if (dc) subjects.push_back({"arithmetic", "dc", {*dc}, dca});
  subjects.push_back({"four bases", "tallywick --convert -", {tallywick, "--convert", "-"}, conv});
  if (bc) subjects.push_back({"four bases", "bc", {*bc, "-q"}, bcb});
  if (dc) subjects.push_back({"four bases", "dc", {*dc}, dcb});
  std::vector<std::vector<double>> times(subjects.size());
  std::vector<int> statuses(subjects.size(), 0);
  for (int turn = 0; turn < runs; ++turn) {
    for (std::size_t i = 0; i < subjects.size(); ++i) {
      const auto [seconds, status] = TimeRun(subjects[i].args, subjects[i].input);
      times[i].push_back(seconds);
      statuses[i] = std::max(statuses[i], status);
    }
  }
  std::vector<Row> rows;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    rows.push_back({subjects[i].task, subjects[i].subject, Median(times[i]), statuses[i]});
  }

  std::printf("%d lines per run, the median of %d runs\n\n%-11s %-22s %12s %10s %9s %s\n", lines, runs, "task", "subject", "lines/s", "us/line",
              "vs bc", "status");
  for (const Row& row : rows) {
    double bc_seconds = 0;
    for (const Row& other : rows) {
      if (other.task == row.task && other.subject == "bc") bc_seconds = other.seconds;
    }
    std::printf("%-11s %-22s %12.0f %10.2f %8.2fx %d\n", row.task.c_str(), row.subject.c_str(), lines / row.seconds,
                row.seconds * 1e6 / lines, bc_seconds > 0 ? row.seconds / bc_seconds : 0.0, row.status);
  }

  // One call, start to exit: the median of `calls` runs.
  std::printf("\none call, start to exit (median of %d)\n", calls);
  const auto one_call = [&](const char* subject, const std::vector<std::string>& args, const std::string& input) {
    std::vector<double> call_seconds;
    for (int i = 0; i < calls; ++i) call_seconds.push_back(TimeRun(args, input).first);
    std::printf("  %-34s %8.3f ms\n", subject, Median(call_seconds) * 1e3);
  };
  one_call("tallywick --rpn '2 3 + 4 *'", {tallywick, "--rpn", "2 3 + 4 *"}, "");
  one_call("tallywick --convert 255", {tallywick, "--convert", "255"}, "");
  if (bc) one_call("bc (2+3)*4", {*bc, "-q"}, file("bc1", "(2+3)*4\n"));
  if (dc) one_call("dc 2 3 + 4 * p", {*dc, "-e", "2 3 + 4 * p"}, "");
  std::filesystem::remove_all(dir);
  return 0;
}
