// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/picture_format.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace ohmira {
namespace {

const NumberSettings kDefault;
const NumberSettings kComma{",", "."};
// Arabic decimal separator and narrow no-break space: both more than one byte in UTF-8.
const NumberSettings kMultiByte{"\u066B", "\u202F"};

// In a picture the comma and full stop are marks for grouping and the decimal point, whatever the
// settings; the output takes its separators from the settings. The words after the placeholders
// are copied as they stand.
constexpr const char* kOhms = "#,### Ohms";
constexpr const char* kVolts = "### Volts";
// The percent sign multiplies the value by 100 before rounding, so 12/13 becomes "92.3 %".
constexpr const char* kSeriesScore = "###.# %";
constexpr const char* kOtherScore = "##.# %";

using Value = std::variant<std::int16_t, float, double>;

struct Row {
  const char* name;
  Value value;
  const char* picture;
  const char* expected;
};

// The visit passes on the type the row holds. Turning all values into double first would lose a
// result: 300000.46875f is rounded to 7 digits, 300000.5, and then up to 300,001, while the same
// value as a double gives 300,000.
std::string FormatValue(const Value& value, const char* picture, const NumberSettings& settings) {
  return std::visit([&](auto v) { return FormatByPicture(v, picture, settings); }, value);
}

void ExpectRows(const std::vector<Row>& rows, const NumberSettings& settings) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatValue(row.value, row.picture, settings), row.expected);
  }
}

// Halves go away from zero: 500050.5 gives 500,051, where rounding to even would give 500,050.
// Groups have to be placed after rounding, because 999999.7 gains a seventh digit and with it a
// second comma.
TEST(FormatByPicture, GivenValuesAndZeroPictures) {
  ExpectRows(
      {
          {"zero, cleared readout", 0.0, "0.", "0."},
          {"zero, negative start", 0.0, "-0.", "-0."},
          {"zero, separator alone", 0.0, ".", "."},
          {"zero as int16, separator alone", std::int16_t{0}, ".", "."},
          {"100 ohms", 100.0, kOhms, "100 Ohms"},
          {"1000 ohms grouped", 1000.0, kOhms, "1,000 Ohms"},
          {"12345.6 rounds up", 12345.6, kOhms, "12,346 Ohms"},
          {"exact half away from zero", 500050.5, kOhms, "500,051 Ohms"},
          {"rounding adds a group", 999999.7, kOhms, "1,000,000 Ohms"},
          {"float from its 7 digits", 300000.46875f, kOhms, "300,001 Ohms"},
          {"same value as double stays below the half", 300000.46875, kOhms, "300,000 Ohms"},
          {"float resistance of 100", 100.0f, kOhms, "100 Ohms"},
          {"3 volts", std::int16_t{3}, kVolts, "3 Volts"},
          {"121 volts", std::int16_t{121}, kVolts, "121 Volts"},
      },
      kDefault);
}

// A # drops a zero that a 0 keeps: 0.4 gives an empty text with "#" and "0" with "0". Placeholders
// set no upper limit on integer digits, so "#" shows all of 123456.
TEST(FormatByPicture, RoundsTheDecimalDigitsNotTheStoredValue) {
  // 2.675 is held as 2.67499999...; its 15 digits read 2.67500000000000.
  // 0.9225 times 100 is held a hair off 92.25; its 15 digits read 92.25.
  ExpectRows(
      {
          {"2.675 at two places", 2.675, "#.##", "2.68"},
          {"92.25 percent at one place", 0.9225, kOtherScore, "92.3 %"},
          {"half rounds a zero integer part up", 0.5, "#", "1"},
          {"below half leaves nothing", 0.4, "#", ""},
          {"below half with a zero placeholder", 0.4, "0", "0"},
          {"zeros at a 0 placeholder stay", 2.5, "0.00", "2.50"},
          {"integer digits beyond the placeholders", 123456.0, "#", "123456"},
      },
      kDefault);
}

