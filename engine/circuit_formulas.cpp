// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/circuit_formulas.h"
#include "engine/wording.h"

#include <algorithm>
#include <array>

namespace ohmira::formulas {
namespace {

constexpr QuantityInfo kSeriesQuantities[] = {
    {"RT", QT_TRANSLATE_NOOP("Quantities", "total resistance"), kOhm},
    {"I", QT_TRANSLATE_NOOP("Quantities", "current"), "A"},
    {"V1", QT_TRANSLATE_NOOP("Quantities", "voltage across R1"), "V"},
    {"I1", QT_TRANSLATE_NOOP("Quantities", "current through R1"), "A"},
    {"V2", QT_TRANSLATE_NOOP("Quantities", "voltage across R2"), "V"},
    {"I2", QT_TRANSLATE_NOOP("Quantities", "current through R2"), "A"},
    {"V3", QT_TRANSLATE_NOOP("Quantities", "voltage across R3"), "V"},
    {"I3", QT_TRANSLATE_NOOP("Quantities", "current through R3"), "A"},
    {"V4", QT_TRANSLATE_NOOP("Quantities", "voltage across R4"), "V"},
    {"I4", QT_TRANSLATE_NOOP("Quantities", "current through R4"), "A"},
    {"V5", QT_TRANSLATE_NOOP("Quantities", "voltage across R5"), "V"},
    {"I5", QT_TRANSLATE_NOOP("Quantities", "current through R5"), "A"},
    {"TP", QT_TRANSLATE_NOOP("Quantities", "total power"), "W"},
};

constexpr QuantityInfo kParallelQuantities[] = {
    {"RT", QT_TRANSLATE_NOOP("Quantities", "total resistance"), kOhm},
    {"IT", QT_TRANSLATE_NOOP("Quantities", "total current"), "A"},
    {"PT", QT_TRANSLATE_NOOP("Quantities", "total power"), "W"},
    {"V1", QT_TRANSLATE_NOOP("Quantities", "voltage across R1"), "V"},
    {"I1", QT_TRANSLATE_NOOP("Quantities", "current through R1"), "A"},
    {"P1", QT_TRANSLATE_NOOP("Quantities", "power in R1"), "W"},
    {"V2", QT_TRANSLATE_NOOP("Quantities", "voltage across R2"), "V"},
    {"I2", QT_TRANSLATE_NOOP("Quantities", "current through R2"), "A"},
    {"P2", QT_TRANSLATE_NOOP("Quantities", "power in R2"), "W"},
    {"V3", QT_TRANSLATE_NOOP("Quantities", "voltage across R3"), "V"},
    {"I3", QT_TRANSLATE_NOOP("Quantities", "current through R3"), "A"},
    {"P3", QT_TRANSLATE_NOOP("Quantities", "power in R3"), "W"},
    {"V4", QT_TRANSLATE_NOOP("Quantities", "voltage across R4"), "V"},
    {"I4", QT_TRANSLATE_NOOP("Quantities", "current through R4"), "A"},
    {"P4", QT_TRANSLATE_NOOP("Quantities", "power in R4"), "W"},
};

constexpr QuantityInfo kSeriesParallelQuantities[] = {
    {"RT", QT_TRANSLATE_NOOP("Quantities", "total resistance"), kOhm},
    {"It", QT_TRANSLATE_NOOP("Quantities", "total current"), "A"},
    {"Pt", QT_TRANSLATE_NOOP("Quantities", "total power"), "W"},
    {"VR1", QT_TRANSLATE_NOOP("Quantities", "voltage across R1"), "V"},
    {"IR1", QT_TRANSLATE_NOOP("Quantities", "current through R1"), "A"},
    {"PR1", QT_TRANSLATE_NOOP("Quantities", "power in R1"), "W"},
    {"VR2", QT_TRANSLATE_NOOP("Quantities", "voltage across R2"), "V"},
    {"IR2", QT_TRANSLATE_NOOP("Quantities", "current through R2"), "A"},
    {"PR2", QT_TRANSLATE_NOOP("Quantities", "power in R2"), "W"},
    {"VR3", QT_TRANSLATE_NOOP("Quantities", "voltage across R3"), "V"},
    {"IR3", QT_TRANSLATE_NOOP("Quantities", "current through R3"), "A"},
    {"PR3", QT_TRANSLATE_NOOP("Quantities", "power in R3"), "W"},
    {"VR4", QT_TRANSLATE_NOOP("Quantities", "voltage across R4"), "V"},
    {"IR4", QT_TRANSLATE_NOOP("Quantities", "current through R4"), "A"},
    {"PR4", QT_TRANSLATE_NOOP("Quantities", "power in R4"), "W"},
};

// A formula written with its inputs in braces: "{I} = {Vs} / {RT}". The left-hand name is the
// box itself; the others are given values (Vs, R1 to R5, R34, Rp) or earlier boxes.
struct Formula {
  std::string_view text;
  Evaluate evaluate = nullptr;
  // Shown in the step; a way a learner may also take (PR1 = VR1 × It) is only tried for credit.
  bool shown = true;
  // The results on the way it names, each with its own formula after it: "RT = R1 + Rp, where
  // Rp = ... and R34 = ...".
  std::array<int, 2> where{-1, -1};
};

struct StepSpec {
  int box = 0;
  std::array<Formula, 6> formulas;  // the unused ones empty
};

// Formulas that more than one circuit uses.
double SourceVoltage(const Inputs& x) { return x.vs; }
template <int k>
double CurrentFromSource(const Inputs& x) {
  return x.vs / x.r[k];
}

// --- Series ---------------------------------------------------------------------------------

template <int k>
double SeriesVoltage(const Inputs& x) {
  return x.box[series::I] * x.r[k];
}
template <int k>
double SeriesCurrent(const Inputs& x) {
  return x.box[series::V(k)] / x.r[k];
}
double SeriesSameCurrent(const Inputs& x) { return x.box[series::I]; }
template <int k>
double SeriesDividedVoltage(const Inputs& x) {
  return x.vs * x.r[k] / x.box[series::RT];
}
double SeriesCurrentFromTotal(const Inputs& x) { return x.vs / x.box[series::RT]; }

constexpr StepSpec kSeriesSteps[] = {
    {series::RT,
     {{{"{RT} = {R1} + {R2} + {R3} + {R4} + {R5}",
        [](const Inputs& x) { return x.r[1] + x.r[2] + x.r[3] + x.r[4] + x.r[5]; }}}}},
    {series::I,
     {{{"{I} = {Vs} / {RT}", [](const Inputs& x) { return x.vs / x.box[series::RT]; }}}}},
    {series::V(1),
     {{{"{V1} = {I} \xC3\x97 {R1}", SeriesVoltage<1>},
       {"{V1} = {Vs} \xC3\x97 {R1} / {RT}", SeriesDividedVoltage<1>, false}}}},
    {series::V(2),
     {{{"{V2} = {I} \xC3\x97 {R2}", SeriesVoltage<2>},
       {"{V2} = {Vs} \xC3\x97 {R2} / {RT}", SeriesDividedVoltage<2>, false}}}},
    {series::V(3),
     {{{"{V3} = {I} \xC3\x97 {R3}", SeriesVoltage<3>},
       {"{V3} = {Vs} \xC3\x97 {R3} / {RT}", SeriesDividedVoltage<3>, false}}}},
    {series::V(4),
     {{{"{V4} = {I} \xC3\x97 {R4}", SeriesVoltage<4>},
       {"{V4} = {Vs} \xC3\x97 {R4} / {RT}", SeriesDividedVoltage<4>, false}}}},
    {series::V(5),
     {{{"{V5} = {I} \xC3\x97 {R5}", SeriesVoltage<5>},
       {"{V5} = {Vs} \xC3\x97 {R5} / {RT}", SeriesDividedVoltage<5>, false}}}},
    {series::Ik(1),
     {{{"{I1} = {V1} / {R1}", SeriesCurrent<1>},
       {"{I1} = {I}", SeriesSameCurrent},
       {"{I1} = {Vs} / {RT}", SeriesCurrentFromTotal, false}}}},
    {series::Ik(2),
     {{{"{I2} = {V2} / {R2}", SeriesCurrent<2>},
       {"{I2} = {I}", SeriesSameCurrent},
       {"{I2} = {Vs} / {RT}", SeriesCurrentFromTotal, false}}}},
    {series::Ik(3),
     {{{"{I3} = {V3} / {R3}", SeriesCurrent<3>},
       {"{I3} = {I}", SeriesSameCurrent},
       {"{I3} = {Vs} / {RT}", SeriesCurrentFromTotal, false}}}},
    {series::Ik(4),
     {{{"{I4} = {V4} / {R4}", SeriesCurrent<4>},
       {"{I4} = {I}", SeriesSameCurrent},
       {"{I4} = {Vs} / {RT}", SeriesCurrentFromTotal, false}}}},
    {series::Ik(5),
     {{{"{I5} = {V5} / {R5}", SeriesCurrent<5>},
       {"{I5} = {I}", SeriesSameCurrent},
       {"{I5} = {Vs} / {RT}", SeriesCurrentFromTotal, false}}}},
    {series::TP,
     {{{"{TP} = {Vs} \xC3\x97 {I}", [](const Inputs& x) { return x.vs * x.box[series::I]; }},
       {"{TP} = {I} \xC3\x97 {I} \xC3\x97 {RT}",
        [](const Inputs& x) { return x.box[series::I] * x.box[series::I] * x.box[series::RT]; },
        false},
       {"{TP} = {Vs} \xC3\x97 {Vs} / {RT}",
        [](const Inputs& x) { return x.vs * x.vs / x.box[series::RT]; }, false}}}},
};

// Formulas a learner may mistake for the right ones, shared by the exercises.
template <int box>
double OneOver(const Inputs& x) {
  return 1.0 / x.box[box];
}
template <int k>
double OneOverR(const Inputs& x) {
  return 1.0 / x.r[k];
}

template <int k>
double SeriesLeftOut(const Inputs& x) {
  return x.r[1] + x.r[2] + x.r[3] + x.r[4] + x.r[5] - x.r[k];
}
double SeriesEqualShare(const Inputs& x) { return x.vs / 5; }
template <int k>
double SeriesDividerUpsideDown(const Inputs& x) {
  return x.vs * x.box[series::RT] / x.r[k];
}
// The current thought to be used up: what is left of the source voltage after the resistors
// before this one, over the whole resistance.
template <int k>
double SeriesCurrentUsedUp(const Inputs& x) {
  double left = x.vs;
  for (int j = 1; j < k; ++j) left -= x.box[series::V(j)];
  return left / x.box[series::RT];
}

constexpr Misconception kSeriesMisconceptions[] = {
    {series::RT,
     [](const Inputs& x) {
       return 1.0 / (1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4] + 1.0 / x.r[5]);
     },
     "worked-as-if-in-parallel"},
    {series::RT, OneOver<series::RT>, "this-is-1-divided-by-rt"},
    {series::RT, SeriesLeftOut<1>, "left-out-of-sum", 1},
    {series::RT, SeriesLeftOut<2>, "left-out-of-sum", 2},
    {series::RT, SeriesLeftOut<3>, "left-out-of-sum", 3},
    {series::RT, SeriesLeftOut<4>, "left-out-of-sum", 4},
    {series::RT, SeriesLeftOut<5>, "left-out-of-sum", 5},
    {series::I, [](const Inputs& x) { return x.box[series::RT] / x.vs; }, "ohm-s-law-upside-down"},
    {series::I, [](const Inputs& x) { return x.vs * x.box[series::RT]; },
     "multiplied-instead-of-divided"},
    {series::I, OneOver<series::RT>, "current-as-1-over-r"},
    {series::V(1), SourceVoltage, "the-whole-source-voltage-put-across-one-resistor"},
    {series::V(2), SourceVoltage, "the-whole-source-voltage-put-across-one-resistor"},
    {series::V(3), SourceVoltage, "the-whole-source-voltage-put-across-one-resistor"},
    {series::V(4), SourceVoltage, "the-whole-source-voltage-put-across-one-resistor"},
    {series::V(5), SourceVoltage, "the-whole-source-voltage-put-across-one-resistor"},
    {series::V(1), SeriesEqualShare, "equal-shares"},
    {series::V(2), SeriesEqualShare, "equal-shares"},
    {series::V(3), SeriesEqualShare, "equal-shares"},
    {series::V(4), SeriesEqualShare, "equal-shares"},
    {series::V(5), SeriesEqualShare, "equal-shares"},
    {series::V(1), SeriesDividerUpsideDown<1>, "divider-upside-down", 1},
    {series::V(2), SeriesDividerUpsideDown<2>, "divider-upside-down", 2},
    {series::V(3), SeriesDividerUpsideDown<3>, "divider-upside-down", 3},
    {series::V(4), SeriesDividerUpsideDown<4>, "divider-upside-down", 4},
    {series::V(5), SeriesDividerUpsideDown<5>, "divider-upside-down", 5},
    {series::Ik(1), CurrentFromSource<1>,
     "worked-with-the-whole-source-voltage-across-one-resistor"},
    {series::Ik(2), CurrentFromSource<2>,
     "worked-with-the-whole-source-voltage-across-one-resistor"},
    {series::Ik(3), CurrentFromSource<3>,
     "worked-with-the-whole-source-voltage-across-one-resistor"},
    {series::Ik(4), CurrentFromSource<4>,
     "worked-with-the-whole-source-voltage-across-one-resistor"},
    {series::Ik(5), CurrentFromSource<5>,
     "worked-with-the-whole-source-voltage-across-one-resistor"},
    {series::Ik(2), SeriesCurrentUsedUp<2>, "current-used-up"},
    {series::Ik(3), SeriesCurrentUsedUp<3>, "current-used-up"},
    {series::Ik(4), SeriesCurrentUsedUp<4>, "current-used-up"},
    {series::Ik(5), SeriesCurrentUsedUp<5>, "current-used-up"},
    {series::Ik(1), OneOverR<1>, "current-as-1-over-r"},
    {series::Ik(2), OneOverR<2>, "current-as-1-over-r"},
    {series::Ik(3), OneOverR<3>, "current-as-1-over-r"},
    {series::Ik(4), OneOverR<4>, "current-as-1-over-r"},
    {series::Ik(5), OneOverR<5>, "current-as-1-over-r"},
    {series::TP, [](const Inputs& x) { return x.box[series::I] * x.box[series::RT]; },
     "the-current-i-rt-is-the-source-voltage-not-a-power"},
    {series::TP, [](const Inputs& x) { return x.vs / x.box[series::RT]; }, "power-as-current"},
};

// --- Parallel -------------------------------------------------------------------------------

template <int k>
double ParallelCurrentFromVoltage(const Inputs& x) {
  return x.box[parallel::V(k)] / x.r[k];
}
template <int k>
double ParallelPower(const Inputs& x) {
  return x.box[parallel::I(k)] * x.vs;
}
template <int k>
double ParallelPowerFromVoltage(const Inputs& x) {
  return x.box[parallel::V(k)] * x.box[parallel::I(k)];
}
template <int k>
double ParallelPowerFromCurrent(const Inputs& x) {
  return x.box[parallel::I(k)] * x.box[parallel::I(k)] * x.r[k];
}
template <int k>
double ParallelPowerFromBranchVoltage(const Inputs& x) {
  return x.box[parallel::V(k)] * x.box[parallel::V(k)] / x.r[k];
}

constexpr StepSpec kParallelSteps[] = {
    {parallel::RT,
     {{{"{RT} = 1 / (1/{R1} + 1/{R2} + 1/{R3} + 1/{R4})",
        [](const Inputs& x) {
          return 1.0 / (1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4]);
        }}}}},
    {parallel::V(1), {{{"{V1} = {Vs}", SourceVoltage}}}},
    {parallel::V(2), {{{"{V2} = {Vs}", SourceVoltage}}}},
    {parallel::V(3), {{{"{V3} = {Vs}", SourceVoltage}}}},
    {parallel::V(4), {{{"{V4} = {Vs}", SourceVoltage}}}},
    {parallel::I(1),
     {{{"{I1} = {Vs} / {R1}", CurrentFromSource<1>},
       {"{I1} = {V1} / {R1}", ParallelCurrentFromVoltage<1>}}}},
    {parallel::I(2),
     {{{"{I2} = {Vs} / {R2}", CurrentFromSource<2>},
       {"{I2} = {V2} / {R2}", ParallelCurrentFromVoltage<2>}}}},
    {parallel::I(3),
     {{{"{I3} = {Vs} / {R3}", CurrentFromSource<3>},
       {"{I3} = {V3} / {R3}", ParallelCurrentFromVoltage<3>}}}},
    {parallel::I(4),
     {{{"{I4} = {Vs} / {R4}", CurrentFromSource<4>},
       {"{I4} = {V4} / {R4}", ParallelCurrentFromVoltage<4>}}}},
    {parallel::IT,
     {{{"{IT} = {I1} + {I2} + {I3} + {I4}",
        [](const Inputs& x) {
          return x.box[parallel::I(1)] + x.box[parallel::I(2)] + x.box[parallel::I(3)] +
                 x.box[parallel::I(4)];
        }},
       {"{IT} = {Vs} / {RT}", [](const Inputs& x) { return x.vs / x.box[parallel::RT]; }}}}},
    {parallel::P(1),
     {{{"{P1} = {I1} \xC3\x97 {Vs}", ParallelPower<1>},
       {"{P1} = {I1} \xC3\x97 {V1}", ParallelPowerFromVoltage<1>},
       {"{P1} = {I1} \xC3\x97 {I1} \xC3\x97 {R1}", ParallelPowerFromCurrent<1>, false},
       {"{P1} = {V1} \xC3\x97 {V1} / {R1}", ParallelPowerFromBranchVoltage<1>, false}}}},
    {parallel::P(2),
     {{{"{P2} = {I2} \xC3\x97 {Vs}", ParallelPower<2>},
       {"{P2} = {I2} \xC3\x97 {V2}", ParallelPowerFromVoltage<2>},
       {"{P2} = {I2} \xC3\x97 {I2} \xC3\x97 {R2}", ParallelPowerFromCurrent<2>, false},
       {"{P2} = {V2} \xC3\x97 {V2} / {R2}", ParallelPowerFromBranchVoltage<2>, false}}}},
    {parallel::P(3),
     {{{"{P3} = {I3} \xC3\x97 {Vs}", ParallelPower<3>},
       {"{P3} = {I3} \xC3\x97 {V3}", ParallelPowerFromVoltage<3>},
       {"{P3} = {I3} \xC3\x97 {I3} \xC3\x97 {R3}", ParallelPowerFromCurrent<3>, false},
       {"{P3} = {V3} \xC3\x97 {V3} / {R3}", ParallelPowerFromBranchVoltage<3>, false}}}},
    {parallel::P(4),
     {{{"{P4} = {I4} \xC3\x97 {Vs}", ParallelPower<4>},
       {"{P4} = {I4} \xC3\x97 {V4}", ParallelPowerFromVoltage<4>},
       {"{P4} = {I4} \xC3\x97 {I4} \xC3\x97 {R4}", ParallelPowerFromCurrent<4>, false},
       {"{P4} = {V4} \xC3\x97 {V4} / {R4}", ParallelPowerFromBranchVoltage<4>, false}}}},
    {parallel::PT,
     {{{"{PT} = {IT} \xC3\x97 {Vs}", [](const Inputs& x) { return x.box[parallel::IT] * x.vs; }},
       {"{PT} = {P1} + {P2} + {P3} + {P4}",
        [](const Inputs& x) {
          return x.box[parallel::P(1)] + x.box[parallel::P(2)] + x.box[parallel::P(3)] +
                 x.box[parallel::P(4)];
        }},
       {"{PT} = {Vs} \xC3\x97 {Vs} / {RT}",
        [](const Inputs& x) { return x.vs * x.vs / x.box[parallel::RT]; }, false},
       {"{PT} = {IT} \xC3\x97 {IT} \xC3\x97 {RT}",
        [](const Inputs& x) {
          return x.box[parallel::IT] * x.box[parallel::IT] * x.box[parallel::RT];
        },
        false}}}},
};

