// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools and a learner who cannot tell green from red get from the exercise
// windows: the spoken names and descriptions, the hints in the answer boxes' tooltips, the
// announced score, and a whole exercise done from the keyboard alone.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/problem.h"
#include "engine/solutions.h"
#include "engine/speech_text.h"
#include "exercises/exercise_speech.h"
#include "numtext/quantity_text.h"
#include "shell/announcer.h"
#include "shell/spoken_keys.h"
#include "shell/window_names.h"
#include "tests/exercises/exercise_answers.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Answer;
using testing::Answers;
using testing::CombinedAnswers;
using testing::Control;
using testing::Exact;
using testing::ParallelAnswers;
using testing::SeriesAnswers;
using testing::Settle;
using testing::Spoken;
using testing::TestProgram;

QString Name(QWidget* widget) { return Spoken(widget, QAccessible::Name); }
QString Description(QWidget* widget) { return Spoken(widget, QAccessible::Description); }

// What a tooltip shows: markup as it is drawn, plain text as it stands.
QString Shown(const QString& tooltip) {
  if (!Qt::mightBeRichText(tooltip)) return tooltip;
  QTextDocument drawn;
  drawn.setHtml(tooltip);
  return drawn.toPlainText();
}

// Resistances that put no slip of one quantity near another's value in any of the circuits.
const Problem kFixedProblem{24, 1500, 2200, 3300, 4700, 6800};

// The problem says each resistance to four figures ("692.0 k\u03A9").
std::string Ohms(double ohms) { return QuantityText(ohms, "\u03A9", NumberSettings{}); }
std::string Volts(const Problem& p) { return VoltsText(p.SourceV, NumberSettings{}); }
// "R1 1.000 kΩ, R2 2.200 kΩ", or, when every value has one unit, ", in kΩ: R1 1.000, R2 2.200"
// (its lead in front of the colon).
std::string Resistances(const std::vector<double>& ohms) {
  std::string unit;
  bool shared = true;
  for (double r : ohms) {
    const std::string said = Ohms(r);
    const std::string own = said.substr(said.rfind(' ') + 1);
    if (unit.empty()) unit = own;
    shared = shared && own == unit;
  }
  std::string list;
  for (std::size_t i = 0; i < ohms.size(); ++i) {
    const std::string said = Ohms(ohms[i]);
    list += (i > 0 ? ", R" : "R") + std::to_string(i + 1) + " " +
            (shared ? said.substr(0, said.rfind(' ')) : said);
  }
  return (shared ? ", in " + unit + ": " : std::string(": ")) + list;
}

struct NameRow {
  const char* control;
  const char* name;
  const char* description;  // null: none asked for
};

struct WindowCase {
  const char* label;
  const char* window;
  std::vector<NameRow> names;
  std::string (*schematic)(const Problem&);  // the picture's description
  Answers (*answers)(const Problem&);        // in marking order
  bool offersReciprocalSlip;
};

