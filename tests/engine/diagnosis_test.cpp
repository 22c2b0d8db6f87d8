// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/cause_catalogue.h"
#include "engine/check_record.h"
#include "engine/circuit.h"
#include "engine/marking.h"
#include "engine/problem.h"
#include "engine/worked_solution.h"
#include "numtext/number_text.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop{};

// A series circuit fed by 10 V, a parallel one by 10 V and a series-parallel one by 100 V: where
// a wrong formula's value is 10 or 100 times the right one, so that a factor slip would also fit.
const Problem kSeries{10, 1000, 2200, 4700, 10000, 3300};
const Problem kParallel{10, 1000, 3300, 4700, 10000, 0};
const Problem kSeriesParallel{100, 1000, 2200, 3300, 10000, 0};

std::string Text(double value) {
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

std::size_t BoxOf(Circuit circuit, std::string_view symbol) {
  const auto quantities = Quantities(circuit);
  for (std::size_t i = 0; i < quantities.size(); ++i)
    if (quantities[i].symbol == symbol) return i;
  ADD_FAILURE() << "no box " << symbol;
  return 0;
}

// Right answers, with some boxes typed as a learner would: each given by the box's symbol and a
// value worked from the exact ones, or a text.
struct Typed {
  const char* box;
  std::function<double(const std::vector<double>& exact, const Problem& p)> value;
  const char* text = nullptr;
};

struct MistakeCase {
  const char* name;
  Circuit circuit;
  const Problem* problem;
  std::vector<Typed> typed;
  const char* box;  // the box whose cause is told
  const char* key;  // its cause key
  CauseKind also = CauseKind::None;
};
void PrintTo(const MistakeCase& row, std::ostream* out) { *out << row.name; }

std::vector<std::string> Answers(const MistakeCase& row, std::vector<double>& exact) {
  exact = ExpectedValues(row.circuit, *row.problem);
  std::vector<std::string> typed;
  for (double value : exact) typed.push_back(Text(value));
  for (const Typed& box : row.typed) {
    const std::size_t at = BoxOf(row.circuit, box.box);
    typed[at] = box.text != nullptr ? std::string(box.text) : Text(box.value(exact, *row.problem));
  }
  return typed;
}

double Sum(std::initializer_list<double> values) {
  double sum = 0;
  for (double v : values) sum += v;
  return sum;
}

using E = const std::vector<double>&;
using P = const Problem&;
// Series boxes: RT 0, I 1, Vk 2k, Ik 2k+1, TP 12.
const MistakeCase kCases[] = {
    // Series.
    {"series RT as if in parallel",
     Circuit::Series,
     &kSeries,
     {{"RT",
       [](E, P p) {
         return 1 / (1 / p.R1 + 1 / p.R2 + 1 / p.R3 + 1 / p.R4 + 1 / static_cast<double>(p.R5));
       }}},
     "RT",
     "misconception:worked-as-if-in-parallel"},
    {"series RT with R3 left out",
     Circuit::Series,
     &kSeries,
     {{"RT", [](E e, P p) { return e[0] - p.R3; }}},
     "RT",
     "misconception:left-out-of-sum"},
    {"series RT as 1 over RT",
     Circuit::Series,
     &kSeries,
     {{"RT", [](E e, P) { return 1 / e[0]; }}},
     "RT",
     "misconception:this-is-1-divided-by-rt"},
    {"series I upside down",
     Circuit::Series,
     &kSeries,
     {{"I", [](E e, P p) { return e[0] / p.SourceV; }}},
     "I",
     "misconception:ohm-s-law-upside-down"},
    {"series I typed in milliamps",
     Circuit::Series,
     &kSeries,
     {{"I", [](E e, P) { return e[1] * 1000; }}},
     "I",
     "slip:prefix"},
    {"series I rounded to one figure",
     Circuit::Series,
     &kSeries,
     {{"I", nullptr, "0.0005"}},
     "I",
     "slip:rounded-early"},
    {"series V1 worked on from I rounded early",
     Circuit::Series,
     &kSeries,
     {{"I", nullptr, "0.0005"}, {"V1", [](E, P p) { return 0.0005 * p.R1; }}},
     "V1",
     "follows:I"},
    {"series I typed as a sum",
     Circuit::Series,
     &kSeries,
     {{"I", nullptr, "10/21200"}},
     "I",
     "slip:expression"},
    {"series I with milli for micro",
     Circuit::Series,
     &kSeries,
     {{"I", nullptr, "471.7m"}},
     "I",
     "slip:wrong-prefix"},
    {"series I with a decimal comma",
     Circuit::Series,
     &kSeries,
     {{"I", nullptr, "4,717E-4"}},
     "I",
     "slip:comma"},
    {"series V2 the whole source",
     Circuit::Series,
     &kSeries,
     {{"V2", [](E, P p) { return static_cast<double>(p.SourceV); }}},
     "V2",
     "misconception:the-whole-source-voltage-put-across-one-resistor"},
    {"series V2 an equal share",
     Circuit::Series,
     &kSeries,
     {{"V2", [](E, P p) { return p.SourceV / 5.0; }}},
     "V2",
     "misconception:equal-shares"},
    {"series V2 divider upside down",
     Circuit::Series,
     &kSeries,
     {{"V2", [](E e, P p) { return p.SourceV * e[0] / p.R2; }}},
     "V2",
     "misconception:divider-upside-down"},
    {"series V1 negative",
     Circuit::Series,
     &kSeries,
     {{"V1", [](E e, P) { return -e[2]; }}},
     "V1",
     "slip:sign"},
    {"series I2 from the whole source",
     Circuit::Series,
     &kSeries,
     {{"I2", [](E, P p) { return p.SourceV / p.R2; }}},
     "I2",
     "misconception:worked-with-the-whole-source-voltage-across-one-resistor"},
    {"series I3 used up",
     Circuit::Series,
     &kSeries,
     {{"I3", [](E e, P p) { return (p.SourceV - e[2] - e[4]) / e[0]; }}},
     "I3",
     "misconception:current-used-up"},
    {"series I4 as 1 over R",
     Circuit::Series,
     &kSeries,
     {{"I4", [](E, P p) { return 1 / p.R4; }}},
     "I4",
     "misconception:current-as-1-over-r"},
    // With 10 V, V / R is a tenth of the power: the formula is named, the slip only beside it.
    {"series TP as V over R",
     Circuit::Series,
     &kSeries,
     {{"TP", [](E e, P p) { return p.SourceV / e[0]; }}},
     "TP",
     "misconception:power-as-current",
     CauseKind::DecimalPoint},
    // Parallel: RT 0, IT 1, PT 2, Vk 3k, Ik 3k+1, Pk 3k+2.
    {"parallel RT added as in series",
     Circuit::Parallel,
     &kParallel,
     {{"RT", [](E, P p) { return p.R1 + p.R2 + p.R3 + p.R4; }}},
     "RT",
     "misconception:resistances-added-as-if-in-series"},
    {"parallel RT without the last step",
     Circuit::Parallel,
     &kParallel,
     {{"RT", [](E, P p) { return 1 / p.R1 + 1 / p.R2 + 1 / p.R3 + 1 / p.R4; }}},
     "RT",
     "misconception:this-is-1-divided-by-rt"},
    {"parallel RT with a branch left out",
     Circuit::Parallel,
     &kParallel,
     {{"RT", [](E, P p) { return 1 / (1 / p.R1 + 1 / p.R2 + 1 / p.R3); }}},
     "RT",
     "misconception:left-out-of-sum"},
    {"parallel IT with a branch left out",
     Circuit::Parallel,
     &kParallel,
     {{"IT", [](E e, P) { return e[4] + e[7] + e[10]; }}},
     "IT",
     "misconception:left-out-of-sum"},
    {"parallel I2 an equal share",
     Circuit::Parallel,
     &kParallel,
     {{"I2", [](E e, P) { return e[1] / 4; }}},
     "I2",
     "misconception:equal-shares"},
    {"parallel I3 as 1 over R",
     Circuit::Parallel,
     &kParallel,
     {{"I3", [](E, P p) { return 1 / p.R3; }}},
     "I3",
     "misconception:current-as-1-over-r",
     CauseKind::DecimalPoint},
    {"parallel P2 as Vs over R2",
     Circuit::Parallel,
     &kParallel,
     {{"P2", [](E, P p) { return p.SourceV / p.R2; }}},
     "P2",
     "misconception:power-as-current",
     CauseKind::DecimalPoint},
    {"parallel P3 as I times R",
     Circuit::Parallel,
     &kParallel,
     {{"P3", [](E e, P p) { return e[10] * p.R3; }}},
     "P3",
     "misconception:power-as-voltage"},
    {"parallel V1 shared as in series",
     Circuit::Parallel,
     &kParallel,
     {{"V1", [](E, P p) { return p.SourceV * p.R1 / (p.R1 + p.R2 + p.R3 + p.R4); }}},
     "V1",
     "misconception:shared-out-as-if-in-series"},
    // Series-parallel: RT 0, It 1, Pt 2, VRk 3k, IRk 3k+1, PRk 3k+2.
    {"combined RT with R1 left out",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"RT", [](E, P p) { return 1 / (1 / p.R2 + 1 / (p.R3 + p.R4)); }}},
     "RT",
     "misconception:left-out-of-sum"},
    {"combined VR2 an equal share",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"VR2", [](E, P p) { return p.SourceV / 2.0; }}},
     "VR2",
     "misconception:equal-shares"},
    {"combined IR2 split in half",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"IR2", [](E e, P) { return e[1] / 2; }}},
     "IR2",
     "misconception:split-in-half"},
    {"combined VR3 divider upside down",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"VR3", [](E e, P p) { return e[6] * (p.R3 + p.R4) / p.R3; }}},
     "VR3",
     "misconception:divider-upside-down"},
    {"combined PR2 as V over R",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"PR2", [](E e, P p) { return e[6] / p.R2; }}},
     "PR2",
     "misconception:power-as-current"},
    {"combined Pt the sum of the learner's own powers",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"PR1", [](E e, P) { return 2 * e[5]; }},
      {"Pt",
       [](E e, P) {
         return Sum({2 * e[5], e[8], e[11], e[14]});
       }}},
     "Pt",
     "follows:PR1"},
    {"combined It from the kilohms typed RT",
     Circuit::SeriesParallel,
     &kSeriesParallel,
     {{"RT", [](E e, P) { return e[0] / 1000; }}, {"It", [](E e, P) { return e[1] * 1000; }}},
     "It",
     "follows:RT"},
};

