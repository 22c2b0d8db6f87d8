// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace ohmira {

namespace {

// The first face asked for that is installed, or an empty text when none is. Qt looks a missing
// first face up in fontconfig's whole list of fallbacks, a sort of every installed font, before
// it tries the next face asked for, and works out fallbacks for every face named; asking for the
// one installed face alone spares both (characters it lacks still come from fontconfig's
// fallbacks).
QString FirstInstalled(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    // A face held by more than one foundry is listed once for each, as "Family [Foundry]".
    const QString withFoundry = family + QStringLiteral(" [");
    for (const QString& name : installed) {
      if (name.compare(family, Qt::CaseInsensitive) == 0 ||
          name.startsWith(withFoundry, Qt::CaseInsensitive))
        return family;
    }
  }
  return {};
}

}  // namespace

QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold) {
  QFont font;
  const QString first = FirstInstalled(families);
  font.setFamilies(first.isEmpty() ? families : QStringList(first));
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QStringList DialogFamilies() {
  return {QStringLiteral("MS Sans Serif"),   QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans"),     QStringLiteral("sans-serif")};
}

QFont DialogFont(qreal pointSize, bool bold) {
  return FontWithFallback(DialogFamilies(), pointSize, bold);
}

QFont Narrowed(QFont font, int stretch) {
  font.setStretch(stretch);
  return font;
}

QStringList WrappedLines(const QFont& font, const QString& text, qreal width) {
  // As QPainter::drawText breaks a text with Qt::TextWordWrap, which a label uses.
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.append(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

namespace {

struct CaptionLayout {
  bool fits = false;         // every line within the room's width, all lines within its height
  bool symbolAbove = false;  // the first line is the symbol, the rest the unit
};

CaptionLayout LayOutCaption(const QFont& font, const QString& caption, const QRect& room) {
  const QStringList lines = WrappedLines(font, caption, room.width());
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (QString line : lines) {
    // Spaces at a line's end hang past it; those at its start take room.
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  // The last line ends at its descent, not at the leading below it.
  const qreal height = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
  const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  CaptionLayout result;
  result.fits = widest <= room.width() && height <= room.height();
  result.symbolAbove =
      words.size() >= 2 && lines.size() >= 2 && lines.front().trimmed() == words.front() &&
      lines.mid(1).join(QString()).simplified() == words.mid(1).join(QLatin1Char(' '));
  return result;
}

}  // namespace

QFont CaptionFace(const QFont& face, const QString& caption, const QRect& room) {
  const QFont candidates[] = {Narrowed(face, QFont::Unstretched), Narrowed(face, kNarrowStretch)};
  for (const QFont& candidate : candidates) {
    const CaptionLayout layout = LayOutCaption(candidate, caption, room);
    if (layout.fits && layout.symbolAbove) return candidate;
  }
  for (const QFont& candidate : candidates) {
    if (LayOutCaption(candidate, caption, room).fits) return candidate;
  }
  return candidates[1];
}

}  // namespace ohmira
