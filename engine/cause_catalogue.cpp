// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cause_catalogue.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/cause_migration.h"
#include "engine/circuit_formulas.h"
#include "engine/marking.h"
#include "engine/own_circuit.h"
#include "engine/wording.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// Turns a diagnosis of a typed answer into the sentences the learner reads, and a stored cause key
// into the label for a teacher's report. The verdict functions put "Right" or "Wrong" first, then
// a line for the cause and a line for the broken sense rule where those texts are not empty. Fixed
// exercises look boxes up by circuit; own circuits take boxes, symbols and formulas from the
// problem, and hand causes that name no box back to the exercises' function. Texts are looked up
// in the interface's language first and have their placeholders filled afterwards.
constexpr std::string_view kTimes = "\xC3\x97";

// One misconception's words. A row for one exercise comes before the row for every exercise.
// In the words, {part} is the resistor or branch the misconception names ("R3", "I3"), {formula}
// the box's right formula, {value} the value the wrong formula gives.
struct MisconceptionWords {
  // The cause key without its "misconception:" prefix. The same id may stand in several rows, one
  // for each circuit that needs its own words, while the report labels further down hold it once
  // with the prefix.
  std::string_view id;
  // An empty optional compares unequal to every circuit, so a general row cannot be mistaken for
  // an exact match in MisconceptionText.
  std::optional<Circuit> circuit;  // none: every exercise
  // The source text that serves as the lookup key for translation, placeholders included. Change a
  // word here and the translations have to follow.
  const char* text;
};

