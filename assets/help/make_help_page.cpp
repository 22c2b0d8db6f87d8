// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes one help page of Ohmira: reads the page's content from a text file (see pages.md in this
// folder for the markup), lays it out on a 489 by 289 pixel page and writes it as a Windows BMP.
// Run at build time, so no page is kept as a binary. It fails, naming the line, when anything
// would not fit on the page, so a page that builds is a page that can be read whole.
//
// It can also write the page's words as plain UTF-8 text, one paragraph or formula line a line in
// reading order, for the help window to hand to screen readers in place of the picture.
//
//   make_help_page <content.txt> <page.bmp> [<page.txt>] [<preview.png>]
//
// The outputs after the BMP are told apart by their extension.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The page is the size of the help window's picture box.
constexpr int kPageWidth = 489;
constexpr int kPageHeight = 289;
constexpr int kMargin = 8;
constexpr int kDrawingGap = 10;  // between the text column and the circuit drawing beside it
constexpr int kDrawingFoot = 4;  // between the drawing and the text below it
constexpr int kBodyPixels = 12;
constexpr int kTitlePixels = 16;
constexpr int kLabelPixels = 11;
constexpr int kBulletIndent = 12;
constexpr int kFormulaIndent = 14;
constexpr int kCheckPadding = 4;

// Dark on light; the circuit in the two colours of the exercises' schematics.
const QColor kInk(0, 0, 0);
const QColor kTitleInk(128, 0, 0);
const QColor kSymbolInk(0, 0, 128);
const QColor kCheckGround(255, 246, 204);
const QColor kCheckEdge(190, 160, 60);
const QColor kWire(0, 128, 0);
const QColor kPart(0, 0, 255);

struct PageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

QFont PageFont(int pixels, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Noto Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Running text breaks only at spaces. *Stars* mark the bold pieces, the answers' symbols, and a
// tilde is a space that never breaks, to keep a short equation on one line.
struct Piece {
  QString text;
  bool bold;
};
using Word = std::vector<Piece>;

std::vector<Word> Words(const QString& text) {
  std::vector<Word> words;
  Word word;
  QString piece;
  bool bold = false;
  const auto endPiece = [&] {
    if (!piece.isEmpty()) word.push_back({piece, bold});
    piece.clear();
  };
  const auto endWord = [&] {
    endPiece();
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) {
      endWord();
    } else if (c == QLatin1Char('*')) {
      endPiece();
      bold = !bold;
    } else {
      piece += c == QLatin1Char('~') ? QLatin1Char(' ') : c;
    }
  }
  endWord();
  return words;
}

int ReadInt(const QString& text) {
  const std::string digits = text.toStdString();
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size())
    throw PageError("not a whole number: " + digits);
  return value;
}

// Running text as it is read aloud: the stars of the bold pieces go, a tilde is a plain space.
QString Spoken(const QString& text) {
  QString spoken = text;
  spoken.remove(QLatin1Char('*'));
  spoken.replace(QLatin1Char('~'), QLatin1Char(' '));
  return spoken.simplified();
}

// The page's words in reading order: the heading, then one sentence for the drawing beside the
// text (its labels are the only words in it), then each paragraph, item and formula line. A page
// that does not open with its heading starts with the drawing. The drawing's sentence is the
// page's language's, given by `said`; English unless told.
class PageText {
 public:
  void Add(const QString& line) { lines_ << line; }
  void AddTitle(const QString& line) {
    if (lines_.isEmpty()) opensWithTitle_ = true;
    Add(line);
  }
  void AddDrawing() { drawing_ = true; }
  void AddLabel(const QString& label) { labels_ << label; }
  // The drawing's sentence without labels, with one ("{label}") and with more ("{labels}" and
  // "{last}").
  void SetSentences(const QStringList& sentences) {
    if (sentences.size() != 3) throw PageError("said takes three sentences, split by |");
    sentences_ = sentences;
  }

  QString Text() const {
    QStringList lines = lines_;
    if (drawing_) lines.insert(opensWithTitle_ ? 1 : 0, DrawingSentence());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }

