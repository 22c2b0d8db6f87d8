// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_circuit_code.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assignment_code.h"
#include "engine/code_characters.h"
#include "engine/levels.h"
#include "engine/problem_code.h"

namespace ohmira {
namespace {

// Turns a circuit setting into a short typed code and into a small text file, and reads both back.
// The code is a stream of bits packed five to a character, between a marker and a check digit.
// Writer and reader walk the same fields in the same order, with no labels between them, so a
// change to one needs the same change in the other. The file holds one key and value per line, in
// any order after its header, so checks that span several lines wait until the last line is read.
// Readers return either a setting or a worded error.
constexpr std::uint8_t kMarker = 12;  // C
// Written first in the bit stream. The reader accepts this number alone, since the meaning of
// every later bit depends on it.
constexpr unsigned kVersion = 1;
constexpr unsigned kVersionBits = 3;

// Collects fields as single bits, highest bit first, and cuts them into five-bit digits only at
// the end, so fields need not line up with characters.
class BitWriter {
 public:
  // Only the low bits of the value are kept, so a caller must pass a width that holds its largest
  // value. Put(5, 3) appends 1, 0, 1.
  void Put(std::uint64_t value, unsigned bits) {
    for (unsigned i = bits; i-- > 0;) bits_.push_back(((value >> i) & 1u) != 0);
  }
  std::vector<std::uint8_t> Digits() const {
    std::vector<std::uint8_t> digits;
    // The last group is filled up with zeros on the right. Seven bits give two digits, the second
    // holding two real bits and three zeros, which CleanEnd later expects.
    for (std::size_t at = 0; at < bits_.size(); at += 5) {
      std::uint8_t digit = 0;
      for (std::size_t i = 0; i < 5; ++i)
        digit = static_cast<std::uint8_t>(digit << 1 |
                                          (at + i < bits_.size() && bits_[at + i] ? 1 : 0));
      digits.push_back(digit);
    }
    return digits;
  }

 private:
  std::vector<bool> bits_;
};

// The mirror of BitWriter: it spreads the digits into bits and hands them out in fields of the
// widths the writer used.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> digits) {
    for (const std::uint8_t digit : digits)
      for (int i = 4; i >= 0; --i) bits_.push_back(((digit >> i) & 1u) != 0);
  }
  // Fails (and stays failed) past the end.
  std::uint64_t Get(unsigned bits) {
    std::uint64_t value = 0;
    for (unsigned i = 0; i < bits; ++i) {
      // A failed read leaves the position at the end and gives 0, so a caller may read several
      // fields in a row and ask failed() once afterwards.
      if (at_ >= bits_.size()) {
        failed_ = true;
        return 0;
      }
      value = value << 1 | (bits_[at_++] ? 1u : 0u);
    }
    return value;
  }
  bool failed() const { return failed_; }
  // What is left is the padding of the last character: fewer than five bits, all zero.
  bool CleanEnd() const {
    // The position never passes the size, so the unsigned subtraction cannot wrap. Five or more
    // bits left would mean a whole character that no field used.
    if (bits_.size() - at_ >= 5) return false;
    return std::none_of(bits_.begin() + static_cast<std::ptrdiff_t>(at_), bits_.end(),
                        [](bool bit) { return bit; });
  }

