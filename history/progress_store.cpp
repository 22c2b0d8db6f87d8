// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_store.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "history/store_file_safety.h"
#include "history/store_parts.h"
#include "history/store_writing.h"
#include "shell/data_folder.h"

// The history's door: opening it (written or only read), its states and its connection, the
// learner's name and Clear History. Its other parts each have a file of their own: the file kept
// safe (store_file_safety), the schema and its migration (store_schema), a check written
// (store_writing), how a box's causes are kept (store_causes), the checks read back
// (store_checks), the Progress window's figures (store_figures), the mastery estimate's evidence
// (store_evidence), the CSV exports (store_exports) and the hand-in (store_hand_in).

namespace ohmira {

using store::Absolute;
using store::Entry;
using store::EntryAt;
using store::ErrorText;
using store::Exists;
using store::Folder;
using store::MakeFolders;
using store::ShownPath;
using store::SqliteUri;

ProgressStore::ProgressStore(NoticeSink notice)
    : notice_(std::move(notice)),
      connectionName_(
          QStringLiteral("ohmira-progress-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

ProgressStore::~ProgressStore() { Close(); }

QByteArray ProgressStore::DefaultNativePath(QString* why) {
  const QByteArray folder = DataFolderNative();
  if (folder.isEmpty()) {
    if (why != nullptr)
      *why = QStringLiteral(
          "The progress history is off for this run: there is no home folder "
          "(HOME is not set), so there is no place to keep it.");
    return {};
  }
  return folder + "/progress.sqlite";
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
  writer_.reset();  // its statements go before their connection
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
      TurnOff(QCoreApplication::translate(
          "ProgressStore", "The progress history is off for this run: no file was named."));
    }
    return false;
  }
  nativePath_ = Absolute(nativePath);
  path_ = QFile::decodeName(nativePath_);

  const QByteArray folder = Folder(nativePath_);
  if (!MakeFolders(folder)) {
    TurnOff(QCoreApplication::translate(
                "ProgressStore",
                "The progress history is off for this run: its folder %1 cannot be "
                "made.")
                .arg(ShownPath(folder)));
    return false;
  }
  return CheckWhatIsThere() && OpenWritable();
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

bool ProgressStore::OpenWritable() {
  QString fault;
  bool newer = false;
  if (OpenConnection("rwc", false, &fault)) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    const Entry entry = EntryAt(nativePath_);
    if (!entry.regular) {
      // Something was put at the path between the inspection and the opening.
      fault = QCoreApplication::translate("ProgressStore", "not a regular file");
    } else if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next() ||
               query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
      // A check that returned is on disk: the log is synced at every commit.
      fault = query.lastError().isValid()
                  ? ErrorText(query)
                  : QCoreApplication::translate("ProgressStore", "its log cannot be written");
    } else if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
      fault = ErrorText(query);
    } else if (Migrate(&fault, &newer) && (writer_ = store::CheckWriter::Prepare(
                                               QSqlDatabase::database(connectionName_, false)))) {
      RememberFile();
      version_ = kSchemaVersion;
      state_ = State::Writable;
      return true;
    } else {
      if (fault.isEmpty())
        fault = QCoreApplication::translate("ProgressStore", "its statements cannot be prepared");
    }
  }
  Close();
  if (!newer && FallBackToReading(fault)) return false;
  TurnOff(QCoreApplication::translate(
              "ProgressStore",
              "The progress history %1 cannot be written (%2); the history is off for "
              "this run.")
              .arg(ShownPath(nativePath_), fault));
  return false;
}

// A history that cannot be written now may still be shown and exported.
bool ProgressStore::FallBackToReading(const QString& fault) {
  QString error;
  if (!Exists(nativePath_) || !OpenReadOnlyNative(nativePath_, &error) || !connected_) return false;
  const QString reason = QStringLiteral(
                             "The progress history %1 cannot be written just now "
                             "(%2). You can still see and export it; checks will be "
                             "kept again as soon as it can be written.")
                             .arg(ShownPath(nativePath_), fault);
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
    return refuse(why.isEmpty() ? QCoreApplication::translate("ProgressStore",
                                                              "No progress history was named.")
                                : why);
  }
  nativePath_ = Absolute(nativePath);
  path_ = QFile::decodeName(nativePath_);
  const Entry entry = EntryAt(nativePath_);
  if (!entry.exists) {
    state_ = State::ReadOnly;  // nothing kept yet: an empty history
    return true;
  }
  if (!entry.regular)
    return refuse(
        QCoreApplication::translate("ProgressStore",
                                    "The progress history %1 is not a regular file; it is left as "
                                    "it is.")
            .arg(ShownPath(nativePath_)));
  QString fault;
  int version = 0;
  if (!ConnectForReading(&fault) || !ReadVersion(&version, &fault))
    return refuse(
        QCoreApplication::translate("ProgressStore", "The progress history %1 cannot be read (%2).")
            .arg(ShownPath(nativePath_), fault));
  if (version > kSchemaVersion)
    return refuse(
        QCoreApplication::translate("ProgressStore",
                                    "The progress history %1 is from a newer version of Ohmira; it "
                                    "is left as it is.")
            .arg(ShownPath(nativePath_)));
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
    notice_(
        QCoreApplication::translate(
            "ProgressStore", "The learner's name could not be kept in the progress history (%1).")
            .arg(ErrorText(query)));
  return false;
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

}  // namespace ohmira