 private:
  QString DrawingSentence() const {
    if (labels_.isEmpty()) return sentences_[0];
    if (labels_.size() == 1)
      return QString(sentences_[1]).replace(QStringLiteral("{label}"), labels_[0]);
    return QString(sentences_[2])
        .replace(QStringLiteral("{labels}"),
                 QStringList(labels_.mid(0, labels_.size() - 1)).join(QStringLiteral(", ")))
        .replace(QStringLiteral("{last}"), labels_.back());
  }

  QStringList lines_;
  QStringList labels_;
  QStringList sentences_ = {
      QStringLiteral("Drawing: the circuit."),
      QStringLiteral("Drawing: the circuit, with the label {label}."),
      QStringLiteral("Drawing: the circuit, with the labels {labels} and {last}.")};
  bool opensWithTitle_ = false;
  bool drawing_ = false;
};

std::vector<int> ReadInts(const QStringList& fields, int from, int count) {
  if (fields.size() < from + count) throw PageError("too few numbers");
  std::vector<int> values;
  for (int i = from; i < from + count; ++i) values.push_back(ReadInt(fields[i]));
  return values;
}

class PageMaker {
 public:
  PageMaker() : page_(kPageWidth, kPageHeight, QImage::Format_RGB32), painter_(&page_) {
    page_.fill(Qt::white);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
  }

  void Run(const QString& command, const QString& rest) {
    if (command == QLatin1String("title")) {
      text_.AddTitle(Spoken(rest));
      return Title(rest);
    }
    if (command == QLatin1String("text")) {
      text_.Add(Spoken(rest));
      return Paragraph(rest, 0, QString());
    }
    if (command == QLatin1String("item")) {
      text_.Add(QStringLiteral("• ") + Spoken(rest));
      return Paragraph(rest, kBulletIndent, QStringLiteral("•"));
    }
    if (command == QLatin1String("formula")) {
      QStringList cells;
      for (const QString& cell : rest.split(QStringLiteral(" | "))) cells << Spoken(cell);
      text_.Add(cells.join(QStringLiteral("; ")));
      return Formula(rest);
    }
    if (command == QLatin1String("check")) {
      text_.Add(Spoken(rest));
      return Check(rest);
    }
    if (command == QLatin1String("gap")) return Advance(ReadInt(rest));
    if (command == QLatin1String("said")) {
      QStringList sentences = rest.split(QStringLiteral(" | "));
      for (QString& sentence : sentences) sentence = sentence.trimmed();
      return text_.SetSentences(sentences);
    }
    if (command == QLatin1String("relabel")) {
      const QStringList names = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (names.size() != 2) throw PageError("relabel takes a label and what it becomes");
      relabelled_[names[0]] = names[1];
      return;
    }
    if (command == QLatin1String("cells")) {
      cellWidth_ = ReadInt(rest);
      return;
    }
    const QStringList fields = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (command == QLatin1String("drawing")) {
      text_.AddDrawing();
      return Drawing(ReadInts(fields, 0, 4));
    }
    if (command == QLatin1String("wire")) return Wire(ReadInts(fields, 0, int(fields.size())));
    if (command == QLatin1String("resistor")) return Resistor(ReadInts(fields, 0, 4));
    if (command == QLatin1String("battery")) return Battery(ReadInts(fields, 0, 2));
    if (command == QLatin1String("ground")) return Ground(ReadInts(fields, 0, 2));
    if (command == QLatin1String("dot")) return Dot(ReadInts(fields, 0, 2));
    if (command == QLatin1String("arrow")) return Arrow(ReadInts(fields, 0, 4));
    if (command == QLatin1String("label")) {
      const std::vector<int> at = ReadInts(fields, 0, 2);
      QString label = QStringList(fields.mid(2)).join(QLatin1Char(' '));
      label = relabelled_.value(label, label);
      text_.AddLabel(label);
      return Label(at[0], at[1], label);
    }
    throw PageError("unknown command " + command.toStdString());
  }

  QImage Finish() {
    painter_.end();
    return page_;
  }

  QString Text() const { return text_.Text(); }

 private:
  // The text column at height y: the whole page width, or short of the drawing beside it.
  int ColumnRight(int top, int height) const {
    if (drawing_ && top < drawing_->bottom() + kDrawingFoot && top + height > drawing_->top())
      return drawing_->left() - kDrawingGap;
    return kPageWidth - kMargin;
  }

