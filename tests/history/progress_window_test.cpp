// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Progress window as a learner and a teacher meet it: opened from the main menu, living
// beside the other windows, showing what a real history in a temporary data folder holds, and
// exporting, reporting and clearing it through the stand-in dialogs.

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/check_record.h"
#include "engine/circuit.h"
#include "history/history_recorder.h"
#include "history/progress_chart.h"
#include "history/progress_module.h"
#include "numtext/number_text.h"
#include "shell/interface_language.h"
#include "shell/window_names.h"
#include "tests/exercises/exercise_answers.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::Spoken;
using testing::TestProgram;

const QString kReading = QStringLiteral("Reading the history...");

// One check as the store takes it: which boxes were right, in marking order.
CheckRecord Check(Circuit circuit, const std::string& problemKey, const std::vector<bool>& right) {
  CheckRecord check;
  check.circuit = circuit;
  check.problemKey = problemKey;
  for (bool r : right) {
    check.boxes.push_back({r ? "1" : "0", r ? 1.0 : 0.0, r});
    check.right += r ? 1 : 0;
  }
  check.boxCount = static_cast<int>(right.size());
  check.score = "Your Final Score is " + std::to_string(100 * check.right / check.boxCount) + " %";
  return check;
}

std::vector<bool> RightFirst(int right, int boxes) {
  std::vector<bool> marks(boxes, false);
  for (int i = 0; i < right; ++i) marks[i] = true;
  return marks;
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  explicit ProgressWindowTest(NumberSettings settings = {}) : program_(std::move(settings)) {}

  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    UseDataFolder(data_.path());
  }

  void TearDown() override {
    program_.forms.reset();
    history_.reset();
    Settle();
    qunsetenv("XDG_DATA_HOME");
  }

  // The history the program keeps, in `folder` as the user's data folder, and the main menu.
  void UseDataFolder(const QString& folder) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    history_ = std::make_unique<HistoryRecorder>(
        [this](const QString& line) { notices_.push_back(line); });
    program_.windows = {history_.get(), &plugin_};
    program_.forms->SetHistory(history_.get());
    program_.Show(kOhmiraIntro);
  }

  QAction* ProgressItem() {
    return Control<QAction>(program_.Window(kOhmiraIntro), QStringLiteral("Progress"));
  }
  // Opens the window and waits, as a learner would, for the figures to come.
  FormWindow* OpenProgress() {
    if (QAction* item = ProgressItem()) item->trigger();
    WaitForReading();
    return Progress();
  }
  QString Status() {
    auto* line = InProgress<QLabel>("Outcome");
    return line != nullptr ? line->text() : QString();
  }
  void WaitForReading() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return Status() != kReading; }, 20000));
  }
  // Waits for an export or a report written on its own thread.
  void WaitForWork() {
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return !InProgress<QProgressBar>("Busy")->isVisible(); }, 20000));
  }
  FormWindow* Progress() const { return program_.Window(kProgress); }
  template <class T>
  T* InProgress(const char* name) {
    return Control<T>(Progress(), QString::fromLatin1(name));
  }

  // Stores the check and waits until it is on disk and the window has read it.
  void Record(const CheckRecord& check) {
    history_->Store(check);
    CaughtUp();
  }
  // The history's thread has written what it was given and answered the window's reading that
  // followed: its tasks run in order, each answer a queued signal.
  void CaughtUp() {
    for (int round = 0; round < 2; ++round) {
      history_->WaitForWrites();
      Settle();
    }
  }

  QString DatabasePath() const { return history_->Path(); }

  // Every cell of the summary, row by row: the exercise, then its four figures.
  std::vector<QStringList> SummaryCells() {
    std::vector<QStringList> rows;
    auto* table = InProgress<QTableWidget>("Summary");
    if (table == nullptr) return rows;
    for (int r = 0; r < table->rowCount(); ++r) {
      QStringList row{table->verticalHeaderItem(r)->text()};
      for (int c = 0; c < table->columnCount(); ++c)
        row.append(table->item(r, c) != nullptr ? table->item(r, c)->text() : QString());
      rows.push_back(row);
    }
    return rows;
  }
  QStringList WeakSpotLines() {
    QStringList lines;
    if (auto* list = InProgress<QListWidget>("WeakSpots"))
      for (int i = 0; i < list->count(); ++i) lines.append(list->item(i)->text());
    return lines;
  }
  // Each series of the chart: its name and how many points it draws.
  std::vector<std::pair<QString, int>> ChartSeries() {
    std::vector<std::pair<QString, int>> series;
    if (auto* view = InProgress<QChartView>("Chart"))
      for (QAbstractSeries* one : view->chart()->series())
        series.emplace_back(one->name(),
                            static_cast<int>(qobject_cast<QLineSeries*>(one)->count()));
    return series;
  }

  QTemporaryDir data_;
  QTemporaryDir saved_;  // where the file dialogs save to
  TestProgram program_;
  std::vector<QString> notices_;
  ProgressModule plugin_{{QStringLiteral(OHMIRA_PROGRESS_PLUGIN)},
                         [this](const QString& line) { notices_.push_back(line); }};
  std::unique_ptr<HistoryRecorder> history_;
};

// ----- Opening and living beside the others -----

struct OpenRow {
  const char* name;
  bool byShortcut;
};

class ProgressOpensTest : public ProgressWindowTest,
                          public ::testing::WithParamInterface<OpenRow> {};

