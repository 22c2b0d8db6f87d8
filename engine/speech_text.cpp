// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/speech_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ohmira {
namespace {

// Turns text shown on screen into text for a speech engine, and words the result of a check as an
// announcement. Tokens cuts the UTF-8 text into numbers, words, runs of spaces and single other
// characters; Speaker walks that list once, lets the neighbours of each token decide how it is
// said, and appends to one output string. The tokens are views into the caller's text, so that
// text must outlive the Speaker. CheckAnnouncement stands apart: it reads a WorkedSolution that is
// already built, and its text does not go through the Speaker.
enum class Kind { Number, Word, Space, Other };

// Both views point into the text given to Tokens. For "46.98E-6" the text is "46.98" and the
// exponent "-6"; the E is in neither.
struct Token {
  Kind kind;
  std::string_view text;
  std::string_view exponent = {};  // of a number in E notation: "-6", "+308", "6"
};

// Plain ranges do not depend on the locale and take any char value, while the <cctype> functions
// must not be given a negative one.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The letters a unit is written with beyond ASCII: µ (U+00B5), μ (U+03BC), Ω (U+03A9, U+2126).
constexpr std::array<std::string_view, 4> kUnitLetters = {"\xC2\xB5", "\xCE\xBC", "\xCE\xA9",
                                                          "\xE2\x84\xA6"};

// Returns the byte length of the unit letter at `at`, or 0 when there is none, so the result also
// serves as a test. A letter cut off by the end of the text does not match, as substr stops there.
std::size_t UnitLetterAt(std::string_view text, std::size_t at) {
  for (std::string_view letter : kUnitLetters)
    if (text.substr(at, letter.size()) == letter) return letter.size();
  return 0;
}

// The length of the UTF-8 character that starts at `at`.
std::size_t CharLength(std::string_view text, std::size_t at) {
  // Where char is signed, a byte such as 0xC3 is negative and would pass for ASCII without the
  // cast.
  const auto lead = static_cast<unsigned char>(text[at]);
  // A stray continuation byte (0x80 to 0xBF) counts as one character, so the scan still moves on.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A character cut short by the end of the text is clamped, which keeps the position in Tokens
  // from passing the end.
  return std::min(length, text.size() - at);
}

// Spaces, the no-break space and the narrow no-break space.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
  // Tabs and line breaks are not spaces here; they become Other tokens and are copied unchanged.
  if (text[at] == ' ') return 1;
  if (text.substr(at, 2) == "\xC2\xA0") return 2;
  if (text.substr(at, 3) == "\xE2\x80\xAF") return 3;
  return 0;
}

// Cuts greedily from left to right. The number test comes first, so "5V" is a Number and a Word,
// while digits after a letter stay in the word: "R34" is one token. Each branch moves `i` by at
// least one byte, so the loop ends.
std::vector<Token> Tokens(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // ".5" starts a number; a full stop with no digit after it does not.
    if (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1]))) {
      // Digits, with a decimal mark or thousands separator between digits.
      ++i;
      // A mark belongs to the number only when a digit follows: "1,234.5" is one number, "10, 20"
      // is two.
      while (i < text.size() && (IsDigit(text[i]) || ((text[i] == '.' || text[i] == ',') &&
                                                      i + 1 < text.size() && IsDigit(text[i + 1]))))
        ++i;
      Token number{Kind::Number, text.substr(start, i - start)};
      // The bound on i + 1 makes the character after the E readable below.
      if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t digits = i + 1;
        if (text[digits] == '-' || text[digits] == '+') ++digits;
        std::size_t end = digits;
        while (end < text.size() && IsDigit(text[end])) ++end;
        // Without a digit after the E nothing is taken, and the E starts a word: "5Em" gives "5"
        // and "Em".
        if (end > digits) {
          number.exponent = text.substr(i + 1, end - i - 1);
          i = end;
        }
      }
      tokens.push_back(number);
      continue;
    }
    if (IsAsciiLetter(text[i]) || UnitLetterAt(text, i) != 0) {
      while (i < text.size()) {
        if (IsAsciiLetter(text[i]) || IsDigit(text[i])) {
          ++i;
        } else if (const std::size_t letter = UnitLetterAt(text, i)) {
          i += letter;
        } else {
          break;
        }
      }
      tokens.push_back({Kind::Word, text.substr(start, i - start)});
      continue;
    }
    if (const std::size_t space = SpaceAt(text, i)) {
      while (i < text.size() && SpaceAt(text, i) != 0) i += SpaceAt(text, i);
      tokens.push_back({Kind::Space, text.substr(start, i - start)});
      continue;
    }
    // The whole character is taken, as SayOther compares signs such as × with all their bytes.
    i += CharLength(text, i);
    tokens.push_back({Kind::Other, text.substr(start, i - start)});
  }
  return tokens;
}

