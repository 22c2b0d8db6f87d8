// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"
#include "numtext/number_settings.h"

namespace ohmira {

// Why a box holds the value it holds: one kind per box, decided once for each check by
// DiagnoseCheck. Every view renders it through the cause catalogue (engine/cause_catalogue.h) and
// every store keeps its key (CauseKey); nothing learns it back from words.
enum class CauseKind : std::uint8_t {
  None,
  // Typing slips: the number typed is not the number meant, and the number meant is right (or,
  // for a factor of ten, off only by where its decimal point or prefix went).
  InvisibleCharacter,  // an invisible character before or inside the number
  NoBreakSpace,        // a no-break space before the number ends the reading
  ThousandsSeparator,  // thousands separators, which the boxes do not read
  DecimalComma,        // a comma, or the settings' own decimal mark, for a decimal point
  UnreadPrefix,        // a unit prefix letter, which the boxes do not read, would make it right
  WrongPrefix,         // a prefix letter typed, and another one would be right (m for µ)
  ExponentSign,        // the power of ten lost its minus sign, or has one too many
  Expression,          // a sum typed into the box ("1/470"), read only up to its operator
  SignSlip,            // right but for its minus sign
  DecimalPoint,        // 10 or 100 times off, no exponent typed
  PrefixFactor,        // 1000 or a million times off, no exponent typed
  PowerOfTen,          // a power of ten off, with an exponent typed
  RoundedEarly,        // the right value rounded to one or two figures
  // Method.
  Misconception,  // a known wrong formula gives the value
  FollowsFrom,    // wrong, but right by a right formula from the learner's own earlier answers
  UnknownCause,   // kept by an earlier version under words no table maps to a kind
};

// The class of a cause, as the worked solution groups it and the history keeps it ("slip",
// "misconception", "follows"): a slip (a typing slip or reading trap) counts to the skill of
// typing numbers and prefixes, never to the physics of its box; a wrong box that follows from the
// learner's own earlier answers counts as right for its box's skill.
enum class CauseClass : std::uint8_t { None, Slip, Misconception, FollowsFrom, Unknown };
CauseClass ClassOf(CauseKind kind);

// A wrong value that no circuit of this kind can have, whatever the working.
enum class SenseKind : std::uint8_t {
  None,
  ResistanceNotPositive,  // a resistance of 0 or less
  Negative,               // a current, voltage or power below 0
  AboveSource,            // a resistor's voltage above the source's
  AboveTotalCurrent,      // a branch current above the total current
};

// One box's diagnosis, with every number its words quote.
struct BoxDiagnosis {
  std::size_t box = 0;    // marking order
  bool right = false;     // exactly the marking's verdict
  bool readable = false;  // the text holds a number (HoldsLeadingNumber)
  double read = 0;        // the value the marking read; may be infinite
  double expected = 0;    // the marking's expected value

  CauseKind kind = CauseKind::None;
  // Misconception: its stable id, as its key holds it ("worked-as-if-in-parallel").
  std::string_view misconception;
  // The resistor a misconception names by number (R3 left out of a sum: 3); 0 for none.
  int part = 0;
  // A factor slip: the typed value is 10 to this power times the right one (-3: a thousandth).
  int powerOfTen = 0;
  // Prefix slips: the letter typed (or spelt) and, for WrongPrefix, the one that would be right.
  std::string_view typedPrefix, meantPrefix;
  int figures = 0;  // RoundedEarly: the significant figures kept
  // FollowsFrom: the learner's wrong answers the right formula took (marking order), and the
  // formula, in symbols, that gives the typed value from them.
  std::vector<std::size_t> followsFrom;
  std::vector<double> followsValues;  // the learner's values of those boxes, in the same order
  std::string_view formula;
  // A slip that gives the typed value as well, told only as a second possibility beside a
  // formula error.
  CauseKind alsoKind = CauseKind::None;
  int alsoPowerOfTen = 0;

  // What the cause says: for a slip, the value the learner meant (the typed text mended); for a
  // misconception, the value its formula gives; for FollowsFrom, the value the formula gives
  // from the learner's answers. Every claimed cause has it in the marking's band of `read`, or
  // of `expected` for a slip.
  double causeValue = 0;
  // The learner's text as the words quote it (trimmed, invisible characters out, cut short),
  // the number read as the words quote it (full stop), and the text to type instead.
  std::string quoted;
  std::string readText;
  std::string typeAs;
  // Expression: the operator's text and the whole expression's value.
  std::string_view expressionOperator;
  double expressionValue = 0;
  // ThousandsSeparator and DecimalComma: several separators, a decimal mark to change as well,
  // the comma that may be either (both readings offered in words).
  bool several = false;
  bool alsoFullStop = false;
  bool invisibleBefore = false;  // InvisibleCharacter: before the number rather than in it
  // ThousandsSeparator and DecimalComma: "," for a comma that may be either, else empty.
  std::string separator;
  bool possibleSeparator = false;  // one separator that may group thousands or be the point
  std::string meant;               // a reading trap: the number meant, as the learner wrote it

  SenseKind sense = SenseKind::None;
  double senseLimit = 0;         // the value it may not pass (Vs, IT)
  std::string_view senseSymbol;  // "Vs", "IT", "It"
};

// Diagnoses every box of one check once: `typed` in marking order (a box past its end is blank
// and wrong). Verdicts are MarkAnswers' own.
std::vector<BoxDiagnosis> DiagnoseCheck(Circuit circuit, const Problem& problem,
                                        std::span<const std::string> typed,
                                        const NumberSettings& settings);

// Whether a known wrong formula explains the typed value: its value worked from the exact values,
// or else from the learner's own, lands in the band of the value read, and is not itself right
// (a wrong formula that gives the right value here teaches nothing). Then the misconception is
// the cause, with the value it gives. The exercises and own circuits share this one rule.
bool ClaimMisconception(BoxDiagnosis& diagnosis, double fromExact, double fromOwn,
                        std::string_view id, int part);

// The cause's key as the history keeps it and the exports write it; a file format, never
// worded: "misconception:worked-as-if-in-parallel", "slip:comma", "follows:RT", "" for none,
// "unknown" for an unknown cause.
std::string CauseKey(const BoxDiagnosis& diagnosis, Circuit circuit);

// The kind of a stored key, and for a misconception its id; an empty key is None, a key of no
// known kind UnknownCause.
struct ParsedCause {
  CauseKind kind = CauseKind::None;
  std::string misconception;  // the id, for a misconception
  std::string followsFrom;    // the box's symbol, for FollowsFrom ("" when not kept)
};
ParsedCause ParseCauseKey(std::string_view key);

}  // namespace ohmira