 private:
  std::vector<bool> bits_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// Writes the tree from the top down, each group before its children, so the child count alone
// tells GetShape where a group ends. The numbers of the kinds are part of the format: GetShape
// takes 0 as a resistor, 1 as a group joined by + and 2 as one joined by |.
void PutShape(const CircuitShape& shape, int node, BitWriter& out) {
  const CircuitNode& here = shape.nodes[static_cast<std::size_t>(node)];
  out.Put(static_cast<unsigned>(here.kind), 2);
  if (here.kind == CircuitNode::Kind::Resistor) {
    // Three bits hold 0 to 7, so resistors 1 to 8 are stored one lower: R8 is written as 7.
    out.Put(static_cast<unsigned>(here.resistor - 1), 3);
    return;
  }
  // A group must have at least two children, or the unsigned subtraction would wrap. Three bits
  // then cover 2 to 9 children.
  out.Put(here.children.size() - 2, 3);
  for (const int child : here.children) PutShape(shape, child, out);
}

// Rebuilds the shape as its text and reads it again, so that a code makes only shapes the
// grammar makes.
bool GetShape(BitReader& in, std::string& text, int depth) {
  // Limits the recursion, since a typed code could otherwise describe groups nested as deep as its
  // bits allow.
  if (depth > 2 * kMostOwnResistors) return false;
  const auto kind = static_cast<unsigned>(in.Get(2));
  // A read past the end also gives kind 0. It then adds a resistor to the text, but the failed()
  // test just below still refuses the shape.
  if (kind == 0) {
    text += 'R';
    text += std::to_string(in.Get(3) + 1);
    return !in.failed();
  }
  // Two bits can also hold 3, which stands for no kind.
  if (kind > 2) return false;
  const auto children = static_cast<std::size_t>(in.Get(3) + 2);
  // Each group gets its own brackets, the outermost too, so nesting never depends on which
  // operator binds tighter: the text may be (R1 + (R2 | R3)).
  text += '(';
  for (std::size_t i = 0; i < children; ++i) {
    if (i > 0) text += kind == 1 ? " + " : " | ";
    if (!GetShape(in, text, depth + 1)) return false;
  }
  text += ')';
  return !in.failed();
}

// Four significant figures and a power of ten: value = m × 10^(e − 10), m < 10000, e < 16.
constexpr int kExponentBias = 10;
// Gives nothing for zero, for a negative value, for one with more than four significant figures
// and for one outside the range of the exponents. The caller must then give up the code rather
// than store a rounded value.
std::optional<std::pair<unsigned, unsigned>> PackValue(double value) {
  for (int e = 0; e < 16; ++e) {
    const double m = value / std::pow(10.0, e - kExponentBias);
    // The first e that brings m below 10000 keeps the most figures. For 12.5, e = 7 gives 12500,
    // which is too large, and e = 8 gives 1250, so the pair is (1250, 8).
    if (m >= 10000) continue;
    const double whole = std::round(m);
    // The tolerance is relative and absorbs the rounding of the power and the division. If m is
    // not whole here, a larger e would only cut off more figures, so the search stops: 12345
    // becomes 1234.5 at e = 11 and is refused.
    if (std::fabs(m - whole) > 1e-9 * m || whole < 1) return std::nullopt;
    return std::pair{static_cast<unsigned>(whole), static_cast<unsigned>(e)};
  }
  return std::nullopt;
}

// The decimal m E(e − 10) read as the value reader reads it, so that a value comes back exactly.
double UnpackValue(unsigned m, unsigned e) {
  // Going through decimal text gives the double nearest to the written number, where multiplying
  // by a power of ten could land one step beside it. The pair (1250, 8) becomes "1250e-2" and
  // reads as 12.5.
  const std::string text =
      std::to_string(m) + "e" + std::to_string(static_cast<int>(e) - kExponentBias);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Takes 18 bits: 14 for the figures, as 9999 needs, and 4 for the exponent. Nothing is written
// when the value does not fit.
bool PutValue(double value, BitWriter& out) {
  const auto packed = PackValue(value);
  if (!packed) return false;
  out.Put(packed->first, 14);
  out.Put(packed->second, 4);
  return true;
}

double GetValue(BitReader& in) {
  const auto m = static_cast<unsigned>(in.Get(14));
  const auto e = static_cast<unsigned>(in.Get(4));
  return UnpackValue(m, e);
}

}  // namespace

// Returns an empty string when the setting has no root, holds a value PackValue refuses, or shows
// a box that is not possible for it. A caller must check for that before showing the code.
std::string CircuitCodeText(const OwnSetting& setting) {
  const CircuitShape& shape = setting.shape;
  if (shape.root < 0) return {};
  BitWriter out;
  out.Put(kVersion, kVersionBits);
  PutShape(shape, shape.root, out);
  out.Put(setting.typed ? 1 : 0, 1);
  if (setting.typed) {
    const CircuitValues& values = *setting.typed;
    out.Put(static_cast<unsigned>(values.unknown), 4);
    // The values carry no resistor numbers. They are matched by the order of Resistors() and by
    // leaving out the unknown one, which is why the unknown is written first.
    for (const int k : shape.Resistors())
      if (k != values.unknown && !PutValue(values.r[static_cast<std::size_t>(k)], out)) return {};
    // A source voltage of zero or less counts as not given and costs a single 0 bit.
    out.Put(values.vs > 0 ? 1 : 0, 1);
    if (values.vs > 0 && !PutValue(values.vs, out)) return {};
    out.Put(static_cast<unsigned>(values.measured), 2);
    if (values.measured != GivenKind::SourceVoltage) {
      // The total current has no resistor, so a 0 here would become -1 and fill the field with
      // ones. The clamp writes 0 instead, and the reader drops it again by the kind.
      out.Put(static_cast<unsigned>(std::max(0, values.measuredResistor - 1)), 3);
      if (!PutValue(values.measuredValue, out)) return {};
    }
  } else {
    // This branch has a fixed length of 44 bits: 2 + 32 + 1 + 2 + 3 + 4. The level and the given
    // kind are stored as their enumerator numbers, so renumbering either would change what
    // existing codes mean.
    out.Put(static_cast<unsigned>(setting.level), 2);
    out.Put(setting.seed, 32);
    out.Put(setting.roundAnswers ? 1 : 0, 1);
    out.Put(static_cast<unsigned>(setting.given), 2);
    out.Put(static_cast<unsigned>(std::max(0, setting.givenResistor - 1)), 3);
    out.Put(static_cast<unsigned>(setting.unknown), 4);
  }
  // The boxes are stored as one bit for each possible box, in the order of PossibleBoxes. The
  // order of shownBoxes and any repeats are therefore lost in a code.
  const std::vector<int> possible = PossibleBoxes(setting);
  out.Put(setting.shownBoxes.empty() ? 0 : 1, 1);
  if (!setting.shownBoxes.empty()) {
    for (const int quantity : setting.shownBoxes)
      if (std::find(possible.begin(), possible.end(), quantity) == possible.end()) return {};
    for (const int quantity : possible)
      out.Put(std::find(setting.shownBoxes.begin(), setting.shownBoxes.end(), quantity) !=
                      setting.shownBoxes.end()
                  ? 1
                  : 0,
              1);
  }
  std::vector<std::uint8_t> digits = out.Digits();
  // The marker goes in before the check digit is worked out, so a mistyped first letter also
  // upsets the sum.
  digits.insert(digits.begin(), kMarker);
  digits.push_back(CodeCheckDigit(digits));
  return GroupedCodeText(digits);
}

OwnSettingReading ReadCircuitCode(std::string_view text, const Wording& words) {
  const auto fault = [&](const char* message) {
    return OwnSettingReading{std::nullopt, words.Words("Own circuits", message)};
  };
  const auto mistake = [&] {
    return OwnSettingReading{std::nullopt, words.Words("Codes", kCodeMistake)};
  };
  constexpr std::size_t kLongest = 200;
  // The limit passed on is 201, one more than is accepted, so that a text that is too long can be
  // told from one of exactly 200 characters.
  const CodeDigits read = ReadCodeDigits(text, kLongest + 1, CodeKind::Circuit, words);
  if (!read.error.empty()) return {std::nullopt, read.error};
  if (read.typed > kLongest)
    return fault(QT_TRANSLATE_NOOP("Own circuits", "This is far too long for a circuit code."));
  const std::vector<std::uint8_t>& digits = read.digits;
  if (digits.empty())
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "Type a circuit code: letters and digits beginning with C."));
  // The other kinds of code, put in the wrong box.
  if (digits.size() == 9 && ReadProblemCode(text).code)
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "This is a problem code, not a circuit code: open it with "
                                   "File, Open Problem by Code."));
  // Length alone proves nothing, as a circuit code may be this long too, so the other reader must
  // accept the text as well. These tests come before the checksum so that the user is told which
  // command to use.
  if (digits.size() == 10 && ReadAssignmentCode(text).assignment)
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "This is an assignment code, not a circuit code: open it with "
                                   "File, Open Assignment."));
  // Tested before the marker, so the message about the first letter appears only for a code whose
  // sum is right.
  if (CodeCheckSum(digits) != 0) return mistake();
  if (digits.front() != kMarker)
    return fault(QT_TRANSLATE_NOOP(
        "Own circuits", "A circuit code begins with the letter C. Check the first letter."));
  // Drops the marker and the check digit, leaving only the writer's bits.
  BitReader in(std::span<const std::uint8_t>(digits).subspan(1, digits.size() - 2));
  const auto version = static_cast<unsigned>(in.Get(kVersionBits));
  // Must come before the version test. With no bits left the version reads as 0, and a code that
  // is too short would be blamed on a newer program.
  if (in.failed()) return mistake();
  if (version != kVersion)
    return fault(QT_TRANSLATE_NOOP(
        "Own circuits",
        "This code is not for this version of Ohmira: it may come from a newer one."));
  std::string shapeText;
  if (!GetShape(in, shapeText, 0)) return mistake();
  ShapeReading shape = ReadCircuit(shapeText);
  if (!shape.shape) return mistake();
  OwnSetting setting;
  setting.shape = std::move(*shape.shape);
  if (in.Get(1) != 0) {
    CircuitValues values;
    values.unknown = static_cast<int>(in.Get(4));
    // Four bits reach 15, so the number is checked against the shape. 0 means that no resistor is
    // unknown.
    if (values.unknown != 0 && !setting.shape.Has(values.unknown)) return mistake();
    for (const int k : setting.shape.Resistors())
      if (k != values.unknown) values.r[static_cast<std::size_t>(k)] = GetValue(in);
    if (in.Get(1) != 0) values.vs = GetValue(in);
    values.measured = static_cast<GivenKind>(in.Get(2));
    if (values.measured != GivenKind::SourceVoltage) {
      const int resistor = static_cast<int>(in.Get(3)) + 1;
      // The stored field cannot say "none": a clamped 0 reads back as resistor 1, so for the total
      // current it is replaced by 0.
      values.measuredResistor = values.measured == GivenKind::TotalCurrent ? 0 : resistor;
      values.measuredValue = GetValue(in);
    }
    setting.typed = values;
  } else {
    const auto level = static_cast<unsigned>(in.Get(2));
    setting.level = static_cast<Level>(level);
    setting.seed = static_cast<std::uint32_t>(in.Get(32));
    setting.roundAnswers = in.Get(1) != 0;
    setting.given = static_cast<GivenKind>(in.Get(2));
    const int resistor = static_cast<int>(in.Get(3)) + 1;
    // The three bits are present for every kind, but they name a resistor only for these two.
    setting.givenResistor =
        setting.given == GivenKind::ResistorVoltage || setting.given == GivenKind::ResistorCurrent
            ? resistor
            : 0;
    setting.unknown = static_cast<int>(in.Get(4));
  }
  if (in.Get(1) != 0) {
    // Runs after the other fields are set, because the list of possible boxes is worked out from
    // the setting and must match the writer's list bit for bit.
    for (const int quantity : PossibleBoxes(setting))
      if (in.Get(1) != 0) setting.shownBoxes.push_back(quantity);
  }
  // One test covers all the fields after the shape, since reads past the end only gave zeros.
  // Leftover bits are refused as well.
  if (in.failed() || !in.CleanEnd()) return mistake();
  return {std::move(setting), {}};
}

