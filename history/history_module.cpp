// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_module.h"

#include "history/history_recorder.h"

// The module's one entry point, found by name when the program loads it. The program owns what
// it returns.
extern "C" Q_DECL_EXPORT ohmira::Recorder* OhmiraNewHistoryRecorder(
    const ohmira::HistoryNoticeSink* notice) {
  return new ohmira::HistoryRecorder(notice != nullptr ? *notice : ohmira::HistoryNoticeSink{});
}
