/*
 * Turns a window's name into a new window by comparing it with the known names one after another.
 * A match builds a PlaceholderWindow that gets the name unchanged and a title chosen here. A name
 * that is not listed, such as kProgress, gives a null pointer, so callers must check.
 */
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/placeholder_window.h"
#include "shell/window_names.h"

namespace ohmira {

FormWindow* MakeWindow(Forms& forms, const QString& name) {
  using namespace window_names;
  if (name == QLatin1String(kOhmiraIntro)) return new PlaceholderWindow(forms, name, "Ohmira");
  if (name == QLatin1String(kOhmiraSeries))
    return new PlaceholderWindow(forms, name, "Calculations for a Series Circuit");
  if (name == QLatin1String(kParallel))
    return new PlaceholderWindow(forms, name, "Calculations for a Parallel Circuit");
  if (name == QLatin1String(kCombined))
    return new PlaceholderWindow(forms, name, "Series-Parallel Circuit");
  if (name == QLatin1String(kCalculator)) return new PlaceholderWindow(forms, name, "Calculator");
  if (name == QLatin1String(kMyHelp)) return new PlaceholderWindow(forms, name, "Help");
  if (name == QLatin1String(kThanks)) return new PlaceholderWindow(forms, name, "Thanks!");
  return nullptr;
}

}  // namespace ohmira
