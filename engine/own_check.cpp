// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_check.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>

#include "engine/answer_hints.h"
#include "engine/cause_catalogue.h"
#include "engine/marking.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// Turns a learner's typed answers to one own-circuit problem into verdicts, causes, a worked
// solution, history evidence and hints. The texts are first scanned into one Answers value, which
// OwnDiagnoser shares across its tests to give each box a diagnosis. OwnSolutionBuilder then
// writes the solution from the problem, the texts and those diagnoses, so diagnosing comes before
// building. MakeOwnCheckRecord runs both in that order and adds the score, and MakeOwnCircuitCheck
// repacks its result with the skills and cause keys the history needs. Data is indexed in two ways
// that must not be mixed: by box (marking order) and by quantity id. The hint functions work from
// the problem and the texts alone, without a diagnosis.
constexpr unsigned kMostMixedInputs = 8;

// Rounds to significant figures by scaling the wanted digits in front of the decimal point. For
// 0.0347 and two figures, the magnitude is -2, the scale 1000, and 34.7 rounds to 35, giving
// 0.035. Zero has no logarithm and a non-finite value no digits, so both come back unchanged.
double Rounded(double value, int figures) {
  if (value == 0 || !std::isfinite(value)) return value;
  const double magnitude = std::floor(std::log10(std::fabs(value)));
  const double scale = std::pow(10.0, static_cast<double>(figures - 1) - magnitude);
  return std::round(value * scale) / scale;
}

