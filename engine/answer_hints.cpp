// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/answer_hints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/marking.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// The numbers in a hint are written as an answer box reads them: with a full stop.
const NumberSettings kFullStop{};

constexpr char kReadAs[] = QT_TRANSLATE_NOOP("Hints", "Read as {number}");
constexpr char kNoNumber[] = QT_TRANSLATE_NOOP("Hints", "No number: this box will be marked wrong");

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A letter of any script: ASCII letters, and every byte of a character beyond ASCII.
bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || byte >= 0x80;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!IsBlank(c)) out.push_back(c);
  return out;
}

bool IsUnit(std::string_view text) {
  static constexpr std::string_view kUnits[] = {
      "a", "amp",  "amps",  "ampere", "amperes", "v",        "volt",         "volts",
      "w", "watt", "watts", "ohm",    "ohms",    "\xCE\xA9", "\xE2\x84\xA6",
  };
  const std::string_view trimmed = Trimmed(text);
  std::string lower;
  for (char c : trimmed) lower.push_back(Lower(c));
  for (std::string_view unit : kUnits)
    if (lower == unit) return true;
  return false;
}

struct UnitPrefix {
  std::string_view letter;
  double power;  // 10 to the |exponent|, exact in a double
  bool small;    // a fraction: divide by the power
  const char* exponentText;
};

constexpr UnitPrefix kPrefixes[] = {
    {"k", 1e3, false, "E3"},        {"K", 1e3, false, "E3"},        {"M", 1e6, false, "E6"},
    {"G", 1e9, false, "E9"},        {"m", 1e3, true, "E-3"},        {"u", 1e6, true, "E-6"},
    {"\xC2\xB5", 1e6, true, "E-6"}, {"\xCE\xBC", 1e6, true, "E-6"}, {"n", 1e9, true, "E-9"},
    {"p", 1e12, true, "E-12"},
};

// The prefix letter that starts `rest`, when only blanks or a unit follow it.
const UnitPrefix* PrefixOf(std::string_view rest) {
  for (const UnitPrefix& prefix : kPrefixes) {
    if (!rest.starts_with(prefix.letter)) continue;
    const std::string_view after = Trimmed(rest.substr(prefix.letter.size()));
    if (after.empty() || IsUnit(after)) return &prefix;
  }
  return nullptr;
}

// The prefixes spelt out, which a hint while typing leaves among the letters it ignores.
constexpr UnitPrefix kSpeltPrefixes[] = {
    {"kilo", 1e3, false, "E3"},   {"mega", 1e6, false, "E6"},  {"giga", 1e9, false, "E9"},
    {"milli", 1e3, true, "E-3"},  {"micro", 1e6, true, "E-6"}, {"nano", 1e9, true, "E-9"},
    {"pico", 1e12, true, "E-12"},
};

// Whether `text` starts with a unit that no letter follows: "A." and "V)" do, "Abc" does not.
bool StartsWithUnit(std::string_view text) {
  constexpr std::size_t kLongestUnit = 7;  // "amperes"
  for (std::size_t length = 1; length <= std::min(text.size(), kLongestUnit); ++length) {
    if (length < text.size() && IsLetter(text[length])) continue;
    if (IsUnit(text.substr(0, length))) return true;
  }
  return false;
}

// After a check, the prefix that starts `rest` wherever it stands: alone, before a unit, before
// a unit and more ("31.43µA."), before anything that is not a letter, or spelt out ("31.43
// microamps"). The check tells it only when it makes the value right.
const UnitPrefix* CheckedPrefixOf(std::string_view rest) {
  if (const UnitPrefix* prefix = PrefixOf(rest)) return prefix;
  for (const auto& prefixes :
       {std::span<const UnitPrefix>(kPrefixes), std::span<const UnitPrefix>(kSpeltPrefixes)}) {
    for (const UnitPrefix& prefix : prefixes) {
      if (!rest.starts_with(prefix.letter)) continue;
      std::string_view after = rest.substr(prefix.letter.size());
      while (!after.empty() && IsBlank(after.front())) after.remove_prefix(1);
      if (after.empty() || !IsLetter(after.front()) || StartsWithUnit(after)) return &prefix;
    }
  }
  return nullptr;
}

