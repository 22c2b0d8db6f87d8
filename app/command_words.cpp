// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_words.h"

#include <QTranslator>
#include <cstddef>
#include <memory>

#include "shell/interface_language.h"

namespace ohmira {

namespace {

// Gives the command line's messages in the chosen language. SetCommandLanguage loads a catalogue
// into the one translator kept here, CommandText asks it directly and falls back to the marked
// English, and CommandWords fills in the values. Text asked for before a language is set is
// English.
std::unique_ptr<QTranslator>& Translator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

void SetCommandLanguage(const QString& choice) {
  const QString language =
      choice == QLatin1String("system") ? InterfaceLanguage::SystemLanguage() : choice;
  // Dropped first, so that English, an unknown code or a failed load does not keep the previous
  // language.
  Translator().reset();
  if (language == QLatin1String("en") || !IsLanguageCode(language.toStdString())) return;
  auto translator = std::make_unique<QTranslator>();
  // A catalogue that cannot be read leaves the lines English; the windows' language tells why.
  if (translator->load(QStringLiteral("ohmira_") + language, QStringLiteral(":/i18n")) &&
      translator->language().startsWith(language))
    Translator() = std::move(translator);
}

QString CommandText(const char* marked) {
  if (const auto& translator = Translator()) {
    const QString words = translator->translate("CommandLine", marked);
    if (!words.isEmpty()) return words;
  }
  return QString::fromUtf8(marked);
}

std::string CommandWords(const char* marked, std::initializer_list<std::string_view> values) {
  const std::string text = CommandText(marked).toStdString();
  std::string line;
  // Values are added in a single pass, so a "%1" inside a value stays as written, as does a "%3"
  // when only two values are given.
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
