// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's side of the history: Forms holds the loaded module's recorder, and every
// "Check Answers" is kept through it, whatever becomes of the write.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "app/history_loader.h"
#include "app/program_names.h"
#include "engine/marking.h"
#include "history/progress_store.h"
#include "shell/form_window.h"
#include "shell/window_names.h"
#include "tests/exercises/exercise_answers.h"
#include "tests/history/tmpfs.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::TestProgram;

class HistoryWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    SetProgramNames();  // as main() does, which names the data folder
  }
  void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

  // The program with the history loaded from `module`; the notices go to its message boxes.
  void Start(const QString& module = QStringLiteral(OHMIRA_HISTORY_MODULE)) {
    history_ =
        std::make_unique<HistoryLoader>(std::vector<QString>{module}, [this](const QString& line) {
          program_.messages.Show(nullptr, line, QStringLiteral("Progress"),
                                 MessageBoxes::Icon::Exclamation);
        });
    program_.forms->SetHistory(history_.get());
    program_.Show(window_names::kOhmiraSeries);
  }
  FormWindow* Series() const { return program_.Window(window_names::kOhmiraSeries); }
  void Click(const char* button) {
    QTest::mouseClick(Control<QPushButton>(Series(), QString::fromLatin1(button)), Qt::LeftButton);
    testing::Settle();
  }
  QString Score() const { return Control<QLineEdit>(Series(), QStringLiteral("Scorebox"))->text(); }

  QTemporaryDir data_;
  // The program goes before the history it uses.
  std::unique_ptr<HistoryLoader> history_;
  TestProgram program_;
};

