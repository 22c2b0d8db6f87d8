// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Assignments as a teacher and a learner use them: the teacher makes a code, the learner opens
// it, works through its problems in order across runs, and hands in a file that the teacher's
// tools read.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/assignment_commands.h"
#include "app/program_names.h"
#include "classroom/hand_in_writer.h"
#include "engine/assignment_code.h"
#include "engine/assignment_progress.h"
#include "engine/check_record.h"
#include "engine/own_check.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "history/history_recorder.h"
#include "history/progress_store.h"
#include "numtext/quantity_text.h"
#include "shell/announcer.h"
#include "shell/kept_file.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::TestProgram;

const char* ExerciseWindowOf(Circuit circuit) {
  return circuit == Circuit::Series     ? kOhmiraSeries
         : circuit == Circuit::Parallel ? kParallel
                                        : kCombined;
}

class AssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    saved_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

  // The exercise window on show, or null.
  static FormWindow* ExerciseOnShow(TestProgram& program) {
    for (const char* name : {kOhmiraSeries, kParallel, kCombined})
      if (FormWindow* window = program.Window(name)) return window;
    return nullptr;
  }
  static QString Place(QWidget* window) {
    auto* item = window->findChild<QAction*>(QStringLiteral("AssignmentPlace"));
    return item == nullptr ? QString() : item->text();
  }
  static void OpenByTyping(TestProgram& program, const QString& text) {
    program.Show(kOpenAssignment);
    FormWindow* dialog = program.Window(kOpenAssignment);
    ASSERT_NE(dialog, nullptr);
    auto* box = Control<QLineEdit>(dialog, QStringLiteral("AssignmentCodeBox"));
    box->clear();
    QTest::keyClicks(box, text);
    QTest::mouseClick(Control<QPushButton>(dialog, QStringLiteral("OpenAssignmentCode")),
                      Qt::LeftButton);
    Settle();
  }

  QTemporaryDir data_;
  QByteArray saved_;
};

// The learner types the code as read aloud, in small letters with spaces; each problem is the
// one its problem code draws, in order, whichever exercise it is; the window says which of how
// many on its menu bar, outside the laid-out controls, and aloud; closing the program keeps the
// place; after the last problem, Another Problem goes back to problems of the learner's own.
TEST_F(AssignmentTest, TheLearnerWorksThroughTheProblemsInOrderAcrossRuns) {
  const Assignment assignment{AssignmentExercises::Mixed, Level::Standard, 3, 777};
  const QString code = QString::fromStdString(AssignmentCodeText(assignment));
  const std::vector<ProblemCode> problems = AssignmentProblems(assignment);
  {
    testing::Announcements said;
    TestProgram program;
    program.Show(kOhmiraIntro);
    QString typed = code.toLower();
    typed.replace(QLatin1Char('-'), QLatin1Char(' '));
    OpenByTyping(program, typed);
    EXPECT_EQ(program.Window(kOpenAssignment), nullptr) << "the dialog goes once it has opened";
    EXPECT_EQ(program.Window(kOhmiraIntro), nullptr);
    for (int position = 1; position <= 2; ++position) {
      const ProblemCode& expected = problems[static_cast<std::size_t>(position) - 1];
      FormWindow* window = program.Window(ExerciseWindowOf(expected.exercise));
      ASSERT_NE(window, nullptr) << "problem " << position;
      EXPECT_EQ(program.forms->CurrentProblemCode(), ProblemCodeText(expected));
      const QString place = QStringLiteral("Problem %1 of 3").arg(position);
      EXPECT_EQ(Place(window), place);
      // Right of every menu, on the bar itself: it covers no control.
      EXPECT_EQ(window->menuBar()->actions().back()->objectName(),
                QStringLiteral("AssignmentPlace"));
      // Said once the window is the active one, after what a screen reader says of the window.
      QApplication::setActiveWindow(window);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !said.From(window->objectName()).empty(); }, 3000));
      const std::vector<QString> heard = said.From(window->objectName());
      ASSERT_FALSE(heard.empty());
      EXPECT_TRUE(heard.back().startsWith(place + QStringLiteral(". New problem")))
          << heard.back().toStdString();
      if (position == 2) break;
      QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
      Settle();
    }
  }
  Settle();
  {
    // A new run: the assignment opens where the learner stopped.
    TestProgram program;
    const AssignmentReading reading = ReadAssignmentCode(code.toStdString());
    ASSERT_TRUE(reading.assignment);
    program.forms->OpenAssignment(*reading.assignment);
    Settle();
    FormWindow* window = program.Window(ExerciseWindowOf(problems[1].exercise));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Place(window), QStringLiteral("Problem 2 of 3"));
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
    Settle();
    window = program.Window(ExerciseWindowOf(problems[2].exercise));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Place(window), QStringLiteral("Problem 3 of 3"));
    EXPECT_EQ(program.forms->CurrentProblemCode(), ProblemCodeText(problems[2]));
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
    Settle();
    window = ExerciseOnShow(program);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Place(window), QString()) << "past the last problem, the learner's own draws";
    EXPECT_FALSE(program.forms->CurrentAssignmentPlace());
    EXPECT_EQ(program.forms->LastAssignmentCode(), code.toStdString());
  }
  Settle();
  // The kept place names each problem's first opening, for the hand-in's times.
  std::string notice;
  const auto kept = ReadKeptFile("assignments", 65536, "test", notice);
  ASSERT_TRUE(kept);
  const std::vector<AssignmentProgress> progress = ReadKeptAssignments(*kept);
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_EQ(progress[0].position, 3);
  for (const std::int64_t opened : progress[0].openedMs) EXPECT_GT(opened, 0);
}

