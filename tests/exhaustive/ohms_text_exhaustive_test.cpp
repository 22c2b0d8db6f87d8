// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every resistance text checked against a slow, independent oracle. The oracle never converts a
// number to text by the library: it writes the value's exact decimal expansion with integer
// arithmetic, rounds that string to the value's significant digits (7 for a float, 15 for a
// double) with an exact half going to the even digit, as a correctly rounded conversion does,
// then rounds to whole ohms with an exact half going up, and groups the thousands.
//
// R5 is a float from 100 up to 1000001, and every such float is tried (about 112 million, split
// over all cores). R1..R4 are doubles; those at and around every half-ohm boundary are tried,
// both the exact halves and the values where cutting to 15 digits first lands on a half.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/problem.h"
#include "numtext/number_settings.h"

namespace ohmira {
namespace {

// The text a resistance of value mantissa x 2^-shift should show.
class OhmsOracle {
 public:
  // A value of the range is at least 100, so its first digit is its first significant digit.
  static std::string_view Text(std::uint64_t mantissa, int shift, int significant,
                               std::string_view thousands, std::string& out) {
    char digits[128];
    int length = 0;
    int point = 0;  // how many of the digits stand before the decimal point

    // Exact decimal expansion: the whole part by division, then one fraction digit per bit.
    std::uint64_t whole = mantissa >> shift;
    char reversed[24];
    int wholeDigits = 0;
    do {
      reversed[wholeDigits++] = char('0' + whole % 10);
      whole /= 10;
    } while (whole != 0);
    while (wholeDigits > 0) digits[length++] = reversed[--wholeDigits];
    point = length;
    const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
    std::uint64_t fraction = mantissa & mask;
    while (fraction != 0) {
      fraction *= 10;
      digits[length++] = char('0' + (fraction >> shift));
      fraction &= mask;
    }

    // Cut to `significant` digits, an exact half to the even digit.
    if (length > significant) {
      const char next = digits[significant];
      bool up = next > '5';
      if (next == '5') {
        const bool beyond =
            std::any_of(digits + significant + 1, digits + length, [](char c) { return c != '0'; });
        up = beyond || (digits[significant - 1] - '0') % 2 == 1;
      }
      length = significant;
      if (up) point += Increment(digits, length);
    }
    while (length < point) digits[length++] = '0';

    // Whole ohms, an exact half upwards: only the first dropped digit matters.
    const bool up = length > point && digits[point] >= '5';
    length = point;
    if (up) length += Increment(digits, length);

    out.clear();
    for (int i = 0; i < length; ++i) {
      if (i != 0 && (length - i) % 3 == 0) out += thousands;
      out += digits[i];
    }
    out += " Ohms";
    return out;
  }

 private:
  // Adds one in the last place; returns 1 when a new leading digit was needed.
  static int Increment(char* digits, int length) {
    for (int i = length - 1; i >= 0; --i) {
      if (digits[i] != '9') {
        ++digits[i];
        return 0;
      }
      digits[i] = '0';
    }
    std::copy_backward(digits, digits + length, digits + length + 1);
    digits[0] = '1';
    return 1;
  }
};

std::string OracleText(float x, std::string_view thousands, std::string& out) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const std::uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
  const int shift = 150 - int(bits >> 23);
  return std::string(OhmsOracle::Text(mantissa, shift, 7, thousands, out));
}

std::string OracleText(double x, std::string_view thousands, std::string& out) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t mantissa = (bits & 0xfffffffffffff) | 0x10000000000000;
  const int shift = 1075 - int(bits >> 52);
  return std::string(OhmsOracle::Text(mantissa, shift, 15, thousands, out));
}

// Mismatches found by the worker threads; the first few are kept for the report.
struct Mismatches {
  std::atomic<std::uint64_t> count{0};
  std::mutex mutex;
  std::vector<std::string> examples;

  void Add(std::string what) {
    if (count.fetch_add(1) < 10) {
      const std::lock_guard lock(mutex);
      examples.push_back(std::move(what));
    }
  }
};

// Runs work(begin, end) over [first, last) cut into one slice per core.
void Split(std::uint64_t first, std::uint64_t last,
           const std::function<void(std::uint64_t, std::uint64_t)>& work) {
  const std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
  // More slices than threads, taken in turn, so no thread waits on a slow slice at the end.
  const std::uint64_t slices = threads * 16;
  std::atomic<std::uint64_t> next{0};
  std::vector<std::thread> pool;
  for (std::uint64_t t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (std::uint64_t s; (s = next.fetch_add(1)) < slices;)
        work(first + (last - first) * s / slices, first + (last - first) * (s + 1) / slices);
    });
  }
  for (auto& thread : pool) thread.join();
}

std::string Describe(double x, const std::string& got, const std::string& expected) {
  char hex[32];
  const auto bits = std::bit_cast<std::uint64_t>(x);
  for (int i = 0; i < 16; ++i) hex[i] = "0123456789abcdef"[(bits >> (60 - 4 * i)) & 0xf];
  return "bits 0x" + std::string(hex, 16) + ": got [" + got + "], expected [" + expected + "]";
}

