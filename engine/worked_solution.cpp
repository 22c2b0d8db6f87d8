// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/worked_solution.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/answer_hints.h"
#include "engine/marking.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// Builds the worked solution of a check: for each box the formula in symbols and in numbers, the
// learner's answer, and for a wrong one a reason where one is found. Constant tables per circuit
// hold the quantities, the formulas and known wrong formulas; the formulas are split once and
// cached, and SolutionBuilder joins them with the problem, the marking and the typed answers.
// Values lie in arrays in marking order while the steps run in working order, so the box index
// links them. Answers must be read before the first step, and the exact texts move into the steps
// only after the last formula is written.
constexpr std::string_view kOhm = "\xCE\xA9";

// The boxes of each exercise by their place in the marking order.
namespace series {
// k runs from 1 to 5: V(1) is 2 and Ik(1) is 3, up to V(5) at 10 and Ik(5) at 11. The places must
// agree with the field order of SeriesSolution and with kSeriesQuantities.
constexpr int RT = 0, I = 1, TP = 12;
constexpr int V(int k) { return 2 * k; }
constexpr int Ik(int k) { return 2 * k + 1; }
}  // namespace series
namespace parallel {
// k runs from 1 to 4, three boxes for each resistor after the three totals: V(1), I(1), P(1) are
// 3, 4, 5 and P(4) is 14, the last of fifteen.
constexpr int RT = 0, IT = 1, PT = 2;
constexpr int V(int k) { return 3 * k; }
constexpr int I(int k) { return 3 * k + 1; }
constexpr int P(int k) { return 3 * k + 2; }
}  // namespace parallel
namespace combined = parallel;  // the series-parallel boxes lie the same way

// An entry's position is its box index. Its symbol must be spelled as in the braces of the
// formulas, because CompileFormula finds a box by that spelling; a name it does not find stays
// plain text and gets no value.
constexpr QuantityInfo kSeriesQuantities[] = {
    {"RT", "total resistance", kOhm}, {"I", "current", "A"},
    {"V1", "voltage across R1", "V"}, {"I1", "current through R1", "A"},
    {"V2", "voltage across R2", "V"}, {"I2", "current through R2", "A"},
    {"V3", "voltage across R3", "V"}, {"I3", "current through R3", "A"},
    {"V4", "voltage across R4", "V"}, {"I4", "current through R4", "A"},
    {"V5", "voltage across R5", "V"}, {"I5", "current through R5", "A"},
    {"TP", "total power", "W"},
};

constexpr QuantityInfo kParallelQuantities[] = {
    {"RT", "total resistance", kOhm}, {"IT", "total current", "A"},      {"PT", "total power", "W"},
    {"V1", "voltage across R1", "V"}, {"I1", "current through R1", "A"}, {"P1", "power in R1", "W"},
    {"V2", "voltage across R2", "V"}, {"I2", "current through R2", "A"}, {"P2", "power in R2", "W"},
    {"V3", "voltage across R3", "V"}, {"I3", "current through R3", "A"}, {"P3", "power in R3", "W"},
    {"V4", "voltage across R4", "V"}, {"I4", "current through R4", "A"}, {"P4", "power in R4", "W"},
};

// The totals are spelled It and Pt in this circuit, and its formulas use the same spelling.
constexpr QuantityInfo kCombinedQuantities[] = {
    {"RT", "total resistance", kOhm},   {"It", "total current", "A"},
    {"Pt", "total power", "W"},         {"VR1", "voltage across R1", "V"},
    {"IR1", "current through R1", "A"}, {"PR1", "power in R1", "W"},
    {"VR2", "voltage across R2", "V"},  {"IR2", "current through R2", "A"},
    {"PR2", "power in R2", "W"},        {"VR3", "voltage across R3", "V"},
    {"IR3", "current through R3", "A"}, {"PR3", "power in R3", "W"},
    {"VR4", "voltage across R4", "V"},  {"IR4", "current through R4", "A"},
    {"PR4", "power in R4", "W"},
};

// The size of the arrays that hold one value per box. Parallel and series-parallel fill all 15
// places; series fills 13 and leaves the last two unused.
constexpr std::size_t kMostBoxes = 15;
// The most boxes a formula names (IT = I1 + I2 + I3 + I4 names four): every mix of them is tried.
constexpr unsigned kMostMixedInputs = 6;

// What a formula is worked from: the given values and one value per answer box (the exact ones,
// or the learner's own).
struct Inputs {
  double vs = 0;
  // r[0] is a filler, so that r[k] is the resistance Rk and the templates below can use k as the
  // index.
  std::array<double, 6> r{};  // r[1] to r[5]
  double r34 = 0;             // R3 + R4, the series-parallel branch
  double rp = 0;              // R2 in parallel with R34
  // Points to an array in marking order that the caller owns. It must be set before a formula that
  // reads a box is evaluated, as the formulas do not test it.
  const double* box = nullptr;
};

using Evaluate = double (*)(const Inputs&);

// A formula written with its inputs in braces: "{I} = {Vs} / {RT}". The left-hand name is the
// box itself; the others are given values (Vs, R1 to R5, R34, Rp) or earlier boxes.
struct Formula {
  // The names in braces decide which values are shown and which boxes CreditFrom swaps for the
  // learner's own, so they must be the boxes that `evaluate` reads. A box read but not named would
  // stay exact in every mix.
  std::string_view text;
  Evaluate evaluate = nullptr;
  // Shown in the step; a way a learner may also take (PR1 = VR1 × It) is only tried for credit.
  bool shown = true;
};

// The order of the formulas matters: they are shown in this order, and the first one that explains
// a wrong answer supplies the text of the credit.
struct StepSpec {
  int box = 0;
  std::array<Formula, 6> formulas;  // the unused ones empty
};

// A known wrong formula for a box and what it teaches; worked from the exact values and from the
// learner's own, so that a whole wrong VR2 put across R3 is still the branch voltage put across R3.
struct Misconception {
  // Several rows may name the same box. MisconceptionOf takes the first that fits, so their order
  // decides which message is given.
  int box = 0;
  Evaluate evaluate = nullptr;
  std::string_view message;
};

// Formulas that more than one circuit uses.
double SourceVoltage(const Inputs& x) { return x.vs; }
// k is a template argument, not a captured value, so each instance is a plain function that fits
// the Evaluate pointer. In parallel this is the right branch current; in series the same function
// serves as a known wrong formula.
template <int k>
double CurrentFromSource(const Inputs& x) {
  return x.vs / x.r[k];
}

// --- Series ---------------------------------------------------------------------------------

template <int k>
double SeriesVoltage(const Inputs& x) {
  return x.box[series::I] * x.r[k];
}
// Works from the Vk box, so a wrong voltage carried on correctly earns credit for the current.
template <int k>
double SeriesCurrent(const Inputs& x) {
  return x.box[series::V(k)] / x.r[k];
}
double SeriesSameCurrent(const Inputs& x) { return x.box[series::I]; }
// The voltage divider takes RT and skips I, which lets a learner who never used the current be
// credited for a wrong RT carried on.
template <int k>
double SeriesDividedVoltage(const Inputs& x) {
  return x.vs * x.r[k] / x.box[series::RT];
}
double SeriesCurrentFromTotal(const Inputs& x) { return x.vs / x.box[series::RT]; }

// Rows are in working order, and a formula names only boxes of earlier rows. This is what lets a
// credit speak of earlier answers, so a new row must stand after the boxes it uses. The voltages
// come before the branch currents here, although the marking order alternates them.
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

constexpr std::string_view kSeriesShared =
    "The whole source voltage put across one resistor: in series the resistors share it, "
    "each gets the current I \xC3\x97 its resistance";
