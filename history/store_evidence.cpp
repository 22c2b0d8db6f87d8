// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks as the mastery estimate reads them: one row a check, its causes beside it.

#include "history/store_evidence.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/cause_migration.h"
#include "engine/own_check.h"
#include "engine/own_circuit_code.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_parts.h"

namespace ohmira {

QByteArray store::EvidenceBytes(const CheckEvidence& evidence) {
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(2 * evidence.boxes.size()));
  for (const BoxEvidence& box : evidence.boxes) {
    if (box.box >= kNoBox) break;
    bytes += static_cast<char>(
        (box.right ? kRightBit : 0) | (std::clamp(box.hintRungs, 0, 3) << kRungsShift) |
        (box.carriedForward ? kCarriedBit : 0) | (box.typingSlip ? kTypingBit : 0));
    bytes += static_cast<char>(box.followsFrom >= 0 && box.followsFrom < kNoBox
                                   ? static_cast<unsigned char>(box.followsFrom)
                                   : kNoBox);
  }
  return bytes;
}

using store::ClassOfKey;
using store::kAnsweredBit;
using store::kBitBoxes;
using store::kCarriedBit;
using store::kCircuits;
using store::KeyText;
using store::kRightBit;
using store::kRungsShift;
using store::kTypingBit;
using store::LatestOnly;

namespace {

// Each check's causes a learner can act on, from its boxes. A history of the version before keeps
// them under its own keys and has no evidence bits for them: both come from the keys mapped.
void ReadSeenCauses(const QSqlDatabase& db, int version, const std::vector<qlonglong>& ids,
                    std::vector<CheckEvidence>& checks) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // A right box's cause is no evidence against anything.
  query.prepare(QStringLiteral("SELECT check_id, box, cause FROM answers WHERE check_id >= ? AND "
                               "right = 0 AND cause IS NOT NULL%1 ORDER BY check_id, box")
                    .arg(version >= 4
                             ? QStringLiteral(" AND diagnosis IN ('misconception', 'slip')")
                             : QString()));
  query.addBindValue(ids.front());
  if (!query.exec()) return;
  // The few keys a history holds, each read and classed once.
  struct Known {
    QString stored;
    std::string key;
    CauseClass kind;
  };
  std::vector<Known> known;
  std::size_t at = 0;
  while (query.next()) {
    const qlonglong id = query.value(0).toLongLong();
    while (at < ids.size() && ids[at] < id) ++at;
    if (at == ids.size()) break;
    if (ids[at] != id) continue;
    CheckEvidence& check = checks[at];
    const int box = query.value(1).toInt();
    const QString stored = query.value(2).toString();
    auto cause = std::find_if(known.begin(), known.end(),
                              [&](const Known& each) { return each.stored == stored; });
    if (cause == known.end()) {
      std::string key = version >= 4 ? stored.toStdString() : CurrentCauseKey(stored.toStdString());
      const CauseClass kind = ClassOfKey(key);
      cause = known.insert(known.end(), {stored, std::move(key), kind});
    }
    const auto evidence = std::find_if(check.boxes.begin(), check.boxes.end(),
                                       [box](const BoxEvidence& each) { return each.box == box; });
    if (evidence == check.boxes.end() || evidence->right) continue;
    if (version < 4) {
      evidence->carriedForward = evidence->carriedForward || cause->kind == CauseClass::FollowsFrom;
      evidence->typingSlip = cause->kind == CauseClass::Slip;
    }
    if (cause->kind == CauseClass::Misconception || cause->kind == CauseClass::Slip)
      check.causes.push_back({box, cause->key});
  }
}

// Each own circuit's box skills, worked out once per code a history holds.
class OwnSkillsByCode {
 public:
  const std::vector<std::optional<Skill>>& Of(const QString& code) {
    auto found = known_.find(code);
    if (found != known_.end()) return found->second;
    std::vector<std::optional<Skill>> skills;
    if (const OwnSettingReading read = ReadCircuitCode(code.toStdString()); read.setting)
      if (const OwnProblemResult made = MakeOwnProblem(*read.setting); made.problem)
        skills = OwnBoxSkills(*made.problem);
    return known_.emplace(code, std::move(skills)).first->second;
  }