// "3.3k is read as 3.3: type 3300 or 3.3E3"; empty when the scaled value is out of reach.
std::string PrefixHint(const std::string& quoted, double value, const std::string& number,
                       const UnitPrefix& prefix, const Wording& words) {
  const double scaled = prefix.small ? value / prefix.power : value * prefix.power;
  if (!std::isfinite(scaled) || (scaled == 0 && value != 0)) return {};
  const std::string plain = PlainNumberText(scaled, kFullStop);
  const std::string withExponent = number + prefix.exponentText;
  const bool both = number.find('E') == std::string::npos && withExponent != plain;
  return Filled(
      words.Words("Hints",
                  both ? QT_TRANSLATE_NOOP(
                             "Hints", "{quoted} is read as {number}: type {plain} or {exponent}")
                       : QT_TRANSLATE_NOOP("Hints", "{quoted} is read as {number}: type {plain}")),
      {{"{quoted}", quoted},
       {"{number}", number},
       {"{plain}", plain},
       {"{exponent}", withExponent}});
}

// Characters that the reader does not pass over although they show as a space.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

bool IsNoBreakSpace(std::string_view text) {
  return text.starts_with(kNoBreakSpace) || text.starts_with(kNarrowNoBreakSpace);
}

// The length of the invisible format character that starts `text`, or 0: the direction marks,
// embeddings, overrides and isolates and the byte order mark that a paste from a web page or a
// document brings along.
std::size_t InvisibleLength(std::string_view text) {
  if (text.size() < 3) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  const auto b1 = static_cast<unsigned char>(text[1]);
  const auto b2 = static_cast<unsigned char>(text[2]);
  if (b0 == 0xE2 && b1 == 0x80 && (b2 == 0x8E || b2 == 0x8F || (b2 >= 0xAA && b2 <= 0xAE)))
    return 3;  // U+200E, U+200F, U+202A to U+202E
  if (b0 == 0xE2 && b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9) return 3;  // U+2066 to U+2069
  if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) return 3;                // U+FEFF
  return 0;
}

// Taken out as they come, so that none is left, not even one whose bytes only meet once another
// is gone.
std::string WithoutInvisibles(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    if (out.size() >= 3 && InvisibleLength(std::string_view(out).substr(out.size() - 3)) != 0)
      out.resize(out.size() - 3);
  }
  return out;
}

// The learner's own text, as the hint quotes it: trimmed, without the invisible characters,
// which could turn the hint's own words around, and cut short so that a long paste keeps the
// tooltip small. Cut between characters, never inside one.
std::string Quoted(std::string_view typed) {
  constexpr int kLongest = 24;
  const std::string visible = WithoutInvisibles(typed);
  const std::string_view text = Trimmed(visible);
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && characters++ == kLongest) return std::string(text.substr(0, i)) + "...";
  }
  return std::string(text);
}

// What follows the number, as the learner sees it: a no-break space is the space it looks like
// and an invisible character is nothing.
std::string SeenRest(std::string_view rest) {
  std::string out;
  for (std::size_t i = 0; i < rest.size();) {
    if (rest.substr(i).starts_with(kNoBreakSpace)) {
      out.push_back(' ');
      i += kNoBreakSpace.size();
    } else if (rest.substr(i).starts_with(kNarrowNoBreakSpace)) {
      out.push_back(' ');
      i += kNarrowNoBreakSpace.size();
    } else if (const std::size_t n = InvisibleLength(rest.substr(i))) {
      i += n;
    } else {
      out.push_back(rest[i++]);
    }
  }
  return out;
}

// The characters of the number the reader took, blanks not counted.
std::size_t NumberCharacters(std::string_view text, const LeadingNumber& extent) {
  std::size_t count = 0;
  for (char c : text.substr(0, extent.stop))
    if (!IsBlank(c)) ++count;
  return count;
}