// MisconceptionText searches this table by id and circuit. For example "equal-shares" has three
// rows, as the right idea differs between series, parallel and series-parallel, while
// "left-out-of-sum" has one row for all of them because {formula} brings in what differs. An id
// with no row that fits yields an empty text, and the verdict then shows no cause line.
constexpr MisconceptionWords kMisconceptionWords[] = {
    // Series.
    {"worked-as-if-in-parallel", Circuit::Series,
     QT_TRANSLATE_NOOP("Causes",
                       "Worked as if in parallel: in series the resistances simply add up")},
    {"this-is-1-divided-by-rt", Circuit::Series,
     QT_TRANSLATE_NOOP(
         "Causes", "This is 1 divided by RT: in series RT is simply the sum of the resistances")},
    {"ohm-s-law-upside-down", Circuit::Series,
     QT_TRANSLATE_NOOP("Causes",
                       "Ohm's law upside down: the current is the voltage divided by the "
                       "resistance, I = Vs / RT")},
    {"multiplied-instead-of-divided", Circuit::Series,
     QT_TRANSLATE_NOOP("Causes", "Multiplied instead of divided: I = Vs / RT")},
    {"the-whole-source-voltage-put-across-one-resistor", Circuit::Series,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The whole source voltage put across one resistor: in series the resistors share it, each "
         "gets the current I \xC3\x97 its resistance")},
    {"equal-shares", Circuit::Series,
     QT_TRANSLATE_NOOP("Causes",
                       "The source voltage shared out equally: in series each resistor takes a "
                       "share in step with "
                       "its resistance, I \xC3\x97 its resistance")},
    {"divider-upside-down", Circuit::Series,
     "The share turned upside down: a resistor's share of Vs is Vs \xC3\x97 {part} / RT, so a "
     "larger resistor takes more"},
    {"worked-with-the-whole-source-voltage-across-one-resistor", Circuit::Series,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Worked with the whole source voltage across one resistor: in series one current flows "
         "through them all, the same current I")},
    {"current-used-up", Circuit::Series,
     QT_TRANSLATE_NOOP(
         "Causes", "The same current flows through every resistor in series: it is not used up")},
    {"the-current-i-rt-is-the-source-voltage-not-a-power", Circuit::Series,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The current I \xC3\x97 RT is the source voltage, not a power: TP = Vs \xC3\x97 I")},
    // Parallel.
    {"resistances-added-as-if-in-series", Circuit::Parallel,
     QT_TRANSLATE_NOOP("Causes",
                       "Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + "
                       "1/R4, then divide "
                       "1 by the sum")},
    {"product-over-sum-works-for-two-resistors-only", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)")},
    {"this-is-1-divided-by-rt", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "This is 1 divided by RT: you added 1/R for each resistor; now divide 1 by the sum")},
    {"shared-out-as-if-in-series", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Shared out as if in series: in parallel every branch has the whole source voltage, Vs")},
    {"a-branch-given-the-total-current", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "A branch given the total current: each branch takes its own share, Vs / its resistance")},
    {"ohm-s-law-upside-down", Circuit::Parallel,
     QT_TRANSLATE_NOOP("Causes", "Ohm's law upside down: a branch current is Vs / its resistance")},
    {"equal-shares", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The total current shared out equally: a branch with less resistance takes more, Vs / its "
         "resistance")},
    {"worked-from-the-resistances-added-as-if-in-series", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes", "Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4")},
    {"worked-with-the-total-current", Circuit::Parallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Worked with the total current: a branch's power is its own current \xC3\x97 Vs")},
    {"the-total-current-it-rt-is-the-source-voltage-not-a-power", Circuit::Parallel,
     QT_TRANSLATE_NOOP("Causes",
                       "The total current IT \xC3\x97 RT is the source voltage, not a power: PT = "
                       "IT \xC3\x97 Vs")},
    // Series-parallel.
    {"all-four-added-as-if-in-series", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + "
         "Rp")},
    {"r3-and-r4-taken-as-separate-branches", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4")},
    {"r1-taken-as-a-branch", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP("Causes",
                       "R1 taken as a branch: it carries the whole current, in series with the "
                       "rest, RT = R1 + Rp")},
    {"1-r2-1-r34-is-1-divided-by-rp", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP("Causes",
                       "1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1")},
    {"this-is-1-divided-by-rt", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP("Causes", "This is 1 divided by RT: divide 1 by it to get RT")},
    {"worked-from-all-four-resistances-added-as-if-in-series", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp")},
    {"the-whole-source-voltage-put-across-r1", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It "
         "\xC3\x97 R1")},
    {"r1-does-not-have-the-whole-source-voltage", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "R1 does not have the whole source voltage: it carries the total current, IR1 = It")},
    {"r1-takes-part-of-the-source-voltage", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP("Causes", "R1 takes part of the source voltage: VR2 = It \xC3\x97 Rp")},
    {"equal-shares", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The source voltage shared out equally: R1 and the parallel part take shares in step with "
         "their resistances, VR2 = It \xC3\x97 Rp")},
    {"a-branch-current-given-the-total-current", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "A branch current given the total current: the total current It splits between R2 and the "
         "branch of R3 and R4")},
    {"r2-does-not-have-the-whole-source-voltage", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP("Causes", "R2 does not have the whole source voltage: IR2 = VR2 / R2")},
    {"split-in-half", Circuit::SeriesParallel,
     "The current does not split in half: more goes through the branch with less resistance, "
     "{formula}"},
    {"r3-alone-does-not-have-vr2-across-it", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34")},
    {"the-whole-branch-voltage-vr2-put-across-one-resistor", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it")},
    {"divider-upside-down", Circuit::SeriesParallel,
     "The share turned upside down: V{part} = VR2 \xC3\x97 {part} / R34"},
    {"r4-does-not-carry-the-total-current", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes", "R4 does not carry the total current: it is in the branch with R3, IR4 = IR3")},
    {"worked-with-the-source-voltage", Circuit::SeriesParallel,
     QT_TRANSLATE_NOOP(
         "Causes",
         "Worked with the source voltage: a resistor's power is its own voltage \xC3\x97 its own "
         "current")},
    // Every exercise.
    {"left-out-of-sum", std::nullopt, "{part} is left out of the sum: {formula}"},
    {"current-as-1-over-r", std::nullopt,
     "1 / R leaves out the voltage: a current is the voltage divided by the resistance, "
     "{formula}"},
    {"power-as-current", std::nullopt,
     "V / R gives {value}, a current, not a power: power is V \xC3\x97 I, or V \xC3\x97 V / R"},
    {"power-as-voltage", std::nullopt,
     "I \xC3\x97 R gives {value}, a voltage, not a power: power is V \xC3\x97 I, or I \xC3\x97 I "
     "\xC3\x97 R"},
};

// What each cause is called in a teacher's report: the mistake, never the right idea.
constexpr CatalogueEntry kEntries[] = {
    {"slip:invisible-character",
     QT_TRANSLATE_NOOP("Causes", "An invisible character in the number")},
    {"slip:no-break-space", QT_TRANSLATE_NOOP("Causes", "A no-break space before the number")},
    {"slip:thousands-separator", QT_TRANSLATE_NOOP("Causes", "Thousands separators in the number")},
    {"slip:comma", QT_TRANSLATE_NOOP("Causes", "A comma in the number")},
    {"slip:unread-letter", QT_TRANSLATE_NOOP("Causes", "A unit letter the boxes do not read")},
    {"slip:wrong-prefix", QT_TRANSLATE_NOOP("Causes", "The wrong unit prefix letter")},
    {"slip:exponent-sign",
     QT_TRANSLATE_NOOP("Causes", "A minus sign lost or added in the power of ten")},
    {"slip:expression", QT_TRANSLATE_NOOP("Causes", "A sum typed instead of its value")},
    {"slip:sign", QT_TRANSLATE_NOOP("Causes", "A minus sign typed on a positive value")},
    {"slip:decimal-point", QT_TRANSLATE_NOOP("Causes", "The decimal point in the wrong place")},
    {"slip:prefix", QT_TRANSLATE_NOOP("Causes", "A unit prefix slip")},
    {"slip:power-of-ten", QT_TRANSLATE_NOOP("Causes", "A power of ten typed wrong")},
    {"slip:rounded-early", QT_TRANSLATE_NOOP("Causes", "Rounded too early")},
    {"misconception:worked-as-if-in-parallel",
     QT_TRANSLATE_NOOP("Causes", "Series resistances worked as if in parallel")},
    {"misconception:this-is-1-divided-by-rt",
     QT_TRANSLATE_NOOP("Causes", "The last step of 1 divided by the sum forgotten")},
    {"misconception:left-out-of-sum",
     QT_TRANSLATE_NOOP("Causes", "A resistor or branch left out of a sum")},
    {"misconception:ohm-s-law-upside-down", QT_TRANSLATE_NOOP("Causes", "Ohm's law upside down")},
    {"misconception:multiplied-instead-of-divided",
     QT_TRANSLATE_NOOP("Causes", "Multiplied instead of divided")},
    {"misconception:the-whole-source-voltage-put-across-one-resistor",
     QT_TRANSLATE_NOOP("Causes", "The whole source voltage put across one resistor")},
    {"misconception:equal-shares", QT_TRANSLATE_NOOP("Causes", "Shared out equally")},
    {"misconception:divider-upside-down",
     QT_TRANSLATE_NOOP("Causes", "A voltage share turned upside down")},
    {"misconception:worked-with-the-whole-source-voltage-across-one-resistor",
     QT_TRANSLATE_NOOP("Causes", "A series current worked from the whole source voltage")},
    {"misconception:current-used-up",
     QT_TRANSLATE_NOOP("Causes", "Current thought to be used up along the chain")},
    {"misconception:current-as-1-over-r", QT_TRANSLATE_NOOP("Causes", "A current worked as 1 / R")},
    {"misconception:the-current-i-rt-is-the-source-voltage-not-a-power",
     QT_TRANSLATE_NOOP("Causes", "I \xC3\x97 RT taken for the total power")},
    {"misconception:power-as-current", QT_TRANSLATE_NOOP("Causes", "A power worked as V / R")},
    {"misconception:power-as-voltage",
     QT_TRANSLATE_NOOP("Causes", "A power worked as I \xC3\x97 R")},
    {"misconception:resistances-added-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes", "Parallel resistances added as if in series")},
    {"misconception:product-over-sum-works-for-two-resistors-only",
     QT_TRANSLATE_NOOP("Causes", "Product over sum used for more than two resistors")},
    {"misconception:shared-out-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes", "Parallel voltage shared out as if in series")},
    {"misconception:a-branch-given-the-total-current",
     QT_TRANSLATE_NOOP("Causes", "A branch given the total current")},
    {"misconception:worked-from-the-resistances-added-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes", "Total current worked from resistances added as if in series")},
    {"misconception:worked-with-the-total-current",
     QT_TRANSLATE_NOOP("Causes", "A branch power worked with the total current")},
    {"misconception:the-total-current-it-rt-is-the-source-voltage-not-a-power",
     QT_TRANSLATE_NOOP("Causes", "IT \xC3\x97 RT taken for the total power")},
    {"misconception:all-four-added-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes", "All four resistances added as if in series")},
    {"misconception:r3-and-r4-taken-as-separate-branches",
     QT_TRANSLATE_NOOP("Causes", "R3 and R4 taken as separate branches")},
    {"misconception:r1-taken-as-a-branch",
     QT_TRANSLATE_NOOP("Causes", "R1 taken as a parallel branch")},
    {"misconception:1-r2-1-r34-is-1-divided-by-rp",
     QT_TRANSLATE_NOOP("Causes", "1 divided by the sum forgotten for Rp")},
    {"misconception:worked-from-all-four-resistances-added-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes", "Total current worked from all four added as if in series")},
    {"misconception:the-whole-source-voltage-put-across-r1",
     QT_TRANSLATE_NOOP("Causes", "The whole source voltage put across R1")},
    {"misconception:r1-does-not-have-the-whole-source-voltage",
     QT_TRANSLATE_NOOP("Causes", "IR1 worked from the whole source voltage")},
    {"misconception:r1-takes-part-of-the-source-voltage",
     QT_TRANSLATE_NOOP("Causes", "The whole source voltage put across R2")},
    {"misconception:a-branch-current-given-the-total-current",
     QT_TRANSLATE_NOOP("Causes", "A branch current given the total current")},
    {"misconception:r2-does-not-have-the-whole-source-voltage",
     QT_TRANSLATE_NOOP("Causes", "IR2 worked from the whole source voltage")},
    {"misconception:split-in-half",
     QT_TRANSLATE_NOOP("Causes", "The current split in half at a junction")},
    {"misconception:r3-alone-does-not-have-vr2-across-it",
     QT_TRANSLATE_NOOP("Causes", "IR3 worked as if R3 alone had the branch voltage")},
    {"misconception:the-whole-branch-voltage-vr2-put-across-one-resistor",
     QT_TRANSLATE_NOOP("Causes", "The whole branch voltage put across one resistor")},
    {"misconception:r4-does-not-carry-the-total-current",
     QT_TRANSLATE_NOOP("Causes", "R4 given the total current")},
    {"misconception:worked-with-the-source-voltage",
     QT_TRANSLATE_NOOP("Causes", "A resistor's power worked with the source voltage")},
    // Own circuits: the misconceptions of any group, beside the keys above that they share.
    {"misconception:the-whole-voltage-put-across-one-resistor",
     QT_TRANSLATE_NOOP("Causes", "The whole voltage of a series chain put across one resistor")},
    {"misconception:the-whole-current-through-one-branch",
     QT_TRANSLATE_NOOP("Causes", "The whole current of a parallel group put through one branch")},
    {"unknown", QT_TRANSLATE_NOOP("Causes", "Unknown cause")},
};

