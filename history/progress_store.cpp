// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_store.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <utility>

namespace ohmira {
namespace {

constexpr std::array kCircuits = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};

std::optional<Circuit> CircuitFromKey(const QString& key) {
  for (Circuit circuit : kCircuits) {
    if (key == QLatin1String(CircuitKey(circuit).data(), CircuitKey(circuit).size()))
      return circuit;
  }
  return std::nullopt;
}

QString KeyText(Circuit circuit) {
  const std::string_view key = CircuitKey(circuit);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// A file name's time: sortable, without characters that some file systems refuse.
QString FileStamp() {
  return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// Each step brings the schema from the version before it to `version`; a history of any older
// version runs every later step in order, in one transaction.
struct SchemaStep {
  int version;
  std::span<const char* const> statements;
};

constexpr const char* kVersion1[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    // The problem number counts problems across the whole history.
    "CREATE TABLE problems (number INTEGER PRIMARY KEY, problem_key TEXT NOT NULL UNIQUE,"
    " exercise TEXT NOT NULL, source_v INTEGER NOT NULL, r1 REAL NOT NULL, r2 REAL NOT NULL,"
    " r3 REAL NOT NULL, r4 REAL NOT NULL, r5 REAL NOT NULL)",
    // answer_bits repeats the answers' verdicts, so that the figures read one row per check:
    // bit b is set when box b was right, bit 31 + b when box b was answered (boxes 0 to 30).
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

constexpr SchemaStep kSchemaSteps[] = {{1, kVersion1}};
static_assert(std::size(kSchemaSteps) > 0 &&
              kSchemaSteps[std::size(kSchemaSteps) - 1].version == ProgressStore::kSchemaVersion);

QString ErrorText(const QSqlError& error) {
  const QString text = error.databaseText();
  return text.isEmpty() ? error.text() : text;
}
QString ErrorText(const QSqlQuery& query) { return ErrorText(query.lastError()); }

// SQLite's verdict that the bytes are no sound database: SQLITE_CORRUPT or SQLITE_NOTADB, with
// or without an extended code.
bool IsDamage(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  return ok && (code == 11 || code == 26);
}

constexpr qint64 kCheckedSizeLimit = qint64{64} << 20;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

double Score(int right, int boxes) { return boxes > 0 ? static_cast<double>(right) / boxes : 0.0; }

// Box b's verdict in bit b, and that it was answered in bit kAnsweredBit + b, for the first
// kBitBoxes boxes; the figures read these instead of every answer.
constexpr std::size_t kBitBoxes = 31;
constexpr std::size_t kAnsweredBit = 31;
qlonglong AnswerBits(const std::vector<CheckedBox>& boxes) {
  qlonglong bits = 0;
  for (std::size_t b = 0; b < boxes.size() && b < kBitBoxes; ++b)
    bits |= (qlonglong{1} << (kAnsweredBit + b)) | (boxes[b].right ? qlonglong{1} << b : 0);
  return bits;
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes, its quotes doubled.
void AppendCsvField(QByteArray& out, const QByteArray& field) {
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r')) {
    out += '"';
    for (char c : field) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  } else {
    out += field;
  }
}

}  // namespace

// Keeps the store's connection for the length of one operation. Qt's connections are looked up
// by name, so the handle is dropped before the connection can be removed.
struct ProgressStore::Connection {
  static QSqlDatabase Get(const QString& name) { return QSqlDatabase::database(name, false); }
};

ProgressStore::ProgressStore(NoticeSink notice)
    : notice_(std::move(notice)),
      connectionName_(
          QStringLiteral("ohmira-progress-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

ProgressStore::~ProgressStore() { Close(); }

QString ProgressStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/progress.sqlite");
}

void ProgressStore::TurnOff(const QString& reason) {
  Close();
  state_ = State::Off;
  offReason_ = reason;
  if (notice_) notice_(reason);
}

void ProgressStore::Close() {
  if (!QSqlDatabase::contains(connectionName_)) return;
  {
    QSqlDatabase db = Connection::Get(connectionName_);
    db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
  if (state_ == State::Writable) state_ = State::Closed;
}

bool ProgressStore::SetAside(const QString& suffix, QString* movedTo) {
  QString target = path_ + QLatin1Char('.') + suffix + QLatin1Char('-') + FileStamp();
  for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n)
    target = path_ + QLatin1Char('.') + suffix + QLatin1Char('-') + FileStamp() + QLatin1Char('-') +
             QString::number(n);
  QDir dir;
  if (!dir.rename(path_, target)) return false;
  // The write-ahead log holds checks that are not yet in the main file: it goes with it.
  for (const char* part : {"-wal", "-shm"}) {
    const QString from = path_ + QLatin1String(part);
    if (QFileInfo(from).exists()) dir.rename(from, target + QLatin1String(part));
  }
  if (movedTo != nullptr) *movedTo = target;
  return true;
}

bool ProgressStore::Open(const QString& path) {
  Close();
  state_ = State::Closed;
  offReason_.clear();
  path_ = QFileInfo(path).absoluteFilePath();

  const QString folder = QFileInfo(path_).absolutePath();
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
    TurnOff(QStringLiteral("The progress history is off for this run: its folder %1 cannot be "
                           "made.")
                .arg(Native(folder)));
    return false;
  }

  const QFileInfo entry(path_);
  QString damage;  // why what is at the path cannot be used as the history
  if (entry.isSymLink() || entry.exists()) {
    if (!entry.isFile()) {
      damage = QStringLiteral("not a regular file");
    } else if (entry.isSymLink()) {
      // A symlinked history is followed: the file and its -wal and -shm live at the target.
      path_ = entry.canonicalFilePath();
    }
  }

  if (damage.isEmpty() && QFileInfo(path_).exists()) {
    // Looked at read-only first, so that a newer version's file is not touched at all.
    int version = 0;
    QString fault;  // the file may be sound, but cannot be used now (locked, unreadable)
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
      db.setDatabaseName(path_);
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
      QSqlQuery query(db);
      // Only SQLite's own verdict on the bytes counts as damage: a locked or unreadable file is
      // left where it is.
      const auto failed = [&](const QSqlError& error) {
        (IsDamage(error) ? damage : fault) = ErrorText(error);
      };
      if (!db.open()) {
        failed(db.lastError());
      } else if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
                 !query.next()) {
        failed(query.lastError());
      } else if (query.value(0).toInt() > 0) {
        if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) ||
            !query.next()) {
          if (IsDamage(query.lastError()) ||
              query.lastError().databaseText().contains(QLatin1String("no such table")))
            damage = QStringLiteral("no progress history in it");
          else
            fault = ErrorText(query.lastError());
        } else {
          version = query.value(0).toInt();
          // The integrity check reads every page, so it is left out for a file so large that it
          // would hold up the first check for seconds (a history of 10,000 checks is about
          // 5 MiB); damage there shows as a failed write, told like any other.
          if (version <= kSchemaVersion && QFileInfo(path_).size() <= kCheckedSizeLimit) {
            if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
              failed(query.lastError());
            else if (query.value(0).toString() != QLatin1String("ok"))
              damage = QStringLiteral("damaged: %1").arg(query.value(0).toString());
          }
        }
      }
    }
    Close();
    if (!fault.isEmpty()) {
      TurnOff(QStringLiteral("The progress history %1 cannot be read now (%2); it is left as it "
                             "is, and the history is off for this run.")
                  .arg(Native(path_), fault));
      return false;
    }
    if (damage.isEmpty() && version > kSchemaVersion) {
      TurnOff(QStringLiteral("The progress history %1 is from a newer version of Ohmira; it is "
                             "left as it is, and the history is off for this run.")
                  .arg(Native(path_)));
      return false;
    }
  }

  if (!damage.isEmpty()) {
    QString movedTo;
    if (!SetAside(QStringLiteral("damaged"), &movedTo)) {
      TurnOff(QStringLiteral("The progress history %1 cannot be used (%2) nor moved aside; the "
                             "history is off for this run.")
                  .arg(Native(path_), damage));
      return false;
    }
    if (notice_)
      notice_(QStringLiteral("The progress history %1 cannot be used (%2); it was kept as %3 and a "
                             "new one started.")
                  .arg(Native(path_), damage, Native(movedTo)));
  }
  return OpenWritable();
}

