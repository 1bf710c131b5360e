/*
 * Collects one frame by reading in short steps and, when a step brings nothing, asking whether the
 * program is done. New bytes start the question afresh. A closed terminal or the timeout ends the
 * frame even before the ready text has come.
 */
#include "bench/terminal/frame_reader.h"

#include <optional>

#include "tests/support/process_probe.h"

namespace tallywick::bench {
namespace {

// How long one look for output lasts before the program's state is asked.
constexpr Clock::duration kPollStep = std::chrono::microseconds(500);

// Before the first byte, silence counts from the start of the frame.
bool QuietLongEnough(const Frame& frame, Clock::time_point start, Clock::duration quiet) {
  const Clock::time_point since = frame.bytes.empty() ? start : frame.last_byte;
  return Clock::now() - since >= quiet;
}

}  // namespace

Frame ReadFrame(PtySession& session, const FrameEndRule& rule, FrameCause cause, std::string_view ready_text) {
  Frame frame;
  const Clock::time_point start = Clock::now();
  bool ready = ready_text.empty();
  std::size_t searched = 0;  // ready_text cannot begin before this offset
  auto take = [&](ReadStatus status) {
    if (status != ReadStatus::kData) return false;
    frame.last_byte = Clock::now();
    if (!ready) {
      ready = frame.bytes.find(ready_text, searched) != std::string::npos;
      // With a ready text of 5 bytes and 12 bytes read, the next search starts at 8: a match from
      // 7 or earlier would already be complete.
      if (frame.bytes.size() >= ready_text.size()) searched = frame.bytes.size() - ready_text.size() + 1;
    }
    return true;
  };
  for (;;) {
    if (Clock::now() - start > rule.timeout) {
      frame.timed_out = true;
      return frame;
    }
    const ReadStatus status = session.ReadSome(frame.bytes, kPollStep);
    if (take(status)) continue;
    if (status == ReadStatus::kClosed) {
      frame.closed = true;
      return frame;
    }
    if (!ready) continue;
    std::optional<bool> waits;
    if (rule.kind == FrameEndRule::Kind::kProgramWaits) waits = testing::SessionWaitsForInput(session.Pid());
    // Empty under the quiet-window rule, and also when the program's state cannot be told.
    if (!waits) {
      frame.exact = false;
      if (!QuietLongEnough(frame, start, rule.quiet)) continue;
      // The moment the window ran out, not the later one when it was noticed.
      frame.seen_waiting = (frame.bytes.empty() ? start : frame.last_byte) + rule.quiet;
      return frame;
    }
    if (!*waits) continue;
    frame.seen_waiting = Clock::now();
    // A program that has not answered a key yet may not have woken up yet.
    if (cause == FrameCause::kKey && frame.bytes.empty() && Clock::now() - start < rule.silent) continue;
    // Bytes may still be on their way; if some come, the frame goes on.
    const ReadStatus late = session.ReadSome(frame.bytes, rule.grace);
    if (take(late)) continue;
    frame.closed = late == ReadStatus::kClosed;
    return frame;
  }
}

}  // namespace tallywick::bench
