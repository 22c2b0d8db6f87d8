#pragma once

#include <QFrame>

#include "exercises/schematic.h"

namespace ohmira {

// A picture box: a sunken border around a schematic shown unscaled from the inside's top-left
// corner and cut off where the inside ends. Given-value boxes may sit inside it as children.
class SchematicBox final : public QFrame {
  Q_OBJECT

 public:
  SchematicBox(const Schematic& schematic, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Schematic schematic_;
};

}  // namespace ohmira
