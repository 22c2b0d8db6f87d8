// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the learner sees in the main menu and the farewell window.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "shell/twips.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::TestProgram;

int CountPixels(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// The face that the font resolved to is one of those it asked for, in whatever order.
void ExpectResolvedToAnAskedFace(const QFont& font) {
  QString resolved = QFontInfo(font).family();
  resolved = resolved.left(resolved.indexOf(QStringLiteral(" ["))).trimmed();  // foundry
  EXPECT_TRUE(font.families().contains(resolved)) << "fell back to " << resolved.toStdString();
}

class WindowsLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Show(kOhmiraIntro);
    mainMenu_ = program_.Window(kOhmiraIntro);
    ASSERT_NE(mainMenu_, nullptr);
  }
  void TearDown() override { Settle(); }
  FormWindow* OpenThanks() {
    program_.Show(kThanks);
    return program_.Window(kThanks);
  }

  TestProgram program_;
  FormWindow* mainMenu_ = nullptr;
};

TEST_F(WindowsLookTest, MainMenuOpensMaximisedWithTheBoltAndRestoresToItsPlace) {
  EXPECT_EQ(mainMenu_->windowTitle(), QStringLiteral("Ohmira"));
  EXPECT_TRUE(mainMenu_->isMaximized());
  const QIcon icon = mainMenu_->windowIcon();
  for (int side : {16, 32}) {
    SCOPED_TRACE(side);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
    const QImage picture = icon.pixmap(side, side).toImage();
    ASSERT_EQ(picture.size(), QSize(side, side)) << "the icon's picture did not decode";
    // Yellow inside a black outline, on a transparent ground.
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_GT(CountPixels(picture, QColor(255, 255, 0)), side * side / 8);
    EXPECT_GT(CountPixels(picture, QColor(0, 0, 0)), side);
    EXPECT_EQ(picture.pixelColor(0, side - 1).alpha(), 0);
  }

  mainMenu_->showNormal();
  QWidget* client = mainMenu_->centralWidget();
  EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()),
            TwipsRect(2355, 1875, 6690, 4140))
      << "the restored client area lies below the menu bar";
}

TEST_F(WindowsLookTest, ControlsSitInTheClientAreaAsLaidOut) {
  FormWindow* thanks = OpenThanks();
  ASSERT_NE(thanks, nullptr);
  Settle();  // the main menu is maximised by now
  EXPECT_GT(mainMenu_->ScaleFactor(), 1.0) << "the offscreen screen is larger than the layout";
  struct Row {
    FormWindow* window;
    const char* name;
    const char* caption;
    int left, top, width, height;
  };
  const Row rows[] = {
      {mainMenu_, "Label1", "Ohmira", 1680, 720, 5895, 1215},
      {mainMenu_, "Intro", nullptr, 1680, 2520, 5895, 1695},
      {mainMenu_, "Command1", "Series Circuit", 1680, 4320, 1815, 495},
      {mainMenu_, "Command2", "Parallel Circuit", 3720, 4320, 1815, 495},
      {mainMenu_, "Command3", "Series-Parallel Circuit", 5760, 4320, 1815, 495},
      {mainMenu_, "Command4", "End", 8040, 5520, 1215, 495},
      {thanks, "Label1", "Thank You For Using Ohmira!", 720, 1320, 5175, 615},
      {thanks, "Command1", "Good-Bye", 2760, 2760, 1215, 495},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window->Name().toStdString() + "." + row.name);
    auto* control = Control<QWidget>(row.window, QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), row.window->Client());
    // At the factor the window draws its layout at: 1 in the farewell window, the largest that
    // fits in the maximised main menu.
    const qreal factor = row.window->ScaleFactor();
    const QRect laidOut = TwipsRect(row.left, row.top, row.width, row.height);
    const QRect at = control->geometry();
    EXPECT_NEAR(at.x(), laidOut.x() * factor, 1.0);
    EXPECT_NEAR(at.y(), laidOut.y() * factor, 1.0);
    EXPECT_NEAR(at.width(), laidOut.width() * factor, 1.0);
    EXPECT_NEAR(at.height(), laidOut.height() * factor, 1.0);
    EXPECT_TRUE(control->isVisibleTo(row.window));
    if (row.caption == nullptr) continue;
    const QString caption = QString::fromLatin1(row.caption);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_EQ(label->text(), caption);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text(), caption);
    } else {
      ADD_FAILURE() << "neither a label nor a button";
    }
  }
}