// Equality up to the noise of floating-point arithmetic, one part in 10^9 of the larger number,
// which is far tighter than a marking band. The plain comparison comes first because two equal
// infinities have a NaN difference, which would fail the second test.
bool SameNumber(double a, double b) {
  return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// The learner's texts read once: the value per box and per quantity.
struct Answers {
  // scans, usable and the marking are indexed by box, own by quantity id. Go through
  // problem.boxes[i].quantity to get from one to the other.
  std::vector<LeadingNumber> scans;
  std::vector<bool> usable;  // readable, and no infinity
  std::vector<double> own;   // by quantity: the learner's where usable, else exact
  Marking marking;
};

// Boxes beyond the typed texts keep an empty scan, count as unusable and leave the exact value in
// own, so later formulas can read own for any quantity without checking first.
Answers ReadAnswers(const OwnProblem& problem, std::span<const std::string> typed) {
  Answers answers;
  const std::size_t boxes = problem.boxes.size();
  answers.scans.resize(boxes);
  answers.usable.assign(boxes, false);
  answers.own = problem.exact;
  // MarkAnswers' verdicts, from the one reading of each text: a box past the texts is wrong.
  answers.marking.right.assign(boxes, false);
  for (std::size_t i = 0; i < boxes && i < typed.size(); ++i) {
    answers.scans[i] = ScanLeadingNumber(typed[i]);
    if (InBand(answers.scans[i].value, problem.boxes[i].exact)) {
      answers.marking.right[i] = true;
      ++answers.marking.count;
    }
    // A scan without a digit or with an infinite value must not enter own, where it would spoil
    // the formulas worked with the learner's numbers.
    answers.usable[i] = answers.scans[i].anyDigit && std::isfinite(answers.scans[i].value);
    if (answers.usable[i])
      answers.own[static_cast<std::size_t>(problem.boxes[i].quantity)] = answers.scans[i].value;
  }
  return answers;
}

class OwnDiagnoser {
 public:
  OwnDiagnoser(const OwnProblem& problem, std::span<const std::string> typed,
               const NumberSettings& settings)
      : problem_(problem),
        typed_(typed),
        settings_(settings),
        answers_(ReadAnswers(problem, typed)) {
    // order_ turns a box index into its position among the steps, since marking order and working
    // order may differ. Steps with a negative box are results on the way that nobody is asked for,
    // so they take a position but fill no entry.
    order_.assign(problem.boxes.size(), 0);
    for (std::size_t i = 0; i < problem.steps.size(); ++i)
      if (problem.steps[i].box >= 0) order_[static_cast<std::size_t>(problem.steps[i].box)] = i;
  }

  // Works in two passes. The first fills the verdict and the numbers for every box, so a box that
  // no step names still gets a sound entry. The second walks the steps and looks for causes. The
  // result stays in marking order, because each step writes to the entry of its own box.
  std::vector<BoxDiagnosis> Diagnose() {
    const std::size_t boxes = problem_.boxes.size();
    std::vector<BoxDiagnosis> result(boxes);
    for (std::size_t box = 0; box < boxes; ++box) {
      BoxDiagnosis& d = result[box];
      d.box = box;
      d.right = answers_.marking.right[box];
      d.readable = answers_.scans[box].anyDigit;
      d.read = answers_.scans[box].value;
      d.expected = problem_.boxes[box].exact;
    }
    for (const OwnStep& step : problem_.steps) {
      if (step.box < 0) continue;
      BoxDiagnosis& d = result[static_cast<std::size_t>(step.box)];
      DiagnoseBox(d);
      // The sense check runs apart from the search for a cause: a wrong usable answer can carry
      // both a cause and a sense remark, or a remark alone.
      if (!d.right && answers_.usable[d.box]) SenseCheck(d);
    }
    return result;
  }

 private:
  // Tries the explanations in a fixed order and stops at the first that fits: what the text itself
  // shows, a right method from earlier wrong answers, a known wrong formula, early rounding, a
  // lost sign, then a slip in the number. The order matters because one value can fit several of
  // them, and moving a test changes which cause the learner is told.
  void DiagnoseBox(BoxDiagnosis& d) {
    const std::size_t box = d.box;
    TextDiagnosis text = TextDiagnosis::None;
    if (box < typed_.size())
      text = DiagnoseTypedText(typed_[box], answers_.scans[box], settings_, d);
    // The tests below compare values, so they need a wrong answer with a usable number. The text
    // test above needs neither and has already run, even for a right box.
    if (text == TextDiagnosis::Found || d.right || !answers_.usable[box]) return;
    if (CreditFrom(d)) return;
    if (MisconceptionOf(d)) {
      // The number slip is tried on a copy, because the test writes its finding into the diagnosis
      // it is given and would replace the misconception just found. What it finds is kept beside
      // the main cause as a second possible reading.
      BoxDiagnosis slip = d;
      if (text != TextDiagnosis::CutShort &&
          DiagnoseNumberSlip(typed_[box], answers_.scans[box], slip)) {
        d.alsoKind = slip.kind;
        d.alsoPowerOfTen = slip.powerOfTen;
      }
      return;
    }
    // A text that was cut short could still be explained by a formula above, but its number is not
    // compared with rounded, sign-changed or slipped forms of the exact value.
    if (text == TextDiagnosis::CutShort) return;
    // One figure is tried before two, so the coarser rounding wins when both give the same number:
    // 0.0304 becomes 0.03 either way and is reported with one figure.
    for (int figures = 1; figures <= 2; ++figures) {
      const double rounded = Rounded(d.expected, figures);
      // The typed value must be the rounded number itself, not merely near it. A rounding that
      // still lies in the band is passed over, since it would not explain a wrong answer.
      if (!SameNumber(d.read, rounded) || InBand(rounded, d.expected)) continue;
      d.kind = CauseKind::RoundedEarly;
      d.figures = figures;
      d.causeValue = rounded;
      return;
    }
    if (d.read < 0 && InBand(-d.read, d.expected)) {
      d.kind = CauseKind::SignSlip;
      d.causeValue = -d.read;
      return;
    }
    DiagnoseNumberSlip(typed_[box], answers_.scans[box], d);
  }

  // A right formula of the box worked with some of the learner's own wrong answers from earlier
  // in the working (the rest exact) gives the typed value; the mixes with the most of the
  // learner's values first.
  bool CreditFrom(BoxDiagnosis& d) {
    // The box may have several right formulas. They are tried in the problem's order, and the
    // first with a fitting mix decides which formula the learner is shown.
    for (const OwnFormula& formula : problem_.formulas[d.box]) {
      std::vector<std::size_t> inputs;  // the earlier asked boxes it names, once each
      for (const int quantity : formula.inputs) {
        const int box = problem_.BoxOf(quantity);
        // Comparing places in the working keeps out the box itself and later ones, so credit
        // cannot run in a circle. The search for duplicates gives each input a single bit in the
        // masks below, even if the formula names its quantity twice.
        if (box >= 0 && order_[static_cast<std::size_t>(box)] < order_[d.box] &&
            std::find(inputs.begin(), inputs.end(), static_cast<std::size_t>(box)) == inputs.end())
          inputs.push_back(static_cast<std::size_t>(box));
      }
      const auto count = static_cast<unsigned>(inputs.size());
      // The masks below double with each input: eight inputs give 255 mixes, each a possible
      // evaluation of the formula. A formula with more inputs than the limit is skipped, as is one
      // that uses no earlier box.
      if (count == 0 || count > kMostMixedInputs) continue;
      // Bit i stands for inputs[i]. usable marks the learner's numbers that can be tried, right or
      // wrong, and wrong marks those among them that can carry a mistake forward.
      unsigned usable = 0, wrong = 0;
      for (unsigned i = 0; i < count; ++i) {
        if (answers_.usable[inputs[i]]) usable |= 1u << i;
        if (answers_.usable[inputs[i]] && !answers_.marking.right[inputs[i]]) wrong |= 1u << i;
      }
      if (wrong == 0) continue;
      std::vector<double>& mixed = mixed_;
      // Goes from the largest mixes to the smallest. With two inputs of which the second is wrong,
      // wrong is binary 10: mask 11 is tried first, 01 is skipped because it holds no wrong value,
      // and 10 comes last.
      for (int taken = static_cast<int>(count); taken >= 1; --taken) {
        for (unsigned mask = 1; mask < (1u << count); ++mask) {
          // A mix must have exactly the wanted number of the learner's values, none of them
          // unusable, and at least one wrong. Without a wrong one there would be no earlier
          // mistake to follow from.
          if (std::popcount(mask) != taken || (mask & ~usable) != 0 || (mask & wrong) == 0)
            continue;
          for (unsigned i = 0; i < count; ++i) {
            const auto quantity = static_cast<std::size_t>(problem_.boxes[inputs[i]].quantity);
            mixed[quantity] =
                (mask >> i & 1u) != 0 ? answers_.own[quantity] : problem_.exact[quantity];
          }
          const double value = Evaluate(formula, mixed);
          // Puts the exact values back before the result is judged, so that mixed_ is exact again
          // on each way out of this loop body and the next mix or formula starts clean. This saves
          // copying the whole vector for each try.
          for (unsigned i = 0; i < count; ++i) {
            const auto quantity = static_cast<std::size_t>(problem_.boxes[inputs[i]].quantity);
            mixed[quantity] = problem_.exact[quantity];
          }
          // The typed number is held against the value of the mix with the same band that marking
          // uses, so the learner may round a carried-forward result as usual.
          if (!InBand(d.read, value)) continue;
          d.kind = CauseKind::FollowsFrom;
          d.formula = formula.symbols;
          d.causeValue = value;
          for (unsigned i = 0; i < count; ++i)
            if ((mask & wrong) >> i & 1u) {
              // Lists the wrong inputs of the mix and leaves out right ones that were merely used.
              // followsFrom and followsValues grow together, entry for entry, in the order the
              // formula names the inputs. OwnCauseKey takes the first entry as the origin.
              d.followsFrom.push_back(inputs[i]);
              d.followsValues.push_back(
                  answers_.own[static_cast<std::size_t>(problem_.boxes[inputs[i]].quantity)]);
            }
          return true;
        }
      }
    }
    return false;
  }

  // Tries the known wrong formulas of this box in the problem's order, offering each one's value
  // twice: worked from the exact values and from the learner's own. The first that claims the
  // answer wins.
  bool MisconceptionOf(BoxDiagnosis& d) {
    std::vector<double>& own = answers_.own;
    const auto quantity = static_cast<std::size_t>(problem_.boxes[d.box].quantity);
    // The box's own answer is taken out of own for the search, or a wrong formula that names this
    // quantity would be fed the very number it is meant to explain.
    own[quantity] = problem_.exact[quantity];
    bool found = false;
    for (const OwnMisconception& misconception : problem_.misconceptions) {
      if (static_cast<std::size_t>(misconception.box) != d.box) continue;
      if (ClaimMisconception(d, MisconceptionValue(problem_, misconception, problem_.exact),
                             MisconceptionValue(problem_, misconception, own), misconception.id,
                             misconception.part)) {
        found = true;
        // Leaves the loop rather than the method, because the learner's value still has to go back
        // into own.
        break;
      }
    }
    // DiagnoseBox gets here with a usable number, so d.read is what ReadAnswers had stored. Other
    // boxes' formulas rely on finding it again.
    own[quantity] = d.read;
    return found;
  }

  // Flags an answer that is impossible in any such circuit, whatever went wrong in the working,
  // and sets at most one remark. Powers are tested for their sign alone, and zero is refused for a
  // resistance but allowed for the other kinds.
  void SenseCheck(BoxDiagnosis& d) {
    const int quantity = problem_.boxes[d.box].quantity;
    const QuantityKind kind = KindOfQuantity(quantity);
    if (kind == QuantityKind::Resistance) {
      if (d.read <= 0) d.sense = SenseKind::ResistanceNotPositive;
      return;
    }
    if (d.read < 0) {
      d.sense = SenseKind::Negative;
      return;
    }
    const CircuitShape& shape = problem_.setting.shape;
    const int node = NodeOfQuantity(quantity);
    // The whole circuit's own voltage and current are the limits used below, so they cannot be
    // tested against themselves.
    if (node == shape.root) return;
    const double vs =
        problem_.exact[static_cast<std::size_t>(QuantityId(shape.root, QuantityKind::Voltage))];
    // An answer inside the band around Vs passes as a rounded Vs. The test on the exact value
    // keeps the remark away from a box whose right answer would itself break the limit.
    if (kind == QuantityKind::Voltage && d.read > vs && !InBand(d.read, vs) && d.expected <= vs) {
      d.sense = SenseKind::AboveSource;
      d.senseLimit = vs;
      d.senseSymbol = "Vs";
      return;
    }
    if (kind != QuantityKind::Current) return;
    const int total = QuantityId(shape.root, QuantityKind::Current);
    const double it = problem_.exact[static_cast<std::size_t>(total)];
    const int totalBox = problem_.BoxOf(total);
    // Falls back to the exact total when the learner gave no usable one.
    const double ownTotal = totalBox >= 0 && answers_.usable[static_cast<std::size_t>(totalBox)]
                                ? answers_.own[static_cast<std::size_t>(total)]
                                : it;
    bool branch = false;
    // Climbs through all the enclosing groups, not just the nearest, so a resistor in a series
    // string inside a parallel group counts as being on a branch.
    for (int up = shape.nodes[static_cast<std::size_t>(node)].parent; up >= 0;
         up = shape.nodes[static_cast<std::size_t>(up)].parent)
      branch =
          branch || shape.nodes[static_cast<std::size_t>(up)].kind == CircuitNode::Kind::Parallel;
    // The answer must exceed the learner's own total as well as the exact one. With an exact total
    // of 0.5, an own total of 2 and a branch of 1.2, no remark is made, because the branch agrees
    // with the learner's earlier answer.
    if (branch && d.expected <= it && d.read > it && !InBand(d.read, it) && d.read > ownTotal) {
      d.sense = SenseKind::AboveTotalCurrent;
      d.senseLimit = it;
      d.senseSymbol = "IT";
    }
  }

  const OwnProblem& problem_;
  const std::span<const std::string> typed_;
  const NumberSettings& settings_;
  Answers answers_;
  // Indexed by box; the value is an index into problem_.steps.
  std::vector<std::size_t> order_;              // each box's place in the working
  std::vector<double> mixed_ = problem_.exact;  // exact but where a credit tries the learner's
};

// The worked solution, step by step: every value written once.
class OwnSolutionBuilder {
 public:
  OwnSolutionBuilder(const OwnProblem& problem, std::span<const std::string> typed,
                     std::span<const BoxDiagnosis> diagnoses, const NumberSettings& settings,
                     const Wording& words)
      : problem_(problem),
        typed_(typed),
        diagnoses_(diagnoses),
        settings_(settings),
        words_(words),
        texts_(problem.exact.size()) {}

  // Walks the steps once in working order, so solution.steps can differ from marking order; each
  // WorkedStep keeps its box in markingIndex. One builder serves one call, since startFound_ is
  // not reset.
  WorkedSolution Build() {
    WorkedSolution solution;
    solution.boxes = static_cast<int>(problem_.boxes.size());
    // Counts from the diagnoses, so the total agrees with the verdict shown at each step.
    solution.right = static_cast<int>(std::count_if(diagnoses_.begin(), diagnoses_.end(),
                                                    [](const BoxDiagnosis& d) { return d.right; }));
    for (const OwnBox& given : problem_.given) {
      GivenLine& line = solution.given.emplace_back();
      line.symbol = ShownSymbol(given.symbol, words_);
      line.value = given.exact;
      line.valueText = Text(given.quantity);
      // Compares the problem's own symbol, not the shown one, which may depend on the wording.
      if (given.symbol == "Vs")
        line.note =
            words_.Words("Worked solution", QT_TRANSLATE_NOOP("Worked solution", "the source"));
      line.text = line.symbol + " = " + line.valueText;
      if (!line.note.empty()) line.text += ", " + line.note;
    }
    // Collects results that are not asked for until the next asked step, which takes them as its
    // subresults.
    std::vector<SubResult> onTheWay;
    solution.steps.reserve(problem_.boxes.size());
    for (const OwnStep& step : problem_.steps) {
      SubResult result{ShownSymbol(problem_.SymbolOf(step.formula.target), words_),
                       ShownSymbols(step.formula.symbols, words_), WithValues(step.formula),
                       problem_.exact[static_cast<std::size_t>(step.formula.target)],
                       Text(step.formula.target)};
      if (step.box < 0) {
        onTheWay.push_back(std::move(result));
        continue;
      }
      WorkedStep& worked = solution.steps.emplace_back();
      Write(static_cast<std::size_t>(step.box), step, worked);
      if (!onTheWay.empty()) {
        // The asked result closes its own chain, so the subresults read through to the answer.
        // Without results on the way the list stays empty, as the step already shows its formula.
        onTheWay.push_back(std::move(result));
        worked.subResults = std::move(onTheWay);
        // A moved-from vector has no guaranteed content, so it is emptied before it collects for
        // the next box.
        onTheWay.clear();
      }
      if (worked.diagnosis == CauseClass::FollowsFrom) ++solution.followsFromOwn;
      if (!worked.right) {
        worked.typeAs =
            Filled(words_.Words("Worked solution",
                                QT_TRANSLATE_NOOP("Worked solution", "type it as {value}")),
                   {{"{value}", TypeAsText(worked.exact)}});
        // The starting point is the first wrong box in working order whose mistake is its own. If
        // the first wrong box follows from nothing and the second follows from it, the learner is
        // sent to the first.
        if (!startFound_ && worked.diagnosis != CauseClass::FollowsFrom) {
          worked.startHere = true;
          startFound_ = true;
          solution.startLine = Filled(
              words_.Words(
                  "Worked solution",
                  QT_TRANSLATE_NOOP("Worked solution", "Start here: {symbol} ({quantity}).")),
              {{"{symbol}", worked.symbol}, {"{quantity}", worked.quantityName}});
        }
      }
    }
    return solution;
  }

 private:
  // Builds a quantity's text on first use and keeps it, an empty string meaning not yet built.
  // This makes a value read the same in the given list, the formulas and the results. The returned
  // reference holds because texts_ is sized once in the constructor.
  const std::string& Text(int quantity) {
    std::string& text = texts_[static_cast<std::size_t>(quantity)];
    if (text.empty())
      text = QuantityText(problem_.exact[static_cast<std::size_t>(quantity)],
                          problem_.UnitOf(quantity), settings_);
    return text;
  }

  std::string WithValues(const OwnFormula& formula) {
    return ShownSymbols(FormulaText(formula, problem_.SymbolOf(formula.target),
                                    [this](int quantity) { return Text(quantity); }),
                        words_);
  }

  void Write(std::size_t box, const OwnStep& step, WorkedStep& worked) {
    const OwnBox& info = problem_.boxes[box];
    worked.markingIndex = box;
    worked.symbol = ShownSymbol(info.symbol, words_);
    worked.quantityName = OwnBoxName(problem_, info.quantity, words_);
    worked.formula = ShownSymbols(step.formula.symbols, words_);
    worked.formulaWithValues = WithValues(step.formula);
    worked.exact = info.exact;
    worked.exactText = Text(info.quantity);
    if (box < typed_.size()) worked.typed = typed_[box];
    // Typed texts and diagnoses are checked separately, since either may be shorter than the box
    // list. A box without a diagnosis keeps the defaults of WorkedStep for its verdict and cause.
    if (box < diagnoses_.size()) {
      worked.readable = diagnoses_[box].readable;
      worked.read = diagnoses_[box].read;
      if (worked.readable) worked.readText = QuantityText(worked.read, info.unit, settings_);
      worked.right = diagnoses_[box].right;
      const BoxDiagnosis& found = diagnoses_[box];
      worked.cause = found;
      worked.diagnosis = CauseClassOf(found);
      worked.diagnosisText = OwnCauseText(found, problem_, settings_, words_);
      if (!worked.diagnosisText.empty())
        worked.diagnosisLead =
            words_.Words("Worked solution", QT_TRANSLATE_NOOP("Worked solution", "Why:"));
      worked.senseCheck = OwnSenseText(found, problem_, settings_, words_);
    }
  }

  const OwnProblem& problem_;
  const std::span<const std::string> typed_;
  const std::span<const BoxDiagnosis> diagnoses_;
  const NumberSettings& settings_;
  const Wording& words_;
  std::vector<std::string> texts_;
  bool startFound_ = false;
};

}  // namespace

