// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator writes its results with PlainNumberText and reads them back with
// ParseNumberStrict; the clipboard text comes from SignedNumberText and is read by the answer
// boxes. The first eight bytes are a double and the ninth picks the number settings: the readout
// must read back as the double nearest the value's 15 significant digits, and the clipboard text
// must read the same in an answer box. The whole input, as text, must never crash the two
// readers, and SignedNumberText must fail exactly where ParseNumberStrict does.

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_check.h"
#include "numtext/number_settings.h"
#include "numtext/number_text.h"

namespace {

using ohmira::fuzz::ValueText;

using ohmira::NumberSettings;

const std::array<NumberSettings, 3> kSettings = {
    NumberSettings{".", ","}, NumberSettings{",", "."},
    NumberSettings{"\xD9\xAB", "\xD9\xAC"}};  // U+066B and U+066C

// The double nearest a decimal text; out of range gives zero or infinity as IEEE rounding would.
double Nearest(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  const bool negative = *first == '-';
  if (negative) ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  FUZZ_CHECK(end == text.data() + text.size());
  if (error == std::errc::result_out_of_range) {
    const auto e = text.find('e');
    value = text[e + 1] == '+' ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// What x may read back as: x cut to 15 significant digits, and a second value that is right
// too in two cases. When the digits beyond the 15th are exactly one half, which way to cut is the
// writer's choice. When the cut digits lie past the largest double, both the largest double
// (the nearest real) and infinity (IEEE rounding) are fair readings.
struct ReadBack {
  double nearest;
  std::optional<double> alsoRight;
};

ReadBack Expected(double x) {
  std::array<char, 64> cut{};
  const auto cutEnd =
      std::to_chars(cut.data(), cut.data() + cut.size(), x, std::chars_format::scientific, 14).ptr;
  ReadBack expected{Nearest(std::string(cut.data(), cutEnd)), std::nullopt};
  if (std::isinf(expected.nearest)) {
    expected.alsoRight = std::copysign(std::numeric_limits<double>::max(), x);
    return expected;
  }

  // Every double has an exact decimal expansion of at most 767 significant digits.
  std::array<char, 840> exact{};
  const auto exactEnd = std::to_chars(exact.data(), exact.data() + exact.size(), x,
                                      std::chars_format::scientific, 800)
                            .ptr;
  const std::string digits(exact.data(), exactEnd);
  const std::size_t mantissaStart = digits[0] == '-' ? 1 : 0;
  const std::size_t sixteenth = mantissaStart + 16;  // "d." then 14 digits, then the 16th
  const std::size_t e = digits.find('e');
  if (digits[sixteenth] != '5' || digits.find_first_not_of('0', sixteenth + 1) < e) {
    return expected;
  }
  // A tie: the truncated digits and the digits one unit up in the 15th place.
  const std::string down = digits.substr(0, sixteenth) + digits.substr(e);
  std::string up = digits.substr(0, sixteenth);
  std::size_t at = up.size();
  while (at-- > mantissaStart) {
    if (up[at] == '.') continue;
    if (up[at] != '9') {
      ++up[at];
      break;
    }
    up[at] = '0';
    if (at == mantissaStart) up.insert(mantissaStart, "1");
  }
  up += digits.substr(e);
  expected.nearest = Nearest(down);
  expected.alsoRight = Nearest(up);
  return expected;
}

void CheckRoundTrip(double x, const NumberSettings& settings) {
  const std::string readout = ohmira::PlainNumberText(x, settings);
  FUZZ_CHECK_TEXT(!readout.empty() && readout[0] != ' ' && readout[0] != '+', readout,
                  "no blank or plus sign before the number");
  FUZZ_CHECK_TEXT(readout.find(settings.ThousandsSeparator) == std::string::npos, readout,
                  "no thousands separator");

  const std::optional<double> read = ohmira::ParseNumberStrict(readout, settings);
  FUZZ_CHECK_TEXT(read.has_value(), readout, "a text ParseNumberStrict reads");
  const ReadBack expected = Expected(x);
  const bool either =
      *read == expected.nearest || (expected.alsoRight && *read == *expected.alsoRight);
  FUZZ_CHECK_TEXT(either, readout + " read as " + ValueText(*read),
                  ValueText(expected.nearest) + " for " + ValueText(x));

  // The clipboard text of the readout reads as the same number in an answer box; past the
  // largest double either reader may take either fair reading.
  const std::optional<std::string> clipboard = ohmira::SignedNumberText(readout, settings);
  FUZZ_CHECK_TEXT(clipboard.has_value(), readout, "a text SignedNumberText takes");
  FUZZ_CHECK_TEXT(!clipboard->empty() && (*clipboard)[0] == (*read < 0 ? '-' : ' '), *clipboard,
                  "a blank or a minus sign first");
  const double pasted = ohmira::ReadLeadingNumber(*clipboard);
  const bool pastLargest = std::isinf(expected.nearest);
  FUZZ_CHECK_TEXT(pasted == *read || (pastLargest && (pasted == expected.nearest ||
                                                      pasted == *expected.alsoRight)),
                  *clipboard + " read as " + ValueText(pasted), ValueText(*read));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A decimal comma in the C library's locale must change nothing.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 9) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    if (std::isfinite(x)) CheckRoundTrip(x, kSettings[data[8] % kSettings.size()]);
  }

  // A block of exactly the input's size, so a read past the text's end is an overflow.
  const auto copy = std::make_unique<char[]>(size);
  if (size != 0) std::memcpy(copy.get(), data, size);
  const std::string_view text(copy.get(), size);
  for (const NumberSettings& settings : kSettings) {
    const std::optional<double> read = ohmira::ParseNumberStrict(text, settings);
    const std::optional<std::string> clipboard = ohmira::SignedNumberText(text, settings);
    FUZZ_CHECK_TEXT(read.has_value() == clipboard.has_value(),
                    clipboard ? *clipboard : std::string("(fails)"),
                    read ? ValueText(*read) : std::string("(fails)"));
    if (read && !std::isnan(*read)) {
      FUZZ_CHECK_TEXT(!clipboard->empty() && (*clipboard)[0] == (*read < 0 ? '-' : ' '), *clipboard,
                      "a blank or a minus sign first");
    }
  }
  return 0;
}
