// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cause_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/circuit.h"
#include "engine/worked_solution.h"

namespace ohmira {
namespace {

// Every misconception a check can name has words in its exercise and a label for a teacher.
TEST(CauseLabel, EveryMisconceptionHasWordsAndALabel) {
  int seen = 0;
  const Problem problem{24, 1000, 2200, 4700, 10000, 3300};
  for (const Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    for (const MisconceptionAnswer& answer : MisconceptionAnswers(circuit, problem)) {
      EXPECT_FALSE(answer.message.empty()) << answer.key;
      EXPECT_EQ(answer.message.find('{'), std::string::npos) << answer.message;
      const std::string label = CauseLabel(answer.key);
      EXPECT_FALSE(label.empty()) << answer.key;
      EXPECT_NE(label, "Unknown cause") << answer.key;
      ++seen;
    }
  }
  EXPECT_GT(seen, 60);
}

TEST(CauseLabel, SlipsFollowersAndKeysOfNoKnownKind) {
  const struct {
    std::string_view key;
    std::string_view words;
  } cases[] = {
      {"slip:comma", "A comma in the number"},
      {"slip:unread-letter", "A unit letter the boxes do not read"},
      {"slip:exponent-sign", "A minus sign lost or added in the power of ten"},
      {"slip:other", "Unknown cause"},
      // A key an earlier version wrote reads as the cause it meant.
      {"slip:reciprocal", "The last step of 1 divided by the sum forgotten"},
      {"misconception:resistances-added-as-if-in-series",
       "Parallel resistances added as if in series"},
      {"misconception:ohm-s-law-upside-down", "Ohm's law upside down"},
      {"misconception:VR3", "Unknown cause"},
      {"follows:RT", ""},
      {"follows", ""},
      {"misconception:no-such-thing", "Unknown cause"},
      {"=HYPERLINK(1)", "Unknown cause"},
      {"unknown", "Unknown cause"},
      {"", ""},
  };
  for (const auto& row : cases) EXPECT_EQ(CauseLabel(row.key), row.words) << row.key;
}

// A worked step gives its own "type it as" only where the cause's words give none: the cause
// says so, and its words agree, for every kind and variant that can carry what to type.
TEST(CauseTellsTypeAs, AgreesWithTheCausesWords) {
  const NumberSettings settings;
  for (int kind = 0; kind <= static_cast<int>(CauseKind::UnknownCause); ++kind) {
    for (const bool variant : {false, true}) {
      BoxDiagnosis d;
      d.kind = static_cast<CauseKind>(kind);
      d.right = false;
      d.expected = 2.2e-6;
      d.expressionValue = variant ? 2.2e-6 : 5;
      d.possibleSeparator = variant;
      d.several = variant;
      d.separator = variant ? "," : ".";
      d.quoted = "2,2";
      d.readText = "2";
      d.typeAs = "2.2E-6";
      const std::string words = CauseText(d, Circuit::Series, settings);
      EXPECT_EQ(CauseTellsTypeAs(d), words.find(d.typeAs) != std::string::npos)
          << kind << " " << variant << ": " << words;
    }
  }
}

}  // namespace
}  // namespace ohmira