TEST(FormatByPicture, CommaAndFullStopSettings) {
  ExpectRows(
      {
          {"cleared readout", 0.0, "0.", "0,"},
          {"negative start", 0.0, "-0.", "-0,"},
          {"separator alone", 0.0, ".", ","},
          {"grouped resistance", 12345.6, kOhms, "12.346 Ohms"},
          {"rounding adds a group", 999999.7, kOhms, "1.000.000 Ohms"},
          {"float resistance", 300000.46875f, kOhms, "300.001 Ohms"},
          {"series score 12 of 13", 12.0 / 13.0, kSeriesScore, "92,3 %"},
      },
      kComma);
}

TEST(FormatByPicture, MultiByteSeparators) {
  ExpectRows(
      {
          {"separator alone", 0.0, ".", "\u066B"},
          {"cleared readout", 0.0, "0.", "0\u066B"},
          {"rounding adds a group", 999999.7, kOhms, "1\u202F000\u202F000 Ohms"},
          {"series score 12 of 13", 12.0 / 13.0, kSeriesScore, "92\u066B3 %"},
      },
      kMultiByte);
}

// Every score text the exercises can show.
struct ScoreRow {
  int right;
  const char* text;
};

// Indexed by boxes right out of 13. The point stays when # drops the digits around it: none right
// gives ". %" and all right "100. %". 7/13 is 53.846 percent, hence 53.8.
const std::vector<ScoreRow> kSeriesScores = {
    {0, ". %"},     {1, "7.7 %"},   {2, "15.4 %"},  {3, "23.1 %"},  {4, "30.8 %"},
    {5, "38.5 %"},  {6, "46.2 %"},  {7, "53.8 %"},  {8, "61.5 %"},  {9, "69.2 %"},
    {10, "76.9 %"}, {11, "84.6 %"}, {12, "92.3 %"}, {13, "100. %"},
};

// The same for 15 boxes, where whole percentages also occur: 3/15 gives "20. %", without a zero
// after the point.
const std::vector<ScoreRow> kOtherScores = {
    {0, ". %"},    {1, "6.7 %"},   {2, "13.3 %"},  {3, "20. %"},   {4, "26.7 %"},  {5, "33.3 %"},
    {6, "40. %"},  {7, "46.7 %"},  {8, "53.3 %"},  {9, "60. %"},   {10, "66.7 %"}, {11, "73.3 %"},
    {12, "80. %"}, {13, "86.7 %"}, {14, "93.3 %"}, {15, "100. %"},
};

// The text must contain a full stop, as each score in the tables does; without one, find gives
// npos and replace throws. Taking the text by value leaves the caller's string unchanged, and the
// separator may be longer than the one byte it replaces.
std::string WithSeparator(std::string text, const std::string& separator) {
  const std::size_t point = text.find('.');
  return text.replace(point, 1, separator);
}

// One table serves all three settings, since a score differs between them in its decimal separator
// alone.
void ExpectScores(const std::vector<ScoreRow>& rows, int boxes, const char* picture) {
  for (const NumberSettings& settings : {kDefault, kComma, kMultiByte}) {
    for (const ScoreRow& row : rows) {
      SCOPED_TRACE(std::to_string(row.right) + " of " + std::to_string(boxes) + ", separator " +
                   settings.DecimalSeparator);
      // The cast has to come before the division: as integers, 12 / 13 would be 0.
      const double fraction = static_cast<double>(row.right) / boxes;
      EXPECT_EQ(FormatByPicture(fraction, picture, settings),
                WithSeparator(row.text, settings.DecimalSeparator));
    }
  }
}

TEST(FormatByPicture, EverySeriesScore) { ExpectScores(kSeriesScores, 13, kSeriesScore); }

TEST(FormatByPicture, EveryParallelAndCombinedScore) {
  ExpectScores(kOtherScores, 15, kOtherScore);
}

}  // namespace
}  // namespace ohmira
