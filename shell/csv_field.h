// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <string_view>

namespace ohmira {

// One field of a CSV file (RFC 4180), appended to `out`: in quotes, its quotes doubled, when it
// holds a comma, a quote or a line break. A field a spreadsheet would take for a formula (one
// beginning with =, +, -, @, a tab or a carriage return) gets a single quote in front.
void AppendCsvField(QByteArray& out, std::string_view field);

}  // namespace ohmira