// --- The circuit file -----------------------------------------------------------------------

namespace {

// The reader compares this exactly, case and number included, once the spaces around the line are
// trimmed.
constexpr std::string_view kFileHeader = "Ohmira circuit 1";

// The names must stay among the spellings that ReadCircuitFile takes for the key "given". The
// resistor counts only for the last two kinds: 3 gives V3 or I3.
std::string GivenName(GivenKind kind, int resistor) {
  switch (kind) {
    case GivenKind::SourceVoltage:
      return "Vs";
    case GivenKind::TotalCurrent:
      return "IT";
    case GivenKind::ResistorVoltage:
      return "V" + std::to_string(resistor);
    case GivenKind::ResistorCurrent:
      break;
  }
  return "I" + std::to_string(resistor);
}

// Returns a view into the same characters, so it lives no longer than the text passed in. Removing
// a carriage return at the end lets files with Windows line ends be read.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Changes ASCII letters only, so the bytes of longer UTF-8 characters stay whole and the locale
// plays no part.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return lower;
}

// UTF-8 text with no control character but the tab and the line ends.
bool IsText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (c == 0x7F) return false;
    std::size_t length = 1;
    // The first byte tells the length, such as 0xC3 for two bytes. Values from 0x80 to 0xC1 cannot
    // begin a character and are refused.
    if (c >= 0x80) {
      if (c >= 0xF0 && c <= 0xF4)
        length = 4;
      else if (c >= 0xE0)
        length = 3;
      else if (c >= 0xC2 && c < 0xE0)
        length = 2;
      else
        return false;
      // A character cut off by the end of the text is refused here, before the loop below would
      // read past it.
      if (i + length > text.size()) return false;
      for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Takes exactly one digit from 1 to 8, so R9, R10 and "R 1" give nothing.
std::optional<int> ResistorName(std::string_view name) {
  if (name.size() == 2 && (name[0] == 'R' || name[0] == 'r') && name[1] >= '1' && name[1] <= '8')
    return name[1] - '0';
  return std::nullopt;
}

}  // namespace