class MistakeTest : public ::testing::TestWithParam<MistakeCase> {};

// A learner's typical mistake gets its own cause, the one the check's record keeps, the worked
// solution words and the tooltip says.
TEST_P(MistakeTest, NamesTheMistake) {
  const MistakeCase& row = GetParam();
  std::vector<double> exact;
  const std::vector<std::string> typed = Answers(row, exact);
  const CheckRecord check = MakeCheckRecord(row.circuit, *row.problem, typed, kFullStop, "0.0");
  const std::size_t box = BoxOf(row.circuit, row.box);
  const BoxDiagnosis& cause = check.boxes[box].cause;
  EXPECT_FALSE(cause.right);
  EXPECT_EQ(CauseKey(cause, row.circuit), row.key) << CauseText(cause, row.circuit, kFullStop);
  EXPECT_EQ(cause.alsoKind, row.also);
  const std::string words = CauseText(cause, row.circuit, kFullStop);
  EXPECT_FALSE(words.empty());
  EXPECT_EQ(words.find('{'), std::string::npos) << words;
  for (const WorkedStep& step : check.worked.steps) {
    if (step.markingIndex != box) continue;
    EXPECT_EQ(step.diagnosisText, words);
    EXPECT_EQ(CauseKey(step.cause, row.circuit), row.key);
  }
  EXPECT_EQ(VerdictText(cause, row.circuit, kFullStop).substr(0, 6), "Wrong\n");
  // Every other box was typed right or follows from the mistake: none of them is told a slip.
  for (const CheckedBox& other : check.boxes) {
    const std::string_view symbol = Quantities(row.circuit)[other.cause.box].symbol;
    if (other.right || std::any_of(row.typed.begin(), row.typed.end(),
                                   [&](const Typed& typedBox) { return typedBox.box == symbol; }))
      continue;
    EXPECT_EQ(ClassOf(other.cause.kind), CauseClass::FollowsFrom)
        << Quantities(row.circuit)[other.cause.box].symbol << ": "
        << CauseText(other.cause, row.circuit, kFullStop);
  }
}
INSTANTIATE_TEST_SUITE_P(Learners, MistakeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MistakeCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != '\0'; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The issue a learner meets most: the advice of a slip never turns a wrong formula green. Where
// the parallel power typed as Vs / R2 is a tenth of the right value, the box is told its formula.
TEST(Diagnosis, FollowingTheAdviceNeverMendsAWrongFormula) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> ohms(100, 1e6);
  int named = 0;
  for (int round = 0; round < 2000; ++round) {
    const Circuit circuit = static_cast<Circuit>(round % 3);
    Problem problem{static_cast<std::int16_t>(round % 2 == 0 ? 10 : 100),
                    ohms(random),
                    ohms(random),
                    ohms(random),
                    ohms(random),
                    static_cast<float>(ohms(random))};
    const std::vector<double> exact = ExpectedValues(circuit, problem);
    for (const MisconceptionAnswer& wrong : MisconceptionAnswers(circuit, problem)) {
      std::vector<std::string> typed;
      for (double value : exact) typed.push_back(Text(value));
      typed[wrong.markingIndex] = Text(wrong.value);
      const std::vector<BoxDiagnosis> found = DiagnoseCheck(circuit, problem, typed, kFullStop);
      const BoxDiagnosis& d = found[wrong.markingIndex];
      if (d.right) continue;
      // A wrong formula's value is never told as a slip alone.
      EXPECT_NE(ClassOf(d.kind), CauseClass::Slip)
          << wrong.key << ": " << CauseText(d, circuit, kFullStop);
      if (d.kind == CauseKind::Misconception) ++named;
    }
  }
  EXPECT_GT(named, 10000);
}

