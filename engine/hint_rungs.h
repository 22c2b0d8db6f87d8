// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/problem.h"
#include "engine/wording.h"
#include "engine/worked_solution.h"
#include "numtext/number_settings.h"

namespace ohmira {

inline constexpr int kHintRungCount = 3;

// The three rungs of the hint for one answer box, each a step nearer the answer, none of them
// the answer itself.
struct HintRungs {
  // 1. The idea in words: "In a series circuit the same current flows through every resistor."
  std::string idea;
  // 2. The formula in symbols: "I = Vs / RT".
  std::string formula;
  // 3. The formula with the problem's given values and the learner's own earlier answers where
  // it uses them: "I = 99.00 V / 2.582 MΩ". An answer box that holds no number, or whose number
  // would show as the result, stays a symbol; a box that copies another's value (V1 = Vs in
  // parallel) is told in words.
  std::string withValues;
};

// The rungs for the box at `markingIndex` of the exercise, their words in `words`, built from the
// worked solution's formulas; `typed` holds the answer texts in
// marking order (missing ones are blank). None for a box or exercise that does not exist.
std::optional<HintRungs> BuildHintRungs(Circuit circuit, std::size_t markingIndex,
                                        const Problem& problem, std::span<const std::string> typed,
                                        const NumberSettings& settings,
                                        const Wording& words = EnglishWording());

// One rung, 1 to 3, of the same; empty for a rung, box or exercise that does not exist.
std::string HintRung(Circuit circuit, std::size_t markingIndex, int rung, const Problem& problem,
                     std::span<const std::string> typed, const NumberSettings& settings,
                     const Wording& words = EnglishWording());

// The exercise's boxes in the order a learner works them out: the worked solution's steps.
std::span<const std::size_t> WorkingOrder(Circuit circuit);

// The box a hint is for when no answer box has the focus: the first in working order that holds
// no number or, where `right` gives the last check's verdicts (in marking order), is wrong. None
// when every box is filled and none is known to be wrong.
std::optional<std::size_t> BoxToHint(Circuit circuit, std::span<const std::string> typed,
                                     std::span<const bool> right = {});

}  // namespace ohmira
