// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/marking.h"

#include <algorithm>
#include <cstddef>

#include "numtext/number_text.h"
#include "numtext/picture_format.h"

namespace ohmira {

bool InBand(double answer, double expected) {
  return answer > expected * 0.97 && answer < expected * 1.03;
}

// One verdict per place of the longer span. A place that lacks either its answer text or its
// expected value cannot be checked and is marked wrong.
Marking MarkAnswers(std::span<const std::string> answers, std::span<const double> expected) {
  const std::size_t places = std::max(answers.size(), expected.size());
  Marking marking;
  marking.right.reserve(places);
  for (std::size_t i = 0; i < places; ++i) {
    const bool right = i < answers.size() && i < expected.size() &&
                       InBand(ReadLeadingNumber(answers[i]), expected[i]);
    marking.right.push_back(right);
    if (right) ++marking.count;
  }
  return marking;
}

std::string ScoreText(int count, int boxes, std::string_view picture,
                      const NumberSettings& settings, const Wording& words) {
  return Filled(
      words.Words("Score", QT_TRANSLATE_NOOP("Score", "Your Final Score is {score}")),
      {{"{score}", FormatByPicture(static_cast<double>(count) / boxes, picture, settings)}});
}

}  // namespace ohmira
