// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window over a history of 10,000 checks: from the "P&rogress..." item until the
// window's first paint, chart included. The history is written once, before the benchmark, into
// a temporary folder, as a learner's checks over two months: 7,000 problems of the three
// exercises, a third of them checked twice, each box right or wrong at random.

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDateTime>
#include <QEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "app/window_factory.h"
#include "history/history_recorder.h"
#include "history/progress_module.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/window_names.h"

namespace {

using namespace ohmira;
using Clock = std::chrono::steady_clock;

constexpr int kChecks = 10'000;

class SilentMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget*, const QString&, const QString&, Icon) override {}
};

void Settle() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// True once the chart of the window named `name` has painted.
class ChartPaintWatch final : public QObject {
 public:
  ChartPaintWatch() { qApp->installEventFilter(this); }
  ~ChartPaintWatch() override { qApp->removeEventFilter(this); }
  ChartPaintWatch(const ChartPaintWatch&) = delete;
  ChartPaintWatch& operator=(const ChartPaintWatch&) = delete;
  bool Wait() {
    for (int pass = 0; pass < 1000 && !painted_; ++pass) QCoreApplication::processEvents();
    return painted_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (qobject_cast<QChartView*>(widget->parentWidget()) != nullptr &&
          widget->window()->objectName() == QLatin1String(window_names::kProgress))
        painted_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Writes the history once; every benchmark run reads the same file.
const QString& HistoryPath() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const QString file = folder.filePath(QStringLiteral("progress.sqlite"));
    ProgressStore store;
    if (!store.Open(file)) return QString();
    std::mt19937 random(20261220);
    const Circuit circuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
    QDateTime at = QDateTime::currentDateTimeUtc().addDays(-60);
    int problem = 0;
    for (int written = 0; written < kChecks; ++problem) {
      CheckRecord check;
      check.circuit = circuits[problem % 3];
      check.problemKey = "bench-" + std::to_string(problem);
      check.boxCount = check.circuit == Circuit::Series ? 13 : 15;
      const int tries = problem % 3 == 0 ? 2 : 1;
      for (int attempt = 0; attempt < tries && written < kChecks; ++attempt, ++written) {
        check.boxes.clear();
        check.right = 0;
        for (int box = 0; box < check.boxCount; ++box) {
          const bool right = random() % 100 < 60;
          check.boxes.push_back({right ? "1.5E3" : "2", right ? 1500.0 : 2.0, right});
          check.right += right ? 1 : 0;
        }
        check.score = "Your Final Score is " + std::to_string(check.right) + " %";
        at = at.addSecs(500);
        if (!store.Record(check, at)) return QString();
      }
    }
    return file;
  }();
  return path;
}

// `opened`: the history was opened already in this run (by a check, or an earlier opening of
// the window), as it is every time but the first; otherwise the timed span also opens it: the
// look at the file, its integrity check and the writable connection.
void BM_ProgressWindowFirstPaint(benchmark::State& state, bool opened) {
  if (HistoryPath().isEmpty()) {
    state.SkipWithError("the history could not be written");
    return;
  }
  SilentMessageBoxes messages;
  ProgressModule plugin({QStringLiteral(OHMIRA_PROGRESS_PLUGIN)}, {});
  ProgramWindows windows;
  Forms forms(
      NumberSettings{}, messages, [] {},
      [&windows](Forms& model, const QString& name) { return windows.Make(model, name); });
  auto history = std::make_unique<HistoryRecorder>(ProgressStore::NoticeSink{}, HistoryPath());
  if (opened) history->HistoryOn();
  windows = {history.get(), &plugin};
  forms.SetHistory(history.get());
  forms.Show(QString::fromLatin1(window_names::kOhmiraIntro));
  Settle();
  auto* item = forms.Loaded(QString::fromLatin1(window_names::kOhmiraIntro))
                   ->findChild<QAction*>(QStringLiteral("Progress"));
  int checks = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    ChartPaintWatch watch;
    item->trigger();
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    if (!painted) {
      state.SkipWithError("the chart never painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    forms.Unload(QString::fromLatin1(window_names::kProgress));
    Settle();
    checks = history->Figures().checks;
    if (!opened) {  // a history not yet opened for the next run
      history = std::make_unique<HistoryRecorder>(ProgressStore::NoticeSink{}, HistoryPath());
      windows.history = history.get();
      forms.SetHistory(history.get());
    }
  }
  state.counters["checks"] = checks;
}
BENCHMARK_CAPTURE(BM_ProgressWindowFirstPaint, history_open, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgressWindowFirstPaint, first_in_the_run, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