std::vector<double> OwnExpectedValues(const OwnProblem& problem) {
  std::vector<double> expected;
  expected.reserve(problem.boxes.size());
  for (const OwnBox& box : problem.boxes) expected.push_back(box.exact);
  return expected;
}

std::vector<BoxDiagnosis> DiagnoseOwnCheck(const OwnProblem& problem,
                                           std::span<const std::string> typed,
                                           const NumberSettings& settings) {
  return OwnDiagnoser(problem, typed, settings).Diagnose();
}

WorkedSolution BuildOwnWorkedSolution(const OwnProblem& problem, std::span<const std::string> typed,
                                      std::span<const BoxDiagnosis> diagnoses,
                                      const NumberSettings& settings, const Wording& words) {
  return OwnSolutionBuilder(problem, typed, diagnoses, settings, words).Build();
}

// Names the origin of a carried mistake by its symbol, as box numbers mean different things in
// different own circuits: an origin box with the symbol IT gives "follows:IT". Other causes go to
// CauseKey, which asks for a circuit, and Series is passed for all own circuits.
std::string OwnCauseKey(const BoxDiagnosis& diagnosis, const OwnProblem& problem) {
  if (diagnosis.kind != CauseKind::FollowsFrom) return CauseKey(diagnosis, Circuit::Series);
  // Without a valid origin the key still says that the answer followed from another, but not from
  // which.
  if (diagnosis.followsFrom.empty() || diagnosis.followsFrom.front() >= problem.boxes.size())
    return "follows";
  return "follows:" + problem.boxes[diagnosis.followsFrom.front()].symbol;
}

