// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_store.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "history/export_file.h"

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
QByteArray FileStamp() {
  return QDateTime::currentDateTimeUtc()
      .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
      .toLatin1();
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

constexpr SchemaStep kSchemaSteps[] = {{1, kVersion1}, {2, kVersion2}};
static_assert(kSchemaSteps[std::size(kSchemaSteps) - 1].version == ProgressStore::kSchemaVersion);

constexpr char kCsvHeader[] =
    "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen,problem_code,learner\r\n";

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

// The integrity check reads every page; it is left out for a file so large that it would take
// seconds (a history of 10,000 checks is about 5 MiB).
constexpr qint64 kCheckedSizeLimit = qint64{64} << 20;

QString Shown(const QByteArray& path) { return QDir::toNativeSeparators(QFile::decodeName(path)); }

double Score(int right, int boxes) { return boxes > 0 ? static_cast<double>(right) / boxes : 0.0; }

// Box b's verdict in bit b, and that it was answered in bit kAnsweredBit + b, for the first
// kBitBoxes boxes.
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

// What is at a path, without following a symlink.
struct Entry {
  bool exists = false;
  bool regular = false;
  struct stat info {};
};

Entry EntryAt(const QByteArray& path) {
  Entry entry;
  if (::lstat(path.constData(), &entry.info) == 0) {
    entry.exists = true;
    entry.regular = S_ISREG(entry.info.st_mode);
  }
  return entry;
}

bool Exists(const QByteArray& path) { return EntryAt(path).exists; }

// SQLite's file: URI for the path's bytes, so that a name that is no valid text reaches the
// file system as it is.
QString SqliteUri(const QByteArray& path, const char* parameters) {
  return QStringLiteral("file:") + QString::fromLatin1(path.toPercentEncoding("/")) +
         QLatin1Char('?') + QLatin1String(parameters);
}

// Every folder of the path that is missing, made as bytes.
bool MakeFolders(const QByteArray& folder) {
  for (qsizetype at = folder.indexOf('/', 1);; at = folder.indexOf('/', at + 1)) {
    const QByteArray part = at < 0 ? folder : folder.left(at);
    struct stat info {};
    if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST &&
        !(::stat(part.constData(), &info) == 0 && S_ISDIR(info.st_mode)))
      return false;
    if (at < 0) break;
  }
  struct stat info {};
  return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Renames the name itself (a symlink stays a symlink, its target untouched), never over an
// existing name.
bool RenameEntry(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  return !Exists(to) && ::rename(from.constData(), to.constData()) == 0;
}

QByteArray Absolute(const QByteArray& path) {
  if (path.startsWith('/')) return path;
  return QFile::encodeName(QDir::currentPath()) + '/' + path;
}

QByteArray Folder(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

constexpr const char* kSideFiles[] = {"-wal", "-shm"};

}  // namespace

// The statements a check's write runs, prepared once per connection.
struct ProgressStore::Statements {
  explicit Statements(const QSqlDatabase& db)
      : findProblem(db),
        nextAttempt(db),
        nextProblem(db),
        addProblem(db),
        addCheck(db),
        addAnswer(db),
        countCheck(db),
        addFirstTry(db),
        addExercise(db),
        addBox(db),
        plain(db) {}
  QSqlQuery findProblem, nextAttempt, nextProblem, addProblem, addCheck, addAnswer, countCheck,
      addFirstTry, addExercise, addBox, plain;
};

// What the read-only look at an existing file found.
struct ProgressStore::Look {
  int version = 0;
  QString damage;  // SQLite's verdict that the bytes are no history
  QString fault;   // the file may be sound, but cannot be read now (locked, unreadable)
};

ProgressStore::ProgressStore(NoticeSink notice)
    : notice_(std::move(notice)),
      connectionName_(
          QStringLiteral("ohmira-progress-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

ProgressStore::~ProgressStore() { Close(); }

QByteArray ProgressStore::DefaultNativePath(QString* why) {
  // The XDG rule: a relative XDG_DATA_HOME is ignored.
  QByteArray data = qgetenv("XDG_DATA_HOME");
  if (!data.startsWith('/')) {
    QByteArray home = qgetenv("HOME");
    while (home.size() > 1 && home.endsWith('/')) home.chop(1);
    if (!home.startsWith('/')) {
      if (why != nullptr)
        *why = QStringLiteral(
            "The progress history is off for this run: there is no home folder "
            "(HOME is not set), so there is no place to keep it.");
      return {};
    }
    data = (home == "/" ? QByteArray() : home) + "/.local/share";
  }
  while (data.size() > 1 && data.endsWith('/')) data.chop(1);
  const QByteArray organisation = QFile::encodeName(QCoreApplication::organizationName());
  const QByteArray program = QFile::encodeName(QCoreApplication::applicationName());
  return data + '/' + (organisation.isEmpty() ? QByteArray() : organisation + '/') + program +
         "/progress.sqlite";
}

QString ProgressStore::DefaultPath(QString* why) {
  return QFile::decodeName(DefaultNativePath(why));
}

void ProgressStore::TurnOff(const QString& reason) {
  Close();
  state_ = State::Off;
  offReason_ = reason;
  if (notice_) notice_(reason);
}

void ProgressStore::Close() {
  statements_.reset();  // the statements go before their connection
  connected_ = false;
  lockless_ = false;
  totalsInMemory_ = false;
  if (QSqlDatabase::contains(connectionName_)) {
    {
      QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
  }
  if (state_ == State::Writable || state_ == State::ReadOnly) state_ = State::Closed;
}

bool ProgressStore::SetAside(const QString& suffix, QString* movedTo) {
  const QByteArray stem = nativePath_ + '.' + suffix.toLatin1() + '-' + FileStamp();
  QByteArray target = stem;
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
    target = stem + '-' + QByteArray::number(n);
  if (Exists(nativePath_) && !RenameEntry(nativePath_, target)) return false;
  // The write-ahead log holds checks that are not yet in the main file: it goes with it.
  for (const char* part : kSideFiles)
    if (Exists(nativePath_ + part)) RenameEntry(nativePath_ + part, target + part);
  if (movedTo != nullptr) *movedTo = QFile::decodeName(target);
  return true;
}

bool ProgressStore::Open(const QString& path) {
  if (path.isEmpty()) return OpenNative({});
  QString unused;
  if (path == DefaultPath(&unused)) return OpenDefault();
  return OpenNative(QFile::encodeName(path));
}

bool ProgressStore::OpenDefault() {
  QString why;
  const QByteArray path = DefaultNativePath(&why);
  if (path.isEmpty()) {
    Close();
    TurnOff(why);
    return false;
  }
  return OpenNative(path);
}

bool ProgressStore::OpenNative(const QByteArray& nativePath) {
  Close();
  state_ = State::Closed;
  offReason_.clear();
  retryWriting_ = false;
  if (nativePath.isEmpty()) {
    QString why;
    if (DefaultNativePath(&why).isEmpty() && !why.isEmpty()) {
      TurnOff(why);
    } else {
      TurnOff(QStringLiteral("The progress history is off for this run: no file was named."));
    }
    return false;
  }
  nativePath_ = Absolute(nativePath);
  path_ = QFile::decodeName(nativePath_);

  const QByteArray folder = Folder(nativePath_);
  if (!MakeFolders(folder)) {
    TurnOff(QStringLiteral("The progress history is off for this run: its folder %1 cannot be "
                           "made.")
                .arg(Shown(folder)));
    return false;
  }
  return CheckWhatIsThere() && OpenWritable();
}

// Looks at what is at the path before anything writes to it: a file that is not a regular one,
// or damaged, is moved aside; a newer or unreadable one turns the history off.
bool ProgressStore::CheckWhatIsThere() {
  Look look;
  for (const QByteArray& name : {nativePath_, nativePath_ + "-wal", nativePath_ + "-shm"}) {
    const Entry entry = EntryAt(name);
    if (entry.exists && !entry.regular) look.damage = QStringLiteral("not a regular file");
  }
  if (look.damage.isEmpty() && Exists(nativePath_) && !LookReadOnly(look)) return false;
  if (look.damage.isEmpty()) return true;
  QString movedTo;
  if (!SetAside(QStringLiteral("damaged"), &movedTo)) {
    TurnOff(QStringLiteral("The progress history %1 cannot be used (%2) nor moved aside; the "
                           "history is off for this run.")
                .arg(Shown(nativePath_), look.damage));
    return false;
  }
  if (notice_)
    notice_(QStringLiteral("The progress history %1 cannot be used (%2); it was kept as %3 and a "
                           "new one started.")
                .arg(Shown(nativePath_), look.damage, QDir::toNativeSeparators(movedTo)));
  return true;
}

// Reads the version, and after an unclean end (a log left beside the file) checks the file's
// integrity. False when the history is turned off.
bool ProgressStore::LookReadOnly(Look& look) {
  const bool unclean = EntryAt(nativePath_ + "-wal").exists;
  QString fault;
  if (!OpenConnection("ro", false, &fault) && !OpenConnection("ro", true, &fault))
    look.fault = fault;
  else
    ReadLook(look, unclean);
  Close();
  if (!look.fault.isEmpty()) {
    TurnOff(QStringLiteral("The progress history %1 cannot be read now (%2); it is left as it "
                           "is, and the history is off for this run.")
                .arg(Shown(nativePath_), look.fault));
    return false;
  }
  if (look.damage.isEmpty() && look.version > kSchemaVersion) {
    TurnOff(QStringLiteral("The progress history %1 is from a newer version of Ohmira; it is "
                           "left as it is, and the history is off for this run.")
                .arg(Shown(nativePath_)));
    return false;
  }
  return true;
}

// The version, and only SQLite's own verdict on the bytes as damage: a locked or unreadable file
// is left where it is. The integrity check runs only after an unclean end.
void ProgressStore::ReadLook(Look& look, bool unclean) const {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  const auto failed = [&](const QSqlError& error) {
    (IsDamage(error) ? look.damage : look.fault) = ErrorText(error);
  };
  if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
    failed(query.lastError());
    return;
  }
  if (query.value(0).toInt() == 0) return;  // empty: a new history
  if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
    if (IsDamage(query.lastError()) ||
        query.lastError().databaseText().contains(QLatin1String("no such table")))
      look.damage = QStringLiteral("no progress history in it");
    else
      look.fault = ErrorText(query.lastError());
    return;
  }
  look.version = query.value(0).toInt();
  struct stat info {};
  const bool small =
      ::stat(nativePath_.constData(), &info) == 0 && info.st_size <= kCheckedSizeLimit;
  if (!unclean || !small || look.version > kSchemaVersion) return;
  if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
    failed(query.lastError());
  else if (query.value(0).toString() != QLatin1String("ok"))
    look.damage = QStringLiteral("damaged: %1").arg(query.value(0).toString());
}

// `mode` is SQLite's "ro" or "rwc"; `immutable` reads without any lock or log, for a file on a
// read-only mount or one another program holds.
bool ProgressStore::OpenConnection(const char* mode, bool immutable, QString* fault) {
  Close();
  const bool readOnly = qstrcmp(mode, "ro") == 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    const QByteArray parameters = QByteArray("mode=") + mode + (immutable ? "&immutable=1" : "");
    db.setDatabaseName(SqliteUri(nativePath_, parameters.constData()));
    // A second copy of the program may hold the write lock for a moment.
    const QString busy = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;") + busy
                                  : QStringLiteral("QSQLITE_OPEN_URI;") + busy);
    if (db.open()) {
      QSqlQuery query(db);
      // Sorting and temporary totals stay in memory: no file is made for them.
      if (query.exec(QStringLiteral("PRAGMA temp_store=MEMORY"))) {
        connected_ = true;
        return true;
      }
      *fault = ErrorText(query);
    } else {
      *fault = ErrorText(db.lastError());
    }
  }
  Close();
  return false;
}

