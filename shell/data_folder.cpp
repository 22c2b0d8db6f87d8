// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data_folder.h"

#include <QCoreApplication>
#include <QFile>

namespace ohmira {

// Joins the path as bytes from the environment and Qt's application names, so those names must be
// set before the first call.
QByteArray DataFolderNative() {
  QByteArray data = qgetenv("XDG_DATA_HOME");
  if (!data.startsWith('/')) {
    QByteArray home = qgetenv("HOME");
    while (home.size() > 1 && home.endsWith('/')) home.chop(1);
    if (!home.startsWith('/')) return {};
    // A home of "/" counts as empty here, giving "/.local/share" and not "//.local/share".
    data = (home == "/" ? QByteArray() : home) + "/.local/share";
  }
  while (data.size() > 1 && data.endsWith('/')) data.chop(1);
  const QByteArray organisation = QFile::encodeName(QCoreApplication::organizationName());
  const QByteArray program = QFile::encodeName(QCoreApplication::applicationName());
  // Without an organisation its slash goes too, leaving "<data>/<program>".
  return data + '/' + (organisation.isEmpty() ? QByteArray() : organisation + '/') + program;
}

}  // namespace ohmira
