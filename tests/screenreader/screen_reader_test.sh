#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a learner who cannot see hears: the program under the Orca screen reader, driven by keys
# alone, with every word Orca says read back from its debug log (nothing needs to be heard).
#
#   screen_reader_test.sh PROGRAM
#
# The session and its helpers are orca_session.sh's (OHMIRA_SPEECH_TIMEOUT, OHMIRA_KEEP_WORK).
#
# Everything runs apart from the desktop: an X display of its own, a window manager (without one
# Orca says only "Screen reader on"), a D-Bus session holding the AT-SPI bus, and a private HOME
# and runtime folder. Every wait is bounded: Orca speaks a moment after the focus moves, so each
# step waits for the line, never for a fixed time. Exits 77 (skipped) only when Orca is missing.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/orca_session.sh" "$1"

hear "Screen reader on."
start program env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
hear "Ohmira frame."
hear "Series Circuit push button."
# A menu item's key is said after its name, and the Level item says it opens a submenu and what
# is chosen in it.
keys alt+f
hear "Series Circuit."
keys Down Down Down
hear "Progress..."
hear "Ctrl R."
keys Down Down Down Down Down Down Down Down
hear "Level."
hear "Submenu: Right opens it. Chosen: Classic."
keys Escape
sleep 0.5
keys Escape
hear "Series Circuit push button."
keys space
hear "Series Circuit frame."
# The problem is said as the window opens, its values in words.
hear_start "New problem: "
problem=$heard
# Each value to four figures, a unit they all share said once before them.
[[ "$problem" =~ ^"New problem: "[0-9]+" volts"(", in "(ohms|kilo-ohms|megohms)": R1 "[0-9]+\.[0-9]+", "|": R1 "[0-9]+\.[0-9]*" "(ohms|kilo-ohms|megohms)", ") ]] ||
  fail "the problem was said as '$problem'"


# Before a check, F2 says why no worked solution opens.
keys F2
hear "Worked Solution, unavailable until you check your answers."

# F3 gives the box with the focus a hint, said as it comes up: the idea first, then the formula,
# in words.
keys F3
hear "In a series circuit the resistances simply add up to the total resistance."
keys F3
hear_start "R T = R1 + R2 + R3 + R4 + R5"

# Check Answers says the score in words, with the focus left on the button, and at the first
# check every key.
tab_to "Check Answers push button."
keys space
hear_start "0 percent right. Wrong: every box. Keys: F8 and Shift F8 wrong boxes"

# The total resistance from the problem said on opening, typed into its box, makes one answer
# right; the wrong boxes are then said by name, the same again at the next check and at
# Ctrl+Shift+S, which does not check.
total=$(awk -v text="$problem" 'BEGIN {
  n = split(text, w, " ")
  for (i = 1; i <= n; i++) {
    if (w[i] == "in" && w[i + 1] ~ /:$/) shared = w[i + 1]
    if (w[i] !~ /^R[1-5]$/) continue
    u = shared != "" ? shared : w[i + 2]
    sum += w[i + 1] * (u ~ /^kilo-ohms/ ? 1e3 : u ~ /^megohms/ ? 1e6 : 1)
    ++k
  }
  if (k == 5) printf "%.0f", sum
}')
[[ -n "$total" ]] || fail "no five resistances in '$problem'"
tab_to "R T ohms text."
xdotool type --delay 120 "$total"
tab_to "Check Answers push button." shift+Tab
one="7.7 percent right. Wrong: I; V1;"
keys space
hear_start "$one"
# Ctrl+Return checks from any box, the same words.
keys shift+Tab
next_focus
keys ctrl+Return
hear_start "$one"
tab_to "Check Answers push button."
keys ctrl+shift+s
hear_start "$one"
keys Tab
hear "Do Another Problem push button."
keys shift+Tab
hear "Check Answers push button."

# F8 goes to the first wrong box, which is said by its name first.
keys F8
hear "I amps text."

# A value typed over the whole text is read whole when the focus comes back to it: each line
# edit tells the screen reader its text as one run, so the last character is not lost.
keys ctrl+a
xdotool type --delay 120 "13.73"
keys Tab
next_focus
keys shift+Tab
hear "I amps text."
hear "13.73."

