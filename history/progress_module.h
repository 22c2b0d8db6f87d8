// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPluginLoader>
#include <QString>
#include <functional>
#include <vector>

namespace ohmira {

class Forms;
class FormWindow;
class HistoryRecorder;
class ProgressWindowPlugin;

// The Progress window's plugin as the program holds it: found and loaded when the window first
// opens, and kept loaded to the end of the run. A plugin that is missing, damaged or built for
// another version is refused before any of its code runs; that is told in one line, once, and
// the Progress window is then not there for the run.
class ProgressModule {
 public:
  using NoticeSink = std::function<void(const QString& line)>;

  // `paths`: where to look for the plugin, in order.
  ProgressModule(std::vector<QString> paths, NoticeSink notice);
  ProgressModule(const ProgressModule&) = delete;
  ProgressModule& operator=(const ProgressModule&) = delete;

  // The Progress window over `history`, or nullptr when the plugin cannot be used.
  FormWindow* NewWindow(Forms& forms, const QString& name, HistoryRecorder& history);

  // The plugin's file name.
  static constexpr char kFileName[] = "libohmira_progress.so";

 private:
  ProgressWindowPlugin* Load();
  // Why the plugin at `path` does not fit, or empty when it was loaded into `plugin_`.
  QString TryLoad(const QString& path);

  std::vector<QString> paths_;
  NoticeSink notice_;
  bool tried_ = false;
  QPluginLoader loader_;
  ProgressWindowPlugin* plugin_ = nullptr;
};

}  // namespace ohmira
