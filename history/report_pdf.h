// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "history/progress_store.h"
#include "numtext/number_settings.h"

namespace ohmira {

// The one-page progress report as PDF: a heading with the time it was made, the summary of each
// exercise, the weak spots and the chart of first-try scores with what a point stands for; an
// empty history says so in words in place of the chart. Drawn on the interface thread (the chart
// is a graphics item), in memory: it touches no file.
// `learner` names whose progress it is, under the heading; empty leaves the line out.
QByteArray ProgressReportPdf(const ProgressFigures& figures, const NumberSettings& settings,
                             const QDateTime& madeAt, const QString& learner = {});

// Writes `pdf` to `path`; the file is replaced only once all of it is written. Touches no widget,
// so it may run on a worker thread. Returns why it could not be written, in one line, or an
// empty string.
QString SaveProgressReport(const QString& path, const QByteArray& pdf);

// Both of the above.
QString WriteProgressReport(const QString& path, const ProgressFigures& figures,
                            const NumberSettings& settings, const QDateTime& madeAt);

}  // namespace ohmira
