// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's look as a learner with low vision uses it: marked answers readable in either
// look, every window in High Contrast at 7:1 from the palette it draws with, every window's text
// twice its size with nothing cut off, and both choices kept between runs.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/history_recorder.h"
#include "history/progress_module.h"
#include "shell/contrast.h"
#include "shell/form_window.h"
#include "shell/window_names.h"
#include "tests/exercises/exercise_answers.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::TestProgram;

// The colour a widget's text or border stands on: its own ground where it fills it, else that of
// the nearest control under it that fills its own, else its window's.
QColor GroundUnder(const QWidget* widget) {
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (at->autoFillBackground() || at->isWindow())
      return at->palette().color(at->backgroundRole());
  }
  return widget->palette().color(QPalette::Window);
}

class LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    Start();
  }
  void TearDown() override {
    Stop();
    // The look belongs to the application, which outlives each case.
    ShowHighContrast(false);
    qunsetenv("XDG_DATA_HOME");
  }

  // A run of the program over this case's data folder, and its end.
  void Start() {
    history_ = std::make_unique<HistoryRecorder>([](const QString&) {});
    program_ = std::make_unique<TestProgram>();
    program_->windows = {history_.get(), &plugin_};
    program_->forms->SetHistory(history_.get());
  }
  void Stop() {
    program_.reset();  // waits until the kept choices are written
    history_.reset();
    Settle();
  }

  QString KeptFile(const char* name) const {
    const QString organisation = QCoreApplication::organizationName();
    return data_.path() + QLatin1Char('/') +
           (organisation.isEmpty() ? QString() : organisation + QLatin1Char('/')) +
           QCoreApplication::applicationName() + QLatin1Char('/') + QLatin1String(name);
  }

  FormWindow* Open(const char* name) {
    program_->Show(name);
    Settle();
    return program_->Window(name);
  }

  // The exercise checked with its first box right, its second wrong and the rest empty.
  FormWindow* Checked(const testing::ExerciseCase& exercise) {
    FormWindow* window = Open(exercise.window);
    const testing::Answers answers = exercise.answers(program_->forms->CurrentProblem());
    Control<QLineEdit>(window, QString::fromLatin1(answers[0].box))
        ->setText(QString::number(answers[0].expected, 'g', 6));
    Control<QLineEdit>(window, QString::fromLatin1(answers[1].box))
        ->setText(QString::number(answers[1].expected * 2, 'g', 6));
    QTest::mouseClick(Control<QAbstractButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
    Settle();
    return window;
  }

  // Every window the program has, as a learner reaches it, each opened in turn.
  std::vector<FormWindow*> EveryWindow() {
    std::vector<FormWindow*> windows{Open(kOhmiraIntro)};
    for (const testing::ExerciseCase& exercise : testing::kExerciseCases)
      windows.push_back(Checked(exercise));
    // The worked solution of the last exercise checked.
    Control<QAction>(windows.back(), QStringLiteral("WorkedSolution"))->trigger();
    Settle();
    windows.push_back(program_->Window(kWorkedSolution));
    for (const char* name :
         {kCalculator, kMyHelp, kProgress, kOpenByCode, kWorksheets, kClassReport, kThanks})
      windows.push_back(Open(name));
    return windows;
  }

  QTemporaryDir data_;
  ProgressModule plugin_{{QStringLiteral(OHMIRA_PROGRESS_PLUGIN)}, [](const QString&) {}};
  std::unique_ptr<HistoryRecorder> history_;
  std::unique_ptr<TestProgram> program_;
};

// The typed text of a right, a wrong and an unmarked box against the box's ground, read from the
// palette the box draws with, in the default look and in High Contrast.
TEST_F(LookTest, MarkedTextReadsInEitherLook) {
  struct Row {
    bool high;
    const char* box;
    QColor ground;
    double contrast;  // at least
  };
  const testing::ExerciseCase& series = testing::kExerciseCases[0];
  const Row rows[] = {
      {false, "right", QColor(0, 128, 0), 5.1},        // white on the specified green
      {false, "wrong", QColor(128, 0, 0), 10.9},       // white on the specified maroon
      {false, "unmarked", QColor(255, 255, 255), 20},  // black on white, as before
      {true, "right", QColor(0, 100, 0), kHighContrast},
      {true, "wrong", QColor(128, 0, 0), kHighContrast},
      {true, "unmarked", QColor(0, 0, 0), kHighContrast},
  };
  Open(kOhmiraIntro);  // the program goes on while the exercise is opened afresh
  for (const bool high : {false, true}) {
    program_->forms->SetHighContrast(high, false);
    FormWindow* window = Open(series.window);
    std::map<std::string, QPalette> boxes;
    boxes["unmarked"] = Control<QLineEdit>(window, QStringLiteral("Text1"))->palette();
    window = Checked(series);
    boxes["right"] = Control<QLineEdit>(window, QStringLiteral("Text1"))->palette();
    boxes["wrong"] = Control<QLineEdit>(window, QStringLiteral("Text2"))->palette();
    for (const Row& row : rows) {
      if (row.high != high) continue;
      SCOPED_TRACE(std::string(row.box) + (high ? " in High Contrast" : " in the default look"));
      const QPalette& colours = boxes[row.box];
      EXPECT_EQ(colours.color(QPalette::Base), row.ground);
      EXPECT_GE(ContrastRatio(colours.color(QPalette::Text), colours.color(QPalette::Base)),
                row.contrast);
    }
    program_->forms->Unload(QString::fromLatin1(series.window));
    Settle();
  }
}

