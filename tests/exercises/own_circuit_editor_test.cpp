// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/speech_text.h"
#include "exercises/own_circuit_editor.h"
#include "shell/announcer.h"
#include "shell/forms.h"
#include "shell/window_names.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::Spoken;
using testing::TestProgram;

// The pixels a picture's drawing inked: any but its ground's, inside its border.
int InkedPixels(const QImage& image) {
  const QRgb ground = image.pixel(image.width() / 2, 4);
  int inked = 0;
  for (int y = 4; y < image.height() - 4; ++y)
    for (int x = 4; x < image.width() - 4; ++x) inked += image.pixel(x, y) != ground ? 1 : 0;
  return inked;
}

// The editor opened from the main menu's File menu, active, so that its keys and its announcer
// work as a teacher meets them.
class OwnCircuitEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Show(kOhmiraIntro);
    FormWindow* menu = program_.Window(kOhmiraIntro);
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->findChild<QAction*>(QStringLiteral("OwnCircuit"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    Settle();
    editor_ = qobject_cast<OwnCircuitEditor*>(program_.Window(kOwnCircuitEditor));
    ASSERT_NE(editor_, nullptr);
    editor_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor_));
    line_ = Control<QLineEdit>(editor_, QStringLiteral("CircuitLine"));
  }

  // Alt and the access key, as the teacher presses it.
  void Press(char key) {
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : editor_,
                    static_cast<Qt::Key>(Qt::Key_A + (key - 'a')), Qt::AltModifier);
    // A button's access key presses it as a click is animated, a moment later.
    (void)QTest::qWaitFor([this] {
      for (const QAbstractButton* button : editor_->findChildren<QAbstractButton*>())
        if (button->isDown()) return false;
      return true;
    });
  }
  void Keys(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key);
  }
  void TypeLine(const QString& text) {
    Press('c');
    EXPECT_EQ(QApplication::focusWidget(), line_);
    line_->selectAll();
    QTest::keyClick(line_, Qt::Key_Delete);
    QTest::keyClicks(line_, text);
  }
  // What the announcer said last, in its speech form.
  QString Said() {
    Announcer::Of(editor_).SayWaiting();
    return Announcer::Of(editor_).accessibleName();
  }
  static QString Speech(const QString& text) {
    return QString::fromStdString(SpeechText(text.toStdString()));
  }
  QString Text(const char* label) {
    return Control<QLabel>(editor_, QString::fromLatin1(label))->text();
  }
  QString CurrentPart() {
    const QTreeWidgetItem* item =
        Control<QTreeWidget>(editor_, QStringLiteral("Parts"))->currentItem();
    return item != nullptr ? item->text(0) : QString();
  }

  TestProgram program_;
  OwnCircuitEditor* editor_ = nullptr;
  QLineEdit* line_ = nullptr;
};

