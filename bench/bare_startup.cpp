// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for Ohmira's start-up: the least a Qt Widgets program does to put one maximised
// main window with a label on screen. It quits at that window's first paint.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>

#include "bench/first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setCentralWidget(new QLabel(QStringLiteral("Bare Qt program"), &window));
  window.setWindowState(Qt::WindowMaximized);

  const ohmira::bench::ProbeMode mode = ohmira::bench::ProbeModeFromEnvironment();
  using ohmira::bench::ProbeMode;
  const ohmira::bench::FirstPaintProbe probe(&window, [mode] {
    if (mode == ProbeMode::Hold) {
      std::fputs("holding\n", stdout);
      std::fflush(stdout);
      return;
    }
    if (mode != ProbeMode::Quit) ohmira::bench::PrintPrivateMemory("first_paint");
    ohmira::bench::EndNow();
  });
  window.show();
  return QApplication::exec();
}
