// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace ohmira {
namespace {

// The solutions are plain records of doubles; as arrays they can be walked field by field.
auto Fields(const SeriesSolution& s) { return std::bit_cast<std::array<double, 13>>(s); }
auto Fields(const ParallelSolution& s) { return std::bit_cast<std::array<double, 15>>(s); }
auto Fields(const SeriesParallelSolution& s) { return std::bit_cast<std::array<double, 15>>(s); }

// Problems with fractional resistances across the drawn range, for the invariants.
const Problem kAwkward[] = {
    {3, 100.0, 100.0, 100.0, 100.0, 100.0f},
    {121, 1000000.94, 100.0, 523456.78, 100.4, 999999.9f},
    {57, 12345.678901, 98765.4321, 333.333333, 777777.777, 4242.42f},
    {88, 100.000001, 1000000.9, 250075.25, 500050.5, 32790.86328125f},
};

TEST(SeriesSolution, WorkedResultsForTheSmallestResistances) {
  struct Row {
    std::int16_t volts;
    double rt, i, tp, v;
  };
  for (const Row row : {Row{3, 500, 0.006, 0.018, 0.6}, Row{121, 500, 0.242, 29.282, 24.2}}) {
    SCOPED_TRACE(row.volts);
    const SeriesSolution s = SolveSeries({row.volts, 100, 100, 100, 100, 100.0f});
    EXPECT_EQ(s.RT, row.rt);
    EXPECT_DOUBLE_EQ(s.I, row.i);
    EXPECT_DOUBLE_EQ(s.TP, row.tp);
    for (const double v : {s.V1, s.V2, s.V3, s.V4, s.V5}) EXPECT_DOUBLE_EQ(v, row.v);
    for (const double i : {s.I1, s.I2, s.I3, s.I4, s.I5}) EXPECT_DOUBLE_EQ(i, row.i);
  }
}

TEST(SeriesSolution, VoltagesAddUpToTheSource) {
  for (const Problem& p : kAwkward) {
    SCOPED_TRACE(p.R1);
    const SeriesSolution s = SolveSeries(p);
    const double volts = p.SourceV;
    EXPECT_NEAR(s.V1 + s.V2 + s.V3 + s.V4 + s.V5, volts, volts * 1e-14);
    EXPECT_NEAR(s.I * s.RT, volts, volts * 1e-14);
    for (const double i : {s.I1, s.I2, s.I3, s.I4, s.I5}) EXPECT_NEAR(i, s.I, s.I * 1e-15);
    for (const double f : Fields(s)) EXPECT_GT(f, 0.0);
  }
}

TEST(SeriesSolution, R5EntersAsItsStoredFloat) {
  // 100.1f is 100.09999847412109375; a sum in floats or through 100.1 would miss it.
  const SeriesSolution s = SolveSeries({10, 100, 100, 100, 100, 100.1f});
  EXPECT_EQ(s.RT, 500.09999847412109375);
  EXPECT_EQ(s.V5, s.I * 100.09999847412109375);
}

TEST(SeriesSolution, BranchCurrentsComeBackFromTheirVoltages) {
  // In this problem V4 / R4 is not I in its last bit, so a copied I shows.
  const Problem p{121, 1000000.94, 100.0, 523456.78, 100.4, 999999.9f};
  const SeriesSolution s = SolveSeries(p);
  EXPECT_EQ(s.I1, s.V1 / p.R1);
  EXPECT_EQ(s.I5, s.V5 / static_cast<double>(p.R5));
  EXPECT_EQ(s.I4, s.V4 / p.R4);
  EXPECT_NE(s.I4, s.I);
  EXPECT_EQ(s.TP, 121 * s.I);
}

TEST(ParallelSolution, WorkedResult) {
  const ParallelSolution s = SolveParallel({12, 100, 200, 300, 600, 0.0f});
  const std::array<double, 15> expected = {50,   0.24, 2.88, 12,   0.12, 1.44, 12,  0.06,
                                           0.72, 12,   0.04, 0.48, 12,   0.02, 0.24};
  const auto fields = Fields(s);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(fields[k], expected[k]);
  }
}

TEST(ParallelSolution, EqualResistances) {
  const double r = 250075.25;
  const ParallelSolution s = SolveParallel({99, r, r, r, r, 0.0f});
  EXPECT_DOUBLE_EQ(s.RT, r / 4);
  EXPECT_EQ(s.I1, s.I2);
  EXPECT_EQ(s.I1, s.I3);
  EXPECT_EQ(s.I1, s.I4);
  EXPECT_DOUBLE_EQ(s.IT, 4 * s.I1);
}

