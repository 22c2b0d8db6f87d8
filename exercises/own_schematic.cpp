// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/own_schematic.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// Each part of the circuit is a block: a rectangle that a wire enters on its left edge at its
// rail and leaves on its right edge at the same height. A series run puts its blocks side by
// side on one rail; a parallel group stacks them between two upright wires.
constexpr int kMargin = 6;
constexpr int kZigzag = 28;   // a resistor's length, leads included
constexpr int kStub = 10;     // the wire on each side of a resistor, at the least
constexpr int kBodyHalf = 6;  // the zigzag's swing and its pen, each side of the wire
constexpr int kRail = kOwnLabelHeight + kBodyHalf;  // the label's bottom meets the body's top
constexpr int kBoxGap = 3;                          // between a body and its box, and between boxes
constexpr int kBoxPadding = 8;    // room around a box's text, and for another decimal sign
constexpr int kApart = 4;         // between neighbours' labels or boxes
constexpr int kBus = 8;           // from a parallel group's edge to its upright wire
constexpr int kBranchGap = 4;     // between stacked branches
constexpr int kBatteryHalf = 14;  // the battery is 28 high, its plates 9 to each side
constexpr int kBatteryRoom = 12;  // wire above and below the battery, at the least
constexpr int kSourceGap = 12;    // between the battery's wire and the source's labels and boxes
constexpr int kGroundDrop = 16;   // the ground symbol's height
constexpr std::string_view kResistorLabels[] = {"", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
constexpr std::string_view kSourceLabel = "Vs";
constexpr std::string_view kGroundLabel = "Gnd";

struct Size {
  int width = 0, height = 0, rail = 0;
};

struct BoxWant {
  int quantity = 0;
  int width = 0;
};

class Layout {
 public:
  Layout(const CircuitShape& shape, const TextWidth& width) : shape_(shape), width_(width) {}

  // The next given value's box, beside a resistor (by number) or the source (0).
  void WantBox(int resistor, int quantity, int width) {
    boxes_[static_cast<std::size_t>(resistor)].push_back({quantity, width});
    givenQuantities_.push_back(quantity);
  }

  OwnDrawing Draw() {
    drawing_.valueBoxes.assign(givenQuantities_.size(), {});
    sizes_.assign(shape_.nodes.size(), {});
    Measure(shape_.root);
    const Size whole = sizes_[static_cast<std::size_t>(shape_.root)];

    // The source's column: its label, then its boxes, right-aligned to the battery's wire.
    const std::vector<BoxWant>& sourceBoxes = boxes_[0];
    const int labelWidth = width_(kSourceLabel);
    int columnWidth = labelWidth;
    int columnHeight = kOwnLabelHeight;
    for (const BoxWant& box : sourceBoxes) {
      columnWidth = std::max(columnWidth, box.width);
      columnHeight += kBoxGap + kOwnValueBoxHeight;
    }
    const int batteryX = kMargin + columnWidth + kSourceGap;
    const int blockX = batteryX + 2 * kStub;
    const int rail = kMargin + whole.rail;
    const int rightX = blockX + whole.width + kStub;
    // The return wire below every block, with room for the battery and the source's column
    // centred between it and the rail.
    int bottom =
        std::max(kMargin + whole.height + kBranchGap, rail + 2 * (kBatteryHalf + kBatteryRoom));
    bottom = std::max(bottom, 2 * (kMargin + (columnHeight + 1) / 2) - rail);
    const int middle = (rail + bottom) / 2;
    bottom = std::max(bottom, middle + (columnHeight + 1) / 2);

    Place(shape_.root, blockX, kMargin);
    Wire(blockX + whole.width, rail, rightX, rail);
    Wire(rightX, rail, rightX, bottom);
    Wire(rightX, bottom, batteryX, bottom);
    Wire(batteryX, bottom, batteryX, middle + kBatteryHalf);
    Add({PartKind::Battery, batteryX, middle - kBatteryHalf, 0, middle + kBatteryHalf});
    Wire(batteryX, middle - kBatteryHalf, batteryX, rail);
    Wire(batteryX, rail, blockX, rail);
    Add({PartKind::Dot, batteryX, bottom});
    Add({PartKind::Ground, batteryX, bottom});
    const int groundLabelY = bottom + 10;
    Add({PartKind::Label, batteryX + 12, groundLabelY, 0, 0, kGroundLabel});

    int y = middle - columnHeight / 2;
    Add({PartKind::Label, batteryX - kSourceGap - labelWidth, y, 0, 0, kSourceLabel});
    y += kOwnLabelHeight;
    for (const BoxWant& box : sourceBoxes) {
      y += kBoxGap;
      PutBox(box, batteryX - kSourceGap - box.width, y);
      y += kOwnValueBoxHeight;
    }

    drawing_.width = rightX + kMargin;
    drawing_.height = std::max({groundLabelY + kOwnLabelHeight, bottom + kGroundDrop, y}) + kMargin;
    return std::move(drawing_);
  }

 private:
  void Add(const SchematicPart& part) { drawing_.parts.push_back(part); }
  void Wire(int x1, int y1, int x2, int y2) {
    if (x1 != x2 || y1 != y2) Add({PartKind::Wire, x1, y1, x2, y2});
  }
  void PutBox(const BoxWant& box, int left, int top) {
    // The slot of the given value this box shows; a quantity is given once.
    for (std::size_t i = 0; i < givenQuantities_.size(); ++i)
      if (givenQuantities_[i] == box.quantity)
        drawing_.valueBoxes[i] = {box.quantity, left, top, box.width, kOwnValueBoxHeight};
  }

  // A resistor that is a parallel branch by itself has its boxes beside its label, above it, so
  // that a stack of branches stays low; elsewhere they sit below it, so that a run stays narrow.
  bool Beside(int node) const {
    const CircuitNode& part = shape_.nodes[static_cast<std::size_t>(node)];
    return part.parent >= 0 &&
           shape_.nodes[static_cast<std::size_t>(part.parent)].kind ==
               CircuitNode::Kind::Parallel &&
           !boxes_[static_cast<std::size_t>(part.resistor)].empty();
  }
  int RowWidth(int resistor) const {
    int row = width_(kResistorLabels[resistor]);
    for (const BoxWant& box : boxes_[static_cast<std::size_t>(resistor)]) row += kApart + box.width;
    return row;
  }

  const Size& Measure(int node) {
    const CircuitNode& part = shape_.nodes[static_cast<std::size_t>(node)];
    Size size;
    switch (part.kind) {
      case CircuitNode::Kind::Resistor: {
        const auto& boxes = boxes_[static_cast<std::size_t>(part.resistor)];
        const int label = width_(kResistorLabels[part.resistor]);
        if (Beside(node)) {
          size.width = std::max(kZigzag + 2 * kStub, RowWidth(part.resistor) + kApart);
          size.rail = kOwnValueBoxHeight + kBodyHalf;
          size.height = size.rail + kBodyHalf + kBoxGap;
          break;
        }
        // The wire may run on past a label or a box, which sit clear above and below it.
        size.width = std::max(kZigzag + 2 * kStub, label + kApart);
        for (const BoxWant& box : boxes) size.width = std::max(size.width, box.width + kApart);
        size.rail = kRail;
        size.height =
            kRail + kBodyHalf + static_cast<int>(boxes.size()) * (kBoxGap + kOwnValueBoxHeight);
        break;
      }
      case CircuitNode::Kind::Series: {
        int below = 0;
        for (const int child : part.children) {
          const Size& each = Measure(child);
          size.width += each.width;
          size.rail = std::max(size.rail, each.rail);
          below = std::max(below, each.height - each.rail);
        }
        size.height = size.rail + below;
        break;
      }
      case CircuitNode::Kind::Parallel: {
        int inner = 0;
        for (const int child : part.children) {
          const Size& each = Measure(child);
          inner = std::max(inner, each.width);
          size.height += each.height;
        }
        size.height += kBranchGap * static_cast<int>(part.children.size() - 1);
        size.width = inner + 4 * kBus;
        size.rail = sizes_[static_cast<std::size_t>(part.children.front())].rail;
        break;
      }
    }
    sizes_[static_cast<std::size_t>(node)] = size;
    return sizes_[static_cast<std::size_t>(node)];
  }

  // Draws a block with its top-left corner at (x, y).
  void Place(int node, int x, int y) {
    const CircuitNode& part = shape_.nodes[static_cast<std::size_t>(node)];
    const Size& size = sizes_[static_cast<std::size_t>(node)];
    const int rail = y + size.rail;
    switch (part.kind) {
      case CircuitNode::Kind::Resistor: {
        const int start = x + (size.width - kZigzag) / 2;
        Wire(x, rail, start, rail);
        Add({PartKind::ResistorAcross, start, rail, start + kZigzag});
        Wire(start + kZigzag, rail, x + size.width, rail);
        const std::string_view label = kResistorLabels[part.resistor];
        if (Beside(node)) {
          // The label and its boxes in one row above the resistor, the label centred on the row.
          int left = x + (size.width - RowWidth(part.resistor)) / 2;
          Add({PartKind::Label, left, y + (kOwnValueBoxHeight - kOwnLabelHeight) / 2, 0, 0, label});
          left += width_(label);
          for (const BoxWant& box : boxes_[static_cast<std::size_t>(part.resistor)]) {
            left += kApart;
            PutBox(box, left, y);
            left += box.width;
          }
          break;
        }
        Add({PartKind::Label, x + (size.width - width_(label)) / 2, y, 0, 0, label});
        int top = rail + kBodyHalf;
        for (const BoxWant& box : boxes_[static_cast<std::size_t>(part.resistor)]) {
          top += kBoxGap;
          PutBox(box, x + (size.width - box.width) / 2, top);
          top += kOwnValueBoxHeight;
        }
        break;
      }
      case CircuitNode::Kind::Series:
        for (const int child : part.children) {
          const Size& each = sizes_[static_cast<std::size_t>(child)];
          Place(child, x, rail - each.rail);
          x += each.width;
        }
        break;
      case CircuitNode::Kind::Parallel: {
        const int left = x + kBus;
        const int right = x + size.width - kBus;
        const int inner = size.width - 4 * kBus;
        Wire(x, rail, left, rail);
        Wire(right, rail, x + size.width, rail);
        int top = y;
        int lastRail = rail;
        for (std::size_t i = 0; i < part.children.size(); ++i) {
          const int child = part.children[i];
          const Size& each = sizes_[static_cast<std::size_t>(child)];
          const int branchX = x + 2 * kBus + (inner - each.width) / 2;
          lastRail = top + each.rail;
          Wire(left, lastRail, branchX, lastRail);
          Place(child, branchX, top);
          Wire(branchX + each.width, lastRail, right, lastRail);
          // A branch that goes on down the upright wire meets it in a junction.
          if (i + 1 < part.children.size()) {
            Add({PartKind::Dot, left, lastRail});
            Add({PartKind::Dot, right, lastRail});
          }
          top += each.height + kBranchGap;
        }
        Wire(left, rail, left, lastRail);
        Wire(right, rail, right, lastRail);
        break;
      }
    }
  }

  const CircuitShape& shape_;
  const TextWidth& width_;
  std::array<std::vector<BoxWant>, kMostOwnResistors + 1> boxes_{};
  std::vector<int> givenQuantities_;
  std::vector<Size> sizes_;
  OwnDrawing drawing_;
};

}  // namespace

