// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept checks and their boxes read back as they were kept.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <vector>

#include "engine/levels.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_parts.h"

namespace ohmira {

using store::CauseClassFromName;
using store::CircuitFromKey;
using store::LatestOnly;
using store::ValidRungs;

std::vector<StoredCheck> ProgressStore::Checks(std::size_t latest) const {
  std::vector<StoredCheck> checks;
  if (!connected_) return checks;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral(
              "SELECT c.id, c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, "
              "c.boxes, c.score, c.solution_seen, %1, %2 FROM checks c "
              "JOIN problems p ON p.number = c.problem%3 ORDER BY c.id")
              .arg(version_ >= 2 ? QStringLiteral("c.problem_code") : QStringLiteral("NULL"),
                   version_ >= 3 ? QStringLiteral("c.level") : QStringLiteral("NULL"),
                   LatestOnly(latest))))
    return checks;
  while (query.next()) {
    StoredCheck check;
    check.id = query.value(0).toLongLong();
    check.checkedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    check.own = query.value(2).toString() == QLatin1String(store::kOwnExercise);
    check.circuit = CircuitFromKey(query.value(2).toString())
                        .value_or(check.own ? Circuit::SeriesParallel : Circuit::Series);
    check.problem = query.value(3).toInt();
    check.attempt = query.value(4).toInt();
    check.right = query.value(5).toInt();
    check.boxes = query.value(6).toInt();
    check.score = query.value(7).toString().toStdString();
    check.solutionSeen = query.value(8).toInt() != 0;
    check.problemCode = query.value(9).toString().toStdString();
    check.level = LevelFromName(query.value(10).toString().toStdString()).value_or(Level::Classic);
    checks.push_back(std::move(check));
  }
  return checks;
}

std::vector<CheckedBox> ProgressStore::Boxes(std::int64_t checkId) const {
  std::vector<CheckedBox> boxes;
  if (!connected_) return boxes;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  query.prepare(
      QStringLiteral("SELECT typed, read_value, right, %1 FROM answers WHERE check_id = ? "
                     "ORDER BY box")
          .arg(version_ >= 3 ? QStringLiteral("diagnosis, hint_rungs")
                             : QStringLiteral("NULL, NULL")));
  query.addBindValue(static_cast<qlonglong>(checkId));
  if (!query.exec()) return boxes;
  while (query.next()) {
    const QByteArray typed = query.value(0).toByteArray();
    CheckedBox& box = boxes.emplace_back();
    box.typed.assign(typed.constData(), static_cast<std::size_t>(typed.size()));
    box.read = query.value(1).toDouble();
    box.right = query.value(2).toInt() != 0;
    box.diagnosis = CauseClassFromName(query.value(3).toString());
    box.hintRungs = ValidRungs(query.value(4));
  }
  return boxes;
}

}  // namespace ohmira
