// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a page among the folders, passing over files that are no usable page without ever
// blocking, listing a folder once, leaving Qt's decoder as it was, reading a page's words from
// the text beside it, the page tool's text, and the four pages that the build makes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "shell/help_pages.h"

namespace ohmira {
namespace {

// A little picture told apart by its colour.
QImage PagePicture(int seed) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(QColor::fromHsv(seed * 40 % 360, 255, 200));
  return picture;
}

// What a file under the scratch root is made as.
struct Made {
  enum class Kind { Page, Bytes, Folder, Fifo, Socket, LinkTo, LinkToFifo, Unreadable } kind;
  int seed = 0;      // of a page
  QByteArray bytes;  // of a file; the target of a link
};
Made Page(int seed) { return {Made::Kind::Page, seed, {}}; }
Made Bytes(QByteArray bytes) { return {Made::Kind::Bytes, 0, std::move(bytes)}; }
Made LinkTo(QByteArray target) { return {Made::Kind::LinkTo, 0, std::move(target)}; }

// Three folders: "first" and "second" are the program's own places, "here" the current one.
class Scratch {
 public:
  Scratch() {
    EXPECT_TRUE(root_.isValid());
    for (const char* folder : {"first", "second", "here"})
      EXPECT_TRUE(QDir(root_.path()).mkdir(folder));
  }
  QString Path(const QString& name) const { return QDir(root_.path()).filePath(name); }
  std::vector<HelpPageFolder> Folders() const {
    return {{Path("first"), true}, {Path("second"), true}, {Path("here"), false}};
  }

  // Makes `name` ("first/Parahelp.bmp") as `made` says; false when it could not.
  bool Make(const QString& name, const Made& made) {
    const QString path = Path(name);
    const QByteArray native = QFile::encodeName(path);
    switch (made.kind) {
      case Made::Kind::Page:
        return PagePicture(made.seed).save(path, "BMP");
      case Made::Kind::Bytes: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(made.bytes) == made.bytes.size();
      }
      case Made::Kind::Folder:
        return QDir().mkpath(path);
      case Made::Kind::Fifo:
        return ::mkfifo(native.constData(), 0644) == 0;
      case Made::Kind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) return false;
        std::copy(native.begin(), native.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
      }
      case Made::Kind::LinkTo:
        return ::symlink(made.bytes.constData(), native.constData()) == 0;
      case Made::Kind::LinkToFifo: {
        const QByteArray fifo = QFile::encodeName(Path(QStringLiteral("fifo%1").arg(++fifos_)));
        return ::mkfifo(fifo.constData(), 0644) == 0 &&
               ::symlink(fifo.constData(), native.constData()) == 0;
      }
      case Made::Kind::Unreadable:
        return PagePicture(made.seed).save(path, "BMP") && ::chmod(native.constData(), 0) == 0;
    }
    return false;
  }

 private:
  QTemporaryDir root_;
  int fifos_ = 0;
};

// Reads the page on a thread of its own, so that a read that blocks (on a FIFO, say) fails the
// test at once instead of hanging it.
HelpPage ReadWithin(HelpPageLibrary& pages, const QString& name) {
  std::packaged_task<HelpPage()> read([&] { return pages.Read(name); });
  std::future<HelpPage> page = read.get_future();
  std::thread reader(std::move(read));
  if (page.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fprintf(stderr, "reading the help page %s blocked\n", qPrintable(name));
    std::fflush(stderr);
    std::_Exit(1);
  }
  reader.join();
  return page.get();
}

const char kCannotFind[] = "Cannot find the help page Parahelp.bmp";
const char kCannotRead[] = "Cannot read the help page Parahelp.bmp";

constexpr int kNotFound = -1;
constexpr int kNotRead = -2;

struct LookupRow {
  const char* label;
  std::vector<std::pair<const char*, Made>> files;  // under the scratch root
  int expected;  // the seed of the page shown, or kNotFound or kNotRead for the notice
};

