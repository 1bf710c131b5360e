// numtext against the platform, side by side: each pair runs the same job on
// the same 1024 values (magnitudes 1E-8 to 1E12, as a calculator meets them,
// or the whole range where the name says "Wide").
//
//   NumberText       vs std::to_chars(general, 16 digits) and shortest to_chars
//   FormatNumber     vs std::to_chars(fixed, as many decimals)
//   ReadNumber       vs std::from_chars on the texts each side wrote
//   + and *          vs hardware double

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "screen_common/display_format.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

// A power of two, so the remainder that wraps the index in the timed loops costs no more than a
// bit mask on both sides.
constexpr int kCount = 1024;

// Entry i of both vectors is the same number, so a pair of benchmarks walking the same indexes
// does the same work.
struct Values {
  std::vector<Double> ours;
  std::vector<double> hardware;
};

// The same values for both sides: a 53-bit significand, so the hardware
// double holds each exactly.
Values MakeValues(int low_exponent, int high_exponent, std::uint64_t seed) {
  // A fixed seed gives the same values on each run with the same standard library, which keeps
  // figures from two runs comparable.
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<int> exponent(low_exponent, high_exponent);
  Values values;
  for (int i = 0; i < kCount; ++i) {
    // The shift leaves 52 random bits and the OR sets bit 52 above them, so the significand lies
    // from 2^52 up to 2^53 - 1: full width and never zero.
    const std::uint64_t significand = (std::uint64_t{1} << 52) | (generator() >> 12);
    const bool negative = (generator() & 1) != 0;
    const int e = exponent(generator);
    values.ours.push_back(Double::FromParts(negative, significand, e));
    // ldexp only changes the exponent, and with the exponents used here the result stays a normal
    // double, so nothing is rounded.
    values.hardware.push_back((negative ? -1.0 : 1.0) * std::ldexp(static_cast<double>(significand), e));
  }
  return values;
}

const Values& Moderate() {  // about 1E-8 to 1E12
  // The ends follow from the significand's range: 2^52 * 2^-79 = 2^-27, about 7.5E-9, and just
  // under 2^53 * 2^-13 = 2^40, about 1.1E12. The static is built on the first call, and the
  // reference stays good until the program ends.
  static const Values values = MakeValues(-79, -13, 1);
  return values;
}
const Values& Wide() {  // the whole range both types share
  // By the same sum this runs from 2^-128, about 2.9E-39, to just under 2^123, about 1.1E37.
  static const Values values = MakeValues(-180, 70, 2);
  return values;
}
// The second operands for the arithmetic: the range of Moderate, but another seed, so a value is
// not simply added to or multiplied by itself.
const Values& Others() {
  static const Values values = MakeValues(-79, -13, 3);
  return values;
}

// ---- Number to text ----------------------------------------------------------

void BM_NumberText(benchmark::State& state, const Values& values) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = NumberText(values.ours[i++ % kCount]);
    benchmark::DoNotOptimize(text);
  }
}
void BM_ToCharsGeneral16(benchmark::State& state, const Values& values) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, values.hardware[i++ % kCount],
                                std::chars_format::general, 16);
    // Handing over the pointer and then clobbering memory makes the compiler treat the buffer as
    // read, so it can't drop the writes being timed.
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }
}
// NumberText returns a std::string, so this variant also pays for making one; the plain buffer
// variant shows the conversion alone.
void BM_ToCharsGeneral16String(benchmark::State& state, const Values& values) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, values.hardware[i++ % kCount],
                                std::chars_format::general, 16);
    // to_chars writes no terminating null, so the end of the text has to come from result.ptr.
    std::string text(buffer, result.ptr);
    benchmark::DoNotOptimize(text);
  }
}
void BM_ToCharsShortest(benchmark::State& state, const Values& values) {
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, values.hardware[i++ % kCount]);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }
}
// Benchmarks are registered in this order, which puts rivals on the same values next to one
// another in the report.
BENCHMARK_CAPTURE(BM_NumberText, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_ToCharsGeneral16, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_ToCharsGeneral16String, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_ToCharsShortest, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_NumberText, Wide, Wide());
BENCHMARK_CAPTURE(BM_ToCharsGeneral16, Wide, Wide());
BENCHMARK_CAPTURE(BM_ToCharsGeneral16String, Wide, Wide());
BENCHMARK_CAPTURE(BM_ToCharsShortest, Wide, Wide());

// ---- Formatted text ----------------------------------------------------------

