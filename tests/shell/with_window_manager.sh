#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on an X display of its own under the openbox window manager, so that
# title-bar actions such as minimising happen as they do on a desktop.
#
#   with_window_manager.sh PROGRAM [ARGUMENTS...]
#
# Exits 77 (skipped) when a tool is missing; scripts/setup-deps installs them all.
set -euo pipefail

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in xvfb-run Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

# The window manager is ready once it has named itself on the root window.
exec xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  trap "kill $manager 2>/dev/null || true" EXIT
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
' bash "$@"
