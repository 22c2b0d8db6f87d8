// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window over a history of 10,000 and of 1,000,000 checks: from the "P&rogress..."
// item until the window's first paint (`window_ms`) and until its chart painted with the figures
// (the time). The history of 10,000 is written once, before the benchmark, into a temporary
// folder, as a learner's checks over two months: 7,000 problems of the three exercises, a third
// of them checked twice, each box right or wrong at random. The one of 1,000,000 is made in bulk
// (a million checks through the store would take minutes), two checks of 15 boxes a problem, as
// the previous version's file, which the store takes over once before the benchmark.
// BM_ProgressWindowMemory gives the process's PSS before the window opens, with it open and
// after it closed.

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/window_factory.h"
#include "bench/old_history.h"
#include "history/history_recorder.h"
#include "history/progress_chart.h"
#include "history/progress_module.h"
#include "history/report_pdf.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/window_names.h"

namespace {

using namespace ohmira;
using Clock = std::chrono::steady_clock;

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

// When the Progress window first painted, and when its chart did (the figures shown).
class ChartPaintWatch final : public QObject {
 public:
  ChartPaintWatch() { qApp->installEventFilter(this); }
  ~ChartPaintWatch() override { qApp->removeEventFilter(this); }
  ChartPaintWatch(const ChartPaintWatch&) = delete;
  ChartPaintWatch& operator=(const ChartPaintWatch&) = delete;
  // The figures come from the history's thread: the loop waits for them, up to half a minute.
  bool Wait() {
    const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    while (!chartPainted_ && Clock::now() < until)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return chartPainted_;
  }
  Clock::time_point windowPainted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->window()->objectName() == QLatin1String(window_names::kProgress)) {
        if (!windowPainted_) windowPainted = Clock::now();
        windowPainted_ = true;
        if (qobject_cast<QChartView*>(widget->parentWidget()) != nullptr) chartPainted_ = true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool windowPainted_ = false;
  bool chartPainted_ = false;
};

// The process's proportional set size and its private memory (clean and dirty), in KiB. PSS
// also moves as other programs map the same libraries; the private part is this process's own.
struct Memory {
  double pss = 0;
  double own = 0;
};
Memory MemoryKiB() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string key;
  Memory memory;
  double value = 0;
  while (rollup >> key) {
    if (key == "Pss:" && rollup >> value) memory.pss = value;
    if ((key == "Private_Clean:" || key == "Private_Dirty:") && rollup >> value)
      memory.own += value;
  }
  return memory;
}

// A history as a learner's checks over two months, through the store.
bool WriteLearnersHistory(const QString& file, int checks) {
  ProgressStore store;
  if (!store.Open(file)) return false;
  std::mt19937 random(20261220);
  const Circuit circuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
  QDateTime at = QDateTime::currentDateTimeUtc().addDays(-60);
  int problem = 0;
  for (int written = 0; written < checks; ++problem) {
    CheckRecord check;
    check.circuit = circuits[problem % 3];
    check.problemKey = "bench-" + std::to_string(problem);
    check.boxCount = check.circuit == Circuit::Series ? 13 : 15;
    const int tries = problem % 3 == 0 ? 2 : 1;
    for (int attempt = 0; attempt < tries && written < checks; ++attempt, ++written) {
      check.boxes.clear();
      check.right = 0;
      for (int box = 0; box < check.boxCount; ++box) {
        const bool right = random() % 100 < 60;
        check.boxes.push_back({right ? "1.5E3" : "2", right ? 1500.0 : 2.0, right});
        check.right += right ? 1 : 0;
      }
      check.score = "Your Final Score is " + std::to_string(check.right) + " %";
      at = at.addSecs(500);
      if (!store.Record(check, at)) return false;
    }
  }
  return true;
}

// A history of `checks` checks as the previous version of the program left it, a minute apart;
// the store then takes it over (its totals built) once.
bool WriteLargeHistory(const QString& path, int checks) {
  ProgressStore store;
  return WriteOldHistory(path, checks, 60) && store.Open(path);
}

// Writes each history once, in a folder where syncing is free where there is one; every
// benchmark run reads the same file.
const QString& HistoryPath(int checks) {
  static QTemporaryDir folder{QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                  ? QStringLiteral("/dev/shm/ohmira-bench-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/ohmira-bench-XXXXXX")};
  static std::map<int, QString> paths;
  auto known = paths.find(checks);
  if (known != paths.end()) return known->second;
  const QString file = folder.filePath(QStringLiteral("progress-%1.sqlite").arg(checks));
  const bool written =
      checks <= 100'000 ? WriteLearnersHistory(file, checks) : WriteLargeHistory(file, checks);
  return paths[checks] = written ? file : QString();
}

int ChecksIn(const QString& path) {
  ProgressStore store;
  return store.OpenReadOnly(path) ? store.Figures(1).checks : 0;
}

