// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_module.h"
#include "history/history_recorder.h"

// The Progress window's module's one entry point, found by name by the history's module.
extern "C" Q_DECL_EXPORT ohmira::FormWindow* OhmiraNewProgressWindow(
    ohmira::Forms& forms, const QString& name, ohmira::HistoryRecorder& history) {
  return ohmira::NewProgressWindow(forms, name, history);
}
