// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace ohmira {

namespace {
constexpr char kModuleFile[] = "libohmira_history.so";
}

HistoryLoader::HistoryLoader(std::vector<QString> modules, HistoryNoticeSink notice)
    : modules_(std::move(modules)), notice_(std::move(notice)) {}

// The recorder goes before its code; the module itself stays loaded until the process ends.
HistoryLoader::~HistoryLoader() { recorder_.reset(); }

std::vector<QString> HistoryLoader::ProgramModulePaths() {
  const QString folder = QCoreApplication::applicationDirPath();
  return {folder + QLatin1Char('/') + QLatin1String(kModuleFile),
          QDir::cleanPath(folder + QStringLiteral("/" OHMIRA_MODULE_FROM_BIN "/") +
                          QLatin1String(kModuleFile))};
}

Recorder* HistoryLoader::Module() {
  if (tried_) return recorder_.get();
  tried_ = true;
  QString tried;
  for (const QString& path : modules_) {
    if (!QFileInfo(path).isFile()) continue;
    library_.setFileName(path);
    // Every symbol is bound at once, so a module that does not fit this program fails here,
    // with a notice, and not at some later call. Its symbols are global, for the Progress
    // window's module that it loads in turn.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::ExportExternalSymbolsHint);
    if (!library_.load()) {
      tried += (tried.isEmpty() ? QString() : QStringLiteral("; ")) + library_.errorString();
      continue;
    }
    const auto entry = reinterpret_cast<HistoryEntryPoint>(library_.resolve(kHistoryEntryPoint));
    if (entry == nullptr) {
      tried += (tried.isEmpty() ? QString() : QStringLiteral("; ")) + library_.errorString();
      continue;
    }
    recorder_.reset(entry(&notice_));
    return recorder_.get();
  }
  failure_ = QStringLiteral("The progress history is off for this run: its module %1 %2.")
                 .arg(QLatin1String(kModuleFile),
                      tried.isEmpty() ? QStringLiteral("was not found")
                                      : QStringLiteral("cannot be loaded (%1)").arg(tried));
  if (notice_) notice_(failure_);
  return nullptr;
}

bool HistoryLoader::RecordCheck(const CheckRecord& check) {
  Recorder* module = Module();
  return module != nullptr && module->RecordCheck(check);
}

bool HistoryLoader::HistoryOn() {
  Recorder* module = Module();
  return module != nullptr && module->HistoryOn();
}

QString HistoryLoader::OffReason() {
  Recorder* module = Module();
  return module != nullptr ? module->OffReason() : failure_;
}

bool HistoryLoader::ExportCsv(const QString& path, QString& error) {
  Recorder* module = Module();
  if (module == nullptr) {
    error = failure_;
    return false;
  }
  return module->ExportCsv(path, error);
}

FormWindow* HistoryLoader::MakeProgressWindow(Forms& forms, const QString& name) {
  Recorder* module = Module();
  return module != nullptr ? module->MakeProgressWindow(forms, name) : nullptr;
}

}  // namespace ohmira
