#include "shell/help_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <array>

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

QImage DecodePage(const QString& path) {
  QFile file(path);
  if (file.size() > kLargestPageFile || !file.open(QIODevice::ReadOnly)) return {};
  // Read what the file holds, plus one byte to notice a file that grew past the limit since.
  QByteArray bytes = file.read(file.size() + 1);
  if (bytes.size() > kLargestPageFile || !HeaderMatchesFile(bytes)) return {};
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  const DecodeLimit limit(kDecodeLimitMegabytes);
  QImage picture;
  if (!reader.read(&picture)) return {};
  return picture;
}

// The page's words, as the page tool writes them: UTF-8, a paragraph a line.
QString ReadPageText(const QString& pagePath, const QString& fileName) {
  const QFileInfo page(pagePath);
  const QString path = FindHelpPage(QFileInfo(fileName).completeBaseName() + QStringLiteral(".txt"),
                                    {page.absolutePath()});
  if (path.isEmpty()) return {};
  QFile file(path);
  if (file.size() > kLargestPageText || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  const QByteArray bytes = file.read(kLargestPageText + 1);
  if (bytes.size() > kLargestPageText) return {};
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(bytes);
  while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

QString HelpPageFileName(std::int16_t topic) {
  if (topic < 0 || topic >= static_cast<int>(kPageFiles.size())) return {};
  return QString::fromLatin1(kPageFiles[static_cast<std::size_t>(topic)]);
}

QStringList HelpPageFolders() {
  const QString programDir = QCoreApplication::applicationDirPath();
  return {QDir::currentPath(), programDir,
          QDir::cleanPath(programDir + QStringLiteral("/" OHMIRA_DATA_DIR_FROM_BIN)),
          QStringLiteral(OHMIRA_DATA_DIR)};
}

QString FindHelpPage(const QString& fileName, const QStringList& folders) {
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
      if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
  }
  return {};
}

HelpPage ReadHelpPage(const QString& fileName, const QStringList& folders) {
  const QString path = FindHelpPage(fileName, folders);
  if (path.isEmpty())
    return {QImage(), QStringLiteral("Cannot find the help page ") + fileName, QString()};
  QImage picture = DecodePage(path);
  if (picture.isNull())
    return {QImage(), QStringLiteral("Cannot read the help page ") + fileName, QString()};
  return {std::move(picture), QString(), ReadPageText(path, fileName)};
}

}  // namespace ohmira
