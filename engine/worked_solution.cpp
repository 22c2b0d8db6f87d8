// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/worked_solution.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/cause_catalogue.h"
#include "engine/circuit_formulas.h"
#include "engine/marking.h"
#include "engine/wording.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

using namespace formulas;

// The quiz's words quote numbers as they are to be typed.
const NumberSettings kFullStop{};

// One check's worked solution, built step by step: the answers are read once, and every value a
// formula shows is written once.
class SolutionBuilder {
 public:
  SolutionBuilder(Circuit circuit, const Problem& problem, std::span<const std::string> typed,
                  std::span<const BoxDiagnosis> diagnoses, const NumberSettings& settings,
                  const Wording& words)
      : circuit_(circuit),
        typed_(typed),
        diagnoses_(diagnoses),
        settings_(settings),
        words_(words),
        tables_(TablesOf(circuit)),
        boxes_(tables_.quantities.size()),
        exact_(ExactValues(circuit, problem)),
        given_(GivenInputs(problem)),
        voltage_(VoltageLetter(words)),
        joints_(JointsIn(words)),
        orWord_(joints_.orWord) {}

  WorkedSolution Build() {
    ReadAnswers();
    WorkedSolution solution;
    solution.boxes = static_cast<int>(boxes_);
    solution.right = static_cast<int>(std::count_if(diagnoses_.begin(), diagnoses_.end(),
                                                    [](const BoxDiagnosis& d) { return d.right; }));
    solution.given = GivenLines();
    solution.steps.reserve(boxes_);
    for (const CompiledStep& entry : CompiledSteps(circuit_)) {
      WorkedStep& step = solution.steps.emplace_back();
      WriteBasics(entry.box, step);
      WriteFormulas(entry, step);
      Diagnose(step);
      step.subResults = SubResults(entry.box);
      if (step.diagnosis == CauseClass::FollowsFrom) ++solution.followsFromOwn;
      PlaceStart(step);
      if (step.startHere) {
        solution.startLine =
            Filled(Say(QT_TRANSLATE_NOOP("Worked solution", "Start here: {symbol} ({quantity}).")),
                   {{"{symbol}", step.symbol}, {"{quantity}", step.quantityName}});
      }
    }
    // Every later formula has taken its values' texts; each step now keeps its own.
    for (WorkedStep& step : solution.steps) {
      step.exactText = std::move(exactTexts_[step.markingIndex]);
    }
    return solution;
  }

 private:
  // The learner's own values as the check read them, the exact one standing in where a box holds
  // nothing to read.
  void ReadAnswers() {
    own_ = exact_;
    for (const BoxDiagnosis& d : diagnoses_) {
      if (d.box >= boxes_) continue;
      read_[d.box] = d.read;
      readable_[d.box] = d.readable;
      right_[d.box] = d.right;
      ownUsable_[d.box] = d.readable && std::isfinite(d.read);
      if (ownUsable_[d.box]) own_[d.box] = d.read;
    }
    for (std::size_t i = 0; i < boxes_; ++i) {
      exactTexts_[i] = QuantityText(exact_[i], tables_.quantities[i].unit, settings_);
    }
  }

  // What the step shows of the box and of the learner's answer, before any diagnosis: written
  // into the step in place, as a step is large to move.
  void WriteBasics(std::size_t box, WorkedStep& step) {
    const QuantityInfo& quantity = tables_.quantities[box];
    step.markingIndex = box;
    step.symbol = quantity.symbol;
    if (voltage_ != "V") step.symbol = ShownSymbol(quantity.symbol, words_);
    step.quantityName = words_.Words("Quantities", quantity.name.data());
    step.exact = exact_[box];
    if (box < typed_.size()) step.typed = typed_[box];
    step.readable = readable_[box];
    step.read = read_[box];
    if (ownUsable_[box]) {
      step.readText = OwnText(box);
    } else if (readable_[box]) {
      step.readText = QuantityText(read_[box], quantity.unit, settings_);
    }
    step.right = right_[box];
  }

