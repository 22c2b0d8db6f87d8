// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/report_pdf.h"

#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QSaveFile>

#include "history/progress_chart.h"
#include "history/progress_texts.h"
#include "shell/fonts.h"
#include "shell/page_writer.h"

namespace ohmira {
namespace {

// Laid out at the size it has in the window, so its texts and lines keep their proportions, then
// drawn as vectors across the page's width, no taller than the space left.
void DrawChart(PageWriter& page, const ProgressFigures& figures, qreal maxHeight) {
  const QRectF laidOut(0, 0, 640, 400);
  QGraphicsScene scene;
  QChart* chart = NewProgressChart(figures);
  scene.addItem(chart);  // the scene owns it
  chart->setGeometry(laidOut);
  scene.setSceneRect(laidOut);
  page.Picture(
      laidOut.size(), [&](QPainter& painter) { scene.render(&painter, laidOut, laidOut); },
      maxHeight, page.Mm(1.5));
}

// Paragraphs a little apart, as the window's lines are.
constexpr qreal kAfter = 0.4;

void DrawReport(PageWriter& page, const ProgressFigures& figures, const NumberSettings& settings,
                const QDateTime& madeAt, const QString& learner) {
  page.Paragraph(QCoreApplication::translate("ProgressTexts", "Ohmira: progress report"), 18, true,
                 0, kAfter);
  if (!learner.isEmpty())
    page.Paragraph(QCoreApplication::translate("ProgressTexts", "Learner: %1").arg(learner), 12,
                   false, 0, kAfter);
  int problems = 0;
  for (const ExerciseFigures& exercise : figures.exercises) problems += exercise.problemsDone;
  page.Paragraph(
      QCoreApplication::translate("ProgressTexts", "Made %1 (UTC). %2 of %3.")
          .arg(madeAt.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
               ChecksText(figures.checks),
               problems == 1
                   ? QCoreApplication::translate("ProgressTexts", "1 problem")
                   : QCoreApplication::translate("ProgressTexts", "%1 problems").arg(problems)),
      10, false, 0, kAfter);
  if (figures.Empty()) {
    page.Paragraph(EmptyHistoryText(), 11, false, 0, kAfter);
    return;
  }

  page.Heading(QCoreApplication::translate("ProgressTexts",
                                           "Each exercise, from the first check of each problem"),
               12, 3);
  // The first column as wide as the two after it, the figures to the right.
  std::vector<PageWriter::Column> columns = {
      {QCoreApplication::translate("ProgressTexts", "Exercise"), 2}};
  for (const QString& heading : SummaryHeadings()) columns.push_back({heading, 1, Qt::AlignRight});
  std::vector<QStringList> rows;
  for (const SummaryRow& row : SummaryRows(figures, settings))
    rows.push_back(QStringList{row.exercise} + row.figures);
  page.Table(columns, rows, {.points = 10, .boxed = false, .padMm = 0.8});
  page.Skip(page.Mm(2));

  page.Heading(QCoreApplication::translate("ProgressTexts", "Weak spots"), 12, 3);
  for (const QString& line : WeakSpotLines(figures)) page.Paragraph(line, 10, false, 0, kAfter);

  page.Heading(QCoreApplication::translate("ProgressTexts", "First-try scores over time"), 12, 3);
  // What a point stands for stays on the page, under the chart.
  const qreal pointsLine = QFontMetricsF(page.Font(10), page.Painter().device()).height() * 2;
  DrawChart(page, figures, page.Rest().height() - pointsLine - page.Mm(1.5));
  page.Paragraph(PointsText(ProblemsPerPoint(figures)), 10, false, 0, kAfter);
}

}  // namespace

QByteArray ProgressReportPdf(const ProgressFigures& figures, const NumberSettings& settings,
                             const QDateTime& madeAt, const QString& learner) {
  const PageWriter::Setup setup{QPageSize::A4, QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                DialogFont(10)};
  return PdfPages(QCoreApplication::translate("ProgressTexts", "Ohmira: progress report"), setup,
                  [&](PageWriter& page) { DrawReport(page, figures, settings, madeAt, learner); });
}

QString SaveProgressReport(const QString& path, const QByteArray& pdf) {
  const QString shown = QDir::toNativeSeparators(path);
  if (pdf.isEmpty())
    return QCoreApplication::translate("ProgressTexts", "%1 cannot be written as PDF").arg(shown);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("ProgressTexts", "%1 cannot be written: %2")
        .arg(shown, file.errorString());
  if (file.write(pdf) != pdf.size() || !file.commit()) {
    const QString why = file.errorString();
    file.cancelWriting();
    return QCoreApplication::translate("ProgressTexts", "%1 cannot be written: %2").arg(shown, why);
  }
  return {};
}

QString WriteProgressReport(const QString& path, const ProgressFigures& figures,
                            const NumberSettings& settings, const QDateTime& madeAt) {
  return SaveProgressReport(path, ProgressReportPdf(figures, settings, madeAt));
}

}  // namespace ohmira