 private:
  std::map<QString, std::vector<std::optional<Skill>>> known_;
};

}  // namespace

std::vector<CheckEvidence> ProgressStore::Evidence(std::size_t latest, bool causes) const {
  std::vector<CheckEvidence> checks;
  if (!connected_) return checks;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT p.exercise, c.problem, c.attempt, substr(c.checked_at, 1, 10), "
                         "c.solution_seen, c.boxes, c.answer_bits, %1, c.id, %2 FROM checks c "
                         "JOIN problems p ON p.number = c.problem%3 ORDER BY c.id")
              .arg(version_ >= 3 ? QStringLiteral("c.evidence") : QStringLiteral("NULL"),
                   version_ >= 2 ? QStringLiteral("c.problem_code") : QStringLiteral("NULL"),
                   LatestOnly(latest))))
    return checks;
  std::array<QString, kCircuits.size()> keys;
  for (Circuit circuit : kCircuits) keys[static_cast<std::size_t>(circuit)] = KeyText(circuit);
  std::vector<qlonglong> ids;
  OwnSkillsByCode ownSkills;
  while (query.next()) {
    CheckEvidence& check = checks.emplace_back();
    ids.push_back(query.value(8).toLongLong());
    const QString exercise = query.value(0).toString();
    const auto known = std::find(keys.begin(), keys.end(), exercise);
    // An unknown exercise is kept as one the estimate passes over.
    check.circuit = static_cast<Circuit>(known - keys.begin());
    // An own circuit's boxes show the skills its code tells; one whose code does not read (typed
    // values no code holds) is passed over as an unknown exercise is.
    if (exercise == QLatin1String(store::kOwnExercise))
      check.ownSkills = ownSkills.Of(query.value(9).toString());
    const std::size_t boxes =
        known != keys.end() ? Quantities(check.circuit).size() : check.ownSkills.size();
    check.problem = query.value(1).toLongLong();
    check.attempt = query.value(2).toInt();
    check.day = DayNumber(query.value(3).toString().toStdString()).value_or(0);
    check.solutionSeen = query.value(4).toInt() != 0;
    if (!query.isNull(7)) {
      const QByteArray bytes = query.value(7).toByteArray();
      for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        BoxEvidence& box = check.boxes.emplace_back();
        box.box = static_cast<int>(i / 2);
        const auto first = static_cast<unsigned char>(bytes[i]);
        box.right = (first & kRightBit) != 0;
        box.hintRungs = (first >> kRungsShift) & 3;
        box.carriedForward = (first & kCarriedBit) != 0;
        box.typingSlip = (first & kTypingBit) != 0;
        const auto from = static_cast<unsigned char>(bytes[i + 1]);
        if (from < boxes && from != box.box) {
          box.followsFrom = from;
          box.carriedForward = true;
        }
      }
    } else {
      // Kept before diagnoses: the verdicts of the boxes answered, from answer_bits.
      const qlonglong bits = query.value(6).toLongLong();
      const auto count = std::clamp<qlonglong>(query.value(5).toLongLong(), 0, kBitBoxes);
      for (qlonglong b = 0; b < count; ++b) {
        if (((bits >> (static_cast<qlonglong>(kAnsweredBit) + b)) & 1) == 0) continue;
        BoxEvidence& box = check.boxes.emplace_back();
        box.box = static_cast<int>(b);
        box.right = ((bits >> b) & 1) != 0;
      }
    }
  }
  // A history of the version before keeps no evidence bits: they come from its causes.
  if (version_ >= 3 && !ids.empty() && (causes || version_ < 4))
    ReadSeenCauses(QSqlDatabase::database(connectionName_, false), version_, ids, checks);
  if (!causes)
    for (CheckEvidence& check : checks) check.causes.clear();
  return checks;
}

}  // namespace ohmira
