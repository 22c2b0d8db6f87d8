// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a learner waits: each interaction timed from the input until the window it changes
// has repainted, on the whole program (every window, the window model, recorded message boxes).
// The clock runs from the click to the end of the event-loop pass that painted the last widget
// watched, so the figure covers the handler, the layout, the paint and the hand-over of the frame
// to the platform. Everything that only sets the stage (going back to the main menu, typing the
// answers) runs outside the timed span.

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/window_factory.h"
#include "engine/own_circuit.h"
#include "exercises/exercise_description.h"
#include "shell/fonts.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/window_names.h"

namespace {

using namespace ohmira;
using namespace ohmira::window_names;
using Clock = std::chrono::steady_clock;

class CountingMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget*, const QString&, const QString&, Icon) override { ++shown; }
  int shown = 0;
};

// The program as main() builds it, without a modal loop or a real quit.
struct Program {
  explicit Program(Forms::WindowFactory factory = MakeWindow)
      : forms{NumberSettings{}, messages, [] {}, std::move(factory)} {}
  CountingMessageBoxes messages;
  Forms forms;

  FormWindow* Window(const char* name) const { return forms.Loaded(QString::fromLatin1(name)); }
  template <class T>
  T* Control(const char* window, const char* name) const {
    FormWindow* form = Window(window);
    return form != nullptr ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
};

// As the event loop would: queued calls, paints and deferred deletes.
void Settle() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Waits for the paint of every watched widget, and for a paint inside the window of a watched
// name (one that may not exist yet when the watch starts), made while `windowReady` holds where
// it is given. Waiting ends with the event-loop pass that painted, so the whole frame is painted
// and handed over by then.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(std::vector<const QWidget*> widgets, QString windowName = {},
                      std::function<bool()> windowReady = {})
      : windowName_(std::move(windowName)), windowReady_(std::move(windowReady)) {
    for (const QWidget* widget : widgets) waiting_.insert(widget);
    windowSeen_ = windowName_.isEmpty();
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  // Runs event-loop passes until everything watched has painted; false when it never does.
  bool Wait() {
    // On a display server the paint waits for the server's expose and the window's update, so
    // the loop sleeps until an event comes; a timer wakes it to give up after two seconds.
    const QDeadlineTimer deadline(2000);
    QTimer wake;
    wake.start(10);
    while (!Done() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return Done();
  }
  // Every widget's paint seen while watching.
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints_;
      waiting_.remove(watched);
      if (!windowSeen_ && watched->isWidgetType() &&
          static_cast<QWidget*>(watched)->window()->objectName() == windowName_ &&
          (!windowReady_ || windowReady_()))
        windowSeen_ = true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool Done() const { return waiting_.isEmpty() && windowSeen_; }

  QSet<const QObject*> waiting_;
  QString windowName_;
  std::function<bool()> windowReady_;
  bool windowSeen_ = false;
  int paints_ = 0;
};

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A window manager maximises a window in its own time, some tens of milliseconds after it is
// asked to, moving and resizing it on the way. Waits until `window` fills its screen's free area,
// or has kept its place for a tenth of a second (with no window manager, nothing maximises it),
// and the event loop has taken what followed, so that none of it falls into the next timed span.
void WaitForWindowManager(QWidget* window) {
  const QDeadlineTimer deadline(2000);
  auto whole = [window] {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    return window->isMaximized() && area.contains(frame) && frame.width() > area.width() * 9 / 10;
  };
  QRect place = window->frameGeometry();
  QDeadlineTimer still(100);
  while (!whole() && !still.hasExpired() && !deadline.hasExpired()) {
    QTest::qWait(1);
    if (window->frameGeometry() != place) {
      place = window->frameGeometry();
      still.setRemainingTime(100);
    }
  }
  Settle();
}

// Opening a window: from the click that opens it to its first paint. `back` puts the opener on
// screen again, untimed.
struct Opening {
  const char* window;
  std::function<void(Program&)> setUp;
  std::function<void(Program&)> open;
  std::function<void(Program&)> back;
};

void MainMenuButton(Program& program, const char* button) {
  Click(program.Control<QAbstractButton>(kOhmiraIntro, button));
}
void ReturnToMainMenu(Program& program, const char* exercise) {
  Click(program.Control<QAbstractButton>(exercise, "Command3"));
}

void OpenWindowIn(benchmark::State& state, Program& program, const Opening& opening) {
  program.forms.Show(QString::fromLatin1(kOhmiraIntro));
  if (opening.setUp) opening.setUp(program);
  Settle();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    PaintWatch watch({}, QString::fromLatin1(opening.window));
    opening.open(program);
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    if (!painted) {
      state.SkipWithError("the window never painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    Settle();
    opening.back(program);
    Settle();
  }
}

void BM_OpenWindow(benchmark::State& state, const Opening& opening) {
  Program program;
  OpenWindowIn(state, program, opening);
}

const Opening kOpenSeries{kOhmiraSeries, nullptr, [](Program& p) { MainMenuButton(p, "Command1"); },
                          [](Program& p) { ReturnToMainMenu(p, kOhmiraSeries); }};
const Opening kOpenParallel{kParallel, nullptr, [](Program& p) { MainMenuButton(p, "Command2"); },
                            [](Program& p) { ReturnToMainMenu(p, kParallel); }};
const Opening kOpenCombined{kCombined, nullptr, [](Program& p) { MainMenuButton(p, "Command3"); },
                            [](Program& p) { ReturnToMainMenu(p, kCombined); }};
// An own circuit of eight resistors, nested three deep, with its values drawn, opened in place of
// the main menu as the editor's Practise and --circuit open it: the description made for it, its
// schematic laid out, the window built and painted.
OwnSetting EightResistors() {
  OwnSetting setting;
  setting.shape = *ReadCircuit("(R1 + R2) | (R3 + (R4 | R5 | R6)) | (R7 + R8)").shape;
  setting.level = Level::Advanced;
  setting.seed = 2027;
  return setting;
}
const Opening kOpenOwn{kOwnCircuit, nullptr,
                       [](Program& p) { (void)p.forms.OpenOwnCircuit(EightResistors()); },
                       [](Program& p) { ReturnToMainMenu(p, kOwnCircuit); }};

// The calculator from an exercise's "Calculator" button; its close box unloads it again.
const Opening kOpenCalculator{
    kCalculator, [](Program& p) { MainMenuButton(p, "Command1"); },
    [](Program& p) { Click(p.Control<QAbstractButton>(kOhmiraSeries, "Command4")); },
    [](Program& p) { p.Window(kCalculator)->close(); }};
// The help window from the main menu's Help item (its first page decoded on load).
const Opening kOpenHelp{kMyHelp, nullptr,
                        [](Program& p) { p.Control<QAction>(kOhmiraIntro, "OLH")->trigger(); },
                        [](Program& p) { p.Window(kMyHelp)->close(); }};

// The worked solution from the menu bar item of a checked series exercise; its close box unloads
// it again.
const Opening kOpenWorkedSolution{
    kWorkedSolution,
    [](Program& p) {
      MainMenuButton(p, "Command1");
      Click(p.Control<QAbstractButton>(kOhmiraSeries, "Command1"));
    },
    [](Program& p) { p.Control<QAction>(kOhmiraSeries, "WorkedSolution")->trigger(); },
    [](Program& p) { p.Window(kWorkedSolution)->close(); }};

// The worked solution opened beside its checked exercise, which gives up the right part of its
// screen: from the menu bar item until both the solution and the exercise, laid out again in its
// part, have painted. Run it on a 1920 x 1080 screen:
//   QT_QPA_PLATFORM=offscreen:configfile=build/tests/exercises/screen_1920x1080.json
// (the counters say the screen's width and the factor the exercise was drawn at).
void BM_OpenWorkedSolutionBeside(benchmark::State& state, const char* menuButton,
                                 const char* exercise) {
  Program program;
  program.forms.Show(QString::fromLatin1(kOhmiraIntro));
  MainMenuButton(program, menuButton);
  Settle();
  Click(program.Control<QAbstractButton>(exercise, "Command1"));
  WaitForWindowManager(program.Window(exercise));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    PaintWatch solution({}, QString::fromLatin1(kWorkedSolution));
    // The exercise counts once it paints in its own part, clear of the solution: a paint at the
    // whole screen, or at a size the window manager passes through, is not the one waited for.
    PaintWatch rescaled({}, QString::fromLatin1(exercise), [&program, exercise] {
      const FormWindow* shown = program.Window(kWorkedSolution);
      return shown != nullptr &&
             !shown->frameGeometry().intersects(program.Window(exercise)->frameGeometry());
    });
    program.Control<QAction>(exercise, "WorkedSolution")->trigger();
    const bool painted = solution.Wait() && rescaled.Wait();
    const Clock::time_point end = Clock::now();
    if (!painted) {
      state.SkipWithError("the worked solution or its exercise never painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    state.counters["factor"] = program.Window(exercise)->ScaleFactor();
    Settle();
    program.Window(kWorkedSolution)->close();
    WaitForWindowManager(program.Window(exercise));
  }
  state.counters["screen_width"] = program.Window(exercise)->screen()->geometry().width();
}
BENCHMARK_CAPTURE(BM_OpenWorkedSolutionBeside, series, "Command1", kOhmiraSeries)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWorkedSolutionBeside, combined, "Command3", kCombined)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_OpenWindow, series_from_main_menu, kOpenSeries)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, parallel_from_main_menu, kOpenParallel)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, combined_from_main_menu, kOpenCombined)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, own_eight_resistors_from_main_menu, kOpenOwn)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, calculator_from_series, kOpenCalculator)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, help_from_main_menu, kOpenHelp)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindow, worked_solution_from_series, kOpenWorkedSolution)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The shortest text that reads back as exactly `value`.
QString ExactText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return QString::fromLatin1(text, static_cast<int>(end - text));
}

