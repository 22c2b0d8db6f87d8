// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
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

namespace {

struct CaptionLayout {
  bool fits = false;         // every line within the room's width, both lines within its height
  bool symbolAbove = false;  // wrapping puts the symbol on the first line and the unit below it
};

// A caption of a symbol and a unit, as a label that wraps at word boundaries lays it out: the
// whole caption on one line where it fits, else the symbol (with the spaces before it) on the
// first line and the unit on the second. Spaces at a line's end hang past it.
CaptionLayout LayOutCaption(const QFont& font, const QString& caption, const QRect& room) {
  CaptionLayout result;
  const QString shown = caption.trimmed();
  const qsizetype gap = shown.indexOf(QLatin1Char(' '));
  if (gap < 0) return result;
  const qsizetype start = caption.indexOf(shown);
  const QFontMetricsF metrics(font);
  const qreal width = room.width();
  const qreal whole = metrics.horizontalAdvance(caption.left(start + shown.size()));
  const bool oneLine = whole <= width;
  const qreal widest = oneLine ? whole
                               : std::max(metrics.horizontalAdvance(caption.left(start + gap)),
                                          metrics.horizontalAdvance(shown.mid(gap).trimmed()));
  // The last line ends at its descent, not at the leading below it.
  const qreal height = (oneLine ? 0 : metrics.lineSpacing()) + metrics.height();
  result.fits = widest <= width && height <= room.height();
  result.symbolAbove = !oneLine;
  return result;
}

}  // namespace

namespace {
// The smallest a caption is drawn, in percent of its face's size.
constexpr int kSmallestCaption = 70;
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
  // A translation longer than the label was laid out for.
  return SmallerToFit(candidates[1],
                      [&](const QFont& font) { return LayOutCaption(font, caption, room).fits; });
}

QFont SmallerToFit(const QFont& face, const std::function<bool(const QFont&)>& fits) {
  if (fits(face)) return face;
  for (int percent = 95; percent >= kSmallestCaption; percent -= 5) {
    QFont smaller = face;
    if (face.pointSizeF() > 0)
      smaller.setPointSizeF(face.pointSizeF() * percent / 100);
    else
      smaller.setPixelSize(std::max(1, face.pixelSize() * percent / 100));
    if (fits(smaller)) return smaller;
  }
  return face;
}

}  // namespace ohmira