OwnCheckRecord MakeOwnCheckRecord(const OwnProblem& problem, std::span<const std::string> typed,
                                  const NumberSettings& settings, std::string_view scorePicture,
                                  const Wording& words) {
  OwnCheckRecord record;
  std::vector<BoxDiagnosis> diagnoses = DiagnoseOwnCheck(problem, typed, settings);
  // The solution has to be built before the loop below, which moves each diagnosis into its box.
  record.worked = BuildOwnWorkedSolution(problem, typed, diagnoses, settings, words);
  record.boxes.reserve(diagnoses.size());
  for (std::size_t i = 0; i < diagnoses.size(); ++i) {
    CheckedBox box;
    if (i < typed.size()) {
      box.typed = typed[i];
      box.read = diagnoses[i].read;  // ReadLeadingNumber's value
    }
    box.right = diagnoses[i].right;
    box.expected = diagnoses[i].expected;
    box.diagnosis = CauseClassOf(diagnoses[i]);
    if (box.right) ++record.right;
    // Moved last, after the verdict, the expected value and the cause class have been read from
    // it.
    box.cause = std::move(diagnoses[i]);
    record.boxes.push_back(std::move(box));
  }
  record.boxCount = static_cast<int>(record.boxes.size());
  record.score = ScoreText(record.right, record.boxCount, scorePicture, settings);
  return record;
}

