// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/open_code_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "engine/own_circuit_code.h"
#include "engine/problem_code.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/translated_text.h"
#include "shell/window_names.h"

namespace ohmira {

OpenCodeWindow::OpenCodeWindow(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kOpenByCode)) {
  entry_ = AddCodeEntry(Client(),
                        {QString(), QString::fromStdString(ProblemCodeText(ExampleProblemCode())),
                         QString(), QString()},
                        {"CodeBox", "CodeWhy", "OpenCode", "CancelCode"});
  SetTranslatedTitle(this, staticMetaObject.className(), QT_TR_NOOP("Open Problem by Code"));
  SetTranslated(entry_.prompt, staticMetaObject.className(),
                QT_TR_NOOP("&Type the problem code you were given:"));
  SetTranslated(entry_.open, staticMetaObject.className(), QT_TR_NOOP("&Open"));
  SetTranslated(entry_.cancel, staticMetaObject.className(), QT_TR_NOOP("Cancel"));
  connect(entry_.open, &QPushButton::clicked, this, &OpenCodeWindow::OpenClicked);
  connect(entry_.box, &QLineEdit::returnPressed, this, &OpenCodeWindow::OpenClicked);
  connect(entry_.cancel, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  resize(420, sizeHint().height());
}

void OpenCodeWindow::OpenClicked() {
  const std::string typed = entry_.box->text().toStdString();
  // A circuit code, always C first, opens its own circuit; what it cannot make stays told here.
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first != std::string::npos && (typed[first] == 'C' || typed[first] == 'c')) {
    const OwnSettingReading circuit = ReadCircuitCode(typed, QtWording());
    if (!circuit.setting) {
      TellCodeFault(entry_, QString::fromStdString(circuit.error));
      return;
    }
    Forms& forms = forms_;
    const QString name = Name();
    const OwnRefusal refusal = forms.OpenOwnCircuit(*circuit.setting);
    if (refusal.kind != OwnRefusal::Kind::None) {
      TellCodeFault(entry_, QString::fromStdString(refusal.Words(QtWording())));
      return;
    }
    forms.Unload(name);
    return;
  }
  const ProblemCodeReading reading = ReadProblemCode(typed, QtWording());
  if (!reading.code) {
    TellCodeFault(entry_, QString::fromStdString(reading.error));
    return;
  }
  // After unloading, this window's members are not touched again.
  Forms& forms = forms_;
  forms.Unload(Name());
  forms.OpenProblem(*reading.code);
}

}  // namespace ohmira