void ProgressStore::RememberFile() {
  const Entry entry = EntryAt(nativePath_);
  device_ = static_cast<std::uint64_t>(entry.info.st_dev);
  inode_ = static_cast<std::uint64_t>(entry.info.st_ino);
}

bool ProgressStore::StillTheOpenedFile() const {
  const Entry entry = EntryAt(nativePath_);
  return entry.regular && static_cast<std::uint64_t>(entry.info.st_dev) == device_ &&
         static_cast<std::uint64_t>(entry.info.st_ino) == inode_;
}

bool ProgressStore::OpenWritable() {
  QString fault;
  bool newer = false;
  if (OpenConnection("rwc", false, &fault)) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    const Entry entry = EntryAt(nativePath_);
    if (!entry.regular) {
      // Something was put at the path between the look and the opening.
      fault = QStringLiteral("not a regular file");
    } else if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
               query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
      // A check that returned is on disk: the log is synced at every commit.
      fault = query.lastError().isValid() ? ErrorText(query)
                                          : QStringLiteral("its log cannot be written");
    } else if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
      fault = ErrorText(query);
    } else if (Migrate(&fault) && PrepareStatements()) {
      RememberFile();
      version_ = kSchemaVersion;
      state_ = State::Writable;
      return true;
    } else {
      newer = fault.contains(QLatin1String("newer"));
      if (fault.isEmpty()) fault = QStringLiteral("its statements cannot be prepared");
    }
  }
  Close();
  if (!newer && FallBackToReading(fault)) return false;
  TurnOff(QStringLiteral("The progress history %1 cannot be written (%2); the history is off for "
                         "this run.")
              .arg(Shown(nativePath_), fault));
  return false;
}

