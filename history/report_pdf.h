// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include "history/progress_store.h"
#include "numtext/number_settings.h"

namespace ohmira {

// Writes the one-page progress report to `path` as PDF: a heading with the time it was made,
// the summary of each exercise, the weak spots and the chart of first-try scores; an empty
// history says so in words in place of the chart. The file is replaced only once the whole
// report is written. Returns why it could not be written, in one line, or an empty string.
QString WriteProgressReport(const QString& path, const ProgressFigures& figures,
                            const NumberSettings& settings, const QDateTime& madeAt);

}  // namespace ohmira
