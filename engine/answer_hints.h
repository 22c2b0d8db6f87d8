// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/problem.h"
#include "numtext/number_settings.h"
#include "numtext/number_text.h"

namespace ohmira {

// Hints that teach from an answer box, in words, so that nothing rests on the marking colours
// alone. Every number in them is written with a full stop, as the answer boxes read it.

// What a typed answer will be marked by: "Read as 0.0025", or the trap that makes the number
// read differ from the one meant: an invisible character before or inside the number, a
// no-break space before it, thousands separators (as `settings` group them, or full stops,
// commas or no-break spaces between groups of three), a decimal mark other than the full stop (a
// comma under every setting, and the settings' own), a unit prefix letter, no number at all. A
// single separator that may group thousands or be the decimal point is named as a possibility.
std::string ReadAsHint(std::string_view typed, const NumberSettings& settings);

// The slip that puts a wrong answer a power of ten away from the expected value (10, 100, 1000
// or a million times, or that fraction of it), or, given `reciprocalSum`, the total resistance
// typed as the sum of the reciprocals. Empty for a right answer and for a wrong one that fits no
// slip. The right value itself is never told.
std::string SlipHint(double answer, double expected,
                     std::optional<double> reciprocalSum = std::nullopt);

// What a checked box's second line says, and the value it claims: every diagnosis is true, so
// the typed text mended as it says reads as a value in the band of the expected one.
struct CheckedDiagnosis {
  enum class Kind {
    None,
    ReadingTrap,   // a separator, decimal mark, invisible character or no-break space
    PrefixLetter,  // a unit prefix letter, which the boxes do not read, would make it right
    ExponentSign,  // the power of ten lost its minus sign, or has one too many
    Reciprocal,    // 1 divided by the total resistance (the value claimed is 1 divided by it)
    Factor,        // a power of ten off: the decimal point, a unit prefix or the exponent
  };
  Kind kind = Kind::None;
  std::string words;
  double mended = 0;  // the typed text as the words would have it
};

// The diagnosis of a checked box: the reading trap whose mending gives the right value (also on
// an answer right by luck), else, on a wrong answer, a unit prefix letter that would, a turned
// exponent sign, the reciprocal, a power of ten. Nothing where no mending gives a right value.
CheckedDiagnosis DiagnoseCheckedAnswer(std::string_view typed, double expected,
                                       std::optional<double> reciprocalSum,
                                       const NumberSettings& settings);
// The same, with the text's scan made already: `found` is ScanLeadingNumber(typed).
CheckedDiagnosis DiagnoseCheckedAnswer(std::string_view typed, const LeadingNumber& found,
                                       double expected, std::optional<double> reciprocalSum,
                                       const NumberSettings& settings);

// DiagnoseCheckedAnswer's words.
std::string CheckedHint(std::string_view typed, double expected,
                        std::optional<double> reciprocalSum, const NumberSettings& settings);

// A checked box's verdict: "Right" or "Wrong", and the checked hint on a second line.
std::string VerdictHint(std::string_view typed, double expected,
                        std::optional<double> reciprocalSum, const NumberSettings& settings);

// A marked box edited since its check: the read-as hint of the new text, and on a second line
// what its colour, which stays until the next check, says.
std::string EditedAfterCheckHint(std::string_view typed, bool markedRight,
                                 const NumberSettings& settings);

// 1/R1 + 1/R2 + 1/R3 + 1/R4: the parallel total resistance without its last step.
double ReciprocalSum(const Problem& problem);

}  // namespace ohmira
