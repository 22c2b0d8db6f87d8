// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/circuit.h"
#include "engine/marking.h"
#include "engine/solutions.h"
#include "numtext/number_text.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop;
const NumberSettings kGerman{",", "."};

// The worked examples of the help pages, and a series-parallel one whose quantities all differ.
const Problem kSeries{12, 100, 200, 300, 400, 500.0f};
const Problem kParallel{12, 100, 200, 300, 600};
const Problem kSeriesParallel{100, 500, 1000, 600, 400};
const Problem kSeriesParallelUneven{120, 1000, 2000, 1000, 3000};

// The shortest text that reads back as exactly x.
std::string Text(double x) {
  std::array<char, 32> buffer;
  return std::string(buffer.data(), std::to_chars(buffer.data(), buffer.data() + 32, x).ptr);
}

std::vector<std::string> RightAnswers(Circuit circuit, const Problem& p) {
  std::vector<std::string> typed;
  for (double value : ExpectedValues(circuit, p)) typed.push_back(Text(value));
  return typed;
}

// The box of `symbol`, in marking order.
std::size_t Box(Circuit circuit, std::string_view symbol) {
  const auto quantities = Quantities(circuit);
  for (std::size_t i = 0; i < quantities.size(); ++i)
    if (quantities[i].symbol == symbol) return i;
  ADD_FAILURE() << "no box " << symbol;
  return 0;
}

const WorkedStep& StepOf(const WorkedSolution& solution, std::string_view symbol) {
  for (const WorkedStep& step : solution.steps)
    if (step.symbol == symbol) return step;
  ADD_FAILURE() << "no step " << symbol;
  return solution.steps.front();
}

struct CircuitCase {
  const char* name;
  Circuit circuit;
  Problem problem;
  std::vector<std::string> workingOrder;
};