  void Advance(int pixels) {
    y_ += pixels;
    if (y_ > kPageHeight - kMargin / 2) throw PageError("the page runs past its bottom edge");
  }

  void Title(const QString& text) {
    const QFont font = PageFont(kTitlePixels, true);
    const QFontMetrics metrics(font);
    if (kMargin + metrics.horizontalAdvance(text) > ColumnRight(y_, metrics.height()))
      throw PageError("the title is too wide");
    painter_.setFont(font);
    painter_.setPen(kTitleInk);
    painter_.drawText(kMargin, y_ + metrics.ascent(), text);
    Advance(metrics.height() + 3);
  }

  static int Width(const Word& word) {
    int width = 0;
    for (const Piece& piece : word)
      width += QFontMetrics(PageFont(kBodyPixels, piece.bold)).horizontalAdvance(piece.text);
    return width;
  }

  static int Width(const std::vector<Word>& words) {
    const int space =
        QFontMetrics(PageFont(kBodyPixels, false)).horizontalAdvance(QLatin1Char(' '));
    int width = 0;
    for (std::size_t i = 0; i < words.size(); ++i) width += (i > 0 ? space : 0) + Width(words[i]);
    return width;
  }

  void Draw(const Word& word, int x, int baseline) {
    for (const Piece& piece : word) {
      const QFont font = PageFont(kBodyPixels, piece.bold);
      painter_.setFont(font);
      painter_.setPen(piece.bold ? kSymbolInk : kInk);
      painter_.drawText(x, baseline, piece.text);
      x += QFontMetrics(font).horizontalAdvance(piece.text);
    }
  }

  // Lays words out in lines from `left`, wrapping at the column's edge; returns the lines' count.
  int Flow(const std::vector<Word>& words, int left, bool draw) {
    const QFontMetrics metrics(PageFont(kBodyPixels, false));
    const int lineHeight = metrics.height();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    int lines = 0;
    int top = y_;
    std::size_t next = 0;
    while (next < words.size()) {
      const int right = ColumnRight(top, lineHeight);
      int x = left;
      bool first = true;
      while (next < words.size()) {
        const int width = Width(words[next]);
        const int start = first ? x : x + space;
        if (start + width > right) {
          if (first) throw PageError("a word is wider than the column");
          break;
        }
        if (draw) Draw(words[next], start, top + metrics.ascent());
        x = start + width;
        first = false;
        ++next;
      }
      ++lines;
      top += lineHeight;
    }
    return lines;
  }

  void Paragraph(const QString& text, int indent, const QString& bullet) {
    const int lineHeight = QFontMetrics(PageFont(kBodyPixels, false)).height();
    if (!bullet.isEmpty()) {
      painter_.setFont(PageFont(kBodyPixels, false));
      painter_.setPen(kInk);
      painter_.drawText(kMargin, y_ + QFontMetrics(PageFont(kBodyPixels, false)).ascent(), bullet);
    }
    const int lines = Flow(Words(text), kMargin + indent, true);
    Advance(lines * lineHeight + 3);
  }

  // One line of formulas, each cell starting on a column stop so that rows line up.
  void Formula(const QString& text) {
    const QStringList cells = text.split(QStringLiteral(" | "));
    const int lineHeight = QFontMetrics(PageFont(kBodyPixels, false)).height();
    const int right = ColumnRight(y_, lineHeight);
    for (int i = 0; i < cells.size(); ++i) {
      const int left = kMargin + kFormulaIndent + i * cellWidth_;
      const int cellRight = i + 1 < cells.size() ? left + cellWidth_ - 6 : right;
      const std::vector<Word> words = Words(cells[i]);
      if (Flow(words, left, false) != 1 || Width(words) > cellRight - left)
        throw PageError("a formula does not fit its place: " + cells[i].toStdString());
      Flow(words, left, true);
    }
    Advance(lineHeight + 1);
  }

