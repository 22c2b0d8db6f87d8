// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An own circuit: any series-parallel circuit of two to eight resistors, typed in one line,
// given values or drawn at a level, solved step by step the way a learner works it.
//
// The road from a teacher's line to a problem:
//   ReadCircuit("R1 + (R2 | R3)")           -> CircuitShape, or a CircuitError with its place
//   ReadCircuitValues("R1=470, Vs=12")      -> CircuitValues, or a CircuitError
//   OwnSetting {shape, values or a level and seed, the quantity given, the unknown, the boxes}
//   MakeOwnProblem(setting)                 -> OwnProblem, or an OwnRefusal saying why not
// The problem holds every quantity's exact value, the answer boxes in marking order and the
// steps in working order; engine/own_check.h marks, diagnoses and works out a check of it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"
#include "engine/wording.h"

namespace ohmira {

inline constexpr int kMostOwnResistors = 8;
inline constexpr double kLargestOwnResistance = 100e6;  // 100 MΩ
inline constexpr double kLargestOwnVoltage = 1000;      // 1000 V

// --- The circuit's shape --------------------------------------------------------------------

// The grammar: resistors R1 to R8 (r1 reads as R1), "+" for series, "|" for parallel, round
// brackets, blanks anywhere. "|" binds tighter than "+", as × does over + in a sum: R1 + R2 | R3
// is R1 + (R2 | R3). Each resistor at most once, at least two in all. A group of one kind inside
// the same kind is the same group: (R1 + R2) + R3 is R1 + R2 + R3.
struct CircuitNode {
  enum class Kind : std::uint8_t { Resistor, Series, Parallel };
  Kind kind = Kind::Resistor;
  int resistor = 0;           // 1 to 8, for a resistor
  std::vector<int> children;  // node indices in the order typed, for a group (two or more)
  int parent = -1;            // -1 for the whole circuit
  int at = 0;                 // the character where it starts in the text read, from 1
  // The same part of the same circuit, wherever it was typed.
  friend bool operator==(const CircuitNode& a, const CircuitNode& b) {
    return a.kind == b.kind && a.resistor == b.resistor && a.children == b.children &&
           a.parent == b.parent;
  }
};

struct CircuitShape {
  std::vector<CircuitNode> nodes;  // every resistor and group; children before their group
  int root = -1;                   // the whole circuit, always a group
  std::array<int, kMostOwnResistors + 1> nodeOf{};  // the node of Rk, -1 when absent ([0] unused)

  bool Has(int resistor) const {
    return resistor >= 1 && resistor <= kMostOwnResistors && nodeOf[resistor] >= 0;
  }
  int ResistorCount() const;
  // The resistors in ascending number: the order of the answer boxes.
  std::vector<int> Resistors() const;
  // The resistors inside a node, in the order typed.
  std::vector<int> ResistorsIn(int node) const;
  friend bool operator==(const CircuitShape&, const CircuitShape&) = default;
};

// What is wrong with a typed line, as data: the kind, where (a character from 1, counted in
// characters, not bytes), the names and text it quotes. Its words are made from these by Words().
struct CircuitError {
  enum class Kind : std::uint8_t {
    None,
    Empty,             // nothing typed
    UnknownCharacter,  // a character no circuit holds
    BadName,           // R without its number, R0, R9, or a name the line does not know
    MissingResistor,   // after +, | or ( or at the start
    MissingOperator,   // two parts side by side
    EmptyBrackets,     // ()
    UnclosedBracket,   // ( never closed
    UnopenedBracket,   // ) with no ( before it
    NamedTwice,        // a resistor or value named twice
    TooMany,           // a ninth resistor
    TooFew,            // a single resistor
    NotANumber,        // a value that is no number
    NotPositive,       // a value of zero or below
    TooLarge,          // beyond 100 MΩ or 1000 V
    NotInCircuit,      // a value for a resistor the circuit does not have
    MissingValue,      // a resistor or the source left without a value
  };
  // Which line it is in, and for the values line what the named value is.
  enum class Line : std::uint8_t { Circuit, Values };
  enum class Value : std::uint8_t { None, Source, Total, Resistance, Voltage, Current };
  Kind kind = Kind::None;
  int at = 0;
  std::string name;  // what it names: "R3", "+", "x"
  Line line = Line::Circuit;
  Value value = Value::None;
  bool before = false;  // a resistor missing before the sign that starts the line
  int firstAt = 0;      // a resistor named twice in the circuit: where it was named first
  std::string other;    // the name met first: the first measured value, the first unknown
  std::string typed;    // the value as typed: "abc", "-5", "?"

