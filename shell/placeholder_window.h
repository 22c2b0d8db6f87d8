#pragma once

#include "shell/form_window.h"

namespace ohmira {

// Stands in for a window that is not built yet: its name and title, a close box, nothing else.
class PlaceholderWindow final : public FormWindow {
  Q_OBJECT

 public:
  PlaceholderWindow(Forms& forms, const QString& name, const QString& title);
};

}  // namespace ohmira