// The symbols of the exercises that a speech engine would read as a word or a name.
bool IsSpelledSymbol(std::string_view word) {
  // Matching is exact and case-sensitive, so "it" in a sentence is no symbol.
  static constexpr std::string_view kWhole[] = {"RT", "IT", "It", "PT", "Pt",
                                                "TP", "Vs", "Rp", "R34"};
  for (std::string_view symbol : kWhole)
    if (word == symbol) return true;
  // VR1 to VR4, IR1 to IR4, PR1 to PR4.
  return word.size() == 3 && (word[0] == 'V' || word[0] == 'I' || word[0] == 'P') &&
         word[1] == 'R' && word[2] >= '1' && word[2] <= '5';
}

// "IR1" as "I R 1", "R34" as "R 34": each letter apart, the digits together.
std::string Spelled(std::string_view symbol) {
  // The total current and power, written small in one exercise, are said alike in all three.
  if (symbol == "It") return "I T";
  if (symbol == "Pt") return "P T";
  std::string spelled;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    // No space goes between two digits: in "R34" one is added before the 3, none before the 4.
    if (i > 0 && !(IsDigit(symbol[i]) && IsDigit(symbol[i - 1]))) spelled += ' ';
    spelled += symbol[i];
  }
  return spelled;
}

struct UnitWord {
  std::string_view symbol, words;
};

// The units the program writes after a number, with their prefixes.
std::string UnitInWords(std::string_view word, const Wording& words) {
  static constexpr UnitWord kSpecial[] = {
      {"k\xCE\xA9", QT_TRANSLATE_NOOP("Speech", "kilo-ohms")},
      {"M\xCE\xA9", QT_TRANSLATE_NOOP("Speech", "megohms")},
      {"G\xCE\xA9", QT_TRANSLATE_NOOP("Speech", "gigohms")},
      {"k\xE2\x84\xA6", QT_TRANSLATE_NOOP("Speech", "kilo-ohms")},
      {"M\xE2\x84\xA6", QT_TRANSLATE_NOOP("Speech", "megohms")},
      {"Ohms", QT_TRANSLATE_NOOP("Speech", "ohms")},
      {"Volts", QT_TRANSLATE_NOOP("Speech", "volts")},
      {"Amps", QT_TRANSLATE_NOOP("Speech", "amps")},
      {"Watts", QT_TRANSLATE_NOOP("Speech", "watts")},
  };
  for (const UnitWord& unit : kSpecial)
    if (word == unit.symbol) return words.Words("Speech", unit.words.data());
  return {};
}

