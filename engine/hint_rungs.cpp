// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/hint_rungs.h"

#include <array>
#include <bit>
#include <cmath>
#include <string_view>

#include "engine/solutions.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

constexpr std::string_view kOhm = "\xCE\xA9";

// A box's hint. In `formula` and `values`, a name in braces stands for a value: on the left the
// box itself, always its symbol; on the right a given value (Vs, R1 to R5), written with the
// problem's value, or another box, written with the learner's own answer. `values` is the third
// rung's text where it differs from the formula's (a box that copies another's value).
struct BoxHint {
  std::string_view idea;
  std::string_view formula;
  std::string_view values = {};
};

#define TIMES " \xC3\x97 "
#define MINUS " \xE2\x88\x92 "

constexpr std::string_view kSeriesVoltageIdea =
    "The voltage across a resistor is the current through it times its resistance.";
constexpr std::string_view kSeriesCurrentIdea =
    "Nothing branches off in a series circuit, so the current through each resistor is the "
    "circuit's one current.";

constexpr BoxHint kSeriesHints[] = {
    {"In a series circuit the resistances simply add up to the total resistance.",
     "{RT} = {R1} + {R2} + {R3} + {R4} + {R5}"},
    {"In a series circuit the same current flows through every resistor.", "{I} = {Vs} / {RT}"},
    {kSeriesVoltageIdea, "{V1} = {I}" TIMES "{R1}"},
    {kSeriesCurrentIdea, "{I1} = {I}", "I1 = I, or I1 = {V1} / {R1}"},
    {kSeriesVoltageIdea, "{V2} = {I}" TIMES "{R2}"},
    {kSeriesCurrentIdea, "{I2} = {I}", "I2 = I, or I2 = {V2} / {R2}"},
    {kSeriesVoltageIdea, "{V3} = {I}" TIMES "{R3}"},
    {kSeriesCurrentIdea, "{I3} = {I}", "I3 = I, or I3 = {V3} / {R3}"},
    {kSeriesVoltageIdea, "{V4} = {I}" TIMES "{R4}"},
    {kSeriesCurrentIdea, "{I4} = {I}", "I4 = I, or I4 = {V4} / {R4}"},
    {kSeriesVoltageIdea, "{V5} = {I}" TIMES "{R5}"},
    {kSeriesCurrentIdea, "{I5} = {I}", "I5 = I, or I5 = {V5} / {R5}"},
    {"The power the source gives is its voltage times the current it drives.",
     "{TP} = {Vs}" TIMES "{I}"},
};

constexpr std::string_view kBranchVoltageIdea =
    "In a parallel circuit every branch has the whole source voltage across it.";
constexpr std::string_view kBranchCurrentIdea =
    "Each branch current is the branch's voltage divided by its resistance.";
constexpr std::string_view kBranchPowerIdea =
    "A resistor's power is the current through it times the voltage across it; in parallel that "
    "voltage is the source voltage.";

constexpr BoxHint kParallelHints[] = {
    {"In parallel the total resistance is less than the smallest resistance: add 1/R for "
     "each resistor, then divide 1 by the sum.",
     "{RT} = 1 / (1/{R1} + 1/{R2} + 1/{R3} + 1/{R4})"},
    {"The current from the source splits between the branches: the total current is all the "
     "branch currents added up.",
     "{IT} = {I1} + {I2} + {I3} + {I4}"},
    {"The total power is the total current times the source voltage.", "{PT} = {IT}" TIMES "{Vs}"},
    {kBranchVoltageIdea, "{V1} = {Vs}", "V1 = Vs: the voltage given for the source"},
    {kBranchCurrentIdea, "{I1} = {Vs} / {R1}"},
    {kBranchPowerIdea, "{P1} = {I1}" TIMES "{Vs}"},
    {kBranchVoltageIdea, "{V2} = {Vs}", "V2 = Vs: the voltage given for the source"},
    {kBranchCurrentIdea, "{I2} = {Vs} / {R2}"},
    {kBranchPowerIdea, "{P2} = {I2}" TIMES "{Vs}"},
    {kBranchVoltageIdea, "{V3} = {Vs}", "V3 = Vs: the voltage given for the source"},
    {kBranchCurrentIdea, "{I3} = {Vs} / {R3}"},
    {kBranchPowerIdea, "{P3} = {I3}" TIMES "{Vs}"},
    {kBranchVoltageIdea, "{V4} = {Vs}", "V4 = Vs: the voltage given for the source"},
    {kBranchCurrentIdea, "{I4} = {Vs} / {R4}"},
    {kBranchPowerIdea, "{P4} = {I4}" TIMES "{Vs}"},
};

