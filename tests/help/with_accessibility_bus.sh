#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program as a screen reader would see it: on an X display of its own, with a D-Bus
# session of its own that holds the AT-SPI bus, so that Qt's accessibility bridge is on and its
# events are sent.
#
#   with_accessibility_bus.sh PROGRAM [ARGUMENTS...]
#
# Exits 77 (skipped) when a tool is missing; scripts/setup-deps installs them all.
set -euo pipefail

skip() {
  echo "SKIP: $*"
  exit 77
}
for tool in dbus-run-session xvfb-run; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [[ -x "$candidate" ]]; then launcher=$candidate; fi
done
[[ -n "$launcher" ]] || skip "at-spi-bus-launcher is not installed"

# The launcher lives only as long as the session; the bridge comes on whether or not a screen
# reader is listening.
exec dbus-run-session -- bash -c '
  "$1" &
  launcher_pid=$!
  trap "kill $launcher_pid 2>/dev/null || true" EXIT
  shift
  xvfb-run -a env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    XDG_RUNTIME_DIR="$(mktemp -d)" "$@"
' bash "$launcher" "$@"