// A text that is no assignment code, a problem code among them, says why and opens nothing.
TEST_F(AssignmentTest, ATextThatIsNoAssignmentCodeSaysWhyAndOpensNothing) {
  TestProgram program;
  program.Show(kOhmiraIntro);
  const std::string good = AssignmentCodeText({AssignmentExercises::Series, Level::Classic, 4, 99});
  std::string swapped = good;
  std::swap(swapped[2], swapped[3]);
  const struct {
    std::string typed;
    const char* says;
  } rows[] = {
      {ProblemCodeText({Circuit::Parallel, Level::Classic, 5}), "This is a problem code"},
      {swapped, "has a mistake"},
      {"", "Type an assignment code"},
  };
  for (const auto& row : rows) {
    OpenByTyping(program, QString::fromStdString(row.typed));
    FormWindow* dialog = program.Window(kOpenAssignment);
    ASSERT_NE(dialog, nullptr) << row.typed;
    EXPECT_TRUE(Control<QLabel>(dialog, QStringLiteral("AssignmentWhy"))
                    ->text()
                    .contains(QString::fromLatin1(row.says)))
        << row.typed;
    EXPECT_EQ(ExerciseOnShow(program), nullptr);
  }
  // The problem code's own dialog sends an assignment code to the right place.
  EXPECT_NE(ReadProblemCode(good).error.find("Open Assignment"), std::string::npos);
}

// An assignment of own circuits opens its circuits in turn as own exercises, each in its place,
// and after the last, Do Another Problem draws the learner's own values of that circuit.
TEST_F(AssignmentTest, AnAssignmentOfOwnCircuitsOpensEachCircuitInTurn) {
  Assignment assignment;
  for (const char* line : {"R1 + (R2 | R3)", "R1 | R2 | (R3 + R4)"}) {
    OwnSetting& circuit = assignment.circuits.emplace_back();
    circuit.shape = *ReadCircuit(line).shape;
    circuit.level = Level::Starter;
    circuit.seed = 12;
  }
  const std::string code = AssignmentCodeText(assignment);
  ASSERT_FALSE(code.empty());
  TestProgram program;
  program.Show(kOhmiraIntro);
  OpenByTyping(program, QString::fromStdString(code));
  for (int position = 1; position <= 3; ++position) {
    SCOPED_TRACE(position);
    FormWindow* window = program.Window(kOwnCircuit);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(program.forms->CurrentOwnProblem());
    const OwnSetting& expected = assignment.circuits[position == 1 ? 0 : 1];
    EXPECT_EQ(program.forms->CurrentOwnProblem()->setting.shape, expected.shape);
    if (position <= 2) {
      EXPECT_EQ(program.forms->CurrentCircuitCode(), CircuitCodeText(expected));
      EXPECT_EQ(Place(window), QStringLiteral("Problem %1 of 2").arg(position));
    } else {
      EXPECT_NE(program.forms->CurrentCircuitCode(), CircuitCodeText(expected));
      EXPECT_FALSE(program.forms->CurrentAssignmentPlace());
    }
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
    Settle();
  }
}

