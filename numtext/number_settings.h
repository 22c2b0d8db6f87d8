// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace ohmira {

// The user's number settings, as UTF-8 texts (a separator may be more than one byte).
struct NumberSettings {
  std::string DecimalSeparator = ".";
  std::string ThousandsSeparator = ",";
};

}  // namespace ohmira
