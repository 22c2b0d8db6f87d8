// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_module.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QStringList>
#include <utility>

#include "history/module_file_check.h"
#include "history/progress_plugin.h"

namespace ohmira {

// Searches a list of paths for the Progress window's plugin and makes windows with the first one
// that fits. NewWindow asks Load for the plugin, and Load hands each candidate path to TryLoad
// until one gives no reason against it. The outcome is kept in tried_ and plugin_, so later calls
// reuse it, a failure included.
ProgressModule::ProgressModule(std::vector<QString> paths, NoticeSink notice)
    : paths_(std::move(paths)), notice_(std::move(notice)) {}

FormWindow* ProgressModule::NewWindow(Forms& forms, const QString& name, HistoryRecorder& history) {
  ProgressWindowPlugin* plugin = Load();
  return plugin != nullptr ? plugin->NewProgressWindow(forms, name, history) : nullptr;
}

ProgressWindowPlugin* ProgressModule::Load() {
  if (tried_) return plugin_;
  tried_ = true;
  QStringList reasons;
  for (const QString& path : paths_) {
    // exists() follows links, so a dangling symlink would count as absent; the second test sends
    // it on to TryLoad.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
    const QString reason = TryLoad(path);
    if (reason.isEmpty()) return plugin_;
    reasons.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason));
  }
  // Paths with nothing at them add no reason, so "not found" is told only when all were empty; two
  // refusals are joined by "; " into one line.
  const QString line =
      reasons.isEmpty()
          ? QStringLiteral("The Progress window cannot be shown: its file %1 was not found.")
                .arg(QLatin1String(kFileName))
          : QStringLiteral("The Progress window cannot be shown: %1.")
                .arg(reasons.join(QStringLiteral("; ")));
  if (notice_) notice_(line);
  return nullptr;
}

QString ProgressModule::TryLoad(const QString& path) {
  // Checked before the loader maps it: a file cut short would end the program.
  const QString problem = ModuleFileProblem(path);
  if (!problem.isEmpty()) return problem;
  loader_.setFileName(path);
  // Every symbol is bound at load, so a plugin that lacks one fails here and not at some call.
  loader_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  // The plugin's own description is read from the file without running any of its code.
  const QJsonObject meta = loader_.metaData();
  if (meta.isEmpty()) return QStringLiteral("it is not a plugin of this program");
  // A missing or non-numeric interfaceVersion reads as -1, which cannot equal
  // kProgressPluginVersion (2), so the plugin is refused below.
  const int version = meta.value(QStringLiteral("MetaData"))
                          .toObject()
                          .value(QStringLiteral("interfaceVersion"))
                          .toInt(-1);
  if (meta.value(QStringLiteral("IID")).toString() != QLatin1String(OHMIRA_PROGRESS_PLUGIN_IID) ||
      version != kProgressPluginVersion)
    return QStringLiteral("it is built for another version of Ohmira (interface %1, not %2)")
        .arg(version)
        .arg(kProgressPluginVersion);
  // This maps the library and creates its root object, so plugin code can run from here on.
  QObject* instance = loader_.instance();
  if (instance == nullptr) {
    const QString why = loader_.errorString();
    return why.isEmpty() ? QStringLiteral("it cannot be loaded")
                         : QStringLiteral("it cannot be loaded (%1)").arg(why);
  }
  // The compiled-in version is compared too, because the metadata comes from a separate JSON file.
  auto* plugin = qobject_cast<ProgressWindowPlugin*>(instance);
  if (plugin == nullptr || plugin->InterfaceVersion() != kProgressPluginVersion) {
    // Unloading deletes the root object, so plugin_ is set only past this point and never dangles.
    loader_.unload();
    return QStringLiteral("it is built for another version of Ohmira");
  }
  plugin_ = plugin;
  return {};
}

}  // namespace ohmira
