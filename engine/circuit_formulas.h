// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercises' formulas as data, inside the core: the right formulas of each box in working
// order, and the known wrong ones. The diagnosis, the worked solution and the quiz's wrong
// answers all work from these one tables.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"
#include "engine/wording.h"

namespace ohmira::formulas {

inline constexpr std::string_view kOhm = "\xCE\xA9";
inline constexpr std::size_t kMostBoxes = 15;
// The most boxes a formula names (IT = I1 + I2 + I3 + I4 names four): every mix of them is tried.
inline constexpr unsigned kMostMixedInputs = 6;

// The boxes of each exercise by their place in the marking order.
namespace series {
inline constexpr int RT = 0, I = 1, TP = 12;
constexpr int V(int k) { return 2 * k; }
constexpr int Ik(int k) { return 2 * k + 1; }
}  // namespace series
namespace parallel {
inline constexpr int RT = 0, IT = 1, PT = 2;
constexpr int V(int k) { return 3 * k; }
constexpr int I(int k) { return 3 * k + 1; }
constexpr int P(int k) { return 3 * k + 2; }
}  // namespace parallel
namespace series_parallel = parallel;  // the series-parallel boxes lie the same way

// What a formula is worked from: the given values and one value per answer box (the exact ones,
// or the learner's own).
struct Inputs {
  double vs = 0;
  std::array<double, 6> r{};  // r[1] to r[5]
  double r34 = 0;             // R3 + R4, the series-parallel branch
  double rp = 0;              // R2 in parallel with R34
  const double* box = nullptr;
};

using Evaluate = double (*)(const Inputs&);

// A known wrong formula for a box, by the id of the misconception it shows; worked from the
// exact values and from the learner's own, so that a whole wrong VR2 put across R3 is still the
// branch voltage put across R3. `part` is the resistor or branch it names by number (R3 left out
// of a sum), 0 for none.
struct Misconception {
  int box = 0;
  Evaluate evaluate = nullptr;
  std::string_view id;
  int part = 0;
};

// The given values a formula may name besides the boxes.
enum GivenValue : int { kVs, kR1, kR2, kR3, kR4, kR5, kR34, kRp, kGivenValues };

// A formula split once into what it writes: text, its own box's name, and the values it names.
struct Piece {
  enum Kind : unsigned char { Text, Box, Given } kind = Text;
  std::string_view text;  // the text, or the name
  int index = 0;          // the box in marking order, or the GivenValue
};

struct CompiledFormula {
  std::vector<Piece> pieces;
  std::string symbols;  // "I = Vs / RT"
  Evaluate evaluate = nullptr;
  bool shown = true;                   // shown in the step; the others are only tried for credit
  std::vector<std::size_t> boxInputs;  // the boxes it names on its right-hand side, once each
  // The pieces of the formula itself, before the results on the way it names ("RT = R1 + Rp").
  std::size_t ownPieces = 0;
};

struct CompiledStep {
  std::size_t box = 0;
  std::string formula;  // in symbols, every shown formula of the box joined by " or "
  std::vector<CompiledFormula> formulas;
};

struct CircuitTables {
  std::span<const QuantityInfo> quantities;
  std::span<const Misconception> misconceptions;
};
CircuitTables TablesOf(Circuit circuit);

// The steps of the exercise in working order, their formulas split once, on first use.
const std::vector<CompiledStep>& CompiledSteps(Circuit circuit);

// A result worked out on the way that is no box (R34 and Rp of the series-parallel exercise),
// split as the steps' formulas are: "R34 = R3 + R4". Null for any other given value.
const CompiledFormula* OnTheWayFormula(int given);

// The words that join a formula's parts as compiled: two ways to a box (" or "), and the results
// on the way a formula names (", where ", " and "). A formula's `symbols` holds the English ones.
struct FormulaJoints {
  std::string orWord = " or ";
  std::string whereWord = ", where ";
  std::string andWord = " and ";
};
inline constexpr std::string_view kWhereJoint = ", where ";
inline constexpr std::string_view kAndJoint = " and ";
// The joints in the language of `words`.
FormulaJoints JointsIn(const Wording& words);
// A compiled text piece in the language's joints: a joint as `joints` words it, any other as it
// is.
std::string_view JointShown(std::string_view piece, const FormulaJoints& joints);

// A step's shown formulas as a person reads them: their symbols as the language writes them
// (ShownSymbols), two ways joined by its "or": "IT = I1 + I2 + I3 + I4 or IT = Vs / RT".
std::string ShownStepFormula(const CompiledStep& step, const Wording& words);
// The same with the language's voltage letter (VoltageLetter) and its joints asked once before.
std::string ShownStepFormula(const CompiledStep& step, std::string_view voltageLetter,
                             const FormulaJoints& joints);

// The marking's expected values, in marking order, in a fixed array for the formulas.
std::array<double, kMostBoxes> ExactValues(Circuit circuit, const Problem& problem);

// The given values of a problem, as the formulas take them.
Inputs GivenInputs(const Problem& problem);
double GivenValueOf(const Inputs& given, int index);

}  // namespace ohmira::formulas