# Copy Code says the code it put on the clipboard.
keys alt+p c
hear_start "Copied the code "
# The code is said character by character, a pause between its two groups.
code_said='^Copied the code ([0-9A-Z], ){3}[0-9A-Z];( [0-9A-Z],){4} [0-9A-Z]\.?$'
[[ "$heard" =~ $code_said ]] || fail "Copy Code said '$heard'"

# A mistyped code in Open Problem by Code is said, and tells the box when the focus comes back.
keys alt+p o
hear "Open Problem by Code frame."
xdotool type --delay 60 "7K2Q-9XMDB"
keys Return
hear_start "This code has a mistake"
keys Tab
next_focus
keys shift+Tab
hear "Type the problem code you were given: text."
hear_start "7K2Q-9XMDB"  # whole, selected as Tab selects it
hear_start "This code has a mistake"
keys Escape alt+F4
hear "Series Circuit frame."
hear "I amps text."

# The worked solution opens on the step to start from, says its summary, and Down reaches the
# next step; each step is said whole, its symbols and units in words.
keys F2
hear "Worked Solution frame."
hear_start "Start here. I, current: Wrong. Your answer: nothing typed. Type it as "
hear_start "1 of 13 right. Start here: I (current)."
keys Down
hear_start "V1, voltage across R1: Wrong. "
keys Escape
hear "Series Circuit frame."

# Alt+H opens help as F1 does: the focus on the page, which says its words; another page chosen
# from the help menu says its own.
keys alt+h
hear "Help frame."
hear "Help page image."
hear "$(first_words "Series Help.txt")"
keys ctrl+p
hear "$(first_words "Parahelp.txt")"
keys Tab
hear "Close push button."
keys space
hear "Series Circuit frame."
hear "I amps text."

# F8 again: the focus goes on from the current's box to the next wrong one; the calculator's
# round trip comes back to it.
keys F8
box="V 1 volts text."
hear "$box"

# The calculator says what it computes, not the digits, which Orca echoes as they are typed, nor
# a number an operator leaves as it was; a result past four figures is said to four; its messages
# are spoken as the message boxes they are.
keys alt+c
hear "Calculator frame."
keys 7 slash 2 Return
hear "3.5."
keys ctrl+c
hear "Copied."
keys 2 slash 3 Return
hear "about 0.6667."
keys 8 slash 0 Return
hear "alert Calculator."
hear "Can't divide by zero."
hear "OK push button."
keys Return

# Closed, the calculator gives the focus back to the answer box it was opened from.
keys alt+F4
hear "Series Circuit frame."
hear "$box"

# Progress, from a fresh main menu: it opens on its table, whose figures are said with their
# exercise and heading; Escape closes it.
tab_to "Return to Main Menu push button."
keys space
hear "Ohmira frame."
keys ctrl+r
hear "Progress frame."
opened=$mark
hear_start "Series circuit, Problems done: 1"
keys Right
hear_start "Series circuit, Mean first try: "
# The Practise button says the Practise next line it is about: Shift+Tab round to it, past
# lines that name no push button.
for ((tabs = 0; tabs < 16; tabs++)); do
  keys shift+Tab
  found=""
  for ((t = 0; t < 20; t++)); do
    found=$(spoken_after "$mark" | awk -F '\t' '$2 == "Practise push button." { print $1; exit }')
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  [[ -n "$found" ]] && break
done
[[ -n "$found" ]] || fail "Tab never reached the Practise button"
# On the way the status line, empty, says what it is; no percentage was said without its skill.
spoken_after "$opened" | cut -f 2 | grep -q "^Status line: nothing new" ||
  fail "the empty status line was not named"
bare=$(spoken_after "$opened" | cut -f 2 | grep -E '^[0-9.]+ percent\.?$' || true)
[[ -z "$bare" ]] || fail "percentages said alone: $bare"
mark=$found
hear_start "Practise next: "
keys Escape
hear "Ohmira frame."

# Practise Next says the new problem and then why it was chosen, neither cutting off the other.
keys ctrl+n
hear_start "New problem: "
[[ "$heard" =~ "."" "(Series|Parallel|Series-parallel)" circuit: " ]] ||
  fail "Practise Next said '$heard'"

kill -0 "${started[-1]}" 2>/dev/null || fail "the program ended during the test"
echo "PASS: Orca said every result"
