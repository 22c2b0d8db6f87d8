// Finding a page among the folders, leaving Qt's decoder as it was, reading a page's words from
// the text beside it, the page tool's text, and the four pages that the build makes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shell/help_pages.h"

namespace ohmira {
namespace {

// Two folders searched in order, "first" before "second".
struct LookupRow {
  const char* label;
  std::vector<const char*> first, second;  // file names put in each folder
  const char* expected;                    // "first/NAME", "second/NAME" or "" for none
};

class HelpPageLookup : public ::testing::TestWithParam<LookupRow> {};

TEST_P(HelpPageLookup, TakesTheFirstFolderThatHoldsThePageInAnyLetterCase) {
  const LookupRow& row = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir dir(root.path());
  ASSERT_TRUE(dir.mkdir("first") && dir.mkdir("second"));
  for (const auto& [folder, names] : {std::pair{"first", row.first}, {"second", row.second}}) {
    for (const char* name : names) {
      const QString path = dir.filePath(QString::fromLatin1(folder) + '/' + name);
      if (QString::fromLatin1(name).endsWith('/')) {
        ASSERT_TRUE(QDir().mkpath(path));
      } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
  }
  const QString found = FindHelpPage(QStringLiteral("Parahelp.bmp"),
                                     {QString(), dir.filePath("first"), dir.filePath("second")});
  const QString expected =
      *row.expected == '\0' ? QString() : dir.filePath(QString::fromLatin1(row.expected));
  EXPECT_EQ(found.toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HelpPageLookup,
    ::testing::Values(
        LookupRow{
            "exact_name_in_the_first", {"Parahelp.bmp"}, {"Parahelp.bmp"}, "first/Parahelp.bmp"},
        LookupRow{"exact_name_before_another_case",
                  {"PARAHELP.BMP", "Parahelp.bmp"},
                  {},
                  "first/Parahelp.bmp"},
        LookupRow{"another_case_in_the_first_before_the_second",
                  {"parahelp.BMP"},
                  {"Parahelp.bmp"},
                  "first/parahelp.BMP"},
        LookupRow{"only_in_the_second", {"Introhelp.Bmp"}, {"Parahelp.bmp"}, "second/Parahelp.bmp"},
        LookupRow{"a_folder_of_that_name_is_no_page",
                  {"Parahelp.bmp/"},
                  {"parahelp.bmp"},
                  "second/parahelp.bmp"},
        LookupRow{"a_longer_name_is_no_match", {"Parahelp.bmp.bak", "Parahelp"}, {}, ""},
        LookupRow{"nowhere", {}, {}, ""}),
    [](const ::testing::TestParamInfo<LookupRow>& info) { return std::string(info.param.label); });

TEST(HelpPageDecoding, LeavesTheProgramWideDecodeLimitAsItWas) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(489, 289, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  ASSERT_TRUE(picture.save(QDir(folder.path()).filePath("Series Help.bmp"), "BMP"));

  const int before = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(77);
  const HelpPage page = ReadHelpPage(QStringLiteral("Series Help.bmp"), {folder.path()});
  EXPECT_EQ(QImageReader::allocationLimit(), 77);
  QImageReader::setAllocationLimit(before);

  EXPECT_TRUE(page.notice.isEmpty());
  EXPECT_EQ(page.picture.convertToFormat(QImage::Format_RGB32), picture);
}

// Files put under a scratch root; a file whose content is kPage is written as a sound bitmap and
// a path ending in '/' is made a folder.
const QByteArray kPage = "<page>";
const QByteArray kTimes = "\xC3\x97";  // U+00D7 MULTIPLICATION SIGN in UTF-8

struct TextRow {
  const char* label;
  std::vector<std::pair<const char*, QByteArray>> files;
  QByteArray expected;  // UTF-8
};

class HelpPageText : public ::testing::TestWithParam<TextRow> {};

TEST_P(HelpPageText, ComesFromTheTextOfTheSameNameBesideThePage) {
  const TextRow& row = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir dir(root.path());
  ASSERT_TRUE(dir.mkdir("first") && dir.mkdir("second"));
  for (const auto& [name, bytes] : row.files) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (path.endsWith('/')) {
      ASSERT_TRUE(QDir().mkpath(path));
    } else if (bytes == kPage) {
      QImage picture(4, 4, QImage::Format_RGB32);
      picture.fill(Qt::blue);
      ASSERT_TRUE(picture.save(path, "BMP"));
    } else {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(bytes), bytes.size());
    }
  }
  const HelpPage page =
      ReadHelpPage(QStringLiteral("Parahelp.bmp"), {dir.filePath("first"), dir.filePath("second")});
  ASSERT_FALSE(page.picture.isNull()) << page.notice.toStdString();
  EXPECT_EQ(page.text.toStdString(), row.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpPageText,
    ::testing::Values(
        TextRow{"utf8_words_without_the_last_line_end",
                {{"first/Parahelp.bmp", kPage},
                 {"first/Parahelp.txt", "Parallel Circuit\nP1 = I1 " + kTimes + " Vs\n"}},
                "Parallel Circuit\nP1 = I1 " + kTimes + " Vs"},
        TextRow{"no_text_file", {{"first/Parahelp.bmp", kPage}}, ""},
        TextRow{"another_letter_case",
                {{"first/PARAHELP.BMP", kPage}, {"first/parahelp.TXT", "Words"}},
                "Words"},
        TextRow{"only_in_a_later_folder",
                {{"first/Parahelp.bmp", kPage}, {"second/Parahelp.txt", "Not this page's"}},
                ""},
        TextRow{"beside_the_page_in_a_later_folder",
                {{"first/Parahelp.txt", "Not this page's"},
                 {"second/Parahelp.bmp", kPage},
                 {"second/Parahelp.txt", "This page's"}},
                "This page's"},
        TextRow{"windows_line_ends",
                {{"first/Parahelp.bmp", kPage}, {"first/Parahelp.txt", "Title\r\nText\r\n"}},
                "Title\nText"},
        TextRow{"as_large_as_allowed",
                {{"first/Parahelp.bmp", kPage}, {"first/Parahelp.txt", QByteArray(64 * 1024, 'x')}},
                QByteArray(64 * 1024, 'x')},
        TextRow{
            "one_byte_too_large",
            {{"first/Parahelp.bmp", kPage}, {"first/Parahelp.txt", QByteArray(64 * 1024 + 1, 'x')}},
            ""},
        TextRow{"a_folder_of_that_name",
                {{"first/Parahelp.bmp", kPage}, {"first/Parahelp.txt/", {}}},
                ""}),
    [](const ::testing::TestParamInfo<TextRow>& info) { return std::string(info.param.label); });

// The page tool's words, as a screen reader gets them: the title first, the drawing in one
// sentence after it, then each paragraph and formula line, without the markup.
struct ToolRow {
  const char* label;
  const char* markup;
  const char* expected;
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
                      ToolRow{"no_drawing", "title Alone\ntext Words.\n", "Alone\nWords.\n"}),
    [](const ::testing::TestParamInfo<ToolRow>& info) { return std::string(info.param.label); });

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

    const HelpPage page = ReadHelpPage(QString::fromLatin1(name), {folder});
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
    EXPECT_EQ(ReadHelpPage(QString::fromLatin1(built.picture), {folder.path()}).text,
              words.trimmed());
  }
}

}  // namespace
}  // namespace ohmira