class WorkedSolutionPerCircuit : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(WorkedSolutionPerCircuit, AllRightInWorkingOrder) {
  const CircuitCase& c = GetParam();
  const std::vector<double> exact = ExpectedValues(c.circuit, c.problem);
  const WorkedSolution solution =
      BuildWorkedSolution(c.circuit, c.problem, RightAnswers(c.circuit, c.problem), kFullStop);
  ASSERT_EQ(solution.steps.size(), exact.size());
  EXPECT_EQ(solution.boxes, static_cast<int>(exact.size()));
  EXPECT_EQ(solution.right, solution.boxes);
  EXPECT_EQ(solution.followsFromOwn, 0);
  EXPECT_EQ(SummaryLine(solution),
            std::to_string(exact.size()) + " of " + std::to_string(exact.size()) + " right.");
  std::vector<std::string> order;
  for (const WorkedStep& step : solution.steps) {
    SCOPED_TRACE(step.symbol);
    // A formula is worked from given values and earlier boxes only.
    std::string name;
    for (const char ch : step.formula + " ") {
      if (std::isalnum(static_cast<unsigned char>(ch))) {
        name += ch;
        continue;
      }
      const auto& quantities = Quantities(c.circuit);
      const bool isBox = std::any_of(quantities.begin(), quantities.end(),
                                     [&](const QuantityInfo& q) { return q.symbol == name; });
      if (isBox && name != step.symbol) {
        EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
      }
      name.clear();
    }
    order.push_back(step.symbol);
    EXPECT_EQ(step.symbol, Quantities(c.circuit)[step.markingIndex].symbol);
    EXPECT_EQ(step.quantityName, Quantities(c.circuit)[step.markingIndex].name);
    // Bit for bit the marking's own value.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(step.exact),
              std::bit_cast<std::uint64_t>(exact[step.markingIndex]));
    EXPECT_TRUE(step.right);
    EXPECT_TRUE(step.readable);
    EXPECT_EQ(step.diagnosis, CauseClass::None);
    EXPECT_TRUE(step.diagnosisText.empty());
    EXPECT_TRUE(step.typeAs.empty());
    EXPECT_FALSE(step.startHere);
    EXPECT_TRUE(step.formula.starts_with(step.symbol + " = ")) << step.formula;
    EXPECT_EQ(step.formulaWithValues.find('{'), std::string::npos);
  }
  EXPECT_EQ(order, c.workingOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, WorkedSolutionPerCircuit,
    ::testing::Values(CircuitCase{"Series",
                                  Circuit::Series,
                                  kSeries,
                                  {"RT", "I", "V1", "V2", "V3", "V4", "V5", "I1", "I2", "I3", "I4",
                                   "I5", "TP"}},
                      CircuitCase{"Parallel",
                                  Circuit::Parallel,
                                  kParallel,
                                  {"RT", "V1", "V2", "V3", "V4", "I1", "I2", "I3", "I4", "IT", "P1",
                                   "P2", "P3", "P4", "PT"}},
                      CircuitCase{"SeriesParallel",
                                  Circuit::SeriesParallel,
                                  kSeriesParallel,
                                  {"RT", "It", "Pt", "VR1", "IR1", "VR2", "IR2", "IR3", "VR3",
                                   "VR4", "IR4", "PR1", "PR2", "PR3", "PR4"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(WorkedSolution, StepTexts) {
  struct Row {
    Circuit circuit;
    Problem problem;
    NumberSettings settings;
    std::string symbol, formula, withValues, exactText, typeAs;
  };
  const Row rows[] = {
      {Circuit::Series, kSeries, kFullStop, "RT", "RT = R1 + R2 + R3 + R4 + R5",
       "RT = 100.0 \u03A9 + 200.0 \u03A9 + 300.0 \u03A9 + 400.0 \u03A9 + 500.0 \u03A9",
       "1.500 k\u03A9", "type it as 1.500E3"},
      {Circuit::Series, kSeries, kFullStop, "I", "I = Vs / RT", "I = 12.00 V / 1.500 k\u03A9",
       "8.000 mA", "type it as 8.000E-3"},
      {Circuit::Series, kSeries, kGerman, "I", "I = Vs / RT", "I = 12,00 V / 1,500 k\u03A9",
       "8,000 mA", "type it as 8.000E-3"},
      {Circuit::Series, kSeries, kFullStop, "I3", "I3 = V3 / R3 or I3 = I",
       "I3 = 2.400 V / 300.0 \u03A9 or I3 = 8.000 mA", "8.000 mA", "type it as 8.000E-3"},
      {Circuit::Series, kSeries, kFullStop, "TP", "TP = Vs \u00D7 I",
       "TP = 12.00 V \u00D7 8.000 mA", "96.00 mW", "type it as 96.00E-3"},
      {Circuit::Parallel, kParallel, kFullStop, "IT", "IT = I1 + I2 + I3 + I4 or IT = Vs / RT",
       "IT = 120.0 mA + 60.00 mA + 40.00 mA + 20.00 mA or IT = 12.00 V / 50.00 \u03A9", "240.0 mA",
       "type it as 240.0E-3"},
      {Circuit::Parallel, kParallel, kGerman, "V4", "V4 = Vs", "V4 = 12,00 V", "12,00 V",
       "type it as 12.00"},
      // Two ways to the same numbers show them once.
      {Circuit::Parallel, kParallel, kFullStop, "I2", "I2 = Vs / R2 or I2 = V2 / R2",
       "I2 = 12.00 V / 200.0 \u03A9", "60.00 mA", "type it as 60.00E-3"},
      {Circuit::Parallel, kParallel, kFullStop, "P1", "P1 = I1 \u00D7 Vs or P1 = I1 \u00D7 V1",
       "P1 = 120.0 mA \u00D7 12.00 V", "1.440 W", "type it as 1.440"},
      {Circuit::SeriesParallel, kSeriesParallel, kFullStop, "RT",
       "RT = R1 + Rp, where Rp = 1 / (1/R2 + 1/R34) and R34 = R3 + R4",
       "RT = 500.0 \u03A9 + 500.0 \u03A9, where Rp = 1 / (1/1.000 k\u03A9 + 1/1.000 k\u03A9) and "
       "R34 = 600.0 \u03A9 + 400.0 \u03A9",
       "1.000 k\u03A9", "type it as 1.000E3"},
      {Circuit::SeriesParallel, kSeriesParallel, kFullStop, "IR4", "IR4 = IR3 or IR4 = VR4 / R4",
       "IR4 = 50.00 mA or IR4 = 20.00 V / 400.0 \u03A9", "50.00 mA", "type it as 50.00E-3"},
      {Circuit::SeriesParallel, kSeriesParallel, kFullStop, "VR2",
       "VR2 = It \u00D7 Rp or VR2 = Vs \u2212 VR1",
       "VR2 = 100.0 mA \u00D7 500.0 \u03A9 or VR2 = 100.0 V \u2212 50.00 V", "50.00 V",
       "type it as 50.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol + " " + row.settings.DecimalSeparator);
    // Every box blank: every box wrong, so every box tells what to type.
    const WorkedSolution solution = BuildWorkedSolution(
        row.circuit, row.problem, std::vector<std::string>(15, " "), row.settings);
    const WorkedStep& step = StepOf(solution, row.symbol);
    EXPECT_EQ(step.formula, row.formula);
    EXPECT_EQ(step.formulaWithValues, row.withValues);
    EXPECT_EQ(step.exactText, row.exactText);
    EXPECT_EQ(step.typeAs, row.typeAs);
    EXPECT_FALSE(step.right);
    EXPECT_FALSE(step.readable);
    EXPECT_EQ(step.diagnosis, CauseClass::None);
  }
}

// One early wrong answer, and every later box worked right from the learner's own values.
struct CarriedCase {
  const char* name;
  Circuit circuit;
  Problem problem;
  std::vector<std::pair<std::string, std::string>> typed;    // symbol, text; the rest right
  std::string start;                                         // the box that starts it
  std::vector<std::pair<std::string, std::string>> follows;  // symbol, diagnosis text
};

class CarriedForward : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(CarriedForward, LaterBoxesFollowFromTheSlip) {
  const CarriedCase& c = GetParam();
  std::vector<std::string> typed = RightAnswers(c.circuit, c.problem);
  for (const auto& [symbol, text] : c.typed) typed[Box(c.circuit, symbol)] = text;
  const WorkedSolution solution = BuildWorkedSolution(c.circuit, c.problem, typed, kFullStop);

  int wrong = 0;
  for (const WorkedStep& step : solution.steps) {
    SCOPED_TRACE(step.symbol);
    wrong += step.right ? 0 : 1;
    EXPECT_EQ(step.startHere, step.symbol == c.start);
    bool listed = false;
    for (const auto& [symbol, text] : c.follows) {
      if (symbol != step.symbol) continue;
      listed = true;
      EXPECT_FALSE(step.right);
      EXPECT_EQ(step.diagnosis, CauseClass::FollowsFrom);
      EXPECT_EQ(step.diagnosisText, text);
      EXPECT_FALSE(step.typeAs.empty());
    }
    if (!listed) {
      EXPECT_NE(step.diagnosis, CauseClass::FollowsFrom);
    }
  }
  EXPECT_EQ(solution.followsFromOwn, static_cast<int>(c.follows.size()));
  EXPECT_EQ(solution.right, solution.boxes - wrong);
  EXPECT_EQ(wrong, static_cast<int>(c.follows.size()) + 1);
}

const std::string kFollows = "Right method: follows from your ";

INSTANTIATE_TEST_SUITE_P(
    Circuits, CarriedForward,
    ::testing::Values(
        // RT 2000 instead of 1500: I = 6 mA, and everything after it from that.
        CarriedCase{"SeriesTotalResistance",
                    Circuit::Series,
                    kSeries,
                    {{"RT", "2000"},
                     {"I", "0.006"},
                     {"V1", "0.6"},
                     {"V2", "1.2"},
                     {"V3", "1.8"},
                     {"V4", "2.4"},
                     {"V5", "3"},
                     {"I1", "0.006"},
                     {"I2", "6E-3"},
                     {"I3", "0.006 A"},
                     {"I4", ".006"},
                     {"I5", "0.006"},
                     {"TP", "0.072"}},
                    "RT",
                    {{"I", kFollows + "RT = 2.000 k\u03A9"},
                     {"V1", kFollows + "current I = 6.000 mA"},
                     {"V2", kFollows + "current I = 6.000 mA"},
                     {"V3", kFollows + "current I = 6.000 mA"},
                     {"V4", kFollows + "current I = 6.000 mA"},
                     {"V5", kFollows + "current I = 6.000 mA"},
                     {"I1", kFollows + "V1 = 600.0 mV"},
                     {"I2", kFollows + "V2 = 1.200 V"},
                     {"I3", kFollows + "V3 = 1.800 V"},
                     {"I4", kFollows + "V4 = 2.400 V"},
                     {"I5", kFollows + "V5 = 3.000 V"},
                     {"TP", kFollows + "current I = 6.000 mA"}}},
        // The currents copied from I, the voltages left right: I1 to I5 follow by Ik = I.
        CarriedCase{"SeriesCurrentCopied",
                    Circuit::Series,
                    kSeries,
                    {{"I", "0.009"},
                     {"I1", "0.009"},
                     {"I2", "0.009"},
                     {"I3", "0.009"},
                     {"I4", "0.009"},
                     {"I5", "0.009"},
                     {"TP", "0.108"},
                     {"V1", "0.8"}},
                    "I",
                    {{"I1", kFollows + "current I = 9.000 mA"},
                     {"I2", kFollows + "current I = 9.000 mA"},
                     {"I3", kFollows + "current I = 9.000 mA"},
                     {"I4", kFollows + "current I = 9.000 mA"},
                     {"I5", kFollows + "current I = 9.000 mA"},
                     {"TP", kFollows + "current I = 9.000 mA"}}},
        // IT from the learner's RT by Vs / RT, and PT from that IT.
        CarriedCase{"ParallelTotalCurrentFromRT",
                    Circuit::Parallel,
                    kParallel,
                    {{"RT", "60"}, {"IT", "0.2"}, {"PT", "2.4"}},
                    "RT",
                    {{"IT", kFollows + "RT = 60.00 \u03A9"}, {"PT", kFollows + "IT = 200.0 mA"}}},
        // IT as the sum with the learner's own I1; P1 and PT from those.
        CarriedCase{"ParallelTotalCurrentFromBranches",
                    Circuit::Parallel,
                    kParallel,
                    {{"I1", "0.2"}, {"IT", "0.32"}, {"P1", "2.4"}, {"PT", "3.84"}},
                    "I1",
                    {{"IT", kFollows + "I1 = 200.0 mA"},
                     {"P1", kFollows + "I1 = 200.0 mA"},
                     {"PT", kFollows + "IT = 320.0 mA"}}},
        // A wrong V3 carried into I3 by I3 = V3 / R3.
        CarriedCase{"ParallelBranchVoltage",
                    Circuit::Parallel,
                    kParallel,
                    {{"V3", "9"}, {"I3", "0.03"}, {"P3", "0.27"}},
                    "V3",
                    {{"I3", kFollows + "V3 = 9.000 V"},
                     {"P3", kFollows + "I3 = 30.00 mA and V3 = 9.000 V"}}},
        // RT 1250 instead of 1000: It = 80 mA, carried through both branches.
        CarriedCase{"SeriesParallelTotalResistance",
                    Circuit::SeriesParallel,
                    kSeriesParallel,
                    {{"RT", "1250"},
                     {"It", "0.08"},
                     {"Pt", "8"},
                     {"VR1", "40"},
                     {"IR1", "0.08"},
                     {"VR2", "40"},
                     {"IR2", "0.04"},
                     {"IR3", "0.04"},
                     {"VR3", "24"},
                     {"VR4", "16"},
                     {"IR4", "0.04"},
                     {"PR1", "3.2"},
                     {"PR2", "1.6"},
                     {"PR3", "0.96"},
                     {"PR4", "0.64"}},
                    "RT",
                    {{"It", kFollows + "RT = 1.250 k\u03A9"},
                     {"Pt", kFollows + "total current It = 80.00 mA"},
                     {"VR1", kFollows + "total current It = 80.00 mA"},
                     {"IR1", kFollows + "total current It = 80.00 mA"},
                     {"VR2", kFollows + "total current It = 80.00 mA"},
                     {"IR2", kFollows + "VR2 = 40.00 V"},
                     {"IR3", kFollows + "VR2 = 40.00 V"},
                     {"VR3", kFollows + "IR3 = 40.00 mA"},
                     {"VR4", kFollows + "IR3 = 40.00 mA"},
                     {"IR4", kFollows + "IR3 = 40.00 mA"},
                     {"PR1", kFollows + "VR1 = 40.00 V and IR1 = 80.00 mA"},
                     {"PR2", kFollows + "VR2 = 40.00 V and IR2 = 40.00 mA"},
                     {"PR3", kFollows + "VR3 = 24.00 V and IR3 = 40.00 mA"},
                     {"PR4", kFollows + "VR4 = 16.00 V and IR4 = 40.00 mA"}}},
        // VR2 by Vs - VR1 from a wrong VR1; IR4 by VR4 / R4 from a wrong VR4.
        CarriedCase{"SeriesParallelOtherRoutes",
                    Circuit::SeriesParallel,
                    kSeriesParallel,
                    {{"VR1", "60"}, {"VR2", "40"}, {"IR2", "0.04"}},
                    "VR1",
                    {{"VR2", kFollows + "VR1 = 60.00 V"}, {"IR2", kFollows + "VR2 = 40.00 V"}}},
        // The other formula of each box, one wrong input at a time.
        CarriedCase{"ParallelPowersSummed",
                    Circuit::Parallel,
                    kParallel,
                    {{"P1", "2"}, {"PT", "3.44"}},
                    "P1",
                    {{"PT", kFollows + "P1 = 2.000 W"}}},
        CarriedCase{"SeriesParallelCurrentLeftForR3",
                    Circuit::SeriesParallel,
                    kSeriesParallel,
                    {{"IR2", "0.03"}, {"IR3", "0.07"}},
                    "IR2",
                    {{"IR3", kFollows + "IR2 = 30.00 mA"}}},
        CarriedCase{"SeriesParallelVoltageLeftForR4",
                    Circuit::SeriesParallel,
                    kSeriesParallel,
                    {{"VR3", "35"}, {"VR4", "15"}},
                    "VR3",
                    {{"VR4", kFollows + "VR3 = 35.00 V"}}},
        CarriedCase{"SeriesParallelCurrentFromVR4",
                    Circuit::SeriesParallel,
                    kSeriesParallel,
                    {{"VR4", "24"}, {"IR4", "0.06"}},
                    "VR4",
                    {{"IR4", kFollows + "VR4 = 24.00 V"}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Each input of a formula gets credit on its own: some of the learner's values, the rest exact,
// at least one of the learner's wrong; and every formula a learner may take counts, shown or not.
TEST(WorkedSolution, CreditFromAnyMixOfInputs) {
  const Problem& cp = kSeriesParallelUneven;  // It = 51.43 mA, VR1 = 51.43 V
  const double it = SolveSeriesParallel(cp).IT;
  const struct {
    const char* name;
    Circuit circuit;
    Problem problem;
    std::vector<std::pair<std::string, std::string>> typed;  // the rest right
    std::string symbol;
    std::string diagnosis;  // of `symbol`
  } rows[] = {
      // VR1 wrong, IR1 a typo (It was right): PR1 = 30.25 x It.
      {"PowerFromOneWrongInput",
       Circuit::SeriesParallel,
       cp,
       {{"VR1", "30.25"}, {"IR1", Text(it / 10)}, {"PR1", Text(30.25 * it)}},
       "PR1",
       kFollows + "VR1 = 30.25 V"},
      // I1 wrong, I2 a typo: IT summed with the right I2.
      {"SumWithOneWrongBranch",
       Circuit::Parallel,
       kParallel,
       {{"I1", "0.2"}, {"I2", "0.6"}, {"IT", "0.32"}},
       "IT",
       kFollows + "I1 = 200.0 mA"},
      // Both wrong, both taken.
      {"SumWithTwoWrongBranches",
       Circuit::Parallel,
       kParallel,
       {{"I1", "0.2"}, {"I2", "0.1"}, {"IT", "0.36"}},
       "IT",
       kFollows + "I1 = 200.0 mA and I2 = 100.0 mA"},
      // A way not shown: PR1 = IR1 x IR1 x R1 from a wrong IR1.
      {"FormulaNotShown",
       Circuit::SeriesParallel,
       cp,
       {{"IR1", "0.06"}, {"PR1", "3.6"}},
       "PR1",
       kFollows + "IR1 = 60.00 mA"},
      // TP = I x I x RT with the learner's wrong RT and the right I.
      {"SeriesPowerFromTheTotal",
       Circuit::Series,
       kSeries,
       {{"RT", "2000"}, {"I", "0.009"}, {"TP", Text(0.008 * 0.008 * 2000)}},
       "TP",
       kFollows + "RT = 2.000 k\u03A9"},
      // The other ways to a box, each from one wrong input, the rest right (kSeriesParallel: It =
      // 100 mA, VR1 = VR2 = 50 V, IR2 = IR3 = 50 mA, VR3 = 30 V, VR4 = 20 V).
      {"BranchPowerFromItsVoltage",
       Circuit::Parallel,
       kParallel,
       {{"V1", "10"}, {"P1", "1"}},
       "P1",
       kFollows + "V1 = 10.00 V"},
      {"VoltageSharedInTheBranch",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR2", "60"}, {"VR3", "36"}},
       "VR3",
       kFollows + "VR2 = 60.00 V"},
      {"OtherVoltageSharedInTheBranch",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR2", "60"}, {"VR4", "24"}},
       "VR4",
       kFollows + "VR2 = 60.00 V"},
      {"BranchCurrentFromTheBranchVoltage",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR2", "60"}, {"IR4", "0.06"}},
       "IR4",
       kFollows + "VR2 = 60.00 V"},
      {"BranchCurrentLeftForR4",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"IR2", "0.03"}, {"IR4", "0.07"}},
       "IR4",
       kFollows + "IR2 = 30.00 mA"},
      {"PowerFromTheTotalCurrent",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"It", "0.2"}, {"PR1", "20"}},
       "PR1",
       kFollows + "total current It = 200.0 mA"},
      {"PowerFromItsVoltageAlone",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR1", "60"}, {"PR1", "7.2"}},
       "PR1",
       kFollows + "VR1 = 60.00 V"},
      {"PowerOfR3FromItsVoltage",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR3", "36"}, {"PR3", "2.16"}},
       "PR3",
       kFollows + "VR3 = 36.00 V"},
      {"PowerOfR3FromTheCurrentOfR4",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"IR4", "0.06"}, {"PR3", "1.8"}},
       "PR3",
       kFollows + "IR4 = 60.00 mA"},
      {"PowerOfR4FromItsVoltage",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"VR4", "24"}, {"PR4", "1.44"}},
       "PR4",
       kFollows + "VR4 = 24.00 V"},
      {"PowerOfR4FromTheCurrentOfR3",
       Circuit::SeriesParallel,
       kSeriesParallel,
       {{"IR3", "0.06"}, {"PR4", "1.44"}},
       "PR4",
       kFollows + "IR3 = 60.00 mA"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> typed = RightAnswers(row.circuit, row.problem);
    for (const auto& [symbol, text] : row.typed) typed[Box(row.circuit, symbol)] = text;
    const WorkedSolution solution = BuildWorkedSolution(row.circuit, row.problem, typed, kFullStop);
    const WorkedStep& step = StepOf(solution, row.symbol);
    EXPECT_FALSE(step.right);
    EXPECT_EQ(step.diagnosis, CauseClass::FollowsFrom);
    EXPECT_EQ(step.diagnosisText, row.diagnosis);
    EXPECT_FALSE(step.startHere);
  }
}

// A wrong value that cannot be, however it was worked, gets one line saying why, beside any
// other diagnosis; a right or merely wrong one gets none.
TEST(WorkedSolution, SenseChecks) {
  const std::string voltage =
      "This cannot be: a resistor's voltage is never more than the "
      "source's, Vs = ";
  const std::string current =
      "This cannot be: a branch current is never more than the total "
      "current ";
  const std::string resistance = "This cannot be: a resistance is always more than 0 \u03A9";
  const struct {
    Circuit circuit;
    Problem problem;
    std::string symbol, typed, sense;
  } rows[] = {
      {Circuit::SeriesParallel, kSeriesParallelUneven, "VR1", "1729", voltage + "120.0 V"},
      {Circuit::Series, kSeries, "V3", "13", voltage + "12.00 V"},
      {Circuit::Parallel, kParallel, "V2", "12.5", voltage + "12.00 V"},
      {Circuit::Series, kSeries, "RT", "-5", resistance},
      {Circuit::Parallel, kParallel, "RT", "0", resistance},
      {Circuit::SeriesParallel, kSeriesParallel, "RT", "-1E3", resistance},
      {Circuit::Parallel, kParallel, "I3", "0.5", current + "IT = 240.0 mA"},
      {Circuit::SeriesParallel, kSeriesParallelUneven, "IR2", "0.06", current + "It = 51.43 mA"},
      {Circuit::SeriesParallel, kSeriesParallelUneven, "IR4", "1", current + "It = 51.43 mA"},
      // Wrong but possible, right though above the source, no number, a total current.
      {Circuit::Series, kSeries, "V1", "5", ""},
      {Circuit::Parallel, kParallel, "V1", "12.3", ""},
      {Circuit::Parallel, kParallel, "RT", "abc", ""},
      {Circuit::Parallel, kParallel, "IT", "5", ""},
      {Circuit::SeriesParallel, kSeriesParallelUneven, "IR1", "1", ""},
      {Circuit::Series, kSeries, "I2", "1", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol + " " + row.typed);
    std::vector<std::string> typed = RightAnswers(row.circuit, row.problem);
    typed[Box(row.circuit, row.symbol)] = row.typed;
    const WorkedSolution solution = BuildWorkedSolution(row.circuit, row.problem, typed, kFullStop);
    EXPECT_EQ(StepOf(solution, row.symbol).senseCheck, row.sense);
    for (const WorkedStep& step : solution.steps) {
      if (step.symbol != row.symbol) {
        EXPECT_TRUE(step.senseCheck.empty()) << step.symbol;
      }
    }
  }
  // Beside a credit: a voltage carried from a wrong current is still more than the source's.
  std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
  typed[Box(Circuit::Series, "I")] = "0.2";
  typed[Box(Circuit::Series, "V4")] = "80";  // 0.2 A x 400 ohms
  const WorkedSolution carried = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);
  const WorkedStep& v4 = StepOf(carried, "V4");
  EXPECT_EQ(v4.diagnosis, CauseClass::FollowsFrom);
  EXPECT_EQ(v4.senseCheck, voltage + "12.00 V");
}

// The solution states the given values first, shows the series-parallel RT by its parts, and
// its summary names where to start.
TEST(WorkedSolution, GivenLinesSubResultsAndStart) {
  const WorkedSolution series = BuildWorkedSolution(
      Circuit::Series, kSeries, RightAnswers(Circuit::Series, kSeries), kFullStop);
  std::vector<std::string> lines;
  for (const GivenLine& line : series.given) lines.push_back(line.text);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Vs = 12.00 V, the source (V1 on the drawing)",
                                      "R1 = 100.0 \u03A9", "R2 = 200.0 \u03A9", "R3 = 300.0 \u03A9",
                                      "R4 = 400.0 \u03A9", "R5 = 500.0 \u03A9"}));
  EXPECT_EQ(series.given.front().symbol, "Vs");
  EXPECT_EQ(series.given.front().value, 12);
  EXPECT_EQ(series.given.back().valueText, "500.0 \u03A9");
  EXPECT_TRUE(series.startLine.empty());
  EXPECT_EQ(SummaryLine(series), "13 of 13 right.");

  std::vector<std::string> typed = RightAnswers(Circuit::SeriesParallel, kSeriesParallel);
  typed[Box(Circuit::SeriesParallel, "VR3")] = "35";
  const WorkedSolution combined =
      BuildWorkedSolution(Circuit::SeriesParallel, kSeriesParallel, typed, kGerman);
  EXPECT_EQ(combined.given.size(), 5u);
  EXPECT_EQ(combined.given[0].text, "Vs = 100,0 V, the source (V1 on the drawing)");
  EXPECT_EQ(combined.startLine, "Start here: VR3 (voltage across R3).");
  EXPECT_EQ(SummaryLine(combined), "14 of 15 right.");
  const std::vector<SubResult>& parts = StepOf(combined, "RT").subResults;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].symbol, "R34");
  EXPECT_EQ(parts[0].formula, "R34 = R3 + R4");
  EXPECT_EQ(parts[0].formulaWithValues, "R34 = 600,0 \u03A9 + 400,0 \u03A9");
  EXPECT_EQ(parts[0].valueText, "1,000 k\u03A9");
  EXPECT_EQ(parts[1].formula, "Rp = 1 / (1/R2 + 1/R34)");
  EXPECT_EQ(parts[1].formulaWithValues, "Rp = 1 / (1/1,000 k\u03A9 + 1/1,000 k\u03A9)");
  EXPECT_EQ(parts[1].valueText, "500,0 \u03A9");
  EXPECT_EQ(parts[2].formulaWithValues, "RT = 500,0 \u03A9 + 500,0 \u03A9");
  EXPECT_EQ(parts[2].value, StepOf(combined, "RT").exact);
  for (const WorkedStep& step : combined.steps) {
    if (step.symbol != "RT") {
      EXPECT_TRUE(step.subResults.empty()) << step.symbol;
    }
  }
}