// The same source text as the "unknown" entry above, so one translation serves both. CauseLabel
// falls back on it for a key that names a mistake but has no entry.
constexpr const char* kUnknownLabel = QT_TRANSLATE_NOOP("Causes", "Unknown cause");

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks, since Qt files a translation
// under its context together with its source text. The marks repeat the literal because Qt's
// extraction tool reads it from the source.
constexpr char kContext[] = "Causes";

// The marked text in the interface's language.
std::string Say(const Wording& words, const char* source) { return words.Words(kContext, source); }

// A symbol as a sentence names it: "the total current It" where the symbol alone reads as a word
// ("It", "I"), else the symbol itself.
std::string SymbolInWords(const QuantityInfo& quantity, const Wording& words) {
  // The name is handed on by its start pointer alone, without a length, so it has to end in a null
  // character. The symbol follows the translated name, which gives a phrase such as "total current
  // It".
  if (quantity.symbol == "It" || quantity.symbol == "I")
    return words.Words("Quantities", quantity.name.data()) + " " + std::string(quantity.symbol);
  // All other symbols, "R1" or "VR2" for instance, cannot be misread as words and stand alone.
  return ShownSymbol(quantity.symbol, words);
}

// Gives an empty unit for a box beyond the circuit's list instead of reading past its end. Callers
// that compare the unit with "A", "V" or "W" then take their last branch.
std::string_view UnitOf(Circuit circuit, std::size_t box) {
  const auto quantities = Quantities(circuit);
  // The bound has to be tested before the index is used, because the box number comes from the
  // diagnosis and nothing here ties it to this circuit.
  return box < quantities.size() ? quantities[box].unit : std::string_view();
}

// The box's right formulas as its step shows them: "IT = I1 + I2 + I3 + I4 or IT = Vs / RT".
std::string StepFormula(Circuit circuit, std::size_t box, const Wording& words) {
  // The first step that belongs to the box supplies the formula, and the search ends there.
  for (const formulas::CompiledStep& step : formulas::CompiledSteps(circuit))
    if (step.box == box) return formulas::ShownStepFormula(step, words);
  // With no step for the box, {formula} is filled with nothing and the rest of the sentence still
  // shows.
  return {};
}

// What a misconception names by number: a resistor in a resistance or a voltage, the branch's
// own current or power in a sum of them.
std::string PartName(Circuit circuit, std::size_t box, int part) {
  // The unit of the box being marked decides which kind of symbol the bare part number stands for:
  // part 3 is a current in a box of amperes, a power in a box of watts, and a resistor in the
  // others.
  const std::string_view unit = UnitOf(circuit, box);
  // Builds a single character, so part has to lie between 1 and 9: part 3 gives '0' + 3, the
  // character '3'. The caller leaves out parts of 0 and below.
  const std::string number(1, static_cast<char>('0' + part));
  // The series-parallel exercise names a current after its resistor, so part 3 is "IR3" there and
  // "I3" in the other circuits.
  if (unit == "A") return (circuit == Circuit::SeriesParallel ? "IR" : "I") + number;
  // Powers follow the same pattern as currents: part 2 is "PR2" in series-parallel and "P2"
  // elsewhere.
  if (unit == "W") return (circuit == Circuit::SeriesParallel ? "PR" : "P") + number;
  // Ohms and volts both end here, because a mistake in a voltage is worded by the resistor it
  // concerns. An unknown unit gives a resistor's name too.
  return "R" + number;
}

