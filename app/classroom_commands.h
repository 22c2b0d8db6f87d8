// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <functional>
#include <optional>

#include "classroom/class_set.h"

namespace ohmira {

class CommandLine;
class Forms;

// The classroom's command-line options: --worksheet, --moodle-xml and --class-report write their
// file without a window or a display and end; --problem CODE starts in the code's exercise. The
// exit status when the arguments ask for a file or hold a bad value, nullopt when the program is
// to start as usual.
// `speak` installs the interface's language once the application object exists.
std::optional<int> RunClassroomCommand(CommandLine& arguments, const std::function<void()>& speak);

// Opens the first window: --assignment's first problem or --problem's exercise with its problem,
// else the main menu.
void ShowFirstWindow(Forms& forms, const CommandLine& arguments);
void ShowFirstWindow(Forms& forms, int argc, char** argv);

// The exercise's schematic with its given values as its window shows them, for paper and quiz.
PaintProblemPicture ProblemPicturePainter();

}  // namespace ohmira
