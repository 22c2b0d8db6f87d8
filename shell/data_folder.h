// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace ohmira {

// The program's own data folder, as the file system's bytes: $XDG_DATA_HOME/<organisation>/
// <program>, or ~/.local/share/... when XDG_DATA_HOME is unset or relative (the XDG rule). Empty
// when there is no home folder to put it in. Nothing is made or looked at on the disk.
QByteArray DataFolderNative();

}  // namespace ohmira