// Looks up a sentence in two steps: power picks the row and kind picks the column. Power is the
// exponent of the factor between the typed and the right value, so 3 means 1000 times too large
// and -3 a thousandth. The result is empty for a power without a row, and callers have to allow
// for that.
std::string FactorWords(CauseKind kind, int power, const Wording& words) {
  // Each factor's words whole, so that a translation words each as its grammar wants.
  struct Factor {
    // The exponent of ten, negative where the typed value is too small.
    int power;
    // Used for a misplaced decimal point, and for a kind that has no column of its own.
    const char* point;
    // Used for CauseKind::PrefixFactor.
    const char* prefix;
    // Used for CauseKind::PowerOfTen.
    const char* tens;
  };
  // Holds the exponents 1, 2, 3 and 6 in both directions. A new row needs all three texts, since
  // the lookup below hands the chosen pointer on without testing it.
  static constexpr Factor kFactors[] = {
      {1, QT_TRANSLATE_NOOP("Causes", "10 times the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "10 times the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "10 times the right value: check the power of ten")},
      {2, QT_TRANSLATE_NOOP("Causes", "100 times the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "100 times the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "100 times the right value: check the power of ten")},
      {3, QT_TRANSLATE_NOOP("Causes", "1000 times the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "1000 times the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "1000 times the right value: check the power of ten")},
      {6, QT_TRANSLATE_NOOP("Causes", "A million times the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "A million times the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "A million times the right value: check the power of ten")},
      {-1, QT_TRANSLATE_NOOP("Causes", "A tenth of the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "A tenth of the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "A tenth of the right value: check the power of ten")},
      {-2, QT_TRANSLATE_NOOP("Causes", "A hundredth of the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "A hundredth of the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "A hundredth of the right value: check the power of ten")},
      {-3, QT_TRANSLATE_NOOP("Causes", "A thousandth of the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "A thousandth of the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "A thousandth of the right value: check the power of ten")},
      {-6, QT_TRANSLATE_NOOP("Causes", "A millionth of the right value: check the decimal point"),
       QT_TRANSLATE_NOOP("Causes", "A millionth of the right value: check the unit prefix"),
       QT_TRANSLATE_NOOP("Causes", "A millionth of the right value: check the power of ten")},
  };
  // Exponents are unique in the table, so the first row that matches decides and the switch
  // returns from it.
  for (const Factor& factor : kFactors) {
    if (factor.power != power) continue;
    switch (kind) {
      case CauseKind::PowerOfTen:
        return Say(words, factor.tens);
      case CauseKind::PrefixFactor:
        return Say(words, factor.prefix);
      // CauseKind::DecimalPoint arrives here. So would a kind not listed above, which is why the
      // callers word an exponent's lost sign themselves before they ask for a factor.
      default:
        return Say(words, factor.point);
    }
  }
  // An exponent such as 4 or 5 has no row. The empty text makes a main cause disappear from the
  // verdict, and an added "less likely" remark is left off.
  return {};
}

// Fits a whole sentence into the middle of another: "A tenth of the right value" becomes "a tenth
// of the right value", while "10 times the right value" stays as it is. Only the letters A to Z
// change, by the distance of 32 between the cases in ASCII, so a translation that begins with
// another letter keeps its first byte whole.
std::string Lowered(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

// The leading space belongs to the bracket, so a cause with nothing to retype ends without a stray
// space or an empty pair of brackets.
std::string Bracket(const std::string& typeAs) {
  return typeAs.empty() ? std::string() : " (" + typeAs + ")";
}

// Builds the sentence in stages: the words for this id and circuit, then the part, the formula and
// the value, and last a second, less likely explanation. An id without words ends the work at
// once, so the second explanation never stands alone.
std::string MisconceptionCauseText(const BoxDiagnosis& d, Circuit circuit,
                                   const NumberSettings& settings, const Wording& words) {
  std::string text = MisconceptionText(d.misconception, circuit, words);
  if (text.empty()) return {};
  // A part of 0 or below means that the misconception names none. In a voltage box part 3 gives
  // the symbol "R3", and the text "V{part} = VR2 × {part} / R34" uses it twice: once after the V
  // to name the voltage and once as the resistance.
  if (d.part > 0)
    text =
        Filled(std::move(text), {{"{part}", ShownSymbol(PartName(circuit, d.box, d.part), words)}});
  text = Filled(std::move(text), {{"{formula}", StepFormula(circuit, d.box, words)}});
  // The value is worked into text only where the words ask for it, as causeValue has a use in the
  // two power misconceptions alone.
  if (text.find("{value}") != std::string::npos) {
    // The wrong formula gives a quantity of another kind: a current or a voltage.
    const std::string_view unit = d.misconception == "power-as-current" ? "A" : "V";
    text = Filled(std::move(text), {{"{value}", QuantityText(d.causeValue, unit, settings)}});
  }
  // A lost or added minus sign in the exponent has no factor to name. Sent through FactorWords it
  // would come out as advice about the decimal point, so it gets its own words.
  if (d.alsoKind == CauseKind::ExponentSign) {
    text += Say(words,
                QT_TRANSLATE_NOOP("Causes", " (or, less likely, the power of ten's minus sign)"));
  } else if (d.alsoKind != CauseKind::None) {
    // A typed value can fit both a misconception and a slip by a power of ten. With PrefixFactor
    // and an exponent of 3 this adds " (or, less likely, 1000 times the right value: check the
    // unit prefix)". An exponent without a row adds nothing.
    const std::string also = FactorWords(d.alsoKind, d.alsoPowerOfTen, words);
    if (!also.empty())
      text += Filled(Say(words, QT_TRANSLATE_NOOP("Causes", " (or, less likely, {factor})")),
                     {{"{factor}", Lowered(also)}});
  }
  return text;
}

// Names the earlier answers that a consistent but wrong value was worked from. followsFrom and
// followsValues run side by side: entry i of one is the box, entry i of the other the value the
// learner had there.
std::string FollowsText(const BoxDiagnosis& d, Circuit circuit, const NumberSettings& settings,
                        const Wording& words) {
  const auto quantities = Quantities(circuit);
  std::string values;
  for (std::size_t i = 0; i < d.followsFrom.size(); ++i) {
    const std::size_t box = d.followsFrom[i];
    // A box number outside this circuit has neither symbol nor unit to show and is passed over.
    if (box >= quantities.size()) continue;
    if (i > 0) values += Say(words, QT_TRANSLATE_NOOP("Causes", " and "));
    values += SymbolInWords(quantities[box], words);
    values += " = ";
    // A list of values shorter than the list of boxes shows 0 for the rest, so the index never
    // passes its end.
    values += QuantityText(i < d.followsValues.size() ? d.followsValues[i] : 0,
                           quantities[box].unit, settings);
  }
  // The joined list goes in as one value, so a translation can place it where its grammar wants
  // it.
  return Filled(Say(words, QT_TRANSLATE_NOOP("Causes", "Right method: follows from your {values}")),
                {{"{values}", values}});
}

}  // namespace

