// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window as a learner meets it: which page shows, how the menu switches pages, what a
// damaged or planted page file gives, what a screen reader is told, and how the window lives
// beside the others. Every test writes its own page files into a fresh folder that stands for
// the program's own place, and some into a fresh current directory.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/window_factory.h"
#include "engine/speech_text.h"
#include "shell/forms.h"
#include "shell/help_pages.h"
#include "shell/help_window.h"
#include "shell/interface_language.h"
#include "shell/qt_wording.h"
#include "shell/spoken_keys.h"
#include "shell/twips.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

// A page's words as the picture's description says them: in words, then the exercise keys.
QString PageSaid(const QString& words) {
  if (words.isEmpty()) return words;
  return QString::fromStdString(SpeechText(words.toStdString())) + QLatin1Char('\n') +
         ExerciseKeysSaid();
}

using namespace window_names;
using testing::Control;
using testing::Settle;
using testing::Spoken;

const QSize kBox(489, 289);
const std::array<QString, 4> kPageFiles = {"Introhelp.Bmp", "Series Help.bmp", "Parahelp.bmp",
                                           "Combohelp.bmp"};

// A picture whose every pixel differs from its neighbours, so a shift, a scaling or another
// page's picture all show as a mismatch. `seed` tells pages apart.
QImage PagePicture(int seed, QSize size = kBox) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      picture.setPixel(x, y,
                       qRgb((x * 7 + seed * 40) % 256, (y * 5 + seed * 90) % 256, seed * 60 % 256));
  return picture;
}

QByteArray BmpBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

// The folder that stands for the program's own place in the running test.
QString g_ownFolder;

// Where a test puts a file: beside the program, or in the current directory.
enum class Place { Own, Current };

QString PathOf(const QString& name, Place place = Place::Own) {
  return QDir(place == Place::Own ? g_ownFolder : QDir::currentPath()).filePath(name);
}

