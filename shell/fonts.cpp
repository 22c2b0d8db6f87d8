// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fonts.h"

#include <QFontDatabase>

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

}  // namespace ohmira
