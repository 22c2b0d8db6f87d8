// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/quantity_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numtext/number_text.h"
#include "numtext/significant_digits.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop;
const NumberSettings kGerman{",", "."};

constexpr double kInf = std::numeric_limits<double>::infinity();
const std::string kOhm = "\u03A9";
const std::string kMicro = "\u00B5";

struct Row {
  double value;
  std::string unit;
  std::string shown;   // full stop settings
  std::string typeAs;  // what an answer box reads
};

TEST(QuantityText, FourFiguresPrefixAndUnit) {
  const std::vector<Row> rows = {
      {2291000, kOhm, "2.291 M" + kOhm, "2.291E6"},
      {21.83e-6, "A", "21.83 " + kMicro + "A", "21.83E-6"},
      {4.768, "V", "4.768 V", "4.768"},
      {1.041e-3, "W", "1.041 mW", "1.041E-3"},
      {12.07e-15, "W", "12.07 fW", "12.07E-15"},
      {100, kOhm, "100.0 " + kOhm, "100.0"},
      {1000, kOhm, "1.000 k" + kOhm, "1.000E3"},
      {12, "V", "12.00 V", "12.00"},
      {526893.25, kOhm, "526.9 k" + kOhm, "526.9E3"},
      // Rounding carries into the next prefix.
      {0.99995, "A", "1.000 A", "1.000"},
      {0.99994, "A", "999.9 mA", "999.9E-3"},
      {999.95, "V", "1.000 kV", "1.000E3"},
      {99.996e-6, "A", "100.0 " + kMicro + "A", "100.0E-6"},
      // Both ends of the prefixes, and just past them.
      {1e-15, "A", "1.000 fA", "1.000E-15"},
      {0.99996e-15, "A", "1.000 fA", "1.000E-15"},
      {9.999e-16, "A", "9.999E-16 A", "9.999E-16"},
      {999.9e12, "W", "999.9 TW", "999.9E12"},
      {999.96e12, "W", "1.000E15 W", "1.000E15"},
      {3e-300, "A", "3.000E-300 A", "3.000E-300"},
      {1.5e300, "V", "1.500E300 V", "1.500E300"},
      {5e-324, "A", "4.941E-324 A", "4.941E-324"},
      {1.0001e-280, "A", "1.000E-280 A", "1.000E-280"},
      {9.9994e279, "W", "9.999E279 W", "9.999E279"},
      // Zero, negative values, no unit.
      {0, "A", "0 A", "0"},
      {-0.0, "A", "0 A", "0"},
      {-4.768, "V", "-4.768 V", "-4.768"},
      {-0.002345, "A", "-2.345 mA", "-2.345E-3"},
      {-2e-20, "A", "-2.000E-20 A", "-2.000E-20"},
      {2291000, "", "2.291 M", "2.291E6"},
      {4.768, "", "4.768", "4.768"},
      {0, "", "0", "0"},
      // A learner's "1e400".
      {kInf, "A", "too large to read", ""},
      {-kInf, "A", "too large to read", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown);
    EXPECT_EQ(QuantityText(row.value, row.unit, kFullStop), row.shown);
    EXPECT_EQ(TypeAsText(row.value), row.typeAs);
  }
}

TEST(QuantityText, UserDecimalSeparator) {
  EXPECT_EQ(QuantityText(2291000, kOhm, kGerman), "2,291 M" + kOhm);
  EXPECT_EQ(QuantityText(3e-300, "A", kGerman), "3,000E-300 A");
  EXPECT_EQ(QuantityText(0, "A", kGerman), "0 A");
  EXPECT_EQ(QuantityText(21.83e-6, "A", NumberSettings{"\u066B", "\u202F"}),
            "21\u066B83 " + kMicro + "A");
  // What to type always takes a full stop.
  EXPECT_EQ(TypeAsText(2291000), "2.291E6");
}

// What to type reads back as the value rounded to four figures, whatever its size, prefix or
// exponent, and beside a tie between two four-figure numbers.
TEST(QuantityText, FiguresAreTheValueRounded) {
  auto rounded = [](double value) {
    const numtext_detail::SignificantDigits d = numtext_detail::ToSignificantDigits<4>(value);
    std::string text = d.negative ? "-" : "";
    text += std::string(d.digits.data(), 4) + "e" + std::to_string(d.exponent - 3);
    double parsed = 0;
    // Four figures of the largest doubles round past them: those read as infinite.
    if (std::from_chars(text.data(), text.data() + text.size(), parsed).ec != std::errc()) {
      parsed = d.negative ? -kInf : kInf;
    }
    return parsed;
  };
  auto check = [&](double value) {
    if (!std::isfinite(value) || value == 0) return;
    ASSERT_EQ(ReadLeadingNumber(TypeAsText(value)), rounded(value))
        << TypeAsText(value) << " from " << PlainNumberText(value, kFullStop);
  };
  std::mt19937_64 random(42);
  for (int i = 0; i < 50000; ++i) check(std::bit_cast<double>(random()));
  for (int i = 0; i < 20000; ++i) {
    // A tie: four figures and a 5, at any exponent, and the doubles either side of it.
    const std::string tie = std::to_string(1000 + random() % 9000) + "5e" +
                            std::to_string(static_cast<int>(random() % 600) - 300);
    double value = 0;
    std::from_chars(tie.data(), tie.data() + tie.size(), value);
    for (double near : {value, std::nextafter(value, 0.0), std::nextafter(value, 1e308)}) {
      check(near);
      check(-near);
    }
  }
  check(std::numeric_limits<double>::max());
  check(std::numeric_limits<double>::min());
  check(std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace ohmira