const WindowCase kCases[] = {
    {"Series",
     window_names::kOhmiraSeries,
     {{"Text1", "R T ohms", nullptr},
      {"Text2", "I amps", nullptr},
      {"Text8", "I 3 amps", nullptr},
      {"Text11", "V 5 volts", nullptr},
      {"R2", "R2, given resistance", nullptr},
      {"TV1", "V1, given source voltage", nullptr},
      {"Command1", "Check Answers", "Marks every answer box and shows your score; key Ctrl+Return"},
      {"Command4", "Calculator", "Opens the calculator beside this exercise"},
      {"Instrs", "Instructions", nullptr},
      {"Picture1", "The circuit: press Ctrl+Shift+P to hear the problem", ""}},
     [](const Problem& p) {
       return Volts(p) + Resistances({p.R1, p.R2, p.R3, p.R4, p.R5}) + ".";
     },
     SeriesAnswers,
     false},
    {"Parallel",
     window_names::kParallel,
     {{"TRT", "R T ohms", nullptr},
      {"tIt", "I T amps", nullptr},
      {"TRi3", "I 3 amps", nullptr},
      {"TRp3", "P 3 watts", nullptr},
      {"TRI4", "I 4 amps", nullptr},
      {"TR2", "R2, given resistance", nullptr},
      {"Command3", "Return to Main Menu", "Closes this exercise and opens the main menu"},
      {"Picture1", "The circuit: press Ctrl+Shift+P to hear the problem", ""}},
     [](const Problem& p) {
       return Volts(p) + Resistances({p.R1, p.R2, p.R3, p.R4}) + ".";
     },
     ParallelAnswers,
     true},
    {"Combined",
     window_names::kCombined,
     {{"TRT", "R T ohms", nullptr},
      {"TVR1", "V R 1 volts", nullptr},
      {"TI3", "I R 3 amps", nullptr},
      {"TP4", "P R 4 watts", nullptr},
      {"Tr3", "R3, given resistance", nullptr},
      {"Command2", "Another Problem", "Draws new values and clears every answer box"},
      {"Scorebox", "Score", nullptr},
      {"Picture1", "The circuit: press Ctrl+Shift+P to hear the problem", ""}},
     [](const Problem& p) {
       return "A source of " + Volts(p) + " drives R1 " + Ohms(p.R1) +
              " in series with the rest: R2 " + Ohms(p.R2) + " in parallel with the branch of R3 " +
              Ohms(p.R3) + " and R4 " + Ohms(p.R4) + " in series.";
     },
     CombinedAnswers,
     false},
};
void PrintTo(const WindowCase& row, std::ostream* out) { *out << row.label; }

class AccessibilityTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    program_.Show(GetParam().window);
    Settle();
    ASSERT_NE(Window(), nullptr);
    if (QTest::qWaitForWindowActive(Window())) testing::SayWhatWaits(Window());
    Settle();
  }

  FormWindow* Window() const { return program_.Window(GetParam().window); }
  QLineEdit* Box(const char* name) const { return Control<QLineEdit>(Window(), name); }
  Answers Wanted() const { return GetParam().answers(program_.forms->CurrentProblem()); }
  std::vector<const char*> AnswerBoxes() const {
    std::vector<const char*> boxes;
    for (const Answer& answer : Wanted()) boxes.push_back(answer.box);
    return boxes;
  }
  std::vector<double> Expected() const {
    std::vector<double> values;
    for (const Answer& answer : Wanted()) values.push_back(answer.expected);
    return values;
  }
  QLineEdit* FirstAnswer() const { return Box(AnswerBoxes().front()); }
  void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // The check reads the shared problem; the given-value boxes keep the drawn texts.
  void UseFixedProblem() { program_.forms->CurrentProblem() = kFixedProblem; }
  void Check() {
    QTest::mouseClick(Control<QPushButton>(Window(), "Command1"), Qt::LeftButton);
    Settle();
  }

  TestProgram program_;
};

// The problem's values said to four figures, a unit that all the resistances share said once
// before them, where the words have a place for it, and each value's own unit otherwise.
TEST(ProblemWords, AUnitSharedByEveryResistanceIsSaidOnce) {
  const std::span<const GivenValueBox> givens = SeriesWindowDescription().givenValues;
  const std::string series =
      "{V1} and five in series{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.";
  struct Row {
    const char* label;
    Problem problem;
    std::string words, said;
  };
  const Row rows[] = {
      {"one unit", kFixedProblem, series,
       "24 Volts and five in series, in k\u03A9: R1 1.500, R2 2.200, R3 3.300, R4 4.700, R5 "
       "6.800."},
      {"two units", Problem{9, 470, 2200, 3300, 4700, 1.2e6}, series,
       "9 Volts and five in series: R1 470.0 \u03A9, R2 2.200 k\u03A9, R3 3.300 k\u03A9, R4 4.700 "
       "k\u03A9, R5 1.200 M\u03A9."},
      {"no place for it", kFixedProblem, "{V1}: R1 {R1}, R5 {R5}.",
       "24 Volts: R1 1.500 k\u03A9, R5 6.800 k\u03A9."},
  };
  for (const Row& row : rows)
    EXPECT_EQ(
        FilledProblemWords(QString::fromStdString(row.words), row.problem, givens, NumberSettings{})
            .toStdString(),
        row.said)
        << row.label;
}