TEST_P(ProgressOpensTest, FromTheFileMenuAsATopLevelBesideTheMainMenu) {
  FormWindow* menu = program_.Window(kOhmiraIntro);
  ASSERT_NE(ProgressItem(), nullptr);
  EXPECT_EQ(ProgressItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  if (GetParam().byShortcut) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(menu, Qt::Key_R, Qt::ControlModifier);
  } else {
    ProgressItem()->trigger();
  }
  FormWindow* progress = Progress();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(progress->windowTitle(), QStringLiteral("Progress"));
  EXPECT_TRUE(progress->isWindow());
  EXPECT_EQ(progress->parentWidget(), nullptr);
  EXPECT_NE(progress->windowType(), Qt::Tool) << "a task-bar button";
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(kOhmiraIntro)));

  // Asked again, the one window comes to the front.
  ProgressItem()->trigger();
  EXPECT_EQ(Progress(), progress);
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgressOpensTest,
                         ::testing::Values(OpenRow{"item", false}, OpenRow{"CtrlR", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ProgressWindowTest, StaysWhenItsOpenerGoesAndCountsForTheEndRule) {
  FormWindow* progress = OpenProgress();
  ASSERT_NE(progress, nullptr);
  Control<QPushButton>(program_.Window(kOhmiraIntro), QStringLiteral("Command1"))->click();
  Settle();
  ASSERT_NE(program_.Window(kOhmiraSeries), nullptr);
  EXPECT_EQ(Progress(), progress);
  EXPECT_TRUE(progress->isVisible());

  program_.Window(kOhmiraSeries)->close();  // the close box unloads the exercise
  Settle();
  EXPECT_EQ(program_.quits, 0) << "the Progress window is still loaded";
  EXPECT_EQ(Progress(), progress);

  // Enter presses the focused button, as in every window.
  auto* close = InProgress<QPushButton>("Close");
  close->setFocus();
  QTest::keyClick(close, Qt::Key_Return);
  Settle();
  EXPECT_EQ(Progress(), nullptr);
  EXPECT_EQ(program_.quits, 1);
}

// ----- What it shows -----

TEST_F(ProgressWindowTest, EmptyHistorySaysSoInWordsInsteadOfAChart) {
  // The main menu asks for the skills soon after it is up; nothing is made for that, nor for
  // the window's reading, before the first check.
  QTest::qWait(400);
  CaughtUp();
  OpenProgress();
  const QString folder = QFileInfo(DatabasePath()).path();
  ASSERT_TRUE(folder.startsWith(data_.path()));
  EXPECT_FALSE(QFileInfo::exists(folder)) << "a history made before the first check";
  auto* notice = InProgress<QLabel>("Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(notice->text().startsWith(QStringLiteral("No checks yet.")))
      << notice->text().toStdString();
  EXPECT_FALSE(InProgress<QChartView>("Chart")->isVisible());
  EXPECT_FALSE(InProgress<QTableWidget>("Summary")->isVisible());
  for (const char* button : {"ExportCsv", "SaveReport", "ClearHistory"})
    EXPECT_FALSE(InProgress<QPushButton>(button)->isEnabled()) << button;

  Record(Check(Circuit::Series, "p", {true}));
  EXPECT_TRUE(QFileInfo::exists(DatabasePath()));
  EXPECT_FALSE(InProgress<QLabel>("Notice")->isVisible());
}

// A history that cannot be used (here its log is a symlink) is moved aside when it is opened;
// the window names it, why, and where it went, whenever it opens in that run.
TEST_F(ProgressWindowTest, HistoryMovedAsideIsNamedWithWhereItWent) {
  const QString path = DatabasePath();
  const QString folder = QFileInfo(path).path();
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(path));
    ASSERT_TRUE(store.Record(Check(Circuit::Series, "p", {true}), QDateTime::currentDateTimeUtc()));
  }
  QFile text(data_.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  ASSERT_TRUE(QFile::link(text.fileName(), path + QStringLiteral("-wal")));

  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    OpenProgress();
    const QStringList aside = QDir(folder).entryList({QStringLiteral("progress.sqlite.damaged-*")},
                                                     QDir::Files | QDir::NoSymLinks);
    ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
    const QString notice = InProgress<QLabel>("Notice")->text();
    EXPECT_TRUE(notice.contains(QStringLiteral("its -wal file is a symlink")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("kept as ") + QDir(folder).filePath(aside[0])))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("No checks yet."))) << notice.toStdString();
    program_.forms->Unload(QString::fromLatin1(window_names::kProgress));
    Settle();
  }
}

