// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/quantity_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "numtext/significant_digits.h"

namespace ohmira {
namespace {

using numtext_detail::SignificantDigits;
using numtext_detail::ToSignificantDigits;

constexpr int kFigures = 4;
constexpr int kLowestGroup = -5;  // f, 1E-15
constexpr int kHighestGroup = 4;  // T, 1E12
constexpr std::array<std::string_view, 10> kPrefixes = {
    "f", "p", "n", "\xC2\xB5", "m", "", "k", "M", "G", "T",
};

// The exponent's group of three, rounded down: -1 for 1E-3 to 1E-1.
int GroupOf(int exponent) { return exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3); }

// A finite value that is not zero, cut to four figures and placed against a prefix or, outside
// the prefixes' reach, an exponent.
struct Figures {
  bool negative = false;
  std::array<char, kFigures> digits{};
  int integerDigits = 1;  // figures before the separator
  bool prefixed = false;
  int group = 0;     // the prefix's power of 1000, when prefixed
  int exponent = 0;  // the power of ten, when not
};

// Powers of ten as the nearest doubles, up to 1E290: a value within the reach of the quick
// rounding below is scaled by at most 10^(3 + 281 + 1).
constexpr double kPowersOfTen[] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,
    1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,
    1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,
    1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,
    1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,  1e60,  1e61,  1e62,  1e63,  1e64,
    1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,  1e75,  1e76,  1e77,
    1e78,  1e79,  1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,  1e90,
    1e91,  1e92,  1e93,  1e94,  1e95,  1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103,
    1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116,
    1e117, 1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129,
    1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142,
    1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155,
    1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168,
    1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179, 1e180, 1e181,
    1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194,
    1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207,
    1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220,
    1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233,
    1e234, 1e235, 1e236, 1e237, 1e238, 1e239, 1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246,
    1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259,
    1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271, 1e272,
    1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285,
    1e286, 1e287, 1e288, 1e289, 1e290};
constexpr double kQuickReach = 1e280;

// The value's four figures, rounded to the nearest. ToSignificantDigits writes them with
// std::to_chars at a given precision, which costs most of a value's text; for the values this
// program shows, scaling into 1000 to 10000 by one power of ten is exact to about 1E-12, so the
// rounding is sure unless the scaled value lies that close to a half, which takes the exact way
// (as do values beyond the reach of the table).
SignificantDigits RoundedToFour(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude > 1 / kQuickReach && magnitude < kQuickReach)) {
    return ToSignificantDigits<kFigures>(value);
  }
  // The power of two below the value, and from it the power of ten below that: one too small
  // or right. 78913 / 2^18 stands for log10(2), close enough for every double exponent.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int exponent = (binaryExponent * 78913) >> 18;
  auto scaled = [magnitude](int decimalExponent) {
    const int shift = kFigures - 1 - decimalExponent;
    return shift >= 0 ? magnitude * kPowersOfTen[shift] : magnitude / kPowersOfTen[-shift];
  };
  double figures = scaled(exponent);
  if (figures >= 10000) figures = scaled(++exponent);
  const double whole = static_cast<double>(static_cast<int>(figures));  // positive: the floor
  const double fraction = figures - whole;                              // exact
  if (figures < 1000 || figures >= 10000 || std::fabs(fraction - 0.5) < 1e-9) {
    return ToSignificantDigits<kFigures>(value);
  }
  int four = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
  if (four == 10000) {  // 9999.5 and up: 1.000 times the next power
    four = 1000;
    ++exponent;
  }
  SignificantDigits d;
  d.negative = value < 0;
  for (int i = kFigures - 1; i >= 0; --i, four /= 10) {
    d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + four % 10);
  }
  d.count = kFigures;
  while (d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
  d.exponent = exponent;
  return d;
}

Figures FiguresOf(double value) {
  // Rounded first, so that 999.95 mA counts as the 1.000 A it is written as.
  const SignificantDigits d = RoundedToFour(value);
  Figures f;
  f.negative = d.negative;
  std::copy(d.digits.begin(), d.digits.begin() + kFigures, f.digits.begin());
  const int group = GroupOf(d.exponent);
  if (group < kLowestGroup || group > kHighestGroup) {
    f.exponent = d.exponent;
  } else {
    f.prefixed = true;
    f.group = group;
    f.integerDigits = d.exponent - 3 * group + 1;
  }
  return f;
}

// "E-300": written into `room`.
std::string_view ExponentText(std::array<char, 8>& room, int exponent) {
  room[0] = 'E';
  const char* end = std::to_chars(room.data() + 1, room.data() + room.size(), exponent).ptr;
  return std::string_view(room.data(), static_cast<std::size_t>(end - room.data()));
}

// The pieces joined in one allocation (none for a text short enough to sit in the string).
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string out(size, '\0');
  char* p = out.data();
  for (std::string_view piece : pieces) p = std::copy(piece.begin(), piece.end(), p);
  return out;
}

}  // namespace

std::string QuantityText(double value, std::string_view unit, const NumberSettings& settings) {
  if (!std::isfinite(value)) return "too large to read";
  if (value == 0) return unit.empty() ? "0" : Joined({"0 ", unit});
  const Figures f = FiguresOf(value);
  const std::string_view digits(f.digits.data(), f.digits.size());
  std::array<char, 8> room;
  const std::string_view exponent = f.prefixed ? "" : ExponentText(room, f.exponent);
  const std::string_view prefix = f.prefixed ? kPrefixes[f.group - kLowestGroup] : "";
  const std::string_view blank = prefix.empty() && unit.empty() ? "" : " ";
  return Joined({f.negative ? "-" : "", digits.substr(0, f.integerDigits),
                 settings.DecimalSeparator, digits.substr(f.integerDigits), exponent, blank, prefix,
                 unit});
}

std::string TypeAsText(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  const Figures f = FiguresOf(value);
  const std::string_view digits(f.digits.data(), f.digits.size());
  std::array<char, 8> room;
  const std::string_view exponent = !f.prefixed    ? ExponentText(room, f.exponent)
                                    : f.group != 0 ? ExponentText(room, 3 * f.group)
                                                   : "";
  return Joined({f.negative ? "-" : "", digits.substr(0, f.integerDigits), ".",
                 digits.substr(f.integerDigits), exponent});
}

}  // namespace ohmira