bool ProgressStore::OpenWritable() {
  QString fault;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    // A second copy of the program may hold the write lock for a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
      fault = db.lastError().databaseText();
    } else {
      QSqlQuery query(db);
      // A check that returned is on disk: the log is synced at every commit.
      if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
          query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        fault = query.lastError().isValid() ? ErrorText(query)
                                            : QStringLiteral("its log cannot be written");
      } else if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
                 !query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        fault = ErrorText(query);
      } else {
        int version = 0;
        bool ok = query.exec(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"));
        if (ok && query.next() && query.value(0).toInt() > 0) {
          ok = query.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM schema_version")) &&
               query.next();
          if (ok) version = query.value(0).toInt();
        }
        if (ok && version > kSchemaVersion) {
          // Another copy of a newer version made it in the meantime.
          query.exec(QStringLiteral("ROLLBACK"));
          fault = QStringLiteral("it is from a newer version of Ohmira");
        } else if (ok) {
          for (const SchemaStep& step : kSchemaSteps) {
            if (step.version <= version) continue;
            for (const char* statement : step.statements)
              ok = ok && query.exec(QString::fromLatin1(statement));
          }
          if (ok && version < kSchemaVersion) {
            ok = query.exec(QStringLiteral("DELETE FROM schema_version")) &&
                 query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
            query.addBindValue(kSchemaVersion);
            ok = ok && query.exec();
          }
          ok = ok && query.exec(QStringLiteral("COMMIT"));
          if (!ok) {
            fault = ErrorText(query);
            query.exec(QStringLiteral("ROLLBACK"));
          }
        } else {
          fault = ErrorText(query);
          query.exec(QStringLiteral("ROLLBACK"));
        }
      }
    }
  }
  if (!fault.isEmpty()) {
    TurnOff(QStringLiteral("The progress history %1 cannot be written (%2); the history is off "
                           "for this run.")
                .arg(Native(path_), fault));
    return false;
  }
  state_ = State::Writable;
  return true;
}