// The history's notices are in the interface's language: a history moved aside is told in German
// under German, with its path and where it went as they are.
TEST_F(ProgressWindowTest, AHistoryMovedAsideIsToldInTheLanguage) {
  InterfaceLanguage language;
  QString notice;
  language.Set(QStringLiteral("de"), &notice);
  ASSERT_EQ(language.Speaking(), QStringLiteral("de")) << notice.toStdString();
  const QString path = DatabasePath();
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile text(data_.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  ASSERT_TRUE(QFile::link(text.fileName(), path));
  ProgressStore store;
  ASSERT_TRUE(store.Open(path));
  const QString told = store.SetAsideNotice();
  EXPECT_TRUE(told.contains(QStringLiteral("er ist ein symbolischer Link"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("aufbewahrt"))) << told.toStdString();
  EXPECT_FALSE(told.contains(QStringLiteral("cannot be used"))) << told.toStdString();
  language.Set(QStringLiteral("en"), &notice);
}

// Checks made in the series exercise while the window is open show at once: blank answers, then
// a new problem answered right, then that problem again, which is no first try.
TEST_F(ProgressWindowTest, FollowsEachCheckOfAnExerciseWhileOpen) {
  OpenProgress();
  Control<QPushButton>(program_.Window(kOhmiraIntro), QStringLiteral("Command1"))->click();
  Settle();
  FormWindow* series = program_.Window(kOhmiraSeries);
  ASSERT_NE(series, nullptr);
  const auto check = [&] {
    Control<QPushButton>(series, QStringLiteral("Command1"))->click();
    // The check is written on the history's thread; the window reads again when it lands.
    CaughtUp();
  };

  check();
  EXPECT_FALSE(InProgress<QLabel>("Notice")->isVisible());
  EXPECT_TRUE(InProgress<QChartView>("Chart")->isVisibleTo(Progress()));
  EXPECT_EQ(SummaryCells(),
            (std::vector<QStringList>{{"Series circuit", "1", "0.0 %", "0.0 %", "0.0 %"}}));

  Control<QPushButton>(series, QStringLiteral("Command2"))->click();  // Do Another Problem
  Settle();
  series = program_.Window(kOhmiraSeries);
  ASSERT_NE(series, nullptr);
  for (const testing::Answer& answer : testing::SeriesAnswers(program_.forms->CurrentProblem()))
    Control<QLineEdit>(series, QString::fromLatin1(answer.box))
        ->setText(testing::Exact(answer.expected));
  check();
  EXPECT_EQ(SummaryCells(),
            (std::vector<QStringList>{{"Series circuit", "2", "50.0 %", "50.0 %", "100.0 %"}}));
  check();  // the second try of the same problem
  EXPECT_EQ(SummaryCells(),
            (std::vector<QStringList>{{"Series circuit", "2", "50.0 %", "50.0 %", "100.0 %"}}));
  EXPECT_EQ(ChartSeries(), (std::vector<std::pair<QString, int>>{{"Series circuit", 2}}));
}

// A history written before the window opens, in the user's number settings (a decimal comma):
// one row per exercise done, the weak spots in their order, a line per exercise on the chart.
class ProgressCommaTest : public ProgressWindowTest {
 protected:
  ProgressCommaTest() : ProgressWindowTest(NumberSettings{",", "."}) {}
};

TEST_F(ProgressCommaTest, ShowsFiguresWeakSpotsAndChartOfWhatIsStored) {
  // Parallel: three problems, 2, 1 and 2 of 3 boxes right at the first try; box 1 (total
  // resistance) right in none of them, box 2 in two, box 3 in all.
  Record(Check(Circuit::Parallel, "p1", {false, true, true}));
  Record(Check(Circuit::Parallel, "p1", {true, true, true}));  // a second try: not counted
  Record(Check(Circuit::Parallel, "p2", {false, false, true}));
  Record(Check(Circuit::Parallel, "p3", {false, true, true}));
  // Series: one problem, 1 of 3 right.
  Record(Check(Circuit::Series, "s1", RightFirst(1, 3)));

  OpenProgress();
  EXPECT_EQ(SummaryCells(),
            (std::vector<QStringList>{{"Series circuit", "1", "33,3 %", "33,3 %", "33,3 %"},
                                      {"Parallel circuit", "3", "55,6 %", "55,6 %", "66,7 %"}}));
  // The causes, lowest rate first; a quantity always right at the first try is none.
  EXPECT_EQ(WeakSpotLines().join('|').toStdString(),
            "Total resistance (parallel): right at the first try in 0 of 3|"
            "Total current (parallel): right at the first try in 2 of 3");
  EXPECT_EQ(ChartSeries(),
            (std::vector<std::pair<QString, int>>{{"Series circuit", 1}, {"Parallel circuit", 3}}));
  EXPECT_TRUE(InProgress<QLabel>("Notice")->isHidden());
}

TEST_F(ProgressWindowTest, FewerThanThreeFirstTriesMakeNoWeakSpot) {
  Record(Check(Circuit::Series, "a", RightFirst(0, 13)));
  Record(Check(Circuit::Series, "b", RightFirst(0, 13)));
  OpenProgress();
  const QStringList lines = WeakSpotLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No weak spots yet"))) << lines[0].toStdString();
}

TEST_F(ProgressWindowTest, HistoryThatIsOffSaysWhyInWords) {
  // The data folder is a file, so nothing can be kept there.
  const QString notAFolder = data_.filePath(QStringLiteral("not-a-folder"));
  QFile file(notAFolder);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  UseDataFolder(notAFolder);

  OpenProgress();
  ASSERT_NE(Progress(), nullptr);
  const QString reason = history_->OffReason();
  ASSERT_FALSE(reason.isEmpty());
  auto* notice = InProgress<QLabel>("Notice");
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text(), QStringLiteral("Your checks are not being kept: ") + reason);
  for (const char* button : {"ExportCsv", "SaveReport", "ClearHistory"})
    EXPECT_FALSE(InProgress<QPushButton>(button)->isEnabled()) << button;
}

// Another program holds the history's write lock: the window opens at once, reading, then shows
// the figures with export and report, and says that new checks cannot be kept just now.
TEST_F(ProgressWindowTest, HistoryHeldByAnotherProgramIsShownAtOnceAndExported) {
  {
    ProgressStore store;  // written by another copy of the program
    ASSERT_TRUE(store.Open(DatabasePath()));
    for (int p = 0; p < 3; ++p)
      ASSERT_TRUE(store.Record(Check(Circuit::Parallel, "p" + std::to_string(p), RightFirst(p, 15)),
                               QDateTime::currentDateTimeUtc()));
  }
  QProcess holder;
  holder.start(
      QStringLiteral(OHMIRA_STORE_WRITER),
      {DatabasePath(), QStringLiteral("0"), QStringLiteral("k"), QStringLiteral("--lock")});
  ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
  ASSERT_EQ(holder.readLine().trimmed(), "locked");

  testing::Announcements announcements;
  ProgressItem()->trigger();
  ASSERT_NE(Progress(), nullptr);
  EXPECT_TRUE(Progress()->isVisible());
  EXPECT_EQ(Status(), kReading) << "the window waited for the history";
  WaitForReading();
  EXPECT_TRUE(Status().startsWith(QStringLiteral("New checks cannot be kept just now: ")))
      << Status().toStdString();
  // The line is said as it comes, and is its own name for a screen reader that Tabs back to it.
  EXPECT_EQ(InProgress<QLabel>("Outcome")->accessibleName(), Status());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        for (const QString& said : announcements.From(Progress()->objectName()))
          if (said.startsWith(QStringLiteral("New checks cannot be kept just now"))) return true;
        return false;
      },
      5000));
  EXPECT_TRUE(InProgress<QLabel>("Notice")->isHidden());
  EXPECT_EQ(SummaryCells().size(), 1u);
  EXPECT_TRUE(InProgress<QPushButton>("ExportCsv")->isEnabled());
  EXPECT_TRUE(InProgress<QPushButton>("SaveReport")->isEnabled());
  EXPECT_FALSE(InProgress<QPushButton>("ClearHistory")->isEnabled());

  const QString csv = saved_.filePath(QStringLiteral("held.csv"));
  program_.messages.saveTo = csv;
  InProgress<QPushButton>("ExportCsv")->click();
  WaitForWork();
  holder.kill();
  holder.waitForFinished();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << Status().toStdString();
  EXPECT_EQ(written.readAll().count("\r\n"), 4);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("3 checks exported to ")))
      << Status().toStdString();
}

