// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_names.h"

#include <QCoreApplication>
#include <QString>

namespace ohmira {

void SetProgramNames() {
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QStringLiteral("Ohmira"));
}

}  // namespace ohmira
