// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ohmira {
class Forms;
}

namespace ohmira::bench {

// The start-up hook of the bench build of the program: once the main menu has first painted,
// quits, or prints the private memory and quits, or prints it, opens every window and every help
// page once, prints it again and quits (see ProbeMode).
void WatchStartup(Forms& forms);

}  // namespace ohmira::bench
