#include "shell/program_icon.h"

#include <QPixmap>

namespace ohmira {

namespace {
// The pictures are compiled in as XPM data, which Qt reads itself: a picture file would make Qt
// load every image-format plugin to learn its format.
#include "assets/ohmira-16.xpm"
#include "assets/ohmira-32.xpm"
}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap(ohmira_32));
  icon.addPixmap(QPixmap(ohmira_16));
  return icon;
}

}  // namespace ohmira
