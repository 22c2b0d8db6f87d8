// Finding a page among the folders, leaving Qt's decoder as it was, and the four pages that the
// build makes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <array>
#include <string>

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

// The pages that the build writes beside the program, by their exact names.
TEST(BuiltHelpPages, AreReadableBitmapsOfTheBoxSizeWithDarkTextOnALightGround) {
  const QString folder = QStringLiteral(OHMIRA_BUILT_PAGES_DIR);
  for (const char* name : {"Introhelp.Bmp", "Series Help.bmp", "Parahelp.bmp", "Combohelp.bmp"}) {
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

}  // namespace
}  // namespace ohmira
