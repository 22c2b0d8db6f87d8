// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An own circuit practised in the exercise window, driven as a learner would: the given values
// shown, answers typed and checked, colours, score, a box's diagnosis, the worked solution, the
// next problem and the code on the Problem menu.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cause_catalogue.h"
#include "engine/own_check.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/speech_text.h"
#include "exercises/hint_popup.h"
#include "exercises/worked_solution_window.h"
#include "shell/window_names.h"
#include "tests/exercises/exercise_answers.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::Exact;
using testing::Settle;
using testing::TestProgram;

const QColor kGreen(0, 128, 0);
const QColor kRed(128, 0, 0);

// R1 + (R2 | R3) with R1 = 470 Ω, R2 = 1 kΩ, R3 = 2.2 kΩ and Vs = 12 V, worked out by hand:
// R23 = 687.5 Ω, RT = 1157.5 Ω, IT = 12 / 1157.5, V23 = IT × 687.5.
struct Expected {
  const char* box;
  double value;
};
std::vector<Expected> HandWorked() {
  const double it = 12.0 / 1157.5;
  const double v1 = it * 470;
  const double v23 = it * 687.5;
  return {{"Text1", 1157.5}, {"Text2", it},          {"Text3", 12 * it},
          {"Text4", v1},     {"Text5", it},          {"Text6", v1 * it},
          {"Text7", v23},    {"Text8", v23 / 1000},  {"Text9", v23 * v23 / 1000},
          {"Text10", v23},   {"Text11", v23 / 2200}, {"Text12", v23 * v23 / 2200}};
}

OwnSetting TypedSetting() {
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  setting.typed = ReadCircuitValues("R1=470, R2=1k, R3=2.2k, Vs=12").values;
  return setting;
}

QColor BaseOf(const QWidget* box) { return box->palette().color(QPalette::Base); }

class OwnExerciseTest : public ::testing::Test {
 protected:
  void Open(const OwnSetting& setting) {
    program_.Show(window_names::kOhmiraIntro);
    const OwnRefusal refusal = program_.forms->OpenOwnCircuit(setting);
    Settle();
    ASSERT_EQ(refusal.kind, OwnRefusal::Kind::None) << refusal.Words();
    ASSERT_NE(Window(), nullptr);
  }
  FormWindow* Window() const { return program_.Window(window_names::kOwnCircuit); }
  QLineEdit* Box(const char* name) const { return Control<QLineEdit>(Window(), name); }
  void Type(const char* box, const QString& text) {
    QLineEdit* edit = Box(box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void Press(const char* button) {
    QTest::mouseClick(Control<QPushButton>(Window(), button), Qt::LeftButton);
    Settle();
  }

  TestProgram program_;
};

TEST_F(OwnExerciseTest, OpensInPlaceOfTheMainMenuWithTheGivenValuesReadOnly) {
  Open(TypedSetting());
  EXPECT_EQ(program_.Window(window_names::kOhmiraIntro), nullptr);
  EXPECT_TRUE(Window()->isVisible());
  const OwnProblem& problem = *program_.forms->CurrentOwnProblem();
  ASSERT_EQ(problem.given.size(), 4u);  // Vs, R1, R2, R3
  for (std::size_t i = 0; i < problem.given.size(); ++i) {
    QLineEdit* given = Box(("Given" + std::to_string(i + 1)).c_str());
    ASSERT_NE(given, nullptr);
    EXPECT_TRUE(given->isReadOnly());
    EXPECT_FALSE(given->text().trimmed().isEmpty());
    // Every given box lies inside the picture, none over another.
    EXPECT_TRUE(given->parentWidget()->rect().contains(given->geometry())) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(
          given->geometry().intersects(Box(("Given" + std::to_string(j + 1)).c_str())->geometry()))
          << i << " and " << j;
  }
  for (const Expected& answer : HandWorked()) {
    ASSERT_NE(Box(answer.box), nullptr);
    EXPECT_FALSE(Box(answer.box)->isReadOnly()) << answer.box;
  }
  // Said by symbol and unit, as the three exercises' boxes are, then by what they hold.
  EXPECT_EQ(Box("Text1")->accessibleName(), QStringLiteral("R T ohms, total resistance"));
  EXPECT_EQ(Box("Text7")->accessibleName(), QStringLiteral("V 2 volts, voltage across R2"));
  // The focus starts in the first answer box, as in the three exercises.
  EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));
  // The Problem menu names the circuit's code, which reads back as the same setting.
  auto* code = Window()->findChild<QAction*>(QStringLiteral("ProblemCode"));
  ASSERT_NE(code, nullptr);
  const std::string shown = code->text().toStdString();
  ASSERT_EQ(shown.rfind("Code C", 0), 0u) << shown;
  const OwnSettingReading read = ReadCircuitCode(shown.substr(5));
  ASSERT_TRUE(read.setting) << read.error;
  EXPECT_EQ(*read.setting, problem.setting);
  Window()->findChild<QAction*>(QStringLiteral("CopyCode"))->trigger();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), shown.substr(5));
}