// `opened`: the history was opened already in this run (by a check, or an earlier opening of
// the window), as it is every time but the first; otherwise the timed span also opens it: the
// look at the file, its integrity check and the writable connection.
void BM_ProgressWindowFirstPaint(benchmark::State& state, bool opened) {
  const QString path = HistoryPath(static_cast<int>(state.range(0)));
  if (path.isEmpty()) {
    state.SkipWithError("the history could not be written");
    return;
  }
  SilentMessageBoxes messages;
  ProgressModule plugin({QStringLiteral(OHMIRA_PROGRESS_PLUGIN)}, {});
  ProgramWindows windows;
  Forms forms(
      NumberSettings{}, messages, [] {},
      [&windows](Forms& model, const QString& name) { return windows.Make(model, name); });
  auto history = std::make_unique<HistoryRecorder>(ProgressStore::NoticeSink{}, path);
  if (opened) history->HistoryOn();
  windows = {history.get(), &plugin};
  forms.SetHistory(history.get());
  forms.Show(QString::fromLatin1(window_names::kOhmiraIntro));
  Settle();
  auto* item = forms.Loaded(QString::fromLatin1(window_names::kOhmiraIntro))
                   ->findChild<QAction*>(QStringLiteral("Progress"));
  std::vector<double> windowMs;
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
    windowMs.push_back(
        std::chrono::duration<double, std::milli>(watch.windowPainted - start).count());
    forms.Unload(QString::fromLatin1(window_names::kProgress));
    Settle();
    if (!opened) {  // a history not yet opened for the next run
      history = std::make_unique<HistoryRecorder>(ProgressStore::NoticeSink{}, path);
      windows.history = history.get();
      forms.SetHistory(history.get());
    }
  }
  std::sort(windowMs.begin(), windowMs.end());
  state.counters["checks"] = ChecksIn(path);
  state.counters["window_ms"] = windowMs.empty() ? 0 : windowMs[windowMs.size() / 2];
}
BENCHMARK_CAPTURE(BM_ProgressWindowFirstPaint, history_open, true)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProgressWindowFirstPaint, first_in_the_run, false)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The process's PSS with the history open, with the Progress window open over it, and after it
// closed and the event loop went round (the window trims the allocator as it goes); and before
// the window first opened in the run (`pss_first_KiB`: its plugin and Qt Charts not yet loaded).
void BM_ProgressWindowMemory(benchmark::State& state) {
  const QString path = HistoryPath(static_cast<int>(state.range(0)));
  if (path.isEmpty()) {
    state.SkipWithError("the history could not be written");
    return;
  }
  SilentMessageBoxes messages;
  ProgressModule plugin({QStringLiteral(OHMIRA_PROGRESS_PLUGIN)}, {});
  ProgramWindows windows;
  Forms forms(
      NumberSettings{}, messages, [] {},
      [&windows](Forms& model, const QString& name) { return windows.Make(model, name); });
  HistoryRecorder history(ProgressStore::NoticeSink{}, path);
  history.HistoryOn();
  windows = {&history, &plugin};
  forms.SetHistory(&history);
  forms.Show(QString::fromLatin1(window_names::kOhmiraIntro));
  Settle();
  auto* item = forms.Loaded(QString::fromLatin1(window_names::kOhmiraIntro))
                   ->findChild<QAction*>(QStringLiteral("Progress"));
  // Once first, so that the plugin and Qt Charts are loaded in every figure.
  const auto openAndClose = [&] {
    ChartPaintWatch watch;
    item->trigger();
    const bool painted = watch.Wait();
    forms.Unload(QString::fromLatin1(window_names::kProgress));
    Settle();
    return painted;
  };
  Settle();
  const Memory first = MemoryKiB();
  openAndClose();
  Memory before, open, after;
  for (auto _ : state) {
    Settle();
    QThread::msleep(50);
    Settle();
    before = MemoryKiB();
    ChartPaintWatch watch;
    item->trigger();
    if (!watch.Wait()) {
      state.SkipWithError("the chart never painted");
      return;
    }
    Settle();
    open = MemoryKiB();
    forms.Unload(QString::fromLatin1(window_names::kProgress));
    Settle();
    QThread::msleep(50);
    Settle();
    after = MemoryKiB();
  }
  state.counters["pss_first_KiB"] = first.pss;
  state.counters["pss_before_KiB"] = before.pss;
  state.counters["pss_open_KiB"] = open.pss;
  state.counters["pss_after_KiB"] = after.pss;
  state.counters["own_first_KiB"] = first.own;
  state.counters["own_before_KiB"] = before.own;
  state.counters["own_open_KiB"] = open.own;
  state.counters["own_after_KiB"] = after.own;
}
BENCHMARK(BM_ProgressWindowMemory)->Arg(10'000)->Arg(1'000'000)->Iterations(3);

// The PDF report drawn in memory on the interface thread, from the figures the window reads
// (at most kMostLinePoints points a line); only writing its bytes to the file is left to a
// worker thread.
void BM_ProgressReportPdf(benchmark::State& state) {
  const QString path = HistoryPath(static_cast<int>(state.range(0)));
  ProgressStore store;
  if (path.isEmpty() || !store.OpenReadOnly(path)) {
    state.SkipWithError("the history could not be read");
    return;
  }
  const ProgressFigures figures = store.Figures(kMostLinePoints);
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf =
        ProgressReportPdf(figures, NumberSettings{}, QDateTime::currentDateTimeUtc());
    bytes = pdf.size();
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProgressReportPdf)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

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
