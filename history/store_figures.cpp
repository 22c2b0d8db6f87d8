// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window's figures, from the totals kept as checks are written.

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/cause_catalogue.h"
#include "engine/cause_migration.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_parts.h"

namespace ohmira {

using store::CircuitFromKey;
using store::ClassOfKey;
using store::CountsAsCause;
using store::kCircuits;
using store::KeyText;

std::string CauseLine(const CauseSpot& cause) {
  const std::string count = std::to_string(cause.count) + " of " + std::to_string(cause.of);
  if (cause.kind == CauseSpot::Kind::Quantity)
    return cause.text + " (" + std::string(CircuitKey(cause.circuit)) +
           "): right at the first try in " + count;
  return cause.text + ": " + count + " " + std::string(CircuitKey(cause.circuit)) + " problem" +
         (cause.of == 1 ? "" : "s");
}

namespace {

// Per exercise, in Circuit order, from its totals and its ten latest first tries.
bool ReadExerciseFigures(const QSqlDatabase& db, ProgressFigures& figures) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT exercise, problems, score_sum, best FROM exercise_totals")))
    return false;
  while (query.next()) {
    const bool own = query.value(0).toString() == QLatin1String(store::kOwnExercise);
    const std::optional<Circuit> circuit =
        own ? Circuit::SeriesParallel : CircuitFromKey(query.value(0).toString());
    const int problems = query.value(1).toInt();
    if (!circuit || problems <= 0) continue;
    figures.exercises.push_back({*circuit, problems, query.value(2).toDouble() / problems, 0,
                                 query.value(3).toDouble(), 1, own});
  }
  std::sort(figures.exercises.begin(), figures.exercises.end(),
            [](const ExerciseFigures& a, const ExerciseFigures& b) {
              return std::pair(a.own, a.circuit) < std::pair(b.own, b.circuit);
            });
  QSqlQuery lastTen(db);
  lastTen.setForwardOnly(true);
  if (!lastTen.prepare(QStringLiteral("SELECT score FROM first_tries WHERE exercise = ? "
                                      "ORDER BY seq DESC LIMIT 10")))
    return false;
  for (ExerciseFigures& row : figures.exercises) {
    lastTen.bindValue(0, row.own ? QString::fromLatin1(store::kOwnExercise) : KeyText(row.circuit));
    if (!lastTen.exec()) return false;
    double sum = 0;
    int count = 0;
    for (; lastTen.next(); ++count) sum += lastTen.value(0).toDouble();
    row.meanLastTenFirstTries = count > 0 ? sum / count : 0;
  }
  return true;
}

// At most five boxes with at least three first tries: lowest rate of right first (compared as
// whole numbers), then the more tried, then the exercise and box order, so that equal rows always
// come in the same order.
bool ReadWeakSpots(const QSqlDatabase& db, ProgressFigures& figures) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT exercise, box, right, tries FROM box_totals WHERE tries >= 3")))
    return false;
  while (query.next()) {
    const std::optional<Circuit> circuit = CircuitFromKey(query.value(0).toString());
    if (!circuit) continue;
    figures.weakSpots.push_back({*circuit, static_cast<std::size_t>(query.value(1).toLongLong()),
                                 query.value(2).toInt(), query.value(3).toInt()});
  }
  std::sort(figures.weakSpots.begin(), figures.weakSpots.end(),
            [](const WeakSpot& a, const WeakSpot& b) {
              const long long left = static_cast<long long>(a.right) * b.tries;
              const long long right = static_cast<long long>(b.right) * a.tries;
              if (left != right) return left < right;
              if (a.tries != b.tries) return a.tries > b.tries;
              return std::pair(a.circuit, a.markingIndex) < std::pair(b.circuit, b.markingIndex);
            });
  if (figures.weakSpots.size() > 5) figures.weakSpots.resize(5);
  return true;
}

