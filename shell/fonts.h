#pragma once

#include <QFont>
#include <QStringList>

namespace ohmira {

// Asks for the faces in order; Qt takes the first one installed, and the last should always be.
QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold);

// The classic dialog sans and the faces that stand in for it, in order.
QStringList DialogFamilies();

// The face every window's layout is drawn for: the classic 8-point dialog sans. The platform's
// usual 10 or 11 points would cut off given values, captions and the units under the symbols.
QFont DialogFont(qreal pointSize = 8, bool bold = false);

}  // namespace ohmira