// A long history is read with at most kMostLinePoints points a line: each line keeps its
// exercise's short name, and what a point stands for is said once under the chart.
TEST_F(ProgressWindowTest, LongHistorySaysOnceWhatAPointMeans) {
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(DatabasePath()));
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
    for (int p = 0; p < 2 * static_cast<int>(kMostLinePoints) + 10; ++p)
      ASSERT_TRUE(
          store.Record(Check(Circuit::Series, "s" + std::to_string(p), RightFirst(p % 14, 13)),
                       start.addSecs(60 * p)));
    ASSERT_TRUE(store.Record(Check(Circuit::Parallel, "p", RightFirst(3, 15)), start.addDays(1)));
  }
  OpenProgress();
  const auto series = ChartSeries();
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].first, QStringLiteral("Series circuit"));
  EXPECT_LE(series[0].second, static_cast<int>(kMostLinePoints));
  EXPECT_EQ(series[1], (std::pair<QString, int>{QStringLiteral("Parallel circuit"), 1}));
  EXPECT_EQ(InProgress<QLabel>("ChartNote")->text(),
            QStringLiteral("Each point is the mean of the first tries at several problems in a "
                           "row: 3 for the series circuit, 1 for the parallel circuit."));
  EXPECT_TRUE(InProgress<QLabel>("ChartNote")->isVisibleTo(Progress()));
}

// Every control is reached by Tab, and each tells a screen reader what it is.
TEST_F(ProgressWindowTest, TabReachesEveryControlAndEachHasAName) {
  Record(Check(Circuit::Series, "a", RightFirst(5, 13)));
  FormWindow* progress = OpenProgress();
  ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
  // The skills, and with them Practise, come after the figures.
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return InProgress<QPushButton>("Practise")->isVisible(); }, 20000));
  QStringList reached;
  for (int step = 0; step < 40; ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    if (!reached.contains(focused->objectName())) reached.append(focused->objectName());
    EXPECT_FALSE(Spoken(focused, QAccessible::Name).isEmpty())
        << focused->objectName().toStdString();
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  for (const char* control :
       {"Learner", "Summary", "WeakSpots", "SkillBar-series-resistance", "SkillBar-total-power",
        "Practise", "Chart", "ExportCsv", "SaveReport", "ClearHistory", "ClassReport", "Close"})
    EXPECT_TRUE(reached.contains(QString::fromLatin1(control))) << control;
  // The buttons in the order they stand in their row.
  EXPECT_LT(reached.indexOf(QStringLiteral("ClearHistory")),
            reached.indexOf(QStringLiteral("ClassReport")));
  EXPECT_EQ(reached.indexOf(QStringLiteral("ClassReport")) + 1,
            reached.indexOf(QStringLiteral("Close")));
}

// A history whose parallel total resistance is always wrong: that skill is at Practising, the
// others shown right are further on, and both Practise next and the main menu's Practise Next
// open the parallel exercise, which this run's own checks (none) would not have chosen.
class ProgressSkillsTest : public ProgressWindowTest {
 protected:
  void SetUp() override {
    ProgressWindowTest::SetUp();
    std::vector<bool> parallel(15, true);
    parallel[0] = false;  // RT
    for (const char* problem : {"1", "2"}) {
      Record(Check(Circuit::Series, std::string("s") + problem, std::vector<bool>(13, true)));
      Record(Check(Circuit::Parallel, std::string("p") + problem, parallel));
    }
  }
};

TEST_F(ProgressSkillsTest, ShowsEachSkillsLevelAndPractisesTheWeakOne) {
  FormWindow* progress = OpenProgress();
  ASSERT_NE(progress, nullptr);
  // The skills come after the figures.
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return !InProgress<QLabel>("SkillLevel-parallel-resistance")->text().isEmpty(); },
      20000));
  EXPECT_EQ(InProgress<QLabel>("SkillLevel-parallel-resistance")->text(), "Practising");
  EXPECT_EQ(InProgress<QLabel>("SkillsHeading")->text(), "Skills");
  auto* weak = InProgress<QProgressBar>("SkillBar-parallel-resistance");
  EXPECT_LT(weak->value(), 50);
  EXPECT_EQ(Spoken(weak, QAccessible::Name), "total resistance in parallel: Practising, mastery");
  EXPECT_GT(InProgress<QProgressBar>("SkillBar-series-resistance")->value(), 80);
  EXPECT_EQ(InProgress<QLabel>("SkillLevel-series-parallel-resistance")->text(), "Not started");
  EXPECT_EQ(InProgress<QProgressBar>("SkillBar-series-parallel-resistance")->value(), 0)
      << "a skill never started shows no more than one tried";
  EXPECT_NE(InProgress<QLabel>("SkillLevel-typing"), nullptr);
  const QString next = InProgress<QLabel>("PractiseNext")->text();
  EXPECT_TRUE(next.startsWith("Practise next: Parallel circuit")) << next.toStdString();
  EXPECT_TRUE(next.contains("total resistance in parallel")) << next.toStdString();
  // The line takes no focus: the button says it.
  EXPECT_EQ(Spoken(InProgress<QPushButton>("Practise"), QAccessible::Description), next);

  InProgress<QPushButton>("Practise")->click();
  Settle();
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(kParallel)));
  EXPECT_EQ(program_.forms->CurrentLevel(), Level::Classic);
  EXPECT_EQ(program_.Window(kOhmiraIntro), nullptr);
}

