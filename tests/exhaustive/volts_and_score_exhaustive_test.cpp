// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every voltage text and every score text, each against an oracle built from integer arithmetic
// alone: a voltage is its decimal digits and " Volts"; a score is count / boxes as a percentage
// in tenths, an exact half upwards, with no leading zero, no trailing zero after the separator
// and nothing before the separator when the whole part is zero.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/marking.h"
#include "engine/problem.h"
#include "numtext/number_settings.h"

namespace ohmira {
namespace {

const std::vector<NumberSettings> kAllSettings = {
    {".", ","}, {",", "."}, {"\xD9\xAB", "\xD9\xAC"}};  // the last: U+066B and U+066C

std::string Digits(unsigned value) {
  std::string reversed;
  do {
    reversed += char('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

std::string ExpectedScore(int count, int boxes, const NumberSettings& settings) {
  const int tenths = (2 * count * 1000 + boxes) / (2 * boxes);
  std::string text = "Your Final Score is ";
  if (tenths >= 10) text += Digits(unsigned(tenths / 10));
  text += settings.DecimalSeparator;
  if (tenths % 10 != 0) text += char('0' + tenths % 10);
  return text + " %";
}

TEST(VoltsTextExhaustive, EverySourceVoltage) {
  for (const auto& settings : kAllSettings) {
    for (int volts = 3; volts <= 121; ++volts) {
      EXPECT_EQ(VoltsText(std::int16_t(volts), settings), Digits(unsigned(volts)) + " Volts")
          << "SourceV " << volts;
    }
  }
}

// The voltage picture "###" neither groups nor pads, so every value that is not negative shows
// all its digits, and zero shows none. Where a sign would go is left open, so a negative value
// is held only to showing its digits and its unit.
TEST(VoltsTextExhaustive, EverySixteenBitValue) {
  const NumberSettings settings;
  int wrong = 0;
  for (int value = std::numeric_limits<std::int16_t>::min();
       value <= std::numeric_limits<std::int16_t>::max(); ++value) {
    const std::string text = VoltsText(std::int16_t(value), settings);
    bool right = true;
    if (value > 0) {
      right = text == Digits(unsigned(value)) + " Volts";
    } else if (value == 0) {
      right = text == " Volts";
    } else {
      right = text.ends_with(" Volts") && text.find(Digits(unsigned(-value))) != std::string::npos;
    }
    if (!right && ++wrong <= 10) ADD_FAILURE() << "value " << value << ": [" << text << "]";
  }
  EXPECT_EQ(wrong, 0);
}

// The oracle itself, on texts the exercises show.
TEST(ScoreOracle, GivesTheKnownTexts) {
  const NumberSettings settings;
  EXPECT_EQ(ExpectedScore(0, 13, settings), "Your Final Score is . %");
  EXPECT_EQ(ExpectedScore(12, 13, settings), "Your Final Score is 92.3 %");
  EXPECT_EQ(ExpectedScore(13, 13, settings), "Your Final Score is 100. %");
  EXPECT_EQ(ExpectedScore(3, 15, settings), "Your Final Score is 20. %");
  EXPECT_EQ(ExpectedScore(1, 16, settings), "Your Final Score is 6.3 %");  // 6.25, half up
}

// Both score pictures with every count, for the exercises' 13 and 15 boxes and for any other
// number of boxes up to 100, which reaches exact halves (1 of 16 is 6.25 %) and whole percents.
TEST(ScoreTextExhaustive, EveryCountWithBothPictures) {
  for (const auto& settings : kAllSettings) {
    for (const std::string_view picture : {"###.# %", "##.# %"}) {
      for (int boxes = 1; boxes <= 100; ++boxes) {
        for (int count = 0; count <= boxes; ++count) {
          EXPECT_EQ(ScoreText(count, boxes, picture, settings),
                    ExpectedScore(count, boxes, settings))
              << count << " of " << boxes << " with [" << picture << "], separator ["
              << settings.DecimalSeparator << "]";
        }
      }
    }
  }
}

}  // namespace
}  // namespace ohmira