std::string Describe(float x, const std::string& got, const std::string& expected) {
  char hex[16];
  const auto bits = std::bit_cast<std::uint32_t>(x);
  for (int i = 0; i < 8; ++i) hex[i] = "0123456789abcdef"[(bits >> (28 - 4 * i)) & 0xf];
  return "float bits 0x" + std::string(hex, 8) + ": got [" + got + "], expected [" + expected + "]";
}

void ExpectNone(Mismatches& found) {
  EXPECT_EQ(found.count.load(), 0u);
  for (const auto& example : found.examples) ADD_FAILURE() << example;
}

// The oracle itself, on the worked results a learner would see.
TEST(OhmsOracle, GivesTheKnownTexts) {
  std::string out;
  EXPECT_EQ(OracleText(100.0, ",", out), "100 Ohms");
  EXPECT_EQ(OracleText(12345.6, ",", out), "12,346 Ohms");
  EXPECT_EQ(OracleText(500050.5, ",", out), "500,051 Ohms");
  EXPECT_EQ(OracleText(999999.7, ",", out), "1,000,000 Ohms");
  EXPECT_EQ(OracleText(300000.46875f, ",", out), "300,001 Ohms");
  EXPECT_EQ(OracleText(523456.78, ".", out), "523.457 Ohms");
  // Cut to 7 digits first: 1000000.5 is a tie that goes to the even 1000000.
  EXPECT_EQ(OracleText(1000000.5f, ",", out), "1,000,000 Ohms");
  EXPECT_EQ(OracleText(1000000.5625f, ",", out), "1,000,001 Ohms");
}

TEST(OhmsTextExhaustive, EveryFloatResistance) {
  const NumberSettings settings;
  const std::uint64_t first = std::bit_cast<std::uint32_t>(100.0f);
  const std::uint64_t last = std::bit_cast<std::uint32_t>(1000001.0f);
  Mismatches found;
  Split(first, last, [&](std::uint64_t begin, std::uint64_t end) {
    std::string expected;
    for (std::uint64_t bits = begin; bits < end; ++bits) {
      const auto ohms = std::bit_cast<float>(std::uint32_t(bits));
      const std::string got = OhmsText(ohms, settings);
      OhmsOracle::Text((bits & 0x7fffff) | 0x800000, 150 - int(bits >> 23), 7, ",", expected);
      if (got != expected) found.Add(Describe(ohms, got, expected));
    }
  });
  ExpectNone(found);
}

// The separators come from the settings, multi-byte ones too; a sample of every range suffices.
TEST(OhmsTextExhaustive, FloatResistancesUnderOtherSettings) {
  const std::vector<NumberSettings> all = {
      {",", "."}, {"\xD9\xAB", "\xD9\xAC"}, {",", "\xE2\x80\xAF"}};  // U+066B/C, U+202F
  const std::uint64_t first = std::bit_cast<std::uint32_t>(100.0f);
  const std::uint64_t last = std::bit_cast<std::uint32_t>(1000001.0f);
  for (const auto& settings : all) {
    Mismatches found;
    Split(first, last, [&](std::uint64_t begin, std::uint64_t end) {
      std::string expected;
      for (std::uint64_t bits = begin; bits < end; bits += 1009) {
        const auto ohms = std::bit_cast<float>(std::uint32_t(bits));
        const std::string got = OhmsText(ohms, settings);
        OracleText(ohms, settings.ThousandsSeparator, expected);
        if (got != expected) found.Add(Describe(ohms, got, expected));
      }
    });
    SCOPED_TRACE("thousands separator [" + settings.ThousandsSeparator + "]");
    ExpectNone(found);
  }
}

// Doubles at and beside each half ohm: the exact half, a couple of steps either side, and the
// value below it where cutting to 15 significant digits first rounds up to the half.
TEST(OhmsTextExhaustive, DoublesAroundEveryHalfOhm) {
  const NumberSettings settings;
  Mismatches found;
  Split(100, 1000001, [&](std::uint64_t begin, std::uint64_t end) {
    std::string expected;
    auto check = [&](double ohms) {
      const std::string got = OhmsText(ohms, settings);
      OracleText(ohms, ",", expected);
      if (got != expected) found.Add(Describe(ohms, got, expected));
    };
    for (std::uint64_t whole = begin; whole < end; ++whole) {
      const double half = double(whole) + 0.5;
      // Half a unit of the 15th significant digit below the half.
      const int wholeDigits = whole >= 1000000  ? 7
                              : whole >= 100000 ? 6
                              : whole >= 10000  ? 5
                              : whole >= 1000   ? 4
                                                : 3;
      const double cut = half - 0.5 * std::pow(10.0, wholeDigits - 15);
      for (const double centre : {half, cut}) {
        double below = centre, above = centre;
        check(centre);
        for (int step = 0; step < 2; ++step) {
          below = std::nextafter(below, 0.0);
          above = std::nextafter(above, 2e6);
          check(below);
          if (above < 1000001) check(above);
        }
      }
    }
  });
  ExpectNone(found);
}

}  // namespace
}  // namespace ohmira