// A typed text whose read value is not the number the learner meant, and the words for it.
struct Trap {
  enum Kind {
    kNone,
    kCertain,        // the read value is cut short, whatever was meant
    kPossibleGroup,  // one separator that may be a thousands separator or the decimal point
  };
  Kind kind = kNone;
  std::string words;  // as the hint says it while typing
  // What each way of mending the text reads as, with the words for it after a check, when the
  // right value is known: 1,234 is 1234 without the comma, or 1.234 with a full stop.
  // What each reading is, as a diagnosis keeps it.
  struct Reading {
    double value = 0;
    CauseKind kind = CauseKind::None;
    std::string meant;      // the number to type, with a full stop
    std::string separator;  // a thousands separator's own text (",", or empty for any)
    bool several = false;   // more than one thousands separator
    bool alsoFullStop = false;
    bool possible = false;  // one separator that may group thousands or be the decimal point
    bool before = false;    // an invisible character before the number, not inside it
  };
  std::vector<Reading> readings;

  Reading& Add(std::string_view meant, CauseKind readingKind) {
    Reading& reading = readings.emplace_back();
    reading.value = ReadLeadingNumber(meant);
    reading.kind = readingKind;
    reading.meant = std::string(meant);
    return reading;
  }
};

// Reads the shape of a number written with separators: digits, groups of three after a
// separator, a decimal mark and digits, an exponent. `text` is without blanks and invisibles.
class SeparatedNumber {
 public:
  SeparatedNumber(std::string_view text, const NumberSettings& settings)
      : text_(text), settings_(settings) {
    if (At("+") || At("-")) sign_ = text_[at_++];
    integer_ = Digits();
  }

  // Groups of exactly three digits, each after the same separator as the first (a no-break
  // space and a narrow one count as the same). False when a separator is followed by some other
  // count of digits, which is no grouping at all.
  bool ReadGroups() {
    if (integer_.empty() || integer_.size() > 3 || integer_[0] == '0') return false;
    const std::size_t length = GroupSeparatorAt();
    if (length == 0) return false;
    const std::string_view separator = text_.substr(at_, length);
    separator_ = separator;
    while (true) {
      std::size_t n = SameSeparatorAt(separator);
      if (n == 0) break;
      const std::size_t digitsAt = at_ + n;
      std::size_t digitsEnd = digitsAt;
      while (digitsEnd < text_.size() && IsDigit(text_[digitsEnd])) ++digitsEnd;
      if (digitsEnd == digitsAt) break;  // a separator then no digit: the number ended
      if (digitsEnd - digitsAt != 3) return false;
      groups_ += std::string(text_.substr(digitsAt, 3));
      ++groupCount_;
      at_ = digitsEnd;
    }
    return groupCount_ > 0;
  }

  // A decimal mark other than the group separator, then digits.
  bool ReadFraction() {
    for (std::string_view mark : DecimalMarks()) {
      if (mark.empty() || mark == separator_ || !At(mark)) continue;
      const std::size_t digitsAt = at_ + mark.size();
      if (digitsAt >= text_.size() || !IsDigit(text_[digitsAt])) continue;
      mark_ = mark;
      at_ = digitsAt;
      fraction_ = Digits();
      return true;
    }
    return false;
  }

  void ReadExponent() {
    if (at_ >= text_.size()) return;
    const char marker = Lower(text_[at_]);
    if (marker != 'e' && marker != 'd') return;
    std::size_t end = at_ + 1;
    if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
    const std::size_t digitsAt = end;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    if (end == digitsAt) return;
    exponent_ = std::string(text_.substr(at_, end - at_));
    at_ = end;
  }

  // The number as the learner meant it, written as an answer box reads it.
  std::string Meant() const {
    std::string meant;
    if (sign_ != 0) meant.push_back(sign_);
    meant += integer_.empty() ? "0" : integer_;
    meant += groups_;
    if (!mark_.empty()) meant += "." + fraction_;
    return meant + exponent_;
  }

  std::string_view Separator() const { return separator_; }
  std::string_view Mark() const { return mark_; }
  int GroupCount() const { return groupCount_; }
  bool HasExponent() const { return !exponent_.empty(); }
  bool HasFraction() const { return !mark_.empty(); }
  std::string_view Rest() const { return text_.substr(at_); }

 private:
  bool At(std::string_view piece) const { return text_.substr(at_).starts_with(piece); }

