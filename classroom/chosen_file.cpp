// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/chosen_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ohmira {

bool CanWriteChosenFile(const QString& path, QString& error) {
  if (path.isEmpty()) {
    error = QStringLiteral("no file name was given");
    return false;
  }
  const QFileInfo info(path);
  if (info.isSymLink()) {
    error = QStringLiteral("%1 is a link to another file; choose the file itself").arg(path);
    return false;
  }
  if (info.isDir()) {
    error = QStringLiteral("%1 is a folder, not a file").arg(path);
    return false;
  }
  // A FIFO or device is written into, so its folder need not take new files.
  if (info.exists() && !info.isFile()) return true;
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) {
    error = QStringLiteral("the folder of %1 does not exist").arg(path);
    return false;
  }
  if (!folder.isWritable()) {
    error = QStringLiteral("%1 cannot be written: its folder does not take new files").arg(path);
    return false;
  }
  return true;
}

bool WriteChosenFile(const QString& path, const QByteArray& bytes, QString& error) {
  if (!CanWriteChosenFile(path, error)) return false;
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    // A FIFO or a device cannot be replaced: it is written into as it is.
    QFile direct(path);
    if (!direct.open(QIODevice::WriteOnly) || direct.write(bytes) != bytes.size()) {
      error = QStringLiteral("%1 could not be written: %2").arg(path, direct.errorString());
      return false;
    }
    return true;
  }
  QSaveFile file(path);
  // A regular file is only ever replaced whole.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace ohmira
