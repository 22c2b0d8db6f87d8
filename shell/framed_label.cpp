// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/framed_label.h"

#include <QPainter>
#include <QPalette>

namespace ohmira {

FramedLabel::FramedLabel(const QString& text, const QColor& textColour, QWidget* parent)
    : QLabel(text, parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, textColour);
  setPalette(colours);
  // The text takes the Text role, which leaves WindowText untouched for paintEvent to draw the
  // border with.
  setForegroundRole(QPalette::Text);
  setContentsMargins(1, 1, 1, 1);
}

void FramedLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  // An outline reaches one pixel beyond its rectangle's size: at width 100, drawing 99 puts the
  // right edge on column 99, inside the label.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ohmira