constexpr std::string_view kSeriesOneCurrent =
    "Worked with the whole source voltage across one resistor: in series one current flows "
    "through them all, the same current I";

// The wrong formulas work from the given values and the boxes, like the right ones. A formula that
// reads its own box, such as 1 / RT, relies on MisconceptionOf putting the exact value there
// first.
constexpr Misconception kSeriesMisconceptions[] = {
    {series::RT,
     [](const Inputs& x) {
       // With five resistors of 100 Ω this gives 20 Ω where the sum is 500 Ω.
       return 1.0 / (1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4] + 1.0 / x.r[5]);
     },
     "Worked as if in parallel: in series the resistances simply add up"},
    {series::RT, [](const Inputs& x) { return 1.0 / x.box[series::RT]; },
     "This is 1 divided by RT: in series RT is simply the sum of the resistances"},
    {series::I, [](const Inputs& x) { return x.box[series::RT] / x.vs; },
     "Ohm's law upside down: the current is the voltage divided by the resistance, I = Vs / RT"},
    {series::I, [](const Inputs& x) { return x.vs * x.box[series::RT]; },
     "Multiplied instead of divided: I = Vs / RT"},
    {series::V(1), SourceVoltage, kSeriesShared},
    {series::V(2), SourceVoltage, kSeriesShared},
    {series::V(3), SourceVoltage, kSeriesShared},
    {series::V(4), SourceVoltage, kSeriesShared},
    {series::V(5), SourceVoltage, kSeriesShared},
    {series::Ik(1), CurrentFromSource<1>, kSeriesOneCurrent},
    {series::Ik(2), CurrentFromSource<2>, kSeriesOneCurrent},
    {series::Ik(3), CurrentFromSource<3>, kSeriesOneCurrent},
    {series::Ik(4), CurrentFromSource<4>, kSeriesOneCurrent},
    {series::Ik(5), CurrentFromSource<5>, kSeriesOneCurrent},
    {series::TP, [](const Inputs& x) { return x.box[series::I] * x.box[series::RT]; },
     "The current I \xC3\x97 RT is the source voltage, not a power: TP = Vs \xC3\x97 I"},
};

// --- Parallel -------------------------------------------------------------------------------

template <int k>
double ParallelCurrentFromVoltage(const Inputs& x) {
  // Equal to Vs / Rk with exact values, but it names a box. Vs / Rk names none and so can give no
  // credit, while this one can when the learner's Vk is wrong.
  return x.box[parallel::V(k)] / x.r[k];
}
template <int k>
double ParallelPower(const Inputs& x) {
  // Takes the source voltage, so a credit through this formula can name only the branch current.
  return x.box[parallel::I(k)] * x.vs;
}
template <int k>
double ParallelPowerFromVoltage(const Inputs& x) {
  // Takes both boxes of the branch, so either wrong value, or both, can be the one the power
  // follows from.
  return x.box[parallel::V(k)] * x.box[parallel::I(k)];
}
template <int k>
double ParallelPowerFromCurrent(const Inputs& x) {
  // Needs the current alone, for a learner who left the voltage out of the power.
  return x.box[parallel::I(k)] * x.box[parallel::I(k)] * x.r[k];
}
template <int k>
double ParallelPowerFromBranchVoltage(const Inputs& x) {
  // Needs the voltage alone, the counterpart of the form with the current squared.
  return x.box[parallel::V(k)] * x.box[parallel::V(k)] / x.r[k];
}

