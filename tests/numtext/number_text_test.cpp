// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ohmira {
namespace {

// Default-constructed on purpose of the rows below: with it 0.05 must come out as "0.05" and "1,5"
// must be refused, so a change to the built-in decimal separator shows up here first.
const NumberSettings kDefault;
const NumberSettings kComma{",", "."};
// U+066B takes two bytes in UTF-8 (D9 AB) and U+202F takes three, so code that compares or steps
// over a separator as one byte fails the rows that use these settings.
const NumberSettings kMultiByte{"\u066B", "\u202F"};

constexpr double kInf = std::numeric_limits<double>::infinity();
// 1,048,576 characters. Work that grew with the square of the length would need about 10^12 steps
// on such a text. The number is also written out as a decimal exponent below, so the digits and
// the exponent cancel exactly.
constexpr std::size_t kMegabyte = 1 << 20;

struct ReadRow {
  std::string text;
  double expected;
};

// Compares exactly, without a tolerance, so a result one unit off in the last place fails. Since
// -0.0 == 0.0, the sign of a zero goes unchecked. The trace is cut to 60 characters because some
// rows run to megabytes.
void ExpectReads(const std::vector<ReadRow>& rows) {
  for (const ReadRow& row : rows) {
    SCOPED_TRACE("text \"" + row.text.substr(0, 60) + "\"");
    EXPECT_EQ(ReadLeadingNumber(row.text), row.expected);
  }
}

// Blanks, tabs and line breaks are passed over even between digits, so "2e 3" is 2000. D works as
// an exponent letter like E, in either case. Reading stops at the first character that cannot
// continue the number: "1,234" gives 1, and an exponent without digits, as in "7e-", leaves the 7
// unchanged.
TEST(ReadLeadingNumber, TypedAnswers) {
  ExpectReads({
      {"  12.5  ", 12.5},
      {"1 234", 1234},
      {"\t1\n2 .\t5", 12.5},
      {"- 5", -5},
      {"+3", 3},
      {"1,234", 1},
      {"0,5", 0},
      {"2.5E-3 A", 0.0025},
      {"4.7d2", 470},
      {"1.5D+1", 15},
      {"2e 3", 2000},
      {"-.5", -0.5},
      {"3.3k", 3.3},
      {"12.5%", 12.5},
      {"1.2.3", 1.2},
      {"5+3", 5},
      {"7e", 7},
      {"7e-", 7},
      {"7eX", 7},
      {"1e5.3", 1e5},
      {"0.1", 0.1},
      {"000123", 123},
  });
}

// A result of 0 does not tell "abc" from "0"; HoldsLeadingNumber makes that distinction. One sign
// at most is accepted, and & needs H or O after it, so the 9 in "&9" is not read.
TEST(ReadLeadingNumber, NoNumberReadsZero) {
  ExpectReads({
      {"", 0},
      {" ", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"-.e5", 0},
      {"--3", 0},
      {"e5", 0},
      {"&", 0},
      {"&9", 0},
      {"&Z1", 0},
  });
}

// &H reads base 16 and &O base 8, stopping at the first digit outside the base: "&o178" stops at
// the 8 and gives octal 17, which is 15. Sixteen Fs are an unsigned value, not -1, and longer
// texts stay at the largest 64-bit value instead of wrapping round.
TEST(ReadLeadingNumber, RadixNumbers) {
  ExpectReads({
      {"&H1F", 31},
      {"&h1f", 31},
      {" & H 1 F", 31},
      {"&O17", 15},
      {"&o178", 15},
      {"&H", 0},
      {"&H7FFFFFFFFFFFFFFF", 9223372036854775807.0},
      {"&HFFFFFFFFFFFFFFFF", static_cast<double>(std::numeric_limits<std::uint64_t>::max())},
      {"&HFFFFFFFFFFFFFFFFFF", static_cast<double>(std::numeric_limits<std::uint64_t>::max())},
      {"&O" + std::string(kMegabyte, '7'),
       static_cast<double>(std::numeric_limits<std::uint64_t>::max())},
  });
}

// Too large a number becomes an infinity with its sign, too small a one becomes 0. 2e-324 lies
// below half the smallest double, about 2.47e-324, so it rounds down to 0. The longest exponents
// fit no 64-bit integer and must be capped while they are read, yet a zero before them still gives
// 0.
TEST(ReadLeadingNumber, BeyondTheRangeOfADouble) {
  ExpectReads({
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"1.8e308", kInf},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"2e-324", 0},
      {"1e99999999999999999999999", kInf},
      {"0e99999999999999999999999", 0},
      {"1e-99999999999999999999999", 0},
  });
}