TEST_F(OwnCircuitEditorTest, ABadLineIsToldWithItsPlaceBesideItAsItsDescriptionAndAloud) {
  struct Row {
    const char* line;
    CircuitError::Kind kind;
    int at;
  };
  const Row rows[] = {
      {"R1 + + R2", CircuitError::Kind::MissingResistor, 4},
      {"R1 R2", CircuitError::Kind::MissingOperator, 4},
      {"R1 + (R2 | R3", CircuitError::Kind::UnclosedBracket, 6},
      {"R1 + R2)", CircuitError::Kind::UnopenedBracket, 8},
      {"R1 + R9", CircuitError::Kind::BadName, 6},
      {"R1 + R1", CircuitError::Kind::NamedTwice, 6},
      {"R1 + x", CircuitError::Kind::UnknownCharacter, 6},
      {"R1 + ()", CircuitError::Kind::EmptyBrackets, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TypeLine(QString::fromLatin1(row.line));
    QTest::keyClick(line_, Qt::Key_Return);
    const CircuitError error = ReadCircuit(row.line).error;
    ASSERT_EQ(error.kind, row.kind);
    EXPECT_EQ(error.at, row.at);
    const QString message = QString::fromStdString(error.Words());
    EXPECT_TRUE(message.contains(QStringLiteral("at character %1").arg(row.at))) << error.Words();
    EXPECT_EQ(Text("CircuitWhy"), message);
    EXPECT_EQ(Spoken(line_, QAccessible::Description), message);
    EXPECT_TRUE(Said().endsWith(Speech(message))) << Said().toStdString();
    // Nothing to build on or to draw: the parts and the picture are empty.
    EXPECT_EQ(InkedPixels(Control<QWidget>(editor_, QStringLiteral("Picture"))->grab().toImage()),
              0);
    EXPECT_EQ(Control<QTreeWidget>(editor_, QStringLiteral("Parts"))->topLevelItemCount(), 0);
  }
  EXPECT_EQ(QString::fromStdString(ReadCircuit("R1 + + R2").error.Words()),
            QStringLiteral("a resistor is missing after + at character 4"));

  // Put right, the fault goes and the circuit is said in words, and is the line's description.
  TypeLine(QStringLiteral("R1 + (R2 | R3)"));
  QTest::keyClick(line_, Qt::Key_Return);
  EXPECT_EQ(Text("CircuitWhy"), QString());
  const QString words =
      QString::fromStdString(DescribeCircuit(*ReadCircuit("R1 + (R2 | R3)").shape));
  EXPECT_EQ(Text("CircuitWords"), words);
  EXPECT_EQ(line_->accessibleDescription(), words);
  EXPECT_TRUE(Said().endsWith(Speech(words)));
}

TEST_F(OwnCircuitEditorTest, TheButtonsBuildACircuitByKeysAndSayEachStep) {
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + R2"));
  auto* picture = Control<QWidget>(editor_, QStringLiteral("Picture"));
  const QImage twoInSeries = picture->grab().toImage();
  EXPECT_GT(InkedPixels(twoInSeries), 0);
  // The parts list: the whole circuit, then R1 and R2.
  Press('a');
  ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Parts"));
  Keys(Qt::Key_Down, 2);
  EXPECT_EQ(CurrentPart(), QStringLiteral("R2"));
  Press('l');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + (R2 | R3)"));
  EXPECT_TRUE(Said().endsWith(Speech(QStringLiteral("R3 added in parallel with R2"))))
      << Said().toStdString();
  // The picture follows the circuit.
  const QImage withParallel = picture->grab().toImage();
  EXPECT_GT(InkedPixels(withParallel), 0);
  EXPECT_NE(withParallel, twoInSeries);
  // The new resistor is chosen, so the next edit goes on from it.
  EXPECT_EQ(CurrentPart(), QStringLiteral("R3"));
  Press('s');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + (R2 | (R3 + R4))"));
  EXPECT_EQ(CurrentPart(), QStringLiteral("R4"));
  Press('r');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + (R2 | R3)"));
  EXPECT_TRUE(Said().endsWith(Speech(QStringLiteral("R4 removed"))));

  // The whole circuit chosen: a resistor in series with all of it.
  Press('a');
  Keys(Qt::Key_Home);
  Press('s');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + (R2 | R3) + R4"));

  // Down to two, a resistor cannot be removed, and the buttons say so.
  TypeLine(QStringLiteral("R1 | R2"));
  Press('a');
  Keys(Qt::Key_Down);
  Press('r');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 | R2"));
  EXPECT_FALSE(Said().isEmpty());
  // At eight, no more.
  TypeLine(QStringLiteral("R1 + R2 + R3 + R4 + R5 + R6 + R7 + R8"));
  Press('a');
  Press('s');
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + R2 + R3 + R4 + R5 + R6 + R7 + R8"));
}

TEST_F(OwnCircuitEditorTest, ValuesSetByKeysMakeTheProblemThatPractiseOpens) {
  TypeLine(QStringLiteral("R1 + (R2 | R3)"));
  struct Row {
    int down;  // from the whole circuit
    const char* value;
  };
  // R1, R2, R3, then the whole circuit for the source.
  for (const Row row : {Row{1, "470"}, Row{3, "1k"}, Row{4, "2.2k"}, Row{0, "12"}}) {
    Press('a');
    Keys(Qt::Key_Home);
    Keys(Qt::Key_Down, row.down);
    Press('u');
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(row.value));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Control<QLineEdit>(editor_, QStringLiteral("PartValue"))->clear();
  }
  EXPECT_TRUE(Control<QRadioButton>(editor_, QStringLiteral("TypedValues"))->isChecked());
  EXPECT_EQ(Control<QLineEdit>(editor_, QStringLiteral("ValuesLine"))->text(),
            QStringLiteral("R1=470, R2=1k, R3=2.2k, Vs=12"));
  EXPECT_EQ(Text("SettingWhy"), QString());

  // A value that is no value is said, and the line keeps its values.
  Press('a');
  Keys(Qt::Key_Home);
  Keys(Qt::Key_Down);
  Press('u');
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-5"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const std::string refused = ReadCircuitValues("R1=-5").error.Words();
  ASSERT_FALSE(refused.empty());
  EXPECT_TRUE(Said().endsWith(Speech(QString::fromStdString(refused))));
  EXPECT_EQ(Control<QLineEdit>(editor_, QStringLiteral("ValuesLine"))->text(),
            QStringLiteral("R1=470, R2=1k, R3=2.2k, Vs=12"));

  // One box shown rather than asked: RT, the list's first.
  Press('x');
  Keys(Qt::Key_Home);
  Keys(Qt::Key_Space);
  const std::optional<OwnSetting> setting = editor_->Setting();
  ASSERT_TRUE(setting);
  ASSERT_EQ(setting->shownBoxes.size(), 1u);
  EXPECT_EQ(QuantitySymbol(setting->shape, setting->shownBoxes[0]), "RT");

  // Copy Code puts the setting's own code on the clipboard.
  Press('y');
  const std::string code = CircuitCodeText(*setting);
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);
  const OwnSettingReading back = ReadCircuitCode(code);
  ASSERT_TRUE(back.setting) << back.error;
  EXPECT_EQ(*back.setting, *setting);

  Press('p');
  Settle();
  const std::optional<OwnProblem>& opened = program_.forms->CurrentOwnProblem();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->setting, *setting);
  EXPECT_EQ(opened->values.r[2], 1000);
  EXPECT_EQ(opened->values.vs, 12);
  // The exercise is on show, and the editor stays for the next change.
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(kOwnCircuit)));
  EXPECT_TRUE(program_.forms->IsShown(QString::fromLatin1(kOwnCircuitEditor)));
}

