// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which answer box of each exercise expects which quantity, in marking order, as each window's
// layout tells it. Written out here apart from the program's own tables, so that a box marked
// against the wrong quantity shows.

#include <QString>
#include <charconv>
#include <ostream>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"
#include "engine/solutions.h"
#include "shell/window_names.h"

namespace ohmira::testing {

struct Answer {
  const char* box;
  double expected;
};
using Answers = std::vector<Answer>;

inline Answers SeriesAnswers(const Problem& p) {
  const SeriesSolution s = SolveSeries(p);
  return {{"Text1", s.RT},  {"Text2", s.I},   {"Text3", s.V1}, {"Text4", s.I1}, {"Text5", s.V2},
          {"Text6", s.I2},  {"Text7", s.V3},  {"Text8", s.I3}, {"Text9", s.V4}, {"Text10", s.I4},
          {"Text11", s.V5}, {"Text12", s.I5}, {"Text13", s.TP}};
}
inline Answers ParallelAnswers(const Problem& p) {
  const ParallelSolution s = SolveParallel(p);
  return {{"TRT", s.RT},  {"tIt", s.IT},  {"TPT", s.PT},  {"TRV1", s.V1}, {"TRi1", s.I1},
          {"TRP1", s.P1}, {"TRV2", s.V2}, {"TRi2", s.I2}, {"TRP2", s.P2}, {"TRV3", s.V3},
          {"TRi3", s.I3}, {"TRp3", s.P3}, {"TRV4", s.V4}, {"TRI4", s.I4}, {"TRP4", s.P4}};
}
inline Answers CombinedAnswers(const Problem& p) {
  const SeriesParallelSolution s = SolveSeriesParallel(p);
  return {{"TRT", s.RT},  {"TIT", s.IT},   {"TPT", s.PT},   {"TVR1", s.VR1}, {"TI1", s.IR1},
          {"TP1", s.PR1}, {"TVR2", s.VR2}, {"TI2", s.IR2},  {"TP2", s.PR2},  {"TVR3", s.VR3},
          {"TI3", s.IR3}, {"TP3", s.PR3},  {"TVR4", s.VR4}, {"TI4", s.IR4},  {"TP4", s.PR4}};
}

// The three exercises by their window, their circuit and their boxes, for tests run on each.
struct ExerciseCase {
  const char* label;
  const char* window;
  Circuit circuit;
  Answers (*answers)(const Problem&);
};
inline constexpr ExerciseCase kExerciseCases[] = {
    {"Series", window_names::kOhmiraSeries, Circuit::Series, SeriesAnswers},
    {"Parallel", window_names::kParallel, Circuit::Parallel, ParallelAnswers},
    {"Combined", window_names::kCombined, Circuit::SeriesParallel, CombinedAnswers},
};
inline void PrintTo(const ExerciseCase& row, std::ostream* out) { *out << row.label; }

// The shortest text that reads back as exactly this value.
inline QString Exact(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return QString::fromLatin1(text, result.ptr - text);
}

}  // namespace ohmira::testing
