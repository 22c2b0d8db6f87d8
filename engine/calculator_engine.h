// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "numtext/number_settings.h"

namespace ohmira {

// Shows a modal message with one OK button and the exclamation icon; returns when it is closed.
using MessageSink = std::function<void(const std::string& text, const std::string& title)>;

// The calculator's key-driven logic. The readout is a text edited character by character;
// numbers are read from texts only when arithmetic needs them. Arithmetic runs left to right:
// each operator key completes the operation the previous one left pending.
class CalculatorEngine {
 public:
  // What the last key did. Only Nums and Neg change what a later key does.
  enum class EntryState {
    None,        // nothing typed since the reset
    Nums,        // a number is being typed into the readout
    Ops,         // an operator key was the last key
    Percent,     // the percent key was the last key
    Neg,         // a minus sign begins a negative number; the next digit types it
    ClearEntry,  // the entry was cleared
  };
  // The operator the next arithmetic applies.
  enum class PendingOp { None, Add, Subtract, Multiply, Divide, Equals, Percent };
  // An operand slot: empty until first set, the readout's text as taken, or a result.
  using Operand = std::variant<std::monostate, std::string, double>;

  CalculatorEngine(NumberSettings settings, MessageSink showMessage);  // runs ResetEngine
  void ResetEngine();
  void PressDigit(std::string_view digit);  // "0" to "9"; any other text is ignored
  void PressDecimal();
  void PressOperator(std::string_view op);  // "/", "+", "X", "-", "="; any other text is ignored
  void PressPercent();
  void PressClear();
  void PressClearEntry();
  // "Paste Answer to Clipboard": the readout as signed number text, " 0" for the lone minus sign.
  // Nothing, after the "Number too large" message, for a typed number beyond the largest double.
  std::optional<std::string> PressPaste();
  const std::string& ReadoutText() const;

  const Operand& Operand1() const { return operand1_; }
  const Operand& Operand2() const { return operand2_; }
  const std::string& ReadoutCopy() const { return readoutCopy_; }
  bool DecimalMode() const { return decimalMode_; }
  std::int16_t OpCount() const { return opCount_; }
  EntryState Entry() const { return entryState_; }
  PendingOp Pending() const { return pendingOp_; }
  // The settings' decimal separator, as the Decimal key shows it.
  const std::string& Separator() const { return separator_; }

 private:
  // The number a text or slot stands for; a text that is no number (the lone minus sign that
  // begins a negative number) counts as zero, and so does an empty slot.
  double NumberOfText(std::string_view text) const;
  double NumberOfSlot(const Operand& slot) const;
  std::string TextOf(const Operand& slot) const;
  void Arithmetic();
  void TooLarge();
  void DropTooLargeEntry();
  // Whether the readout holds digits the learner typed whose value is beyond the largest
  // finite double. A text the engine wrote itself is never too large: it reads back.
  bool TypedTooLarge() const;

  NumberSettings settings_;
  MessageSink showMessage_;
  std::string separator_;      // "."
  std::string zeroText_;       // "0."
  std::string minusZeroText_;  // "-0."

  std::string readoutText_;
  Operand operand1_;
  Operand operand2_;
  std::string readoutCopy_;
  bool decimalMode_ = false;
  std::int16_t opCount_ = 0;
  EntryState entryState_ = EntryState::None;
  PendingOp pendingOp_ = PendingOp::None;
};

}  // namespace ohmira
