// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's schema, version by version, and the migration of an older file to this one.

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/cause_migration.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_evidence.h"
#include "history/store_parts.h"

namespace ohmira {
namespace {

using store::ClassName;
using store::ClassOfKey;
using store::CurrentCausesText;
using store::ErrorText;
using store::kCarriedBit;
using store::kTypingBit;

// Each step brings the schema from the version before it to `version`; a history of any older
// version runs every later step in order, in one transaction.
struct SchemaStep {
  int version;
  std::span<const char* const> statements;
  // What SQL alone cannot do, run after the statements in the same transaction.
  bool (*run)(const QSqlDatabase& db, QString* fault) = nullptr;
};

constexpr const char* kVersion1[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    // The problem number counts problems across the whole history.
    "CREATE TABLE problems (number INTEGER PRIMARY KEY, problem_key TEXT NOT NULL UNIQUE,"
    " exercise TEXT NOT NULL, source_v INTEGER NOT NULL, r1 REAL NOT NULL, r2 REAL NOT NULL,"
    " r3 REAL NOT NULL, r4 REAL NOT NULL, r5 REAL NOT NULL)",
    // answer_bits repeats the answers' verdicts: bit b is set when box b was right, bit 31 + b
    // when box b was answered (boxes 0 to 30).
    "CREATE TABLE checks (id INTEGER PRIMARY KEY, checked_at TEXT NOT NULL,"
    " problem INTEGER NOT NULL REFERENCES problems (number), attempt INTEGER NOT NULL,"
    " right_count INTEGER NOT NULL, boxes INTEGER NOT NULL, score TEXT NOT NULL,"
    " solution_seen INTEGER NOT NULL, answer_bits INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE (problem, attempt))",
    "CREATE INDEX checks_first_tries ON checks (attempt, checked_at)",
    // The typed text is kept as bytes: NUL and invalid UTF-8 come back as they went in.
    "CREATE TABLE answers (check_id INTEGER NOT NULL REFERENCES checks (id),"
    " box INTEGER NOT NULL, typed BLOB NOT NULL, read_value REAL, right INTEGER NOT NULL,"
    " PRIMARY KEY (check_id, box)) WITHOUT ROWID",
};

// The totals the Progress window reads, kept in the same transaction as each check, so that its
// figures cost the same at any size.
constexpr const char* kTotalsTables[] = {
    "CREATE TABLE totals (checks INTEGER NOT NULL)",
    // The first check of each problem, in the order they were kept (check_id); seq counts them
    // within the exercise from 1, and score_total sums the scores up to this one, so that the
    // mean of any run of them takes two rows.
    "CREATE TABLE first_tries (check_id INTEGER PRIMARY KEY, exercise TEXT NOT NULL,"
    " seq INTEGER NOT NULL, checked_at_ms INTEGER NOT NULL, score REAL NOT NULL,"
    " score_total REAL NOT NULL)",
    "CREATE UNIQUE INDEX first_tries_by_exercise ON first_tries (exercise, seq)",
    "CREATE TABLE exercise_totals (exercise TEXT PRIMARY KEY, problems INTEGER NOT NULL,"
    " score_sum REAL NOT NULL, best REAL NOT NULL) WITHOUT ROWID",
    "CREATE TABLE box_totals (exercise TEXT NOT NULL, box INTEGER NOT NULL,"
    " right INTEGER NOT NULL, tries INTEGER NOT NULL, PRIMARY KEY (exercise, box)) WITHOUT ROWID",
};

// The totals of the checks already kept: run once, when a history gains the totals.
constexpr const char* kTotalsFilled[] = {
    "INSERT INTO totals (checks) SELECT count(*) FROM checks",
    "INSERT INTO first_tries (check_id, exercise, seq, checked_at_ms, score, score_total)"
    " SELECT id, exercise, row_number() OVER run, at_ms, score, sum(score) OVER run FROM"
    " (SELECT c.id, p.exercise,"
    " CAST(round((julianday(c.checked_at) - 2440587.5) * 86400000) AS INTEGER) AS at_ms,"
    " CASE WHEN c.boxes > 0 THEN CAST(c.right_count AS REAL) / c.boxes ELSE 0 END AS score"
    " FROM checks c JOIN problems p ON p.number = c.problem WHERE c.attempt = 1)"
    " WINDOW run AS (PARTITION BY exercise ORDER BY id ROWS UNBOUNDED PRECEDING) ORDER BY id",
    "INSERT INTO exercise_totals (exercise, problems, score_sum, best)"
    " SELECT exercise, count(*), sum(score), max(score) FROM first_tries GROUP BY exercise",
    "INSERT INTO box_totals (exercise, box, right, tries)"
    " WITH RECURSIVE b (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b"
    " WHERE n + 1 < min(31, (SELECT coalesce(max(boxes), 0) FROM checks)))"
    // First tries with the same verdicts counted once, so that each box reads the few distinct
    // verdict sets rather than every check.
    " , v (exercise, bits, k) AS (SELECT p.exercise, c.answer_bits, count(*)"
    " FROM checks c JOIN problems p ON p.number = c.problem WHERE c.attempt = 1"
    " GROUP BY p.exercise, c.answer_bits)"
    " SELECT v.exercise, b.n, sum(((v.bits >> b.n) & 1) * v.k), sum(v.k) FROM v JOIN b"
    " WHERE (v.bits >> (31 + b.n)) & 1 GROUP BY v.exercise, b.n",
};

constexpr const char* kVersion2[] = {
    kTotalsTables[0],
    kTotalsTables[1],
    kTotalsTables[2],
    kTotalsTables[3],
    kTotalsTables[4],
    kTotalsFilled[0],
    kTotalsFilled[1],
    kTotalsFilled[2],
    kTotalsFilled[3],
    // The problem's code, when the problem came from one; NULL when not.
    "ALTER TABLE checks ADD COLUMN problem_code TEXT",
    // The learner's name for reports, and other single values.
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
};

constexpr const char* kVersion3[] = {
    // The level the problem was drawn at, by its name; and the check's causes, ';'-separated.
    "ALTER TABLE checks ADD COLUMN level TEXT",
    "ALTER TABLE checks ADD COLUMN causes TEXT",
    // The boxes as the mastery estimate reads them, two bytes each in marking order: the verdict
    // (bit 0) and the hint rungs (bits 1 and 2), then the box it follows from (255 for none).
    // It repeats the answers, as answer_bits does, so that the estimate reads one row per check.
    "ALTER TABLE checks ADD COLUMN evidence BLOB",
    // Each box's diagnosis: its kind, its cause's key, the box it follows from and the hint rungs
    // shown; NULL for a box kept before diagnoses were.
    "ALTER TABLE answers ADD COLUMN diagnosis TEXT",
    "ALTER TABLE answers ADD COLUMN cause TEXT",
    "ALTER TABLE answers ADD COLUMN follows_from INTEGER",
    "ALTER TABLE answers ADD COLUMN hint_rungs INTEGER",
    // Right first tries with those that followed from earlier wrong answers counted as right.
    "ALTER TABLE box_totals ADD COLUMN credited INTEGER NOT NULL DEFAULT 0",
    "UPDATE box_totals SET credited = right",
    // Per exercise the first tries that showed each cause; the cause '' counts the first tries
    // kept with diagnoses.
    "CREATE TABLE cause_totals (exercise TEXT NOT NULL, cause TEXT NOT NULL, text TEXT NOT NULL,"
    " problems INTEGER NOT NULL, PRIMARY KEY (exercise, cause)) WITHOUT ROWID",
};

constexpr const char* kVersion4[] = {
    // The weak spots' causes are keys; their words come from the catalogue when they are shown.
    "ALTER TABLE cause_totals DROP COLUMN text",
};

bool MigrateCauses(const QSqlDatabase& db, QString* fault);

constexpr SchemaStep kSchemaSteps[] = {
    {1, kVersion1}, {2, kVersion2}, {3, kVersion3}, {4, kVersion4, MigrateCauses}};
static_assert(kSchemaSteps[std::size(kSchemaSteps) - 1].version == ProgressStore::kSchemaVersion);

// Version 4: every cause an earlier version kept under words is keyed as this version keys it
// (CurrentCauseKey), with the diagnosis column from the key; each check's evidence gains the bits
// of a box carried forward and of a typing slip; the weak spots' counts are made again from the
// boxes, each cause once per problem.
bool MigrateCauses(const QSqlDatabase& db, QString* fault) {
  QSqlQuery query(db);
  const auto run = [&](const char* statement) {
    if (query.exec(QString::fromLatin1(statement))) return true;
    *fault = ErrorText(query);
    return false;
  };
  if (!run("SELECT DISTINCT cause FROM answers WHERE cause IS NOT NULL")) return false;
  std::vector<QString> stored;
  while (query.next()) stored.push_back(query.value(0).toString());
  if (!run("CREATE TEMP TABLE cause_map (old TEXT PRIMARY KEY, new TEXT NOT NULL,"
           " kind TEXT NOT NULL) WITHOUT ROWID"))
    return false;
  QSqlQuery add(db);
  if (!add.prepare(QStringLiteral("INSERT INTO cause_map (old, new, kind) VALUES (?, ?, ?)"))) {
    *fault = ErrorText(add);
    return false;
  }
  for (const QString& old : stored) {
    const std::string key = CurrentCauseKey(old.toStdString());
    add.bindValue(0, old);
    add.bindValue(1, QString::fromStdString(key));
    add.bindValue(2, QString::fromLatin1(ClassName(ClassOfKey(key))));
    if (!add.exec()) {
      *fault = ErrorText(add);
      return false;
    }
  }
  if (!run("UPDATE answers SET cause = m.new, diagnosis = m.kind FROM cause_map m"
           " WHERE answers.cause = m.old") ||
      !run("DROP TABLE cause_map"))
    return false;

  // The checks' causes cells, each distinct one once.
  if (!run("SELECT DISTINCT causes FROM checks WHERE causes IS NOT NULL AND causes != ''"))
    return false;
  std::vector<std::pair<QString, QString>> cells;
  while (query.next()) {
    const QString old = query.value(0).toString();
    const QString now = QString::fromStdString(CurrentCausesText(old.toStdString()));
    if (now != old) cells.emplace_back(old, now);
  }
  QSqlQuery cell(db);
  if (!cell.prepare(QStringLiteral("UPDATE checks SET causes = ? WHERE causes = ?"))) {
    *fault = ErrorText(cell);
    return false;
  }
  for (const auto& [old, now] : cells) {
    cell.bindValue(0, now);
    cell.bindValue(1, old);
    if (!cell.exec()) {
      *fault = ErrorText(cell);
      return false;
    }
  }

  // The evidence bits, for the checks with a box carried forward or a typing slip.
  if (!run("SELECT a.check_id, a.box, a.diagnosis, c.evidence FROM answers a"
           " JOIN checks c ON c.id = a.check_id"
           " WHERE a.diagnosis IN ('follows', 'slip') AND a.right = 0 AND c.evidence IS NOT NULL"
           " ORDER BY a.check_id, a.box"))
    return false;
  QSqlQuery evidence(db);
  if (!evidence.prepare(QStringLiteral("UPDATE checks SET evidence = ? WHERE id = ?"))) {
    *fault = ErrorText(evidence);
    return false;
  }
  qlonglong check = -1;
  QByteArray bytes;
  const auto write = [&] {
    if (check < 0) return true;
    evidence.bindValue(0, bytes);
    evidence.bindValue(1, check);
    if (evidence.exec()) return true;
    *fault = ErrorText(evidence);
    return false;
  };
  while (query.next()) {
    const qlonglong id = query.value(0).toLongLong();
    if (id != check) {
      if (!write()) return false;
      check = id;
      bytes = query.value(3).toByteArray();
    }
    const qlonglong box = query.value(1).toLongLong();
    if (box < 0 || 2 * box >= bytes.size()) continue;
    const bool follows = query.value(2).toString() == QLatin1String("follows");
    bytes[static_cast<qsizetype>(2 * box)] = static_cast<char>(
        bytes[static_cast<qsizetype>(2 * box)] | (follows ? kCarriedBit : kTypingBit));
  }
  if (query.lastError().isValid()) {
    *fault = ErrorText(query);
    return false;
  }
  if (!write()) return false;

  return run("DELETE FROM cause_totals WHERE cause != ''") &&
         run("INSERT INTO cause_totals (exercise, cause, problems)"
             " SELECT p.exercise, a.cause, count(DISTINCT a.check_id) FROM answers a"
             " JOIN checks c ON c.id = a.check_id JOIN problems p ON p.number = c.problem"
             " WHERE c.attempt = 1 AND a.right = 0"
             " AND a.diagnosis IN ('misconception', 'slip', 'unknown')"
             " GROUP BY p.exercise, a.cause");
}

}  // namespace

// Brings the schema to this build's version in one immediate transaction. A newer version made by
// another copy in the meantime is left alone.
bool ProgressStore::Migrate(QString* fault, bool* newer) {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    *fault = ErrorText(query);
    return false;
  }
  int version = 0;
  bool ok = query.exec(QStringLiteral(
      "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"));
  if (ok && query.next() && query.value(0).toInt() > 0) {
    ok = query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM schema_version")) &&
         query.next();
    if (ok) version = query.value(0).toInt();
  }
  if (ok && version > kSchemaVersion) {
    query.exec(QStringLiteral("ROLLBACK"));
    *newer = true;
    *fault = QCoreApplication::translate("ProgressStore", "it is from a newer version of Ohmira");
    return false;
  }
  QString stepFault;
  for (const SchemaStep& step : kSchemaSteps) {
    if (step.version <= version) continue;
    for (const char* statement : step.statements)
      ok = ok && query.exec(QString::fromLatin1(statement));
    if (ok && step.run != nullptr)
      ok = step.run(QSqlDatabase::database(connectionName_, false), &stepFault);
  }
  if (ok && version < kSchemaVersion) {
    ok = query.exec(QStringLiteral("DELETE FROM schema_version")) &&
         query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    query.addBindValue(kSchemaVersion);
    ok = ok && query.exec();
  }
  ok = ok && query.exec(QStringLiteral("COMMIT"));
  if (!ok) {
    *fault = stepFault.isEmpty() ? ErrorText(query) : stepFault;
    query.exec(QStringLiteral("ROLLBACK"));
  }
  return ok;
}

// The schema version of the open file; 0 for an empty one.
bool ProgressStore::ReadVersion(int* version, QString* fault) const {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  *version = 0;
  if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
    *fault = ErrorText(query);
    return false;
  }
  if (query.value(0).toInt() == 0) return true;
  if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
    *fault = ErrorText(query);
    return false;
  }
  *version = query.value(0).toInt();
  return true;
}

// An older history read-only has no totals in the file: they are made in memory for this
// connection, under the same names, so the figures read them alike.
// Made at the first Figures(), so that an export, which needs none, holds none.
bool ProgressStore::TotalsInMemory() const {
  if (version_ >= 2 || totalsInMemory_) return true;
  totalsInMemory_ = true;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  bool ok = true;
  // An index on a temporary table is temporary too.
  for (const char* statement : kTotalsTables)
    ok = ok && query.exec(QString::fromLatin1(statement).replace(
                   QLatin1String("CREATE TABLE "), QLatin1String("CREATE TEMP TABLE ")));
  if (version_ == 1)
    for (const char* statement : kTotalsFilled)
      ok = ok && query.exec(QString::fromLatin1(statement));
  return ok;
}

}  // namespace ohmira