  std::string Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    return std::string(text_.substr(from, at_ - from));
  }

  // A full stop and a comma count as group separators only when groups follow them; so do the
  // settings' own separator and the two no-break spaces.
  std::size_t GroupSeparatorAt() const {
    if (IsNoBreakSpace(text_.substr(at_))) return SameSeparatorAt(kNoBreakSpace);
    const std::string_view candidates[] = {".", ",", settings_.ThousandsSeparator};
    for (std::string_view candidate : candidates)
      if (!candidate.empty() && At(candidate)) return candidate.size();
    return 0;
  }

  std::size_t SameSeparatorAt(std::string_view separator) const {
    if (IsNoBreakSpace(separator)) {
      if (At(kNoBreakSpace)) return kNoBreakSpace.size();
      if (At(kNarrowNoBreakSpace)) return kNarrowNoBreakSpace.size();
      return 0;
    }
    return At(separator) ? separator.size() : 0;
  }

  std::array<std::string_view, 3> DecimalMarks() const {
    return {".", ",", settings_.DecimalSeparator};
  }

  std::string_view text_;
  const NumberSettings& settings_;
  std::size_t at_ = 0;
  char sign_ = 0;
  std::string integer_, groups_, fraction_, exponent_;
  std::string_view separator_, mark_;
  int groupCount_ = 0;
};

// Whether a separator or a decimal mark that SeparatedNumber reads follows the sign and the
// digits that start `compact`: without one the number has no groups and no fraction to read.
bool SeparatorAfterDigits(std::string_view compact, const NumberSettings& settings) {
  std::size_t at = 0;
  if (at < compact.size() && (compact[at] == '+' || compact[at] == '-')) ++at;
  while (at < compact.size() && IsDigit(compact[at])) ++at;
  const std::string_view rest = compact.substr(at);
  if (rest.empty()) return false;
  const auto otherAt = [rest](std::string_view separator) {
    return !separator.empty() && separator != "." && rest.starts_with(separator);
  };
  if (rest[0] == ',' || IsNoBreakSpace(rest) || otherAt(settings.ThousandsSeparator) ||
      otherAt(settings.DecimalSeparator)) {
    return true;
  }
  if (rest[0] != '.') return false;
  // A full stop groups thousands only before exactly three digits; otherwise it is the decimal
  // point, the one mark that makes no trap.
  std::size_t digits = 1;
  while (digits < rest.size() && IsDigit(rest[digits])) ++digits;
  return digits - 1 == 3;
}

// " (1239129)": the number the hint tells the learner to type, in brackets. The learner's own
// digits, or, when a long paste would make the tooltip long, the value they give; nothing when
// that is too large to read, as no box could take it.
std::string Bracketed(const std::string& meant) {
  constexpr std::size_t kLongest = 24;
  if (meant.size() <= kLongest) return " (" + meant + ")";
  const double value = ReadLeadingNumber(meant);
  return std::isfinite(value) ? " (" + PlainNumberText(value, kFullStop) + ")" : "";
}

// Whether every byte is ASCII: no invisible character, no no-break space, no other script.
bool AllAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// "<the learner's text> is read as <the value>", as a hint starts: written only when a hint
// says it, since most answers after a check have no trap to tell.
class ReadAsWords {
 public:
  ReadAsWords(std::string_view typed, double value, const Wording& words)
      : typed_(typed), value_(value), words_(words) {}

  const std::string& Quoted() {
    if (!quoted_) quoted_ = ohmira::Quoted(typed_);
    return *quoted_;
  }
  const std::string& Number() {
    if (!number_) number_ = PlainNumberText(value_, kFullStop);
    return *number_;
  }
  const std::string& Text() {
    if (!text_)
      text_ = Filled(Say(QT_TRANSLATE_NOOP("Hints", "{quoted} is read as {number}")),
                     {{"{quoted}", Quoted()}, {"{number}", Number()}});
    return *text_;
  }
  std::string Say(const char* source) const { return words_.Words("Hints", source); }
  // `source` with the hint's start, "<the text> is read as <the value>", for {readAs}, and
  // each {name} of `values`.
  std::string Sentence(const char* source, std::initializer_list<FilledValue> values = {}) {
    std::vector<FilledValue> all(values);
    const std::string& start = Text();
    all.emplace_back("{readAs}", start);
    return Filled(Say(source), std::span<const FilledValue>(all));
  }

 private:
  std::string_view typed_;
  double value_;
  const Wording& words_;
  std::optional<std::string> quoted_, number_, text_;
};