TEST(WorkedSolution, FollowsCountedInTheSummary) {
  WorkedSolution solution;
  solution.right = 8;
  solution.boxes = 13;
  solution.followsFromOwn = 3;
  EXPECT_EQ(SummaryLine(solution), "8 of 13 right; 3 more follow from your own earlier answers.");
  solution.followsFromOwn = 1;
  EXPECT_EQ(SummaryLine(solution), "8 of 13 right; 1 more follows from your own earlier answers.");
  solution.followsFromOwn = 0;
  EXPECT_EQ(SummaryLine(solution), "8 of 13 right.");
}

// Each known wrong formula, typed alone into a sheet of right answers.
struct MisconceptionCase {
  Circuit circuit;
  Problem problem;
  std::string symbol;
  std::string typed;
  std::string message;
};

TEST(WorkedSolution, EachMisconception) {
  const std::string seriesShared =
      "The whole source voltage put across one resistor: in series the resistors share it, each "
      "gets the current I \u00D7 its resistance";
  const std::string seriesCurrent =
      "Worked with the whole source voltage across one resistor: in series one current flows "
      "through them all, the same current I";
  const std::string parallelVoltage =
      "Shared out as if in series: in parallel every branch has the whole source voltage, Vs";
  const std::string parallelShare =
      "A branch given the total current: each branch takes its own share, Vs / its resistance";
  const std::string parallelUpsideDown =
      "Ohm's law upside down: a branch current is Vs / its resistance";
  const std::string parallelPower =
      "Worked with the total current: a branch's power is its own current \u00D7 Vs";
  const std::string seriesParallelShare =
      "A branch current given the total current: the total current It splits between R2 and the "
      "branch of R3 and R4";
  const std::string seriesParallelVoltage =
      "The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it";
  const std::string seriesParallelPower =
      "Worked with the source voltage: a resistor's power is its own voltage \u00D7 its own "
      "current";
  const Circuit S = Circuit::Series, P = Circuit::Parallel, C = Circuit::SeriesParallel;
  const Problem& cp = kSeriesParallelUneven;
  const MisconceptionCase rows[] = {
      {S, kSeries, "RT", "43.8",
       "Worked as if in parallel: in series the resistances simply add up"},
      {S, kSeries, "RT", "6.667E-4",
       "This is 1 divided by RT: in series RT is simply the sum of the resistances"},
      {S, kSeries, "I", "125",
       "Ohm's law upside down: the current is the voltage divided by the resistance, I = Vs / RT"},
      {S, kSeries, "I", "18000", "Multiplied instead of divided: I = Vs / RT"},
      {S, kSeries, "V1", "12", seriesShared},
      {S, kSeries, "V2", "12", seriesShared},
      {S, kSeries, "V3", "12", seriesShared},
      {S, kSeries, "V4", "12", seriesShared},
      {S, kSeries, "V5", "12", seriesShared},
      {S, kSeries, "I1", "0.12", seriesCurrent},
      {S, kSeries, "I2", "0.06", seriesCurrent},
      {S, kSeries, "I3", "0.04", seriesCurrent},
      {S, kSeries, "I4", "0.03", seriesCurrent},
      {S, kSeries, "I5", "0.024", seriesCurrent},
      {S, kSeries, "TP", "12",
       "The current I \u00D7 RT is the source voltage, not a power: TP = Vs \u00D7 I"},
      {P, kParallel, "RT", "1200",
       "Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + 1/R4, then "
       "divide 1 by the sum"},
      {P, kParallel, "RT", "3E6",
       "Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)"},
      {P, kParallel, "V1", "1", parallelVoltage},
      {P, kParallel, "V2", "2", parallelVoltage},
      {P, kParallel, "V3", "3", parallelVoltage},
      {P, kParallel, "V4", "6", parallelVoltage},
      {P, kParallel, "V1", "3", parallelVoltage},
      {P, kParallel, "V2", "3", parallelVoltage},
      {P, kParallel, "V4", "3", parallelVoltage},
      {P, kParallel, "I1", "0.24", parallelShare},
      {P, kParallel, "I2", "0.24", parallelShare},
      {P, kParallel, "I3", "0.24", parallelShare},
      {P, kParallel, "I4", "0.24", parallelShare},
      {P, kParallel, "I1", "8.333", parallelUpsideDown},
      {P, kParallel, "I2", "16.67", parallelUpsideDown},
      {P, kParallel, "I3", "25", parallelUpsideDown},
      {P, kParallel, "I4", "50", parallelUpsideDown},
      {P, kParallel, "IT", "0.01",
       "Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4"},
      {P, kParallel, "P1", "2.88", parallelPower},
      {P, kParallel, "P2", "2.88", parallelPower},
      {P, kParallel, "P3", "2.88", parallelPower},
      {P, kParallel, "P4", "2.88", parallelPower},
      {P, kParallel, "PT", "12",
       "The total current IT \u00D7 RT is the source voltage, not a power: PT = IT \u00D7 Vs"},
      {C, cp, "RT", "7000",
       "All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + "
       "Rp"},
      {C, cp, "RT", "1545",
       "R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4"},
      {C, cp, "RT", "571.4",
       "R1 taken as a branch: it carries the whole current, in series with the rest, RT = R1 + Rp"},
      {C, cp, "RT", "1000", "1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1"},
      {C, cp, "RT", "4.286E-4", "This is 1 divided by RT: divide 1 by it to get RT"},
      {C, cp, "It", "0.01714",
       "Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp"},
      {C, cp, "VR1", "120",
       "The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It "
       "\u00D7 R1"},
      {C, cp, "IR1", "0.12",
       "R1 does not have the whole source voltage: it carries the total current, IR1 = It"},
      {C, cp, "VR2", "120", "R1 takes part of the source voltage: VR2 = It \u00D7 Rp"},
      {C, cp, "IR2", "0.05143", seriesParallelShare},
      {C, cp, "IR2", "0.06", "R2 does not have the whole source voltage: IR2 = VR2 / R2"},
      {C, cp, "IR3", "0.05143", seriesParallelShare},
      {C, cp, "IR3", "0.06857",
       "R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34"},
      {C, cp, "VR3", "68.57", seriesParallelVoltage},
      {C, cp, "VR4", "68.57", seriesParallelVoltage},
      {C, cp, "IR4", "0.05143",
       "R4 does not carry the total current: it is in the branch with R3, IR4 = IR3"},
      {C, cp, "PR1", "14.4", seriesParallelPower},
      {C, cp, "PR2", "4.114", seriesParallelPower},
      {C, cp, "PR2", "7.2", seriesParallelPower},
      {C, cp, "PR3", "2.057", seriesParallelPower},
      {C, cp, "PR3", "14.4", seriesParallelPower},
      {C, cp, "PR4", "2.057", seriesParallelPower},
      {C, cp, "PR4", "4.8", seriesParallelPower},
  };
  for (const MisconceptionCase& row : rows) {
    SCOPED_TRACE(std::string(CircuitKey(row.circuit)) + " " + row.symbol + " " + row.typed);
    std::vector<std::string> typed = RightAnswers(row.circuit, row.problem);
    typed[Box(row.circuit, row.symbol)] = row.typed;
    const WorkedSolution solution = BuildWorkedSolution(row.circuit, row.problem, typed, kFullStop);
    const WorkedStep& step = StepOf(solution, row.symbol);
    EXPECT_FALSE(step.right);
    EXPECT_EQ(step.diagnosis, CauseClass::Misconception);
    EXPECT_EQ(step.diagnosisText, row.message);
    EXPECT_TRUE(step.startHere);
    EXPECT_EQ(solution.right, solution.boxes - 1);
  }
}

