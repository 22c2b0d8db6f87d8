// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/problem_code.h"

#include <array>
#include <cstddef>

#include "engine/assignment_code.h"
#include "engine/code_characters.h"
#include "engine/levels.h"

namespace ohmira {
namespace {

constexpr std::size_t kDataChars = 8;  // 40 bits: version 3, exercise 2, level 3, seed 32
constexpr std::size_t kCodeChars = kDataChars + 1;

}  // namespace

ProblemCode ExampleProblemCode() {
  // Any real code serves; this one is a series problem at Classic.
  return {Circuit::Series, Level::Classic, 20260105};
}

bool DrawsR5(Circuit exercise) { return exercise == Circuit::Series; }

void DrawProblem(Problem& problem, const ProblemCode& code) {
  DrawProblem(problem, DrawsR5(code.exercise), code.level, code.seed);
}

std::string ProblemCodeText(const ProblemCode& code) {
  const std::uint64_t bits = (static_cast<std::uint64_t>(kDrawVersion) << 37) |
                             (static_cast<std::uint64_t>(code.exercise) << 35) |
                             (static_cast<std::uint64_t>(code.level) << 32) | code.seed;
  std::array<std::uint8_t, kCodeChars> digits{};
  for (std::size_t i = 0; i < kDataChars; ++i)
    digits[i] = static_cast<std::uint8_t>((bits >> (5 * (kDataChars - 1 - i))) & 31u);
  // The check digit c makes the sum zero: sum(data) * x + c = 0, and adding is its own inverse.
  digits[kDataChars] = CodeCheckDigit(std::span(digits).first(kDataChars));
  return CodeText(digits, 4);
}

ProblemCodeReading ReadProblemCode(std::string_view text, const Wording& words) {
  const auto say = [&words](const char* source) { return words.Words("Codes", source); };
  const CodeDigits read = ReadCodeDigits(text, kCodeChars, CodeKind::Problem, words);
  if (!read.error.empty()) return {std::nullopt, read.error};
  const std::size_t typed = read.typed;
  if (typed == 0)
    return {std::nullopt,
            Filled(say(QT_TRANSLATE_NOOP(
                       "Codes", "Type a problem code: nine letters and digits, such as {code}.")),
                   {{"{code}", ProblemCodeText(ExampleProblemCode())}})};
  if (typed != kCodeChars) {
    // The other kind of code, put in the wrong box.
    if (typed == kCodeChars + 1 && ReadAssignmentCode(text).assignment)
      return {std::nullopt, say(QT_TRANSLATE_NOOP("Codes",
                                                  "This is an assignment code, not a problem code: "
                                                  "open it with File, Open Assignment."))};
    return {std::nullopt,
            Filled(say(QT_TRANSLATE_NOOP("Codes",
                                         "A problem code has 9 letters and digits, but this has "
                                         "{count}. Check that none is missing or extra.")),
                   {{"{count}", typed > 99 ? say(QT_TRANSLATE_NOOP("Codes", "far more"))
                                           : std::to_string(typed)}})};
  }
  const std::span<const std::uint8_t> digits = read.digits;
  if (CodeCheckSum(digits) != 0) return {std::nullopt, say(kCodeMistake)};
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kDataChars; ++i) bits = (bits << 5) | digits[i];
  const auto version = static_cast<int>(bits >> 37);
  const auto exercise = static_cast<int>((bits >> 35) & 3u);
  const auto level = static_cast<int>((bits >> 32) & 7u);
  if (version != kDrawVersion || exercise > 2 || level > static_cast<int>(Level::Advanced)) {
    return {std::nullopt, say(QT_TRANSLATE_NOOP("Codes",
                                                "This code is not for this version of "
                                                "Ohmira: it may come from a newer one."))};
  }
  return {ProblemCode{static_cast<Circuit>(exercise), static_cast<Level>(level),
                      static_cast<std::uint32_t>(bits & 0xFFFFFFFFu)},
          {}};
}

}  // namespace ohmira
