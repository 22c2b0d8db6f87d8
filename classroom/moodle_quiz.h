// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <span>
#include <string>
#include <vector>

#include "classroom/class_set.h"
#include "engine/worked_solution.h"

namespace ohmira {

// A Moodle XML question file: one category named after the exercise and level, then one Cloze
// question per problem, whose text holds the schematic as an embedded PNG, the given values and
// one NUMERICAL sub-question per answer box (tolerance 3 % of the value, which Moodle takes as
// an absolute amount), with the worked solution as the general feedback.
QByteArray MoodleQuizXml(const std::vector<ClassSetProblem>& problems,
                         const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                         const NumberSettings& settings);

// One sub-question as written: "{1:NUMERICAL:=2291000:68730#...~%0%1530:45.9#...}": the right
// value first, then each known wrong answer at 0 % with what it teaches. Moodle takes the first
// answer that matches, so a wrong answer never shadows the right one.
std::string NumericalSubQuestion(double value, const std::string& feedback,
                                 std::span<const MisconceptionAnswer> wrong = {});

}  // namespace ohmira