// The teacher's window: File, New Assignment gives a code for the choices at once and again for
// each new choice, each one standing for what was chosen.
TEST_F(AssignmentTest, NewAssignmentShowsACodeForTheChoices) {
  TestProgram program;
  program.Show(kOhmiraIntro);
  auto* item = program.Window(kOhmiraIntro)->findChild<QAction*>(QStringLiteral("NewAssignment"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("New &Assignment..."));
  item->trigger();
  Settle();
  FormWindow* window = program.Window(kNewAssignment);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isModal());
  auto* code = Control<QLineEdit>(window, QStringLiteral("AssignmentCode"));
  const AssignmentReading first = ReadAssignmentCode(code->text().toStdString());
  ASSERT_TRUE(first.assignment) << code->text().toStdString();
  EXPECT_EQ(first.assignment->count, 10);
  EXPECT_EQ(first.assignment->exercises, AssignmentExercises::Mixed);

  auto* exercises = Control<QComboBox>(window, QStringLiteral("AssignmentExercises"));
  exercises->setCurrentIndex(
      exercises->findData(static_cast<int>(AssignmentExercises::SeriesParallel)));
  auto* level = Control<QComboBox>(window, QStringLiteral("AssignmentLevel"));
  level->setCurrentIndex(level->findData(static_cast<int>(Level::Advanced)));
  Control<QSpinBox>(window, QStringLiteral("AssignmentCount"))->setValue(20);
  QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("MakeAssignment")), Qt::LeftButton);
  const AssignmentReading made = ReadAssignmentCode(code->text().toStdString());
  ASSERT_TRUE(made.assignment);
  EXPECT_EQ(made.assignment->exercises, AssignmentExercises::SeriesParallel);
  EXPECT_EQ(made.assignment->level, Level::Advanced);
  EXPECT_EQ(made.assignment->count, 20);
  EXPECT_TRUE(
      Control<QLabel>(window, QStringLiteral("AssignmentAbout"))->text().contains(code->text()));
}

// Hand In asks where to save, gives the program's writer the assignment opened last, and says
// how it went in its own line.
TEST_F(AssignmentTest, HandInGivesTheWriterTheFileAndTheAssignment) {
  TestProgram program;
  const Assignment assignment{AssignmentExercises::Parallel, Level::Starter, 2, 5};
  program.forms->OpenAssignment(assignment);
  Settle();
  QByteArray givenTarget;
  std::string givenCode;
  program.forms->SetHandInWriter([&](const QByteArray& target, const std::string& code,
                                     std::function<void(bool, const QString&)> done) {
    givenTarget = target;
    givenCode = code;
    done(true, QStringLiteral("Handed in."));
  });
  program.messages.saveTo = data_.filePath(QStringLiteral("mine.csv"));
  program.Show(kHandIn);
  FormWindow* window = program.Window(kHandIn);
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("HandInFile")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(givenTarget, QFile::encodeName(program.messages.saveTo));
  EXPECT_EQ(givenCode, AssignmentCodeText(assignment));
  EXPECT_EQ(Control<QLabel>(window, QStringLiteral("HandInStatus"))->text(),
            QStringLiteral("Handed in."));
}

// --- The hand-in file, from a real history ---------------------------------------------------

class HandInFileTest : public AssignmentTest {
 protected:
  // Records one check of the problem with the code, with `typed` in its first boxes (the rest
  // empty), the hint rungs given per box, at `at`.
  void Record(const ProblemCode& code, const std::string& key, std::vector<std::string> typed,
              std::vector<int> rungs, bool seen, const QDateTime& at) {
    Problem problem;
    DrawProblem(problem, code);
    typed.resize(Quantities(code.exercise).size());
    CheckRecord check = MakeCheckRecord(code.exercise, problem, typed, NumberSettings{}, "##");
    for (std::size_t i = 0; i < rungs.size(); ++i) check.boxes[i].hintRungs = rungs[i];
    check.problemKey = key;
    check.problemCode = ProblemCodeText(code);
    check.level = code.level;
    check.solutionSeen = seen;
    ASSERT_TRUE(store_.Record(check, at));
  }

