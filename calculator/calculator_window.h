// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "shell/form_window.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace ohmira {

// The face of the calculator engine that Forms owns: every click is one engine call, then the
// readout shows the engine's text. The engine outlives this window, so its operand slots
// survive the window's unload.
class CalculatorWindow final : public FormWindow {
  Q_OBJECT

 public:
  CalculatorWindow(Forms& forms, const QString& name);
  void Load() override;

 protected:
  // Keys the buttons leave alone reach the window: each presses the button it stands for.
  void keyPressEvent(QKeyEvent* event) override;
  void Retranslate() override;

 private:
  void WordControls();
  void NumberClicked(int index);
  void OperatorClicked(int index);
  void CancelClicked();
  void PasteClicked();
  void ShowReadout();
  void AnnounceReadout();
  void ShowStartingCaptions();
  QPushButton* ButtonForKey(const QKeyEvent& event) const;

  QLabel* readout_ = nullptr;
  std::array<QPushButton*, 10> number_{};
  std::array<QPushButton*, 5> operator_{};
  QPushButton* decimal_ = nullptr;
  QPushButton* percent_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* cancelEntry_ = nullptr;
  QPushButton* paste_ = nullptr;
};

}  // namespace ohmira
