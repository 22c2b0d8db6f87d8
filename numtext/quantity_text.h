// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "numtext/number_settings.h"

namespace ohmira {

// A value for people to read: four significant figures, an SI prefix from f (1E-15) to T (1E12)
// and the unit symbol, with the settings' decimal separator: "2.291 MΩ", "21.83 µA", "4.768 V".
// Outside the prefixes' reach E notation ("3.000E-300 A"); zero as "0 A"; a value past the
// largest double (a learner's "1e400") as "too large to read".
std::string QuantityText(double value, std::string_view unit, const NumberSettings& settings);

// The same four figures as an answer box reads them, with a full stop and an exponent in place
// of the prefix: "2.291E6", "21.83E-6", "4.768". Empty for a value that is not finite.
std::string TypeAsText(double value);

}  // namespace ohmira
