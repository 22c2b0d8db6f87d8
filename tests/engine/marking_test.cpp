// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/marking.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/solutions.h"

namespace ohmira {
namespace {

TEST(InBand, IsOpenAndRelative) {
  const double low = 2.0 * 0.97;
  const double high = 2.0 * 1.03;
  struct Row {
    const char* name;
    double answer, expected;
    bool right;
  };
  const Row rows[] = {
      {"exact", 2.0, 2.0, true},
      {"1.95", 1.95, 2.0, true},
      {"lower bound itself", low, 2.0, false},
      {"just above the lower bound", std::nextafter(low, 3.0), 2.0, true},
      {"upper bound itself", high, 2.0, false},
      {"just below the upper bound", std::nextafter(high, 0.0), 2.0, true},
      // 24.2 x 0.97 divided back by 24.2 lands above 0.97: the bound is the product.
      {"lower bound of 24.2", 24.2 * 0.97, 24.2, false},
      {"3 % of a microamp", 1.02e-6, 1e-6, true},
      {"4 % of a microamp", 1.04e-6, 1e-6, false},
      {"zero", 0.0, 2.0, false},
      {"negative", -2.0, 2.0, false},
      {"infinite", std::numeric_limits<double>::infinity(), 2.0, false},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 2.0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(InBand(row.answer, row.expected), row.right);
  }
}

TEST(MarkAnswers, ReadsEachTypedTextByItsLeadingNumber) {
  struct Row {
    const char* typed;
    double expected;
    bool right;
  };
  const Row rows[] = {
      {"2", 2.0, true},    {" 1.95 ", 2.0, true},   {"2.5E-3 A", 0.0025, true},
      {"3.3k", 3.3, true}, {"1 234", 1234.0, true}, {"6d-3", 0.006, true},
      {" ", 0.6, false},   {"", 0.6, false},        {"abc", 0.6, false},
      {"0", 0.6, false},   {"-0.6", 0.6, false},    {"0,6", 0.6, false},
      {"A 2", 2.0, false},
  };
  std::vector<std::string> answers;
  std::vector<double> expected;
  int rights = 0;
  for (const Row& row : rows) {
    answers.emplace_back(row.typed);
    expected.push_back(row.expected);
    rights += row.right ? 1 : 0;
  }
  const Marking marking = MarkAnswers(answers, expected);
  ASSERT_EQ(marking.right.size(), std::size(rows));
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(rows[k].typed);
    EXPECT_EQ(marking.right[k], rows[k].right);
  }
  EXPECT_EQ(marking.count, rights);

  // A second pass over the same texts gives the same verdicts.
  const Marking again = MarkAnswers(answers, expected);
  EXPECT_EQ(again.right, marking.right);
  EXPECT_EQ(again.count, marking.count);
}

TEST(MarkAnswers, PlacesWithoutAPartnerAreWrong) {
  const std::vector<std::string> answers = {"1", "2", "3"};
  const std::vector<double> two = {1.0, 2.0};
  const std::vector<double> four = {1.0, 2.0, 3.0, 4.0};

  const Marking extraAnswer = MarkAnswers(answers, two);
  EXPECT_EQ(extraAnswer.right, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(extraAnswer.count, 2);

  const Marking missingAnswer = MarkAnswers(answers, four);
  EXPECT_EQ(missingAnswer.right, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(missingAnswer.count, 3);

  const Marking nothing = MarkAnswers({}, {});
  EXPECT_TRUE(nothing.right.empty());
  EXPECT_EQ(nothing.count, 0);
}

// The shortest text that reads back as exactly this double.
std::string Exact(double x) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
  return std::string(buffer.data(), end);
}

template <typename Solution>
Marking MarkExactly(const Solution& solution) {
  constexpr std::size_t n = sizeof(Solution) / sizeof(double);
  const auto values = std::bit_cast<std::array<double, n>>(solution);
  std::vector<std::string> answers;
  for (const double v : values) answers.push_back(Exact(v));
  return MarkAnswers(answers, values);
}

TEST(MarkAnswers, ExactSolutionsScoreFullMarks) {
  const Problem p{121, 1000000.94, 100.0, 523456.78, 100.4, 999999.9f};
  const NumberSettings settings;
  EXPECT_EQ(MarkExactly(SolveSeries(p)).count, 13);
  EXPECT_EQ(MarkExactly(SolveParallel(p)).count, 15);
  EXPECT_EQ(MarkExactly(SolveSeriesParallel(p)).count, 15);
  EXPECT_EQ(ScoreText(13, 13, "###.# %", settings), "Your Final Score is 100. %");
  EXPECT_EQ(ScoreText(15, 15, "##.# %", settings), "Your Final Score is 100. %");
}

TEST(MarkAnswers, TheSourceVoltageIsRightInEveryParallelVoltageBox) {
  const ParallelSolution s = SolveParallel({57, 12345.678901, 98765.4321, 333.333333, 777777.7, 0});
  for (const double v : {s.V1, s.V2, s.V3, s.V4}) EXPECT_TRUE(InBand(57.0, v));
}

TEST(ScoreText, EveryListedScore) {
  struct Row {
    int count, boxes;
    const char* picture;
    const char* text;
  };
  const Row rows[] = {
      {0, 13, "###.# %", ". %"},     {1, 13, "###.# %", "7.7 %"},   {3, 13, "###.# %", "23.1 %"},
      {12, 13, "###.# %", "92.3 %"}, {13, 13, "###.# %", "100. %"}, {0, 15, "##.# %", ". %"},
      {1, 15, "##.# %", "6.7 %"},    {3, 15, "##.# %", "20. %"},    {12, 15, "##.# %", "80. %"},
      {13, 15, "##.# %", "86.7 %"},  {14, 15, "##.# %", "93.3 %"},  {15, 15, "##.# %", "100. %"},
  };
  const NumberSettings settings;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.count) + " of " + std::to_string(row.boxes));
    EXPECT_EQ(ScoreText(row.count, row.boxes, row.picture, settings),
              std::string("Your Final Score is ") + row.text);
  }
}

TEST(ScoreText, UsesTheUsersDecimalSeparator) {
  const NumberSettings comma{",", "."};
  EXPECT_EQ(ScoreText(12, 13, "###.# %", comma), "Your Final Score is 92,3 %");
  EXPECT_EQ(ScoreText(0, 15, "##.# %", comma), "Your Final Score is , %");
  EXPECT_EQ(ScoreText(15, 15, "##.# %", NumberSettings{"\u066B", "\u066C"}),
            "Your Final Score is 100\u066B %");
}

}  // namespace
}  // namespace ohmira
