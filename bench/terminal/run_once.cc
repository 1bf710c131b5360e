/*
 * Runs one program once in a pseudo-terminal and records its timings, output sizes, CPU use and
 * exit. RunOnce starts the session and reads the first frame, then TypeKeys plays the script,
 * MeasureIdle optionally watches the waiting program, and the exit key ends it. All steps write
 * into one RunMeasure, whose `failure` text steers the flow: once it is set, the later steps are
 * skipped.
 */
#include "bench/terminal/run_once.h"

#include <memory>
#include <stdexcept>

#include "bench/terminal/fresh_home.h"
#include "tests/support/process_probe.h"

namespace tallywick::bench {
namespace {

// Empty means the frame is complete. The end of the program is tested first, so it is the reported
// cause even if the frame also timed out.
std::string FrameFailure(const Frame& frame, std::string_view what) {
  if (frame.closed) return std::string(what) + ": the program ended";
  if (frame.timed_out) return std::string(what) + ": no complete frame before the time-out";
  return {};
}

// CPU time and wake-ups while the program waits for a key and nothing is typed.
void MeasureIdle(PtySession& session, double seconds, RunMeasure& run) {
  const pid_t pid = session.Pid();
  const std::optional<std::int64_t> cpu_before = testing::CpuTimeNs(pid);
  const std::optional<std::int64_t> switches_before = testing::ContextSwitches(pid);
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  std::string output;
  // Reads until the window is over, giving each read just the time that is left, so output
  // arriving early does not shorten the measurement.
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    if (session.ReadSome(output, end - now) == ReadStatus::kClosed) {
      run.failure = "idle: the program ended";
      return;
    }
  }
  run.idle_bytes = output.size();
  const std::optional<std::int64_t> cpu_after = testing::CpuTimeNs(pid);
  const std::optional<std::int64_t> switches_after = testing::ContextSwitches(pid);
  // Nanoseconds to milliseconds, then per second: 10,000,000 ns over 5 s is 2 ms per s. If either
  // reading is missing, the figure stays empty rather than 0.
  if (cpu_before && cpu_after) run.idle_cpu_ms_per_s = static_cast<double>(*cpu_after - *cpu_before) / 1e6 / seconds;
  if (switches_before && switches_after) {
    run.idle_wakeups_per_s = static_cast<double>(*switches_after - *switches_before) / seconds;
  }
}

void TypeKeys(PtySession& session, const Subject& subject, const FrameEndRule& rule, RunMeasure& run) {
  for (const KeyStep& key : subject.keys) {
    // Taken before sending, so the latency includes handing the key to the terminal.
    const Clock::time_point sent = Clock::now();
    session.Send(key.bytes);
    const Frame frame = ReadFrame(session, rule, FrameCause::kKey, "");
    run.failure = FrameFailure(frame, "key " + key.label);
    // Stopping here leaves `keys` shorter than the script. Only a run without failure has one
    // entry per key, which the summary code relies on when it indexes them.
    if (!run.failure.empty()) return;
    run.exact = run.exact && frame.exact;
    KeyMeasure measure;
    measure.bytes = frame.bytes.size();
    // Measured to the last byte of the frame, so time spent waiting to be sure that the frame is
    // over does not count.
    if (!frame.bytes.empty()) measure.latency_ms = Milliseconds(frame.last_byte - sent);
    measure.output = frame.bytes;
    run.keys.push_back(std::move(measure));
  }
}

}  // namespace

RunMeasure RunOnce(const Subject& subject, const BenchSettings& settings, bool with_idle) {
  RunMeasure run;
  try {
    // Made before the clock starts: setting up the folder is not the program's time.
    std::unique_ptr<FreshHome> home;
    std::vector<std::string> extra_env;
    // `home` is declared before the session and so is destroyed after it, also when an exception
    // leaves the block.
    if (subject.fresh_home) {
      home = std::make_unique<FreshHome>(subject.home_model);
      extra_env.push_back("HOME=" + home->Path());
    }
    const Clock::time_point start = Clock::now();
    PtySession session(subject.argv, settings.terminal, extra_env);
    const Frame first = ReadFrame(session, settings.frame_end, FrameCause::kStart, subject.ready_text);
    run.failure = FrameFailure(first, "first frame");
    if (run.failure.empty()) {
      run.exact = first.exact;
      // A first frame without output has no last byte; the moment the program was seen waiting
      // takes its place.
      run.first_frame_ms = Milliseconds((first.bytes.empty() ? first.seen_waiting : first.last_byte) - start);
      run.first_frame_bytes = first.bytes.size();
      run.first_frame = first.bytes;
      TypeKeys(session, subject, settings.frame_end, run);
    }
    if (run.failure.empty() && with_idle) MeasureIdle(session, settings.idle_seconds, run);
    if (run.failure.empty()) {
      // Read before the exit key goes out, because the process must still exist for its status to
      // be read.
      run.peak_kib = testing::StatusKib(session.Pid(), "VmHWM");
      const Clock::time_point exit_sent = Clock::now();
      session.Send(subject.exit_key.bytes);
      run.exit_status = session.WaitForExit(std::chrono::seconds(3));
      if (session.EndedAt()) run.exit_ms = Milliseconds(*session.EndedAt() - exit_sent);
      if (!run.exit_status) run.failure = "the exit key " + subject.exit_key.label + " did not end the program";
    }
  } catch (const std::exception& error) {
    // Figures gathered before the exception stay in `run`, but the failure text marks it as a
    // failed run.
    run.failure = error.what();
  }
  return run;
}

}  // namespace tallywick::bench
