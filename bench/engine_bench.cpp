// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole "Check Answers" of each exercise on a freshly drawn problem: draw, solve, read and
// mark every typed answer, and make the score text.

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnosis.h"
#include "engine/marking.h"
#include "engine/problem.h"
#include "engine/problem_code.h"
#include "engine/solutions.h"
#include "engine/worked_solution.h"
#include "numtext/number_text.h"

namespace {

using namespace ohmira;

// What learners type: plain and long decimals, exponents in both letters, units, blanks inside,
// a comma, an untouched box and a word.
const std::array<std::string, 15> kTyped = {
    "1523456", "7.94E-5", "2.88 W", "121", ".0000794", "9.6e-3 A",  "60.5 V", " ",
    "1 234.5", "4.7d-6",  "0,5",    "abc", "-3",       "0.0001234", "33.3 %",
};

template <typename Solution, typename Solve>
void MarkingPass(benchmark::State& state, bool withR5, Solve solve, std::string_view picture) {
  constexpr std::size_t kBoxes = sizeof(Solution) / sizeof(double);
  const std::span<const std::string> answers(kTyped.data(), kBoxes);
  const NumberSettings settings;
  ClockRandomSource random;
  Problem problem;
  for (auto _ : state) {
    DrawProblem(problem, withR5, random);
    const auto expected = std::bit_cast<std::array<double, kBoxes>>(solve(problem));
    const Marking marking = MarkAnswers(answers, expected);
    std::string score = ScoreText(marking.count, static_cast<int>(kBoxes), picture, settings);
    benchmark::DoNotOptimize(score);
  }
}

void BM_SeriesMarkingPass(benchmark::State& state) {
  MarkingPass<SeriesSolution>(state, true, SolveSeries, "###.# %");
}
void BM_ParallelMarkingPass(benchmark::State& state) {
  MarkingPass<ParallelSolution>(state, false, SolveParallel, "##.# %");
}
void BM_SeriesParallelMarkingPass(benchmark::State& state) {
  MarkingPass<SeriesParallelSolution>(state, false, SolveSeriesParallel, "##.# %");
}

BENCHMARK(BM_SeriesMarkingPass);
BENCHMARK(BM_ParallelMarkingPass);
BENCHMARK(BM_SeriesParallelMarkingPass);

// The worked solution of one check, every number written for people: the answers above, with
// the learner's own wrong RT carried through the later boxes too. Which boxes are wrong, and
// how, depends on the problem: the same 16 problems, drawn from fixed seeds, take turns, so
// that every run measures the same work.
void WorkedSolutionOf(benchmark::State& state, Circuit circuit, bool withR5) {
  std::array<Problem, 16> problems;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SeededRandomSource random(static_cast<std::uint32_t>(0x5EED0000u + i));
    DrawProblem(problems[i], withR5, random);
  }
  std::vector<std::string> typed(kTyped.begin(), kTyped.end());
  typed[0] = "1523456";
  const NumberSettings settings{",", "."};
  std::size_t next = 0;
  for (auto _ : state) {
    WorkedSolution solution =
        BuildWorkedSolution(circuit, problems[next++ % problems.size()], typed, settings);
    benchmark::DoNotOptimize(solution);
  }
}

void BM_SeriesWorkedSolution(benchmark::State& state) {
  WorkedSolutionOf(state, Circuit::Series, true);
}
void BM_ParallelWorkedSolution(benchmark::State& state) {
  WorkedSolutionOf(state, Circuit::Parallel, false);
}
void BM_SeriesParallelWorkedSolution(benchmark::State& state) {
  WorkedSolutionOf(state, Circuit::SeriesParallel, false);
}

BENCHMARK(BM_SeriesWorkedSolution);
BENCHMARK(BM_ParallelWorkedSolution);
BENCHMARK(BM_SeriesParallelWorkedSolution);