// Gives one entry per box in marking order, which CheckEvidence's ownSkills also expects. A box
// that fits no skill, such as the source voltage or a single resistor's resistance, gets an empty
// entry rather than being left out, so the positions still match.
std::vector<std::optional<Skill>> OwnBoxSkills(const OwnProblem& problem) {
  const CircuitShape& shape = problem.setting.shape;
  using Kind = CircuitNode::Kind;
  // A group of resistors alone is a series or parallel circuit of its own; any other nests both.
  const CircuitNode& root = shape.nodes[static_cast<std::size_t>(shape.root)];
  // Looks at the root's direct children alone: one nested group among them is enough to make the
  // total resistance a series-parallel skill.
  const bool flat = std::all_of(root.children.begin(), root.children.end(), [&](int child) {
    return shape.nodes[static_cast<std::size_t>(child)].kind == Kind::Resistor;
  });
  const Skill totalResistance = !flat                       ? Skill::SeriesParallelResistance
                                : root.kind == Kind::Series ? Skill::SeriesResistance
                                                            : Skill::ParallelResistance;
  std::vector<std::optional<Skill>> skills;
  skills.reserve(problem.boxes.size());
  for (const OwnBox& box : problem.boxes) {
    const int node = NodeOfQuantity(box.quantity);
    const QuantityKind kind = KindOfQuantity(box.quantity);
    std::optional<Skill> skill;
    if (node == shape.root) {
      if (kind == QuantityKind::Resistance) skill = totalResistance;
      if (kind == QuantityKind::Current) skill = Skill::TotalCurrent;
      if (kind == QuantityKind::Power) skill = Skill::TotalPower;
    } else {
      // Here the nearest group decides, unlike in SenseCheck. A resistor in a series string inside
      // a parallel group shows the series skills, because its current is that of its neighbours in
      // the string.
      const int parent = shape.nodes[static_cast<std::size_t>(node)].parent;
      const bool inParallel =
          parent >= 0 && shape.nodes[static_cast<std::size_t>(parent)].kind == Kind::Parallel;
      if (kind == QuantityKind::Voltage)
        skill = inParallel ? Skill::BranchVoltage : Skill::ResistorVoltage;
      if (kind == QuantityKind::Current)
        skill = inParallel ? Skill::BranchCurrent : Skill::SameSeriesCurrent;
      if (kind == QuantityKind::Power) skill = Skill::ResistorPower;
    }
    skills.push_back(skill);
  }
  return skills;
}

