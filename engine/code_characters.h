// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/wording.h"

namespace ohmira {

// The characters every code of the program is written in: Crockford's base 32, digits and
// capitals without I, L, O and U, so that a code read aloud or copied by hand is unambiguous.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value of one typed character in any letter case, O read as 0 and I or L as 1; -1 when no
// code holds it.
int CodeDigitOf(char c);

// The sum over GF(32) of each digit times x to the power of its distance from the end. A whole
// code's sum is zero. A single change adds a nonzero term; swapping unequal neighbours d, e adds
// x^k (x + 1) (d + e), which is nonzero too, because x is neither 0 nor 1 and a field has no zero
// divisors. So every single replacement and every swap of neighbours is caught.
std::uint8_t CodeCheckSum(std::span<const std::uint8_t> digits);
// The check digit that, put after `data`, makes the sum zero.
std::uint8_t CodeCheckDigit(std::span<const std::uint8_t> data);

// The character at `at` as the learner sees it, for an error text: the whole UTF-8 sequence
// when it starts one.
std::string CodeCharacterAt(std::string_view text, std::size_t at);

// A code as it is written: each digit's character, with a hyphen before the digit at `hyphenAt`.
std::string CodeText(std::span<const std::uint8_t> digits, std::size_t hyphenAt);
// A long code as it is written: in groups of five characters with a hyphen between them.
std::string GroupedCodeText(std::span<const std::uint8_t> digits);

// Which code a text is read as, for the words that say why it is none.
enum class CodeKind { Problem, Assignment, Circuit };

// The digits of a typed code, read in any letter case with blanks and hyphens anywhere: at most
// `most` kept, `typed` counting all that were typed; or, for a character no code holds, why, in
// `words` ("A problem code never has the letter U in it. Check that letter.").
struct CodeDigits {
  std::vector<std::uint8_t> digits;
  std::size_t typed = 0;
  std::string error;
};
CodeDigits ReadCodeDigits(std::string_view text, std::size_t most, CodeKind kind,
                          const Wording& words = EnglishWording());

// What every code's reader says when its check character does not fit, marked in the
// catalogue's context "Codes".
inline constexpr char kCodeMistake[] = QT_TRANSLATE_NOOP(
    "Codes",
    "This code has a mistake: a letter or digit is wrong, or two are swapped. Check it against "
    "the code you were given.");

}  // namespace ohmira