TEST_F(ProgressSkillsTest, PractiseNextOnTheMainMenuTakesTheHistorysSuggestion) {
  // The menu asks the history shortly after it opens; the answer comes on its own.
  FormWindow* menu = program_.Window(kOhmiraIntro);
  QTest::qWait(300);
  CaughtUp();
  Control<QAction>(menu, QStringLiteral("PractiseNext"))->trigger();
  Settle();
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(kParallel)));
}

// On each screen (1024 x 600 to 1920 x 1080, each in its own run) the window opens within the
// screen's free area, its figures scrolling inside it where they need more room, every button in
// view, and each control Tab reaches is brought into view.
TEST_F(ProgressWindowTest, FitsOnAnyScreenWithItsButtonsInView) {
  // Three problems of each exercise: five weak spots, and below them the chart.
  for (const char* problem : {"1", "2", "3"}) {
    Record(Check(Circuit::Series, std::string("s") + problem, RightFirst(5, 13)));
    Record(Check(Circuit::Parallel, std::string("p") + problem, RightFirst(5, 15)));
    Record(Check(Circuit::SeriesParallel, std::string("c") + problem, RightFirst(5, 15)));
  }
  FormWindow* progress = OpenProgress();
  ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
  Settle();
  const QRect free = progress->screen()->availableGeometry();
  EXPECT_TRUE(free.contains(progress->frameGeometry()))
      << progress->frameGeometry().width() << "x" << progress->frameGeometry().height() << " on "
      << free.width() << "x" << free.height();
  for (const char* name : {"ExportCsv", "SaveReport", "ClearHistory", "ClassReport", "Close"}) {
    auto* button = InProgress<QPushButton>(name);
    const QRect at(button->mapTo(progress, QPoint(0, 0)), button->size());
    EXPECT_TRUE(progress->rect().contains(at)) << name;
  }
  auto* area = InProgress<QScrollArea>("FiguresArea");
  if (free.height() <= 600) {
    // Three exercises and every skill are more than a window on a screen 600 high holds.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
  }
  QWidget* practise = InProgress<QPushButton>("Practise");
  ASSERT_TRUE(QTest::qWaitFor([practise] { return practise->isVisible(); }, 20000));
  Settle();

  // Round the whole chain, from the summary, several times: each control is in view as it takes
  // the focus, wholly where it fits (the chart may be higher than the view).
  QStringList reached;
  for (int step = 0; step < 60; ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    reached.append(focused->objectName());
    const bool inFigures = area->widget()->isAncestorOf(focused);
    QWidget* view = inFigures ? area->viewport() : static_cast<QWidget*>(progress);
    const QRect shown(focused->mapTo(view, QPoint(0, 0)), focused->size());
    if (shown.height() <= view->height())
      EXPECT_TRUE(view->rect().contains(shown)) << focused->objectName().toStdString();
    else
      EXPECT_EQ(shown.top(), 0) << focused->objectName().toStdString();
    QTest::keyClick(focused, Qt::Key_Tab);
    Settle();
  }
  for (const char* control :
       {"Learner", "Summary", "Chart", "SkillBar-total-power", "Practise", "Close", "Outcome"})
    EXPECT_TRUE(reached.contains(QString::fromLatin1(control))) << control;
  // The status line, empty, still tells a screen reader what it is.
  auto* outcome = InProgress<QLabel>("Outcome");
  if (outcome->text().isEmpty())
    EXPECT_EQ(outcome->accessibleName(), QStringLiteral("Status line: nothing new"));
  else
    EXPECT_EQ(outcome->accessibleName(), outcome->text());
}

// Maximised or at its own size, on each screen in its own run: the buttons sit at the bottom of
// the window, only the status line below them, and keep that place with the figures shown, with
// an outcome told on the status line while its bar moves, and in the empty window that Clear
// History leaves, whose notice is read from the top.
class ProgressButtonsTest : public ProgressWindowTest,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(ProgressButtonsTest, SitAtTheBottomWhateverTheWindowShows) {
  const bool maximised = GetParam();
  Record(Check(Circuit::Series, "s", RightFirst(5, 13)));
  Record(Check(Circuit::Parallel, "p", RightFirst(9, 15)));
  FormWindow* progress = OpenProgress();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(progress));
  const QRect free = progress->screen()->availableGeometry();
  if (maximised) {
    progress->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return progress->frameGeometry().height() >= free.height() - 1; }, 5000));
  }
  Settle();
  auto* close = InProgress<QPushButton>("Close");
  auto* outcome = InProgress<QLabel>("Outcome");
  const QLayout* layout = progress->Client()->layout();
  const int statusRoom = layout->spacing() + outcome->height() + layout->contentsMargins().bottom();
  // How far down the button row is, once it is checked to be at the bottom.
  const auto rowAt = [&](const char* when) {
    SCOPED_TRACE(when);
    const int top = close->mapTo(progress, QPoint(0, 0)).y();
    EXPECT_LE(progress->height() - (top + close->height()), statusRoom)
        << "Close at " << top << " in a window " << progress->height() << " high";
    for (const char* name : {"ExportCsv", "SaveReport", "ClearHistory", "ClassReport"})
      EXPECT_EQ(InProgress<QWidget>(name)->mapTo(progress, QPoint(0, 0)).y(), top) << name;
    return top;
  };
  const int withFigures = rowAt("with the figures");

  // An export under way: its bar moves beside a line long enough to wrap. The layout is looked
  // at before the export's end is heard.
  program_.messages.saveTo = saved_.filePath(
      QStringLiteral("a folder with a long name, long enough to wrap on the status line, "
                     "even on a wide screen that has room for a great deal of text.csv"));
  InProgress<QPushButton>("ExportCsv")->click();
  ASSERT_TRUE(InProgress<QProgressBar>("Busy")->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(rowAt("while exporting"), withFigures);
  WaitForWork();
  Settle();
  EXPECT_EQ(rowAt("with the export's outcome"), withFigures);

  program_.messages.answer = true;
  InProgress<QPushButton>("ClearHistory")->click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Status().startsWith("The old history"); }, 20000));
  CaughtUp();
  auto* notice = InProgress<QLabel>("Notice");
  ASSERT_TRUE(notice->isVisible());
  EXPECT_EQ(rowAt("after Clear History"), withFigures);
  // The notice takes the room its words need, under the learner's name, not the middle of the
  // window.
  EXPECT_LE(notice->height(), notice->heightForWidth(notice->width()));
  EXPECT_LT(notice->mapTo(progress, QPoint(0, 0)).y(),
            InProgress<QWidget>("Learner")->mapTo(progress, QPoint(0, 0)).y() + 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgressButtonsTest, ::testing::Values(false, true),
                         [](const auto& tested) {
                           return std::string(tested.param ? "Maximised" : "OwnSize");
                         });