// The misconceptions and slips, over the first tries kept with diagnoses, the most frequent
// first, and causes no version knows after them; then the quantities whose boxes were not all
// right at the first try, a box that followed from earlier wrong answers counted as right. Words
// come from the catalogue by each key; a history read as an earlier version left it has its keys
// mapped here, those that map to one key counted together.
bool ReadCauses(const QSqlDatabase& db, int version, ProgressFigures& figures) {
  if (version < 3) return true;  // kept before diagnoses: no causes to tell
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // An earlier version's totals count its own keys, several of which may be one now: they are
  // counted again from the boxes, each cause once per problem.
  if (!query.exec(QString::fromLatin1(
          version >= 4
              ? "SELECT c.exercise, c.cause, c.problems, d.problems FROM cause_totals c "
                "JOIN cause_totals d ON d.exercise = c.exercise AND d.cause = '' "
                "WHERE c.cause != '' AND c.problems > 0 AND d.problems > 0"
              : "SELECT p.exercise, a.cause, count(DISTINCT a.check_id), d.problems, "
                "group_concat(DISTINCT a.check_id) FROM answers a "
                "JOIN checks k ON k.id = a.check_id JOIN problems p ON p.number = k.problem "
                "JOIN cause_totals d ON d.exercise = p.exercise AND d.cause = '' "
                "WHERE k.attempt = 1 AND a.right = 0 AND a.cause IS NOT NULL AND d.problems > 0 "
                "GROUP BY p.exercise, a.cause")))
    return false;
  // For an earlier version: the first tries that showed each cause, by exercise and key.
  std::map<std::pair<Circuit, std::string>, std::set<QString>> problemsOf;
  std::vector<CauseSpot> seen;
  while (query.next()) {
    const std::optional<Circuit> circuit = CircuitFromKey(query.value(0).toString());
    const std::string stored = query.value(1).toString().toStdString();
    const std::string key = version >= 4 ? stored : CurrentCauseKey(stored);
    const int count = query.value(2).toInt();
    const int of = query.value(3).toInt();
    const CauseClass kind = ClassOfKey(key);
    if (!circuit || !CountsAsCause(kind) || count > of) continue;
    const auto same = std::find_if(seen.begin(), seen.end(), [&](const CauseSpot& other) {
      return other.circuit == *circuit && other.key == key;
    });
    if (version < 4) {
      std::set<QString>& problems = problemsOf[{*circuit, key}];
      for (const QString& id : query.value(4).toString().split(QLatin1Char(',')))
        problems.insert(id);
      if (same != seen.end()) {
        same->count = std::min(static_cast<int>(problems.size()), of);
        continue;
      }
    }
    CauseSpot& cause = seen.emplace_back();
    cause.kind = kind == CauseClass::Slip            ? CauseSpot::Kind::Slip
                 : kind == CauseClass::Misconception ? CauseSpot::Kind::Misconception
                                                     : CauseSpot::Kind::Unknown;
    cause.circuit = *circuit;
    cause.key = key;
    cause.text = CauseLabel(key);
    cause.count = count;
    cause.of = of;
  }
  std::sort(seen.begin(), seen.end(), [](const CauseSpot& a, const CauseSpot& b) {
    const bool aUnknown = a.kind == CauseSpot::Kind::Unknown;
    const bool bUnknown = b.kind == CauseSpot::Kind::Unknown;
    if (aUnknown != bUnknown) return bUnknown;
    const long long left = static_cast<long long>(a.count) * b.of;
    const long long right = static_cast<long long>(b.count) * a.of;
    if (left != right) return left > right;
    if (a.count != b.count) return a.count > b.count;
    return std::tie(a.circuit, a.key) < std::tie(b.circuit, b.key);
  });
  figures.causes = std::move(seen);

  if (!query.exec(QStringLiteral("SELECT exercise, box, credited, tries FROM box_totals "
                                 "WHERE tries >= 3 AND credited < tries AND credited >= 0")))
    return false;
  std::vector<CauseSpot> quantities;
  while (query.next()) {
    const std::optional<Circuit> circuit = CircuitFromKey(query.value(0).toString());
    const qlonglong box = query.value(1).toLongLong();
    if (!circuit || box < 0 || static_cast<std::size_t>(box) >= Quantities(*circuit).size())
      continue;
    CauseSpot cause;
    cause.kind = CauseSpot::Kind::Quantity;
    cause.circuit = *circuit;
    cause.markingIndex = static_cast<std::size_t>(box);
    const QuantityInfo& quantity = Quantities(*circuit)[cause.markingIndex];
    cause.key = "box:" + std::string(quantity.symbol);
    cause.text = std::string(quantity.name);
    if (!cause.text.empty())
      cause.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cause.text[0])));
    cause.count = query.value(2).toInt();
    cause.of = query.value(3).toInt();
    quantities.push_back(std::move(cause));
  }
  std::sort(quantities.begin(), quantities.end(), [](const CauseSpot& a, const CauseSpot& b) {
    const long long left = static_cast<long long>(a.count) * b.of;
    const long long right = static_cast<long long>(b.count) * a.of;
    if (left != right) return left < right;
    if (a.of != b.of) return a.of > b.of;
    return std::pair(a.circuit, a.markingIndex) < std::pair(b.circuit, b.markingIndex);
  });
  if (quantities.size() > 5) quantities.resize(5);
  figures.causes.insert(figures.causes.end(), quantities.begin(), quantities.end());
  return true;
}