  QByteArray HistoryPath() const { return QFile::encodeName(data_.filePath("progress.sqlite")); }

  ProgressStore store_;
};

std::vector<QByteArray> Lines(const QByteArray& csv) {
  std::vector<QByteArray> lines;
  for (const QByteArray& line : csv.split('\n'))
    if (!line.isEmpty()) lines.push_back(line);
  return lines;
}

// First and final checks of each checked problem only, in assignment order, other problems'
// checks left out; hints summed over the boxes, seconds from the kept first opening; every line
// ends CRLF and a typed formula is defused.
TEST_F(HandInFileTest, HoldsEachProblemsFirstAndFinalCheckInExactlyTheFormat) {
  ASSERT_TRUE(store_.Open(QFile::decodeName(HistoryPath())));
  ASSERT_TRUE(store_.SetLearner(QStringLiteral("Ada, L.")));
  const Assignment assignment{AssignmentExercises::Mixed, Level::Starter, 3, 4242};
  const std::string code = AssignmentCodeText(assignment);
  const std::vector<ProblemCode> problems = AssignmentProblems(assignment);
  const QDateTime opened(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
  const std::vector<double> expected1 = ExpectedValues(problems[0].exercise, [&] {
    Problem p;
    DrawProblem(p, problems[0]);
    return p;
  }());
  const std::string rt = std::to_string(expected1[0]);
  // Problem 3 first, then problem 1 three times, and a problem of no assignment between.
  // A current typed in milliamps into the amps box is a slip with a cause of its own.
  const std::vector<double> expected3 = ExpectedValues(problems[2].exercise, [&] {
    Problem p;
    DrawProblem(p, problems[2]);
    return p;
  }());
  Record(problems[2], "k3", {"=1+2", std::to_string(expected3[1] * 1000)}, {}, false,
         opened.addSecs(30));
  Record(problems[0], "k1", {"1"}, {1}, false, opened.addSecs(60));
  Record({Circuit::Series, Level::Classic, 1}, "other", {"5"}, {}, false, opened.addSecs(70));
  Record(problems[0], "k1", {"2"}, {2, 1}, false, opened.addSecs(90));
  Record(problems[0], "k1", {rt}, {3, 1}, true, opened.addSecs(125));
  std::vector<AssignmentProgress> kept;
  KeepAssignmentProgress(kept, {code, 3, {opened.toMSecsSinceEpoch(), 0, 0}});
  std::string notice;
  ASSERT_TRUE(WriteKeptFile("assignments", KeptAssignmentsText(kept), "test", notice)) << notice;

  const QByteArray target = QFile::encodeName(data_.filePath("hand-in.csv"));
  QString line;
  ASSERT_EQ(WriteHandInFile(store_, HistoryPath(), code, target, line), HandInOutcome::Written)
      << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("2 of 3 problems"))) << line.toStdString();
  QFile file(QFile::decodeName(target));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray csv = file.readAll();
  EXPECT_EQ(csv.count("\r\n"), csv.count('\n')) << "every line ends CRLF";
  const std::vector<QByteArray> lines = Lines(csv);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "hand_in,learner,assignment,position,problem_code,exercise,level,try,checked_at,"
            "right,boxes,hints,solution_seen,seconds,box,typed,box_right,cause\r");
  const std::size_t boxes1 = Quantities(problems[0].exercise).size();
  const std::size_t boxes3 = Quantities(problems[2].exercise).size();
  ASSERT_EQ(lines.size(), 1 + 2 * boxes1 + boxes3);
  const QByteArray lead = "1,\"Ada, L.\"," + QByteArray::fromStdString(code) + ",";
  const QByteArray code1 = QByteArray::fromStdString(ProblemCodeText(problems[0]));
  const QByteArray key1 = QByteArray::fromStdString(std::string(CircuitKey(problems[0].exercise)));
  // Problem 1's first check: box one typed "1", one rung of hint, 60 s after it was opened.
  EXPECT_EQ(lines[1].toStdString(),
            (lead + "1," + code1 + "," + key1 + ",starter,first," +
             opened.addSecs(60).toString(Qt::ISODateWithMs).toUtf8() + ",0," +
             QByteArray::number(static_cast<int>(boxes1)) + ",1,0,60,RT,1,0,\r")
                .toStdString());
  // Its final check: the last of three, right in box one, four rungs, the solution seen.
  const QByteArray final1 = lines[1 + boxes1];
  EXPECT_TRUE(final1.startsWith(lead + "1," + code1 + "," + key1 + ",starter,final," +
                                opened.addSecs(125).toString(Qt::ISODateWithMs).toUtf8() + ",1," +
                                QByteArray::number(static_cast<int>(boxes1)) + ",4,1,125,RT,"))
      << final1.toStdString();
  EXPECT_TRUE(final1.endsWith(",1,\r")) << final1.toStdString();
  // Problem 3: one check, so no final row; opened at no kept time, so no seconds; the typed
  // formula has its guard.
  const QByteArray first3 = lines[1 + 2 * boxes1];
  const QByteArray code3 = QByteArray::fromStdString(ProblemCodeText(problems[2]));
  EXPECT_TRUE(first3.startsWith(lead + "3," + code3 + ",")) << first3.toStdString();
  EXPECT_TRUE(first3.contains(",first,")) << first3.toStdString();
  EXPECT_TRUE(first3.contains(",0,0,,RT,'=1+2,0,")) << first3.toStdString();
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_FALSE(lines[i].contains(",other,")) << "a problem of no assignment";
  // A wrong box names its cause as the history keeps it, an empty one none.
  const QByteArray second3 = lines[2 + 2 * boxes1];
  EXPECT_FALSE(second3.endsWith(",0,\r")) << second3.toStdString();
  EXPECT_TRUE(lines.back().endsWith(",,0,\r")) << lines.back().toStdString();
}