bool ProgressStore::Record(const CheckRecord& check, const QDateTime& checkedAt) {
  if (state_ != State::Writable) return false;
  QString fault;
  {
    QSqlDatabase db = Connection::Get(connectionName_);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
      fault = ErrorText(query);
    } else {
      const QString key = QString::fromStdString(check.problemKey);
      bool ok = query.prepare(QStringLiteral("SELECT number FROM problems WHERE problem_key = ?"));
      query.addBindValue(key);
      ok = ok && query.exec();
      qlonglong problem = 0;
      qlonglong attempt = 1;
      if (ok && query.next()) {
        problem = query.value(0).toLongLong();
        query.finish();
        ok = query.prepare(
            QStringLiteral("SELECT coalesce(max(attempt), 0) + 1 FROM checks WHERE problem = ?"));
        query.addBindValue(problem);
        ok = ok && query.exec() && query.next();
        if (ok) attempt = query.value(0).toLongLong();
      } else if (ok) {
        ok = query.exec(QStringLiteral("SELECT coalesce(max(number), 0) + 1 FROM problems")) &&
             query.next();
        if (ok) problem = query.value(0).toLongLong();
        query.finish();
        ok = ok && query.prepare(QStringLiteral(
                       "INSERT INTO problems (number, problem_key, exercise, source_v, r1, r2, "
                       "r3, r4, r5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(problem);
        query.addBindValue(key);
        query.addBindValue(KeyText(check.circuit));
        query.addBindValue(static_cast<int>(check.problem.SourceV));
        query.addBindValue(check.problem.R1);
        query.addBindValue(check.problem.R2);
        query.addBindValue(check.problem.R3);
        query.addBindValue(check.problem.R4);
        query.addBindValue(static_cast<double>(check.problem.R5));
        ok = ok && query.exec();
      }
      query.finish();
      ok = ok && query.prepare(QStringLiteral(
                     "INSERT INTO checks (checked_at, problem, attempt, right_count, boxes, score, "
                     "solution_seen, answer_bits) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
      query.addBindValue(checkedAt.toUTC().toString(Qt::ISODateWithMs));
      query.addBindValue(problem);
      query.addBindValue(attempt);
      query.addBindValue(check.right);
      query.addBindValue(check.boxCount);
      query.addBindValue(QString::fromStdString(check.score));
      query.addBindValue(check.solutionSeen ? 1 : 0);
      query.addBindValue(AnswerBits(check.boxes));
      ok = ok && query.exec();
      const qlonglong checkId = ok ? query.lastInsertId().toLongLong() : 0;
      ok = ok && query.prepare(
                     QStringLiteral("INSERT INTO answers (check_id, box, typed, read_value, right) "
                                    "VALUES (?, ?, ?, ?, ?)"));
      for (std::size_t i = 0; ok && i < check.boxes.size(); ++i) {
        const CheckedBox& box = check.boxes[i];
        query.bindValue(0, checkId);
        query.bindValue(1, static_cast<qlonglong>(i));
        query.bindValue(2, QByteArray(box.typed.data(), static_cast<qsizetype>(box.typed.size())));
        query.bindValue(3, box.read);
        query.bindValue(4, box.right ? 1 : 0);
        ok = query.exec();
      }
      ok = ok && query.exec(QStringLiteral("COMMIT"));
      if (!ok) {
        fault = ErrorText(query);
        query.exec(QStringLiteral("ROLLBACK"));
      }
    }
  }
  if (!fault.isEmpty()) {
    if (notice_)
      notice_(QStringLiteral("A check could not be kept in the progress history (%1); its score "
                             "stands.")
                  .arg(fault));
    return false;
  }
  return true;
}

std::vector<StoredCheck> ProgressStore::Checks() const {
  std::vector<StoredCheck> checks;
  if (!QSqlDatabase::contains(connectionName_)) return checks;
  QSqlDatabase db = Connection::Get(connectionName_);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral(
          "SELECT c.id, c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, c.boxes, "
          "c.score, c.solution_seen FROM checks c JOIN problems p ON p.number = c.problem "
          "ORDER BY c.id")))
    return checks;
  while (query.next()) {
    StoredCheck check;
    check.id = query.value(0).toLongLong();
    check.checkedAt = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
    check.circuit = CircuitFromKey(query.value(2).toString()).value_or(Circuit::Series);
    check.problem = query.value(3).toInt();
    check.attempt = query.value(4).toInt();
    check.right = query.value(5).toInt();
    check.boxes = query.value(6).toInt();
    check.score = query.value(7).toString().toStdString();
    check.solutionSeen = query.value(8).toInt() != 0;
    checks.push_back(std::move(check));
  }
  return checks;
}

std::vector<CheckedBox> ProgressStore::Boxes(std::int64_t checkId) const {
  std::vector<CheckedBox> boxes;
  if (!QSqlDatabase::contains(connectionName_)) return boxes;
  QSqlDatabase db = Connection::Get(connectionName_);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral(
      "SELECT typed, read_value, right FROM answers WHERE check_id = ? ORDER BY box"));
  query.addBindValue(static_cast<qlonglong>(checkId));
  if (!query.exec()) return boxes;
  while (query.next()) {
    const QByteArray typed = query.value(0).toByteArray();
    boxes.push_back({std::string(typed.constData(), static_cast<std::size_t>(typed.size())),
                     query.value(1).toDouble(), query.value(2).toInt() != 0});
  }
  return boxes;
}

