// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/number_settings.h"

namespace ohmira {

// Number to display text by a picture such as "#,### Ohms" or "##.# %".
// A 16-bit integer is written exactly, a double from its 15 significant digits and a float from
// its 7, and rounding is done on those decimal digits, an exact half away from zero.
std::string FormatByPicture(std::int16_t value, std::string_view picture, const NumberSettings&);
std::string FormatByPicture(float value, std::string_view picture, const NumberSettings&);
std::string FormatByPicture(double value, std::string_view picture, const NumberSettings&);

}  // namespace ohmira
