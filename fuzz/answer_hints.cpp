// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer hints quote whatever a learner types or pastes. Under each of the number settings
// the locale runs use, the raw bytes and a text built from the pieces that make reading traps
// (separators, decimal marks, no-break spaces, invisible characters, prefixes, units) must never
// crash the hints, and:
// - a verdict says "Right" exactly when the reading is in the band: no hint changes the marking;
// - every tooltip stays short however long the text, and quotes no invisible format character
//   (a right-to-left override would turn the hint's own words around);
// - a trap named while typing is named after the check too, for any right value, and no unit
//   prefix or reciprocal slip in its place;
// - a number the hint tells the learner to type holds a full stop and no other separator, and
//   typing it walks into no further trap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer_hints.h"
#include "engine/marking.h"
#include "fuzz/fuzz_check.h"
#include "numtext/number_settings.h"
#include "numtext/number_text.h"

namespace {

using ohmira::NumberSettings;
using ohmira::fuzz::Bytes;

const std::array<NumberSettings, 4> kSettings = {
    NumberSettings{},
    NumberSettings{",", "."},
    NumberSettings{",", "\xE2\x80\xAF"},
    NumberSettings{"\xD9\xAB", "\xD9\xAC"},
};

constexpr std::array<std::string_view, 24> kPieces = {
    "1",
    "2",
    "0",
    "9",
    "123",
    "000",
    ".",
    ",",
    "-",
    " ",
    "e",
    "k",
    " V",
    "mA",
    "\xC2\xA0",
    "\xE2\x80\xAF",
    "\xD9\xAB",
    "\xD9\xAC",
    "\xE2\x80\x8E",
    "\xE2\x81\xA7",
    "\xEF\xBB\xBF",
    "&H",
    "%",
    "Ohms",
};

std::string Built(Bytes& bytes) {
  std::string text;
  for (std::size_t n = bytes.Next() % 16; n > 0; --n)
    text += kPieces[bytes.Next() % kPieces.size()];
  return text;
}

// The words after the learner's quoted text: what the hint itself says.
std::string_view Words(std::string_view hint) {
  const std::size_t colon = hint.rfind(": ");
  return colon == std::string_view::npos ? std::string_view() : hint.substr(colon);
}

// A trap that cuts the number short whatever was meant. (A single separator that may group
// thousands is named after a check only when it explains the verdict, and has no ": ".)
bool IsTrap(std::string_view hint) {
  const std::string_view words = Words(hint);
  return hint.starts_with("An invisible character") || hint.starts_with("A no-break space") ||
         words.find("leave out") != std::string_view::npos ||
         words.find("use a full stop") != std::string_view::npos;
}

void CheckSuggestions(std::string_view words, const NumberSettings& settings) {
  for (std::size_t open = words.find(" ("); open != std::string_view::npos;
       open = words.find(" (", open + 1)) {
    const std::size_t close = words.find(')', open);
    FUZZ_CHECK(close != std::string_view::npos);
    const std::string number(words.substr(open + 2, close - open - 2));
    FUZZ_CHECK_TEXT(number.find_first_not_of("+-0123456789.eEdD") == std::string::npos, number,
                    "digits, a full stop, an exponent");
    const std::string again = ohmira::ReadAsHint(number, settings);
    FUZZ_CHECK_TEXT(!IsTrap(again), again, "no trap in " + number);
  }
}

bool HoldsInvisible(std::string_view hint) {
  static constexpr std::string_view kInvisibles[] = {
      "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA", "\xE2\x80\xAB",
      "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE", "\xE2\x81\xA6",
      "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9", "\xEF\xBB\xBF"};
  for (std::string_view invisible : kInvisibles)
    if (hint.find(invisible) != std::string_view::npos) return true;
  return false;
}

// `reciprocalSum`, when given, is the value read, so that a reciprocal slip is there to claim.
void CheckHints(std::string_view typed, double expected, bool reciprocal,
                const NumberSettings& settings) {
  constexpr std::size_t kLongest = 400;
  const double read = ohmira::ReadLeadingNumber(typed);
  const std::optional<double> reciprocalSum =
      reciprocal ? std::optional<double>(read) : std::nullopt;
  const std::string reading = ohmira::ReadAsHint(typed, settings);
  FUZZ_CHECK_TEXT(reading.size() <= kLongest, reading, "a short hint");
  FUZZ_CHECK_TEXT(!HoldsInvisible(reading), reading, "no invisible character");
  const bool right = ohmira::InBand(read, expected);
  const std::string verdict = ohmira::VerdictHint(typed, expected, reciprocalSum, settings);
  FUZZ_CHECK_TEXT(verdict.size() <= kLongest, verdict, "a short verdict");
  FUZZ_CHECK_TEXT(!HoldsInvisible(verdict), verdict, "no invisible character");
  FUZZ_CHECK_TEXT(verdict.starts_with(right ? "Right" : "Wrong"), verdict,
                  right ? "Right" : "Wrong");
  if (IsTrap(reading)) {
    const std::string checked = ohmira::CheckedHint(typed, expected, reciprocalSum, settings);
    FUZZ_CHECK_TEXT(checked == reading, checked, reading);
  }
  CheckSuggestions(Words(reading), settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block of exactly the input's size, so a read past the text's end is an overflow.
  const auto copy = std::make_unique<char[]>(size);
  if (size != 0) std::memcpy(copy.get(), data, size);
  const std::string_view raw(copy.get(), size);
  Bytes bytes(data, size);
  const std::string built = Built(bytes);
  // The right value: the one read, a slip away from it (1.239 under a decimal comma is a
  // thousandth of 1239), or any other.
  const double read = ohmira::ReadLeadingNumber(built);
  constexpr std::array<double, 6> kFactors = {1, 1000, 1e-3, 1e6, 1e-6, 1.02};
  const std::uint8_t pick = bytes.Next();
  const double expected =
      pick < 192 ? read * kFactors[pick % kFactors.size()] : bytes.Raw<double>();
  const bool reciprocal = (pick & 1) != 0;
  for (const NumberSettings& settings : kSettings) {
    CheckHints(raw, expected, reciprocal, settings);
    CheckHints(built, expected, reciprocal, settings);
  }
  return 0;
}