// A misconception worked from the learner's own wrong VR2: the whole of it put across R3.
TEST(WorkedSolution, MisconceptionFromTheLearnersOwnValue) {
  std::vector<std::string> typed = RightAnswers(Circuit::SeriesParallel, kSeriesParallel);
  typed[Box(Circuit::SeriesParallel, "VR2")] = "60";
  typed[Box(Circuit::SeriesParallel, "VR3")] = "60";
  const WorkedSolution solution =
      BuildWorkedSolution(Circuit::SeriesParallel, kSeriesParallel, typed, kFullStop);
  const WorkedStep& vr3 = StepOf(solution, "VR3");
  EXPECT_EQ(vr3.diagnosis, CauseClass::Misconception);
  EXPECT_EQ(vr3.diagnosisText,
            "The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it");
  EXPECT_FALSE(vr3.startHere);
  EXPECT_TRUE(StepOf(solution, "VR2").startHere);
}

// Slips sit beside carried-forward boxes: a slip that later boxes use is followed, and a box off
// by a unit prefix from its own right value is a slip unless it follows from earlier answers.
TEST(WorkedSolution, SlipsBesideCarriedForwardBoxes) {
  std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
  typed[Box(Circuit::Series, "I")] = "8";        // 1000 times 8 mA
  typed[Box(Circuit::Series, "V1")] = "800";     // from that I, and 1000 times its own value too
  typed[Box(Circuit::Series, "V2")] = "1.6E-3";  // neither from I = 8 nor right: a prefix slip
  const WorkedSolution solution = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);

  const WorkedStep& current = StepOf(solution, "I");
  EXPECT_EQ(current.diagnosis, CauseClass::Slip);
  EXPECT_EQ(current.diagnosisText, "1000 times the right value: check the unit prefix");
  EXPECT_TRUE(current.startHere);

  const WorkedStep& v1 = StepOf(solution, "V1");
  EXPECT_EQ(v1.diagnosis, CauseClass::FollowsFrom);
  EXPECT_EQ(v1.diagnosisText, "Right method: follows from your current I = 8.000 A");
  EXPECT_FALSE(v1.startHere);

  const WorkedStep& v2 = StepOf(solution, "V2");
  EXPECT_EQ(v2.diagnosis, CauseClass::Slip);
  EXPECT_EQ(v2.diagnosisText, "A thousandth of the right value: check the power of ten");
  EXPECT_FALSE(v2.startHere);  // only the first box to fix starts it

  EXPECT_EQ(solution.right, 10);
  EXPECT_EQ(solution.followsFromOwn, 1);
  EXPECT_EQ(SummaryLine(solution), "10 of 13 right; 1 more follows from your own earlier answers.");
  EXPECT_EQ(solution.startLine, "Start here: I (current).");
}