std::string PrefixedUnit(std::string_view word, const Wording& words) {
  static constexpr UnitWord kUnits[] = {{"\xCE\xA9", QT_TRANSLATE_NOOP("Speech", "ohms")},
                                        {"\xE2\x84\xA6", QT_TRANSLATE_NOOP("Speech", "ohms")},
                                        {"A", QT_TRANSLATE_NOOP("Speech", "amps")},
                                        {"V", QT_TRANSLATE_NOOP("Speech", "volts")},
                                        {"W", QT_TRANSLATE_NOOP("Speech", "watts")}};
  static constexpr UnitWord kPrefixes[] = {{"", ""},
                                           {"f", QT_TRANSLATE_NOOP("Speech", "femto")},
                                           {"p", QT_TRANSLATE_NOOP("Speech", "pico")},
                                           {"n", QT_TRANSLATE_NOOP("Speech", "nano")},
                                           {"\xC2\xB5", QT_TRANSLATE_NOOP("Speech", "micro")},
                                           {"\xCE\xBC", QT_TRANSLATE_NOOP("Speech", "micro")},
                                           {"m", QT_TRANSLATE_NOOP("Speech", "milli")},
                                           {"k", QT_TRANSLATE_NOOP("Speech", "kilo")},
                                           {"M", QT_TRANSLATE_NOOP("Speech", "mega")},
                                           {"G", QT_TRANSLATE_NOOP("Speech", "giga")},
                                           {"T", QT_TRANSLATE_NOOP("Speech", "tera")}};
  if (std::string special = UnitInWords(word, words); !special.empty()) return special;
  for (const UnitWord& prefix : kPrefixes) {
    if (word.substr(0, prefix.symbol.size()) != prefix.symbol) continue;
    for (const UnitWord& unit : kUnits)
      if (word.substr(prefix.symbol.size()) == unit.symbol)
        return (prefix.words.empty() ? std::string() : words.Words("Speech", prefix.words.data())) +
               words.Words("Speech", unit.words.data());
  }
  return {};
}

// Whether the word, standing alone, can only be a unit: it holds an ohm sign.
bool HoldsOhmSign(std::string_view word) {
  return word.find("\xCE\xA9") != std::string_view::npos ||
         word.find("\xE2\x84\xA6") != std::string_view::npos;
}

class Speaker {
 public:
  Speaker(std::vector<Token> tokens, const Wording& words)
      : tokens_(std::move(tokens)), words_(words), voltage_(ShownSymbol("Vs", words)) {
    voltage_.pop_back();  // the letter alone
  }

  std::string Speak() {
    for (i_ = 0; i_ < tokens_.size(); ++i_) {
      const Token& token = tokens_[i_];
      switch (token.kind) {
        case Kind::Number:
          SayNumber(token);
          break;
        case Kind::Word:
          SayWord(token.text);
          break;
        case Kind::Space:
          out_ += token.text;
          break;
        case Kind::Other:
          SayOther(token.text);
          break;
      }
    }
    return out_;
  }

 private:
  std::string Say(const char* source) const { return words_.Words("Speech", source); }

  // The token before `i_` that is not a space, and the one after.
  const Token* Before() const {
    // Counting down with j-- > 0 starts at i_ - 1 and does not wrap below zero; at the first token
    // the body is not entered.
    for (std::size_t j = i_; j-- > 0;)
      if (tokens_[j].kind != Kind::Space) return &tokens_[j];
    return nullptr;
  }
  // Null past the end, so callers can ask for i_ + 1 without a check of their own.
  const Token* At(std::size_t j) const { return j < tokens_.size() ? &tokens_[j] : nullptr; }
  const Token* After() const {
    for (std::size_t j = i_ + 1; j < tokens_.size(); ++j)
      if (tokens_[j].kind != Kind::Space) return &tokens_[j];
    return nullptr;
  }

  // A word between spaces, whatever stood around the symbol it replaces.
  void SayApart(std::string_view words) {
    // "5×3" and "5 × 3" both become "5 times 3": a space is added only where the output does not
    // already end in one.
    if (!out_.empty() && out_.back() != ' ' && out_.back() != '(') out_ += ' ';
    out_ += words;
    // The token directly after counts here; a Space token will bring its own space.
    const Token* next = At(i_ + 1);
    if (next != nullptr && (next->kind == Kind::Number || next->kind == Kind::Word ||
                            next->text == "(" || next->text == "-"))
      out_ += ' ';
  }

