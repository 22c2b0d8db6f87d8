// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/assignment_code.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/assignment_progress.h"
#include "engine/code_characters.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"

namespace ohmira {
namespace {

constexpr AssignmentExercises kExercises[] = {
    AssignmentExercises::Series, AssignmentExercises::Parallel, AssignmentExercises::SeriesParallel,
    AssignmentExercises::Mixed};
constexpr Level kLevels[] = {Level::Classic, Level::Starter, Level::Standard, Level::Advanced};

Assignment RandomAssignment(std::mt19937& random) {
  return {kExercises[random() % 4], kLevels[random() % 4],
          static_cast<int>(random() % kMostAssignmentProblems) + 1,
          static_cast<std::uint32_t>(random()) & kLargestAssignmentSeed};
}

TEST(AssignmentCode, RoundTripsEveryChoiceAndTheEndsOfEachRange) {
  std::mt19937 random(31);
  for (int i = 0; i < 200000; ++i) {
    const Assignment assignment = RandomAssignment(random);
    const std::string text = AssignmentCodeText(assignment);
    ASSERT_EQ(text.size(), 11u);
    ASSERT_EQ(text[0], 'A') << text;
    ASSERT_EQ(text[5], '-');
    const AssignmentReading read = ReadAssignmentCode(text);
    ASSERT_TRUE(read.assignment) << text << ": " << read.error;
    ASSERT_EQ(*read.assignment, assignment) << text;
  }
  for (const AssignmentExercises exercises : kExercises)
    for (const Level level : kLevels)
      for (const int count : {1, kMostAssignmentProblems})
        for (const std::uint32_t seed : {0u, kLargestAssignmentSeed}) {
          const Assignment assignment{exercises, level, count, seed};
          EXPECT_EQ(ReadAssignmentCode(AssignmentCodeText(assignment)).assignment, assignment);
        }
  // Outside the ranges there is no code to write.
  EXPECT_EQ(AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 0, 1}), "");
  EXPECT_EQ(AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 21, 1}), "");
  EXPECT_EQ(AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 5, 0x80000000u}), "");
}

TEST(AssignmentCode, ReadsAsTypedInAnyCaseWithSpacesAndHyphensAnywhere) {
  const Assignment assignment{AssignmentExercises::Parallel, Level::Standard, 12, 123456789};
  const std::string code = AssignmentCodeText(assignment);
  std::string plain = code;
  plain.erase(5, 1);
  std::string lower;
  for (const char c : plain) lower += static_cast<char>(std::tolower(c));
  for (const std::string& typed :
       {plain, lower, " " + code + " ",
        plain.substr(0, 2) + "-" + plain.substr(2, 3) + " -" + plain.substr(5) + "\t"}) {
    const AssignmentReading read = ReadAssignmentCode(typed);
    ASSERT_TRUE(read.assignment) << typed << ": " << read.error;
    EXPECT_EQ(*read.assignment, assignment) << typed;
  }
}

// Every code of many, with each of its ten characters replaced by each other character, and
// each pair of unequal neighbours swapped.
TEST(AssignmentCode, EverySingleChangeAndNeighbourSwapIsCaught) {
  std::mt19937 random(7);
  int tried = 0;
  for (int n = 0; n < 3000; ++n) {
    std::string plain = AssignmentCodeText(RandomAssignment(random));
    plain.erase(5, 1);
    for (std::size_t at = 0; at < plain.size(); ++at) {
      for (const char other : kCodeAlphabet) {
        if (other == plain[at]) continue;
        std::string changed = plain;
        changed[at] = other;
        ASSERT_FALSE(ReadAssignmentCode(changed).assignment) << plain << " read as " << changed;
        ++tried;
      }
      if (at + 1 < plain.size() && plain[at] != plain[at + 1]) {
        std::string swapped = plain;
        std::swap(swapped[at], swapped[at + 1]);
        ASSERT_FALSE(ReadAssignmentCode(swapped).assignment) << plain << " read as " << swapped;
        ++tried;
      }
    }
  }
  EXPECT_GT(tried, 3000 * 10 * 31);
}

