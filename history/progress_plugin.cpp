// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QObject>

#include "history/progress_plugin.h"
#include "history/progress_window.h"

namespace ohmira {

// The plugin's one object, which the program finds through QPluginLoader.
class ProgressPlugin final : public QObject, public ProgressWindowPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID OHMIRA_PROGRESS_PLUGIN_IID FILE "progress_plugin.json")
  Q_INTERFACES(ohmira::ProgressWindowPlugin)

 public:
  int InterfaceVersion() const override { return kProgressPluginVersion; }
  FormWindow* NewProgressWindow(Forms& forms, const QString& name,
                                HistoryRecorder& history) override {
    return new ProgressWindow(forms, name, history);
  }
};

}  // namespace ohmira

#include "progress_plugin.moc"