// 1 + 2^-53 exactly: half-way between 1 and the next double, so it rounds to even, 1.
const std::string kHalfAboveOne = "1.00000000000000011102230246251565404236316680908203125";

// A nonzero digit anywhere after the exact half tips the result up to 1 + 2^-52, so digits that
// are not kept must still be noted. In the last two rows the place of the point and the exponent
// have to be added before either is capped: 10^-1048576 times 10^1048576 is 1.
TEST(ReadLeadingNumber, LongTextsRoundCorrectly) {
  const double nextAboveOne = std::nextafter(1.0, 2.0);
  ExpectReads({
      {kHalfAboveOne, 1.0},
      {kHalfAboveOne + "0000", 1.0},
      {kHalfAboveOne + "0001", nextAboveOne},
      // The digit that decides lies a megabyte past the kept ones.
      {kHalfAboveOne + std::string(kMegabyte, '0'), 1.0},
      {kHalfAboveOne + std::string(kMegabyte, '0') + "1", nextAboveOne},
      {"0." + std::string(kMegabyte, '3'), 1.0 / 3.0},
      {std::string(kMegabyte, '9'), kInf},
      {std::string(kMegabyte, '0') + "1.5", 1.5},
      // A megabyte of zeros after the point, made up for by the exponent.
      {"0." + std::string(kMegabyte - 1, '0') + "1e" + std::to_string(kMegabyte), 1.0},
      {"1" + std::string(kMegabyte, '0') + "e-" + std::to_string(kMegabyte), 1.0},
  });
}

TEST(ReadLeadingNumber, MegabyteOfBlanks) {
  const std::string blanks(kMegabyte, ' ');
  ExpectReads({
      {blanks, 0},
      {blanks + "7", 7},
      {"1" + blanks + "2" + blanks + "." + blanks + "5", 12.5},
  });
}

// Unlike ReadLeadingNumber, an overflow here gives the largest finite double with its sign, not an
// infinity. That matters for the readout of the largest double: its 15 digits,
// 1.79769313486232E+308, round up past the range and still have to read back. A separator with no
// digits after it is accepted, as in "5.".
TEST(ParseNumberStrict, CalculatorTexts) {
  const struct {
    const char* text;
    double expected;
  } rows[] = {
      {"5.", 5},
      {"0.", 0},
      {"-0.", 0},
      {"005.", 5},
      {"-12.", -12},
      {"1.5", 1.5},
      {"-0.25", -0.25},
      {"1E+20", 1e20},
      {"5", 5},
      {".5", 0.5},
      {"1.5E-07", 1.5e-7},
      {"-2.5E+100", -2.5e100},
      {"0.1", 0.1},
      {"1.79769313486232E+308", std::numeric_limits<double>::max()},
      {"-1E+400", -std::numeric_limits<double>::max()},
      {"123456789012345", 123456789012345.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ParseNumberStrict(row.text, kDefault), std::optional<double>(row.expected));
  }
}

// The chosen separator replaces the full stop and is not an alternative to it: under a comma,
// "1.5" fails instead of reading as 1 or 1.5.
TEST(ParseNumberStrict, TheSettingsSeparator) {
  EXPECT_EQ(ParseNumberStrict("0,05", kComma), 0.05);
  EXPECT_EQ(ParseNumberStrict("5,", kComma), 5.0);
  EXPECT_EQ(ParseNumberStrict("-0,", kComma), 0.0);
  EXPECT_EQ(ParseNumberStrict("1,5E-07", kComma), 1.5e-7);
  EXPECT_EQ(ParseNumberStrict("1.5", kComma), std::nullopt);
  EXPECT_EQ(ParseNumberStrict("1\u066B5", kMultiByte), 1.5);
  EXPECT_EQ(ParseNumberStrict("12\u066B", kMultiByte), 12.0);
  EXPECT_EQ(ParseNumberStrict("1.5", kMultiByte), std::nullopt);
  // Only the first byte of the separator is no separator.
  EXPECT_EQ(ParseNumberStrict("1\xD9", kMultiByte), std::nullopt);
}

// The whole text has to match, where ReadLeadingNumber would take the 1 from "1a". Blanks and a
// leading plus are refused, and an exponent needs a capital E, a sign and at least one digit, so
// "1E20" fails while "1E+20" reads.
TEST(ParseNumberStrict, FailsOnAnythingElse) {
  for (const char* text :
       {"-",   "",     ".",     "-.",  "1.2.3", "1,5", "--1",   "+1",    " 1",  "1 ",
        "abc", "1E20", "1e+20", "1E+", "1E",    "E+5", "1E+2x", "1E+-2", "1..", "1a"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseNumberStrict(text, kDefault), std::nullopt);
  }
}

struct TextRow {
  double x;
  const char* expected;
};