TEST_P(AccessibilityTest, ControlsAreNamedByWhatTheyHoldOrDo) {
  // The window is said by its circuit's name, as the main menu's button says it, its title bar
  // keeping the longer title.
  const struct {
    const char* label;
    const char* said;
    const char* title;
  } windows[] = {
      {"Series", "Series Circuit", "Calculations for a Series Circuit"},
      {"Parallel", "Parallel Circuit", "Calculations for a Parallel Circuit"},
      {"Combined", "Series-Parallel Circuit", "Series-Parallel Circuit"},
  };
  bool named = false;
  for (const auto& window : windows) {
    if (std::string_view(window.label) != GetParam().label) continue;
    EXPECT_EQ(Name(Window()).toStdString(), window.said);
    EXPECT_EQ(Window()->windowTitle().toStdString(), window.title);
    named = true;
  }
  EXPECT_TRUE(named) << GetParam().label;
  for (const NameRow& row : GetParam().names) {
    QWidget* control = Control<QWidget>(Window(), QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Name(control).toStdString(), row.name) << row.control;
    if (row.description != nullptr) {
      EXPECT_EQ(Description(control).toStdString(), row.description) << row.control;
    }
  }
}

// The schematic is passed at each Tab to Check Answers: it says its key, not the problem, which
// Ctrl+Shift+P says with the drawn values from anywhere in the window.
TEST_P(AccessibilityTest, CtrlShiftPSaysTheProblemWithTheDrawnValues) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  testing::Announcements announcements;
  std::string before;
  for (int problem = 0; problem < 2; ++problem) {
    const std::string words = GetParam().schematic(program_.forms->CurrentProblem());
    EXPECT_NE(words, before);
    QTest::keyClick(FirstAnswer(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    ASSERT_FALSE(announcements.heard.empty());
    EXPECT_EQ(announcements.heard.back().text.toStdString(), SpeechText(words));
    // Another problem says its own values.
    before = words;
    QTest::mouseClick(Control<QPushButton>(Window(), "Command2"), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    testing::SayWhatWaits(Window());
    Settle();
  }
}

TEST_P(AccessibilityTest, TooltipReadsTheTypedNumberThenGivesTheVerdict) {
  UseFixedProblem();
  QLineEdit* box = FirstAnswer();
  EXPECT_TRUE(box->toolTip().isEmpty());                              // nothing typed yet
  const QString typed = QString::number(Expected().front(), 'g', 6);  // in the band
  Type(box, typed);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Read as ") + typed);

  Check();
  EXPECT_EQ(box->toolTip(), QStringLiteral("Right"));
  EXPECT_EQ(Description(box), QStringLiteral("Right"));
  // A box left blank holds no number to read: wrong, with no cause.
  QLineEdit* untouched = Box(AnswerBoxes().back());
  EXPECT_EQ(untouched->toolTip(), QStringLiteral("Wrong"));
  const QString note = KeyNote(untouched);  // the last box in Tab order tells of the Check key
  EXPECT_EQ(Description(untouched),
            note.isEmpty() ? QStringLiteral("Wrong") : QStringLiteral("Wrong\n") + note);

  // The verdict stays until the text changes; the colour stays till the next check, and so does
  // the tooltip's word for it.
  Type(box, QStringLiteral("0,5"));
  EXPECT_EQ(box->toolTip(), QStringLiteral("0,5 is read as 0: use a full stop (0.5)\n"
                                           "Colour from the last check: Right"));
  Check();
  // After the check the trap is told only when mending it would make the answer right; the
  // value read cannot be a total resistance, and the check says so as its worked solution does.
  EXPECT_EQ(box->toolTip(), QStringLiteral("Wrong\nThis cannot be: a resistance is always more "
                                           "than 0 \u03A9"));
}

TEST_P(AccessibilityTest, WrongAnswersNameOnlyTheirSlip) {
  UseFixedProblem();
  const std::vector<double> expected = Expected();
  const char* const total = AnswerBoxes()[0];
  const char* const current = AnswerBoxes()[1];
  const Problem& problem = program_.forms->CurrentProblem();
  const double reciprocalSum =
      1.0 / problem.R1 + 1.0 / problem.R2 + 1.0 / problem.R3 + 1.0 / problem.R4;
  struct Row {
    const char* name;
    const char* box;
    double typed;
    std::string tooltip;
  };
  const Row rows[] = {
      {"right", total, expected[0], "Right"},
      {"kilo slip", total, expected[0] * 1000,
       "Wrong\n1000 times the right value: check the unit prefix"},
      // The current worked right from the total resistance typed in the wrong unit: its method
      // is right, as the worked solution says.
      {"milli slip", current, expected[1] / 1000,
       "Wrong\nRight method: follows from your RT = " +
           QuantityText(expected[0] * 1000, "\xCE\xA9", program_.forms->Settings())},
      {"mega slip", current, expected[1] * 1e6,
       "Wrong\nA million times the right value: check the unit prefix"},
      {"unrelated", current, expected[1] * 2, "Wrong"},
      {"reciprocals summed", total, reciprocalSum,
       GetParam().offersReciprocalSlip
           ? "Wrong\nThis is 1 divided by RT: you added 1/R for each resistor; now divide 1 by "
             "the sum"
           : "Wrong"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Type(Box(row.box), Exact(row.typed));
    Check();
    EXPECT_EQ(Box(row.box)->toolTip().toStdString(), row.tooltip);
    EXPECT_EQ(Description(Box(row.box)).toStdString(), SpeechText(row.tooltip));
    // The right value is never told.
    EXPECT_FALSE(Box(row.box)->toolTip().contains(Exact(expected[0])));
  }
}

// The score box is no tab stop: every check says the score in words, the wrong boxes by name and
// what follows, an unchanged score again too, with the focus left on the button. Ctrl+Shift+S
// says it again without checking; F8 and Shift+F8 go round the wrong boxes.
TEST_P(AccessibilityTest, EveryCheckSaysTheScoreAndTheWrongBoxes) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  UseFixedProblem();
  testing::Announcements announcements;
  auto* check = Control<QPushButton>(Window(), "Command1");
  check->setFocus();
  const QString boxes = QString::number(AnswerBoxes().size());
  QLineEdit* score = Box("Scorebox");
  // Each key an action of its own, the event loop run between them.
  QTest::keyClick(check, Qt::Key_Space);
  QCoreApplication::processEvents();
  const QString none = QStringLiteral("0 percent right. Wrong: every box.");
  EXPECT_EQ(score->text(), QStringLiteral("Your Final Score is . %"));
  QTest::keyClick(check, Qt::Key_Space);
  QCoreApplication::processEvents();
  Type(FirstAnswer(), QString::number(Expected().front(), 'g', 6));
  QTest::keyClick(check, Qt::Key_Space);
  QCoreApplication::processEvents();
  const std::vector<QString> said = announcements.From(Window()->objectName());
  ASSERT_EQ(said.size(), 3u);
  // The first check tells every key once, after the score.
  EXPECT_EQ(said[0], none + QStringLiteral(" ") + ExerciseKeysSaid());
  EXPECT_EQ(said[1], none);
  const QString one = said[2];
  EXPECT_TRUE(one.startsWith(
      (boxes == QLatin1String("13") ? QStringLiteral("7.7") : QStringLiteral("6.7")) +
      QStringLiteral(" percent right. Wrong: ")))
      << one.toStdString();
  // The wrong boxes by their symbols, as the boxes are named.
  EXPECT_FALSE(one.contains(QStringLiteral("R T;"))) << one.toStdString();
  EXPECT_TRUE(one.contains(QStringLiteral("; V3; ")) || one.contains(QStringLiteral("; V R 3; ")))
      << one.toStdString();
  EXPECT_EQ(QApplication::focusWidget(), check);
  EXPECT_EQ(Name(score), QStringLiteral("Score"));

  // Said again without a check: an edit since is not marked, and nothing is recorded.
  Type(FirstAnswer(), QStringLiteral("1"));
  QTest::keyClick(FirstAnswer(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(announcements.From(Window()->objectName()).back(), one);
  EXPECT_EQ(program_.forms->LastCheck()->right, 1);
  EXPECT_EQ(program_.forms->LastCheck()->boxes.front().typed,
            QString::number(Expected().front(), 'g', 6).toStdString());

  // F8 goes round every wrong box once, and Shift+F8 back.
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i + 1 < AnswerBoxes().size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(std::set<QWidget*>(visited.begin(), visited.end()).size(), AnswerBoxes().size() - 1);
  EXPECT_EQ(std::count(visited.begin(), visited.end(), FirstAnswer()), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
  EXPECT_EQ(QApplication::focusWidget(), visited.front());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), visited.back());
}

// The Help menu names the keys beside "Help", each item with its key in its tooltip; opening the
// menu still opens help. F2 before a check says why nothing opens.
TEST_P(AccessibilityTest, TheHelpMenuNamesTheKeys) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QMenu* help = nullptr;
  for (QMenu* menu : Window()->menuBar()->findChildren<QMenu*>())
    if (menu->title() == QLatin1String("&Help")) help = menu;
  ASSERT_NE(help, nullptr);
  QStringList items;
  for (QAction* action : help->actions())
    if (!action->isSeparator())
      items.append(action->text() + QLatin1Char('|') + action->shortcut().toString() +
                   QLatin1Char('|') + action->toolTip());
  EXPECT_EQ(items, (QStringList{QStringLiteral("Help|F1|Help (F1)"),
                                QStringLiteral("Say Score Again|Ctrl+Shift+S|Say Score Again "
                                               "(Ctrl+Shift+S)"),
                                QStringLiteral("Next Wrong Box|F8|Next Wrong Box (F8)"),
                                QStringLiteral("Previous Wrong Box|Shift+F8|Previous Wrong Box "
                                               "(Shift+F8)")}));
  // The menu bar tells assistive tools each entry's key.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Window()->menuBar());
  ASSERT_NE(bar, nullptr);
  QStringList keys;
  for (int i = 0; i < bar->childCount(); ++i)
    keys.append(bar->child(i)->text(QAccessible::Accelerator));
  EXPECT_TRUE(keys.contains(QStringLiteral("F2"))) << keys.join(QLatin1Char(' ')).toStdString();
  // The worked solution's entry says why it cannot be chosen, until a check.
  const auto entryDescription = [bar] {
    for (int i = 0; i < bar->childCount(); ++i)
      if (bar->child(i)->text(QAccessible::Name) == QLatin1String("Worked Solution"))
        return bar->child(i)->text(QAccessible::Description);
    return QStringLiteral("(no entry)");
  };
  EXPECT_EQ(entryDescription(), QStringLiteral("Unavailable until you check your answers"));
  testing::Announcements announcements;
  QTest::keyClick(FirstAnswer(), Qt::Key_F2);
  ASSERT_FALSE(announcements.heard.empty());
  EXPECT_EQ(announcements.heard.back().text,
            QStringLiteral("Worked Solution, unavailable until you check your answers"));
  EXPECT_FALSE(program_.forms->IsShown(QString::fromLatin1(window_names::kWorkedSolution)));
  help->popup(QPoint(0, 0));
  Settle();
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(window_names::kMyHelp)));
  help->close();
  Check();
  EXPECT_EQ(entryDescription(), QString());
}