// The time axis spans the data and a small margin: 18:24 to 18:41 is shown from 18:23 to 18:42,
// not over hours.
TEST(ProgressChartTest, FitsTheTimeAxisToTheData) {
  ProgressFigures figures;
  const QDateTime first =
      QDateTime::fromString(QStringLiteral("2026-12-20T18:24:00Z"), Qt::ISODate);
  figures.checks = 2;
  figures.firstTries = {{Circuit::Series, first, 0.5},
                        {Circuit::Series, first.addSecs(17 * 60), 1}};
  std::unique_ptr<QChart> chart(NewProgressChart(figures));
  auto* axis = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->min().toUTC(), first.addSecs(-60));
  EXPECT_EQ(axis->max().toUTC(), first.addSecs(18 * 60));
  // A lone check: five minutes either side.
  figures.firstTries.resize(1);
  chart.reset(NewProgressChart(figures));
  axis = qobject_cast<QDateTimeAxis*>(chart->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->min().toUTC(), first.addSecs(-300));
  EXPECT_EQ(axis->max().toUTC(), first.addSecs(300));
}

// A long history is drawn as means of runs of consecutive first tries, never more points than
// asked for; the other exercises' tries stay out of the line.
TEST(ExerciseLineTest, GroupsALongHistoryIntoMeansOfRuns) {
  struct Row {
    const char* name;
    std::size_t tries, mostPoints, points, perPoint;
  };
  const Row rows[] = {
      {"one try", 1, 250, 1, 1},        {"as many as points", 250, 250, 250, 1},
      {"one more", 251, 250, 126, 2},   {"many", 7500, 250, 250, 30},
      {"uneven last run", 10, 4, 4, 3},
  };
  const QDateTime start =
      QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgressFigures figures;
    for (std::size_t i = 0; i < row.tries; ++i) {
      figures.firstTries.push_back(
          {Circuit::Parallel, start.addSecs(60 * static_cast<int>(i)), i % 2 == 0 ? 0.0 : 1.0});
      figures.firstTries.push_back({Circuit::Series, start.addSecs(60 * static_cast<int>(i)), 0.5});
    }
    std::size_t perPoint = 0;
    const std::vector<ChartPoint> line =
        ExerciseLine(figures, Circuit::Parallel, row.mostPoints, &perPoint);
    EXPECT_EQ(line.size(), row.points);
    EXPECT_EQ(perPoint, row.perPoint);
  }

  // Scores 0, 1, 0 | 1, 0: the mean of each run, at the middle of its times.
  ProgressFigures five;
  for (int i = 0; i < 5; ++i)
    five.firstTries.push_back({Circuit::Parallel, start.addSecs(60 * i), i % 2 == 0 ? 0.0 : 1.0});
  const std::vector<ChartPoint> line = ExerciseLine(five, Circuit::Parallel, 2, nullptr);
  ASSERT_EQ(line.size(), 2u);
  EXPECT_DOUBLE_EQ(line[0].score, 1.0 / 3);
  EXPECT_EQ(line[0].at, start.addSecs(60));
  EXPECT_DOUBLE_EQ(line[1].score, 0.5);
  EXPECT_EQ(line[1].at, start.addSecs(210));
}

// ----- Export, report and clear -----

