// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace ohmira {

class Forms;
class FormWindow;
class HistoryRecorder;
class Recorder;

// The one line that the history tells the learner when something goes wrong.
using HistoryNoticeSink = std::function<void(const QString& line)>;

// The entry point's name and type: the program finds it by name in the loaded module, which
// is how the program reaches the history without linking Qt SQL or Qt Charts itself. The module
// is loaded with its symbols global, so that the Progress window's module, loaded from it when
// that window first opens, finds the recorder and the store there.
inline constexpr char kHistoryEntryPoint[] = "OhmiraNewHistoryRecorder";
using HistoryEntryPoint = Recorder* (*)(const HistoryNoticeSink* notice);

// The Progress window's module, beside the history's: Qt Charts is loaded only with it.
inline constexpr char kProgressWindowModuleFile[] = "libohmira_progress.so";
inline constexpr char kProgressWindowEntryPoint[] = "OhmiraNewProgressWindow";
using ProgressWindowEntryPoint = FormWindow* (*)(Forms& forms, const QString& name,
                                                 HistoryRecorder& history);

}  // namespace ohmira
