// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/diagnosis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/answer_hints.h"
#include "engine/circuit_formulas.h"
#include "engine/marking.h"
#include "numtext/number_text.h"

namespace ohmira {

using namespace formulas;

namespace {

constexpr std::string_view kMisconceptionPrefix = "misconception:";
constexpr std::string_view kFollowsPrefix = "follows";

// The keys of the kinds that need no parameter, as stored and exported.
struct KindKey {
  CauseKind kind;
  std::string_view key;
};
constexpr KindKey kKindKeys[] = {
    {CauseKind::InvisibleCharacter, "slip:invisible-character"},
    {CauseKind::NoBreakSpace, "slip:no-break-space"},
    {CauseKind::ThousandsSeparator, "slip:thousands-separator"},
    {CauseKind::DecimalComma, "slip:comma"},
    {CauseKind::UnreadPrefix, "slip:unread-letter"},
    {CauseKind::WrongPrefix, "slip:wrong-prefix"},
    {CauseKind::ExponentSign, "slip:exponent-sign"},
    {CauseKind::Expression, "slip:expression"},
    {CauseKind::SignSlip, "slip:sign"},
    {CauseKind::DecimalPoint, "slip:decimal-point"},
    {CauseKind::PrefixFactor, "slip:prefix"},
    {CauseKind::PowerOfTen, "slip:power-of-ten"},
    {CauseKind::RoundedEarly, "slip:rounded-early"},
    {CauseKind::UnknownCause, "unknown"},
};

// The right value kept to `figures` significant figures.
double Rounded(double value, int figures) {
  if (value == 0 || !std::isfinite(value)) return value;
  const double magnitude = std::floor(std::log10(std::fabs(value)));
  const double scale = std::pow(10.0, static_cast<double>(figures - 1) - magnitude);
  return std::round(value * scale) / scale;
}

bool SameNumber(double a, double b) {
  return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// The total current's box, the same in the parallel and series-parallel exercises.
constexpr std::size_t kTotalCurrent = parallel::IT;

bool IsBranchCurrent(Circuit circuit, std::size_t box) {
  if (circuit == Circuit::Parallel)
    return box >= static_cast<std::size_t>(parallel::I(1)) && (box - parallel::I(1)) % 3 == 0;
  if (circuit == Circuit::SeriesParallel)
    return box >= static_cast<std::size_t>(series_parallel::I(2)) &&
           (box - series_parallel::I(2)) % 3 == 0;
  return false;
}

class CheckDiagnoser {
 public:
  CheckDiagnoser(Circuit circuit, const Problem& problem, std::span<const std::string> typed,
                 const NumberSettings& settings)
      : circuit_(circuit),
        typed_(typed),
        settings_(settings),
        tables_(TablesOf(circuit)),
        boxes_(tables_.quantities.size()),
        exact_(ExactValues(circuit, problem)),
        marking_(MarkAnswers(typed, std::span<const double>(exact_.data(), boxes_))),
        given_(GivenInputs(problem)) {}

  std::vector<BoxDiagnosis> Diagnose() {
    ReadAnswers();
    std::vector<BoxDiagnosis> result(boxes_);
    for (std::size_t box = 0; box < boxes_; ++box) {
      BoxDiagnosis& d = result[box];
      d.box = box;
      d.right = marking_.right[box];
      d.readable = readable_[box];
      d.read = read_[box];
      d.expected = exact_[box];
    }
    // In working order, as the credit reads earlier answers; every box's own value is known
    // before, so the order only keeps the work alike to the worked solution's.
    for (const CompiledStep& step : CompiledSteps(circuit_)) {
      BoxDiagnosis& d = result[step.box];
      DiagnoseBox(step, d);
      if (!d.right && usable_[step.box]) SenseCheck(d);
    }
    return result;
  }

 private:
  void ReadAnswers() {
    own_ = exact_;
    for (std::size_t i = 0; i < boxes_ && i < typed_.size(); ++i) {
      const LeadingNumber& found = scans_[i] = ScanLeadingNumber(typed_[i]);
      read_[i] = found.value;
      readable_[i] = found.anyDigit;
      usable_[i] = readable_[i] && std::isfinite(read_[i]);
      if (usable_[i]) own_[i] = read_[i];
    }
  }

  // Causes in the order of their weight: a text that reads right once mended (the learner meant
  // the right value), then a right method from the learner's own answers, then a known wrong
  // formula (with a slip that gives the same value as a second possibility only), then the
  // slips of the number alone. A cause is named only when it gives the typed value.
  void DiagnoseBox(const CompiledStep& step, BoxDiagnosis& d) {
    const std::size_t box = step.box;
    TextDiagnosis text = TextDiagnosis::None;
    if (box < typed_.size()) text = DiagnoseTypedText(typed_[box], scans_[box], settings_, d);
    if (text == TextDiagnosis::Found || d.right || !usable_[box]) return;
    if (CreditFrom(step, d)) return;
    if (MisconceptionOf(box, d)) {
      BoxDiagnosis slip = d;
      if (text != TextDiagnosis::CutShort && DiagnoseNumberSlip(typed_[box], scans_[box], slip)) {
        d.alsoKind = slip.kind;
        d.alsoPowerOfTen = slip.powerOfTen;
      }
      return;
    }
    // A reading cut short holds no slip of the part read.
    if (text == TextDiagnosis::CutShort) return;
    if (RoundedTooEarly(d)) return;
    if (d.read < 0 && InBand(-d.read, d.expected)) {
      d.kind = CauseKind::SignSlip;
      d.causeValue = -d.read;
      return;
    }
    DiagnoseNumberSlip(typed_[box], scans_[box], d);
  }

  // Right method: a right formula of the box, worked with some of its inputs the learner's
  // values and the rest exact, lands in the band of the typed value, and at least one of the
  // learner's values taken is wrong. The mixes with the most of the learner's values are tried
  // first.
  bool CreditFrom(const CompiledStep& step, BoxDiagnosis& d) {
    for (const CompiledFormula& formula : step.formulas) {
      const std::vector<std::size_t>& inputs = formula.boxInputs;
      const auto count = static_cast<unsigned>(inputs.size());
      if (count == 0 || count > kMostMixedInputs) continue;
      unsigned usable = 0, wrong = 0;  // masks over the inputs
      for (unsigned i = 0; i < count; ++i) {
        if (usable_[inputs[i]]) usable |= 1u << i;
        if (usable_[inputs[i]] && !marking_.right[inputs[i]]) wrong |= 1u << i;
      }
      if (wrong == 0) continue;
      std::array<double, kMostBoxes> mixed = exact_;
      Inputs x = given_;
      x.box = mixed.data();
      for (int taken = static_cast<int>(count); taken >= 1; --taken) {
        for (unsigned mask = 1; mask < (1u << count); ++mask) {
          if (std::popcount(mask) != taken || (mask & ~usable) != 0 || (mask & wrong) == 0)
            continue;
          for (unsigned i = 0; i < count; ++i)
            mixed[inputs[i]] = (mask >> i & 1u) != 0 ? own_[inputs[i]] : exact_[inputs[i]];
          const double value = formula.evaluate(x);
          if (!InBand(d.read, value)) continue;
          d.kind = CauseKind::FollowsFrom;
          d.formula = formula.symbols;
          d.causeValue = value;
          for (unsigned i = 0; i < count; ++i)
            if ((mask & wrong) >> i & 1u) {
              d.followsFrom.push_back(inputs[i]);
              d.followsValues.push_back(own_[inputs[i]]);
            }
          return true;
        }
      }
    }
    return false;
  }

  // The known wrong formula that gives the typed value, worked from the exact values or from the
  // learner's own. A wrong formula may name the box itself (1 / RT): that is its right value.
  bool MisconceptionOf(std::size_t box, BoxDiagnosis& d) {
    own_[box] = exact_[box];
    Inputs exact = given_, own = given_;
    exact.box = exact_.data();
    own.box = own_.data();
    bool found = false;
    for (const Misconception& misconception : tables_.misconceptions) {
      if (static_cast<std::size_t>(misconception.box) != box) continue;
      if (ClaimMisconception(d, misconception.evaluate(exact), misconception.evaluate(own),
                             misconception.id, misconception.part)) {
        found = true;
        break;
      }
    }
    own_[box] = read_[box];
    return found;
  }

  // The right value rounded to one or two figures, beyond the band: kept too few figures.
  bool RoundedTooEarly(BoxDiagnosis& d) {
    for (int figures = 1; figures <= 2; ++figures) {
      const double rounded = Rounded(d.expected, figures);
      if (!SameNumber(d.read, rounded) || InBand(rounded, d.expected)) continue;
      d.kind = CauseKind::RoundedEarly;
      d.figures = figures;
      d.causeValue = rounded;
      return true;
    }
    return false;
  }

  // A wrong value that no circuit of this kind can have, by what the learner's own answers
  // allow: a value within the band of a limit, or below the learner's own total, is no breach.
  void SenseCheck(BoxDiagnosis& d) {
    const std::size_t box = d.box;
    const std::string_view unit = tables_.quantities[box].unit;
    if (unit == kOhm) {
      if (d.read <= 0) d.sense = SenseKind::ResistanceNotPositive;
      return;
    }
    if (d.read < 0) {
      d.sense = SenseKind::Negative;
      return;
    }
    // A rule about the circuit holds only where the problem's own values keep it.
    if (unit == "V" && d.read > given_.vs && !InBand(d.read, given_.vs) &&
        d.expected <= given_.vs) {
      d.sense = SenseKind::AboveSource;
      d.senseLimit = given_.vs;
      d.senseSymbol = "Vs";
      return;
    }
    if (IsBranchCurrent(circuit_, box)) {
      const double total = exact_[kTotalCurrent];
      const double ownTotal = usable_[kTotalCurrent] ? read_[kTotalCurrent] : total;
      if (std::isfinite(total) && d.expected <= total && d.read > total && !InBand(d.read, total) &&
          d.read > ownTotal) {
        d.sense = SenseKind::AboveTotalCurrent;
        d.senseLimit = total;
        d.senseSymbol = tables_.quantities[kTotalCurrent].symbol;
      }
    }
  }

  const Circuit circuit_;
  const std::span<const std::string> typed_;
  const NumberSettings& settings_;
  const CircuitTables tables_;
  const std::size_t boxes_;
  const std::array<double, kMostBoxes> exact_;
  const Marking marking_;
  const Inputs given_;

  std::array<double, kMostBoxes> own_{};
  std::array<bool, kMostBoxes> readable_{};
  std::array<bool, kMostBoxes> usable_{};  // readable, and no infinity
  std::array<double, kMostBoxes> read_{};
  std::array<LeadingNumber, kMostBoxes> scans_{};
};

}  // namespace

bool ClaimMisconception(BoxDiagnosis& d, double fromExact, double fromOwn, std::string_view id,
                        int part) {
  const bool exactGives = std::isfinite(fromExact) && InBand(d.read, fromExact);
  if (!exactGives && !(std::isfinite(fromOwn) && InBand(d.read, fromOwn))) return false;
  const double value = exactGives ? fromExact : fromOwn;
  if (InBand(value, d.expected)) return false;
  d.kind = CauseKind::Misconception;
  d.misconception = id;
  d.part = part;
  d.causeValue = value;
  return true;
}

CauseClass ClassOf(CauseKind kind) {
  switch (kind) {
    case CauseKind::None:
      return CauseClass::None;
    case CauseKind::Misconception:
      return CauseClass::Misconception;
    case CauseKind::FollowsFrom:
      return CauseClass::FollowsFrom;
    case CauseKind::UnknownCause:
      return CauseClass::Unknown;
    default:
      return CauseClass::Slip;
  }
}

std::vector<BoxDiagnosis> DiagnoseCheck(Circuit circuit, const Problem& problem,
                                        std::span<const std::string> typed,
                                        const NumberSettings& settings) {
  return CheckDiagnoser(circuit, problem, typed, settings).Diagnose();
}

std::string CauseKey(const BoxDiagnosis& diagnosis, Circuit circuit) {
  switch (diagnosis.kind) {
    case CauseKind::None:
      return {};
    case CauseKind::Misconception:
      return std::string(kMisconceptionPrefix).append(diagnosis.misconception);
    case CauseKind::FollowsFrom: {
      const auto quantities = Quantities(circuit);
      if (diagnosis.followsFrom.empty() || diagnosis.followsFrom.front() >= quantities.size())
        return std::string(kFollowsPrefix);
      return std::string(kFollowsPrefix)
          .append(":")
          .append(quantities[diagnosis.followsFrom.front()].symbol);
    }
    default:
      break;
  }
  for (const KindKey& entry : kKindKeys)
    if (entry.kind == diagnosis.kind) return std::string(entry.key);
  return "unknown";
}

ParsedCause ParseCauseKey(std::string_view key) {
  ParsedCause parsed;
  if (key.empty()) return parsed;
  if (key.starts_with(kMisconceptionPrefix) && key.size() > kMisconceptionPrefix.size()) {
    parsed.kind = CauseKind::Misconception;
    parsed.misconception = std::string(key.substr(kMisconceptionPrefix.size()));
    return parsed;
  }
  if (key == kFollowsPrefix) {
    parsed.kind = CauseKind::FollowsFrom;
    return parsed;
  }
  if (key.starts_with("follows:")) {
    parsed.kind = CauseKind::FollowsFrom;
    parsed.followsFrom = std::string(key.substr(8));
    return parsed;
  }
  for (const KindKey& entry : kKindKeys) {
    if (entry.key == key) {
      parsed.kind = entry.kind;
      return parsed;
    }
  }
  parsed.kind = CauseKind::UnknownCause;
  return parsed;
}

}  // namespace ohmira
