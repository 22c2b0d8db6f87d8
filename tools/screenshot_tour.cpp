// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The README's screenshots: the whole program as main() runs it (the history, the Progress
// window's plugin, the help pages beside it), driven through its windows on the display it is
// given, under a window manager. Every shot is taken with ImageMagick's `import -window root`
// once the windows have painted and nothing has painted for a while. The problems come from fixed
// codes and the history from a fixture of earlier days, so every run shows the same screens.
//
// Usage: screenshot_tour OUT_DIR
//        screenshot_tour --history-only LEARNER
// Writes OUT_DIR/<shot>.png for the whole screen and OUT_DIR/<shot>-window.png for the windows
// that are shown cropped; scripts/screenshots runs it once per screen size. The progress history
// is the one in $XDG_DATA_HOME, which must not hold one yet: the script points it at a folder of
// its own. With --history-only, only a second learner's history is written, shorter and with
// other problems, for the class report. Any step that fails prints one line,
// "screenshot_tour: ...", and the exit status is 1.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/program_names.h"
#include "app/run.h"
#include "engine/check_record.h"
#include "engine/circuit.h"
#include "engine/own_circuit.h"
#include "engine/problem_code.h"
#include "exercises/exercise_description.h"
#include "history/progress_store.h"
#include "numtext/number_settings.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/window_names.h"

namespace {

using namespace ohmira;
using namespace ohmira::window_names;

// Why the tour stopped, in one line.
struct TourFailed {
  QString what;
};

[[noreturn]] void Fail(const QString& what) { throw TourFailed{what}; }

// The problems of the tour, one per exercise, at the Classic level.
constexpr ProblemCode kSeriesProblem{Circuit::Series, Level::Classic, 20261};
constexpr ProblemCode kParallelProblem{Circuit::Parallel, Level::Classic, 20262};
constexpr ProblemCode kCombinedProblem{Circuit::SeriesParallel, Level::Classic, 20263};

// ---- Answers as a learner types them -------------------------------------------------------

// `value` to `figures` significant figures, as a learner copies it off a calculator: "0.0125",
// "9.6", "1230".
std::string Figures(double value, int figures) {
  if (value == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, figures - 1 - magnitude);
  const double step = std::pow(10.0, magnitude - figures + 1);
  const double rounded = std::round(value / step) * step;
  return QString::number(rounded, 'f', decimals).toStdString();
}
std::string ThreeFigures(double value) { return Figures(value, 3); }

// How one answer box is filled.
enum class Typed {
  Right,            // the answer to three figures
  Prefixed,         // a current with its prefix letter: "39.9 uA", read as 39.9
  Thousandfold,     // a current worked out in milliamps and typed as amps
  SourceVoltage,    // the whole source voltage, as if every resistor had it
  SeriesSum,        // the resistances added as if in series
  TotalCurrent,     // the total current, as if every branch carried it
  RoundedTooFar,    // one figure only
  TwentyPercentOff  // a slip in the working
};

std::string TypedText(Typed how, double expected, const Problem& problem,
                      const std::vector<double>& all) {
  switch (how) {
    case Typed::Right:
      return ThreeFigures(expected);
    case Typed::Prefixed:
      return std::fabs(expected) < 1e-3 ? ThreeFigures(expected * 1e6) + " uA"
                                        : ThreeFigures(expected * 1e3) + " mA";
    case Typed::Thousandfold:
      return ThreeFigures(expected * 1000);
    case Typed::SourceVoltage:
      return std::to_string(problem.SourceV);
    case Typed::SeriesSum:
      return ThreeFigures(problem.R1 + problem.R2 + problem.R3 + problem.R4);
    case Typed::TotalCurrent:
      return ThreeFigures(all.at(1));
    case Typed::RoundedTooFar:
      return Figures(expected, 1);
    case Typed::TwentyPercentOff:
      return ThreeFigures(expected * 1.2);
  }
  return {};
}

// The answers of one check: `wrong` names the boxes (by marking index) typed otherwise, the rest
// are right.
std::vector<std::string> Answers(Circuit circuit, const Problem& problem,
                                 const std::vector<std::pair<std::size_t, Typed>>& wrong) {
  const std::vector<double> expected = ExpectedValues(circuit, problem);
  std::vector<std::string> typed;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Typed how = Typed::Right;
    for (const auto& [box, kind] : wrong)
      if (box == i) how = kind;
    typed.push_back(TypedText(how, expected[i], problem, expected));
  }
  return typed;
}

