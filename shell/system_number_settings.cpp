// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/system_number_settings.h"

#include <QLocale>

namespace ohmira {

NumberSettings SystemNumberSettings() {
  const QLocale locale = QLocale::system();
  NumberSettings settings;
  // toStdString encodes as UTF-8 whatever the system's own encoding, so a one-character separator
  // such as U+066B becomes the two bytes D9 AB.
  settings.DecimalSeparator = locale.decimalPoint().toStdString();
  settings.ThousandsSeparator = locale.groupSeparator().toStdString();
  return settings;
}

}  // namespace ohmira