double SumOfFour(const Inputs& x) { return x.r[1] + x.r[2] + x.r[3] + x.r[4]; }

template <int k>
double ParallelSharedAsInSeries(const Inputs& x) {
  return x.vs * x.r[k] / SumOfFour(x);
}
double QuarterOfTheSource(const Inputs& x) { return x.vs / 4; }
double ParallelTotalCurrent(const Inputs& x) { return x.box[parallel::IT]; }
template <int k>
double ParallelUpsideDown(const Inputs& x) {
  return x.r[k] / x.vs;
}
double ParallelPowerFromTotal(const Inputs& x) { return x.box[parallel::IT] * x.vs; }

template <int k>
double ParallelLeftOut(const Inputs& x) {
  double sum = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != k) sum += 1.0 / x.r[j];
  return 1.0 / sum;
}
template <int k>
double ParallelCurrentLeftOut(const Inputs& x) {
  double sum = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != k) sum += x.box[parallel::I(j)];
  return sum;
}
template <int k>
double ParallelPowerLeftOut(const Inputs& x) {
  double sum = 0;
  for (int j = 1; j <= 4; ++j)
    if (j != k) sum += x.box[parallel::P(j)];
  return sum;
}
double QuarterOfTheTotal(const Inputs& x) { return x.box[parallel::IT] / 4; }
template <int k>
double ParallelPowerAsCurrent(const Inputs& x) {
  return x.vs / x.r[k];
}
template <int k>
double ParallelPowerAsVoltage(const Inputs& x) {
  return x.box[parallel::I(k)] * x.r[k];
}
double ReciprocalSumOfFour(const Inputs& x) {
  return 1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4];
}

