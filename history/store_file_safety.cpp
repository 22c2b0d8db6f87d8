// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's file kept safe: what is at its path (and its -wal and -shm) told before
// anything writes to it, a file that cannot be used moved aside, another copy's new file noticed.

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/progress_store.h"
#include "history/store_file_safety.h"
#include "history/store_parts.h"

namespace ohmira {
namespace store {

Entry EntryAt(const QByteArray& path) {
  Entry entry;
  if (::lstat(path.constData(), &entry.info) == 0) {
    entry.exists = true;
    entry.regular = S_ISREG(entry.info.st_mode);
  }
  return entry;
}

bool Exists(const QByteArray& path) { return EntryAt(path).exists; }

QString SqliteUri(const QByteArray& path, const char* parameters) {
  return QStringLiteral("file:") + QString::fromLatin1(path.toPercentEncoding("/")) +
         QLatin1Char('?') + QLatin1String(parameters);
}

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

}  // namespace store

using store::Entry;
using store::EntryAt;
using store::ErrorText;
using store::Exists;
using store::RenameEntry;
using store::ShownPath;

namespace {

// A file name's time: sortable, without characters that some file systems refuse.
QByteArray FileStamp() {
  return QDateTime::currentDateTimeUtc()
      .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
      .toLatin1();
}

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

}  // namespace

// What the read-only look at an existing file found.
struct ProgressStore::Inspection {
  int version = 0;
  QString damage;  // SQLite's verdict that the bytes are no history
  QString fault;   // the file may be sound, but cannot be read now (locked, unreadable)
};

bool ProgressStore::SetAside(const QString& suffix, QString* movedTo) {
  const QByteArray stem = nativePath_ + '.' + suffix.toLatin1() + '-' + FileStamp();
  QByteArray target = stem;
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
    target = stem + '-' + QByteArray::number(n);
  if (Exists(nativePath_) && !RenameEntry(nativePath_, target)) return false;
  // The write-ahead log holds checks that are not yet in the main file: it goes with it.
  for (const char* part : store::kSideFiles)
    if (Exists(nativePath_ + part)) RenameEntry(nativePath_ + part, target + part);
  if (movedTo != nullptr) *movedTo = QFile::decodeName(target);
  return true;
}

// Looks at what is at the path before anything writes to it: a file that is not a regular one,
// or damaged, is moved aside; a newer or unreadable one turns the history off.
bool ProgressStore::CheckWhatIsThere() {
  Inspection inspection;
  // Told by what it is and which file it is, the history itself or a side file beside it.
  for (const char* side : {"", "-wal", "-shm"}) {
    const Entry entry = EntryAt(nativePath_ + side);
    if (!entry.exists || entry.regular || !inspection.damage.isEmpty()) continue;
    const bool link = S_ISLNK(entry.info.st_mode);
    inspection.damage =
        *side == '\0'
            ? (link ? QCoreApplication::translate("ProgressStore", "it is a symlink")
                    : QCoreApplication::translate("ProgressStore", "it is not a regular file"))
        : link ? QCoreApplication::translate("ProgressStore", "its %1 file is a symlink")
                     .arg(QLatin1String(side))
               : QCoreApplication::translate("ProgressStore", "its %1 file is not a regular file")
                     .arg(QLatin1String(side));
  }
  if (inspection.damage.isEmpty() && Exists(nativePath_) && !InspectExisting(inspection))
    return false;
  if (inspection.damage.isEmpty()) return true;
  QString movedTo;
  if (!SetAside(QStringLiteral("damaged"), &movedTo)) {
    TurnOff(QCoreApplication::translate(
                "ProgressStore",
                "The progress history %1 cannot be used (%2) nor moved aside; the "
                "history is off for this run.")
                .arg(ShownPath(nativePath_), inspection.damage));
    return false;
  }
  setAsideNotice_ =
      QCoreApplication::translate(
          "ProgressStore",
          "The progress history %1 cannot be used (%2); it was kept as %3 and "
          "a new one started.")
          .arg(ShownPath(nativePath_), inspection.damage, QDir::toNativeSeparators(movedTo));
  if (notice_) notice_(setAsideNotice_);
  return true;
}

// Reads the version, and after an unclean end (a log left beside the file) checks the file's
// integrity. False when the history is turned off.
bool ProgressStore::InspectExisting(Inspection& inspection) {
  const bool unclean = EntryAt(nativePath_ + "-wal").exists;
  QString fault;
  if (!OpenConnection("ro", false, &fault) && !OpenConnection("ro", true, &fault))
    inspection.fault = fault;
  else
    ReadInspection(inspection, unclean);
  Close();
  if (!inspection.fault.isEmpty()) {
    TurnOff(QCoreApplication::translate(
                "ProgressStore",
                "The progress history %1 cannot be read now (%2); it is left as it "
                "is, and the history is off for this run.")
                .arg(ShownPath(nativePath_), inspection.fault));
    return false;
  }
  if (inspection.damage.isEmpty() && inspection.version > kSchemaVersion) {
    TurnOff(QCoreApplication::translate(
                "ProgressStore",
                "The progress history %1 is from a newer version of Ohmira; it is "
                "left as it is, and the history is off for this run.")
                .arg(ShownPath(nativePath_)));
    return false;
  }
  return true;
}

// The version, and only SQLite's own verdict on the bytes as damage: a locked or unreadable file
// is left where it is. The integrity check runs only after an unclean end.
void ProgressStore::ReadInspection(Inspection& inspection, bool unclean) const {
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  const auto failed = [&](const QSqlError& error) {
    (IsDamage(error) ? inspection.damage : inspection.fault) = ErrorText(error);
  };
  if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
    failed(query.lastError());
    return;
  }
  if (query.value(0).toInt() == 0) return;  // empty: a new history
  // A database of some other program's tables holds no progress history.
  if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                 "name = 'schema_version'")) ||
      !query.next()) {
    failed(query.lastError());
    return;
  }
  if (query.value(0).toInt() == 0) {
    inspection.damage = QCoreApplication::translate("ProgressStore", "no progress history in it");
    return;
  }
  if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next()) {
    failed(query.lastError());
    return;
  }
  inspection.version = query.value(0).toInt();
  struct stat info {};
  const bool small =
      ::stat(nativePath_.constData(), &info) == 0 && info.st_size <= kCheckedSizeLimit;
  if (!unclean || !small || inspection.version > kSchemaVersion) return;
  if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
    failed(query.lastError());
  else if (query.value(0).toString() != QLatin1String("ok"))
    inspection.damage =
        QCoreApplication::translate("ProgressStore", "damaged: %1").arg(query.value(0).toString());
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

// A file read without locks that another copy wrote to meanwhile (a checkpoint rewrites its
// pages) may have been read half old, half new.
bool ProgressStore::ChangedWhileRead() const {
  if (!lockless_) return false;
  const Entry entry = EntryAt(nativePath_);
  return !entry.regular || entry.info.st_size != readSize_ ||
         entry.info.st_mtim.tv_sec != readModified_.tv_sec ||
         entry.info.st_mtim.tv_nsec != readModified_.tv_nsec;
}

}  // namespace ohmira