// A reading trap is told in the learner's own number settings.
TEST(WorkedSolution, ReadingTraps) {
  struct Row {
    std::string typed;
    NumberSettings settings;
    std::string starts;
  };
  const Row rows[] = {
      {"1,500", kFullStop, "1,500 is read as 1: leave out the comma"},
      // The reading that is right, whatever the settings.
      {"1,500", kGerman, "1,500 is read as 1: leave out the comma (1500)"},
      {"1,5E3", kFullStop, "1,5E3 is read as 1: use a full stop"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed + " " + row.settings.DecimalSeparator);
    std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
    typed[0] = row.typed;
    const WorkedSolution solution =
        BuildWorkedSolution(Circuit::Series, kSeries, typed, row.settings);
    const WorkedStep& rt = StepOf(solution, "RT");
    EXPECT_EQ(rt.read, 1);
    EXPECT_EQ(rt.diagnosis, CauseClass::Slip);
    EXPECT_TRUE(rt.diagnosisText.starts_with(row.starts)) << rt.diagnosisText;
  }
}

// The series exercise's step for one box, with every other box typed right.
WorkedStep SeriesStepWith(const std::string& symbol, const std::string& text) {
  std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
  typed[Box(Circuit::Series, symbol)] = text;
  return StepOf(BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop), symbol);
}