// The trap that makes `typed` read as another number than the one meant, if any. `words` start
// the hint that names it.
Trap FindTrap(std::string_view typed, const NumberSettings& settings, ReadAsWords& words) {
  Trap trap;
  // Invisible characters and no-break spaces are all beyond ASCII: a text without such bytes
  // is its own visible text, and has no no-break space to find.
  const bool ascii = AllAscii(typed);
  std::string withoutInvisibles;
  if (!ascii) withoutInvisibles = WithoutInvisibles(typed);
  const std::string_view visible = ascii ? typed : std::string_view(withoutInvisibles);
  if (visible.size() != typed.size()) {
    const LeadingNumber original = ScanLeadingNumber(typed);
    const LeadingNumber cleaned = ScanLeadingNumber(visible);
    if (cleaned.anyDigit &&
        NumberCharacters(visible, cleaned) > NumberCharacters(typed, original)) {
      trap.kind = Trap::kCertain;
      trap.words = words.Say(
          original.anyDigit ? QT_TRANSLATE_NOOP("Hints",
                                                "An invisible character stands in the number: "
                                                "delete the box's text and type it again")
                            : QT_TRANSLATE_NOOP("Hints",
                                                "An invisible character stands before the number: "
                                                "delete the box's text and type it again"));
      trap.Add(visible, CauseKind::InvisibleCharacter).before = !original.anyDigit;
      return trap;
    }
  }

  // A no-break space looks like the blanks that the reading passes over, but ends it.
  if (const LeadingNumber original = ascii ? LeadingNumber{} : ScanLeadingNumber(visible);
      !ascii && !original.anyDigit) {
    const std::string spaced = SeenRest(visible);
    if (ScanLeadingNumber(spaced).anyDigit) {
      trap.kind = Trap::kCertain;
      trap.words = words.Say(
          QT_TRANSLATE_NOOP("Hints", "A no-break space stands before the number: delete it"));
      trap.Add(spaced, CauseKind::NoBreakSpace);
      return trap;
    }
  }

  const std::string compact = WithoutBlanks(visible);
  if (compact.starts_with('&')) return trap;  // a radix number has no separators
  if (!SeparatorAfterDigits(compact, settings)) return trap;

  SeparatedNumber grouped(compact, settings);
  const bool groups = grouped.ReadGroups();
  if (groups) {
    const bool fraction = grouped.ReadFraction();
    grouped.ReadExponent();
    const bool several = grouped.GroupCount() >= 2;
    if (several || fraction) {
      trap.kind = Trap::kCertain;
      const bool fullStop = fraction && grouped.Mark() != ".";
      const char* said =
          several
              ? (fullStop ? QT_TRANSLATE_NOOP("Hints",
                                              "{readAs}: leave out the thousands separators and "
                                              "use a full stop{meant}")
                          : QT_TRANSLATE_NOOP(
                                "Hints", "{readAs}: leave out the thousands separators{meant}"))
              : (fullStop
                     ? QT_TRANSLATE_NOOP(
                           "Hints",
                           "{readAs}: leave out the thousands separator and use a full stop{meant}")
                     : QT_TRANSLATE_NOOP("Hints",
                                         "{readAs}: leave out the thousands separator{meant}"));
      trap.words = words.Sentence(said, {{"{meant}", Bracketed(grouped.Meant())}});
      Trap::Reading& reading = trap.Add(grouped.Meant(), CauseKind::ThousandsSeparator);
      reading.several = several;
      reading.alsoFullStop = fraction && grouped.Mark() != ".";
      return trap;
    }
    const std::string_view separator = grouped.Separator();
    if (separator == "," && settings.DecimalSeparator != ",") {
      // 1,234: a thousands separator or a decimal comma; the reading stops at the comma either
      // way.
      SeparatedNumber decimal(compact, settings);
      decimal.ReadFraction();
      decimal.ReadExponent();
      trap.kind = Trap::kCertain;
      trap.words = words.Sentence(
          QT_TRANSLATE_NOOP("Hints",
                            "{readAs}: leave out the comma{grouped}, or use a full stop for a "
                            "decimal point{decimal}"),
          {{"{grouped}", Bracketed(grouped.Meant())}, {"{decimal}", Bracketed(decimal.Meant())}});
      trap.Add(grouped.Meant(), CauseKind::ThousandsSeparator).separator = ",";
      trap.Add(decimal.Meant(), CauseKind::DecimalComma).separator = ",";
      return trap;
    }
    // One separator as the settings or a no-break space group thousands: 1.239 under a decimal
    // comma is 1239 as well as 1.239. Only a number alone or with its unit is taken for one; an
    // exponent tells that the full stop is a decimal point.
    const std::string after(Trimmed(SeenRest(grouped.Rest())));
    if (separator != "," && (separator != "." || settings.ThousandsSeparator == ".") &&
        !grouped.HasExponent() && (after.empty() || IsUnit(after))) {
      const std::string meant = grouped.Meant();  // at most six digits and a sign
      trap.kind = Trap::kPossibleGroup;
      trap.words = words.Sentence(
          QT_TRANSLATE_NOOP("Hints", "{readAs}; for {meant}, leave out the separator"),
          {{"{meant}", meant}});
      trap.Add(meant, CauseKind::ThousandsSeparator).possible = true;
      return trap;
    }
  }

  SeparatedNumber decimal(compact, settings);
  if (decimal.ReadFraction() && decimal.Mark() != ".") {
    decimal.ReadExponent();
    trap.kind = Trap::kCertain;
    trap.words = words.Sentence(QT_TRANSLATE_NOOP("Hints", "{readAs}: use a full stop{meant}"),
                                {{"{meant}", Bracketed(decimal.Meant())}});
    trap.Add(decimal.Meant(), CauseKind::DecimalComma);
    // 1,500 under a decimal comma: the learner may have grouped thousands with it.
    if (groups && grouped.Separator() == "," && grouped.GroupCount() == 1 &&
        !grouped.HasFraction()) {
      trap.Add(grouped.Meant(), CauseKind::ThousandsSeparator).separator = ",";
    }
  }
  return trap;
}