  // "a resistor is missing after + at character 6", in `words`' language.
  std::string Words(const Wording& words = EnglishWording()) const;
};

struct ShapeReading {
  std::optional<CircuitShape> shape;
  CircuitError error;
};
ShapeReading ReadCircuit(std::string_view text);

// The shape written back in the grammar, with brackets only where they are needed and a blank
// around each sign: "R1 + (R2 | (R3 + R4)) + R5". Reading it gives the same shape.
std::string CircuitText(const CircuitShape& shape);

// A node's symbol: "R3" for a resistor, the group by its resistors in the order typed ("R34",
// "R234"), "RT" for the whole circuit.
std::string NodeSymbol(const CircuitShape& shape, int node);

// A quantity's symbol and name: "RT", "Vs", "V34", "P3"; "total resistance", "voltage across
// R3".
std::string QuantitySymbol(const CircuitShape& shape, int quantity);
std::string QuantityName(const CircuitShape& shape, int quantity,
                         const Wording& words = EnglishWording());

// The circuit in words for a screen reader: "R1 in series with a parallel group of R2 and R3,
// then R4".
std::string DescribeCircuit(const CircuitShape& shape, const Wording& words = EnglishWording());

// Editing, as an editor's buttons do, on the part selected (`node`): a new resistor in series or
// in parallel with it, or a resistor taken out (a group left with one part becomes that part).
// None when the edit cannot be made: a ninth resistor, a resistor already there, fewer than two
// left. What to say: "R3 added in parallel with R2", "R5 added in series with a parallel group of
// R2 and R3", "R3 removed", in `words`' language.
struct ShapeEdit {
  std::optional<CircuitShape> shape;
  std::string said;
};
ShapeEdit AddInSeries(const CircuitShape& shape, int node, int resistor,
                      const Wording& words = EnglishWording());
ShapeEdit AddInParallel(const CircuitShape& shape, int node, int resistor,
                        const Wording& words = EnglishWording());
ShapeEdit RemoveResistor(const CircuitShape& shape, int resistor,
                         const Wording& words = EnglishWording());
// The lowest resistor number the circuit does not use, 0 when it has eight.
int FreeResistor(const CircuitShape& shape);

// --- Values ---------------------------------------------------------------------------------

// What sets the size of the currents and voltages: the source voltage, or one measured value
// given in its place (and beside it when a resistance is to be found).
enum class GivenKind : std::uint8_t {
  SourceVoltage,
  TotalCurrent,
  ResistorVoltage,
  ResistorCurrent
};

struct CircuitValues {
  std::array<double, kMostOwnResistors + 1> r{};  // ohms; 0 where not typed ([0] unused)
  double vs = 0;                                  // volts; 0 where not typed
  // One measured value: IT, Vk or Ik; kind SourceVoltage when none.
  GivenKind measured = GivenKind::SourceVoltage;
  int measuredResistor = 0;  // k for Vk and Ik
  double measuredValue = 0;
  int unknown = 0;  // "Rk=?": the resistance to be found, 0 for none
  friend bool operator==(const CircuitValues&, const CircuitValues&) = default;
};

// "R1=470, R2=1k, Vs=12": a comma or semicolon between values, blanks anywhere; prefixes k and M
// (and m, u or µ for a current or a voltage); a unit after the number may be left out or typed
// (Ω, ohm, V, A). Names: Vs, IT, R1 to R8, V1 to V8 and I1 to I8, in any letter case; "R3=?"
// makes R3 the resistance to be found. Checks the values alone; MakeOwnProblem checks them
// against the circuit.
struct ValuesReading {
  std::optional<CircuitValues> values;
  CircuitError error;
};
ValuesReading ReadCircuitValues(std::string_view text);

// The values written back as ReadCircuitValues reads them, resistors first, then the source or
// the measured value, then the unknown: "R1=470, R2=1k, Vs=12".
std::string CircuitValuesText(const CircuitValues& values);

// --- The problem ----------------------------------------------------------------------------

// A quantity of the circuit by node and kind: a resistor's R, V, I and P; a group's R, V and I;
// for the whole circuit RT, Vs, IT and PT.
enum class QuantityKind : std::uint8_t { Resistance = 0, Voltage = 1, Current = 2, Power = 3 };
constexpr int QuantityId(int node, QuantityKind kind) { return 4 * node + static_cast<int>(kind); }
constexpr int NodeOfQuantity(int id) { return id / 4; }
constexpr QuantityKind KindOfQuantity(int id) { return static_cast<QuantityKind>(id % 4); }

// What the teacher chooses besides the shape.
struct OwnSetting {
  CircuitShape shape;
  // Typed values (every resistance but the unknown, and the source or the measured value, or
  // both with an unknown), or drawn at `level` from `seed` (Classic draws as the three exercises
  // do; the others from the level's E series and voltages).
  std::optional<CircuitValues> typed;
  Level level = Level::Starter;
  std::uint32_t seed = 0;
  bool roundAnswers = false;  // a draw whose every answer has at most three significant figures
  // For a drawn problem: what is given in place of the source, and the unknown (typed values
  // carry their own).
  GivenKind given = GivenKind::SourceVoltage;
  int givenResistor = 0;
  int unknown = 0;
  // The boxes shown with their values rather than asked, by quantity id; every other box is
  // asked.
  std::vector<int> shownBoxes;
  friend bool operator==(const OwnSetting&, const OwnSetting&) = default;
};

// Why a setting makes no problem, as data: the kind, what it names and what it is about. Its
// words for the teacher are made from these by Words().
struct OwnRefusal {
  enum class Kind : std::uint8_t {
    None,
    NoValues,           // typed values leave a resistor or the source out
    NotInCircuit,       // a measured value or unknown of a resistor the circuit lacks
    TwoSizes,           // the source and a measured value, with no resistance to find
    UnknownNeedsBoth,   // a resistance to find needs the source and one measured value
    MeasuredOfUnknown,  // a measured value that does not change with the unknown
    NotStepByStep,      // the rest does not follow one formula at a time
    ImpossibleValues,   // the values give a resistance, voltage or current of 0 or less
    OutOfRange,         // a result beyond 100 MΩ or 1000 V
    NoRoundDraw,        // no draw with round answers found
    NothingAsked,       // every box shown
  };
  // What the named quantity is to the setting: the circuit itself, a typed resistance, the
  // resistance to be found, the measured value, or the source.
  enum class About : std::uint8_t { Circuit, Value, Unknown, Measured, Source };
  Kind kind = Kind::None;
  std::string name;  // what it names: "I2", "R3"
  About about = About::Circuit;
  std::string other;      // the resistance to be found, or the measured value's resistor
  double value = 0;       // the value a result would have
  std::string_view unit;  // its unit
  // "I2 does not change with R3, so it cannot tell R3", in `words`' language.
  std::string Words(const Wording& words = EnglishWording()) const;
};

// One answer box or shown value.
struct OwnBox {
  int quantity = 0;       // its quantity id
  std::string symbol;     // "RT", "V3", "Vs"
  std::string name;       // "voltage across R3"
  std::string_view unit;  // "Ω", "V", "A", "W"
  double exact = 0;
};

// A formula's inputs, quantity ids, kept inline: a sum names at most eight.
class OwnInputs {
 public:
  OwnInputs() = default;
  OwnInputs(std::initializer_list<int> ids) {
    for (const int id : ids) push_back(id);
  }
  void push_back(int id) {
    if (count_ < ids_.size()) ids_[count_++] = id;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int operator[](std::size_t i) const { return ids_[i]; }
  const int* begin() const { return ids_.data(); }
  const int* end() const { return ids_.data() + count_; }
  friend bool operator==(const OwnInputs& a, const OwnInputs& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<int, kMostOwnResistors> ids_{};
  std::size_t count_ = 0;
};

// One formula of a step: target = op(inputs), each input a quantity id.
struct OwnFormula {
  enum class Op : std::uint8_t {
    Same,           // a
    Sum,            // a + b + ...
    ReciprocalSum,  // 1 / (1/a + 1/b + ...)
    Product,        // a × b
    Quotient,       // a / b
    Difference,     // a − b − ...
    SquareTimes,    // a × a × b
    SquareOver,     // a × a / b
  };
  int target = 0;
  Op op = Op::Same;
  OwnInputs inputs;
  std::string symbols;  // "R34 = R3 + R4"
};
double Evaluate(const OwnFormula& formula, const std::vector<double>& values);

// One step in working order: a box's value, or a group's on the way ("R34 = R3 + R4").
struct OwnStep {
  OwnFormula formula;
  int box = -1;  // the answer box it works out (marking order), -1 for a value on the way
};

// A known wrong way to a box.
struct OwnMisconception {
  int box = 0;          // marking order
  std::string_view id;  // the cause key's id: "worked-as-if-in-parallel"
  int part = 0;         // the node it names, plus 1 (BoxDiagnosis::part); 0 for none
  // Either a formula over quantities (worked from the exact and from the learner's values), or
  // the whole resistance with one group changed: `flipped` worked as the other kind, or
  // `leftOut` left out of its group.
  std::optional<OwnFormula> formula;
  int flipped = -1;
  int leftOut = -1;
};

struct OwnProblem {
  OwnSetting setting;
  CircuitValues values;        // every value, drawn or typed, as the problem gives them
  std::vector<double> exact;   // by quantity id; NaN where a quantity does not exist
  std::vector<OwnBox> boxes;   // the asked boxes, in marking order
  std::vector<OwnBox> shown;   // the boxes shown with their values, in marking order
  std::vector<OwnBox> given;   // the given values: the source or the measured value, then each
                               // known resistance
  std::vector<OwnStep> steps;  // in working order, every box once
  // Every right formula of each box (marking order), the step's own first: the worked solution
  // shows the first, the credit tries them all.
  std::vector<std::vector<OwnFormula>> formulas;
  std::vector<OwnMisconception> misconceptions;
  std::vector<std::string> symbols;  // every quantity's symbol, by id
  std::vector<int> boxOfQuantity;    // the asked box of each quantity, -1 for none

  std::string SymbolOf(int quantity) const;
  std::string_view UnitOf(int quantity) const;
  int BoxOf(int quantity) const;  // marking order, -1 when not asked
};

// A box's name by the problem's own symbols, in `words`' language: "voltage across R3".
std::string OwnBoxName(const OwnProblem& problem, int quantity,
                       const Wording& words = EnglishWording());

// The formula written out, each input by `input` (its symbol, or its value with its unit), the
// target by `target`: "R34 = R3 + R4", "R34 = 1.000 kΩ + 2.200 kΩ".
std::string FormulaText(const OwnFormula& formula, std::string_view target,
                        const std::function<std::string(int quantity)>& input);

// What a misconception gives from `values` (by quantity id: the exact ones or the learner's).
double MisconceptionValue(const OwnProblem& problem, const OwnMisconception& misconception,
                          const std::vector<double>& values);

// The right formula of a group's resistance, or of a box's step: what a misconception's words
// quote. Empty when there is none.
std::string_view StepFormulaOf(const OwnProblem& problem, int quantity);

struct OwnProblemResult {
  std::optional<OwnProblem> problem;
  OwnRefusal refusal;
};
OwnProblemResult MakeOwnProblem(const OwnSetting& setting);

// Every answer box the setting could ask, by quantity id in marking order: Vs when it is not
// given, the unknown resistance, RT, IT, PT, then V, I and P of each resistor, less the measured
// value. What an editor offers to ask or show.
std::vector<int> PossibleBoxes(const OwnSetting& setting);

// True when `value` is exactly a number of at most three significant figures (1.25E-3, 680, 12).
bool HasAtMostThreeFigures(double value);

// The round draw for the three exercises: from `seed` on, the first seed whose problem at `level`
// has every answer of the exercise with at most three significant figures; none within the
// tries. The problem's code then holds that seed, and draws it as any other.
std::optional<std::uint32_t> RoundSeed(Circuit exercise, Level level, std::uint32_t seed);

}  // namespace ohmira