// Each slip a check tells, named by what mends it: a prefix letter the boxes do not read, the
// exponent's sign, a power of ten.
TEST(WorkedSolution, SlipsByWhatMendsThem) {
  const struct {
    std::string symbol, typed, text;
  } rows[] = {
      {"I", "8m", "m is not read: 8m is read as 8; type it as 8E-3"},
      {"I", " 8 mA", "m is not read: 8 mA is read as 8; type it as 8E-3"},
      {"RT", "1.5k", "k is not read: 1.5k is read as 1.5; type it as 1.5E3"},
      {"I", "8 milliamps", "milli is not read: 8 milliamps is read as 8; type it as 8E-3"},
      {"I", "8mA.", "m is not read: 8mA. is read as 8; type it as 8E-3"},
      {"I", "8E3", "The power of ten has lost its minus sign: type it as 8E-3"},
      {"RT", "1.5e-3", "The power of ten has a minus sign too many: type it as 1.5e3"},
      {"RT", "1.5", "A thousandth of the right value: check the unit prefix"},
      {"RT", "150", "A tenth of the right value: check the decimal point"},
      {"TP", "9.6E-3", "A tenth of the right value: check the power of ten"},
      {"V5", "400", "100 times the right value: check the decimal point"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol + " " + row.typed);
    const WorkedStep step = SeriesStepWith(row.symbol, row.typed);
    EXPECT_FALSE(step.right);
    EXPECT_EQ(step.diagnosis, CauseClass::Slip);
    EXPECT_EQ(step.diagnosisText, row.text);
    EXPECT_TRUE(step.startHere);
  }
}

// A reading cut short (15,5 read as 15, 8 and an invisible character read as 8) holds no slip of
// the number meant: none is claimed, though the part read is a power of ten away.
TEST(WorkedSolution, NoSlipInAReadingCutShort) {
  const struct {
    std::string symbol, typed;
  } rows[] = {
      {"RT", "15,5"},      // 1500
      {"V1", "8\u200E0"},  // 0.8
      {"I", "0,8"},        // 8 mA
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.symbol + " " + row.typed);
    const WorkedStep step = SeriesStepWith(row.symbol, row.typed);
    EXPECT_FALSE(step.right);
    EXPECT_EQ(step.diagnosis, CauseClass::None);
    EXPECT_EQ(step.diagnosisText, "");
  }
}

// A text that reads right once mended was meant right, even where its number read would also
// follow from an earlier wrong answer: I = 8 is 12 V / 1.5 Ω, from the learner's RT.
TEST(WorkedSolution, MendedTextBeforeCarriedForward) {
  std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
  typed[Box(Circuit::Series, "RT")] = "1.5";
  typed[Box(Circuit::Series, "I")] = "8";
  const WorkedSolution plain = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);
  EXPECT_EQ(StepOf(plain, "I").diagnosis, CauseClass::FollowsFrom);
  typed[Box(Circuit::Series, "I")] = "8m";
  const WorkedSolution mended = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);
  const WorkedStep& current = StepOf(mended, "I");
  EXPECT_EQ(current.diagnosis, CauseClass::Slip);
  EXPECT_EQ(current.diagnosisText, "m is not read: 8m is read as 8; type it as 8E-3");
  EXPECT_EQ(mended.followsFromOwn, plain.followsFromOwn - 1);
}

// The last step of the parallel RT left out is a wrong formula, the one the series and
// series-parallel exercises name the same way.
TEST(WorkedSolution, ParallelReciprocalIsTheForgottenLastStep) {
  std::vector<std::string> typed = RightAnswers(Circuit::Parallel, kParallel);
  typed[0] = "0.02";  // 1/R1 + 1/R2 + 1/R3 + 1/R4, the last step left out
  const WorkedSolution solution =
      BuildWorkedSolution(Circuit::Parallel, kParallel, typed, kFullStop);
  const WorkedStep& rt = StepOf(solution, "RT");
  EXPECT_EQ(rt.diagnosis, CauseClass::Misconception);
  EXPECT_EQ(CauseKey(rt.cause, Circuit::Parallel), "misconception:this-is-1-divided-by-rt");
  EXPECT_EQ(rt.diagnosisText,
            "This is 1 divided by RT: you added 1/R for each resistor; now divide 1 by the sum");
}

// A box with no number to read gets no diagnosis, and a later box is never credited from it:
// the exact value stands in for it.
TEST(WorkedSolution, UnreadableAnswers) {
  struct Row {
    std::string text;
    bool readable;
    std::string readText;
  };
  const Row rows[] = {
      {"", false, ""},
      {" ", false, ""},
      {"abc", false, ""},
      {"-", false, ""},
      {".", false, ""},
      {"&H", false, ""},
      {"k5", false, ""},
      {"0", true, "0 \u03A9"},
      {"-.5", true, "-500.0 m\u03A9"},
      {" + 3", true, "3.000 \u03A9"},
      {"&H1F", true, "31.00 \u03A9"},
      {"1e400", true, "too large to read"},
      {"1,5", true, "1.000 \u03A9"},
      {"3.3k", true, "3.300 \u03A9"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("\"" + row.text + "\"");
    std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
    typed[Box(Circuit::Series, "RT")] = row.text;
    typed[Box(Circuit::Series, "I")] = "0.006";  // 12 V / 2 kΩ: follows from no readable RT
    const WorkedSolution solution = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);
    const WorkedStep& rt = StepOf(solution, "RT");
    EXPECT_EQ(rt.readable, row.readable);
    EXPECT_EQ(rt.readText, row.readText);
    EXPECT_EQ(rt.typed, row.text);
    EXPECT_FALSE(rt.right);
    EXPECT_TRUE(rt.startHere);
    if (!row.readable) {
      EXPECT_EQ(rt.diagnosis, CauseClass::None);
      EXPECT_TRUE(rt.diagnosisText.empty());
    }
    const WorkedStep& current = StepOf(solution, "I");
    EXPECT_FALSE(current.right);
    EXPECT_NE(current.diagnosis, CauseClass::FollowsFrom);
    EXPECT_EQ(solution.followsFromOwn, 0);
  }
}

