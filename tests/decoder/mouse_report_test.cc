// Mouse reports in both forms the terminals send: each is one report, never
// a key, whole or cut into bytes, and the bytes after it decode as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/key_decoder.h"
#include "tests/decoder/decoder_test_support.h"

namespace tallywick {
namespace {

using test::Printable;
using test::Unknown;

constexpr MouseButton kLeft = MouseButton::kLeft, kMiddle = MouseButton::kMiddle,
                      kRight = MouseButton::kRight, kWheel = MouseButton::kWheel,
                      kOther = MouseButton::kOther;

struct ReportRow {
  std::string bytes;
  MouseEvent event;  // row and column as the terminal counts them
};

const std::vector<ReportRow> kReports = {
    // SGR: button; column; row, then M for a press, m for a release
    {"\033[<0;10;5M", {kLeft, true, 5, 10}},
    {"\033[<0;10;5m", {kLeft, false, 5, 10}},
    {"\033[<1;20;8M", {kMiddle, true, 8, 20}},
    {"\033[<2;20;8m", {kRight, false, 8, 20}},
    {"\033[<64;20;8M", {kWheel, true, 8, 20}},
    {"\033[<65;20;8M", {kWheel, true, 8, 20}},
    {"\033[<66;20;8M", {kWheel, true, 8, 20}},
    {"\033[<0;1;1M", {kLeft, true, 1, 1}},
    {"\033[<0;250;40M", {kLeft, true, 40, 250}},
    {"\033[<16;10;5M", {kLeft, true, 5, 10}},   // Ctrl: modifiers are ignored
    {"\033[<8;10;5m", {kLeft, false, 5, 10}},   // Alt release
    {"\033[<26;10;5M", {kRight, true, 5, 10}},  // Ctrl+Alt right
    {"\033[<32;10;5M", {kOther, true, 5, 10}},  // motion
    {"\033[<128;10;5M", {kOther, true, 5, 10}}, // a button past the third
    {"\033[<0;10M", {kOther, true, 0, 0}},      // garbled: still a report
    {"\033[<;;M", {kOther, true, 0, 0}},
    // X10: ESC [ M, then button+32, column+32, row+32
    {"\033[M *%", {kLeft, true, 5, 10}},
    {"\033[M#*%", {kOther, false, 5, 10}},      // release, of any button
    {"\033[M!4(", {kMiddle, true, 8, 20}},
    {"\033[M\"4(", {kRight, true, 8, 20}},
    {"\033[M`4(", {kWheel, true, 8, 20}},
    {"\033[M0*%", {kLeft, true, 5, 10}},        // Ctrl+left
    {"\033[M \xC5!", {kLeft, true, 1, 165}},    // raw byte past 0x7F, not UTF-8
    {std::string("\033[M \0!", 6), {kLeft, true, 1, -32}},  // xterm past column 223
};

KeyDecoder::Result Only(KeyDecoder& decoder) {
  const KeyDecoder::Result result = decoder.Next(false);
  EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kEmpty);
  return result;
}

TEST(MouseReportTest, EachReportIsOneReportInEveryFamily) {
  for (TerminalFamily family : {TerminalFamily::kXterm, TerminalFamily::kRxvt, TerminalFamily::kLinuxConsole}) {
    for (const ReportRow& row : kReports) {
      SCOPED_TRACE(Printable(row.bytes));
      KeyDecoder whole(family);
      whole.Feed(row.bytes + "7");
      const KeyDecoder::Result result = whole.Next(false);
      EXPECT_EQ(result.status, KeyDecoder::Status::kMouse);
      EXPECT_EQ(result.mouse, row.event);
      EXPECT_EQ(whole.Next(false).key, "7");

      KeyDecoder split(family);
      for (std::size_t i = 0; i + 1 < row.bytes.size(); ++i) {
        split.Feed(row.bytes.substr(i, 1));
        EXPECT_EQ(split.Next(false).status, KeyDecoder::Status::kNeedMore) << "after byte " << i;
      }
      split.Feed(row.bytes.substr(row.bytes.size() - 1));
      EXPECT_EQ(Only(split).mouse, row.event);
    }
  }
}

TEST(MouseReportTest, SeveralReportsAndKeysInOneRead) {
  KeyDecoder decoder(TerminalFamily::kXterm);
  decoder.Feed("\033[<0;3;4M\033[<0;3;4m1\033[M *%\033OP");
  EXPECT_EQ(decoder.Next(false).mouse, (MouseEvent{kLeft, true, 4, 3}));
  EXPECT_EQ(decoder.Next(false).mouse, (MouseEvent{kLeft, false, 4, 3}));
  EXPECT_EQ(decoder.Next(false).key, "1");
  EXPECT_EQ(decoder.Next(false).mouse, (MouseEvent{kLeft, true, 5, 10}));
  EXPECT_EQ(Only(decoder).key, ExtendedKey(scan::kF1));
}

// st sends ESC[M alone for Ctrl-Delete: after the timeout it is one unknown
// key, and so is a report cut short.
TEST(MouseReportTest, AnX10StartWithoutItsThreeBytesIsOneUnknownKeyAfterTheTimeout) {
  for (const std::string bytes : {"\033[M", "\033[M ", "\033[M *"}) {
    SCOPED_TRACE(Printable(bytes));
    KeyDecoder decoder(TerminalFamily::kXterm);
    decoder.Feed(bytes);
    EXPECT_EQ(decoder.Next(false).status, KeyDecoder::Status::kNeedMore);
    const KeyDecoder::Result result = decoder.Next(true);
    EXPECT_EQ(result.status, KeyDecoder::Status::kKey);
    EXPECT_EQ(result.key, Unknown());
    EXPECT_EQ(decoder.Next(true).status, KeyDecoder::Status::kEmpty);
  }
}

}  // namespace
}  // namespace tallywick
