// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence of calculator keys. The first byte picks the number settings, every further byte
// is one key: a digit, the decimal key, one of the five operators, %, C or CE. After every key
// the engine must still stand: the readout holds a number text that ParseNumberStrict reads (or
// the lone minus sign that begins a negative number), never a thousands separator, C and CE
// leave the cleared readout, and the only messages are the engine's own.

#include <array>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculator_engine.h"
#include "fuzz/fuzz_check.h"
#include "numtext/number_settings.h"
#include "numtext/number_text.h"

namespace {

using ohmira::CalculatorEngine;
using ohmira::NumberSettings;

const std::array<NumberSettings, 3> kSettings = {
    NumberSettings{".", ","}, NumberSettings{",", "."},
    NumberSettings{"\xD9\xAB", "\xD9\xAC"}};  // U+066B and U+066C

constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                      "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 5> kOperators = {"/", "+", "X", "-", "="};

// The operand count, where the engine shows it: never above two.
template <typename Engine>
void CheckOperandCount(const Engine& engine) {
  if constexpr (requires { engine.OpCount(); }) {
    const auto count = engine.OpCount();
    FUZZ_CHECK(count >= 0 && count <= 2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A decimal comma in the C library's locale must change nothing.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const NumberSettings& settings = kSettings[data[0] % kSettings.size()];
  const std::string cleared = "0" + settings.DecimalSeparator;
  CalculatorEngine engine(settings, [](const std::string& text, const std::string& title) {
    FUZZ_CHECK_TEXT(text == "Can't divide by zero" || text == "Number too large", text,
                    "one of the calculator's messages");
    FUZZ_CHECK_TEXT(title == "Calculator", title, "Calculator");
  });
  FUZZ_CHECK_TEXT(engine.ReadoutText() == cleared, engine.ReadoutText(), cleared);

  for (std::size_t i = 1; i < size; ++i) {
    const unsigned key = data[i] % 19;
    if (key < 10) {
      engine.PressDigit(kDigits[key]);
    } else if (key == 10) {
      engine.PressDecimal();
    } else if (key < 16) {
      engine.PressOperator(kOperators[key - 11]);
    } else if (key == 16) {
      engine.PressPercent();
    } else if (key == 17) {
      engine.PressClear();
    } else {
      engine.PressClearEntry();
    }

    const std::string& readout = engine.ReadoutText();
    FUZZ_CHECK_TEXT(readout == "-" || ohmira::ParseNumberStrict(readout, settings).has_value(),
                    readout, "a number text or the lone minus sign");
    FUZZ_CHECK_TEXT(readout.find(settings.ThousandsSeparator) == std::string::npos, readout,
                    "no thousands separator");
    if (key >= 17) FUZZ_CHECK_TEXT(readout == cleared, readout, cleared);
    CheckOperandCount(engine);
  }
  return 0;
}
