// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ohmira {

// What a window for typing a code lays out on its client area, top to bottom: the prompt, the
// box it names, a line for the reason a code is refused, and Open and Cancel on the right.
struct CodeEntry {
  QLabel* prompt = nullptr;
  QLineEdit* box = nullptr;
  QLabel* why = nullptr;
  QPushButton* open = nullptr;
  QPushButton* cancel = nullptr;
};

// Each control's object name, as tests and assistive tools find it.
struct CodeEntryNames {
  const char* box;
  const char* why;
  const char* open;
  const char* cancel;
};

struct CodeEntryTexts {
  QString prompt;       // with its access key: "&Type the problem code you were given:"
  QString placeholder;  // an example code, grey in the empty box
  QString open;
  QString cancel;
};

CodeEntry AddCodeEntry(QWidget* client, const CodeEntryTexts& texts, const CodeEntryNames& names);

// Why the code typed is refused: in the reason line, as the box's description when the focus
// comes back to it, and said as it appears.
void TellCodeFault(const CodeEntry& entry, const QString& why);

}  // namespace ohmira