#define OHMIRA_PARALLEL_BRANCH(k)                                                 \
  {parallel::V(k), ParallelSharedAsInSeries<k>, "shared-out-as-if-in-series"},    \
      {parallel::V(k), QuarterOfTheSource, "shared-out-as-if-in-series"},         \
      {parallel::I(k), ParallelTotalCurrent, "a-branch-given-the-total-current"}, \
      {parallel::I(k), ParallelUpsideDown<k>, "ohm-s-law-upside-down"},           \
      {parallel::I(k), QuarterOfTheTotal, "equal-shares"},                        \
      {parallel::I(k), OneOverR<k>, "current-as-1-over-r"},                       \
      {parallel::P(k), ParallelPowerFromTotal, "worked-with-the-total-current"},  \
      {parallel::P(k), ParallelPowerAsCurrent<k>, "power-as-current"},            \
      {parallel::P(k), ParallelPowerAsVoltage<k>, "power-as-voltage"},            \
      {parallel::RT, ParallelLeftOut<k>, "left-out-of-sum", k},                   \
      {parallel::IT, ParallelCurrentLeftOut<k>, "left-out-of-sum", k}, {          \
    parallel::PT, ParallelPowerLeftOut<k>, "left-out-of-sum", k                   \
  }

constexpr Misconception kParallelMisconceptions[] = {
    {parallel::RT, SumOfFour, "resistances-added-as-if-in-series"},
    {parallel::RT, [](const Inputs& x) { return x.r[1] * x.r[2] * x.r[3] * x.r[4] / SumOfFour(x); },
     "product-over-sum-works-for-two-resistors-only"},
    {parallel::RT, ReciprocalSumOfFour, "this-is-1-divided-by-rt"},
    {parallel::IT, [](const Inputs& x) { return x.vs / SumOfFour(x); },
     "worked-from-the-resistances-added-as-if-in-series"},
    {parallel::IT, OneOver<parallel::RT>, "current-as-1-over-r"},
    {parallel::PT, [](const Inputs& x) { return x.box[parallel::IT] * x.box[parallel::RT]; },
     "the-total-current-it-rt-is-the-source-voltage-not-a-power"},
    {parallel::PT, [](const Inputs& x) { return x.vs / x.box[parallel::RT]; }, "power-as-current"},
    OHMIRA_PARALLEL_BRANCH(1),
    OHMIRA_PARALLEL_BRANCH(2),
    OHMIRA_PARALLEL_BRANCH(3),
    OHMIRA_PARALLEL_BRANCH(4),
};
#undef OHMIRA_PARALLEL_BRANCH