  // The step's formulas in symbols and with the exact values.
  void WriteFormulas(const CompiledStep& entry, WorkedStep& step) {
    step.formula = ShownStepFormula(entry, voltage_, joints_);
    std::string& withValues = step.formulaWithValues;
    withValues.reserve(2 * step.formula.size());
    std::size_t firstLength = 0;  // of the first formula's text with values
    for (const CompiledFormula& formula : entry.formulas) {
      if (!formula.shown) continue;
      const std::size_t start = withValues.size();
      if (start != 0) withValues += orWord_;
      WriteWithValues(formula, withValues);
      // Two ways to the same numbers (I1 = Vs / R1, I1 = V1 / R1) show them once.
      if (start == 0) {
        firstLength = withValues.size();
      } else if (std::string_view(withValues).substr(start + orWord_.size()) ==
                 std::string_view(withValues).substr(0, firstLength)) {
        withValues.resize(start);
      }
    }
  }

  // Appends one formula with the exact values to `withValues`.
  void WriteWithValues(const CompiledFormula& formula, std::string& withValues) {
    WriteWithValues(formula.pieces, withValues);
  }
  void WriteWithValues(std::span<const Piece> pieces, std::string& withValues) {
    for (const Piece& piece : pieces) {
      switch (piece.kind) {
        case Piece::Text:
          AppendShownSymbols(withValues, JointShown(piece.text, joints_), voltage_);
          break;
        case Piece::Given:
          withValues += GivenText(piece.index);
          break;
        case Piece::Box:
          withValues += exactTexts_[static_cast<std::size_t>(piece.index)];
          break;
      }
    }
  }

  // The check's one diagnosis of the box, in words: its cause and its sense check.
  void Diagnose(WorkedStep& step) {
    if (step.markingIndex >= diagnoses_.size()) return;
    const BoxDiagnosis& found = diagnoses_[step.markingIndex];
    step.cause = found;
    step.diagnosis = CauseClassOf(found);
    step.diagnosisText = CauseText(found, circuit_, settings_, words_);
    if (!step.diagnosisText.empty())
      step.diagnosisLead = Say(QT_TRANSLATE_NOOP("Worked solution", "Why:"));
    step.senseCheck = SenseText(found, circuit_, settings_, words_);
  }

  // The source and each resistance, stated once before the steps.
  std::vector<GivenLine> GivenLines() {
    std::vector<GivenLine> lines;
    const int last = circuit_ == Circuit::Series ? kR5 : kR4;
    lines.reserve(static_cast<std::size_t>(last - kVs + 1));
    for (int index = kVs; index <= last; ++index) {
      GivenLine& line = lines.emplace_back();
      line.symbol = index == kVs ? ShownSymbol("Vs", words_)
                                 : std::string(1, 'R').append(1, static_cast<char>('0' + index));
      line.value = GivenValueOf(index);
      line.valueText = GivenText(index);
      if (index == kVs)
        line.note = Say(QT_TRANSLATE_NOOP("Worked solution", "the source (V1 on the drawing)"));
      line.text.reserve(line.symbol.size() + 3 + line.valueText.size() + 2 + line.note.size());
      line.text.append(line.symbol).append(" = ").append(line.valueText);
      if (!line.note.empty()) line.text.append(", ").append(line.note);
    }
    return lines;
  }

