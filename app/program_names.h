// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ohmira {

// The organisation and application names, which also name the data folder that holds the
// progress history: the window program and the command-line export set the same ones.
void SetProgramNames();

}  // namespace ohmira
