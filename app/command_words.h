// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ohmira {

// A command line's sentence, marked QT_TRANSLATE_NOOP("CommandLine", ...), in the interface's
// language, with %1, %2, ... filled from `values` byte for byte as typed, whatever their
// encoding, in one pass. The command installs the translator before it reads its options;
// without one the sentence is the marked English.
std::string CommandWords(const char* marked, std::initializer_list<std::string_view> values = {});

}  // namespace ohmira
