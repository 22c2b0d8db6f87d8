// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the start-up programs share: a watch for a window's first paint, the process's private
// memory, and the probe mode chosen by the benchmark script.

#include <QObject>
#include <functional>

class QWidget;

namespace ohmira::bench {

// OHMIRA_PROBE in the environment: unset or empty quits silently at the first paint (the timed
// runs), "memory" prints the private memory there first, "tour" goes on to open everything, and
// "hold" prints "holding" and stays (the bare program only: it keeps the Qt libraries mapped by
// another process, as on a desktop where other Qt programs run, while the others are measured).
enum class ProbeMode { Quit, Memory, Tour, Hold };
ProbeMode ProbeModeFromEnvironment();

// Private_Clean + Private_Dirty of this process, in KiB, from /proc/self/smaps_rollup; -1 when
// the file cannot be read.
long PrivateMemoryKiB();

// Prints "<label> private_kib=<n>" on standard output.
void PrintPrivateMemory(const char* label);

// Ends the process at once, with its output flushed. Start-up ends at the first paint: tearing
// the windows down again is no part of it, and the two programs have different amounts to tear
// down.
[[noreturn]] void EndNow();

// Runs `then` once, in a queued call right after `window` has had its first paint, so that the
// whole frame (children included) is painted and handed to the platform before it runs. The
// probe is not the window's child: `then` may unload the window and must outlive it.
class FirstPaintProbe final : public QObject {
 public:
  FirstPaintProbe(QWidget* window, std::function<void()> then, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<void()> then_;
  bool seen_ = false;
};

}  // namespace ohmira::bench
