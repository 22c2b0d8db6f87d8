// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ohmira {

namespace {

// A page is 489 by 289 pixels, well under a megabyte in any BMP form; these bounds leave room
// for a bigger picture (it is cut off at the box) and refuse anything absurd before it is read.
constexpr qint64 kLargestPageFile = 16 * 1024 * 1024;
constexpr int kDecodeLimitMegabytes = 4;
// A page's words run to a few kilobytes; anything far beyond is no page's text.
constexpr qint64 kLargestPageText = 64 * 1024;

constexpr std::array<const char*, 4> kPageFiles = {"Introhelp.Bmp", "Series Help.bmp",
                                                   "Parahelp.bmp", "Combohelp.bmp"};

// BMP header fields are little-endian.
quint32 Unsigned(const QByteArray& bytes, int at, int width) {
  quint32 value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

qint64 Signed32(const QByteArray& bytes, int at) {
  return static_cast<qint32>(Unsigned(bytes, at, 4));
}

// Qt's BMP reader fills in whatever a cut-short file lacks and reports success, so the header is
// checked first: the file must hold all the pixel rows that the header promises.
bool HeaderMatchesFile(const QByteArray& bytes) {
  constexpr int kFileHeader = 14;
  if (bytes.size() < kFileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const qint64 dataOffset = Unsigned(bytes, 10, 4);
  const quint32 infoSize = Unsigned(bytes, 14, 4);
  qint64 width = 0;
  qint64 height = 0;
  quint32 bitCount = 0;
  quint32 compression = 0;
  qint64 imageSize = 0;
  if (infoSize == 12) {  // the old OS/2 header
    width = Unsigned(bytes, 18, 2);
    height = Unsigned(bytes, 20, 2);
    bitCount = Unsigned(bytes, 24, 2);
  } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
    width = Signed32(bytes, 18);
    height = Signed32(bytes, 22);
    bitCount = Unsigned(bytes, 28, 2);
    compression = Unsigned(bytes, 30, 4);
    imageSize = Unsigned(bytes, 34, 4);
  } else {
    return false;
  }
  if (height < 0) height = -height;  // rows stored top-down
  if (width <= 0 || height == 0) return false;
  if (dataOffset < kFileHeader + infoSize || dataOffset > bytes.size()) return false;
  const qint64 available = bytes.size() - dataOffset;

  constexpr quint32 kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
  switch (compression) {
    case kRgb:
    case kBitFields: {
      if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
          bitCount != 32)
        return false;
      const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
      return height <= available / rowBytes;
    }
    case kRle8:
    case kRle4:
      // Run-length data has no fixed size; the decoder's allocation limit bounds the picture.
      return imageSize <= available;
    default:
      return false;
  }
}

// The limit is program-wide in Qt; it is tightened only while a page decodes.
class DecodeLimit {
 public:
  explicit DecodeLimit(int megabytes) : previous_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~DecodeLimit() { QImageReader::setAllocationLimit(previous_); }
  DecodeLimit(const DecodeLimit&) = delete;
  DecodeLimit& operator=(const DecodeLimit&) = delete;

 private:
  int previous_;
};

// What a look at one path found.
enum class Opened { Nothing, Unreadable, Read };

// The bytes of the file at `path` if it is a regular file, also behind a symlink, of at most
// `limit` bytes. The opened file is checked, not the name, and the open never blocks: a FIFO or
// a device is refused as soon as it is opened. Anything that is no regular file counts as nothing
// there; a regular file that cannot be opened or is too large, as unreadable.
Opened ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == EACCES ? Opened::Unreadable : Opened::Nothing;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return Opened::Nothing;
  }
  if (status.st_size > limit) {
    ::close(fd);
    return Opened::Unreadable;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Opened::Unreadable;
  }
  // Read what the file holds as opened, plus one byte to notice a file that has grown since; a
  // file that has grown is read on, up to one byte past the limit.
  const qint64 held = status.st_size;
  bytes = file.read(held + 1);
  if (bytes.size() > held) bytes += file.read(limit + 1 - bytes.size());
  return bytes.size() > limit ? Opened::Unreadable : Opened::Read;
}

QImage DecodePage(QByteArray bytes) {
  if (!HeaderMatchesFile(bytes)) return {};
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  const DecodeLimit limit(kDecodeLimitMegabytes);
  QImage picture;
  if (!reader.read(&picture)) return {};
  return picture;
}

// The page's words, as the page tool writes them: UTF-8, a paragraph a line. Anything that is
// not valid UTF-8 is no page's words.
std::optional<QString> DecodePageText(const QByteArray& bytes) {
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(bytes);
  if (decode.hasError()) return std::nullopt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// A folder changed this recently may change again within the same tick of the file system's
// clock without its modification time moving, so its listing is used once but not kept.
constexpr std::int64_t kSettledNs = 2'000'000'000;

// The file of a page's words: the page's name with ".txt" in place of its extension.
QString TextFileName(const QString& pageName) {
  return QFileInfo(pageName).completeBaseName() + QStringLiteral(".txt");
}

}  // namespace

QString HelpPageFileName(std::int16_t topic) {
  if (topic < 0 || topic >= static_cast<int>(kPageFiles.size())) return {};
  return QString::fromLatin1(kPageFiles[static_cast<std::size_t>(topic)]);
}

