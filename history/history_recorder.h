// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "history/progress_store.h"
#include "shell/recorder.h"

namespace ohmira {

// The module's recorder: the store at the user's data folder, opened at its first use. A write
// that fails is told to the learner once per run.
class HistoryRecorder final : public QObject, public Recorder {
  Q_OBJECT

 public:
  // Makes the Progress window over `history`, or returns nullptr when it cannot.
  using WindowMaker =
      std::function<FormWindow*(Forms& forms, const QString& name, HistoryRecorder& history)>;

  // `notice` shows one line to the learner; `path` empty means ProgressStore::DefaultPath().
  // The Progress window, with its chart, comes from `makeWindow`, so that the recorder can be
  // loaded without Qt Charts.
  HistoryRecorder(ProgressStore::NoticeSink notice, WindowMaker makeWindow, QString path = {});

  bool RecordCheck(const CheckRecord& check) override;
  bool HistoryOn() override;
  QString OffReason() override;
  bool ExportCsv(const QString& path, QString& error) override;
  FormWindow* MakeProgressWindow(Forms& forms, const QString& name) override;

  // The store, opened if it was not yet.
  ProgressStore& Store();
  // Clear History: the file is moved aside and an empty one started; returns where it went.
  std::optional<QString> ClearHistory();

 Q_SIGNALS:
  // After a check was stored and after the history was cleared: the Progress window reads again.
  void Changed();

 private:
  ProgressStore::NoticeSink notice_;
  WindowMaker makeWindow_;
  QString path_;
  ProgressStore store_;
  bool opened_ = false;
  bool recording_ = false;
  bool toldWriteFailure_ = false;
};

// The Progress window over `history`, defined with the window (progress_window.cpp), which the
// program loads as a module of its own.
FormWindow* NewProgressWindow(Forms& forms, const QString& name, HistoryRecorder& history);

}  // namespace ohmira