CheckRecord MakeOwnCircuitCheck(const OwnProblem& problem, std::span<const std::string> typed,
                                const NumberSettings& settings, std::string_view scorePicture,
                                const Wording& words) {
  // Takes the finished record apart: the boxes, score and solution are moved out of own, which is
  // not used for them again.
  OwnCheckRecord own = MakeOwnCheckRecord(problem, typed, settings, scorePicture, words);
  CheckRecord check;
  // Set for every own circuit, even a plain series one; ownCircuit and ownSkills carry what this
  // value cannot tell.
  check.circuit = Circuit::SeriesParallel;
  check.ownCircuit = CircuitText(problem.setting.shape);
  check.level = problem.setting.typed ? Level::Classic : problem.setting.level;
  check.boxes = std::move(own.boxes);
  check.right = own.right;
  check.boxCount = own.boxCount;
  check.score = std::move(own.score);
  check.worked = std::move(own.worked);
  check.ownSkills = OwnBoxSkills(problem);
  // Runs parallel to check.boxes and reads the causes from there, as the boxes have already left
  // own.
  check.ownCauseKeys.reserve(check.boxes.size());
  for (const CheckedBox& box : check.boxes)
    check.ownCauseKeys.push_back(OwnCauseKey(box.cause, problem));
  return check;
}

