// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatByPicture with the program's seven pictures and the values each is given: resistances of
// 100 to 1000001 ohms as double and float, source volts 3 to 121, score fractions 0 to 1, zero.
// The bytes pick the picture, the settings and the value (raw bits, half-ohm boundaries, draws
// like the program's, score counts). Besides not crashing, every text must have the shape of its
// picture: digits and separators only where they belong, the right suffix, and digits within
// rounding of the value.

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "numtext/number_settings.h"
#include "numtext/picture_format.h"

namespace {

using ohmira::fuzz::Bytes;
using ohmira::fuzz::ValueText;

using ohmira::NumberSettings;

const std::array<NumberSettings, 3> kSettings = {
    NumberSettings{".", ","}, NumberSettings{",", "."},
    NumberSettings{"\xD9\xAB", "\xD9\xAC"}};  // U+066B and U+066C

constexpr std::string_view kOhms = "#,### Ohms";
constexpr std::string_view kVolts = "### Volts";
constexpr std::string_view kSeriesScore = "###.# %";
constexpr std::string_view kScore = "##.# %";
constexpr std::array<std::string_view, 7> kPictures = {kOhms, kVolts, kSeriesScore, kScore,
                                                       "0.",  "-0.",  "."};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

// The whole number a grouped text shows ("1,000,001" with the settings' separator), or -1 when the
// groups are malformed: the first of one to three digits without a leading zero, the rest of three.
double GroupedValue(std::string_view text, std::string_view separator) {
  double value = 0;
  std::size_t group = 0;
  while (true) {
    const std::size_t end = text.find(separator);
    const std::string_view digits = text.substr(0, end);
    const bool sized = group == 0 ? !digits.empty() && digits.size() <= 3 : digits.size() == 3;
    if (!sized || (group == 0 && digits[0] == '0')) return -1;
    for (const char c : digits) {
      if (!IsDigit(c)) return -1;
      value = value * 10 + (c - '0');
    }
    if (end == std::string_view::npos) return value;
    text.remove_prefix(end + separator.size());
    ++group;
  }
}

// A resistance of the program's range, as double or float.
template <typename Real>
Real Resistance(Bytes& bytes) {
  const std::uint8_t mode = bytes.Next() % 4;
  const std::uint32_t whole = 100 + bytes.Raw<std::uint32_t>() % 999901;  // 100 .. 1000000
  Real value = 100;
  if (mode == 0) {  // any bits, folded into the range
    const Real raw = std::fabs(bytes.Raw<Real>());
    value = std::isfinite(raw) ? raw : Real(100);
    if (!(value >= Real(100) && value < Real(1000001)))
      value = Real(100) + std::fmod(value, Real(999901));
  } else if (mode == 1) {  // a few steps either side of a half ohm
    value = Real(whole) + Real(0.5);
    const int steps = static_cast<std::int8_t>(bytes.Next()) % 9;
    for (int i = 0; i < std::abs(steps); ++i)
      value = std::nextafter(value, steps < 0 ? Real(0) : Real(2e6));
  } else if (mode == 2) {  // a draw as the program makes it
    const float r = float(bytes.Raw<std::uint32_t>() >> 8) * 0x1p-24f;
    value = Real(999901.0 * double(r) + 100.0);
  } else {  // a whole ohm and a fraction in 256ths
    value = Real(whole) + Real(bytes.Next()) / Real(256);
  }
  // Folding and rounding to float can leave the half-open range at its top.
  return value < Real(1000001) ? value : std::nextafter(Real(1000001), Real(0));
}

template <typename Real>
void CheckOhms(Real ohms, const NumberSettings& settings) {
  const std::string text = ohmira::FormatByPicture(ohms, kOhms, settings);
  constexpr std::string_view kSuffix = " Ohms";
  FUZZ_CHECK_TEXT(text.size() > kSuffix.size() && text.ends_with(kSuffix), text, "... Ohms");
  const double shown = GroupedValue(std::string_view(text).substr(0, text.size() - kSuffix.size()),
                                    settings.ThousandsSeparator);
  FUZZ_CHECK_TEXT(shown >= 0, text, "grouped digits");
  // Whole ohms from the value's decimal digits: a double's 15 barely move it, a float's 7 may
  // move it by half a unit of the seventh digit, up to half an ohm at a million.
  const double slack = sizeof(Real) == sizeof(double) ? 1e-6 : ohms >= Real(999999.5) ? 0.5 : 0.05;
  FUZZ_CHECK_TEXT(std::fabs(shown - double(ohms)) <= 0.5 + slack, text,
                  "whole ohms of " + ValueText(double(ohms)));
}

void CheckScore(double fraction, std::string_view picture, const NumberSettings& settings) {
  const std::string text = ohmira::FormatByPicture(fraction, picture, settings);
  constexpr std::string_view kSuffix = " %";
  const std::string_view sep = settings.DecimalSeparator;
  FUZZ_CHECK_TEXT(text.ends_with(kSuffix), text, "... %");
  std::string_view body(text.data(), text.size() - kSuffix.size());
  const std::size_t point = body.find(sep);
  FUZZ_CHECK_TEXT(point != std::string_view::npos, text, "a decimal separator");
  const std::string_view whole = body.substr(0, point);
  const std::string_view tenth = body.substr(point + sep.size());
  // No leading zero (a zero whole part shows nothing) and no trailing zero after the separator.
  FUZZ_CHECK_TEXT(whole.empty() || whole[0] != '0', text, "no leading zero");
  FUZZ_CHECK_TEXT(tenth.empty() || (tenth.size() == 1 && tenth[0] >= '1' && tenth[0] <= '9'), text,
                  "at most one decimal, never a trailing zero");
  double tenths = 0;
  for (const char c : whole) {
    FUZZ_CHECK_TEXT(IsDigit(c), text, "digits before the separator");
    tenths = tenths * 10 + (c - '0');
  }
  tenths = tenths * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
  FUZZ_CHECK_TEXT(std::fabs(tenths - fraction * 1000) <= 0.5 + 1e-9, text,
                  "the percentage of " + ValueText(fraction));
  if (fraction == 0) FUZZ_CHECK_TEXT(text == std::string(sep) + " %", text, ". %");
}

double Fraction(Bytes& bytes) {
  const std::uint8_t mode = bytes.Next() % 3;
  if (mode == 0) {  // a score as the exercises make it, for any number of boxes
    const int boxes = 1 + bytes.Next() % 40;
    const int count = bytes.Next() % (boxes + 1);
    return double(count) / double(boxes);
  }
  if (mode == 1) return double(bytes.Raw<std::uint64_t>() >> 11) * 0x1p-53;
  return bytes.Next() % 2 == 0 ? 0.0 : 1.0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A decimal comma in the C library's locale must change nothing.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const std::string_view picture = kPictures[bytes.Next() % kPictures.size()];
  const NumberSettings& settings = kSettings[bytes.Next() % kSettings.size()];
  const std::string& sep = settings.DecimalSeparator;

  if (picture == kOhms) {
    if (bytes.Next() % 2 == 0) {
      CheckOhms(Resistance<double>(bytes), settings);
    } else {
      CheckOhms(Resistance<float>(bytes), settings);
    }
  } else if (picture == kVolts) {
    const auto volts = static_cast<std::int16_t>(3 + bytes.Raw<std::uint16_t>() % 119);
    const std::string text = ohmira::FormatByPicture(volts, picture, settings);
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), volts).ptr;
    const std::string expected = std::string(digits.data(), end) + " Volts";
    FUZZ_CHECK_TEXT(text == expected, text, expected);
  } else if (picture == kSeriesScore || picture == kScore) {
    CheckScore(Fraction(bytes), picture, settings);
  } else {
    // The calculator's zero pictures, given zero of each kind.
    const std::string expected = (StartsWith(picture, "-") ? "-" : "") +
                                 std::string(StartsWith(picture, ".") ? "" : "0") + sep;
    const std::uint8_t kind = bytes.Next() % 3;
    const std::string text = kind == 0 ? ohmira::FormatByPicture(0.0, picture, settings)
                             : kind == 1
                                 ? ohmira::FormatByPicture(0.0f, picture, settings)
                                 : ohmira::FormatByPicture(std::int16_t{0}, picture, settings);
    FUZZ_CHECK_TEXT(text == expected, text, expected);
  }
  return 0;
}
