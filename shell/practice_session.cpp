// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/practice_session.h"

#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/levels.h"
#include "engine/own_circuit_code.h"
#include "engine/wording.h"

namespace ohmira {

PracticeSession::PracticeSession() : random_(std::make_unique<ClockRandomSource>()) {}

void PracticeSession::Ask(const ProblemCode& code, std::optional<AssignmentPlace> place,
                          std::string reason) {
  askedCode_ = code;
  askedPlace_ = std::move(place);
  askedReason_ = std::move(reason);
}

std::optional<AssignmentPlace> PracticeSession::Draw(Circuit exercise, Level level) {
  ProblemCode code{exercise, Level::Classic, 0};
  place_.reset();
  const bool asked = askedCode_ && askedCode_->exercise == exercise;
  if (asked) {
    code = *askedCode_;
    DrawProblem(problem_, code);
    place_ = askedPlace_;
  } else {
    code.level = level;
    DrawLevelProblem(problem_, DrawsR5(exercise), code.level, *random_);
    code.seed = random_->Seed();
  }
  practiceReason_ = asked ? askedReason_ : std::string();
  askedCode_.reset();
  askedReason_.clear();
  askedPlace_.reset();
  problemLevel_ = code.level;
  drawnExercises_.push_back(exercise);
  problemCode_ = ProblemCodeText(code);
  lastCheck_.reset();
  workedSolutionSeen_ = false;
  ++problemCount_;
  return place_;
}

void PracticeSession::KeepOwnProblem(OwnProblem problem, std::optional<AssignmentPlace> place) {
  askedCode_.reset();
  askedPlace_.reset();
  askedReason_.clear();
  circuitCode_ = CircuitCodeText(problem.setting);
  problemLevel_ = problem.setting.typed ? Level::Classic : problem.setting.level;
  ownProblem_ = std::move(problem);
  place_ = std::move(place);
  practiceReason_.clear();
  lastCheck_.reset();
  workedSolutionSeen_ = false;
  ++problemCount_;
}

const CheckRecord& PracticeSession::KeepCheck(CheckRecord check) {
  // Random per run, so that two runs, or two copies at once, never share a problem's key.
  if (runKey_.empty())
    runKey_ = QString::number(QRandomGenerator::system()->generate64(), 36).toStdString();
  check.problemKey = runKey_ + '-' + std::to_string(problemCount_);
  check.solutionSeen = workedSolutionSeen_;
  check.problemCode = check.ownCircuit.empty() ? problemCode_ : circuitCode_;
  check.level = problemLevel_;
  attempts_ = lastCheckedProblem_ == problemCount_ ? attempts_ + 1 : 1;
  lastCheckedProblem_ = problemCount_;
  // The same evidence as the history keeps of the check, so that the skills are the same with
  // the history on or off.
  CheckEvidence evidence = EvidenceOf(check);
  evidence.problem = static_cast<std::int64_t>(problemCount_);
  evidence.attempt = attempts_;
  evidence.day = TodayDayNumber();
  runEvidence_.push_back(std::move(evidence));
  lastCheck_ = std::move(check);
  return *lastCheck_;
}

PracticeSuggestion PracticeSession::SuggestNext(Level level, const Wording& words) const {
  // The skills are those of every level: the level chooses only what is drawn next.
  if (historySkills_) {
    std::vector<Circuit> recent = historySkills_->recent;
    recent.insert(recent.end(),
                  drawnExercises_.begin() +
                      static_cast<std::ptrdiff_t>(std::min(drawnAtSkills_, drawnExercises_.size())),
                  drawnExercises_.end());
    return SuggestPractice(historySkills_->states, recent, level, historySkills_->cause, words);
  }
  const std::vector<SkillState> skills = ComputeMastery(runEvidence_, TodayDayNumber());
  return SuggestPractice(skills, drawnExercises_, level, RepeatedCauseOf(runEvidence_), words);
}

void PracticeSession::KeepSkills(const Recorder::Skills& skills) {
  historySkills_.emplace(skills);
  drawnAtSkills_ = drawnExercises_.size();
}

}  // namespace ohmira
