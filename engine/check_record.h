// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circuit.h"
#include "engine/diagnosis.h"
#include "engine/problem.h"
#include "engine/skills.h"
#include "engine/wording.h"
#include "engine/worked_solution.h"
#include "numtext/number_settings.h"

namespace ohmira {

// One answer box as a check saw it.
struct CheckedBox {
  std::string typed;  // the learner's text, byte for byte
  double read = 0;    // the value the marking read from it
  bool right = false;
  double expected = 0;  // the marking's expected value
  // Why the box holds what it holds: the one diagnosis of this check, which the worked
  // solution, the box's tooltip, the speech, the history and every report render or count.
  BoxDiagnosis cause{};
  CauseClass diagnosis = CauseClass::None;  // its kind in brief, as the worked solution groups it
  int hintRungs = 0;  // the hint's rungs shown for this box of the problem, 0 to 3
};

// One "Check Answers": made once from the problem and the texts, then kept by the window model,
// shown by the worked solution and stored by the history.
struct CheckRecord {
  Circuit circuit = Circuit::Series;
  Problem problem;
  std::vector<CheckedBox> boxes;  // in marking order
  int right = 0;                  // as the score counts
  int boxCount = 0;
  std::string score;  // the score box's text as shown
  // The worked solution of this check, in working order, in the user's number settings.
  WorkedSolution worked;
  bool solutionSeen = false;  // the worked solution was opened for this problem before this check
  // The same for every check of one drawn problem and different for any two problems, across
  // runs and copies of the program: the first check with a new key gets the next problem number,
  // each later one the next attempt number of that problem. The window model fills it in.
  std::string problemKey;
  std::string problemCode;  // the problem's code, when it has one
  // An own circuit's check: its circuit as typed ("R1 + (R2 | R3)"), and problemCode its circuit
  // code when it has one. Empty for the three exercises' checks.
  std::string ownCircuit;
  // What the three exercises' boxes know from their circuit, an own circuit's from its problem:
  // each box's cause key (OwnCauseKey) and skill, in marking order.
  std::vector<std::string> ownCauseKeys;
  std::vector<std::optional<Skill>> ownSkills;
  Level level = Level::Classic;  // the level the problem was drawn at
};

// Marks `typed` (the answer texts in marking order) against the problem's expected values and
// works out the solution, its words in `words`. The score is ScoreText's with `scorePicture`.
CheckRecord MakeCheckRecord(Circuit circuit, const Problem& problem,
                            std::span<const std::string> typed, const NumberSettings& settings,
                            std::string_view scorePicture, const Wording& words = EnglishWording());

}  // namespace ohmira