// Neither kind of code is ever taken for the other, nor with one character more or less: each
// reader names the other kind when it is handed one.
TEST(AssignmentCode, IsNeverTakenForAProblemCodeNorTheOtherWayRound) {
  std::mt19937 random(11);
  for (int n = 0; n < 2000; ++n) {
    const std::string assignment = AssignmentCodeText(RandomAssignment(random));
    const std::string problem = ProblemCodeText(
        {static_cast<Circuit>(n % 3), kLevels[n % 4], static_cast<std::uint32_t>(random())});
    ASSERT_FALSE(ReadProblemCode(assignment).code) << assignment;
    ASSERT_FALSE(ReadAssignmentCode(problem).assignment) << problem;
    EXPECT_NE(ReadProblemCode(assignment).error.find("assignment code"), std::string::npos);
    EXPECT_NE(ReadAssignmentCode(problem).error.find("problem code"), std::string::npos);
    std::string plainProblem = problem;
    plainProblem.erase(4, 1);
    std::string plainAssignment = assignment;
    plainAssignment.erase(5, 1);
    // A problem code with any character added anywhere, and an assignment code with any one left
    // out.
    for (std::size_t at = 0; at <= plainProblem.size(); ++at)
      for (const char extra : kCodeAlphabet) {
        std::string longer = plainProblem;
        longer.insert(at, 1, extra);
        ASSERT_FALSE(ReadAssignmentCode(longer).assignment) << problem << " as " << longer;
      }
    for (std::size_t at = 0; at < plainAssignment.size(); ++at) {
      std::string shorter = plainAssignment;
      shorter.erase(at, 1);
      ASSERT_FALSE(ReadProblemCode(shorter).code) << assignment << " as " << shorter;
    }
  }
}

TEST(AssignmentCode, SaysWhatIsWrongWithAText) {
  const std::string code = AssignmentCodeText({AssignmentExercises::Mixed, Level::Starter, 10, 7});
  struct Row {
    const char* name;
    std::string text;
    const char* says;
  };
  const Row rows[] = {
      {"empty", "", "Type an assignment code"},
      {"letter U", "AUUUU-UUUUU", "never has the letter U"},
      {"a sign", code.substr(0, 3) + "*" + code.substr(4), "\"*\" is never in an assignment code"},
      {"one missing", code.substr(0, 10), "has 10 letters and digits, but this has 9"},
      {"far too long", std::string(120, 'A'), "far more"},
      {"a swap", code.substr(0, 1) + code[2] + code[1] + code.substr(3), "has a mistake"},
  };
  for (const Row& row : rows) {
    const AssignmentReading read = ReadAssignmentCode(row.text);
    EXPECT_FALSE(read.assignment) << row.name;
    EXPECT_NE(read.error.find(row.says), std::string::npos) << row.name << ": " << read.error;
  }
  // The example the empty box's reason gives is itself a code.
  const std::string empty = ReadAssignmentCode("").error;
  const std::size_t example = empty.find("such as ") + 8;
  EXPECT_TRUE(ReadAssignmentCode(empty.substr(example, 11)).assignment) << empty;
}

// An assignment of own circuits: one drawn at a level with a measured current given, one with
// typed values and a box shown, one with a resistance to find.
Assignment CircuitsAssignment() {
  Assignment assignment;
  OwnSetting drawn;
  drawn.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  drawn.level = Level::Standard;
  drawn.seed = 0xFFFFFFFFu;
  drawn.given = GivenKind::TotalCurrent;
  OwnSetting typed;
  typed.shape = *ReadCircuit("(R1 | R2 | R3) + R4 + (R5 | (R6 + R7 + R8))").shape;
  typed.typed =
      ReadCircuitValues("R1=1k, R2=2.2k, R3=3.3k, R4=470, R5=1.5k, R6=680, R7=820, R8=1.2M, Vs=24")
          .values;
  typed.shownBoxes = {QuantityId(typed.shape.root, QuantityKind::Resistance)};
  OwnSetting unknown;
  unknown.shape = *ReadCircuit("R1 + R2").shape;
  unknown.typed = ReadCircuitValues("R1=100, R2=?, Vs=9, V1=3").values;
  assignment.circuits = {drawn, typed, unknown};
  return assignment;
}

