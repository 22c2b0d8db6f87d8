// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cause_migration.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/cause_catalogue.h"

namespace ohmira {
namespace {

// How earlier versions keyed a misconception: its wording before the first ':', lower-case
// letters and digits, runs of anything else one '-'.
std::string EarlierKey(std::string_view wording) {
  std::string slug;
  for (const char c : wording.substr(0, wording.find(':'))) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
      slug += c;
    } else if (u >= 'A' && u <= 'Z') {
      slug += static_cast<char>(u - 'A' + 'a');
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return "misconception:" + slug;
}

bool InCatalogue(std::string_view key) {
  for (const CatalogueEntry& entry : CatalogueEntries())
    if (entry.key == key) return true;
  return false;
}

struct Wording {
  const char* words;    // the worked solution's line as an earlier version showed it
  const char* current;  // the key of this version
};

// Every misconception wording this program's worked solution has shown, each with the key it
// means now; four were reworded ("This is 1 / RT" to "This is 1 divided by RT", "I \xC3\x97 RT is"
// to "The current I \xC3\x97 RT is", ...) while keys were still made from them.
const Wording kWordings[] = {
    {"1/R2 + 1/R34 is 1 divided by Rp", "misconception:1-r2-1-r34-is-1-divided-by-rp"},
    {"1/R2 + 1/R34 is 1 / Rp", "misconception:1-r2-1-r34-is-1-divided-by-rp"},
    {"A branch current given the total current",
     "misconception:a-branch-current-given-the-total-current"},
    {"A branch given the total current", "misconception:a-branch-given-the-total-current"},
    {"All four added as if in series", "misconception:all-four-added-as-if-in-series"},
    {"I \xC3\x97 RT is the source voltage, not a power",
     "misconception:the-current-i-rt-is-the-source-voltage-not-a-power"},
    {"IT \xC3\x97 RT is the source voltage, not a power",
     "misconception:the-total-current-it-rt-is-the-source-voltage-not-a-power"},
    {"Multiplied instead of divided", "misconception:multiplied-instead-of-divided"},
    {"Ohm's law upside down", "misconception:ohm-s-law-upside-down"},
    {"Product over sum works for two resistors only",
     "misconception:product-over-sum-works-for-two-resistors-only"},
    {"R1 does not have the whole source voltage",
     "misconception:r1-does-not-have-the-whole-source-voltage"},
    {"R1 taken as a branch", "misconception:r1-taken-as-a-branch"},
    {"R1 takes part of the source voltage", "misconception:r1-takes-part-of-the-source-voltage"},
    {"R2 does not have the whole source voltage",
     "misconception:r2-does-not-have-the-whole-source-voltage"},
    {"R3 alone does not have VR2 across it", "misconception:r3-alone-does-not-have-vr2-across-it"},
    {"R3 and R4 taken as separate branches", "misconception:r3-and-r4-taken-as-separate-branches"},
    {"R4 does not carry the total current", "misconception:r4-does-not-carry-the-total-current"},
    {"Resistances added as if in series", "misconception:resistances-added-as-if-in-series"},
    {"Shared out as if in series", "misconception:shared-out-as-if-in-series"},
    {"The current I \xC3\x97 RT is the source voltage, not a power",
     "misconception:the-current-i-rt-is-the-source-voltage-not-a-power"},
    {"The total current IT \xC3\x97 RT is the source voltage, not a power",
     "misconception:the-total-current-it-rt-is-the-source-voltage-not-a-power"},
    {"The whole branch voltage VR2 put across one resistor",
     "misconception:the-whole-branch-voltage-vr2-put-across-one-resistor"},
    {"The whole source voltage put across one resistor",
     "misconception:the-whole-source-voltage-put-across-one-resistor"},
    {"The whole source voltage put across R1",
     "misconception:the-whole-source-voltage-put-across-r1"},
    {"This is 1 divided by RT", "misconception:this-is-1-divided-by-rt"},
    {"This is 1 / RT", "misconception:this-is-1-divided-by-rt"},
    {"Worked as if in parallel", "misconception:worked-as-if-in-parallel"},
    {"Worked from all four resistances added as if in series",
     "misconception:worked-from-all-four-resistances-added-as-if-in-series"},
    {"Worked from the resistances added as if in series",
     "misconception:worked-from-the-resistances-added-as-if-in-series"},
    {"Worked with the source voltage", "misconception:worked-with-the-source-voltage"},
    {"Worked with the total current", "misconception:worked-with-the-total-current"},
    {"Worked with the whole source voltage across one resistor",
     "misconception:worked-with-the-whole-source-voltage-across-one-resistor"},
};

TEST(CauseMigrationTest, EveryEarlierWordingOfAMisconceptionMapsToItsKey) {
  for (const Wording& row : kWordings) {
    const std::string stored = EarlierKey(row.words);
    EXPECT_EQ(CurrentCauseKey(stored), row.current) << row.words;
    EXPECT_TRUE(InCatalogue(row.current)) << row.current;
    EXPECT_NE(CauseLabel(CurrentCauseKey(stored)), "Unknown cause") << row.words;
  }
  EXPECT_EQ(CurrentCauseKey(EarlierKey("This is 1 / RT: in series RT is simply the sum")),
            "misconception:this-is-1-divided-by-rt");
}

TEST(CauseMigrationTest, EarlierSlipKeysMapToTheirKindAndTheRestIsUnknown) {
  struct Row {
    const char* stored;
    const char* current;
  };
  const Row rows[] = {
      {"slip:unread-letter", "slip:unread-letter"},
      {"slip:exponent", "slip:exponent-sign"},
      {"slip:exponent-sign", "slip:exponent-sign"},
      {"slip:power-of-ten", "slip:power-of-ten"},
      {"slip:decimal-point", "slip:decimal-point"},
      {"slip:prefix", "slip:prefix"},
      {"slip:comma", "slip:comma"},
      // "This is 1/RT: take the reciprocal" was once a slip; it is a formula error.
      {"slip:reciprocal", "misconception:this-is-1-divided-by-rt"},
      // No kind of its own: never a slip.
      {"slip:other", "unknown"},
      {"slip:no-such-slip", "unknown"},
      // A misconception kept by its box's symbol, when a check had no worked solution.
      {"misconception:RT", "unknown"},
      {"misconception:", "unknown"},
      {"misconception:made-up-words", "unknown"},
      {"Resistances added as if in series", "unknown"},
      {"unknown", "unknown"},
      {"\x01\xFF", "unknown"},
      {"", ""},
      // Carried forward: kept with its box, or with the box lost ("follows from your current
      // I" once gave the word "current").
      {"follows:RT", "follows:RT"},
      {"follows:IR3", "follows:IR3"},
      {"follows", "follows"},
      {"follows:current", "follows"},
      {"follows:total", "follows"},
      {"follows:", "follows"},
  };
  for (const Row& row : rows) EXPECT_EQ(CurrentCauseKey(row.stored), row.current) << row.stored;
  for (const Row& row : rows) {
    if (row.current == std::string_view("unknown")) {
      EXPECT_EQ(ClassOf(ParseCauseKey(CurrentCauseKey(row.stored)).kind), CauseClass::Unknown)
          << row.stored;
    }
  }
  EXPECT_EQ(ClassOf(ParseCauseKey(CurrentCauseKey("follows:current")).kind),
            CauseClass::FollowsFrom);
  EXPECT_EQ(ParseCauseKey(CurrentCauseKey("follows:current")).followsFrom, "");
}

// A key of this version reads back as it is, so that a new export reads as it was written.
TEST(CauseMigrationTest, EveryKeyOfThisVersionStaysAsItIs) {
  for (const CatalogueEntry& entry : CatalogueEntries())
    EXPECT_EQ(CurrentCauseKey(entry.key), entry.key) << entry.key;
  for (const OldCauseKey& old : OldCauseKeys()) {
    const std::string key = CurrentCauseKey(old.stored);
    EXPECT_TRUE(InCatalogue(key)) << old.stored << " -> " << key;
    EXPECT_EQ(CurrentCauseKey(key), key) << old.stored;
  }
}

}  // namespace
}  // namespace ohmira
