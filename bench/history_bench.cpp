// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress history's costs: one check's write as "Check Answers" makes it (WAL, one immediate
// transaction, synced), and the CSV export and the opening of a history of 10,000 checks.
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "history/progress_store.h"

namespace ohmira {
namespace {

// A check of the parallel exercise, 15 boxes, as a learner's typing gives it.
CheckRecord ParallelCheck(int problem) {
  CheckRecord check;
  check.circuit = Circuit::Parallel;
  check.problem = {115, 1200, 4700, 3300, 8200, 0};
  for (int box = 0; box < 15; ++box) check.boxes.push_back({"12.5m", 0.0125, box % 3 != 0});
  check.right = 10;
  check.boxCount = 15;
  check.score = "66.7 %";
  check.problemKey = "bench-" + std::to_string(problem / 2);
  return check;
}

// The write is timed in the folder the history would live in (the user's data folder's file
// system); OHMIRA_BENCH_DIR names another one.
QString WriteFolder() {
  const QByteArray chosen = qgetenv("OHMIRA_BENCH_DIR");
  return chosen.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache")
                          : QString::fromLocal8Bit(chosen);
}

void BM_RecordCheck(benchmark::State& state) {
  QDir().mkpath(WriteFolder());
  QTemporaryDir dir(WriteFolder() + QStringLiteral("/ohmira-bench-XXXXXX"));
  ProgressStore store;
  if (!store.Open(dir.filePath(QStringLiteral("progress.sqlite")))) {
    state.SkipWithError("the history could not be opened");
    return;
  }
  std::vector<double> times;
  int n = 0;
  for (auto _ : state) {
    const CheckRecord check = ParallelCheck(n++);
    const auto start = std::chrono::steady_clock::now();
    const bool kept = store.Record(check, QDateTime::currentDateTimeUtc());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!kept) {
      state.SkipWithError("a check was not kept");
      return;
    }
    state.SetIterationTime(took.count());
    times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2] * 1e3;
  state.counters["p90_ms"] = times.empty() ? 0 : times[times.size() * 9 / 10] * 1e3;
}
BENCHMARK(BM_RecordCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_History10000(benchmark::State& state) {
  // Filled where syncing is free, to keep the set-up short; the export reads from the cache
  // either way.
  QTemporaryDir shm(QStringLiteral("/dev/shm/ohmira-bench-XXXXXX"));
  QTemporaryDir elsewhere;
  QTemporaryDir& dir = shm.isValid() ? shm : elsewhere;
  ProgressStore store;
  if (!store.Open(dir.filePath(QStringLiteral("progress.sqlite")))) {
    state.SkipWithError("the history could not be opened");
    return;
  }
  for (int i = 0; i < 10000; ++i) store.Record(ParallelCheck(i), QDateTime::currentDateTimeUtc());
  if (store.Checks().size() != 10000u) {
    state.SkipWithError("the history did not get its 10,000 checks");
    return;
  }
  if (state.range(0) == 1) {
    // Opening it as the first check or the Progress window does: the read-only look, the
    // integrity check and the writable connection.
    for (auto _ : state) {
      ProgressStore again;
      if (!again.Open(dir.filePath(QStringLiteral("progress.sqlite")))) {
        state.SkipWithError("the history could not be opened again");
        return;
      }
    }
    state.counters["file_MiB"] =
        static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("progress.sqlite"))).size()) /
        (1 << 20);
    return;
  }
  if (state.range(0) == 2) {
    // What the Progress window reads: per exercise, weak spots, the chart's points.
    for (auto _ : state) benchmark::DoNotOptimize(store.Figures());
    return;
  }
  for (auto _ : state) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!store.WriteCsv(out)) {
      state.SkipWithError("the export failed");
      return;
    }
    benchmark::DoNotOptimize(out.data().size());
  }
}
// 0: the CSV export; 1: opening the history; 2: the Progress window's figures.
BENCHMARK(BM_History10000)->ArgName("what")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ohmira

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
