#include "shell/fonts.h"

namespace ohmira {

QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont DialogFont() {
  return FontWithFallback({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")},
                          8, false);
}

}  // namespace ohmira