// An assignment of own circuits is handed in as any other: each circuit's checks found by its
// circuit code, its rows naming the exercise "own".
TEST_F(HandInFileTest, AnAssignmentOfOwnCircuitsHandsInEachCircuitsChecks) {
  ASSERT_TRUE(store_.Open(QFile::decodeName(HistoryPath())));
  Assignment assignment;
  for (const char* line : {"R1 + (R2 | R3)", "R1 | R2"}) {
    OwnSetting& circuit = assignment.circuits.emplace_back();
    circuit.shape = *ReadCircuit(line).shape;
    circuit.level = Level::Starter;
    circuit.seed = 5;
  }
  const std::string code = AssignmentCodeText(assignment);
  const QDateTime at(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
  // The second circuit checked once, with its first box right; the first never.
  const OwnProblem second = *MakeOwnProblem(assignment.circuits[1]).problem;
  const std::vector<std::string> typed = {TypeAsText(second.boxes[0].exact)};
  CheckRecord check = MakeOwnCircuitCheck(second, typed, NumberSettings{}, "##");
  check.problemKey = "own-2";
  check.problemCode = CircuitCodeText(assignment.circuits[1]);
  ASSERT_TRUE(store_.Record(check, at));
  const QByteArray target = QFile::encodeName(data_.filePath("hand-in.csv"));
  QString line;
  ASSERT_EQ(WriteHandInFile(store_, HistoryPath(), code, target, line), HandInOutcome::Written)
      << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("1 of 2 problems"))) << line.toStdString();
  QFile file(QFile::decodeName(target));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<QByteArray> lines = Lines(file.readAll());
  ASSERT_EQ(lines.size(), 1 + second.boxes.size());
  const QByteArray row = "1,," + QByteArray::fromStdString(code) + ",2," +
                         QByteArray::fromStdString(check.problemCode) + ",own,starter,first,";
  EXPECT_TRUE(lines[1].startsWith(row)) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains("," + QByteArray::fromStdString(second.boxes[0].symbol) + ","))
      << lines[1].toStdString();
}

