// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/wording.h"
#include "numtext/number_settings.h"

namespace ohmira {

// True when answer lies strictly inside expected x 0.97 .. expected x 1.03.
bool InBand(double answer, double expected);

struct Marking {
  std::vector<bool> right;  // one verdict per answer, in marking order
  int count = 0;
};

// Reads every answer with ReadLeadingNumber and marks it against its expected value.
Marking MarkAnswers(std::span<const std::string> answers, std::span<const double> expected);

// "Your Final Score is " and count / boxes by the score picture, the words in `words`. A check's
// record keeps it in English, as the history stores it; the window shows it in its language.
std::string ScoreText(int count, int boxes, std::string_view picture, const NumberSettings&,
                      const Wording& words = EnglishWording());

}  // namespace ohmira
