// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ohmira {

// A history as the first version of the store left it: `checks` checks of 15 boxes, two per
// problem, `secondsApart` seconds apart, made in bulk (checking a million times through the
// store would take minutes). Opening it with the store migrates it.
bool WriteOldHistory(const QString& path, int checks, int secondsApart);

}  // namespace ohmira
