// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/report_pdf.h"

#include <QBuffer>
#include <QChart>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <memory>

#include "history/progress_chart.h"
#include "history/progress_texts.h"
#include "shell/fonts.h"

namespace ohmira {
namespace {

constexpr int kDotsPerInch = 300;

// Draws from the top of `area` downwards; each step leaves `top` below what it drew.
class PageWriter {
 public:
  PageWriter(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {
    top_ = area.top();
  }

  void Line(const QString& text, qreal points, bool bold = false) {
    SetFont(points, bold);
    const QRectF box(area_.left(), top_, area_.width(), area_.bottom() - top_);
    QRectF used;
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
    top_ = used.bottom() + Gap(0.4);
  }

  // A table with its heading row in bold; the first column is as wide as the two after it.
  void Table(const QStringList& headings, const std::vector<QStringList>& rows) {
    const int columns = static_cast<int>(headings.size());
    const qreal unit = area_.width() / (columns + 1);
    const auto left = [&](int column) {
      return area_.left() + (column == 0 ? 0 : unit * (column + 1));
    };
    const auto width = [&](int column) { return column == 0 ? 2 * unit : unit; };
    const auto row = [&](const QStringList& cells, bool bold) {
      SetFont(10, bold);
      qreal bottom = top_;
      for (int c = 0; c < columns && c < cells.size(); ++c) {
        QRectF used;
        const Qt::Alignment align = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
        painter_.drawText(QRectF(left(c), top_, width(c) - Gap(0.3), area_.bottom() - top_),
                          align | Qt::AlignTop | Qt::TextWordWrap, cells[c], &used);
        bottom = std::max(bottom, used.bottom());
      }
      top_ = bottom + Gap(0.15);
      painter_.drawLine(QPointF(area_.left(), top_), QPointF(area_.right(), top_));
      top_ += Gap(0.15);
    };
    row(headings, true);
    for (const QStringList& cells : rows) row(cells, false);
    top_ += Gap(0.4);
  }

  // A section's heading, with room above it.
  void Heading(const QString& text) {
    top_ += Gap(0.6);
    Line(text, 12, true);
  }

  // Leaves `height` of the page to what the caller drew there.
  void Skip(qreal height) { top_ += height + Gap(0.4); }

  // The rest of the page, down to its bottom edge.
  QRectF Rest() const { return QRectF(area_.left(), top_, area_.width(), area_.bottom() - top_); }

 private:
  void SetFont(qreal points, bool bold) { painter_.setFont(DialogFont(points, bold)); }
  // A fraction of the current line's height.
  qreal Gap(qreal lines) const { return QFontMetricsF(painter_.font()).height() * lines; }

  QPainter& painter_;
  QRectF area_;
  qreal top_ = 0;
};

// Returns the height it took.
qreal DrawChart(QPainter& painter, const ProgressFigures& figures, const QRectF& space) {
  // Laid out at the size it has in the window, so its texts and lines keep their proportions,
  // then drawn as vectors across the page's width, no taller than the space left.
  const QRectF laidOut(0, 0, 640, 400);
  const qreal height = std::min(space.height(), space.width() * laidOut.height() / laidOut.width());
  const QRectF target(space.left(), space.top(), space.width(), height);
  QGraphicsScene scene;
  QChart* chart = NewProgressChart(figures);
  scene.addItem(chart);  // the scene owns it
  chart->setGeometry(laidOut);
  scene.setSceneRect(laidOut);
  scene.render(&painter, target, laidOut, Qt::KeepAspectRatio);
  return height;
}

void DrawReport(QPainter& painter, const QRectF& area, const ProgressFigures& figures,
                const NumberSettings& settings, const QDateTime& madeAt, const QString& learner) {
  PageWriter page(painter, area);
  page.Line(QStringLiteral("Ohmira: progress report"), 18, true);
  if (!learner.isEmpty()) page.Line(QStringLiteral("Learner: %1").arg(learner), 12);
  int problems = 0;
  for (const ExerciseFigures& exercise : figures.exercises) problems += exercise.problemsDone;
  page.Line(QStringLiteral("Made %1 (UTC). %2 of %3.")
                .arg(madeAt.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                     ChecksText(figures.checks),
                     problems == 1 ? QStringLiteral("1 problem")
                                   : QStringLiteral("%1 problems").arg(problems)),
            10);
  if (figures.Empty()) {
    page.Line(EmptyHistoryText(), 11);
    return;
  }

  page.Heading(QStringLiteral("Each exercise, from the first check of each problem"));
  std::vector<QStringList> rows;
  for (const SummaryRow& row : SummaryRows(figures, settings))
    rows.push_back(QStringList{row.exercise} + row.figures);
  page.Table(QStringList{QStringLiteral("Exercise")} + SummaryHeadings(), rows);

  page.Heading(QStringLiteral("Weak spots"));
  for (const QString& line : WeakSpotLines(figures)) page.Line(line, 10);

  page.Heading(QStringLiteral("First-try scores over time"));
  page.Skip(DrawChart(painter, figures, page.Rest()));
  page.Line(PointsText(ProblemsPerPoint(figures)), 10);
}

}  // namespace

QByteArray ProgressReportPdf(const ProgressFigures& figures, const NumberSettings& settings,
                             const QDateTime& madeAt, const QString& learner) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Ohmira: progress report"));
    writer.setCreator(QStringLiteral("Ohmira"));
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    DrawReport(painter,
               QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(kDotsPerInch).size()),
               figures, settings, madeAt, learner);
    painter.end();
  }
  return pdf;
}

QString SaveProgressReport(const QString& path, const QByteArray& pdf) {
  const QString shown = QDir::toNativeSeparators(path);
  if (pdf.isEmpty()) return QStringLiteral("%1 cannot be written as PDF").arg(shown);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return QStringLiteral("%1 cannot be written: %2").arg(shown, file.errorString());
  if (file.write(pdf) != pdf.size() || !file.commit()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return QStringLiteral("%1 cannot be written: %2").arg(shown, why);
  }
  return {};
}

QString WriteProgressReport(const QString& path, const ProgressFigures& figures,
                            const NumberSettings& settings, const QDateTime& madeAt) {
  return SaveProgressReport(path, ProgressReportPdf(figures, settings, madeAt));
}

}  // namespace ohmira