// Chooses the sentence for the diagnosed kind. An empty result means there is nothing to say, and
// VerdictText then adds no line. Slips are worded from the texts held in the diagnosis; rounding,
// misconceptions and carried-on errors also need the circuit, to find symbols, units and formulas.
std::string CauseText(const BoxDiagnosis& d, Circuit circuit, const NumberSettings& settings,
                      const Wording& words) {
  // Every cause's arguments, whichever its words name.
  const auto say = [&words, &d](const char* source, std::initializer_list<FilledValue> more = {}) {
    // All six texts are offered for each sentence, so a translation may use or reorder the
    // placeholders without a change here. Those that the diagnosis did not set matter only if the
    // chosen words name them.
    std::vector<FilledValue> values = {{"{quoted}", d.quoted}, {"{read}", d.readText},
                                       {"{typeAs}", d.typeAs}, {"{typed}", d.typedPrefix},
                                       {"{meant}", d.meant},   {"{meantPrefix}", d.meantPrefix}};
    // Extra pairs are for placeholders outside the common six. Early rounding uses this for
    // {symbol} and {value}.
    values.insert(values.end(), more.begin(), more.end());
    return Filled(Say(words, source), values);
  };
  switch (d.kind) {
    case CauseKind::None:
    // An unknown cause is silent for the learner, who sees just the verdict. It has a label in the
    // teacher's report instead.
    case CauseKind::UnknownCause:
      return {};
    case CauseKind::InvisibleCharacter:
      // The character cannot be seen, so the advice is to delete the whole text instead of hunting
      // for it. The flag only changes where the sentence says it stands.
      return say(d.invisibleBefore
                     ? QT_TRANSLATE_NOOP("Causes",
                                         "An invisible character stands before the "
                                         "number: delete the box's text and type it again")
                     : QT_TRANSLATE_NOOP("Causes",
                                         "An invisible character stands in the number: "
                                         "delete the box's text and type it again"));
    case CauseKind::NoBreakSpace:
      return say(
          QT_TRANSLATE_NOOP("Causes", "A no-break space stands before the number: delete it"));
    // The tests run from the special to the general: first a separator that is only a possible
    // reading, then a comma, then several separators, then one. Each returns, so moving a later
    // test up would hide the wording of an earlier one.
    case CauseKind::ThousandsSeparator:
      // Here the mark may not have been meant to group thousands, so the sentence says "for
      // {meant}" and adds no bracket with a text to type. CauseTellsTypeAs makes the same
      // exception.
      if (d.possibleSeparator)
        return say(QT_TRANSLATE_NOOP(
            "Causes", "{quoted} is read as {read}; for {meant}, leave out the separator"));
      // A comma can be named outright, whereas other separators are described by what they do.
      // This branch comes before the test for several, so its words are the same for one comma or
      // more.
      if (d.separator == ",")
        return say(QT_TRANSLATE_NOOP("Causes", "{quoted} is read as {read}: leave out the comma")) +
               Bracket(d.typeAs);
      // The plural and singular sentences are kept whole, each with and without the full stop
      // advice, so that no translation has to be assembled from pieces. The ending in brackets
      // holds the corrected text, if there is one.
      if (d.several)
        return say(d.alsoFullStop ? QT_TRANSLATE_NOOP("Causes",
                                                      "{quoted} is read as {read}: leave out the "
                                                      "thousands separators and use a full stop")
                                  : QT_TRANSLATE_NOOP("Causes",
                                                      "{quoted} is read as {read}: leave out the "
                                                      "thousands separators")) +
               Bracket(d.typeAs);
      return say(d.alsoFullStop ? QT_TRANSLATE_NOOP("Causes",
                                                    "{quoted} is read as {read}: leave out the "
                                                    "thousands separator and use a full stop")
                                : QT_TRANSLATE_NOOP("Causes",
                                                    "{quoted} is read as {read}: leave out the "
                                                    "thousands separator")) +
             Bracket(d.typeAs);
    // Only a real comma gets the longer sentence that explains the decimal point. For another
    // separator it is enough to ask for a full stop.
    case CauseKind::DecimalComma:
      // A comma that may group thousands as well is named as the decimal point it was meant for.
      return say(d.separator == ","
                     ? QT_TRANSLATE_NOOP("Causes",
                                         "{quoted} is read as {read}: use a full stop "
                                         "for a decimal point")
                     : QT_TRANSLATE_NOOP("Causes", "{quoted} is read as {read}: use a full stop")) +
             Bracket(d.typeAs);
    // The text to type is part of the sentence itself, so no bracket follows. The same goes for
    // the wrong prefix and the exponent sign below.
    case CauseKind::UnreadPrefix:
      return say(QT_TRANSLATE_NOOP(
          "Causes", "{typed} is not read: {quoted} is read as {read}; type it as {typeAs}"));
    // Differs from an unread prefix in that the typed letter would not have been right either: the
    // sentence names the prefix that makes the value right.
    case CauseKind::WrongPrefix:
      return say(QT_TRANSLATE_NOOP("Causes",
                                   "{typed} is not read: {quoted} is read as {read}; with "
                                   "{meantPrefix} for {typed} it would be right: type it as "
                                   "{typeAs}"));
    case CauseKind::ExponentSign:
      // For this kind the flag several tells the direction of the slip: set for a minus sign too
      // many, clear for one that was lost. With thousands separators the same flag means more than
      // one mark.
      return say(d.several ? QT_TRANSLATE_NOOP("Causes",
                                               "The power of ten has a minus sign too "
                                               "many: type it as {typeAs}")
                           : QT_TRANSLATE_NOOP("Causes",
                                               "The power of ten has lost its minus "
                                               "sign: type it as {typeAs}"));
    case CauseKind::Expression:
      // The learner is told to type the value only if the sum works out within the band of the
      // expected answer. Otherwise the sentence below explains just that a box reads one number,
      // and does not suggest that the sum was right.
      if (InBand(d.expressionValue, d.expected))
        return say(
            QT_TRANSLATE_NOOP("Causes", "{quoted} is read as {read}; type the value, {typeAs}"));
      return say(QT_TRANSLATE_NOOP(
          "Causes", "{quoted} is read as {read}: a box reads one number, not a sum to work out"));
    case CauseKind::SignSlip:
      return say(
          QT_TRANSLATE_NOOP("Causes", "Right but for the minus sign: type the value without it"));
    // The three kinds share a table and differ in the advice at the end. An exponent without a row
    // gives an empty text, as if no cause had been found.
    case CauseKind::DecimalPoint:
    case CauseKind::PrefixFactor:
    case CauseKind::PowerOfTen:
      return FactorWords(d.kind, d.powerOfTen, words);
    case CauseKind::RoundedEarly: {
      const auto quantities = Quantities(circuit);
      // Falls back on the plain word "it" if the box is not one of this circuit's, so the sentence
      // still reads: "You rounded it to ...".
      const std::string symbol(d.box < quantities.size() ? quantities[d.box].symbol : "it");
      return say(QT_TRANSLATE_NOOP(
                     "Causes", "You rounded {symbol} to {value}: keep four figures until the end"),
                 {{"{symbol}", ShownSymbol(symbol, words)},
                  {"{value}", QuantityText(d.read, UnitOf(circuit, d.box), settings)}});
    }
    case CauseKind::Misconception:
      return MisconceptionCauseText(d, circuit, settings, words);
    case CauseKind::FollowsFrom:
      return FollowsText(d, circuit, settings, words);
  }
  // The switch has no default, so a compiler can warn when a new kind is left out. This return
  // covers a value that matches none of the cases.
  return {};
}

