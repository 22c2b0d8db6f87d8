// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_check.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/cause_catalogue.h"
#include "engine/levels.h"
#include "engine/marking.h"
#include "numtext/quantity_text.h"
#include "tests/engine/own_circuit_support.h"

namespace ohmira {
namespace {

// Exercises the marking of a learner's own circuit from end to end. A circuit text and its values
// become a problem, each box is filled with its exact answer, and selected answers are then
// spoiled. The diagnosis, its key and wording, the score and the worked solution must match the
// spoiling. The typed answers are a plain list joined to the problem's boxes by index alone, so a
// list must be rebuilt for each problem. Random circuits check the formulas broadly, while small
// fixed circuits pin down the exact words, skills and causes.
const NumberSettings kFullStop{};

// With no precision given, std::to_chars writes the shortest text that reads back as the same
// double, so an exact answer loses nothing on its way through the typed box. It ignores the locale
// and writes no terminating null, hence the end pointer.
std::string Text(double value) {
  std::array<char, 32> text;
  return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

// Level and seed keep their defaults because the values are typed. A refusal is recorded as a
// failure with its words, and an empty problem is returned in place of reading a missing one.
OwnProblem Problem(const std::string& circuit, const std::string& values) {
  OwnSetting setting;
  setting.shape = Shape(circuit);
  setting.typed = Values(values);
  OwnProblemResult result = MakeOwnProblem(setting);
  EXPECT_TRUE(result.problem) << result.refusal.Words();
  return std::move(result.problem).value_or(OwnProblem{});
}

// Every box typed right, as the marking reads it.
std::vector<std::string> RightAnswers(const OwnProblem& problem) {
  // Keeps the order of problem.boxes, because the marking pairs typed[i] with boxes[i].
  std::vector<std::string> typed;
  for (const OwnBox& box : problem.boxes) typed.push_back(Text(box.exact));
  return typed;
}

// Lets a test address a box by its symbol instead of relying on the marking order. An unknown
// symbol fails the test, and the 0 returned is only there to give the caller an index.
std::size_t BoxNamed(const OwnProblem& problem, const std::string& symbol) {
  for (std::size_t i = 0; i < problem.boxes.size(); ++i)
    if (problem.boxes[i].symbol == symbol) return i;
  ADD_FAILURE() << "no box " << symbol;
  return 0;
}

// Every formula the worked solution shows or the credit tries gives the box's value from the
// exact values, for circuits of every shape; the step's formula with values quotes them.
TEST(OwnWorkedSolution, EveryFormulaGivesItsBoxFromTheExactValues) {
  // A fixed seed gives the same sequence of draws on every run, so a failing trial can be
  // repeated.
  std::mt19937 random(35);
  for (int trial = 0; trial < 1000; ++trial) {
    OwnSetting setting;
    // The argument runs from 2 to 8 and the level index from 0 to 3. As 7 and 4 share no factor,
    // every pairing of the two comes up within 28 trials.
    setting.shape = Shape(RandomCircuitText(random, 2 + trial % 7));
    setting.level = Levels()[static_cast<std::size_t>(trial % 4)];
    setting.seed = static_cast<std::uint32_t>(random());
    const OwnProblemResult result = MakeOwnProblem(setting);
    ASSERT_TRUE(result.problem);
    const OwnProblem& problem = *result.problem;
    for (std::size_t box = 0; box < problem.boxes.size(); ++box) {
      // Without this, a box with no formulas would pass unnoticed, since the loop below would have
      // nothing to check.
      ASSERT_FALSE(problem.formulas[box].empty());
      for (const OwnFormula& formula : problem.formulas[box]) {
        const double value = Evaluate(formula, problem.exact);
        // The tolerance scales with the answer: 1000 Ω may be off by 1e-6, while 0.04 A may be off
        // by only 4e-11. A fixed tolerance would be too loose for small currents.
        EXPECT_NEAR(value, problem.boxes[box].exact, 1e-9 * problem.boxes[box].exact)
            << CircuitText(setting.shape) << ": " << formula.symbols;
      }
    }
    const std::vector<std::string> typed = RightAnswers(problem);
    const WorkedSolution worked = BuildOwnWorkedSolution(
        problem, typed, DiagnoseOwnCheck(problem, typed, kFullStop), kFullStop);
    ASSERT_EQ(worked.steps.size(), problem.boxes.size());
    EXPECT_EQ(worked.right, static_cast<int>(problem.boxes.size()));
    for (const WorkedStep& step : worked.steps) {
      EXPECT_TRUE(step.right) << step.symbol;
      // A step finds its box through markingIndex, so the steps need not stand in the order of the
      // boxes.
      EXPECT_EQ(step.exactText,
                QuantityText(step.exact, problem.boxes[step.markingIndex].unit, kFullStop));
      EXPECT_TRUE(step.formulaWithValues.starts_with(step.symbol + " = "))
          << step.formulaWithValues;
      for (const SubResult& sub : step.subResults) {
        EXPECT_TRUE(sub.formulaWithValues.starts_with(sub.symbol + " = "));
        EXPECT_EQ(sub.valueText, QuantityText(sub.value,
                                              sub.symbol[0] == 'R'   ? "\xCE\xA9"
                                              : sub.symbol[0] == 'V' ? "V"
                                              : sub.symbol[0] == 'I' ? "A"
                                                                     : "W",
                                              kFullStop));
      }
    }
  }
}

TEST(OwnWorkedSolution, ShowsEachGroupOnItsOwnLineAndWhereToStart) {
  const OwnProblem problem = Problem("R1 + (R2 | (R3 + R4))", "R1=1k, R2=2k, R3=1k, R4=1k, Vs=12");
  std::vector<std::string> typed = RightAnswers(problem);
  // The exact V3 is 3 V: the total is 2 kΩ, so 6 mA flows, R1 takes 6 V, and the other 6 V divides
  // equally between R3 and R4. Typing 12 makes this the only wrong box.
  typed[BoxNamed(problem, "V3")] = "12";
  const OwnCheckRecord record = MakeOwnCheckRecord(problem, typed, kFullStop, "##.# %");
  const WorkedStep& first = record.worked.steps.front();
  EXPECT_EQ(first.symbol, "RT");
  // One line for each group, innermost first, because each line uses the result of the one before:
  // R34 = 2 kΩ, then R234 = 1 kΩ, then RT = 2 kΩ.
  ASSERT_EQ(first.subResults.size(), 3u);
  EXPECT_EQ(first.subResults[0].formulaWithValues, "R34 = 1.000 k\xCE\xA9 + 1.000 k\xCE\xA9");
  EXPECT_EQ(first.subResults[0].valueText, "2.000 k\xCE\xA9");
  EXPECT_EQ(first.subResults[1].formulaWithValues,
            "R234 = 1 / (1/2.000 k\xCE\xA9 + 1/2.000 k\xCE\xA9)");
  EXPECT_EQ(first.subResults[2].formulaWithValues, "RT = 1.000 k\xCE\xA9 + 1.000 k\xCE\xA9");
  EXPECT_EQ(record.worked.startLine, "Start here: V3 (voltage across R3).");
  EXPECT_EQ(record.right, record.boxCount - 1);
  EXPECT_EQ(record.score, ScoreText(record.right, record.boxCount, "##.# %", kFullStop));
  EXPECT_EQ(record.worked.given.front().text, "Vs = 12.00 V, the source");
  EXPECT_EQ(
      DescribeOwnProblem(problem, kFullStop),
      "R1 in series with a parallel group of R2 and a branch of R3 and R4 in series. Given: Vs "
      "= 12.00 V, R1 = 1.000 k\xCE\xA9, R2 = 2.000 k\xCE\xA9, R3 = 1.000 k\xCE\xA9, R4 = "
      "1.000 k\xCE\xA9.");
  // An inverse problem: 10 V / 40 mA = 250 Ω in total, which leaves 150 Ω for R2. The unknown must
  // be named at the end and kept out of the given values.
  const OwnProblem inverse = Problem("R1 + R2", "R1=100, R2=?, Vs=10, I1=40m");
  EXPECT_EQ(DescribeOwnProblem(inverse, kFullStop),
            "R1 in series with R2. Given: Vs = 10.00 V, I1 = 40.00 mA, R1 = 100.0 \xCE\xA9. Find "
            "R2.");
}

// Typical mistakes on own circuits: each named by the cause that gives the typed value.
struct Mistake {
  const char* circuit;
  const char* values;
  const char* box;
  // Kept as raw text, not a number, so that a comma or a unit letter reaches the reader as the
  // learner typed it.
  const char* typed;
  const char* key;
  const char* words;  // the start of its words, or null
};

TEST(OwnDiagnosis, NamesTheMistakeThatGivesTheTypedValue) {
  // RT = 100 + 1 / (1/200 + 1/300) = 220 Ω, IT = 1/22 A, V1 = 4.545 V, V23 = 5.455 V,
  // I2 = 27.27 mA, I3 = 18.18 mA.
  const char* c = "R1 + (R2 | R3)";
  const char* v = "R1=100, R2=200, R3=300, Vs=10";
  // Where the typed values come from: 600 = 100 + 200 + 300; 120 is R23 alone; 400 = 100 + 300;
  // 42.857 is 300 Ω in parallel with 50 Ω, the 50 being two 100 Ω in parallel. For P1, 4.545 V /
  // 100 Ω = 0.04545 and 0.04545 A × 100 Ω = 4.545. For IT, 220 / 10 = 22 turns the division over.
  const Mistake mistakes[] = {
      {c, v, "RT", "600", "misconception:resistances-added-as-if-in-series",
       "R23 added as if in series: its branches are in parallel, add 1/R of each and divide 1 by "
       "the sum, R23 = 1 / (1/R2 + 1/R3)"},
      {c, v, "RT", "120", "misconception:left-out-of-sum",
       "R1 is left out of the sum: RT = R1 + R23"},
      {c, v, "RT", "400", "misconception:left-out-of-sum", "R2 is left out of the sum"},
      {"R1 | (R2 + R3)", "R1=300, R2=100, R3=100, Vs=10", "RT", "42.857",
       "misconception:worked-as-if-in-parallel", "R23 worked as if in parallel"},
      {c, v, "V2", "10", "misconception:the-whole-voltage-put-across-one-resistor",
       "The whole voltage Vs put across one resistor"},
      {c, v, "I3", "0.04545", "misconception:the-whole-current-through-one-branch",
       "The whole current I23 put through one branch"},
      {c, v, "P1", "0.04545", "misconception:power-as-current", "V / R gives 45.45 mA"},
      {c, v, "P1", "4.545", "misconception:power-as-voltage", "I \xC3\x97 R gives 4.545 V"},
      {c, v, "IT", "22", "misconception:ohm-s-law-upside-down", "Ohm's law upside down"},
      // Slips of the text and of the number, through the exercises' own readers.
      {c, v, "V1", "4,545", "slip:comma", nullptr},
      {c, v, "IT", "45.45m", "slip:unread-letter", nullptr},
      {c, v, "V2", "5", "slip:rounded-early", "You rounded V2 to 5.000 V"},
      {c, v, "I2", "0.2727", "slip:decimal-point", nullptr},
  };
  for (const Mistake& m : mistakes) {
    const OwnProblem problem = Problem(m.circuit, m.values);
    // Starting again from right answers leaves exactly one wrong box in each case, so the
    // diagnosis cannot lean on another mistake.
    std::vector<std::string> typed = RightAnswers(problem);
    const std::size_t box = BoxNamed(problem, m.box);
    typed[box] = m.typed;
    const std::vector<BoxDiagnosis> diagnoses = DiagnoseOwnCheck(problem, typed, kFullStop);
    const BoxDiagnosis& d = diagnoses[box];
    EXPECT_FALSE(d.right) << m.typed;
    EXPECT_EQ(OwnCauseKey(d, problem), m.key) << m.box << " = " << m.typed;
    // Only a misconception is held to its computed value here. The band is needed because typed
    // values are rounded: 42.857 stands for 42.857142...
    if (d.kind == CauseKind::Misconception) {
      EXPECT_TRUE(InBand(d.read, d.causeValue)) << m.typed;
    }
    const std::string words = OwnCauseText(d, problem, kFullStop);
    // Where no words are given, only the key and the presence of some text are checked.
    if (m.words) {
      EXPECT_TRUE(words.starts_with(m.words)) << words;
    }
    EXPECT_FALSE(words.empty()) << m.key;
    // No other box is touched.
    for (std::size_t other = 0; other < diagnoses.size(); ++other) {
      if (other == box) continue;
      EXPECT_TRUE(diagnoses[other].right) << problem.boxes[other].symbol;
    }
  }
}

TEST(OwnDiagnosis, CreditsWhatFollowsFromTheLearnersOwnAnswers) {
  const OwnProblem problem = Problem("R1 + (R2 | R3)", "R1=100, R2=200, R3=300, Vs=10");
  std::vector<std::string> typed = RightAnswers(problem);
  // RT wrong by a slip nothing names; IT, and V1 from it, follow by the right formulas.
  typed[BoxNamed(problem, "RT")] = "250";
  // With RT = 250 this gives 0.04 A instead of 45.45 mA, and the next line gives V1 = 4 V instead
  // of 4.545 V. Both are wrong values reached by right formulas.
  typed[BoxNamed(problem, "IT")] = Text(10.0 / 250);
  typed[BoxNamed(problem, "V1")] = Text(10.0 / 250 * 100);
  const OwnCheckRecord record = MakeOwnCheckRecord(problem, typed, kFullStop, "##.# %");
  const BoxDiagnosis& it = record.boxes[BoxNamed(problem, "IT")].cause;
  EXPECT_EQ(it.kind, CauseKind::FollowsFrom);
  EXPECT_EQ(OwnCauseKey(it, problem), "follows:RT");
  EXPECT_EQ(OwnCauseText(it, problem, kFullStop),
            "Right method: follows from your RT = 250.0 \xCE\xA9");
  const BoxDiagnosis& v1 = record.boxes[BoxNamed(problem, "V1")].cause;
  // The credit names the answer V1 was worked from directly, which is IT, and not RT further back
  // in the chain.
  EXPECT_EQ(OwnCauseKey(v1, problem), "follows:IT");
  // Counts IT and V1. RT is the mistake itself, so it earns no credit and becomes the place to
  // start.
  EXPECT_EQ(record.worked.followsFromOwn, 2);
  EXPECT_EQ(record.worked.startLine, "Start here: RT (total resistance).");
  // A sense check: a branch current above the total.
  typed = RightAnswers(problem);
  typed[BoxNamed(problem, "I2")] = "1";
  const BoxDiagnosis above = DiagnoseOwnCheck(problem, typed, kFullStop)[BoxNamed(problem, "I2")];
  // 1 A in a branch is far above the total of 45.45 mA. The sense check has its own field beside
  // the cause.
  EXPECT_EQ(above.sense, SenseKind::AboveTotalCurrent);
  EXPECT_TRUE(
      OwnSenseText(above, problem, kFullStop).starts_with("This cannot be: a branch current"));
}

TEST(OwnDiagnosis, ShownBoxesAreNotMarkedAndInverseBoxesAre) {
  OwnSetting setting;
  setting.shape = Shape("R1 + R2");
  setting.typed = Values("R1=100, R2=?, Vs=10, IT=0.04");
  // RT is shown because Vs / IT = 250 Ω gives it away at once. A shown quantity moves from boxes
  // to shown, which leaves R2 = 250 - 100 = 150 Ω as the first box.
  setting.shownBoxes = {QuantityId(setting.shape.root, QuantityKind::Resistance)};
  const OwnProblemResult result = MakeOwnProblem(setting);
  ASSERT_TRUE(result.problem) << result.refusal.Words();
  const OwnProblem& problem = *result.problem;
  EXPECT_EQ(problem.boxes.front().symbol, "R2");
  EXPECT_EQ(problem.boxes.front().exact, 150);
  ASSERT_EQ(problem.shown.size(), 1u);
  EXPECT_EQ(problem.shown.front().symbol, "RT");
  EXPECT_EQ(problem.BoxOf(QuantityId(setting.shape.root, QuantityKind::Current)), -1);  // given
  std::vector<std::string> typed = RightAnswers(problem);
  typed[0] = "250";  // Vs / IT, the whole resistance: no cause here gives it, so none is named
  const BoxDiagnosis d = DiagnoseOwnCheck(problem, typed, kFullStop)[0];
  EXPECT_FALSE(d.right);
  EXPECT_EQ(d.kind, CauseKind::None);
  // R2 from the learner's own wrong V2: follows, though V2 comes later in the marking order.
  typed = RightAnswers(problem);
  const std::size_t v2 = BoxNamed(problem, "V2");
  // The exact V2 is 0.04 A × 150 Ω = 6 V. From the typed 7 V the learner gets R2 = 7 / 0.04 = 175
  // Ω, so both boxes are wrong but only V2 is a fresh mistake.
  typed[v2] = "7";
  typed[0] = Text(7 / 0.04);
  const std::vector<BoxDiagnosis> both = DiagnoseOwnCheck(problem, typed, kFullStop);
  EXPECT_EQ(OwnCauseKey(both[0], problem), "follows:V2");
  for (const MisconceptionAnswer& answer : OwnMisconceptionAnswers(problem)) {
    // A misconception whose value fell within the band of the right answer could not be told from
    // a right answer, so none may be offered.
    EXPECT_FALSE(InBand(answer.value, problem.boxes[answer.markingIndex].exact));
    EXPECT_TRUE(answer.key.starts_with("misconception:"));
    EXPECT_FALSE(answer.message.empty());
  }
}

// Each box counts to the skill its physics shows, which its place in the circuit decides: the
// total resistance by the circuit's kind, a resistor's voltage and current by the group it sits
// in; a resistance to be found and a source voltage to be found show none of the skills.
TEST(OwnSkills, EachBoxShowsTheSkillOfItsPlace) {
  using enum Skill;
  struct Row {
    const char* circuit;
    const char* values;
    // Only a selection of the problem's boxes, looked up by symbol. An empty optional means that
    // the box must show no skill, which differs from leaving the box out.
    std::vector<std::pair<const char*, std::optional<Skill>>> boxes;
  };
  // In the third circuit R3 and R4 form a series branch inside a parallel group. V3 and I4
  // therefore count as series skills while I2 counts as a branch current: the nearest group
  // decides, not the whole circuit.
  const Row rows[] = {
      {"R1 + R2",
       "R1=1k, R2=2k, Vs=6",
       {{"RT", SeriesResistance},
        {"IT", TotalCurrent},
        {"PT", TotalPower},
        {"V1", ResistorVoltage},
        {"I2", SameSeriesCurrent},
        {"P2", ResistorPower}}},
      {"R1 | R2 | R3",
       "R1=1k, R2=2k, R3=3k, Vs=6",
       {{"RT", ParallelResistance}, {"V3", BranchVoltage}, {"I1", BranchCurrent}}},
      {"R1 + (R2 | (R3 + R4))",
       "R1=1k, R2=2k, R3=3k, R4=1k, Vs=6",
       {{"RT", SeriesParallelResistance},
        {"V1", ResistorVoltage},
        {"I2", BranchCurrent},
        {"V3", ResistorVoltage},
        {"I4", SameSeriesCurrent}}},
      {"R1 + R2", "R1=1k, R2=?, Vs=6, I1=2m", {{"R2", std::nullopt}, {"RT", SeriesResistance}}},
      {"R1 + R2", "R1=1k, R2=2k, IT=2m", {{"Vs", std::nullopt}, {"V2", ResistorVoltage}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.circuit + std::string("; ") + row.values);
    const OwnProblem problem = Problem(row.circuit, row.values);
    const std::vector<std::optional<Skill>> skills = OwnBoxSkills(problem);
    // The skills run parallel to the boxes, so the sizes must agree before a box index is used on
    // them.
    ASSERT_EQ(skills.size(), problem.boxes.size());
    for (const auto& [symbol, skill] : row.boxes) {
      SCOPED_TRACE(symbol);
      EXPECT_EQ(skills[BoxNamed(problem, symbol)], skill);
    }
  }
}

}  // namespace
}  // namespace ohmira
