// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"
#include "numtext/number_settings.h"

namespace ohmira {

// Why a box holds the value it holds, at most one per box.
enum class Diagnosis {
  None,
  FollowsFromYourAnswers,  // wrong, but right from the learner's own earlier (wrong) answers
  Misconception,           // a known wrong formula
  SlipOrTrap,              // a unit prefix slip, a reciprocal, a reading trap
};

// One answer box in working order.
struct WorkedStep {
  std::size_t markingIndex = 0;  // which box, in marking order
  std::string symbol;            // "I"
  std::string quantityName;      // "current"
  // The formula in symbols: "I = Vs / RT". A box that a learner may work out two ways lists both,
  // joined by " or ": "IT = I1 + I2 + I3 + I4 or IT = Vs / RT".
  std::string formula;
  // The same with the problem's exact values: "I = 115.0 V / 526.9 kΩ".
  std::string formulaWithValues;
  double exact = 0;       // the marking's own expected value
  std::string exactText;  // "218.3 µA", in the user's number settings
  std::string typed;      // the learner's text as typed
  bool readable = false;  // the text holds a number to read (HoldsLeadingNumber)
  double read = 0;        // the value the marking read; may be infinite ("1e400")
  std::string readText;   // that value for people: "218.3 µA", "too large to read"; empty when
                          // the text holds no number
  bool right = false;     // exactly the marking's verdict
  Diagnosis diagnosis = Diagnosis::None;
  std::string diagnosisText;  // "Right method: follows from your I = 218.3 µA"
  std::string typeAs;         // on a wrong box: "type it as 2.291E6" (full stop always)
  bool startHere = false;     // the first wrong box that no earlier wrong answer explains
};

struct WorkedSolution {
  std::vector<WorkedStep> steps;  // in working order
  int right = 0;                  // as the score counts
  int boxes = 0;
  int followsFromOwn = 0;  // wrong boxes that follow from the learner's own answers
};

// The worked solution of one check: `typed` holds the answer texts in marking order (a box past
// its end is blank and wrong, as the marking has it; texts past the last box are left out). Every
// verdict and the count of right answers are MarkAnswers' own.
WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   const NumberSettings& settings);

// "8 of 13 right; 3 more follow from your own earlier answers." ("1 more follows"; the second
// clause only when some follow).
std::string SummaryLine(const WorkedSolution& solution);

}  // namespace ohmira