// Turned on and off again, every box has its own colours back, the checked ones the marking's.
TEST_F(LookTest, HighContrastOffGivesTheSpecifiedColoursBack) {
  FormWindow* window = Checked(testing::kExerciseCases[0]);
  auto* given = window->findChild<QLineEdit*>(QStringLiteral("Text14"));
  const QColor givenGround = given != nullptr ? given->palette().color(QPalette::Base) : QColor();
  program_->forms->SetHighContrast(true, false);
  Settle();
  EXPECT_EQ(Control<QLineEdit>(window, QStringLiteral("Text2"))->palette().color(QPalette::Base),
            QColor(128, 0, 0));
  program_->forms->SetHighContrast(false, false);
  Settle();
  EXPECT_EQ(Control<QLineEdit>(window, QStringLiteral("Text1"))->palette().color(QPalette::Base),
            QColor(0, 128, 0));
  EXPECT_EQ(Control<QLineEdit>(window, QStringLiteral("Text2"))->palette().color(QPalette::Base),
            QColor(128, 0, 0));
  if (given != nullptr) {
    EXPECT_EQ(given->palette().color(QPalette::Base), givenGround);
  }
  EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("Text1Mark"))->isVisible());
}

// In High Contrast every visible text and border of every window stands out at 7:1 from what
// it is drawn on, the focus at 3:1 around and inside it.
TEST_F(LookTest, EveryWindowInHighContrastIsSevenToOne) {
  program_->forms->SetHighContrast(true, false);
  for (FormWindow* window : EveryWindow()) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    int walked = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(window) || widget->size().isEmpty() || widget->isWindow()) continue;
      SCOPED_TRACE(widget->objectName().toStdString() + " (" + widget->metaObject()->className() +
                   ")");
      const QPalette& colours = widget->palette();
      const QColor under = GroundUnder(widget->parentWidget());
      const auto expectHigh = [](const QColor& ink, const QColor& ground, const char* what) {
        EXPECT_GE(ContrastRatio(ink, ground), kHighContrast)
            << what << ": " << ink.name().toStdString() << " on " << ground.name().toStdString();
      };
      if (auto* label = qobject_cast<QLabel*>(widget);
          label != nullptr && !label->text().isEmpty()) {
        expectHigh(colours.color(label->foregroundRole()), GroundUnder(label), "text");
        ++walked;
      } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        expectHigh(colours.color(QPalette::Text), colours.color(QPalette::Base), "text");
        expectHigh(colours.color(QPalette::Text), under, "border");
        EXPECT_GE(ContrastRatio(colours.color(QPalette::Highlight), under), kFocusContrast);
        EXPECT_GE(ContrastRatio(colours.color(QPalette::Highlight), colours.color(QPalette::Base)),
                  kFocusContrast);
        ++walked;
      } else if (qobject_cast<QAbstractButton*>(widget) != nullptr) {
        expectHigh(colours.color(QPalette::ButtonText), colours.color(QPalette::Button), "text");
        expectHigh(colours.color(QPalette::ButtonText), under, "border");
        EXPECT_GE(ContrastRatio(colours.color(QPalette::Highlight), under), kFocusContrast);
        ++walked;
      } else if (auto* frame = qobject_cast<QFrame*>(widget);
                 frame != nullptr && frame->frameShape() != QFrame::NoFrame &&
                 frame->frameWidth() > 0) {
        expectHigh(colours.color(QPalette::WindowText), under, "border");
        ++walked;
      }
      if (qobject_cast<QAbstractScrollArea*>(widget) != nullptr)
        expectHigh(colours.color(QPalette::Text), colours.color(QPalette::Base), "text");
    }
    EXPECT_GT(walked, 0);
    // The menu bar's titles.
    if (QWidget* bar = window->menuWidget()) {
      EXPECT_GE(ContrastRatio(bar->palette().color(QPalette::ButtonText),
                              bar->palette().color(QPalette::Window)),
                kHighContrast);
    }
    // The worked solution's verdict words, coloured on its page.
    if (auto* page = window->findChild<QTextBrowser*>(QStringLiteral("Solution"))) {
      const QRegularExpression colour(QStringLiteral("color:(#[0-9a-f]{6})"));
      int verdicts = 0;
      for (const auto& match : colour.globalMatch(page->toHtml())) {
        ++verdicts;
        EXPECT_GE(ContrastRatio(QColor(match.captured(1)), page->palette().color(QPalette::Base)),
                  kHighContrast)
            << match.captured(1).toStdString();
      }
      EXPECT_GT(verdicts, 0);
    }
  }
}

