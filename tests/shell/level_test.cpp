// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu's Level submenu, as a teacher uses it: the choice is kept between runs in the
// program's data folder, and every draw, code and check after it is at that level.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cause_catalogue.h"
#include "engine/check_record.h"
#include "engine/levels.h"
#include "engine/practice_plan.h"
#include "engine/problem_code.h"
#include "shell/announcer.h"
#include "shell/spoken_keys.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::Settle;
using testing::TestProgram;

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    saved_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

  // Where the choice is kept: beside the history, in the program's folder of the data folder.
  QString KeptFile() const {
    const QString organisation = QCoreApplication::organizationName();
    return data_.path() + QLatin1Char('/') +
           (organisation.isEmpty() ? QString() : organisation + QLatin1Char('/')) +
           QCoreApplication::applicationName() + QStringLiteral("/level");
  }
  void Keep(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(KeptFile()).path()));
    QFile file(KeptFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Opens the main menu's File menu with the mouse and gives the checked level item's name.
  static QString CheckedLevel(TestProgram& program) {
    program.Show(window_names::kOhmiraIntro);
    FormWindow* menu = program.Window(window_names::kOhmiraIntro);
    auto* file = Control<QMenu>(menu, QStringLiteral("File"));
    if (file == nullptr) return {};
    QTest::mouseClick(menu->menuBar(), Qt::LeftButton, {},
                      menu->menuBar()->actionGeometry(file->menuAction()).center());
    QString checked;
    for (QAction* item : Control<QMenu>(menu, QStringLiteral("Level"))->actions())
      if (item->isChecked()) checked += item->objectName();
    file->hide();
    return checked;
  }

  QTemporaryDir data_;
  QByteArray saved_;
};

// Classic until a level is chosen; the choice survives into a new run, and the next exercise is
// drawn at it, with the level in its code and its check.
TEST_F(LevelTest, TheKeptChoiceSurvivesANewRun) {
  {
    TestProgram first;
    EXPECT_EQ(CheckedLevel(first), QStringLiteral("LevelClassic"));
    FormWindow* menu = first.Window(window_names::kOhmiraIntro);
    QAction* standard = Control<QAction>(menu, QStringLiteral("LevelStandard"));
    EXPECT_EQ(standard->text(), QStringLiteral("S&tandard"));
    standard->trigger();
    EXPECT_EQ(CheckedLevel(first), QStringLiteral("LevelStandard"));
    // The menu closes with nothing on screen to tell the choice: it is said, once the window is
    // active.
    menu->show();
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    Announcer& announcer = Announcer::Of(menu);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return announcer.accessibleName().endsWith(QStringLiteral("Level: Standard.")); },
        3000))
        << announcer.accessibleName().toStdString();
  }
  QFile kept(KeptFile());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("Standard\n"));

  TestProgram second;
  EXPECT_EQ(CheckedLevel(second), QStringLiteral("LevelStandard"));
  QTest::mouseClick(Control<QPushButton>(second.Window(window_names::kOhmiraIntro), "Command1"),
                    Qt::LeftButton);
  Settle();
  EXPECT_EQ(second.forms->CurrentLevel(), Level::Standard);
  const ProblemCodeReading code = ReadProblemCode(second.forms->CurrentProblemCode());
  ASSERT_TRUE(code.code.has_value()) << code.error;
  EXPECT_EQ(code.code->level, Level::Standard);
  QTest::mouseClick(Control<QPushButton>(second.Window(window_names::kOhmiraSeries), "Command1"),
                    Qt::LeftButton);
  ASSERT_TRUE(second.forms->LastCheck().has_value());
  EXPECT_EQ(second.forms->LastCheck()->level, Level::Standard);
}

// A Starter draw takes every value from the Starter lists, in every exercise, and the given
// values keep their usual form.
TEST_F(LevelTest, AStarterDrawTakesItsValuesFromTheStarterSet) {
  Keep("Starter\n");
  TestProgram program;
  const auto resistances = LevelResistances(Level::Starter);
  const auto sources = LevelSources(Level::Starter);
  for (const char* exercise :
       {window_names::kOhmiraSeries, window_names::kParallel, window_names::kCombined}) {
    for (int draw = 0; draw < 20; ++draw) {
      program.forms->Unload(QString::fromLatin1(exercise));
      program.Show(exercise);
      const Problem& p = program.forms->CurrentProblem();
      SCOPED_TRACE(std::string(exercise) + " draw " + std::to_string(draw));
      EXPECT_EQ(program.forms->CurrentLevel(), Level::Starter);
      EXPECT_NE(std::find(sources.begin(), sources.end(), p.SourceV), sources.end()) << p.SourceV;
      for (double r : {p.R1, p.R2, p.R3, p.R4})
        EXPECT_NE(std::find(resistances.begin(), resistances.end(), r), resistances.end()) << r;
      if (exercise == window_names::kOhmiraSeries) {
        EXPECT_NE(std::find(resistances.begin(), resistances.end(), double{p.R5}),
                  resistances.end())
            << p.R5;
        // "4,700 Ohms", "9 Volts"
        const int r1 = static_cast<int>(p.R1);
        const QString ohms =
            QStringLiteral("%1,%2 Ohms").arg(r1 / 1000).arg(r1 % 1000, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(Control<QLineEdit>(program.Window(exercise), "R1")->text(), ohms);
        EXPECT_EQ(Control<QLineEdit>(program.Window(exercise), "TV1")->text(),
                  QStringLiteral("%1 Volts").arg(p.SourceV));
      }
    }
  }
  Settle();
}

// A kept text that is no level, or a symlink where the file should be, gives Classic; a choice
// made then does not write through the symlink.
TEST_F(LevelTest, AKeptTextThatIsNoLevelGivesClassic) {
  Keep("Expert\n");
  {
    TestProgram program;
    EXPECT_EQ(program.forms->ChosenLevel(), Level::Classic);
  }
  ASSERT_TRUE(QFile::remove(KeptFile()));
  const QString target = data_.path() + QStringLiteral("/elsewhere");
  {
    QFile other(target);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("Advanced\n");
  }
  ASSERT_TRUE(QFile::link(target, KeptFile()));
  {
    TestProgram program;
    EXPECT_EQ(program.forms->ChosenLevel(), Level::Classic) << "never read through a symlink";
    program.forms->SetChosenLevel(Level::Starter);
  }
  QFile other(target);
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), QByteArray("Advanced\n"));
  EXPECT_TRUE(QFileInfo(KeptFile()).isSymLink());
}

