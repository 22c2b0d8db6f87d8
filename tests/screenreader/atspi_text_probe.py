# SPDX-FileCopyrightText: 2026 The Ohmira developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A line edit as a screen reader reads it over AT-SPI: the program's first answer box, given a
value through the editable-text interface, asked for its text at each boundary type and offset,
and for its attribute runs, which Orca joins into the part of the line it speaks.

    atspi_text_probe.py    (on the accessibility bus of the running program)

Exits 0 when every answer reads the value whole, 1 with a line for each that does not.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(node, wanted, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if wanted(node):
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), wanted, depth + 1)
            if found is not None:
                return found
    except gi.repository.GLib.Error:
        return None
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for _ in range(300):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "Ohmira":
                return app
        time.sleep(0.1)
    return None


def main():
    app = program()
    if app is None:
        print("FAIL: the program never came on the accessibility bus")
        return 1
    series = None
    for _ in range(100):
        series = find(app, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                      and n.get_name() == "Series Circuit")
        if series is not None:
            break
        time.sleep(0.1)
    if series is None:
        print("FAIL: no Series Circuit button")
        return 1
    series.get_action_iface().do_action(0)
    box = None
    for _ in range(100):
        box = find(app, lambda n: n.get_role() == Atspi.Role.TEXT
                   and n.get_name() == "R T ohms")
        if box is not None:
            break
        time.sleep(0.1)
    if box is None:
        print("FAIL: the series exercise's first box never came")
        return 1

    faults = []
    for value in ["13.73", "0.0003196", "94 Volts"]:
        # Replaced whole, as a learner corrects a box.
        box.get_editable_text_iface().set_text_contents(value)
        length = len(value)
        got = Atspi.Text.get_text(box, 0, -1)
        if got != value:
            faults.append("the text is %r, not %r" % (got, value))
            continue
        for offset in range(length + 1):
            run = Atspi.Text.get_attribute_run(box, offset, False)
            if (run.start_offset, run.end_offset) != (0, length):
                faults.append("%r: attribute run at %d is %d-%d" % (
                    value, offset, run.start_offset, run.end_offset))
            for name in ["LINE_START", "LINE_END", "SENTENCE_START", "SENTENCE_END"]:
                boundary = getattr(Atspi.TextBoundaryType, name)
                piece = Atspi.Text.get_text_at_offset(box, offset, boundary)
                if piece.content != value:
                    faults.append("%r: %s at %d is %r" % (value, name, offset, piece.content))
            for name in ["WORD_START", "WORD_END"]:
                boundary = getattr(Atspi.TextBoundaryType, name)
                piece = Atspi.Text.get_text_at_offset(box, offset, boundary)
                if piece.content not in value.split(" "):
                    faults.append("%r: %s at %d is %r" % (value, name, offset, piece.content))
            if offset < length:
                char = Atspi.Text.get_text_at_offset(box, offset, Atspi.TextBoundaryType.CHAR)
                if char.content != value[offset]:
                    faults.append("%r: CHAR at %d is %r" % (value, offset, char.content))
        # Orca reads the line at the caret, put at the end as typing leaves it.
        Atspi.Text.set_caret_offset(box, length)
        at = max(0, Atspi.Text.get_caret_offset(box) - 1)
        line = Atspi.Text.get_text_at_offset(box, at, Atspi.TextBoundaryType.LINE_START)
        if line.content != value:
            faults.append("%r: the line at the caret is %r" % (value, line.content))
    for fault in faults:
        print("FAIL: " + fault)
    if not faults:
        print("PASS: every value read whole at every boundary")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
