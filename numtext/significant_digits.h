// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to numtext/: the decimal digits that the picture formatter and the plain number text
// work from. A binary value is first cut to a fixed count of significant decimal digits, and
// everything after that works on those digits, never on the exact value held in memory.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace ohmira::numtext_detail {

// A finite value as d1.d2d3... x 10^exponent; zero has no digits.
struct SignificantDigits {
  SignificantDigits() { digits.fill('0'); }
  bool negative = false;
  // The first `count` are the digits, the last of them not a zero. As made below, zeros fill the
  // rest, so that a writer may copy a fixed-size block and keep only what it needs.
  std::array<char, 32> digits;
  int count = 0;
  int exponent = 0;
};

// `value` cut to `Significant` decimal digits, rounded to the nearest. The value must be finite.
template <int Significant>
SignificantDigits ToSignificantDigits(double value) {
  static_assert(Significant >= 2 && Significant <= 17);
  // "[-]d.ddde[+-]XX" from to_chars; the C library's locale plays no part in it.
  char text[48];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                     Significant - 1);
  SignificantDigits result;
  const char* p = text;
  if (*p == '-') {
    result.negative = true;
    ++p;
  }
  // The layout is fixed, so the digits are copied by place: d, '.', the rest.
  result.digits[0] = p[0];
  std::memcpy(result.digits.data() + 1, p + 2, Significant - 1);
  int count = Significant;
  p += Significant + 2;  // the digits, the '.' and the 'e'
  const bool negativeExponent = *p == '-';
  ++p;  // its sign, always written
  int exponent = 0;
  for (; p != written.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  while (count > 0 && result.digits[count - 1] == '0') --count;
  result.count = count;
  result.exponent = count == 0 ? 0 : negativeExponent ? -exponent : exponent;
  return result;
}

// A whole number's exact digits.
inline SignificantDigits ToSignificantDigits(std::int64_t value) {
  SignificantDigits result;
  result.negative = value < 0;
  // The magnitude as unsigned, so that the most negative value has one too.
  const std::uint64_t magnitude =
      result.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const auto written =
      std::to_chars(result.digits.data(), result.digits.data() + result.digits.size(), magnitude);
  result.count = static_cast<int>(written.ptr - result.digits.data());
  result.exponent = result.count - 1;
  while (result.count > 0 && result.digits[result.count - 1] == '0') --result.count;
  if (result.count == 0) result.exponent = 0;
  return result;
}

}  // namespace ohmira::numtext_detail
