// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_recorder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <utility>

namespace ohmira {

HistoryRecorder::HistoryRecorder(ProgressStore::NoticeSink notice, WindowMaker makeWindow,
                                 QString path)
    : notice_(std::move(notice)),
      makeWindow_(std::move(makeWindow)),
      path_(std::move(path)),
      // A failed write is told once per run; every other fault once when it happens.
      store_([this](const QString& line) {
        if (recording_) {
          if (toldWriteFailure_) return;
          toldWriteFailure_ = true;
        }
        if (notice_) notice_(line);
      }) {}

ProgressStore& HistoryRecorder::Store() {
  if (!opened_) {
    opened_ = true;
    store_.Open(path_.isEmpty() ? ProgressStore::DefaultPath() : path_);
  }
  return store_;
}

bool HistoryRecorder::RecordCheck(const CheckRecord& check) {
  ProgressStore& store = Store();
  recording_ = true;
  const bool kept = store.Record(check, QDateTime::currentDateTimeUtc());
  recording_ = false;
  if (kept) Q_EMIT Changed();
  return kept;
}

bool HistoryRecorder::HistoryOn() {
  return Store().CurrentState() == ProgressStore::State::Writable;
}

QString HistoryRecorder::OffReason() {
  ProgressStore& store = Store();
  return store.CurrentState() == ProgressStore::State::Writable ? QString() : store.OffReason();
}

std::optional<QString> HistoryRecorder::ClearHistory() {
  std::optional<QString> movedTo = Store().MoveAside();
  Q_EMIT Changed();
  return movedTo;
}

bool HistoryRecorder::ExportCsv(const QString& path, QString& error) {
  // The history is only read: no file is moved, made or migrated, and no history gives the
  // header alone.
  return ExportCsvFile(path_.isEmpty() ? ProgressStore::DefaultPath() : path_, path, error);
}

FormWindow* HistoryRecorder::MakeProgressWindow(Forms& forms, const QString& name) {
  return makeWindow_ ? makeWindow_(forms, name, *this) : nullptr;
}

}  // namespace ohmira
