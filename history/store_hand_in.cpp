// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of an assignment's problems, first and last, as a hand-in reads them.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>
#include <utility>

#include "engine/levels.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_parts.h"

namespace ohmira {

bool ProgressStore::HandInChecks(const std::vector<std::string>& codes,
                                 std::vector<HandedCheck>& checks) const {
  checks.clear();
  // A history from before problem codes holds no check of an assignment.
  if (!connected_ || version_ < 2 || codes.empty()) return connected_ || state_ == State::ReadOnly;
  std::map<std::string, int> positions;
  QString marks;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    positions.emplace(codes[i], static_cast<int>(i) + 1);
    marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
  }
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.prepare(
          QStringLiteral("SELECT c.id, c.checked_at, p.exercise, c.right_count, "
                         "c.boxes, c.solution_seen, c.problem_code, %1 FROM checks c "
                         "JOIN problems p ON p.number = c.problem "
                         "WHERE c.problem_code IN (%2) ORDER BY c.id")
              .arg(version_ >= 3 ? QStringLiteral("c.level") : QStringLiteral("NULL"), marks)))
    return false;
  for (const std::string& code : codes) query.addBindValue(QString::fromStdString(code));
  if (!query.exec()) return false;
  // Per position its first check and its latest, with their ids.
  std::map<int, std::pair<std::pair<qlonglong, HandedCheck>,
                          std::optional<std::pair<qlonglong, HandedCheck>>>>
      found;
  while (query.next()) {
    HandedCheck check;
    check.problemCode = query.value(6).toString().toStdString();
    const auto position = positions.find(check.problemCode);
    if (position == positions.end()) continue;
    check.position = position->second;
    check.checkedAt = query.value(1).toString().toStdString();
    const QString exercise = query.value(2).toString();
    for (const Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel})
      if (exercise == QLatin1String(CircuitKey(circuit).data(),
                                    static_cast<qsizetype>(CircuitKey(circuit).size())))
        check.exercise = circuit;
    check.own = exercise == QLatin1String(store::kOwnExercise);
    check.right = query.value(3).toInt();
    check.boxes = query.value(4).toInt();
    check.solutionSeen = query.value(5).toInt() != 0;
    check.level = LevelFromName(query.value(7).toString().toStdString()).value_or(Level::Classic);
    const qlonglong id = query.value(0).toLongLong();
    auto at = found.find(check.position);
    if (at == found.end()) {
      found.emplace(check.position,
                    std::make_pair(std::make_pair(id, std::move(check)), std::nullopt));
    } else {
      check.final = true;
      at->second.second.emplace(id, std::move(check));
    }
  }
  if (query.lastError().isValid()) return false;
  QSqlQuery answers(db);
  answers.setForwardOnly(true);
  if (!answers.prepare(
          QStringLiteral(
              "SELECT box, typed, right, %1 FROM answers WHERE check_id = ? ORDER BY box")
              .arg(version_ >= 3 ? QStringLiteral("cause, hint_rungs")
                                 : QStringLiteral("NULL, NULL"))))
    return false;
  const auto readBoxes = [&answers](qlonglong id, HandedCheck& check) {
    answers.bindValue(0, id);
    if (!answers.exec()) return false;
    const auto quantities = Quantities(check.exercise);
    while (answers.next()) {
      const qlonglong box = answers.value(0).toLongLong();
      HandedBox& handed = check.answers.emplace_back();
      handed.symbol = box >= 0 && static_cast<std::size_t>(box) < quantities.size()
                          ? std::string(quantities[static_cast<std::size_t>(box)].symbol)
                          : std::to_string(box);
      const QByteArray typed = answers.value(1).toByteArray();
      handed.typed.assign(typed.constData(), static_cast<std::size_t>(typed.size()));
      handed.right = answers.value(2).toInt() != 0;
      handed.cause = answers.value(3).toString().toStdString();
      check.hints += store::ValidRungs(answers.value(4));
    }
    answers.finish();
    return !answers.lastError().isValid();
  };
  for (auto& [position, pair] : found) {
    auto& [first, last] = pair;
    if (!readBoxes(first.first, first.second)) return false;
    checks.push_back(std::move(first.second));
    if (last) {
      if (!readBoxes(last->first, last->second)) return false;
      checks.push_back(std::move(last->second));
    }
  }
  return !ChangedWhileRead();
}

}  // namespace ohmira
