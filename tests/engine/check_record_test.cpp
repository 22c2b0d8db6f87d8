// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/check_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/marking.h"
#include "engine/solutions.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop;

struct Row {
  const char* name;
  Circuit circuit;
  Problem problem;
  std::size_t boxes;
};

const Row kRows[] = {
    {"series", Circuit::Series, {12, 100, 200, 300, 400, 500.0f}, 13},
    {"parallel", Circuit::Parallel, {12, 100, 200, 300, 600}, 15},
    {"series-parallel", Circuit::SeriesParallel, {100, 500, 1000, 600, 400}, 15},
};

// The expected values in marking order are the solution function's fields, in field order.
TEST(ExpectedValuesTest, AreTheSolutionsFieldsInMarkingOrder) {
  const Problem p{12, 100, 200, 300, 400, 500.0f};
  const SeriesSolution s = SolveSeries(p);
  EXPECT_EQ(ExpectedValues(Circuit::Series, p),
            (std::vector<double>{s.RT, s.I, s.V1, s.I1, s.V2, s.I2, s.V3, s.I3, s.V4, s.I4, s.V5,
                                 s.I5, s.TP}));
  const SeriesParallelSolution c = SolveSeriesParallel(kRows[2].problem);
  const std::vector<double> combined = ExpectedValues(Circuit::SeriesParallel, kRows[2].problem);
  ASSERT_EQ(combined.size(), 15u);
  EXPECT_EQ(combined[3], c.VR1);
  EXPECT_EQ(combined[14], c.PR4);
  for (const Row& row : kRows)
    EXPECT_EQ(ExpectedValues(row.circuit, row.problem).size(), Quantities(row.circuit).size())
        << row.name;
}

// One record holds what the marking, the score, the history and the worked solution each need,
// and they agree: the first box typed right, the second wrong, the third not readable, the rest
// left blank (fewer texts than boxes).
TEST(CheckRecordTest, HoldsTheMarkingTheScoreAndTheWorkedSolutionOfOneCheck) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const std::vector<double> expected = ExpectedValues(row.circuit, row.problem);
    const std::vector<std::string> typed = {std::to_string(expected[0]), "1e400", "volts"};
    const CheckRecord record =
        MakeCheckRecord(row.circuit, row.problem, typed, kFullStop, "###.# %");
    EXPECT_EQ(record.circuit, row.circuit);
    EXPECT_EQ(record.boxCount, static_cast<int>(row.boxes));
    ASSERT_EQ(record.boxes.size(), row.boxes);
    const Marking marking = MarkAnswers(typed, expected);
    EXPECT_EQ(record.right, marking.count);
    EXPECT_EQ(record.right, 1);
    EXPECT_EQ(record.score, ScoreText(1, static_cast<int>(row.boxes), "###.# %", kFullStop));
    for (std::size_t i = 0; i < row.boxes; ++i) {
      EXPECT_EQ(record.boxes[i].expected, expected[i]) << i;
      EXPECT_EQ(record.boxes[i].right, marking.right[i]) << i;
      EXPECT_EQ(record.boxes[i].typed, i < typed.size() ? typed[i] : "") << i;
    }
    EXPECT_TRUE(record.boxes[0].right);
    EXPECT_EQ(record.boxes[1].read, HUGE_VAL);
    EXPECT_EQ(record.boxes[2].read, 0);
    // The worked solution is the one BuildWorkedSolution gives, and each box's diagnosis is its.
    const WorkedSolution worked = BuildWorkedSolution(row.circuit, row.problem, typed, kFullStop);
    EXPECT_EQ(record.worked.right, worked.right);
    ASSERT_EQ(record.worked.steps.size(), worked.steps.size());
    for (const WorkedStep& step : worked.steps) {
      EXPECT_EQ(record.boxes[step.markingIndex].diagnosis, step.diagnosis) << step.symbol;
      EXPECT_EQ(record.boxes[step.markingIndex].right, step.right) << step.symbol;
    }
  }
}

}  // namespace
}  // namespace ohmira
