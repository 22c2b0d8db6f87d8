// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four windows that open maximised draw their whole layout at one factor: exactly as laid out
// at 1, the largest factor that fits a larger client area, and scrolling at 1 on a smaller one.

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/window_factory.h"
#include "exercises/exercise_description.h"
#include "exercises/schematic_box.h"
#include "shell/layout_scroller.h"
#include "shell/twips.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::Settle;
using testing::TestProgram;

// A control as its window's layout table gives it, in pixels at factor 1.
struct LaidOut {
  QString name;
  QRect rect;
  bool insidePicture = false;  // measured from inside the picture box's border
};

std::vector<LaidOut> MainMenuLayout() {
  return {{"Label1", TwipsRect(1680, 720, 5895, 1215)},
          {"Intro", TwipsRect(1680, 2520, 5895, 1695)},
          {"Command1", TwipsRect(1680, 4320, 1815, 495)},
          {"Command2", TwipsRect(3720, 4320, 1815, 495)},
          {"Command3", TwipsRect(5760, 4320, 1815, 495)},
          {"Command4", TwipsRect(8040, 5520, 1215, 495)}};
}

std::vector<LaidOut> ExerciseLayout(const ExerciseDescription& description) {
  std::vector<LaidOut> rows;
  for (const ControlRow& row : description.controls) {
    rows.push_back({QString::fromLatin1(row.name),
                    TwipsRect(row.left, row.top, row.width, row.height),
                    row.placement == Placement::InsidePicture});
  }
  return rows;
}

struct WindowCase {
  const char* label;
  const char* window;
  std::vector<LaidOut> (*layout)();
  // A key that opens `accessKeyTarget`'s window from anywhere (the calculator), leaving the
  // focus, and so what is in view, where it was.
  std::optional<QKeySequence> accessKey;
  const char* accessKeyTarget;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.label; }

const WindowCase kCases[] = {
    {"MainMenu", window_names::kOhmiraIntro, MainMenuLayout, std::nullopt, nullptr},
    {"Series", window_names::kOhmiraSeries,
     [] { return ExerciseLayout(SeriesWindowDescription()); }, QKeySequence(Qt::ALT | Qt::Key_C),
     "Command4"},
    {"Parallel", window_names::kParallel,
     [] { return ExerciseLayout(ParallelWindowDescription()); }, QKeySequence(Qt::ALT | Qt::Key_C),
     "Command4"},
    {"Combined", window_names::kCombined,
     [] { return ExerciseLayout(CombinedWindowDescription()); }, QKeySequence(Qt::ALT | Qt::Key_C),
     "Command4"},
};

// The layout's extent: the union of the rectangles on the client area, with the smallest left
// and top margins again on the right and at the bottom.
QSize Extent(const std::vector<LaidOut>& layout) {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  for (const LaidOut& row : layout) {
    if (row.insidePicture) continue;
    left = std::min(left, row.rect.left());
    top = std::min(top, row.rect.top());
    right = std::max(right, row.rect.x() + row.rect.width());
    bottom = std::max(bottom, row.rect.y() + row.rect.height());
  }
  return {right + left, bottom + top};
}

// Every edge within a pixel of the laid-out edge times the factor.
void ExpectScaled(const QRect& actual, const QRect& laidOut, qreal factor, QPoint border) {
  const qreal left = laidOut.x() * factor + border.x();
  const qreal top = laidOut.y() * factor + border.y();
  EXPECT_NEAR(actual.x(), left, 1.0);
  EXPECT_NEAR(actual.y(), top, 1.0);
  EXPECT_NEAR(actual.x() + actual.width(), left + laidOut.width() * factor, 1.0);
  EXPECT_NEAR(actual.y() + actual.height(), top + laidOut.height() * factor, 1.0);
}

class LayoutScaleTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    program_.Show(GetParam().window);
    window_ = program_.Window(GetParam().window);
    ASSERT_NE(window_, nullptr);
    layout_ = GetParam().layout();
    extent_ = Extent(layout_);
  }
  void TearDown() override { Settle(); }

  // Gives the window a client area of `size` (below the menu bar) and lets it settle.
  void ResizeClientArea(QSize size) {
    window_->showNormal();
    const int menu = window_->height() - window_->centralWidget()->height();
    window_->resize(size.width(), size.height() + menu);
    Settle();
    ASSERT_EQ(window_->centralWidget()->size(), size);
  }

  QWidget* Named(const QString& name) const { return Control<QWidget>(window_, name); }
  QPoint Border(const LaidOut& row) const {
    if (!row.insidePicture) return {};
    const auto* picture = qobject_cast<QFrame*>(Named(row.name)->parentWidget());
    return {picture->frameWidth(), picture->frameWidth()};
  }
  QScrollArea* Scroller() const { return qobject_cast<QScrollArea*>(window_->centralWidget()); }
  // Where a control lies in the part of the client area on screen.
  QRect InView(QWidget* control) const {
    QWidget* view = Scroller()->viewport();
    return QRect(control->mapTo(view, QPoint(0, 0)), control->size());
  }

  TestProgram program_;
  FormWindow* window_ = nullptr;
  std::vector<LaidOut> layout_;
  QSize extent_;
};

