// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The schematic of an own circuit, laid out from its shape in the three exercises' style and
// drawn by PaintSchematic: the source on the left with ground below it, series runs across,
// parallel branches stacked between two upright wires, groups nested, a blue label above each
// resistor and the given values in boxes below their resistors, or beside the label where the
// resistor is a parallel branch by itself (the source's and the total current's beside the
// source).
//
// Sizes are pixels at factor 1 with the painter's 11-pixel font; the window's scaling draws it
// larger. Eight resistors in a row take about 600 × 110, eight side by side about 220 × 330, and
// any eight fit in 680 × 340.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/own_circuit.h"
#include "engine/wording.h"
#include "exercises/schematic.h"
#include "numtext/number_settings.h"

namespace ohmira {

inline constexpr int kOwnLabelHeight = 14;  // a label's rectangle, as PaintSchematic draws it
inline constexpr int kOwnValueBoxHeight = 18;

struct OwnDrawing {
  std::vector<SchematicPart> parts;
  // Stable storage for the labels' string_views; the labels laid out here ("R1" to "R8", "Vs",
  // "Gnd") point at static text, so a copy of the drawing keeps them.
  std::deque<std::string> texts;
  int width = 0, height = 0;  // pixels at factor 1
  // A given value's box, drawing pixels.
  struct ValueBox {
    int quantity;
    int left, top, width, height;
  };
  std::vector<ValueBox> valueBoxes;  // one per given value (OwnProblem::given), in that order
  Schematic View() const;            // a span over parts
};

// A label's width in pixels.
using TextWidth = std::function<int(std::string_view)>;

// The shape with its labels only: what an editor draws before there are values.
OwnDrawing LayOutCircuitShape(const CircuitShape& shape, const TextWidth& width);

// The problem's circuit with a box for each given value, each box wide enough for
// OwnValueBoxText of its value as `boxTextWidth` measures it.
OwnDrawing LayOutOwnCircuit(const OwnProblem& problem, const TextWidth& width,
                            const TextWidth& boxTextWidth);

// What a given value's box shows: the value alone where the label beside it names it (a
// resistance, the source voltage: "2.200 kΩ", "12.00 V"), with its symbol where nothing does
// ("IT = 25.00 mA", "V3 = 4.000 V"), the symbol as the language writes it ("U3" in German).
std::string OwnValueBoxText(const OwnProblem& problem, const OwnBox& given,
                            const NumberSettings& settings,
                            const Wording& words = EnglishWording());

}  // namespace ohmira