TEST_F(OwnExerciseTest, AnswersAreMarkedScoredDiagnosedAndWorkedOut) {
  Open(TypedSetting());
  for (const Expected& answer : HandWorked()) Type(answer.box, Exact(answer.value));
  // RT as if every resistor were in series: 470 + 1000 + 2200.
  Type("Text1", QStringLiteral("3670"));
  // V1 3 % and a little off: wrong; I1 just inside the band: right.
  Type("Text4", Exact(HandWorked()[3].value * 1.031));
  Type("Text5", Exact(HandWorked()[4].value * 0.971));
  Press("Command1");

  for (const Expected& answer : HandWorked()) {
    const bool wrong = std::string(answer.box) == "Text1" || std::string(answer.box) == "Text4";
    EXPECT_EQ(BaseOf(Box(answer.box)), wrong ? kRed : kGreen) << answer.box;
  }
  QLineEdit* score = Box("Scorebox");
  ASSERT_TRUE(score->isVisible());
  EXPECT_EQ(score->text(), QStringLiteral("Your Final Score is 83.3 %"));  // 10 of 12

  const std::optional<CheckRecord>& check = program_.forms->LastCheck();
  ASSERT_TRUE(check);
  EXPECT_EQ(check->ownCircuit, "R1 + (R2 | R3)");
  EXPECT_EQ(check->problemCode, program_.forms->CurrentCircuitCode());
  ASSERT_EQ(check->boxes.size(), 12u);
  // The series sum is told as that misconception, in the box's tooltip and for a screen reader.
  const BoxDiagnosis& rt = check->boxes[0].cause;
  EXPECT_EQ(rt.kind, CauseKind::Misconception);
  EXPECT_FALSE(rt.misconception.empty());
  const QString tip = Box("Text1")->toolTip();
  EXPECT_TRUE(tip.startsWith(QStringLiteral("Wrong"))) << tip.toStdString();
  EXPECT_EQ(tip.toStdString(),
            OwnVerdictText(rt, *program_.forms->CurrentOwnProblem(), program_.forms->Settings()));
  EXPECT_NE(tip.toStdString().find("series"), std::string::npos) << tip.toStdString();

  // The worked solution opens beside it, a step for every box, working from RT outwards.
  auto* worked = Window()->findChild<QAction*>(QStringLiteral("WorkedSolution"));
  ASSERT_TRUE(worked->isEnabled());
  worked->trigger();
  Settle();
  auto* solution = program_.forms->LoadedAs<WorkedSolutionWindow>(
      QString::fromLatin1(window_names::kWorkedSolution));
  ASSERT_NE(solution, nullptr);
  EXPECT_TRUE(solution->isVisible());
  EXPECT_TRUE(solution->Summary().startsWith(QStringLiteral("10 of 12 right")))
      << solution->Summary().toStdString();
  auto* page = solution->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(
      page->toPlainText().contains(QStringLiteral("Circuit: R1 + (R2 | R3) \u00b7 Code: ") +
                                   QString::fromStdString(program_.forms->CurrentCircuitCode())))
      << page->toPlainText().toStdString();
  ASSERT_EQ(check->worked.steps.size(), 12u);
  EXPECT_EQ(check->worked.steps.front().symbol, "RT");
  EXPECT_NE(check->worked.steps.front().formula.find("R23"), std::string::npos)
      << check->worked.steps.front().formula;
}

TEST_F(OwnExerciseTest, AHintNamesTheBoxsFormulaThenItsValues) {
  Open(TypedSetting());
  Type("Text1", QStringLiteral("1157.5"));
  Box("Text2")->setFocus();
  auto* hint = Window()->findChild<QAction*>(QStringLiteral("Hint"));
  ASSERT_NE(hint, nullptr);
  const char* const rungs[] = {"", "IT = Vs / RT", "IT = 12.00 V / 1.158 kΩ"};
  for (int rung = 1; rung <= 3; ++rung) {
    SCOPED_TRACE(rung);
    hint->trigger();
    auto* popup = Window()->findChild<HintPopup*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Box(), Box("Text2"));
    // The idea in words first, then the formula, then the given Vs and the learner's own RT.
    if (rung == 1)
      EXPECT_TRUE(popup->text().contains(QStringLiteral("total resistance")))
          << popup->text().toStdString();
    else
      EXPECT_EQ(popup->text(), QString::fromUtf8(rungs[rung - 1]));
  }
  EXPECT_EQ(QApplication::focusWidget(), Box("Text2"));
}