// One check of 15 boxes with a mistake of every kind the diagnosis names, worked out per problem
// before the clock runs: a unit letter, a comma, a sum typed, a minus sign, a value rounded
// early, a power of ten, three wrong formulas, an answer carried from a wrong one, and right
// answers between them.
std::vector<std::string> MixedMistakes(Circuit circuit, const Problem& problem) {
  const std::vector<double> exact = ExpectedValues(circuit, problem);
  std::vector<std::string> typed;
  for (double value : exact) typed.push_back(ShortestNumberText(value));
  const auto text = [](double value) { return ShortestNumberText(value); };
  typed[0] = text(exact[0] / 1000) + "k";                     // RT: a unit letter not read
  typed[1] = text(exact[1] * 1000);                           // the total current in mA
  typed[2] = text(exact[2] * 1000);                           // ... and the power worked from it
  typed[3] = text(static_cast<double>(problem.SourceV) / 4);  // a share of the source
  typed[4] = "1/" + text(1 / exact[4]);                       // a sum typed into the box
  typed[5] = text(-exact[5]);                                 // a minus sign
  const double magnitude = std::pow(10.0, std::floor(std::log10(exact[7])));
  typed[7] = text(std::round(exact[7] / magnitude) * magnitude);  // rounded to one figure
  typed[8] = text(exact[8] * 10);                                 // the decimal point
  typed[10] = std::string("0,") + text(exact[10]).substr(2);      // a decimal comma
  const std::vector<MisconceptionAnswer> wrong = MisconceptionAnswers(circuit, problem);
  for (const MisconceptionAnswer& answer : wrong)
    if (answer.markingIndex >= 11) typed[answer.markingIndex] = text(answer.value);
  return typed;
}

void CauseClassOf(benchmark::State& state, Circuit circuit, bool record) {
  std::array<Problem, 16> problems;
  std::array<std::vector<std::string>, 16> typed;
  std::array<std::vector<BoxDiagnosis>, 16> diagnoses;
  const NumberSettings settings{",", "."};
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SeededRandomSource random(static_cast<std::uint32_t>(0xD1A60000u + i));
    DrawProblem(problems[i], false, random);
    typed[i] = MixedMistakes(circuit, problems[i]);
    diagnoses[i] = DiagnoseCheck(circuit, problems[i], typed[i], settings);
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const std::size_t i = next++ % problems.size();
    if (record) {
      WorkedSolution solution =
          BuildWorkedSolution(circuit, problems[i], typed[i], diagnoses[i], settings);
      benchmark::DoNotOptimize(solution);
    } else {
      std::vector<BoxDiagnosis> found = DiagnoseCheck(circuit, problems[i], typed[i], settings);
      benchmark::DoNotOptimize(found);
    }
  }
}

// Diagnosing a check of 15 boxes with every kind of mistake (goal: under 20 µs).
void BM_ParallelDiagnosis(benchmark::State& state) {
  CauseClassOf(state, Circuit::Parallel, false);
}
void BM_SeriesParallelDiagnosis(benchmark::State& state) {
  CauseClassOf(state, Circuit::SeriesParallel, false);
}
// The worked solution worded from that check's record (goal: under 20 µs).
void BM_ParallelWorkedSolutionFromRecord(benchmark::State& state) {
  CauseClassOf(state, Circuit::Parallel, true);
}
void BM_SeriesParallelWorkedSolutionFromRecord(benchmark::State& state) {
  CauseClassOf(state, Circuit::SeriesParallel, true);
}
BENCHMARK(BM_ParallelDiagnosis);
BENCHMARK(BM_SeriesParallelDiagnosis);
BENCHMARK(BM_ParallelWorkedSolutionFromRecord);
BENCHMARK(BM_SeriesParallelWorkedSolutionFromRecord);

}  // namespace

namespace {

// A problem drawn from a typed code, read and drawn as the code dialog does, for each exercise
// and level; and the clock's draw with its code made, as each window load does.
void BM_DrawFromCode(benchmark::State& state) {
  const auto exercise = static_cast<Circuit>(state.range(0));
  const auto level = static_cast<Level>(state.range(1));
  const std::string text = ProblemCodeText({exercise, level, 0x5EED1234u});
  Problem problem;
  for (auto _ : state) {
    const ProblemCodeReading read = ReadProblemCode(text);
    DrawProblem(problem, *read.code);
    benchmark::DoNotOptimize(problem);
  }
}
BENCHMARK(BM_DrawFromCode)
    ->ArgsProduct({{static_cast<int>(Circuit::Series), static_cast<int>(Circuit::Parallel),
                    static_cast<int>(Circuit::SeriesParallel)},
                   {static_cast<int>(Level::Classic)}});

void BM_ClockDrawWithCode(benchmark::State& state) {
  ClockRandomSource random;
  Problem problem;
  for (auto _ : state) {
    DrawProblem(problem, true, random);
    std::string code = ProblemCodeText({Circuit::Series, Level::Classic, random.Seed()});
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_ClockDrawWithCode);

}  // namespace
