#pragma once

#include <QString>

namespace ohmira {

class Forms;
class FormWindow;

// The program's own windows, by name; nullptr for a name it does not know.
FormWindow* MakeWindow(Forms& forms, const QString& name);

}  // namespace ohmira
