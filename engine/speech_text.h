// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/wording.h"
#include "engine/worked_solution.h"
#include "numtext/number_settings.h"

namespace ohmira {

// What a speech engine should be given for a text shown on screen (UTF-8), so that it reads it
// as a learner would say it: units and their prefixes after a number in words ("526.9 kΩ" as
// "526.9 kilo-ohms", "218.3 µA" as "218.3 microamps"), "×" as "times", "−" and a minus before a
// number as "minus", "/" after a number, a symbol or a bracket as "over", a per cent sign after
// a number as "percent", E notation as "46.98 times ten to the minus 6", and the circuit's
// symbols spelled letter by letter ("RT" as "R T", "IR1" as "I R 1", "Vs" as "V s") so that they
// are not read as words, the program's codes character by character ("40MW-ZAW57" as "4, 0, M,
// W; Z, A, W, 5, 7"). Everything else is left as it is. The words are in `words`.
std::string SpeechText(std::string_view visible, const Wording& words = EnglishWording());

// A calculator readout as it is said: as shown up to four significant figures; past them
// "about" and the value rounded to four, every figure before the separator kept and the notation
// as shown ("1.81742455794934E-05" as "about 1.817E-05", "123456.789" as "about 123457"), so that
// a learner hears once the figures an answer needs, the readout keeping all of them. A text that
// is not a number ("Error") is said as shown. The words are in `words`; SpeechText gives the
// speech form of the result, as of every announcement.
std::string ReadoutSaid(std::string_view readout, const NumberSettings& settings,
                        const Wording& words = EnglishWording());

// What a check tells a learner who cannot see the colours: the score in words, the wrong boxes by
// their symbols (as their boxes are named) in working order, and how many of them follow from
// earlier answers: "76.9 percent right. Wrong: RT; V3; I5. 2 more follow from your earlier
// answers." The percentage has the settings' decimal separator; the words are in `words`.
std::string CheckAnnouncement(const WorkedSolution& solution, const NumberSettings& settings,
                              const Wording& words = EnglishWording());

}  // namespace ohmira
