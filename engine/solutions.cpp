// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/solutions.h"

namespace ohmira {

// Every step is one rounded double operation in the order written: the last bits of the
// expected values, and so the band edges, depend on it.

SeriesSolution SolveSeries(const Problem& p) {
  const double v = p.SourceV;
  const double r5 = p.R5;
  SeriesSolution s{};
  s.RT = p.R1 + p.R2 + p.R3 + p.R4 + r5;
  s.I = v / s.RT;
  s.TP = v * s.I;
  s.V1 = s.I * p.R1;
  s.V2 = s.I * p.R2;
  s.V3 = s.I * p.R3;
  s.V4 = s.I * p.R4;
  s.V5 = s.I * r5;
  // Branch currents come back from each voltage, so they may differ from I in the last bit.
  s.I1 = s.V1 / p.R1;
  s.I2 = s.V2 / p.R2;
  s.I3 = s.V3 / p.R3;
  s.I4 = s.V4 / p.R4;
  s.I5 = s.V5 / r5;
  return s;
}

ParallelSolution SolveParallel(const Problem& p) {
  const double v = p.SourceV;
  ParallelSolution s{};
  s.RT = 1.0 / (1.0 / p.R1 + 1.0 / p.R2 + 1.0 / p.R3 + 1.0 / p.R4);
  s.V1 = s.V2 = s.V3 = s.V4 = v;
  s.I1 = v / p.R1;
  s.I2 = v / p.R2;
  s.I3 = v / p.R3;
  s.I4 = v / p.R4;
  s.P1 = s.I1 * v;
  s.P2 = s.I2 * v;
  s.P3 = s.I3 * v;
  s.P4 = s.I4 * v;
  // The total current is the sum of the branches, not SourceV / RT.
  s.IT = s.I1 + s.I2 + s.I3 + s.I4;
  s.PT = s.IT * v;
  return s;
}

SeriesParallelSolution SolveSeriesParallel(const Problem& p) {
  const double v = p.SourceV;
  const double r34 = p.R3 + p.R4;
  const double rp = 1.0 / (1.0 / p.R2 + 1.0 / r34);
  SeriesParallelSolution s{};
  s.RT = p.R1 + rp;
  s.IT = v / s.RT;
  s.PT = v * s.IT;
  s.VR1 = s.IT * p.R1;
  s.VR2 = s.IT * rp;  // not SourceV - VR1
  s.IR1 = s.IT;
  s.IR2 = s.VR2 / p.R2;
  s.IR3 = s.VR2 / r34;
  s.VR3 = s.IR3 * p.R3;
  s.VR4 = s.IR3 * p.R4;
  s.IR4 = s.VR4 / p.R4;
  s.PR1 = s.VR1 * s.IR1;
  s.PR2 = s.VR2 * s.IR2;
  s.PR3 = s.VR3 * s.IR3;
  s.PR4 = s.VR4 * s.IR4;
  return s;
}

}  // namespace ohmira