TEST_F(HistoryWiringTest, EveryCheckIsKeptWithItsProblemAndAttempt) {
  Start();
  // Four boxes right at the second try, after the worked solution was seen.
  Click("Command1");
  program_.forms->SetWorkedSolutionSeen();
  const testing::Answers answers = testing::SeriesAnswers(program_.forms->CurrentProblem());
  for (std::size_t i = 0; i < 4; ++i)
    Control<QLineEdit>(Series(), QString::fromLatin1(answers[i].box))
        ->setText(testing::Exact(answers[i].expected));
  Click("Command1");
  const QString scoreShown = Score();
  Click("Command2");  // another problem
  Click("Command1");
  ASSERT_TRUE(program_.messages.shown.empty()) << program_.messages.shown[0].text.toStdString();

  ProgressStore store;
  ASSERT_TRUE(store.Open(data_.filePath(QStringLiteral("Ohmira/progress.sqlite"))));
  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ((std::vector<int>{checks[0].problem, checks[1].problem, checks[2].problem}),
            (std::vector<int>{1, 1, 2}));
  EXPECT_EQ((std::vector<int>{checks[0].attempt, checks[1].attempt, checks[2].attempt}),
            (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(
      (std::vector<bool>{checks[0].solutionSeen, checks[1].solutionSeen, checks[2].solutionSeen}),
      (std::vector<bool>{false, true, false}));
  EXPECT_EQ(checks[1].right, 4);
  EXPECT_EQ(checks[1].boxes, 13);
  EXPECT_EQ(checks[1].score, scoreShown.toStdString());
  const std::vector<CheckedBox> boxes = store.Boxes(checks[1].id);
  ASSERT_EQ(boxes.size(), 13u);
  EXPECT_EQ(boxes[0].typed, testing::Exact(answers[0].expected).toStdString());
  EXPECT_EQ(boxes[0].read, answers[0].expected);
  EXPECT_TRUE(boxes[3].right);
  EXPECT_FALSE(boxes[4].right);
}

TEST_F(HistoryWiringTest, HistoryThatCannotBeKeptLeavesTheScoreAndSaysSoOnce) {
  enum class Module { Real, Missing, NotALibrary };
  struct Case {
    const char* name;
    Module module;
  };
  for (const Case& row :
       {Case{"data folder is a file", Module::Real}, Case{"module missing", Module::Missing},
        Case{"module that is no library", Module::NotALibrary}}) {
    SCOPED_TRACE(row.name);
    TestProgram program;
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
    QString module = QStringLiteral(OHMIRA_HISTORY_MODULE);
    if (row.module != Module::Real) module = dir.filePath(QStringLiteral("libohmira_history.so"));
    if (row.module == Module::NotALibrary) {
      QFile junk(module);
      ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
      junk.write("not a shared library");
    }
    HistoryLoader history({module}, [&program](const QString& line) {
      program.messages.Show(nullptr, line, QStringLiteral("Progress"),
                            MessageBoxes::Icon::Exclamation);
    });
    program.forms->SetHistory(&history);
    program.Show(window_names::kOhmiraSeries);
    FormWindow* series = program.Window(window_names::kOhmiraSeries);
    for (int i = 0; i < 2; ++i) {
      QTest::mouseClick(Control<QPushButton>(series, QStringLiteral("Command1")), Qt::LeftButton);
      // Marked and scored as ever: nothing right of 13 boxes.
      EXPECT_EQ(Control<QLineEdit>(series, QStringLiteral("Scorebox"))->text().toStdString(),
                ScoreText(0, 13, "###.# %", program.forms->Settings()));
    }
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_FALSE(program.messages.shown[0].text.contains(QLatin1Char('\n')));
    EXPECT_FALSE(history.HistoryOn());
    EXPECT_EQ(history.OffReason(), program.messages.shown[0].text);
    program.forms->EndProgram();
  }
}

TEST_F(HistoryWiringTest, FullDiskIsToldOncePerRun) {
  const QString folder = data_.filePath(QStringLiteral("small"));
  testing::Tmpfs small(folder, "size=512k");
  if (!small.Mounted())
    GTEST_SKIP() << "a full disk needs a small tmpfs, which only root may mount, and this run "
                    "cannot";
  qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
  Start();
  Click("Command1");
  ASSERT_TRUE(program_.messages.shown.empty());
  // The disk fills up after the first check.
  QFile filler(folder + QStringLiteral("/filler"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  const QByteArray block(64 * 1024, 'x');
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  filler.close();
  auto* first = Control<QLineEdit>(Series(), QStringLiteral("Text1"));
  first->setMaxLength(1 << 20);
  first->setText(QString(200000, QLatin1Char('7')));
  for (int i = 0; i < 2; ++i) {
    Click("Command1");
    EXPECT_EQ(Score().toStdString(), ScoreText(0, 13, "###.# %", program_.forms->Settings()));
  }
  ASSERT_EQ(program_.messages.shown.size(), 1u);
  EXPECT_TRUE(program_.messages.shown[0].text.contains(QStringLiteral("full")))
      << program_.messages.shown[0].text.toStdString();
  QFile::remove(filler.fileName());
  ProgressStore store;
  ASSERT_TRUE(store.Open(folder + QStringLiteral("/Ohmira/progress.sqlite")));
  EXPECT_EQ(store.Checks().size(), 1u);
}

TEST_F(HistoryWiringTest, ProgressWindowFromTheModuleIsTheProgramsOwnKind) {
  Start();
  program_.Show(window_names::kProgress);
  FormWindow* progress = program_.Window(window_names::kProgress);
  ASSERT_NE(progress, nullptr);
  // One FormWindow class in the process: the module's window derives from the program's.
  EXPECT_EQ(progress->metaObject()->superClass(), &FormWindow::staticMetaObject);
  EXPECT_EQ(qobject_cast<FormWindow*>(static_cast<QObject*>(progress)), progress);
}

// The history's module loads the Progress window's, with Qt Charts, only when that window opens;
// without it the history still keeps every check, and the window's absence is told in one line.
TEST_F(HistoryWiringTest, HistoryWithoutTheWindowsModuleKeepsChecksAndSaysWhyNoWindow) {
  QTemporaryDir alone;
  const QString module = alone.filePath(QStringLiteral("libohmira_history.so"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(OHMIRA_HISTORY_MODULE), module));
  Start(module);
  Click("Command1");
  EXPECT_TRUE(history_->HistoryOn());
  EXPECT_TRUE(program_.messages.shown.empty());

  program_.Show(window_names::kProgress);
  EXPECT_EQ(program_.Window(window_names::kProgress), nullptr);
  ASSERT_EQ(program_.messages.shown.size(), 1u);
  EXPECT_TRUE(program_.messages.shown[0].text.contains(QStringLiteral("libohmira_progress.so")))
      << program_.messages.shown[0].text.toStdString();
  ProgressStore store;
  ASSERT_TRUE(store.Open(data_.filePath(QStringLiteral("Ohmira/progress.sqlite"))));
  EXPECT_EQ(store.Checks().size(), 1u);
}

}  // namespace
}  // namespace ohmira
