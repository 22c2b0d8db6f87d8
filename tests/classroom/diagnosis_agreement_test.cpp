// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One truth about each box, wherever it is shown, kept or counted: checks of typical mistakes in
// many drawn problems go into a real history file, out through the answers export and into the
// class report, and every box's cause is the same there as in the check's own record, its tooltip,
// its speech form and its worked solution step.

#include <QDateTime>
#include <QTemporaryDir>
#include <array>
#include <charconv>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classroom/class_report.h"
#include "engine/cause_catalogue.h"
#include "engine/check_record.h"
#include "engine/diagnosis.h"
#include "engine/problem.h"
#include "engine/speech_text.h"
#include "engine/worked_solution.h"
#include "history/progress_store.h"

namespace ohmira {
namespace {

const NumberSettings kFullStop{};

std::string Text(double value) {
  std::array<char, 32> text;
  return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

// Right answers with mistakes of every kind: wrong formulas, a carried answer, unit letters, a
// factor of ten, a comma, a sum typed, a minus sign.
std::vector<std::string> Mistakes(Circuit circuit, const Problem& problem, std::mt19937& random) {
  const std::vector<double> exact = ExpectedValues(circuit, problem);
  std::vector<std::string> typed;
  for (const double value : exact) typed.push_back(Text(value));
  const std::vector<MisconceptionAnswer> wrong = MisconceptionAnswers(circuit, problem);
  for (std::size_t box = 0; box < typed.size(); ++box) {
    switch (random() % 9) {
      case 0:
        if (!wrong.empty()) {
          const MisconceptionAnswer& w = wrong[random() % wrong.size()];
          typed[w.markingIndex] = Text(w.value);
        }
        break;
      case 1:
        typed[box] = Text(exact[box] * 1000) + "m";
        break;
      case 2:
        typed[box] = Text(exact[box] * 10);
        break;
      case 3:
        typed[box] = "1/" + Text(1 / exact[box]);
        break;
      case 4:
        typed[box] = Text(-exact[box]);
        break;
      case 5:
        typed[box] = Text(exact[box] * 1.5);
        break;
      default:
        break;
    }
  }
  return typed;
}

TEST(DiagnosisAgreement, EveryViewKeepsAndCountsTheSameCause) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString history = folder.filePath(QStringLiteral("progress.sqlite"));
  const QString exported = folder.filePath(QStringLiteral("learner.csv"));
  std::vector<CheckRecord> checks;
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(history));
    std::mt19937 random(30);
    std::uniform_real_distribution<double> ohms(100, 1e6);
    const QDateTime start =
        QDateTime::fromString(QStringLiteral("2026-12-01T09:00:00Z"), Qt::ISODate);
    for (int i = 0; i < 60; ++i) {
      const Circuit circuit = static_cast<Circuit>(i % 3);
      const Problem problem{static_cast<std::int16_t>(3 + i % 119),
                            ohms(random),
                            ohms(random),
                            ohms(random),
                            ohms(random),
                            static_cast<float>(ohms(random))};
      const std::vector<std::string> typed = Mistakes(circuit, problem, random);
      CheckRecord check = MakeCheckRecord(circuit, problem, typed, kFullStop, "##0.0 %");
      check.problemKey = "agreement-" + std::to_string(i);
      ASSERT_TRUE(store.Record(check, start.addSecs(60 * i)));
      checks.push_back(std::move(check));
    }
  }
  QString error;
  ASSERT_TRUE(ExportAnswersFile(history, exported, error)) << error.toStdString();
  ClassResults results;
  ASSERT_TRUE(ReadClassResults(QStringList{exported}, results, error)) << error.toStdString();
  ASSERT_EQ(results.learners.size(), 1u);
  const std::vector<ReportProblem>& problems = results.learners[0].problems;
  ASSERT_EQ(problems.size(), checks.size());

  int causes = 0;
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const CheckRecord& check = checks[i];
    const std::vector<ReportBox>& reported = problems[i].first.answers;
    ASSERT_EQ(reported.size(), check.boxes.size()) << i;
    for (std::size_t box = 0; box < check.boxes.size(); ++box) {
      const BoxDiagnosis& cause = check.boxes[box].cause;
      const std::string key = CauseKey(cause, check.circuit);
      const std::string words = CauseText(cause, check.circuit, kFullStop);
      const std::string tooltip = VerdictText(cause, check.circuit, kFullStop);
      SCOPED_TRACE(std::to_string(i) + " " + std::string(Quantities(check.circuit)[box].symbol) +
                   " " + check.boxes[box].typed + ": " + key);
      // Kept and counted: the history's key, read back by the class report.
      EXPECT_EQ(reported[box].right, check.boxes[box].right);
      EXPECT_EQ(reported[box].cause, check.boxes[box].right ? std::string() : key);
      // Shown and heard: the tooltip and its speech form carry the cause's words.
      if (!words.empty()) {
        ++causes;
        EXPECT_NE(tooltip.find(words), std::string::npos);
        EXPECT_NE(SpeechText(tooltip).find(SpeechText(words)), std::string::npos);
      }
      // The worked solution's step says the same.
      for (const WorkedStep& step : check.worked.steps) {
        if (step.markingIndex != box) continue;
        EXPECT_EQ(step.diagnosisText, words);
        EXPECT_EQ(CauseKey(step.cause, check.circuit), key);
      }
      // A teacher reads the same cause as the learner was told, in a teacher's words.
      if (!check.boxes[box].right && ClassOf(cause.kind) != CauseClass::FollowsFrom &&
          cause.kind != CauseKind::None) {
        EXPECT_EQ(CauseLabel(reported[box].cause), CauseLabel(key));
        EXPECT_FALSE(CauseLabel(key).empty());
      }
    }
  }
  EXPECT_GT(causes, 300);
}

}  // namespace
}  // namespace ohmira
