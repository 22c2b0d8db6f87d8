// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/csv_field.h"

#include <algorithm>

namespace ohmira {

void AppendCsvField(QByteArray& out, std::string_view field) {
  const bool formula =
      !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
  // One pass over the bytes: find_first_of would search the four for every byte.
  const bool quoted = std::any_of(field.begin(), field.end(), [](char c) {
    return c == ',' || c == '"' || c == '\n' || c == '\r';
  });
  if (quoted) out += '"';
  if (formula) out += '\'';
  if (!quoted) {
    out.append(field.data(), static_cast<qsizetype>(field.size()));
    return;
  }
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace ohmira
