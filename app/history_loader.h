// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>
#include <QString>
#include <memory>
#include <vector>

#include "history/history_module.h"
#include "shell/recorder.h"

namespace ohmira {

// The progress history as the program holds it: the module is loaded at the first check or
// when the Progress window opens, never at start-up. A module that is missing or cannot be
// loaded leaves the history off, with one notice.
class HistoryLoader final : public Recorder {
 public:
  // `modules`: the module's paths to try, in order; `notice` tells the learner one line.
  HistoryLoader(std::vector<QString> modules, HistoryNoticeSink notice);
  ~HistoryLoader() override;
  HistoryLoader(const HistoryLoader&) = delete;
  HistoryLoader& operator=(const HistoryLoader&) = delete;

  // Beside the program (the build tree), then the installed module folder relative to it.
  static std::vector<QString> ProgramModulePaths();

  bool RecordCheck(const CheckRecord& check) override;
  bool HistoryOn() override;
  QString OffReason() override;
  bool ExportCsv(const QString& path, QString& error) override;
  FormWindow* MakeProgressWindow(Forms& forms, const QString& name) override;

  // The module's recorder, loading it if need be; null when it cannot be loaded.
  Recorder* Module();

 private:
  std::vector<QString> modules_;
  HistoryNoticeSink notice_;
  bool tried_ = false;
  QString failure_;
  QLibrary library_;
  std::unique_ptr<Recorder> recorder_;
};

}  // namespace ohmira