// Values are rounded to 15 significant digits and lose their trailing zeros, so 0.1 + 0.2 shows as
// 0.3. The rounded value then picks the form: fixed from 0.0001 up to below 1E+15, otherwise an
// exponent of at least two digits. Picking before rounding would put 0.00009999999999999995 in
// exponent form.
TEST(PlainNumberText, FixedAndExponentForms) {
  const TextRow rows[] = {
      {2, "2"},
      {-3, "-3"},
      {5, "5"},
      {0.05, "0.05"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {123.456, "123.456"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-0.00001, "-1E-05"},
      {0.00000015, "1.5E-07"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e14, "100000000000000"},
      {12345678901234.5, "12345678901234.5"},
      {1e15, "1E+15"},
      // Rounding to 15 digits moves it to the next power of ten, and so to exponent form.
      {999999999999999.6, "1E+15"},
      {999999999999999.4, "999999999999999"},
      {0.00009999999999999995, "0.0001"},
      {1e100, "1E+100"},
      {1.23e-100, "1.23E-100"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(PlainNumberText(row.x, kDefault), row.expected);
  }
}

// Thousands are not grouped: 1234.5 gives "1234,5" although these settings also hold a group
// separator. ParseNumberStrict has no place for one.
TEST(PlainNumberText, TheSettingsSeparator) {
  EXPECT_EQ(PlainNumberText(0.05, kComma), "0,05");
  EXPECT_EQ(PlainNumberText(1.5e-7, kComma), "1,5E-07");
  EXPECT_EQ(PlainNumberText(1234.5, kComma), "1234,5");
  EXPECT_EQ(PlainNumberText(5, kComma), "5");
  EXPECT_EQ(PlainNumberText(-0.25, kMultiByte), "-0\u066B25");
}

// Every readout the calculator makes must read back, under any settings, to a value with the
// same readout.
TEST(PlainNumberText, ReadsBackStrictly) {
  // The fixed seed repeats the same values on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // The powers run past both ends of a double on purpose: 10^-330 becomes 0, which is kept, and
  // 10^310 becomes infinite, which the isfinite test below drops.
  std::uniform_int_distribution<int> power(-330, 310);
  std::vector<double> values = {std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                1e15,
                                999999999999999,
                                0.0001,
                                -0.0};
  for (int i = 0; i < 2000; ++i) {
    const double x = unit(random) * std::pow(10.0, power(random));
    if (std::isfinite(x)) values.push_back(x);
  }
  for (const NumberSettings& settings : {kDefault, kComma, kMultiByte}) {
    for (const double x : values) {
      const std::string text = PlainNumberText(x, settings);
      SCOPED_TRACE(text);
      const std::optional<double> back = ParseNumberStrict(text, settings);
      ASSERT_TRUE(back.has_value());
      // Texts are compared because x may need 17 digits and the readout keeps 15: the value read
      // back can differ from x, but its readout must not change again.
      EXPECT_EQ(PlainNumberText(*back, settings), text);
      // Rounding to 15 digits moves a value by at most 5e-15 of its size, which fits the bound.
      // For zero the bound is 0, so the match must be exact.
      EXPECT_LE(std::fabs(*back - x), std::fabs(x) * 1e-14);
    }
  }
}

// Files for other programs take the shortest text that reads back as the same double, with a
// full stop whatever the locale (the core tests run in one with a decimal comma).
TEST(ShortestNumberText, ReadsBackAsTheSameDouble) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.0125, "0.0125"},
               {2.5e-7, "2.5e-07"},
               {1500, "1500"},
               {-0.5, "-0.5"},
               {0.1 + 0.2, "0.30000000000000004"},
               {-2.2250738585072014e-308, "-2.2250738585072014e-308"}};
  for (const auto& row : cases) {
    EXPECT_EQ(ShortestNumberText(row.value), row.text);
    const std::string text = ShortestNumberText(row.value);
    // from_chars leaves its target alone when it fails, and no row has the value 0, so a failed
    // read shows up as a mismatch.
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, row.value) << row.text;
  }
  EXPECT_EQ(ShortestNumberText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(ShortestNumberText(-std::numeric_limits<double>::infinity()), "-inf");
}