// "Check Answers" with every answer box filled, until the boxes and the score have repainted.
// The typed answers alternate between all right and all wrong, so that every box changes colour
// and the score changes text at every check.
void CheckAnswersIn(benchmark::State& state, Program& program, const char* menuButton,
                    const ExerciseDescription& description) {
  program.forms.Show(QString::fromLatin1(kOhmiraIntro));
  MainMenuButton(program, menuButton);
  Settle();
  const char* exercise = description.name;
  std::vector<QLineEdit*> answers;
  for (const char* name : description.markingOrder)
    answers.push_back(program.Control<QLineEdit>(exercise, name));
  auto* score = program.Control<QLineEdit>(exercise, description.scoreBox);
  auto* check = program.Control<QAbstractButton>(exercise, "Command1");
  std::vector<const QWidget*> watched(answers.begin(), answers.end());
  watched.push_back(score);

  const std::vector<double> expected = description.solve(program.forms.CurrentProblem());
  auto type = [&](bool right) {
    for (std::size_t i = 0; i < answers.size(); ++i)
      answers[i]->setText(right ? ExactText(expected[i]) : QStringLiteral("0"));
  };
  type(false);
  Click(check);  // the first check also hides the instructions and shows the score box
  Settle();
  bool right = true;
  int paints = 0;
  for (auto _ : state) {
    type(right);
    Settle();
    const Clock::time_point start = Clock::now();
    PaintWatch watch(watched);
    Click(check);
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    paints += watch.Paints();
    const QColor base = answers.front()->palette().color(QPalette::Base);
    if (!painted || base != (right ? QColor(0, 128, 0) : QColor(128, 0, 0))) {
      state.SkipWithError("the answers were not marked and repainted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    right = !right;
  }
  state.counters["boxes"] = static_cast<double>(answers.size());
  // Widgets painted per check: each box, the score box, the button pressed and what lies under
  // them.
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

void BM_CheckAnswers(benchmark::State& state, const char* menuButton,
                     const ExerciseDescription& description) {
  Program program;
  CheckAnswersIn(state, program, menuButton, description);
}

BENCHMARK_CAPTURE(BM_CheckAnswers, series, "Command1", SeriesWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckAnswers, parallel, "Command2", ParallelWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckAnswers, combined, "Command3", CombinedWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The four maximised windows scale their layout to the client area. Each exercise is opened, and
// checked, twice more: in a window the size of one maximised on a 1920 x 1080 screen, where the
// layout is drawn at more than twice its size, and at factor 1, in a window whose client area is
// the layout's extent.
enum class Screen { FullHd, FactorOne };

// The size of a window maximised on a 1920 x 1080 screen, as the offscreen platform gives it.
constexpr QSize kFullHdMaximised(1916, 1076);

FormWindow* PlacedWindow(Forms& forms, const QString& name, Screen screen) {
  FormWindow* window = MakeWindow(forms, name);
  if (window == nullptr || window->LayoutExtent().isEmpty()) return window;
  window->setWindowState(Qt::WindowNoState);
  window->resize(screen == Screen::FullHd
                     ? kFullHdMaximised
                     : window->LayoutExtent() + QSize(0, window->menuBar()->sizeHint().height()));
  return window;
}

void BM_OpenExercise(benchmark::State& state, const Opening& opening, Screen screen) {
  Program program(
      [screen](Forms& forms, const QString& name) { return PlacedWindow(forms, name, screen); });
  OpenWindowIn(state, program, opening);
  // The factor the exercise opened at, seen on one more opening.
  opening.open(program);
  Settle();
  state.counters["factor"] = program.Window(opening.window)->ScaleFactor();
}

void BM_CheckAnswersPlaced(benchmark::State& state, const char* menuButton,
                           const ExerciseDescription& description, Screen screen) {
  Program program(
      [screen](Forms& forms, const QString& name) { return PlacedWindow(forms, name, screen); });
  CheckAnswersIn(state, program, menuButton, description);
  state.counters["factor"] = program.Window(description.name)->ScaleFactor();
}

#define OHMIRA_PLACED(screenName, screen)                                          \
  BENCHMARK_CAPTURE(BM_OpenExercise, series_##screenName, kOpenSeries, screen)     \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond);                                             \
  BENCHMARK_CAPTURE(BM_OpenExercise, parallel_##screenName, kOpenParallel, screen) \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond);                                             \
  BENCHMARK_CAPTURE(BM_OpenExercise, combined_##screenName, kOpenCombined, screen) \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond);                                             \
  BENCHMARK_CAPTURE(BM_OpenExercise, own_eight_##screenName, kOpenOwn, screen)     \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond);                                             \
  BENCHMARK_CAPTURE(BM_CheckAnswersPlaced, parallel_##screenName, "Command2",      \
                    ParallelWindowDescription(), screen)                           \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond);                                             \
  BENCHMARK_CAPTURE(BM_CheckAnswersPlaced, combined_##screenName, "Command3",      \
                    CombinedWindowDescription(), screen)                           \
      ->UseManualTime()                                                            \
      ->Unit(benchmark::kMicrosecond)

OHMIRA_PLACED(full_hd, Screen::FullHd);
OHMIRA_PLACED(factor_1, Screen::FactorOne);
#undef OHMIRA_PLACED

// "Check Answers" with the worked solution open, until its page has repainted with the new
// check. The answers alternate as above, so every block changes its verdict.
void BM_WorkedSolutionRefresh(benchmark::State& state, const char* menuButton,
                              const ExerciseDescription& description) {
  Program program;
  program.forms.Show(QString::fromLatin1(kOhmiraIntro));
  MainMenuButton(program, menuButton);
  Settle();
  const char* exercise = description.name;
  std::vector<QLineEdit*> answers;
  for (const char* name : description.markingOrder)
    answers.push_back(program.Control<QLineEdit>(exercise, name));
  auto* check = program.Control<QAbstractButton>(exercise, "Command1");
  Click(check);
  program.Control<QAction>(exercise, "WorkedSolution")->trigger();
  Settle();
  auto* page = program.Control<QTextBrowser>(kWorkedSolution, "Solution");
  if (page == nullptr) {
    state.SkipWithError("the worked solution did not open");
    return;
  }
  const std::vector<double> expected = description.solve(program.forms.CurrentProblem());
  bool right = true;
  for (auto _ : state) {
    for (std::size_t i = 0; i < answers.size(); ++i)
      answers[i]->setText(right ? ExactText(expected[i]) : QStringLiteral("0"));
    Settle();
    const Clock::time_point start = Clock::now();
    PaintWatch watch({page->viewport()});
    Click(check);
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    // All right shows no "Wrong"; all wrong shows it on every block.
    const bool shown = page->toPlainText().contains(QStringLiteral("Wrong")) != right;
    if (!painted || !shown) {
      state.SkipWithError("the worked solution did not follow the check and repaint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    right = !right;
  }
}

BENCHMARK_CAPTURE(BM_WorkedSolutionRefresh, series, "Command1", SeriesWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorkedSolutionRefresh, parallel, "Command2", ParallelWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorkedSolutionRefresh, combined, "Command3", CombinedWindowDescription())
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One calculator key, "7" after C, until the readout has repainted.
void BM_CalculatorKey(benchmark::State& state) {
  Program program;
  program.forms.Show(QString::fromLatin1(kCalculator));
  Settle();
  auto* seven = program.Control<QAbstractButton>(kCalculator, "Number(7)");
  auto* cancel = program.Control<QAbstractButton>(kCalculator, "Cancel");
  auto* readout = program.Control<QLabel>(kCalculator, "Readout");
  for (auto _ : state) {
    Click(cancel);
    Settle();
    const Clock::time_point start = Clock::now();
    PaintWatch watch({readout});
    Click(seven);
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    if (!painted || readout->text() == QStringLiteral("0.")) {
      state.SkipWithError("the readout did not change and repaint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_CalculatorKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One help page switch from the help window's menu: find the file, read it, decode the BMP,
// hand it to the picture box and paint it. The pages cycle, so each choice is a new page.
void BM_HelpPageSwitch(benchmark::State& state) {
  Program program;
  program.forms.Show(QString::fromLatin1(kMyHelp));
  Settle();
  auto* picture = program.Control<QLabel>(kMyHelp, "Picture1");
  const std::vector<QAction*> items = {program.Control<QAction>(kMyHelp, "Series"),
                                       program.Control<QAction>(kMyHelp, "Parr"),
                                       program.Control<QAction>(kMyHelp, "Combine")};
  std::size_t next = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    PaintWatch watch({picture});
    items[next]->trigger();
    const bool painted = watch.Wait();
    const Clock::time_point end = Clock::now();
    if (!painted || picture->pixmap().isNull()) {
      state.SkipWithError("no help page was painted (are the page files beside the program?)");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    next = (next + 1) % items.size();
    Settle();
  }
}
BENCHMARK(BM_HelpPageSwitch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The face the program sets for the whole application, as main() does.
  QApplication::setFont(DialogFont());
  QApplication::setQuitOnLastWindowClosed(false);
  // The help window looks in the current directory first: the pages made beside the program.
  QDir::setCurrent(QStringLiteral(OHMIRA_HELP_PAGE_DIR));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