TEST_F(ProgressWindowTest, ExportsTheCsvWhereTheDialogSays) {
  Record(Check(Circuit::Series, "a", RightFirst(13, 13)));
  Record(Check(Circuit::Parallel, "b", RightFirst(2, 15)));
  OpenProgress();
  auto& messages = program_.messages;
  struct Row {
    const char* name;
    QString saveTo;
    bool written;
    bool complains;
  };
  const Row rows[] = {
      {"cancelled", QString(), false, false},
      {"written", saved_.filePath(QStringLiteral("progress.csv")), true, false},
      {"folder missing", saved_.filePath(QStringLiteral("no/such/folder/progress.csv")), false,
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.shown.clear();
    messages.saves.clear();
    messages.saveTo = row.saveTo;
    InProgress<QPushButton>("ExportCsv")->click();
    ASSERT_EQ(messages.saves.size(), 1u);
    if (!row.saveTo.isEmpty()) {
      // The click returns while the file is written on its own thread, a bar moving meanwhile.
      EXPECT_TRUE(InProgress<QProgressBar>("Busy")->isVisible());
      EXPECT_FALSE(InProgress<QPushButton>("ExportCsv")->isEnabled());
      EXPECT_TRUE(Status().startsWith(QStringLiteral("Exporting the history to ")));
    }
    WaitForWork();
    EXPECT_TRUE(InProgress<QPushButton>("ExportCsv")->isEnabled());
    EXPECT_TRUE(messages.saves[0].suggested.endsWith(QStringLiteral(".csv")));
    EXPECT_EQ(QFileInfo::exists(row.saveTo), row.written);
    // A fault is told on the window's own line, never in a box.
    EXPECT_TRUE(messages.shown.empty());
    if (row.complains) {
      auto* outcome = InProgress<QLabel>("Outcome");
      EXPECT_TRUE(outcome->isVisible());
      EXPECT_TRUE(outcome->text().contains(QDir::toNativeSeparators(row.saveTo)))
          << outcome->text().toStdString();
    }
    if (row.written) {
      QFile csv(row.saveTo);
      ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
      const QList<QByteArray> lines = csv.readAll().split('\n');
      EXPECT_TRUE(
          lines[0].startsWith("checked_at,exercise,problem,attempt,right,boxes,score,"
                              "solution_seen"));
      EXPECT_TRUE(lines[1].contains(",series,1,1,13,13,")) << lines[1].toStdString();
      EXPECT_TRUE(lines[2].contains(",parallel,2,1,2,15,")) << lines[2].toStdString();
      EXPECT_TRUE(InProgress<QLabel>("Outcome")->text().contains(QStringLiteral("2 checks")));
    }
  }
}

// The learner's name is kept in the history: it comes back in a new window, goes into every
// export's rows and survives Clear History.
TEST_F(ProgressWindowTest, KeepsWhoseHistoryItIs) {
  Record(Check(Circuit::Series, "a", RightFirst(13, 13)));
  OpenProgress();
  auto* learner = InProgress<QLineEdit>("Learner");
  EXPECT_TRUE(learner->text().isEmpty());
  learner->setFocus();
  QTest::keyClicks(learner, QStringLiteral("  Ada, Lovelace "));
  QTest::keyClick(learner, Qt::Key_Return);
  CaughtUp();
  program_.forms->Unload(QString::fromLatin1(window_names::kProgress));
  Settle();
  OpenProgress();
  EXPECT_EQ(InProgress<QLineEdit>("Learner")->text(), QStringLiteral("Ada, Lovelace"));

  const QString path = saved_.filePath(QStringLiteral("named.csv"));
  program_.messages.saveTo = path;
  InProgress<QPushButton>("ExportCsv")->click();
  WaitForWork();
  QFile csv(path);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = csv.readAll().split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains(",learner")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].contains("\"Ada, Lovelace\"")) << lines[1].toStdString();

  program_.messages.answer = true;
  InProgress<QPushButton>("ClearHistory")->click();
  CaughtUp();
  CaughtUp();
  program_.forms->Unload(QString::fromLatin1(window_names::kProgress));
  Settle();
  OpenProgress();
  EXPECT_EQ(InProgress<QLineEdit>("Learner")->text(), QStringLiteral("Ada, Lovelace"));
}

// The report is one PDF page; drawn as a picture, the chart's line for the series circuit shows.
TEST_F(ProgressWindowTest, SavesAOnePageReportWithItsChart) {
  // A problem a day, so that the line runs across the chart.
  const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-6);
  {
    ProgressStore store;  // written as another copy of the program would
    ASSERT_TRUE(store.Open(DatabasePath()));
    for (int p = 0; p < 6; ++p)
      ASSERT_TRUE(
          store.Record(Check(Circuit::Series, "s" + std::to_string(p), RightFirst(4 + p, 13)),
                       start.addDays(p)));
  }
  OpenProgress();
  const QString pdf = saved_.filePath(QStringLiteral("report.pdf"));
  program_.messages.saveTo = pdf;
  InProgress<QPushButton>("SaveReport")->click();
  WaitForWork();
  EXPECT_TRUE(program_.messages.shown.empty());
  ASSERT_TRUE(QFileInfo::exists(pdf));

  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
      << infoText.toStdString();

  // Its words: the summary's figures and the weak spots as the window shows them.
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished());
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  for (const QString& figure : {QStringLiteral("Series circuit"), QStringLiteral("50.0 %"),
                                QStringLiteral("69.2 %"), QStringLiteral("6 checks of 6 problems")})
    EXPECT_TRUE(words.contains(figure)) << figure.toStdString() << " in " << words.toStdString();
  const QStringList spots = WeakSpotLines();
  ASSERT_FALSE(spots.isEmpty());
  // The causes, as the window lists them.
  EXPECT_TRUE(spots[0].contains(QStringLiteral(" (series): right at the first try in ")))
      << spots[0].toStdString();
  for (const QString& spot : spots)
    EXPECT_TRUE(words.contains(spot)) << spot.toStdString() << " in " << words.toStdString();

  const QString png = saved_.filePath(QStringLiteral("report"));
  QProcess draw;
  draw.start(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), pdf, png});
  ASSERT_TRUE(draw.waitForFinished());
  QImage page(png + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  int seriesBlue = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (qAbs(c.red() - 0) < 40 && qAbs(c.green() - 114) < 40 && qAbs(c.blue() - 178) < 40)
        ++seriesBlue;
    }
  EXPECT_GT(seriesBlue, 100) << "the series circuit's line";

  // A file that cannot be written is told, and nothing is left behind.
  program_.messages.saveTo = saved_.filePath(QStringLiteral("no/such/folder/report.pdf"));
  InProgress<QPushButton>("SaveReport")->click();
  WaitForWork();
  EXPECT_TRUE(program_.messages.shown.empty());
  EXPECT_TRUE(InProgress<QLabel>("Outcome")->text().startsWith(
      QStringLiteral("The report could not be saved: ")));
  EXPECT_FALSE(QFileInfo::exists(program_.messages.saveTo));
}

