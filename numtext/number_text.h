// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_settings.h"

namespace ohmira {

// Lenient reading of a typed answer: the leading number, a full stop as decimal point whatever
// the settings say; blanks anywhere are skipped; no number reads as 0.
double ReadLeadingNumber(std::string_view text);

// Whether ReadLeadingNumber finds digits at the text's start, blanks passed over: "0", "-.5" and
// "&H1F" hold a number to read; "", "abc", "-", "." and "&H" do not (and read as 0).
bool HoldsLeadingNumber(std::string_view text);

// Strict reading of a text the calculator made: one whole number with the settings' separator.
std::optional<double> ParseNumberStrict(std::string_view text, const NumberSettings&);

// The calculator's readout of a result: 15 significant digits, fixed or exponent form.
std::string PlainNumberText(double x, const NumberSettings&);

// The clipboard text of a readout: a blank or a minus sign, a full stop, no zero before it.
std::optional<std::string> SignedNumberText(std::string_view text, const NumberSettings&);

}  // namespace ohmira