// The problem is said as the window opens (a new problem opens it afresh), in words.
TEST_P(AccessibilityTest, ANewProblemIsSaid) {
  testing::Announcements announcements;
  for (int problem = 0; problem < 2; ++problem) {
    QTest::mouseClick(Control<QPushButton>(Window(), "Command2"), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    const QString name = Window()->objectName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return announcements.From(name).size() == 1u; }, 2000));
    // The problem's words, each value to four figures, its units in words.
    std::string wanted = GetParam().schematic(program_.forms->CurrentProblem());
    wanted[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(wanted[0])));
    EXPECT_EQ(announcements.From(name).front().toStdString(), SpeechText("New problem: " + wanted));
    announcements.heard.clear();
  }
}

// A learner without a mouse: Tab through the boxes in the window's order, type each answer, F1
// for help, back with the desktop's window switch, Space on "Check Answers", Alt+C for the
// calculator.
TEST_P(AccessibilityTest, AWholeExerciseByKeyboard) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QLineEdit* first = FirstAnswer();
  ASSERT_EQ(QApplication::focusWidget(), first);

  QTest::keyClick(first, Qt::Key_F1);
  Settle();
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(window_names::kMyHelp)));
  Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  ASSERT_EQ(QApplication::focusWidget(), first);

  const std::vector<double> expected = Expected();
  const std::vector<const char*> boxes = AnswerBoxes();
  auto* check = Control<QPushButton>(Window(), "Command1");
  int typed = 0;
  for (int step = 0; step < 40 && QApplication::focusWidget() != check; ++step) {
    QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (focus->objectName() != QLatin1String(boxes[i])) continue;
      QTest::keyClicks(focus, Exact(expected[i]));  // after the box's blank, which reads as none
      ++typed;
    }
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), check);
  EXPECT_EQ(typed, static_cast<int>(boxes.size()));
  QTest::keyClick(check, Qt::Key_Space);
  Settle();
  EXPECT_EQ(Box("Scorebox")->text(), QStringLiteral("Your Final Score is 100. %"));
  for (const char* answer : boxes)
    EXPECT_EQ(Box(answer)->toolTip(), QStringLiteral("Right")) << answer;

  // Alt+C opens the calculator, in the layouts that leave it out of the tab chain too.
  ASSERT_EQ(program_.forms->Loaded(QString::fromLatin1(window_names::kCalculator)), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  // A button's shortcut presses it visibly, so the click comes a moment later.
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return program_.forms->IsShown(QString::fromLatin1(window_names::kCalculator)); },
      2000));
  program_.forms->Unload(QString::fromLatin1(window_names::kCalculator));
  Settle();

  // Alt+H opens the Help menu, which opens help again.
  program_.forms->Unload(QString::fromLatin1(window_names::kMyHelp));
  Settle();
  Window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return program_.forms->IsShown(QString::fromLatin1(window_names::kMyHelp)); },
      2000));
  for (QMenu* menu : Window()->findChildren<QMenu*>()) menu->close();
}

