#pragma once

#include <QFont>
#include <QStringList>

namespace ohmira {

// Asks for the faces in order; Qt takes the first one installed, and the last should always be.
QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold);

}  // namespace ohmira