// Ctrl+N opens the exercise the skills call for, as its button would, and mixes: with nothing
// started it is the series exercise, and never the same three times running.
TEST_F(LevelTest, PractiseNextOpensTheSuggestedExerciseAndMixes) {
  TestProgram program;
  std::vector<std::string> opened;
  for (int press = 0; press < 3; ++press) {
    program.Show(window_names::kOhmiraIntro);
    FormWindow* menu = program.Window(window_names::kOhmiraIntro);
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    EXPECT_EQ(Control<QAction>(menu, QStringLiteral("PractiseNext"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_N));
    QTest::keyClick(menu, Qt::Key_N, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(program.Window(window_names::kOhmiraIntro), nullptr) << "the main menu gives way";
    std::string shown;
    for (const char* exercise :
         {window_names::kOhmiraSeries, window_names::kParallel, window_names::kCombined})
      if (program.forms->IsShown(QString::fromLatin1(exercise))) shown += exercise;
    opened.push_back(shown);
    program.forms->Unload(QString::fromStdString(shown));
  }
  EXPECT_EQ(opened[0], window_names::kOhmiraSeries) << "the first in teaching order";
  EXPECT_FALSE(opened[0] == opened[1] && opened[1] == opened[2]) << "never three times running";
  for (const std::string& one : opened) EXPECT_FALSE(one.empty());
}

// With the history off, Practise Next works from this run's checks as the history keeps them: a
// unit prefix slip typed again and again, across a change of level, counts to typing alone and
// is the reason, with the voltages it was typed in never held against their skill.
TEST_F(LevelTest, PractiseNextWithTheHistoryOffTakesTheChecksOwnDiagnoses) {
  TestProgram program;
  Forms& forms = *program.forms;
  for (const Level level : {Level::Starter, Level::Starter, Level::Advanced}) {
    forms.SetChosenLevel(level);
    forms.DrawNewProblem(Circuit::Series);
    // Values of its own, so that the slip typed is never by chance also a wrong formula's value.
    forms.CurrentProblem() = Problem{24, 1000, 2200, 4700, 10000, 3300};
    const Problem problem = forms.CurrentProblem();
    std::vector<std::string> typed;
    for (const double value : ExpectedValues(Circuit::Series, problem)) {
      char text[40];
      std::snprintf(text, sizeof text, "%.10G", value);
      typed.emplace_back(text);
    }
    // V1 in millivolts, typed as volts.
    char text[40];
    std::snprintf(text, sizeof text, "%.10G", ExpectedValues(Circuit::Series, problem)[2] * 1000);
    typed[2] = text;
    CheckRecord check = MakeCheckRecord(Circuit::Series, problem, typed, NumberSettings{}, "");
    ASSERT_EQ(ClassOf(check.boxes[2].cause.kind), CauseClass::Slip);
    const std::string key = CauseKey(check.boxes[2].cause, Circuit::Series);
    forms.KeepCheck(std::move(check));
    if (level == Level::Advanced) {
      const PracticeSuggestion next = forms.SuggestNext();
      EXPECT_EQ(next.level, Level::Advanced);
      // Not the series circuit a fourth time running: typing is practised in any.
      EXPECT_EQ(next.circuit, Circuit::Parallel);
      EXPECT_EQ(next.reason, "Parallel circuit: \xE2\x80\x9C" + CauseLabel(key) +
                                 "\xE2\x80\x9D came up in 3 of your last 3 problems, so this "
                                 "problem practises typing numbers and prefixes");
    }
  }
}

// A menu item's key as it is said after the item's name: no plus sign, which would be said as
// "plus", and the keys written as signs said as words.
TEST(KeySaid, KeysAreSaidAsWords) {
  const std::pair<QKeySequence, const char*> rows[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_R), "Ctrl R"},
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), "Ctrl Plus"},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), "Ctrl Minus"},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Ctrl Shift S"},
      {QKeySequence(Qt::SHIFT | Qt::Key_F8), "Shift F8"},
      {QKeySequence(Qt::Key_F3), "F3"},
      {QKeySequence(), ""},
  };
  for (const auto& [key, said] : rows)
    EXPECT_EQ(KeySaid(key).toStdString(), said) << key.toString().toStdString();
}

}  // namespace
}  // namespace ohmira
