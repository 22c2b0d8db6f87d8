// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/code_characters.h"

namespace ohmira {
namespace {

// Multiplication in GF(32), modulo x^5 + x^2 + 1.
std::uint8_t Times(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (int bit = 0; bit < 5; ++bit) {
    if ((b >> bit) & 1u) product ^= a;
    a = static_cast<std::uint8_t>(a << 1);
    if (a & 0x20u) a ^= 0x25u;
  }
  return product;
}

}  // namespace

int CodeDigitOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O') return 0;
  if (c == 'I' || c == 'L') return 1;
  const std::size_t at = kCodeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::uint8_t CodeCheckSum(std::span<const std::uint8_t> digits) {
  std::uint8_t sum = 0;
  for (const std::uint8_t digit : digits) sum = static_cast<std::uint8_t>(Times(sum, 2) ^ digit);
  return sum;
}

std::uint8_t CodeCheckDigit(std::span<const std::uint8_t> data) {
  // sum(data) * x + c = 0, and adding is its own inverse.
  return Times(CodeCheckSum(data), 2);
}

std::string CodeCharacterAt(std::string_view text, std::size_t at) {
  std::size_t length = 1;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead >= 0xF0)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  return std::string(text.substr(at, length));
}

std::string CodeText(std::span<const std::uint8_t> digits, std::size_t hyphenAt) {
  std::string text;
  text.reserve(digits.size() + 1);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == hyphenAt) text += '-';
    text += kCodeAlphabet[digits[i] & 31u];
  }
  return text;
}

std::string GroupedCodeText(std::span<const std::uint8_t> digits) {
  std::string text;
  text.reserve(digits.size() + digits.size() / 5);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 5 == 0) text += '-';
    text += kCodeAlphabet[digits[i] & 31u];
  }
  return text;
}

namespace {

// Why a character makes a text no code of its kind: for the letter U, and for any other.
struct CodeKindWords {
  const char* letterU;
  const char* neverIn;
};

CodeKindWords WordsOf(CodeKind kind) {
  switch (kind) {
    case CodeKind::Problem:
      return {QT_TRANSLATE_NOOP("Codes",
                                "A problem code never has the letter U in it. Check that letter."),
              QT_TRANSLATE_NOOP("Codes",
                                "\"{character}\" is never in a problem code: a code has "
                                "only digits and letters.")};
    case CodeKind::Assignment:
      return {QT_TRANSLATE_NOOP(
                  "Codes", "An assignment code never has the letter U in it. Check that letter."),
              QT_TRANSLATE_NOOP("Codes",
                                "\"{character}\" is never in an assignment code: a code "
                                "has only digits and letters.")};
    case CodeKind::Circuit:
      break;
  }
  return {
      QT_TRANSLATE_NOOP("Codes", "A circuit code never has the letter U in it. Check that letter."),
      QT_TRANSLATE_NOOP("Codes",
                        "\"{character}\" is never in a circuit code: a code has "
                        "only digits and letters.")};
}

}  // namespace

CodeDigits ReadCodeDigits(std::string_view text, std::size_t most, CodeKind kind,
                          const Wording& words) {
  CodeDigits read;
  read.digits.reserve(most);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ' || c == '-' || c == '\t') continue;
    const int digit = CodeDigitOf(c);
    if (digit < 0) {
      const CodeKindWords said = WordsOf(kind);
      read.error = c == 'U' || c == 'u' ? words.Words("Codes", said.letterU)
                                        : Filled(words.Words("Codes", said.neverIn),
                                                 {{"{character}", CodeCharacterAt(text, at)}});
      return read;
    }
    ++read.typed;
    if (read.digits.size() < most) read.digits.push_back(static_cast<std::uint8_t>(digit));
  }
  return read;
}

}  // namespace ohmira