// Brings the schema to this build's version in one immediate transaction. A newer version made by
// another copy in the meantime is left alone.
bool ProgressStore::Migrate(QString* fault) {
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
    *fault = QStringLiteral("it is from a newer version of Ohmira");
    return false;
  }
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
    *fault = ErrorText(query);
    query.exec(QStringLiteral("ROLLBACK"));
  }
  return ok;
}

bool ProgressStore::PrepareStatements() {
  statements_ = std::make_unique<Statements>(QSqlDatabase::database(connectionName_, false));
  Statements& s = *statements_;
  const bool ok =
      s.findProblem.prepare(QStringLiteral("SELECT number FROM problems WHERE problem_key = ?")) &&
      s.nextAttempt.prepare(
          QStringLiteral("SELECT coalesce(max(attempt), 0) + 1 FROM checks WHERE problem = ?")) &&
      s.nextProblem.prepare(QStringLiteral("SELECT coalesce(max(number), 0) + 1 FROM problems")) &&
      s.addProblem.prepare(
          QStringLiteral("INSERT INTO problems (number, problem_key, exercise, source_v, r1, r2, "
                         "r3, r4, r5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
      s.addCheck.prepare(QStringLiteral(
          "INSERT INTO checks (checked_at, problem, attempt, right_count, boxes, score, "
          "solution_seen, answer_bits, problem_code) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
      s.addAnswer.prepare(
          QStringLiteral("INSERT INTO answers (check_id, box, typed, read_value, right) "
                         "VALUES (?, ?, ?, ?, ?)")) &&
      s.countCheck.prepare(QStringLiteral("UPDATE totals SET checks = checks + 1")) &&
      s.addFirstTry.prepare(
          QStringLiteral("INSERT INTO first_tries (check_id, exercise, seq, checked_at_ms, score, "
                         "score_total) VALUES (?, ?, ?, ?, ?, ?)")) &&
      s.addExercise.prepare(QStringLiteral(
          "INSERT INTO exercise_totals (exercise, problems, score_sum, best) VALUES (?, 1, ?, ?) "
          "ON CONFLICT (exercise) DO UPDATE SET problems = problems + 1, "
          "score_sum = score_sum + excluded.score_sum, best = max(best, excluded.best) "
          "RETURNING problems, score_sum")) &&
      s.addBox.prepare(QStringLiteral(
          "INSERT INTO box_totals (exercise, box, right, tries) VALUES (?, ?, ?, 1) "
          "ON CONFLICT (exercise, box) DO UPDATE SET right = right + excluded.right, "
          "tries = tries + 1"));
  if (!ok) statements_.reset();
  return ok;
}

// A history that cannot be written now may still be shown and exported.
bool ProgressStore::FallBackToReading(const QString& fault) {
  QString error;
  if (!Exists(nativePath_) || !OpenReadOnlyNative(nativePath_, &error) || !connected_) return false;
  const QString reason = QStringLiteral(
                             "The progress history %1 cannot be written just now "
                             "(%2). You can still see and export it; checks will be "
                             "kept again as soon as it can be written.")
                             .arg(Shown(nativePath_), fault);
  offReason_ = reason;
  retryWriting_ = true;
  if (notice_) notice_(reason);
  return true;
}

bool ProgressStore::OpenReadOnly(const QString& path, QString* error) {
  QString unused;
  if (!path.isEmpty() && path == DefaultPath(&unused))
    return OpenReadOnlyNative(DefaultNativePath(), error);
  return OpenReadOnlyNative(QFile::encodeName(path), error);
}

bool ProgressStore::OpenReadOnlyNative(const QByteArray& nativePath, QString* error) {
  Close();
  state_ = State::Closed;
  offReason_.clear();
  retryWriting_ = false;
  const auto refuse = [&](const QString& line) {
    Close();
    state_ = State::Off;
    offReason_ = line;
    if (error != nullptr) *error = line;
    return false;
  };
  if (nativePath.isEmpty()) {
    QString why;
    DefaultNativePath(&why);
    return refuse(why.isEmpty() ? QStringLiteral("No progress history was named.") : why);
  }
  nativePath_ = Absolute(nativePath);
  path_ = QFile::decodeName(nativePath_);
  const Entry entry = EntryAt(nativePath_);
  if (!entry.exists) {
    state_ = State::ReadOnly;  // nothing kept yet: an empty history
    return true;
  }
  if (!entry.regular)
    return refuse(QStringLiteral("The progress history %1 is not a regular file; it is left as "
                                 "it is.")
                      .arg(Shown(nativePath_)));
  QString fault;
  int version = 0;
  if (!ConnectForReading(&fault) || !ReadVersion(&version, &fault))
    return refuse(QStringLiteral("The progress history %1 cannot be read (%2).")
                      .arg(Shown(nativePath_), fault));
  if (version > kSchemaVersion)
    return refuse(QStringLiteral("The progress history %1 is from a newer version of Ohmira; it "
                                 "is left as it is.")
                      .arg(Shown(nativePath_)));
  version_ = version;
  state_ = State::ReadOnly;
  return true;
}

// A history at rest (no log beside it) is read as it lies, so that reading leaves no log behind;
// one in use is read with SQLite's locks, and failing that (a read-only mount, a file another
// program holds) as it lies.
bool ProgressStore::ConnectForReading(QString* fault) {
  const bool opened = Exists(nativePath_ + "-wal")
                          ? OpenConnection("ro", false, fault) || OpenConnection("ro", true, fault)
                          : OpenConnection("ro", true, fault);
  // Read without locks, the file must stay as it was while it is read.
  const Entry entry = EntryAt(nativePath_);
  lockless_ = opened && QSqlDatabase::database(connectionName_, false)
                            .databaseName()
                            .contains(QLatin1String("immutable=1"));
  readSize_ = entry.info.st_size;
  readModified_ = entry.info.st_mtim;
  return opened;
}

// A file read without locks that another copy wrote to meanwhile (a checkpoint rewrites its
// pages) may have been read half old, half new.
bool ProgressStore::ChangedWhileRead() const {
  if (!lockless_) return false;
  const Entry entry = EntryAt(nativePath_);
  return !entry.regular || entry.info.st_size != readSize_ ||
         entry.info.st_mtim.tv_sec != readModified_.tv_sec ||
         entry.info.st_mtim.tv_nsec != readModified_.tv_nsec;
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

bool ProgressStore::Record(const CheckRecord& check, const QDateTime& checkedAt) {
  // Another copy may have cleared the history (a new file at the path), or a file only readable
  // before may be writable now.
  if ((state_ == State::ReadOnly && retryWriting_) ||
      (state_ == State::Writable && !StillTheOpenedFile()))
    OpenNative(nativePath_);
  if (state_ != State::Writable) return false;
  QString fault;
  if (!WriteCheck(check, checkedAt, &fault)) {
    if (notice_)
      notice_(QStringLiteral("A check could not be kept in the progress history (%1); its score "
                             "stands.")
                  .arg(fault));
    return false;
  }
  return true;
}

bool ProgressStore::WriteCheck(const CheckRecord& check, const QDateTime& checkedAt,
                               QString* fault) {
  Statements& s = *statements_;
  writeFault_.clear();
  if (!Exec(s.plain, "BEGIN IMMEDIATE")) {
    *fault = writeFault_;
    return false;
  }
  qlonglong problem = 0;
  qlonglong attempt = 1;
  qlonglong checkId = 0;
  const bool ok = ProblemOf(check, &problem, &attempt) &&
                  InsertCheck(check, checkedAt, problem, attempt, &checkId) &&
                  InsertAnswers(check, checkId) && AddTallies(check, checkId, attempt, checkedAt) &&
                  Exec(s.plain, "COMMIT");
  if (!ok) {
    *fault = writeFault_;
    s.plain.exec(QStringLiteral("ROLLBACK"));
  }
  return ok;
}

// Runs one statement of a write (prepared when `text` is null), keeping why it failed.
bool ProgressStore::Exec(QSqlQuery& query, const char* text) {
  if (text != nullptr ? query.exec(QString::fromLatin1(text)) : query.exec()) return true;
  writeFault_ = ErrorText(query);
  return false;
}

bool ProgressStore::InsertCheck(const CheckRecord& check, const QDateTime& checkedAt,
                                qlonglong problem, qlonglong attempt, qlonglong* checkId) {
  QSqlQuery& add = statements_->addCheck;
  const QVariant code = check.problemCode.empty()
                            ? QVariant(QMetaType(QMetaType::QString))  // NULL: no code
                            : QVariant(QString::fromStdString(check.problemCode));
  const QVariant values[] = {checkedAt.toUTC().toString(Qt::ISODateWithMs),
                             problem,
                             attempt,
                             check.right,
                             check.boxCount,
                             QString::fromStdString(check.score),
                             check.solutionSeen ? 1 : 0,
                             AnswerBits(check.boxes),
                             code};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) add.bindValue(i, values[i]);
  if (!Exec(add)) return false;
  *checkId = add.lastInsertId().toLongLong();
  return true;
}

bool ProgressStore::InsertAnswers(const CheckRecord& check, qlonglong checkId) {
  QSqlQuery& add = statements_->addAnswer;
  for (std::size_t i = 0; i < check.boxes.size(); ++i) {
    const CheckedBox& box = check.boxes[i];
    add.bindValue(0, checkId);
    add.bindValue(1, static_cast<qlonglong>(i));
    add.bindValue(2, QByteArray(box.typed.data(), static_cast<qsizetype>(box.typed.size())));
    add.bindValue(3, box.read);
    add.bindValue(4, box.right ? 1 : 0);
    if (!Exec(add)) return false;
  }
  return true;
}

// The problem's number and the check's attempt: the next attempt of a known key, or attempt 1 of
// the next problem.
bool ProgressStore::ProblemOf(const CheckRecord& check, qlonglong* problem, qlonglong* attempt) {
  Statements& s = *statements_;
  const QString key = QString::fromStdString(check.problemKey);
  s.findProblem.bindValue(0, key);
  if (!Exec(s.findProblem)) return false;
  if (s.findProblem.next()) {
    *problem = s.findProblem.value(0).toLongLong();
    s.findProblem.finish();
    s.nextAttempt.bindValue(0, *problem);
    const bool ok = Exec(s.nextAttempt) && s.nextAttempt.next();
    if (ok) *attempt = s.nextAttempt.value(0).toLongLong();
    s.nextAttempt.finish();
    return ok;
  }
  s.findProblem.finish();
  if (!Exec(s.nextProblem) || !s.nextProblem.next()) return false;
  *problem = s.nextProblem.value(0).toLongLong();
  s.nextProblem.finish();
  *attempt = 1;
  const QVariant values[] = {*problem,
                             key,
                             KeyText(check.circuit),
                             static_cast<int>(check.problem.SourceV),
                             check.problem.R1,
                             check.problem.R2,
                             check.problem.R3,
                             check.problem.R4,
                             static_cast<double>(check.problem.R5)};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
    s.addProblem.bindValue(i, values[i]);
  return Exec(s.addProblem);
}

// The totals the figures read: the count of checks, and for a first try its score, its
// exercise's totals and each box's.
bool ProgressStore::AddTallies(const CheckRecord& check, qlonglong checkId, qlonglong attempt,
                               const QDateTime& checkedAt) {
  Statements& s = *statements_;
  if (!Exec(s.countCheck)) return false;
  if (attempt != 1) return true;
  const QString exercise = KeyText(check.circuit);
  const double score = Score(check.right, check.boxCount);
  s.addExercise.bindValue(0, exercise);
  s.addExercise.bindValue(1, score);
  s.addExercise.bindValue(2, score);
  if (!Exec(s.addExercise) || !s.addExercise.next()) return false;
  const QVariant seq = s.addExercise.value(0);
  const QVariant total = s.addExercise.value(1);
  s.addExercise.finish();
  const QVariant values[] = {checkId, exercise, seq, checkedAt.toMSecsSinceEpoch(), score, total};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
    s.addFirstTry.bindValue(i, values[i]);
  if (!Exec(s.addFirstTry)) return false;
  for (std::size_t b = 0; b < check.boxes.size() && b < kBitBoxes; ++b) {
    s.addBox.bindValue(0, exercise);
    s.addBox.bindValue(1, static_cast<qlonglong>(b));
    s.addBox.bindValue(2, check.boxes[b].right ? 1 : 0);
    if (!Exec(s.addBox)) return false;
  }
  return true;
}

std::vector<StoredCheck> ProgressStore::Checks() const {
  std::vector<StoredCheck> checks;
  if (!connected_) return checks;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral(
              "SELECT c.id, c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, "
              "c.boxes, c.score, c.solution_seen, %1 FROM checks c "
              "JOIN problems p ON p.number = c.problem ORDER BY c.id")
              .arg(version_ >= 2 ? QStringLiteral("c.problem_code") : QStringLiteral("NULL"))))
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
    check.problemCode = query.value(9).toString().toStdString();
    checks.push_back(std::move(check));
  }
  return checks;
}

std::vector<CheckedBox> ProgressStore::Boxes(std::int64_t checkId) const {
  std::vector<CheckedBox> boxes;
  if (!connected_) return boxes;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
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

ProgressFigures ProgressStore::Figures() const { return Figures(0); }

ProgressFigures ProgressStore::Figures(std::size_t mostPoints) const {
  ProgressFigures figures;
  if (!connected_ || !TotalsInMemory()) return figures;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(QStringLiteral("SELECT checks FROM totals")) || !query.next()) return figures;
  figures.checks = query.value(0).toInt();
  if (figures.checks == 0) return figures;
  ReadExerciseFigures(figures);
  ReadWeakSpots(figures);
  const bool fewEnough = std::all_of(
      figures.exercises.begin(), figures.exercises.end(), [mostPoints](const ExerciseFigures& row) {
        return static_cast<std::size_t>(row.problemsDone) <= mostPoints;
      });
  if (mostPoints == 0 || fewEnough) {
    ReadFirstTries(figures);
  } else {
    for (ExerciseFigures& row : figures.exercises) ReadFirstTryRuns(row, mostPoints, figures);
  }
  return figures;
}

// Per exercise, in Circuit order, from its totals and its ten latest first tries.
bool ProgressStore::ReadExerciseFigures(ProgressFigures& figures) const {
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT exercise, problems, score_sum, best FROM exercise_totals")))
    return false;
  while (query.next()) {
    const std::optional<Circuit> circuit = CircuitFromKey(query.value(0).toString());
    const int problems = query.value(1).toInt();
    if (!circuit || problems <= 0) continue;
    figures.exercises.push_back(
        {*circuit, problems, query.value(2).toDouble() / problems, 0, query.value(3).toDouble()});
  }
  std::sort(
      figures.exercises.begin(), figures.exercises.end(),
      [](const ExerciseFigures& a, const ExerciseFigures& b) { return a.circuit < b.circuit; });
  QSqlQuery lastTen(db);
  lastTen.setForwardOnly(true);
  if (!lastTen.prepare(QStringLiteral("SELECT score FROM first_tries WHERE exercise = ? "
                                      "ORDER BY seq DESC LIMIT 10")))
    return false;
  for (ExerciseFigures& row : figures.exercises) {
    lastTen.bindValue(0, KeyText(row.circuit));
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
bool ProgressStore::ReadWeakSpots(ProgressFigures& figures) const {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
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

// The chart's points, in the order the checks were kept (a clock set back moves no point).
bool ProgressStore::ReadFirstTries(ProgressFigures& figures) const {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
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
bool ProgressStore::ReadFirstTryRuns(ExerciseFigures& row, std::size_t mostPoints,
                                     ProgressFigures& figures) const {
  const auto problems = static_cast<std::size_t>(row.problemsDone);
  const std::size_t run = std::max<std::size_t>(1, (problems + mostPoints - 1) / mostPoints);
  row.problemsPerPoint = static_cast<int>(run);
  QSqlQuery at(QSqlDatabase::database(connectionName_, false));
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

QString ProgressStore::Learner() const {
  if (!connected_ || version_ < 2) return {};
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  if (!query.exec(QStringLiteral("SELECT value FROM settings WHERE key = 'learner'")) ||
      !query.next())
    return {};
  return query.value(0).toString();
}

bool ProgressStore::SetLearner(const QString& name) {
  if (state_ != State::Writable) return false;
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.prepare(
      QStringLiteral("INSERT INTO settings (key, value) VALUES ('learner', ?) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
  query.addBindValue(name);
  if (query.exec()) return true;
  if (notice_)
    notice_(QStringLiteral("The learner's name could not be kept in the progress history (%1).")
                .arg(ErrorText(query)));
  return false;
}

QByteArray ProgressStore::CsvHeader() { return QByteArray(kCsvHeader); }

bool ProgressStore::WriteCsv(QIODevice& out) const {
  QByteArray csv(kCsvHeader);
  if (!connected_) return state_ != State::Off && out.write(csv) == csv.size();
  const QByteArray learner = Learner().toUtf8();
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, "
                         "c.boxes, c.score, c.solution_seen, %1 FROM checks c "
                         "JOIN problems p ON p.number = c.problem ORDER BY c.id")
              .arg(version_ >= 2 ? QStringLiteral("c.problem_code") : QStringLiteral("NULL"))))
    return false;
  // Rows go out in blocks, so that a long history is never held in memory whole.
  constexpr qsizetype kBlock = 64 * 1024;
  csv.reserve(kBlock + 4096);
  while (query.next()) {
    for (int column = 0; column < 9; ++column) {
      if (column > 0) csv += ',';
      AppendCsvField(csv, query.value(column).toString().toUtf8());
    }
    csv += ',';
    AppendCsvField(csv, learner);
    csv += "\r\n";
    if (csv.size() >= kBlock) {
      if (out.write(csv) != csv.size()) return false;
      csv.resize(0);
    }
  }
  if (query.lastError().isValid() || ChangedWhileRead()) return false;
  return out.write(csv) == csv.size();
}

std::optional<QString> ProgressStore::MoveAside() {
  if (nativePath_.isEmpty() || state_ == State::Off) return std::nullopt;
  Close();
  QString movedTo;
  const bool moved = !Exists(nativePath_) || SetAside(QStringLiteral("cleared"), &movedTo);
  const bool reopened = OpenNative(nativePath_);
  if (!moved || !reopened) return std::nullopt;
  return movedTo;
}

bool ExportCsvFile(const QString& historyPath, const QString& target, QString& error) {
  QString unused;
  const QByteArray history =
      !historyPath.isEmpty() && historyPath == ProgressStore::DefaultPath(&unused)
          ? ProgressStore::DefaultNativePath()
          : QFile::encodeName(historyPath);
  return ExportCsvFileNative(history, QFile::encodeName(target), error);
}

bool ExportCsvFileNative(const QByteArray& historyPath, const QByteArray& target, QString& error) {
  ProgressStore store;
  if (!store.OpenReadOnlyNative(historyPath, &error)) return false;
  return ExportFile::Write(
      target,
      [&store](QIODevice& out, QString& why) {
        if (store.WriteCsv(out)) return true;
        why = store.ChangedWhileRead()
                  ? QStringLiteral(
                        "The progress history changed while it was exported; export "
                        "it again.")
                  : QStringLiteral("The progress history could not be read whole for the export.");
        // A device that failed says why itself.
        const auto* file = qobject_cast<const QFileDevice*>(&out);
        if (file != nullptr && file->error() != QFileDevice::NoError) why.clear();
        return false;
      },
      error);
}

}  // namespace ohmira
