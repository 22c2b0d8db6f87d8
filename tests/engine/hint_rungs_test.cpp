// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/hint_rungs.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engine/circuit.h"
#include "engine/levels.h"
#include "engine/solutions.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop;
const NumberSettings kGerman{",", "."};
const std::string kOhm = "\xCE\xA9";
const std::string kTimes = " \xC3\x97 ";

constexpr Circuit kCircuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};

struct RungCase {
  const char* name;
  Circuit circuit;
  Problem problem;
  std::vector<std::string> typed;  // in marking order
  std::size_t box;
  std::string idea, formula, withValues;
};

std::vector<RungCase> RungCases() {
  const Problem series{99, 500000, 500000, 500000, 500000, 582000.0f};
  const Problem parallel{12, 100, 200, 300, 600};
  const Problem combined{100, 500, 1000, 600, 400};
  const Problem uneven{120, 1000, 2000, 1000, 3000};
  return {
      {"series current from the learner's own total resistance",
       Circuit::Series,
       series,
       {"2582000"},
       1,
       "In a series circuit the same current flows through every resistor.",
       "I = Vs / RT",
       "I = 99.00 V / 2.582 M" + kOhm},
      {"series total resistance from the given values",
       Circuit::Series,
       series,
       {},
       0,
       "In a series circuit the resistances simply add up to the total resistance.",
       "RT = R1 + R2 + R3 + R4 + R5",
       "RT = 500.0 k" + kOhm + " + 500.0 k" + kOhm + " + 500.0 k" + kOhm + " + 500.0 k" + kOhm +
           " + 582.0 k" + kOhm},
      {"series current through a resistor: the copy in words, the other way with values",
       Circuit::Series,
       series,
       {" ", " ", " ", " ", " ", " ", "19.17 V"},
       7,
       "Nothing branches off in a series circuit, so the current through each resistor is the "
       "circuit's one current.",
       "I3 = I",
       "I3 = I, or I3 = 19.17 V / 500.0 k" + kOhm},
      {"series voltage with no current typed yet keeps the symbol",
       Circuit::Series,
       series,
       {"2582000", "abc"},
       2,
       "The voltage across a resistor is the current through it times its resistance.",
       "V1 = I" + kTimes + "R1",
       "V1 = I" + kTimes + "500.0 k" + kOhm},
      {"parallel total current from the branch currents typed so far",
       Circuit::Parallel,
       parallel,
       {"", "", "", "", "0.12", "", "", ".06", "", "", " ", "", "", ".02"},
       1,
       "The current from the source splits between the branches: the total current is all the "
       "branch currents added up.",
       "IT = I1 + I2 + I3 + I4",
       "IT = 120.0 mA + 60.00 mA + I3 + 20.00 mA"},
      {"a parallel branch voltage is the source voltage, told without its number",
       Circuit::Parallel,
       parallel,
       {},
       6,
       "In a parallel circuit every branch has the whole source voltage across it.",
       "V2 = Vs",
       "V2 = Vs: the voltage given for the source"},
      {"parallel power of a resistor",
       Circuit::Parallel,
       parallel,
       {"", "", "", "", "0.12"},
       5,
       "A resistor's power is the current through it times the voltage across it; in parallel "
       "that voltage is the source voltage.",
       "P1 = I1" + kTimes + "Vs",
       "P1 = 120.0 mA" + kTimes + "12.00 V"},
      {"series-parallel total resistance leaves Rp and R34 to the learner",
       Circuit::SeriesParallel,
       uneven,
       {},
       0,
       "First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series "
       "with them.",
       "RT = R1 + Rp, where Rp = 1 / (1/R2 + 1/R34) and R34 = R3 + R4",
       "RT = 1.000 k" + kOhm + " + Rp, where Rp = 1 / (1/2.000 k" + kOhm +
           " + 1/R34) and R34 = 1.000 k" + kOhm + " + 3.000 k" + kOhm},
      {"a given value that shows just as the result (R2 = RT = 1 k here) stays a symbol",
       Circuit::SeriesParallel,
       combined,
       {},
       0,
       "First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series "
       "with them.",
       "RT = R1 + Rp, where Rp = 1 / (1/R2 + 1/R34) and R34 = R3 + R4",
       "RT = 500.0 " + kOhm + " + Rp, where Rp = 1 / (1/R2 + 1/R34) and R34 = 600.0 " + kOhm +
           " + 400.0 " + kOhm},
      {"an own answer that shows as the result stays a symbol (VR1 = VR2 = 50 V here)",
       Circuit::SeriesParallel,
       combined,
       {"", "0.1", "", "50"},
       6,
       "R2 and the branch R3 + R4 are in parallel, so they have the same voltage: the total "
       "current times their combined resistance Rp, or what R1 leaves of the source voltage.",
       "VR2 = It" + kTimes + "Rp",
       "VR2 = 100.0 mA" + kTimes + "Rp, or VR2 = 100.0 V \xE2\x88\x92 VR1"},
      {"series-parallel branch current",
       Circuit::SeriesParallel,
       combined,
       {"", "", "", "", "", "", "50.0"},
       10,
       "The total current splits between R2 and the branch R3 + R4: the branch's current is the "
       "branch voltage divided by the branch's resistance, R3 + R4.",
       "IR3 = VR2 / R34, where R34 = R3 + R4",
       "IR3 = 50.00 V / R34, where R34 = 600.0 " + kOhm + " + 400.0 " + kOhm},
      {"series-parallel: R4 carries R3's current",
       Circuit::SeriesParallel,
       combined,
       {"", "", "", "", "", "", "", "", "", "", "", "", "20"},
       13,
       "R3 and R4 are in series in one branch: the same current flows through both.",
       "IR4 = IR3",
       "IR4 = IR3, or IR4 = 20.00 V / 400.0 " + kOhm},
  };
}

