// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assignment_code.h"
#include "engine/check_record.h"
#include "engine/mastery.h"
#include "engine/own_circuit.h"
#include "engine/practice_plan.h"
#include "engine/problem.h"
#include "engine/problem_code.h"
#include "shell/recorder.h"

namespace ohmira {

class Wording;

// Where a problem stands in the assignment it was opened from.
struct AssignmentPlace {
  Assignment assignment;
  std::string code;  // the assignment's
  int position = 1;  // from 1
  int count = 1;
};

// The learner's practice in this run: the problem on the table (its code, level, how it came to
// be drawn, its place in an assignment), the last check of it and whether its worked solution was
// opened, and every check of the run as evidence of the skills. No window and no file: the window
// model shows the problem, keeps what is kept and tells the history.
class PracticeSession {
 public:
  PracticeSession();

  Problem& CurrentProblem() { return problem_; }
  RandomSource& Random() { return *random_; }
  Level CurrentLevel() const { return problemLevel_; }
  // "7K2Q-9XMDA"; empty before the first draw.
  const std::string& CurrentProblemCode() const { return problemCode_; }
  // Why Practise Next chose the current problem; empty for a problem drawn any other way.
  const std::string& PracticeReason() const { return practiceReason_; }
  // Where the current problem stands in its assignment; nothing when it is not an assignment's.
  const std::optional<AssignmentPlace>& CurrentAssignmentPlace() const { return place_; }
  // Empty until the current problem has been checked.
  const std::optional<CheckRecord>& LastCheck() const { return lastCheck_; }
  bool WorkedSolutionSeen() const { return workedSolutionSeen_; }
  void SetWorkedSolutionSeen() { workedSolutionSeen_ = true; }

  // The next draw of the code's exercise is the code's problem, at `place` in its assignment if
  // it has one; `reason` is why Practise Next chose it.
  void Ask(const ProblemCode& code, std::optional<AssignmentPlace> place, std::string reason);
  // Draws the exercise's next problem, the one asked for or else one at `level` from a seed the
  // clock gives, and forgets the last check and whether the worked solution was opened. Returns
  // the assignment's place when the problem drawn is an assignment's.
  std::optional<AssignmentPlace> Draw(Circuit exercise, Level level);

  // The own circuit on show and its circuit code ("C4B0R-..."; empty for typed values a code
  // cannot hold); no problem before the first one is kept.
  const std::optional<OwnProblem>& CurrentOwnProblem() const { return ownProblem_; }
  const std::string& CurrentCircuitCode() const { return circuitCode_; }
  // Puts an own circuit's problem on the table in place of what was asked for, at `place` in its
  // assignment if it has one, and forgets the last check and whether the worked solution was
  // opened, as Draw does.
  void KeepOwnProblem(OwnProblem problem, std::optional<AssignmentPlace> place = std::nullopt);

  // Gives the check the current problem's key, code (an own circuit's: its circuit code) and level
  // and whether its worked solution was seen, keeps it as the last check and as evidence, and
  // returns it as kept.
  const CheckRecord& KeepCheck(CheckRecord check);

  // What to practise next at `level`: from the skills the history last gave (with the exercises
  // drawn since), or, until it has answered, from this run's checks.
  PracticeSuggestion SuggestNext(Level level, const Wording& words) const;
  void KeepSkills(const Recorder::Skills& skills);

 private:
  Problem problem_;
  std::unique_ptr<ClockRandomSource> random_;
  std::string problemCode_;
  Level problemLevel_ = Level::Classic;
  std::optional<ProblemCode> askedCode_;       // the problem asked for, until drawn
  std::string askedReason_;                    // why Practise Next asked for it
  std::optional<AssignmentPlace> askedPlace_;  // its place in an assignment, if it has one
  std::string practiceReason_;                 // why Practise Next chose the current problem
  std::optional<AssignmentPlace> place_;       // the current problem's
  std::optional<OwnProblem> ownProblem_;
  std::string circuitCode_;
  std::optional<CheckRecord> lastCheck_;
  bool workedSolutionSeen_ = false;
  std::string runKey_;              // this run's own part of every problem key, made at first use
  std::uint64_t problemCount_ = 0;  // problems drawn in this run
  std::uint64_t lastCheckedProblem_ = 0;
  int attempts_ = 0;
  // This run's checks as evidence of the skills, and the exercises drawn, oldest first.
  std::vector<CheckEvidence> runEvidence_;
  std::vector<Circuit> drawnExercises_;
  // The skills the history last gave, and how many exercises had been drawn when they came.
  std::optional<Recorder::Skills> historySkills_;
  std::size_t drawnAtSkills_ = 0;
};

}  // namespace ohmira