// Boxes by marking index (Quantities(circuit)): series RT I V1 I1 V2 I2 V3 I3 V4 I4 V5 I5 TP;
// parallel RT IT PT V1 I1 P1 ... V4 I4 P4; series-parallel RT It Pt VR1 IR1 PR1 ... VR4 IR4 PR4.
// The series exercise: the current with its prefix letter, the source voltage across R3 and V5
// rounded to one figure.
const std::vector<std::pair<std::size_t, Typed>> kSeriesWrong = {
    {1, Typed::Prefixed}, {6, Typed::SourceVoltage}, {10, Typed::RoundedTooFar}};
// The parallel exercise: the resistances added as if in series, and one branch current slipped.
const std::vector<std::pair<std::size_t, Typed>> kParallelWrong = {{0, Typed::SeriesSum},
                                                                   {10, Typed::Thousandfold}};
// The series-parallel exercise: the total current through R2, and R3's voltage off.
const std::vector<std::pair<std::size_t, Typed>> kCombinedWrong = {{7, Typed::TotalCurrent},
                                                                   {9, Typed::TwentyPercentOff}};

// ---- The history of earlier days ------------------------------------------------------------

// Two weeks of practice before today by `learner`: a problem or three a day, first tries that
// get better, some problems tried again and some worked solutions opened; with `everyOther`, half
// of those days, with problems of their own. Dates are counted back from now, so the figures
// read the same on any day.
void WriteHistoryFixture(const QString& learner, bool everyOther) {
  if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
    Fail(QStringLiteral(
        "XDG_DATA_HOME is not set: the tour writes a history of its own, never the user's"));
  QString why;
  const QString path = ProgressStore::DefaultPath(&why);
  if (path.isEmpty()) Fail(QStringLiteral("no progress history path: ") + why);
  // Only ever a history of its own: nothing already there is touched.
  if (QFile::exists(path))
    Fail(QStringLiteral("a progress history is already at ") + path +
         QStringLiteral("; give the tour an empty XDG_DATA_HOME"));
  ProgressStore store;
  if (!store.Open(path)) Fail(QStringLiteral("the history fixture could not be opened at ") + path);

  struct Day {
    int daysAgo;
    Circuit circuit;
    std::vector<std::pair<std::size_t, Typed>> wrong;
    bool triedAgain;
  };
  using enum Typed;
  const std::vector<Day> days = {
      {13, Circuit::Series, {{1, Thousandfold}, {2, SourceVoltage}, {4, SourceVoltage}}, true},
      {13, Circuit::Series, {{2, SourceVoltage}, {12, TwentyPercentOff}}, false},
      {12, Circuit::Series, {{3, Thousandfold}, {8, RoundedTooFar}}, true},
      {10, Circuit::Parallel, {{0, SeriesSum}, {1, TwentyPercentOff}, {7, Thousandfold}}, true},
      {10, Circuit::Series, {{12, TwentyPercentOff}}, false},
      {9, Circuit::Parallel, {{0, SeriesSum}, {1, TwentyPercentOff}}, true},
      {8, Circuit::Parallel, {{10, Thousandfold}}, false},
      {7, Circuit::SeriesParallel, {{0, SeriesSum}, {7, TotalCurrent}, {10, TotalCurrent}}, true},
      {6, Circuit::SeriesParallel, {{7, TotalCurrent}, {9, TwentyPercentOff}}, true},
      {6, Circuit::Series, {}, false},
      {4, Circuit::Parallel, {{2, TwentyPercentOff}}, false},
      {3, Circuit::SeriesParallel, {{10, TotalCurrent}, {13, TotalCurrent}}, true},
      {2, Circuit::SeriesParallel, {{9, TwentyPercentOff}}, false},
      {1, Circuit::Parallel, {}, false},
      {1, Circuit::SeriesParallel, {{12, TwentyPercentOff}}, false},
  };

  const QDateTime now = QDateTime::currentDateTimeUtc();
  if (!store.SetLearner(learner))
    Fail(QStringLiteral("the history fixture's learner could not be written"));
  std::uint32_t seed = everyOther ? 8001 : 7001;
  int problemNumber = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (everyOther && i % 2 == 1) continue;
    const Day& day = days[i];
    const ProblemCode code{day.circuit, Level::Classic, seed++};
    Problem problem;
    DrawProblem(problem, code);
    const ExerciseDescription& description = ExerciseDescriptionOf(day.circuit);
    const std::string key =
        QStringLiteral("screenshots-fixture-%1").arg(++problemNumber).toStdString();
    QDateTime when = now.addDays(-day.daysAgo).addSecs(-3600 + problemNumber * 300);
    auto record = [&](const std::vector<std::pair<std::size_t, Typed>>& wrong, bool seen) {
      const std::vector<std::string> typed = Answers(day.circuit, problem, wrong);
      CheckRecord check =
          MakeCheckRecord(day.circuit, problem, typed, NumberSettings{}, description.scorePicture);
      check.problemKey = key;
      check.problemCode = ProblemCodeText(code);
      check.level = code.level;
      check.solutionSeen = seen;
      if (!store.Record(check, when))
        Fail(QStringLiteral("the history fixture could not be written"));
      when = when.addSecs(180);
    };
    record(day.wrong, false);
    if (day.triedAgain) record({}, true);
  }
}