// The branch currents stand before IT, which adds them, and the powers before PT, which adds
// those. Each voltage equals Vs and names no box, so a wrong voltage here cannot follow from
// another answer.
constexpr StepSpec kParallelSteps[] = {
    {parallel::RT,
     {{{"{RT} = 1 / (1/{R1} + 1/{R2} + 1/{R3} + 1/{R4})",
        [](const Inputs& x) {
          // Four resistors of 100 Ω give 1 / 0.04 = 25 Ω. The terms are added in the same order as
          // in SolveParallel, so the last bits agree.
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

// The series total of R1 to R4, wrong for both circuits that use it: four resistors of 100 Ω give
// 400 Ω, against 25 Ω in parallel.
double SumOfFour(const Inputs& x) { return x.r[1] + x.r[2] + x.r[3] + x.r[4]; }

// The voltage divider used where it does not belong: 12 V over 100, 200, 300 and 400 Ω would give
// R3 12 × 300 / 1000 = 3.6 V instead of 12 V.
template <int k>
double ParallelSharedAsInSeries(const Inputs& x) {
  return x.vs * x.r[k] / SumOfFour(x);
}
// The source split evenly over four branches whatever their resistances: 3 V of 12 V.
double QuarterOfTheSource(const Inputs& x) { return x.vs / 4; }
double ParallelTotalCurrent(const Inputs& x) { return x.box[parallel::IT]; }
// Resistance over voltage: 100 Ω on 12 V gives 8.33 where the current is 0.12 A.
template <int k>
double ParallelUpsideDown(const Inputs& x) {
  return x.r[k] / x.vs;
}
// Gives the total power PT, which is wrong as the power of a single branch.
double ParallelPowerFromTotal(const Inputs& x) { return x.box[parallel::IT] * x.vs; }

constexpr std::string_view kParallelWholeVoltage =
    "Shared out as if in series: in parallel every branch has the whole source voltage, Vs";
constexpr std::string_view kParallelBranchShare =
    "A branch given the total current: each branch takes its own share, Vs / its resistance";
constexpr std::string_view kParallelUpsideDown =
    "Ohm's law upside down: a branch current is Vs / its resistance";
constexpr std::string_view kParallelPowerTotal =
    "Worked with the total current: a branch's power is its own current \xC3\x97 Vs";

// Each voltage has two rows, the uneven and the even split. With four equal resistors both give
// the same value, and they share one message, so it does not matter which row is found first.
constexpr Misconception kParallelMisconceptions[] = {
    {parallel::RT, SumOfFour,
     "Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + 1/R4, then "
     "divide 1 by the sum"},
    {parallel::RT, [](const Inputs& x) { return x.r[1] * x.r[2] * x.r[3] * x.r[4] / SumOfFour(x); },
     "Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)"},
    {parallel::V(1), ParallelSharedAsInSeries<1>, kParallelWholeVoltage},
    {parallel::V(2), ParallelSharedAsInSeries<2>, kParallelWholeVoltage},
    {parallel::V(3), ParallelSharedAsInSeries<3>, kParallelWholeVoltage},
    {parallel::V(4), ParallelSharedAsInSeries<4>, kParallelWholeVoltage},
    {parallel::V(1), QuarterOfTheSource, kParallelWholeVoltage},
    {parallel::V(2), QuarterOfTheSource, kParallelWholeVoltage},
    {parallel::V(3), QuarterOfTheSource, kParallelWholeVoltage},
    {parallel::V(4), QuarterOfTheSource, kParallelWholeVoltage},
    {parallel::I(1), ParallelTotalCurrent, kParallelBranchShare},
    {parallel::I(2), ParallelTotalCurrent, kParallelBranchShare},
    {parallel::I(3), ParallelTotalCurrent, kParallelBranchShare},
    {parallel::I(4), ParallelTotalCurrent, kParallelBranchShare},
    {parallel::I(1), ParallelUpsideDown<1>, kParallelUpsideDown},
    {parallel::I(2), ParallelUpsideDown<2>, kParallelUpsideDown},
    {parallel::I(3), ParallelUpsideDown<3>, kParallelUpsideDown},
    {parallel::I(4), ParallelUpsideDown<4>, kParallelUpsideDown},
    {parallel::IT, [](const Inputs& x) { return x.vs / SumOfFour(x); },
     "Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4"},
    {parallel::P(1), ParallelPowerFromTotal, kParallelPowerTotal},
    {parallel::P(2), ParallelPowerFromTotal, kParallelPowerTotal},
    {parallel::P(3), ParallelPowerFromTotal, kParallelPowerTotal},
    {parallel::P(4), ParallelPowerFromTotal, kParallelPowerTotal},
    {parallel::PT, [](const Inputs& x) { return x.box[parallel::IT] * x.box[parallel::RT]; },
     "The total current IT \xC3\x97 RT is the source voltage, not a power: PT = IT \xC3\x97 Vs"},
};

// --- Series-parallel ------------------------------------------------------------------------

template <int k>
double CombinedPower(const Inputs& x) {
  // Reads both boxes of resistor k. Other rows for the powers use a single box or swap in an equal
  // current, so that each route a learner may take has its own inputs.
  return x.box[combined::V(k)] * x.box[combined::I(k)];
}
template <int k>
double CombinedPowerFromCurrent(const Inputs& x) {
  return x.box[combined::I(k)] * x.box[combined::I(k)] * x.r[k];
}
template <int k>
double CombinedPowerFromVoltage(const Inputs& x) {
  return x.box[combined::V(k)] * x.box[combined::V(k)] / x.r[k];
}
// R3 and R4 share the branch voltage VR2 as their resistances stand to R34.
template <int k>
double CombinedBranchShare(const Inputs& x) {
  // Used with k = 3 and 4 only, as R34 is the sum of those two: with 100 Ω and 300 Ω, R3 gets a
  // quarter of VR2.
  return x.box[combined::V(2)] * x.r[k] / x.r34;
}

// Each row needs the ones above it: IR3 comes from VR2, VR3 from IR3, VR4 from both. In the
// formula for RT, Rp and R34 also stand outside braces; there they stay as names when the values
// are written in, so the reader still sees what each part is called. They are given values, not
// boxes, so a wrong RT cannot follow from another answer.
constexpr StepSpec kCombinedSteps[] = {
    {combined::RT,
     {{{"{RT} = {R1} + {Rp}, where Rp = 1 / (1/{R2} + 1/{R34}) and R34 = {R3} + {R4}",
        [](const Inputs& x) { return x.r[1] + x.rp; }}}}},
    {combined::IT,
     {{{"{It} = {Vs} / {RT}", [](const Inputs& x) { return x.vs / x.box[combined::RT]; }}}}},
    {combined::PT,
     {{{"{Pt} = {Vs} \xC3\x97 {It}", [](const Inputs& x) { return x.vs * x.box[combined::IT]; }},
       {"{Pt} = {It} \xC3\x97 {It} \xC3\x97 {RT}",
        [](const Inputs& x) {
          return x.box[combined::IT] * x.box[combined::IT] * x.box[combined::RT];
        },
        false},
       {"{Pt} = {Vs} \xC3\x97 {Vs} / {RT}",
        [](const Inputs& x) { return x.vs * x.vs / x.box[combined::RT]; }, false}}}},
    {combined::V(1),
     {{{"{VR1} = {It} \xC3\x97 {R1}",
        [](const Inputs& x) { return x.box[combined::IT] * x.r[1]; }}}}},
    {combined::I(1),
     {{{"{IR1} = {It}", [](const Inputs& x) { return x.box[combined::IT]; }},
       {"{IR1} = {VR1} / {R1}", [](const Inputs& x) { return x.box[combined::V(1)] / x.r[1]; },
        false}}}},
    {combined::V(2),
     {{{"{VR2} = {It} \xC3\x97 {Rp}", [](const Inputs& x) { return x.box[combined::IT] * x.rp; }},
       {"{VR2} = {Vs} \xE2\x88\x92 {VR1}",
        [](const Inputs& x) { return x.vs - x.box[combined::V(1)]; }},
       {"{VR2} = {Vs} \xE2\x88\x92 {It} \xC3\x97 {R1}",
        [](const Inputs& x) { return x.vs - x.box[combined::IT] * x.r[1]; }, false}}}},
    {combined::I(2),
     {{{"{IR2} = {VR2} / {R2}", [](const Inputs& x) { return x.box[combined::V(2)] / x.r[2]; }}}}},
    {combined::I(3),
     {{{"{IR3} = {VR2} / {R34}", [](const Inputs& x) { return x.box[combined::V(2)] / x.r34; }},
       {"{IR3} = {It} \xE2\x88\x92 {IR2}",
        [](const Inputs& x) { return x.box[combined::IT] - x.box[combined::I(2)]; }}}}},
    {combined::V(3),
     {{{"{VR3} = {IR3} \xC3\x97 {R3}",
        [](const Inputs& x) { return x.box[combined::I(3)] * x.r[3]; }},
       {"{VR3} = {VR2} \xC3\x97 {R3} / {R34}", CombinedBranchShare<3>, false}}}},
    {combined::V(4),
     {{{"{VR4} = {IR3} \xC3\x97 {R4}",
        [](const Inputs& x) { return x.box[combined::I(3)] * x.r[4]; }},
       {"{VR4} = {VR2} \xE2\x88\x92 {VR3}",
        [](const Inputs& x) { return x.box[combined::V(2)] - x.box[combined::V(3)]; }},
       {"{VR4} = {VR2} \xC3\x97 {R4} / {R34}", CombinedBranchShare<4>, false}}}},
    // The help page gives IR4 = IR3; the marking works it back from VR4, so it comes after VR4.
    {combined::I(4),
     {{{"{IR4} = {IR3}", [](const Inputs& x) { return x.box[combined::I(3)]; }},
       {"{IR4} = {VR4} / {R4}", [](const Inputs& x) { return x.box[combined::V(4)] / x.r[4]; }},
       {"{IR4} = {VR2} / {R34}", [](const Inputs& x) { return x.box[combined::V(2)] / x.r34; },
        false},
       {"{IR4} = {It} \xE2\x88\x92 {IR2}",
        [](const Inputs& x) { return x.box[combined::IT] - x.box[combined::I(2)]; }, false}}}},
    // IR1 = It and IR4 = IR3: a learner may take either, and work a power from a current or a
    // voltage alone.
    {combined::P(1),
     {{{"{PR1} = {VR1} \xC3\x97 {IR1}", CombinedPower<1>},
       {"{PR1} = {VR1} \xC3\x97 {It}",
        [](const Inputs& x) { return x.box[combined::V(1)] * x.box[combined::IT]; }, false},
       {"{PR1} = {IR1} \xC3\x97 {IR1} \xC3\x97 {R1}", CombinedPowerFromCurrent<1>, false},
       {"{PR1} = {It} \xC3\x97 {It} \xC3\x97 {R1}",
        [](const Inputs& x) { return x.box[combined::IT] * x.box[combined::IT] * x.r[1]; }, false},
       {"{PR1} = {VR1} \xC3\x97 {VR1} / {R1}", CombinedPowerFromVoltage<1>, false}}}},
    {combined::P(2),
     {{{"{PR2} = {VR2} \xC3\x97 {IR2}", CombinedPower<2>},
       {"{PR2} = {VR2} \xC3\x97 {VR2} / {R2}",
        [](const Inputs& x) { return x.box[combined::V(2)] * x.box[combined::V(2)] / x.r[2]; },
        false},
       {"{PR2} = {IR2} \xC3\x97 {IR2} \xC3\x97 {R2}", CombinedPowerFromCurrent<2>, false}}}},
    {combined::P(3),
     {{{"{PR3} = {VR3} \xC3\x97 {IR3}", CombinedPower<3>},
       {"{PR3} = {IR3} \xC3\x97 {IR3} \xC3\x97 {R3}", CombinedPowerFromCurrent<3>, false},
       {"{PR3} = {VR3} \xC3\x97 {VR3} / {R3}", CombinedPowerFromVoltage<3>, false},
       {"{PR3} = {VR3} \xC3\x97 {IR4}",
        [](const Inputs& x) { return x.box[combined::V(3)] * x.box[combined::I(4)]; }, false}}}},
    {combined::P(4),
     {{{"{PR4} = {VR4} \xC3\x97 {IR4}", CombinedPower<4>},
       {"{PR4} = {VR4} \xC3\x97 {IR3}",
        [](const Inputs& x) { return x.box[combined::V(4)] * x.box[combined::I(3)]; }, false},
       {"{PR4} = {IR4} \xC3\x97 {IR4} \xC3\x97 {R4}", CombinedPowerFromCurrent<4>, false},
       {"{PR4} = {VR4} \xC3\x97 {VR4} / {R4}", CombinedPowerFromVoltage<4>, false},
       {"{PR4} = {IR3} \xC3\x97 {IR3} \xC3\x97 {R4}",
        [](const Inputs& x) { return x.box[combined::I(3)] * x.box[combined::I(3)] * x.r[4]; },
        false}}}},
};

// The right current with the wrong voltage: Vs in place of the resistor's own.
template <int k>
double CombinedPowerFromSource(const Inputs& x) {
  return x.vs * x.box[combined::I(k)];
}
// Puts the whole source across resistor k, so it needs no box and gives the same value from the
// exact inputs and from the learner's.
template <int k>
double CombinedPowerFromSourceSquared(const Inputs& x) {
  return x.vs * x.vs / x.r[k];
}

constexpr std::string_view kCombinedSourcePower =
    "Worked with the source voltage: a resistor's power is its own voltage \xC3\x97 its own "
    "current";
constexpr std::string_view kCombinedBranchShare =
    "A branch current given the total current: the total current It splits between R2 and the "
    "branch of R3 and R4";
constexpr std::string_view kCombinedBranchVoltage =
    "The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it";

// With all four resistors at 100 Ω the right RT is 100 + 66.67 = 166.67 Ω. The wrong formulas for
// it give, in table order, 400, 133.33, 40, 100.015 and 0.006, so each points to a different
// mistake.
constexpr Misconception kCombinedMisconceptions[] = {
    {combined::RT, SumOfFour,
     "All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + "
     "Rp"},
    {combined::RT,
     [](const Inputs& x) { return x.r[1] + 1.0 / (1.0 / x.r[2] + 1.0 / x.r[3] + 1.0 / x.r[4]); },
     "R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4"},
    {combined::RT,
     [](const Inputs& x) { return 1.0 / (1.0 / x.r[1] + 1.0 / x.r[2] + 1.0 / x.r34); },
     "R1 taken as a branch: it carries the whole current, in series with the rest, RT = R1 + Rp"},
    {combined::RT, [](const Inputs& x) { return x.r[1] + 1.0 / x.r[2] + 1.0 / x.r34; },
     "1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1"},
    {combined::RT, [](const Inputs& x) { return 1.0 / x.box[combined::RT]; },
     "This is 1 divided by RT: divide 1 by it to get RT"},
    {combined::IT, [](const Inputs& x) { return x.vs / SumOfFour(x); },
     "Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp"},
    {combined::V(1), SourceVoltage,
     "The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It "
     "\xC3\x97 R1"},
    {combined::I(1), CurrentFromSource<1>,
     "R1 does not have the whole source voltage: it carries the total current, IR1 = It"},
    {combined::V(2), SourceVoltage, "R1 takes part of the source voltage: VR2 = It \xC3\x97 Rp"},
    {combined::I(2), [](const Inputs& x) { return x.box[combined::IT]; }, kCombinedBranchShare},
    {combined::I(2), CurrentFromSource<2>,
     "R2 does not have the whole source voltage: IR2 = VR2 / R2"},
    {combined::I(3), [](const Inputs& x) { return x.box[combined::IT]; }, kCombinedBranchShare},
    {combined::I(3), [](const Inputs& x) { return x.box[combined::V(2)] / x.r[3]; },
     "R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34"},
    {combined::V(3), [](const Inputs& x) { return x.box[combined::V(2)]; }, kCombinedBranchVoltage},
    {combined::V(4), [](const Inputs& x) { return x.box[combined::V(2)]; }, kCombinedBranchVoltage},
    {combined::I(4), [](const Inputs& x) { return x.box[combined::IT]; },
     "R4 does not carry the total current: it is in the branch with R3, IR4 = IR3"},
    {combined::P(1), CombinedPowerFromSourceSquared<1>, kCombinedSourcePower},
    {combined::P(2), CombinedPowerFromSource<2>, kCombinedSourcePower},
    {combined::P(2), CombinedPowerFromSourceSquared<2>, kCombinedSourcePower},
    {combined::P(3), CombinedPowerFromSource<3>, kCombinedSourcePower},
    {combined::P(3), CombinedPowerFromSourceSquared<3>, kCombinedSourcePower},
    {combined::P(4), CombinedPowerFromSource<4>, kCombinedSourcePower},
    {combined::P(4), CombinedPowerFromSourceSquared<4>, kCombinedSourcePower},
};

// --- Building -------------------------------------------------------------------------------

struct CircuitTables {
  // Views of the constant tables above, which last for the whole program, so a CircuitTables can
  // be copied and kept freely.
  std::span<const QuantityInfo> quantities;
  std::span<const StepSpec> steps;
  std::span<const Misconception> misconceptions;
};

CircuitTables TablesOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return {kSeriesQuantities, kSeriesSteps, kSeriesMisconceptions};
    case Circuit::Parallel:
      return {kParallelQuantities, kParallelSteps, kParallelMisconceptions};
    // The series-parallel tables are returned after the switch, so the function returns a value on
    // every path. With no default label, a compiler can warn when an enumerator is left out.
    case Circuit::SeriesParallel:
      break;
  }
  return {kCombinedQuantities, kCombinedSteps, kCombinedMisconceptions};
}

// The marking's expected values, in marking order, in a fixed array for the steps' formulas.
std::array<double, kMostBoxes> ExactValues(Circuit circuit, const Problem& problem) {
  // Places past the circuit's own boxes stay 0.
  std::array<double, kMostBoxes> exact{};
  const std::vector<double> expected = ExpectedValues(circuit, problem);
  // The copy has no bound of its own: kMostBoxes must be at least the number of expected values,
  // or it writes past the array.
  std::copy(expected.begin(), expected.end(), exact.begin());
  return exact;
}

// The given values a formula may name besides the boxes.
enum GivenValue : int { kVs, kR1, kR2, kR3, kR4, kR5, kR34, kRp, kGivenValues };

// A formula split once into what it writes: text, its own box's name, and the values it names.
struct Piece {
  // Text also covers the name on the left-hand side, which is written as it stands.
  enum Kind : unsigned char { Text, Box, Given } kind = Text;
  std::string_view text;  // the text, or the name
  // Has a meaning only for Box and Given; Text pieces hold 0.
  int index = 0;          // the box in marking order, or the GivenValue
};

// The pieces are views into the string literals of the tables, so they stay valid for as long as
// the program runs.
struct CompiledFormula {
  std::vector<Piece> pieces;
  std::string symbols;  // "I = Vs / RT"
  Evaluate evaluate = nullptr;
  bool shown = true;
  // Bit i of the masks in CreditFrom stands for entry i here. Were a box listed twice, one mix
  // could take it both as the learner's and as exact. "{TP} = {I} × {I} × {RT}" gives the boxes 1
  // and 0.
  std::vector<std::size_t> boxInputs;  // the boxes it names on its right-hand side, once each
};

struct CompiledStep {
  // Steps are stored in working order, so this index and not the step's position leads to the
  // values.
  std::size_t box = 0;
  std::string formula;  // in symbols, every formula of the box joined by " or "
  std::vector<CompiledFormula> formulas;
};

// Returns -1 for a name that is not a given value, which tells CompileFormula to look among the
// boxes; "RT" ends there, as its second character is no digit from 1 to 5.
int GivenIndex(std::string_view name) {
  if (name == "Vs") return kVs;
  if (name == "R34") return kR34;
  if (name == "Rp") return kRp;
  if (name.size() == 2 && name[0] == 'R' && name[1] >= '1' && name[1] <= '5') {
    // Relies on kR1 to kR5 being consecutive: "R3" gives kR1 + 2, which is kR3.
    return kR1 + (name[1] - '1');
  }
  return -1;
}

// Walks the text brace by brace. "{I} = {Vs} / {RT}" becomes the text "I", the text " = ", the
// given Vs, the text " / " and the box RT, with RT as the only box input. `symbols` is appended to
// and ends as "I = Vs / RT"; the caller passes it in empty and stores it afterwards.
CompiledFormula CompileFormula(const Formula& formula, std::span<const QuantityInfo> quantities,
                               std::string& symbols) {
  CompiledFormula compiled;
  compiled.evaluate = formula.evaluate;
  compiled.shown = formula.shown;
  std::string_view rest = formula.text;
  bool leftSide = true;
  while (!rest.empty()) {
    const std::size_t open = rest.find('{');
    // With no opening brace `close` is npos as well, so one test covers both a missing and an
    // unclosed brace: what is left is taken as text and the loop ends.
    const std::size_t close = open == std::string_view::npos ? open : rest.find('}', open);
    const std::string_view text =
        rest.substr(0, close == std::string_view::npos ? rest.size() : open);
    if (!text.empty()) compiled.pieces.push_back({Piece::Text, text, 0});
    symbols += text;
    if (close == std::string_view::npos) break;
    const std::string_view name = rest.substr(open + 1, close - open - 1);
    symbols += name;
    // Starts as text, and stays so for the left-hand name and for a name found in neither table.
    Piece piece{Piece::Text, name, 0};
    // The first name is the box being worked out. As a Box piece it would print the answer in
    // place of its symbol and count as an input of its own formula.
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
    // A repeated box gets a piece each time, for the text, but only one entry among the inputs.
    if (piece.kind == Piece::Box &&
        std::find(compiled.boxInputs.begin(), compiled.boxInputs.end(),
                  static_cast<std::size_t>(piece.index)) == compiled.boxInputs.end()) {
      compiled.boxInputs.push_back(static_cast<std::size_t>(piece.index));
    }
    leftSide = false;
    // Drops everything up to and including the closing brace, so each pass shortens `rest`.
    rest.remove_prefix(close + 1);
  }
  return compiled;
}

// Turns a circuit's rows into steps without changing their order, on which both the credits and
// the starting point depend.
std::vector<CompiledStep> CompileSteps(Circuit circuit) {
  const CircuitTables tables = TablesOf(circuit);
  std::vector<CompiledStep> steps;
  for (const StepSpec& entry : tables.steps) {
    CompiledStep step;
    step.box = static_cast<std::size_t>(entry.box);
    for (const Formula& formula : entry.formulas) {
      // Skips the unused places of the fixed array, which have an empty text.
      if (formula.text.empty()) continue;
      std::string symbols;
      step.formulas.push_back(CompileFormula(formula, tables.quantities, symbols));
      // A hidden formula is compiled all the same, since CreditFrom tries it; it is only left out
      // of the text of the step.
      if (formula.shown) {
        if (!step.formula.empty()) step.formula += " or ";
        step.formula += symbols;
      }
      // Moved last, because the joined formula above still reads it.
      step.formulas.back().symbols = std::move(symbols);
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

// The step tables are constant: split once, on first use.
const std::vector<CompiledStep>& CompiledSteps(Circuit circuit) {
  // A local static is initialised once, even when several threads come here together, and is only
  // read afterwards. The entries must stand in the order of Circuit's enumerators, as the
  // enumerator is the index below.
  static const std::array<std::vector<CompiledStep>, 3> compiled = {
      CompileSteps(Circuit::Series), CompileSteps(Circuit::Parallel),
      CompileSteps(Circuit::SeriesParallel)};
  return compiled[static_cast<std::size_t>(circuit)];
}

// A symbol as a sentence names it: "the total current It" where the symbol alone reads as a
// word ("It", "I"), else the symbol itself.
std::string SymbolInWords(const QuantityInfo& quantity) {
  // These two need the name before them: "follows from your It" would read as a pronoun, "follows
  // from your total current It" does not.
  if (quantity.symbol == "It" || quantity.symbol == "I") {
    return std::string(quantity.name) + " " + std::string(quantity.symbol);
  }
  return std::string(quantity.symbol);
}

// The given values of a problem, as the formulas take them.
Inputs GivenInputs(const Problem& problem) {
  Inputs given;
  given.vs = problem.SourceV;
  // The leading 0 fills the unused r[0].
  given.r = {0, problem.R1, problem.R2, problem.R3, problem.R4, static_cast<double>(problem.R5)};
  // R34 and Rp are worked in the same order of operations as in SolveSeriesParallel, so they match
  // the values behind the expected answers to the last bit.
  given.r34 = problem.R3 + problem.R4;
  given.rp = 1.0 / (1.0 / problem.R2 + 1.0 / given.r34);
  return given;
}

// One check's worked solution, built step by step: the answers are read once, and every value a
// formula shows is written once.
class SolutionBuilder {
 public:
  // Keeps references to the problem and the settings and a view of the typed texts, so all three
  // must outlive the builder. The marking gets only the first boxes_ values, not the zeros that
  // pad the array.
  SolutionBuilder(Circuit circuit, const Problem& problem, std::span<const std::string> typed,
                  const NumberSettings& settings)
      : circuit_(circuit),
        problem_(problem),
        typed_(typed),
        settings_(settings),
        tables_(TablesOf(circuit)),
        boxes_(tables_.quantities.size()),
        exact_(ExactValues(circuit, problem)),
        marking_(MarkAnswers(typed, std::span<const double>(exact_.data(), boxes_))),
        given_(GivenInputs(problem)) {}

  // Meant to run once for each builder: at the end it moves the exact texts out, and startFound_
  // stays set.
  WorkedSolution Build() {
    // Must come first: the texts and the learner's values that the steps below use are filled in
    // here.
    ReadAnswers();
    WorkedSolution solution;
    solution.boxes = static_cast<int>(boxes_);
    solution.right = marking_.count;
    solution.given = GivenLines();
    solution.steps.reserve(boxes_);
    for (const CompiledStep& entry : CompiledSteps(circuit_)) {
      WorkedStep& step = solution.steps.emplace_back();
      // The order of the calls in this loop matters: the diagnosis needs the typed text, the value
      // and the mark written here, and PlaceStart needs the diagnosis.
      WriteBasics(entry.box, step);
      // The credit is worked out along with the formulas but only handed to Diagnose, which may
      // prefer another explanation.
      std::string followsText = WriteFormulas(entry, step);
      Diagnose(step, std::move(followsText));
      if (!step.diagnosisText.empty()) step.diagnosisLead = "Why:";
      step.senseCheck = SenseCheck(step);
      step.subResults = SubResults(entry.box);
      if (step.diagnosis == Diagnosis::FollowsFromYourAnswers) ++solution.followsFromOwn;
      PlaceStart(step);
      // True for one step at most, so the line is written once, or stays empty when no step
      // qualifies.
      if (step.startHere) {
        solution.startLine.append("Start here: ")
            .append(step.symbol)
            .append(" (")
            .append(step.quantityName)
            .append(").");
      }
    }
    // Every later formula has taken its values' texts; each step now keeps its own.
    for (WorkedStep& step : solution.steps) {
      step.exactText = std::move(exactTexts_[step.markingIndex]);
    }
    return solution;
  }

 private:
  // The learner's own values, the exact one standing in where a box holds nothing to read.
  void ReadAnswers() {
    // Starting from the exact values means that a blank box does not spoil a wrong formula worked
    // from the learner's values further on.
    own_ = exact_;
    // Typed texts beyond the boxes are ignored; boxes with no typed text stay unreadable and keep
    // the exact value.
    for (std::size_t i = 0; i < boxes_ && i < typed_.size(); ++i) {
      const LeadingNumber& found = scans_[i] = ScanLeadingNumber(typed_[i]);
      read_[i] = found.value;
      readable_[i] = found.anyDigit;
      // A number with digits may still be infinite. It counts as read, but not as a value to
      // calculate with.
      ownUsable_[i] = readable_[i] && std::isfinite(read_[i]);
      if (ownUsable_[i]) own_[i] = read_[i];
    }
    // All of them are written before the first step, since a formula may show any earlier box and
    // the step for IT or RT may show its own.
    for (std::size_t i = 0; i < boxes_; ++i) {
      exactTexts_[i] = QuantityText(exact_[i], tables_.quantities[i].unit, settings_);
    }
  }

  // What the step shows of the box and of the learner's answer, before any diagnosis: written
  // into the step in place, as a step is large to move.
  void WriteBasics(std::size_t box, WorkedStep& step) {
    const QuantityInfo& quantity = tables_.quantities[box];
    step.markingIndex = box;
    step.symbol = quantity.symbol;
    step.quantityName = quantity.name;
    step.exact = exact_[box];
    // Fewer texts than boxes are allowed; the step's typed text is then left as it was created.
    if (box < typed_.size()) step.typed = typed_[box];
    step.readable = readable_[box];
    step.read = read_[box];
    // OwnText keeps its result for the credits of later steps. An infinite value must go the other
    // way, because own_ holds the exact value in its place.
    if (ownUsable_[box]) {
      step.readText = OwnText(box);
    } else if (readable_[box]) {
      step.readText = QuantityText(read_[box], quantity.unit, settings_);
    }
    step.right = marking_.right[box];
  }

  // The step's formulas in symbols and with the exact values; returns "Right method: follows
  // from your ..." when a wrong box follows from the learner's own wrong answers by one of them.
  std::string WriteFormulas(const CompiledStep& entry, WorkedStep& step) {
    step.formula = entry.formula;
    std::string followsText;
    std::string& withValues = step.formulaWithValues;
    withValues.reserve(2 * entry.formula.size());
    std::size_t firstLength = 0;  // of the first formula's text with values
    for (const CompiledFormula& formula : entry.formulas) {
      // Formulas are tried until one gives credit, hidden ones included, so this stands before the
      // test on `shown`. Say Vs is 12 V and the learner's VR1 is a wrong 4 V with It right: a VR2
      // of 8 V does not follow from It × Rp, but it does from Vs − VR1. A right box, or one with
      // no usable number, is not tried.
      if (!step.right && ownUsable_[entry.box] && followsText.empty()) {
        followsText = CreditFrom(formula, step.read);
      }
      if (!formula.shown) continue;
      const std::size_t start = withValues.size();
      // The four characters of this joiner are what the comparison below skips with start + 4.
      if (start != 0) withValues += " or ";
      WriteWithValues(formula, withValues);
      // Two ways to the same numbers (I1 = Vs / R1, I1 = V1 / R1) show them once.
      if (start == 0) {
        // Later texts are compared with the first one only. The name on the left is part of both
        // texts and the same in both, so a match means that the numbers are the same too.
        firstLength = withValues.size();
      } else if (std::string_view(withValues).substr(start + 4) ==
                 std::string_view(withValues).substr(0, firstLength)) {
        // Cuts off the repeated text together with its " or ".
        withValues.resize(start);
      }
    }
    return followsText;
  }

  // Appends one formula with the exact values to `withValues`.
  void WriteWithValues(const CompiledFormula& formula, std::string& withValues) {
    for (const Piece& piece : formula.pieces) {
      switch (piece.kind) {
        case Piece::Text:
          withValues += piece.text;
          break;
        case Piece::Given:
          withValues += GivenText(piece.index);
          break;
        case Piece::Box:
          // Reads a text that Build later moves away, so no formula may be written after that.
          withValues += exactTexts_[static_cast<std::size_t>(piece.index)];
          break;
      }
    }
  }

  // "Right method: follows from your VR1 = 30.25 V" when `formula`, worked with some of its
  // inputs the learner's values and the rest exact, lands in the band of `read`, and at least one
  // of the learner's values taken is wrong: each input gets credit on its own. The mixes with
  // the most of the learner's values are tried first; empty when none lands.
  std::string CreditFrom(const CompiledFormula& formula, double read) {
    // Takes an IT of 5 A with branch currents of 1 A each, where the learner has 2 A for I1 and
    // the rest right. The first mix takes all four of the learner's values, the sum is 5 A, and
    // the credit names I1 alone, as the others are right.
    const std::vector<std::size_t>& inputs = formula.boxInputs;
    const unsigned count = static_cast<unsigned>(inputs.size());
    // Without box inputs there is nothing to follow from. The upper limit bounds the work, since n
    // inputs have 2^n - 1 mixes: 63 for six.
    if (count == 0 || count > kMostMixedInputs) return {};
    // Bit i stands for inputs[i]; `wrong` is always a part of `usable`.
    unsigned usable = 0, wrong = 0;  // masks over the inputs
    for (unsigned i = 0; i < count; ++i) {
      if (ownUsable_[inputs[i]]) usable |= 1u << i;
      if (ownUsable_[inputs[i]] && !marking_.right[inputs[i]]) wrong |= 1u << i;
    }
    // When every usable input is right, the answer cannot come from an earlier mistake.
    if (wrong == 0) return {};
    std::array<double, kMostBoxes> mixed = exact_;
    Inputs x = given_;
    // x reads through this pointer, so each change to `mixed` below is seen by the next evaluation
    // without setting x again.
    x.box = mixed.data();
    // For three inputs the masks are tried in the order 7, then 3, 5, 6, then 1, 2, 4.
    for (int taken = static_cast<int>(count); taken >= 1; --taken) {
      for (unsigned mask = 1; mask < (1u << count); ++mask) {
        // Passes over masks of another size, masks that take a box with no usable number, and
        // masks made of right values only.
        if (std::popcount(mask) != taken || (mask & ~usable) != 0 || (mask & wrong) == 0) continue;
        for (unsigned i = 0; i < count; ++i) {
          // Every input is set again for each mask, so nothing is left over from the mix before.
          mixed[inputs[i]] = (mask >> i & 1u) != 0 ? own_[inputs[i]] : exact_[inputs[i]];
        }
        // Only the wrong values among those taken are named; a right one explains nothing.
        if (InBand(read, formula.evaluate(x))) return FollowsText(formula, mask & wrong);
      }
    }
    return {};
  }

  // The learner's wrong values named in the credit, in the formula's order.
  std::string FollowsText(const CompiledFormula& formula, unsigned wrongTaken) {
    std::string text = "Right method: follows from your ";
    bool first = true;
    for (unsigned i = 0; i < formula.boxInputs.size(); ++i) {
      if ((wrongTaken >> i & 1u) == 0) continue;
      const std::size_t box = formula.boxInputs[i];
      if (!first) text += " and ";
      first = false;
      text += SymbolInWords(tables_.quantities[box]);
      text += " = ";
      text += OwnText(box);
    }
    return text;
  }

  // Why a wrong box holds what it holds: a text that reads right once mended (a reading trap,
  // a unit prefix letter, the exponent's sign), else it follows from earlier answers, a known
  // wrong formula, a power of ten or the reciprocal. Nothing is diagnosed from a box that holds
  // no number to read.
  void Diagnose(WorkedStep& step, std::string followsText) {
    const std::size_t box = step.markingIndex;
    if (step.right || !ownUsable_[box]) return;
    // Box 0 is RT. The sum of the reciprocals is handed over for the parallel circuit only; the
    // other circuits pass no value.
    const std::optional<double> reciprocalSum = circuit_ == Circuit::Parallel && box == 0
                                                    ? std::optional<double>(ReciprocalSum(problem_))
                                                    : std::nullopt;
    // Worked out before the other explanations are weighed, because some of its kinds outrank them
    // and the rest serve as a last resort.
    CheckedDiagnosis slip =
        DiagnoseCheckedAnswer(step.typed, scans_[box], step.exact, reciprocalSum, settings_);
    using Kind = CheckedDiagnosis::Kind;
    // The learner meant the right value: nothing else explains it better.
    const bool meantRight = slip.kind == Kind::ReadingTrap || slip.kind == Kind::PrefixLetter ||
                            slip.kind == Kind::ExponentSign;
    // A credit goes before a known wrong formula: a right method on a wrong value is to be
    // acknowledged, even where a wrong formula gives the same number.
    if (!meantRight && !followsText.empty()) {
      step.diagnosis = Diagnosis::FollowsFromYourAnswers;
      step.diagnosisText = std::move(followsText);
      return;
    }
    if (!meantRight) {
      // The message is the table's own and needs no values written in.
      if (const Misconception* misconception = MisconceptionOf(box, step.read)) {
        step.diagnosis = Diagnosis::Misconception;
        step.diagnosisText = misconception->message;
        return;
      }
    }
    // Reached by the kinds that outrank the rest and by any other slip when nothing above
    // explained the answer. With None the text stays empty, and Build then writes no "Why:".
    if (slip.kind != Kind::None) {
      step.diagnosis = Diagnosis::SlipOrTrap;
      step.diagnosisText = std::move(slip.words);
    }
  }

  // The source and each resistance, stated once before the steps.
  std::vector<GivenLine> GivenLines() {
    std::vector<GivenLine> lines;
    // Only the series circuit has a fifth resistor, so R5 is not listed for the others.
    const int last = circuit_ == Circuit::Series ? kR5 : kR4;
    lines.reserve(static_cast<std::size_t>(last - kVs + 1));
    for (int index = kVs; index <= last; ++index) {
      GivenLine& line = lines.emplace_back();
      // The index doubles as the digit, since kVs is 0 and kR1 is 1: index 3 gives "R3".
      line.symbol = index == kVs ? std::string("Vs")
                                 : std::string(1, 'R').append(1, static_cast<char>('0' + index));
      line.value = GivenValueOf(index);
      line.valueText = GivenText(index);
      if (index == kVs) line.note = "the source (V1 on the drawing)";
      // The 3 is the length of " = " and the 2 that of ", ".
      line.text.reserve(line.symbol.size() + 3 + line.valueText.size() + 2 + line.note.size());
      line.text.append(line.symbol).append(" = ").append(line.valueText);
      if (!line.note.empty()) line.text.append(", ").append(line.note);
    }
    return lines;
  }

  // The series-parallel RT in three results: the branch R34, the parallel part Rp, then RT.
  std::vector<SubResult> SubResults(std::size_t box) {
    // Every other box, and RT in the other circuits, gets an empty list.
    if (circuit_ != Circuit::SeriesParallel || box != combined::RT) return {};
    // Each result uses the one before it. With 100 Ω for all four resistors, R34 is 200 Ω, Rp is
    // 66.67 Ω and RT is 166.67 Ω. The last entry takes the marking's own value, so it agrees with
    // the step's exact text.
    return {
        {"R34", "R34 = R3 + R4", "R34 = " + GivenText(kR3) + " + " + GivenText(kR4), given_.r34,
         GivenText(kR34)},
        {"Rp", "Rp = 1 / (1/R2 + 1/R34)",
         "Rp = 1 / (1/" + GivenText(kR2) + " + 1/" + GivenText(kR34) + ")", given_.rp,
         GivenText(kRp)},
        {"RT", "RT = R1 + Rp", "RT = " + GivenText(kR1) + " + " + GivenText(kRp), exact_[box],
         exactTexts_[box]},
    };
  }

  // A wrong value that no circuit of this kind can have: a resistance of 0 or less, a resistor's
  // voltage above the source's, a branch current above the total current.
  std::string SenseCheck(const WorkedStep& step) {
    // At most one text is returned, and it is worked out apart from the diagnosis, so a step may
    // carry both.
    const std::size_t box = step.markingIndex;
    if (step.right || !ownUsable_[box]) return {};
    const std::string_view unit = tables_.quantities[box].unit;
    // The unit tells which rule applies. RT is the one box in ohms in each circuit, and 0 itself
    // is refused as well.
    if (unit == kOhm && step.read <= 0) {
      return "This cannot be: a resistance is always more than 0 " + std::string(kOhm);
    }
    // A rule about the circuit holds only where the problem's own values keep it.
    if (unit == "V" && step.read > given_.vs && step.exact <= given_.vs) {
      return "This cannot be: a resistor's voltage is never more than the source's, Vs = " +
             GivenText(kVs);
    }
    // Picks the branch currents: boxes 4, 7, 10 and 13 in parallel, 7, 10 and 13 in
    // series-parallel, where IR1 is left out because it is the total current itself. The lower
    // bound is tested first, as the unsigned subtraction would wrap for a smaller box.
    const bool branch = (circuit_ == Circuit::Parallel && box >= parallel::I(1) &&
                         (box - parallel::I(1)) % 3 == 0) ||
                        (circuit_ == Circuit::SeriesParallel && box >= combined::I(2) &&
                         (box - combined::I(2)) % 3 == 0);
    constexpr std::size_t kTotalCurrent = parallel::IT;  // the same box in both
    // The exact total is the measure, not the learner's, so a wrong total current does not set off
    // the message on a branch.
    const double total = exact_[kTotalCurrent];
    if (branch && step.read > total && std::isfinite(total) && step.exact <= total) {
      return "This cannot be: a branch current is never more than the total current " +
             std::string(tables_.quantities[kTotalCurrent].symbol) + " = " +
             exactTexts_[kTotalCurrent];
    }
    return {};
  }

  // The known wrong formula that gives `read`, worked from the exact values or from the
  // learner's own. A wrong formula may name the box itself (1 / RT): that is its right value.
  const Misconception* MisconceptionOf(std::size_t box, double read) {
    // Without this, a formula such as 1 / RT would be worked from the very answer it is to
    // explain. The exact value stands in only while the table is searched.
    own_[box] = exact_[box];
    const Misconception* found = nullptr;
    // The first row that fits wins. Each is tried with the exact inputs and then with the
    // learner's, before the next row is looked at.
    for (const Misconception& misconception : tables_.misconceptions) {
      if (static_cast<std::size_t>(misconception.box) == box &&
          (InBand(read, misconception.evaluate(ExactInputs())) ||
           InBand(read, misconception.evaluate(OwnInputs())))) {
        found = &misconception;
        break;
      }
    }
    // Puts the learner's value back, also after a match, which is why the loop breaks instead of
    // returning. read_ holds the same value that own_ had, as Diagnose comes here only with a
    // usable number.
    own_[box] = read_[box];
    return found;
  }

  // The first wrong box that no earlier wrong answer explains starts the work; every wrong box
  // tells what to type.
  void PlaceStart(WorkedStep& step) {
    if (step.right) return;
    // Written for every wrong box, whether or not a reason was found.
    step.typeAs = "type it as " + TypeAsText(step.exact);
    // Needs the diagnosis already set. A box that follows from earlier answers is passed over, as
    // the mistake to mend lies further up; a wrong box with no diagnosis does qualify.
    if (!startFound_ && step.diagnosis != Diagnosis::FollowsFromYourAnswers) {
      step.startHere = true;
      startFound_ = true;
    }
  }

  // The result points into exact_ and is good only while this builder lives.
  Inputs ExactInputs() const {
    Inputs inputs = given_;
    inputs.box = exact_.data();
    return inputs;
  }
  // Points to own_ itself, not to a copy, so the exact value that MisconceptionOf puts there for a
  // moment is seen.
  Inputs OwnInputs() const {
    Inputs inputs = given_;
    inputs.box = own_.data();
    return inputs;
  }

  double GivenValueOf(int index) const {
    // Must list the values in the order of the GivenValue enumerators.
    const std::array<double, kGivenValues> values = {given_.vs,   given_.r[1], given_.r[2],
                                                     given_.r[3], given_.r[4], given_.r[5],
                                                     given_.r34,  given_.rp};
    return values[static_cast<std::size_t>(index)];
  }

  // Written when first asked for and kept; an empty text means not yet written. The reference
  // stays valid because the array does not grow.
  const std::string& GivenText(int index) {
    std::string& text = givenTexts_[static_cast<std::size_t>(index)];
    if (text.empty())
      text = QuantityText(GivenValueOf(index), index == kVs ? "V" : kOhm, settings_);
    return text;
  }

  // To be called only for a usable box: elsewhere own_ holds the exact value, which would then be
  // shown as the learner's.
  const std::string& OwnText(std::size_t box) {
    if (ownTexts_[box].empty()) {
      ownTexts_[box] = QuantityText(own_[box], tables_.quantities[box].unit, settings_);
    }
    return ownTexts_[box];
  }

  // Members are initialised in the order they are declared here, whatever the constructor's list
  // says. boxes_ needs tables_, and marking_ needs both boxes_ and exact_, so these must stay in
  // this order.
  const Circuit circuit_;
  const Problem& problem_;
  const std::span<const std::string> typed_;
  const NumberSettings& settings_;
  const CircuitTables tables_;
  const std::size_t boxes_;
  const std::array<double, kMostBoxes> exact_;
  const Marking marking_;
  const Inputs given_;

  // The values to calculate with: the learner's where usable, the exact ones elsewhere.
  std::array<double, kMostBoxes> own_{};
  // True when a digit was found, even if the number turned out infinite.
  std::array<bool, kMostBoxes> readable_{};
  std::array<bool, kMostBoxes> ownUsable_{};  // readable, and no infinity
  std::array<double, kMostBoxes> read_{};
  std::array<LeadingNumber, kMostBoxes> scans_{};  // of the typed texts, for the diagnoses
  // Filled on demand by GivenText, as is ownTexts_ by OwnText; exactTexts_ is filled at once by
  // ReadAnswers.
  std::array<std::string, kGivenValues> givenTexts_;
  std::array<std::string, kMostBoxes> exactTexts_;
  std::array<std::string, kMostBoxes> ownTexts_;
  // Set by the first step that qualifies, so that no later one is marked as the start.
  bool startFound_ = false;
};

std::string IntegerText(int value) {
  std::array<char, 16> text;
  // to_chars writes no terminating zero, so the pointer it returns marks the end of the text; the
  // array need not be cleared first.
  return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

}  // namespace

// The view is of a constant table and stays valid after the call.
std::span<const QuantityInfo> Quantities(Circuit circuit) { return TablesOf(circuit).quantities; }

// Uses a new builder for every call, so nothing is carried from one check to the next except the
// compiled formulas.
WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   const NumberSettings& settings) {
  return SolutionBuilder(circuit, problem, typed, settings).Build();
}

// Returns one entry for every formula, hidden ones included, in working order and within a step in
// table order. All are worked from the same `boxes`, which are in marking order.
std::vector<FormulaValue> EvaluateStepFormulas(Circuit circuit, const Problem& problem,
                                               std::span<const double> boxes) {
  std::array<double, kMostBoxes> values{};
  // Missing boxes count as 0 and surplus ones are dropped, so a short span can lead to divisions
  // by zero and infinite or undefined results.
  std::copy_n(boxes.begin(), std::min(boxes.size(), values.size()), values.begin());
  Inputs inputs = GivenInputs(problem);
  inputs.box = values.data();
  std::vector<FormulaValue> formulas;
  for (const CompiledStep& step : CompiledSteps(circuit)) {
    for (const CompiledFormula& formula : step.formulas) {
      formulas.push_back({step.box, formula.symbols, formula.evaluate(inputs)});
    }
  }
  return formulas;
}

// Lists what each known wrong formula gives for this problem when worked from the exact values;
// the learner's values play no part.
std::vector<MisconceptionAnswer> MisconceptionAnswers(Circuit circuit, const Problem& problem) {
  const std::array<double, kMostBoxes> exact = ExactValues(circuit, problem);
  Inputs inputs = GivenInputs(problem);
  inputs.box = exact.data();
  std::vector<MisconceptionAnswer> answers;
  for (const Misconception& misconception : TablesOf(circuit).misconceptions) {
    const auto box = static_cast<std::size_t>(misconception.box);
    const double value = misconception.evaluate(inputs);
    // Left out are values that are no number or infinite, and those that would be marked right.
    // With 10 V and 10 Ω in series, RT / Vs and Vs / RT are both 1, so the upside-down formula
    // cannot be told from the right one.
    if (!std::isfinite(value) || InBand(value, exact[box])) continue;
    answers.push_back({box, value, misconception.message});
  }
  return answers;
}

// One message for each row in table order, so a message shared by several rows appears several
// times.
std::vector<std::string_view> MisconceptionMessages(Circuit circuit) {
  std::vector<std::string_view> messages;
  for (const Misconception& misconception : TablesOf(circuit).misconceptions)
    messages.push_back(misconception.message);
  return messages;
}

// Gives, for example, "10 of 13 right; 2 more follow from your own earlier answers." The part
// after the semicolon is left out when nothing follows, and one box takes the singular verb.
std::string SummaryLine(const WorkedSolution& solution) {
  std::string line = IntegerText(solution.right) + " of " + IntegerText(solution.boxes) + " right";
  if (solution.followsFromOwn == 1) {
    line += "; 1 more follows from your own earlier answers";
  } else if (solution.followsFromOwn > 1) {
    line +=
        "; " + IntegerText(solution.followsFromOwn) + " more follow from your own earlier answers";
  }
  return line + ".";
}

}  // namespace ohmira
