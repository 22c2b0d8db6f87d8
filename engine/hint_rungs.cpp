// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/hint_rungs.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/circuit_formulas.h"
#include "engine/solutions.h"
#include "engine/wording.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

using namespace formulas;

// A box's hint: the idea in words, and which of the box's formulas in the worked solution's
// table the second and third rungs give. A formula that copies one value (I1 = I) is told in
// symbols on the third rung, then `alsoFormula` with values; `where` is a result on the way the
// formula names (R34), told after it.
struct BoxHint {
  const char* idea;
  int formula = 0;
  int alsoFormula = -1;
  int where = -1;
};

constexpr const char* kSeriesVoltageIdea = QT_TRANSLATE_NOOP(
    "Hints", "The voltage across a resistor is the current through it times its resistance.");
constexpr const char* kSeriesCurrentIdea =
    QT_TRANSLATE_NOOP("Hints",
                      "Nothing branches off in a series circuit, so the current through each "
                      "resistor is the circuit's one current.");

// In marking order. A series Ik is the circuit's current (its second formula), or its voltage
// over its resistance.
constexpr BoxHint kSeriesHints[] = {
    {QT_TRANSLATE_NOOP(
        "Hints", "In a series circuit the resistances simply add up to the total resistance.")},
    {QT_TRANSLATE_NOOP("Hints",
                       "In a series circuit the same current flows through every resistor.")},
    {kSeriesVoltageIdea},
    {kSeriesCurrentIdea, 1, 0},
    {kSeriesVoltageIdea},
    {kSeriesCurrentIdea, 1, 0},
    {kSeriesVoltageIdea},
    {kSeriesCurrentIdea, 1, 0},
    {kSeriesVoltageIdea},
    {kSeriesCurrentIdea, 1, 0},
    {kSeriesVoltageIdea},
    {kSeriesCurrentIdea, 1, 0},
    {QT_TRANSLATE_NOOP("Hints",
                       "The power the source gives is its voltage times the current it drives.")},
};

constexpr const char* kBranchVoltageIdea = QT_TRANSLATE_NOOP(
    "Hints", "In a parallel circuit every branch has the whole source voltage across it.");
constexpr const char* kBranchCurrentIdea = QT_TRANSLATE_NOOP(
    "Hints", "Each branch current is the branch's voltage divided by its resistance.");
constexpr const char* kBranchPowerIdea =
    QT_TRANSLATE_NOOP("Hints",
                      "A resistor's power is the current through it times the voltage across it; "
                      "in parallel that voltage is the source voltage.");

constexpr BoxHint kParallelHints[] = {
    {QT_TRANSLATE_NOOP("Hints",
                       "In parallel the total resistance is less than the smallest resistance: "
                       "add 1/R for each resistor, then divide 1 by the sum.")},
    {QT_TRANSLATE_NOOP("Hints",
                       "The current from the source splits between the branches: the total "
                       "current is all the branch currents added up.")},
    {QT_TRANSLATE_NOOP("Hints", "The total power is the total current times the source voltage.")},
    {kBranchVoltageIdea},
    {kBranchCurrentIdea},
    {kBranchPowerIdea},
    {kBranchVoltageIdea},
    {kBranchCurrentIdea},
    {kBranchPowerIdea},
    {kBranchVoltageIdea},
    {kBranchCurrentIdea},
    {kBranchPowerIdea},
    {kBranchVoltageIdea},
    {kBranchCurrentIdea},
    {kBranchPowerIdea},
};

constexpr const char* kPowerIdea = QT_TRANSLATE_NOOP(
    "Hints", "A resistor's power is the voltage across it times the current through it.");

