#pragma once

#include "history/progress_store.h"

class QChart;

namespace ohmira {

// A new chart of the first-try scores over time, in per cent, one line with its points per
// exercise, in the colours of the exercise everywhere it is drawn (window and report). The
// caller owns it (a QChartView takes it over). An empty history gives a chart without series.
QChart* NewProgressChart(const ProgressFigures& figures);

}  // namespace ohmira
