// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/code_entry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/announcer.h"

namespace ohmira {

CodeEntry AddCodeEntry(QWidget* client, const CodeEntryTexts& texts, const CodeEntryNames& names) {
  CodeEntry entry;
  auto* layout = new QVBoxLayout(client);
  auto* prompt = new QLabel(texts.prompt, client);
  entry.prompt = prompt;
  // A translation longer than the window's width breaks onto the next line.
  prompt->setWordWrap(true);
  entry.box = new QLineEdit(client);
  entry.box->setObjectName(QString::fromLatin1(names.box));
  entry.box->setPlaceholderText(texts.placeholder);
  prompt->setBuddy(entry.box);
  entry.why = new QLabel(client);
  entry.why->setObjectName(QString::fromLatin1(names.why));
  entry.why->setWordWrap(true);
  entry.why->setTextFormat(Qt::PlainText);
  // Room for the longest reason, so the window need not change its size to say it.
  entry.why->setMinimumHeight(entry.why->fontMetrics().lineSpacing() * 3);
  entry.open = new QPushButton(texts.open, client);
  entry.open->setObjectName(QString::fromLatin1(names.open));
  entry.cancel = new QPushButton(texts.cancel, client);
  entry.cancel->setObjectName(QString::fromLatin1(names.cancel));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(entry.open);
  buttons->addWidget(entry.cancel);
  layout->addWidget(prompt);
  layout->addWidget(entry.box);
  layout->addWidget(entry.why);
  layout->addLayout(buttons);
  return entry;
}

void TellCodeFault(const CodeEntry& entry, const QString& why) {
  entry.why->setText(why);
  entry.why->setAccessibleName(why);
  entry.box->setAccessibleDescription(why);
  Announcer::Of(entry.why).Announce(why);
}

}  // namespace ohmira
