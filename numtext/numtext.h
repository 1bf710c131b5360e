// The number type of the program and every conversion between numbers and text.
//
// Double: a binary floating value with a 56-bit significand (leading bit
// included) and an 8-bit exponent: magnitudes 2^-128 to (1-2^-56)*2^127, no
// infinities, no not-a-number, no negative zero.  Single: the same with a
// 24-bit significand.  Every result is the exact value rounded to the nearest
// representable one, ties to the even significand, then the range rule:
// above the largest raises kOutOfRange, below the smallest becomes 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "errors/raised_error.h"
#include "numtext/raise_sites.h"

namespace tallywick {

class Double {
 public:
  Double();  // zero

  // The exact value +-significand * 2^exponent (any significand), rounded to
  // 56 bits; then the range rule.
  static Double FromParts(bool negative, std::uint64_t significand, int exponent);
  // Exact for |value| < 2^56, rounded beyond.
  static Double FromInteger(std::int64_t value);

  bool Negative() const;
  std::uint64_t Significand() const;  // 0 for zero, else in [2^55, 2^56)
  int Exponent() const;               // value = +-Significand() * 2^Exponent()
  bool IsZero() const;
  bool IsInteger() const;             // a whole number (zero included)

 private:
  friend struct NumberAccess;  // numtext's own files build rounded values through it
  std::uint64_t bits_ = 0;     // the significand, and the sign in bit 63
  std::int32_t exponent_ = 0;
};

class Single {
 public:
  Single();  // zero
  static Single FromParts(bool negative, std::uint64_t significand, int exponent);

  bool Negative() const;
  std::uint64_t Significand() const;  // 0 for zero, else in [2^23, 2^24)
  int Exponent() const;
  bool IsZero() const;

 private:
  friend struct NumberAccess;
  std::uint64_t bits_ = 0;     // the significand, and the sign in bit 63
  std::int32_t exponent_ = 0;
};

Double operator+(Double, Double);
Double operator-(Double, Double);
Double operator*(Double, Double);
Double operator/(Double, Double);  // a divisor of 0 raises kDivisionByZero first
Double operator-(Double);
Double Abs(Double);

// Exact comparisons of the values.
bool operator==(Double, Double);
bool operator!=(Double, Double);
bool operator<(Double, Double);
bool operator<=(Double, Double);
bool operator>(Double, Double);
bool operator>=(Double, Double);
bool operator==(Single, Single);
bool operator!=(Single, Single);

std::string NumberText(Double);  // 16 significant digits, exponent letter "D"
std::string NumberText(Single);  // 7 significant digits, exponent letter "E"
std::string NumberText(std::int16_t);

// Lays out a value as a display format ("###,.", "##,.##", "#.###",
// "#.###^^^^") says; raises kIllegalOperation for a field of 25 or more
// characters or a format without "#".
std::string FormatNumber(std::string_view format, Double);
std::string FormatNumber(std::string_view format, Single);

// Reads a decimal number at the start of a text (blanks skipped anywhere, an
// optional sign, digits with one point, an optional E or D exponent).
Double ReadNumber(std::string_view text);
// How many characters of `text` ReadNumber uses: "12a3" gives 2, "-1.5E3" 6.
std::size_t ReadNumberLength(std::string_view text);

std::int16_t ToInt16(Double);  // nearest, halves away from zero; kOutOfRange outside 16 bits
std::int16_t ToInt16(Single);
Single ToSingle(Double);       // nearest, ties to even; kOutOfRange when too large
Double ToDouble(Single);       // exact
Double ToDouble(std::int16_t); // exact

// Digits of the 16-bit pattern of a whole number from -32768 to 65535.
std::string ToHexDigits(Single);
std::string ToOctalDigits(Single);

Double SquareRoot(Double);  // correctly rounded; a negative value raises kIllegalOperation
// base raised to exponent: 0^0 = 1; 0^negative raises kDivisionByZero; a
// negative base with a fractional exponent raises kIllegalOperation; within one
// unit in the last place, exact where the exact result is representable.
Double Power(Double base, Double exponent);

}  // namespace tallywick