TEST_F(OwnCircuitEditorTest, ARefusedInverseChoiceSaysWhyAndPractiseOpensNothing) {
  TypeLine(QStringLiteral("R1 | R2"));
  // Drawn at a level, the current through R2 given and R1 to be found: I2 does not change with
  // R1.
  auto* given = Control<QComboBox>(editor_, QStringLiteral("Given"));
  Press('g');
  ASSERT_EQ(QApplication::focusWidget(), given);
  const int current2 = given->findText(QStringLiteral("the current through R2, I2"));
  ASSERT_GE(current2, 0);
  Keys(Qt::Key_Down, current2);
  EXPECT_EQ(given->currentIndex(), current2);
  Press('f');
  Keys(Qt::Key_Down);
  EXPECT_EQ(Control<QComboBox>(editor_, QStringLiteral("Unknown"))->currentText(),
            QStringLiteral("R1"));
  const std::optional<OwnSetting> setting = editor_->Setting();
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->given, GivenKind::ResistorCurrent);
  EXPECT_EQ(setting->givenResistor, 2);
  EXPECT_EQ(setting->unknown, 1);
  const OwnProblemResult made = MakeOwnProblem(*setting);
  ASSERT_FALSE(made.problem);
  EXPECT_EQ(made.refusal.kind, OwnRefusal::Kind::MeasuredOfUnknown);
  const QString why = QString::fromStdString(made.refusal.Words());
  EXPECT_EQ(Text("SettingWhy"), why);
  // Said as the choice that makes it is made.
  EXPECT_TRUE(Said().endsWith(Speech(why))) << Said().toStdString();
  auto* practise = Control<QPushButton>(editor_, QStringLiteral("Practise"));
  EXPECT_EQ(Spoken(practise, QAccessible::Description), why);
  // Practise says it again, as a fresh announcement.
  Said();
  testing::Announcements heard;
  Press('p');
  Settle();
  EXPECT_FALSE(program_.forms->CurrentOwnProblem());
  Said();
  ASSERT_FALSE(heard.From(editor_->objectName()).empty());
  EXPECT_TRUE(heard.From(editor_->objectName()).back().endsWith(Speech(why)));

  // Every box shown leaves nothing to ask, which is refused too.
  Press('f');
  Keys(Qt::Key_Home);
  Press('x');
  auto* boxes = Control<QListWidget>(editor_, QStringLiteral("Boxes"));
  for (int i = 0; i < boxes->count(); ++i) {
    boxes->setCurrentRow(i);
    Keys(Qt::Key_Space);
  }
  EXPECT_EQ(MakeOwnProblem(*editor_->Setting()).refusal.kind, OwnRefusal::Kind::NothingAsked);
  const QString nothing =
      QString::fromStdString(MakeOwnProblem(*editor_->Setting()).refusal.Words());
  EXPECT_EQ(Text("SettingWhy"), nothing);
  EXPECT_TRUE(Said().endsWith(Speech(nothing))) << Said().toStdString();
}