// Lines for round, given and unknown are left out when they would only say no, Vs or none. Typed
// values and a level are never written together, as the reader refuses that mix.
std::string CircuitFileText(const OwnSetting& setting) {
  std::string text(kFileHeader);
  text += "\ncircuit: " + CircuitText(setting.shape) + "\n";
  if (setting.typed) {
    text += "values: " + CircuitValuesText(*setting.typed) + "\n";
  } else {
    text += "level: " + std::string(LevelName(setting.level)) + "\n";
    text += "seed: " + std::to_string(setting.seed) + "\n";
    if (setting.roundAnswers) text += "round: yes\n";
    if (setting.given != GivenKind::SourceVoltage)
      text += "given: " + GivenName(setting.given, setting.givenResistor) + "\n";
    if (setting.unknown != 0) text += "unknown: R" + std::to_string(setting.unknown) + "\n";
  }
  if (!setting.shownBoxes.empty()) {
    text += "shown: ";
    for (std::size_t i = 0; i < setting.shownBoxes.size(); ++i) {
      if (i > 0) text += ", ";
      text += QuantitySymbol(setting.shape, setting.shownBoxes[i]);
    }
    text += "\n";
  }
  return text;
}

OwnSettingReading ReadCircuitFile(std::string_view text, const Wording& words) {
  const auto fault = [&](const char* message, std::initializer_list<FilledValue> values = {}) {
    return OwnSettingReading{std::nullopt, Filled(words.Words("Own circuits", message), values)};
  };
  if (text.size() > kLargestCircuitFile)
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "This file is too large for a circuit file (more than 16 KB)."));
  if (!IsText(text))
    return fault(QT_TRANSLATE_NOOP(
        "Own circuits", "This is not a circuit file: it holds characters that are not text."));
  // The byte order mark is itself a valid three-byte character and so passes IsText. It has to go
  // before the header is compared.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const auto onLine = [&](int line, const std::string& message) {
    return fault(QT_TRANSLATE_NOOP("Own circuits", "Line {line}: {fault}"),
                 {{"{line}", std::to_string(line)}, {"{fault}", message}});
  };
  const auto said = [&](const char* message, std::initializer_list<FilledValue> values = {}) {
    return Filled(words.Words("Own circuits", message), values);
  };
  OwnSetting setting;
  bool header = false, haveShape = false, haveSeed = false, haveLevel = false;
  std::vector<std::string> seen;
  std::string shownText;
  int shownLine = 0;
  int line = 0;
  std::size_t start = 0;
  // A last line without a line end runs to the end of the text, and start then lies past the size,
  // which ends the loop.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = Trim(text.substr(start, end - start));
    start = end + 1;
    // Blank lines and comments are counted too, so the number in a message matches what an editor
    // shows.
    ++line;
    if (content.empty() || content.front() == '#') continue;
    if (!header) {
      if (content != kFileHeader)
        return fault(QT_TRANSLATE_NOOP("Own circuits",
                                       "This is not a circuit file: it does not begin with "
                                       "\"{header}\"."),
                     {{"{header}", kFileHeader}});
      header = true;
      continue;
    }
    const std::size_t colon = content.find(':');
    if (colon == std::string_view::npos)
      return onLine(line,
                    said(QT_TRANSLATE_NOOP(
                        "Own circuits",
                        "a line holds a key, a colon and its value, such as circuit: R1 + R2")));
    const std::string key = Lower(Trim(content.substr(0, colon)));
    const std::string_view value = Trim(content.substr(colon + 1));
    // Keys are compared in lower case, so "Seed" after "seed" counts as a repeat.
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
      return onLine(line, said(QT_TRANSLATE_NOOP("Own circuits", "\"{key}\" is given twice"),
                               {{"{key}", key}}));
    seen.push_back(key);
    if (key == "circuit") {
      ShapeReading shape = ReadCircuit(value);
      if (!shape.shape) return onLine(line, shape.error.Words(words));
      setting.shape = std::move(*shape.shape);
      haveShape = true;
    } else if (key == "values") {
      ValuesReading values = ReadCircuitValues(value);
      if (!values.values) return onLine(line, values.error.Words(words));
      setting.typed = *values.values;
    } else if (key == "level") {
      std::optional<Level> level;
      for (const Level each : Levels())
        if (Lower(LevelName(each)) == Lower(value)) level = each;
      if (!level)
        return onLine(
            line, said(QT_TRANSLATE_NOOP("Own circuits",
                                         "the level is Classic, Starter, Standard or Advanced")));
      setting.level = *level;
      haveLevel = true;
    } else if (key == "seed") {
      std::uint32_t seed = 0;
      const auto [ptr, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // The pointer test refuses anything after the number, such as "12x", and 4294967296 fails as
      // out of range. A minus sign is not taken for an unsigned number.
      if (error != std::errc() || ptr != value.data() + value.size())
        return onLine(line,
                      said(QT_TRANSLATE_NOOP("Own circuits",
                                             "the seed is a whole number from 0 to 4294967295")));
      setting.seed = seed;
      haveSeed = true;
    } else if (key == "round") {
      const std::string word = Lower(value);
      if (word != "yes" && word != "no")
        return onLine(line, said(QT_TRANSLATE_NOOP("Own circuits", "round is yes or no")));
      setting.roundAnswers = word == "yes";
    } else if (key == "given") {
      const std::string word(value);
      if (word == "Vs" || word == "vs") {
        setting.given = GivenKind::SourceVoltage;
      } else if (word == "IT" || word == "It" || word == "it") {
        setting.given = GivenKind::TotalCurrent;
      } else if (word.size() == 2 &&
                 (word[0] == 'V' || word[0] == 'v' || word[0] == 'I' || word[0] == 'i') &&
                 word[1] >= '1' && word[1] <= '8') {
        setting.given = word[0] == 'V' || word[0] == 'v' ? GivenKind::ResistorVoltage
                                                         : GivenKind::ResistorCurrent;
        setting.givenResistor = word[1] - '0';
      } else {
        return onLine(line,
                      said(QT_TRANSLATE_NOOP(
                          "Own circuits",
                          "given is Vs, IT, or a resistor's voltage or current, such as V3")));
      }
    } else if (key == "unknown") {
      const std::optional<int> resistor = ResistorName(value);
      if (!resistor)
        return onLine(
            line, said(QT_TRANSLATE_NOOP("Own circuits", "unknown is one resistor, such as R2")));
      setting.unknown = *resistor;
    } else if (key == "shown") {
      // Only kept for now: the boxes depend on the circuit and the rest of the setting, which may
      // stand further down. The line number is kept for the message.
      shownText = value;
      shownLine = line;
    } else {
      return onLine(line, said(QT_TRANSLATE_NOOP("Own circuits",
                                                 "\"{key}\" is not a key of a circuit file: use "
                                                 "circuit, values, level, seed, round, given, "
                                                 "unknown or shown"),
                               {{"{key}", key}}));
    }
  }
  // Reached without a header only if every line was blank or a comment, since any other first line
  // has already been refused.
  if (!header)
    return fault(QT_TRANSLATE_NOOP("Own circuits", "This is not a circuit file: it is empty."));
  if (!haveShape)
    return fault(QT_TRANSLATE_NOOP("Own circuits", "This circuit file has no circuit line."));
  // Values carry their own given and unknown, so these lines would contradict them. A line "given:
  // Vs" passes, as it leaves the same kind as no line at all.
  if (setting.typed &&
      (haveLevel || haveSeed || setting.given != GivenKind::SourceVoltage || setting.unknown != 0))
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "This circuit file gives values and a level: give one or the "
                                   "other (put what is given and unknown in the values, such as "
                                   "IT=2m, R3=?)."));
  // A seed is not required: without its line the setting keeps its initial one.
  if (!setting.typed && !haveLevel)
    return fault(
        QT_TRANSLATE_NOOP("Own circuits", "This circuit file has neither values nor a level."));
  if (!shownText.empty()) {
    const std::vector<int> possible = PossibleBoxes(setting);
    std::size_t from = 0;
    // For "A, B", of size 4, the pieces start at 0 and 2, and the next start, 5, ends the loop.
    // The start moves on before an empty piece is skipped, so a trailing comma does no harm.
    while (from <= shownText.size()) {
      std::size_t to = shownText.find(',', from);
      if (to == std::string::npos) to = shownText.size();
      const std::string symbol(Trim(std::string_view(shownText).substr(from, to - from)));
      from = to + 1;
      if (symbol.empty()) continue;
      // Symbols must match QuantitySymbol exactly, case included, which is also how
      // CircuitFileText writes them.
      const auto found = std::find_if(possible.begin(), possible.end(), [&](int quantity) {
        return QuantitySymbol(setting.shape, quantity) == symbol;
      });
      if (found == possible.end())
        return onLine(shownLine, said(QT_TRANSLATE_NOOP("Own circuits",
                                                        "{symbol} is not a box of this circuit"),
                                      {{"{symbol}", symbol}}));
      // A box named twice is kept once, and the order of the line is preserved, unlike in a code.
      if (std::find(setting.shownBoxes.begin(), setting.shownBoxes.end(), *found) ==
          setting.shownBoxes.end())
        setting.shownBoxes.push_back(*found);
    }
  }
  return {std::move(setting), {}};
}

