// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <vector>

#include "classroom/class_set.h"

namespace ohmira {

// A worksheet as a PDF: each problem on a page of its own (its code, the learner's name when
// there is one, the schematic with its given values, a table of the answer boxes to fill in),
// then, when asked for, the answer key on pages of its own.
QByteArray WorksheetPdf(const std::vector<ClassSetProblem>& problems,
                        const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                        const NumberSettings& settings);

}  // namespace ohmira
