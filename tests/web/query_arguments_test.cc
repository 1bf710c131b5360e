/*
 * Checks how a page address's query becomes command-line arguments: first the splitting and
 * decoding alone, then the result passed through ParseOptions, and last each entry of
 * kAddressOptions put through both steps.
 */
#include "app/query_arguments.h"

#include <gtest/gtest.h>

#include "app/options.h"

namespace tallywick {
namespace {

TEST(QueryArguments, EachFieldIsAnOption) {
  struct Case {
    std::string_view query;
    std::vector<std::string> arguments;
  };
  // Empty fields give no argument, and decoding follows the split: "%3D" becomes "=" and "+" a
  // blank, while a "%" without two hex digits after it stays as written.
  const Case kCases[] = {
      {"", {}},
      {"?", {}},
      {"?single-page", {"--single-page"}},
      {"?equipment-byte=0x6D", {"--equipment-byte=0x6D"}},
      {"single-page&&equipment-byte=45&", {"--single-page", "--equipment-byte=45"}},
      {"?equipment-byte%3D0x2F", {"--equipment-byte=0x2F"}},
      {"?a+b&100%&%zz&%4", {"--a b", "--100%", "--%zz", "--%4"}},
  };
  for (const Case& c : kCases) EXPECT_EQ(ArgumentsFromQuery(c.query), c.arguments) << c.query;
}

// The address goes through the command line's own parser and its rules.
TEST(QueryArguments, TheAddressChoosesTheStartModeAsTheCommandLineDoes) {
  auto parse = [](std::string_view query) {
    // The views passed to ParseOptions point into these strings, so they need a named owner that
    // outlives the call.
    const auto arguments = ArgumentsFromQuery(query);
    return ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
  };
  EXPECT_EQ(parse("").program.equipment_byte, 0x2D);
  EXPECT_EQ(parse("?single-page").program.equipment_byte, 0x6D);
  EXPECT_EQ(parse("?equipment-byte=0x3D").program.equipment_byte, 0x3D);
  // Giving both options is an error even when the byte equals the default, 0x2D.
  EXPECT_EQ(parse("?single-page&equipment-byte=0x2D").action, ParsedOptions::Action::kError);
  EXPECT_EQ(parse("?colour=blue").error, "unknown option '--colour=blue'");
}

// Each option the page's help names is one its address takes (N stands for
// a value).
TEST(QueryArguments, EachOptionOfThePagesHelpIsTaken) {
  for (const AddressOption& option : kAddressOptions) {
    std::string field(option.field);
    // "equipment-byte=N" is tried as "equipment-byte=0x3D"; a field without "=N" goes in
    // unchanged.
    if (const std::size_t value = field.find("=N"); value != std::string::npos) field.replace(value, 2, "=0x3D");
    const auto arguments = ArgumentsFromQuery("?" + field);
    const ParsedOptions parsed = ParseOptions(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    EXPECT_NE(parsed.action, ParsedOptions::Action::kError) << field << ": " << parsed.error;
    EXPECT_NE(parsed.action, ParsedOptions::Action::kShell) << field;
  }
}

}  // namespace
}  // namespace tallywick
