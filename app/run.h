// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace ohmira {

class Forms;

// The whole program: answers --help and --version, writes --export-progress, or builds the
// window model, shows the main menu and runs until the program ends. `started`, when given, is
// called once the main menu is shown (the start-up benchmark watches from there). Returns the
// process's exit status.
int Run(int argc, char** argv, const std::function<void(Forms&)>& started = {});

}  // namespace ohmira