std::string DescribeOwnProblem(const OwnProblem& problem, const NumberSettings& settings,
                               const Wording& words) {
  std::string circuit = DescribeCircuit(problem.setting.shape, words);
  // The cast to unsigned char is required: toupper has undefined behaviour for a negative char,
  // which a byte outside ASCII can be. The check for an empty text guards the access to the first
  // character.
  if (!circuit.empty())
    circuit[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(circuit[0])));
  std::string given;
  for (std::size_t i = 0; i < problem.given.size(); ++i) {
    if (i > 0) given += ", ";
    const OwnBox& one = problem.given[i];
    given += ShownSymbol(one.symbol, words) + " = " + QuantityText(one.exact, one.unit, settings);
  }
  std::string text = Filled(
      words.Words("Own circuits", QT_TRANSLATE_NOOP("Own circuits", "{circuit}. Given: {values}.")),
      {{"{circuit}", circuit}, {"{values}", given}});
  // Zero means that no resistor is to be found. Otherwise the finished sentence is wrapped in a
  // second one, so an unknown of 2 adds "Find R2." after the given values.
  if (problem.values.unknown != 0)
    text =
        Filled(words.Words("Own circuits",
                           QT_TRANSLATE_NOOP("Own circuits", "{problem} Find {resistor}.")),
               {{"{problem}", text}, {"{resistor}", "R" + std::to_string(problem.values.unknown)}});
  return text;
}

std::vector<MisconceptionAnswer> OwnMisconceptionAnswers(const OwnProblem& problem,
                                                         const Wording& words) {
  const NumberSettings fullStop{};
  std::vector<MisconceptionAnswer> answers;
  for (const OwnMisconception& misconception : problem.misconceptions) {
    const auto box = static_cast<std::size_t>(misconception.box);
    const double value = MisconceptionValue(problem, misconception, problem.exact);
    // A wrong formula can happen to give the right answer for these numbers, or no finite one at
    // all. Neither can be told to a learner as a mistake, so both are left out.
    if (!std::isfinite(value) || InBand(value, problem.boxes[box].exact)) continue;
    // Fills in by hand the diagnosis that a learner who typed exactly this value would get, so
    // that OwnCauseText words it as it would in a real check.
    BoxDiagnosis diagnosis;
    diagnosis.box = box;
    diagnosis.expected = problem.boxes[box].exact;
    diagnosis.read = value;
    diagnosis.kind = CauseKind::Misconception;
    diagnosis.misconception = misconception.id;
    diagnosis.part = misconception.part;
    diagnosis.causeValue = value;
    answers.push_back({box, value, OwnCauseText(diagnosis, problem, fullStop, words),
                       "misconception:" + std::string(misconception.id)});
  }
  return answers;
}