Schematic OwnDrawing::View() const { return {width, height, parts}; }

OwnDrawing LayOutCircuitShape(const CircuitShape& shape, const TextWidth& width) {
  if (shape.root < 0) return {};
  Layout layout(shape, width);
  return layout.Draw();
}

std::string OwnValueBoxText(const OwnProblem& problem, const OwnBox& given,
                            const NumberSettings& settings, const Wording& words) {
  const int node = NodeOfQuantity(given.quantity);
  const QuantityKind kind = KindOfQuantity(given.quantity);
  std::string value = QuantityText(given.exact, given.unit, settings);
  const bool named = kind == QuantityKind::Resistance ||
                     (node == problem.setting.shape.root && kind == QuantityKind::Voltage);
  return named ? value : ShownSymbol(given.symbol, words) + " = " + value;
}

OwnDrawing LayOutOwnCircuit(const OwnProblem& problem, const TextWidth& width,
                            const TextWidth& boxTextWidth) {
  const CircuitShape& shape = problem.setting.shape;
  if (shape.root < 0) return {};
  Layout layout(shape, width);
  const NumberSettings plain;
  for (const OwnBox& given : problem.given) {
    const int node = NodeOfQuantity(given.quantity);
    const CircuitNode& part = shape.nodes[static_cast<std::size_t>(node)];
    const int resistor = part.kind == CircuitNode::Kind::Resistor ? part.resistor : 0;
    layout.WantBox(resistor, given.quantity,
                   boxTextWidth(OwnValueBoxText(problem, given, plain)) + kBoxPadding);
  }
  return layout.Draw();
}

}  // namespace ohmira
