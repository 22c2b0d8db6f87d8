// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ohmira {

class Forms;
class FormWindow;

// The program's own windows, by name; nullptr for a name it does not know.
FormWindow* MakeWindow(Forms& forms, const QString& name);

}  // namespace ohmira
