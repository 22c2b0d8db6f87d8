// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/worksheet_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace ohmira {
namespace {

constexpr int kDpi = 300;
constexpr qreal kMm = kDpi / 25.4;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Heading(const ClassSetProblem& item, std::size_t index) {
  QString heading =
      QStringLiteral("Problem %1: %2    Code %3")
          .arg(index + 1)
          .arg(QString::fromUtf8(CircuitName(item.code.exercise).data(),
                                 static_cast<qsizetype>(CircuitName(item.code.exercise).size())),
               Text(ProblemCodeText(item.code)));
  return heading;
}

// Draws one line of text with its top at `top`; returns the top of the next line.
qreal Line(QPainter& painter, qreal left, qreal top, const QString& text) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  painter.drawText(QPointF(left, top + metrics.ascent()), text);
  return top + metrics.height() * 1.25;
}

void ProblemPage(QPainter& painter, const QRectF& page, const ClassSetProblem& item,
                 std::size_t index, const PaintProblemPicture& paintPicture,
                 const NumberSettings& settings) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(14);
  font.setBold(true);
  painter.setFont(font);
  qreal top = Line(painter, page.left(), page.top(), Heading(item, index));
  font.setPointSizeF(11);
  font.setBold(false);
  painter.setFont(font);
  top = Line(painter, page.left(), top,
             item.name.isEmpty() ? QStringLiteral("Name: ______________________________")
                                 : QStringLiteral("Name: %1").arg(item.name));
  top += 3 * kMm;

  // The schematic at the window's proportions, as wide as the page allows, at most 95 mm high.
  painter.save();
  painter.translate(page.left(), top);
  QSize size;
  {
    // Measured first on a scratch painter, so the scale is known before painting.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter measure(&scratch);
    size = paintPicture(measure, item.code.exercise, item.problem);
  }
  const qreal scale = std::min(page.width() / size.width(), 95 * kMm / size.height());
  painter.scale(scale, scale);
  paintPicture(painter, item.code.exercise, item.problem);
  painter.restore();
  top += size.height() * scale + 3 * kMm;

  // The given values again in words, then the answer table.
  for (const std::string& given : GivenValueLines(item.code.exercise, item.problem, settings))
    top = Line(painter, page.left(), top, Text(given));
  top += 2 * kMm;

  const qreal widths[] = {22 * kMm, 70 * kMm, 18 * kMm, page.width() - 110 * kMm};
  const QString heads[] = {QStringLiteral("Symbol"), QStringLiteral("Quantity"),
                           QStringLiteral("Unit"), QStringLiteral("Your answer")};
  const qreal rowHeight = 8 * kMm;
  const auto row = [&](const QString(&cells)[4], bool bold) {
    QFont cellFont = painter.font();
    cellFont.setBold(bold);
    painter.setFont(cellFont);
    qreal left = page.left();
    for (int c = 0; c < 4; ++c) {
      const QRectF cell(left, top, widths[c], rowHeight);
      painter.drawRect(cell);
      painter.drawText(cell.adjusted(2 * kMm, 0, -kMm, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       cells[c]);
      left += widths[c];
    }
    top += rowHeight;
  };
  row(heads, true);
  for (const QuantityInfo& quantity : Quantities(item.code.exercise)) {
    const QString cells[] = {
        QString::fromUtf8(quantity.symbol.data(), static_cast<qsizetype>(quantity.symbol.size())),
        QString::fromUtf8(quantity.name.data(), static_cast<qsizetype>(quantity.name.size())),
        QString::fromUtf8(quantity.unit.data(), static_cast<qsizetype>(quantity.unit.size())),
        QString()};
    row(cells, false);
  }
}

}  // namespace

QByteArray WorksheetPdf(const std::vector<ClassSetProblem>& problems,
                        const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                        const NumberSettings& settings) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kDpi);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
  writer.setTitle(QStringLiteral("Ohmira worksheet: %1").arg(ExerciseChoiceName(choices.exercise)));
  writer.setCreator(QStringLiteral("Ohmira"));
  QPainter painter(&writer);
  const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (i > 0) writer.newPage();
    ProblemPage(painter, page, problems[i], i, paintPicture, settings);
  }
  if (choices.answers && !problems.empty()) {
    writer.newPage();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14);
    font.setBold(true);
    painter.setFont(font);
    qreal top = Line(painter, page.left(), page.top(), QStringLiteral("Answer key"));
    for (std::size_t i = 0; i < problems.size(); ++i) {
      const ClassSetProblem& item = problems[i];
      const std::vector<KeyAnswer> key = AnswerKey(item.code.exercise, item.problem, settings);
      font.setPointSizeF(9.5);
      const qreal lineHeight = QFontMetricsF(font, &writer).height() * 1.25;
      // A problem's key stays on one page.
      if (top + lineHeight * static_cast<qreal>(key.size() + 2) > page.bottom()) {
        writer.newPage();
        top = page.top();
      }
      font.setBold(true);
      painter.setFont(font);
      QString heading = Heading(item, i);
      if (!item.name.isEmpty()) heading += QStringLiteral("    ") + item.name;
      top = Line(painter, page.left(), top + lineHeight * 0.4, heading);
      font.setBold(false);
      painter.setFont(font);
      for (const KeyAnswer& answer : key) {
        painter.drawText(QPointF(page.left() + 4 * kMm, top + lineHeight * 0.8),
                         Text(answer.symbol + " = " + answer.valueText));
        painter.drawText(QPointF(page.left() + 45 * kMm, top + lineHeight * 0.8),
                         Text("right between " + answer.lowText + " and " + answer.highText + " (" +
                              answer.name + ")"));
        top += lineHeight;
      }
    }
  }
  painter.end();
  return bytes;
}

}  // namespace ohmira