TEST_P(LayoutScaleTest, AtFactorOneEveryControlIsExactlyAsLaidOut) {
  ResizeClientArea(extent_);
  EXPECT_EQ(window_->ScaleFactor(), 1.0);
  for (const LaidOut& row : layout_) {
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(Named(row.name)->geometry(), row.rect.translated(Border(row)));
  }
  EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(Scroller()->verticalScrollBar()->isVisible());
}

TEST_P(LayoutScaleTest, ALargerClientAreaScalesTheWholeLayoutByTheLargestFactorThatFits) {
  // Wider than high, higher than wide, a full-HD screen, and room just short of factor 2, which
  // is drawn a step below it.
  const QSize areas[] = {
      {2000, 600}, {800, 1400}, {1920, 1040}, {extent_.width() * 2 - 1, extent_.height() * 2}};
  // Every control's font as laid out, in a copy of the window that was never shown.
  std::vector<qreal> points;
  {
    const std::unique_ptr<FormWindow> laidOut(
        MakeWindow(*program_.forms, QString::fromLatin1(GetParam().window)));
    for (const LaidOut& row : layout_)
      points.push_back(laidOut->findChild<QWidget*>(row.name)->font().pointSizeF());
  }
  for (const QSize area : areas) {
    SCOPED_TRACE(std::to_string(area.width()) + "x" + std::to_string(area.height()));
    ResizeClientArea(area);
    const qreal fit = std::min(static_cast<qreal>(area.width()) / extent_.width(),
                               static_cast<qreal>(area.height()) / extent_.height());
    // The largest whole step that fits.
    const qreal step = LayoutScroller::kScaleStep;
    const qreal factor = std::floor(fit / step) * step;
    EXPECT_NEAR(window_->ScaleFactor(), factor, 1e-9);
    for (const LaidOut& row : layout_) {
      SCOPED_TRACE(row.name.toStdString());
      ExpectScaled(Named(row.name)->geometry(), row.rect, factor, Border(row));
    }
    for (std::size_t i = 0; i < layout_.size(); ++i) {
      QWidget* control = Named(layout_[i].name);
      EXPECT_NEAR(control->font().pointSizeF(), points[i] * factor, 1e-6)
          << layout_[i].name.toStdString();
      EXPECT_GE(QFontInfo(control->font()).pixelSize(), qFloor(points[i] * factor * 96 / 72))
          << layout_[i].name.toStdString();
    }
    if (auto* picture = window_->findChild<SchematicBox*>(QStringLiteral("Picture1"))) {
      EXPECT_EQ(picture->Scale(), window_->ScaleFactor());
    }
    // Nothing to scroll to, and one step more would not fit on one side of the client area.
    EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Scroller()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(extent_.width() * (factor + step) > area.width() ||
                extent_.height() * (factor + step) > area.height());
  }
}

TEST_P(LayoutScaleTest, FramesKeepThePlatformsSize) {
  QWidget* box = nullptr;
  for (const LaidOut& row : layout_) {
    if (auto* frame = qobject_cast<QFrame*>(Named(row.name)); frame && frame->frameWidth() > 0) {
      box = frame;
      break;
    }
  }
  ASSERT_NE(box, nullptr);
  const int frame = qobject_cast<QFrame*>(box)->frameWidth();
  ResizeClientArea(extent_ * 2);
  EXPECT_EQ(window_->ScaleFactor(), 2.0);
  EXPECT_EQ(qobject_cast<QFrame*>(box)->frameWidth(), frame);
}

