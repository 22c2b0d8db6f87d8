#include "numtext/quantity_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

Figures FiguresOf(double value) {
  // Rounded first, so that 999.95 mA counts as the 1.000 A it is written as.
  const SignificantDigits d = ToSignificantDigits<kFigures>(value);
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
