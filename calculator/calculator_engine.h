#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "numtext/number_settings.h"

namespace ohmira {

// Shows a modal message with one OK button and the exclamation icon; returns when it is closed.
using MessageSink = std::function<void(const std::string& text, const std::string& title)>;

class CalculatorEngine {
 public:
  CalculatorEngine(NumberSettings settings, MessageSink showMessage);  // runs ResetEngine
  void ResetEngine();
  void PressDigit(std::string_view digit);  // "0" to "9"
  void PressDecimal();
  void PressOperator(std::string_view op);  // "/", "+", "X", "-", "="
  void PressPercent();
  void PressClear();
  void PressClearEntry();
  const std::string& ReadoutText() const;

 private:
  NumberSettings settings_;
  MessageSink showMessage_;
  std::string readoutText_;
};

}  // namespace ohmira