// Over many drawn problems and mistakes, every claimed cause gives the typed value from the
// numbers it names: a slip mended is right, a wrong formula gives the value read, a credit's
// formula gives it from the learner's values.
TEST(Diagnosis, EveryClaimedCauseReproducesTheTypedValue) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> ohms(100, 1e6);
  std::uniform_int_distribution<int> volts(3, 121);
  std::uniform_int_distribution<int> pick(0, 9);
  static constexpr double kFactors[] = {1e3, 1e-3, 10, 0.1, 1e6, -1, 2, 0.5, 1.04};
  int claimed = 0;
  for (int round = 0; round < 3000; ++round) {
    const Circuit circuit = static_cast<Circuit>(round % 3);
    const Problem problem{static_cast<std::int16_t>(volts(random)),
                          ohms(random),
                          ohms(random),
                          ohms(random),
                          ohms(random),
                          static_cast<float>(ohms(random))};
    const std::vector<double> exact = ExpectedValues(circuit, problem);
    std::vector<std::string> typed;
    for (double value : exact) typed.push_back(Text(value));
    // A few boxes off by a slip, a wrong formula or anything.
    const std::vector<MisconceptionAnswer> wrong = MisconceptionAnswers(circuit, problem);
    for (std::size_t box = 0; box < typed.size(); ++box) {
      const int p = pick(random);
      if (p < 3) typed[box] = Text(exact[box] * kFactors[pick(random) % 9]);
      if (p == 3 && !wrong.empty()) {
        const MisconceptionAnswer& w = wrong[static_cast<std::size_t>(random() % wrong.size())];
        typed[w.markingIndex] = Text(w.value);
      }
    }
    const std::vector<BoxDiagnosis> found = DiagnoseCheck(circuit, problem, typed, kFullStop);
    const Marking marking = MarkAnswers(typed, exact);
    for (const BoxDiagnosis& d : found) {
      ASSERT_EQ(d.right, marking.right[d.box]);
      const double read = ReadLeadingNumber(typed[d.box]);
      switch (ClassOf(d.kind)) {
        case CauseClass::Misconception:
          ++claimed;
          EXPECT_TRUE(InBand(read, d.causeValue)) << d.misconception;
          EXPECT_FALSE(InBand(d.causeValue, d.expected)) << d.misconception;
          break;
        case CauseClass::FollowsFrom:
          ++claimed;
          EXPECT_TRUE(InBand(read, d.causeValue)) << d.formula;
          ASSERT_FALSE(d.followsFrom.empty());
          for (const std::size_t from : d.followsFrom) EXPECT_FALSE(marking.right[from]);
          break;
        case CauseClass::Slip:
          ++claimed;
          if (d.kind == CauseKind::DecimalPoint || d.kind == CauseKind::PrefixFactor ||
              d.kind == CauseKind::PowerOfTen) {
            EXPECT_TRUE(InBand(read * std::pow(10.0, -d.powerOfTen), d.expected));
          } else if (d.kind == CauseKind::SignSlip) {
            EXPECT_TRUE(InBand(-read, d.expected));
          } else if (d.kind != CauseKind::RoundedEarly && d.kind != CauseKind::Expression) {
            EXPECT_TRUE(InBand(d.causeValue, d.expected));
          }
          break;
        case CauseClass::None:
        case CauseClass::Unknown:
          break;
      }
    }
  }
  EXPECT_GT(claimed, 10000);
}