// The number the hint tells the learner to type: the learner's own digits, or, when a long paste
// would make the tooltip long, the value they give; empty when that is too large to read.
std::string MeantText(const std::string& meant) {
  const std::string bracketed = Bracketed(meant);
  return bracketed.size() > 3 ? bracketed.substr(2, bracketed.size() - 3) : std::string();
}

// A sum typed into a box, which the box reads only up to its operator: "1/470", "2.5x10^-3",
// "3*4", "2.5 × 10^-3". One operator between two numbers, and a power after a 10.
struct Expression {
  std::string_view op;
  double value = 0;
};

std::optional<Expression> ExpressionAfter(std::string_view typed, const LeadingNumber& found) {
  static constexpr std::string_view kOperators[] = {
      "/", "*", "x", "X", "\xC3\x97", "\xC2\xB7", "+", "-", "\xC3\xB7", ":",
  };
  std::string_view rest = typed.substr(found.stop);
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  std::string_view op;
  for (const std::string_view candidate : kOperators) {
    if (rest.starts_with(candidate)) {
      op = candidate;
      break;
    }
  }
  if (op.empty()) return std::nullopt;
  rest.remove_prefix(op.size());
  const LeadingNumber second = ScanLeadingNumber(rest);
  if (!second.anyDigit || second.radix) return std::nullopt;
  double right = second.value;
  std::string_view after = rest.substr(second.stop);
  while (!after.empty() && IsBlank(after.front())) after.remove_prefix(1);
  // 10^-3: a power of ten written with a caret.
  if (after.starts_with('^') && !second.exponent && right == 10) {
    after.remove_prefix(1);
    const LeadingNumber power = ScanLeadingNumber(after);
    if (!power.anyDigit || power.point || power.exponent || power.radix) return std::nullopt;
    right = std::pow(10.0, power.value);
    after = after.substr(power.stop);
  }
  if (!Trimmed(after).empty() && !IsUnit(after)) return std::nullopt;
  const double left = found.value;
  double value = 0;
  if (op == "/" || op == "\xC3\xB7" || op == ":") {
    if (right == 0) return std::nullopt;
    value = left / right;
  } else if (op == "+") {
    value = left + right;
  } else if (op == "-") {
    value = left - right;
  } else {
    value = left * right;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return Expression{op, value};
}

// An answer a power of ten away from the right value: the decimal point moved (10, 100), a unit
// prefix (1000, a million), or, when the learner typed an exponent, its power of ten.
bool FactorSlipOf(double answer, double expected, bool exponentTyped, BoxDiagnosis& diagnosis) {
  static constexpr int kPowers[] = {1, -1, 2, -2, 3, -3, 6, -6};
  for (const int power : kPowers) {
    const double factor = std::pow(10.0, std::abs(power));
    const double mended = power > 0 ? answer / factor : answer * factor;
    if (!InBand(mended, expected)) continue;
    diagnosis.kind = exponentTyped         ? CauseKind::PowerOfTen
                     : std::abs(power) < 3 ? CauseKind::DecimalPoint
                                           : CauseKind::PrefixFactor;
    diagnosis.powerOfTen = power;
    diagnosis.causeValue = mended;
    return true;
  }
  return false;
}

// The number the learner typed, blanks left out, with the minus sign of its exponent put in or
// taken out: 6.556E3 becomes 6.556E-3, 2e-5 becomes 2e5.
std::string WithExponentSignTurned(std::string_view typed, const LeadingNumber& found) {
  std::string number = WithoutBlanks(typed.substr(0, found.stop));
  const std::size_t marker = number.find_first_of("EeDd");
  const std::size_t sign = marker + 1;
  if (found.negativeExponent) {
    number.erase(sign, 1);
  } else if (found.exponentSign) {
    number[sign] = '-';
  } else {
    number.insert(sign, 1, '-');
  }
  return number;
}

}  // namespace