constexpr BoxHint kSeriesParallelHints[] = {
    {QT_TRANSLATE_NOOP("Hints",
                       "First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, "
                       "which is in series with them.")},
    {QT_TRANSLATE_NOOP("Hints",
                       "The source drives the total current through the total resistance: "
                       "current is voltage divided by resistance.")},
    {QT_TRANSLATE_NOOP("Hints", "The total power is the source voltage times the total current.")},
    {kSeriesVoltageIdea},
    {QT_TRANSLATE_NOOP("Hints",
                       "R1 is in series with the source: the whole current from the source flows "
                       "through it."),
     0, 1},
    {kPowerIdea},
    {QT_TRANSLATE_NOOP("Hints",
                       "R2 and the branch R3 + R4 are in parallel, so they have the same voltage: "
                       "the total current times their combined resistance Rp, or what R1 leaves "
                       "of the source voltage."),
     0, 1},
    {QT_TRANSLATE_NOOP("Hints",
                       "R2's current is the voltage across it divided by its resistance.")},
    {kPowerIdea},
    {kSeriesVoltageIdea},
    {QT_TRANSLATE_NOOP("Hints",
                       "The total current splits between R2 and the branch R3 + R4: the branch's "
                       "current is the branch voltage divided by the branch's resistance, "
                       "R3 + R4."),
     0, -1, kR34},
    {kPowerIdea},
    {kSeriesVoltageIdea},
    {QT_TRANSLATE_NOOP("Hints",
                       "R3 and R4 are in series in one branch: the same current flows through "
                       "both."),
     0, 1},
    {kPowerIdea},
};

std::span<const BoxHint> HintsOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return kSeriesHints;
    case Circuit::Parallel:
      return kParallelHints;
    case Circuit::SeriesParallel:
      return kSeriesParallelHints;
  }
  return {};
}

const CompiledStep* StepOf(Circuit circuit, std::size_t box) {
  for (const CompiledStep& step : CompiledSteps(circuit))
    if (step.box == box) return &step;
  return nullptr;
}

// A formula whose right-hand side is one value, which it copies: I1 = I, V1 = Vs.
const Piece* CopiedValue(const CompiledFormula& formula) {
  const std::vector<Piece>& pieces = formula.pieces;
  if (pieces.size() != 3 || pieces[1].kind != Piece::Text || pieces[2].kind == Piece::Text)
    return nullptr;
  return &pieces[2];
}

// The third rung's texts: given values with the problem's values, other boxes with the
// learner's own answers; a result on the way (R34, Rp) is the learner's to work out, and stays a
// symbol, as does every value that would show just as the box's result.
class ValuesWriter {
 public:
  ValuesWriter(Circuit circuit, const Problem& problem, std::span<const std::string> typed,
               const NumberSettings& settings, std::string result, std::string voltage)
      : voltage_(std::move(voltage)),
        quantities_(Quantities(circuit)),
        given_(GivenInputs(problem)),
        typed_(typed),
        settings_(settings),
        result_(std::move(result)) {}

  // The formula in symbols as the language writes them (UR1 for VR1 in German).
  std::string Symbols(const CompiledFormula& formula) const {
    std::string text;
    AppendShownSymbols(text, formula.symbols, voltage_);
    return text;
  }

  std::string Write(const CompiledFormula& formula) const {
    std::string text;
    for (const Piece& piece : formula.pieces) {
      std::string value;
      if (piece.kind == Piece::Given && piece.index == kVs) {
        value = QuantityText(given_.vs, "V", settings_);
      } else if (piece.kind == Piece::Given && piece.index >= kR1 && piece.index <= kR5) {
        value = QuantityText(GivenValueOf(given_, piece.index), kOhm, settings_);
      } else if (piece.kind == Piece::Box) {
        const auto box = static_cast<std::size_t>(piece.index);
        if (box < typed_.size() && HoldsLeadingNumber(typed_[box])) {
          const double own = ReadLeadingNumber(typed_[box]);
          if (std::isfinite(own)) value = QuantityText(own, quantities_[box].unit, settings_);
        }
      }
      if (value.empty() || value == result_)
        AppendShownSymbols(text, piece.text, voltage_);
      else
        text += value;
    }
    return text;
  }

 private:
  std::string voltage_;
  std::span<const QuantityInfo> quantities_;
  Inputs given_;
  std::span<const std::string> typed_;
  const NumberSettings& settings_;
  std::string result_;
};

}  // namespace

