// NumberText: the plain text of a double (16 digits, letter "D") or a single
// (7 digits, letter "E").
//
// The digits come from the exact binary value, rounded to N significant
// digits with halves away from zero (decimal_scaling.h); what remains is the
// layout of digits d1..dk and the point position e (value = 0.d1..dk * 10^e).

#include <string>

#include "numtext/decimal_scaling.h"
#include "numtext/numtext.h"

namespace tallywick {
namespace {

using numtext_internal::RoundToSignificantDigits;

// Writes the decimal digits of `value` (nonzero) into `out`; returns the count.
int WriteDigits(std::uint64_t value, char* out) {
  char reversed[20];
  int count = 0;
  for (; value != 0; value /= 10) reversed[count++] = static_cast<char>('0' + value % 10);
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

std::string PlainNumberText(bool negative, std::uint64_t significand, int exponent, int max_digits, char letter) {
  if (significand == 0) return " 0";
  const auto rounded = RoundToSignificantDigits(significand, exponent, max_digits);
  char digits[20];
  int k = WriteDigits(static_cast<std::uint64_t>(rounded.digits), digits);  // max_digits of them
  const int e = rounded.exponent + k;  // value = 0.d1...dN * 10^e
  while (digits[k - 1] == '0') --k;    // trailing zeros go; the first digit is not 0

  char text[32];
  int length = 0;
  auto put = [&](char c) { text[length++] = c; };
  auto put_digits = [&](int from, int to) {
    for (int i = from; i < to; ++i) put(digits[i]);
  };
  put(negative ? '-' : ' ');
  if (e <= max_digits && k - e <= max_digits) {
    if (e <= 0) {  // digits 5, e 0: " .5";  digits 1, e -6: " .0000001"
      put('.');
      for (int i = 0; i < -e; ++i) put('0');
      put_digits(0, k);
    } else if (e >= k) {  // digits 1, e 3: " 100"
      put_digits(0, k);
      for (int i = 0; i < e - k; ++i) put('0');
    } else {  // digits 1225, e 2: " 12.25"
      put_digits(0, e);
      put('.');
      put_digits(e, k);
    }
  } else {  // digits 1234568, e 8: " 1.234568E+07"
    put(digits[0]);
    if (k > 1) {
      put('.');
      put_digits(1, k);
    }
    put(letter);
    const int power = e - 1;  // -39 to 38: always two digits
    put(power < 0 ? '-' : '+');
    const int magnitude = power < 0 ? -power : power;
    put(static_cast<char>('0' + magnitude / 10));
    put(static_cast<char>('0' + magnitude % 10));
  }
  return std::string(text, length);
}

}  // namespace

std::string NumberText(Double value) {
  return PlainNumberText(value.Negative(), value.Significand(), value.Exponent(), 16, 'D');
}

std::string NumberText(Single value) {
  return PlainNumberText(value.Negative(), value.Significand(), value.Exponent(), 7, 'E');
}

}  // namespace tallywick
