// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/levels.h"
#include "engine/own_circuit.h"
#include "engine/problem.h"
#include "engine/problem_code.h"
#include "engine/worked_solution.h"
#include "numtext/number_settings.h"

class QPainter;

namespace ohmira {

// Which exercises a class set draws: one of them, or the three in turn.
enum class ExerciseChoice { Series, Parallel, SeriesParallel, Mixed };

inline constexpr int kMaxClassSet = 200;
inline constexpr int kMaxPerLearner = 10;

// The paper a worksheet is laid out on.
enum class Paper { A4, Letter };
// The paper the user's locale measures in: US Letter where it measures in inches and feet (the
// US system), A4 elsewhere.
Paper DefaultPaper();
// "a4" or "letter"; nullopt for any other text.
std::optional<Paper> PaperFromKey(const QString& key);
QString PaperName(Paper paper);  // "A4", "US Letter"

// What a teacher chose for a worksheet or a quiz file.
struct ClassSetChoices {
  ExerciseChoice exercise = ExerciseChoice::Mixed;
  int count = 6;       // learners' sheets; ignored when names are given: one sheet each
  int perLearner = 1;  // problems on each learner's sheet
  std::uint64_t seed = 0;
  Level level = Level::Classic;
  std::vector<QString> names;  // one learner each, printed on their problem
  bool answers = true;         // with an answer key
  Paper paper = Paper::A4;
  // Own circuits in place of drawn problems: each learner's sheet holds these, in this order
  // (`exercise`, `level`, `seed` and `perLearner` then say nothing).
  std::vector<OwnSetting> circuits;
};

// One problem of a class set.
struct ClassSetProblem {
  ProblemCode code;
  Problem problem;
  // An own circuit's problem in place of `code` and `problem`; shared, as diagnoses and steps
  // point into it.
  std::shared_ptr<const OwnProblem> own;
  QString name;   // the learner it is for; empty when none
  int part = 1;   // which of the learner's problems, from 1
  int parts = 1;  // how many the learner has
};

// The code a sheet names a problem by: its problem code, or its circuit code (empty for a circuit
// whose typed values no code holds).
std::string ClassSetCodeText(const ClassSetProblem& item);
// The problem's circuit: "Series circuit", ..., "Own circuit".
QString ClassSetCircuitName(const ClassSetProblem& item);
// The level the problem was drawn at, or "Values given" for an own circuit's typed values.
QString ClassSetLevelTitle(const ClassSetProblem& item);
// What the whole set is: ExerciseChoiceName's, or "Own circuits".
QString ClassSetName(const ClassSetChoices& choices);

// The set's problems, each learner's in turn: the same choices always give the same problems, and
// no problem comes twice in one set.
std::vector<ClassSetProblem> DrawClassSet(const ClassSetChoices& choices);

// One answer of the key, in marking order.
struct KeyAnswer {
  std::string symbol;     // "RT"
  std::string name;       // "total resistance"
  QString title;          // the name in the interface's language
  std::string unit;       // "Ω"
  double value = 0;       // the marking's own expected value
  std::string valueText;  // four significant figures and the unit: "2.291 MΩ"
  // The range the marking takes as right, its edges to four significant figures rounded inward,
  // so that each printed edge is itself right: "2.222 MΩ" and "2.360 MΩ".
  std::string lowText, highText;
  double low = 0, high = 0;  // the printed edges' values
};
std::vector<KeyAnswer> AnswerKey(Circuit exercise, const Problem& problem,
                                 const NumberSettings& settings);
// An own circuit's asked boxes, in marking order.
std::vector<KeyAnswer> AnswerKey(const OwnProblem& problem, const NumberSettings& settings);

// The given values, the source first: "Vs = 24 V, the battery", "R1 = 523457 Ω", whole numbers as
// the window rounds them, with no thousands separators, so that they read as typed.
std::vector<std::string> GivenValueLines(Circuit exercise, const Problem& problem);
// An own circuit's: each given value, then each box shown with its value, to four significant
// figures: "R2 = 2.200 kΩ".
std::vector<std::string> GivenValueLines(const OwnProblem& problem);

// Where the drawing's label of the battery, V1, is also the name of an answer box, the sentence
// that tells the two apart; empty otherwise.
std::string SourceLabelNote(Circuit exercise);

// The results that the worked solution names on the way (R34, Rp), each with its formula: "R34 =
// R3 + R4". Empty for an exercise that has none.
std::vector<std::string> IntermediateLines(Circuit exercise, const Problem& problem,
                                           const NumberSettings& settings);

// Paints the exercise's schematic with its given values as the window shows them, its top-left
// corner at the painter's origin, in pixels at factor 1; returns the picture's size. The program
// hands this in, as it knows the windows.
// `settings` writes the given values, as a window in those settings does.
using PaintProblemPicture = std::function<QSize(QPainter& painter, const ClassSetProblem& item,
                                                const NumberSettings& settings)>;

// A class list: one learner a line, blank lines left out. False with `error` in plain words for
// a file that is missing, no text, or more than a class set holds.
// The native form takes the path as the file system's bytes. CR, LF and CRLF all end a line; a
// name has at most 80 characters.
bool ReadNamesFile(const QString& path, std::vector<QString>& names, QString& error);
bool ReadNamesFileNative(const QByteArray& nativePath, std::vector<QString>& names, QString& error);

// "series", "parallel", "series-parallel" or "mixed"; nullopt for any other text.
std::optional<ExerciseChoice> ExerciseChoiceFromKey(const QString& key);
QString ExerciseChoiceName(ExerciseChoice choice);  // "Series circuit", ..., "Mixed circuits"
QString LevelTitle(Level level);                    // "Classic"

}  // namespace ohmira
