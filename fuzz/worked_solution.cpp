// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked solution takes whatever a learner typed into every box. The first byte picks the
// exercise, the number settings and whether the problem is drawn within the exercise's ranges or
// taken bit for bit from the next bytes; the rest are the answer texts, split at each 0x1E byte.
// Whatever the texts, every verdict must be the marking's, nothing may be diagnosed from a box with
// no number to read, the place to start must be the first wrong box that no earlier answer
// explains, and on a drawn problem every wrong box must tell a text that the marking takes. Every
// diagnosis is true: a slip mended gives the right value, a wrong formula the value read, and
// credit names only other boxes that hold a wrong number, from which one of the box's formulas
// gives the value read.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_hints.h"
#include "engine/cause_catalogue.h"
#include "engine/marking.h"
#include "engine/problem.h"
#include "engine/worked_solution.h"
#include "fuzz/fuzz_check.h"
#include "numtext/number_text.h"

namespace {

using ohmira::fuzz::Bytes;

// A value from lowest to lowest x span, from two bytes.
double Within(Bytes& bytes, double lowest, double span) {
  const unsigned pick = bytes.Next() | (unsigned{bytes.Next()} << 8);
  return lowest * std::pow(span, pick / 65535.0);
}

// The boxes a formula in symbols names on its right-hand side: "PR1 = VR1 × It" names VR1 and It.
std::vector<std::size_t> BoxesNamed(ohmira::Circuit circuit, std::string_view formula) {
  const auto quantities = ohmira::Quantities(circuit);
  std::vector<std::size_t> boxes;
  std::string word;
  bool left = true;
  for (const char c : std::string(formula) + " ") {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      word += c;
      continue;
    }
    for (std::size_t i = 0; i < quantities.size() && !left && !word.empty(); ++i) {
      if (quantities[i].symbol == word) boxes.push_back(i);
    }
    if (!word.empty()) left = false;
    word.clear();
  }
  return boxes;
}

// A credit is true: one of the box's formulas, worked with the named boxes at the learner's
// values and each other box it names at the exact value or, where the learner's is right, at
// that, lands in the band of the value read.
void CheckCreditTrue(ohmira::Circuit circuit, const ohmira::Problem& problem,
                     const ohmira::WorkedStep& step,
                     const std::vector<const ohmira::WorkedStep*>& named,
                     const std::vector<const ohmira::WorkedStep*>& all) {  // in marking order
  std::vector<double> exact(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) exact[i] = all[i]->exact;
  const std::vector<ohmira::FormulaValue> formulas =
      ohmira::EvaluateStepFormulas(circuit, problem, exact);
  for (const ohmira::FormulaValue& formula : formulas) {
    if (formula.markingIndex != step.markingIndex) continue;
    const std::vector<std::size_t> inputs = BoxesNamed(circuit, formula.formula);
    bool namesAll = true;
    for (const ohmira::WorkedStep* box : named) {
      namesAll =
          namesAll && std::find(inputs.begin(), inputs.end(), box->markingIndex) != inputs.end();
    }
    if (!namesAll) continue;
    // The inputs that may stand at either value: right, with a number to read.
    std::vector<std::size_t> either;
    for (std::size_t input : inputs) {
      const ohmira::WorkedStep& box = *all[input];
      if (box.right && box.readable && std::isfinite(box.read)) either.push_back(input);
    }
    for (unsigned mask = 0; mask < (1u << either.size()); ++mask) {
      std::vector<double> values = exact;
      for (const ohmira::WorkedStep* box : named) values[box->markingIndex] = box->read;
      for (std::size_t i = 0; i < either.size(); ++i) {
        if ((mask >> i & 1u) != 0) values[either[i]] = all[either[i]]->read;
      }
      for (const ohmira::FormulaValue& mixed :
           ohmira::EvaluateStepFormulas(circuit, problem, values)) {
        if (mixed.markingIndex == step.markingIndex && mixed.formula == formula.formula &&
            ohmira::InBand(step.read, mixed.value)) {
          return;
        }
      }
    }
  }
  FUZZ_CHECK_TEXT(false, step.diagnosisText,
                  "a formula that gives " + ohmira::fuzz::ValueText(step.read));
}

