// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/schematic.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <string>

#include "engine/wording.h"
#include "shell/qt_wording.h"

namespace ohmira {
namespace {

constexpr int kLead = 4;         // the blue lead at each end of a resistor
constexpr int kZigzagPeaks = 6;  // half-waves of a resistor's zigzag
constexpr qreal kZigzagSwing = 5.0;
constexpr int kBatteryLead = 9;  // from each end of the battery to its plate
constexpr int kDotRadius = 2;

void Line(QPainter& painter, const QColor& colour, QPointF from, QPointF to, qreal width = 1) {
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(from, to);
}

// A zigzag from `from` to `to` (a horizontal or vertical run), swinging to either side.
void Zigzag(QPainter& painter, const SchematicInk& ink, QPointF from, QPointF to) {
  const QPointF step = (to - from) / kZigzagPeaks;
  const QPointF across =
      QPointF(step.y() != 0 ? kZigzagSwing : 0, step.x() != 0 ? kZigzagSwing : 0);
  QPolygonF points;
  points << from;
  for (int peak = 0; peak < kZigzagPeaks; ++peak) {
    const qreal side = peak % 2 == 0 ? -1 : 1;
    points << from + step * (peak + 0.5) + across * side;
  }
  points << to;
  painter.setPen(QPen(ink.wire, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPolyline(points);
}

void Resistor(QPainter& painter, const SchematicInk& ink, QPointF start, QPointF end) {
  const QPointF unit = (end - start) / QLineF(start, end).length();
  const QPointF zigStart = start + unit * kLead;
  const QPointF zigEnd = end - unit * kLead;
  Line(painter, ink.label, start, zigStart);
  Line(painter, ink.label, zigEnd, end);
  Zigzag(painter, ink, zigStart, zigEnd);
}

void Battery(QPainter& painter, const SchematicInk& ink, int x, int top, int bottom) {
  const int positive = top + kBatteryLead;
  const int negative = bottom - kBatteryLead;
  Line(painter, ink.label, QPointF(x, top), QPointF(x, positive));
  Line(painter, ink.label, QPointF(x, negative), QPointF(x, bottom));
  // The long thin plate is the positive one, the short thick plate the negative one.
  Line(painter, ink.wire, QPointF(x - 9, positive), QPointF(x + 9, positive));
  Line(painter, ink.wire, QPointF(x - 5, negative), QPointF(x + 5, negative), 3);
  // + above the plates and - below them, beside the leads.
  const qreal signX = x + 7.5;
  Line(painter, ink.label, QPointF(signX - 2.5, top + 4), QPointF(signX + 2.5, top + 4));
  Line(painter, ink.label, QPointF(signX, top + 1.5), QPointF(signX, top + 6.5));
  Line(painter, ink.label, QPointF(signX - 2.5, bottom - 4), QPointF(signX + 2.5, bottom - 4));
}

void Ground(QPainter& painter, const SchematicInk& ink, int x, int y) {
  Line(painter, ink.label, QPointF(x, y), QPointF(x, y + 8));
  for (int bar = 0; bar < 3; ++bar) {
    const qreal half = 8 - 3 * bar;
    const qreal barY = y + 8 + 3 * bar;
    Line(painter, ink.wire, QPointF(x - half, barY), QPointF(x + half, barY));
  }
}

void Dot(QPainter& painter, const SchematicInk& ink, int x, int y) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink.label);
  painter.drawEllipse(QPointF(x + 0.5, y + 0.5), kDotRadius + 0.5, kDotRadius + 0.5);
  painter.restore();
}

// A part's label: a voltage's symbol written as the interface's language writes it (U1 in German).
void Label(QPainter& painter, const SchematicInk& ink, int x, int y, std::string_view code) {
  const std::string text = ShownSymbol(code, QtWording());
  painter.setPen(ink.label);
  // Absolute: the text starts at the label's place in any layout direction.
  painter.drawText(QRectF(x, y, 60, 14),
                   Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   QString::fromStdString(text));
}

}  // namespace

void PaintSchematic(QPainter& painter, const Schematic& schematic, const SchematicInk& ink) {
  painter.save();
  // A drawing keeps its left-to-right geometry when the program runs right to left.
  painter.setLayoutDirection(Qt::LeftToRight);
  painter.fillRect(QRect(0, 0, schematic.width, schematic.height), ink.paper);
  // Lines on whole pixels, without smoothing, stay sharp; Qt scales them for dense screens.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  for (const SchematicPart& part : schematic.parts) {
    switch (part.kind) {
      case PartKind::Wire:
        Line(painter, ink.wire, QPointF(part.x1, part.y1), QPointF(part.x2, part.y2));
        break;
      case PartKind::ResistorAcross:
        Resistor(painter, ink, QPointF(part.x1, part.y1), QPointF(part.x2, part.y1));
        break;
      case PartKind::ResistorDown:
        Resistor(painter, ink, QPointF(part.x1, part.y1), QPointF(part.x1, part.y2));
        break;
      case PartKind::Battery:
        Battery(painter, ink, part.x1, part.y1, part.y2);
        break;
      case PartKind::Ground:
        Ground(painter, ink, part.x1, part.y1);
        break;
      case PartKind::Dot:
        Dot(painter, ink, part.x1, part.y1);
        break;
      case PartKind::Label:
        Label(painter, ink, part.x1, part.y1, part.text);
        break;
    }
  }
  painter.restore();
}

}  // namespace ohmira
