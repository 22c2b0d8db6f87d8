#include "numtext/quantity_text.h"

#include <array>
#include <charconv>
#include <cmath>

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

void AppendExponent(std::string& out, int exponent) {
  std::array<char, 8> text;
  out += 'E';
  out.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), exponent).ptr);
}

// The four figures with `integerDigits` of them before the separator.
void AppendFigures(std::string& out, const SignificantDigits& d, int integerDigits,
                   std::string_view separator) {
  out.append(d.digits.data(), integerDigits);
  out += separator;
  out.append(d.digits.data() + integerDigits, kFigures - integerDigits);
}

// Writes the figures of a finite value that is not zero; gives the exponent of the prefix used,
// or none when the value lies outside the prefixes and was written in E notation.
struct Written {
  bool prefixed = false;
  int group = 0;
};

Written AppendNumber(std::string& out, double value, std::string_view separator) {
  // Rounded first, so that 999.95 mA counts as the 1.000 A it is written as.
  const SignificantDigits d = ToSignificantDigits<kFigures>(value);
  if (d.negative) out += '-';
  const int group = GroupOf(d.exponent);
  if (group < kLowestGroup || group > kHighestGroup) {
    AppendFigures(out, d, 1, separator);
    AppendExponent(out, d.exponent);
    return {};
  }
  AppendFigures(out, d, d.exponent - 3 * group + 1, separator);
  return {true, group};
}

}  // namespace

std::string QuantityText(double value, std::string_view unit, const NumberSettings& settings) {
  if (!std::isfinite(value)) return "too large to read";
  std::string out;
  out.reserve(16 + settings.DecimalSeparator.size() + unit.size());
  Written written;
  if (value == 0) {
    out = "0";
  } else {
    written = AppendNumber(out, value, settings.DecimalSeparator);
  }
  const std::string_view prefix = written.prefixed ? kPrefixes[written.group - kLowestGroup] : "";
  if (prefix.empty() && unit.empty()) return out;
  out += ' ';
  out += prefix;
  out += unit;
  return out;
}

std::string TypeAsText(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  std::string out;
  out.reserve(16);
  const Written written = AppendNumber(out, value, ".");
  if (written.prefixed && written.group != 0) AppendExponent(out, 3 * written.group);
  return out;
}

}  // namespace ohmira