// The step's words are the catalogue's words of its one diagnosis, and the diagnosis is true:
// credit names other boxes that hold a wrong number, from which one of the box's formulas gives
// the value read; a wrong formula gives the value read; a slip, mended, gives the right value.
void CheckDiagnosis(ohmira::Circuit circuit, const ohmira::Problem& problem,
                    const ohmira::NumberSettings& settings, const ohmira::WorkedStep& step,
                    const std::vector<const ohmira::WorkedStep*>& all, double totalCurrent) {
  const ohmira::BoxDiagnosis& cause = step.cause;
  FUZZ_CHECK(cause.box == step.markingIndex && cause.right == step.right);
  FUZZ_CHECK(step.diagnosisText == ohmira::CauseText(cause, circuit, settings));
  FUZZ_CHECK(step.senseCheck == ohmira::SenseText(cause, circuit, settings));
  // A value that cannot be is told so only on a wrong number, and only where it is so.
  if (!step.senseCheck.empty()) {
    FUZZ_CHECK(!step.right && step.readable && std::isfinite(step.read));
    const std::string_view unit = ohmira::Quantities(circuit)[step.markingIndex].unit;
    FUZZ_CHECK_TEXT(unit == "V"   ? step.read > problem.SourceV || step.read < 0
                    : unit == "A" ? step.read > totalCurrent || step.read < 0
                    : unit == "W" ? step.read < 0
                                  : step.read <= 0,
                    step.senseCheck, ohmira::fuzz::ValueText(step.read));
  }
  switch (ohmira::ClassOf(cause.kind)) {
    case ohmira::CauseClass::FollowsFrom: {
      std::vector<const ohmira::WorkedStep*> named;
      FUZZ_CHECK(!cause.followsFrom.empty());
      for (const std::size_t box : cause.followsFrom) {
        FUZZ_CHECK(box < all.size() && box != step.markingIndex);
        const ohmira::WorkedStep& before = *all[box];
        FUZZ_CHECK_TEXT(!before.right && before.readable && std::isfinite(before.read),
                        step.diagnosisText, "a wrong number in " + before.symbol);
        named.push_back(&before);
      }
      CheckCreditTrue(circuit, problem, step, named, all);
      break;
    }
    case ohmira::CauseClass::Misconception:
      FUZZ_CHECK_TEXT(ohmira::InBand(step.read, cause.causeValue), step.diagnosisText,
                      ohmira::fuzz::ValueText(cause.causeValue));
      FUZZ_CHECK(!ohmira::InBand(cause.causeValue, step.exact));
      break;
    case ohmira::CauseClass::Slip:
      if (cause.kind == ohmira::CauseKind::RoundedEarly) {
        FUZZ_CHECK(!ohmira::InBand(step.read, step.exact));
      } else if (cause.kind == ohmira::CauseKind::SignSlip) {
        FUZZ_CHECK(ohmira::InBand(-step.read, step.exact));
      } else if (cause.kind != ohmira::CauseKind::Expression) {
        FUZZ_CHECK_TEXT(ohmira::InBand(cause.causeValue, step.exact), step.diagnosisText,
                        ohmira::fuzz::ValueText(step.exact));
      }
      break;
    case ohmira::CauseClass::None:
    case ohmira::CauseClass::Unknown:
      FUZZ_CHECK(step.diagnosisText.empty());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const std::uint8_t shape = bytes.Next();
  const ohmira::Circuit circuit = static_cast<ohmira::Circuit>(shape % 3);
  const ohmira::NumberSettings settings =
      (shape & 0x04) != 0 ? ohmira::NumberSettings{",", "."} : ohmira::NumberSettings{};
  const bool drawn = (shape & 0x08) == 0;

  ohmira::Problem problem;
  if (drawn) {
    problem.SourceV = static_cast<std::int16_t>(3 + bytes.Next() % 119);
    problem.R1 = Within(bytes, 100, 1e4);
    problem.R2 = Within(bytes, 100, 1e4);
    problem.R3 = Within(bytes, 100, 1e4);
    problem.R4 = Within(bytes, 100, 1e4);
    problem.R5 = static_cast<float>(Within(bytes, 100, 1e4));
  } else {
    problem.SourceV = bytes.Raw<std::int16_t>();
    problem.R1 = bytes.Raw<double>();
    problem.R2 = bytes.Raw<double>();
    problem.R3 = bytes.Raw<double>();
    problem.R4 = bytes.Raw<double>();
    problem.R5 = bytes.Raw<float>();
  }

  std::vector<std::string> typed(1);
  while (bytes.Left() != 0) {
    const char c = static_cast<char>(bytes.Next());
    if (c == '\x1E') {
      typed.emplace_back();
    } else {
      typed.back() += c;
    }
  }

  const ohmira::WorkedSolution solution =
      ohmira::BuildWorkedSolution(circuit, problem, typed, settings);
  const std::size_t boxes = ohmira::Quantities(circuit).size();
  FUZZ_CHECK(solution.steps.size() == boxes);
  FUZZ_CHECK(solution.boxes == static_cast<int>(boxes));

  std::vector<double> expected(boxes);
  std::vector<bool> seen(boxes);
  for (const ohmira::WorkedStep& step : solution.steps) {
    FUZZ_CHECK(step.markingIndex < boxes && !seen[step.markingIndex]);
    seen[step.markingIndex] = true;
    expected[step.markingIndex] = step.exact;
  }
  std::vector<std::string> answers(typed.begin(), typed.begin() + std::min(typed.size(), boxes));
  answers.resize(boxes);
  const ohmira::Marking marking = ohmira::MarkAnswers(answers, expected);
  FUZZ_CHECK(solution.right == marking.count);

  int follows = 0;
  bool started = false;
  std::vector<const ohmira::WorkedStep*> all;  // in marking order
  all.resize(boxes);
  for (const ohmira::WorkedStep& step : solution.steps) all[step.markingIndex] = &step;
  for (const ohmira::WorkedStep& step : solution.steps) {
    CheckDiagnosis(circuit, problem, settings, step, all, expected[1]);
    FUZZ_CHECK(step.right == marking.right[step.markingIndex]);
    FUZZ_CHECK(step.typed == answers[step.markingIndex]);
    FUZZ_CHECK(step.readable == ohmira::HoldsLeadingNumber(step.typed));
    if (!step.readable) FUZZ_CHECK(step.read == 0);
    // A box with no number to read, or too large to read, or right, holds no cause but a trap
    // in its text.
    if (!step.readable || !std::isfinite(step.read) || step.right) {
      FUZZ_CHECK(step.diagnosis == ohmira::CauseClass::None ||
                 (ohmira::ClassOf(step.cause.kind) == ohmira::CauseClass::Slip && !step.right));
    }
    FUZZ_CHECK(step.right == step.typeAs.empty());
    if (drawn && !step.right) {
      // "type it as " and a number that the marking takes.
      const std::string_view number = std::string_view(step.typeAs).substr(11);
      FUZZ_CHECK_TEXT(ohmira::InBand(ohmira::ReadLeadingNumber(number), step.exact), step.typeAs,
                      ohmira::fuzz::ValueText(step.exact));
    }
    const bool explained = step.diagnosis == ohmira::CauseClass::FollowsFrom;
    if (explained) ++follows;
    FUZZ_CHECK(step.startHere == (!started && !step.right && !explained));
    if (step.startHere) {
      FUZZ_CHECK_TEXT(
          solution.startLine == "Start here: " + step.symbol + " (" + step.quantityName + ").",
          solution.startLine, step.symbol);
    }
    FUZZ_CHECK(step.diagnosisLead == (step.diagnosisText.empty() ? "" : "Why:"));
    started = started || step.startHere;
  }
  FUZZ_CHECK(solution.followsFromOwn == follows);
  FUZZ_CHECK(started != solution.startLine.empty());
  FUZZ_CHECK(solution.given.size() == (circuit == ohmira::Circuit::Series ? 6u : 5u));
  FUZZ_CHECK(!ohmira::SummaryLine(solution).empty());
  return 0;
}