OwnSettingReading LoadCircuitFile(const std::string& path, const Wording& words) {
  const std::string named = "\"" + path + "\"";
  const auto fault = [&](const char* message) {
    return OwnSettingReading{std::nullopt,
                             Filled(words.Words("Own circuits", message), {{"{file}", named}})};
  };
  // O_NOFOLLOW makes a symbolic link fail with ELOOP, O_NONBLOCK keeps a FIFO without a writer
  // from blocking the open, and O_CLOEXEC keeps the descriptor from programs started later.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP)
      return fault(QT_TRANSLATE_NOOP("Own circuits",
                                     "{file} is a symbolic link: open the file it points to."));
    if (errno == ENOENT) return fault(QT_TRANSLATE_NOOP("Own circuits", "{file} does not exist."));
    return fault(QT_TRANSLATE_NOOP("Own circuits", "{file} cannot be read."));
  }
  struct stat info {};
  // Asks about the open descriptor and not the path, so the answer is about the very file that
  // will be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fault(QT_TRANSLATE_NOOP(
        "Own circuits", "{file} is not a file of its own (a folder, a FIFO or a device)."));
  }
  if (static_cast<std::size_t>(info.st_size) > kLargestCircuitFile) {
    ::close(fd);
    return fault(QT_TRANSLATE_NOOP("Own circuits",
                                   "{file} is too large for a circuit file (more than 16 KB)."));
  }
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    // A signal may interrupt the read before any data arrives. That is no error, so it is tried
    // again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return fault(QT_TRANSLATE_NOOP("Own circuits", "{file} cannot be read."));
    }
    if (got == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    // The size from fstat can be out of date if the file grows meanwhile, so the limit is checked
    // again. At most one buffer is held beyond it.
    if (text.size() > kLargestCircuitFile) {
      ::close(fd);
      return fault(QT_TRANSLATE_NOOP("Own circuits",
                                     "{file} is too large for a circuit file (more than 16 KB)."));
    }
  }
  ::close(fd);
  OwnSettingReading reading = ReadCircuitFile(text, words);
  // Errors from ReadCircuitFile do not know the file's name, so it is put in front here, before
  // any line number they carry.
  if (!reading.setting)
    reading.error =
        Filled(words.Words("Own circuits", QT_TRANSLATE_NOOP("Own circuits", "{file}: {fault}")),
               {{"{file}", named}, {"{fault}", reading.error}});
  return reading;
}

}  // namespace ohmira
