// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_texts.h"

#include <span>
#include <string>
#include <string_view>

#include "numtext/picture_format.h"

namespace ohmira {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString CircuitTitle(Circuit circuit) { return FromView(CircuitName(circuit)); }

QString ScorePercentText(double score, const NumberSettings& settings) {
  return QString::fromStdString(FormatByPicture(score, "0.0 %", settings));
}

QString WeakSpotText(const WeakSpot& spot) {
  const std::span<const QuantityInfo> quantities = Quantities(spot.circuit);
  const QString quantity = spot.markingIndex < quantities.size()
                               ? FromView(quantities[spot.markingIndex].name)
                               : QStringLiteral("box %1").arg(spot.markingIndex + 1);
  return QStringLiteral("%1, %2: right at the first try in %3 of %4")
      .arg(CircuitTitle(spot.circuit), quantity)
      .arg(spot.right)
      .arg(spot.tries);
}

QStringList SummaryHeadings() {
  return {QStringLiteral("Problems done"), QStringLiteral("Mean first try"),
          QStringLiteral("Mean of the last ten first tries"), QStringLiteral("Best first try")};
}

std::vector<SummaryRow> SummaryRows(const ProgressFigures& figures,
                                    const NumberSettings& settings) {
  std::vector<SummaryRow> rows;
  for (const ExerciseFigures& exercise : figures.exercises) {
    rows.push_back(
        {exercise.own ? QStringLiteral("Own circuits") : CircuitTitle(exercise.circuit),
         {QString::number(exercise.problemsDone), ScorePercentText(exercise.meanFirstTry, settings),
          ScorePercentText(exercise.meanLastTenFirstTries, settings),
          ScorePercentText(exercise.bestFirstTry, settings)}});
  }
  return rows;
}

QString ChecksText(int count) {
  return count == 1 ? QStringLiteral("1 check") : QStringLiteral("%1 checks").arg(count);
}

QString PointsText(const std::vector<std::pair<Circuit, std::size_t>>& problemsPerPoint) {
  bool allOne = true;
  bool allSame = true;
  for (const auto& [circuit, run] : problemsPerPoint) {
    allOne = allOne && run == 1;
    allSame = allSame && run == problemsPerPoint.front().second;
  }
  if (allOne) return QStringLiteral("Each point is the first try at one problem.");
  if (allSame)
    return QStringLiteral("Each point is the mean of the first tries at %1 problems in a row.")
        .arg(problemsPerPoint.front().second);
  QStringList runs;
  for (const auto& [circuit, run] : problemsPerPoint)
    runs.append(QStringLiteral("%1 for the %2").arg(run).arg(CircuitTitle(circuit).toLower()));
  return QStringLiteral(
             "Each point is the mean of the first tries at several problems in a row: "
             "%1.")
      .arg(runs.join(QStringLiteral(", ")));
}

QString EmptyHistoryText() {
  return QStringLiteral(
      "No checks yet. Every \"Check Answers\" in an exercise is kept here: once you have "
      "checked a problem, its score shows in the summary and on a chart.");
}

QStringList WeakSpotLines(const ProgressFigures& figures) {
  QStringList lines;
  for (const CauseSpot& cause : figures.causes)
    lines.append(QString::fromStdString(CauseLine(cause)));
  if (lines.isEmpty())
    for (const WeakSpot& spot : figures.weakSpots) lines.append(WeakSpotText(spot));
  if (lines.isEmpty()) lines.append(NoWeakSpotsText());
  return lines;
}

QString NoWeakSpotsText() {
  return QStringLiteral(
      "No weak spots yet: a quantity is weighed here once you have answered it at the first try "
      "of three problems.");
}

}  // namespace ohmira
