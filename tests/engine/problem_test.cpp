// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/problem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ohmira {
namespace {

// Hands out a fixed list of r values and records how it was used.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
  void Reseed() override { ++reseeds; }
  float Next() override {
    // Remembered and not reported at once, so that a test can check that the draw reseeds before
    // it takes its first number.
    if (reseeds == 0) nextBeforeReseed = true;
    if (taken >= values_.size()) {
      // ADD_FAILURE is used because the fatal ASSERT macros cannot return from a function that has
      // a result. The 0 returned lets the draw finish without reading past the list.
      ADD_FAILURE() << "the draw asked for more than " << values_.size() << " numbers";
      return 0.0f;
    }
    return values_[taken++];
  }
  int reseeds = 0;
  std::size_t taken = 0;
  bool nextBeforeReseed = false;

 private:
  std::vector<float> values_;
};

constexpr float kLargestR = 0x1.fffffep-1f;  // 1 - 2^-24, the largest float below 1

// The values are used in the order voltage, R1 to R4, then R5. Give five numbers, or six with R5:
// a shorter list fails the test, while a longer one goes unnoticed here.
Problem Draw(bool withR5, std::vector<float> values) {
  ScriptedRandom random(std::move(values));
  Problem problem;
  DrawProblem(problem, withR5, random);
  return problem;
}

TEST(DrawProblem, SourceVoltageFromTheFirstNumber) {
  struct Row {
    const char* name;
    float r;
    std::int16_t volts;
  };
  // The voltage is 118r + 3, rounded with halves going to the even number. For r = 0.25 that is
  // 29.5 + 3 = 32.5, which gives 32, where rounding halves up would give 33; for r = 0.75 it is
  // 91.5, which gives 92. The pairs around 3.5 and 120.5 are neighbouring floats, so they fix the
  // exact place where the result changes.
  const Row rows[] = {
      {"zero", 0.0f, 3},
      // 118r rounds to 0.5 in floats; worked in doubles it would stay below 3.5 and give 3.
      {"3.5 to even 4", 0x1.15b1e2p-8f, 4},
      {"just below 3.5", 0x1.15b1e0p-8f, 3},
      {"32.5 to even 32", 0.25f, 32},
      {"91.5 to even 92", 0.75f, 92},
      {"120.5 to even 120", 0x1.fdd49cp-1f, 120},
      {"just above 120.5", 0x1.fdd49ep-1f, 121},
      {"largest r", kLargestR, 121},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Draw(false, {row.r, 0, 0, 0, 0}).SourceV, row.volts);
  }
}

