// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window reads its pages from bitmap files beside the program, and a damaged or hostile
// file must cost nothing but a line of notice. The bytes become the page file "Introhelp.Bmp" in
// a folder of its own; reading it must not crash, must give either a picture or a notice, and
// must keep a picture to a sensible size (libFuzzer's -malloc_limit_mb bounds what decoding may
// allocate on the way).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "shell/help_pages.h"

namespace {

// Far above any page the program ships (489 by 289 pixels) and far below harm.
constexpr qsizetype kLargestPicture = 16 * 1024 * 1024;

QTemporaryDir& PageFolder() {
  static QTemporaryDir folder;
  FUZZ_CHECK(folder.isValid());
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString name = QStringLiteral("Introhelp.Bmp");
  const QString folder = PageFolder().path();
  {
    QFile page(QDir(folder).filePath(name));
    FUZZ_CHECK(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(page.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
  }

  ohmira::HelpPageLibrary pages({{folder, true}});
  const ohmira::HelpPage read = pages.Read(name);
  const QByteArray notice = read.notice.toUtf8();
  FUZZ_CHECK_TEXT(read.picture.isNull() != read.notice.isEmpty(), notice.toStdString(),
                  "a picture or a notice, never both or neither");
  if (!read.picture.isNull()) {
    FUZZ_CHECK(read.picture.width() > 0 && read.picture.height() > 0);
    FUZZ_CHECK(read.picture.sizeInBytes() <= kLargestPicture);
  } else {
    FUZZ_CHECK_TEXT(read.notice.contains(name), notice.toStdString(), "the page's file name");
  }
  return 0;
}