std::string ReadAsHint(std::string_view typed, const NumberSettings& settings,
                       const Wording& wording) {
  const LeadingNumber extent = ScanLeadingNumber(typed);
  const std::string seenRest = SeenRest(typed.substr(extent.stop));
  const std::string rest = WithoutBlanks(seenRest);
  const double value = extent.value;
  ReadAsWords words(typed, value, wording);
  const std::string& quoted = words.Quoted();
  const std::string& number = words.Number();
  const auto said = [&](const char* source) {
    return Filled(words.Say(source), {{"{quoted}", quoted}, {"{number}", number}});
  };

  if (!std::isfinite(value))
    return said(
        QT_TRANSLATE_NOOP("Hints", "{quoted} is too large to read: this box will be marked wrong"));
  if (Trap trap = FindTrap(typed, settings, words); trap.kind != Trap::kNone) {
    return trap.words;
  }
  if (!extent.anyDigit) return words.Say(kNoNumber);
  if (rest.empty()) return said(kReadAs);
  if (!extent.radix) {
    if (const UnitPrefix* prefix = PrefixOf(Trimmed(seenRest))) {
      std::string hint = PrefixHint(quoted, value, number, *prefix, wording);
      if (!hint.empty()) return hint;
    }
  }
  if (IsUnit(seenRest)) return said(kReadAs);
  if (IsLetter(rest.front()))
    return said(QT_TRANSLATE_NOOP(
        "Hints", "{quoted} is read as {number}: letters after the number are ignored"));
  return said(QT_TRANSLATE_NOOP("Hints", "{quoted} is read as {number}: the rest is ignored"));
}

std::string ReadAsText(std::string_view number, const Wording& words) {
  return Filled(words.Words("Hints", kReadAs), {{"{number}", number}});
}