TEST(HintRungsTest, EachRungForABoxOfEveryExercise) {
  for (const RungCase& c : RungCases()) {
    const auto rungs = BuildHintRungs(c.circuit, c.box, c.problem, c.typed, kFullStop);
    ASSERT_TRUE(rungs) << c.name;
    EXPECT_EQ(rungs->idea, c.idea) << c.name;
    EXPECT_EQ(rungs->formula, c.formula) << c.name;
    EXPECT_EQ(rungs->withValues, c.withValues) << c.name;
    EXPECT_EQ(HintRung(c.circuit, c.box, 1, c.problem, c.typed, kFullStop), c.idea);
    EXPECT_EQ(HintRung(c.circuit, c.box, 2, c.problem, c.typed, kFullStop), c.formula);
    EXPECT_EQ(HintRung(c.circuit, c.box, 3, c.problem, c.typed, kFullStop), c.withValues);
  }
}

TEST(HintRungsTest, ValuesFollowTheNumberSettings) {
  const Problem series{99, 500000, 500000, 500000, 500000, 582000.0f};
  const std::vector<std::string> typed = {"2582000"};
  EXPECT_EQ(HintRung(Circuit::Series, 1, 3, series, typed, kGerman),
            "I = 99,00 V / 2,582 M" + kOhm);
}

TEST(HintRungsTest, NoRungForARungBoxOrExerciseThatIsNotThere) {
  const Problem p{12, 100, 200, 300, 400, 500.0f};
  EXPECT_FALSE(BuildHintRungs(Circuit::Series, 13, p, {}, kFullStop));
  EXPECT_FALSE(BuildHintRungs(Circuit::Parallel, 15, p, {}, kFullStop));
  EXPECT_FALSE(BuildHintRungs(static_cast<Circuit>(5), 0, p, {}, kFullStop));
  EXPECT_EQ(HintRung(Circuit::Series, 0, 0, p, {}, kFullStop), "");
  EXPECT_EQ(HintRung(Circuit::Series, 0, 4, p, {}, kFullStop), "");
  EXPECT_EQ(HintRung(Circuit::Series, 0, -1, p, {}, kFullStop), "");
}

class MersenneSource final : public RandomSource {
 public:
  explicit MersenneSource(unsigned seed) : engine_(seed) {}
  void Reseed() override {}
  float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

 private:
  std::mt19937 engine_;
};

