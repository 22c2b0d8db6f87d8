// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One "Check Answers" of an own circuit, through the same records as the three exercises: each
// box marked by InBand, diagnosed into a BoxDiagnosis (slips by DiagnoseTypedText and
// DiagnoseNumberSlip, credit from the learner's own answers, the misconceptions of any group),
// worded through the cause catalogue (OwnCauseText), and worked out into a WorkedSolution whose
// steps run in the problem's working order. A window shows an own check exactly as it shows an
// exercise's: the same CheckedBox per box, the same WorkedStep per step.
//
// Every string_view a diagnosis holds (its misconception id, its formula) points into the
// OwnProblem or static text: keep the problem as long as its diagnoses.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/check_record.h"
#include "engine/diagnosis.h"
#include "engine/hint_rungs.h"
#include "engine/own_circuit.h"
#include "engine/worked_solution.h"
#include "numtext/number_settings.h"

namespace ohmira {

// The asked boxes' exact values, in marking order: what MarkAnswers marks against.
std::vector<double> OwnExpectedValues(const OwnProblem& problem);

// Diagnoses every asked box once; `typed` in marking order (a box past its end is blank).
// BoxDiagnosis::box is the marking order; `part` names a node of the shape plus 1 (the group
// worked the wrong way, the part left out, the chain whose voltage was put across one
// resistor), 0 for none.
std::vector<BoxDiagnosis> DiagnoseOwnCheck(const OwnProblem& problem,
                                           std::span<const std::string> typed,
                                           const NumberSettings& settings);

// The worked solution of one check, from its diagnoses: a step per asked box in working order,
// each with the values on the way to it (a group's resistance, the current into a group, the
// voltage across it, a shown box) as its sub-results, its own result last.
WorkedSolution BuildOwnWorkedSolution(const OwnProblem& problem, std::span<const std::string> typed,
                                      std::span<const BoxDiagnosis> diagnoses,
                                      const NumberSettings& settings,
                                      const Wording& words = EnglishWording());

// The cause's key as the history keeps it: the exercises' keys ("misconception:left-out-of-sum",
// "slip:comma", "follows:V3").
std::string OwnCauseKey(const BoxDiagnosis& diagnosis, const OwnProblem& problem);

// One own check: the boxes as CheckedBox, the score and the worked solution.
struct OwnCheckRecord {
  std::vector<CheckedBox> boxes;  // in marking order
  int right = 0;
  int boxCount = 0;
  std::string score;  // ScoreText's with the picture given
  WorkedSolution worked;
};
OwnCheckRecord MakeOwnCheckRecord(const OwnProblem& problem, std::span<const std::string> typed,
                                  const NumberSettings& settings, std::string_view scorePicture,
                                  const Wording& words = EnglishWording());

// The skill each asked box shows, in marking order: the whole circuit's resistance by its kind,
// the total current and power, and each resistor's voltage and current by the group it sits in
// (in series: I × R and the same current; in parallel: the branch's voltage and V / R), its power.
// None for a box that shows no skill of the three exercises (Vs, a resistance to be found).
std::vector<std::optional<Skill>> OwnBoxSkills(const OwnProblem& problem);

// The same as the record every check is kept, shown and stored as: the circuit as typed in
// CheckRecord::ownCircuit, the three exercises' problem left empty.
CheckRecord MakeOwnCircuitCheck(const OwnProblem& problem, std::span<const std::string> typed,
                                const NumberSettings& settings, std::string_view scorePicture,
                                const Wording& words = EnglishWording());

// What a screen reader is told on opening: the circuit in words, then its given values and what
// is to be found: "R1 in series with a parallel group of R2 and R3. Given: Vs = 12.00 V, R1 =
// 470.0 Ω, R2 = 1.000 kΩ, R3 = 2.200 kΩ." (SpeechText says it in words.)
std::string DescribeOwnProblem(const OwnProblem& problem, const NumberSettings& settings,
                               const Wording& words = EnglishWording());

// The known wrong answers of each box from the exact values, with their words: what a quiz
// offers as wrong answers. Those that give the right value are left out.
std::vector<MisconceptionAnswer> OwnMisconceptionAnswers(const OwnProblem& problem,
                                                         const Wording& words = EnglishWording());

// The hint's three rungs for an asked box (marking order), as the exercises' rungs are: the idea
// in words (in `words`), the box's formula in symbols, and the formula with the given and shown
// values and the learner's own earlier answers (a value on the way, or a box holding no number,
// stays a symbol). None for a box the problem does not ask.
std::optional<HintRungs> BuildOwnHintRungs(const OwnProblem& problem, std::size_t box,
                                           std::span<const std::string> typed,
                                           const NumberSettings& settings,
                                           const Wording& words = EnglishWording());
// One rung, 1 to 3, of the same; empty for a rung or box that does not exist.
std::string OwnHintRung(const OwnProblem& problem, std::size_t box, int rung,
                        std::span<const std::string> typed, const NumberSettings& settings,
                        const Wording& words = EnglishWording());
// The box a hint is for when no answer box has the focus: the first in working order that holds
// no number or, where `right` gives the last check's verdicts, is wrong.
std::optional<std::size_t> OwnBoxToHint(const OwnProblem& problem,
                                        std::span<const std::string> typed,
                                        std::span<const bool> right = {});

}  // namespace ohmira
