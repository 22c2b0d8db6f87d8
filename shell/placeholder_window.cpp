/*
 * Gives a window its title and a client area and adds no controls.
 */
#include "shell/placeholder_window.h"

namespace ohmira {

PlaceholderWindow::PlaceholderWindow(Forms& forms, const QString& name, const QString& title)
    : FormWindow(forms, name) {
  setWindowTitle(title);
  SetClientArea(1440, 1440, 6000, 3000, false);
}

}  // namespace ohmira