void WriteFile(const QString& name, const QByteArray& bytes, Place place = Place::Own) {
  QFile file(PathOf(name, place));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void WritePage(const QString& name, const QImage& picture, Place place = Place::Own) {
  WriteFile(name, BmpBytes(picture), place);
}

// The program as main() builds it, but with a help window that looks beside the program in the
// test's own folder, then in the current directory.
struct HelpTestProgram {
  HelpTestProgram()
      : forms(std::make_unique<Forms>(
            NumberSettings{}, messages, [this] { ++quits; },
            [](Forms& model, const QString& name) -> FormWindow* {
              if (name == QLatin1String(kMyHelp))
                return new HelpWindow(model, {{g_ownFolder, true}, {QDir::currentPath(), false}});
              return MakeWindow(model, name);
            })) {}
  testing::RecordingMessageBoxes messages;
  int quits = 0;
  std::unique_ptr<Forms> forms;

  FormWindow* Window(const char* name) const { return forms->Loaded(QString::fromLatin1(name)); }
  void Show(const char* name) { forms->Show(QString::fromLatin1(name)); }
};

void PutLittleEndian(QByteArray& bytes, int at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(own_.isValid());
    g_ownFolder = own_.path();
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    // As in the program, the main menu keeps the program running while help comes and goes.
    program_.Show(kOhmiraIntro);
  }
  void TearDown() override {
    Settle();
    QDir::setCurrent(previous_);
  }

  void WriteAllPages() {
    for (int topic = 0; topic < 4; ++topic) WritePage(kPageFiles[topic], PagePicture(topic));
  }

  FormWindow* OpenHelp(std::int16_t topic) {
    program_.forms->SetHelpTopic(topic);
    program_.Show(kMyHelp);
    return Help();
  }
  FormWindow* Help() const { return program_.Window(kMyHelp); }
  QLabel* Picture() const { return Control<QLabel>(Help(), QStringLiteral("Picture1")); }
  QAction* Item(const char* name) const {
    return Control<QAction>(Help(), QString::fromLatin1(name));
  }

  // What the learner sees in the picture box.
  QImage Shown() const {
    QLabel* picture = Picture();
    if (picture == nullptr) return {};
    return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The box as it should look with `picture` drawn unscaled from its top-left corner.
  QImage Expected(const QImage& picture) const {
    QLabel* shown = Picture();
    if (shown == nullptr) return {};
    QImage box(kBox, QImage::Format_RGB32);
    box.fill(shown->palette().color(QPalette::Base));
    QPainter painter(&box);
    painter.drawImage(0, 0, picture);
    return box;
  }

  QTemporaryDir folder_;  // the current directory
  QTemporaryDir own_;     // beside the program
  QString previous_;
  HelpTestProgram program_;
};

TEST_F(HelpWindowTest, HasItsDesignLayoutAndPictureStaysHiddenUntilLoaded) {
  HelpWindow unloaded(*program_.forms);
  EXPECT_FALSE(Control<QLabel>(&unloaded, QStringLiteral("Picture1"))->isVisibleTo(&unloaded));

  FormWindow* help = OpenHelp(1);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
  EXPECT_TRUE(help->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(help->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(help->Client()->size(), QSize(Twips(7620), Twips(5055)));
  EXPECT_EQ(help->Client()->mapToGlobal(QPoint(0, 0)), QPoint(Twips(900), Twips(1170)));

  QLabel* picture = Picture();
  auto* close = Control<QPushButton>(help, QStringLiteral("Close"));
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_EQ(close->text(), QStringLiteral("Close"));
  const QRect pictureBox = TwipsRect(120, 120, 7335, 4335);
  const QRect closeBox = TwipsRect(2760, 4560, 1215, 495);
  EXPECT_EQ(pictureBox.size(), kBox);
  EXPECT_EQ(picture->geometry(), pictureBox);
  EXPECT_EQ(close->geometry(), closeBox);
  EXPECT_EQ(closeBox.bottom() + 1, help->Client()->height());

  // Resizing moves nothing and does not stretch the box.
  help->resize(help->width() + 200, help->height() + 150);
  Settle();
  EXPECT_EQ(picture->geometry(), pictureBox);
  EXPECT_EQ(close->geometry(), closeBox);

  // Picture1 is first in the tab order, Close second.
  EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(picture->nextInFocusChain(), close);

  auto* menu = Control<QMenu>(help, QStringLiteral("Help"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
  struct ItemRow {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  for (const ItemRow& row : {ItemRow{"Series", "&Series Circuit", QKeySequence("Ctrl+S")},
                             ItemRow{"Parr", "&Parralell", QKeySequence("Ctrl+P")},
                             ItemRow{"Combine", "S&eries-Parallel", QKeySequence("Ctrl+E")}}) {
    SCOPED_TRACE(row.name);
    QAction* item = Item(row.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromLatin1(row.caption));
    EXPECT_EQ(item->shortcut(), row.shortcut);
    EXPECT_TRUE(menu->actions().contains(item));
  }
}

TEST_F(HelpWindowTest, EachTopicOpensOnItsOwnPage) {
  WriteAllPages();
  for (std::int16_t topic = 0; topic < 4; ++topic) {
    SCOPED_TRACE(kPageFiles[topic].toStdString());
    OpenHelp(topic);
    EXPECT_EQ(Shown(), Expected(PagePicture(topic)));
    program_.forms->Unload(QString::fromLatin1(kMyHelp));
    Settle();
  }
}

TEST_F(HelpWindowTest, TopicWithNoPageReadsNoFileAndLeavesThePictureEmpty) {
  WriteAllPages();
  for (const std::int16_t topic : {std::int16_t{-1}, std::int16_t{4}, std::int16_t{32767}}) {
    SCOPED_TRACE(topic);
    OpenHelp(topic);
    QLabel* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_TRUE(picture->text().isEmpty());
    EXPECT_EQ(Shown(), Expected(QImage()));
    program_.forms->Unload(QString::fromLatin1(kMyHelp));
    Settle();
  }
}

TEST_F(HelpWindowTest, ItemsAndTheirShortcutsSwitchPagesWithoutTouchingHelpTopic) {
  WriteAllPages();
  FormWindow* help = OpenHelp(0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  struct Row {
    const char* item;
    Qt::Key key;
    int topic;
  };
  const Row rows[] = {{"Parr", Qt::Key_P, 2}, {"Series", Qt::Key_S, 1}, {"Combine", Qt::Key_E, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    QTest::keyClick(help, row.key, Qt::ControlModifier);
    EXPECT_EQ(Shown(), Expected(PagePicture(row.topic))) << "by the shortcut";
    OpenHelp(0);  // back to the introduction: another window asks for help
    Item(row.item)->trigger();
    EXPECT_EQ(Shown(), Expected(PagePicture(row.topic))) << "by the item";
    EXPECT_EQ(program_.forms->HelpTopic(), 0);
  }
}

TEST_F(HelpWindowTest, ChoosingThePageOnShowReadsItsFileAgain) {
  WritePage(kPageFiles[1], PagePicture(1));
  OpenHelp(1);
  ASSERT_EQ(Shown(), Expected(PagePicture(1)));
  WritePage(kPageFiles[1], PagePicture(7));
  Item("Series")->trigger();
  EXPECT_EQ(Shown(), Expected(PagePicture(7)));
}

TEST_F(HelpWindowTest, SmallerPageLeavesTheWindowColourAndLargerOneIsCutOff) {
  const QImage small = PagePicture(1, QSize(120, 80));
  WritePage(kPageFiles[1], small);
  OpenHelp(1);
  const QImage shownSmall = Shown();
  ASSERT_EQ(shownSmall.size(), kBox);
  EXPECT_EQ(shownSmall.pixel(119, 79), small.pixel(119, 79));
  const QRgb window = Picture()->palette().color(QPalette::Base).rgb();
  EXPECT_EQ(shownSmall.pixel(120, 0), window);
  EXPECT_EQ(shownSmall.pixel(0, 80), window);
  EXPECT_EQ(shownSmall.pixel(488, 288), window);

  const QImage large = PagePicture(2, QSize(700, 500));
  WritePage(kPageFiles[2], large);
  Item("Parr")->trigger();
  const QImage shownLarge = Shown();
  EXPECT_EQ(Picture()->size(), kBox);
  EXPECT_EQ(shownLarge, large.copy(QRect(QPoint(0, 0), kBox)));
}

// One way a page file can be missing or damaged; each gives one line naming the file instead.
struct BadPage {
  const char* label;
  std::function<void()> make;  // leaves "Parahelp.bmp" damaged in the current directory
  const char* notice;
};

void PrintTo(const BadPage& page, std::ostream* out) { *out << page.label; }

class UnreadablePage : public HelpWindowTest, public ::testing::WithParamInterface<BadPage> {};

const char kCannotFind[] = "Cannot find the help page Parahelp.bmp";
const char kCannotRead[] = "Cannot read the help page Parahelp.bmp";

TEST_P(UnreadablePage, ShowsOneLineNamingTheFile) {
  // The page's words are there, but without the page a screen reader is told the notice.
  WriteFile(QStringLiteral("Parahelp.txt"), "Parallel Circuit\n");
  GetParam().make();
  OpenHelp(2);
  QLabel* picture = Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_TRUE(picture->pixmap().isNull());
  EXPECT_EQ(picture->text(), QString::fromLatin1(GetParam().notice));
  EXPECT_EQ(Spoken(picture, QAccessible::Name), QStringLiteral("Help page"));
  EXPECT_EQ(Spoken(picture, QAccessible::Description), QString::fromLatin1(GetParam().notice));

  // A sound page put in its place shows as usual.
  QFile::remove(PathOf(kPageFiles[2]));
  WritePage(QStringLiteral("parahelp.bmp"), PagePicture(2));
  Item("Parr")->trigger();
  EXPECT_EQ(Shown(), Expected(PagePicture(2)));
  EXPECT_EQ(Spoken(picture, QAccessible::Description),
            PageSaid(QStringLiteral("Parallel Circuit")));
}

// A header that promises a picture of w by h pixels in 8-bit run-length form, with one
// end-of-picture code for all its data.
QByteArray RunLengthHeader(std::uint32_t width, std::uint32_t height) {
  QByteArray bytes(14 + 40 + 256 * 4 + 2, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLittleEndian(bytes, 10, 14 + 40 + 256 * 4, 4);
  PutLittleEndian(bytes, 14, 40, 4);
  PutLittleEndian(bytes, 18, width, 4);
  PutLittleEndian(bytes, 22, height, 4);
  PutLittleEndian(bytes, 26, 1, 2);
  PutLittleEndian(bytes, 28, 8, 2);
  PutLittleEndian(bytes, 30, 1, 4);  // run-length, 8 bits
  bytes[bytes.size() - 1] = 1;       // 00 01: end of picture
  return bytes;
}

QByteArray WithSize(std::uint32_t width, std::uint32_t height, QByteArray bytes) {
  PutLittleEndian(bytes, 18, width, 4);
  PutLittleEndian(bytes, 22, height, 4);
  return bytes;
}

void WriteDamaged(const QByteArray& bytes) { WriteFile(kPageFiles[2], bytes); }

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, UnreadablePage,
    ::testing::Values(
        BadPage{"missing", [] {}, kCannotFind},
        BadPage{"a folder of that name", [] { ASSERT_TRUE(QDir().mkdir(PathOf(kPageFiles[2]))); },
                kCannotFind},
        BadPage{"empty", [] { WriteDamaged({}); }, kCannotRead},
        BadPage{"truncated",
                [] {
                  const QByteArray whole = BmpBytes(PagePicture(2));
                  WriteDamaged(whole.left(whole.size() / 2));
                },
                kCannotRead},
        BadPage{"header only", [] { WriteDamaged(BmpBytes(PagePicture(2)).left(54)); },
                kCannotRead},
        BadPage{"wrong signature",
                [] {
                  QByteArray bytes = BmpBytes(PagePicture(2));
                  bytes[0] = 'P';
                  WriteDamaged(bytes);
                },
                kCannotRead},
        BadPage{"another format",
                [] {
                  QByteArray bytes;
                  QBuffer buffer(&bytes);
                  buffer.open(QIODevice::WriteOnly);
                  PagePicture(2).save(&buffer, "PNG");
                  WriteDamaged(bytes);
                },
                kCannotRead},
        BadPage{"absurd dimensions",
                [] { WriteDamaged(WithSize(1'000'000, 1'000'000, BmpBytes(PagePicture(2)))); },
                kCannotRead},
        BadPage{"negative width",
                [] {
                  WriteDamaged(
                      WithSize(static_cast<std::uint32_t>(-489), 289, BmpBytes(PagePicture(2))));
                },
                kCannotRead},
        // Run-length data says nothing of its size: only the decoder's allocation limit stops
        // a 16-megabyte picture made from a file of a kilobyte.
        BadPage{"oversized run-length picture", [] { WriteDamaged(RunLengthHeader(4000, 4000)); },
                kCannotRead},
        BadPage{"huge file",
                [] {
                  WriteDamaged(WithSize(4000, 4000, BmpBytes(PagePicture(2)).left(54)));
                  QFile file(PathOf(kPageFiles[2]));
                  ASSERT_TRUE(file.resize(54 + 4000LL * 4000 * 3));  // sparse
                },
                kCannotRead}),
    [](const ::testing::TestParamInfo<BadPage>& tested) {
      std::string name = tested.param.label;
      for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
      return name;
    });

TEST_F(HelpWindowTest, ScreenReaderGetsThePagesWordsAsThePicturesDescription) {
  WriteAllPages();
  const QByteArray series = "Series Circuit\nTP = Vs \xC3\x97 I\n";
  WriteFile(QStringLiteral("Series Help.txt"), series);
  WriteFile(QStringLiteral("PARAHELP.TXT"), "Parallel Circuit");
  struct Step {
    const char* label;
    std::function<void()> act;
    QString description;
  };
  const Step steps[] = {
      {"opened on a page with words", [this] { OpenHelp(1); }, QString::fromUtf8(series).trimmed()},
      {"a page without words", [this] { Item("Combine")->trigger(); }, QString()},
      {"words in another letter case", [this] { Item("Parr")->trigger(); },
       QStringLiteral("Parallel Circuit")},
      {"a topic with no page", [this] { OpenHelp(-1); }, QString()},
      {"the words grown too large",
       [this] {
         WriteFile(QStringLiteral("PARAHELP.TXT"), QByteArray(64 * 1024 + 1, 'x'));
         Item("Parr")->trigger();
       },
       QString()},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.act();
    QLabel* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Spoken(picture, QAccessible::Name), QStringLiteral("Help page"));
    EXPECT_EQ(Spoken(picture, QAccessible::Description).toStdString(),
              PageSaid(step.description).toStdString());
  }
}

// Assistive tools hear of a change only through accessibility events, which Qt sends only while
// a bridge to them runs: the offscreen platform has none, so this runs under AT-SPI in the test
// help_window_accessibility_events (with_accessibility_bus.sh).
std::vector<QAccessible::Event>* g_pictureEvents = nullptr;
QObject* g_watched = nullptr;

void RecordPictureEvent(QAccessibleEvent* event) {
  if (g_pictureEvents != nullptr && event->object() == g_watched)
    g_pictureEvents->push_back(event->type());
}

TEST_F(HelpWindowTest, TellsAssistiveToolsOfEveryPageShown) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
      !QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
    GTEST_SKIP() << "no accessibility bridge on the "
                 << QGuiApplication::platformName().toStdString() << " platform";
  WriteAllPages();
  WriteFile(QStringLiteral("Series Help.txt"), "Series Circuit\n");
  std::vector<QAccessible::Event> events;
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(RecordPictureEvent);
  g_pictureEvents = &events;

  OpenHelp(0);
  g_watched = Picture();
  struct Step {
    const char* label;
    const char* item;
  };
  // From the introduction, which has no words: first to a page that has none either, then the
  // same page again, then one with words, then back.
  for (const Step& step : {Step{"no words to no words", "Parr"}, Step{"the same page", "Parr"},
                           Step{"to words", "Series"}, Step{"the same words", "Series"},
                           Step{"words to none", "Combine"}}) {
    SCOPED_TRACE(step.label);
    events.clear();
    Item(step.item)->trigger();
    EXPECT_TRUE(std::count(events.begin(), events.end(), QAccessible::DescriptionChanged) +
                    std::count(events.begin(), events.end(), QAccessible::NameChanged) >
                0);
  }
  g_pictureEvents = nullptr;
  g_watched = nullptr;
  QAccessible::installUpdateHandler(previous);
}

TEST_F(HelpWindowTest, FindsThePageWhateverTheLetterCaseOfItsName) {
  WritePage(QStringLiteral("PARAHELP.BMP"), PagePicture(2));
  WritePage(QStringLiteral("series help.BMP"), PagePicture(1));
  OpenHelp(2);
  EXPECT_EQ(Shown(), Expected(PagePicture(2)));
  Item("Series")->trigger();
  EXPECT_EQ(Shown(), Expected(PagePicture(1)));
}

TEST_F(HelpWindowTest, PageFollowsTheTopicOfTheNextWindowThatAsksForHelp) {
  WriteAllPages();
  OpenHelp(0);
  Item("Parr")->trigger();
  // Showing any other window leaves the page alone.
  program_.Show(kCalculator);
  EXPECT_EQ(Shown(), Expected(PagePicture(2)));

  FormWindow* help = Help();
  OpenHelp(3);
  EXPECT_EQ(Help(), help) << "not loaded afresh";
  EXPECT_EQ(Shown(), Expected(PagePicture(3)));

  // The same topic asked for again brings its page back after the learner chose another.
  Item("Series")->trigger();
  OpenHelp(3);
  EXPECT_EQ(Shown(), Expected(PagePicture(3)));
}

TEST_F(HelpWindowTest, StaysOnItsPageWhileTheMainMenuOpensAnExercise) {
  WriteAllPages();
  OpenHelp(0);
  // The main menu's "Series Circuit": unload the main menu, show the exercise.
  program_.forms->Unload(QString::fromLatin1(kOhmiraIntro));
  program_.Show(kOhmiraSeries);
  Settle();
  ASSERT_NE(Help(), nullptr);
  EXPECT_TRUE(Help()->isVisible());
  EXPECT_EQ(Shown(), Expected(PagePicture(0)));
  EXPECT_EQ(program_.quits, 0);
}

TEST_F(HelpWindowTest, CloseUnloadsAndTheNextOpeningReadsHelpTopicAgain) {
  WriteAllPages();
  OpenHelp(0);
  Item("Combine")->trigger();
  QTest::mouseClick(Control<QPushButton>(Help(), QStringLiteral("Close")), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Help(), nullptr);

  OpenHelp(0);
  EXPECT_EQ(Shown(), Expected(PagePicture(0))) << "the introduction is back only on a new load";
  Help()->close();  // the close box
  Settle();
  EXPECT_EQ(Help(), nullptr);
  EXPECT_EQ(program_.quits, 0);

  // Escape, which Close's description names, closes it as well.
  OpenHelp(1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Help()));
  EXPECT_TRUE(Control<QPushButton>(Help(), QStringLiteral("Close"))
                  ->accessibleDescription()
                  .contains(QStringLiteral("Escape")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Help(), nullptr);
}

// The page is a picture: run right to left (-reverse, or a right-to-left language), it is still
// drawn from the box's top-left corner.
TEST_F(HelpWindowTest, RightToLeftDrawsThePageFromTheTopLeftCornerToo) {
  struct Direction {
    Direction() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
    ~Direction() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
  } rightToLeft;
  const QImage small = PagePicture(1, QSize(120, 80));
  WritePage(kPageFiles[1], small);
  OpenHelp(1);
  ASSERT_EQ(Help()->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(Shown(), Expected(small));
}

// The program's own pages come first: a page planted in the current directory replaces nothing,
// and one found there for want of another shows its picture without any words from there.
TEST_F(HelpWindowTest, PagesBesideTheProgramComeBeforeTheCurrentDirectory) {
  WritePage(kPageFiles[2], PagePicture(2));
  WriteFile(QStringLiteral("Parahelp.txt"), "Parallel Circuit");
  WritePage(QStringLiteral("PARAHELP.BMP"), PagePicture(5), Place::Current);
  WriteFile(QStringLiteral("Parahelp.txt"), "Planted words", Place::Current);
  OpenHelp(2);
  EXPECT_EQ(Shown(), Expected(PagePicture(2)));
  EXPECT_EQ(Spoken(Picture(), QAccessible::Description),
            PageSaid(QStringLiteral("Parallel Circuit")));

  ASSERT_TRUE(QFile::remove(PathOf(kPageFiles[2])));
  Item("Parr")->trigger();
  EXPECT_EQ(Shown(), Expected(PagePicture(5)));
  EXPECT_EQ(Spoken(Picture(), QAccessible::Description), QString());
}

// A FIFO where the page should be, or a link to one, would block a reader for good; the window
// passes over it at once (the test's time limit bounds a regression) and reads the next place.
TEST_F(HelpWindowTest, AFifoForAPageNeitherBlocksNorHidesTheNextPlace) {
  const QByteArray fifo = QFile::encodeName(QDir::current().filePath(QStringLiteral("p")));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0644), 0);
  ASSERT_EQ(::symlink("p", "introhelp.bmp"), 0);  // in the current directory, another case
  ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(QStringLiteral("Introhelp.Bmp"))).constData(), 0644),
            0);
  OpenHelp(0);
  EXPECT_EQ(Picture()->text(), QStringLiteral("Cannot find the help page Introhelp.Bmp"));

  WritePage(QStringLiteral("INTROHELP.BMP"), PagePicture(0));
  OpenHelp(0);
  EXPECT_EQ(Shown(), Expected(PagePicture(0)));
}

// A link planted beside a copied page must not make a secret the picture's description, which
// any accessibility client can read.
TEST_F(HelpWindowTest, ASecretLinkedBesideAPlantedPageIsNeverRead) {
  const QByteArray secret = "-----BEGIN OPENSSH PRIVATE KEY-----";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QFile key(QDir(home.path()).filePath(QStringLiteral("id_ed25519")));
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  ASSERT_EQ(key.write(secret), secret.size());
  key.close();
  WritePage(kPageFiles[0], PagePicture(0), Place::Current);
  ASSERT_TRUE(QFile::link(key.fileName(), PathOf(QStringLiteral("Introhelp.txt"), Place::Current)));

  OpenHelp(0);
  EXPECT_EQ(Shown(), Expected(PagePicture(0)));
  EXPECT_FALSE(Spoken(Picture(), QAccessible::Description).contains(QString::fromLatin1(secret)));
  EXPECT_EQ(Spoken(Picture(), QAccessible::Description), QString());
}

// In German the window shows the German page and says its German words; the English page stands
// in for a missing one; a change of language redraws the page on show in the new language.
TEST_F(HelpWindowTest, ShowsThePageOfTheInterfacesLanguage) {
  WriteAllPages();
  ASSERT_TRUE(QDir(g_ownFolder).mkdir(QStringLiteral("de")));
  WritePage(QStringLiteral("de/Series Help.bmp"), PagePicture(8));
  const QByteArray german = "Reihenschaltung\nTP = Us \xC3\x97 I\n";
  WriteFile(QStringLiteral("de/Series Help.txt"), german);
  WriteFile(QStringLiteral("Series Help.txt"), "Series Circuit\nTP = Vs \xC3\x97 I\n");
  InterfaceLanguage language;
  program_.forms->SetInterfaceLanguage(&language);
  QString notice;  // set as the File menu's Language sets it, without keeping the choice
  language.Set(QStringLiteral("de"), &notice);
  ASSERT_EQ(program_.forms->SpeakingLanguage(), QStringLiteral("de"));

  OpenHelp(1);
  EXPECT_EQ(Shown(), Expected(PagePicture(8)));
  const QString said = Spoken(Picture(), QAccessible::Description);
  EXPECT_EQ(said.toStdString(),
            (QString::fromStdString(
                 SpeechText(QString::fromUtf8(german).trimmed().toStdString(), QtWording())) +
             QLatin1Char('\n') + ExerciseKeysSaid())
                .toStdString());
  EXPECT_TRUE(said.startsWith(QStringLiteral("Reihenschaltung\nT P ")));
  EXPECT_NE(ExerciseKeysSaid(), QStringLiteral("Keys: F8 and Shift F8 wrong boxes, Ctrl Shift S "
                                               "score, F3 hint, Ctrl Return check, Alt C "
                                               "calculator, F2 solution."));

  Item("Parr")->trigger();  // no German page: the English one
  EXPECT_EQ(Shown(), Expected(PagePicture(2)));

  Item("Series")->trigger();
  language.Set(QStringLiteral("en"), &notice);
  Settle();
  EXPECT_EQ(Shown(), Expected(PagePicture(1)));
  EXPECT_TRUE(Spoken(Picture(), QAccessible::Description).startsWith(QStringLiteral("Series")));
  program_.forms->Unload(QString::fromLatin1(kMyHelp));
  Settle();
  program_.forms->SetInterfaceLanguage(nullptr);
}

}  // namespace
}  // namespace ohmira
