// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/schematic_box.h"

#include <QPainter>

namespace ohmira {

SchematicBox::SchematicBox(const Schematic& schematic, QWidget* parent)
    : QFrame(parent), schematic_(schematic) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
}

void SchematicBox::SetScale(qreal factor) {
  if (factor == scale_) return;
  scale_ = factor;
  update();
}

void SchematicBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.setClipRect(inside);
  painter.translate(inside.topLeft());
  painter.scale(scale_, scale_);
  PaintSchematic(painter, schematic_);
}

}  // namespace ohmira