TEST(DrawProblem, ResistancesKeepTheirFractions) {
  struct Row {
    const char* name;
    float r;
    double ohms;
  };
  // The value is 999901r + 100 with no rounding to whole ohms: for r = 0.25, 249975.25 + 100 =
  // 250075.25. These results are exact in doubles, so they can be compared with plain equality.
  const Row rows[] = {
      {"zero", 0.0f, 100.0},
      {"quarter", 0.25f, 250075.25},
      {"half", 0.5f, 500050.5},
      // 999901 (1 - 2^-24) + 100 is exact in doubles and stays short of one million and one.
      {"largest r", kLargestR, 1000001.0 - 999901.0 / 16777216.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Problem p = Draw(false, {0, row.r, row.r, row.r, row.r});
    for (const double r : {p.R1, p.R2, p.R3, p.R4}) EXPECT_EQ(r, row.ohms);
  }
  EXPECT_LT(Draw(false, {0, kLargestR, 0, 0, 0}).R1, 1000001.0);
}

TEST(DrawProblem, R5IsTheDoubleExpressionRoundedToFloat) {
  struct Row {
    const char* name;
    float r;
    float ohms;
    float inFloats;  // what working the expression in floats would give instead
  };
  // In the first row the two results are neighbouring floats, 1/256 of an ohm apart, so working in
  // the wrong precision shows up at once.
  const Row rows[] = {
      {"mid range", 0x1.0bd48p-5f, 32790.86328125f, 32790.8671875f},
      {"largest r", kLargestR, 1000000.9375f, 1000000.9375f},
      {"zero", 0.0f, 100.0f, 100.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const float r5 = Draw(true, {0, 0, 0, 0, 0, row.r}).R5;
    EXPECT_EQ(r5, row.ohms);
    EXPECT_EQ(r5, static_cast<float>(999901.0 * static_cast<double>(row.r) + 100.0));
    // Where both ways give the same float the row cannot tell them apart, and this check would
    // fail without reason.
    if (row.inFloats != row.ohms) {
      EXPECT_NE(r5, row.inFloats);
    }
  }
}

TEST(DrawProblem, OrderAndCountOfNumbers) {
  // One list serves both cases, and the sixth number must stay untaken when R5 is not drawn. The
  // four numbers for R1 to R4 all differ, so a swapped order would show.
  const std::vector<float> values = {0.5f, 0.0f, 0.25f, 0.5f, 0.75f, 0x1.0bd48p-5f};
  for (const bool withR5 : {true, false}) {
    SCOPED_TRACE(withR5 ? "series" : "parallel or series-parallel");
    ScriptedRandom random(values);
    Problem p;
    // Below the smallest drawn value of 100, so it can stand for "not touched".
    p.R5 = 42.5f;
    DrawProblem(p, withR5, random);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_FALSE(random.nextBeforeReseed);
    EXPECT_EQ(random.taken, withR5 ? 6u : 5u);
    EXPECT_EQ(p.SourceV, 62);  // 118 x 0.5 + 3
    EXPECT_EQ(p.R1, 100.0);
    EXPECT_EQ(p.R2, 250075.25);
    EXPECT_EQ(p.R3, 500050.5);
    EXPECT_EQ(p.R4, 750025.75);
    EXPECT_EQ(p.R5, withR5 ? 32790.86328125f : 42.5f);
  }
}

TEST(DrawProblem, EveryDrawReseedsAgain) {
  // Exactly enough for a draw of five and a draw of six; one number more would make the scripted
  // source report a failure.
  ScriptedRandom random(std::vector<float>(11, 0.5f));
  Problem p;
  DrawProblem(p, false, random);
  DrawProblem(p, true, random);
  EXPECT_EQ(random.reseeds, 2);
  EXPECT_EQ(random.taken, 11u);
}

TEST(ClockRandomSource, StaysInsideTheUnitInterval) {
  ClockRandomSource random;
  std::array<int, 10> tenths{};
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    // Mixes 200 seeds into the count, so the spread does not rest on a single sequence.
    if (i % 1000 == 0) random.Reseed();
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // The check that r is below 1 has to come first: it keeps this index at 9 or less, inside the
    // array.
    ++tenths[static_cast<std::size_t>(static_cast<double>(r) * 10)];
  }
  // A coarse look at the spread: each tenth holds about a tenth of the draws.
  for (const int n : tenths) {
    // Each tenth must hold more than 18,000 and fewer than 22,000 draws. For an even spread the
    // standard deviation is about 134, so chance alone will not reach these limits.
    EXPECT_GT(n, kDraws / 10 * 9 / 10);
    EXPECT_LT(n, kDraws / 10 * 11 / 10);
  }
}

TEST(ClockRandomSource, BackToBackReseedsGiveNewSequences) {
  ClockRandomSource random;
  std::set<std::tuple<float, float, float>> starts;
  constexpr int kReseeds = 10000;
  for (int i = 0; i < kReseeds; ++i) {
    random.Reseed();
    // The first two numbers are taken in statements of their own because the order in which
    // function arguments are evaluated is not fixed. Three numbers together make it very unlikely
    // that two different sequences look alike.
    const float a = random.Next();
    const float b = random.Next();
    starts.emplace(a, b, random.Next());
  }
  // The set drops repeats, so its size equals the number of reseeds only if no start came twice.
  EXPECT_EQ(starts.size(), static_cast<std::size_t>(kReseeds));
}

TEST(DrawProblem, ClockDrawsStayInRange) {
  ClockRandomSource random;
  Problem p;
  for (int i = 0; i < 20000; ++i) {
    DrawProblem(p, true, random);
    ASSERT_GE(p.SourceV, 3);
    ASSERT_LE(p.SourceV, 121);
    for (const double r : {p.R1, p.R2, p.R3, p.R4, static_cast<double>(p.R5)}) {
      ASSERT_GE(r, 100.0);
      // The upper bound is strict because r stays below 1. It holds for R5 too: the largest r
      // rounds to the float 1000000.9375.
      ASSERT_LT(r, 1000001.0);
    }
  }
}

TEST(GivenValueTexts, DefaultSettings) {
  const NumberSettings settings;
  EXPECT_EQ(OhmsText(100.0, settings), "100 Ohms");
  EXPECT_EQ(OhmsText(100.4, settings), "100 Ohms");
  EXPECT_EQ(OhmsText(523456.78, settings), "523,457 Ohms");
  // Halves go up in these texts, unlike in the draw of the voltage, where a half goes to the even
  // number; that rule would give 500,050 here.
  EXPECT_EQ(OhmsText(500050.5, settings), "500,051 Ohms");
  // Within half an ohm of the top the text passes one million although the value never does.
  EXPECT_EQ(OhmsText(1000001.0 - 999901.0 / 16777216.0, settings), "1,000,001 Ohms");
  EXPECT_EQ(OhmsText(1000000.9375f, settings), "1,000,001 Ohms");
  // A float is rounded from its 7 digits (300000.5), a double from its 15 (300000.46875).
  EXPECT_EQ(OhmsText(300000.46875f, settings), "300,001 Ohms");
  EXPECT_EQ(OhmsText(300000.46875, settings), "300,000 Ohms");
  EXPECT_EQ(VoltsText(3, settings), "3 Volts");
  EXPECT_EQ(VoltsText(121, settings), "121 Volts");
}

TEST(GivenValueTexts, UseTheUsersThousandsSeparator) {
  // The first setting is the decimal mark and the second the thousands separator, here swapped
  // from the English way.
  EXPECT_EQ(OhmsText(523456.78, NumberSettings{",", "."}), "523.457 Ohms");
  EXPECT_EQ(OhmsText(12345.6f, NumberSettings{",", "\u202F"}), "12\u202F346 Ohms");
  EXPECT_EQ(VoltsText(121, NumberSettings{",", "."}), "121 Volts");
}

TEST(GivenValueTexts, TheSmallestDrawShows100Ohms) {
  const Problem p = Draw(true, {0, 0, 0, 0, 0, 0});
  const NumberSettings settings;
  EXPECT_EQ(VoltsText(p.SourceV, settings), "3 Volts");
  EXPECT_EQ(OhmsText(p.R1, settings), "100 Ohms");
  EXPECT_EQ(OhmsText(p.R5, settings), "100 Ohms");
}

}  // namespace
}  // namespace ohmira

