// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/problem.h"

namespace ohmira {

// Expected values, fields in the marking order of their exercise's answer boxes.
struct SeriesSolution {
  double RT, I, V1, I1, V2, I2, V3, I3, V4, I4, V5, I5, TP;
};
struct ParallelSolution {
  double RT, IT, PT, V1, I1, P1, V2, I2, P2, V3, I3, P3, V4, I4, P4;
};
struct SeriesParallelSolution {
  double RT, IT, PT, VR1, IR1, PR1, VR2, IR2, PR2, VR3, IR3, PR3, VR4, IR4, PR4;
};

SeriesSolution SolveSeries(const Problem&);
ParallelSolution SolveParallel(const Problem&);
SeriesParallelSolution SolveSeriesParallel(const Problem&);

}  // namespace ohmira
