// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_chart.h"

#include <QChart>
#include <QColor>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "history/progress_texts.h"

namespace ohmira {
namespace {

constexpr qsizetype kMostMarkedPoints = 60;

constexpr std::array kCircuits = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};

// Apart for readers who cannot tell red from green.
QColor CircuitColour(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return QColor(0, 114, 178);
    case Circuit::Parallel:
      return QColor(213, 94, 0);
    case Circuit::SeriesParallel:
      return QColor(0, 158, 115);
  }
  return Qt::black;
}

}  // namespace

std::vector<ChartPoint> ExerciseLine(const ProgressFigures& figures, Circuit circuit,
                                     std::size_t mostPoints, std::size_t* perPoint) {
  std::vector<const FirstTryPoint*> tries;
  for (const FirstTryPoint& point : figures.firstTries)
    if (point.circuit == circuit) tries.push_back(&point);
  const std::size_t run =
      mostPoints == 0 ? tries.size()
                      : std::max<std::size_t>(1, (tries.size() + mostPoints - 1) / mostPoints);
  if (perPoint != nullptr) *perPoint = run;
  std::vector<ChartPoint> line;
  for (std::size_t first = 0; first < tries.size(); first += run) {
    const std::size_t end = std::min(first + run, tries.size());
    double sum = 0;
    for (std::size_t i = first; i < end; ++i) sum += tries[i]->score;
    const qint64 from = tries[first]->checkedAt.toMSecsSinceEpoch();
    const qint64 to = tries[end - 1]->checkedAt.toMSecsSinceEpoch();
    line.push_back({QDateTime::fromMSecsSinceEpoch(from + (to - from) / 2, Qt::UTC),
                    sum / static_cast<double>(end - first)});
  }
  return line;
}

QString ChartTrendText(const ProgressFigures& figures) {
  QStringList parts;
  for (Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel}) {
    std::vector<double> scores;
    for (const FirstTryPoint& point : figures.firstTries)
      if (point.circuit == circuit) scores.push_back(point.score);
    if (scores.empty()) continue;
    const char* key = circuit == Circuit::Series ? QT_TRANSLATE_NOOP("ProgressTexts", "series")
                      : circuit == Circuit::Parallel
                          ? QT_TRANSLATE_NOOP("ProgressTexts", "parallel")
                          : QT_TRANSLATE_NOOP("ProgressTexts", "series-parallel");
    const QString name = QCoreApplication::translate("ProgressTexts", key);
    const long first = std::lround(scores.front() * 100);
    const long last = std::lround(scores.back() * 100);
    if (scores.size() == 1) {
      parts.append(
          QCoreApplication::translate("ProgressTexts", "%1 first try: %2 percent over 1 problem")
              .arg(name)
              .arg(first));
    } else if (first == last) {
      parts.append(QCoreApplication::translate(
                       "ProgressTexts", "%1 first tries stayed at %2 percent over %3 problems")
                       .arg(name)
                       .arg(first)
                       .arg(scores.size()));
    } else {
      parts.append(
          (last > first
               ? QCoreApplication::translate(
                     "ProgressTexts", "%1 first tries rose from %2 to %3 percent over %4 problems")
               : QCoreApplication::translate(
                     "ProgressTexts", "%1 first tries fell from %2 to %3 percent over %4 problems"))
              .arg(name)
              .arg(first)
              .arg(last)
              .arg(scores.size()));
    }
  }
  return parts.join(QStringLiteral("; "));
}

std::vector<std::pair<Circuit, std::size_t>> ProblemsPerPoint(const ProgressFigures& figures) {
  std::vector<std::pair<Circuit, std::size_t>> perPoint;
  for (const ExerciseFigures& exercise : figures.exercises) {
    if (exercise.own) continue;  // no line of its own
    std::size_t run = 1;
    if (ExerciseLine(figures, exercise.circuit, kMostLinePoints, &run).empty()) continue;
    perPoint.emplace_back(exercise.circuit,
                          run * static_cast<std::size_t>(std::max(1, exercise.problemsPerPoint)));
  }
  return perPoint;
}

void ShowChartInHighContrast(QChart* chart, const QPalette& look) {
  const QColor ground = look.color(QPalette::Base);
  const QColor ink = look.color(QPalette::Text);
  chart->setBackgroundBrush(ground);
  chart->setPlotAreaBackgroundBrush(ground);
  chart->setPlotAreaBackgroundVisible(true);
  chart->legend()->setLabelColor(ink);
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsColor(ink);
    axis->setTitleBrush(ink);
    axis->setLinePenColor(ink);
    axis->setGridLineColor(ink.darker(250));
  }
  // Light colours that stand out from black at 7:1, told apart by their dashes as well.
  const QColor lights[] = {QColor(86, 180, 233), QColor(230, 159, 0), QColor(240, 228, 66)};
  const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
  int i = 0;
  for (QAbstractSeries* one : chart->series()) {
    if (auto* line = qobject_cast<QLineSeries*>(one)) {
      line->setPen(QPen(lights[i % 3], 3, dashes[i % 3]));
      ++i;
    }
  }
}

QChart* NewProgressChart(const ProgressFigures& figures) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* time = new QDateTimeAxis;
  auto* score = new QValueAxis;
  score->setRange(0, 100);
  score->setTickCount(6);
  score->setLabelFormat(QStringLiteral("%d %%"));
  score->setTitleText(QCoreApplication::translate("ProgressTexts", "First-try score"));
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(score, Qt::AlignLeft);

  qint64 first = std::numeric_limits<qint64>::max();
  qint64 last = std::numeric_limits<qint64>::min();
  for (Circuit circuit : kCircuits) {
    const std::vector<ChartPoint> line = ExerciseLine(figures, circuit, kMostLinePoints, nullptr);
    if (line.empty()) continue;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const ChartPoint& point : line) {
      const qint64 at = point.at.toMSecsSinceEpoch();
      first = std::min(first, at);
      last = std::max(last, at);
      points.append(QPointF(static_cast<qreal>(at), point.score * 100));
    }
    auto* series = new QLineSeries;
    // A short name, so that the legend is never cut; PointsText says what a point means.
    series->setName(CircuitTitle(circuit));
    series->setPen(QPen(CircuitColour(circuit), 2));
    // A lone problem shows as a point; among many, points would only blot out the line.
    series->setPointsVisible(points.size() <= kMostMarkedPoints);
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(time);
    series->attachAxis(score);
  }

  if (first > last) {  // nothing to draw: a day around now, so the axis still reads
    last = QDateTime::currentMSecsSinceEpoch();
    first = last - 24LL * 3600 * 1000;
  }
  // A margin of a twentieth at each end, so no point sits on the frame: at least a minute, and
  // five minutes around a lone moment, so that the axis spans the data and little more.
  const qint64 minute = 60LL * 1000;
  const qint64 margin = last == first ? 5 * minute : std::max<qint64>((last - first) / 20, minute);
  time->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                 QDateTime::fromMSecsSinceEpoch(last + margin));
  const bool withinTwoDays = last - first <= 2LL * 24 * 3600 * 1000;
  time->setFormat(withinTwoDays ? QStringLiteral("d MMM hh:mm") : QStringLiteral("d MMM yyyy"));
  time->setTickCount(5);
  time->setTitleText(QCoreApplication::translate("ProgressTexts", "Checked"));
  return chart;
}

}  // namespace ohmira
