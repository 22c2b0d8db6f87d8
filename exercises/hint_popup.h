// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace ohmira {

// One rung of a box's hint, in a small frameless window beside the box: right of it, else left
// of it, else below it, never over it. It stays until the focus leaves the box.
class HintPopup final : public QLabel {
 public:
  explicit HintPopup(QWidget* window);
  ~HintPopup() override;

  void ShowBeside(QLineEdit* box, const QString& text);
  QLineEdit* Box() const { return box_; }

 private:
  void FocusChanged(QWidget* now);

  QPointer<QLineEdit> box_;
  QMetaObject::Connection following_;  // to the focus, let go before this is taken apart
};

}  // namespace ohmira
