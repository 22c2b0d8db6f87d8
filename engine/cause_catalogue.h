// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/circuit.h"
#include "engine/diagnosis.h"
#include "engine/wording.h"
#include "numtext/number_settings.h"

namespace ohmira {

struct OwnProblem;

// The words of every cause, in one table keyed by the cause: what the learner reads after a
// check (the worked solution's "Why:" line, the box's tooltip and accessible description), what
// a teacher reads in a report, and what a quiz's feedback says. Rewording a row changes no key
// and nothing kept. Numbers are written with a full stop where they are to be typed, and in
// `settings` where they are read.

// The learner's words for a box's cause: "µ is not read: 31.43µ is read as 31.43; type it as
// 31.43E-6", "Right method: follows from your RT = 12.00 kΩ". Empty for none.
std::string CauseText(const BoxDiagnosis& diagnosis, Circuit circuit,
                      const NumberSettings& settings, const Wording& words = EnglishWording());

// Whether the cause's words already say what to type ("... type it as 31.43E-6"), so that a
// worked step gives no second "type it as" beside them.
bool CauseTellsTypeAs(const BoxDiagnosis& diagnosis);

// "This cannot be: a resistor's voltage is never more than the source's, Vs = 80.00 V"; empty
// for none.
std::string SenseText(const BoxDiagnosis& diagnosis, Circuit circuit,
                      const NumberSettings& settings, const Wording& words = EnglishWording());

// What a checked box's tooltip and accessible description say: "Right" or "Wrong", then the
// cause's words and the sense check, each on a line of its own.
std::string VerdictText(const BoxDiagnosis& diagnosis, Circuit circuit,
                        const NumberSettings& settings, const Wording& words = EnglishWording());

// What a stored cause key says to a teacher: "Parallel resistances added as if in series", "A
// comma in the number"; a key an earlier version wrote as the cause it meant (CurrentCauseKey);
// "Unknown cause" for a key no row knows. Empty for none and for a box that followed from
// earlier answers, which is no cause of its own.
std::string CauseLabel(std::string_view key, const Wording& words = EnglishWording());

// A misconception's words by its id, in the exercise (a quiz's feedback): empty for an unknown id.
std::string MisconceptionText(std::string_view id, Circuit circuit,
                              const Wording& words = EnglishWording());

// Every cause key a report may meet, with its label as marked (English; CauseLabel words it in
// a language): the slips, then each misconception.
struct CatalogueEntry {
  std::string_view key;
  std::string_view label;
};
std::span<const CatalogueEntry> CatalogueEntries();

// The same for a box of an own circuit (engine/own_circuit.h): its symbols, units and formulas
// are the problem's own, its misconceptions worded for any group.
std::string OwnCauseText(const BoxDiagnosis& diagnosis, const OwnProblem& problem,
                         const NumberSettings& settings, const Wording& words = EnglishWording());
std::string OwnSenseText(const BoxDiagnosis& diagnosis, const OwnProblem& problem,
                         const NumberSettings& settings, const Wording& words = EnglishWording());
std::string OwnVerdictText(const BoxDiagnosis& diagnosis, const OwnProblem& problem,
                           const NumberSettings& settings, const Wording& words = EnglishWording());

}  // namespace ohmira
