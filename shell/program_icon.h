// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace ohmira {

// The yellow lightning bolt, at 32 by 32 and 16 by 16. The pictures are decoded only when a
// window manager first asks for one of them.
QIcon ProgramIcon();

}  // namespace ohmira
