// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numtext/significant_digits.h"

namespace ohmira {
namespace {

using numtext_detail::SignificantDigits;
using numtext_detail::ToSignificantDigits;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An exponent written beyond this is held at it: the value is already zero or infinite long
// before, and the sum with the digit count cannot overflow.
constexpr std::int64_t kExponentCeiling = 1'000'000'000'000'000;

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The digits of a decimal number, gathered in bounded room however long the text.
//
// The first kKept significant digits are kept as they stand. A later digit only moves the decimal
// exponent and, when it is not a zero, adds one non-zero digit after the kept ones. Every double,
// and every point half-way between two doubles, has at most 768 significant decimal digits, so
// the shortened number lies on the same side of each of them as the full one and rounds to the
// same double.
class DecimalDigits {
 public:
  void AddIntegerDigit(char c) {
    any_ = true;
    if (count_ == 0 && c == '0') return;
    if (count_ < kKept) {
      Keep(c);
    } else {
      ++scale_;
      sticky_ = sticky_ || c != '0';
    }
  }

  void AddFractionDigit(char c) {
    any_ = true;
    if (count_ == 0 && c == '0') {
      --scale_;
    } else if (count_ < kKept) {
      Keep(c);
      --scale_;
    } else {
      sticky_ = sticky_ || c != '0';
    }
  }

  bool Any() const { return any_; }

  // The double nearest to the digits times 10^exponent, negated when `negative`.
  double Value(bool negative, std::int64_t exponent) {
    const double magnitude = Magnitude(exponent);
    return negative ? -magnitude : magnitude;
  }

 private:
  static constexpr int kKept = 800;
  static constexpr int kFastDigits = 19;  // as many as a 64-bit mantissa always holds

  void Keep(char c) {
    if (count_ < kFastDigits) mantissa_ = mantissa_ * 10 + static_cast<std::uint64_t>(c - '0');
    text_[count_++] = c;
  }

  double Magnitude(std::int64_t exponent) {
    if (count_ == 0) return 0.0;
    std::int64_t e = scale_ + exponent;
    // Both factors exact, so the one rounding of the product or quotient is the right one.
    if (!sticky_ && count_ <= kFastDigits && mantissa_ <= (std::uint64_t{1} << 53) && e >= -22 &&
        e <= 22) {
      const double m = static_cast<double>(mantissa_);
      return e < 0 ? m / kExactPowersOfTen[-e] : m * kExactPowersOfTen[e];
    }
    const std::int64_t leading = count_ - 1 + e;  // the number lies in [10^leading, 10^(leading+1))
    if (leading > 309) return kInfinity;
    if (leading < -325) return 0.0;
    int length = count_;
    if (sticky_) {
      text_[length++] = '1';
      --e;
    }
    text_[length++] = 'e';
    char* const end = std::to_chars(text_.data() + length, text_.data() + text_.size(), e).ptr;
    double value = 0.0;
    if (std::from_chars(text_.data(), end, value).ec == std::errc::result_out_of_range) {
      value = leading >= 0 ? kInfinity : 0.0;
    }
    return value;
  }

  std::array<char, kKept + 1 + 24> text_;  // kept digits, the added digit, "e" and the exponent
  int count_ = 0;
  std::uint64_t mantissa_ = 0;  // the first kFastDigits kept digits as a number
  std::int64_t scale_ = 0;      // the number is the kept digits times 10^scale_
  bool sticky_ = false;         // a non-zero digit was not kept
  bool any_ = false;
};

void AddExponentDigit(std::int64_t& exponent, char c) {
  if (exponent < kExponentCeiling) exponent = exponent * 10 + (c - '0');
}

// Reads text forward, passing over blanks, tabs and line feeds wherever they stand.
class LenientCursor {
 public:
  explicit LenientCursor(std::string_view text) : text_(text) {}

