// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ohmira {

// Sets the language the command line's lines are told in: "system" is the desktop's. It holds its
// own translator, so a line is worded before any application object exists and after one ends;
// English, or a language without a catalogue, leaves every line the marked English.
void SetCommandLanguage(const QString& choice);

// A command line's sentence, marked QT_TRANSLATE_NOOP("CommandLine", ...), in the command line's
// language, with %1, %2, ... filled from `values` byte for byte as typed, whatever their
// encoding, in one pass.
std::string CommandWords(const char* marked, std::initializer_list<std::string_view> values = {});
// The same sentence as text, for a line that fills its places with QString::arg.
QString CommandText(const char* marked);

}  // namespace ohmira