// A stack level's job: the format from the number's text is made beforehand;
// the measured part is laying the value out in it.
struct Formatted {
  std::vector<std::string> formats;
  std::vector<int> decimals;  // the places after the point, for to_chars(fixed)
};
const Formatted& StackFormats() {
  static const Formatted formatted = [] {
    Formatted f;
    for (const Double value : Moderate().ours) {
      const std::string format = ChooseDisplayFormat(SignlessText(value));
      f.formats.push_back(format);
      const std::size_t point = format.find('.');
      // Counts the characters after the point: a format of 6 characters with its point at index 3
      // gives 6 - 3 - 1 = 2.
      f.decimals.push_back(static_cast<int>(format.size() - point - 1));
    }
    return f;
  }();
  return formatted;
}

void BM_FormatNumber(benchmark::State& state) {
  // Fetched before the loop, so that choosing the formats is not part of the measured time.
  const Formatted& f = StackFormats();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t at = i++ % kCount;
    std::string text = FormatNumber(f.formats[at], Moderate().ours[at]);
    benchmark::DoNotOptimize(text);
  }
}
void BM_ToCharsFixed(benchmark::State& state) {
  const Formatted& f = StackFormats();
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    const std::size_t at = i++ % kCount;
    auto result = std::to_chars(buffer, buffer + sizeof buffer, Moderate().hardware[at], std::chars_format::fixed,
                                f.decimals[at]);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FormatNumber);
BENCHMARK(BM_ToCharsFixed);

// ---- Text to number ----------------------------------------------------------

std::vector<std::string> OurTexts(const Values& values) {
  std::vector<std::string> texts;
  for (const Double value : values.ours) texts.push_back(NumberText(value));
  return texts;
}
std::vector<std::string> PlatformTexts(const Values& values) {
  std::vector<std::string> texts;
  char buffer[64];
  for (const double value : values.hardware) {
    // Sixteen digits, as in the benchmarks above. Some doubles need 17 to read back exactly, so a
    // text may stand for a close neighbour of its value; the timing doesn't depend on getting the
    // same one back.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 16);
    texts.emplace_back(buffer, result.ptr);
  }
  return texts;
}

void BM_ReadNumber(benchmark::State& state, const Values& values) {
  // The texts are written before the loop, so reading alone is timed.
  const std::vector<std::string> texts = OurTexts(values);
  std::size_t i = 0;
  for (auto _ : state) {
    Double value = ReadNumber(texts[i++ % kCount]);
    benchmark::DoNotOptimize(value);
  }
}
void BM_FromChars(benchmark::State& state, const Values& values) {
  const std::vector<std::string> texts = PlatformTexts(values);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ % kCount];
    // Left without a start value, since from_chars sets it on success and these texts were written
    // by to_chars.
    double value;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(result.ptr);
  }
}
BENCHMARK_CAPTURE(BM_ReadNumber, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_FromChars, Moderate, Moderate());
BENCHMARK_CAPTURE(BM_ReadNumber, Wide, Wide());
BENCHMARK_CAPTURE(BM_FromChars, Wide, Wide());

// ---- Arithmetic --------------------------------------------------------------

template <typename Number, typename Operation>
void RunArithmetic(benchmark::State& state, const std::vector<Number>& a, const std::vector<Number>& b,
                   Operation operation) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t at = i++ % kCount;
    Number result = operation(a[at], b[at]);
    benchmark::DoNotOptimize(result);
  }
}
void BM_Add(benchmark::State& state) {
  RunArithmetic(state, Moderate().ours, Others().ours, [](Double x, Double y) { return x + y; });
}
void BM_HardwareAdd(benchmark::State& state) {
  RunArithmetic(state, Moderate().hardware, Others().hardware, [](double x, double y) { return x + y; });
}
void BM_Multiply(benchmark::State& state) {
  // Products of these operands lie between 2^-54 and 2^80, well inside the range of Wide, so the
  // benchmark measures ordinary multiplication, not overflow or underflow.
  RunArithmetic(state, Moderate().ours, Others().ours, [](Double x, Double y) { return x * y; });
}
void BM_HardwareMultiply(benchmark::State& state) {
  RunArithmetic(state, Moderate().hardware, Others().hardware, [](double x, double y) { return x * y; });
}
BENCHMARK(BM_Add);
BENCHMARK(BM_HardwareAdd);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_HardwareMultiply);

}  // namespace
}  // namespace tallywick
