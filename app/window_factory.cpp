// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_factory.h"

#include <QCoreApplication>
#include <QDir>

#include "app/classroom_commands.h"
#include "calculator/calculator_window.h"
#include "classroom/assignment_windows.h"
#include "classroom/class_report_window.h"
#include "classroom/open_code_window.h"
#include "classroom/worksheets_window.h"
#include "exercises/exercise_window.h"
#include "exercises/own_circuit_editor.h"
#include "exercises/own_exercise.h"
#include "exercises/worked_solution_window.h"
#include "history/progress_module.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/help_window.h"
#include "shell/main_menu_window.h"
#include "shell/thanks_window.h"
#include "shell/window_names.h"

namespace ohmira {

// Turns a window name into a newly built window by testing the known names one after another, so
// the first match decides. Most branches need only the window model, but the own circuit, the
// worked solution and the Progress window also depend on what is present at the time of the call.
// A null result can therefore mean an unknown name or a known window that cannot be made just now,
// and the caller cannot tell which. The path list below serves whoever builds the plugin's loader,
// which reaches the factory through its two pointers.
FormWindow* ProgramWindows::Make(Forms& forms, const QString& name) const {
  using namespace window_names;
  if (name == QLatin1String(kOhmiraIntro)) return new MainMenuWindow(forms, name);
  if (name == QLatin1String(kOhmiraSeries))
    return new ExerciseWindow(forms, SeriesWindowDescription());
  if (name == QLatin1String(kParallel))
    return new ExerciseWindow(forms, ParallelWindowDescription());
  if (name == QLatin1String(kCombined))
    return new ExerciseWindow(forms, CombinedWindowDescription());
  if (name == QLatin1String(kOwnCircuit)) {
    // Made from the own circuit Forms holds; without one there is nothing to practise.
    const std::optional<OwnProblem>& own = forms.CurrentOwnProblem();
    return own ? new ExerciseWindow(forms, OwnExerciseOnScreen(*own, forms.Settings())) : nullptr;
  }
  if (name == QLatin1String(kCalculator)) return new CalculatorWindow(forms, name);
  if (name == QLatin1String(kMyHelp)) return new HelpWindow(forms);
  if (name == QLatin1String(kThanks)) return new ThanksWindow(forms, name);
  if (name == QLatin1String(kOpenByCode)) return new OpenCodeWindow(forms);
  if (name == QLatin1String(kClassReport)) return new ClassReportWindow(forms);
  if (name == QLatin1String(kNewAssignment)) return new NewAssignmentWindow(forms);
  if (name == QLatin1String(kOpenAssignment)) return new OpenAssignmentWindow(forms);
  if (name == QLatin1String(kHandIn)) return new HandInWindow(forms);
  if (name == QLatin1String(kOwnCircuitEditor)) return new OwnCircuitEditor(forms);
  if (name == QLatin1String(kWorksheets))
    return new WorksheetsWindow(forms, ProblemPicturePainter());
  // The loop takes the first loaded exercise in its listed order: with both kParallel and
  // kCombined loaded, the kParallel window becomes the owner.
  if (name == QLatin1String(kWorkedSolution)) {
    // A tool window of the exercise on show; without one there is nothing to work through.
    for (const char* exercise : {kOhmiraSeries, kParallel, kCombined, kOwnCircuit})
      if (FormWindow* owner = forms.Loaded(QString::fromLatin1(exercise)))
        return new WorkedSolutionWindow(forms, *owner);
    return nullptr;
  }
  // Both pointers are tested before either is dereferenced, since a default-made factory holds two
  // nulls.
  if (name == QLatin1String(kProgress))
    return history != nullptr && progress != nullptr ? progress->NewWindow(forms, name, *history)
                                                     : nullptr;
  return nullptr;
}

// Needs the application object to exist already, because Qt derives the program's folder from it.
std::vector<QString> ProgramWindows::ProgressPluginPaths() {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString file = QLatin1String(ProgressModule::kFileName);
  // cleanPath folds any parent steps: /usr/bin joined with ../lib/x would give /usr/lib/x before
  // the file name.
  return {folder + QLatin1Char('/') + file,
          QDir::cleanPath(folder + QStringLiteral("/" OHMIRA_MODULE_FROM_BIN "/") + file)};
}

// The temporary factory has neither pointer set, so kProgress yields null here while the other
// names behave as usual.
FormWindow* MakeWindow(Forms& forms, const QString& name) {
  return ProgramWindows{}.Make(forms, name);
}

}  // namespace ohmira