// The weak spots by cause, the same in the window and in the report: a misconception counted
// per problem, and a quantity whose wrong box was not one worked from earlier wrong answers.
TEST_F(ProgressWindowTest, ListsTheWeakSpotsByCauseAlikeInTheWindowAndTheReport) {
  const Problem problem = {115, 1000, 2200, 3300, 4700, 0};
  // The answers typed as `change` leaves the right ones.
  const auto worked = [&](Circuit circuit, const std::string& key,
                          const std::function<void(std::vector<double>&)>& change) {
    std::vector<double> values = ExpectedValues(circuit, problem);
    change(values);
    std::vector<std::string> typed;
    for (double value : values) typed.push_back(QString::number(value, 'g', 10).toStdString());
    CheckRecord check = MakeCheckRecord(circuit, problem, typed, NumberSettings{}, "###.# %");
    check.problemKey = key;
    return check;
  };
  // The total resistance as if in series, and the total current and power worked from it.
  const auto seriesSum = [&](std::vector<double>& values) {
    values[0] = problem.R1 + problem.R2 + problem.R3 + problem.R4;
    values[1] = problem.SourceV / values[0];
    values[2] = problem.SourceV * values[1];
  };
  const auto right = [](std::vector<double>&) {};
  for (const char* key : {"p1", "p2", "p3"}) Record(worked(Circuit::Parallel, key, seriesSum));
  Record(worked(Circuit::Parallel, "p4", right));
  OpenProgress();
  const QStringList spots = WeakSpotLines();
  EXPECT_EQ(spots.join('|').toStdString(),
            "Parallel resistances added as if in series: 3 of 4 parallel problems|"
            "Total resistance (parallel): right at the first try in 1 of 4");

  const QString pdf = saved_.filePath(QStringLiteral("causes.pdf"));
  program_.messages.saveTo = pdf;
  InProgress<QPushButton>("SaveReport")->click();
  WaitForWork();
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished()) << "pdftotext (poppler-utils) is needed";
  QStringList lines;
  for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
    if (spots.contains(line.trimmed())) lines.append(line.trimmed());
  EXPECT_EQ(lines.join('|').toStdString(), spots.join('|').toStdString())
      << "in the report, in the window's order";
}

// Clear History asks first; a yes moves the file aside, keeping every check in it, and the
// window then shows an empty history.
TEST_F(ProgressWindowTest, ClearHistoryAsksFirstAndMovesTheFileAside) {
  Record(Check(Circuit::SeriesParallel, "c", RightFirst(7, 15)));
  OpenProgress();
  const QString database = DatabasePath();
  const QDir folder = QFileInfo(database).dir();
  const auto setAside = [&] {
    return folder.entryList({QFileInfo(database).fileName() + QStringLiteral(".cleared-*")},
                            QDir::Files);
  };
  auto& messages = program_.messages;

  messages.answer = false;
  InProgress<QPushButton>("ClearHistory")->click();
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_TRUE(messages.asked[0].text.contains(QStringLiteral("1 check?")));
  EXPECT_TRUE(setAside().isEmpty());
  EXPECT_EQ(SummaryCells().size(), 1u);

  messages.answer = true;
  InProgress<QPushButton>("ClearHistory")->click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Status().startsWith("The old history"); }, 20000));
  CaughtUp();  // and the reading after it
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_TRUE(messages.shown.empty());
  // The main file is the shortest of the names set aside; its -wal and -shm go with it.
  QStringList aside = setAside();
  ASSERT_FALSE(aside.isEmpty());
  std::sort(aside.begin(), aside.end(),
            [](const QString& a, const QString& b) { return a.size() < b.size(); });
  EXPECT_TRUE(InProgress<QLabel>("Notice")->isVisible());
  EXPECT_TRUE(InProgress<QLabel>("Outcome")->text().contains(aside[0]))
      << InProgress<QLabel>("Outcome")->text().toStdString();

  // The moved file still holds the check.
  ProgressStore old;
  ASSERT_TRUE(old.Open(folder.filePath(aside[0])));
  EXPECT_EQ(old.Checks().size(), 1u);
}

// ----- For a screen reader -----

// Each figure is said with its exercise and heading, the chart with its trend, the weak-spot
// list with its current spot as it takes the focus; Escape closes the window.
TEST_F(ProgressWindowTest, AScreenReaderHearsWhoseFiguresAndTheTrend) {
  Record(Check(Circuit::Series, "a", RightFirst(5, 13)));
  Record(Check(Circuit::Series, "b", RightFirst(8, 13)));
  Record(Check(Circuit::Series, "c", RightFirst(11, 13)));
  Record(Check(Circuit::Parallel, "d", RightFirst(6, 15)));
  FormWindow* progress = OpenProgress();
  ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
  auto* table = InProgress<QTableWidget>("Summary");
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->rowCount(), 1);
  const QString cell = table->item(0, 0)->data(Qt::AccessibleTextRole).toString();
  EXPECT_TRUE(cell.startsWith(table->verticalHeaderItem(0)->text() + QStringLiteral(", ")))
      << cell.toStdString();
  EXPECT_TRUE(cell.endsWith(QStringLiteral(": ") + table->item(0, 0)->text()))
      << cell.toStdString();
  EXPECT_TRUE(Spoken(InProgress<QWidget>("Chart"), QAccessible::Description)
                  .startsWith(QStringLiteral("series first tries rose from 38 to 85 percent over 3 "
                                             "problems; parallel first try: 40 percent over 1 "
                                             "problem; ")));

  auto* spots = InProgress<QListWidget>("WeakSpots");
  ASSERT_NE(spots, nullptr);
  spots->setCurrentRow(-1);
  spots->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([spots] { return spots->currentRow() == 0; }, 2000));

  QTest::keyClick(spots, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Progress(), nullptr);
}

}  // namespace
}  // namespace ohmira
