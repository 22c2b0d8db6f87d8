// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The core's words are English texts marked for lupdate with QT_TRANSLATE_NOOP(context, text),
// the same marks the windows use, so that they are in the same translation files. Without Qt
// the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace ohmira {

// How the core's sentences come into the interface's language: each sentence is put together
// from a marked English text, asked of the Wording and then filled with its arguments
// ("{value}", "{symbol}"), so a translation can put the arguments where its grammar wants them.
// The window layer's Wording asks Qt's translators; English is the marked text itself. A
// Wording travels as an argument, as NumberSettings does. Facts are never read back from a
// sentence: every record stays data.
class Wording {
 public:
  virtual ~Wording() = default;
  // The marked text `source` of `context` in the interface's language.
  virtual std::string Words(const char* context, const char* source) const;
};

// The texts as marked: the specified English.
const Wording& EnglishWording();

// A circuit's symbol as a person reads it in the interface's language. The tables, the records
// and the files name every quantity by its code symbol ("Vs", "VR1", "V3", "RT"); schools write
// a voltage with the letter the catalogue gives (U in German and French), so that the drawing,
// the formulas, the diagnoses and the speech agree. The ground's label "Gnd" is the language's
// word for it. Every other symbol is as it is.
std::string ShownSymbol(std::string_view symbol, const Wording& words);
// A formula's text, made of code symbols, operators and numbers with their units ("I = Vs / RT",
// "VR1 = 0.1 A × 500 Ω"), with each symbol as ShownSymbol writes it; a unit stays as it is.
std::string ShownSymbols(std::string_view formula, const Wording& words);
// The letter a voltage's symbol starts with in the language ("V", "U"), asked once, and the
// formula's text appended to `shown` with it: for a text put together from many pieces.
std::string VoltageLetter(const Wording& words);
void AppendShownSymbols(std::string& shown, std::string_view formula,
                        std::string_view voltageLetter);

// `text` with each {name} replaced by its value, in one pass: a value is never read again, so a
// learner's typed text that holds a brace is shown as typed.
using FilledValue = std::pair<std::string_view, std::string_view>;
std::string Filled(std::string_view text, std::span<const FilledValue> values);
inline std::string Filled(std::string_view text, std::initializer_list<FilledValue> values) {
  return Filled(text, std::span<const FilledValue>(values.begin(), values.size()));
}

}  // namespace ohmira