  void SayNumber(const Token& number) {
    out_ += number.text;
    if (number.exponent.empty()) return;
    std::string_view power = number.exponent;
    const bool negative = power.front() == '-';
    if (power.front() == '-' || power.front() == '+') power.remove_prefix(1);
    while (power.size() > 1 && power.front() == '0') power.remove_prefix(1);
    out_ += Say(QT_TRANSLATE_NOOP("Speech", " times ten to the "));
    if (negative) out_ += Say(QT_TRANSLATE_NOOP("Speech", "minus "));
    out_ += power;
  }

  void SayWord(std::string_view word) {
    const Token* before = Before();
    const bool afterNumber = before != nullptr && before->kind == Kind::Number;
    if (afterNumber || HoldsOhmSign(word)) {
      if (const std::string unit = PrefixedUnit(word, words_); !unit.empty()) {
        out_ += unit;
        return;
      }
    }
    if (Spells(word) && !StartsSentence(word)) {
      out_ += Spelled(word);
      return;
    }
    out_ += word;
  }

  // A symbol spelled, also as the language writes a voltage's ("Us", "UR1" in German).
  bool Spells(std::string_view word) const {
    if (IsSpelledSymbol(word)) return true;
    if (voltage_ == "V" || word.substr(0, voltage_.size()) != voltage_) return false;
    return IsSpelledSymbol("V" + std::string(word.substr(voltage_.size())));
  }

  // "It" followed by a word in small letters is the pronoun ("It splits between R2 and ...").
  bool StartsSentence(std::string_view word) const {
    // "It splits" keeps the pronoun, while "It = 5" is spelled, as no small-letter word follows
    // the space.
    if (word != "It") return false;
    const Token* next = At(i_ + 1);
    const Token* after = At(i_ + 2);
    return next != nullptr && next->kind == Kind::Space && after != nullptr &&
           after->kind == Kind::Word && after->text.front() >= 'a' && after->text.front() <= 'z';
  }

  bool EndsAnOperand(const Token* token) const {
    if (token == nullptr) return false;
    if (token->kind == Kind::Number) return true;
    if (token->kind == Kind::Other) return token->text == ")";
    return token->kind == Kind::Word && (Spells(token->text) || IsDigit(token->text.back()) ||
                                         !PrefixedUnit(token->text, words_).empty());
  }

  void SayOther(std::string_view other) {
    const Token* next = At(i_ + 1);
    if (other == "\xC3\x97") return SayApart(Say(QT_TRANSLATE_NOOP("Speech", "times")));      // ×
    if (other == "\xE2\x88\x92") return SayApart(Say(QT_TRANSLATE_NOOP("Speech", "minus")));  // −
    if (other == "\xC3\xB7") return SayApart(Say(QT_TRANSLATE_NOOP("Speech", "divided by")));  // ÷
    if (other == "/" && EndsAnOperand(Before()))
      return SayApart(Say(QT_TRANSLATE_NOOP("Speech", "over")));
    if (other == "%" && Before() != nullptr && Before()->kind == Kind::Number)
      return SayApart(Say(QT_TRANSLATE_NOOP("Speech", "percent")));
    // A minus sign before a number, not a hyphen between words.
    if (other == "-" && next != nullptr && next->kind == Kind::Number) {
      const Token* before = i_ > 0 ? At(i_ - 1) : nullptr;
      if (before == nullptr || before->kind == Kind::Space ||
          (before->kind == Kind::Other && before->text != "-")) {
        out_ += Say(QT_TRANSLATE_NOOP("Speech", "minus "));
        return;
      }
    }
    out_ += other;
  }

  std::vector<Token> tokens_;
  const Wording& words_;
  std::string voltage_;  // the letter a voltage's symbol starts with in this language
  std::size_t i_ = 0;
  std::string out_;
};

}  // namespace