// --- Series-parallel ------------------------------------------------------------------------

template <int k>
double SeriesParallelPower(const Inputs& x) {
  return x.box[series_parallel::V(k)] * x.box[series_parallel::I(k)];
}
template <int k>
double SeriesParallelPowerFromCurrent(const Inputs& x) {
  return x.box[series_parallel::I(k)] * x.box[series_parallel::I(k)] * x.r[k];
}
template <int k>
double SeriesParallelPowerFromVoltage(const Inputs& x) {
  return x.box[series_parallel::V(k)] * x.box[series_parallel::V(k)] / x.r[k];
}
// R3 and R4 share the branch voltage VR2 as their resistances stand to R34.
template <int k>
double SeriesParallelBranchShare(const Inputs& x) {
  return x.box[series_parallel::V(2)] * x.r[k] / x.r34;
}

constexpr StepSpec kSeriesParallelSteps[] = {
    {series_parallel::RT,
     {{{"{RT} = {R1} + {Rp}", [](const Inputs& x) { return x.r[1] + x.rp; }, true, {kRp, kR34}}}}},
    {series_parallel::IT,
     {{{"{It} = {Vs} / {RT}", [](const Inputs& x) { return x.vs / x.box[series_parallel::RT]; }}}}},
    {series_parallel::PT,
     {{{"{Pt} = {Vs} \xC3\x97 {It}",
        [](const Inputs& x) { return x.vs * x.box[series_parallel::IT]; }},
       {"{Pt} = {It} \xC3\x97 {It} \xC3\x97 {RT}",
        [](const Inputs& x) {
          return x.box[series_parallel::IT] * x.box[series_parallel::IT] *
                 x.box[series_parallel::RT];
        },
        false},
       {"{Pt} = {Vs} \xC3\x97 {Vs} / {RT}",
        [](const Inputs& x) { return x.vs * x.vs / x.box[series_parallel::RT]; }, false},
       {"{Pt} = {PR1} + {PR2} + {PR3} + {PR4}",
        [](const Inputs& x) {
          return x.box[series_parallel::P(1)] + x.box[series_parallel::P(2)] +
                 x.box[series_parallel::P(3)] + x.box[series_parallel::P(4)];
        },
        false}}}},
    {series_parallel::V(1),
     {{{"{VR1} = {It} \xC3\x97 {R1}",
        [](const Inputs& x) { return x.box[series_parallel::IT] * x.r[1]; }}}}},
    {series_parallel::I(1),
     {{{"{IR1} = {It}", [](const Inputs& x) { return x.box[series_parallel::IT]; }},
       {"{IR1} = {VR1} / {R1}",
        [](const Inputs& x) { return x.box[series_parallel::V(1)] / x.r[1]; }, false}}}},
    {series_parallel::V(2),
     {{{"{VR2} = {It} \xC3\x97 {Rp}",
        [](const Inputs& x) { return x.box[series_parallel::IT] * x.rp; }},
       {"{VR2} = {Vs} \xE2\x88\x92 {VR1}",
        [](const Inputs& x) { return x.vs - x.box[series_parallel::V(1)]; }},
       {"{VR2} = {Vs} \xE2\x88\x92 {It} \xC3\x97 {R1}",
        [](const Inputs& x) { return x.vs - x.box[series_parallel::IT] * x.r[1]; }, false}}}},
    {series_parallel::I(2),
     {{{"{IR2} = {VR2} / {R2}",
        [](const Inputs& x) { return x.box[series_parallel::V(2)] / x.r[2]; }}}}},
    {series_parallel::I(3),
     {{{"{IR3} = {VR2} / {R34}",
        [](const Inputs& x) { return x.box[series_parallel::V(2)] / x.r34; }},
       {"{IR3} = {It} \xE2\x88\x92 {IR2}",
        [](const Inputs& x) {
          return x.box[series_parallel::IT] - x.box[series_parallel::I(2)];
        }}}}},
    {series_parallel::V(3),
     {{{"{VR3} = {IR3} \xC3\x97 {R3}",
        [](const Inputs& x) { return x.box[series_parallel::I(3)] * x.r[3]; }},
       {"{VR3} = {VR2} \xC3\x97 {R3} / {R34}", SeriesParallelBranchShare<3>, false}}}},
    {series_parallel::V(4),
     {{{"{VR4} = {IR3} \xC3\x97 {R4}",
        [](const Inputs& x) { return x.box[series_parallel::I(3)] * x.r[4]; }},
       {"{VR4} = {VR2} \xE2\x88\x92 {VR3}",
        [](const Inputs& x) {
          return x.box[series_parallel::V(2)] - x.box[series_parallel::V(3)];
        }},
       {"{VR4} = {VR2} \xC3\x97 {R4} / {R34}", SeriesParallelBranchShare<4>, false}}}},
    // The help page gives IR4 = IR3; the marking works it back from VR4, so it comes after VR4.
    {series_parallel::I(4),
     {{{"{IR4} = {IR3}", [](const Inputs& x) { return x.box[series_parallel::I(3)]; }},
       {"{IR4} = {VR4} / {R4}",
        [](const Inputs& x) { return x.box[series_parallel::V(4)] / x.r[4]; }},
       {"{IR4} = {VR2} / {R34}",
        [](const Inputs& x) { return x.box[series_parallel::V(2)] / x.r34; }, false},
       {"{IR4} = {It} \xE2\x88\x92 {IR2}",
        [](const Inputs& x) { return x.box[series_parallel::IT] - x.box[series_parallel::I(2)]; },
        false}}}},
    // IR1 = It and IR4 = IR3: a learner may take either, and work a power from a current or a
    // voltage alone.
    {series_parallel::P(1),
     {{{"{PR1} = {VR1} \xC3\x97 {IR1}", SeriesParallelPower<1>},
       {"{PR1} = {VR1} \xC3\x97 {It}",
        [](const Inputs& x) { return x.box[series_parallel::V(1)] * x.box[series_parallel::IT]; },
        false},
       {"{PR1} = {IR1} \xC3\x97 {IR1} \xC3\x97 {R1}", SeriesParallelPowerFromCurrent<1>, false},
       {"{PR1} = {It} \xC3\x97 {It} \xC3\x97 {R1}",
        [](const Inputs& x) {
          return x.box[series_parallel::IT] * x.box[series_parallel::IT] * x.r[1];
        },
        false},
       {"{PR1} = {VR1} \xC3\x97 {VR1} / {R1}", SeriesParallelPowerFromVoltage<1>, false}}}},
    {series_parallel::P(2),
     {{{"{PR2} = {VR2} \xC3\x97 {IR2}", SeriesParallelPower<2>},
       {"{PR2} = {VR2} \xC3\x97 {VR2} / {R2}",
        [](const Inputs& x) {
          return x.box[series_parallel::V(2)] * x.box[series_parallel::V(2)] / x.r[2];
        },
        false},
       {"{PR2} = {IR2} \xC3\x97 {IR2} \xC3\x97 {R2}", SeriesParallelPowerFromCurrent<2>, false}}}},
    {series_parallel::P(3),
     {{{"{PR3} = {VR3} \xC3\x97 {IR3}", SeriesParallelPower<3>},
       {"{PR3} = {IR3} \xC3\x97 {IR3} \xC3\x97 {R3}", SeriesParallelPowerFromCurrent<3>, false},
       {"{PR3} = {VR3} \xC3\x97 {VR3} / {R3}", SeriesParallelPowerFromVoltage<3>, false},
       {"{PR3} = {VR3} \xC3\x97 {IR4}",
        [](const Inputs& x) { return x.box[series_parallel::V(3)] * x.box[series_parallel::I(4)]; },
        false}}}},
    {series_parallel::P(4),
     {{{"{PR4} = {VR4} \xC3\x97 {IR4}", SeriesParallelPower<4>},
       {"{PR4} = {VR4} \xC3\x97 {IR3}",
        [](const Inputs& x) { return x.box[series_parallel::V(4)] * x.box[series_parallel::I(3)]; },
        false},
       {"{PR4} = {IR4} \xC3\x97 {IR4} \xC3\x97 {R4}", SeriesParallelPowerFromCurrent<4>, false},
       {"{PR4} = {VR4} \xC3\x97 {VR4} / {R4}", SeriesParallelPowerFromVoltage<4>, false},
       {"{PR4} = {IR3} \xC3\x97 {IR3} \xC3\x97 {R4}",
        [](const Inputs& x) {
          return x.box[series_parallel::I(3)] * x.box[series_parallel::I(3)] * x.r[4];
        },
        false}}}},
};

