// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace ohmira {

class Recorder;

// The one line that the history tells the learner when something goes wrong.
using HistoryNoticeSink = std::function<void(const QString& line)>;

// The entry point's name and type: the program finds it by name in the loaded module, which
// is how the program reaches the history without linking Qt SQL or Qt Charts itself.
inline constexpr char kHistoryEntryPoint[] = "OhmiraNewHistoryRecorder";
using HistoryEntryPoint = Recorder* (*)(const HistoryNoticeSink* notice);

}  // namespace ohmira
