// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/schematic_box.h"

#include <QPainter>

#include "shell/contrast.h"

namespace ohmira {

SchematicBox::SchematicBox(const Schematic& schematic, QWidget* parent)
    : QFrame(parent), schematic_(schematic) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
}

void SchematicBox::SetSchematic(const Schematic& schematic) {
  schematic_ = schematic;
  update();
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
  if (!HighContrastShown()) {
    PaintSchematic(painter, schematic_);
    return;
  }
  // In high contrast the drawing takes the look's colours: its ground the boxes' ground, wires
  // in the text's colour, labels in the link colour where that stands out as much.
  const QPalette& colours = palette();
  SchematicInk ink{colours.color(QPalette::Base), colours.color(QPalette::Text),
                   colours.color(QPalette::Link)};
  if (ContrastRatio(ink.label, ink.paper) < kHighContrast) ink.label = ink.wire;
  PaintSchematic(painter, schematic_, ink);
}

}  // namespace ohmira