std::vector<HelpPageFolder> HelpPageFolders() {
  const QString programDir = QCoreApplication::applicationDirPath();
  const std::vector<HelpPageFolder> places = {
      {programDir, true},
      {QDir::cleanPath(programDir + QStringLiteral("/" OHMIRA_DATA_DIR_FROM_BIN)), true},
      {QStringLiteral(OHMIRA_DATA_DIR), true},
      {QDir::currentPath(), false}};
  // A folder named twice (the program started from its own folder) is looked in once, first.
  std::vector<HelpPageFolder> folders;
  for (const HelpPageFolder& place : places) {
    const QString path = QDir::cleanPath(place.path);
    if (std::none_of(folders.begin(), folders.end(),
                     [&](const HelpPageFolder& seen) { return seen.path == path; }))
      folders.push_back({path, place.own});
  }
  return folders;
}

HelpPageLibrary::HelpPageLibrary(std::vector<HelpPageFolder> folders)
    : folders_(std::move(folders)) {
  for (const char* page : kPageFiles) Want(QString::fromLatin1(page));
}

void HelpPageLibrary::Want(const QString& fileName) {
  const QString page = fileName.toCaseFolded();
  if (wanted_.contains(page)) return;
  wanted_.insert(page);
  wanted_.insert(TextFileName(fileName).toCaseFolded());
  listingsByFolder_.clear();  // taken without this name
}

const HelpPageLibrary::Listing& HelpPageLibrary::ListingOf(const QString& folder) {
  const QByteArray encoded = QFile::encodeName(folder);
  struct stat status {};
  Listing& listing = listingsByFolder_[folder];
  if (::stat(encoded.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    listing = Listing{};  // no folder, nothing in it
    return listing;
  }
  const std::int64_t modified = Nanoseconds(status.st_mtim);
  if (listing.settled && listing.modifiedNs == modified) return listing;

  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  listing = Listing{modified, Nanoseconds(now) - modified > kSettledNs, {}};
  ++listings_;
  // The names alone: no entry is looked at, so many entries cost little each.
  if (DIR* dir = ::opendir(encoded.constData())) {
    while (const dirent* entry = ::readdir(dir)) {
      const QString name = QFile::decodeName(entry->d_name);
      QString folded = name.toCaseFolded();
      if (wanted_.contains(folded)) listing.byFoldedName[std::move(folded)].append(name);
    }
    ::closedir(dir);
  }
  return listing;
}

QStringList HelpPageLibrary::OtherCases(const QString& folder, const QString& fileName) {
  QStringList names = ListingOf(folder).byFoldedName.value(fileName.toCaseFolded());
  names.removeAll(fileName);
  names.sort();
  QStringList paths;
  for (const QString& name : names) paths.append(QDir(folder).filePath(name));
  return paths;
}

template <class Use>
bool HelpPageLibrary::TryEach(const QString& folder, const QString& fileName, Use use) {
  if (use(QDir(folder).filePath(fileName))) return true;
  for (const QString& path : OtherCases(folder, fileName))
    if (use(path)) return true;
  return false;
}

QString HelpPageLibrary::ReadText(const QString& folder, const QString& pageName) {
  const QString textName = TextFileName(pageName);
  QString text;
  TryEach(folder, textName, [&](const QString& path) {
    QByteArray bytes;
    if (ReadRegularFile(path, kLargestPageText, bytes) != Opened::Read) return false;
    std::optional<QString> words = DecodePageText(bytes);
    if (words) text = std::move(*words);
    return words.has_value();
  });
  return text;
}

std::optional<HelpPage> HelpPageLibrary::ReadFrom(const std::vector<HelpPageFolder>& folders,
                                                  const QString& fileName, bool& sawFile) {
  for (const HelpPageFolder& folder : folders) {
    if (folder.path.isEmpty()) continue;
    QImage picture;
    const bool found = TryEach(folder.path, fileName, [&](const QString& path) {
      QByteArray bytes;
      const Opened opened = ReadRegularFile(path, kLargestPageFile, bytes);
      sawFile = sawFile || opened != Opened::Nothing;
      if (opened == Opened::Read) picture = DecodePage(std::move(bytes));
      return !picture.isNull();
    });
    if (found)
      return HelpPage{std::move(picture), QString(),
                      folder.own ? ReadText(folder.path, fileName) : QString(), QString()};
  }
  return std::nullopt;
}

HelpPage HelpPageLibrary::Read(const QString& fileName, const QString& language) {
  Want(fileName);
  QString fallback;
  if (!language.isEmpty() && language != QLatin1String("en")) {
    // A translated page is the program's own: the current directory lends none.
    std::vector<HelpPageFolder> translated;
    for (const HelpPageFolder& folder : folders_)
      if (folder.own && !folder.path.isEmpty())
        translated.push_back({QDir(folder.path).filePath(language), true});
    bool sawTranslated = false;
    if (std::optional<HelpPage> page = ReadFrom(translated, fileName, sawTranslated)) return *page;
    fallback = QStringLiteral("the %1 help page %2/%3 is %4; the English page is shown")
                   .arg(language, language, fileName,
                        sawTranslated ? QStringLiteral("damaged or cannot be read")
                                      : QStringLiteral("missing"));
  }
  bool sawFile = false;
  if (std::optional<HelpPage> page = ReadFrom(folders_, fileName, sawFile)) {
    page->fallback = fallback;
    return *page;
  }
  return {QImage(),
          (sawFile ? QCoreApplication::translate("HelpPageLibrary", "Cannot read the help page %1")
                   : QCoreApplication::translate("HelpPageLibrary", "Cannot find the help page %1"))
              .arg(fileName),
          QString(), fallback};
}

}  // namespace ohmira