namespace ohmira {
namespace {

TEST(SeededRandomSource, TheSameSeedGivesTheSameNumbersAfterEveryReseed) {
  SeededRandomSource a(12345);
  SeededRandomSource b(12345);
  SeededRandomSource other(12346);
  std::vector<float> first;
  for (int i = 0; i < 1000; ++i) {
    const float r = a.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_EQ(r, b.Next());
    first.push_back(r);
  }
  // A seeded source goes back to its own start on Reseed, while the clock source moves on to a new
  // seed.
  a.Reseed();
  for (const float r : first) ASSERT_EQ(a.Next(), r);
  int same = 0;
  for (const float r : first) same += other.Next() == r ? 1 : 0;
  // Two unrelated sequences may agree at a place by chance, so a few matches out of 1000 are
  // allowed even though the seeds differ by only 1.
  EXPECT_LT(same, 5);
}

TEST(ClockRandomSource, EachReseedTakesANewSeedThatDrawsTheSameNumbers) {
  ClockRandomSource clock;
  std::set<std::uint32_t> seeds;
  for (int i = 0; i < 10000; ++i) {
    clock.Reseed();
    // The second member of what insert returns is false when the seed was already in the set.
    ASSERT_TRUE(seeds.insert(clock.Seed()).second) << "seed " << clock.Seed() << " came twice";
    SeededRandomSource again(clock.Seed());
    // Six is the most numbers one draw takes, with R5 included, so a whole problem can be repeated
    // from the seed alone.
    for (int n = 0; n < 6; ++n) ASSERT_EQ(clock.Next(), again.Next());
  }
}

}  // namespace
}  // namespace ohmira
