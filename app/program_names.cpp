#include "app/program_names.h"

#include <QCoreApplication>
#include <QString>

namespace ohmira {

void SetProgramNames() {
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QStringLiteral("Ohmira"));
}

}  // namespace ohmira
