// Arbitrary terminal bytes through the key decoder.
//
// The first byte picks the terminal family and seeds how the rest is cut into
// reads and after which reads the Esc timeout passes.  Checked for every input:
// - every key is a valid KeyCode: one character other than NUL, or NUL and a
//   scan code other than 0;
// - the decoder never gives more keys than bytes were fed, and never needs
//   more calls to drain than there are bytes (each key consumes input);
// - it asks for more bytes only while some are waiting, never once the
//   timeout has passed, and after the timeout it drains to kEmpty;
// - cut into reads with no timeout between them, the bytes give the same keys
//   as fed all at once: how a terminal's bytes arrive does not change them;
// - without ESC and bytes above 127 every byte is one key, and a printable
//   character is itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "keys/key_decoder.h"

namespace tallywick {
namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "key_decoder_fuzz: %s\n", what);
  std::abort();
}

bool ValidKey(const KeyCode& key) {
  if (key.size() == 1) return key[0] != '\0';
  return key.size() == 2 && key[0] == '\0' && key[1] != '\0';
}

TerminalFamily FamilyOf(std::uint8_t control) {
  switch (control & 3) {
    case 1: return TerminalFamily::kRxvt;
    case 2: return TerminalFamily::kLinuxConsole;
    default: return TerminalFamily::kXterm;
  }
}

struct Read {
  std::string_view bytes;
  bool timed_out;  // the Esc timeout passes after this read
};

// Read lengths of 1 to 1, 4, 16 or 64 bytes and a timeout after about one
// read in four, from a generator seeded by the control byte.
std::vector<Read> CutIntoReads(std::uint8_t control, std::string_view bytes) {
  std::uint32_t state = control * 2654435761u + 1;
  const auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  const std::size_t longest = std::size_t{1} << (2 * ((control >> 2) & 3));
  std::vector<Read> reads;
  while (!bytes.empty()) {
    const std::size_t length = std::min<std::size_t>(bytes.size(), 1 + next() % longest);
    reads.push_back({bytes.substr(0, length), next() % 4 == 0});
    bytes.remove_prefix(length);
  }
  return reads;
}

// Decoders are built once per family and kept: building the tables costs
// more than a run, and a drained decoder holds nothing of the run before.
KeyDecoder& DecoderFor(TerminalFamily family, int use) {
  static KeyDecoder decoders[3][3] = {
      {KeyDecoder(TerminalFamily::kXterm), KeyDecoder(TerminalFamily::kXterm), KeyDecoder(TerminalFamily::kXterm)},
      {KeyDecoder(TerminalFamily::kRxvt), KeyDecoder(TerminalFamily::kRxvt), KeyDecoder(TerminalFamily::kRxvt)},
      {KeyDecoder(TerminalFamily::kLinuxConsole), KeyDecoder(TerminalFamily::kLinuxConsole),
       KeyDecoder(TerminalFamily::kLinuxConsole)},
  };
  return decoders[static_cast<int>(family)][use];
}

class CheckedDecoder {
 public:
  explicit CheckedDecoder(KeyDecoder& decoder) : decoder_(decoder) {
    Require(!decoder_.HasBytes(), "bytes left from the run before");
  }

  void Feed(std::string_view bytes) {
    decoder_.Feed(bytes);
    fed_ += bytes.size();
  }

  // Takes keys until the decoder waits for more or has nothing left.
  void TakeKeys(bool timed_out) {
    const std::size_t limit = fed_ - keys_.size() + 1;
    for (std::size_t calls = 0;; ++calls) {
      Require(calls < limit, "more calls than bytes without the decoder stopping");
      KeyDecoder::Result result = decoder_.Next(timed_out);
      switch (result.status) {
        case KeyDecoder::Status::kKey:
          Require(ValidKey(result.key), "an invalid KeyCode");
          keys_.push_back(std::move(result.key));
          Require(keys_.size() <= fed_, "more keys than bytes");
          break;
        case KeyDecoder::Status::kMouse:
          Require(result.key.empty(), "a key with a mouse report");
          keys_.emplace_back();  // a report takes bytes as a key does
          Require(keys_.size() <= fed_, "more reports than bytes");
          break;
        case KeyDecoder::Status::kNeedMore:
          Require(!timed_out, "asks for more bytes after the timeout");
          Require(decoder_.HasBytes(), "asks for more bytes with none waiting");
          Require(result.key.empty(), "a key with kNeedMore");
          return;
        case KeyDecoder::Status::kEmpty:
          Require(!decoder_.HasBytes(), "kEmpty with bytes waiting");
          Require(result.key.empty(), "a key with kEmpty");
          return;
      }
    }
  }

  // After the last read the timeout passes: everything must come out.
  void Drain() {
    TakeKeys(true);
    Require(!decoder_.HasBytes(), "bytes left after the timeout");
  }

  const std::vector<KeyCode>& Keys() const { return keys_; }

 private:
  KeyDecoder& decoder_;
  std::size_t fed_ = 0;
  std::vector<KeyCode> keys_;
};

bool PlainBytes(std::string_view bytes) {
  for (char c : bytes) {
    if (c == '\033' || static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace
}  // namespace tallywick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallywick;
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const TerminalFamily family = FamilyOf(control);
  const std::vector<Read> reads = CutIntoReads(control, bytes);

  CheckedDecoder timed(DecoderFor(family, 0));
  for (const Read& read : reads) {
    timed.Feed(read.bytes);
    timed.TakeKeys(false);
    if (read.timed_out) timed.TakeKeys(true);
  }
  timed.Drain();

  CheckedDecoder in_reads(DecoderFor(family, 1));
  for (const Read& read : reads) {
    in_reads.Feed(read.bytes);
    in_reads.TakeKeys(false);
  }
  in_reads.Drain();

  CheckedDecoder at_once(DecoderFor(family, 2));
  at_once.Feed(bytes);
  at_once.TakeKeys(false);
  at_once.Drain();
  Require(in_reads.Keys() == at_once.Keys(), "the keys depend on how the bytes were cut into reads");

  if (PlainBytes(bytes)) {
    Require(at_once.Keys().size() == bytes.size(), "a plain byte is not one key");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] >= 0x20 && bytes[i] < 0x7F) {
        Require(at_once.Keys()[i] == CharacterKey(bytes[i]), "a printable character is not itself");
      }
    }
  }
  return 0;
}