INSTANTIATE_TEST_SUITE_P(AllThree, AccessibilityTest, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

// Series only: its Command4 is a tab stop, so its calculator can be reached by keyboard.
TEST(SeriesByKeyboard, TheCalculatorWorksOutTheCurrentAndPastesIt) {
  TestProgram program;
  program.Show(window_names::kOhmiraSeries);
  Settle();
  FormWindow* series = program.Window(window_names::kOhmiraSeries);
  ASSERT_TRUE(QTest::qWaitForWindowActive(series));
  const Problem& problem = program.forms->CurrentProblem();
  const SeriesSolution solution = SolveSeries(problem);

  auto* calculatorButton = Control<QPushButton>(series, "Command4");
  for (int step = 0; step < 40 && QApplication::focusWidget() != calculatorButton; ++step)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), calculatorButton);
  QTest::keyClick(calculatorButton, Qt::Key_Space);
  Settle();
  FormWindow* calculator = program.Window(window_names::kCalculator);
  ASSERT_NE(calculator, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));

  // I = V / RT, with RT typed to the ohm: well inside the band.
  const QString keys = QString::number(problem.SourceV) + QStringLiteral("/") +
                       QString::number(static_cast<long long>(solution.RT + 0.5)) +
                       QStringLiteral("=");
  QTest::keyClicks(QApplication::focusWidget(), keys);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(QGuiApplication::clipboard()->text().isEmpty());

  series->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(series));
  ASSERT_EQ(QApplication::focusWidget(), calculatorButton);
  QTest::keyClick(calculatorButton, Qt::Key_Tab);  // round to Text1
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* current = Control<QLineEdit>(series, "Text2");
  ASSERT_EQ(QApplication::focusWidget(), current);
  QTest::keyClick(current, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(current, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(current->text(), QGuiApplication::clipboard()->text());
  EXPECT_TRUE(current->toolTip().startsWith(QStringLiteral("Read as ")));

  auto* check = Control<QPushButton>(series, "Command1");
  for (int step = 0; step < 40 && QApplication::focusWidget() != check; ++step)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(check, Qt::Key_Space);
  Settle();
  EXPECT_EQ(current->toolTip(), QStringLiteral("Right"));
  EXPECT_EQ(Control<QLineEdit>(series, "Text1")->toolTip(), QStringLiteral("Wrong"));
}

// The typing traps, as the tooltip of a real box shows them.
TEST(AnswerBoxTooltip, NamesEachTrapAsTheLearnerTypes) {
  TestProgram program;
  program.Show(window_names::kParallel);
  Settle();
  auto* box = Control<QLineEdit>(program.Window(window_names::kParallel), "TRV2");
  struct Row {
    const char* typed;
    const char* hint;
  };
  const Row rows[] = {
      {"2.5E-3", "Read as 0.0025"},
      {"3.3k", "3.3k is read as 3.3: type 3300 or 3.3E3"},
      {"0,5", "0,5 is read as 0: use a full stop (0.5)"},
      {"abc", "No number: this box will be marked wrong"},
      // The learner's own markup shows as typed, not as markup.
      {"5<b>", "5<b> is read as 5: the rest is ignored"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(row.typed));
    EXPECT_EQ(Shown(box->toolTip()).toStdString(), row.hint);
    EXPECT_EQ(Description(box).toStdString(), SpeechText(row.hint));
  }
}

// Every control of every window, shell windows and calculator included, has a name to say.
TEST(EveryWindow, EveryControlHasAnAccessibleName) {
  TestProgram program;
  for (const char* name : testing::kPlainWindows) {
    SCOPED_TRACE(name);
    program.Show(name);
    Settle();
    FormWindow* window = program.Window(name);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Name(window).isEmpty());
    int controls = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      const QString id = control->objectName();
      // The toolkit's own parts and the client area below the menu bar are not controls.
      // An announcer that has not spoken yet has nothing to say, and is hidden.
      if (id.isEmpty() || id.startsWith(QLatin1String("qt_")) || control == window->Client() ||
          qobject_cast<QMenu*>(control) != nullptr ||
          (qobject_cast<Announcer*>(control) != nullptr && control->isHidden()))
        continue;
      ++controls;
      EXPECT_FALSE(Name(control).trimmed().isEmpty()) << id.toStdString();
    }
    EXPECT_GT(controls, 0);
    // The menu titles and items, as the menu bar offers them.
    if (QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar())) {
      for (int i = 0; i < bar->childCount(); ++i)
        EXPECT_FALSE(bar->child(i)->text(QAccessible::Name).isEmpty()) << i;
    }
    for (QMenu* menu : window->findChildren<QMenu*>())
      for (QAction* item : menu->actions())
        EXPECT_TRUE(item->isSeparator() || !item->text().isEmpty())
            << item->objectName().toStdString();
  }
}

}  // namespace
}  // namespace ohmira