  // The next character that counts, or -1 at the end.
  int Peek() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) {
      ++at_;
    }
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1;
  }
  void Advance() { ++at_; }
  // Where the next character that counts stands.
  std::size_t Position() {
    Peek();
    return at_;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int RadixDigitValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// The digits after "&H" or "&O" as an unsigned 64-bit whole number, held at its largest value
// once it would pass it; every digit is passed over, so that the reading stops after the last.
double ReadRadixNumber(LenientCursor& cursor, unsigned radix, bool& anyDigit) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (;;) {
    const int digit = RadixDigitValue(cursor.Peek());
    if (digit >= static_cast<int>(radix)) break;
    anyDigit = true;
    const auto d = static_cast<std::uint64_t>(digit);
    value = value > (kLargest - d) / radix ? kLargest : value * radix + d;
    cursor.Advance();
  }
  return static_cast<double>(value);
}

// A result's text with its decimal separator still to be put in, so that it is built in place
// and copied once.
struct NumberDraft {
  std::array<char, 48> text;  // room for the longest text and one block copied past its end
  int length = 0;
  int separatorAt = -1;  // where the separator goes; none for a whole number
};

constexpr std::size_t kDigitBlock = 16;  // at least the 15 digits of a result

// Fixed form for exponents -4 to 14, else d.dddE+XX. `sign` is written first unless it is 0.
// Digits are copied in blocks of kDigitBlock; the zero fill after them supplies the zeros of a
// whole number's integer part.
NumberDraft DraftNumberText(const SignificantDigits& d, char sign, bool zeroBeforePoint) {
  NumberDraft draft;
  char* const out = draft.text.data();
  char* p = out;
  if (sign != 0) *p++ = sign;
  const char* digits = d.digits.data();
  const int e = d.exponent;
  if (e >= -4 && e <= 14) {
    if (e >= 0) {
      std::memcpy(p, digits, kDigitBlock);
      p += e + 1;
      if (d.count > e + 1) {
        draft.separatorAt = static_cast<int>(p - out);
        std::memcpy(p, digits + e + 1, kDigitBlock);
        p += d.count - (e + 1);
      }
    } else {
      if (zeroBeforePoint) *p++ = '0';
      draft.separatorAt = static_cast<int>(p - out);
      std::memcpy(p, "0000", 4);
      p += -e - 1;
      std::memcpy(p, digits, kDigitBlock);
      p += d.count;
    }
  } else {
    *p++ = digits[0];
    if (d.count > 1) {
      draft.separatorAt = static_cast<int>(p - out);
      std::memcpy(p, digits + 1, kDigitBlock);
      p += d.count - 1;
    }
    *p++ = 'E';
    *p++ = e < 0 ? '-' : '+';
    const int magnitude = e < 0 ? -e : e;  // 5 to 324
    if (magnitude >= 100) *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  }
  draft.length = static_cast<int>(p - out);
  return draft;
}

std::string FinishNumberText(const NumberDraft& draft, std::string_view separator) {
  const char* text = draft.text.data();
  if (draft.separatorAt < 0) return std::string(text, text + draft.length);
  std::string out(static_cast<std::size_t>(draft.length) + separator.size(), '\0');
  char* p = std::copy(text, text + draft.separatorAt, out.data());
  p = std::copy(separator.begin(), separator.end(), p);
  std::copy(text + draft.separatorAt, text + draft.length, p);
  return out;
}

// Infinity and NaN as to_chars writes them; the calculator treats such results as errors before
// they reach a readout.
std::string NotFiniteText(double x) {
  char text[8];
  return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

}  // namespace

LeadingNumber ScanLeadingNumber(std::string_view text) {
  LenientCursor cursor(text);
  LeadingNumber found;
  int c = cursor.Peek();

  // Only "&H" and "&O" start a radix number; an ampersand before anything else is no number.
  if (c == '&') {
    cursor.Advance();
    c = cursor.Peek();
    if (c == 'H' || c == 'h' || c == 'O' || c == 'o') {
      cursor.Advance();
      found.radix = true;
      found.value = ReadRadixNumber(cursor, c == 'H' || c == 'h' ? 16 : 8, found.anyDigit);
    }
    found.stop = cursor.Position();
    return found;
  }

  if (c == '+' || c == '-') {
    found.negative = c == '-';
    cursor.Advance();
    c = cursor.Peek();
  }
  DecimalDigits digits;
  for (; IsDigit(c); c = cursor.Peek()) {
    ++found.integerDigits;
    digits.AddIntegerDigit(static_cast<char>(c));
    cursor.Advance();
  }
  if (c == '.') {
    found.point = true;
    cursor.Advance();
    for (c = cursor.Peek(); IsDigit(c); c = cursor.Peek()) {
      ++found.fractionDigits;
      digits.AddFractionDigit(static_cast<char>(c));
      cursor.Advance();
    }
  }
  found.anyDigit = digits.Any();

  // A marker with no digit after it adds nothing.
  std::int64_t exponent = 0;
  if (found.anyDigit && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
    found.exponent = true;
    found.exponentAt = cursor.Position();
    cursor.Advance();
    c = cursor.Peek();
    if (c == '+' || c == '-') {
      found.exponentSign = true;
      found.negativeExponent = c == '-';
      cursor.Advance();
      c = cursor.Peek();
    }
    for (; IsDigit(c); c = cursor.Peek()) {
      ++found.exponentDigits;
      AddExponentDigit(exponent, static_cast<char>(c));
      cursor.Advance();
    }
    if (found.negativeExponent) exponent = -exponent;
  }
  found.stop = cursor.Position();
  if (found.anyDigit) found.value = digits.Value(found.negative, exponent);
  return found;
}

double ReadLeadingNumber(std::string_view text) { return ScanLeadingNumber(text).value; }

bool HoldsLeadingNumber(std::string_view text) { return ScanLeadingNumber(text).anyDigit; }

std::optional<double> ParseNumberStrict(std::string_view text, const NumberSettings& settings) {
  const std::string_view separator = settings.DecimalSeparator;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;

  DecimalDigits digits;
  bool afterSeparator = false;
  while (i < text.size()) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (afterSeparator) {
        digits.AddFractionDigit(c);
      } else {
        digits.AddIntegerDigit(c);
      }
      ++i;
    } else if (!afterSeparator && !separator.empty() && text.substr(i).starts_with(separator)) {
      afterSeparator = true;
      i += separator.size();
    } else {
      break;
    }
  }
  if (!digits.Any()) return std::nullopt;

  // Only the exponent part that PlainNumberText writes: "E", a sign, digits.
  std::int64_t exponent = 0;
  if (i < text.size()) {
    if (text[i] != 'E' || i + 2 >= text.size() || (text[i + 1] != '+' && text[i + 1] != '-')) {
      return std::nullopt;
    }
    const bool negativeExponent = text[i + 1] == '-';
    for (i += 2; i < text.size(); ++i) {
      if (!IsDigit(text[i])) return std::nullopt;
      AddExponentDigit(exponent, text[i]);
    }
    if (negativeExponent) exponent = -exponent;
  }
  // The nearest double to a number past the largest one is that largest one: the readout of
  // the largest result, rounded up to 15 digits, must read back as a number.
  const double value = digits.Value(negative, exponent);
  if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
  return value;
}

std::string ShortestNumberText(double x) {
  char text[32];  // the longest shortest double, "-2.2250738585072014e-308", fits
  return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

std::string PlainNumberText(double x, const NumberSettings& settings) {
  if (!std::isfinite(x)) return NotFiniteText(x);
  const SignificantDigits d = ToSignificantDigits<15>(x);
  if (d.count == 0) return "0";  // also a negative zero
  return FinishNumberText(DraftNumberText(d, d.negative ? '-' : 0, true),
                          settings.DecimalSeparator);
}

std::optional<std::string> SignedNumberText(std::string_view text, const NumberSettings& settings) {
  const std::optional<double> value = ParseNumberStrict(text, settings);
  if (!value) return std::nullopt;
  const char sign = *value < 0 ? '-' : ' ';
  // Finite: the strict reading holds a number past the largest double at the largest one.
  const SignificantDigits d = ToSignificantDigits<15>(std::fabs(*value));
  if (d.count == 0) return std::string{sign, '0'};
  // The clipboard always carries a full stop, so that an answer box reads it back.
  return FinishNumberText(DraftNumberText(d, sign, false), ".");
}

}  // namespace ohmira