template <int k>
double SeriesParallelPowerFromSource(const Inputs& x) {
  return x.vs * x.box[series_parallel::I(k)];
}
template <int k>
double SeriesParallelPowerFromSourceSquared(const Inputs& x) {
  return x.vs * x.vs / x.r[k];
}

template <int k>
double SeriesParallelPowerAsCurrent(const Inputs& x) {
  return x.box[series_parallel::V(k)] / x.r[k];
}
template <int k>
double SeriesParallelPowerAsVoltage(const Inputs& x) {
  return x.box[series_parallel::I(k)] * x.r[k];
}
double HalfOfTheTotal(const Inputs& x) { return x.box[series_parallel::IT] / 2; }

constexpr Misconception kSeriesParallelMisconceptions[] = {
    {series_parallel::RT, SumOfFour, "all-four-added-as-if-in-series"},
    {series_parallel::RT,
     [](const Inputs& x) { return x.r[1] + 1.0 / (1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4]); },
     "r3-and-r4-taken-as-separate-branches"},
    {series_parallel::RT,
     [](const Inputs& x) { return 1.0 / (1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r34); },
     "r1-taken-as-a-branch"},
    {series_parallel::RT, [](const Inputs& x) { return x.r[1] + 1.0 / x.r[2] + 1.0 / x.r34; },
     "1-r2-1-r34-is-1-divided-by-rp"},
    {series_parallel::RT, OneOver<series_parallel::RT>, "this-is-1-divided-by-rt"},
    {series_parallel::RT, [](const Inputs& x) { return x.rp; }, "left-out-of-sum", 1},
    {series_parallel::IT, [](const Inputs& x) { return x.vs / SumOfFour(x); },
     "worked-from-all-four-resistances-added-as-if-in-series"},
    {series_parallel::IT, OneOver<series_parallel::RT>, "current-as-1-over-r"},
    {series_parallel::PT, [](const Inputs& x) { return x.vs / x.box[series_parallel::RT]; },
     "power-as-current"},
    {series_parallel::V(1), SourceVoltage, "the-whole-source-voltage-put-across-r1"},
    {series_parallel::I(1), CurrentFromSource<1>, "r1-does-not-have-the-whole-source-voltage"},
    {series_parallel::V(2), SourceVoltage, "r1-takes-part-of-the-source-voltage"},
    {series_parallel::V(2), [](const Inputs& x) { return x.vs / 2; }, "equal-shares"},
    {series_parallel::I(2), [](const Inputs& x) { return x.box[series_parallel::IT]; },
     "a-branch-current-given-the-total-current"},
    {series_parallel::I(2), CurrentFromSource<2>, "r2-does-not-have-the-whole-source-voltage"},
    {series_parallel::I(2), HalfOfTheTotal, "split-in-half"},
    {series_parallel::I(3), [](const Inputs& x) { return x.box[series_parallel::IT]; },
     "a-branch-current-given-the-total-current"},
    {series_parallel::I(3), [](const Inputs& x) { return x.box[series_parallel::V(2)] / x.r[3]; },
     "r3-alone-does-not-have-vr2-across-it"},
    {series_parallel::I(3), HalfOfTheTotal, "split-in-half"},
    {series_parallel::V(3), [](const Inputs& x) { return x.box[series_parallel::V(2)]; },
     "the-whole-branch-voltage-vr2-put-across-one-resistor"},
    {series_parallel::V(4), [](const Inputs& x) { return x.box[series_parallel::V(2)]; },
     "the-whole-branch-voltage-vr2-put-across-one-resistor"},
    {series_parallel::V(3),
     [](const Inputs& x) { return x.box[series_parallel::V(2)] * x.r34 / x.r[3]; },
     "divider-upside-down", 3},
    {series_parallel::V(4),
     [](const Inputs& x) { return x.box[series_parallel::V(2)] * x.r34 / x.r[4]; },
     "divider-upside-down", 4},
    {series_parallel::I(4), [](const Inputs& x) { return x.box[series_parallel::IT]; },
     "r4-does-not-carry-the-total-current"},
    {series_parallel::P(1), SeriesParallelPowerFromSourceSquared<1>,
     "worked-with-the-source-voltage"},
    {series_parallel::P(2), SeriesParallelPowerFromSource<2>, "worked-with-the-source-voltage"},
    {series_parallel::P(2), SeriesParallelPowerFromSourceSquared<2>,
     "worked-with-the-source-voltage"},
    {series_parallel::P(3), SeriesParallelPowerFromSource<3>, "worked-with-the-source-voltage"},
    {series_parallel::P(3), SeriesParallelPowerFromSourceSquared<3>,
     "worked-with-the-source-voltage"},
    {series_parallel::P(4), SeriesParallelPowerFromSource<4>, "worked-with-the-source-voltage"},
    {series_parallel::P(4), SeriesParallelPowerFromSourceSquared<4>,
     "worked-with-the-source-voltage"},
    {series_parallel::P(1), SeriesParallelPowerAsCurrent<1>, "power-as-current"},
    {series_parallel::P(2), SeriesParallelPowerAsCurrent<2>, "power-as-current"},
    {series_parallel::P(3), SeriesParallelPowerAsCurrent<3>, "power-as-current"},
    {series_parallel::P(4), SeriesParallelPowerAsCurrent<4>, "power-as-current"},
    {series_parallel::P(1), SeriesParallelPowerAsVoltage<1>, "power-as-voltage"},
    {series_parallel::P(2), SeriesParallelPowerAsVoltage<2>, "power-as-voltage"},
    {series_parallel::P(3), SeriesParallelPowerAsVoltage<3>, "power-as-voltage"},
    {series_parallel::P(4), SeriesParallelPowerAsVoltage<4>, "power-as-voltage"},
};