// The input is a readout in the user's settings; the result has a full stop whatever they are. A
// blank stands where a minus would, the zero before the point goes, and so do trailing zeros and a
// bare separator: "12.50" gives " 12.5" and "-0." gives " 0".
TEST(SignedNumberText, ClipboardTexts) {
  const struct {
    const char* text;
    const NumberSettings& settings;
    const char* expected;
  } rows[] = {
      {"7.", kDefault, " 7"},          {"0.05", kDefault, " .05"},
      {"0.", kDefault, " 0"},          {"-0.", kDefault, " 0"},
      {"-3", kDefault, "-3"},          {"-0.5", kDefault, "-.5"},
      {"1E+20", kDefault, " 1E+20"},   {"-1.5E-07", kDefault, "-1.5E-07"},
      {"0.0001", kDefault, " .0001"},  {"005.", kDefault, " 5"},
      {"12.50", kDefault, " 12.5"},    {"0,05", kComma, " .05"},
      {"-1234,5", kComma, "-1234.5"},  {"2,5E-05", kComma, " 2.5E-05"},
      {"0\u066B5", kMultiByte, " .5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(SignedNumberText(row.text, row.settings), std::optional<std::string>(row.expected));
  }
}

TEST(SignedNumberText, FailsWhereTheStrictReadingFails) {
  EXPECT_EQ(SignedNumberText("-", kDefault), std::nullopt);
  EXPECT_EQ(SignedNumberText("0,05", kDefault), std::nullopt);
  EXPECT_EQ(SignedNumberText("", kComma), std::nullopt);
}

// Whether a typed answer holds digits where the reading starts; a text that does not reads as 0.
TEST(HoldsLeadingNumber, DigitsWhereTheReadingStarts) {
  const struct {
    // A std::string because one row begins with a NUL byte, where a C string would end. Its
    // literal is in two pieces since "\05" would be a single octal escape.
    std::string text;
    bool holds;
  } rows[] = {
      {"0", true},
      {"12.5 V", true},
      {" \t\n7", true},
      {"- 5", true},
      {"+3", true},
      {".5", true},
      {"-.5", true},
      {". 5", true},
      {"1e400", true},
      {"&H1F", true},
      {"& h f", true},
      {"&o7", true},
      {std::string(kMegabyte, ' ') + "4", true},
      {"", false},
      {" ", false},
      {"abc", false},
      {"-", false},
      {"+-1", false},
      {".", false},
      {"-.", false},
      {"e5", false},
      {".e5", false},
      {"&", false},
      {"&H", false},
      {"&HG", false},
      {"&O8", false},
      {"&X1", false},
      {std::string("\0"
                   "5",
                   2),
       false},
      {"k5", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("text \"" + row.text.substr(0, 20) + "\"");
    EXPECT_EQ(HoldsLeadingNumber(row.text), row.holds);
    // This holds in one direction: no digits means a reading of 0, but "0" has a digit and reads
    // as 0 too.
    if (!row.holds) {
      EXPECT_EQ(ReadLeadingNumber(row.text), 0.0);
    }
  }
}

// What the one scan reports beside the value: the parts it read and where it stopped, blanks
// before the stop passed over.
TEST(ScanLeadingNumber, PartsAndStop) {
  const struct {
    std::string text;
    // Digits are counted as written, so the trailing zero of "12.50" counts. An & number leaves
    // all three at 0 although it has digits.
    std::size_t integerDigits, fractionDigits, exponentDigits;
    bool point, exponent, negativeExponent;
    // Byte offsets from the start of the text. In "-12.50e-3 V" the e is at 6 and the number ends
    // after 8; the blank at 9 is passed over, so the stop is 10.
    std::size_t exponentAt, stop;
  } rows[] = {
      {"-12.50e-3 V", 2, 2, 1, true, true, true, 6, 10},
      {"6.556E3", 1, 3, 1, true, true, false, 5, 7},
      {"7e", 1, 0, 0, false, true, false, 1, 2},
      {"1,234", 1, 0, 0, false, false, false, 0, 1},
      {" 3 . 3 k", 1, 1, 0, true, false, false, 0, 7},
      {".e5", 0, 0, 0, true, false, false, 0, 1},
      {"&H1F+", 0, 0, 0, false, false, false, 0, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("text \"" + row.text + "\"");
    const LeadingNumber found = ScanLeadingNumber(row.text);
    EXPECT_EQ(found.value, ReadLeadingNumber(row.text));
    EXPECT_EQ(found.anyDigit, HoldsLeadingNumber(row.text));
    EXPECT_EQ(found.integerDigits, row.integerDigits);
    EXPECT_EQ(found.fractionDigits, row.fractionDigits);
    EXPECT_EQ(found.exponentDigits, row.exponentDigits);
    EXPECT_EQ(found.point, row.point);
    EXPECT_EQ(found.exponent, row.exponent);
    EXPECT_EQ(found.negativeExponent, row.negativeExponent);
    // Without an exponent the 0 in the row is a filler and says nothing about the field.
    if (row.exponent) {
      EXPECT_EQ(found.exponentAt, row.exponentAt);
    }
    EXPECT_EQ(found.stop, row.stop);
  }
}

}  // namespace
}  // namespace ohmira