class HelpPageLookup : public ::testing::TestWithParam<LookupRow> {};

TEST_P(HelpPageLookup, TakesTheFirstUsablePageOwnPlacesFirstInAnyLetterCase) {
  const LookupRow& row = GetParam();
  if (::geteuid() == 0) {
    for (const auto& file : row.files)
      if (file.second.kind == Made::Kind::Unreadable) GTEST_SKIP() << "root reads any file";
  }
  Scratch scratch;
  for (const auto& [name, made] : row.files) ASSERT_TRUE(scratch.Make(name, made)) << name;
  std::vector<HelpPageFolder> folders = scratch.Folders();
  folders.insert(folders.begin(), HelpPageFolder{});  // an empty place is passed over
  HelpPageLibrary pages(folders);
  const HelpPage page = ReadWithin(pages, QStringLiteral("Parahelp.bmp"));
  if (row.expected < 0) {
    EXPECT_TRUE(page.picture.isNull());
    EXPECT_EQ(page.notice.toStdString(), row.expected == kNotFound ? kCannotFind : kCannotRead);
  } else {
    EXPECT_EQ(page.notice.toStdString(), "");
    EXPECT_EQ(page.picture.convertToFormat(QImage::Format_RGB32), PagePicture(row.expected));
  }
}

const Made kFifo{Made::Kind::Fifo, 0, {}};
const Made kFifoLink{Made::Kind::LinkToFifo, 0, {}};
const Made kSocket{Made::Kind::Socket, 0, {}};
const Made kFolder{Made::Kind::Folder, 0, {}};
const Made kDevice = LinkTo("/dev/zero");
const Made kEmpty = Bytes({});
const Made kUnreadable{Made::Kind::Unreadable, 9, {}};

INSTANTIATE_TEST_SUITE_P(
    Folders, HelpPageLookup,
    ::testing::Values(
        LookupRow{"exact_name_in_the_first",
                  {{"first/Parahelp.bmp", Page(1)}, {"second/Parahelp.bmp", Page(2)}},
                  1},
        LookupRow{"exact_name_before_another_case",
                  {{"first/PARAHELP.BMP", Page(1)}, {"first/Parahelp.bmp", Page(2)}},
                  2},
        LookupRow{"another_case_in_the_first_before_the_second",
                  {{"first/parahelp.BMP", Page(1)}, {"second/Parahelp.bmp", Page(2)}},
                  1},
        LookupRow{"only_in_the_second",
                  {{"first/Introhelp.Bmp", Page(1)}, {"second/Parahelp.bmp", Page(2)}},
                  2},
        LookupRow{"a_longer_name_is_no_match",
                  {{"first/Parahelp.bmp.bak", Page(1)}, {"first/Parahelp", Page(2)}},
                  kNotFound},
        LookupRow{"nowhere", {}, kNotFound},
        LookupRow{"own_places_before_the_current_folder",
                  {{"here/Parahelp.bmp", Page(1)}, {"second/parahelp.bmp", Page(2)}},
                  2},
        LookupRow{
            "the_current_folder_when_no_own_place_holds_it", {{"here/Parahelp.bmp", Page(3)}}, 3},
        // Whatever stands under the page's name and is no usable page hides nothing after it,
        // in another letter case or in a later folder, and never blocks.
        LookupRow{"a_fifo_in_an_own_place",
                  {{"first/Parahelp.bmp", kFifo}, {"here/Parahelp.bmp", Page(4)}},
                  4},
        LookupRow{"a_fifo_in_the_current_folder", {{"here/Parahelp.bmp", kFifo}}, kNotFound},
        LookupRow{"a_fifo_in_another_case",
                  {{"here/PARAHELP.BMP", kFifo}, {"here/parahelp.bmp", Page(5)}},
                  5},
        LookupRow{"a_link_to_a_fifo_in_an_own_place",
                  {{"first/Parahelp.bmp", kFifoLink}, {"second/Parahelp.bmp", Page(6)}},
                  6},
        LookupRow{"a_link_to_a_fifo_in_the_current_folder",
                  {{"here/parahelp.BMP", kFifoLink}},
                  kNotFound},
        LookupRow{"a_device_in_an_own_place",
                  {{"first/Parahelp.bmp", kDevice}, {"here/Parahelp.bmp", Page(7)}},
                  7},
        LookupRow{"a_device_in_the_current_folder", {{"here/Parahelp.bmp", kDevice}}, kNotFound},
        LookupRow{"a_socket_in_the_current_folder",
                  {{"here/Parahelp.bmp", kSocket}, {"here/PARAHELP.bmp", Page(8)}},
                  8},
        LookupRow{"a_folder_in_an_own_place",
                  {{"first/Parahelp.bmp", kFolder}, {"second/parahelp.bmp", Page(2)}},
                  2},
        LookupRow{"a_folder_in_the_current_folder", {{"here/Parahelp.bmp", kFolder}}, kNotFound},
        LookupRow{"an_empty_file_in_an_own_place",
                  {{"first/Parahelp.bmp", kEmpty}, {"here/Parahelp.bmp", Page(3)}},
                  3},
        LookupRow{"an_empty_file_alone", {{"here/Parahelp.bmp", kEmpty}}, kNotRead},
        LookupRow{"an_unreadable_file_in_an_own_place",
                  {{"first/Parahelp.bmp", kUnreadable}, {"here/Parahelp.bmp", Page(3)}},
                  3},
        LookupRow{"a_link_to_a_page_is_a_page",
                  {{"elsewhere.bmp", Page(2)}, {"first/Parahelp.bmp", LinkTo("../elsewhere.bmp")}},
                  2}),
    [](const ::testing::TestParamInfo<LookupRow>& tested) {
      return std::string(tested.param.label);
    });