TEST(AssignmentCode, AnAssignmentOfOwnCircuitsHoldsEachCircuitAndCatchesEveryTypo) {
  const Assignment assignment = CircuitsAssignment();
  for (const OwnSetting& circuit : assignment.circuits)
    ASSERT_TRUE(MakeOwnProblem(circuit).problem);
  const std::string code = AssignmentCodeText(assignment);
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(code.front(), 'B');
  const AssignmentReading read = ReadAssignmentCode(code);
  ASSERT_TRUE(read.assignment) << read.error;
  ASSERT_EQ(read.assignment->circuits.size(), 3u);
  EXPECT_EQ(read.assignment->count, 3);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(CircuitCodeText(read.assignment->circuits[i]),
              CircuitCodeText(assignment.circuits[i]));
  EXPECT_TRUE(AssignmentProblems(*read.assignment).empty());
  // As typed: any case, hyphens and blanks anywhere.
  std::string typed;
  for (const char c : code)
    if (c != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(ReadAssignmentCode(" " + typed + " ").assignment);
  // Every single change and every swap of unequal neighbours is refused, never read as another.
  std::string plain;
  for (const char c : code)
    if (c != '-') plain += c;
  for (std::size_t at = 0; at < plain.size(); ++at) {
    for (const char other : kCodeAlphabet) {
      if (other == plain[at]) continue;
      std::string changed = plain;
      changed[at] = other;
      ASSERT_FALSE(ReadAssignmentCode(changed).assignment) << changed;
    }
    if (at + 1 < plain.size() && plain[at] != plain[at + 1]) {
      std::string swapped = plain;
      std::swap(swapped[at], swapped[at + 1]);
      ASSERT_FALSE(ReadAssignmentCode(swapped).assignment) << swapped;
    }
  }
  // Cut short, or a character more: refused too.
  EXPECT_FALSE(ReadAssignmentCode(plain.substr(0, plain.size() - 1)).assignment);
  EXPECT_FALSE(ReadAssignmentCode(plain + "0").assignment);
}

TEST(AssignmentCode, AnAssignmentOfCircuitsWithoutCodesOrTooManyHasNone) {
  Assignment assignment = CircuitsAssignment();
  // Five significant figures: more than a circuit code keeps.
  assignment.circuits[1].typed->r[4] = 470.25;
  EXPECT_EQ(CircuitCodeText(assignment.circuits[1]), "");
  EXPECT_EQ(AssignmentCodeText(assignment), "");
  Assignment many = CircuitsAssignment();
  while (many.circuits.size() <= static_cast<std::size_t>(kMostAssignmentProblems))
    many.circuits.push_back(many.circuits.front());
  EXPECT_EQ(AssignmentCodeText(many), "");
  many.circuits.pop_back();
  const AssignmentReading twenty = ReadAssignmentCode(AssignmentCodeText(many));
  ASSERT_TRUE(twenty.assignment) << twenty.error;
  EXPECT_EQ(twenty.assignment->circuits.size(), static_cast<std::size_t>(kMostAssignmentProblems));
}

TEST(AssignmentProblems, AreTheSameEachTimeEachAProblemCodeInTurnAndNeverRepeated) {
  std::mt19937 random(5);
  for (int n = 0; n < 300; ++n) {
    Assignment assignment = RandomAssignment(random);
    if (n % 2 == 0) assignment.level = Level::Starter;  // the level with the fewest problems
    const std::vector<ProblemCode> codes = AssignmentProblems(assignment);
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(assignment.count));
    EXPECT_EQ(AssignmentProblems(assignment), codes);
    std::set<std::tuple<int, int, double, double, double, double, float>> seen;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const ProblemCode& code = codes[i];
      EXPECT_EQ(code.level, assignment.level);
      const Circuit expected = assignment.exercises == AssignmentExercises::Mixed
                                   ? static_cast<Circuit>(i % 3)
                                   : static_cast<Circuit>(assignment.exercises);
      EXPECT_EQ(code.exercise, expected);
      EXPECT_EQ(ReadProblemCode(ProblemCodeText(code)).code, code);
      Problem problem;
      DrawProblem(problem, code);
      EXPECT_TRUE(seen.insert({static_cast<int>(code.exercise), problem.SourceV, problem.R1,
                               problem.R2, problem.R3, problem.R4, problem.R5})
                      .second)
          << AssignmentCodeText(assignment) << " repeats problem " << i + 1;
    }
  }
  // Another seed, other problems.
  const Assignment one{AssignmentExercises::Series, Level::Classic, 5, 1};
  Assignment other = one;
  other.seed = 2;
  EXPECT_NE(AssignmentProblems(one), AssignmentProblems(other));
}

TEST(AssignmentProgress, KeepsEachAssignmentOnceTheLastOpenedLastAndPassesOverBadLines) {
  const std::string a = AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 3, 1});
  const std::string b = AssignmentCodeText({AssignmentExercises::Series, Level::Starter, 2, 9});
  std::vector<AssignmentProgress> kept;
  KeepAssignmentProgress(kept, {a, 2, {1000, 2000, 0}});
  KeepAssignmentProgress(kept, {b, 1, {5000, 0}});
  KeepAssignmentProgress(kept, {a, 3, {1000, 2000, 3000}});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept.back().code, a);
  EXPECT_EQ(ReadKeptAssignments(KeptAssignmentsText(kept)), kept);

  const std::string text = "garbage\n" + a + " 4 1 2 3\n" +  // position beyond the count
                           a + " 1 x\n" + b + " 2 7\r\n";
  const std::vector<AssignmentProgress> read = ReadKeptAssignments(text);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], (AssignmentProgress{b, 2, {7, 0}}));

  std::vector<AssignmentProgress> many;
  for (std::uint32_t seed = 0; seed < kKeptAssignments + 5; ++seed)
    KeepAssignmentProgress(
        many, {AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 1, seed}), 1, {0}});
  EXPECT_EQ(many.size(), kKeptAssignments);
  EXPECT_EQ(many.front().code,
            AssignmentCodeText({AssignmentExercises::Mixed, Level::Classic, 1, 5}));
}

}  // namespace
}  // namespace ohmira
