// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numtext/number_settings.h"

namespace ohmira {

// The user's decimal and thousands separators, as the system locale gives them (UTF-8; either
// may be more than one byte, such as U+066B or U+202F).
NumberSettings SystemNumberSettings();

}  // namespace ohmira
