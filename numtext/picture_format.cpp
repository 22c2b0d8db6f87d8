// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/picture_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numtext/significant_digits.h"

namespace ohmira {
namespace {

using numtext_detail::SignificantDigits;
using numtext_detail::ToSignificantDigits;

// A picture taken apart: literal text, one run of placeholders, literal text.
struct Picture {
  std::string_view prefix;
  std::string_view suffix;
  int minimumIntegerDigits = 0;  // integer places from the leftmost '0' to the separator
  bool grouped = false;          // a ',' stands among the integer placeholders
  bool hasPoint = false;
  std::string_view fraction;  // the '#' and '0' after the '.', in order
  bool percent = false;
};

bool IsPlaceholder(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

Picture ReadPicture(std::string_view text) {
  Picture picture;
  picture.percent = text.find('%') != std::string_view::npos;
  std::size_t i = 0;
  while (i < text.size() && !IsPlaceholder(text[i])) ++i;
  picture.prefix = text.substr(0, i);

  for (; i < text.size() && (text[i] == '#' || text[i] == '0' || text[i] == ','); ++i) {
    if (text[i] == ',') {
      picture.grouped = true;
    } else if (picture.minimumIntegerDigits > 0 || text[i] == '0') {
      ++picture.minimumIntegerDigits;
    }
  }
  if (i < text.size() && text[i] == '.') {
    picture.hasPoint = true;
    const std::size_t start = ++i;
    while (i < text.size() && (text[i] == '#' || text[i] == '0')) ++i;
    picture.fraction = text.substr(start, i - start);
  }
  picture.suffix = text.substr(i);
  return picture;
}

// Cuts the digits to `places` after the decimal point, an exact half away from zero. Only the
// decimal digits count, so a first dropped digit of 5 or more always rounds up.
void RoundToPlaces(SignificantDigits& d, int places) {
  if (d.count == 0) return;
  const int keep = d.exponent + 1 + places;  // digits whose place is 10^-places or above
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') --i;
    if (i < 0) {  // all nines, or nothing kept: a one in the next place up
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    } else {
      ++d.digits[i];
      d.count = i + 1;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

// The digit of `d` in the place 10^place.
char DigitAt(const SignificantDigits& d, int place) {
  const int index = d.exponent - place;
  return index >= 0 && index < d.count ? d.digits[index] : '0';
}

std::string Format(SignificantDigits d, const Picture& picture, const NumberSettings& settings) {
  const int places = static_cast<int>(picture.fraction.size());
  RoundToPlaces(d, places);

  std::string result(picture.prefix);
  // No picture of the program meets a negative value; the sign goes before the digits.
  if (d.negative && d.count > 0) result += '-';

  const int ownIntegerDigits = d.count > 0 && d.exponent >= 0 ? d.exponent + 1 : 0;
  const int integerDigits = std::max(ownIntegerDigits, picture.minimumIntegerDigits);
  for (int i = 0; i < integerDigits; ++i) {
    const int place = integerDigits - 1 - i;
    if (picture.grouped && i > 0 && place % 3 == 2) result += settings.ThousandsSeparator;
    result += DigitAt(d, place);
  }

  if (picture.hasPoint) result += settings.DecimalSeparator;

  // Zeros at the end of the fraction are dropped where their placeholder is '#'.
  int shown = places;
  while (shown > 0 && picture.fraction[shown - 1] == '#' && DigitAt(d, -shown) == '0') --shown;
  for (int i = 1; i <= shown; ++i) result += DigitAt(d, -i);

  result += picture.suffix;
  return result;
}

// Infinity and NaN never reach a picture in the program; they show as to_chars writes them.
std::string FormatNotFinite(double value, const Picture& picture) {
  char text[8];
  const auto written = std::to_chars(text, text + sizeof text, value);
  std::string result(picture.prefix);
  result.append(text, written.ptr);
  result += picture.suffix;
  return result;
}

}  // namespace

std::string FormatByPicture(std::int16_t value, std::string_view picture,
                            const NumberSettings& settings) {
  const Picture parts = ReadPicture(picture);
  // Times 100 is exact for every 16-bit integer, so the digits stay exact.
  const std::int64_t scaled = parts.percent ? std::int64_t{value} * 100 : std::int64_t{value};
  return Format(ToSignificantDigits(scaled), parts, settings);
}

std::string FormatByPicture(float value, std::string_view picture, const NumberSettings& settings) {
  const Picture parts = ReadPicture(picture);
  double widened = value;
  if (parts.percent) widened *= 100;
  if (!std::isfinite(widened)) return FormatNotFinite(widened, parts);
  return Format(ToSignificantDigits<7>(widened), parts, settings);
}

std::string FormatByPicture(double value, std::string_view picture,
                            const NumberSettings& settings) {
  const Picture parts = ReadPicture(picture);
  if (parts.percent) value *= 100;
  if (!std::isfinite(value)) return FormatNotFinite(value, parts);
  return Format(ToSignificantDigits<15>(value), parts, settings);
}

}  // namespace ohmira
