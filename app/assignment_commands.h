// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classroom/class_set.h"
#include "engine/assignment_code.h"
#include "shell/forms.h"

namespace ohmira {

class CommandLine;
class HistoryRecorder;
class ProgressStore;

// --assignment-code prints a new assignment's code; --hand-in writes a hand-in from the progress
// history; both without a display, then end. The exit status when the arguments ask for one of
// them, nullopt when they do not.
// `speak` installs the interface's language once the application object exists.
std::optional<int> RunAssignmentCommand(CommandLine& arguments, const std::function<void()>& speak);

// The assignment --assignment names, when the arguments hold one; `error` says what is wrong
// with a code that has a mistake (and the result is then empty too).
std::optional<Assignment> AssignmentAsked(const CommandLine& arguments, QString& error);

// The assignment's problems as a class set, for a worksheet or quiz file; `choices` takes the
// assignment's exercises, level and count, which the sheets print.
std::vector<ClassSetProblem> AssignmentClassSet(const Assignment& assignment,
                                                ClassSetChoices& choices);

// Writes the hand-in of the assignment `code` from `store` (the history at `historyPath`, the
// file system's bytes) to `target` as the exports are written, refusing the history, its side
// files and the program's kept files. `line` says what went in, or why nothing was written.
enum class HandInOutcome { Written, Refused, Failed };
HandInOutcome WriteHandInFile(const ProgressStore& store, const QByteArray& historyPath,
                              const std::string& code, const QByteArray& target, QString& line);

// The window model's hand-in writer: the work is done on the history's thread.
Forms::HandInWriter HandInWriterFor(HistoryRecorder& history);

}  // namespace ohmira