  // The check the learner can make, in a tinted box across the column.
  void Check(const QString& text) {
    const int lineHeight = QFontMetrics(PageFont(kBodyPixels, false)).height();
    const std::vector<Word> words = Words(text);
    Advance(2);
    const int top = y_;
    y_ += kCheckPadding;
    const int lines = Flow(words, kMargin + kCheckPadding, false);
    const QRect box(kMargin - 1, top, ColumnRight(top, lines * lineHeight) - kMargin + 1,
                    lines * lineHeight + 2 * kCheckPadding);
    painter_.setPen(kCheckEdge);
    painter_.setBrush(kCheckGround);
    painter_.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    painter_.setBrush(Qt::NoBrush);
    Flow(words, kMargin + kCheckPadding, true);
    y_ = top;
    Advance(box.height() + 3);
  }

  // The circuit drawing's box: text keeps clear of it, and every part must lie inside it.
  void Drawing(const std::vector<int>& box) {
    drawing_ = QRect(box[0], box[1], box[2], box[3]);
    if (!QRect(0, 0, kPageWidth, kPageHeight).contains(*drawing_))
      throw PageError("the drawing lies off the page");
  }

  void Inside(int x, int y) const {
    if (!drawing_) throw PageError("a part comes before its drawing box");
    if (!drawing_->contains(x, y)) throw PageError("a part lies outside the drawing box");
  }

  QPen Pen(const QColor& colour, qreal width = 1.6) const {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }

  void Wire(const std::vector<int>& points) {
    if (points.size() < 4 || points.size() % 2 != 0) throw PageError("a wire needs point pairs");
    QPolygonF line;
    for (std::size_t i = 0; i < points.size(); i += 2) {
      Inside(points[i], points[i + 1]);
      line << QPointF(points[i], points[i + 1]);
    }
    painter_.setPen(Pen(kWire));
    painter_.drawPolyline(line);
  }

  // A zigzag of six strokes between two points on one line, across or down.
  void Resistor(const std::vector<int>& ends) {
    Inside(ends[0], ends[1]);
    Inside(ends[2], ends[3]);
    const QPointF from(ends[0], ends[1]);
    const QPointF to(ends[2], ends[3]);
    const QPointF along = (to - from) / 12.0;
    const QPointF across = ends[1] == ends[3] ? QPointF(0, 5) : QPointF(5, 0);
    QPolygonF zigzag;
    zigzag << from;
    for (int k = 1; k < 12; k += 2) zigzag << from + along * k + (k % 4 == 1 ? across : -across);
    zigzag << to;
    painter_.setPen(Pen(kWire));
    painter_.drawPolyline(zigzag);
  }

  // A cell standing upright, its long (positive) plate on top, centred on (x, y).
  void Battery(const std::vector<int>& at) {
    const qreal x = at[0];
    const qreal y = at[1];
    Inside(at[0] - 12, at[1] - 10);
    Inside(at[0] + 12, at[1] + 10);
    painter_.setPen(Pen(kWire, 2));
    painter_.drawLine(QPointF(x - 10, y - 3), QPointF(x + 10, y - 3));
    painter_.setPen(Pen(kWire, 3.5));
    painter_.drawLine(QPointF(x - 5, y + 4), QPointF(x + 5, y + 4));
    painter_.setPen(Pen(kPart, 1.2));
    painter_.drawLine(QPointF(x + 10, y - 10), QPointF(x + 16, y - 10));  // plus
    painter_.drawLine(QPointF(x + 13, y - 13), QPointF(x + 13, y - 7));
    painter_.drawLine(QPointF(x + 10, y + 10), QPointF(x + 16, y + 10));  // minus
  }

  void Ground(const std::vector<int>& at) {
    const qreal x = at[0];
    const qreal y = at[1];
    Inside(at[0], at[1] + 14);
    painter_.setPen(Pen(kPart, 1.4));
    painter_.drawLine(QPointF(x, y), QPointF(x, y + 6));
    painter_.drawLine(QPointF(x - 8, y + 6), QPointF(x + 8, y + 6));
    painter_.drawLine(QPointF(x - 5, y + 9), QPointF(x + 5, y + 9));
    painter_.drawLine(QPointF(x - 2, y + 12), QPointF(x + 2, y + 12));
  }

