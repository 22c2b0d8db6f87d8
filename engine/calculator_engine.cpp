// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/wording.h"
#include "numtext/number_text.h"
#include "numtext/picture_format.h"

namespace ohmira {

namespace {

// Marked for translation: the window layer words a message in the interface's language.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("Calculator", "Calculator");
constexpr char kDivideByZero[] = QT_TRANSLATE_NOOP("Calculator", "Can't divide by zero");
constexpr char kTooLarge[] = QT_TRANSLATE_NOOP("Calculator", "Number too large");
// Most operands the engine ever holds: the percent key and the operator keys stop here.
constexpr std::int16_t kMaxOperands = 2;
// The clipboard text when the readout holds no number: the lone minus sign that begins a
// negative number counts as zero.
constexpr char kZeroClipboardText[] = " 0";

std::optional<CalculatorEngine::PendingOp> OperatorOf(std::string_view caption) {
  using Op = CalculatorEngine::PendingOp;
  if (caption == "+") return Op::Add;
  if (caption == "-") return Op::Subtract;
  if (caption == "X") return Op::Multiply;
  if (caption == "/") return Op::Divide;
  if (caption == "=") return Op::Equals;
  return std::nullopt;
}

bool IsDigit(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

// Whether a typed entry (a minus sign, digits, the separator, digits) lies beyond the largest
// finite double. The nearest double would be that largest one, so reading the text cannot tell:
// its whole part is compared, digit by digit, with the largest double written out exactly, and
// at that very value any fraction digit but zero goes past it.
bool BeyondLargestDouble(std::string_view text, std::string_view separator) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
  std::string_view whole = text.substr(0, at);
  const std::string_view fraction =
      at == std::string_view::npos ? std::string_view() : text.substr(at + separator.size());
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));

  char digits[std::numeric_limits<double>::max_exponent10 + 2];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, std::numeric_limits<double>::max(),
                    std::chars_format::fixed, 0);
  const std::string_view largest(digits, static_cast<std::size_t>(written.ptr - digits));
  if (whole.size() != largest.size()) return whole.size() > largest.size();
  if (const int order = whole.compare(largest); order != 0) return order > 0;
  return fraction.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

CalculatorEngine::CalculatorEngine(NumberSettings settings, MessageSink showMessage)
    : settings_(std::move(settings)),
      showMessage_(std::move(showMessage)),
      separator_(FormatByPicture(std::int16_t{0}, ".", settings_)),
      zeroText_(FormatByPicture(std::int16_t{0}, "0.", settings_)),
      minusZeroText_(FormatByPicture(std::int16_t{0}, "-0.", settings_)) {
  ResetEngine();
}

void CalculatorEngine::ResetEngine() {
  decimalMode_ = false;
  opCount_ = 0;
  entryState_ = EntryState::None;
  pendingOp_ = PendingOp::None;
  readoutText_ = zeroText_;
}

void CalculatorEngine::PressDigit(std::string_view digit) {
  if (!IsDigit(digit)) return;
  if (entryState_ != EntryState::Nums) {
    readoutText_ = separator_;
    decimalMode_ = false;
  }
  if (decimalMode_) {
    readoutText_ += digit;
  } else {
    // Digits pile up in front of the one separator that ends the entry.
    const std::size_t at = readoutText_.find(separator_);
    readoutText_.resize(at == std::string::npos ? readoutText_.size() : at);
    readoutText_ += digit;
    readoutText_ += separator_;
  }
  if (entryState_ == EntryState::Neg) readoutText_.insert(0, 1, '-');
  entryState_ = EntryState::Nums;
}

void CalculatorEngine::PressDecimal() {
  if (entryState_ == EntryState::Neg) {
    readoutText_ = minusZeroText_;
  } else if (entryState_ != EntryState::Nums) {
    readoutText_ = zeroText_;
  }
  decimalMode_ = true;
  entryState_ = EntryState::Nums;
}

void CalculatorEngine::PressClearEntry() {
  readoutText_ = zeroText_;
  decimalMode_ = false;
  entryState_ = EntryState::ClearEntry;
}

void CalculatorEngine::PressClear() {
  readoutText_ = zeroText_;
  operand1_ = 0.0;
  operand2_ = 0.0;
  ResetEngine();
}