namespace {

// A current, voltage or power below 0, by the box's unit.
std::string NegativeWords(std::string_view unit, const Wording& words) {
  // The last branch is meant for watts but takes any unit other than "A" and "V", an empty one
  // included. Resistances have a sense rule of their own, which also forbids 0.
  return Say(words, unit == "A"   ? QT_TRANSLATE_NOOP("Causes",
                                                      "This cannot be: a current in "
                                                        "this circuit is never below 0")
                    : unit == "V" ? QT_TRANSLATE_NOOP("Causes",
                                                      "This cannot be: a voltage in "
                                                      "this circuit is never below 0")
                                  : QT_TRANSLATE_NOOP("Causes",
                                                      "This cannot be: a power in "
                                                      "this circuit is never below 0"));
}

}  // namespace

// Tells whether the text from CauseText already shows what to type. It repeats the conditions of
// that switch, so a change to a sentence there that adds or drops {typeAs} or its bracket has to
// be made here as well.
bool CauseTellsTypeAs(const BoxDiagnosis& d) {
  // With no corrected text the bracket vanishes from the sentence, so nothing is told whatever the
  // kind.
  if (d.typeAs.empty()) return false;
  switch (d.kind) {
    case CauseKind::ThousandsSeparator:
      // Only the outright separator sentences end in the bracket; the "for {meant}" sentence does
      // not.
      return !d.possibleSeparator;
    case CauseKind::DecimalComma:
    case CauseKind::UnreadPrefix:
    case CauseKind::WrongPrefix:
    case CauseKind::ExponentSign:
      return true;
    case CauseKind::Expression:
      // The same band test as in CauseText: the value to type is named only when the typed sum
      // gives the right answer.
      return InBand(d.expressionValue, d.expected);
    default:
      return false;
  }
}

// Words a rule of the circuit that the typed value breaks whatever its cause, such as a branch
// current above the total. It is kept apart from CauseText because a diagnosis can carry both, and
// the verdict then shows both.
std::string SenseText(const BoxDiagnosis& d, Circuit circuit, const NumberSettings& settings,
                      const Wording& words) {
  switch (d.sense) {
    case SenseKind::None:
      return {};
    // The ohm sign is filled in afterwards, so it stays out of the text that is translated.
    case SenseKind::ResistanceNotPositive:
      return Filled(Say(words, QT_TRANSLATE_NOOP("Causes",
                                                 "This cannot be: a resistance is always "
                                                 "more than 0 {ohm}")),
                    {{"{ohm}", formulas::kOhm}});
    case SenseKind::Negative: {
      return NegativeWords(UnitOf(circuit, d.box), words);
    }
    // senseLimit holds the bound that was passed, here the source voltage, and is shown so that
    // the learner can compare.
    case SenseKind::AboveSource:
      return Filled(Say(words, QT_TRANSLATE_NOOP("Causes",
                                                 "This cannot be: a resistor's voltage "
                                                 "is never more than the source's, Vs = "
                                                 "{value}")),
                    {{"{value}", QuantityText(d.senseLimit, "V", settings)}});
    // The same field now holds a current, hence the unit "A". The total's symbol comes from the
    // diagnosis, because circuits name it differently.
    case SenseKind::AboveTotalCurrent:
      return Filled(Say(words, QT_TRANSLATE_NOOP("Causes",
                                                 "This cannot be: a branch current is "
                                                 "never more than the total current "
                                                 "{symbol} = {value}")),
                    {{"{symbol}", ShownSymbol(d.senseSymbol, words)},
                     {"{value}", QuantityText(d.senseLimit, "A", settings)}});
  }
  return {};
}

// Gives one to three lines with a line break between them and none at the end.
std::string VerdictText(const BoxDiagnosis& d, Circuit circuit, const NumberSettings& settings,
                        const Wording& words) {
  std::string text = Say(
      words, d.right ? QT_TRANSLATE_NOOP("Causes", "Right") : QT_TRANSLATE_NOOP("Causes", "Wrong"));
  // The cause is asked for whether or not the answer is right. An empty text adds no line break,
  // which keeps blank lines out of the verdict.
  if (const std::string cause = CauseText(d, circuit, settings, words); !cause.empty())
    text += "\n" + cause;
  if (const std::string sense = SenseText(d, circuit, settings, words); !sense.empty())
    text += "\n" + sense;
  return text;
}

