// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Laying out the schematic of an own circuit of eight resistors with its given values, the label
// and box widths measured by the painter's font as a window measures them.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include "engine/own_circuit.h"
#include "exercises/own_schematic.h"

namespace {

using namespace ohmira;

OwnProblem Problem() {
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + (R2 | (R3 + R4)) + (R5 | R6 | (R7 + R8))").shape;
  setting.typed =
      *ReadCircuitValues("R1=470, R2=1k, R3=2.2k, R4=680, R5=3.3k, R6=4.7k, R7=1.5k, R8=820, Vs=12")
           .values;
  return *MakeOwnProblem(setting).problem;
}

void BM_LayOutEightResistors(benchmark::State& state) {
  const OwnProblem problem = Problem();
  QFont font;
  font.setPixelSize(11);
  const QFontMetrics metrics(font);
  const TextWidth width = [&metrics](std::string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  for (auto _ : state) benchmark::DoNotOptimize(LayOutOwnCircuit(problem, width, width));
}
BENCHMARK(BM_LayOutEightResistors)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
