// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_icon.h"

#include <QSize>
#include <QString>

namespace ohmira {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/ohmira/ohmira-32.xpm"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/ohmira/ohmira-16.xpm"), QSize(16, 16));
  return icon;
}

}  // namespace ohmira
