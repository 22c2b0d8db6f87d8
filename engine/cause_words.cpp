// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cause_words.h"

#include <array>

#include "engine/circuit.h"
#include "engine/worked_solution.h"

namespace ohmira {

namespace {

constexpr SlipKind kSlipKinds[] = {
    {"is not read", "slip:unread-letter", "A unit letter the boxes do not read"},
    {"power of ten has", "slip:exponent-sign", "A minus sign lost or added in the power of ten"},
    {"exponent", "slip:exponent-sign", "A minus sign lost or added in the power of ten"},
    {"check the power of ten", "slip:power-of-ten", "A power of ten typed wrong"},
    {"decimal point", "slip:decimal-point", "The decimal point in the wrong place"},
    {"prefix", "slip:prefix", "A unit prefix slip"},
    {"comma", "slip:comma", "A comma in the number"},
    {"reciprocal", "slip:reciprocal", "One over the right value"},
    {"1 /", "slip:reciprocal", "One over the right value"},
};

constexpr Circuit kCircuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};

constexpr std::string_view kMisconception = "misconception:";
constexpr std::string_view kSlip = "slip:";
constexpr std::string_view kFollows = "follows";

bool IsLetterOrDigit(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string CauseSlug(std::string_view text) {
  std::string slug;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (IsLetterOrDigit(u)) {
      slug += static_cast<char>(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug;
}

std::span<const SlipKind> SlipKinds() { return kSlipKinds; }

std::string CauseWords(std::string_view key) {
  if (key.substr(0, kFollows.size()) == kFollows) return {};
  if (key.substr(0, kSlip.size()) == kSlip) {
    for (const SlipKind& slip : kSlipKinds)
      if (slip.key == key) return std::string(slip.text);
    if (key == "slip:other") return "Another slip in typing a number";
  }
  if (key.substr(0, kMisconception.size()) == kMisconception) {
    const std::string_view slug = key.substr(kMisconception.size());
    for (const Circuit circuit : kCircuits) {
      for (const std::string_view message : MisconceptionMessages(circuit)) {
        const std::string_view head = message.substr(0, message.find(':'));
        if (CauseSlug(head) == slug) return std::string(head);
      }
      // A misconception with no words of its own is kept by its box's name.
      for (const QuantityInfo& quantity : Quantities(circuit))
        if (quantity.symbol == slug) return "A wrong formula for " + std::string(slug);
    }
  }
  return std::string(key);
}

}  // namespace ohmira