// Translates a stored key in three steps: it is brought up to date, parsed to see whether it names
// a mistake, and then looked up whole, prefix included. "slip:comma", for example, gives "A comma
// in the number".
std::string CauseLabel(std::string_view key, const Wording& words) {
  // A key an earlier version wrote reads as the cause it meant.
  const std::string current = CurrentCauseKey(key);
  const ParsedCause parsed = ParseCauseKey(current);
  // A value that follows from an earlier answer shows a right method, so it gets no label and is
  // not reported as a mistake. A key that parses to no cause is empty as well.
  if (parsed.kind == CauseKind::None || parsed.kind == CauseKind::FollowsFrom) return {};
  // The label is passed on by its start pointer, so it has to end in a null character, as the
  // literals in the table do.
  for (const CatalogueEntry& entry : kEntries)
    if (entry.key == current) return Say(words, entry.label.data());
  return Say(words, kUnknownLabel);
}

// A row for the given circuit wins over a row for every exercise, and an id found in neither gives
// an empty text. "ohm-s-law-upside-down" in a series-parallel circuit is such a case: it has rows
// for series and parallel only.
std::string MisconceptionText(std::string_view id, Circuit circuit, const Wording& words) {
  const char* any = nullptr;
  for (const MisconceptionWords& row : kMisconceptionWords) {
    if (row.id != id) continue;
    if (row.circuit == circuit) return Say(words, row.text);
    // The general row is remembered, not returned, so a row for this very circuit further down can
    // still win. If there were two general rows, the first would count.
    if (!row.circuit && any == nullptr) any = row.text;
  }
  return any != nullptr ? Say(words, any) : std::string();
}

// A view of the constant table, which lives as long as the program. The labels in it are source
// texts, so a caller that shows them has to translate them first.
std::span<const CatalogueEntry> CatalogueEntries() { return kEntries; }

// --- Own circuits ---------------------------------------------------------------------------

namespace {

// An own circuit's misconceptions, worded for any group. {part} is the group, part or total the
// misconception names ("R34", "V234", "IT"), {formula} the right formula it breaks (the group's
// own for its shape, else the box's), {value} the value the wrong formula gives.
constexpr std::pair<std::string_view, const char*> kOwnMisconceptionWords[] = {
    {"worked-as-if-in-parallel",
     QT_TRANSLATE_NOOP("Causes",
                       "{part} worked as if in parallel: its parts are in series and their "
                       "resistances simply add up, {formula}")},
    {"resistances-added-as-if-in-series",
     QT_TRANSLATE_NOOP("Causes",
                       "{part} added as if in series: its branches are in parallel, add 1/R of "
                       "each and divide 1 by the sum, {formula}")},
    {"left-out-of-sum", QT_TRANSLATE_NOOP("Causes", "{part} is left out of the sum: {formula}")},
    {"ohm-s-law-upside-down",
     QT_TRANSLATE_NOOP("Causes",
                       "Ohm's law upside down: the current is the voltage divided by the "
                       "resistance, {formula}")},
    {"the-whole-voltage-put-across-one-resistor",
     QT_TRANSLATE_NOOP("Causes",
                       "The whole voltage {part} put across one resistor: the parts in series "
                       "share it, each takes the current \xC3\x97 its resistance, {formula}")},
    {"the-whole-current-through-one-branch",
     QT_TRANSLATE_NOOP("Causes",
                       "The whole current {part} put through one branch: it splits between the "
                       "branches, more through the one with less resistance, {formula}")},
    {"power-as-current",
     QT_TRANSLATE_NOOP("Causes",
                       "V / R gives {value}, a current, not a power: power is V \xC3\x97 I, or "
                       "V \xC3\x97 V / R")},
    {"power-as-voltage",
     QT_TRANSLATE_NOOP("Causes",
                       "I \xC3\x97 R gives {value}, a voltage, not a power: power is V \xC3\x97 "
                       "I, or I \xC3\x97 I \xC3\x97 R")},
};

// What a misconception of an own circuit names by its part: the group or part itself, or for the
// whole voltage or current the group's voltage or current.
std::string OwnPartName(const BoxDiagnosis& d, const OwnProblem& problem) {
  // A part of 0 or below stands for no part at all, and the name stays empty.
  if (d.part <= 0) return {};
  // Parts count from 1 so that 0 can mean none, while the shape's nodes count from 0: part 3 is
  // node 2.
  const int node = d.part - 1;
  // This sentence speaks of a voltage shared by the parts of a group, so it needs the group's
  // voltage symbol, such as "V234", where the others name the group itself.
  if (d.misconception == "the-whole-voltage-put-across-one-resistor")
    return problem.SymbolOf(QuantityId(node, QuantityKind::Voltage));
  // In the same way the current that splits between the branches is named by the group's current
  // symbol.
  if (d.misconception == "the-whole-current-through-one-branch")
    return problem.SymbolOf(QuantityId(node, QuantityKind::Current));
  return NodeSymbol(problem.setting.shape, node);
}

// The formula a misconception breaks: the group's resistance for its shape, else the box's step.
std::string_view OwnBrokenFormula(const BoxDiagnosis& d, const OwnProblem& problem) {
  // Looks for the formula nearest to the mistake, which need not be that of the box where it
  // showed up: a wrongly combined group can surface in a later box. The result is a view and may
  // point into the problem, so it must not outlive it.
  const CircuitShape& shape = problem.setting.shape;
  // The part is the group that was combined wrongly, so its own resistance formula is the one to
  // show.
  if (d.part > 0 && (d.misconception == "worked-as-if-in-parallel" ||
                     d.misconception == "resistances-added-as-if-in-series"))
    return StepFormulaOf(problem, QuantityId(d.part - 1, QuantityKind::Resistance));
  if (d.part > 0 && d.misconception == "left-out-of-sum") {
    // Here the part is the resistor or group that was forgotten, and the sum it is missing from
    // belongs to its parent. If R3 is left out of the group R34, the formula shown is the one for
    // R34. The part has to be a node of this shape, as the index is not tested.
    const int parent = shape.nodes[static_cast<std::size_t>(d.part - 1)].parent;
    // A negative parent marks a node that belongs to no group. There is then no sum to show, and
    // the box's own formula below is used.
    if (parent >= 0) return StepFormulaOf(problem, QuantityId(parent, QuantityKind::Resistance));
  }
  // A box may have several right formulas or none. The first one listed is shown, so their order
  // in the problem matters.
  if (d.box < problem.formulas.size() && !problem.formulas[d.box].empty())
    return problem.formulas[d.box].front().symbols;
  return {};
}

// The counterpart of MisconceptionCauseText for own circuits. It has its own table because these
// sentences name the group through {part}, where the exercises' words can name fixed resistors
// such as R3 and R4.
std::string OwnMisconceptionText(const BoxDiagnosis& d, const OwnProblem& problem,
                                 const NumberSettings& settings, const Wording& words) {
  std::string text;
  // The loop runs to the end of the table, so ids have to be unique there: a second row with the
  // same id would replace the first.
  for (const auto& [id, marked] : kOwnMisconceptionWords)
    if (id == d.misconception) text = Say(words, marked);
  // An id without a row gives no cause line. The exercises' words are not tried in its place,
  // since they may speak of resistors that this circuit does not have.
  if (text.empty()) return {};
  // Filled without a test, unlike in the exercises: OwnPartName itself gives an empty name when no
  // part is set.
  text = Filled(text, {{"{part}", ShownSymbol(OwnPartName(d, problem), words)}});
  text = Filled(text, {{"{formula}", ShownSymbols(OwnBrokenFormula(d, problem), words)}});
  // The unit is that of the quantity the wrong formula yields, not of the box: V / R gives amperes
  // in a box that wants watts.
  if (text.find("{value}") != std::string::npos) {
    const std::string_view unit = d.misconception == "power-as-current" ? "A" : "V";
    text = Filled(text, {{"{value}", QuantityText(d.causeValue, unit, settings)}});
  }
  // The same second explanation as for the exercises, with the same source texts, so their
  // translations are shared.
  if (d.alsoKind == CauseKind::ExponentSign) {
    text += Say(words,
                QT_TRANSLATE_NOOP("Causes", " (or, less likely, the power of ten's minus sign)"));
  } else if (d.alsoKind != CauseKind::None) {
    const std::string also = FactorWords(d.alsoKind, d.alsoPowerOfTen, words);
    if (!also.empty())
      text += Filled(Say(words, QT_TRANSLATE_NOOP("Causes", " (or, less likely, {factor})")),
                     {{"{factor}", Lowered(also)}});
  }
  return text;
}

// Only "IT" is spelled out here, because own circuits use that symbol for the total current where
// the exercises' function looks for "It" and "I".
std::string OwnSymbolInWords(const OwnBox& box, const Wording& words) {
  if (box.symbol == "IT")
    return words.Words("Quantities", QT_TRANSLATE_NOOP("Quantities", "total current")) + " IT";
  return ShownSymbol(box.symbol, words);
}

}  // namespace