// What High Contrast draws, read back in pixels: a focus frame two pixels wide in the highlight's
// colour, the schematic's wires and labels at 7:1 on its ground, and beside each marked box a
// tick or a cross that covers no other control.
TEST_F(LookTest, HighContrastDrawsFocusSchematicAndMarks) {
  program_->forms->SetHighContrast(true, false);
  Open(kOhmiraIntro);
  for (const testing::ExerciseCase& exercise : testing::kExerciseCases) {
    SCOPED_TRACE(exercise.label);
    FormWindow* window = Checked(exercise);
    const testing::Answers answers = exercise.answers(program_->forms->CurrentProblem());
    auto* box = Control<QLineEdit>(window, QString::fromLatin1(answers[2].box));
    box->setFocus();
    Settle();
    const QImage focused = box->grab().toImage();
    const QColor highlight = box->palette().color(QPalette::Highlight);
    for (int ring = 0; ring < kFocusFrameWidth; ++ring) {
      EXPECT_EQ(focused.pixelColor(ring, focused.height() / 2), highlight) << "ring " << ring;
      EXPECT_EQ(focused.pixelColor(focused.width() / 2, ring), highlight) << "ring " << ring;
    }

    QWidget* picture = Control<QWidget>(window, QStringLiteral("Picture1"));
    const QImage drawn = picture->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) ++counts[drawn.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [rgb, count] : counts) byCount.emplace_back(count, rgb);
    std::sort(byCount.rbegin(), byCount.rend());
    ASSERT_GE(byCount.size(), 3u);
    // The ground, then the inks, each drawn in more pixels than any smoothing makes.
    const QColor ground = QColor::fromRgb(byCount[0].second);
    for (std::size_t i = 1; i < byCount.size() && byCount[i].first > 200; ++i)
      EXPECT_GE(ContrastRatio(QColor::fromRgb(byCount[i].second), ground), kHighContrast)
          << QColor::fromRgb(byCount[i].second).name().toStdString() << " in " << byCount[i].first
          << " pixels";

    for (const char* name : {answers[0].box, answers[1].box}) {
      auto* marked = Control<QLineEdit>(window, QString::fromLatin1(name));
      auto* mark = window->findChild<QLabel*>(QString::fromLatin1(name) + QStringLiteral("Mark"));
      ASSERT_NE(mark, nullptr) << name;
      EXPECT_TRUE(mark->isVisible()) << name;
      EXPECT_EQ(mark->text(),
                name == answers[0].box ? QStringLiteral("\u2714") : QStringLiteral("\u2718"));
      for (QObject* child : mark->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (other == nullptr || other == mark || other == marked || !other->isVisible() ||
            other->objectName().endsWith(QStringLiteral("Mark")))
          continue;
        EXPECT_FALSE(other->geometry().intersects(mark->geometry()))
            << name << "'s mark covers " << other->objectName().toStdString();
      }
      // Within its own box only where the box keeps its text clear of it.
      if (marked->geometry().intersects(mark->geometry())) {
        EXPECT_GE(marked->textMargins().right(),
                  marked->geometry().intersected(mark->geometry()).width() - 2)
            << name;
      }
    }
  }
}

// Ctrl+Plus to twice the text size in every window: the layout is drawn at factor 2 or more,
// every label's text lies within its rectangle, every control within the layout, and a layout
// larger than its window scrolls.
TEST_F(LookTest, TwiceTheTextInEveryWindowClipsNothing) {
  for (FormWindow* window : EveryWindow()) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    window->activateWindow();
    QApplication::setActiveWindow(window);
    for (int press = 0; press < 4; ++press) {
      QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
      Settle();
    }
    EXPECT_EQ(program_->forms->TextSize(), 2.0);
    EXPECT_GE(window->ScaleFactor(), 2.0);
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(scroller, nullptr);
    QWidget* client = window->Client();
    const QSize view = scroller->viewport()->size();
    EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), client->width() > view.width());
    EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), client->height() > view.height());
    for (QLabel* label : client->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window) || label->text().isEmpty() ||
          label->objectName().endsWith(QStringLiteral("Mark")))
        continue;
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      const QRect inside = label->contentsRect();
      const int flags =
          static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      // A label's access key shows as an underline, not as its ampersand.
      QString shown = label->text();
      if (label->buddy() != nullptr) shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      const QRect text = label->fontMetrics().boundingRect(inside, flags, shown);
      EXPECT_LE(text.width(), inside.width() + 1);
      EXPECT_LE(text.height(), inside.height() + 1);
    }
    for (const PlacedControl& placed : window->Placed()) {
      if (placed.control == nullptr || placed.control->parentWidget() != client) continue;
      EXPECT_TRUE(client->rect().contains(placed.control->geometry()))
          << placed.control->objectName().toStdString();
    }
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(program_->forms->TextSize(), 1.0);
  }
}

