// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/circuit.h"
#include "engine/levels.h"
#include "engine/problem.h"
#include "tests/engine/own_circuit_support.h"

namespace ohmira {
namespace {

using K = QuantityKind;

// --- The grammar ----------------------------------------------------------------------------

struct GoodLine {
  // Typed with uneven spaces, small letters and spare brackets on purpose, so the reader has to
  // tidy up what a user might enter.
  const char* typed;
  const char* written;  // CircuitText of what it reads as
};

// Each row is checked twice: the typed text must read and be written in the standard form, and
// that form must read and be written as itself. The writer puts brackets around every nested group
// even where precedence makes them needless, so "R1 | R2 + R3 | R4" comes back as "(R1 | R2) + (R3
// | R4)".
TEST(OwnCircuitGrammar, ReadsEveryFormAndWritesItBack) {
  const GoodLine lines[] = {
      {"R1 + (R2 | (R3 + R4)) + R5", "R1 + (R2 | (R3 + R4)) + R5"},
      {"R1+R2", "R1 + R2"},
      {"  r1|r2  ", "R1 | R2"},
      // | binds tighter than +.
      {"R1 + R2 | R3", "R1 + (R2 | R3)"},
      {"R1 | R2 + R3 | R4", "(R1 | R2) + (R3 | R4)"},
      // A group inside its own kind is the same group.
      {"(R1 + R2) + R3", "R1 + R2 + R3"},
      {"((R1 | R2)) | (R3)", "R1 | R2 | R3"},
      {"(R1 + R2) | R3", "(R1 + R2) | R3"},
      {"R8 + R7 + R6 + R5 + R4 + R3 + R2 + R1", "R8 + R7 + R6 + R5 + R4 + R3 + R2 + R1"},
      {"R1 | (R2 + (R3 | (R4 + (R5 | (R6 + (R7 | R8))))))",
       "R1 | (R2 + (R3 | (R4 + (R5 | (R6 + (R7 | R8))))))"},
  };
  for (const GoodLine& line : lines) {
    const ShapeReading reading = ReadCircuit(line.typed);
    // ASSERT rather than EXPECT, because the next lines dereference the optional shape.
    ASSERT_TRUE(reading.shape) << line.typed << ": " << reading.error.Words();
    EXPECT_EQ(CircuitText(*reading.shape), line.written) << line.typed;
    // Reads the written form, not the typed one, so a CircuitText that wrote something outside the
    // grammar, or that changed on every pass, would show here.
    const ShapeReading again = ReadCircuit(CircuitText(*reading.shape));
    ASSERT_TRUE(again.shape);
    EXPECT_EQ(CircuitText(*again.shape), line.written);
  }
}

// One mistaken line with the kind, the position and the full words of its error; all three are
// compared, so a reworded message must be changed here too.
struct BadLine {
  const char* typed;
  CircuitError::Kind kind;
  // Counts characters from 1. For a missing resistor it marks the operator or bracket that lacks
  // one, not the gap: "R1 + | R2" gives 4, the place of the +, and not 6, the place of the |.
  int at;
  const char* message;
};

TEST(OwnCircuitGrammar, TellsEachMistakeWithItsCharacter) {
  using E = CircuitError::Kind;
  // Some rows also settle which mistake wins when a line has two. In the nine-resistor row the
  // last R1 is both a repeat and the ninth; the expected kind is TooMany, so the count goes before
  // the duplicate check. Each "Rn+" takes three characters, which puts the ninth name at 1 + 8 * 3
  // = 25.
  const BadLine lines[] = {
      {"", E::Empty, 1, "type a circuit, such as R1 + (R2 | R3)"},
      {"   ", E::Empty, 1, "type a circuit, such as R1 + (R2 | R3)"},
      {"R1+R2+", E::MissingResistor, 6, "a resistor is missing after + at character 6"},
      {"R1 + | R2", E::MissingResistor, 4, "a resistor is missing after + at character 4"},
      {"+ R1 + R2", E::MissingResistor, 1, "a resistor is missing before + at character 1"},
      {"R1 + (", E::MissingResistor, 6, "a resistor is missing after ( at character 6"},
      {"R1 R2", E::MissingOperator, 4, "+ or | is missing before R2 at character 4"},
      {"R1 + R2 (R3)", E::MissingOperator, 9, "+ or | is missing before ( at character 9"},
      {"R1 + ()", E::EmptyBrackets, 6, "() at character 6 holds no resistor"},
      {"R1 + (R2 | R3", E::UnclosedBracket, 6, "the bracket ( at character 6 is never closed"},
      {"R1 + R2) | R3", E::UnopenedBracket, 8, ") at character 8 has no ( before it"},
      {"R1 + R9", E::BadName, 6, "R9 at character 6 is not one of the resistors R1 to R8"},
      {"R0 + R1", E::BadName, 1, "R0 at character 1 is not one of the resistors R1 to R8"},
      {"R12 + R1", E::BadName, 1, "R12 at character 1 is not one of the resistors R1 to R8"},
      {"R + R1", E::BadName, 1, "R at character 1 needs its number: R1 to R8"},
      {"R1 * R2", E::UnknownCharacter, 4,
       "\"*\" at character 4 is not part of a circuit: use R1 to R8, + for series, | for "
       "parallel and brackets"},
      // Characters, not bytes: Ω is one character.
      {"\xCE\xA9 R1 x", E::UnknownCharacter, 1,
       "\"\xCE\xA9\" at character 1 is not part of a circuit: use R1 to R8, + for series, | for "
       "parallel and brackets"},
      {"R1 + (R2 | R3) + R3", E::NamedTwice, 18,
       "R3 is named twice, at character 12 and at character 18"},
      {"R1+R2+R3+R4+R5+R6+R7+R8+R1", E::TooMany, 25,
       "more than eight resistors: R1 at character 25 is the ninth"},
      {"(R4)", E::TooFew, 1, "a circuit needs at least two resistors"},
  };
  for (const BadLine& line : lines) {
    // No shape may come back beside an error, so a caller can use the optional alone to tell
    // success from failure.
    const ShapeReading reading = ReadCircuit(line.typed);
    ASSERT_FALSE(reading.shape) << line.typed;
    EXPECT_EQ(reading.error.kind, line.kind) << line.typed;
    EXPECT_EQ(reading.error.at, line.at) << line.typed;
    EXPECT_EQ(reading.error.Words(), line.message) << line.typed;
  }
}

TEST(OwnCircuitGrammar, NamesGroupsByTheirResistorsAndDescribesTheCircuit) {
  // The expected list also fixes the order of the nodes: an inner group stands before the group
  // that holds it, and here the root comes last. A group's symbol joins the numbers of all the
  // resistors below it, so the group of R2 and R34 is R234, while the root is RT.
  const CircuitShape shape = Shape("R1 + (R2 | (R3 + R4)) + R5");
  std::vector<std::string> groups;
  for (std::size_t n = 0; n < shape.nodes.size(); ++n)
    if (shape.nodes[n].kind != CircuitNode::Kind::Resistor)
      groups.push_back(NodeSymbol(shape, static_cast<int>(n)));
  EXPECT_EQ(groups, (std::vector<std::string>{"R34", "R234", "RT"}));
  EXPECT_EQ(DescribeCircuit(Shape("R1 + (R2 | R3) + R4")),
            "R1 in series with a parallel group of R2 and R3, then R4");
  EXPECT_EQ(DescribeCircuit(Shape("R1 | (R2 + R3) | R4")),
            "a parallel group of R1, a branch of R2 and R3 in series, and R4");
  EXPECT_EQ(DescribeCircuit(Shape("R1 + (R2 | (R3 + R4))")),
            "R1 in series with a parallel group of R2 and a branch of R3 and R4 in series");
}

// An edit returns a new shape and leaves the one it was given alone. The test relies on this:
// after R3 is added, several edits start from the same `shape`, and none of them shows the result
// of another.
TEST(OwnCircuitGrammar, EditsAsTheEditorsButtonsDo) {
  CircuitShape shape = Shape("R1 + R2");
  // FreeResistor gives 3 here, as R1 and R2 are taken. nodeOf is indexed by the resistor's number
  // and gives its place in `nodes`, which is what the edit functions take.
  ShapeEdit edit = AddInParallel(shape, shape.nodeOf[2], FreeResistor(shape));
  ASSERT_TRUE(edit.shape);
  EXPECT_EQ(CircuitText(*edit.shape), "R1 + (R2 | R3)");
  EXPECT_EQ(edit.said, "R3 added in parallel with R2");
  shape = *edit.shape;
  // Looked up in the new shape, since node indices belong to the shape they were read from. The
  // parent of R2 is now the parallel group of R2 and R3.
  const int group = shape.nodes[static_cast<std::size_t>(shape.nodeOf[2])].parent;
  edit = AddInSeries(shape, group, 4);
  ASSERT_TRUE(edit.shape);
  EXPECT_EQ(CircuitText(*edit.shape), "R1 + (R2 | R3) + R4");  // one chain, not a chain in a chain
  EXPECT_EQ(edit.said, "R4 added in series with a parallel group of R2 and R3");
  // Starts again from the shape without R4, so R4 is not in the expected text. R3 sits in a
  // parallel group, so a series partner has to make a new chain inside that branch.
  edit = AddInSeries(shape, shape.nodeOf[3], 5);
  EXPECT_EQ(CircuitText(*edit.shape), "R1 + (R2 | (R3 + R5))");
  // The root is a series chain, so a parallel partner for it needs a new root above it, with the
  // old circuit as its first branch.
  edit = AddInParallel(shape, shape.root, 6);
  EXPECT_EQ(CircuitText(*edit.shape), "(R1 + (R2 | R3)) | R6");
  EXPECT_EQ(edit.said, "R6 added in parallel with the whole circuit");
  // Taken out: the group of R2 alone is R2 itself.
  edit = RemoveResistor(shape, 3);
  ASSERT_TRUE(edit.shape);
  EXPECT_EQ(CircuitText(*edit.shape), "R1 + R2");
  EXPECT_EQ(edit.said, "R3 removed");
  EXPECT_FALSE(RemoveResistor(*edit.shape, 1).shape);     // two are the fewest
  EXPECT_FALSE(AddInSeries(shape, shape.root, 2).shape);  // R2 is there
  // With all eight numbers in use FreeResistor returns 0, which names no resistor. AddInSeries
  // must refuse that 0, so a caller may pass the result on without a check of its own.
  CircuitShape full = Shape("R1 + R2 + R3 + R4 + R5 + R6 + R7 + R8");
  EXPECT_EQ(FreeResistor(full), 0);
  EXPECT_FALSE(AddInSeries(full, full.root, FreeResistor(full)).shape);
}

// The counterpart of BadLine for the values' text, with the same three parts compared.
struct BadValues {
  const char* typed;
  CircuitError::Kind kind;
  int at;
  const char* message;
};

TEST(OwnCircuitValues, ReadsPrefixesUnitsAndTheUnknown) {
  // Mixes what the reader must accept: commas and a semicolon, spaces around the equals sign,
  // values with and without a unit, and names out of order.
  const ValuesReading reading = ReadCircuitValues(" R1=470, R2 = 1k ;R3=2.2kΩ, Vs=12 V, R4=1.5M");
  ASSERT_TRUE(reading.values) << reading.error.Words();
  // Compared with == and no tolerance, so a prefix that brought in a rounding error would fail.
  // The array is indexed by the resistor's number, so r[1] is R1.
  EXPECT_EQ(reading.values->r[1], 470);
  EXPECT_EQ(reading.values->r[2], 1000);
  EXPECT_EQ(reading.values->r[3], 2200);  // exactly: the prefix is read as an exponent
  EXPECT_EQ(reading.values->r[4], 1.5e6);
  EXPECT_EQ(reading.values->vs, 12);
  const ValuesReading inverse = ReadCircuitValues("R1=1k, R2=?, I1=2.5m, Vs=9");
  ASSERT_TRUE(inverse.values);
  // Holds the number of the resistor marked with a question mark, not its value. The measured
  // quantity is kept in three parts: its kind, its resistor and its value in base units, so 2.5m
  // becomes 0.0025.
  EXPECT_EQ(inverse.values->unknown, 2);
  EXPECT_EQ(inverse.values->measured, GivenKind::ResistorCurrent);
  EXPECT_EQ(inverse.values->measuredResistor, 1);
  EXPECT_EQ(inverse.values->measuredValue, 2.5e-3);
  // The written order is fixed and does not follow the typed one: resistances, source, measured
  // value, then the unknown, though R2=? was typed second.
  EXPECT_EQ(CircuitValuesText(*inverse.values), "R1=1k, Vs=9, I1=0.0025, R2=?");
  // Compares the two optionals whole, so a field lost in writing or reading fails even when no
  // line above looks at it.
  EXPECT_EQ(ReadCircuitValues(CircuitValuesText(*inverse.values)).values, inverse.values);

  using E = CircuitError::Kind;
  // The position is that of the name, not of the faulty value: in "R1=470, R2=-5" R2 starts at
  // character 9. A second measured value counts as NamedTwice although the two names differ, since
  // only one may be given.
  const BadValues cases[] = {
      {"R1=0", E::NotPositive, 1, "R1 = 0 at character 1: a value must be more than 0"},
      {"R1=470, R2=-5", E::NotPositive, 9, "R2 = -5 at character 9: a value must be more than 0"},
      {"R1=abc", E::NotANumber, 1,
       "R1 = abc at character 1 is not a number: type it as 470, 4.7k or 1M"},
      {"R1=4.7kk", E::NotANumber, 1,
       "R1 = 4.7kk at character 1 is not a number: type it as 470, 4.7k or 1M"},
      {"R1=101M", E::TooLarge, 1, "R1 = 101M at character 1 is more than 100 M\xCE\xA9"},
      {"Vs=1001", E::TooLarge, 1, "Vs = 1001 at character 1 is more than 1000 V"},
      {"R1=1k, R1=2k", E::NamedTwice, 8, "R1 is named twice at character 8"},
      {"IT=2m, V3=4", E::NamedTwice, 8,
       "give one measured value, not two: IT and V3 at character 8"},
      {"X4=12", E::BadName, 1,
       "\"X4\" at character 1 is not a value of a circuit: use Vs, IT, R1 to R8, V1 to V8 or I1 "
       "to I8"},
      {"R1", E::MissingValue, 1, "R1 at character 1 needs a value, such as R1=470"},
  };
  for (const BadValues& values : cases) {
    const ValuesReading bad = ReadCircuitValues(values.typed);
    ASSERT_FALSE(bad.values) << values.typed;
    EXPECT_EQ(bad.error.kind, values.kind) << values.typed;
    EXPECT_EQ(bad.error.at, values.at) << values.typed;
    EXPECT_EQ(bad.error.Words(), values.message) << values.typed;
  }
}

// --- The solution ---------------------------------------------------------------------------

std::vector<double> OwnCheckExpected(const OwnProblem& problem) {
  // Keeps the order of the boxes, so the exact answers of two problems can be compared as whole
  // vectors.
  std::vector<double> values;
  for (const OwnBox& box : problem.boxes) values.push_back(box.exact);
  return values;
}

// Looks up a quantity by node and kind in the flat `exact` list. An entry may be NaN where a
// quantity has no value, and NaN fails every comparison made by Near.
double Value(const OwnProblem& problem, int node, K kind) {
  return problem.exact[static_cast<std::size_t>(QuantityId(node, kind))];
}

// The tolerance is relative, because the same check serves currents of milliamps and resistances
// of kilohms: 5 V may be off by 5e-9 V, and 5 mA by 5e-12 A. Two zeros count as near, but zero and
// any other number do not.
bool Near(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Ohm's law for every resistor, Kirchhoff's current law at every junction (a series chain's one
// current, a parallel group's branches adding to what flows in) and his voltage law around every
// loop (the parts of a chain adding to its voltage, every branch of a group having the group's
// voltage, the source driving the whole), and the powers.
void ExpectKirchhoff(const OwnProblem& problem, const std::string& where) {
  const CircuitShape& shape = problem.setting.shape;
  // Adds up the resistors only. Groups are left out, as their power is that of the resistors
  // inside them and would be counted twice.
  double powers = 0;
  for (std::size_t n = 0; n < shape.nodes.size(); ++n) {
    const int node = static_cast<int>(n);
    const CircuitNode& here = shape.nodes[n];
    const double r = Value(problem, node, K::Resistance), v = Value(problem, node, K::Voltage),
                 i = Value(problem, node, K::Current);
    // Catches zero, negative and NaN values alike, since a comparison with NaN is false.
    EXPECT_TRUE(r > 0 && v > 0 && i > 0) << where;
    EXPECT_TRUE(Near(v, i * r)) << where << " Ohm's law at " << NodeSymbol(shape, node);
    if (here.kind == CircuitNode::Kind::Resistor) {
      EXPECT_TRUE(Near(Value(problem, node, K::Power), v * i)) << where;
      powers += Value(problem, node, K::Power);
      continue;
    }
    // Holds voltages for a series chain and currents for a parallel group. Take R1 + (R2 | R3)
    // with 100, 200 and 200 ohms and IT = 0.05 A: the chain adds 5 V + 5 V to the 10 V of the
    // source, and the group adds 0.025 A + 0.025 A to 0.05 A.
    double sum = 0;
    for (const int child : here.children) {
      if (here.kind == CircuitNode::Kind::Series) {
        EXPECT_TRUE(Near(Value(problem, child, K::Current), i)) << where << " series current";
        sum += Value(problem, child, K::Voltage);
      } else {
        EXPECT_TRUE(Near(Value(problem, child, K::Voltage), v)) << where << " branch voltage";
        sum += Value(problem, child, K::Current);
      }
    }
    EXPECT_TRUE(Near(sum, here.kind == CircuitNode::Kind::Series ? v : i))
        << where << (here.kind == CircuitNode::Kind::Series ? " voltage law" : " current law")
        << " at " << NodeSymbol(shape, node);
  }
  const int root = shape.root;
  // The total power is checked in two ways, as the sum over the resistors and as voltage times
  // current at the root, so a mistake in one of them cannot hide behind the other.
  EXPECT_TRUE(Near(Value(problem, root, K::Power), powers)) << where;
  EXPECT_TRUE(Near(Value(problem, root, K::Power),
                   Value(problem, root, K::Voltage) * Value(problem, root, K::Current)))
      << where;
}

TEST(OwnCircuitSolution, RandomCircuitsObeyOhmAndKirchhoff) {
  // A fixed seed, so a failing circuit comes up again on the next run. The circuits may still
  // differ between standard libraries, because std::shuffle does not specify how it uses the
  // generator.
  std::mt19937 random(20270104);
  int solved = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // Gives 2 to 8 resistors in turn: trial 6 has eight and trial 7 has two again. The level below
    // repeats every four trials, and as 7 and 4 share no factor, every size meets every level
    // within 28 trials.
    const std::string text = RandomCircuitText(random, 2 + trial % 7);
    OwnSetting setting;
    setting.shape = Shape(text);
    setting.level = Levels()[static_cast<std::size_t>(trial % 4)];
    setting.seed = static_cast<std::uint32_t>(random());
    const OwnProblemResult result = MakeOwnProblem(setting);
    ASSERT_TRUE(result.problem) << text << ": " << result.refusal.Words();
    ExpectKirchhoff(*result.problem, text);
    // Every quantity once, each step from quantities worked out before it.
    std::vector<bool> known(result.problem->exact.size(), false);
    // The given quantities count as known from the start, so a step that works out a given value
    // again fails as a repeat, just like one that repeats an earlier step.
    for (const OwnBox& given : result.problem->given)
      known[static_cast<std::size_t>(given.quantity)] = true;
    for (const OwnStep& step : result.problem->steps) {
      for (const int input : step.formula.inputs)
        EXPECT_TRUE(known[static_cast<std::size_t>(input)]) << text << ": " << step.formula.symbols;
      EXPECT_FALSE(known[static_cast<std::size_t>(step.formula.target)]) << text;
      known[static_cast<std::size_t>(step.formula.target)] = true;
    }
    ++solved;
  }
  EXPECT_EQ(solved, 3000);
}

// The three exercises' circuits, typed in the grammar, give the exercises' own values.
TEST(OwnCircuitSolution, GivesTheExercisesValuesOnTheirCircuits) {
  struct Exercise {
    Circuit circuit;
    const char* text;
    // The own circuit's quantity of each of the exercise's boxes, by marking order.
    std::vector<std::pair<int, K>> boxes;  // resistor (0 for the totals), kind
  };
  const std::vector<Exercise> exercises = {
      {Circuit::Series,
       "R1 + R2 + R3 + R4 + R5",
       {{0, K::Resistance},
        {0, K::Current},
        {1, K::Voltage},
        {1, K::Current},
        {2, K::Voltage},
        {2, K::Current},
        {3, K::Voltage},
        {3, K::Current},
        {4, K::Voltage},
        {4, K::Current},
        {5, K::Voltage},
        {5, K::Current},
        {0, K::Power}}},
      {Circuit::Parallel, "R1 | R2 | R3 | R4", {}},
      {Circuit::SeriesParallel, "R1 + (R2 | (R3 + R4))", {}},
  };
  // Copied, not referenced, because the box list is filled in below for the circuits that leave it
  // empty.
  for (Exercise exercise : exercises) {
    if (exercise.boxes.empty()) {
      // The two circuits of four resistors share one marking order: three totals, then voltage,
      // current and power of each resistor, 3 + 4 * 3 = 15 boxes.
      exercise.boxes = {{0, K::Resistance}, {0, K::Current}, {0, K::Power}};
      for (int k = 1; k <= 4; ++k)
        for (const K kind : {K::Voltage, K::Current, K::Power}) exercise.boxes.push_back({k, kind});
    }
    for (const Level level : Levels()) {
      for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Problem problem;
        DrawProblem(problem, exercise.circuit == Circuit::Series, level, seed);
        OwnSetting setting;
        setting.shape = Shape(exercise.text);
        CircuitValues values;
        values.vs = problem.SourceV;
        // Slot 0 is a filler so that the index is the resistor's number. A zero means that no
        // value is given.
        values.r = {0, problem.R1, problem.R2, problem.R3, problem.R4, problem.R5, 0, 0, 0};
        // These circuits have no R5, and a value for a resistor outside the circuit is refused as
        // NotInCircuit.
        if (exercise.circuit != Circuit::Series) values.r[5] = 0;
        setting.typed = values;
        const OwnProblemResult own = MakeOwnProblem(setting);
        ASSERT_TRUE(own.problem) << own.refusal.Words();
        const std::vector<double> expected = ExpectedValues(exercise.circuit, problem);
        // Must hold before the loop, which indexes both lists with the same number and pairs them
        // by position alone.
        ASSERT_EQ(expected.size(), exercise.boxes.size());
        for (std::size_t b = 0; b < expected.size(); ++b) {
          const auto [resistor, kind] = exercise.boxes[b];
          const int node =
              resistor == 0 ? own.problem->setting.shape.root
                            : own.problem->setting.shape.nodeOf[static_cast<std::size_t>(resistor)];
          EXPECT_NEAR(Value(*own.problem, node, kind), expected[b], 1e-12 * std::fabs(expected[b]))
              << exercise.text << " box " << b << " seed " << seed;
        }
      }
    }
  }
}

TEST(OwnCircuitSolution, WorksGroupsInnermostFirstThenBackOut) {
  OwnSetting setting;
  setting.shape = Shape("R1 + (R2 | (R3 + R4)) + R5");
  setting.typed = Values("R1=100, R2=300, R3=100, R4=200, R5=50, Vs=10");
  const OwnProblemResult result = MakeOwnProblem(setting);
  ASSERT_TRUE(result.problem);
  std::vector<std::string> symbols;
  for (const OwnStep& step : result.problem->steps) symbols.push_back(step.formula.symbols);
  // Only the first four steps are held to an exact order, where the groups shrink from the inside
  // out until the total current follows. The later steps are compared in pairs, which leaves
  // independent branches free to come in either order.
  const std::vector<std::string> start(symbols.begin(), symbols.begin() + 4);
  EXPECT_EQ(start, (std::vector<std::string>{"R34 = R3 + R4", "R234 = 1 / (1/R2 + 1/R34)",
                                             "RT = R1 + R234 + R5", "IT = Vs / RT"}));
  // Gives the position of a formula among the steps. One that is not there gives symbols.size(),
  // so it fails EXPECT_LT wherever it stands on the left.
  const auto at = [&](const std::string& formula) {
    return std::find(symbols.begin(), symbols.end(), formula) - symbols.begin();
  };
  // The current into the group before the voltage across it, before its branches.
  EXPECT_LT(at("I234 = IT"), at("V234 = I234 \xC3\x97 R234"));
  EXPECT_LT(at("V234 = I234 \xC3\x97 R234"), at("V34 = V234"));
  EXPECT_LT(at("V34 = V234"), at("I34 = V34 / R34"));
  EXPECT_LT(at("I34 = V34 / R34"), at("I3 = I34"));
  // R234 = 150 Ω, RT = 300 Ω, IT = 1/30 A, V234 = 5 V, I34 = 1/60 A, V3 = 5/3 V.
  EXPECT_DOUBLE_EQ(result.problem->exact[static_cast<std::size_t>(
                       QuantityId(result.problem->setting.shape.nodeOf[3], K::Voltage))],
                   5.0 / 3.0);
}

// --- Inverse problems -----------------------------------------------------------------------

struct InverseCase {
  const char* circuit;
  const char* values;
  OwnRefusal::Kind refusal;  // None: solvable
  // Null where only the kind of refusal is checked and the wording is left open.
  const char* message;
  // Text, so that null can mean that no resistance is unknown; the test turns it into a number
  // with std::stod.
  const char* unknownValue;  // the unknown's expected value, by the values given
};

TEST(OwnCircuitInverse, SolvesWhatFollowsAndRefusesWhatDoesNot) {
  using R = OwnRefusal::Kind;
  // The expected resistances follow by hand. In the first such row I3 = 0.02 A through 200 ohms
  // puts 4 V across the group; R2 carries the same, so 0.04 A flows through R1, which takes the
  // other 6 V: 6 / 0.04 = 150 ohms. In the last row I2 = 0.2 A would need 20 V across R2, twice
  // what the source gives.
  const InverseCase cases[] = {
      // Given in place of the source.
      {"R1 + (R2 | R3)", "R1=100, R2=200, R3=200, IT=0.05", R::None, "", nullptr},
      {"R1 + (R2 | R3)", "R1=100, R2=200, R3=200, V3=4", R::None, "", nullptr},
      {"R1 + (R2 | R3)", "R1=100, R2=200, R3=200, I2=0.01", R::None, "", nullptr},
      // One resistance found from the source and one measured value.
      {"R1 + (R2 | R3)", "R1=?, R2=200, R3=200, Vs=10, I3=0.02", R::None, "", "150"},
      {"R1 + (R2 | R3)", "R1=100, R2=?, R3=200, Vs=10, I1=0.05", R::None, "", "200"},
      {"R1 + R2 + (R3 | R4)", "R1=?, R2=100, R3=100, R4=100, Vs=10, I2=0.04", R::None, "", "100"},
      // Refused, with the reason.
      {"R1 + R2", "R1=100, R2=100", R::NoValues,
       "give the source voltage Vs, or in its place the total current IT or one resistor's "
       "voltage or current",
       nullptr},
      {"R1 + R2", "R1=100, R2=100, Vs=10, IT=0.05", R::TwoSizes,
       "give the source voltage Vs or IT, not both: one of them sets all the others", nullptr},
      {"R1 + R2", "R1=?, R2=100, Vs=10", R::UnknownNeedsBoth,
       "to find R1, give the source voltage Vs and one measured value: IT, or one resistor's "
       "voltage or current",
       nullptr},
      {"R1 + R2", "R1=100, R2=100, R3=100, Vs=10", R::NotInCircuit,
       "R3 has a value, but the circuit has no R3", nullptr},
      {"R1 + R2", "R1=100, Vs=10", R::NoValues, "R2 needs a value, or R2=? to have it found",
       nullptr},
      // Across the source on its own: I2 is Vs / R2 whatever R1 is.
      {"R1 | R2", "R1=?, R2=100, Vs=10, I2=0.1", R::MeasuredOfUnknown,
       "I2 does not change with R1, so it cannot tell R1", nullptr},
      // The unknown's own current in a group with R2, fed through R3: an equation, not a step.
      {"(R1 | R2) + R3", "R1=?, R2=100, R3=100, Vs=10, I1=0.01", R::NotStepByStep,
       "from I1 and Vs the rest does not follow one formula at a time: give another value",
       nullptr},
      // More current through R2 alone than the source can drive.
      {"R1 + (R2 | R3)", "R1=?, R2=100, R3=100, Vs=10, I2=0.2", R::ImpossibleValues, nullptr,
       nullptr},
  };
  for (const InverseCase& c : cases) {
    OwnSetting setting;
    setting.shape = Shape(c.circuit);
    setting.typed = Values(c.values);
    const OwnProblemResult result = MakeOwnProblem(setting);
    // A solvable row expects the kind None, so this one check covers both outcomes, and the
    // message shows why a row was refused.
    EXPECT_EQ(result.refusal.kind, c.refusal)
        << c.circuit << " / " << c.values << ": " << result.refusal.Words();
    if (c.refusal != R::None) {
      EXPECT_FALSE(result.problem);
      if (c.message) {
        EXPECT_EQ(result.refusal.Words(), c.message);
      }
      continue;
    }
    ASSERT_TRUE(result.problem) << c.values << ": " << result.refusal.Words();
    ExpectKirchhoff(*result.problem, c.values);
    if (c.unknownValue) {
      const int unknown = setting.typed->unknown;
      EXPECT_NEAR(Value(*result.problem, setting.shape.nodeOf[static_cast<std::size_t>(unknown)],
                        K::Resistance),
                  std::stod(c.unknownValue), 1e-9);
      // The first box asks for what the inverse problem is about: the unknown resistance if there
      // is one, otherwise the source voltage.
      EXPECT_EQ(result.problem->boxes[0].symbol, std::string("R").append(std::to_string(unknown)));
    } else {
      EXPECT_EQ(result.problem->boxes[0].symbol, "Vs");  // the source is now to be found
    }
  }
}

// Solves each random circuit forward, then hands one of its results back as a given value, and
// expects the same quantities to come out.
TEST(OwnCircuitInverse, DrawnInverseProblemsGiveBackTheDrawnCircuit) {
  std::mt19937 random(7);
  int found = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::string text = RandomCircuitText(random, 2 + trial % 7);
    OwnSetting forward;
    forward.shape = Shape(text);
    forward.level = Level::Standard;
    forward.seed = static_cast<std::uint32_t>(trial);
    const OwnProblemResult plain = MakeOwnProblem(forward);
    ASSERT_TRUE(plain.problem);
    const std::vector<int> resistors = forward.shape.Resistors();
    // A copy keeps the shape, level and seed, so both problems rest on the same drawn values and
    // can be compared entry by entry.
    OwnSetting inverse = forward;
    inverse.given = trial % 3 == 0   ? GivenKind::TotalCurrent
                    : trial % 3 == 1 ? GivenKind::ResistorVoltage
                                     : GivenKind::ResistorCurrent;
    inverse.givenResistor = resistors[static_cast<std::size_t>(trial) % resistors.size()];
    // Even trials also hide one resistance. Halving the trial number lets the choice move on by
    // one each time; the trial number itself is even here and would skip every other resistor in a
    // circuit with an even count.
    if (trial % 2 == 0)
      inverse.unknown = resistors[static_cast<std::size_t>(trial / 2) % resistors.size()];
    const OwnProblemResult result = MakeOwnProblem(inverse);
    if (!result.problem) {
      // Only a choice from which the rest does not follow is refused.
      EXPECT_TRUE(result.refusal.kind == OwnRefusal::Kind::MeasuredOfUnknown ||
                  result.refusal.kind == OwnRefusal::Kind::NotStepByStep)
          << text << ": " << result.refusal.Words();
      continue;
    }
    ++found;
    for (std::size_t q = 0; q < plain.problem->exact.size(); ++q) {
      // NaN marks a quantity without a value, and EXPECT_NEAR would fail on it even if both sides
      // were NaN.
      if (std::isnan(plain.problem->exact[q])) continue;
      EXPECT_NEAR(result.problem->exact[q], plain.problem->exact[q], 1e-9 * plain.problem->exact[q])
          << text;
    }
  }
  // Refused trials are skipped above, so without this floor the test could pass while comparing
  // next to nothing. More than half of the 300 must be solved.
  EXPECT_GT(found, 150);
}

// --- Round answers --------------------------------------------------------------------------

TEST(OwnCircuitRound, ThreeSignificantFiguresExactly) {
  for (const double round : {12.0, 680.0, 3.75e-3, 1.25e-6, 999.0, 0.5, 4.7e3})
    EXPECT_TRUE(HasAtMostThreeFigures(round)) << round;
  // Each needs a fourth figure: 687.5 has four, 1.001 has four because the zeros between count,
  // and 12 / 7 never ends. In the list above, 3.75e-3 has no exact binary form, so the check has
  // to accept the double nearest to a round number.
  for (const double notRound : {1234.0, 687.5, 12.0 / 7.0, 3.3333e-3, 1.001})
    EXPECT_FALSE(HasAtMostThreeFigures(notRound)) << notRound;
}

TEST(OwnCircuitRound, RoundDrawsHaveOnlyRoundAnswers) {
  for (const char* text : {"R1 + R2", "R1 | R2", "R1 + (R2 | R3)", "R1 + R2 + R3"}) {
    for (std::uint32_t seed = 0; seed < 5; ++seed) {
      OwnSetting setting;
      setting.shape = Shape(text);
      setting.level = Level::Starter;
      setting.roundAnswers = true;
      // Gives the search five starting points spread apart, from 0 to 4000.
      setting.seed = seed * 1000;
      const OwnProblemResult result = MakeOwnProblem(setting);
      ASSERT_TRUE(result.problem) << text << ": " << result.refusal.Words();
      for (const OwnBox& box : result.problem->boxes)
        EXPECT_TRUE(HasAtMostThreeFigures(box.exact))
            << text << " " << box.symbol << " " << box.exact;
      // The seed found draws the same problem again, with no search.
      OwnSetting again = result.problem->setting;
      // Turned off so that the stored seed is used as it stands; a result that needed the search
      // again would differ here.
      again.roundAnswers = false;
      const OwnProblemResult same = MakeOwnProblem(again);
      ASSERT_TRUE(same.problem);
      // Compared without a tolerance, because the same seed must give the same values through the
      // same arithmetic.
      EXPECT_EQ(OwnCheckExpected(*same.problem), OwnCheckExpected(*result.problem));
    }
  }
}

TEST(OwnCircuitRound, TheExercisesAtStarterHaveRoundSeeds) {
  for (const Circuit exercise : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    // The result is optional, as a search may find nothing, so it is checked before it is
    // dereferenced. 12345 is where the search begins, not the seed expected back.
    const std::optional<std::uint32_t> seed = RoundSeed(exercise, Level::Starter, 12345);
    ASSERT_TRUE(seed) << CircuitKey(exercise);
    Problem problem;
    // Draws with the ordinary DrawProblem, which shows that the seed alone brings back the round
    // problem. The flag must match the exercise, true for the series circuit only, or other values
    // would be checked.
    DrawProblem(problem, exercise == Circuit::Series, Level::Starter, *seed);
    for (const double value : ExpectedValues(exercise, problem))
      EXPECT_TRUE(HasAtMostThreeFigures(value)) << CircuitKey(exercise) << " " << value;
  }
}

}  // namespace
}  // namespace ohmira