void CalculatorEngine::PressPercent() {
  if (TypedTooLarge()) {
    DropTooLargeEntry();
    entryState_ = EntryState::Percent;
    pendingOp_ = PendingOp::Percent;
    return;
  }
  readoutText_ = PlainNumberText(NumberOfText(readoutText_) / 100, settings_);
  entryState_ = EntryState::Percent;
  pendingOp_ = PendingOp::Percent;
  if (opCount_ < kMaxOperands) ++opCount_;
}

void CalculatorEngine::PressOperator(std::string_view caption) {
  const std::optional<PendingOp> op = OperatorOf(caption);
  if (!op) return;
  readoutCopy_ = readoutText_;
  if (TypedTooLarge()) {
    DropTooLargeEntry();
    entryState_ = EntryState::Ops;
    pendingOp_ = *op;
    return;
  }
  if (entryState_ == EntryState::Nums && opCount_ < kMaxOperands) ++opCount_;
  switch (opCount_) {
    case 0:
      if (*op == PendingOp::Subtract && entryState_ != EntryState::Neg) {
        readoutText_.insert(0, 1, '-');
        entryState_ = EntryState::Neg;
      }
      break;
    case 1:
      operand1_ = readoutText_;
      if (*op == PendingOp::Subtract && entryState_ != EntryState::Nums &&
          pendingOp_ != PendingOp::Equals) {
        readoutText_.assign(1, '-');  // assign(count, char) keeps g++ 12 from a false -Wrestrict
        entryState_ = EntryState::Neg;
      }
      break;
    case 2:
      operand2_ = readoutCopy_;
      Arithmetic();
      readoutText_ = TextOf(operand1_);
      opCount_ = 1;
      break;
    default:
      break;
  }
  if (entryState_ != EntryState::Neg) {
    entryState_ = EntryState::Ops;
    pendingOp_ = *op;
  }
}

void CalculatorEngine::Arithmetic() {
  const double x = NumberOfSlot(operand1_);
  const double y = NumberOfSlot(operand2_);
  double result = 0;
  switch (pendingOp_) {
    case PendingOp::Add:
      result = x + y;
      break;
    case PendingOp::Subtract:
      result = x - y;
      break;
    case PendingOp::Multiply:
    case PendingOp::Percent:
      result = x * y;
      break;
    case PendingOp::Divide:
      if (y == 0) {  // a negative zero too
        showMessage_(kDivideByZero, kTitle);
        return;
      }
      result = x / y;
      break;
    case PendingOp::Equals:
      result = y;
      break;
    case PendingOp::None:
      return;
  }
  // A result the readout could not show, or a later key could not read back.
  if (!std::isfinite(result)) {
    TooLarge();
    return;
  }
  operand1_ = result;
}

void CalculatorEngine::TooLarge() { showMessage_(kTooLarge, kTitle); }

// As after a division by zero: no operand takes the typed digits, Operand1 stays and shows, one
// operand is held, and the next digit starts a new number (the key sets the state that says so).
void CalculatorEngine::DropTooLargeEntry() {
  TooLarge();
  readoutText_ = TextOf(operand1_);
  opCount_ = 1;
}

// Only while digits are being typed does the readout hold the learner's text; every other
// readout is "0.", the lone minus sign, or a number text the engine wrote from a finite double.
bool CalculatorEngine::TypedTooLarge() const {
  return entryState_ == EntryState::Nums && BeyondLargestDouble(readoutText_, separator_);
}

std::optional<std::string> CalculatorEngine::PressPaste() {
  if (TypedTooLarge()) {
    TooLarge();
    return std::nullopt;
  }
  return SignedNumberText(readoutText_, settings_).value_or(kZeroClipboardText);
}

const std::string& CalculatorEngine::ReadoutText() const { return readoutText_; }

double CalculatorEngine::NumberOfText(std::string_view text) const {
  return ParseNumberStrict(text, settings_).value_or(0.0);
}

double CalculatorEngine::NumberOfSlot(const Operand& slot) const {
  if (const auto* text = std::get_if<std::string>(&slot)) return NumberOfText(*text);
  if (const auto* number = std::get_if<double>(&slot)) return *number;
  return 0.0;
}

std::string CalculatorEngine::TextOf(const Operand& slot) const {
  if (const auto* text = std::get_if<std::string>(&slot)) return *text;
  return PlainNumberText(NumberOfSlot(slot), settings_);
}

}  // namespace ohmira