// The choices kept between runs, chosen from the main menu's items: the next run opens in High
// Contrast at the kept text size, and the size is said as it changes.
TEST_F(LookTest, ChoicesAreKeptAcrossARestart) {
  testing::Announcements announcements;
  FormWindow* menu = Open(kOhmiraIntro);
  auto* file = menu->menuBar()->findChild<QMenu*>(QStringLiteral("File"));
  ASSERT_NE(file, nullptr);
  auto* high = Control<QAction>(menu, QStringLiteral("HighContrast"));
  ASSERT_NE(high, nullptr);
  EXPECT_TRUE(file->actions().contains(high));
  EXPECT_EQ(high->text(), QStringLiteral("&High Contrast"));
  // Each choice an action of its own, the event loop run between them.
  high->trigger();
  QCoreApplication::processEvents();
  Control<QAction>(menu, QStringLiteral("LargerText"))->trigger();
  QCoreApplication::processEvents();
  Control<QAction>(menu, QStringLiteral("LargerText"))->trigger();
  EXPECT_EQ(Control<QAction>(menu, QStringLiteral("LargerText"))->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_Plus));
  Settle();
  EXPECT_EQ(announcements.From(QString::fromLatin1(kOhmiraIntro)).back(),
            QStringLiteral("Text size 150 percent"));
  Stop();
  ShowHighContrast(false);
  for (const auto& [name, text] : {std::pair{"contrast", "high\n"}, {"text-size", "150\n"}}) {
    QFile kept(KeptFile(name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(kept.readAll(), QByteArray(text));
  }

  Start();
  menu = Open(kOhmiraIntro);
  EXPECT_TRUE(HighContrastShown());
  EXPECT_EQ(program_->forms->TextSize(), 1.5);
  FormWindow* calculator = Open(kCalculator);
  EXPECT_EQ(calculator->ScaleFactor(), 1.5);
  file = menu->menuBar()->findChild<QMenu*>(QStringLiteral("File"));
  Q_EMIT file->aboutToShow();
  EXPECT_TRUE(Control<QAction>(menu, QStringLiteral("HighContrast"))->isChecked());
}

// A kept file behind a symlink is neither read nor replaced: the look stays the default.
TEST_F(LookTest, AKeptChoiceBehindASymlinkIsLeftAlone) {
  Stop();
  const QString elsewhere = data_.path() + QStringLiteral("/elsewhere");
  {
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("high\n");
  }
  ASSERT_TRUE(QDir().mkpath(QFileInfo(KeptFile("contrast")).path()));
  ASSERT_TRUE(QFile::link(elsewhere, KeptFile("contrast")));
  Start();
  Open(kOhmiraIntro);
  EXPECT_FALSE(HighContrastShown());
  program_->forms->SetHighContrast(false);
  Stop();
  QFile target(elsewhere);
  ASSERT_TRUE(target.open(QIODevice::ReadOnly));
  EXPECT_EQ(target.readAll(), QByteArray("high\n"));
  EXPECT_TRUE(QFileInfo(KeptFile("contrast")).isSymLink());
  Start();
}

}  // namespace
}  // namespace ohmira

namespace ohmira {
namespace {

// A desktop palette is followed only when it is a high-contrast one: texts and the borders drawn
// from it at 7:1, dark or light.
TEST(HighContrastPalette, IsToldFromAnOrdinaryOne) {
  QPalette light(Qt::black, Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::black,
                 Qt::white, Qt::white);
  light.setColor(QPalette::ButtonText, Qt::black);
  light.setColor(QPalette::Shadow, Qt::black);
  light.setColor(QPalette::Highlight, QColor(0, 0, 128));
  light.setColor(QPalette::HighlightedText, Qt::white);
  QPalette greyBorders = HighContrastPalette();
  greyBorders.setColor(QPalette::Dark, QColor(90, 90, 90));
  const struct {
    const char* name;
    QPalette palette;
    bool high;
  } rows[] = {
      {"the program's own", HighContrastPalette(), true},
      {"black on white with black borders", light, true},
      {"the style's standard one", QApplication::style()->standardPalette(), false},
      {"white on black with grey borders", greyBorders, false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsHighContrastPalette(row.palette), row.high) << row.name;
}

}  // namespace
}  // namespace ohmira
