// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/own_circuit.h"
#include "engine/problem.h"
#include "engine/problem_code.h"
#include "engine/wording.h"

namespace ohmira {

// Which exercises an assignment's problems are: all of one, or the three in turn.
enum class AssignmentExercises : std::uint8_t { Series, Parallel, SeriesParallel, Mixed };

inline constexpr int kMostAssignmentProblems = 20;
// The seeds an assignment code holds: 0 to 2^31 - 1.
inline constexpr std::uint32_t kLargestAssignmentSeed = 0x7FFFFFFFu;

// A set of problems a teacher gives a class, everything that draws them again.
struct Assignment {
  AssignmentExercises exercises = AssignmentExercises::Mixed;
  Level level = Level::Classic;
  int count = 10;          // 1 to kMostAssignmentProblems
  std::uint32_t seed = 0;  // 0 to kLargestAssignmentSeed
  // Own circuits in place of drawn problems: the assignment's problems are these, in order, 1 to
  // kMostAssignmentProblems of them (`exercises`, `level`, `count` and `seed` then say nothing).
  std::vector<OwnSetting> circuits = {};
  friend bool operator==(const Assignment&, const Assignment&) = default;
};

// Ten characters of the problem codes' alphabet, five, a hyphen and five: "AWK4S-C0PJB". The
// first is always A, which no problem code begins with; the last is a check character made as a
// problem code's is, so that a single mistyped character, or two neighbours swapped, never reads
// as a code, and a problem code with a letter more never reads as an assignment. An assignment
// outside the ranges above has no code: the text is empty.
//
// An assignment of own circuits has a longer code: B first, then how many circuits, then each
// circuit's code (its length, then its characters, its own check character among them), then a
// check character over the whole, in groups of five: "B0M54-20...". A circuit without a code of
// its own (typed values a code cannot hold) makes an assignment without one.
std::string AssignmentCodeText(const Assignment& assignment);

// A code as typed: letter case, spaces and hyphens do not matter, O reads as 0 and I or L as 1.
struct AssignmentReading {
  std::optional<Assignment> assignment;
  std::string error;  // why the text is not an assignment code, in plain words; empty when it is
};
// The reason is in `words`.
AssignmentReading ReadAssignmentCode(std::string_view text,
                                     const Wording& words = EnglishWording());

// The assignment's problems in order, each one drawn from its own problem code, so that every
// problem of an assignment can also be opened, printed or shared by its code. No two problems of
// one assignment are the same. None for an assignment of own circuits, which are its problems.
std::vector<ProblemCode> AssignmentProblems(const Assignment& assignment);

// "series", "parallel", "series-parallel", "mixed"; the reading takes these in lower case only.
std::string_view AssignmentExercisesKey(AssignmentExercises exercises);
std::optional<AssignmentExercises> AssignmentExercisesFromKey(std::string_view key);

}  // namespace ohmira