TEST_F(OwnCircuitEditorTest, SavesAndOpensACircuitFileOffTheClick) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("mine.ohmira"));
  TypeLine(QStringLiteral("R1 + (R2 | R3)"));
  Control<QRadioButton>(editor_, QStringLiteral("TypedValues"))->setChecked(true);
  Control<QLineEdit>(editor_, QStringLiteral("ValuesLine"))
      ->setText(QStringLiteral("R1=470, R2=1k, R3=2.2k, Vs=12"));
  const std::optional<OwnSetting> setting = editor_->Setting();
  ASSERT_TRUE(setting);
  program_.messages.saveTo = file;
  Press('e');
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Text("SettingWhy").startsWith(QStringLiteral("Saved")); }));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(), CircuitFileText(*setting));

  // Opened again into a changed editor, it is the same setting.
  TypeLine(QStringLiteral("R1 | R2"));
  program_.messages.openFrom = file;
  Press('o');
  ASSERT_TRUE(QTest::qWaitFor([&] { return line_->text() == QStringLiteral("R1 + (R2 | R3)"); }));
  ASSERT_TRUE(editor_->Setting());
  EXPECT_EQ(*editor_->Setting(), *setting);

  // A file through a link, or a FIFO, is refused with the reader's own words, and nothing
  // changes.
  const QString link = folder.filePath(QStringLiteral("link.ohmira"));
  ASSERT_TRUE(QFile::link(file, link));
  const QString fifo = folder.filePath(QStringLiteral("pipe.ohmira"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& bad : {link, fifo}) {
    SCOPED_TRACE(bad.toStdString());
    TypeLine(QStringLiteral("R1 | R2"));
    program_.messages.openFrom = bad;
    Press('o');
    const std::string error = LoadCircuitFile(QFile::encodeName(bad).toStdString()).error;
    ASSERT_FALSE(error.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return Text("SettingWhy") == QString::fromStdString(error);
    })) << Text("SettingWhy").toStdString();
    EXPECT_EQ(line_->text(), QStringLiteral("R1 | R2"));
  }
}

TEST_F(OwnCircuitEditorTest, TabGoesDownTheWindowAsItReadsAndEnterPressesAButton) {
  Press('c');
  std::vector<QString> visited;
  visited.push_back(QApplication::focusWidget()->objectName());
  for (int i = 0; i < 20 && visited.back() != QStringLiteral("CloseEditor"); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName());
  }
  // The two ways to values are one stop, its arrows choosing between them; drawn at a level,
  // the values line is off and Tab passes it by.
  const std::vector<QString> expected = {
      "CircuitLine", "Parts",       "AddInSeries", "AddInParallel", "RemoveResistor",
      "PartValue",   "SetValue",    "TypedValues", "Level",         "RoundAnswers",
      "NewDraw",     "Given",       "Unknown",     "Boxes",         "Practise",
      "CopyCode",    "SaveCircuit", "OpenCircuit", "CloseEditor"};
  EXPECT_EQ(visited, expected);

  // Enter on a button presses it.
  Press('a');
  Keys(Qt::Key_Home);
  Keys(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("AddInSeries"));
  Keys(Qt::Key_Return);
  EXPECT_EQ(line_->text(), QStringLiteral("R1 + R2 + R3"));
}

TEST_F(OwnCircuitEditorTest, FitsTheSmallestScreenAtFactorOne) {
  // Every control in the window as it opens, with nothing to scroll to.
  EXPECT_LE(editor_->frameGeometry().width(), 1024);
  EXPECT_LE(editor_->frameGeometry().height(), 600 - 30);  // room for a panel
  const QSize least = editor_->Client()->minimumSizeHint();
  EXPECT_LE(least.width(), editor_->centralWidget()->width());
  EXPECT_LE(least.height(), editor_->centralWidget()->height());
}

}  // namespace
}  // namespace ohmira
