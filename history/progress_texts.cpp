// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_texts.h"

#include <QCoreApplication>
#include <span>
#include <string>
#include <string_view>

#include "engine/cause_catalogue.h"
#include "numtext/picture_format.h"
#include "shell/qt_wording.h"

namespace ohmira {
namespace {

// A marked text of the progress texts in the interface's language.
QString Say(const char* source) { return QCoreApplication::translate("ProgressTexts", source); }

// A text marked in the core's catalogue (a circuit's or quantity's name), in the interface's
// language.
QString Catalogue(const char* context, std::string_view source) {
  // The view need not end in a zero byte, which translate() relies on, so it is copied into a
  // std::string first. That temporary lives until the whole expression is done, long enough for
  // the call.
  return QCoreApplication::translate(context, std::string(source).c_str());
}

// A quantity's name as a line starts with it: "Voltage across R3".
QString QuantityTitle(Circuit circuit, std::size_t markingIndex) {
  const std::span<const QuantityInfo> quantities = Quantities(circuit);
  // markingIndex counts from 0 and the shown number from 1: an index of 4 with no quantity behind
  // it becomes "box 5". The bounds check comes before the lookup, since a span does no checking of
  // its own.
  QString name = markingIndex < quantities.size()
                     ? Catalogue("Quantities", quantities[markingIndex].name)
                     : Say(QT_TRANSLATE_NOOP("ProgressTexts", "box %1")).arg(markingIndex + 1);
  // Capitalised after translation, so the catalogue needs only the form that WeakSpotText uses in
  // mid-sentence. An empty translation has no first letter to index.
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace

QString CircuitTitle(Circuit circuit) { return Catalogue("Circuits", CircuitName(circuit)); }

// The score is passed on as a fraction, not multiplied by 100 here: turning 0.725 into 72.5 is
// left to the picture's percent sign.
QString ScorePercentText(double score, const NumberSettings& settings) {
  return QString::fromStdString(FormatByPicture(score, "0.0 %", settings));
}

QString WeakSpotText(const WeakSpot& spot) {
  const std::span<const QuantityInfo> quantities = Quantities(spot.circuit);
  const QString quantity =
      spot.markingIndex < quantities.size()
          ? Catalogue("Quantities", quantities[spot.markingIndex].name)
          : Say(QT_TRANSLATE_NOOP("ProgressTexts", "box %1")).arg(spot.markingIndex + 1);
  // The two-string arg() fills %1 and %2 in one pass. Each later arg() takes the lowest marker
  // left, so right must come before tries, while a translation may put the markers in any order.
  return Say(QT_TRANSLATE_NOOP("ProgressTexts", "%1, %2: right at the first try in %3 of %4"))
      .arg(CircuitTitle(spot.circuit), quantity)
      .arg(spot.right)
      .arg(spot.tries);
}

// The order is shared with SummaryRows: a heading added or moved here needs the same change there.
QStringList SummaryHeadings() {
  return {Say(QT_TRANSLATE_NOOP("ProgressTexts", "Problems done")),
          Say(QT_TRANSLATE_NOOP("ProgressTexts", "Mean first try")),
          Say(QT_TRANSLATE_NOOP("ProgressTexts", "Mean of the last ten first tries")),
          Say(QT_TRANSLATE_NOOP("ProgressTexts", "Best first try"))};
}

std::vector<SummaryRow> SummaryRows(const ProgressFigures& figures,
                                    const NumberSettings& settings) {
  std::vector<SummaryRow> rows;
  for (const ExerciseFigures& exercise : figures.exercises) {
    // The own flag is tested first, so an own exercise's circuit is not used for its title. The
    // figures follow SummaryHeadings, and the window's chart description also picks them by
    // position (0, 1 and 3).
    rows.push_back(
        {exercise.own ? QStringLiteral("Own circuits") : CircuitTitle(exercise.circuit),
         {QString::number(exercise.problemsDone), ScorePercentText(exercise.meanFirstTry, settings),
          ScorePercentText(exercise.meanLastTenFirstTries, settings),
          ScorePercentText(exercise.bestFirstTry, settings)}});
  }
  return rows;
}

// Zero takes the plural, "0 checks".
QString ChecksText(int count) {
  return count == 1 ? Say(QT_TRANSLATE_NOOP("ProgressTexts", "1 check"))
                    : Say(QT_TRANSLATE_NOOP("ProgressTexts", "%1 checks")).arg(count);
}

QString PointsText(const std::vector<std::pair<Circuit, std::size_t>>& problemsPerPoint) {
  // Both flags start true and are only ever cleared. An empty list therefore leaves allOne true
  // and gets the first text, before front() is called outside the loop.
  bool allOne = true;
  bool allSame = true;
  for (const auto& [circuit, run] : problemsPerPoint) {
    allOne = allOne && run == 1;
    allSame = allSame && run == problemsPerPoint.front().second;
  }
  // Tested before allSame, because runs of 1 and 1 satisfy both and need the wording without
  // "mean".
  if (allOne)
    return Say(QT_TRANSLATE_NOOP("ProgressTexts", "Each point is the first try at one problem."));
  if (allSame)
    return Say(QT_TRANSLATE_NOOP(
                   "ProgressTexts",
                   "Each point is the mean of the first tries at %1 problems in a row."))
        .arg(problemsPerPoint.front().second);
  // Reached only when the runs differ: 4 for series and 1 for parallel give "4 for the series
  // circuit, 1 for the parallel circuit".
  QStringList runs;
  for (const auto& [circuit, run] : problemsPerPoint) {
    const char* each =
        circuit == Circuit::Series ? QT_TRANSLATE_NOOP("ProgressTexts", "%1 for the series circuit")
        : circuit == Circuit::Parallel
            ? QT_TRANSLATE_NOOP("ProgressTexts", "%1 for the parallel circuit")
            : QT_TRANSLATE_NOOP("ProgressTexts", "%1 for the series-parallel circuit");
    runs.append(Say(each).arg(run));
  }
  return Say(QT_TRANSLATE_NOOP(
                 "ProgressTexts",
                 "Each point is the mean of the first tries at several problems in a row: %1."))
      .arg(runs.join(QStringLiteral(", ")));
}

QString EmptyHistoryText() {
  return Say(QT_TRANSLATE_NOOP(
      "ProgressTexts",
      "No checks yet. Every \"Check Answers\" in an exercise is kept here: once you have "
      "checked a problem, its score shows in the summary and on a chart."));
}

QStringList WeakSpotLines(const ProgressFigures& figures) {
  QStringList lines;
  for (const CauseSpot& cause : figures.causes) lines.append(CauseLineText(cause));
  // Quantities are a fallback, never mixed with causes. With the last fallback below, the list
  // always has at least one line.
  if (lines.isEmpty())
    for (const WeakSpot& spot : figures.weakSpots) lines.append(WeakSpotText(spot));
  if (lines.isEmpty()) lines.append(NoWeakSpotsText());
  return lines;
}

QString NoWeakSpotsText() {
  // The "three" is fixed wording, not read from the figures, so it has to be kept in step with the
  // rule that picks the spots.
  return Say(QT_TRANSLATE_NOOP(
      "ProgressTexts",
      "No weak spots yet: a quantity is weighed here once you have answered it at the first try "
      "of three problems."));
}

QString CauseLineText(const CauseSpot& cause) {
  // For a quantity, count holds the first tries that were right; otherwise it holds the problems
  // in which the cause was found.
  if (cause.kind == CauseSpot::Kind::Quantity) {
    const char* line =
        cause.circuit == Circuit::Series
            ? QT_TRANSLATE_NOOP("ProgressTexts", "%1 (series): right at the first try in %2 of %3")
        : cause.circuit == Circuit::Parallel
            ? QT_TRANSLATE_NOOP("ProgressTexts",
                                "%1 (parallel): right at the first try in %2 of %3")
            : QT_TRANSLATE_NOOP("ProgressTexts",
                                "%1 (series-parallel): right at the first try in %2 of %3");
    return Say(line)
        .arg(QuantityTitle(cause.circuit, cause.markingIndex))
        .arg(cause.count)
        .arg(cause.of);
  }
  // The noun follows the total, not the count: "1 of 1 series problem", but "1 of 4 series
  // problems".
  const bool one = cause.of == 1;
  const char* line =
      cause.circuit == Circuit::Series
          ? (one ? QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 series problem")
                 : QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 series problems"))
      : cause.circuit == Circuit::Parallel
          ? (one ? QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 parallel problem")
                 : QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 parallel problems"))
          : (one ? QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 series-parallel problem")
                 : QT_TRANSLATE_NOOP("ProgressTexts", "%1: %2 of %3 series-parallel problems"));
  return Say(line)
      .arg(QString::fromStdString(CauseLabel(cause.key, QtWording())))
      .arg(cause.count)
      .arg(cause.of);
}

}  // namespace ohmira
