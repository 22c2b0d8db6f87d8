// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "history/progress_store.h"

class QChart;

namespace ohmira {

// One point of an exercise's line: a first try, or the mean of a run of consecutive first tries.
struct ChartPoint {
  QDateTime at;      // UTC; for a run, its middle in time
  double score = 0;  // 0 to 1
};

// The line of one exercise. Up to `mostPoints` first tries each make a point; a longer history
// is drawn as the means of runs of equally many consecutive first tries (the last run may be
// shorter), at most `mostPoints` of them, so the line stays readable and quick to draw.
// `perPoint` tells how many first tries each point stands for (1 for single tries).
std::vector<ChartPoint> ExerciseLine(const ProgressFigures& figures, Circuit circuit,
                                     std::size_t mostPoints, std::size_t* perPoint);

// The chart in words, an exercise at a time: "series first tries rose from 40 to 85 percent over
// 12 problems" ("fell", "stayed at"; "1 problem: 40 percent"), joined by "; ". Empty for an empty
// history.
QString ChartTrendText(const ProgressFigures& figures);

// A new chart of the first-try scores over time, in per cent, one line per exercise, in the
// colours of the exercise everywhere it is drawn (window and report). The caller owns it (a
// QChartView takes it over). An empty history gives a chart without series.
QChart* NewProgressChart(const ProgressFigures& figures);

}  // namespace ohmira
