// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cause_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/circuit.h"
#include "engine/worked_solution.h"

namespace ohmira {
namespace {

// Every misconception's key, as the history makes it from the lead words of its diagnosis,
// reads back as those words: no two misconceptions share a key.
TEST(CauseWords, EveryMisconceptionsKeyReadsBackAsItsLeadWords) {
  int seen = 0;
  for (const Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    for (const std::string_view message : MisconceptionMessages(circuit)) {
      const std::string_view head = message.substr(0, message.find(':'));
      EXPECT_EQ(CauseWords("misconception:" + CauseSlug(head)), head) << message;
      ++seen;
    }
  }
  EXPECT_GT(seen, 20);
}

TEST(CauseWords, SlipsFollowersAndKeysOfNoKnownKind) {
  const struct {
    std::string_view key;
    std::string_view words;
  } cases[] = {
      {"slip:comma", "A comma in the number"},
      {"slip:unread-letter", "A unit letter the boxes do not read"},
      {"slip:exponent-sign", "A minus sign lost or added in the power of ten"},
      {"slip:other", "Another slip in typing a number"},
      {"misconception:resistances-added-as-if-in-series", "Resistances added as if in series"},
      {"misconception:ohm-s-law-upside-down", "Ohm's law upside down"},
      {"misconception:VR3", "A wrong formula for VR3"},
      {"follows:RT", ""},
      {"follows", ""},
      {"misconception:no-such-thing", "misconception:no-such-thing"},
      {"=HYPERLINK(1)", "=HYPERLINK(1)"},
      {"", ""},
  };
  for (const auto& row : cases) EXPECT_EQ(CauseWords(row.key), row.words) << row.key;
  EXPECT_EQ(CauseSlug("  Ohm's law, upside down! "), "ohm-s-law-upside-down");
  EXPECT_EQ(CauseSlug("I\xC3\x97RT"), "i-rt");
}

}  // namespace
}  // namespace ohmira