constexpr std::string_view kPowerIdea =
    "A resistor's power is the voltage across it times the current through it.";
constexpr std::string_view kOhmsLawVoltageIdea =
    "The voltage across a resistor is the current through it times its resistance.";

constexpr BoxHint kCombinedHints[] = {
    {"First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series "
     "with them.",
     "{RT} = {R1} + Rp, where Rp = 1 / (1/{R2} + 1/R34) and R34 = {R3} + {R4}"},
    {"The source drives the total current through the total resistance: current is voltage "
     "divided by resistance.",
     "{It} = {Vs} / {RT}"},
    {"The total power is the source voltage times the total current.", "{Pt} = {Vs}" TIMES "{It}"},
    {kOhmsLawVoltageIdea, "{VR1} = {It}" TIMES "{R1}"},
    {"R1 is in series with the source: the whole current from the source flows through it.",
     "{IR1} = {It}", "IR1 = It, or IR1 = {VR1} / {R1}"},
    {kPowerIdea, "{PR1} = {VR1}" TIMES "{IR1}"},
    {"R2 and the branch R3 + R4 are in parallel, so they have the same voltage: the total "
     "current times their combined resistance Rp, or what R1 leaves of the source voltage.",
     "{VR2} = {It}" TIMES "Rp", "VR2 = {It}" TIMES "Rp, or VR2 = {Vs}" MINUS "{VR1}"},
    {"R2's current is the voltage across it divided by its resistance.", "{IR2} = {VR2} / {R2}"},
    {kPowerIdea, "{PR2} = {VR2}" TIMES "{IR2}"},
    {kOhmsLawVoltageIdea, "{VR3} = {IR3}" TIMES "{R3}"},
    {"The total current splits between R2 and the branch R3 + R4: the branch's current is the "
     "branch voltage divided by the branch's resistance, R3 + R4.",
     "{IR3} = {VR2} / R34, where R34 = {R3} + {R4}"},
    {kPowerIdea, "{PR3} = {VR3}" TIMES "{IR3}"},
    {kOhmsLawVoltageIdea, "{VR4} = {IR3}" TIMES "{R4}"},
    {"R3 and R4 are in series in one branch: the same current flows through both.", "{IR4} = {IR3}",
     "IR4 = IR3, or IR4 = {VR4} / {R4}"},
    {kPowerIdea, "{PR4} = {VR4}" TIMES "{IR4}"},
};

#undef TIMES
#undef MINUS

constexpr std::size_t kSeriesOrder[] = {0, 1, 2, 4, 6, 8, 10, 3, 5, 7, 9, 11, 12};
constexpr std::size_t kParallelOrder[] = {0, 3, 6, 9, 12, 4, 7, 10, 13, 1, 5, 8, 11, 14, 2};
constexpr std::size_t kCombinedOrder[] = {0, 1, 2, 3, 4, 6, 7, 10, 9, 12, 13, 5, 8, 11, 14};

std::span<const BoxHint> HintsOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return kSeriesHints;
    case Circuit::Parallel:
      return kParallelHints;
    case Circuit::SeriesParallel:
      return kCombinedHints;
  }
  return {};
}

