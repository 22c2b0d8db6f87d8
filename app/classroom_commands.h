// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "classroom/class_set.h"

namespace ohmira {

class CommandLine;
class Forms;
struct GivenOption;

// The classroom's command-line options: --worksheet, --moodle-xml and --class-report write their
// file without a window or a display and end; --problem CODE starts in the code's exercise. The
// exit status when the arguments ask for a file or hold a bad value, nullopt when the program is
// to start as usual.
// `speak` installs the interface's language once the application object exists.
std::optional<int> RunClassroomCommand(CommandLine& arguments, const std::function<void()>& speak);

// The classroom option that writes a file, else the option of another command that opens a
// window or writes a file of its own, so that a command that goes with none of them is refused;
// null when there is none.
const GivenOption* ClassroomOutputAsked(const CommandLine& arguments);

// Opens the first window: --assignment's first problem or --problem's exercise with its problem,
// else the main menu.
void ShowFirstWindow(Forms& forms, const CommandLine& arguments);
void ShowFirstWindow(Forms& forms, int argc, char** argv);

// A circuit code ("C...") or a circuit file named on the command line, read and made into its
// problem: `named` when the text is one at all, then either the setting or, for one with a
// mistake or from which no problem follows, the error in one line naming `option` and the text.
struct CircuitOption {
  bool named = false;
  QByteArray file;  // the circuit file read, empty for a code
  std::optional<OwnSetting> setting;
  std::string error;
};
CircuitOption ReadCircuitOption(std::string_view option, std::string_view text);

// The exercise's schematic with its given values as its window shows them, for paper and quiz.
PaintProblemPicture ProblemPicturePainter();

}  // namespace ohmira
