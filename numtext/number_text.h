// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_settings.h"

namespace ohmira {

// What the lenient reading of a typed answer found at the text's start, blanks passed over.
struct LeadingNumber {
  double value = 0;                // what ReadLeadingNumber gives
  bool anyDigit = false;           // digits were read: the text holds a number
  bool radix = false;              // "&H" or "&O" started it
  bool negative = false;           // a minus sign stood before the digits
  std::size_t integerDigits = 0;   // digits before the point
  bool point = false;              // a full stop was read as the decimal point
  std::size_t fractionDigits = 0;  // digits after it
  bool exponent = false;           // an exponent marker was read (after a digit)
  bool exponentSign = false;       // a sign stood after the marker
  bool negativeExponent = false;
  std::size_t exponentDigits = 0;
  std::size_t exponentAt = 0;  // where the marker stands, when there is one
  std::size_t stop = 0;        // the first character left unread, blanks before it passed over
};

// The one walk of the lenient grammar that every reader of a typed answer shares.
LeadingNumber ScanLeadingNumber(std::string_view text);

// Lenient reading of a typed answer: the leading number, a full stop as decimal point whatever
// the settings say; blanks anywhere are skipped; no number reads as 0.
double ReadLeadingNumber(std::string_view text);

// Whether ReadLeadingNumber finds digits at the text's start, blanks passed over: "0", "-.5" and
// "&H1F" hold a number to read; "", "abc", "-", "." and "&H" do not (and read as 0).
bool HoldsLeadingNumber(std::string_view text);

// Strict reading of a text the calculator made: one whole number with the settings' separator.
std::optional<double> ParseNumberStrict(std::string_view text, const NumberSettings&);

// The shortest text that reads back as exactly this double, with a full stop and no thousands
// separators, as files for other programs hold numbers ("0.0125", "2.5e-07"; "inf", "nan").
std::string ShortestNumberText(double x);

// The calculator's readout of a result: 15 significant digits, fixed or exponent form.
std::string PlainNumberText(double x, const NumberSettings&);

// The clipboard text of a readout: a blank or a minus sign, a full stop, no zero before it.
std::optional<std::string> SignedNumberText(std::string_view text, const NumberSettings&);

}  // namespace ohmira
