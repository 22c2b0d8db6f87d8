#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced, with the program's path as its argument, by what listens to the program under Orca
# (the screen-reader test, scripts/listening-time): starts an X display, window manager, D-Bus
# session with the AT-SPI bus, and Orca, all apart from the desktop with a private HOME, and
# gives the helpers that wait for what Orca says. Orca's debug log is "$work/orca.log"; every
# process started here ends with the script that sourced it.
#
# OHMIRA_SPEECH_TIMEOUT: seconds each step waits for its line (30); OHMIRA_KEEP_WORK set keeps the
# work folder, Orca's log in it, for a look afterwards.
program=$(realpath "$1")
pages=$(dirname "$program") # the help pages' words are built beside the program
step_timeout=${OHMIRA_SPEECH_TIMEOUT:-30}

if ! command -v orca >/dev/null 2>&1; then
  echo "SKIP: orca is not installed"
  exit 77
fi
fail() {
  echo "FAIL: $*"
  exit 1
}
for tool in Xvfb openbox xdotool dbus-daemon script; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/setup-deps)"
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [[ -x "$candidate" ]]; then launcher=$candidate; fi
done
[[ -n "$launcher" ]] || fail "at-spi-bus-launcher is not installed (scripts/setup-deps)"

work=$(mktemp -d)
started=() # each started process leads a process group of its own, ended as a whole
finish() {
  local status=$?
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill -- "-${started[i]}" 2>/dev/null || true; done
  if ((status != 0)) && [[ -f "$work/orca.log" ]]; then
    echo "--- what Orca said:"
    spoken_after 0 | tail -n 60
  fi
  [[ -n "${OHMIRA_KEEP_WORK:-}" ]] || rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM INT HUP # a timeout ends the servers too
start() { # start NAME COMMAND...: in the background, in a new process group
  setsid "${@:2}" >"$work/$1.out" 2>&1 </dev/null &
  started+=("$!")
}

mkdir -p "$work/home" "$work/config/speech-dispatcher" "$work/runtime"
chmod 700 "$work/runtime"
# No speech server is started: the log holds every word.
echo "DisableAutoSpawn" >"$work/config/speech-dispatcher/speechd.conf"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANG=C.UTF-8
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

# A display of its own: Xvfb takes the first free number itself and writes it once it is ready.
start xvfb Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display"
display=""
for ((t = 0; t < 100; t++)); do
  if [[ -s "$work/display" ]]; then
    display=":$(head -n 1 "$work/display")"
    break
  fi
  kill -0 "${started[-1]}" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$display" ]] || fail "Xvfb did not start: $(tail -n 1 "$work/xvfb.out")"
export DISPLAY=$display

start dbus dbus-daemon --session --nofork --print-address=3 3>"$work/bus"
for ((t = 0; t < 100; t++)); do
  [[ -s "$work/bus" ]] && break
  sleep 0.1
done
[[ -s "$work/bus" ]] || fail "the D-Bus session did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
start launcher "$launcher"
start openbox openbox

# Orca runs once per user and looks for others with pgrep: it is shown only the Orcas on this
# session bus, so a screen reader already running on the desktop is neither met nor replaced.
mkdir -p "$work/bin"
cat >"$work/bin/pgrep" <<'PGREP'
#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
  tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
    grep -qxF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" && echo "$pid"
done
exit 0
PGREP
chmod +x "$work/bin/pgrep"

# Orca writes its log through a buffer that it flushes only at line ends on a terminal, so it
# writes to one, which `script` copies to the log at once.
# Orca leads a session of its own on that terminal: its number is kept to end it too.
export ORCA_PID_FILE="$work/orca.pid" SHELL=/bin/sh
PATH="$work/bin:$PATH" start orca script -q -f -c \
  'echo $$ >"$ORCA_PID_FILE"; exec orca --debug-file=/dev/stdout' "$work/orca.log"
for ((t = 0; t < 100; t++)); do
  [[ -s "$ORCA_PID_FILE" ]] && break
  sleep 0.1
done
[[ -s "$ORCA_PID_FILE" ]] || fail "Orca did not start"
started+=("$(cat "$ORCA_PID_FILE")")

# The spoken lines after line MARK of the log, each as LINE<TAB>TEXT. An utterance of several
# lines gives its first.
spoken_after() {
  awk -v start="$1" '
    NR > start {
      sub(/\r$/, "")
      i = index($0, " - SPEECH OUTPUT: \047")
      if (i == 0) next
      text = substr($0, i + 19)
      sub(/\047 ?[{[].*$/, "", text)
      print NR "\t" text
    }' "$work/orca.log" 2>/dev/null
}

mark=0 # the log line of the last thing heard; each wait listens after it
# hear TEXT: waits until Orca says exactly TEXT.
hear() {
  local found
  for ((t = 0; t < step_timeout * 10; t++)); do
    # Compared as text: awk would take the echo "7 " for the number said as "7.".
    found=$(spoken_after "$mark" | awk -F '\t' -v want="$1" '$2 "" == want "" { print $1; exit }')
    if [[ -n "$found" ]]; then
      mark=$found
      echo "heard after ${SECONDS}s: $1"
      return
    fi
    sleep 0.1
  done
  fail "Orca did not say '$1' within ${step_timeout}s"
}
# next_focus: waits for Orca to name the control that took the focus, and puts it in `focus`.
next_focus() {
  local found
  for ((t = 0; t < step_timeout * 10; t++)); do
    found=$(spoken_after "$mark" | awk -F '\t' '$2 ~ / (push button|text|image|frame)\.$/ { print; exit }')
    if [[ -n "$found" ]]; then
      mark=${found%%$'\t'*}
      focus=${found#*$'\t'}
      return
    fi
    sleep 0.1
  done
  fail "Orca named no control within ${step_timeout}s"
}
keys() { xdotool key --delay 120 "$@"; }
# The first line of a help page's words, as the page's text file beside the program holds it.
first_words() { head -n 1 "$pages/$1" | tr -d '\r'; }

# hear_start TEXT: waits until Orca says a line that begins with TEXT, and puts it in `heard`.
hear_start() {
  local found
  for ((t = 0; t < step_timeout * 10; t++)); do
    found=$(spoken_after "$mark" | awk -F '\t' -v want="$1" 'index($2, want) == 1 { print; exit }')
    if [[ -n "$found" ]]; then
      mark=${found%%$'\t'*}
      heard=${found#*$'\t'}
      echo "heard after ${SECONDS}s: $heard"
      return
    fi
    sleep 0.1
  done
  fail "Orca said nothing beginning '$1' within ${step_timeout}s"
}

# tab_to CONTROL [KEY]: presses Tab (or KEY) until Orca names CONTROL as the focus.
tab_to() {
  for ((tabs = 0; tabs < 20; tabs++)); do
    keys "${2:-Tab}"
    next_focus
    [[ "$focus" == "$1" ]] && return
  done
  fail "${2:-Tab} never reached '$1'"
}
