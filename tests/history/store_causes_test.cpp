// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's way of keeping causes, alone: what the writing, the migration, the evidence and
// the exports all read and write through.

#include <gtest/gtest.h>

#include <QVariant>
#include <string>
#include <vector>

#include "engine/cause_migration.h"
#include "history/store_causes.h"

namespace ohmira {
namespace {

TEST(StoreCauses, CausesCellKeepsEachWrongBoxCauseOnceInMarkingOrder) {
  const std::vector<BoxCause> causes = {{CauseClass::Misconception, "misconception:b", -1},
                                        {CauseClass::Slip, "slip:prefix-factor", -1},
                                        {CauseClass::None, "", -1},
                                        {CauseClass::Misconception, "misconception:b", -1},
                                        {CauseClass::FollowsFrom, "follows:VR1", 0}};
  EXPECT_EQ(store::CausesText(causes), "misconception:b;slip:prefix-factor;follows:VR1");
  // A right box's cause is no mistake: the second box was right, so its slip is left out.
  std::vector<CheckedBox> boxes(causes.size());
  boxes[1].right = true;
  EXPECT_EQ(store::CausesText(causes, &boxes), "misconception:b;follows:VR1");
}

TEST(StoreCauses, EarlierCausesCellTakesTodaysKeysEachOnce) {
  // Two keys an earlier version wrote for the one misconception count once, in their place.
  const std::string a = "misconception:1-r2-1-r34-is-1-divided-by-rp";
  const std::string b = "misconception:1-r2-1-r34-is-1-rp";
  ASSERT_EQ(CurrentCauseKey(a), CurrentCauseKey(b));
  const std::string cell = store::CurrentCausesText(a + ";slip:comma;" + b);
  EXPECT_EQ(cell, CurrentCauseKey(a) + ";" + CurrentCauseKey("slip:comma"));
  EXPECT_EQ(store::CurrentCausesText(cell), cell);  // today's keys stay as they are
  EXPECT_EQ(store::CurrentCausesText(""), "");
}

TEST(StoreCauses, DiagnosisColumnReadsBackAsItsKind) {
  const struct {
    CauseClass kind;
    const char* name;
    CauseClass diagnosis;
  } rows[] = {{CauseClass::None, "none", CauseClass::None},
              {CauseClass::FollowsFrom, "follows", CauseClass::FollowsFrom},
              {CauseClass::Misconception, "misconception", CauseClass::Misconception},
              {CauseClass::Slip, "slip", CauseClass::Slip},
              {CauseClass::Unknown, "unknown", CauseClass::None}};
  for (const auto& row : rows) {
    EXPECT_STREQ(store::ClassName(row.kind), row.name);
    EXPECT_EQ(store::CauseClassFromName(QString::fromLatin1(store::ClassName(row.kind))),
              row.diagnosis)
        << row.name;
    // Only the kinds a learner can act on count among the weak spots' causes.
    EXPECT_EQ(store::CountsAsCause(row.kind), row.kind == CauseClass::Misconception ||
                                                  row.kind == CauseClass::Slip ||
                                                  row.kind == CauseClass::Unknown)
        << row.name;
  }
}

TEST(StoreCauses, HintRungsOutsideNoneToThreeReadAsNone) {
  const struct {
    QVariant kept;
    int rungs;
  } rows[] = {{QVariant(0), 0},
              {QVariant(3), 3},
              {QVariant(2), 2},
              {QVariant(4), 0},
              {QVariant(-1), 0},
              {QVariant(QStringLiteral("two")), 0},
              {QVariant(QMetaType(QMetaType::Int)), 0},
              {QVariant(qlonglong{1} << 32), 0}};
  for (const auto& row : rows)
    EXPECT_EQ(store::ValidRungs(row.kept), row.rungs) << row.kept.toString().toStdString();
}

}  // namespace
}  // namespace ohmira
