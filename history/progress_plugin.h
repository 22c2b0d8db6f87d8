// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtPlugin>

namespace ohmira {

class Forms;
class FormWindow;
class HistoryRecorder;

// The Progress window's plugin: the window and its chart, with Qt Charts, loaded when the window
// first opens. Its version goes up whenever this interface, or anything it passes (the window
// model, the recorder, the store's figures, CheckRecord), changes shape, so that a plugin built
// for another version of the program is refused before any of its code runs.
inline constexpr int kProgressPluginVersion = 2;
#define OHMIRA_PROGRESS_PLUGIN_IID "org.ohmira.ProgressWindow/2"

class ProgressWindowPlugin {
 public:
  virtual ~ProgressWindowPlugin() = default;
  // The kProgressPluginVersion the plugin was built with.
  virtual int InterfaceVersion() const = 0;
  // The Progress window under `name`, over `history`.
  virtual FormWindow* NewProgressWindow(Forms& forms, const QString& name,
                                        HistoryRecorder& history) = 0;
};

}  // namespace ohmira

Q_DECLARE_INTERFACE(ohmira::ProgressWindowPlugin, OHMIRA_PROGRESS_PLUGIN_IID)
