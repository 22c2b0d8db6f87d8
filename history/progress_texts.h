// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <utility>
#include <vector>

#include "history/progress_store.h"
#include "numtext/number_settings.h"

namespace ohmira {

// The words that the Progress window and the PDF report share, so both say the same.

// "Series circuit", "Parallel circuit", "Series-parallel circuit".
QString CircuitTitle(Circuit circuit);
// A score from 0 to 1 as a percentage with one decimal, in the user's number settings: "72.5 %".
QString ScorePercentText(double score, const NumberSettings& settings);
// "Parallel circuit, total resistance: right at the first try in 2 of 6".
QString WeakSpotText(const WeakSpot& spot);

// The weak spots as the window and the report list them: the causes a learner can act on
// (CauseLine) when the history has any, else the quantities (WeakSpotText), else
// NoWeakSpotsText.
QStringList WeakSpotLines(const ProgressFigures& figures);
// CauseLine's words in the interface's language: "Resistances added as if in series: 3 of 4
// parallel problems", "Voltage across R3 (series-parallel): right at the first try in 1 of 4".
QString CauseLineText(const CauseSpot& cause);

// One row of the summary per exercise: its title, then a text for each of SummaryHeadings().
struct SummaryRow {
  QString exercise;
  QStringList figures;
};
QStringList SummaryHeadings();
std::vector<SummaryRow> SummaryRows(const ProgressFigures& figures, const NumberSettings& settings);

// "1 check", "2 checks".
QString ChecksText(int count);

// What a point of the chart stands for, said once under it, from ProblemsPerPoint: "Each point
// is the first try at one problem." or, for a long history, the mean of the first tries at so
// many problems in a row.
QString PointsText(const std::vector<std::pair<Circuit, std::size_t>>& problemsPerPoint);

// What stands in for the chart when no check has been kept.
QString EmptyHistoryText();
// What stands in for the weak spots when no quantity has had enough first tries.
QString NoWeakSpotsText();

}  // namespace ohmira