// ---- Waiting for the screen ------------------------------------------------------------------

// When anything last painted, and which windows painted since the last Mark().
class PaintClock final : public QObject {
 public:
  PaintClock() {
    clock_.start();
    qApp->installEventFilter(this);
  }
  ~PaintClock() override { qApp->removeEventFilter(this); }
  PaintClock(const PaintClock&) = delete;
  PaintClock& operator=(const PaintClock&) = delete;

  void Mark() { painted_.clear(); }
  bool PaintedSinceMark(const QString& window) const { return painted_.contains(window); }
  qint64 QuietFor() const { return clock_.elapsed() - lastPaint_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      lastPaint_ = clock_.elapsed();
      painted_.insert(static_cast<QWidget*>(watched)->window()->objectName());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer clock_;
  qint64 lastPaint_ = 0;
  QSet<QString> painted_;
};

// Runs the event loop until `done` holds; fails, naming `what`, after `seconds`.
void WaitFor(const std::function<bool()>& done, const QString& what, int seconds = 10) {
  const QDeadlineTimer deadline(seconds * 1000);
  QTimer wake;  // the loop sleeps until an event comes; this one comes every 20 ms
  wake.start(20);
  while (!done()) {
    if (deadline.hasExpired()) Fail(QStringLiteral("timed out waiting for ") + what);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// How long nothing may paint before a shot: the window manager's moves and the layouts they
// cause have all been painted by then.
constexpr qint64 kQuietMs = 300;

class Tour {
 public:
  Tour(Forms& forms, QString out) : forms_(forms), out_(std::move(out)) {}

  void Run() {
    // A blinking cursor would be on in one run's shot and off in the next.
    QApplication::setCursorFlashTime(0);
    // A tooltip that fades or slides in is half there when the shot is taken.
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    Park();
    Ready(kOhmiraIntro, true);
    Shot("main-menu");

    SeriesExercise();
    ParallelExercise();
    CombinedExercise();
    OwnCircuitExercise();

    // Back to the main menu, and the Progress window over the history with today's checks.
    Click(kOwnCircuit, "Command3");
    Ready(kOhmiraIntro, true);
    Action(kOhmiraIntro, "Progress")->trigger();
    // Its figures once the history has been read on the history's thread.
    Ready(kProgress, false,
          [this] { return Control<QWidget>(kProgress, "FiguresArea")->isVisible(); });
    Shot("progress", kProgress);
    Window(kProgress)->close();
    WaitFor([this] { return !forms_.IsShown(QString::fromLatin1(kProgress)); },
            QStringLiteral("the Progress window to close"));

    // End: the farewell window, whose button ends the program.
    Click(kOhmiraIntro, "Command4");
    Ready(kThanks, false);
    Shot("farewell", kThanks);
    Click(kThanks, "Command1");
  }

 private:
  void SeriesExercise() {
    forms_.OpenProblem(kSeriesProblem);
    Ready(kOhmiraSeries, true);
    Type(SeriesWindowDescription(), kSeriesWrong);
    Click(kOhmiraSeries, "Command1");
    Ready(kOhmiraSeries, true);
    // The verdict on the current typed with its prefix letter, as pointing at the box shows it.
    Hover(Control<QLineEdit>(kOhmiraSeries, SeriesWindowDescription().markingOrder[1]));
    Shot("series");
    Park();
    LookShots();

    // The calculator beside the exercise, working out the current.
    Click(kOhmiraSeries, "Command4");
    Ready(kCalculator, false);
    const Problem& problem = forms_.CurrentProblem();
    Keys(kCalculator, std::to_string(problem.SourceV) + "/" +
                          ThreeFigures(ExpectedValues(Circuit::Series, problem)[0]) + "=");
    Ready(kCalculator, false);
    Shot("calculator", kCalculator);
    Window(kCalculator)->close();

    // The exercise's help page, from its Help item (F1).
    Press(kOhmiraSeries, Qt::Key_F1);
    Ready(kMyHelp, false);
    Shot("help-series", kMyHelp);
    Window(kMyHelp)->close();
    WaitFor([this] { return !forms_.IsShown(QString::fromLatin1(kMyHelp)); },
            QStringLiteral("the help window to close"));
  }

  // The checked series exercise in High Contrast and with its text twice the size, for this run
  // only: the tour's choices are not kept.
  void LookShots() {
    const auto look = [this](bool high, qreal size, const char* name) {
      paints_.Mark();
      forms_.SetHighContrast(high, false);
      forms_.SetTextSize(size);
      Ready(kOhmiraSeries, true);
      Shot(name);
    };
    look(true, 1, "series-high-contrast");
    look(true, 2, "series-high-contrast-200");
    look(false, 2, "series-200");
    paints_.Mark();
    forms_.SetTextSize(1);
    Ready(kOhmiraSeries, true);
  }

  void ParallelExercise() {
    forms_.OpenProblem(kParallelProblem);
    Ready(kParallel, true);
    Shot("parallel");
    // Checked too, for the history.
    Type(ParallelWindowDescription(), kParallelWrong);
    Click(kParallel, "Command1");
    Ready(kParallel, true);
  }

  void CombinedExercise() {
    forms_.OpenProblem(kCombinedProblem);
    Ready(kCombined, true);
    Shot("combined");
    Type(CombinedWindowDescription(), kCombinedWrong);
    Click(kCombined, "Command1");
    Ready(kCombined, true);
    // The worked solution beside the checked exercise, open where the working first goes wrong.
    Press(kCombined, Qt::Key_F2);
    Ready(kWorkedSolution, false, {}, kCombined);
    Shot("worked-solution");
    Window(kWorkedSolution)->close();
    WaitFor([this] { return forms_.Loaded(QString::fromLatin1(kWorkedSolution)) == nullptr; },
            QStringLiteral("the worked solution to close"));
  }

  // An own circuit of five resistors drawn at Standard, checked with its total resistance worked
  // as if all were in series and one current twenty per cent off.
  void OwnCircuitExercise() {
    OwnSetting setting;
    setting.shape = *ReadCircuit("R1 + (R2 | (R3 + R4)) + R5").shape;
    setting.level = Level::Standard;
    setting.seed = 2027;
    if (forms_.OpenOwnCircuit(setting).kind != OwnRefusal::Kind::None)
      Fail(QStringLiteral("the own circuit made no problem"));
    Ready(kOwnCircuit, true);
    const OwnProblem& problem = *forms_.CurrentOwnProblem();
    double series = 0;
    for (int r = 1; r <= 5; ++r) series += problem.values.r[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < problem.boxes.size(); ++i) {
      const double exact = problem.boxes[i].exact;
      const std::string text = i == 0   ? ThreeFigures(series)
                               : i == 7 ? ThreeFigures(exact * 1.2)
                                        : ThreeFigures(exact);
      auto* box = Control<QLineEdit>(kOwnCircuit, ("Text" + std::to_string(i + 1)).c_str());
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClicks(box, QString::fromStdString(text));
    }
    Click(kOwnCircuit, "Command1");
    Ready(kOwnCircuit, true);
    Park();
    Shot("own-circuit");
  }

  FormWindow* Window(const char* name) const {
    FormWindow* window = forms_.Loaded(QString::fromLatin1(name));
    if (window == nullptr)
      Fail(QStringLiteral("the window %1 is not loaded").arg(QLatin1String(name)));
    return window;
  }
  template <class T>
  T* Control(const char* window, const char* name) const {
    T* control = Window(window)->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
      Fail(QStringLiteral("no %1 in %2").arg(QLatin1String(name), QLatin1String(window)));
    return control;
  }
  QAction* Action(const char* window, const char* name) const {
    return Control<QAction>(window, name);
  }

  void Click(const char* window, const char* button) {
    paints_.Mark();
    QTest::mouseClick(Control<QAbstractButton>(window, button), Qt::LeftButton);
  }

  // Each answer clicked into and typed key by key, so the window sees what a learner's typing
  // gives it.
  void Type(const ExerciseDescription& description,
            const std::vector<std::pair<std::size_t, Typed>>& wrong) {
    const std::vector<std::string> typed =
        Answers(description.circuit, forms_.CurrentProblem(), wrong);
    for (std::size_t i = 0; i < typed.size(); ++i) {
      auto* box = Control<QLineEdit>(description.name, description.markingOrder[i]);
      QTest::mouseClick(box, Qt::LeftButton);
      QTest::keyClicks(box, QString::fromStdString(typed[i]));
    }
  }

  // A key pressed in the window once it is the active one, as the window manager makes it.
  void Press(const char* name, Qt::Key key) {
    FormWindow* window = Window(name);
    window->activateWindow();
    WaitFor([window] { return window->isActiveWindow(); },
            QStringLiteral("the window %1 to be active").arg(QLatin1String(name)));
    paints_.Mark();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key);
  }

  // Calculator keys by their buttons: digits, the decimal point and / * - + =.
  void Keys(const char* window, const std::string& keys) {
    for (const char key : keys) {
      std::string button;
      if (key >= '0' && key <= '9') button = std::string("Number(") + key + ")";
      if (key == '.') button = "Decimal";
      if (key == '/') button = "Operator(0)";
      if (key == '+') button = "Operator(1)";
      if (key == '*') button = "Operator(2)";
      if (key == '-') button = "Operator(3)";
      if (key == '=') button = "Operator(4)";
      if (button.empty()) Fail(QStringLiteral("no calculator key for ") + QLatin1Char(key));
      Click(window, button.c_str());
    }
  }

  // The pointer rests on the box until its tooltip shows: near its top right corner, so that the
  // tooltip, which opens below and right of the pointer, covers as little of the window as may be.
  void Hover(QWidget* widget) {
    if (widget->toolTip().isEmpty()) Fail(QStringLiteral("no hint on ") + widget->objectName());
    paints_.Mark();
    QCursor::setPos(widget->mapToGlobal(QPoint(widget->width() - 8, 4)));
    WaitFor(
        [this] {
          for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible() &&
                paints_.PaintedSinceMark(top->objectName()))
              return true;
          return false;
        },
        QStringLiteral("the hint of %1 to show").arg(widget->objectName()));
    WaitFor([this] { return paints_.QuietFor() >= kQuietMs; },
            QStringLiteral("the hint to be painted"));
  }

  // The pointer in the screen's bottom right corner, where it points at nothing of note; a
  // tooltip it showed is gone.
  void Park() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight());
    QToolTip::hideText();
  }

  // The window is on screen and has painted since the last step (and so has `alsoPainted`, when
  // given), maximised by the window manager when `maximised`, `shown` holds when given, and
  // nothing has painted for kQuietMs.
  void Ready(const char* name, bool maximised, const std::function<bool()>& shown = {},
             const char* alsoPainted = nullptr) {
    const QString window = QString::fromLatin1(name);
    const QString other = QString::fromLatin1(alsoPainted != nullptr ? alsoPainted : name);
    WaitFor(
        [&] {
          FormWindow* form = forms_.Loaded(window);
          if (form == nullptr || !form->isVisible() || !paints_.PaintedSinceMark(window) ||
              !paints_.PaintedSinceMark(other))
            return false;
          if (maximised) {
            const QSize available = form->screen()->availableGeometry().size();
            const QSize frame = form->frameGeometry().size();
            if (frame.width() < available.width() || frame.height() < available.height())
              return false;
          }
          if (shown && !shown()) return false;
          return paints_.QuietFor() >= kQuietMs;
        },
        QStringLiteral("the window %1 to paint%2")
            .arg(QLatin1String(name), maximised ? QStringLiteral(" maximised") : QString()));
    paints_.Mark();
  }

  // The whole screen, and with `window` also that window with its frame alone.
  void Shot(const char* name, const char* window = nullptr) {
    Import(QString::fromLatin1(name), {});
    if (window != nullptr)
      Import(QString::fromLatin1(name) + QStringLiteral("-window"),
             Window(window)->frameGeometry());
  }

  void Import(const QString& name, const QRect& crop) {
    QStringList arguments = {QStringLiteral("-window"), QStringLiteral("root")};
    if (!crop.isEmpty())
      arguments << QStringLiteral("-crop")
                << QStringLiteral("%1x%2+%3+%4")
                       .arg(crop.width())
                       .arg(crop.height())
                       .arg(crop.x())
                       .arg(crop.y())
                << QStringLiteral("+repage");
    // Without the time it was taken, a shot of the same screen is the same file; and packed tight.
    arguments << QStringLiteral("-strip") << QStringLiteral("-define")
              << QStringLiteral("png:compression-level=9");
    const QString file = QDir(out_).filePath(name + QStringLiteral(".png"));
    arguments << file;
    if (QProcess::execute(QStringLiteral("import"), arguments) != 0)
      Fail(QStringLiteral("import could not take ") + file);
  }

  Forms& forms_;
  QString out_;
  PaintClock paints_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool historyOnly = argc == 3 && std::string_view(argv[1]) == "--history-only";
  if (argc != 2 && !historyOnly) {
    std::fputs("usage: screenshot_tour OUT_DIR | --history-only LEARNER\n", stderr);
    return 2;
  }
  // The program sees no argument of the tour's.
  char program[] = "ohmira";
  char* programArgv[] = {program, nullptr};
  int programArgc = 1;
  {
    // The history is written before the program starts, as earlier runs would have left it.
    QCoreApplication app(programArgc, programArgv);
    ohmira::SetProgramNames();
    try {
      if (historyOnly)
        WriteHistoryFixture(QString::fromLocal8Bit(argv[2]), true);
      else
        WriteHistoryFixture(QStringLiteral("Ada"), false);
    } catch (const TourFailed& failed) {
      std::fprintf(stderr, "screenshot_tour: %s\n", qPrintable(failed.what));
      return 1;
    }
  }
  if (historyOnly) return 0;
  const QString out = QString::fromLocal8Bit(argv[1]);
  int status = 0;
  const int ran = ohmira::Run(programArgc, programArgv, [&](Forms& forms) {
    QTimer::singleShot(0, qApp, [&forms, out, &status] {
      try {
        Tour(forms, out).Run();
      } catch (const TourFailed& failed) {
        std::fprintf(stderr, "screenshot_tour: %s\n", qPrintable(failed.what));
        status = 1;
        forms.EndProgram();
      }
    });
  });
  return status != 0 ? status : ran;
}
