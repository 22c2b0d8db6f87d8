#include "history/progress_chart.h"

#include <QChart>
#include <QColor>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <limits>

#include "history/progress_texts.h"

namespace ohmira {
namespace {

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

QChart* NewProgressChart(const ProgressFigures& figures) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* time = new QDateTimeAxis;
  auto* score = new QValueAxis;
  score->setRange(0, 100);
  score->setTickCount(6);
  score->setLabelFormat(QStringLiteral("%d %%"));
  score->setTitleText(QStringLiteral("First-try score"));
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(score, Qt::AlignLeft);

  qint64 first = std::numeric_limits<qint64>::max();
  qint64 last = std::numeric_limits<qint64>::min();
  for (Circuit circuit : kCircuits) {
    QList<QPointF> points;
    for (const FirstTryPoint& point : figures.firstTries) {
      if (point.circuit != circuit) continue;
      const qint64 at = point.checkedAt.toMSecsSinceEpoch();
      first = std::min(first, at);
      last = std::max(last, at);
      points.append(QPointF(static_cast<qreal>(at), point.score * 100));
    }
    if (points.isEmpty()) continue;
    auto* series = new QLineSeries;
    series->setName(CircuitTitle(circuit));
    series->setPen(QPen(CircuitColour(circuit), 2));
    series->setPointsVisible(true);  // a lone problem shows as a point
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(time);
    series->attachAxis(score);
  }

  if (first > last) {  // nothing to draw: a day around now, so the axis still reads
    last = QDateTime::currentMSecsSinceEpoch();
    first = last - 24LL * 3600 * 1000;
  }
  // A margin of a twentieth at each end, and at least half an hour, so no point sits on the
  // frame.
  const qint64 margin = std::max<qint64>((last - first) / 20, 30LL * 60 * 1000);
  time->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                 QDateTime::fromMSecsSinceEpoch(last + margin));
  const bool withinTwoDays = last - first <= 2LL * 24 * 3600 * 1000;
  time->setFormat(withinTwoDays ? QStringLiteral("d MMM hh:mm") : QStringLiteral("d MMM yyyy"));
  time->setTickCount(5);
  time->setTitleText(QStringLiteral("Checked"));
  return chart;
}

}  // namespace ohmira