ProgressFigures ProgressStore::Figures() const {
  ProgressFigures figures;
  if (!QSqlDatabase::contains(connectionName_)) return figures;
  QSqlDatabase db = Connection::Get(connectionName_);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT count(*) FROM checks")) || !query.next()) return figures;
  figures.checks = query.value(0).toInt();
  if (figures.checks == 0) return figures;

  // The first check of every problem, in the order they were made, with its verdicts as bits:
  // one row per check rather than one per answer, which keeps the Progress window quick to open
  // on a long history.
  std::map<Circuit, std::vector<double>> firstTries;
  // Every box of every exercise, the exercises in Circuit order.
  std::array<std::array<WeakSpot, kBitBoxes>, kCircuits.size()> boxTallies{};
  if (query.exec(
          QStringLiteral("SELECT CAST(round((julianday(c.checked_at) - 2440587.5) * 86400000) AS "
                         "INTEGER), p.exercise, c.right_count, c.boxes, c.answer_bits "
                         "FROM checks c JOIN problems p ON p.number = c.problem "
                         "WHERE c.attempt = 1 ORDER BY c.checked_at, c.id"))) {
    while (query.next()) {
      const std::optional<Circuit> circuit = CircuitFromKey(query.value(1).toString());
      if (!circuit) continue;
      const double score = Score(query.value(2).toInt(), query.value(3).toInt());
      firstTries[*circuit].push_back(score);
      figures.firstTries.push_back(
          {*circuit, QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC), score});
      const auto bits = static_cast<std::uint64_t>(query.value(4).toLongLong());
      std::array<WeakSpot, kBitBoxes>& tallies = boxTallies[static_cast<std::size_t>(*circuit)];
      for (std::uint64_t answered = bits >> kAnsweredBit; answered != 0; answered &= answered - 1) {
        const auto box = static_cast<std::size_t>(std::countr_zero(answered));
        if (box >= kBitBoxes) break;
        tallies[box].tries += 1;
        tallies[box].right += static_cast<int>(bits >> box & 1);
      }
    }
  }
  for (Circuit circuit : kCircuits) {
    for (std::size_t box = 0; box < kBitBoxes; ++box) {
      WeakSpot tally = boxTallies[static_cast<std::size_t>(circuit)][box];
      if (tally.tries < 3) continue;
      tally.circuit = circuit;
      tally.markingIndex = box;
      figures.weakSpots.push_back(tally);
    }
  }
  for (const auto& [circuit, scores] : firstTries) {
    ExerciseFigures row;
    row.circuit = circuit;
    row.problemsDone = static_cast<int>(scores.size());
    double sum = 0;
    for (double s : scores) sum += s;
    row.meanFirstTry = sum / static_cast<double>(scores.size());
    const std::size_t lastTen = std::min<std::size_t>(10, scores.size());
    double lastSum = 0;
    for (std::size_t i = scores.size() - lastTen; i < scores.size(); ++i) lastSum += scores[i];
    row.meanLastTenFirstTries = lastSum / static_cast<double>(lastTen);
    row.bestFirstTry = *std::max_element(scores.begin(), scores.end());
    figures.exercises.push_back(row);
  }

  // Lowest rate of right first (compared as whole numbers), then the more tried, then the
  // exercise and box order, so that equal rows always come in the same order.
  std::sort(figures.weakSpots.begin(), figures.weakSpots.end(),
            [](const WeakSpot& a, const WeakSpot& b) {
              const long long left = static_cast<long long>(a.right) * b.tries;
              const long long right = static_cast<long long>(b.right) * a.tries;
              if (left != right) return left < right;
              if (a.tries != b.tries) return a.tries > b.tries;
              return std::pair(a.circuit, a.markingIndex) < std::pair(b.circuit, b.markingIndex);
            });
  if (figures.weakSpots.size() > 5) figures.weakSpots.resize(5);
  return figures;
}

bool ProgressStore::WriteCsv(QIODevice& out) const {
  QByteArray csv("checked_at,exercise,problem,attempt,right,boxes,score,solution_seen\r\n");
  if (QSqlDatabase::contains(connectionName_)) {
    QSqlDatabase db = Connection::Get(connectionName_);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, c.boxes, "
            "c.score, c.solution_seen FROM checks c JOIN problems p ON p.number = c.problem "
            "ORDER BY c.id")))
      return false;
    while (query.next()) {
      for (int column = 0; column < 8; ++column) {
        if (column > 0) csv += ',';
        AppendCsvField(csv, query.value(column).toString().toUtf8());
      }
      csv += "\r\n";
    }
  } else if (state_ != State::Closed) {
    return false;
  }
  return out.write(csv) == csv.size();
}

std::optional<QString> ProgressStore::MoveAside() {
  if (path_.isEmpty() || state_ == State::Off) return std::nullopt;
  Close();
  QString movedTo;
  const bool moved = !QFileInfo(path_).exists() || SetAside(QStringLiteral("cleared"), &movedTo);
  const bool reopened = Open(path_);
  if (!moved || !reopened) return std::nullopt;
  return movedTo;
}

}  // namespace ohmira