// Any other letter case needs a folder's listing: each folder is listed once however many pages
// are shown, and again only once it has changed.
TEST(HelpPageListing, ListsAFolderOnceHoweverManyPagesAreShown) {
  Scratch scratch;
  const QStringList pages = {"Introhelp.Bmp", "Series Help.bmp", "Parahelp.bmp", "Combohelp.bmp"};
  for (int seed = 0; seed < pages.size(); ++seed)
    ASSERT_TRUE(scratch.Make("here/" + pages[seed].toUpper(), Page(seed)));
  const QByteArray here = QFile::encodeName(scratch.Path("here"));
  for (int entry = 0; entry < 20000; ++entry) {
    const int fd = ::open((here + "/entry" + QByteArray::number(entry)).constData(),
                          O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  // Changed a while ago, as a folder that the learner works in is.
  const timespec past[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
  for (const char* folder : {"first", "second", "here"})
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(scratch.Path(folder)).constData(), past, 0),
              0);

  HelpPageLibrary library(scratch.Folders());
  for (int round = 0; round < 3; ++round) {
    for (int seed = 0; seed < pages.size(); ++seed) {
      const HelpPage page = library.Read(pages[seed]);
      ASSERT_EQ(page.picture.convertToFormat(QImage::Format_RGB32), PagePicture(seed))
          << page.notice.toStdString();
    }
  }
  EXPECT_EQ(library.Listings(), 3) << "each of the three folders once";

  // A page put in the folder since is found: the folder has changed, so it is listed again.
  ASSERT_TRUE(QFile::remove(scratch.Path("here/PARAHELP.BMP")));
  ASSERT_TRUE(scratch.Make("here/parahelp.bmp", Page(7)));
  EXPECT_EQ(library.Read("Parahelp.bmp").picture.convertToFormat(QImage::Format_RGB32),
            PagePicture(7));
  EXPECT_EQ(library.Listings(), 4) << "the own places, unchanged, are not listed again";
}

TEST(HelpPageDecoding, LeavesTheProgramWideDecodeLimitAsItWas) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(489, 289, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  ASSERT_TRUE(picture.save(QDir(folder.path()).filePath("Series Help.bmp"), "BMP"));

  const int before = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(77);
  HelpPageLibrary pages({{folder.path(), true}});
  const HelpPage page = pages.Read(QStringLiteral("Series Help.bmp"));
  EXPECT_EQ(QImageReader::allocationLimit(), 77);
  QImageReader::setAllocationLimit(before);

  EXPECT_TRUE(page.notice.isEmpty());
  EXPECT_EQ(page.picture.convertToFormat(QImage::Format_RGB32), picture);
}

const QByteArray kTimes = "\xC3\x97";  // U+00D7 MULTIPLICATION SIGN in UTF-8

struct TextRow {
  const char* label;
  std::vector<std::pair<const char*, Made>> files;  // under the scratch root
  QByteArray expected;                              // UTF-8
};

class HelpPageText : public ::testing::TestWithParam<TextRow> {};

TEST_P(HelpPageText, ComesOnlyFromTheOwnFolderThatHoldsThePage) {
  const TextRow& row = GetParam();
  Scratch scratch;
  for (const auto& [name, made] : row.files) ASSERT_TRUE(scratch.Make(name, made)) << name;
  HelpPageLibrary pages(scratch.Folders());
  const HelpPage page = ReadWithin(pages, QStringLiteral("Parahelp.bmp"));
  ASSERT_FALSE(page.picture.isNull()) << page.notice.toStdString();
  EXPECT_EQ(page.text.toStdString(), row.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpPageText,
    ::testing::Values(
        TextRow{"utf8_words_without_the_last_line_end",
                {{"first/Parahelp.bmp", Page(1)},
                 {"first/Parahelp.txt", Bytes("Parallel Circuit\nP1 = I1 " + kTimes + " Vs\n")}},
                "Parallel Circuit\nP1 = I1 " + kTimes + " Vs"},
        TextRow{"no_text_file", {{"first/Parahelp.bmp", Page(1)}}, ""},
        TextRow{"another_letter_case",
                {{"first/PARAHELP.BMP", Page(1)}, {"first/parahelp.TXT", Bytes("Words")}},
                "Words"},
        TextRow{
            "only_in_a_later_folder",
            {{"first/Parahelp.bmp", Page(1)}, {"second/Parahelp.txt", Bytes("Not this page's")}},
            ""},
        TextRow{"beside_the_page_in_a_later_folder",
                {{"first/Parahelp.txt", Bytes("Not this page's")},
                 {"second/Parahelp.bmp", Page(1)},
                 {"second/Parahelp.txt", Bytes("This page's")}},
                "This page's"},
        TextRow{
            "windows_line_ends",
            {{"first/Parahelp.bmp", Page(1)}, {"first/Parahelp.txt", Bytes("Title\r\nText\r\n")}},
            "Title\nText"},
        TextRow{"as_large_as_allowed",
                {{"first/Parahelp.bmp", Page(1)},
                 {"first/Parahelp.txt", Bytes(QByteArray(64 * 1024, 'x'))}},
                QByteArray(64 * 1024, 'x')},
        TextRow{"one_byte_too_large",
                {{"first/Parahelp.bmp", Page(1)},
                 {"first/Parahelp.txt", Bytes(QByteArray(64 * 1024 + 1, 'x'))}},
                ""},
        TextRow{"not_utf8",
                {{"first/Parahelp.bmp", Page(1)}, {"first/Parahelp.txt", Bytes("Caf\xE9 au lait")}},
                ""},
        TextRow{"a_folder_of_that_name",
                {{"first/Parahelp.bmp", Page(1)}, {"first/Parahelp.txt/", kFolder}},
                ""},
        TextRow{"a_fifo_before_another_case",
                {{"first/Parahelp.bmp", Page(1)},
                 {"first/Parahelp.txt", kFifo},
                 {"first/PARAHELP.TXT", Bytes("Words")}},
                "Words"},
        TextRow{"a_link_to_a_device",
                {{"first/Parahelp.bmp", Page(1)}, {"first/Parahelp.txt", kDevice}},
                ""},
        TextRow{"a_link_in_an_own_place_is_followed",
                {{"first/Parahelp.bmp", Page(1)},
                 {"second/words", Bytes("Linked words")},
                 {"first/Parahelp.txt", LinkTo("../second/words")}},
                "Linked words"},
        // The current directory lends a picture at most, never words: a link planted there
        // beside a copied page must not make a secret the picture's description.
        TextRow{"never_from_the_current_folder",
                {{"here/Parahelp.bmp", Page(1)}, {"here/Parahelp.txt", Bytes("Planted words")}},
                ""},
        TextRow{"a_link_to_a_secret_beside_a_page_in_the_current_folder",
                {{"secret", Bytes("-----BEGIN OPENSSH PRIVATE KEY-----\n")},
                 {"here/Parahelp.bmp", Page(1)},
                 {"here/Parahelp.txt", LinkTo("../secret")}},
                ""},
        TextRow{"not_from_the_current_folder_for_an_own_page",
                {{"first/Parahelp.bmp", Page(1)}, {"here/Parahelp.txt", Bytes("Planted words")}},
                ""}),
    [](const ::testing::TestParamInfo<TextRow>& tested) {
      return std::string(tested.param.label);
    });

// The page tool's words, as a screen reader gets them: the title first, the drawing in one
// sentence after it, then each paragraph and formula line, without the markup.
struct ToolRow {
  const char* label;
  const char* markup;
  const char* expected;
  const char* circuit = nullptr;  // circuit.txt beside it, for a translated page
};

class HelpPageToolText : public ::testing::TestWithParam<ToolRow> {};

TEST_P(HelpPageToolText, WritesThePagesWordsInReadingOrder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  QFile content(dir.filePath("content.txt"));
  ASSERT_TRUE(content.open(QIODevice::WriteOnly));
  content.write(GetParam().markup);
  content.close();
  if (GetParam().circuit != nullptr) {
    QFile circuit(dir.filePath("circuit.txt"));
    ASSERT_TRUE(circuit.open(QIODevice::WriteOnly));
    circuit.write(GetParam().circuit);
  }

  QProcess tool;
  tool.start(QStringLiteral(OHMIRA_HELP_PAGE_TOOL),
             {content.fileName(), dir.filePath("Page.bmp"), dir.filePath("Page.txt")});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_FALSE(QImage(dir.filePath("Page.bmp"), "BMP").isNull());
  QFile words(dir.filePath("Page.txt"));
  ASSERT_TRUE(words.open(QIODevice::ReadOnly));
  EXPECT_EQ(words.readAll().toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpPageToolText,
    ::testing::Values(ToolRow{"every_kind_of_line",
                              "# a comment\n"
                              "drawing 300 4 180 122\n"
                              "wire 330 63 330 26 355 26\n"
                              "label 306 59 Vs\n"
                              "label 362 8 R1\n"
                              "title Two  *Resistors*\n"
                              "text One current *I* flows, Vs~=~10.\n"
                              "item A~bullet point.\n"
                              "cells 112\n"
                              "formula *RT* = R1 + R2 | *I* = Vs / RT\n"
                              "gap 4\n"
                              "check Check: I~\u00d7~RT~=~Vs.\n",
                              "Two Resistors\n"
                              "Drawing: the circuit, with the labels Vs and R1.\n"
                              "One current I flows, Vs = 10.\n"
                              "\u2022 A bullet point.\n"
                              "RT = R1 + R2; I = Vs / RT\n"
                              "Check: I \u00d7 RT = Vs.\n"},
                      ToolRow{"heading_not_first",
                              "drawing 300 4 180 122\nlabel 306 59 Vs\ntext Words.\ntitle Late\n",
                              "Drawing: the circuit, with the label Vs.\nWords.\nLate\n"},
                      ToolRow{"no_drawing", "title Alone\ntext Words.\n", "Alone\nWords.\n"},
                      // The circuit of another page, its labels as this language writes them,
                      // and the drawing's sentence in this language; the other page's words
                      // are not taken.
                      ToolRow{"translated",
                              "said Schaltung. | Schaltung mit {label}. | Schaltung mit {labels} "
                              "und {last}.\n"
                              "relabel Vs Us\n"
                              "circuit circuit.txt\n"
                              "title Zwei\n",
                              "Zwei\nSchaltung mit Us, R1 und I.\n",
                              "drawing 300 4 180 122\nlabel 306 59 Vs\nlabel 362 8 R1\n"
                              "label 345 33 I\ntitle Two\ntext English words.\n"}),
    [](const ::testing::TestParamInfo<ToolRow>& tested) {
      return std::string(tested.param.label);
    });

struct BuiltPage {
  const char* picture;
  const char* words;
  const char* title;
};
constexpr BuiltPage kBuiltPages[] = {{"Introhelp.Bmp", "Introhelp.txt", "Using Ohmira"},
                                     {"Series Help.bmp", "Series Help.txt", "Series Circuit"},
                                     {"Parahelp.bmp", "Parahelp.txt", "Parallel Circuit"},
                                     {"Combohelp.bmp", "Combohelp.txt", "Series-Parallel Circuit"}};

// The pages that the build writes beside the program, by their exact names.
TEST(BuiltHelpPages, AreReadableBitmapsOfTheBoxSizeWithDarkTextOnALightGround) {
  const QString folder = QStringLiteral(OHMIRA_BUILT_PAGES_DIR);
  for (const BuiltPage& built : kBuiltPages) {
    const char* name = built.picture;
    SCOPED_TRACE(name);
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    ASSERT_TRUE(QFileInfo(path).isFile());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    EXPECT_EQ(QImageReader(path).format(), QByteArray("bmp"));

    HelpPageLibrary pages({{folder, true}});
    const HelpPage page = pages.Read(QString::fromLatin1(name));
    ASSERT_TRUE(page.notice.isEmpty()) << page.notice.toStdString();
    ASSERT_EQ(page.picture.size(), QSize(489, 289));
    long long light = 0;
    long long dark = 0;
    for (int y = 0; y < page.picture.height(); ++y) {
      for (int x = 0; x < page.picture.width(); ++x) {
        const int lightness = qGray(page.picture.pixel(x, y));
        light += lightness > 200;
        dark += lightness < 100;
      }
    }
    const long long all = 489LL * 289;
    EXPECT_GT(light, all * 3 / 4) << "mostly light ground";
    EXPECT_GT(dark, all / 50) << "a page's worth of dark text";
  }
}

TEST(BuiltHelpPages, HaveTheirWordsBesideThemUnderTheSameName) {
  const QDir folder(QStringLiteral(OHMIRA_BUILT_PAGES_DIR));
  for (const BuiltPage& built : kBuiltPages) {
    SCOPED_TRACE(built.words);
    QFile file(folder.filePath(QString::fromLatin1(built.words)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString words = QString::fromUtf8(file.readAll());
    const QStringList lines = words.split('\n');
    EXPECT_EQ(lines.first().toStdString(), built.title);
    EXPECT_GT(lines.size(), 5) << "a page's worth of words";
    EXPECT_FALSE(words.contains('*') || words.contains('~')) << "markup left in";
    HelpPageLibrary pages({{folder.path(), true}});
    EXPECT_EQ(pages.Read(QString::fromLatin1(built.picture)).text, words.trimmed());
  }
}

// Each language's pages, as the build makes them beside the English ones: the page of the
// language is found, says its words in that language, and draws its own page.
TEST(BuiltHelpPages, ComeInEachLanguageWithTheirOwnWords) {
  struct Language {
    const char* code;
    std::array<const char*, 4> titles;
    const char* sourceVoltage;  // as the language's schools write it
  };
  constexpr Language kLanguages[] = {
      {"de",
       {"Mit Ohmira üben", "Reihenschaltung", "Parallelschaltung", "Gemischte Schaltung"},
       "Us"},
      {"fr",
       {"Utiliser Ohmira", "Circuit en série", "Circuit en dérivation", "Circuit mixte"},
       "Us"},
      {"es",
       {"Cómo usar Ohmira", "Circuito en serie", "Circuito en paralelo", "Circuito mixto"},
       "Vs"}};
  const QString folder = QStringLiteral(OHMIRA_BUILT_PAGES_DIR);
  HelpPageLibrary pages({{folder, true}});
  for (const Language& language : kLanguages) {
    for (std::size_t i = 0; i < std::size(kBuiltPages); ++i) {
      const QString name = QString::fromLatin1(kBuiltPages[i].picture);
      SCOPED_TRACE(std::string(language.code) + " " + kBuiltPages[i].picture);
      const HelpPage english = pages.Read(name);
      const HelpPage page = pages.Read(name, QString::fromLatin1(language.code));
      ASSERT_TRUE(page.fallback.isEmpty()) << page.fallback.toStdString();
      ASSERT_EQ(page.picture.size(), QSize(489, 289));
      EXPECT_NE(page.picture, english.picture);
      EXPECT_EQ(page.text.split('\n').first().toStdString(), language.titles[i]);
      if (i > 0) {  // the circuit pages name the source voltage on the drawing and in the words
        EXPECT_TRUE(page.text.contains(QString::fromLatin1(language.sourceVoltage) + " "));
        EXPECT_EQ(page.text.contains(QStringLiteral("Vs ")), language.sourceVoltage[0] == 'V');
      }
    }
  }
}

// A language's page that is missing or damaged: the English page stands in, with one line that
// says which; the current directory lends no translated page.
TEST(HelpPageLanguage, FallsBackToTheEnglishPageSayingWhy) {
  struct Row {
    const char* label;
    std::vector<std::pair<QString, Made>> files;
    const char* fallback;  // empty for the German page itself
    int seed;              // of the page shown
  };
  const Row rows[] = {
      {"the language's page",
       {{"first/Parahelp.bmp", Page(1)}, {"second/de/Parahelp.bmp", Page(2)}},
       "",
       2},
      {"missing",
       {{"first/Parahelp.bmp", Page(1)}, {"first/fr/Parahelp.bmp", Page(3)}},
       "the de help page de/Parahelp.bmp is missing; the English page is shown",
       1},
      {"damaged",
       {{"first/Parahelp.bmp", Page(1)}, {"first/de/Parahelp.bmp", Bytes("BM no page")}},
       "the de help page de/Parahelp.bmp is damaged or cannot be read; the English page is shown",
       1},
      {"only in the current directory",
       {{"first/Parahelp.bmp", Page(1)}, {"here/de/Parahelp.bmp", Page(4)}},
       "the de help page de/Parahelp.bmp is missing; the English page is shown",
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    Scratch scratch;
    for (const char* folder : {"first/de", "first/fr", "second/de", "here/de"})
      ASSERT_TRUE(QDir().mkpath(scratch.Path(folder)));
    for (const auto& [name, made] : row.files) ASSERT_TRUE(scratch.Make(name, made));
    HelpPageLibrary pages(scratch.Folders());
    const HelpPage page = pages.Read(QStringLiteral("Parahelp.bmp"), QStringLiteral("de"));
    EXPECT_EQ(page.fallback.toStdString(), row.fallback);
    EXPECT_EQ(page.picture.convertToFormat(QImage::Format_RGB32), PagePicture(row.seed));
  }
}

}  // namespace
}  // namespace ohmira
