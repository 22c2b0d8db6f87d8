// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_paint_probe.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace ohmira::bench {

// Reads the probe mode from the environment, measures and prints the process's private memory, and
// runs a callback after a window's first paint. The watch is an event filter that removes itself
// at that paint and leaves the callback to the event loop, so the loop must be running. Any
// unrecognised mode text counts as Quit.
ProbeMode ProbeModeFromEnvironment() {
  const char* mode = std::getenv("OHMIRA_PROBE");
  const std::string_view text = mode != nullptr ? mode : "";
  if (text == "memory") return ProbeMode::Memory;
  if (text == "tour") return ProbeMode::Tour;
  if (text == "hold") return ProbeMode::Hold;
  return ProbeMode::Quit;
}

long PrivateMemoryKiB() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  if (!rollup) return -1;
  long total = 0;
  std::string line;
  while (std::getline(rollup, line)) {
    const std::string_view view(line);
    if (!view.starts_with("Private_Clean:") && !view.starts_with("Private_Dirty:")) continue;
    const std::size_t digits = view.find_first_of("0123456789");
    if (digits == std::string_view::npos) continue;
    long kib = 0;
    // Parsing stops at the space before the unit, so "Private_Dirty:   880 kB" adds 880.
    std::from_chars(view.data() + digits, view.data() + view.size(), kib);
    total += kib;
  }
  return total;
}

void PrintPrivateMemory(const char* label) {
  char figure[24] = {};
  // to_chars writes no terminator, so one byte is held back for it; a 64-bit long needs at most 20
  // characters.
  const auto end = std::to_chars(figure, figure + sizeof figure - 1, PrivateMemoryKiB()).ptr;
  *end = '\0';
  std::fputs(label, stdout);
  std::fputs(" private_kib=", stdout);
  std::fputs(figure, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void EndNow() {
  std::fflush(stdout);
  // _Exit skips destructors, exit handlers and stdio flushing, hence the flush before it.
  std::_Exit(0);
}

FirstPaintProbe::FirstPaintProbe(QWidget* window, std::function<void()> then, QObject* parent)
    : QObject(parent), window_(window), then_(std::move(then)) {
  window_->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed, and still reaches the window.
  if (!seen_ && watched == window_ && event->type() == QEvent::Paint) {
    seen_ = true;
    window_->removeEventFilter(this);
    // The children are painted and the frame flushed in this same pass; the queued call runs
    // after it.
    QMetaObject::invokeMethod(
        this, [this] { then_(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ohmira::bench