namespace {

// A file's path ("/home/ada/progress.csv", "~/marks/class.csv") is said with "slash", where a
// "/" in a formula is "over": a word that starts at the root or the home folder, or holds two
// slashes, is a path.
std::string PathsSaid(std::string_view visible) {
  std::string said;
  std::size_t at = 0;
  while (at < visible.size()) {
    const std::size_t end = std::min(visible.find(' ', at), visible.size());
    const std::string_view word = visible.substr(at, end - at);
    const bool path = word.starts_with('/') || word.starts_with("~/") ||
                      std::count(word.begin(), word.end(), '/') >= 2;
    if (path && word.size() > 1) {
      std::string spoken;
      for (const char c : word) {
        if (c == '/')
          spoken += spoken.empty() ? "slash " : " slash ";
        else
          spoken += c;
      }
      said += spoken;
    } else {
      said += word;
    }
    if (end < visible.size()) said += ' ';
    at = end + 1;
  }
  return said;
}

// Whether a word is one of the program's codes ("40MW-ZAW57", "AWK4S-C0PJB"): groups of the
// codes' capitals and digits joined by hyphens, with a letter and a digit in them.
bool IsCode(std::string_view word) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::size_t characters = 0, hyphens = 0;
  bool letter = false, digit = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c == '-') {
      if (i == 0 || i + 1 == word.size() || word[i - 1] == '-') return false;
      ++hyphens;
      continue;
    }
    if (kAlphabet.find(c) == std::string_view::npos) return false;
    ++characters;
    letter = letter || (c >= 'A' && c <= 'Z');
    digit = digit || (c >= '0' && c <= '9');
  }
  return hyphens > 0 && characters >= 8 && letter && digit;
}

// A code said character by character, a longer pause between its groups, so that "40MW" is
// never read as forty megawatts, "1A" as one amp, nor a group as a word: "4, 0, M, W; Z, A, W,
// 5, 7". The commas also keep the units' reading away from a digit and a letter.
std::string CodesSpelt(std::string_view text) {
  std::string said;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, end - at);
    std::string_view before, after;
    while (!word.empty() && (word.front() == '(' || word.front() == '"')) {
      before = text.substr(at, before.size() + 1);
      word.remove_prefix(1);
    }
    while (!word.empty() &&
           std::string_view(".,;:)\"").find(word.back()) != std::string_view::npos) {
      after = text.substr(at + before.size() + word.size() - 1, after.size() + 1);
      word.remove_suffix(1);
    }
    if (IsCode(word)) {
      said += before;
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '-') continue;
        if (i > 0) said += word[i - 1] == '-' ? "; " : ", ";
        said += word[i];
      }
      said += after;
    } else {
      said += text.substr(at, end - at);
    }
    if (end < text.size()) said += ' ';
    at = end + 1;
  }
  return said;
}

}  // namespace

std::string SpeechText(std::string_view visible, const Wording& words) {
  return Speaker(Tokens(PathsSaid(CodesSpelt(visible))), words).Speak();
}

namespace {

// 76.9, 0, 100: one decimal at most, none when it is zero.
std::string PercentText(int right, int boxes, const NumberSettings& settings) {
  // No boxes give 0 instead of a division by zero. 10 of 13 is 76.92…, written as "76.9".
  const double percent = boxes > 0 ? 100.0 * right / boxes : 0.0;
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent,
                                     std::chars_format::fixed, 1);
  std::string text(buffer.data(), written.ptr);
  // Tested before the separator is swapped, while the mark is still the point that to_chars
  // writes.
  if (text.ends_with(".0")) return text.substr(0, text.size() - 2);
  return text.replace(text.find('.'), 1, settings.DecimalSeparator);
}

// to_chars adds no terminating zero, so the string is cut at the pointer it returns.
std::string CountText(int count) {
  std::array<char, 16> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), count);
  return std::string(buffer.data(), written.ptr);
}

}  // namespace

