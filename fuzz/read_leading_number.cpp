// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadLeadingNumber takes whatever a learner types. The raw bytes must never crash it or make it
// read past the text; a text with no digit reads as 0. From the same bytes a typed answer of a
// known shape is also built (sign, digits, full stop, exponent, blanks anywhere, a unit after
// it, or a &H / &O number) and its value is checked against std::from_chars.

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_check.h"
#include "numtext/number_text.h"

namespace {

using ohmira::fuzz::Bytes;
using ohmira::fuzz::ValueText;

void CheckRead(const std::string& text, double expected) {
  const double got = ohmira::ReadLeadingNumber(text);
  FUZZ_CHECK_TEXT(got == expected, ValueText(got), ValueText(expected) + " from [" + text + "]");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Digits(Bytes& bytes, std::size_t count, int base) {
  static constexpr char kDigits[] = "0123456789abcdefABCDEF";
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    const int pick = bytes.Next();
    digits += base == 16 ? kDigits[pick % 22] : kDigits[pick % base];
  }
  return digits;
}

// Puts blanks, tabs and line feeds between characters of `text`; the reading skips them all.
std::string WithBlanks(const std::string& text, Bytes& bytes, std::uint8_t density) {
  if (density == 0) return text;
  static constexpr char kBlanks[] = {' ', '\t', '\n'};
  std::string spaced;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const std::uint8_t pick = bytes.Next();
    if (pick < density) spaced += kBlanks[pick % 3];
    if (i < text.size()) spaced += text[i];
  }
  return spaced;
}

// Text that can never continue a number: the reading stops before it.
std::string_view Tail(std::uint8_t pick) {
  static constexpr std::array<std::string_view, 6> kTails = {"", " A", "k", ",5", "%", "x"};
  return kTails[pick % kTails.size()];
}

// The decimal exponent of the first significant digit, for telling an overflow from an underflow.
long LeadingExponent(const std::string& integer, const std::string& fraction, long exponent) {
  const auto first = integer.find_first_not_of('0');
  if (first != std::string::npos) return long(integer.size() - 1 - first) + exponent;
  return -long(fraction.find_first_not_of('0')) - 1 + exponent;
}

void CheckDecimal(Bytes& bytes) {
  const std::uint8_t shape = bytes.Next();
  const std::uint8_t lengths = bytes.Next();
  const std::size_t integerLength = (lengths & 0x0f) == 0x0f ? bytes.Next() : lengths & 0x0f;
  const std::size_t fractionLength = (lengths >> 4) == 0x0f ? bytes.Next() : lengths >> 4;
  const std::size_t exponentLength = bytes.Next() % 4;
  const std::uint8_t blankDensity = bytes.Next() % 64;
  const std::uint8_t tail = bytes.Next();

  const char sign = "\0+-"[shape % 3];
  const bool point = (shape & 0x04) != 0;
  const bool hasExponent = (shape & 0x08) != 0;
  const char marker = "eEdD"[(shape >> 4) % 4];
  const char exponentSign = "\0+-"[(shape >> 6) % 3];

  const std::string integer = Digits(bytes, integerLength, 10);
  const std::string fraction = point ? Digits(bytes, fractionLength, 10) : "";
  const std::string exponentDigits = hasExponent ? Digits(bytes, exponentLength, 10) : "";

  std::string typed;
  if (sign != '\0') typed += sign;
  typed += integer;
  if (point) typed += '.' + fraction;
  if (hasExponent) {
    typed += marker;
    if (exponentSign != '\0') typed += exponentSign;
    typed += exponentDigits;
  }

  double expected = 0;
  if (!integer.empty() || !fraction.empty()) {
    // from_chars knows only "e", takes no "+" before the number and rejects a bare "7e+".
    std::string plain = integer + (point ? "." + fraction : "");
    long exponent = 0;
    if (!exponentDigits.empty()) {
      plain += std::string("e") + (exponentSign == '-' ? "-" : "") + exponentDigits;
      std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(),
                      exponent);
      if (exponentSign == '-') exponent = -exponent;
    }
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    FUZZ_CHECK(end == plain.data() + plain.size());
    if (error == std::errc::result_out_of_range) {
      // Beyond a double reads as infinity, below the smallest one as zero.
      expected = LeadingExponent(integer, fraction, exponent) > 0
                     ? std::numeric_limits<double>::infinity()
                     : 0.0;
    }
    if (sign == '-') expected = -expected;
  }

  CheckRead(typed, expected);
  CheckRead(WithBlanks(typed, bytes, blankDensity) + std::string(Tail(tail)), expected);
}

void CheckRadix(Bytes& bytes) {
  const std::uint8_t shape = bytes.Next();
  const bool hex = (shape & 1) != 0;
  const int base = hex ? 16 : 8;
  const std::string digits = Digits(bytes, bytes.Next() % 40, base);
  std::uint64_t whole = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), whole, base);
  if (error == std::errc::result_out_of_range) whole = std::numeric_limits<std::uint64_t>::max();
  const double expected = digits.empty() ? 0.0 : double(whole);

  std::string typed = "&";
  typed += (hex ? "Hh" : "Oo")[(shape >> 1) & 1];
  typed += digits;
  // A digit of the wrong base ends the number too.
  static constexpr std::array<std::string_view, 4> kHexTails = {"", "g", ",1", " z"};
  static constexpr std::array<std::string_view, 4> kOctalTails = {"", "8", "9", ".5"};
  typed += (hex ? kHexTails : kOctalTails)[(shape >> 2) % 4];
  CheckRead(typed, expected);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A decimal comma in the C library's locale must change nothing.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block of exactly the input's size, so a read past the text's end is an overflow.
  const auto copy = std::make_unique<char[]>(size);
  if (size != 0) std::memcpy(copy.get(), data, size);
  const std::string_view raw(copy.get(), size);
  const double value = ohmira::ReadLeadingNumber(raw);
  FUZZ_CHECK(!std::isnan(value));

  bool anyDigit = false;
  const bool radix = raw.find('&') != std::string_view::npos;
  for (const char c : raw) {
    const bool hexLetter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    anyDigit = anyDigit || IsDigit(c) || (radix && hexLetter);
  }
  if (!anyDigit) FUZZ_CHECK_TEXT(value == 0, ValueText(value), "0");

  Bytes bytes(data, size);
  if (bytes.Left() != 0 && bytes.Next() % 4 == 0) {
    CheckRadix(bytes);
  } else {
    CheckDecimal(bytes);
  }
  return 0;
}