  // The series-parallel RT in three results: the branch R34, the parallel part Rp, then RT.
  std::vector<SubResult> SubResults(std::size_t box) {
    if (circuit_ != Circuit::SeriesParallel || box != series_parallel::RT) return {};
    // Resistances only: no symbol here changes with the language.
    std::vector<SubResult> results;
    for (const int given : {kR34, kRp}) {
      const CompiledFormula& formula = *OnTheWayFormula(given);
      SubResult& result = results.emplace_back();
      result.symbol = formula.pieces.front().text;
      result.formula = formula.symbols;
      WriteWithValues(formula, result.formulaWithValues);
      result.value = GivenValueOf(given);
      result.valueText = GivenText(given);
    }
    // The step's own formula, without the results on the way that it names.
    const auto& steps = CompiledSteps(circuit_);
    const CompiledFormula& formula =
        std::find_if(steps.begin(), steps.end(), [box](const CompiledStep& each) {
          return each.box == box;
        })->formulas.front();
    SubResult& result = results.emplace_back();
    result.symbol = tables_.quantities[box].symbol;
    const std::span<const Piece> own(formula.pieces.data(), formula.ownPieces);
    for (const Piece& piece : own) result.formula += piece.text;
    WriteWithValues(own, result.formulaWithValues);
    result.value = exact_[box];
    result.valueText = exactTexts_[box];
    return results;
  }

  // The first wrong box that no earlier wrong answer explains starts the work; every wrong box
  // tells what to type.
  void PlaceStart(WorkedStep& step) {
    if (step.right) return;
    step.typeAs = Filled(Say(QT_TRANSLATE_NOOP("Worked solution", "type it as {value}")),
                         {{"{value}", TypeAsText(step.exact)}});
    if (!startFound_ && step.diagnosis != CauseClass::FollowsFrom) {
      step.startHere = true;
      startFound_ = true;
    }
  }

  double GivenValueOf(int index) const { return formulas::GivenValueOf(given_, index); }

  // Written when first asked for and kept; an empty text means not yet written. The reference
  // stays valid because the array does not grow.
  const std::string& GivenText(int index) {
    std::string& text = givenTexts_[static_cast<std::size_t>(index)];
    if (text.empty())
      text = QuantityText(GivenValueOf(index), index == kVs ? "V" : kOhm, settings_);
    return text;
  }

  // To be called only for a usable box: elsewhere own_ holds the exact value, which would then be
  // shown as the learner's.
  const std::string& OwnText(std::size_t box) {
    if (ownTexts_[box].empty()) {
      ownTexts_[box] = QuantityText(own_[box], tables_.quantities[box].unit, settings_);
    }
    return ownTexts_[box];
  }

  const Circuit circuit_;
  const std::span<const std::string> typed_;
  const std::span<const BoxDiagnosis> diagnoses_;
  // The marked text in the solution's language.
  std::string Say(const char* source) const { return words_.Words("Worked solution", source); }

  const NumberSettings& settings_;
  const Wording& words_;
  const CircuitTables tables_;
  const std::size_t boxes_;
  const std::array<double, kMostBoxes> exact_;
  const Inputs given_;
  const std::string voltage_;   // the letter of a voltage's symbol in the solution's language
  const FormulaJoints joints_;  // the language's words between a formula's parts
  const std::string orWord_;    // between two ways to a box

  std::array<double, kMostBoxes> own_{};
  std::array<bool, kMostBoxes> readable_{};
  std::array<bool, kMostBoxes> ownUsable_{};  // readable, and no infinity
  std::array<bool, kMostBoxes> right_{};
  std::array<double, kMostBoxes> read_{};
  // Filled on demand by GivenText, as is ownTexts_ by OwnText; exactTexts_ is filled at once by
  // ReadAnswers.
  std::array<std::string, kGivenValues> givenTexts_;
  std::array<std::string, kMostBoxes> exactTexts_;
  std::array<std::string, kMostBoxes> ownTexts_;
  // Set by the first step that qualifies, so that no later one is marked as the start.
  bool startFound_ = false;
};

std::string IntegerText(int value) {
  std::array<char, 16> text;
  // to_chars writes no terminating zero, so the pointer it returns marks the end of the text; the
  // array need not be cleared first.
  return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

}  // namespace

