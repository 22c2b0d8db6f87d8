// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPushButton>
#include <QRect>

namespace ohmira {

// A push button whose caption breaks into lines at its spaces when it is wider than the button.
class WrappingButton final : public QPushButton {
  Q_OBJECT

 public:
  WrappingButton(const QString& caption, QWidget* parent);
  // The room the caption is drawn in, inside the bevel.
  QRect CaptionRoom() const;
  // The face for the caption in this button at its size: `face` where the caption, wrapping,
  // fits; else narrowed; else narrowed and smaller, down to 70 % of its size, where a
  // translation is longer than the button was laid out for.
  QFont CaptionFit(const QFont& face) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ohmira