// IT from the branch currents: the unreadable I1 counts at its exact value, the wrong I2 at the
// learner's.
TEST(WorkedSolution, UnreadableInputTakesTheExactValue) {
  std::vector<std::string> typed = RightAnswers(Circuit::Parallel, kParallel);
  typed[Box(Circuit::Parallel, "I1")] = "abc";
  typed[Box(Circuit::Parallel, "I2")] = "0.1";
  typed[Box(Circuit::Parallel, "IT")] = "0.28";  // 0.12 + 0.1 + 0.04 + 0.02
  const WorkedSolution solution =
      BuildWorkedSolution(Circuit::Parallel, kParallel, typed, kFullStop);
  const WorkedStep& it = StepOf(solution, "IT");
  EXPECT_EQ(it.diagnosis, CauseClass::FollowsFrom);
  EXPECT_EQ(it.diagnosisText, "Right method: follows from your I2 = 100.0 mA");
  EXPECT_TRUE(StepOf(solution, "I1").startHere);
  EXPECT_EQ(solution.followsFromOwn, 1);
}

// Right answers are not the learner's slips: a wrong I that fits the learner's own right RT
// (2.5 % high) is not credited.
TEST(WorkedSolution, NoCreditFromRightAnswersAlone) {
  std::vector<std::string> typed = RightAnswers(Circuit::Series, kSeries);
  typed[Box(Circuit::Series, "RT")] = "1537.5";
  typed[Box(Circuit::Series, "I")] = "0.00768";  // 0.96 x 8 mA; 12 V / 1537.5 is 7.805 mA
  const WorkedSolution solution = BuildWorkedSolution(Circuit::Series, kSeries, typed, kFullStop);
  const WorkedStep& current = StepOf(solution, "I");
  EXPECT_TRUE(StepOf(solution, "RT").right);
  EXPECT_FALSE(current.right);
  EXPECT_NE(current.diagnosis, CauseClass::FollowsFrom);
  EXPECT_TRUE(current.startHere);
  EXPECT_EQ(solution.followsFromOwn, 0);
}

TEST(WorkedSolution, BadInput) {
  const std::string megabyteOfDigits(1 << 20, '7');
  const std::string megabyteOfLetters(1 << 20, 'x');
  const std::vector<std::string> texts = {
      "",
      std::string("\0", 1),
      std::string("5\0"
                  "5",
                  3),
      "1e400",
      "-1e400",
      "1e-400",
      megabyteOfDigits,
      megabyteOfLetters,
      "\xFF\xFE\x80",
      "&HFFFFFFFFFFFFFFFFFFFF",
      "NaN",
  };
  for (Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(text.substr(0, 20));
      // Among right answers; a long text in the first two boxes only, so the second takes the
      // first as its input; a short one everywhere.
      std::vector<std::string> typed = RightAnswers(circuit, kSeriesParallel);
      const std::size_t boxes = text.size() > 100 ? 2 : typed.size();
      for (std::size_t i = 0; i < boxes; ++i) typed[i] = text;
      const std::vector<double> exact = ExpectedValues(circuit, kSeriesParallel);
      const Marking marking =
          MarkAnswers(std::span(typed.data(), exact.size()), std::span<const double>(exact));
      const WorkedSolution solution = BuildWorkedSolution(circuit, kSeriesParallel, typed, kGerman);
      EXPECT_EQ(solution.right, marking.count);
      for (const WorkedStep& step : solution.steps) {
        EXPECT_EQ(step.right, marking.right[step.markingIndex]);
        if (!std::isfinite(step.read) || !step.readable) {
          EXPECT_EQ(step.diagnosis, CauseClass::None);
        }
        if (std::isinf(step.read)) {
          EXPECT_TRUE(step.readable);
        }
      }
    }
  }
  // Fewer texts than boxes: the missing ones are blank and wrong, as the marking has them.
  const std::vector<std::string> three = {"1500", "0.008", "0.8"};
  const WorkedSolution partial = BuildWorkedSolution(Circuit::Series, kSeries, three, kFullStop);
  EXPECT_EQ(partial.steps.size(), 13u);
  EXPECT_EQ(partial.right, 3);
  EXPECT_TRUE(StepOf(partial, "TP").typed.empty());
  EXPECT_TRUE(StepOf(partial, "V2").startHere);
  EXPECT_EQ(BuildWorkedSolution(Circuit::Parallel, kParallel, {}, kFullStop).right, 0);
}

// A deterministic source for DrawProblem.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  void Reseed() override {}
  float Next() override {
    return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 0.0f))(engine_);
  }

 private:
  std::mt19937 engine_;
};

// Over thousands of problems and answers: the verdicts are exactly the marking's, every wrong box
// tells a text that the marking would take, and the diagnoses keep their rules.
TEST(WorkedSolution, VerdictsEqualTheMarking) {
  SeededRandom random(20261220);
  std::mt19937 pick(7);
  const Circuit circuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
  const std::string junk[] = {"", " ", "abc", "1e400", "0", "-5", "3.3k", "1,5", "&H10", "\t.5"};
  for (int round = 0; round < 3000; ++round) {
    const Circuit circuit = circuits[round % 3];
    Problem problem;
    DrawProblem(problem, circuit == Circuit::Series, random);
    const std::vector<double> exact = ExpectedValues(circuit, problem);
    std::vector<std::string> typed;
    for (double value : exact) {
      switch (pick() % 8) {
        case 0:  // the band's own edges, which are wrong
          typed.push_back(Text(pick() % 2 ? value * 0.97 : value * 1.03));
          break;
        case 1:
          typed.push_back(Text(std::nextafter(value * 0.97, value)));
          break;
        case 2:
          typed.push_back(Text(value * std::uniform_real_distribution<double>(0.9, 1.1)(pick)));
          break;
        case 3:
          typed.push_back(Text(value * (pick() % 2 ? 1000 : 1e-3)));
          break;
        case 4:
          typed.push_back(junk[pick() % std::size(junk)]);
          break;
        case 5:
          typed.push_back(PlainNumberText(value, kFullStop));
          break;
        default:
          typed.push_back(Text(value * std::uniform_real_distribution<double>(0.5, 2)(pick)));
      }
    }
    const Marking marking = MarkAnswers(typed, exact);
    const WorkedSolution solution =
        BuildWorkedSolution(circuit, problem, typed, pick() % 2 ? kGerman : kFullStop);
    ASSERT_EQ(solution.steps.size(), exact.size());
    ASSERT_EQ(solution.right, marking.count);
    int follows = 0;
    bool startSeen = false;
    for (const WorkedStep& step : solution.steps) {
      ASSERT_EQ(step.right, marking.right[step.markingIndex])
          << CircuitKey(circuit) << " " << step.symbol << " \"" << step.typed << "\"";
      ASSERT_EQ(step.exact, exact[step.markingIndex]);
      if (!step.right) {
        ASSERT_TRUE(step.typeAs.starts_with("type it as "));
        ASSERT_TRUE(InBand(ReadLeadingNumber(step.typeAs.substr(11)), step.exact)) << step.typeAs;
      }
      if (!step.readable) {
        ASSERT_EQ(step.diagnosis, CauseClass::None);
      }
      if (step.right) {
        ASSERT_EQ(step.diagnosis, CauseClass::None);
      }
      if (step.diagnosis == CauseClass::FollowsFrom) ++follows;
      // Diagnoses have their lead word, and words a learner reads without help.
      ASSERT_EQ(step.diagnosisLead, step.diagnosisText.empty() ? "" : "Why:");
      for (const char* word : {"reciprocal", "1000000", "1/1000"}) {
        ASSERT_EQ(step.diagnosisText.find(word), std::string::npos) << step.diagnosisText;
      }
      if (step.startHere) {
        ASSERT_FALSE(startSeen);
        ASSERT_NE(step.diagnosis, CauseClass::FollowsFrom);
      }
      if (!startSeen && !step.right && step.diagnosis != CauseClass::FollowsFrom) {
        ASSERT_TRUE(step.startHere);
      }
      startSeen = startSeen || step.startHere;
    }
    ASSERT_EQ(solution.followsFromOwn, follows);
  }
}

