// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/problem.h"
#include "engine/wording.h"
#include "engine/worked_solution.h"

namespace ohmira {

// The version of the drawing rule that codes made now name. A rule that ever draws differently
// from the same seed gets a new number, so old codes keep their problems.
inline constexpr int kDrawVersion = 1;

// Everything that draws one problem again: which exercise, how, and from what seed.
struct ProblemCode {
  Circuit exercise = Circuit::Series;
  Level level = Level::Classic;
  std::uint32_t seed = 0;
  friend bool operator==(const ProblemCode&, const ProblemCode&) = default;
};

// Nine characters of Crockford's base 32, four, a hyphen and five: "7K2Q-9XMDA". The last one is
// a check character: a single mistyped character, or two neighbours swapped, never reads as a
// code.
std::string ProblemCodeText(const ProblemCode& code);

// The code the program shows as an example of one, itself a real code.
ProblemCode ExampleProblemCode();

// A code as typed: letter case, spaces and hyphens do not matter, O reads as 0 and I or L as 1.
struct ProblemCodeReading {
  std::optional<ProblemCode> code;
  std::string error;  // why the text is not a code, in plain words; empty when it is
};
// The reason is in `words`.
ProblemCodeReading ReadProblemCode(std::string_view text, const Wording& words = EnglishWording());

// The exercise's own draw: the series exercise draws R5, the others do not.
bool DrawsR5(Circuit exercise);
// Draws the problem the code stands for.
void DrawProblem(Problem& problem, const ProblemCode& code);

}  // namespace ohmira
