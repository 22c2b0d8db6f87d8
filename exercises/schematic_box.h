// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include "exercises/schematic.h"

namespace ohmira {

// A picture box: a sunken border around a schematic drawn from the inside's top-left corner at
// the window's scale and cut off where the inside ends; the border keeps the platform's width.
// Given-value boxes may sit inside it as children.
class SchematicBox final : public QFrame {
  Q_OBJECT

 public:
  SchematicBox(const Schematic& schematic, QWidget* parent);
  void SetScale(qreal factor);
  // Another drawing, as an editor's picture follows its circuit; its parts must outlive it here.
  void SetSchematic(const Schematic& schematic);
  qreal Scale() const { return scale_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Schematic schematic_;
  qreal scale_ = 1;
};

}  // namespace ohmira
