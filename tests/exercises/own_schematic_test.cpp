// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An own circuit's schematic: whatever the shape, every label and value box stands clear of every
// other, of every resistor, of the source and of every wire, inside the drawing.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/levels.h"
#include "engine/own_circuit.h"
#include "exercises/own_schematic.h"

namespace ohmira {
namespace {

struct Box {
  int left, top, width, height;
  std::string what;
};

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Crossing a rectangle's inside, not only touching its edge.
bool Crosses(const SchematicPart& wire, const Box& box) {
  const int x1 = std::min(wire.x1, wire.x2), x2 = std::max(wire.x1, wire.x2);
  const int y1 = std::min(wire.y1, wire.y2), y2 = std::max(wire.y1, wire.y2);
  if (y1 == y2)
    return y1 > box.top && y1 < box.top + box.height && x1 < box.left + box.width && x2 > box.left;
  return x1 > box.left && x1 < box.left + box.width && y1 < box.top + box.height && y2 > box.top;
}

// A label drawn narrow or wide: every character as wide as `each`.
TextWidth Wide(int each) {
  return [each](std::string_view text) { return each * static_cast<int>(text.size()); };
}

TextWidth RealFont() {
  QFont font;
  font.setPixelSize(11);
  return [metrics = QFontMetrics(font)](std::string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

// What the drawing must never do; empty when it does none of it.
std::string Faults(const OwnDrawing& drawing, const TextWidth& width, int resistors) {
  std::vector<Box> texts;  // labels and value boxes
  std::vector<Box> bodies;
  for (const SchematicPart& part : drawing.parts) {
    if (part.kind == PartKind::Label)
      texts.push_back(
          {part.x1, part.y1, width(part.text), kOwnLabelHeight, "label " + std::string(part.text)});
    if (part.kind == PartKind::ResistorAcross)
      bodies.push_back({part.x1, part.y1 - 6, part.x2 - part.x1, 12, "resistor"});
    if (part.kind == PartKind::Battery)
      bodies.push_back({part.x1 - 10, part.y1, 21, part.y2 - part.y1, "battery"});
    if (part.kind == PartKind::Ground) bodies.push_back({part.x1 - 8, part.y1, 17, 16, "ground"});
  }
  for (const OwnDrawing::ValueBox& box : drawing.valueBoxes)
    texts.push_back({box.left, box.top, box.width, box.height,
                     "box of quantity " + std::to_string(box.quantity)});
  if (std::count_if(drawing.parts.begin(), drawing.parts.end(), [](const SchematicPart& part) {
        return part.kind == PartKind::ResistorAcross;
      }) != resistors)
    return "not one resistor symbol for each resistor";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Box& a = texts[i];
    if (a.width <= 0 || a.left < 0 || a.top < 0 || a.left + a.width > drawing.width ||
        a.top + a.height > drawing.height)
      return a.what + " outside the drawing";
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(a, texts[j])) return a.what + " over " + texts[j].what;
    for (const Box& body : bodies)
      if (Overlap(a, body)) return a.what + " over a " + body.what;
    for (const SchematicPart& part : drawing.parts)
      if (part.kind == PartKind::Wire && Crosses(part, a)) return a.what + " across a wire";
  }
  for (const SchematicPart& part : drawing.parts)
    if (std::max(part.x1, part.x2) > drawing.width || std::max(part.y1, part.y2) > drawing.height)
      return "a part outside the drawing";
  return {};
}

// A random series-parallel line of the resistors given, in a random order and nesting.
std::string RandomLine(std::vector<int> resistors, std::mt19937& random) {
  if (resistors.size() == 1) return "R" + std::to_string(resistors.front());
  std::uniform_int_distribution<std::size_t> parts(2, resistors.size());
  const std::size_t count = parts(random);
  std::vector<std::vector<int>> groups(count);
  for (std::size_t i = 0; i < resistors.size(); ++i)
    groups[i < count ? i : std::uniform_int_distribution<std::size_t>(0, count - 1)(random)]
        .push_back(resistors[i]);
  const char* sign = random() % 2 == 0 ? " + " : " | ";
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += sign;
    line += "(" + RandomLine(groups[i], random) + ")";
  }
  return line;
}

CircuitShape Shape(const std::string& line) {
  const ShapeReading reading = ReadCircuit(line);
  EXPECT_TRUE(reading.shape) << line << ": " << reading.error.Words();
  return reading.shape.value_or(CircuitShape{});
}

TEST(OwnSchematic, NoLabelOrBoxOverlapsAnythingOverThousandsOfRandomCircuits) {
  std::mt19937 random(20270104);
  int drawn = 0;
  int widest = 0, tallest = 0;
  for (int round = 0; round < 3000; ++round) {
    const int count = 2 + round % 7;
    std::vector<int> resistors(kMostOwnResistors);
    std::iota(resistors.begin(), resistors.end(), 1);
    std::shuffle(resistors.begin(), resistors.end(), random);
    resistors.resize(static_cast<std::size_t>(count));
    const std::string line = RandomLine(resistors, random);
    OwnSetting setting;
    setting.shape = Shape(line);
    setting.level = Levels()[round % Levels().size()];
    setting.seed = static_cast<std::uint32_t>(random());
    // The measured values and the unknown put boxes beside the source and beside a resistor.
    if (round % 3 == 1) setting.given = GivenKind::TotalCurrent;
    if (round % 3 == 2) {
      setting.given = GivenKind::ResistorVoltage;
      setting.givenResistor = resistors.front();
      setting.unknown = resistors.back();
    }
    const OwnProblemResult made = MakeOwnProblem(setting);
    if (!made.problem) continue;
    ++drawn;
    const TextWidth width = round % 2 == 0 ? RealFont() : Wide(9);
    const OwnDrawing drawing = LayOutOwnCircuit(*made.problem, width, width);
    ASSERT_EQ(drawing.valueBoxes.size(), made.problem->given.size()) << line;
    for (std::size_t i = 0; i < drawing.valueBoxes.size(); ++i)
      EXPECT_EQ(drawing.valueBoxes[i].quantity, made.problem->given[i].quantity) << line;
    ASSERT_EQ(Faults(drawing, width, count), "") << line;
    ASSERT_EQ(Faults(LayOutCircuitShape(setting.shape, width), width, count), "") << line;
    if (count == kMostOwnResistors && round % 2 == 0) {
      widest = std::max(widest, drawing.width);
      tallest = std::max(tallest, drawing.height);
    }
  }
  EXPECT_GT(drawn, 2400);
  // Eight resistors at the real label widths stay small enough to sit beside an answer table on
  // a 1024 × 600 screen.
  EXPECT_LE(widest, 680);
  EXPECT_LE(tallest, 340);
}

struct NamedShape {
  const char* line;
  const char* values;
  int width, height;  // at most, with the real 11-pixel font
};

class OwnSchematicShapes : public ::testing::TestWithParam<NamedShape> {};

TEST_P(OwnSchematicShapes, LaysOutClearAndPaints) {
  OwnSetting setting;
  setting.shape = Shape(GetParam().line);
  setting.typed = ReadCircuitValues(GetParam().values).values;
  ASSERT_TRUE(setting.typed);
  const OwnProblemResult made = MakeOwnProblem(setting);
  ASSERT_TRUE(made.problem) << made.refusal.Words();
  const TextWidth width = RealFont();
  const OwnDrawing drawing = LayOutOwnCircuit(*made.problem, width, width);
  EXPECT_EQ(Faults(drawing, width, setting.shape.ResistorCount()), "");
  EXPECT_LE(drawing.width, GetParam().width);
  EXPECT_LE(drawing.height, GetParam().height);
  // Painted, the drawing has green wire and blue label ink, and a copy keeps its labels.
  const OwnDrawing copy = drawing;
  QImage image(copy.width, copy.height, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintSchematic(painter, copy.View());
  painter.end();
  int green = 0, blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      green += image.pixel(x, y) == qRgb(0, 128, 0);
      blue += qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 100;
    }
  EXPECT_GT(green, 100);
  EXPECT_GT(blue, 50);
  for (const SchematicPart& part : copy.parts) {
    if (part.kind == PartKind::Label) {
      EXPECT_FALSE(part.text.empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Named, OwnSchematicShapes,
    ::testing::Values(
        NamedShape{"R1 + R2", "R1=470, R2=1k, Vs=12", 240, 120},
        NamedShape{"R1 + (R2 | R3)", "R1=470, R2=1k, R3=2.2k, IT=10m", 320, 120},
        NamedShape{"R1 | R2 | R3 | R4 | R5 | R6 | R7 | R8",
                   "R1=1k, R2=1k, R3=1k, R4=1k, R5=1k, R6=1k, R7=1k, R8=1k, Vs=10", 220, 340},
        NamedShape{"R1 + R2 + R3 + R4 + R5 + R6 + R7 + R8",
                   "R1=1.5k, R2=2.2k, R3=3.3k, R4=4.7k, R5=6.8k, R6=8.2k, R7=10k, R8=12k, Vs=24",
                   640, 120},
        NamedShape{"R1 + (R2 | (R3 + R4)) + (R5 | R6 | (R7 + R8))",
                   "R1=470, R2=1k, R3=2.2k, R4=680, R5=3.3k, R6=4.7k, R7=1.5k, R8=820, Vs=12", 500,
                   170},
        NamedShape{"(R1 + (R2 | R3)) | (R4 + R5)",
                   "R1=100, R2=200, R3=300, R4=400, R5=?, V4=2, Vs=9", 310, 230}),
    [](const auto& tested) { return "Shape" + std::to_string(tested.index); });

}  // namespace
}  // namespace ohmira
