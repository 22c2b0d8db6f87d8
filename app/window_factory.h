// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

namespace ohmira {

class Forms;
class FormWindow;
class HistoryRecorder;
class ProgressModule;

// The program's own windows, by name. Without a history or the Progress window's plugin there is
// no Progress window.
struct ProgramWindows {
  HistoryRecorder* history = nullptr;
  ProgressModule* progress = nullptr;

  // The named window with its design values, or nullptr for a name it does not know.
  FormWindow* Make(Forms& forms, const QString& name) const;

  // Where the Progress window's plugin is looked for: beside the program (the build tree), then
  // the installed library folder relative to it.
  static std::vector<QString> ProgressPluginPaths();
};

// The program's windows without a progress history.
FormWindow* MakeWindow(Forms& forms, const QString& name);

}  // namespace ohmira