std::string CheckAnnouncement(const WorkedSolution& solution, const NumberSettings& settings,
                              const Wording& words) {
  const auto say = [&words](const char* source) { return words.Words("Speech", source); };
  // The score as its box shows it; how many boxes that is follows from the wrong ones named.
  std::string text = Filled(say(QT_TRANSLATE_NOOP("Speech", "{percent} percent right.")),
                            {{"{percent}", PercentText(solution.right, solution.boxes, settings)}});
  std::string wrong;
  for (const WorkedStep& step : solution.steps) {
    if (step.right) continue;
    if (!wrong.empty()) wrong += "; ";
    wrong += step.symbol;  // as the box is named, and so as F8 says it
  }
  if (solution.right == 0 && solution.boxes > 0) {
    text += say(QT_TRANSLATE_NOOP("Speech", " Wrong: every box."));
  } else if (!wrong.empty()) {
    text += Filled(say(QT_TRANSLATE_NOOP("Speech", " Wrong: {boxes}.")), {{"{boxes}", wrong}});
  }
  if (solution.followsFromOwn == 1)
    text += say(QT_TRANSLATE_NOOP("Speech", " 1 more follows from your earlier answers."));
  if (solution.followsFromOwn > 1)
    text += Filled(say(QT_TRANSLATE_NOOP("Speech",
                                         " {count} more follow from your earlier "
                                         "answers.")),
                   {{"{count}", CountText(solution.followsFromOwn)}});
  return text;
}

std::string ReadoutSaid(std::string_view readout, const NumberSettings& settings,
                        const Wording& words) {
  constexpr std::size_t kFigures = 4;
  const std::string_view separator = settings.DecimalSeparator;
  std::string_view mantissa = readout;
  std::string_view exponent;
  if (const std::size_t e = readout.find_first_of("Ee"); e != std::string_view::npos) {
    mantissa = readout.substr(0, e);
    exponent = readout.substr(e);
  }
  std::string_view sign;
  if (mantissa.starts_with('-')) {
    sign = mantissa.substr(0, 1);
    mantissa.remove_prefix(1);
  }
  std::string_view whole = mantissa;
  std::string_view fraction;
  if (const std::size_t at = separator.empty() ? std::string_view::npos : mantissa.find(separator);
      at != std::string_view::npos) {
    whole = mantissa.substr(0, at);
    fraction = mantissa.substr(at + separator.size());
  }
  std::string digits = std::string(whole) + std::string(fraction);
  const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
  const bool exponentDigits =
      exponent.empty() ||
      (exponent.size() > 1 && std::all_of(exponent.begin() + 1, exponent.end(), [](char c) {
         return IsDigit(c) || c == '-' || c == '+';
       }));
  if (!allDigits || !exponentDigits) return std::string(readout);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::string(readout);
  const std::size_t cut = std::max(first + kFigures, whole.size());
  if (cut >= digits.size()) return std::string(readout);  // four figures or fewer: as shown

  // Rounded half up on the figures shown, which are the readout's own rounding of its value.
  std::size_t wholeSize = whole.size();
  const bool up = digits[cut] >= '5';
  digits.resize(cut);
  if (up) {
    std::size_t i = cut;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits.insert(digits.begin(), '1');
      ++wholeSize;
    }
  }
  std::string number(sign);
  std::string exponentText(exponent);
  if (!exponent.empty() && wholeSize > whole.size() && whole.size() == 1) {
    // 9.9999E-05 comes to 1.000E-04: one figure before the separator, as E notation shows it.
    int power = 0;
    std::from_chars(exponent.data() + 1 + (exponent[1] == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), power);
    ++power;
    digits.pop_back();
    wholeSize = 1;
    std::array<char, 16> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), power < 0 ? -power : power);
    const std::string figures(buffer.data(), written.ptr);
    exponentText = std::string(1, exponent[0]) + (power < 0 ? "-" : "+") +
                   (figures.size() < 2 ? "0" : "") + figures;
  }
  number += digits.substr(0, wholeSize);
  if (digits.size() > wholeSize) number += std::string(separator) + digits.substr(wholeSize);
  number += exponentText;
  return Filled(words.Words("Speech", QT_TRANSLATE_NOOP("Speech", "about {value}")),
                {{"{value}", number}});
}

}  // namespace ohmira