// The hand-in never writes over the history, its side files or the kept files it reads; a
// failed write leaves what was there.
TEST_F(HandInFileTest, RefusesToWriteOverWhatItReads) {
  ASSERT_TRUE(store_.Open(QFile::decodeName(HistoryPath())));
  const std::string code = AssignmentCodeText({AssignmentExercises::Series, Level::Classic, 2, 1});
  std::string notice;
  ASSERT_TRUE(WriteKeptFile("assignments", code + " 1 0 0\n", "test", notice));
  QFile history(QFile::decodeName(HistoryPath()));
  const qint64 size = QFileInfo(history).size();
  const QByteArray relative =
      QFile::encodeName(QDir::current().relativeFilePath(QFile::decodeName(HistoryPath())));
  for (const QByteArray& target : {HistoryPath(), relative, HistoryPath() + "-wal",
                                   KeptFilePath("assignments"), KeptFilePath("level")}) {
    QString line;
    EXPECT_EQ(WriteHandInFile(store_, HistoryPath(), code, target, line), HandInOutcome::Refused)
        << target.data();
    EXPECT_TRUE(line.contains(QStringLiteral("which the hand-in reads"))) << line.toStdString();
  }
  EXPECT_EQ(QFileInfo(history).size(), size);
  EXPECT_TRUE(ReadKeptFile("assignments", 100, "test", notice).value_or("").starts_with(code));
}

// The window model's writer works on the history's thread, after the checks given before it:
// a check made just before Hand In is in the file.
TEST_F(HandInFileTest, TheWindowsWriterHandsInTheCheckJustMade) {
  const QString path = data_.filePath(QStringLiteral("windows.sqlite"));
  const Assignment assignment{AssignmentExercises::Parallel, Level::Advanced, 1, 3};
  const ProblemCode problem = AssignmentProblems(assignment)[0];
  HistoryRecorder history({}, path);
  Problem drawn;
  DrawProblem(drawn, problem);
  std::vector<std::string> typed(Quantities(problem.exercise).size(), "7");
  CheckRecord check = MakeCheckRecord(problem.exercise, drawn, typed, NumberSettings{}, "##");
  check.problemKey = "just-made";
  check.problemCode = ProblemCodeText(problem);
  history.Store(check);
  const QByteArray target = QFile::encodeName(data_.filePath(QStringLiteral("in.csv")));
  std::optional<std::pair<bool, QString>> told;
  HandInWriterFor(history)(
      target, AssignmentCodeText(assignment),
      [&told](bool written, const QString& line) { told.emplace(written, line); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return told.has_value(); }, 10000));
  EXPECT_TRUE(told->first) << told->second.toStdString();
  QFile file(QFile::decodeName(target));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(Lines(file.readAll()).size(), 1 + typed.size());
  QString line;
  ProgressStore store;
  ASSERT_TRUE(store.OpenReadOnly(path));
  EXPECT_EQ(WriteHandInFile(store, QFile::encodeName(path), AssignmentCodeText(assignment),
                            QFile::encodeName(path), line),
            HandInOutcome::Refused)
      << "never over the history the windows keep";
}

// --- The command line, as a teacher and a learner type it ------------------------------------

struct Outcome {
  int status = -1;
  QByteArray out, err;
};

