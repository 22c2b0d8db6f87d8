// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/diagnosis.h"
#include "engine/problem.h"
#include "engine/wording.h"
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
// The words are in `words`.
std::string ReadAsHint(std::string_view typed, const NumberSettings& settings,
                       const Wording& words = EnglishWording());
// "Read as 13.73": what ReadAsHint says of a text that is its number alone.
std::string ReadAsText(std::string_view number, const Wording& words = EnglishWording());

// The slip that a checked box's text shows: a reading trap whose mending gives the right value
// (also on an answer right by luck), else, on a wrong answer, a unit prefix letter that would
// make it right, another prefix letter that would, or a sum typed into the box. Fills the kind and
// its numbers into `diagnosis` (whose `expected` is set) and says whether one was found; nothing
// where no mending gives a right value. A reading cut short (1,5 read as 1) holds no slip of the
// number meant: no slip of the value read may be claimed for it either. `found` is
// ScanLeadingNumber(typed).
enum class TextDiagnosis { None, Found, CutShort };
TextDiagnosis DiagnoseTypedText(std::string_view typed, const LeadingNumber& found,
                                const NumberSettings& settings, BoxDiagnosis& diagnosis);

// A slip of the number alone, on a wrong answer: its exponent's minus sign lost or one too many,
// or a power of ten off (DiagnoseFactorSlip). A wrong formula that gives the same value is the
// likelier cause: these are told beside one only as a second possibility.
bool DiagnoseNumberSlip(std::string_view typed, const LeadingNumber& found,
                        BoxDiagnosis& diagnosis);

// A wrong answer 10, 100, 1000 or a million times the right value, or that fraction of it: a
// power of ten typed wrong when `exponentTyped`, else the decimal point or the unit prefix.
bool DiagnoseFactorSlip(double answer, bool exponentTyped, BoxDiagnosis& diagnosis);

// A marked box edited since its check: the read-as hint of the new text, and on a second line
// what its colour, which stays until the next check, says.
std::string EditedAfterCheckHint(std::string_view typed, bool markedRight,
                                 const NumberSettings& settings,
                                 const Wording& words = EnglishWording());

}  // namespace ohmira
