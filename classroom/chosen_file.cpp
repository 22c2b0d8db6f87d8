// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/chosen_file.h"

#include <QDir>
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
  QSaveFile file(path);
  // Straight into a FIFO or device, which cannot be replaced; a regular file never.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

}  // namespace ohmira
