// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/exercise_speech.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "numtext/quantity_text.h"
#include "shell/announcer.h"
#include "shell/qt_wording.h"
#include "shell/spoken_keys.h"

namespace ohmira {

namespace {

constexpr char kProblemWords[] = "ohmiraProblemWords";
constexpr char kKeyNote[] = "ohmiraKeyNote";

}  // namespace

QString SpokenGiven(const Problem& problem, GivenField field, const NumberSettings& settings) {
  const char* ohms = "\u03A9";
  switch (field) {
    case GivenField::SourceV:  // a whole number of volts, said as it is
      return QString::fromStdString(VoltsText(problem.SourceV, settings, QtWording()));
    case GivenField::R1:
      return QString::fromStdString(QuantityText(problem.R1, ohms, settings));
    case GivenField::R2:
      return QString::fromStdString(QuantityText(problem.R2, ohms, settings));
    case GivenField::R3:
      return QString::fromStdString(QuantityText(problem.R3, ohms, settings));
    case GivenField::R4:
      return QString::fromStdString(QuantityText(problem.R4, ohms, settings));
    case GivenField::R5:
      return QString::fromStdString(QuantityText(problem.R5, ohms, settings));
  }
  return QString();
}

QString FilledProblemWords(QString words, const Problem& problem,
                           std::span<const GivenValueBox> givens, const NumberSettings& settings) {
  struct Filled {
    QString placeholder, number, unit;
  };
  std::vector<Filled> filled;
  QString shared;
  bool oneUnit = words.contains(QLatin1String("{unit}"));
  for (const GivenValueBox& given : givens) {
    const QString said = SpokenGiven(problem, given.field, settings);
    const qsizetype space = said.lastIndexOf(QLatin1Char(' '));
    Filled value{QString::fromLatin1(GivenPlaceholder(given.field)), said, QString()};
    if (given.field != GivenField::SourceV && space > 0) {
      value.number = said.left(space);
      value.unit = said.mid(space + 1);
      if (shared.isEmpty()) shared = value.unit;
      oneUnit = oneUnit && value.unit == shared;
    }
    filled.push_back(value);
  }
  oneUnit = oneUnit && !shared.isEmpty();
  for (const Filled& value : filled)
    words.replace(value.placeholder, oneUnit || value.unit.isEmpty()
                                         ? value.number
                                         : value.number + QLatin1Char(' ') + value.unit);
  words.replace(
      QLatin1String("{unit}"),
      oneUnit ? QCoreApplication::translate("ExerciseSpeech", ", in %1").arg(shared) : QString());
  return words;
}

void SetProblemWords(QWidget* schematic, const QString& words) {
  schematic->setProperty(kProblemWords, words);
}

QString ProblemWords(const QWidget* schematic) {
  return schematic->property(kProblemWords).toString();
}

void AddSpeechKeys(const SpokenParts& parts) {
  auto* check = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), parts.window);
  QObject::connect(check, &QShortcut::activated, parts.check, &QPushButton::click);
  // The keypad's Enter too, which the same finger finds.
  auto* checkEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), parts.window);
  QObject::connect(checkEnter, &QShortcut::activated, parts.check, &QPushButton::click);

  auto* problem = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), parts.window);
  QWidget* schematic = parts.schematic;
  QObject::connect(problem, &QShortcut::activated, schematic,
                   [schematic] { Announcer::Of(schematic).Announce(ProblemWords(schematic)); });

  // Told where the boxes end, where the learner would otherwise Tab on to the button.
  parts.lastBox->setProperty(kKeyNote,
                             QCoreApplication::translate("ExerciseSpeech", "Ctrl Return checks."));
  if (parts.lastBox->accessibleDescription().isEmpty())
    parts.lastBox->setAccessibleDescription(KeyNote(parts.lastBox));
}

QString KeyNote(const QWidget* box) { return box->property(kKeyNote).toString(); }

QString KeysAfterFirstCheck() { return ExerciseKeysSaid(); }

QString CopiedCodeWords(const QString& code) {
  return QCoreApplication::translate("ExerciseSpeech", "Copied the code %1").arg(code);
}

}  // namespace ohmira
