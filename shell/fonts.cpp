#include "shell/fonts.h"

namespace ohmira {

QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace ohmira
