// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/speech_text.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solutions.h"
#include "numtext/number_text.h"

namespace ohmira {
namespace {

struct Row {
  const char* name;
  const char* visible;
  const char* spoken;
};
std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.name; }

class SpeechTextTest : public ::testing::TestWithParam<Row> {};

TEST_P(SpeechTextTest, SaysTheTextAsALearnerWould) {
  EXPECT_EQ(SpeechText(GetParam().visible), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpeechTextTest,
    ::testing::Values(
        Row{"KiloOhms", "526.9 k\xCE\xA9", "526.9 kilo-ohms"},
        // A code is said character by character: 40MW is never forty megawatts.
        Row{"ProblemCode", "Copied the code 40MW-ZAW57.",
            "Copied the code 4, 0, M, W; Z, A, W, 5, 7."},
        Row{"CodeWithADigitBeforeA", "431A-4GXYZ", "4, 3, 1, A; 4, G, X, Y, Z"},
        Row{"AssignmentCode", "(AWK4S-C0PJB)", "(A, W, K, 4, S; C, 0, P, J, B)"},
        Row{"NoCode", "R1-R2 and 12-3 and UNDER-WAY", "R1-R2 and 12-3 and UNDER-WAY"},
        Row{"MegOhms", "2.291 M\xCE\xA9", "2.291 megohms"},
        Row{"OhmSignAlone", "the unit \xE2\x84\xA6", "the unit ohms"},
        Row{"MicroAmpsBothMus",
            "218.3 \xC2\xB5"
            "A and 3 \xCE\xBC"
            "A",
            "218.3 microamps and 3 microamps"},
        Row{"MilliAmpsVoltsWatts", "4.768 V, 21.83 mA, 1.5 W, 3 kV",
            "4.768 volts, 21.83 milliamps, 1.5 watts, 3 kilovolts"},
        Row{"GivenValues", "R1 129,683 Ohms, source 64 Volts", "R1 129,683 ohms, source 64 volts"},
        Row{"LettersThatAreNoUnitAlone", "A source drives R1 in V shape",
            "A source drives R1 in V shape"},
        Row{"Times", "V1 = I \xC3\x97 R1", "V1 = I times R1"},
        Row{"TimesWithValues", "98.00 V = 1.2 mA \xC3\x97 81.67 k\xCE\xA9",
            "98.00 volts = 1.2 milliamps times 81.67 kilo-ohms"},
        Row{"OverWithoutSpaces", "1/RT", "1 over R T"},
        Row{"ReciprocalSum", "RT = 1 / (1/R1 + 1/R2)", "R T = 1 over (1 over R1 + 1 over R2)"},
        Row{"OverBetweenSymbols", "I = Vs / RT", "I = V s over R T"},
        Row{"SlashInAPathSaid", "exported to /home/ann/ohmira.csv",
            "exported to slash home slash ann slash ohmira.csv"},
        Row{"Symbols", "It = Vs / RT; IR1 = It; VR2 = Vs \xE2\x88\x92 VR1",
            "I T = V s over R T; I R 1 = I T; V R 2 = V s minus V R 1"},
        Row{"BranchSymbols", "R34 = R3 + R4, Rp, PT, Pt, TP", "R 34 = R3 + R4, R p, P T, P T, T P"},
        Row{"ThePronounIt", "It splits between R2 and R3", "It splits between R2 and R3"},
        Row{"ENotationNegative", "46.98E-6", "46.98 times ten to the minus 6"},
        Row{"ENotationPositive", "type it as 2.291E6", "type it as 2.291 times ten to the 6"},
        Row{"ENotationSignAndZeros", "1.79769313486232E+308 and 1e-07",
            "1.79769313486232 times ten to the 308 and 1 times ten to the minus 7"},
        Row{"ENotationWithUnit", "3.000E-300 A", "3.000 times ten to the minus 300 amps"},
        Row{"MinusBeforeANumber", "-3 and (-0.5)", "minus 3 and (minus 0.5)"},
        Row{"HyphensStay", "series-parallel, 2026-12-20", "series-parallel, 2026-12-20"},
        Row{"Percent", "Your score is 76.9 %.", "Your score is 76.9 percent."},
        Row{"DecimalComma", "46,98E-6 k\xCE\xA9", "46,98 times ten to the minus 6 kilo-ohms"},
        Row{"PlainWordsUnchanged", "Check your answers first.", "Check your answers first."},
        Row{"Empty", "", ""},
        Row{"APathWithSlash", "Saved to /tmp/ada/marks.csv",
            "Saved to slash tmp slash ada slash marks.csv"},
        Row{"AHomePath", "Saved to ~/marks.csv", "Saved to ~ slash marks.csv"},
        Row{"AFormulaStillOver", "1/RT", "1 over R T"}),
    [](const ::testing::TestParamInfo<Row>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace ohmira

namespace ohmira {
namespace {

// A series problem of round values: RT 15 kΩ, I 4.2667 mA.
Problem SeriesProblem() {
  Problem problem;
  problem.SourceV = 64;
  problem.R1 = 1000;
  problem.R2 = 2000;
  problem.R3 = 3000;
  problem.R4 = 4000;
  problem.R5 = 5000;
  return problem;
}

std::vector<std::string> RightSeriesAnswers(const Problem& problem) {
  const SeriesSolution s = SolveSeries(problem);
  std::vector<std::string> typed;
  for (double value : {s.RT, s.I, s.V1, s.I1, s.V2, s.I2, s.V3, s.I3, s.V4, s.I4, s.V5, s.I5, s.TP})
    typed.push_back(PlainNumberText(value, {}));
  return typed;
}

std::string Said(const std::vector<std::string>& typed, const NumberSettings& settings = {}) {
  return CheckAnnouncement(BuildWorkedSolution(Circuit::Series, SeriesProblem(), typed, settings),
                           settings);
}

TEST(CheckAnnouncement, TheScoreTheWrongBoxesByNameAndWhatFollows) {
  std::vector<std::string> typed = RightSeriesAnswers(SeriesProblem());
  EXPECT_EQ(Said(typed), "100 percent right.");
  typed[6] = "1";  // V3
  typed[11] = "";  // I5
  EXPECT_EQ(Said(typed), "84.6 percent right. Wrong: V3; I5.");
  // The current worked from a wrong total resistance follows from it, and is named too.
  typed = RightSeriesAnswers(SeriesProblem());
  typed[0] = "1000";
  typed[1] = "0.064";
  EXPECT_EQ(Said(typed),
            "84.6 percent right. Wrong: RT; I. 1 more follows from your earlier answers.");
  EXPECT_EQ(Said(std::vector<std::string>(13, " ")), "0 percent right. Wrong: every box.");
  typed = std::vector<std::string>(13, " ");
  typed[0] = "15000";
  EXPECT_EQ(Said(typed, {",", "."}).substr(0, 19), "7,7 percent right. ");
}

// The readout is said to four figures with "about" only when it shows more, never losing a
// figure before the separator, and rounds over a run of nines into the next power.
TEST(ReadoutSaid, FourFiguresWithAboutOnlyWhenMoreAreShown) {
  const struct {
    const char* shown;
    const char* said;
  } rows[] = {
      {"48.", "48."},
      {"0.0003196", "0.0003196"},
      {"1.81742455794934E-05", "about 1.817E-05"},
      {"-3.14159265358979", "about -3.142"},
      {"0.000319649", "about 0.0003196"},
      {"123456.789", "about 123457"},
      {"9.99996E-05", "about 1.000E-04"},
      {"9.99996E+15", "about 1.000E+16"},
      {"99999.5", "about 100000"},
      {"0.", "0."},
      {"Error", "Error"},
  };
  for (const auto& row : rows) EXPECT_EQ(ReadoutSaid(row.shown, {}), row.said) << row.shown;
  EXPECT_EQ(ReadoutSaid("2,718281828", {",", "."}), "about 2,718");
  EXPECT_EQ(SpeechText(ReadoutSaid("1.81742455794934E-05", {})),
            "about 1.817 times ten to the minus 5");
}

}  // namespace
}  // namespace ohmira

namespace ohmira {
namespace {

// A language whose schools write U for a voltage, as German and French do.
class VoltageAsU final : public Wording {
 public:
  std::string Words(const char* context, const char* source) const override {
    if (std::string_view(context) == "Symbols" && std::string_view(source) == "V") return "U";
    return source;
  }
};

// Only a voltage's symbol changes: the unit V, a prefixed unit and every other symbol stay, in
// the shown text and so in what is said.
TEST(ShownSymbols, WriteAVoltagesSymbolAsTheLanguageDoes) {
  const VoltageAsU u;
  struct Row {
    const char* formula;
    const char* shown;
    const char* said;
  };
  for (const Row& row : {
           Row{"I = Vs / RT", "I = Us / RT", "I = U s over R T"},
           Row{"VR1 = 0.1 A \u00d7 500 \u03a9", "UR1 = 0.1 A \u00d7 500 \u03a9",
               "U R 1 = 0.1 amps times 500 ohms"},
           Row{"I = 24.00 V / 12.00 k\u03a9", "I = 24.00 V / 12.00 k\u03a9",
               "I = 24.00 volts over 12.00 kilo-ohms"},
           Row{"V34 = 2.5E-3 mV, VT, Vt, V", "U34 = 2.5E-3 mV, UT, Ut, V",
               "U34 = 2.5 times ten to the minus 3 millivolts, UT, Ut, V"},
           Row{"IV1 + Volts + Vx + VR", "IV1 + Volts + Vx + VR", "IV1 + Volts + Vx + VR"},
       }) {
    SCOPED_TRACE(row.formula);
    EXPECT_EQ(ShownSymbols(row.formula, EnglishWording()), row.formula);
    EXPECT_EQ(ShownSymbols(row.formula, u), row.shown);
    EXPECT_EQ(SpeechText(row.shown, u), row.said);
  }
}

}  // namespace
}  // namespace ohmira
