// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ohmira {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the bevel and focus frame; the caption is drawn here so that it can wrap.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect textArea =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
  painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
}

}  // namespace ohmira