TextDiagnosis DiagnoseTypedText(std::string_view typed, const LeadingNumber& found,
                                const NumberSettings& settings, BoxDiagnosis& diagnosis) {
  const double answer = found.value;
  const double expected = diagnosis.expected;
  // A number too large to read has no slip to find.
  if (!std::isfinite(answer)) return TextDiagnosis::None;
  ReadAsWords words(typed, answer, EnglishWording());
  const auto claim = [&](CauseKind kind, double meant, std::string typeAs) {
    diagnosis.kind = kind;
    diagnosis.causeValue = meant;
    diagnosis.quoted = words.Quoted();
    diagnosis.readText = words.Number();
    diagnosis.typeAs = std::move(typeAs);
    return TextDiagnosis::Found;
  };

  // Of the ways to mend a reading trap, only the one that gives the right value is told: also to
  // an answer right by luck (29,33 read as 29 for 29.33).
  const Trap trap = FindTrap(typed, settings, words);
  for (const Trap::Reading& reading : trap.readings) {
    if (!InBand(reading.value, expected)) continue;
    claim(reading.kind, reading.value, MeantText(reading.meant));
    diagnosis.several = reading.several;
    diagnosis.alsoFullStop = reading.alsoFullStop;
    diagnosis.invisibleBefore = reading.before;
    diagnosis.separator = reading.separator;
    diagnosis.possibleSeparator = reading.possible;
    diagnosis.meant = reading.meant;
    return TextDiagnosis::Found;
  }
  // A right answer has nothing else to mend.
  if (InBand(answer, expected) || !found.anyDigit || found.radix) return TextDiagnosis::None;

  // A reading cut short (1,5 read as 1) holds no slip of the number meant, and no reading of
  // that number is right.
  if (trap.kind == Trap::kCertain) return TextDiagnosis::CutShort;

  const std::string seenRest = SeenRest(typed.substr(found.stop));
  if (const UnitPrefix* prefix = CheckedPrefixOf(Trimmed(seenRest))) {
    const double scaled = prefix->small ? answer / prefix->power : answer * prefix->power;
    const std::string& number = words.Number();
    if (InBand(scaled, expected)) {
      diagnosis.typedPrefix = prefix->letter;
      return claim(CauseKind::UnreadPrefix, scaled,
                   number.find('E') == std::string::npos ? number + prefix->exponentText
                                                         : PlainNumberText(scaled, kFullStop));
    }
    // Another prefix letter would be right: 122.8m typed for 122.8 µA.
    for (const UnitPrefix& other : kPrefixes) {
      const double meant = other.small ? answer / other.power : answer * other.power;
      if (other.power == prefix->power && other.small == prefix->small) continue;
      // The letters as a learner is told to type them: k, M, G, m, µ, n, p.
      if (other.letter == "K" || other.letter == "u" || other.letter == "\xCE\xBC") continue;
      if (!InBand(meant, expected)) continue;
      diagnosis.typedPrefix = prefix->letter;
      diagnosis.meantPrefix = other.letter;
      return claim(CauseKind::WrongPrefix, meant,
                   number.find('E') == std::string::npos ? number + other.exponentText
                                                         : PlainNumberText(meant, kFullStop));
    }
  }

  if (const std::optional<Expression> expression = ExpressionAfter(typed, found)) {
    diagnosis.expressionOperator = expression->op;
    diagnosis.expressionValue = expression->value;
    diagnosis.quoted = Quoted(typed);
    diagnosis.readText = words.Number();
    return claim(CauseKind::Expression, expression->value, TypeAsText(expression->value));
  }
  return TextDiagnosis::None;
}

bool DiagnoseNumberSlip(std::string_view typed, const LeadingNumber& found,
                        BoxDiagnosis& diagnosis) {
  const double answer = found.value;
  if (!found.anyDigit || found.radix || !std::isfinite(answer) ||
      InBand(answer, diagnosis.expected))
    return false;
  if (found.exponentDigits > 0) {
    const std::string mended = WithExponentSignTurned(typed, found);
    const double value = ReadLeadingNumber(mended);
    if (InBand(value, diagnosis.expected)) {
      diagnosis.kind = CauseKind::ExponentSign;
      diagnosis.several = found.negativeExponent;  // a minus sign too many, not one lost
      diagnosis.causeValue = value;
      diagnosis.typeAs = mended;
      return true;
    }
  }
  return DiagnoseFactorSlip(answer, found.exponent, diagnosis);
}

bool DiagnoseFactorSlip(double answer, bool exponentTyped, BoxDiagnosis& diagnosis) {
  if (!std::isfinite(answer) || InBand(answer, diagnosis.expected)) return false;
  return FactorSlipOf(answer, diagnosis.expected, exponentTyped, diagnosis);
}

std::string EditedAfterCheckHint(std::string_view typed, bool markedRight,
                                 const NumberSettings& settings, const Wording& words) {
  return ReadAsHint(typed, settings, words) + "\n" +
         words.Words("Hints",
                     markedRight ? QT_TRANSLATE_NOOP("Hints", "Colour from the last check: Right")
                                 : QT_TRANSLATE_NOOP("Hints", "Colour from the last check: Wrong"));
}

}  // namespace ohmira
