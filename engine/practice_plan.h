// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/levels.h"
#include "engine/mastery.h"
#include "engine/worked_solution.h"

namespace ohmira {

// What to practise next, and why.
struct PracticeSuggestion {
  Circuit circuit = Circuit::Series;
  Level level = Level::Classic;  // the level to practise at: the next one when ready for it
  // "Parallel circuit: branch currents are at Practising; total resistance in series is due for
  // review"
  std::string reason;
  std::optional<Level> readyFor;  // every skill is Mastered and none is due: the next level
};

// One suggestion from the skills' states (as ComputeMastery gives them for the checks at
// `level`; a skill left out counts as not started) and the exercises done lately, oldest first.
//
// A skill's need, most first: being practised (evidence, not yet Familiar), not started,
// Familiar, due for review; a mastered skill that is not due needs nothing. Within one kind the
// lower estimate (for reviews the earlier day) comes first. The exercise whose skills hold the
// greatest need is suggested, the one done least lately on a tie, then the first in teaching
// order (series, parallel, series-parallel); but never the same exercise three times running
// while another has need.
PracticeSuggestion SuggestPractice(std::span<const SkillState> skills,
                                   std::span<const Circuit> recent, Level level);

}  // namespace ohmira