// Over many problems of every level, with blank, right, nearly right and wrong answers typed,
// no rung of any box shows the box's result, in either number setting.
TEST(HintRungsTest, NoRungHoldsTheResult) {
  MersenneSource random(2026);
  std::mt19937 pick(7);
  std::uniform_real_distribution<double> factor(0.2, 5.0);
  for (const Level level : Levels()) {
    for (int n = 0; n < 300; ++n) {
      for (const Circuit circuit : kCircuits) {
        Problem problem;
        DrawLevelProblem(problem, circuit == Circuit::Series, level, random);
        const std::vector<double> exact = ExpectedValues(circuit, problem);
        for (int scenario = 0; scenario < 4; ++scenario) {
          std::vector<std::string> typed(exact.size());
          for (std::size_t i = 0; i < exact.size(); ++i) {
            switch (scenario) {
              case 0:
                typed[i] = " ";
                break;
              case 1:  // every box right, as the answer boxes read it
                typed[i] = TypeAsText(exact[i]);
                break;
              case 2:  // just inside the band
                typed[i] = TypeAsText(exact[i] * 1.02);
                break;
              default:  // wrong, and now and then another box's right value
                typed[i] = TypeAsText((i + n) % 3 == 0 ? exact[pick() % exact.size()]
                                                       : exact[i] * factor(pick));
            }
          }
          for (std::size_t box = 0; box < exact.size(); ++box) {
            const std::string_view unit = Quantities(circuit)[box].unit;
            for (const NumberSettings& settings : {kFullStop, kGerman}) {
              const std::string result = QuantityText(exact[box], unit, settings);
              const auto rungs = BuildHintRungs(circuit, box, problem, typed, settings);
              ASSERT_TRUE(rungs);
              for (const std::string* rung : {&rungs->idea, &rungs->formula, &rungs->withValues}) {
                ASSERT_FALSE(rung->empty());
                ASSERT_EQ(rung->find(result), std::string::npos)
                    << LevelName(level) << " " << CircuitName(circuit) << " box "
                    << Quantities(circuit)[box].symbol << ": " << *rung;
                ASSERT_EQ(rung->find_first_of("{}"), std::string::npos) << *rung;
              }
            }
          }
        }
      }
    }
  }
}

TEST(HintRungsTest, EveryBoxHasRungsOfItsOwnSymbol) {
  const Problem p{12, 100, 200, 300, 400, 500.0f};
  for (const Circuit circuit : kCircuits) {
    for (std::size_t box = 0; box < Quantities(circuit).size(); ++box) {
      const auto rungs = BuildHintRungs(circuit, box, p, {}, kFullStop);
      ASSERT_TRUE(rungs);
      const std::string lead = std::string(Quantities(circuit)[box].symbol) + " = ";
      EXPECT_EQ(rungs->formula.rfind(lead, 0), 0u) << rungs->formula;
      EXPECT_EQ(rungs->withValues.rfind(lead, 0), 0u) << rungs->withValues;
      EXPECT_EQ(rungs->idea.back(), '.') << rungs->idea;
      // In words a learner of 14 reads without help.
      EXPECT_EQ(rungs->idea.find("reciprocal"), std::string::npos) << rungs->idea;
    }
  }
}

TEST(HintRungsTest, WorkingOrderIsTheWorkedSolutionsOrder) {
  const Problem p{12, 100, 200, 300, 400, 500.0f};
  for (const Circuit circuit : kCircuits) {
    const WorkedSolution solution = BuildWorkedSolution(circuit, p, {}, kFullStop);
    std::vector<std::size_t> expected;
    for (const WorkedStep& step : solution.steps) expected.push_back(step.markingIndex);
    const auto order = WorkingOrder(circuit);
    EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.end()), expected)
        << CircuitName(circuit);
  }
  EXPECT_TRUE(WorkingOrder(static_cast<Circuit>(3)).empty());
}

TEST(HintRungsTest, TheBoxToHintIsTheFirstEmptyOrWrongInWorkingOrder) {
  const std::vector<std::string> filled(15, "1");
  std::vector<std::string> typed = filled;
  EXPECT_EQ(BoxToHint(Circuit::Series, {}), 0u);
  EXPECT_EQ(BoxToHint(Circuit::Series, filled), std::nullopt);
  typed[3] = "abc";  // I1, worked after the voltages
  typed[10] = " ";   // V5
  EXPECT_EQ(BoxToHint(Circuit::Series, typed), 10u);
  std::array<bool, 13> right;
  right.fill(true);
  right[4] = false;  // V2, before V5
  EXPECT_EQ(BoxToHint(Circuit::Series, typed, right), 4u);
  EXPECT_EQ(BoxToHint(Circuit::Parallel, std::vector<std::string>(15, "1"), right), 4u);
  // In parallel the total current comes after the branch currents.
  typed = std::vector<std::string>(15, "1");
  typed[1] = "";
  EXPECT_EQ(BoxToHint(Circuit::Parallel, typed), 1u);
  typed[13] = "";
  EXPECT_EQ(BoxToHint(Circuit::Parallel, typed), 13u);
}

}  // namespace
}  // namespace ohmira