namespace {

// What a box's kind of quantity is worked out by, in words a learner knows.
const char* OwnHintIdea(const OwnProblem& problem, int quantity) {
  const CircuitShape& shape = problem.setting.shape;
  const int node = NodeOfQuantity(quantity);
  // Returns the source text, marked for translation but not yet translated. BuildOwnHintRungs
  // looks it up under the same "Own circuits" context, so the two must agree.
  switch (KindOfQuantity(quantity)) {
    case QuantityKind::Resistance:
      if (node == shape.root)
        return QT_TRANSLATE_NOOP("Own circuits",
                                 "Work from the inside out: find each group's resistance, the "
                                 "innermost first. In series resistances add up; in parallel add "
                                 "1/R for each part, then divide 1 by the sum.");
      return QT_TRANSLATE_NOOP(
          "Own circuits", "A resistance to find is its voltage divided by the current through it.");
    case QuantityKind::Current:
      return node == shape.root
                 ? QT_TRANSLATE_NOOP("Own circuits",
                                     "The current from the source is the source voltage divided "
                                     "by the total resistance.")
                 : QT_TRANSLATE_NOOP("Own circuits",
                                     "The current through a part is the voltage across it divided "
                                     "by its resistance; in series every part carries the same "
                                     "current.");
    case QuantityKind::Voltage:
      return node == shape.root
                 ? QT_TRANSLATE_NOOP("Own circuits",
                                     "The source voltage is the total current times the total "
                                     "resistance.")
                 : QT_TRANSLATE_NOOP("Own circuits",
                                     "The voltage across a part is the current through it times "
                                     "its resistance; in parallel every branch has the same "
                                     "voltage.");
    case QuantityKind::Power:
      break;
  }
  return QT_TRANSLATE_NOOP("Own circuits",
                           "A power is the voltage across a part times the current through it.");
}

}  // namespace

// Builds all three rungs from the first right formula of the box: the idea, the formula in
// symbols, and the formula with numbers. A box that does not exist or has no formula gives no
// hint.
std::optional<HintRungs> BuildOwnHintRungs(const OwnProblem& problem, std::size_t box,
                                           std::span<const std::string> typed,
                                           const NumberSettings& settings, const Wording& words) {
  if (box >= problem.boxes.size() || box >= problem.formulas.size() ||
      problem.formulas[box].empty())
    return std::nullopt;
  const OwnFormula& formula = problem.formulas[box].front();
  const int quantity = problem.boxes[box].quantity;
  HintRungs rungs;
  rungs.idea = words.Words("Own circuits", OwnHintIdea(problem, quantity));
  const auto symbol = [&](int id) { return problem.SymbolOf(id); };
  rungs.formula = ShownSymbols(FormulaText(formula, problem.SymbolOf(quantity), symbol), words);
  // A given or shown value with its number; another asked box with the learner's own number.
  const auto value = [&](int id) -> std::string {
    // An asked quantity is settled here and does not go on to the known values, so a hint cannot
    // give away another box's exact answer. If the learner has typed no number there, its symbol
    // stands in.
    const int asked = problem.BoxOf(id);
    if (asked >= 0) {
      const auto at = static_cast<std::size_t>(asked);
      if (at < typed.size() && HoldsLeadingNumber(typed[at]))
        return QuantityText(ReadLeadingNumber(typed[at]), problem.UnitOf(id), settings);
      return problem.SymbolOf(id);
    }
    for (const std::vector<OwnBox>* list : {&problem.given, &problem.shown})
      for (const OwnBox& known : *list)
        if (known.quantity == id) return QuantityText(known.exact, known.unit, settings);
    return problem.SymbolOf(id);
  };
  rungs.withValues = ShownSymbols(FormulaText(formula, problem.SymbolOf(quantity), value), words);
  return rungs;
}

// Rungs count from 1 to 3. Any other number, or a box without a hint, gives an empty text.
std::string OwnHintRung(const OwnProblem& problem, std::size_t box, int rung,
                        std::span<const std::string> typed, const NumberSettings& settings,
                        const Wording& words) {
  const std::optional<HintRungs> rungs = BuildOwnHintRungs(problem, box, typed, settings, words);
  if (!rungs) return {};
  switch (rung) {
    case 1:
      return rungs->idea;
    case 2:
      return rungs->formula;
    case 3:
      return rungs->withValues;
    default:
      return {};
  }
}

// Picks the first box in working order that is empty or wrong, so the hint comes where the working
// is stuck, not where the marking order begins. A box beyond the end of right has no verdict and
// counts as not wrong: with an empty right, the first box without a number is chosen.
std::optional<std::size_t> OwnBoxToHint(const OwnProblem& problem,
                                        std::span<const std::string> typed,
                                        std::span<const bool> right) {
  for (const OwnStep& step : problem.steps) {
    if (step.box < 0) continue;
    const auto box = static_cast<std::size_t>(step.box);
    const bool empty = box >= typed.size() || !HoldsLeadingNumber(typed[box]);
    const bool wrong = box < right.size() && !right[box];
    if (empty || wrong) return box;
  }
  return std::nullopt;
}

}  // namespace ohmira