Outcome Ohmira(const QStringList& arguments, const QString& dataHome) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
  process.waitForFinished(30000);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST_F(AssignmentTest, TheCommandLinePrintsCodesAndRefusesBadValuesWithOneLine) {
  const Outcome made = Ohmira({"--assignment-code", "--exercise", "parallel", "--level", "ADVANCED",
                               "--count", "20", "--seed", "2147483647"},
                              data_.path());
  EXPECT_EQ(made.status, 0) << made.err.toStdString();
  EXPECT_EQ(made.out, QByteArray::fromStdString(AssignmentCodeText(
                          {AssignmentExercises::Parallel, Level::Advanced, 20, 2147483647})) +
                          "\n");
  const QStringList base = {"--assignment-code", "--exercise", "mixed", "--level", "starter"};
  const struct {
    QStringList arguments;
    const char* says;
  } rows[] = {
      {base + QStringList{"--count", "21"}, "--count takes"},
      {base + QStringList{"--count", "0"}, "--count takes"},
      {base + QStringList{"--count", "3", "--seed", "-1"}, "--seed takes"},
      {base + QStringList{"--count", "3", "--seed", "2147483648"}, "--seed takes"},
      {base, "needs --exercise, --level and --count"},
      {{"--assignment-code", "--exercise", "mixed", "--level", "\xC5\xBFtarter", "--count", "2"},
       "--level takes"},
      {{"--assignment-code", "--exercise", "Mixed\n", "--level", "starter", "--count", "2"},
       "Mixed\\x0A"},
      {base + QStringList{"--count", "3", "--names", "x"}, "does not go with --assignment-code"},
      {{"--assignment", "AWK4S-C0PJC"}, "has a mistake"},
      {{"--worksheet", "x.pdf", "--assignment", "AWK4S-C0PJB", "--level", "starter"},
       "--assignment gives the problems itself"},
      {{"--hand-in", "-", "--count", "2"}, "does not go with --hand-in"},
      {{"--hand-in", "-"}, "no assignment has been opened here"},
  };
  for (const auto& row : rows) {
    const Outcome run = Ohmira(row.arguments, data_.path());
    EXPECT_EQ(run.status, 2) << row.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(row.says)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
}

// A worksheet and a quiz file of an assignment hold its problems, each by its code, in order.
TEST_F(AssignmentTest, WorksheetAndQuizFileTakeAnAssignmentsProblems) {
  const Assignment assignment{AssignmentExercises::Mixed, Level::Starter, 4, 12345};
  const QString code = QString::fromStdString(AssignmentCodeText(assignment));
  const QString quiz = data_.filePath(QStringLiteral("quiz.xml"));
  const Outcome written = Ohmira({"--moodle-xml", quiz, "--assignment", code}, data_.path());
  ASSERT_EQ(written.status, 0) << written.err.toStdString();
  QFile file(quiz);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray xml = file.readAll();
  qsizetype at = 0;
  for (const ProblemCode& problem : AssignmentProblems(assignment)) {
    const qsizetype found = xml.indexOf(QByteArray::fromStdString(ProblemCodeText(problem)), at);
    EXPECT_GT(found, at) << ProblemCodeText(problem);
    at = std::max(at, found);
  }
  EXPECT_EQ(xml.count("<question type=\"cloze\""), 4);
  const QString sheet = data_.filePath(QStringLiteral("sheet.pdf"));
  const Outcome printed = Ohmira({"--worksheet", sheet, "--assignment", code}, data_.path());
  EXPECT_EQ(printed.status, 0) << printed.err.toStdString();
  EXPECT_TRUE(QFileInfo(sheet).size() > 0);
}

// --hand-in reads the history the windows wrote and writes what Hand In writes; - is standard
// output, and the history itself is refused.
TEST_F(HandInFileTest, TheCommandLineHandsInWhatTheWindowsWouldHandIn) {
  // The program's own names, so that this test's history and kept files are the program's.
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  SetProgramNames();
  const auto restore = qScopeGuard([&] {
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
  });
  const QByteArray history = ProgressStore::DefaultNativePath();
  ASSERT_TRUE(store_.OpenNative(history));
  const Assignment assignment{AssignmentExercises::Series, Level::Classic, 2, 8};
  const std::string code = AssignmentCodeText(assignment);
  Record(AssignmentProblems(assignment)[1], "a", {"1", "2"}, {}, false,
         QDateTime::currentDateTimeUtc());
  std::string notice;
  ASSERT_TRUE(WriteKeptFile("assignments", code + " 2 0 0\n", "test", notice));
  const QByteArray target = QFile::encodeName(data_.filePath("direct.csv"));
  QString line;
  ASSERT_EQ(WriteHandInFile(store_, history, code, target, line), HandInOutcome::Written);
  QFile direct(QFile::decodeName(target));
  ASSERT_TRUE(direct.open(QIODevice::ReadOnly));
  const QByteArray expected = direct.readAll();

  const Outcome latest = Ohmira({"--hand-in", "-"}, data_.path());
  EXPECT_EQ(latest.status, 0) << latest.err.toStdString();
  EXPECT_EQ(latest.out, expected) << "the assignment opened last";
  const Outcome named = Ohmira(
      {"--hand-in", "-", "--assignment", QString::fromStdString(code).toLower()}, data_.path());
  EXPECT_EQ(named.out, expected);
  const Outcome over = Ohmira({"--hand-in", QFile::decodeName(history)}, data_.path());
  EXPECT_EQ(over.status, 2) << over.err.toStdString();
  EXPECT_TRUE(over.err.contains("which the hand-in reads"));
}

}  // namespace
}  // namespace ohmira
