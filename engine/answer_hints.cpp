#include "engine/answer_hints.h"

#include <cmath>
#include <cstddef>

#include "engine/marking.h"
#include "numtext/number_text.h"

namespace ohmira {
namespace {

// The numbers in a hint are written as an answer box reads them: with a full stop.
const NumberSettings kFullStop{};

constexpr char kNoNumber[] = "No number: this box will be marked wrong";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A letter of any script: ASCII letters, and every byte of a character beyond ASCII.
bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || byte >= 0x80;
}

int RadixDigitValue(int c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

// How much of a typed answer ReadLeadingNumber takes: the same shape, walked the same way, so
// that a hint can tell what is left unread. The number itself always comes from
// ReadLeadingNumber.
struct Extent {
  bool anyDigit = false;
  bool radix = false;
  int integerDigits = 0;
  bool leadingZero = false;
  bool point = false;
  bool exponent = false;
  std::size_t stop = 0;  // the first character left unread, blanks before it passed over
};

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  int Peek() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1;
  }
  void Advance() { ++at_; }
  std::size_t Stop() {
    Peek();
    return at_;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

Extent ScanLeadingNumber(std::string_view text) {
  Cursor cursor(text);
  Extent extent;
  int c = cursor.Peek();
  if (c == '&') {
    cursor.Advance();
    c = cursor.Peek();
    if (c == 'H' || c == 'h' || c == 'O' || c == 'o') {
      const int radix = c == 'H' || c == 'h' ? 16 : 8;
      extent.radix = true;
      cursor.Advance();
      for (; RadixDigitValue(cursor.Peek()) < radix; cursor.Advance()) extent.anyDigit = true;
    }
    extent.stop = cursor.Stop();
    return extent;
  }
  if (c == '+' || c == '-') {
    cursor.Advance();
    c = cursor.Peek();
  }
  for (; IsDigit(c); c = cursor.Peek()) {
    if (extent.integerDigits++ == 0) extent.leadingZero = c == '0';
    extent.anyDigit = true;
    cursor.Advance();
  }
  if (c == '.') {
    extent.point = true;
    cursor.Advance();
    for (c = cursor.Peek(); IsDigit(c); c = cursor.Peek()) {
      extent.anyDigit = true;
      cursor.Advance();
    }
  }
  if (extent.anyDigit && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
    extent.exponent = true;
    cursor.Advance();
    c = cursor.Peek();
    if (c == '+' || c == '-') {
      cursor.Advance();
      c = cursor.Peek();
    }
    for (; IsDigit(c); c = cursor.Peek()) cursor.Advance();
  }
  extent.stop = cursor.Stop();
  return extent;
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

// The learner's own text, as the hint quotes it: trimmed, and cut short so that a long paste
// keeps the tooltip small. Cut between characters, never inside one.
std::string Quoted(std::string_view typed) {
  constexpr int kLongest = 24;
  const std::string_view text = Trimmed(typed);
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && characters++ == kLongest) return std::string(text.substr(0, i)) + "...";
  }
  return std::string(text);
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

// "3.3k is read as 3.3: type 3300 or 3.3E3"; empty when the scaled value is out of reach.
std::string PrefixHint(const std::string& quoted, double value, const std::string& number,
                       const UnitPrefix& prefix) {
  const double scaled = prefix.small ? value / prefix.power : value * prefix.power;
  if (!std::isfinite(scaled) || (scaled == 0 && value != 0)) return {};
  const std::string plain = PlainNumberText(scaled, kFullStop);
  std::string hint = quoted + " is read as " + number + ": type " + plain;
  const std::string withExponent = number + prefix.exponentText;
  if (number.find('E') == std::string::npos && withExponent != plain) hint += " or " + withExponent;
  return hint;
}

// A comma between digits: a decimal comma or a thousands separator, either of which ends the
// number.
bool IsCommaNumber(const std::string& rest) {
  return rest.size() > 1 && rest[0] == ',' && IsDigit(rest[1]);
}

// 1,234 or 12,345,678.9: the comma may be meant as a thousands separator.
bool LooksLikeThousands(const Extent& extent, const std::string& rest) {
  if (extent.integerDigits < 1 || extent.integerDigits > 3 || extent.leadingZero || extent.point ||
      extent.exponent) {
    return false;
  }
  std::size_t i = 0;
  while (i + 3 < rest.size() && rest[i] == ',' && IsDigit(rest[i + 1]) && IsDigit(rest[i + 2]) &&
         IsDigit(rest[i + 3])) {
    i += 4;
    if (i < rest.size() && IsDigit(rest[i])) return false;
  }
  if (i == 0) return false;
  if (i < rest.size() && rest[i] == '.') {
    for (++i; i < rest.size() && IsDigit(rest[i]);) ++i;
  }
  return i == rest.size();
}

}  // namespace

std::string ReadAsHint(std::string_view typed, const NumberSettings& /*settings*/) {
  const Extent extent = ScanLeadingNumber(typed);
  const std::string_view restText = typed.substr(extent.stop);
  const std::string rest = WithoutBlanks(restText);
  const double value = ReadLeadingNumber(typed);
  const std::string quoted = Quoted(typed);
  const std::string number = PlainNumberText(value, kFullStop);

  if (IsCommaNumber(rest)) {
    return quoted + " is read as " + number +
           (LooksLikeThousands(extent, rest)
                ? ": leave out the comma, or use a full stop for a decimal point"
                : ": use a full stop");
  }
  if (!extent.anyDigit) return kNoNumber;
  if (!std::isfinite(value)) return quoted + " is too large to read: this box will be marked wrong";
  if (rest.empty()) return "Read as " + number;
  if (!extent.radix) {
    if (const UnitPrefix* prefix = PrefixOf(Trimmed(restText))) {
      std::string hint = PrefixHint(quoted, value, number, *prefix);
      if (!hint.empty()) return hint;
    }
  }
  if (IsUnit(restText)) return "Read as " + number;
  if (IsLetter(rest.front()))
    return quoted + " is read as " + number + ": letters after the number are ignored";
  return quoted + " is read as " + number + ": the rest is ignored";
}

std::string SlipHint(double answer, double expected, std::optional<double> reciprocalSum) {
  if (InBand(answer, expected)) return {};
  if (reciprocalSum && InBand(answer, *reciprocalSum)) return "This is 1/RT: take the reciprocal";
  struct Slip {
    double power;
    bool small;
    const char* text;
  };
  static constexpr Slip kSlips[] = {
      {1e3, false, "1000 times the right value: check the unit prefix"},
      {1e3, true, "1/1000 of the right value: check the unit prefix"},
      {1e6, false, "1000000 times the right value: check the unit prefix"},
      {1e6, true, "1/1000000 of the right value: check the unit prefix"},
  };
  for (const Slip& slip : kSlips) {
    const double slipped = slip.small ? expected / slip.power : expected * slip.power;
    if (InBand(answer, slipped)) return slip.text;
  }
  return {};
}

std::string CheckedHint(std::string_view typed, double expected,
                        std::optional<double> reciprocalSum, const NumberSettings& settings) {
  const Extent extent = ScanLeadingNumber(typed);
  const std::string rest = WithoutBlanks(typed.substr(extent.stop));
  // A comma always cuts the number short, so whatever was meant, the trap is the cause.
  if (IsCommaNumber(rest)) return ReadAsHint(typed, settings);
  return SlipHint(ReadLeadingNumber(typed), expected, reciprocalSum);
}

std::string VerdictHint(std::string_view typed, double expected,
                        std::optional<double> reciprocalSum, const NumberSettings& settings) {
  const std::string verdict = InBand(ReadLeadingNumber(typed), expected) ? "Right" : "Wrong";
  const std::string hint = CheckedHint(typed, expected, reciprocalSum, settings);
  return hint.empty() ? verdict : verdict + "\n" + hint;
}

std::string EditedAfterCheckHint(std::string_view typed, bool markedRight,
                                 const NumberSettings& settings) {
  return ReadAsHint(typed, settings) +
         "\nColour from the last check: " + (markedRight ? "Right" : "Wrong");
}

double ReciprocalSum(const Problem& problem) {
  return 1.0 / problem.R1 + 1.0 / problem.R2 + 1.0 / problem.R3 + 1.0 / problem.R4;
}

}  // namespace ohmira