TEST_P(LayoutScaleTest, ATooSmallClientAreaScrollsAtFactorOneAndTheFocusIsBroughtIntoView) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  ResizeClientArea(QSize(extent_.width() * 2 / 3, extent_.height() * 2 / 3));
  EXPECT_EQ(window_->ScaleFactor(), 1.0);
  EXPECT_EQ(Scroller()->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(Scroller()->verticalScrollBar()->isVisible());
  for (const LaidOut& row : layout_)
    EXPECT_EQ(Named(row.name)->geometry(), row.rect.translated(Border(row)))
        << row.name.toStdString();
  const QRect view = Scroller()->viewport()->rect();

  // Tab: every control the chain reaches comes into view.
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  int outOfView = 0;
  for (int step = 0; step < 40; ++step) {
    QWidget* focused = QApplication::focusWidget();
    SCOPED_TRACE(focused->objectName().toStdString());
    if (focused->width() <= view.width() && focused->height() <= view.height()) {
      EXPECT_TRUE(view.contains(InView(focused)));
    }
    QTest::keyClick(focused, Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  for (const LaidOut& row : layout_)
    outOfView += view.contains(QRect(Named(row.name)->geometry())) ? 0 : 1;
  EXPECT_GT(outOfView, 0) << "the client area was meant to be too small for the layout";

  // Click: a control partly in view comes wholly into view.
  Scroller()->horizontalScrollBar()->setValue(0);
  Scroller()->verticalScrollBar()->setValue(0);
  QWidget* partly = nullptr;
  for (const LaidOut& row : layout_) {
    QWidget* control = Named(row.name);
    const QRect at = InView(control);
    if (control->focusPolicy() & Qt::ClickFocus && control != QApplication::focusWidget() &&
        at.intersects(view) && !view.contains(at) && at.width() <= view.width() &&
        at.height() <= view.height()) {
      partly = control;
      break;
    }
  }
  ASSERT_NE(partly, nullptr);
  const QRect visiblePart = InView(partly).intersected(view);
  QTest::mouseClick(partly, Qt::LeftButton, {},
                    partly->mapFrom(Scroller()->viewport(), visiblePart.center()));
  EXPECT_EQ(QApplication::focusWidget(), partly);
  EXPECT_TRUE(view.contains(InView(partly))) << partly->objectName().toStdString();

  // An access key: its button's work is done without the window scrolling to the button, and
  // the control the learner was at stays in focus and in view.
  if (!GetParam().accessKey) return;
  QWidget* target = Named(QString::fromLatin1(GetParam().accessKeyTarget));
  const QPoint scrolled(Scroller()->horizontalScrollBar()->value(),
                        Scroller()->verticalScrollBar()->value());
  auto* button = qobject_cast<QAbstractButton*>(target);
  ASSERT_NE(button, nullptr);
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  QTest::keySequence(window_, *GetParam().accessKey);
  EXPECT_TRUE(clicks.count() > 0 || clicks.wait(2000));
  EXPECT_EQ(window_->focusWidget(), partly);
  EXPECT_EQ(
      QPoint(Scroller()->horizontalScrollBar()->value(), Scroller()->verticalScrollBar()->value()),
      scrolled);
}

TEST_P(LayoutScaleTest, RightToLeftKeepsTheLayoutAnchoredAtTheTopLeft) {
  window_->setLayoutDirection(Qt::RightToLeft);
  ResizeClientArea(QSize(extent_.width() / 2, extent_.height() / 2));
  EXPECT_EQ(window_->Client()->layoutDirection(), Qt::RightToLeft) << "controls keep the window's";
  // Scrolled to its start, the view shows the layout's left edge, as in a left-to-right window.
  QScrollBar* across = Scroller()->horizontalScrollBar();
  ASSERT_GT(across->maximum(), across->minimum());
  across->setValue(across->minimum());
  EXPECT_EQ(window_->Client()->mapTo(Scroller()->viewport(), QPoint(0, 0)).x(), 0);
  ResizeClientArea(extent_ * 3 / 2);
  EXPECT_EQ(window_->Client()->mapTo(Scroller()->viewport(), QPoint(0, 0)), QPoint(0, 0));
  for (const LaidOut& row : layout_)
    ExpectScaled(Named(row.name)->geometry(), row.rect, window_->ScaleFactor(), Border(row));
}

// Counts the paints of every label.
class LabelPaints final : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<QLabel*>(watched) != nullptr) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// A check repaints every answer box: the labels beside them, which the layout has reach a pixel
// or so under them, are not repainted with them, at factor 1 or scaled.
TEST_P(LayoutScaleTest, RepaintingTheAnswerBoxesRepaintsNoLabel) {
  const QList<QLineEdit*> boxes = window_->Client()->findChildren<QLineEdit*>();
  if (boxes.empty()) GTEST_SKIP() << "no answer boxes in this window";
  for (const QSize area : {extent_, QSize(1916, 1040)}) {
    ResizeClientArea(area);
    SCOPED_TRACE("at factor " + std::to_string(window_->ScaleFactor()));
    LabelPaints paints;
    qApp->installEventFilter(&paints);
    for (QLineEdit* box : boxes) box->update();
    Settle();
    qApp->removeEventFilter(&paints);
    EXPECT_EQ(paints.count, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(MaximisedWindows, LayoutScaleTest, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

// The calculator, help and farewell windows keep their layout whatever their size.
TEST(FixedLayout, TheOtherWindowsStayAtFactorOne) {
  TestProgram program;
  for (const char* name :
       {window_names::kCalculator, window_names::kMyHelp, window_names::kThanks}) {
    SCOPED_TRACE(name);
    program.Show(name);
    FormWindow* window = program.Window(name);
    ASSERT_NE(window, nullptr);
    const QRect before = window->Client()->childrenRect();
    window->resize(window->size() * 2);
    Settle();
    EXPECT_EQ(window->ScaleFactor(), 1.0);
    EXPECT_EQ(window->Client()->childrenRect(), before);
  }
}

}  // namespace
}  // namespace ohmira
