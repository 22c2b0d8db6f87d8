// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

namespace ohmira {

// A label with a single-line border in the ordinary line colour around text of its own colour.
// (A plain QFrame border takes the text's colour.)
class FramedLabel final : public QLabel {
  Q_OBJECT

 public:
  FramedLabel(const QString& text, const QColor& textColour, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ohmira