TEST_F(WindowsLookTest, SeriesCircuitHasTheFocusAndTabVisitsTheButtonsThenTheIntroduction) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainMenu_));
  const char* order[] = {"Command1", "Command2", "Command3", "Command4", "Intro", "Command1"};
  for (const char* name : order) {
    SCOPED_TRACE(name);
    ASSERT_EQ(QApplication::focusWidget(), Control<QWidget>(mainMenu_, QString::fromLatin1(name)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  auto* intro = Control<QPlainTextEdit>(mainMenu_, QStringLiteral("Intro"));
  EXPECT_FALSE(intro->toPlainText().contains(QLatin1Char('\t'))) << "Tab leaves the box";
}

TEST_F(WindowsLookTest, BannerIsDarkRedBoldAndBoxed) {
  auto* banner = Control<QLabel>(mainMenu_, QStringLiteral("Label1"));
  ASSERT_NE(banner, nullptr);
  // As painted: dark red letters inside a one-pixel frame of the ordinary line colour.
  const QImage painted = banner->grab().toImage();
  EXPECT_GT(CountPixels(painted, QColor(128, 0, 0)), 100);
  const QColor line = banner->palette().color(QPalette::WindowText);
  EXPECT_NE(line, QColor(128, 0, 0));
  for (const QPoint at : {QPoint(0, 0), QPoint(painted.width() - 1, painted.height() / 2),
                          QPoint(painted.width() / 2, painted.height() - 1)}) {
    EXPECT_EQ(painted.pixelColor(at), line) << at.x() << "," << at.y();
  }
  EXPECT_NE(painted.pixelColor(1, 1), line) << "the frame is a single line";
  EXPECT_EQ(banner->focusPolicy(), Qt::NoFocus);
  EXPECT_DOUBLE_EQ(banner->font().pointSizeF(), 26.25);
  EXPECT_TRUE(QFontInfo(banner->font()).bold());
  ExpectResolvedToAnAskedFace(banner->font());
}

TEST_F(WindowsLookTest, IntroductionShowsEightLinesThatWrapAndCanBeEdited) {
  auto* intro = Control<QPlainTextEdit>(mainMenu_, QStringLiteral("Intro"));
  ASSERT_NE(intro, nullptr);
  const QString text = intro->toPlainText();
  EXPECT_FALSE(text.contains(QLatin1Char('\r'))) << "CR LF shows as a line break";
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 9) << "eight lines, each ending in a line break";
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("   This is Ohmira, a program")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("of direct ")));
  EXPECT_EQ(lines[3], QStringLiteral("on \"Check Answers\" and your answers will be checked."));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("but  for best")));
  EXPECT_EQ(lines[7], QStringLiteral("scientific or engineering notation if you wish."));
  EXPECT_TRUE(lines[8].isEmpty());

  EXPECT_EQ(intro->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(intro->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // A line wider than the box wraps onto more than one line instead of scrolling.
  intro->appendPlainText(QStringLiteral("word ").repeated(40));
  intro->grab();  // lays the text out as a paint would
  const QTextBlock typed = intro->document()->lastBlock();
  ASSERT_NE(typed.layout(), nullptr);
  EXPECT_GT(typed.layout()->lineCount(), 1);

  EXPECT_FALSE(intro->isReadOnly());
}

TEST_F(WindowsLookTest, MenusHoldTheirItemsWithAccessKeys) {
  struct Item {
    const char* name;
    const char* caption;
  };
  struct MenuRow {
    const char* name;
    const char* title;
    std::vector<Item> items;  // a caption of nullptr is the separator
  };
  const MenuRow menus[] = {
      {"File",
       "&File",
       {{"Series", "&Series Circuit"},
        {"Parr", "&Parallel Circuit"},
        {"Comb", "&Combined Circuit"},
        {"Progress", "P&rogress..."},
        {"OpenByCode", "Open Problem by Co&de..."},
        {"PractiseNext", "Practise &Next"},
        {"Worksheets", "Print &Worksheets..."},
        {"NewAssignment", "New &Assignment..."},
        {"OpenAssignment", "&Open Assignment..."},
        {"HandIn", "&Hand In..."},
        {"OwnCircuit", "&Own Circuit..."},
        {"LevelMenu", "&Level"},
        {"LanguageMenu", "Lan&guage"},
        {"HighContrast", "&High Contrast"},
        {"TextSizeBar", nullptr},
        {"LargerText", "Lar&ger Text"},
        {"SmallerText", "S&maller Text"},
        {"NormalText", "Normal Text S&ize"},
        {"Bar", nullptr},
        {"Exit", "E&xit"}}},
      {"Help", "&Help", {{"OLH", "&Help"}, {"About", "&About"}}},
  };
  const QList<QAction*> titles = mainMenu_->menuBar()->actions();
  ASSERT_EQ(titles.size(), 2);
  for (int m = 0; m < 2; ++m) {
    const MenuRow& row = menus[m];
    SCOPED_TRACE(row.name);
    QMenu* menu = titles[m]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(menu->title(), QString::fromLatin1(row.title));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(row.items.size()));
    for (std::size_t i = 0; i < row.items.size(); ++i) {
      EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(row.items[i].name));
      EXPECT_EQ(items[i]->isSeparator(), row.items[i].caption == nullptr);
      if (row.items[i].caption != nullptr) {
        EXPECT_EQ(items[i]->text(), QString::fromLatin1(row.items[i].caption));
      }
    }
  }
  auto* olh = Control<QAction>(mainMenu_, QStringLiteral("OLH"));
  ASSERT_NE(olh, nullptr);
  EXPECT_EQ(olh->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(WindowsLookTest, FarewellIsFixedBlueAndUnderlined) {
  FormWindow* thanks = OpenThanks();
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(thanks->windowTitle(), QStringLiteral("Thanks!"));
  EXPECT_FALSE(thanks->isMaximized());
  QWidget* client = thanks->Client();
  EXPECT_EQ(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()),
            TwipsRect(1140, 1515, 6690, 4140));
  EXPECT_EQ(thanks->minimumSize(), thanks->maximumSize()) << "cannot be resized";
  const Qt::WindowFlags flags = thanks->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

  // The blue ground, seen in the painted window away from the controls.
  const QImage painted = client->grab().toImage();
  EXPECT_EQ(painted.pixelColor(5, 5), QColor(0, 0, 255));

  auto* label = Control<QLabel>(thanks, QStringLiteral("Label1"));
  ASSERT_NE(label, nullptr);
  const QImage letters = label->grab().toImage();
  EXPECT_GT(CountPixels(letters, QColor(255, 255, 255)), 50);
  EXPECT_EQ(letters.pixelColor(1, 1), QColor(0, 0, 255));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 15.75);
  EXPECT_TRUE(label->font().underline());
  EXPECT_FALSE(QFontInfo(label->font()).bold());
  ExpectResolvedToAnAskedFace(label->font());

  ASSERT_TRUE(QTest::qWaitForWindowActive(thanks));
  EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(thanks, QStringLiteral("Command1")));
}

}  // namespace
}  // namespace ohmira
