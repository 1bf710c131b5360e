/*
 * Moves bytes from the terminal into the decoder and takes events out one at a time, without
 * blocking. Reading stamps the arrival time and marks that a key may be ready; decoding then
 * settles whether one was, or whether a sequence is still unfinished. A caller reads, takes events
 * until none comes, and waits for input no longer than TimeUntilDecided says.
 */
#include "terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

namespace tallywick {

namespace {

constexpr int kMaxEscDelay = 10000;

enum class Readiness { kNothing, kReadable, kHungUp };

Readiness PollNow(int fd) {
  pollfd p{fd, POLLIN, 0};
  // A failed poll, such as one interrupted by a signal, counts as nothing to read rather than as a
  // hang-up.
  if (poll(&p, 1, 0) <= 0) return Readiness::kNothing;
  // Tested before the hang-up, so that bytes still queued when the terminal goes away are read
  // first.
  if (p.revents & POLLIN) return Readiness::kReadable;
  return Readiness::kHungUp;  // POLLHUP, POLLERR or POLLNVAL without data
}

}  // namespace

std::chrono::milliseconds EscDelayFrom(const char* value) {
  if (value == nullptr) return kDefaultEscDelay;
  const std::string_view text(value);
  int milliseconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  // from_chars stops at the first character that is no digit, so "50ms" yields 50 but is refused
  // because the end was not reached.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      milliseconds < 0 || milliseconds > kMaxEscDelay) {
    return kDefaultEscDelay;
  }
  return std::chrono::milliseconds(milliseconds);
}

TerminalInput::TerminalInput(int fd, TerminalFamily family, std::chrono::milliseconds esc_delay)
    : fd_(fd), decoder_(family), esc_delay_(esc_delay) {}

TerminalInput::ReadStatus TerminalInput::ReadAvailable() {
  char buffer[4096];
  for (;;) {
    const Readiness readiness = PollNow(fd_);
    if (readiness == Readiness::kNothing) return ReadStatus::kOpen;
    if (readiness == Readiness::kHungUp) return ReadStatus::kClosed;
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return ReadStatus::kClosed;  // end of file or EIO: hung up
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
    last_arrival_ = std::chrono::steady_clock::now();
    key_may_be_ready_ = true;
    // The new bytes may complete the sequence, so no deadline holds until NextEvent has asked the
    // decoder again.
    unfinished_ = false;
    // A full buffer may mean more is waiting, so only then does the loop go round, polling again
    // before it reads.
    if (static_cast<std::size_t>(count) < sizeof buffer) return ReadStatus::kOpen;
  }
}

std::optional<InputEvent> TerminalInput::NextEvent() {
  // Taken once, so that the decoder and unfinished_ go by the same answer even if the delay runs
  // out in between.
  const bool timed_out = TimedOut();
  KeyDecoder::Result result = decoder_.Next(timed_out);
  key_may_be_ready_ = result.status == KeyDecoder::Status::kKey || result.status == KeyDecoder::Status::kMouse;
  // A decoder that still wants more after the timeout waits for input only.
  unfinished_ = result.status == KeyDecoder::Status::kNeedMore && !timed_out;
  if (result.status == KeyDecoder::Status::kMouse) return InputEvent{result.mouse};
  if (result.status != KeyDecoder::Status::kKey) return std::nullopt;
  return InputEvent{std::move(result.key)};
}

std::optional<std::chrono::milliseconds> TerminalInput::TimeUntilDecided() const {
  if (!unfinished_) return std::nullopt;
  const auto waited = std::chrono::steady_clock::now() - last_arrival_;
  if (waited >= esc_delay_) return std::chrono::milliseconds(0);
  // Rounded up, so that a wait of this length does not end early: 99.6 ms of 100 gone leaves 1,
  // not 0.
  return std::chrono::ceil<std::chrono::milliseconds>(esc_delay_ - waited);
}

void TerminalInput::DropLateInput() {
  // Fixed once, so bytes that keep arriving cannot prolong the wait; each turn polls only for what
  // is left.
  const auto end = std::chrono::steady_clock::now() + esc_delay_;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd p{fd_, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (p.revents & POLLIN) == 0) return;  // the time is up, or the terminal hung up
    char buffer[4096];
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return;
  }
}

bool TerminalInput::TimedOut() const {
  // Counted from the last read that brought bytes, so each new piece of a sequence restarts the
  // delay.
  return std::chrono::steady_clock::now() - last_arrival_ >= esc_delay_;
}

}  // namespace tallywick
