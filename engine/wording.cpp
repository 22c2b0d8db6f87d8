// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/wording.h"

namespace ohmira {

std::string Wording::Words(const char* /*context*/, const char* source) const { return source; }

const Wording& EnglishWording() {
  static const Wording english;
  return english;
}

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A voltage's code symbol: V with what it is the voltage of (the source, the total, a resistor
// or a branch by number). V alone is the unit.
bool IsVoltageSymbol(std::string_view symbol) {
  if (symbol.size() < 2 || symbol[0] != 'V') return false;
  const std::string_view of = symbol.substr(1);
  return of == "s" || of == "T" || of == "t" || AllDigits(of) ||
         (of[0] == 'R' && AllDigits(of.substr(1)));
}

}  // namespace

std::string VoltageLetter(const Wording& words) {
  //: The letter that a voltage's symbol starts with, as schools in this language write it
  //: (Vs, VR1, V3): U in German and French.
  static constexpr char kVoltage[] = QT_TRANSLATE_NOOP("Symbols", "V");
  return words.Words("Symbols", kVoltage);
}

std::string ShownSymbol(std::string_view symbol, const Wording& words) {
  // The ground's label is a word, which schools write in their own language.
  if (symbol == "Gnd") return words.Words("Symbols", QT_TRANSLATE_NOOP("Symbols", "Gnd"));
  if (!IsVoltageSymbol(symbol)) return std::string(symbol);
  return VoltageLetter(words) + std::string(symbol.substr(1));
}

void AppendShownSymbols(std::string& shown, std::string_view formula,
                        std::string_view voltageLetter) {
  if (voltageLetter == "V") {  // the code symbols themselves
    shown += formula;
    return;
  }
  for (std::size_t at = 0; at < formula.size();) {
    // Each run of letters and digits is taken whole: a symbol, a unit or a number.
    if (!IsAsciiAlnum(formula[at])) {
      shown += formula[at++];
      continue;
    }
    std::size_t end = at;
    while (end < formula.size() && IsAsciiAlnum(formula[end])) ++end;
    const std::string_view run = formula.substr(at, end - at);
    if (IsVoltageSymbol(run)) {
      shown.append(voltageLetter).append(run.substr(1));
    } else {
      shown += run;
    }
    at = end;
  }
}

std::string ShownSymbols(std::string_view formula, const Wording& words) {
  std::string shown;
  shown.reserve(formula.size());
  AppendShownSymbols(shown, formula, VoltageLetter(words));
  return shown;
}

std::string Filled(std::string_view text, std::span<const FilledValue> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const FilledValue* found = nullptr;
    if (text[at] == '{')
      for (const FilledValue& value : values)
        if (text.substr(at, value.first.size()) == value.first) found = &value;
    if (found != nullptr) {
      filled += found->second;
      at += found->first.size();
    } else {
      filled += text[at++];
    }
  }
  return filled;
}

}  // namespace ohmira
