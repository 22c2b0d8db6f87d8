// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/own_circuit.h"
#include "engine/wording.h"
#include "exercises/exercise_description.h"
#include "exercises/own_schematic.h"
#include "numtext/number_settings.h"

namespace ohmira {

// The exercise window's description of an own circuit, made at run time from its problem: the
// schematic with the given values in their boxes, and a table of every asked and shown box (the
// whole circuit's row first, then a row per resistor: its voltage, current and power). It owns
// everything the description points into, so it lives as long as the window built from it.
class OwnExercise {
 public:
  // `labelWidth` measures a schematic label, `boxTextWidth` a given-value box's text.
  // Its captions and spoken names are in `words`' language.
  OwnExercise(OwnProblem problem, const NumberSettings& settings, const TextWidth& labelWidth,
              const TextWidth& boxTextWidth, const Wording& words = EnglishWording());
  OwnExercise(const OwnExercise&) = delete;
  OwnExercise& operator=(const OwnExercise&) = delete;

  const ExerciseDescription& Description() const { return description_; }
  const OwnProblem& Problem() const { return problem_; }
  const OwnDrawing& Drawing() const { return drawing_; }
  // Takes the captions, spoken names and value texts of the same problem worded in another
  // language, in place: the description keeps pointing at the same rows.
  void TakeWordsOf(const OwnExercise& other);

 private:
  const char* Keep(std::string text);

  OwnProblem problem_;
  OwnDrawing drawing_;
  std::deque<std::string> texts_;  // every name and caption the description points to
  std::vector<ControlRow> controls_;
  std::vector<const char*> tabOrder_;
  std::vector<const char*> markingOrder_;
  std::vector<GivenValueBox> givens_;
  ExerciseDescription description_{};
};

// The description for the screen: labels measured in the schematic's face, given values in the
// face their boxes show them in.
std::unique_ptr<OwnExercise> OwnExerciseOnScreen(const OwnProblem& problem,
                                                 const NumberSettings& settings);

}  // namespace ohmira