// Any text at all: one diagnosis or none, and nothing that the catalogue cannot word.
TEST(Diagnosis, AnyTypedTextGetsOneTrueDiagnosisOrNone) {
  const std::string texts[] = {
      "",
      std::string(1, '\0') + "12",
      std::string(1 << 20, '9'),
      "inf",
      "-inf",
      "1e999",
      "nan",
      "1/0",
      "2^10",
      "\xE2\x80\x8E"
      "5",
      "1.5.5",
      "5 kilo",
      "&HFFFF",
      "--3",
      "3mA/2",
  };
  for (const Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    for (const std::string& text : texts) {
      const std::vector<std::string> typed(15, text);
      const std::vector<BoxDiagnosis> found =
          DiagnoseCheck(circuit, kSeriesParallel, typed, kFullStop);
      ASSERT_EQ(found.size(), Quantities(circuit).size());
      for (const BoxDiagnosis& d : found) {
        const std::string words = VerdictText(d, circuit, kFullStop);
        EXPECT_TRUE(words.starts_with(d.right ? "Right" : "Wrong"));
        EXPECT_LT(words.size(), 400u);
        if (ClassOf(d.kind) == CauseClass::Misconception) {
          EXPECT_TRUE(InBand(ReadLeadingNumber(text), d.causeValue));
        }
      }
    }
  }
}