// Reads a formula's right-hand side as arithmetic (+, the minus sign, ×, /, brackets, numbers
// and names), independently of the tables' own functions.
class FormulaReader {
 public:
  FormulaReader(std::string_view text, std::function<double(const std::string&)> value)
      : text_(text), value_(std::move(value)) {}

  double Sum() {
    double result = Product();
    while (true) {
      if (Take("+")) {
        result += Product();
      } else if (Take("\u2212") || Take("-")) {
        result -= Product();
      } else {
        return result;
      }
    }
  }

  bool AtEnd() {
    Blanks();
    return at_ == text_.size();
  }

 private:
  double Product() {
    double result = Factor();
    while (true) {
      if (Take("\u00D7")) {
        result *= Factor();
      } else if (Take("/")) {
        result /= Factor();
      } else {
        return result;
      }
    }
  }

  double Factor() {
    if (Take("(")) {
      const double inner = Sum();
      EXPECT_TRUE(Take(")")) << text_;
      return inner;
    }
    Blanks();
    const std::size_t from = at_;
    while (at_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[at_]))) ++at_;
    const std::string word(text_.substr(from, at_ - from));
    EXPECT_FALSE(word.empty()) << "at " << from << " of " << text_;
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) return std::stod(word);
    return value_(word);
  }

  void Blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool Take(std::string_view piece) {
    Blanks();
    if (!text_.substr(at_).starts_with(piece)) return false;
    at_ += piece.size();
    return true;
  }

  std::string_view text_;
  std::function<double(const std::string&)> value_;
  std::size_t at_ = 0;
};

// Every formula of the step tables: worked from the exact values it lands in the band of its
// box's exact value, and its function computes what its text says, with any values in the boxes.
TEST(WorkedSolution, EveryFormulaComputesItsText) {
  SeededRandom random(20261221);
  std::mt19937 pick(11);
  std::uniform_real_distribution<double> factor(0.2, 5.0);
  const Circuit circuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
  for (int round = 0; round < 3000; ++round) {
    const Circuit circuit = circuits[round % 3];
    Problem p;
    DrawProblem(p, circuit == Circuit::Series, random);
    const std::vector<double> exact = ExpectedValues(circuit, p);
    for (const FormulaValue& formula : EvaluateStepFormulas(circuit, p, exact)) {
      ASSERT_TRUE(InBand(formula.value, exact[formula.markingIndex]))
          << CircuitKey(circuit) << ": " << formula.formula << " gives " << formula.value << " for "
          << exact[formula.markingIndex];
    }

    std::vector<double> boxes = exact;
    for (double& value : boxes) value *= factor(pick);
    const double r34 = p.R3 + p.R4;
    auto valueOf = [&](const std::string& name) {
      const std::pair<const char*, double> given[] = {
          {"Vs", p.SourceV}, {"R1", p.R1}, {"R2", p.R2}, {"R3", p.R3},
          {"R4", p.R4},      {"R5", p.R5}, {"R34", r34}, {"Rp", 1.0 / (1.0 / p.R2 + 1.0 / r34)}};
      for (const auto& [symbol, value] : given)
        if (name == symbol) return value;
      return boxes[Box(circuit, name)];
    };
    for (const FormulaValue& formula : EvaluateStepFormulas(circuit, p, boxes)) {
      SCOPED_TRACE(formula.formula);
      const std::string symbol(Quantities(circuit)[formula.markingIndex].symbol);
      ASSERT_TRUE(formula.formula.starts_with(symbol + " = "));
      // The series-parallel RT names its parts after ", where": Rp and R34 are given values.
      std::string_view right = std::string_view(formula.formula).substr(symbol.size() + 3);
      right = right.substr(0, right.find(", where"));
      FormulaReader reader(right, valueOf);
      const double fromText = reader.Sum();
      ASSERT_TRUE(reader.AtEnd());
      ASSERT_NEAR(formula.value, fromText, 1e-12 * std::fabs(fromText));
    }
  }
}

// The keys are what stored and exported data carry.
TEST(WorkedSolution, CircuitKeys) {
  EXPECT_EQ(CircuitKey(Circuit::Series), "series");
  EXPECT_EQ(CircuitKey(Circuit::Parallel), "parallel");
  EXPECT_EQ(CircuitKey(Circuit::SeriesParallel), "series-parallel");
}

// What a quiz offers as a known wrong answer is what the worked solution calls that
// misconception when a learner types it.
TEST(WorkedSolution, MisconceptionAnswersAreDiagnosedAsSuch) {
  const std::pair<Circuit, Problem> rows[] = {{Circuit::Series, kSeries},
                                              {Circuit::Parallel, kParallel},
                                              {Circuit::SeriesParallel, kSeriesParallelUneven}};
  for (const auto& [circuit, problem] : rows) {
    const std::vector<MisconceptionAnswer> answers = MisconceptionAnswers(circuit, problem);
    EXPECT_FALSE(answers.empty()) << CircuitKey(circuit);
    for (const MisconceptionAnswer& answer : answers) {
      std::vector<std::string> typed = RightAnswers(circuit, problem);
      std::array<char, 32> text{};
      typed[answer.markingIndex] = std::string(
          text.data(), std::to_chars(text.data(), text.data() + text.size(), answer.value).ptr);
      SCOPED_TRACE(std::string(CircuitKey(circuit)) + " " + typed[answer.markingIndex]);
      const WorkedSolution solution = BuildWorkedSolution(circuit, problem, typed, kFullStop);
      const auto step =
          std::find_if(solution.steps.begin(), solution.steps.end(),
                       [&](const WorkedStep& s) { return s.markingIndex == answer.markingIndex; });
      ASSERT_NE(step, solution.steps.end());
      EXPECT_FALSE(step->right);
      EXPECT_EQ(step->diagnosis, CauseClass::Misconception);
    }
  }
}

// A language's words joining a formula's parts: "or", and "where" and "and" before the results on
// the way, in the step's formula and in what the diagnoses quote.
class JoinedInGerman final : public Wording {
 public:
  std::string Words(const char* context, const char* source) const override {
    const std::string_view text = source;
    if (std::string_view(context) == "Worked solution") {
      if (text == "or") return "oder";
      if (text == "where") return "wobei";
      if (text == "and") return "und";
    }
    return source;
  }
};

TEST(WorkedSolutionWords, JoinAFormulasPartsInTheLanguage) {
  const Problem problem{24, 1000, 2200, 4700, 10000, 3300};
  const std::vector<std::string> typed(15, "1");
  const WorkedSolution english =
      BuildWorkedSolution(Circuit::SeriesParallel, problem, typed, kFullStop);
  const WorkedSolution german =
      BuildWorkedSolution(Circuit::SeriesParallel, problem, typed, kFullStop, JoinedInGerman());
  const std::string& before = StepOf(english, "RT").formula;
  const std::string& after = StepOf(german, "RT").formula;
  EXPECT_NE(before.find(", where "), std::string::npos) << before;
  EXPECT_NE(before.find(" and "), std::string::npos) << before;
  EXPECT_NE(after.find(", wobei "), std::string::npos) << after;
  EXPECT_NE(after.find(" und "), std::string::npos) << after;
  EXPECT_EQ(after.find("where"), std::string::npos) << after;
  for (const WorkedStep& step : german.steps) {
    EXPECT_EQ(step.formula.find(" or "), std::string::npos) << step.formula;
    EXPECT_EQ(step.formulaWithValues.find("where"), std::string::npos) << step.formulaWithValues;
  }
}

}  // namespace
}  // namespace ohmira