// The formula's text without its braces.
std::string Symbols(std::string_view formula) {
  std::string text;
  text.reserve(formula.size());
  for (const char c : formula) {
    if (c != '{' && c != '}') text += c;
  }
  return text;
}

double ExactValue(Circuit circuit, const Problem& problem, std::size_t box) {
  auto pick = [box](const auto& solution) {
    // The fields are doubles in marking order.
    constexpr std::size_t kBoxes = sizeof solution / sizeof(double);
    return std::bit_cast<std::array<double, kBoxes>>(solution)[box];
  };
  switch (circuit) {
    case Circuit::Series:
      return pick(SolveSeries(problem));
    case Circuit::Parallel:
      return pick(SolveParallel(problem));
    case Circuit::SeriesParallel:
      break;
  }
  return pick(SolveSeriesParallel(problem));
}

}  // namespace

std::optional<HintRungs> BuildHintRungs(Circuit circuit, std::size_t markingIndex,
                                        const Problem& problem, std::span<const std::string> typed,
                                        const NumberSettings& settings) {
  const std::span<const BoxHint> hints = HintsOf(circuit);
  if (markingIndex >= hints.size()) return std::nullopt;
  const std::span<const QuantityInfo> quantities = Quantities(circuit);
  const BoxHint& hint = hints[markingIndex];
  const std::string_view unit = quantities[markingIndex].unit;
  // What the third rung must never show.
  const std::string result =
      QuantityText(ExactValue(circuit, problem, markingIndex), unit, settings);

  HintRungs rungs;
  rungs.idea = hint.idea;
  rungs.formula = Symbols(hint.formula);

  const std::string_view values = hint.values.empty() ? hint.formula : hint.values;
  const std::array<double, 6> r = {0,          problem.R1, problem.R2,
                                   problem.R3, problem.R4, static_cast<double>(problem.R5)};
  std::string& text = rungs.withValues;
  std::string_view rest = values;
  bool leftSide = hint.values.empty();  // a third rung of its own starts with its own symbol
  while (!rest.empty()) {
    const std::size_t open = rest.find('{');
    const std::size_t close = open == std::string_view::npos ? open : rest.find('}', open);
    if (close == std::string_view::npos) {
      text += rest;
      break;
    }
    text += rest.substr(0, open);
    const std::string_view name = rest.substr(open + 1, close - open - 1);
    rest.remove_prefix(close + 1);
    if (leftSide) {
      leftSide = false;
      text += name;
      continue;
    }
    std::string value;
    if (name == "Vs") {
      value = QuantityText(problem.SourceV, "V", settings);
    } else if (name.size() == 2 && name[0] == 'R' && name[1] >= '1' && name[1] <= '5') {
      value = QuantityText(r[static_cast<std::size_t>(name[1] - '0')], kOhm, settings);
    } else {
      for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (quantities[i].symbol != name || i >= typed.size()) continue;
        if (!HoldsLeadingNumber(typed[i])) break;
        const double own = ReadLeadingNumber(typed[i]);
        if (std::isfinite(own)) value = QuantityText(own, quantities[i].unit, settings);
        break;
      }
    }
    // A value the learner typed elsewhere (or, by chance, a given one) may show just as the
    // result would: the symbol, then.
    text += value.empty() || value == result ? std::string(name) : value;
  }
  return rungs;
}

std::string HintRung(Circuit circuit, std::size_t markingIndex, int rung, const Problem& problem,
                     std::span<const std::string> typed, const NumberSettings& settings) {
  if (rung < 1 || rung > kHintRungCount) return {};
  std::optional<HintRungs> rungs = BuildHintRungs(circuit, markingIndex, problem, typed, settings);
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
  switch (circuit) {
    case Circuit::Series:
      return kSeriesOrder;
    case Circuit::Parallel:
      return kParallelOrder;
    case Circuit::SeriesParallel:
      return kCombinedOrder;
  }
  return {};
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
