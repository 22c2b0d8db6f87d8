// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_words.h"

#include <QCoreApplication>
#include <cstddef>

namespace ohmira {

std::string CommandWords(const char* marked, std::initializer_list<std::string_view> values) {
  const std::string text = QCoreApplication::translate("CommandLine", marked).toStdString();
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '1');
    if (text[at] == '%' && next >= '1' && next <= '9' && number < values.size()) {
      line += *(values.begin() + number);
      ++at;
    } else {
      line += text[at];
    }
  }
  return line;
}

}  // namespace ohmira