// The chart's points, in the order the checks were kept (a clock set back moves no point).
bool ReadFirstTries(const QSqlDatabase& db, ProgressFigures& figures) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral(
          "SELECT exercise, checked_at_ms, score FROM first_tries ORDER BY check_id")))
    return false;
  std::array<QString, kCircuits.size()> keys;
  for (Circuit circuit : kCircuits) keys[static_cast<std::size_t>(circuit)] = KeyText(circuit);
  while (query.next()) {
    const QString exercise = query.value(0).toString();
    const auto known = std::find(keys.begin(), keys.end(), exercise);
    if (known == keys.end()) continue;
    figures.firstTries.push_back(
        {kCircuits[static_cast<std::size_t>(known - keys.begin())],
         QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC),
         query.value(2).toDouble()});
  }
  return true;
}

// The exercise's first tries as the means of runs of equally many consecutive ones (the last run
// may be shorter), at most `mostPoints` of them, each at the middle of its run's first and last
// time: two rows of the running totals per run, however long the history.
bool ReadFirstTryRuns(const QSqlDatabase& db, ExerciseFigures& row, std::size_t mostPoints,
                      ProgressFigures& figures) {
  const auto problems = static_cast<std::size_t>(row.problemsDone);
  const std::size_t run = std::max<std::size_t>(1, (problems + mostPoints - 1) / mostPoints);
  row.problemsPerPoint = static_cast<int>(run);
  QSqlQuery at(db);
  at.setForwardOnly(true);
  if (!at.prepare(QStringLiteral("SELECT checked_at_ms, score_total FROM first_tries "
                                 "WHERE exercise = ? AND seq = ?")))
    return false;
  const QString exercise = KeyText(row.circuit);
  const auto read = [&](std::size_t seq, qint64* time, double* total) {
    at.bindValue(0, exercise);
    at.bindValue(1, static_cast<qlonglong>(seq));
    if (!at.exec() || !at.next()) return false;
    *time = at.value(0).toLongLong();
    *total = at.value(1).toDouble();
    at.finish();
    return true;
  };
  double before = 0;  // the running total before the run
  for (std::size_t first = 1; first <= problems; first += run) {
    const std::size_t last = std::min(first + run - 1, problems);
    qint64 from = 0, to = 0;
    double unused = 0, total = 0;
    if (!read(first, &from, &unused) || !read(last, &to, &total)) return false;
    figures.firstTries.push_back({row.circuit,
                                  QDateTime::fromMSecsSinceEpoch(from + (to - from) / 2, Qt::UTC),
                                  (total - before) / static_cast<double>(last - first + 1)});
    before = total;
  }
  return true;
}

}  // namespace

ProgressFigures ProgressStore::Figures() const { return Figures(0); }

ProgressFigures ProgressStore::Figures(std::size_t mostPoints) const {
  ProgressFigures figures;
  if (!connected_ || !TotalsInMemory()) return figures;
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT checks FROM totals")) || !query.next()) return figures;
  figures.checks = query.value(0).toInt();
  if (figures.checks == 0) return figures;
  ReadExerciseFigures(db, figures);
  ReadWeakSpots(db, figures);
  ReadCauses(db, version_, figures);
  const bool fewEnough = std::all_of(
      figures.exercises.begin(), figures.exercises.end(), [mostPoints](const ExerciseFigures& row) {
        return static_cast<std::size_t>(row.problemsDone) <= mostPoints;
      });
  if (mostPoints == 0 || fewEnough) {
    ReadFirstTries(db, figures);
  } else {
    for (ExerciseFigures& row : figures.exercises)
      if (!row.own) ReadFirstTryRuns(db, row, mostPoints, figures);
  }
  return figures;
}

}  // namespace ohmira