// A screen reader hears the circuit in words with its values as the window opens.
TEST_F(OwnExerciseTest, TheCircuitIsSaidInWordsOnOpening) {
  testing::Announcements announcements;
  Open(TypedSetting());
  const QString name = Window()->objectName();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !announcements.From(name).empty(); }, 2000));
  const std::string said = announcements.From(name).front().toStdString();
  EXPECT_EQ(said, SpeechText("New problem: R1 in series with a parallel group of R2 and R3. "
                             "Given: Vs = 12.00 V, R1 = 470.0 Ω, R2 = 1.000 kΩ, "
                             "R3 = 2.200 kΩ."));
}

// A circuit code given to Open by Code opens its circuit, as a problem code opens its problem.
TEST_F(OwnExerciseTest, OpenByCodeOpensACircuitCode) {
  Open(TypedSetting());
  OwnSetting other;
  other.shape = *ReadCircuit("(R1 | R2) + R3").shape;
  other.level = Level::Starter;
  other.seed = 42;
  Window()->findChild<QAction*>(QStringLiteral("OpenByCode"))->trigger();
  Settle();
  FormWindow* dialog = program_.Window(window_names::kOpenByCode);
  ASSERT_NE(dialog, nullptr);
  QLineEdit* box = Control<QLineEdit>(dialog, QStringLiteral("CodeBox"));
  std::string code = CircuitCodeText(other);
  // One character wrong: told on the dialog's line, nothing opened.
  std::string typo = code;
  typo[2] = typo[2] == '7' ? '8' : '7';
  box->setText(QString::fromStdString(typo));
  QTest::mouseClick(Control<QPushButton>(dialog, QStringLiteral("OpenCode")), Qt::LeftButton);
  Settle();
  EXPECT_NE(program_.Window(window_names::kOpenByCode), nullptr);
  EXPECT_EQ(program_.forms->CurrentOwnProblem()->setting, TypedSetting());
  box->setText(QString::fromStdString(code));
  QTest::mouseClick(Control<QPushButton>(dialog, QStringLiteral("OpenCode")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(program_.Window(window_names::kOpenByCode), nullptr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(program_.forms->CurrentOwnProblem()->setting, other);
  EXPECT_EQ(program_.forms->CurrentCircuitCode(), code);
}

TEST_F(OwnExerciseTest, ASettingThatMakesNoProblemOpensNothing) {
  program_.Show(window_names::kOhmiraIntro);
  OwnSetting setting = TypedSetting();
  setting.shownBoxes = PossibleBoxes(setting);  // nothing left to ask
  const OwnRefusal refusal = program_.forms->OpenOwnCircuit(setting);
  Settle();
  EXPECT_EQ(refusal.kind, OwnRefusal::Kind::NothingAsked);
  EXPECT_FALSE(refusal.Words().empty());
  EXPECT_EQ(Window(), nullptr);
  EXPECT_NE(program_.Window(window_names::kOhmiraIntro), nullptr);
}

// Tab goes through the table as it is shown, row by row, whatever the marking order: the totals,
// then the resistance to be found, then each resistor's row (I1 is given, so not asked).
TEST_F(OwnExerciseTest, TabFollowsTheTableRowByRow) {
  OwnSetting setting = TypedSetting();
  setting.typed = ReadCircuitValues("R1=470, R2=?, R3=2.2k, Vs=12, I1=10m").values;
  ASSERT_TRUE(setting.typed);
  Open(setting);
  const OwnProblem& problem = *program_.forms->CurrentOwnProblem();
  std::vector<std::string> symbols;
  // From the box with the focus as the window opens, the first of the chain.
  QWidget* at = QApplication::focusWidget();
  ASSERT_NE(at, nullptr);
  for (QWidget* first = nullptr; at != first; at = at->nextInFocusChain()) {
    if (first == nullptr) first = at;
    auto* box = qobject_cast<QLineEdit*>(at);
    if (box == nullptr || !box->objectName().startsWith(QStringLiteral("Text"))) continue;
    const int index = box->objectName().mid(4).toInt() - 1;
    symbols.push_back(problem.boxes[static_cast<std::size_t>(index)].symbol);
  }
  ASSERT_FALSE(symbols.empty());
  EXPECT_EQ(symbols.front(), "RT");
  const std::vector<std::string> start(symbols.begin(),
                                       symbols.begin() + std::min<std::size_t>(6, symbols.size()));
  EXPECT_EQ(start, (std::vector<std::string>{"RT", "IT", "PT", "R2", "V1", "P1"}));
  EXPECT_EQ(problem.boxes.front().symbol, "R2");  // first in marking order
}

TEST_F(OwnExerciseTest, ShownBoxesAreGivenAndAnotherProblemDrawsNewValues) {
  OwnSetting setting;
  setting.shape = *ReadCircuit("(R1 | R2) + R3").shape;
  setting.level = Level::Standard;
  setting.seed = 7;
  setting.shownBoxes = {PossibleBoxes(setting).front()};
  Open(setting);
  const OwnProblem before = *program_.forms->CurrentOwnProblem();
  ASSERT_EQ(before.shown.size(), 1u);
  QLineEdit* shown = Box("Shown1");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isReadOnly());
  EXPECT_FALSE(shown->text().trimmed().isEmpty());
  EXPECT_EQ(Window()->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(before.boxes.size() + 1)),
            nullptr);
  Type("Text1", QStringLiteral("5"));
  Press("Command1");
  const std::string code = program_.forms->CurrentCircuitCode();
  QPointer<FormWindow> old = Window();
  Press("Command2");
  ASSERT_TRUE(old.isNull());
  ASSERT_NE(Window(), nullptr);
  const OwnProblem& after = *program_.forms->CurrentOwnProblem();
  EXPECT_EQ(after.setting.shape, before.setting.shape);
  EXPECT_NE(after.setting.seed, before.setting.seed);
  EXPECT_NE(program_.forms->CurrentCircuitCode(), code);
  EXPECT_FALSE(program_.forms->LastCheck());
  EXPECT_EQ(Box("Text1")->text(), QStringLiteral(" "));
  EXPECT_FALSE(Box("Scorebox")->isVisible());
}

// Run on screens of three sizes: at 1024 × 600 the window is drawn at factor 1 at least, larger
// on a larger screen, every control whole on the client and none over another.
class OwnExerciseLayoutTest : public OwnExerciseTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(OwnExerciseLayoutTest, FitsTheScreenWithNoControlOverAnother) {
  OwnSetting setting;
  setting.shape = *ReadCircuit(GetParam()).shape;
  setting.level = Level::Advanced;
  setting.seed = 11;
  Open(setting);
  FormWindow* window = Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  Settle();
  // On a screen of 1024 × 600 or more the whole layout is in view at its factor, nothing to
  // scroll to; on a larger one it is drawn larger.
  const QSize screen = window->screen()->geometry().size();
  if (screen.width() >= 1024 && screen.height() >= 600) {
    const QSize room = window->centralWidget()->size();
    const QSizeF drawn = QSizeF(window->LayoutExtent()) * window->ScaleFactor();
    EXPECT_LE(drawn.width(), room.width());
    EXPECT_LE(drawn.height(), room.height());
  }
  if (screen.width() >= 1366 && screen.height() >= 768) {
    EXPECT_GT(window->ScaleFactor(), 1.0);
  }
  const QRect client = window->Client()->rect();
  std::vector<QWidget*> controls;
  for (QWidget* child :
       window->Client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->objectName().isEmpty()) controls.push_back(child);
  ASSERT_GT(controls.size(), 20u);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QString name = controls[i]->objectName();
    EXPECT_TRUE(client.contains(controls[i]->geometry())) << name.toStdString();
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << name.toStdString() << " over " << controls[j]->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnExerciseLayoutTest,
                         ::testing::Values("R1 + R2 + R3 + R4 + R5 + R6 + R7 + R8",
                                           "R1 | R2 | R3 | R4 | R5 | R6 | R7 | R8",
                                           "R1 + (R2 | (R3 + R4)) + R5",
                                           "(R1 + R2) | (R3 + (R4 | R5 | R6)) | (R7 + R8)",
                                           "R1 + (R2 | (R3 + (R4 | (R5 + (R6 | (R7 + R8))))))",
                                           "R1 + R2 + R3 + R4 + R5 + (R6 | R7 | R8)",
                                           "(R1 + R2 + R3 + R4) | (R5 + R6 + R7 + R8)",
                                           "R1 + R2 + (R3 | R4 | R5 | R6 | R7) + R8"));

}  // namespace
}  // namespace ohmira