// The own circuit's causes in the exercises' words where they name no group: the same rows of
// the catalogue, with the problem's own boxes.
std::string OwnCauseText(const BoxDiagnosis& d, const OwnProblem& problem,
                         const NumberSettings& settings, const Wording& words) {
  // Handles only the kinds whose sentence names a box or a part, as these need the problem's own
  // symbols, units and formulas. The rest goes on to the exercises' function.
  switch (d.kind) {
    case CauseKind::Misconception:
      return OwnMisconceptionText(d, problem, settings, words);
    case CauseKind::FollowsFrom: {
      std::string values;
      for (std::size_t i = 0; i < d.followsFrom.size(); ++i) {
        const std::size_t box = d.followsFrom[i];
        // Box numbers index the problem's own list here, not the fixed quantities of an exercise,
        // and one beyond its end is passed over.
        if (box >= problem.boxes.size()) continue;
        if (i > 0) values += Say(words, QT_TRANSLATE_NOOP("Causes", " and "));
        values += OwnSymbolInWords(problem.boxes[box], words);
        values += " = ";
        values += QuantityText(i < d.followsValues.size() ? d.followsValues[i] : 0,
                               problem.boxes[box].unit, settings);
      }
      return Filled(
          Say(words, QT_TRANSLATE_NOOP("Causes", "Right method: follows from your {values}")),
          {{"{values}", values}});
    }
    case CauseKind::RoundedEarly: {
      // Without a box there is neither symbol nor unit, so the cause is dropped. The exercises say
      // "it" in this case.
      if (d.box >= problem.boxes.size()) return {};
      const OwnBox& box = problem.boxes[d.box];
      return Filled(Say(words, QT_TRANSLATE_NOOP("Causes",
                                                 "You rounded {symbol} to {value}: keep "
                                                 "four figures until the end")),
                    {{"{symbol}", ShownSymbol(box.symbol, words)},
                     {"{value}", QuantityText(d.read, box.unit, settings)}});
    }
    // Passing Circuit::Series below has no effect on the words, because the kinds that read the
    // circuit in CauseText have all been dealt with above. A new kind that needs a box must get
    // its own case here, or it would be worded with the series exercise's boxes.
    default:
      break;
  }
  // The slips name no box: their words are the exercises' own.
  return CauseText(d, Circuit::Series, settings, words);
}

std::string OwnSenseText(const BoxDiagnosis& d, const OwnProblem& problem,
                         const NumberSettings& settings, const Wording& words) {
  // This is the one sense rule whose words depend on the box's unit. SenseText would look the
  // number up among the series exercise's boxes, where it can mean another quantity.
  if (d.sense == SenseKind::Negative && d.box < problem.boxes.size()) {
    return NegativeWords(problem.boxes[d.box].unit, words);
  }
  // The other rules take their limit and symbol from the diagnosis, so the circuit passed here
  // does not matter to them.
  return SenseText(d, Circuit::Series, settings, words);
}

// Built like VerdictText, line for line, so both kinds of circuit read alike. A change to the
// layout of one belongs in the other too.
std::string OwnVerdictText(const BoxDiagnosis& d, const OwnProblem& problem,
                           const NumberSettings& settings, const Wording& words) {
  std::string text = Say(
      words, d.right ? QT_TRANSLATE_NOOP("Causes", "Right") : QT_TRANSLATE_NOOP("Causes", "Wrong"));
  if (const std::string cause = OwnCauseText(d, problem, settings, words); !cause.empty())
    text += "\n" + cause;
  if (const std::string sense = OwnSenseText(d, problem, settings, words); !sense.empty())
    text += "\n" + sense;
  return text;
}

}  // namespace ohmira
