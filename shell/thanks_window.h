// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/form_window.h"

namespace ohmira {

// The farewell window: a thank-you line on a blue ground and "Good-Bye", which ends the program.
class ThanksWindow final : public FormWindow {
  Q_OBJECT

 public:
  ThanksWindow(Forms& forms, const QString& name);

 protected:
  // Once the main menu is hidden nothing else could bring a window back, so the close box ends
  // the program as "Good-Bye" does.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace ohmira
