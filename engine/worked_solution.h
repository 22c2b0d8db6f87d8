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
#include "engine/diagnosis.h"
#include "engine/problem.h"
#include "engine/wording.h"
#include "numtext/number_settings.h"

namespace ohmira {

// A result worked out on the way to a box (R34 and Rp on the way to the series-parallel RT), the
// box's own result last.
struct SubResult {
  std::string symbol;             // "R34"
  std::string formula;            // "R34 = R3 + R4"
  std::string formulaWithValues;  // "R34 = 600.0 Ω + 400.0 Ω"
  double value = 0;
  std::string valueText;  // "1.000 kΩ"
};

// One answer box in working order.
struct WorkedStep {
  std::size_t markingIndex = 0;  // which box, in marking order
  // The box's symbol as the language writes it: "VR1", "UR1" in German (ShownSymbol); the box's
  // code symbol is its quantity's, by markingIndex.
  std::string symbol;
  std::string quantityName;  // "current"
  // The formula in symbols, as the language writes them: "I = Vs / RT". A box that a learner may
  // work out two ways lists both, joined by " or ": "IT = I1 + I2 + I3 + I4 or IT = Vs / RT".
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
  BoxDiagnosis cause{};   // the check's one diagnosis of the box, which the texts below word
  CauseClass diagnosis = CauseClass::None;
  std::string diagnosisText;  // "Right method: follows from your I = 218.3 µA"
  std::string typeAs;         // on a wrong box: "type it as 2.291E6" (full stop always)
  bool startHere = false;     // the first wrong box that no earlier wrong answer explains
  // On a wrong box whose value cannot be, whatever the working: "This cannot be: a resistor's
  // voltage is never more than the source's, Vs = 80.00 V". Empty otherwise.
  std::string senseCheck;
  // The word that leads the diagnosis, set apart from it so that it can be shown in its own
  // style: "Why:" when there is a diagnosis, else empty.
  std::string diagnosisLead;
  // The results on the way to this box, each with its value; empty for a one-line step.
  std::vector<SubResult> subResults;
};

// One given value, as the solution states it before any step.
struct GivenLine {
  std::string symbol;  // "Vs", "R1", as the language writes it ("Us" in German)
  double value = 0;
  std::string valueText;  // "24.00 V"
  std::string note;       // "the source (V1 on the drawing)"; empty for a resistance
  std::string text;       // "Vs = 24.00 V, the source (V1 on the drawing)"
};

struct WorkedSolution {
  std::vector<WorkedStep> steps;  // in working order
  int right = 0;                  // as the score counts
  int boxes = 0;
  int followsFromOwn = 0;        // wrong boxes that follow from the learner's own answers
  std::vector<GivenLine> given;  // the source first, then each resistance
  // "Start here: VR3 (voltage across R3).", the summary's second sentence, naming the step
  // marked startHere; empty when none is.
  std::string startLine;
};

// The worked solution of one check, its words in `words`: `typed` holds the answer texts in marking
// order (a box past its end is blank and wrong, as the marking has it; texts past the last box are
// left out). Every verdict and the count of right answers are MarkAnswers' own.
WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   const NumberSettings& settings,
                                   const Wording& words = EnglishWording());
// The same from the check's diagnoses (DiagnoseCheck's, in marking order), made once: their
// verdicts and values read are the solution's.
WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   std::span<const BoxDiagnosis> diagnoses,
                                   const NumberSettings& settings,
                                   const Wording& words = EnglishWording());

// The class of a box's cause as the worked solution shows it; none for a right box and for a
// cause no table knows.
CauseClass CauseClassOf(const BoxDiagnosis& diagnosis);

// One formula of the step tables, worked from the problem's given values and `boxes` (a value
// per box in marking order; a box past its end counts as 0): what each formula computes, beside
// the text it shows.
struct FormulaValue {
  std::size_t markingIndex = 0;  // the box it works out
  std::string formula;           // in symbols: "I2 = V2 / R2"
  double value = 0;
};
std::vector<FormulaValue> EvaluateStepFormulas(Circuit circuit, const Problem& problem,
                                               std::span<const double> boxes);

// A known wrong answer to one box of the problem, worked from the exact values, with what it
// teaches: what a quiz offers as a wrong answer with its feedback. Misconceptions that give the
// box's right value, or no finite value, are left out. Its words are the Wording's.
struct MisconceptionAnswer {
  std::size_t markingIndex = 0;
  double value = 0;
  std::string message;  // "Worked as if in parallel: in series the resistances simply add up"
  std::string key;      // its cause key: "misconception:worked-as-if-in-parallel"
};
std::vector<MisconceptionAnswer> MisconceptionAnswers(Circuit circuit, const Problem& problem,
                                                      const Wording& words = EnglishWording());

// "8 of 13 right; 3 more follow from your own earlier answers." ("1 more follows"; the second
// clause only when some follow). The solution's startLine names where to start beside it.
std::string SummaryLine(const WorkedSolution& solution, const Wording& words = EnglishWording());

}  // namespace ohmira