// Keys are a file format: each kind's key reads back as its kind.
TEST(Diagnosis, KeysReadBackAsTheirKinds) {
  const std::vector<double> exact = ExpectedValues(Circuit::Series, kSeries);
  std::vector<std::string> typed(exact.size());
  BoxDiagnosis follows;
  follows.kind = CauseKind::FollowsFrom;
  follows.followsFrom = {0};
  EXPECT_EQ(CauseKey(follows, Circuit::Series), "follows:RT");
  EXPECT_EQ(ParseCauseKey("follows:RT").kind, CauseKind::FollowsFrom);
  EXPECT_EQ(ParseCauseKey("follows:RT").followsFrom, "RT");
  EXPECT_EQ(ParseCauseKey("follows").kind, CauseKind::FollowsFrom);
  EXPECT_EQ(ParseCauseKey("misconception:equal-shares").misconception, "equal-shares");
  EXPECT_EQ(ParseCauseKey("slip:comma").kind, CauseKind::DecimalComma);
  EXPECT_EQ(ParseCauseKey("slip:other").kind, CauseKind::UnknownCause);
  EXPECT_EQ(ParseCauseKey("").kind, CauseKind::None);
  for (const CatalogueEntry& entry : CatalogueEntries()) {
    const ParsedCause parsed = ParseCauseKey(entry.key);
    EXPECT_NE(parsed.kind, CauseKind::None) << entry.key;
    if (parsed.kind != CauseKind::UnknownCause && parsed.kind != CauseKind::Misconception) {
      BoxDiagnosis d;
      d.kind = parsed.kind;
      EXPECT_EQ(CauseKey(d, Circuit::Series), entry.key);
    }
    EXPECT_EQ(CauseLabel(entry.key), entry.label);
  }
}

}  // namespace
}  // namespace ohmira
