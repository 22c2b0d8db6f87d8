// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ohmira {

// Why the file at `path` cannot be a shared library for this program, in a few words ("it is
// cut short"), or an empty text when it may be loaded: a regular file with an ELF header for
// this machine, whose program header table and every segment lie within the file. Loading a
// file cut short would end the program with a bus error inside the loader.
QString ModuleFileProblem(const QString& path);

}  // namespace ohmira