namespace ohmira {
namespace {

// Alt+C from an answer box and back: the focus is in that box again, and a paste into it says the
// box's new value.
TEST(CalculatorRoundTrip, TheFocusComesBackToTheBoxItLeft) {
  TestProgram program;
  program.Show(window_names::kOhmiraSeries);
  Settle();
  FormWindow* series = program.Window(window_names::kOhmiraSeries);
  ASSERT_TRUE(QTest::qWaitForWindowActive(series));
  auto* current = Control<QLineEdit>(series, "Text2");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), current);
  QTest::keyClick(current, Qt::Key_C, Qt::AltModifier);
  const QString calculatorName = QString::fromLatin1(window_names::kCalculator);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.forms->IsShown(calculatorName); }, 2000));
  FormWindow* calculator = program.Window(window_names::kCalculator);
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);

  testing::Announcements announcements;
  series->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(series));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == current; }, 2000));
  testing::SayWhatWaits(series);
  Settle();
  const std::size_t before = announcements.heard.size();
  QTest::keyClick(current, Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(current->text().trimmed(), QStringLiteral("15"));
  // The number was said as the calculator computed it: the paste does not say it again.
  EXPECT_EQ(announcements.heard.size(), before);
  // Only the one trip: coming back later leaves the focus where the learner put it.
  Control<QLineEdit>(series, "Text5")->setFocus();
  calculator->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(calculator));
  series->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(series));
  Settle();
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text5"));
}

}  // namespace
}  // namespace ohmira
