// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/check_record.h"
#include "engine/skills.h"
#include "engine/worked_solution.h"

namespace ohmira {

// One answer box of one check, as the history keeps it.
struct BoxEvidence {
  int box = 0;           // its place in the exercise's marking order
  bool right = false;    // the marking's verdict
  int followsFrom = -1;  // when wrong but right from the learner's own earlier wrong answers:
                         // the first wrong box (marking order) it follows from; -1 otherwise
  int hintRungs = 0;     // hint rungs shown for this box before the check, 0 to 3
  // Wrong, but a right method from the learner's own earlier answers: followsFrom says from
  // which box when that was kept (a history of an earlier version may have lost it).
  bool carriedForward = false;
  bool typingSlip = false;  // wrong only by a slip in typing the number (ClassOf Typing)
};

// A cause a learner can act on, as one box of a check showed it: a typing slip or a known
// wrong formula, by its stored key (CauseKey).
struct SeenCause {
  int box = 0;  // marking order
  std::string key;
};

// One "Check Answers", as the history keeps it.
struct CheckEvidence {
  Circuit circuit = Circuit::Series;
  std::int64_t problem = 0;   // the problem's number: every check of one problem shares it
  int attempt = 1;            // 1 for the problem's first check
  std::int64_t day = 0;       // the calendar day of the check, see DayNumber
  bool solutionSeen = false;  // the worked solution had been seen before this check
  std::vector<BoxEvidence> boxes;
  std::vector<SeenCause> causes{};  // in marking order
  // An own circuit's check: each box's skill in marking order, which its circuit does not tell.
  // Empty for the three exercises' checks.
  std::vector<std::optional<Skill>> ownSkills{};
};

// A check as evidence: its exercise, whether the worked solution had been seen, and each box by
// its one diagnosis. The problem, attempt and day are the keeper's to fill in.
CheckEvidence EvidenceOf(const CheckRecord& check);

// Days since 1970-01-01 of a UTC date written "2026-12-20"; none for a text that is not a date.
std::optional<std::int64_t> DayNumber(std::string_view isoDate);
// Today's day number in UTC, as the history dates its checks.
std::int64_t TodayDayNumber();

enum class MasteryLevel { NotStarted, Practising, Familiar, Mastered };
// "Not started", "Practising", "Familiar", "Mastered".
std::string_view MasteryLevelName(MasteryLevel level);

// The fixed parameters of the estimate (Bayesian knowledge tracing), and the levels' thresholds.
//
// Calibrated so that the levels move as a teacher would move them: from no evidence one right
// chance gives 0.71 (Practising), two in a row 0.93 (Familiar), three 0.99 (Mastered once they
// came on two days). A miss from the start gives 0.19; a right one after it 0.59, still
// Practising, and a second 0.89 (Familiar). A skill rises to a higher level only with the latest
// kFamiliarRun chances right, so that one right chance after a miss never lifts it, however high
// its estimate was before the miss; it falls as soon as the estimate does. A guess of 0.2 counts
// a right answer come by through a happy accident (a formula right for these values only, a
// value copied), as teachers see it happen; a slip of 0.1 a known skill missed for want of care.
struct MasteryParameters {
  static constexpr double kPrior = 0.3;   // known before any evidence
  static constexpr double kLearn = 0.15;  // learnt at one chance to show it
  static constexpr double kGuess = 0.2;   // right without knowing
  static constexpr double kSlip = 0.1;    // wrong although known
  static constexpr double kPractising = 0.5;
  static constexpr double kFamiliar = 0.8;
  static constexpr double kMastered = 0.95;
  static constexpr int kFamiliarRun = 2;   // a skill rises a level only with the latest this
                                           // many chances right
  static constexpr int kMasteredDays = 2;  // Mastered also needs right first tries on this many
                                           // different days
  // Days of not being shown after which a mastered skill comes due for review, step by step.
  static constexpr std::array<int, 5> kReviewDays = {1, 3, 7, 14, 30};
};

struct SkillState {
  Skill skill = Skill::SeriesResistance;
  double estimate = MasteryParameters::kPrior;  // the chance that the skill is known
  MasteryLevel level = MasteryLevel::NotStarted;
  int chances = 0;    // checks that gave evidence of the skill
  int rightRun = 0;   // the latest chances that were right, in a row
  int rightDays = 0;  // different days with a right first try
  std::optional<std::int64_t> lastShownDay;
  int reviewStep = 0;                     // into kReviewDays; kept from the first time Mastered
  std::optional<std::int64_t> reviewDay;  // when a mastered skill comes due; none otherwise
  bool due = false;                       // mastered and its review day has come
};

// Every skill's state, in teaching order (the order of Skills()), from the checks oldest first,
// as of `today` (a DayNumber). Worked out afresh from the records at every call, from the checks
// of every level: a level chooses what is drawn, not what the learner knows.
//
// Evidence is the first check of each problem (its first record, with attempt 1), unless the
// worked solution had been seen before it. In that check each box is one piece of evidence for
// its skill: right; or wrong but carried forward, a right method from the learner's own earlier
// wrong answers (right for its own skill: the miss belongs to the box it follows from, whose
// skill has it already); or wrong by a typing slip, which counts to the typing skill as a miss
// and to the box's own skill as nothing. A box right for its skill shows the typing skill right
// too. A box answered after the hint's last rung is no evidence. One check is one chance for a
// skill: right when all its boxes in the check are.
//
// Levels by the estimate after each chance: below 0.5 "Not started" until there is evidence, then
// "Practising"; from 0.5 "Practising"; from 0.8 "Familiar"; from 0.95 "Mastered" when right first
// tries came on two different days, else "Familiar". A chance that ends no run of two right ones
// lifts no skill above the level it had (a right one after a miss stays where the miss left it).
// A mastered skill comes due when it has not been shown for the days of its review step; shown
// right when due moves the step on, a miss moves it one back.
//
// Records that are not sound are passed over: an unknown exercise, an attempt below 1, a box
// outside its exercise or listed twice, hint rungs outside 0 to 3, a box said to follow from a
// box that is not another wrong one of the same check.
std::vector<SkillState> ComputeMastery(std::span<const CheckEvidence> checks, std::int64_t today);

// The level of an estimate alone, by the thresholds (without the rules of the latest chances and
// the two days).
MasteryLevel LevelOfEstimate(double estimate);

// How full a skill's bar is drawn, 0 to 100: empty for a skill never shown, else the estimate, so
// that a skill tried, even missed, never shows less than one not started.
int ShownPercent(const SkillState& state);

}  // namespace ohmira
