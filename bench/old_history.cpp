// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/old_history.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace ohmira {

bool WriteOldHistory(const QString& path, int checks, int secondsApart) {
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
    db.setDatabaseName(path);
    ok = db.open();
    QSqlQuery query(db);
    const QString n = QString::number(checks);
    const QString statements[] = {
        QStringLiteral("PRAGMA journal_mode=WAL"),
        QStringLiteral("BEGIN"),
        QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO schema_version VALUES (1)"),
        QStringLiteral(
            "CREATE TABLE problems (number INTEGER PRIMARY KEY, problem_key TEXT NOT NULL UNIQUE,"
            " exercise TEXT NOT NULL, source_v INTEGER NOT NULL, r1 REAL NOT NULL, r2 REAL NOT "
            "NULL, r3 REAL NOT NULL, r4 REAL NOT NULL, r5 REAL NOT NULL)"),
        QStringLiteral(
            "CREATE TABLE checks (id INTEGER PRIMARY KEY, checked_at TEXT NOT NULL,"
            " problem INTEGER NOT NULL REFERENCES problems (number), attempt INTEGER NOT NULL,"
            " right_count INTEGER NOT NULL, boxes INTEGER NOT NULL, score TEXT NOT NULL,"
            " solution_seen INTEGER NOT NULL, answer_bits INTEGER NOT NULL DEFAULT 0,"
            " UNIQUE (problem, attempt))"),
        QStringLiteral("CREATE INDEX checks_first_tries ON checks (attempt, checked_at)"),
        QStringLiteral(
            "CREATE TABLE answers (check_id INTEGER NOT NULL REFERENCES checks (id),"
            " box INTEGER NOT NULL, typed BLOB NOT NULL, read_value REAL, right INTEGER NOT NULL,"
            " PRIMARY KEY (check_id, box)) WITHOUT ROWID"),
        QStringLiteral("WITH RECURSIVE p (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM p WHERE n < "
                       "(%1 + 1) / 2) INSERT INTO problems SELECT n, 'bench-' || n, "
                       "CASE n % 3 WHEN 0 THEN 'series' WHEN 1 THEN 'parallel' ELSE "
                       "'series-parallel' END, 115, 1200, 4700, 3300, 8200, 0 FROM p")
            .arg(n),
        // Boxes 0, 3, 6, 9, 12 wrong: bits 31 to 45 answered, the others right.
        QStringLiteral("WITH RECURSIVE c (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < "
                       "%1) INSERT INTO checks SELECT n, strftime('%Y-%m-%dT%H:%M:%fZ', "
                       "1750000000 + %3 * n, 'unixepoch'), (n + 1) / 2, 2 - n % 2, 10, 15, "
                       "'66.7 %', 0, %2 FROM c")
            .arg(n)
            .arg((((1LL << 15) - 1) << 31) | 0x6db6)
            .arg(secondsApart),
        QStringLiteral("WITH RECURSIVE b (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b WHERE n < "
                       "14) INSERT INTO answers SELECT c.id, b.n, CAST('12.5m' AS BLOB), 0.0125, "
                       "b.n % 3 != 0 FROM checks c JOIN b ORDER BY c.id, b.n"),
        QStringLiteral("COMMIT"),
    };
    for (const QString& statement : statements) ok = ok && query.exec(statement);
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
  return ok;
}

}  // namespace ohmira
