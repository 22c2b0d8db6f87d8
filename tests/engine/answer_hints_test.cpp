#include "engine/answer_hints.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/solutions.h"

namespace ohmira {
namespace {

constexpr char kNoNumber[] = "No number: this box will be marked wrong";

// A row's name as a test name: its letters and digits.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

struct ReadAsCase {
  const char* name;
  const char* typed;
  const char* hint;
};
void PrintTo(const ReadAsCase& row, std::ostream* out) { *out << row.name; }

class ReadAsHintTest : public ::testing::TestWithParam<ReadAsCase> {};

TEST_P(ReadAsHintTest, NamesTheNumberAndTheTrap) {
  EXPECT_EQ(ReadAsHint(GetParam().typed), GetParam().hint);
}

// The core tests run under a decimal-comma locale: every number here must still show a full stop.
const ReadAsCase kReadAsCases[] = {
    {"plain", "0.0025", "Read as 0.0025"},
    {"unit after the number", " 2.5E-3 A", "Read as 0.0025"},
    {"unit word", "12 Volts", "Read as 12"},
    {"blank inside", "1 234", "Read as 1234"},
    {"no zero before the point", "-.5", "Read as -0.5"},
    {"exponent form", "1.5e-7", "Read as 1.5E-07"},
    {"marker without digits", "7e", "Read as 7"},
    {"hexadecimal", "&H1F", "Read as 31"},
    {"kilo", "3.3k", "3.3k is read as 3.3: type 3300 or 3.3E3"},
    {"milli before a unit", " 2.5 mA ", "2.5 mA is read as 2.5: type 0.0025 or 2.5E-3"},
    {"mega before ohms", "1.2MOhms", "1.2MOhms is read as 1.2: type 1200000 or 1.2E6"},
    {"micro sign", "470\xC2\xB5", "470\xC2\xB5 is read as 470: type 0.00047 or 470E-6"},
    {"pico has one spelling", "5p", "5p is read as 5: type 5E-12"},
    {"decimal comma", "0,5", "0,5 is read as 0: use a full stop"},
    {"comma first", ",5", ",5 is read as 0: use a full stop"},
    {"comma with four digits", "1,2345", "1,2345 is read as 1: use a full stop"},
    {"thousands separator", "1,234",
     "1,234 is read as 1: leave out the comma, or use a full stop for a decimal point"},
    {"other letters", "3.3x", "3.3x is read as 3.3: letters after the number are ignored"},
    {"prefix spelt out", "5 milliamps",
     "5 milliamps is read as 5: letters after the number are ignored"},
    {"second point", "1.2.3", "1.2.3 is read as 1.2: the rest is ignored"},
    {"percent", "50%", "50% is read as 50: the rest is ignored"},
    {"empty", "", kNoNumber},
    {"lone blank", " ", kNoNumber},
    {"letters first", "abc", kNoNumber},
    {"lone sign", "-", kNoNumber},
    {"lone point", ".", kNoNumber},
    {"ampersand without radix", "&5", kNoNumber},
    {"beyond a double", "1e400", "1e400 is too large to read: this box will be marked wrong"},
    // A long text is quoted short, and never cut inside a character.
    {"long quote",
     "5\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9"
     "\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9"
     "\xCE\xA9\xCE\xA9\xCE\xA9",
     "5\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9"
     "\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9"
     "\xCE\xA9... is read as 5: letters after the number are ignored"},
};
INSTANTIATE_TEST_SUITE_P(Typed, ReadAsHintTest, ::testing::ValuesIn(kReadAsCases),
                         RowName<ReadAsCase>);

struct SlipCase {
  const char* name;
  double answer, expected;
  std::optional<double> reciprocalSum;
  const char* hint;
};
void PrintTo(const SlipCase& row, std::ostream* out) { *out << row.name; }

const SlipCase kSlipCases[] = {
    {"1000 times", 2000, 2, {}, "1000 times the right value: check the unit prefix"},
    {"1000 times, inside its band",
     2000 * 1.02,
     2,
     {},
     "1000 times the right value: check the unit prefix"},
    {"a thousandth", 0.002, 2, {}, "1/1000 of the right value: check the unit prefix"},
    {"a million times", 2e6, 2, {}, "1000000 times the right value: check the unit prefix"},
    {"a millionth", 2e-6, 2, {}, "1/1000000 of the right value: check the unit prefix"},
    {"sum of reciprocals", 0.004, 250, 0.004, "This is 1/RT: take the reciprocal"},
    // RT of 1000 ohms: 1/RT is also RT / 10^6, and the reciprocal is the likelier slip.
    {"reciprocal before prefix", 0.001, 1000, 0.001, "This is 1/RT: take the reciprocal"},
    {"reciprocal not offered", 0.004, 250, {}, ""},
    {"right answer", 2, 2, {}, ""},
    {"right answer near a reciprocal", 1, 1, 1, ""},
    {"unrelated", 5, 2, 0.5, ""},
    {"just past the prefix band", 2000 * 1.04, 2, {}, ""},
    {"negative of a slip", -2000, 2, {}, ""},
    {"zero", 0, 2, 0.5, ""},
};

class SlipHintTest : public ::testing::TestWithParam<SlipCase> {};

TEST_P(SlipHintTest, NamesOnlyTheSlip) {
  const SlipCase& row = GetParam();
  EXPECT_EQ(SlipHint(row.answer, row.expected, row.reciprocalSum), row.hint);
}
INSTANTIATE_TEST_SUITE_P(Answers, SlipHintTest, ::testing::ValuesIn(kSlipCases), RowName<SlipCase>);

TEST(VerdictHint, SaysRightOrWrongAndTheSlipOfTheTypedText) {
  EXPECT_EQ(VerdictHint("2.01 V", 2), "Right");
  EXPECT_EQ(VerdictHint("5", 2), "Wrong");
  EXPECT_EQ(VerdictHint(" ", 2), "Wrong");
  EXPECT_EQ(VerdictHint("2k", 2000), "Wrong\n1/1000 of the right value: check the unit prefix");
  EXPECT_EQ(VerdictHint("2E-3", 500, 0.002), "Wrong\nThis is 1/RT: take the reciprocal");
  // The comma, not a unit prefix, made 4,768 read as 4, and 29,33 is right only by luck.
  EXPECT_EQ(VerdictHint("4,768", 4768), "Wrong\n" + ReadAsHint("4,768"));
  EXPECT_EQ(VerdictHint("29,33", 29.33), "Right\n29,33 is read as 29: use a full stop");
}

TEST(EditedAfterCheckHint, ReadsTheNewTextAndKeepsTheColoursMeaning) {
  EXPECT_EQ(EditedAfterCheckHint("3.3k", false),
            "3.3k is read as 3.3: type 3300 or 3.3E3\nColour from the last check: Wrong");
  EXPECT_EQ(EditedAfterCheckHint("", true),
            std::string(kNoNumber) + "\nColour from the last check: Right");
}

TEST(ReciprocalSum, IsTheReciprocalOfTheParallelTotal) {
  const Problem problem{12, 100, 200, 400, 400, 0};
  EXPECT_DOUBLE_EQ(ReciprocalSum(problem), 0.02);
  const Problem drawn{57, 123456.7, 987.25, 45678.9, 1000000.5, 0};
  EXPECT_NEAR(ReciprocalSum(drawn) * SolveParallel(drawn).RT, 1.0, 1e-12);
}

}  // namespace
}  // namespace ohmira
