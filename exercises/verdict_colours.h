// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace ohmira {

// The marking's colours: an answer box's background after a check, and its verdict in words.
inline const QColor kRightGreen(0, 128, 0);
inline const QColor kWrongRed(128, 0, 0);

}  // namespace ohmira
