// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <span>

#include "engine/problem.h"
#include "exercises/exercise_description.h"
#include "numtext/number_settings.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace ohmira {

// What an exercise says beyond what it shows: the keys a screen-reader user needs, and the
// problem in few words.

// A given value as the problem says it: four significant figures and the unit ("692.0 kΩ"),
// where the box shows every digit.
QString SpokenGiven(const Problem& problem, GivenField field, const NumberSettings& settings);

// The problem's words with the drawn values in the place of {V1} and {R1} to {R5}, each to four
// figures with its unit; where the words have a place for it ({unit}) and every resistance is
// said with one unit, that unit is said once there (", in kΩ") and the values follow without it.
QString FilledProblemWords(QString words, const Problem& problem,
                           std::span<const GivenValueBox> givens, const NumberSettings& settings);

// The problem in words, kept on the schematic but not as its description, which a screen reader
// would read at each Tab past it.
void SetProblemWords(QWidget* schematic, const QString& words);
QString ProblemWords(const QWidget* schematic);

// The keys of an exercise window that the screen reader learns of: Ctrl+Return checks the
// answers from anywhere, Ctrl+Shift+P says the problem again (the schematic's name tells of it),
// and the last answer box in Tab order and the Check button tell of Ctrl+Return.
struct SpokenParts {
  QWidget* window;
  QPushButton* check;
  QWidget* schematic;
  QLineEdit* lastBox;
};
void AddSpeechKeys(const SpokenParts& parts);

// The sentence that ends a box's description, if any (for the Check key).
QString KeyNote(const QWidget* box);

// Said once, after a window's first check: every key of the exercise, so that none has to be
// found by chance.
QString KeysAfterFirstCheck();

// What Copy Code says: "Copied the code 42Y9-BPRVT".
QString CopiedCodeWords(const QString& code);

}  // namespace ohmira