std::span<const QuantityInfo> Quantities(Circuit circuit) {
  return formulas::TablesOf(circuit).quantities;
}

WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   const NumberSettings& settings, const Wording& words) {
  const std::vector<BoxDiagnosis> diagnoses = DiagnoseCheck(circuit, problem, typed, settings);
  return BuildWorkedSolution(circuit, problem, typed, diagnoses, settings, words);
}

WorkedSolution BuildWorkedSolution(Circuit circuit, const Problem& problem,
                                   std::span<const std::string> typed,
                                   std::span<const BoxDiagnosis> diagnoses,
                                   const NumberSettings& settings, const Wording& words) {
  return SolutionBuilder(circuit, problem, typed, diagnoses, settings, words).Build();
}

CauseClass CauseClassOf(const BoxDiagnosis& diagnosis) {
  if (diagnosis.right) return CauseClass::None;
  const CauseClass shown = ClassOf(diagnosis.kind);
  return shown == CauseClass::Unknown ? CauseClass::None : shown;
}

// Returns one entry for every formula, hidden ones included, in working order and within a step in
// table order. All are worked from the same `boxes`, which are in marking order.
std::vector<FormulaValue> EvaluateStepFormulas(Circuit circuit, const Problem& problem,
                                               std::span<const double> boxes) {
  std::array<double, kMostBoxes> values{};
  // Missing boxes count as 0 and surplus ones are dropped, so a short span can lead to divisions
  // by zero and infinite or undefined results.
  std::copy_n(boxes.begin(), std::min(boxes.size(), values.size()), values.begin());
  Inputs inputs = GivenInputs(problem);
  inputs.box = values.data();
  std::vector<FormulaValue> formulas;
  for (const CompiledStep& step : CompiledSteps(circuit)) {
    for (const CompiledFormula& formula : step.formulas) {
      formulas.push_back({step.box, formula.symbols, formula.evaluate(inputs)});
    }
  }
  return formulas;
}

std::vector<MisconceptionAnswer> MisconceptionAnswers(Circuit circuit, const Problem& problem,
                                                      const Wording& words) {
  const std::array<double, kMostBoxes> exact = ExactValues(circuit, problem);
  Inputs inputs = GivenInputs(problem);
  inputs.box = exact.data();
  std::vector<MisconceptionAnswer> answers;
  for (const Misconception& misconception : TablesOf(circuit).misconceptions) {
    const auto box = static_cast<std::size_t>(misconception.box);
    const double value = misconception.evaluate(inputs);
    if (!std::isfinite(value) || InBand(value, exact[box])) continue;
    BoxDiagnosis diagnosis;
    diagnosis.box = box;
    diagnosis.expected = exact[box];
    diagnosis.read = value;
    diagnosis.kind = CauseKind::Misconception;
    diagnosis.misconception = misconception.id;
    diagnosis.part = misconception.part;
    diagnosis.causeValue = value;
    answers.push_back({box, value, CauseText(diagnosis, circuit, kFullStop, words),
                       "misconception:" + std::string(misconception.id)});
  }
  return answers;
}

std::string SummaryLine(const WorkedSolution& solution, const Wording& words) {
  const char* text =
      solution.followsFromOwn == 1
          ? QT_TRANSLATE_NOOP("Worked solution",
                              "{right} of {boxes} right; 1 more follows from your own earlier "
                              "answers.")
      : solution.followsFromOwn > 1
          ? QT_TRANSLATE_NOOP("Worked solution",
                              "{right} of {boxes} right; {follows} more follow from your own "
                              "earlier answers.")
          : QT_TRANSLATE_NOOP("Worked solution", "{right} of {boxes} right.");
  return Filled(words.Words("Worked solution", text),
                {{"{right}", IntegerText(solution.right)},
                 {"{boxes}", IntegerText(solution.boxes)},
                 {"{follows}", IntegerText(solution.followsFromOwn)}});
}

}  // namespace ohmira