TEST(ParallelSolution, Invariants) {
  for (const Problem& p : kAwkward) {
    SCOPED_TRACE(p.R1);
    const ParallelSolution s = SolveParallel(p);
    const double volts = p.SourceV;
    for (const double v : {s.V1, s.V2, s.V3, s.V4}) EXPECT_EQ(v, volts);
    EXPECT_LT(s.RT, std::min({p.R1, p.R2, p.R3, p.R4}));
    EXPECT_NEAR(s.IT * s.RT, volts, volts * 1e-14);
    EXPECT_NEAR(s.P1 + s.P2 + s.P3 + s.P4, s.PT, s.PT * 1e-14);
    for (const double f : Fields(s)) EXPECT_GT(f, 0.0);
  }
}

TEST(ParallelSolution, TotalsComeFromTheBranchCurrents) {
  const Problem p{121, 1000000.94, 100.0, 523456.78, 100.4, 0.0f};
  const ParallelSolution s = SolveParallel(p);
  EXPECT_EQ(s.RT, 1 / (((1 / p.R1 + 1 / p.R2) + 1 / p.R3) + 1 / p.R4));
  EXPECT_EQ(s.IT, ((s.I1 + s.I2) + s.I3) + s.I4);
  EXPECT_EQ(s.PT, s.IT * 121);
  EXPECT_EQ(s.P3, s.I3 * 121);
  // Here the shortcuts through RT land on other doubles.
  EXPECT_NE(s.IT, 121 / s.RT);
  EXPECT_NE(s.PT, 121.0 * 121.0 / s.RT);
}

TEST(SeriesParallelSolution, WorkedResult) {
  const SeriesParallelSolution s = SolveSeriesParallel({100, 500, 1000, 600, 400, 0.0f});
  const std::array<double, 15> expected = {1000, 0.1, 10,   50,  0.1, 5,    50, 0.05,
                                           2.5,  30,  0.05, 1.5, 20,  0.05, 1};
  const auto fields = Fields(s);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(fields[k], expected[k]);
  }
}

TEST(SeriesParallelSolution, Invariants) {
  for (const Problem& p : kAwkward) {
    SCOPED_TRACE(p.R1);
    const SeriesParallelSolution s = SolveSeriesParallel(p);
    const double volts = p.SourceV;
    EXPECT_EQ(s.IR1, s.IT);
    EXPECT_NEAR(s.VR1 + s.VR2, volts, volts * 1e-14);
    EXPECT_NEAR(s.VR3 + s.VR4, s.VR2, s.VR2 * 1e-14);
    EXPECT_NEAR(s.PR1 + s.PR2 + s.PR3 + s.PR4, s.PT, s.PT * 1e-14);
    EXPECT_NEAR(s.IR2 + s.IR3, s.IT, s.IT * 1e-14);
    for (const double f : Fields(s)) EXPECT_GT(f, 0.0);
  }
}

TEST(SeriesParallelSolution, EachQuantityFollowsFromTheOneBefore) {
  const Problem p{121, 1000000.94, 100.0, 523456.78, 100.4, 0.0f};
  const SeriesParallelSolution s = SolveSeriesParallel(p);
  const double r34 = p.R3 + p.R4;
  const double rp = 1 / (1 / p.R2 + 1 / r34);
  EXPECT_EQ(s.RT, p.R1 + rp);
  EXPECT_EQ(s.VR2, s.IT * rp);
  EXPECT_EQ(s.IR3, s.VR2 / r34);
  EXPECT_EQ(s.VR4, s.IR3 * p.R4);
  EXPECT_EQ(s.IR4, s.VR4 / p.R4);
  EXPECT_EQ(s.PR4, s.VR4 * s.IR4);
  // Here the shortcuts land on other doubles.
  EXPECT_NE(s.VR2, 121 - s.VR1);
  EXPECT_NE(s.IR4, s.IR3);
}

TEST(Solutions, R5IsNeverReadOutsideTheSeries) {
  // A NaN would spread into any field that touched R5.
  for (const float r5 : {0.0f, 1000000.9375f, std::numeric_limits<float>::quiet_NaN()}) {
    for (const Problem& base : kAwkward) {
      Problem p = base;
      p.R5 = r5;
      EXPECT_EQ(Fields(SolveParallel(p)), Fields(SolveParallel(base)));
      EXPECT_EQ(Fields(SolveSeriesParallel(p)), Fields(SolveSeriesParallel(base)));
    }
  }
}

}  // namespace
}  // namespace ohmira
