// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace ohmira {

// Writes `bytes` to the file the user chose: into a temporary file beside it, renamed over it
// once complete, so a failure leaves nothing half-written. A symlink is refused, never followed.
// False with `error` in plain words when it could not.
bool WriteChosenFile(const QString& path, const QByteArray& bytes, QString& error);

// Whether the file could be written there, tried before any long work: the folder exists and
// takes a new file, and the name is no symlink or folder. False with `error` when not.
bool CanWriteChosenFile(const QString& path, QString& error);

}  // namespace ohmira