// --- Building -------------------------------------------------------------------------------

std::span<const StepSpec> StepsOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return kSeriesSteps;
    case Circuit::Parallel:
      return kParallelSteps;
    case Circuit::SeriesParallel:
      break;
  }
  return kSeriesParallelSteps;
}

}  // namespace

CircuitTables TablesOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return {kSeriesQuantities, kSeriesMisconceptions};
    case Circuit::Parallel:
      return {kParallelQuantities, kParallelMisconceptions};
    case Circuit::SeriesParallel:
      break;
  }
  return {kSeriesParallelQuantities, kSeriesParallelMisconceptions};
}

// The marking's expected values, in marking order, in a fixed array for the steps' formulas.
std::array<double, kMostBoxes> ExactValues(Circuit circuit, const Problem& problem) {
  std::array<double, kMostBoxes> exact{};
  const std::vector<double> expected = ExpectedValues(circuit, problem);
  std::copy(expected.begin(), expected.end(), exact.begin());
  return exact;
}

namespace {

int GivenIndex(std::string_view name) {
  if (name == "Vs") return kVs;
  if (name == "R34") return kR34;
  if (name == "Rp") return kRp;
  if (name.size() == 2 && name[0] == 'R' && name[1] >= '1' && name[1] <= '5') {
    return kR1 + (name[1] - '1');
  }
  return -1;
}

CompiledFormula CompileFormula(const Formula& formula, std::span<const QuantityInfo> quantities,
                               std::string& symbols) {
  CompiledFormula compiled;
  compiled.evaluate = formula.evaluate;
  compiled.shown = formula.shown;
  std::string_view rest = formula.text;
  bool leftSide = true;
  while (!rest.empty()) {
    const std::size_t open = rest.find('{');
    const std::size_t close = open == std::string_view::npos ? open : rest.find('}', open);
    const std::string_view text =
        rest.substr(0, close == std::string_view::npos ? rest.size() : open);
    if (!text.empty()) compiled.pieces.push_back({Piece::Text, text, 0});
    symbols += text;
    if (close == std::string_view::npos) break;
    const std::string_view name = rest.substr(open + 1, close - open - 1);
    symbols += name;
    Piece piece{Piece::Text, name, 0};
    if (!leftSide) {
      if (const int given = GivenIndex(name); given >= 0) {
        piece = {Piece::Given, name, given};
      } else {
        for (std::size_t i = 0; i < quantities.size(); ++i) {
          if (quantities[i].symbol == name) piece = {Piece::Box, name, static_cast<int>(i)};
        }
      }
    }
    compiled.pieces.push_back(piece);
    if (piece.kind == Piece::Box &&
        std::find(compiled.boxInputs.begin(), compiled.boxInputs.end(),
                  static_cast<std::size_t>(piece.index)) == compiled.boxInputs.end()) {
      compiled.boxInputs.push_back(static_cast<std::size_t>(piece.index));
    }
    leftSide = false;
    rest.remove_prefix(close + 1);
  }
  return compiled;
}

std::vector<CompiledStep> CompileSteps(Circuit circuit) {
  const CircuitTables tables = TablesOf(circuit);
  std::vector<CompiledStep> steps;
  for (const StepSpec& entry : StepsOf(circuit)) {
    CompiledStep step;
    step.box = static_cast<std::size_t>(entry.box);
    for (const Formula& formula : entry.formulas) {
      if (formula.text.empty()) continue;
      std::string symbols;
      step.formulas.push_back(CompileFormula(formula, tables.quantities, symbols));
      CompiledFormula& compiled = step.formulas.back();
      compiled.ownPieces = compiled.pieces.size();
      for (std::size_t w = 0; w < formula.where.size() && formula.where[w] >= 0; ++w) {
        const std::string_view joint = w == 0 ? kWhereJoint : kAndJoint;
        const CompiledFormula& onTheWay = *OnTheWayFormula(formula.where[w]);
        compiled.pieces.push_back({Piece::Text, joint, 0});
        compiled.pieces.insert(compiled.pieces.end(), onTheWay.pieces.begin(),
                               onTheWay.pieces.end());
        symbols.append(joint).append(onTheWay.symbols);
      }
      if (formula.shown) {
        if (!step.formula.empty()) step.formula += " or ";
        step.formula += symbols;
      }
      step.formulas.back().symbols = std::move(symbols);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

// The step tables are constant: split once, on first use.
FormulaJoints JointsIn(const Wording& words) {
  const auto word = [&words](const char* source) { return words.Words("Worked solution", source); };
  return {" " + word(QT_TRANSLATE_NOOP("Worked solution", "or")) + " ",
          ", " + word(QT_TRANSLATE_NOOP("Worked solution", "where")) + " ",
          " " + word(QT_TRANSLATE_NOOP("Worked solution", "and")) + " "};
}

std::string_view JointShown(std::string_view piece, const FormulaJoints& joints) {
  if (piece == kWhereJoint) return joints.whereWord;
  if (piece == kAndJoint) return joints.andWord;
  return piece;
}

std::string ShownStepFormula(const CompiledStep& step, const Wording& words) {
  return ShownStepFormula(step, VoltageLetter(words), JointsIn(words));
}

std::string ShownStepFormula(const CompiledStep& step, std::string_view voltageLetter,
                             const FormulaJoints& joints) {
  const FormulaJoints english;
  if (voltageLetter == "V" && joints.orWord == english.orWord &&
      joints.whereWord == english.whereWord && joints.andWord == english.andWord)
    return step.formula;  // as compiled
  std::string shown;
  for (const CompiledFormula& formula : step.formulas) {
    if (!formula.shown) continue;
    if (!shown.empty()) shown += joints.orWord;
    // Built from its pieces, so that each joint is the language's.
    for (const Piece& piece : formula.pieces) {
      if (piece.kind == Piece::Text)
        AppendShownSymbols(shown, JointShown(piece.text, joints), voltageLetter);
      else
        AppendShownSymbols(shown, piece.text, voltageLetter);
    }
  }
  return shown;
}

const std::vector<CompiledStep>& CompiledSteps(Circuit circuit) {
  static const std::array<std::vector<CompiledStep>, 3> compiled = {
      CompileSteps(Circuit::Series), CompileSteps(Circuit::Parallel),
      CompileSteps(Circuit::SeriesParallel)};
  return compiled[static_cast<std::size_t>(circuit)];
}

const CompiledFormula* OnTheWayFormula(int given) {
  static const std::array<CompiledFormula, 2> compiled = [] {
    const Formula kOnTheWay[] = {
        {"{R34} = {R3} + {R4}", [](const Inputs& x) { return x.r[3] + x.r[4]; }},
        {"{Rp} = 1 / (1/{R2} + 1/{R34})",
         [](const Inputs& x) { return 1.0 / (1.0 / x.r[2] + 1.0 / x.r34); }},
    };
    std::array<CompiledFormula, 2> each;
    for (std::size_t i = 0; i < each.size(); ++i) {
      std::string symbols;
      each[i] = CompileFormula(kOnTheWay[i], kSeriesParallelQuantities, symbols);
      each[i].symbols = std::move(symbols);
    }
    return each;
  }();
  if (given == kR34) return &compiled[0];
  if (given == kRp) return &compiled[1];
  return nullptr;
}

// The given values of a problem, as the formulas take them.
Inputs GivenInputs(const Problem& problem) {
  Inputs given;
  given.vs = problem.SourceV;
  given.r = {0, problem.R1, problem.R2, problem.R3, problem.R4, static_cast<double>(problem.R5)};
  given.r34 = problem.R3 + problem.R4;
  given.rp = 1.0 / (1.0 / problem.R2 + 1.0 / given.r34);
  return given;
}

double GivenValueOf(const Inputs& given, int index) {
  const std::array<double, kGivenValues> values = {given.vs,   given.r[1], given.r[2], given.r[3],
                                                   given.r[4], given.r[5], given.r34,  given.rp};
  return values[static_cast<std::size_t>(index)];
}

}  // namespace ohmira::formulas
