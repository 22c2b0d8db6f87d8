// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_module.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QLibrary>
#include <memory>

#include "history/history_recorder.h"

namespace {

// The Progress window's module, loaded the first time the window opens and kept to the end.
ohmira::FormWindow* LoadAndMakeProgressWindow(ohmira::Forms& forms, const QString& name,
                                              ohmira::HistoryRecorder& history,
                                              const ohmira::HistoryNoticeSink& notice,
                                              ohmira::ProgressWindowEntryPoint& entry) {
  if (entry == nullptr) {
    // Beside this module, wherever the program found it.
    Dl_info self{};
    QString folder;
    if (dladdr(reinterpret_cast<void*>(&LoadAndMakeProgressWindow), &self) != 0 &&
        self.dli_fname != nullptr)
      folder = QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
    QLibrary library(folder + QLatin1Char('/') + QLatin1String(ohmira::kProgressWindowModuleFile));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (library.load())
      entry = reinterpret_cast<ohmira::ProgressWindowEntryPoint>(
          library.resolve(ohmira::kProgressWindowEntryPoint));
    if (entry == nullptr) {
      if (notice)
        notice(QStringLiteral("The Progress window cannot be shown: its module %1 cannot be "
                              "loaded (%2).")
                   .arg(QLatin1String(ohmira::kProgressWindowModuleFile), library.errorString()));
      return nullptr;
    }
  }
  return entry(forms, name, history);
}

}  // namespace

// The module's one entry point, found by name when the program loads it. The program owns what
// it returns.
extern "C" Q_DECL_EXPORT ohmira::Recorder* OhmiraNewHistoryRecorder(
    const ohmira::HistoryNoticeSink* notice) {
  const ohmira::HistoryNoticeSink sink = notice != nullptr ? *notice : ohmira::HistoryNoticeSink{};
  auto entry = std::make_shared<ohmira::ProgressWindowEntryPoint>(nullptr);
  return new ohmira::HistoryRecorder(sink, [sink, entry](ohmira::Forms& forms, const QString& name,
                                                         ohmira::HistoryRecorder& history) {
    return LoadAndMakeProgressWindow(forms, name, history, sink, *entry);
  });
}