  void Dot(const std::vector<int>& at) {
    Inside(at[0], at[1]);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kPart);
    painter_.drawEllipse(QPointF(at[0], at[1]), 2.6, 2.6);
    painter_.setBrush(Qt::NoBrush);
  }

  // The direction of a current: a short shaft with its head at the second point.
  void Arrow(const std::vector<int>& ends) {
    Inside(ends[0], ends[1]);
    Inside(ends[2], ends[3]);
    const QPointF from(ends[0], ends[1]);
    const QPointF to(ends[2], ends[3]);
    const QPointF unit = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF normal(-unit.y(), unit.x());
    painter_.setPen(Pen(kPart, 1.2));
    painter_.drawLine(from, to);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(kPart);
    painter_.drawPolygon(QPolygonF({to, to - unit * 6 + normal * 3, to - unit * 6 - normal * 3}));
    painter_.setBrush(Qt::NoBrush);
  }

  void Label(int x, int y, const QString& text) {
    const QFont font = PageFont(kLabelPixels, false);
    const QFontMetrics metrics(font);
    Inside(x, y);
    Inside(x + metrics.horizontalAdvance(text), y + metrics.height() - 1);
    painter_.setFont(font);
    painter_.setPen(kPart);
    painter_.drawText(x, y + metrics.ascent(), text);
  }

  QImage page_;
  QPainter painter_;
  int y_ = kMargin - 2;
  int cellWidth_ = 110;
  std::optional<QRect> drawing_;
  QHash<QString, QString> relabelled_;  // a label of the drawing as this page's language writes it
  PageText text_;
};

struct Page {
  QImage picture;
  QString text;
};

// The commands that draw the circuit, which a translated page takes from its English one.
bool DrawsCircuit(const QString& command) {
  static const QStringList kDrawing = {QStringLiteral("drawing"),  QStringLiteral("wire"),
                                       QStringLiteral("resistor"), QStringLiteral("battery"),
                                       QStringLiteral("ground"),   QStringLiteral("dot"),
                                       QStringLiteral("arrow"),    QStringLiteral("label")};
  return kDrawing.contains(command);
}

// Runs the commands of the content file on `maker`; with `drawingOnly`, only those of its circuit.
void RunContent(const QString& contentPath, PageMaker& maker, bool drawingOnly) {
  QFile file(contentPath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw PageError("cannot open " + contentPath.toStdString());
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  for (int number = 0; number < lines.size(); ++number) {
    const QString line = lines[number].trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString command = space < 0 ? line : line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    if (drawingOnly && !DrawsCircuit(command)) continue;
    // The circuit's own file names its lines when they fail.
    if (command == QLatin1String("circuit")) {
      RunContent(QFileInfo(contentPath).dir().filePath(rest), maker, true);
      continue;
    }
    try {
      maker.Run(command, rest);
    } catch (const PageError& error) {
      throw PageError(contentPath.toStdString() + ":" + std::to_string(number + 1) + ": " +
                      error.what() + " (the page does not fit or is malformed)");
    }
  }
}

Page MakePage(const QString& contentPath) {
  PageMaker maker;
  RunContent(contentPath, maker, false);
  QImage picture = maker.Finish();
  return {std::move(picture), maker.Text()};
}

void WriteText(const QString& path, const QString& text) {
  QSaveFile file(path);
  const QByteArray bytes = text.toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw PageError("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  const auto isOutput = [](const QString& arg) {
    return arg.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
           arg.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
  };
  if (args.size() < 3 || args.size() > 5 || !std::all_of(args.begin() + 3, args.end(), isOutput)) {
    std::fputs("usage: make_help_page <content.txt> <page.bmp> [<page.txt>] [<preview.png>]\n",
               stderr);
    return 2;
  }
  try {
    const Page page = MakePage(args[1]);
    if (!page.picture.save(args[2], "BMP"))
      throw PageError("cannot write " + args[2].toStdString());
    for (qsizetype i = 3; i < args.size(); ++i) {
      if (args[i].endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        WriteText(args[i], page.text);
      } else if (!page.picture.save(args[i], "PNG")) {
        throw PageError("cannot write " + args[i].toStdString());
      }
    }
  } catch (const PageError& error) {
    std::fprintf(stderr, "make_help_page: %s\n", error.what());
    return 1;
  }
  return 0;
}