std::optional<HintRungs> BuildHintRungs(Circuit circuit, std::size_t markingIndex,
                                        const Problem& problem, std::span<const std::string> typed,
                                        const NumberSettings& settings, const Wording& words) {
  const std::span<const BoxHint> hints = HintsOf(circuit);
  if (markingIndex >= hints.size()) return std::nullopt;
  const CompiledStep* step = StepOf(circuit, markingIndex);
  const BoxHint& hint = hints[markingIndex];
  if (step == nullptr || static_cast<std::size_t>(hint.formula) >= step->formulas.size())
    return std::nullopt;
  const CompiledFormula& formula = step->formulas[static_cast<std::size_t>(hint.formula)];
  // What the third rung must never show.
  const std::vector<double> exact = ExpectedValues(circuit, problem);
  const ValuesWriter values(
      circuit, problem, typed, settings,
      QuantityText(exact[markingIndex], Quantities(circuit)[markingIndex].unit, settings),
      VoltageLetter(words));

  HintRungs rungs;
  rungs.idea = words.Words("Hints", hint.idea);
  rungs.formula = values.Symbols(formula);
  const Piece* copied = CopiedValue(formula);
  // A branch voltage that is the source's is told without its number, which is the result.
  if (copied != nullptr && copied->kind == Piece::Given && copied->index == kVs)
    rungs.withValues =
        Filled(words.Words("Hints", QT_TRANSLATE_NOOP("Hints",
                                                      "{formula}: the voltage given for "
                                                      "the source")),
               {{"{formula}", rungs.formula}});
  else
    rungs.withValues = copied != nullptr ? rungs.formula : values.Write(formula);
  if (hint.where >= 0) {
    const CompiledFormula& onTheWay = *OnTheWayFormula(hint.where);
    const char* where = QT_TRANSLATE_NOOP("Hints", "{formula}, where {result}");
    rungs.formula = Filled(words.Words("Hints", where),
                           {{"{formula}", rungs.formula}, {"{result}", values.Symbols(onTheWay)}});
    rungs.withValues = Filled(words.Words("Hints", where), {{"{formula}", rungs.withValues},
                                                            {"{result}", values.Write(onTheWay)}});
  }
  if (hint.alsoFormula >= 0) {
    const CompiledFormula& also = step->formulas[static_cast<std::size_t>(hint.alsoFormula)];
    rungs.withValues =
        Filled(words.Words("Hints", QT_TRANSLATE_NOOP("Hints", "{formula}, or {other}")),
               {{"{formula}", rungs.withValues}, {"{other}", values.Write(also)}});
  }
  return rungs;
}

std::string HintRung(Circuit circuit, std::size_t markingIndex, int rung, const Problem& problem,
                     std::span<const std::string> typed, const NumberSettings& settings,
                     const Wording& words) {
  if (rung < 1 || rung > kHintRungCount) return {};
  std::optional<HintRungs> rungs =
      BuildHintRungs(circuit, markingIndex, problem, typed, settings, words);
  if (!rungs) return {};
  switch (rung) {
    case 1:
      return std::move(rungs->idea);
    case 2:
      return std::move(rungs->formula);
    default:
      return std::move(rungs->withValues);
  }
}

std::span<const std::size_t> WorkingOrder(Circuit circuit) {
  static const std::array<std::vector<std::size_t>, 3> orders = [] {
    std::array<std::vector<std::size_t>, 3> each;
    for (const Circuit exercise : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel})
      for (const CompiledStep& step : CompiledSteps(exercise))
        each[static_cast<std::size_t>(exercise)].push_back(step.box);
    return each;
  }();
  const auto index = static_cast<std::size_t>(circuit);
  return index < orders.size() ? std::span<const std::size_t>(orders[index])
                               : std::span<const std::size_t>();
}

std::optional<std::size_t> BoxToHint(Circuit circuit, std::span<const std::string> typed,
                                     std::span<const bool> right) {
  for (const std::size_t box : WorkingOrder(circuit)) {
    const bool empty = box >= typed.size() || !HoldsLeadingNumber(typed[box]);
    const bool wrong = box < right.size() && !right[box];
    if (empty || wrong) return box;
  }
  return std::nullopt;
}

}  // namespace ohmira
