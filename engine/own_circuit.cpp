// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_circuit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/levels.h"

namespace ohmira {
namespace {

// Turns a typed circuit line and a values line into a solved problem with asked boxes, worked
// steps, other right formulas and known wrong answers. The circuit line becomes tokens, then a
// tree, then a flat node list where children stand before their group; an edit writes that list
// back as text and reads it again. Values, typed or drawn from a seed, go to a solver that applies
// one formula at a time, and its trail becomes the problem's steps. Integer quantity ids index the
// vectors of values, symbols and boxes alike. Failures travel as data and are put into words on
// request.
constexpr std::string_view kOhm = "\xCE\xA9";
constexpr std::string_view kTimes = " \xC3\x97 ";
constexpr std::string_view kMinus = " \xE2\x88\x92 ";
// Stands for a quantity that has not been worked out. It spreads through arithmetic and fails a
// comparison such as value > 0, so a value that was not reached cannot pass for a real one.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Number(int value) { return std::to_string(value); }

// --- Reading the line -----------------------------------------------------------------------

struct Token {
  enum Kind : std::uint8_t { Resistor, Plus, Bar, Open, Close, End } kind = End;
  // 1 to 8 for a resistor and 0 for every other token.
  int resistor = 0;
  // Counts characters, not bytes, so that a message points at the right place even after a
  // character of several bytes.
  int at = 0;  // character, from 1
  // What an error message shows: a resistor's name with a capital R however it was typed, the sign
  // itself, or nothing for End.
  std::string text;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  // The tests run from the highest lead down, so 0xE2 gives 3. ASCII and stray continuation bytes
  // both give 1, which keeps a caller moving forward on malformed text. The bytes that follow are
  // not examined, so the length may reach past the end of the text; callers clamp it or stop
  // there.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

CircuitError Error(CircuitError::Kind kind, int at, std::string name) {
  CircuitError error;
  error.kind = kind;
  error.at = at;
  error.name = std::move(name);
  return error;
}

// The same in the values line, for a value of `value`'s kind.
CircuitError ValueError(CircuitError::Kind kind, int at, std::string name,
                        CircuitError::Value value, std::string typed = {}) {
  CircuitError error = Error(kind, at, std::move(name));
  error.line = CircuitError::Line::Values;
  error.value = value;
  error.typed = std::move(typed);
  return error;
}

// Splits the line into tokens; an unknown character or a bad name is an error.
std::optional<CircuitError> Tokenize(std::string_view text, std::vector<Token>& tokens) {
  // The byte index i and the character count move separately. For "R1 + R2" the tokens get
  // positions 1, 4 and 6, and End gets 8. The first error ends the reading, and the tokens
  // gathered so far are then of no use.
  int character = 0;
  // The step is left to the body, because a blank, a name and a sign each take a different number
  // of bytes.
  for (std::size_t i = 0; i < text.size();) {
    ++character;
    const char c = text[i];
    const std::size_t length = SequenceLength(static_cast<unsigned char>(c));
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (c == 'R' || c == 'r') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      // All digits are taken before the name is judged, so that "r12" is reported as the whole
      // name R12 and not read as R1 with a stray 2 behind it.
      const std::string name = "R" + std::string(text.substr(i + 1, end - i - 1));
      const int at = character;
      // The loop has counted the R itself; this adds its digits. The name's own position was saved
      // just before, so errors point at the R.
      character += static_cast<int>(end - i - 1);
      if (end == i + 1) return Error(CircuitError::Kind::BadName, at, "R");
      // Exactly one digit from 1 to 8 passes. R0, R9 and R10 are bad names, and so is R01, which
      // has two digits. The parser and the arrays indexed by resistor number rely on this range.
      if (end - i != 2 || text[i + 1] == '0' || text[i + 1] == '9')
        return Error(CircuitError::Kind::BadName, at, name);
      tokens.push_back({Token::Resistor, text[i + 1] - '0', at, name});
      i = end;
      continue;
    }
    Token::Kind kind = Token::End;
    switch (c) {
      case '+':
        kind = Token::Plus;
        break;
      case '|':
        kind = Token::Bar;
        break;
      case '(':
        kind = Token::Open;
        break;
      case ')':
        kind = Token::Close;
        break;
      default: {
        // The whole UTF-8 sequence is cut out, so that the message shows the character as typed
        // and not its first byte alone. substr shortens a sequence that the text breaks off.
        const std::string shown(text.substr(i, length));
        return Error(CircuitError::Kind::UnknownCharacter, character, shown);
      }
    }
    tokens.push_back({kind, 0, character, std::string(1, c)});
    i += length;
  }
  // The parser looks at tokens without checking for the end of the list, so this closing token
  // must be there, even for an empty line.
  tokens.push_back({Token::End, 0, character + 1, ""});
  return std::nullopt;
}

// A tree as read, before groups of one kind inside the same kind are merged.
struct Parsed {
  // A resistor has no children and a group has its parts in the order written. `at` is the
  // resistor's own character, the group's first part, or the opening bracket where brackets
  // enclose it.
  CircuitNode::Kind kind = CircuitNode::Kind::Resistor;
  int resistor = 0;
  int at = 0;
  std::vector<Parsed> children;
};

// A recursive descent over the tokens: a line is |-chains joined by +, a |-chain is parts joined
// by |, and a part is a resistor or a bracketed line. So R1 + R2 | R3 becomes R1 in series with
// the parallel group of R2 and R3. The first failure sets error_, and the empty result is handed
// straight up without trying another reading.
class LineParser {
 public:
  // The token list is kept by reference. It must outlive the parser, stay unchanged while it runs,
  // and end with the End token.
  explicit LineParser(const std::vector<Token>& tokens) : tokens_(tokens) {}

  std::optional<Parsed> Parse() {
    std::optional<Parsed> whole = Expression();
    if (!whole) return std::nullopt;
    // The expression stops at the first token that cannot continue it, and what stands there tells
    // the slip apart: a bracket too many in "R1 + R2)", a sign left out in "R1 R2".
    const Token& next = tokens_[at_];
    if (next.kind == Token::Close) {
      error_ = Error(CircuitError::Kind::UnopenedBracket, next.at, ")");
      return std::nullopt;
    }
    if (next.kind != Token::End) {
      error_ = MissingOperator(next);
      return std::nullopt;
    }
    return whole;
  }
  // Holds a real error only after Parse has returned nothing.
  const CircuitError& error() const { return error_; }

 private:
  std::optional<Parsed> Expression() { return Chain(Token::Plus); }

  // A chain of parts joined by one sign: + over |-chains, | over single parts.
  std::optional<Parsed> Chain(Token::Kind sign) {
    // One function serves both levels: the + level asks for |-chains and the | level for single
    // parts, which is what makes | bind tighter.
    std::optional<Parsed> first = sign == Token::Plus ? Chain(Token::Bar) : Part();
    if (!first) return std::nullopt;
    // A chain of one is handed on as it is. No group therefore has fewer than two parts, and (R1)
    // reads as plain R1; the wording and the solving further on count on this.
    if (tokens_[at_].kind != sign) return first;
    Parsed group;
    group.kind = sign == Token::Plus ? CircuitNode::Kind::Series : CircuitNode::Kind::Parallel;
    // The position of the first part, for a group without brackets. Part() replaces it with the
    // bracket's position when there is one.
    group.at = first->at;
    Join(group, std::move(*first));
    while (tokens_[at_].kind == sign) {
      ++at_;
      std::optional<Parsed> next = sign == Token::Plus ? Chain(Token::Bar) : Part();
      if (!next) return std::nullopt;
      Join(group, std::move(*next));
    }
    return group;
  }

  // Takes over the children of a part of the group's own kind, so (R1 + R2) + R3 becomes one chain
  // of three. One level is enough, as the part was merged in the same way when it was built. The
  // result is a tree whose group kinds alternate from level to level.
  static void Join(Parsed& group, Parsed part) {
    if (part.kind == group.kind) {
      for (Parsed& child : part.children) group.children.push_back(std::move(child));
    } else {
      group.children.push_back(std::move(part));
    }
  }

  std::optional<Parsed> Part() {
    // The reference stays good while at_ moves on, since the token list does not change. The
    // bracket errors below use it to point back at the opening bracket.
    const Token& token = tokens_[at_];
    if (token.kind == Token::Resistor) {
      ++at_;
      return Parsed{CircuitNode::Kind::Resistor, token.resistor, token.at, {}};
    }
    if (token.kind == Token::Open) {
      ++at_;
      // Tested before the inside is read; otherwise the closing bracket would be reported as a
      // missing resistor.
      if (tokens_[at_].kind == Token::Close) {
        error_ = Error(CircuitError::Kind::EmptyBrackets, token.at, "()");
        return std::nullopt;
      }
      std::optional<Parsed> inner = Expression();
      if (!inner) return std::nullopt;
      // At the end of the line the bracket itself is to blame, so its position is given. Any other
      // token here, as in "(R1 R2)", means a sign was left out before it.
      if (tokens_[at_].kind == Token::End) {
        error_ = Error(CircuitError::Kind::UnclosedBracket, token.at, "(");
        return std::nullopt;
      }
      if (tokens_[at_].kind != Token::Close) {
        error_ = MissingOperator(tokens_[at_]);
        return std::nullopt;
      }
      ++at_;
      inner->at = token.at;
      return inner;
    }
    error_ = MissingResistor(token);
    return std::nullopt;
  }

  // At the first token there is nothing to point back at: End means an empty or blank line, and
  // anything else, as in "+ R1", is named with `before` set. Later in the line the token in front
  // is named, so "R1 +" is told as a resistor missing after the +.
  CircuitError MissingResistor(const Token& token) const {
    if (at_ == 0) {
      if (token.kind == Token::End) return Error(CircuitError::Kind::Empty, 1, "");
      CircuitError error = Error(CircuitError::Kind::MissingResistor, token.at, token.text);
      error.before = true;
      return error;
    }
    const Token& before = tokens_[at_ - 1];
    return Error(CircuitError::Kind::MissingResistor, before.at, before.text);
  }

  static CircuitError MissingOperator(const Token& token) {
    return Error(CircuitError::Kind::MissingOperator, token.at, token.text);
  }

  const std::vector<Token>& tokens_;
  std::size_t at_ = 0;
  CircuitError error_;
};

// Writes the tree into the shape, children before their group.
int Emit(Parsed& parsed, CircuitShape& shape) {
  // For R1 + (R2 | R3) the nodes come out as R1 = 0, R2 = 1, R3 = 2, the parallel group = 3 and
  // the whole = 4. Code below that walks the nodes by index relies on children standing before
  // their group, and the root is last.
  CircuitNode node;
  node.kind = parsed.kind;
  node.resistor = parsed.resistor;
  node.at = parsed.at;
  for (Parsed& child : parsed.children) node.children.push_back(Emit(child, shape));
  // Taken after the recursion, because the children append their own nodes first. An index read
  // earlier would be wrong for a group.
  const int index = static_cast<int>(shape.nodes.size());
  // A child's parent can be filled in only now that the group's index is known. The root's parent
  // is not touched here.
  for (const int child : node.children) shape.nodes[static_cast<std::size_t>(child)].parent = index;
  if (node.kind == CircuitNode::Kind::Resistor) shape.nodeOf[node.resistor] = index;
  shape.nodes.push_back(std::move(node));
  return index;
}

// The index is not checked: it must be one of this shape's own nodes.
const CircuitNode& NodeAt(const CircuitShape& shape, int node) {
  return shape.nodes[static_cast<std::size_t>(node)];
}

bool IsGroup(const CircuitNode& node) { return node.kind != CircuitNode::Kind::Resistor; }

}  // namespace

int CircuitShape::ResistorCount() const {
  return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const CircuitNode& node) {
    return node.kind == CircuitNode::Kind::Resistor;
  }));
}

// In the order of their numbers, whatever their places in the line. Drawing depends on this order,
// as each resistor takes the next random number.
std::vector<int> CircuitShape::Resistors() const {
  std::vector<int> resistors;
  for (int k = 1; k <= kMostOwnResistors; ++k)
    if (Has(k)) resistors.push_back(k);
  return resistors;
}

// In the order written, unlike Resistors(): R3 | R1 gives 3, 1. The part symbols are built from
// this order, so that group is R31 when it sits inside a larger circuit.
std::vector<int> CircuitShape::ResistorsIn(int node) const {
  const CircuitNode& here = NodeAt(*this, node);
  if (!IsGroup(here)) return {here.resistor};
  std::vector<int> resistors;
  for (const int child : here.children) {
    const std::vector<int> inner = ResistorsIn(child);
    resistors.insert(resistors.end(), inner.begin(), inner.end());
  }
  return resistors;
}

// Runs the stages in turn and returns the first error found: characters and names, then the count
// and repeats, then the grammar, then the smallest size. A shape comes back only when every stage
// passed.
ShapeReading ReadCircuit(std::string_view text) {
  std::vector<Token> tokens;
  if (std::optional<CircuitError> error = Tokenize(text, tokens)) return {std::nullopt, *error};
  // Too many or twice, told before any slip of the grammar further on.
  std::array<int, kMostOwnResistors + 1> firstAt{};
  int count = 0;
  for (const Token& token : tokens) {
    if (token.kind != Token::Resistor) continue;
    // Counted before the repeat is looked up. With eight different names used up, a ninth resistor
    // must repeat one of them, and it is told as one too many instead of as a repeat.
    if (++count > kMostOwnResistors)
      return {std::nullopt, Error(CircuitError::Kind::TooMany, token.at, token.text)};
    // Holds the position where this number was first seen. Positions start at 1, so 0 can mean not
    // seen yet.
    int& first = firstAt[static_cast<std::size_t>(token.resistor)];
    if (first != 0) {
      CircuitError twice = Error(CircuitError::Kind::NamedTwice, token.at, token.text);
      twice.firstAt = first;
      return {std::nullopt, twice};
    }
    first = token.at;
  }
  LineParser parser(tokens);
  std::optional<Parsed> parsed = parser.Parse();
  if (!parsed) return {std::nullopt, parser.error()};
  // Only a lone resistor, in brackets or not, leaves the parser as a resistor, since each group
  // has at least two parts.
  if (parsed->kind == CircuitNode::Kind::Resistor)
    return {std::nullopt, Error(CircuitError::Kind::TooFew, parsed->at, "")};
  CircuitShape shape;
  // Has to come before Emit, which fills in the entries of the resistors that are there. The
  // others keep -1.
  shape.nodeOf.fill(-1);
  shape.root = Emit(*parsed, shape);
  return {std::move(shape), {}};
}

namespace {

// Text written this way reads back as the same tree, because every inner group is in brackets and
// the reader drops brackets it does not need. Only the outermost call passes `bracket` as false,
// which gives R1 + (R2 | R3) with no pair around the whole.
void WriteNode(const CircuitShape& shape, int node, bool bracket, std::string& text) {
  const CircuitNode& here = NodeAt(shape, node);
  if (!IsGroup(here)) {
    text += "R" + Number(here.resistor);
    return;
  }
  if (bracket) text += '(';
  const bool series = here.kind == CircuitNode::Kind::Series;
  for (std::size_t i = 0; i < here.children.size(); ++i) {
    if (i > 0) text += series ? " + " : " | ";
    // Every group inside another is bracketed: a series chain inside a parallel group must be,
    // and a parallel group inside a chain, though | binds tighter, reads more clearly so.
    const int child = here.children[i];
    WriteNode(shape, child, true, text);
  }
  if (bracket) text += ')';
}

}  // namespace

std::string CircuitText(const CircuitShape& shape) {
  std::string text;
  if (shape.root >= 0) WriteNode(shape, shape.root, false, text);
  return text;
}

// The whole circuit is RT, a single resistor R2 keeps its name, and an inner group strings its
// digits together, so R2 | R3 is R23. One character per resistor works because numbers stop at 8.
std::string NodeSymbol(const CircuitShape& shape, int node) {
  if (node == shape.root) return "RT";
  std::string symbol = "R";
  for (const int k : shape.ResistorsIn(node)) symbol += static_cast<char>('0' + k);
  return symbol;
}

namespace {

// The own circuit's sentences, in `words`' language.
std::string Said(const Wording& words, const char* text,
                 std::initializer_list<FilledValue> values) {
  // The sentence is looked up before its places are filled, so a translation may put the parts in
  // another order.
  return Filled(words.Words("Own circuits", text), values);
}

std::string ListInWords(const std::vector<std::string>& parts, const Wording& words) {
  if (parts.size() == 2)
    return Said(words, QT_TRANSLATE_NOOP("Own circuits", "{list} and {part}"),
                {{"{list}", parts[0]}, {"{part}", parts[1]}});
  // The sentence grows from the left, the text so far standing in as the list: "R1", then "R1,
  // R2", then "R1, R2, and R3". The list must not be empty; callers pass a group's parts, at least
  // two.
  std::string text = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i)
    // A comma before the last "and" of three or more, so that a branch's own "and" is not
    // heard as the list's.
    text = Said(words,
                i + 1 < parts.size() ? QT_TRANSLATE_NOOP("Own circuits", "{list}, {part}")
                                     : QT_TRANSLATE_NOOP("Own circuits", "{list}, and {part}"),
                {{"{list}", text}, {"{part}", parts[i]}});
  return text;
}

// Works from the inside out, each part put into words before the sentence around it. R1 + (R2 |
// R3) + R4 becomes "R1 in series with a parallel group of R2 and R3, then R4".
std::string DescribeNode(const CircuitShape& shape, int node, const Wording& words) {
  const CircuitNode& here = NodeAt(shape, node);
  if (!IsGroup(here)) return "R" + Number(here.resistor);
  std::vector<std::string> parts;
  for (const int child : here.children) parts.push_back(DescribeNode(shape, child, words));
  if (here.kind == CircuitNode::Kind::Parallel)
    return Said(words, QT_TRANSLATE_NOOP("Own circuits", "a parallel group of {parts}"),
                {{"{parts}", ListInWords(parts, words)}});
  // A chain inside a parallel group is called a branch. Only the chain that is the whole circuit
  // gets the "in series with ..., then ..." form below.
  if (node != shape.root)
    return Said(words, QT_TRANSLATE_NOOP("Own circuits", "a branch of {parts} in series"),
                {{"{parts}", ListInWords(parts, words)}});
  // Both parts are there, since a group has at least two.
  std::string text =
      Said(words, QT_TRANSLATE_NOOP("Own circuits", "{first} in series with {second}"),
           {{"{first}", parts[0]}, {"{second}", parts[1]}});
  for (std::size_t i = 2; i < parts.size(); ++i)
    text = Said(words, QT_TRANSLATE_NOOP("Own circuits", "{circuit}, then {part}"),
                {{"{circuit}", text}, {"{part}", parts[i]}});
  return text;
}

}  // namespace

std::string DescribeCircuit(const CircuitShape& shape, const Wording& words) {
  if (shape.root < 0) return {};
  return DescribeNode(shape, shape.root, words);
}

// --- Editing --------------------------------------------------------------------------------

namespace {

// The shape's text with one part changed: `target` joined with a new resistor by `sign`, or the
// resistor `removed` left out.
void WriteEdited(const CircuitShape& shape, int node, int target, char sign, int added, int removed,
                 std::string& text) {
  const CircuitNode& here = NodeAt(shape, node);
  // The extra brackets make the new sign apply to the whole target. Adding R4 in parallel to the
  // group in R1 + (R2 | R3) writes (R1 + ((R2 | R3) | R4)), which the reader merges into one group
  // of three. A target of -1 matches no node and so adds nothing.
  if (node == target) text += '(';
  if (!IsGroup(here)) {
    text += "R" + Number(here.resistor);
  } else {
    const bool series = here.kind == CircuitNode::Kind::Series;
    text += '(';
    // A flag rather than the child's index decides on the sign, because the child left out may be
    // the first one.
    bool first = true;
    for (const int child : here.children) {
      const CircuitNode& part = NodeAt(shape, child);
      // A group may be left with a single part: taking R2 out of R1 + (R2 | R3) writes (R1 +
      // (R3)), and the reader turns that back into R1 + R3. A `removed` of 0 leaves everything in,
      // as resistor numbers start at 1.
      if (!IsGroup(part) && part.resistor == removed) continue;
      if (!first) text += series ? " + " : " | ";
      first = false;
      WriteEdited(shape, child, target, sign, added, removed, text);
    }
    text += ')';
  }
  if (node == target) text += std::string(" ") + sign + " R" + Number(added) + ")";
}

std::string PartInWords(const CircuitShape& shape, int node, const Wording& words) {
  if (node == shape.root)
    return words.Words("Own circuits", QT_TRANSLATE_NOOP("Own circuits", "the whole circuit"));
  return DescribeNode(shape, node, words);
}

ShapeEdit Add(const CircuitShape& shape, int node, int resistor, char sign, const Wording& words) {
  // An empty edit is the answer to a node outside the shape, a number outside 1 to 8 and a number
  // already in the circuit. These checks must come first, as WriteEdited indexes nodes without
  // looking.
  if (shape.root < 0 || node < 0 || static_cast<std::size_t>(node) >= shape.nodes.size() ||
      resistor < 1 || resistor > kMostOwnResistors || shape.Has(resistor))
    return {};
  std::string text;
  WriteEdited(shape, shape.root, node, sign, resistor, 0, text);
  // Reading the text again merges groups and numbers the nodes afresh. Node indices of the old
  // shape therefore do not carry over to the new one, and the new nodes' `at` counts characters in
  // this bracketed text, not in what CircuitText writes.
  ShapeReading reading = ReadCircuit(text);
  if (!reading.shape) return {};
  return {
      std::move(reading.shape),
      Said(words,
           sign == '+'
               ? QT_TRANSLATE_NOOP("Own circuits", "{resistor} added in series with {part}")
               : QT_TRANSLATE_NOOP("Own circuits", "{resistor} added in parallel with {part}"),
           {{"{resistor}", "R" + Number(resistor)}, {"{part}", PartInWords(shape, node, words)}})};
}

}  // namespace

ShapeEdit AddInSeries(const CircuitShape& shape, int node, int resistor, const Wording& words) {
  return Add(shape, node, resistor, '+', words);
}

ShapeEdit AddInParallel(const CircuitShape& shape, int node, int resistor, const Wording& words) {
  return Add(shape, node, resistor, '|', words);
}

ShapeEdit RemoveResistor(const CircuitShape& shape, int resistor, const Wording& words) {
  // With two resistors, removing one would leave a lone resistor, which the reader refuses as too
  // few.
  if (!shape.Has(resistor) || shape.ResistorCount() <= 2) return {};
  std::string text;
  // -1 is no node, so the sign and the added number are not used and only the removal takes
  // effect.
  WriteEdited(shape, shape.root, -1, '+', 0, resistor, text);
  ShapeReading reading = ReadCircuit(text);
  if (!reading.shape) return {};
  return {std::move(reading.shape),
          Said(words, QT_TRANSLATE_NOOP("Own circuits", "{resistor} removed"),
               {{"{resistor}", "R" + Number(resistor)}})};
}

// The lowest number not in use. The 0 for a full circuit is a number that the add functions turn
// down, so it can be passed on to them unchecked.
int FreeResistor(const CircuitShape& shape) {
  for (int k = 1; k <= kMostOwnResistors; ++k)
    if (!shape.Has(k)) return k;
  return 0;
}

// --- Values ---------------------------------------------------------------------------------

namespace {

struct ValueName {
  enum Kind : std::uint8_t { Source, Total, Resistance, Voltage, Current } kind = Source;
  // 0 for Vs and IT, which belong to the whole circuit.
  int resistor = 0;
};

// A name is exactly two characters in either case, so "vs", "It" and "r3" are read, while "R12",
// "R9" and "V" are not.
std::optional<ValueName> ReadValueName(std::string_view name) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  if (name.size() == 2 && upper(name[0]) == 'V' && upper(name[1]) == 'S')
    return ValueName{ValueName::Source, 0};
  if (name.size() == 2 && upper(name[0]) == 'I' && upper(name[1]) == 'T')
    return ValueName{ValueName::Total, 0};
  if (name.size() == 2 && name[1] >= '1' && name[1] <= '8') {
    const int k = name[1] - '0';
    switch (upper(name[0])) {
      case 'R':
        return ValueName{ValueName::Resistance, k};
      case 'V':
        return ValueName{ValueName::Voltage, k};
      case 'I':
        return ValueName{ValueName::Current, k};
      default:
        break;
    }
  }
  return std::nullopt;
}

// The result is a view into the same text, not a copy. ReadCircuitValues depends on this when it
// subtracts pointers to count the blanks in front.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int CharactersIn(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i])))
    ++count;
  return count;
}

// A value's number with its prefix and unit; none for a text that is not one.
std::optional<double> ReadQuantity(std::string_view text, bool resistance) {
  double value = 0;
  // from_chars takes the longest number at the front and does not depend on the locale, so a
  // decimal point is read as one on any machine. It does not skip blanks or take a leading plus.
  // It does accept "inf" and "nan", which is why the caller tests for a finite value.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  // The number's own characters are kept, because a prefix is applied to the text and not by
  // multiplying the value.
  const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
  std::string_view rest = Trimmed(std::string_view(end, text.data() + text.size() - end));
  std::string_view exponent;
  if (rest.starts_with("k")) {
    exponent = "e3";
    rest.remove_prefix(1);
  } else if (rest.starts_with("M")) {
    exponent = "e6";
    rest.remove_prefix(1);
  } else if (!resistance && rest.starts_with("m") && !rest.starts_with("ohm")) {
    // Milli and micro are accepted for voltages and currents only. In R1 = 5m the m stays behind
    // as an unknown unit, and the whole text is refused.
    exponent = "e-3";
    rest.remove_prefix(1);
  } else if (!resistance && (rest.starts_with("u") || rest.starts_with("\xC2\xB5") ||
                             rest.starts_with("\xCE\xBC"))) {
    exponent = "e-6";
    // The letter u is one byte, the two other spellings accepted above take two.
    rest.remove_prefix(rest[0] == 'u' ? 1 : 2);
  }
  // A prefix read as an exponent of the number typed, so that 4.7k is exactly the double nearest
  // 4700, as a code or a file gives it back.
  if (!exponent.empty()) {
    // A number that already has an exponent cannot take a second: 1e3k would become 1e3e3. It is
    // refused, not read in part.
    if (number.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    const std::string scaled = std::string(number).append(exponent);
    // Reads the number again with the prefix in it: "4.7" and "e3" give 4.7e3, that is 4700.
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), value);
  }
  // Trimmed once more, so that a blank may also stand between the prefix and the unit, as in "4.7
  // k ohm". The unit may be left out altogether.
  rest = Trimmed(rest);
  const bool unitOk =
      rest.empty() || (resistance ? rest == kOhm || rest == "ohm" || rest == "ohms" ||
                                        rest == "Ohm" || rest == "Ohms"
                                  : rest == "V" || rest == "A" || rest == "v");
  if (!unitOk) return std::nullopt;
  return value;
}

}  // namespace

ValuesReading ReadCircuitValues(std::string_view text) {
  CircuitValues values;
  // Repeats are tracked apart from the values, because a resistance typed as ? has no value to
  // recognise it by.
  std::array<bool, 2 * (kMostOwnResistors + 1)> named{};  // resistances, then the others
  bool sourceNamed = false;
  // The name of the one measured value met so far, empty until then. It does two jobs: it shows
  // that a second one is too many, and it names the first in that error.
  std::string measuredName;
  int character = 0;  // characters before the current item
  std::size_t start = 0;
  // The bound includes the end of the text, so that the item after the last separator is read too.
  // The step past the end then stops the loop.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view item = text.substr(start, end - start);
    const std::string_view trimmed = Trimmed(item);
    // Bytes of blanks in front of the item. The subtraction is valid because both views point into
    // the same text.
    const auto lead = static_cast<std::size_t>(trimmed.data() - item.data());
    // In "Vs=12, R1=470" the first item and its comma take 6 characters and one blank follows, so
    // R1 is reported at 6 + 1 + 1 = 8.
    const int itemAt = character + CharactersIn(item.substr(0, trimmed.empty() ? 0 : lead)) + 1;
    // The 1 is for the separator, which belongs to no item.
    character += CharactersIn(item) + 1;
    start = end + 1;
    // Empty items are skipped after being counted, so a doubled or trailing comma does no harm and
    // later positions still fit. A blank line gives values with nothing set; whether that is
    // enough is decided against the circuit in ValuesOf.
    if (trimmed.empty()) continue;
    const std::size_t equals = trimmed.find('=');
    const std::string_view nameText =
        Trimmed(trimmed.substr(0, equals == std::string_view::npos ? trimmed.size() : equals));
    const std::optional<ValueName> name = ReadValueName(nameText);
    if (!name)
      return {std::nullopt, ValueError(CircuitError::Kind::BadName, itemAt, std::string(nameText),
                                       CircuitError::Value::None)};
    std::string shownName;
    CircuitError::Value valueKind = CircuitError::Value::None;
    switch (name->kind) {
      case ValueName::Source:
        shownName = "Vs";
        valueKind = CircuitError::Value::Source;
        break;
      case ValueName::Total:
        shownName = "IT";
        valueKind = CircuitError::Value::Total;
        break;
      case ValueName::Resistance:
        shownName = "R" + Number(name->resistor);
        valueKind = CircuitError::Value::Resistance;
        break;
      case ValueName::Voltage:
        shownName = "V" + Number(name->resistor);
        valueKind = CircuitError::Value::Voltage;
        break;
      case ValueName::Current:
        shownName = "I" + Number(name->resistor);
        valueKind = CircuitError::Value::Current;
        break;
    }
    // An item with no equals sign, such as "R1", lacks its value. "R1=" goes on from here and is
    // refused as not a number.
    if (equals == std::string_view::npos)
      return {std::nullopt,
              ValueError(CircuitError::Kind::MissingValue, itemAt, shownName, valueKind)};
    const std::string_view valueText = Trimmed(trimmed.substr(equals + 1));
    const bool isResistance = name->kind == ValueName::Resistance;
    const bool measured = name->kind == ValueName::Total || name->kind == ValueName::Voltage ||
                          name->kind == ValueName::Current;
    const std::size_t slot =
        isResistance ? static_cast<std::size_t>(name->resistor) : kMostOwnResistors + 1;
    // Compares by resistor number, not by spelling, so r1 and R1 count as the same. It also
    // catches R1=470, R1=?, since the question mark has not been looked at yet.
    if ((isResistance && named[slot]) || (name->kind == ValueName::Source && sourceNamed))
      return {std::nullopt,
              ValueError(CircuitError::Kind::NamedTwice, itemAt, shownName, valueKind)};
    // IT and the voltages and currents of the resistors share one place: V1=5, I2=2m is one too
    // many, although the names differ. The error keeps both names for its sentence.
    if (measured && !measuredName.empty()) {
      CircuitError twice = ValueError(CircuitError::Kind::NamedTwice, itemAt, shownName, valueKind);
      twice.other = measuredName;
      return {std::nullopt, twice};
    }
    if (isResistance && valueText == "?") {
      // The same resistor typed twice was caught above, so an unknown found here belongs to
      // another one. Only one resistance can be left to be found.
      if (values.unknown != 0) {
        CircuitError twice =
            ValueError(CircuitError::Kind::NamedTwice, itemAt, shownName, valueKind, "?");
        twice.other = "R" + Number(values.unknown);
        return {std::nullopt, twice};
      }
      // The question mark leaves no number in `r`, and the value is known to be asked for by
      // `unknown` alone. The item ends here, before the number is read.
      values.unknown = name->resistor;
      named[slot] = true;
      continue;
    }
    const std::optional<double> value = ReadQuantity(valueText, isResistance);
    auto bad = [&](CircuitError::Kind kind) {
      return ValuesReading{std::nullopt,
                           ValueError(kind, itemAt, shownName, valueKind, std::string(valueText))};
    };
    if (!value || !std::isfinite(*value)) return bad(CircuitError::Kind::NotANumber);
    // Zero has to be refused as well as negative numbers, because the code further on takes a
    // source or resistance of 0 to mean that none was given.
    if (*value <= 0) return bad(CircuitError::Kind::NotPositive);
    // A value equal to the limit still passes; only one above it is too large. Currents have their
    // own bound further down.
    if (isResistance && *value > kLargestOwnResistance) return bad(CircuitError::Kind::TooLarge);
    if (!isResistance && name->kind != ValueName::Current && name->kind != ValueName::Total &&
        *value > kLargestOwnVoltage)
      return bad(CircuitError::Kind::TooLarge);
    if ((name->kind == ValueName::Current || name->kind == ValueName::Total) && *value > 1000)
      return bad(CircuitError::Kind::TooLarge);
    // Values are stored only after every check on the item has passed.
    switch (name->kind) {
      case ValueName::Source:
        values.vs = *value;
        sourceNamed = true;
        break;
      case ValueName::Resistance:
        values.r[slot] = *value;
        named[slot] = true;
        break;
      case ValueName::Total:
        values.measured = GivenKind::TotalCurrent;
        break;
      case ValueName::Voltage:
        values.measured = GivenKind::ResistorVoltage;
        break;
      case ValueName::Current:
        values.measured = GivenKind::ResistorCurrent;
        break;
    }
    if (measured) {
      // 0 for the total current, the resistor's number otherwise.
      values.measuredResistor = name->resistor;
      values.measuredValue = *value;
      measuredName = shownName;
    }
  }
  return {values, {}};
}

namespace {

// A value as ReadCircuitValues reads it back exactly: the shortest text, with k or M where the
// number is a whole multiple.
std::string ValueText(double value) {
  // to_chars without a precision writes the shortest text that reads back as the same double.
  std::array<char, 32> buffer{};
  const auto write = [&buffer](double x, std::string_view suffix) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr).append(suffix);
  };
  // A prefix is used when at most one decimal remains: 2200000 is "2.2M" and 4700 is "4.7k", while
  // 4750 stays "4750". 1050000 is no multiple of 100000, so it falls to the next line and becomes
  // "1050k".
  if (value >= 1e6 && std::fmod(value, 1e5) == 0) return write(value / 1e6, "M");
  if (value >= 1e3 && std::fmod(value, 1e2) == 0) return write(value / 1e3, "k");
  return write(value, "");
}

std::string MeasuredName(GivenKind kind, int resistor) {
  switch (kind) {
    case GivenKind::SourceVoltage:
      return "Vs";
    case GivenKind::TotalCurrent:
      return "IT";
    case GivenKind::ResistorVoltage:
      return "V" + Number(resistor);
    case GivenKind::ResistorCurrent:
      return "I" + Number(resistor);
  }
  return "Vs";
}

}  // namespace

// Writes only what was given, in an order of its own: resistances by number, Vs, the measured
// value, the unknown. The source doubles as the mark for no measured value, so it is written from
// `vs` and not twice.
std::string CircuitValuesText(const CircuitValues& values) {
  std::string text;
  const auto add = [&text](const std::string& item) {
    if (!text.empty()) text += ", ";
    text += item;
  };
  for (int k = 1; k <= kMostOwnResistors; ++k)
    if (values.r[static_cast<std::size_t>(k)] > 0)
      add(std::string("R").append(Number(k)).append("=").append(
          ValueText(values.r[static_cast<std::size_t>(k)])));
  if (values.vs > 0) add("Vs=" + ValueText(values.vs));
  if (values.measured != GivenKind::SourceVoltage)
    add(MeasuredName(values.measured, values.measuredResistor) + "=" +
        ValueText(values.measuredValue));
  if (values.unknown != 0) add("R" + Number(values.unknown) + "=?");
  return text;
}

// --- Solving step by step -------------------------------------------------------------------

double Evaluate(const OwnFormula& formula, const std::vector<double>& values) {
  // Reads inputs by quantity id from whatever vector it is given, so one formula can be worked
  // from the exact values or from others. Inputs keep their places: the first is divided, squared
  // or subtracted from. An input that is NaN makes the result NaN.
  const auto in = [&](std::size_t i) {
    return values[static_cast<std::size_t>(formula.inputs[i])];
  };
  switch (formula.op) {
    case OwnFormula::Op::Same:
      return in(0);
    case OwnFormula::Op::Sum: {
      double sum = in(0);
      for (std::size_t i = 1; i < formula.inputs.size(); ++i) sum += in(i);
      return sum;
    }
    case OwnFormula::Op::ReciprocalSum: {
      // For 1000 and 2200 this is 1 / (1/1000 + 1/2200) = 687.5.
      double sum = 1.0 / in(0);
      for (std::size_t i = 1; i < formula.inputs.size(); ++i) sum += 1.0 / in(i);
      return 1.0 / sum;
    }
    case OwnFormula::Op::Product:
      return in(0) * in(1);
    case OwnFormula::Op::Quotient:
      return in(0) / in(1);
    case OwnFormula::Op::Difference: {
      // The first input is the whole and all the others are taken from it, however many parts the
      // group has.
      double rest = in(0);
      for (std::size_t i = 1; i < formula.inputs.size(); ++i) rest -= in(i);
      return rest;
    }
    case OwnFormula::Op::SquareTimes:
      return in(0) * in(0) * in(1);
    case OwnFormula::Op::SquareOver:
      return in(0) * in(0) / in(1);
  }
  return kNaN;
}

std::string QuantitySymbol(const CircuitShape& shape, int quantity) {
  const int node = NodeOfQuantity(quantity);
  const QuantityKind kind = KindOfQuantity(quantity);
  if (node == shape.root) {
    // Each case returns, so the whole circuit does not reach the letter swap below, which is meant
    // for names made of digits.
    switch (kind) {
      case QuantityKind::Resistance:
        return "RT";
      case QuantityKind::Voltage:
        return "Vs";
      case QuantityKind::Current:
        return "IT";
      case QuantityKind::Power:
        return "PT";
    }
  }
  std::string symbol = NodeSymbol(shape, node);
  static constexpr char kLetters[] = {'R', 'V', 'I', 'P'};
  // Swaps the R of the part's name for the quantity's letter, so the voltage across R23 is V23.
  // The letters must stay in the order of QuantityKind, as the kind is used as the index.
  symbol[0] = kLetters[static_cast<int>(kind)];
  return symbol;
}

std::string QuantityName(const CircuitShape& shape, int quantity, const Wording& words) {
  const int node = NodeOfQuantity(quantity);
  const QuantityKind kind = KindOfQuantity(quantity);
  if (node == shape.root) {
    // This table and the one below are indexed by the kind, so their entries must keep the order
    // resistance, voltage, current, power.
    static constexpr const char* kTotals[] = {QT_TRANSLATE_NOOP("Quantities", "total resistance"),
                                              QT_TRANSLATE_NOOP("Quantities", "source voltage"),
                                              QT_TRANSLATE_NOOP("Quantities", "total current"),
                                              QT_TRANSLATE_NOOP("Quantities", "total power")};
    return words.Words("Quantities", kTotals[static_cast<int>(kind)]);
  }
  static constexpr const char* kNames[] = {
      QT_TRANSLATE_NOOP("Own circuits", "resistance of {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "voltage across {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "current through {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "power in {part}")};
  return Said(words, kNames[static_cast<int>(kind)], {{"{part}", NodeSymbol(shape, node)}});
}

namespace {

std::string_view QuantityUnit(int quantity) {
  static constexpr std::string_view kUnits[] = {kOhm, "V", "A", "W"};
  return kUnits[static_cast<int>(KindOfQuantity(quantity))];
}

}  // namespace

std::string FormulaText(const OwnFormula& formula, std::string_view target,
                        const std::function<std::string(int quantity)>& input) {
  // The layout is fixed here and the caller's function supplies each input's text, so the same
  // formula can be written in symbols or with numbers. `target` is put in front as given.
  std::string text;
  text.reserve(16 + 12 * formula.inputs.size());
  text.append(target).append(" = ");
  const auto name = [&](std::size_t i) { text += input(formula.inputs[i]); };
  const std::size_t count = formula.inputs.size();
  switch (formula.op) {
    case OwnFormula::Op::Same:
      name(0);
      break;
    case OwnFormula::Op::Sum:
    case OwnFormula::Op::Difference:
      for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += formula.op == OwnFormula::Op::Sum ? std::string_view(" + ") : kMinus;
        name(i);
      }
      break;
    case OwnFormula::Op::ReciprocalSum:
      // Two inputs R2 and R3 are written as 1 / (1/R2 + 1/R3). The brackets are needed because the
      // sum is worked before the division.
      text += "1 / (";
      for (std::size_t i = 0; i < count; ++i) {
        text += i > 0 ? " + 1/" : "1/";
        name(i);
      }
      text += ')';
      break;
    case OwnFormula::Op::Product:
      name(0);
      text += kTimes;
      name(1);
      break;
    case OwnFormula::Op::Quotient:
      name(0);
      text += " / ";
      name(1);
      break;
    case OwnFormula::Op::SquareTimes:
      // The squared input is written out twice, as in I2 × I2 × R2, so no sign for a square is
      // needed.
      name(0);
      text += kTimes;
      name(0);
      text += kTimes;
      name(1);
      break;
    case OwnFormula::Op::SquareOver:
      name(0);
      text += kTimes;
      name(0);
      text += " / ";
      name(1);
      break;
  }
  return text;
}

namespace {

using Symbols = std::vector<std::string>;

// Every quantity's symbol, by id, made once for a shape.
Symbols SymbolsOf(const CircuitShape& shape) {
  // One pass is enough because children stand before their group: their digits are complete when
  // the group joins them. This spares a walk down the tree for each symbol.
  std::vector<std::string> digits(shape.nodes.size());
  for (std::size_t n = 0; n < shape.nodes.size(); ++n) {
    const CircuitNode& node = shape.nodes[n];
    if (node.kind == CircuitNode::Kind::Resistor) {
      digits[n] = std::string(1, static_cast<char>('0' + node.resistor));
    } else {
      for (const int child : node.children) digits[n] += digits[static_cast<std::size_t>(child)];
    }
  }
  // Four quantities for each node, with ids from 0 upward. The vectors of values and of known
  // marks have the same size.
  Symbols symbols(4 * shape.nodes.size());
  for (std::size_t q = 0; q < symbols.size(); ++q) {
    const int node = NodeOfQuantity(static_cast<int>(q));
    if (node == shape.root) {
      symbols[q] = QuantitySymbol(shape, static_cast<int>(q));
      continue;
    }
    static constexpr char kLetters[] = {'R', 'V', 'I', 'P'};
    symbols[q] = kLetters[static_cast<int>(KindOfQuantity(static_cast<int>(q)))] +
                 digits[static_cast<std::size_t>(node)];
  }
  return symbols;
}

std::string FormulaSymbols(const Symbols& symbols, const OwnFormula& formula) {
  return FormulaText(
      formula, symbols[static_cast<std::size_t>(formula.target)],
      [&symbols](int quantity) { return symbols[static_cast<std::size_t>(quantity)]; });
}

// Works every quantity out from the known ones, one school formula at a time, in the order a
// learner works: the groups' resistances innermost first, then Ohm's law wherever two of a
// part's R, V and I are known, a part's power, the current into a series chain's parts and the
// voltage across a parallel group's branches, back up the same way, then the sums.
class StepSolver {
 public:
  // Works directly in the caller's vectors, so `values` and `known` must outlive the solver and
  // must already hold the given quantities.
  StepSolver(const CircuitShape& shape, std::vector<double>& values, std::vector<bool>& known)
      : shape_(shape), values_(values), known_(known) {
    preorder_.reserve(shape.nodes.size());
    Preorder(shape.root);
  }

  // False when some quantity cannot be reached.
  bool Run(std::vector<OwnFormula>& steps) {
    // Each round adds one formula and makes one more quantity known, so the loop must end. The
    // search starts again from the first rule after every step, which is how the order of the
    // rules decides the order of the steps.
    while (Next(steps)) {
    }
    for (std::size_t n = 0; n < shape_.nodes.size(); ++n) {
      const int node = static_cast<int>(n);
      for (const QuantityKind kind :
           {QuantityKind::Resistance, QuantityKind::Voltage, QuantityKind::Current})
        if (!Known(node, kind)) return false;
      // An inner group's power is not worked out, so it is not asked for here, and its value stays
      // NaN.
      if (HasPower(node) && !Known(node, QuantityKind::Power)) return false;
    }
    return true;
  }

 private:
  // The outer parts come first, the reverse of the node list, where they come last. The rules
  // after the first use this order, so that the whole circuit is served before its parts.
  void Preorder(int node) {
    preorder_.push_back(node);
    for (const int child : NodeAt(shape_, node).children) Preorder(child);
  }

  bool HasPower(int node) const { return node == shape_.root || !IsGroup(NodeAt(shape_, node)); }
  bool Known(int node, QuantityKind kind) const {
    return known_[static_cast<std::size_t>(QuantityId(node, kind))];
  }

  // Its result is true in each case, so that a rule can end the search by returning it. The inputs
  // must be known already: the formula is worked at once, and the steps can later be read from
  // first to last without a gap.
  bool Apply(std::vector<OwnFormula>& steps, int node, QuantityKind kind, OwnFormula::Op op,
             OwnInputs inputs) {
    OwnFormula formula;
    formula.target = QuantityId(node, kind);
    formula.op = op;
    formula.inputs = std::move(inputs);
    values_[static_cast<std::size_t>(formula.target)] = Evaluate(formula, values_);
    known_[static_cast<std::size_t>(formula.target)] = true;
    steps.push_back(std::move(formula));
    return true;
  }

  OwnInputs Children(int node, QuantityKind kind) const {
    OwnInputs inputs;
    for (const int child : NodeAt(shape_, node).children) inputs.push_back(QuantityId(child, kind));
    return inputs;
  }

  // Finds the next formula and stops there. For R1 + (R2 | R3) with 12 V, 470, 1000 and 2200 the
  // first steps are R23 = 687.5, RT = 1157.5 and IT = 12 / 1157.5, about 10.37 mA. PT follows,
  // then I1 = IT and V1 = I1 × R1, about 4.873 V.
  bool Next(std::vector<OwnFormula>& steps) {
    using Op = OwnFormula::Op;
    using K = QuantityKind;
    // The groups' resistances, innermost first.
    for (std::size_t n = 0; n < shape_.nodes.size(); ++n) {
      const int node = static_cast<int>(n);
      const CircuitNode& here = shape_.nodes[n];
      // Going by index takes inner groups first. A group holding an unknown resistance is passed
      // over here, and its resistance comes from its voltage and current instead.
      if (!IsGroup(here) || Known(node, K::Resistance)) continue;
      if (std::all_of(here.children.begin(), here.children.end(),
                      [&](int child) { return Known(child, K::Resistance); }))
        return Apply(steps, node, K::Resistance,
                     here.kind == CircuitNode::Kind::Series ? Op::Sum : Op::ReciprocalSum,
                     Children(node, K::Resistance));
    }
    // Ohm's law, then the power of a resistor or the whole circuit.
    for (const int node : preorder_) {
      const bool r = Known(node, K::Resistance), v = Known(node, K::Voltage),
                 i = Known(node, K::Current);
      const int R = QuantityId(node, K::Resistance), V = QuantityId(node, K::Voltage),
                I = QuantityId(node, K::Current);
      // At most one of the three is missing in each of these lines, and the order of the inputs
      // matters: voltage first for a quotient, current first for a product.
      if (r && v && !i) return Apply(steps, node, K::Current, Op::Quotient, {V, R});
      if (r && i && !v) return Apply(steps, node, K::Voltage, Op::Product, {I, R});
      // The way to a resistance that is to be found, and to that of any group around it.
      if (v && i && !r) return Apply(steps, node, K::Resistance, Op::Quotient, {V, I});
      // Power waits until both voltage and current are known, so it does not choose between its
      // formulas here; the other ways are listed by OtherFormulas.
      if (v && i && HasPower(node) && !Known(node, K::Power))
        return Apply(steps, node, K::Power, Op::Product, {V, I});
    }
    // Down: one current through a series chain, one voltage across a parallel group.
    for (const int node : preorder_) {
      const CircuitNode& here = NodeAt(shape_, node);
      if (!IsGroup(here)) continue;
      // The quantity that a group and its parts have in common. The rules for going down and up
      // both rest on it.
      const K shared = here.kind == CircuitNode::Kind::Series ? K::Current : K::Voltage;
      if (!Known(node, shared)) continue;
      for (const int child : here.children)
        if (!Known(child, shared))
          return Apply(steps, child, shared, Op::Same, {QuantityId(node, shared)});
    }
    // Up: the same, from a part to its group.
    for (const int node : preorder_) {
      const CircuitNode& here = NodeAt(shape_, node);
      if (!IsGroup(here)) continue;
      const K shared = here.kind == CircuitNode::Kind::Series ? K::Current : K::Voltage;
      if (Known(node, shared)) continue;
      // The first part whose value is known will do, as all of them carry the same.
      for (const int child : here.children)
        if (Known(child, shared))
          return Apply(steps, node, shared, Op::Same, {QuantityId(child, shared)});
    }
    // Sums: the voltages along a series chain, the currents of a parallel group's branches.
    for (const int node : preorder_) {
      const CircuitNode& here = NodeAt(shape_, node);
      if (!IsGroup(here)) continue;
      // The other quantity of the pair, the one that adds up over the parts.
      const K added = here.kind == CircuitNode::Kind::Series ? K::Voltage : K::Current;
      int missing = -1, unknown = 0;
      for (const int child : here.children)
        if (!Known(child, added)) {
          missing = child;
          ++unknown;
        }
      // With every part known the group is their sum. With the group known and a single part
      // missing, that part is the rest: V1 = Vs − V23. Two missing parts cannot be told apart, so
      // nothing is done.
      if (!Known(node, added) && unknown == 0)
        return Apply(steps, node, added, Op::Sum, Children(node, added));
      if (Known(node, added) && unknown == 1) {
        OwnInputs inputs = {QuantityId(node, added)};
        for (const int child : here.children)
          if (child != missing) inputs.push_back(QuantityId(child, added));
        return Apply(steps, missing, added, Op::Difference, std::move(inputs));
      }
    }
    // No rule fits any more. Either everything is found or the given values do not lead on; Run
    // tells which.
    return false;
  }

  const CircuitShape& shape_;
  std::vector<double>& values_;
  std::vector<bool>& known_;
  std::vector<int> preorder_;
};

struct Solved {
  std::vector<double> values;
  std::vector<OwnFormula> steps;
  bool complete = false;
};

// For a resistor's voltage or current the resistor must be in the circuit, as its node is looked
// up unchecked. ValuesOf and PossibleBoxes test this before they call. `resistor` is not used for
// the two totals.
int MeasuredQuantity(const CircuitShape& shape, GivenKind kind, int resistor) {
  switch (kind) {
    case GivenKind::SourceVoltage:
      return QuantityId(shape.root, QuantityKind::Voltage);
    case GivenKind::TotalCurrent:
      return QuantityId(shape.root, QuantityKind::Current);
    case GivenKind::ResistorVoltage:
      return QuantityId(shape.nodeOf[static_cast<std::size_t>(resistor)], QuantityKind::Voltage);
    case GivenKind::ResistorCurrent:
      break;
  }
  return QuantityId(shape.nodeOf[static_cast<std::size_t>(resistor)], QuantityKind::Current);
}

// Solves from the values as given: every resistance but the unknown, the source when given, the
// measured value when given.
Solved Solve(const CircuitShape& shape, const CircuitValues& given) {
  // A quantity that was not reached stays NaN and `complete` is false, so callers must look at
  // `complete` before they trust the whole vector.
  Solved solved;
  const std::size_t quantities = 4 * shape.nodes.size();
  solved.values.assign(quantities, kNaN);
  std::vector<bool> known(quantities, false);
  const auto set = [&](int quantity, double value) {
    solved.values[static_cast<std::size_t>(quantity)] = value;
    known[static_cast<std::size_t>(quantity)] = true;
  };
  for (const int k : shape.Resistors())
    if (k != given.unknown)
      set(QuantityId(shape.nodeOf[static_cast<std::size_t>(k)], QuantityKind::Resistance),
          given.r[static_cast<std::size_t>(k)]);
  // A source of 0 means none was given, and the solver then has to find it from the measured
  // value.
  if (given.vs > 0) set(QuantityId(shape.root, QuantityKind::Voltage), given.vs);
  if (given.measured != GivenKind::SourceVoltage)
    set(MeasuredQuantity(shape, given.measured, given.measuredResistor), given.measuredValue);
  // A known quantity is not worked out again, so there can be no more steps than quantities.
  solved.steps.reserve(quantities);
  StepSolver solver(shape, solved.values, known);
  solved.complete = solver.Run(solved.steps);
  return solved;
}

OwnRefusal Refuse(OwnRefusal::Kind kind, std::string name,
                  OwnRefusal::About about = OwnRefusal::About::Circuit, std::string other = {}) {
  OwnRefusal refusal;
  refusal.kind = kind;
  refusal.name = std::move(name);
  refusal.about = about;
  refusal.other = std::move(other);
  return refusal;
}

OwnRefusal RefuseValue(OwnRefusal::Kind kind, std::string name, double value, std::string_view unit,
                       OwnRefusal::About about) {
  OwnRefusal refusal = Refuse(kind, std::move(name), about);
  refusal.value = value;
  refusal.unit = unit;
  return refusal;
}

// Draws the values of every resistor and the source at the level, as the exercises draw theirs.
CircuitValues DrawValues(const CircuitShape& shape, Level level, std::uint32_t seed) {
  CircuitValues values;
  // The same seed, level and circuit give the same values. The source is drawn first and then the
  // resistors by number; another order would give other values for the same seed.
  SeededRandomSource random(seed);
  const std::span<const double> resistances = LevelResistances(level);
  const std::span<const std::int16_t> sources = LevelSources(level);
  const auto pick = [&random](auto list) {
    const auto size = static_cast<double>(list.size());
    const double scaled = static_cast<double>(random.Next()) * size;
    // Keeps the index inside the list at both ends. With a list of 12, a draw of 0.5 gives index
    // 6, and a draw of 1 would be held at 11.
    const auto index = std::min(list.size() - 1, static_cast<std::size_t>(std::max(0.0, scaled)));
    return static_cast<double>(list[index]);
  };
  // A level without lists of values draws from a continuous range. A draw of 0.5 gives a source of
  // 118 × 0.5 + 3 = 62 and a resistance of 999901 × 0.5 + 100 = 500050.5. Only the source is
  // rounded to a whole number.
  if (resistances.empty() || sources.empty()) {
    values.vs = std::nearbyint(118.0f * random.Next() + 3.0f);
    for (const int k : shape.Resistors())
      values.r[static_cast<std::size_t>(k)] = 999901.0 * static_cast<double>(random.Next()) + 100.0;
    return values;
  }
  values.vs = pick(sources);
  for (const int k : shape.Resistors()) values.r[static_cast<std::size_t>(k)] = pick(resistances);
  return values;
}

std::string ValueWords(double value, std::string_view unit) {
  // Four significant figures are enough for a message: 1234.56 is shown as 1235.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 4);
  return std::string(buffer.data(), result.ptr) + " " + std::string(unit);
}

// The whole resistance with one group worked as the other kind, or one part left out of its
// group: what a misconception about the circuit's shape gives.
double ChangedResistance(const CircuitShape& shape, const std::vector<double>& values, int node,
                         int flipped, int leftOut) {
  // With 470, 1000 and 2200 in R1 + (R2 | R3), working the inner group as a chain gives 470 + 3200
  // = 3670, and leaving R2 out gives 470 + 2200 = 2670. A `flipped` or `leftOut` of -1 matches no
  // node and changes nothing.
  const CircuitNode& here = NodeAt(shape, node);
  if (!IsGroup(here))
    return values[static_cast<std::size_t>(QuantityId(node, QuantityKind::Resistance))];
  bool series = here.kind == CircuitNode::Kind::Series;
  if (node == flipped) series = !series;
  // At least one part is added even with one left out, since a group has two or more. The division
  // at the end therefore has a sum to work on.
  double sum = 0;
  for (const int child : here.children) {
    if (child == leftOut) continue;
    const double r = ChangedResistance(shape, values, child, flipped, leftOut);
    sum += series ? r : 1.0 / r;
  }
  return series ? sum : 1.0 / sum;
}

}  // namespace

std::string OwnProblem::SymbolOf(int quantity) const {
  return symbols[static_cast<std::size_t>(quantity)];
}
std::string_view OwnProblem::UnitOf(int quantity) const { return QuantityUnit(quantity); }
// The place of a quantity among the asked boxes. -1 covers a given or shown value, a step on the
// way, and an id outside the circuit.
int OwnProblem::BoxOf(int quantity) const {
  return quantity >= 0 && static_cast<std::size_t>(quantity) < boxOfQuantity.size()
             ? boxOfQuantity[static_cast<std::size_t>(quantity)]
             : -1;
}

double MisconceptionValue(const OwnProblem& problem, const OwnMisconception& misconception,
                          const std::vector<double>& values) {
  // A misconception is either a wrong formula or a wrong reading of the circuit's shape. The
  // second kind carries no formula and is worked from the resistances in `values`.
  if (misconception.formula) return Evaluate(*misconception.formula, values);
  return ChangedResistance(problem.setting.shape, values, problem.setting.shape.root,
                           misconception.flipped, misconception.leftOut);
}

std::string_view StepFormulaOf(const OwnProblem& problem, int quantity) {
  // A quantity is the target of one step at most, so the first match is the one. A given value has
  // no step and gives an empty text. The view points into the problem and must not outlive it.
  for (const OwnStep& step : problem.steps)
    if (step.formula.target == quantity) return step.formula.symbols;
  return {};
}

bool HasAtMostThreeFigures(double value) {
  // Zero counts as round; infinity and NaN do not. Zero must not go further, as it has no
  // logarithm.
  if (!std::isfinite(value) || value == 0) return value == 0;
  const double magnitude = std::floor(std::log10(std::fabs(value)));
  // Moves the first three figures in front of the point: 12.5 becomes 125 and passes, 1157.5
  // becomes 115.75 and fails.
  const double scaled = std::fabs(value) * std::pow(10.0, 2 - magnitude);
  const double whole = std::round(scaled);
  // The comparison is relative, so that a value such as 119.99999999999999, left by rounding in
  // the arithmetic, still counts as 120. A value just under a power of ten may round up to 1000,
  // which the second test allows.
  return std::fabs(scaled - whole) <= 1e-9 * scaled && whole <= 1000;
}

// Built from the setting alone without solving it, so boxes can be listed before there is a
// problem. The order here becomes the marking order: the source, the resistance to be found, the
// three totals, then voltage, current and power of each resistor. Three resistors with Vs given
// make 3 + 9 = 12 boxes.
std::vector<int> PossibleBoxes(const OwnSetting& setting) {
  const CircuitShape& shape = setting.shape;
  std::vector<int> boxes;
  if (shape.root < 0) return boxes;
  // Typed values take the place of the setting's own choice of what is given and what is to be
  // found.
  const bool typed = setting.typed.has_value();
  const GivenKind measured = typed ? setting.typed->measured : setting.given;
  const int measuredResistor = typed ? setting.typed->measuredResistor : setting.givenResistor;
  const int unknown = typed ? setting.typed->unknown : setting.unknown;
  // When a resistance is to be found the source counts as given, because ValuesOf does not let
  // such a problem through without one.
  const bool sourceGiven = typed ? setting.typed->vs > 0 || unknown != 0
                                 : measured == GivenKind::SourceVoltage || unknown != 0;
  // -1 equals no quantity, so the erase at the end then removes nothing.
  int measuredQuantity = -1;
  if (measured != GivenKind::SourceVoltage &&
      (measured == GivenKind::TotalCurrent || shape.Has(measuredResistor)))
    measuredQuantity = MeasuredQuantity(shape, measured, measuredResistor);
  if (!sourceGiven) boxes.push_back(QuantityId(shape.root, QuantityKind::Voltage));
  if (shape.Has(unknown))
    boxes.push_back(
        QuantityId(shape.nodeOf[static_cast<std::size_t>(unknown)], QuantityKind::Resistance));
  for (const QuantityKind kind :
       {QuantityKind::Resistance, QuantityKind::Current, QuantityKind::Power})
    boxes.push_back(QuantityId(shape.root, kind));
  for (const int k : shape.Resistors())
    for (const QuantityKind kind :
         {QuantityKind::Voltage, QuantityKind::Current, QuantityKind::Power})
      boxes.push_back(QuantityId(shape.nodeOf[static_cast<std::size_t>(k)], kind));
  // What is given cannot be asked. With IT given, Vs has joined the list and IT leaves it, so the
  // number of boxes stays the same.
  std::erase(boxes, measuredQuantity);
  return boxes;
}

namespace {

OwnFormula MakeFormula(const Symbols& symbols, int target, OwnFormula::Op op, OwnInputs inputs) {
  // The text is made after the formula, since it is written from the formula's own target and
  // inputs.
  OwnFormula formula{target, op, std::move(inputs), {}};
  formula.symbols = FormulaSymbols(symbols, formula);
  return formula;
}

// Every right way to a box besides its step: Ohm's law, the shared current or voltage, a sum,
// the three ways to a power.
std::vector<OwnFormula> OtherFormulas(const CircuitShape& shape, const Symbols& symbols,
                                      int quantity) {
  using Op = OwnFormula::Op;
  using K = QuantityKind;
  const int node = NodeOfQuantity(quantity);
  const K kind = KindOfQuantity(quantity);
  const int R = QuantityId(node, K::Resistance), V = QuantityId(node, K::Voltage),
            I = QuantityId(node, K::Current);
  std::vector<OwnFormula> formulas;
  const auto add = [&](Op op, OwnInputs inputs) {
    formulas.push_back(MakeFormula(symbols, quantity, op, std::move(inputs)));
  };
  // The parts that carry the same current (a series chain and its parts) or have the same
  // voltage (a parallel group and its branches): a learner may take theirs.
  std::vector<int> sameCurrent, sameVoltage;
  // The whole circuit has no parent, so both lists stay empty for it.
  if (node != shape.root) {
    const int up = NodeAt(shape, node).parent;
    const CircuitNode& parent = NodeAt(shape, up);
    std::vector<int>& same = parent.kind == CircuitNode::Kind::Series ? sameCurrent : sameVoltage;
    same.push_back(up);
    for (const int sibling : parent.children)
      if (sibling != node && !IsGroup(NodeAt(shape, sibling))) same.push_back(sibling);
  }
  switch (kind) {
    case K::Resistance:
      add(Op::Quotient, {V, I});
      break;
    case K::Voltage:
      add(Op::Product, {I, R});
      // In series the current of a neighbour does as well: V2 = I1 × R2.
      for (const int other : sameCurrent) add(Op::Product, {QuantityId(other, K::Current), R});
      break;
    case K::Current:
      add(Op::Quotient, {V, R});
      for (const int other : sameVoltage) add(Op::Quotient, {QuantityId(other, K::Voltage), R});
      break;
    case K::Power:
      add(Op::Product, {V, I});
      add(Op::SquareTimes, {I, R});
      add(Op::SquareOver, {V, R});
      for (const int other : sameCurrent) add(Op::Product, {V, QuantityId(other, K::Current)});
      for (const int other : sameVoltage) add(Op::Product, {QuantityId(other, K::Voltage), I});
      // The total power may also be found by adding the powers of all resistors, wherever they sit
      // in the circuit.
      if (node == shape.root) {
        OwnInputs powers;
        for (const int k : shape.Resistors())
          powers.push_back(QuantityId(shape.nodeOf[static_cast<std::size_t>(k)], K::Power));
        add(Op::Sum, std::move(powers));
      }
      // Leaves early because the rules below share or add up a voltage or current, which does not
      // fit a power.
      return formulas;
  }
  const CircuitNode& here = NodeAt(shape, node);
  // Handled apart, as the code below looks at the parent, which the whole circuit does not have.
  if (node == shape.root) {
    if (kind == K::Current && here.kind == CircuitNode::Kind::Parallel)
      add(Op::Sum, [&] {
        OwnInputs inputs;
        for (const int child : here.children) inputs.push_back(QuantityId(child, K::Current));
        return inputs;
      }());
    return formulas;
  }
  if (kind == K::Resistance) return formulas;
  const CircuitNode& parent = NodeAt(shape, here.parent);
  const K shared = parent.kind == CircuitNode::Kind::Series ? K::Current : K::Voltage;
  if (kind == shared) {
    add(Op::Same, {QuantityId(here.parent, shared)});
    for (const int sibling : parent.children)
      if (sibling != node && !IsGroup(NodeAt(shape, sibling)))
        add(Op::Same, {QuantityId(sibling, shared)});
  } else {
    // The group's value less those of all the other parts, groups among them, because the sum must
    // be complete: V1 = Vs − V23.
    OwnInputs inputs = {QuantityId(here.parent, kind)};
    for (const int sibling : parent.children)
      if (sibling != node) inputs.push_back(QuantityId(sibling, kind));
    add(Op::Difference, std::move(inputs));
  }
  return formulas;
}

// Reads the boxes, the symbols and the shape, so it runs after those are filled. Each entry names
// its box by marking order; a part is a node index plus 1, which leaves 0 for none.
void AddMisconceptions(OwnProblem& problem) {
  using K = QuantityKind;
  const CircuitShape& shape = problem.setting.shape;
  for (std::size_t b = 0; b < problem.boxes.size(); ++b) {
    const int box = static_cast<int>(b);
    const int quantity = problem.boxes[b].quantity;
    const int node = NodeOfQuantity(quantity);
    const K kind = KindOfQuantity(quantity);
    const auto formula = [&](OwnFormula::Op op, OwnInputs inputs) {
      return MakeFormula(problem.symbols, quantity, op, std::move(inputs));
    };
    if (node == shape.root && kind == K::Resistance) {
      // Each group may be worked as the other kind, and each part of each group may be left out.
      // R1 + (R2 | R3) has two groups with two parts each, which makes 2 + 4 = 6 entries.
      for (std::size_t n = 0; n < shape.nodes.size(); ++n) {
        const CircuitNode& group = shape.nodes[n];
        if (!IsGroup(group)) continue;
        const int g = static_cast<int>(n);
        problem.misconceptions.push_back({box,
                                          group.kind == CircuitNode::Kind::Series
                                              ? "worked-as-if-in-parallel"
                                              : "resistances-added-as-if-in-series",
                                          g + 1, std::nullopt, g, -1});
        for (const int child : group.children)
          problem.misconceptions.push_back(
              {box, "left-out-of-sum", child + 1, std::nullopt, -1, child});
      }
      continue;
    }
    if (node == shape.root && kind == K::Current) {
      problem.misconceptions.push_back(
          {box, "ohm-s-law-upside-down", 0,
           formula(OwnFormula::Op::Quotient,
                   {QuantityId(node, K::Resistance), QuantityId(node, K::Voltage)}),
           -1, -1});
      continue;
    }
    // The two wrong formulas stop short of a power: V / R gives a current and I × R a voltage.
    // They are offered for the total power and for each resistor's.
    if (kind == K::Power) {
      problem.misconceptions.push_back(
          {box, "power-as-current", 0,
           formula(OwnFormula::Op::Quotient,
                   {QuantityId(node, K::Voltage), QuantityId(node, K::Resistance)}),
           -1, -1});
      problem.misconceptions.push_back(
          {box, "power-as-voltage", 0,
           formula(OwnFormula::Op::Product,
                   {QuantityId(node, K::Current), QuantityId(node, K::Resistance)}),
           -1, -1});
      continue;
    }
    // A source voltage or a resistance that is asked for has no entry.
    if (node == shape.root || (kind != K::Voltage && kind != K::Current)) continue;
    // The whole voltage of a series chain it sits in, or the whole current of a parallel group.
    const CircuitNode::Kind groupKind =
        kind == K::Voltage ? CircuitNode::Kind::Series : CircuitNode::Kind::Parallel;
    // Climbs through all the groups around the resistor and takes those of the fitting kind. For
    // V2 in R1 + (R2 | R3) the parallel group is passed over and the whole chain gives Vs, with
    // part 4 + 1 = 5. A deeper circuit can give more than one entry.
    for (int up = NodeAt(shape, node).parent; up >= 0; up = NodeAt(shape, up).parent) {
      if (NodeAt(shape, up).kind != groupKind) continue;
      problem.misconceptions.push_back(
          {box,
           kind == K::Voltage ? "the-whole-voltage-put-across-one-resistor"
                              : "the-whole-current-through-one-branch",
           up + 1, formula(OwnFormula::Op::Same, {QuantityId(up, kind)}), -1, -1});
    }
  }
}

// A box's name by the problem's own symbols: "voltage across R3".
std::string BoxName(const CircuitShape& shape, const Symbols& symbols, int quantity,
                    const Wording& words) {
  const int node = NodeOfQuantity(quantity);
  if (node == shape.root) return QuantityName(shape, quantity, words);
  static constexpr const char* kNames[] = {
      QT_TRANSLATE_NOOP("Own circuits", "resistance of {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "voltage across {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "current through {part}"),
      QT_TRANSLATE_NOOP("Own circuits", "power in {part}")};
  return Said(
      words, kNames[static_cast<int>(KindOfQuantity(quantity))],
      {{"{part}", symbols[static_cast<std::size_t>(QuantityId(node, QuantityKind::Resistance))]}});
}

OwnBox MakeBox(const CircuitShape& shape, const Symbols& symbols, int quantity,
               const std::vector<double>& values) {
  // The name is stored in English; OwnBoxName makes it in another language from the same quantity.
  return {quantity, symbols[static_cast<std::size_t>(quantity)],
          BoxName(shape, symbols, quantity, EnglishWording()), QuantityUnit(quantity),
          values[static_cast<std::size_t>(quantity)]};
}

// The values a setting gives, drawn or typed, checked against the circuit.
std::optional<OwnRefusal> ValuesOf(const OwnSetting& setting, std::uint32_t seed,
                                   CircuitValues& values) {
  // The checks go from the single resistances to the values as a whole, and the first that fails
  // is returned. When nothing is returned, `values` is what Solve is to be given. Until then it
  // may be half filled.
  const CircuitShape& shape = setting.shape;
  if (setting.typed) {
    values = *setting.typed;
    for (int k = 1; k <= kMostOwnResistors; ++k) {
      const bool typed = values.r[static_cast<std::size_t>(k)] > 0;
      if (typed && !shape.Has(k))
        return Refuse(OwnRefusal::Kind::NotInCircuit, "R" + Number(k), OwnRefusal::About::Value);
      // A circuit resistor without a value is allowed only if it is the one to be found.
      if (!typed && shape.Has(k) && k != values.unknown)
        return Refuse(OwnRefusal::Kind::NoValues, "R" + Number(k), OwnRefusal::About::Value);
    }
  } else {
    values = DrawValues(shape, setting.level, seed);
    values.measured = setting.given;
    values.measuredResistor = setting.givenResistor;
    values.unknown = setting.unknown;
  }
  if (values.unknown != 0 && !shape.Has(values.unknown))
    return Refuse(OwnRefusal::Kind::NotInCircuit, "R" + Number(values.unknown),
                  OwnRefusal::About::Unknown);
  const std::string measuredName = MeasuredName(values.measured, values.measuredResistor);
  // The total current belongs to any circuit. A resistor's voltage or current needs that resistor,
  // and this must be settled before its node is looked up below.
  if (values.measured != GivenKind::SourceVoltage && values.measured != GivenKind::TotalCurrent &&
      !shape.Has(values.measuredResistor))
    return Refuse(OwnRefusal::Kind::NotInCircuit, measuredName, OwnRefusal::About::Measured,
                  "R" + Number(values.measuredResistor));
  const bool measured = values.measured != GivenKind::SourceVoltage;
  // A resistance can be found only from two facts about the circuit. Drawn values have a source in
  // any case, so the source is tested for typed ones alone.
  if (values.unknown != 0 && (!measured || (setting.typed && values.vs <= 0)))
    return Refuse(OwnRefusal::Kind::UnknownNeedsBoth, "R" + Number(values.unknown),
                  OwnRefusal::About::Unknown);
  if (!setting.typed) {
    if (measured) {
      // The measured value is the one the drawn circuit has.
      CircuitValues drawn = values;
      drawn.measured = GivenKind::SourceVoltage;
      drawn.unknown = 0;
      // The circuit is solved first with every resistance and the source known. The measured value
      // read from it belongs to a circuit that exists, which a number drawn on its own would not
      // ensure.
      const Solved forward = Solve(shape, drawn);
      values.measuredValue = forward.values[static_cast<std::size_t>(
          MeasuredQuantity(shape, values.measured, values.measuredResistor))];
      // With no unknown the measured value takes the place of the source. With one, both are
      // needed and the source stays.
      if (values.unknown == 0) values.vs = 0;
    }
    // Cleared only after the forward solution above, which still needs the drawn resistance.
    if (values.unknown != 0) values.r[static_cast<std::size_t>(values.unknown)] = 0;
    return std::nullopt;
  }
  // The source and a measured value each fix the size of everything else when all resistances are
  // known, so giving both could contradict.
  if (values.unknown == 0 && measured && values.vs > 0)
    return Refuse(OwnRefusal::Kind::TwoSizes, measuredName, OwnRefusal::About::Measured);
  if (values.unknown == 0 && !measured && values.vs <= 0)
    return Refuse(OwnRefusal::Kind::NoValues, "Vs", OwnRefusal::About::Source);
  return std::nullopt;
}

OwnProblemResult MakeOnce(const OwnSetting& setting, std::uint32_t seed) {
  const CircuitShape& shape = setting.shape;
  OwnProblemResult result;
  CircuitValues values;
  // The stages depend on one another: values that fit the circuit, a complete solution, possible
  // numbers, numbers within the limits, and only then the problem itself. A refusal at any stage
  // leaves the result without a problem.
  if (std::optional<OwnRefusal> refusal = ValuesOf(setting, seed, values)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  Solved solved = Solve(shape, values);
  const std::string measuredName = MeasuredName(values.measured, values.measuredResistor);
  // Has to be settled before the values are tested, because those not reached are NaN and would be
  // refused as impossible for the wrong reason.
  if (!solved.complete) {
    // A measured value that does not change with the unknown cannot tell it.
    if (values.unknown != 0) {
      CircuitValues trial = values;
      trial.measured = GivenKind::SourceVoltage;
      const int measuredQuantity =
          MeasuredQuantity(shape, values.measured, values.measuredResistor);
      trial.r[static_cast<std::size_t>(values.unknown)] = 1e3;
      const double small = Solve(shape, trial).values[static_cast<std::size_t>(measuredQuantity)];
      trial.r[static_cast<std::size_t>(values.unknown)] = 1e6;
      const double large = Solve(shape, trial).values[static_cast<std::size_t>(measuredQuantity)];
      if (std::fabs(small - large) <= 1e-12 * std::fabs(small)) {
        result.refusal = Refuse(OwnRefusal::Kind::MeasuredOfUnknown, measuredName,
                                OwnRefusal::About::Measured, "R" + Number(values.unknown));
        return result;
      }
    }
    result.refusal =
        Refuse(OwnRefusal::Kind::NotStepByStep, measuredName, OwnRefusal::About::Measured,
               values.unknown != 0 ? "R" + Number(values.unknown) : "");
    return result;
  }
  for (std::size_t q = 0; q < solved.values.size(); ++q) {
    const double value = solved.values[q];
    const int node = NodeOfQuantity(static_cast<int>(q));
    if (KindOfQuantity(static_cast<int>(q)) == QuantityKind::Power &&
        !(node == shape.root || !IsGroup(NodeAt(shape, node))))
      continue;
    // Written as not greater than 0, so that NaN is caught as well as zero and negative numbers.
    // Typed values can clash: R1 + R2 with Vs = 5 V, V1 = 12 V and R2 to be found gives V2 = 5 −
    // 12 = −7 V.
    if (!(value > 0) || !std::isfinite(value)) {
      const std::string name = QuantitySymbol(shape, static_cast<int>(q));
      result.refusal = RefuseValue(OwnRefusal::Kind::ImpossibleValues, name, value,
                                   QuantityUnit(static_cast<int>(q)), OwnRefusal::About::Circuit);
      return result;
    }
  }
  const double vs =
      solved.values[static_cast<std::size_t>(QuantityId(shape.root, QuantityKind::Voltage))];
  // The limits on typed values do not cover a source or a resistance that is worked out, so both
  // are tested again here.
  if (vs > kLargestOwnVoltage) {
    result.refusal =
        RefuseValue(OwnRefusal::Kind::OutOfRange, "Vs", vs, "V", OwnRefusal::About::Source);
    return result;
  }
  if (values.unknown != 0) {
    const int rx = QuantityId(shape.nodeOf[static_cast<std::size_t>(values.unknown)],
                              QuantityKind::Resistance);
    const double r = solved.values[static_cast<std::size_t>(rx)];
    if (r > kLargestOwnResistance) {
      result.refusal = RefuseValue(OwnRefusal::Kind::OutOfRange, "R" + Number(values.unknown), r,
                                   kOhm, OwnRefusal::About::Unknown);
      return result;
    }
  }

  OwnProblem problem;
  problem.setting = setting;
  // The seed that was used, which may differ from the setting's when a round draw was searched
  // for.
  problem.setting.seed = seed;
  problem.values = values;
  problem.exact = std::move(solved.values);
  problem.symbols = SymbolsOf(shape);
  // Taking the shown boxes out keeps the order of the rest, and that order is the one the boxes
  // are marked in.
  for (const int quantity : PossibleBoxes(setting)) {
    OwnBox box = MakeBox(shape, problem.symbols, quantity, problem.exact);
    if (std::find(setting.shownBoxes.begin(), setting.shownBoxes.end(), quantity) !=
        setting.shownBoxes.end())
      problem.shown.push_back(std::move(box));
    else
      problem.boxes.push_back(std::move(box));
  }
  // Filled once the list of boxes is final, since it stores places in that list. BoxOf, used for
  // the steps below, reads it.
  problem.boxOfQuantity.assign(problem.exact.size(), -1);
  for (std::size_t i = 0; i < problem.boxes.size(); ++i)
    problem.boxOfQuantity[static_cast<std::size_t>(problem.boxes[i].quantity)] =
        static_cast<int>(i);
  if (problem.boxes.empty()) {
    result.refusal = Refuse(OwnRefusal::Kind::NothingAsked, "");
    return result;
  }
  // In a problem with a resistance to be found, both the source and the measured value are listed
  // as given.
  if (values.vs > 0 || values.measured == GivenKind::SourceVoltage)
    problem.given.push_back(MakeBox(shape, problem.symbols,
                                    QuantityId(shape.root, QuantityKind::Voltage), problem.exact));
  if (values.measured != GivenKind::SourceVoltage)
    problem.given.push_back(
        MakeBox(shape, problem.symbols,
                MeasuredQuantity(shape, values.measured, values.measuredResistor), problem.exact));
  for (const int k : shape.Resistors())
    if (k != values.unknown)
      problem.given.push_back(
          MakeBox(shape, problem.symbols,
                  QuantityId(shape.nodeOf[static_cast<std::size_t>(k)], QuantityKind::Resistance),
                  problem.exact));
  // One list of right formulas for each asked box, in the same order as the boxes.
  problem.formulas.resize(problem.boxes.size());
  problem.steps.reserve(solved.steps.size());
  for (OwnFormula& formula : solved.steps) {
    formula.symbols = FormulaSymbols(problem.symbols, formula);
    // -1 for a step on the way, such as an inner group's resistance. Such a step is kept without a
    // list of other ways.
    const int box = problem.BoxOf(formula.target);
    if (box >= 0) {
      std::vector<OwnFormula>& ways = problem.formulas[static_cast<std::size_t>(box)];
      ways.reserve(8);
      // The formula of the worked solution comes first. The other ways follow, less the one that
      // reads the same.
      ways.push_back(formula);
      for (OwnFormula& other : OtherFormulas(shape, problem.symbols, formula.target))
        if (other.symbols != formula.symbols) ways.push_back(std::move(other));
    }
    // The formula is moved away here, so this must stay the last use of it in the loop.
    problem.steps.push_back({std::move(formula), box});
  }
  AddMisconceptions(problem);
  result.problem = std::move(problem);
  return result;
}

// The exact values a drawn exercise's learner works out, as the marking has them.
bool AllRound(const OwnProblem& problem) {
  // Tests every number on show, asked, shown or given. Values on the way, such as an inner group's
  // resistance, may have more figures.
  for (const OwnBox& box : problem.boxes)
    if (!HasAtMostThreeFigures(box.exact)) return false;
  for (const OwnBox& box : problem.shown)
    if (!HasAtMostThreeFigures(box.exact)) return false;
  for (const OwnBox& box : problem.given)
    if (!HasAtMostThreeFigures(box.exact)) return false;
  return true;
}

// Bounds the search for both the own circuits and the exercises, so that a level or circuit with
// no round values ends with an answer.
constexpr int kRoundTries = 20000;

// Every value a box or a given line can show, of each resistor and of the whole circuit, has at
// most three significant figures, in the circuit as drawn: an inverse problem of it shows the
// same values.
bool RoundValues(const CircuitShape& shape, const CircuitValues& drawn) {
  const Solved solved = Solve(shape, drawn);
  if (!solved.complete) return true;  // the whole problem says why
  for (std::size_t n = 0; n < shape.nodes.size(); ++n) {
    const int node = static_cast<int>(n);
    // The values of inner groups are passed over: they are neither boxes nor given lines.
    if (node != shape.root && IsGroup(shape.nodes[n])) continue;
    for (const QuantityKind kind : {QuantityKind::Resistance, QuantityKind::Voltage,
                                    QuantityKind::Current, QuantityKind::Power})
      if (!HasAtMostThreeFigures(solved.values[static_cast<std::size_t>(QuantityId(node, kind))]))
        return false;
  }
  return true;
}

}  // namespace

OwnProblemResult MakeOwnProblem(const OwnSetting& setting) {
  if (setting.shape.root < 0) {
    OwnProblemResult result;
    result.refusal = Refuse(OwnRefusal::Kind::NoValues, "");
    return result;
  }
  // Typed values leave nothing to draw, so there is nothing to search either, and round answers
  // are not required of them.
  if (!setting.roundAnswers || setting.typed) return MakeOnce(setting, setting.seed);
  // The first seed from the setting's on whose draw every value is round; the problem keeps the
  // seed found, so that its code draws it straight away.
  for (int tries = 0; tries < kRoundTries; ++tries) {
    // The addition is unsigned and wraps round past the largest seed.
    const std::uint32_t seed = setting.seed + static_cast<std::uint32_t>(tries);
    // The drawn circuit solved alone first, as most draws are not round: the whole problem only
    // for one that is.
    if (!RoundValues(setting.shape, DrawValues(setting.shape, setting.level, seed))) continue;
    OwnProblemResult result = MakeOnce(setting, seed);
    if (!result.problem) {
      // Impossible values may come from the one draw, so the search goes on. Any other refusal is
      // returned at once instead of being tried again with each seed.
      if (result.refusal.kind != OwnRefusal::Kind::ImpossibleValues) return result;
      continue;
    }
    // Tested again on the problem itself, whose values were worked from what is given and may have
    // taken another path than the drawn circuit.
    if (AllRound(*result.problem)) return result;
  }
  OwnProblemResult result;
  result.refusal = Refuse(OwnRefusal::Kind::NoRoundDraw, "");
  return result;
}

std::optional<std::uint32_t> RoundSeed(Circuit exercise, Level level, std::uint32_t seed) {
  // The given seed is tried first and is returned unchanged if its values are already round. Only
  // the expected answers are tested, not the values drawn.
  for (int tries = 0; tries < kRoundTries; ++tries) {
    const std::uint32_t candidate = seed + static_cast<std::uint32_t>(tries);
    Problem problem;
    DrawProblem(problem, exercise == Circuit::Series, level, candidate);
    const std::vector<double> expected = ExpectedValues(exercise, problem);
    if (std::all_of(expected.begin(), expected.end(), HasAtMostThreeFigures)) return candidate;
  }
  return std::nullopt;
}

std::string OwnBoxName(const OwnProblem& problem, int quantity, const Wording& words) {
  return BoxName(problem.setting.shape, problem.symbols, quantity, words);
}

// --- The words of an error and a refusal ----------------------------------------------------

std::string CircuitError::Words(const Wording& words) const {
  using enum Kind;
  const std::string place = Number(at);
  const std::initializer_list<FilledValue> filled = {
      {"{name}", name}, {"{at}", place}, {"{other}", other}, {"{typed}", typed}};
  auto say = [&](const char* text) { return Said(words, text, filled); };
  switch (kind) {
    case None:
      return {};
    case Empty:
      return say(QT_TRANSLATE_NOOP("Own circuits", "type a circuit, such as R1 + (R2 | R3)"));
    case UnknownCharacter:
      return say(QT_TRANSLATE_NOOP("Own circuits",
                                   "\"{name}\" at character {at} is not part of a circuit: use "
                                   "R1 to R8, + for series, | for parallel and brackets"));
    case BadName:
      // The line is looked at first, as the name alone does not tell which names would have been
      // allowed. A bare R then gets its own sentence, and names such as R9 or R12 get the last
      // one.
      if (line == Line::Values)
        return say(QT_TRANSLATE_NOOP("Own circuits",
                                     "\"{name}\" at character {at} is not a value of a circuit: "
                                     "use Vs, IT, R1 to R8, V1 to V8 or I1 to I8"));
      if (name == "R")
        return say(
            QT_TRANSLATE_NOOP("Own circuits", "R at character {at} needs its number: R1 to R8"));
      return say(QT_TRANSLATE_NOOP(
          "Own circuits", "{name} at character {at} is not one of the resistors R1 to R8"));
    case MissingResistor:
      return before ? say(QT_TRANSLATE_NOOP(
                          "Own circuits", "a resistor is missing before {name} at character {at}"))
                    : say(QT_TRANSLATE_NOOP(
                          "Own circuits", "a resistor is missing after {name} at character {at}"));
    case MissingOperator:
      return say(
          QT_TRANSLATE_NOOP("Own circuits", "+ or | is missing before {name} at character {at}"));
    case EmptyBrackets:
      return say(QT_TRANSLATE_NOOP("Own circuits", "() at character {at} holds no resistor"));
    case UnclosedBracket:
      return say(
          QT_TRANSLATE_NOOP("Own circuits", "the bracket ( at character {at} is never closed"));
    case UnopenedBracket:
      return say(QT_TRANSLATE_NOOP("Own circuits", ") at character {at} has no ( before it"));
    case NamedTwice:
      if (line == Line::Circuit)
        return Said(
            words,
            QT_TRANSLATE_NOOP("Own circuits",
                              "{name} is named twice, at character {first} and at character {at}"),
            {{"{name}", name}, {"{first}", Number(firstAt)}, {"{at}", place}});
      // Must come before the test of `other`, which is set for two unknowns as well as for two
      // measured values. What is left after both is one resistance or the source given twice.
      if (typed == "?")
        return say(QT_TRANSLATE_NOOP(
            "Own circuits", "only one resistance can be found: {other} and {name} are both ?"));
      if (!other.empty())
        return say(QT_TRANSLATE_NOOP(
            "Own circuits",
            "give one measured value, not two: {other} and {name} at character {at}"));
      return say(QT_TRANSLATE_NOOP("Own circuits", "{name} is named twice at character {at}"));
    case TooMany:
      return say(QT_TRANSLATE_NOOP(
          "Own circuits", "more than eight resistors: {name} at character {at} is the ninth"));
    case TooFew:
      return say(QT_TRANSLATE_NOOP("Own circuits", "a circuit needs at least two resistors"));
    case NotANumber:
      // The kind of value picks the examples, so that milli is suggested only where ReadQuantity
      // accepts it.
      return value == Value::Resistance
                 ? say(QT_TRANSLATE_NOOP("Own circuits",
                                         "{name} = {typed} at character {at} is not a number: type "
                                         "it as 470, 4.7k or 1M"))
                 : say(QT_TRANSLATE_NOOP("Own circuits",
                                         "{name} = {typed} at character {at} is not a number: type "
                                         "it as 12 or 2.5m"));
    case NotPositive:
      return say(QT_TRANSLATE_NOOP(
          "Own circuits", "{name} = {typed} at character {at}: a value must be more than 0"));
    case TooLarge:
      if (value == Value::Resistance)
        return say(QT_TRANSLATE_NOOP(
            "Own circuits", "{name} = {typed} at character {at} is more than 100 M\xCE\xA9"));
      if (value == Value::Total || value == Value::Current)
        return say(QT_TRANSLATE_NOOP("Own circuits",
                                     "{name} = {typed} at character {at} is more than 1000 A"));
      return say(QT_TRANSLATE_NOOP("Own circuits",
                                   "{name} = {typed} at character {at} is more than 1000 V"));
    case NotInCircuit:
      return say(
          QT_TRANSLATE_NOOP("Own circuits", "{name} at character {at} is not in the circuit"));
    case MissingValue: {
      // The example is typed as the values line reads it, in any language.
      const std::string example = name + (value == Value::Resistance ? "=470"
                                          : value == Value::Source   ? "=12"
                                          : value == Value::Voltage  ? "=4.5"
                                                                     : "=2m");
      return Said(words,
                  QT_TRANSLATE_NOOP("Own circuits",
                                    "{name} at character {at} needs a value, such as {example}"),
                  {{"{name}", name}, {"{at}", place}, {"{example}", example}});
    }
  }
  return {};
}

std::string OwnRefusal::Words(const Wording& words) const {
  using enum Kind;
  // Only refusals made with RefuseValue have a unit. For the others the value means nothing and is
  // left out.
  const std::string valueText = unit.empty() ? std::string() : ValueWords(value, unit);
  const std::initializer_list<FilledValue> filled = {
      {"{name}", name}, {"{other}", other}, {"{value}", valueText}};
  auto say = [&](const char* text) { return Said(words, text, filled); };
  switch (kind) {
    case None:
      return {};
    case NoValues:
      // One kind serves three cases, told apart by `about`: a resistor without a value, a circuit
      // without a source, and no circuit at all.
      if (about == About::Value)
        return say(QT_TRANSLATE_NOOP("Own circuits",
                                     "{name} needs a value, or {name}=? to have it found"));
      if (about == About::Source)
        return say(
            QT_TRANSLATE_NOOP("Own circuits",
                              "give the source voltage Vs, or in its place the total current "
                              "IT or one resistor's voltage or current"));
      return say(QT_TRANSLATE_NOOP("Own circuits", "type a circuit first"));
    case NotInCircuit:
      if (about == About::Unknown)
        return say(QT_TRANSLATE_NOOP("Own circuits",
                                     "{name} is to be found, but the circuit has no {name}"));
      if (about == About::Measured)
        return say(
            QT_TRANSLATE_NOOP("Own circuits", "{name} is given, but the circuit has no {other}"));
      return say(
          QT_TRANSLATE_NOOP("Own circuits", "{name} has a value, but the circuit has no {name}"));
    case TwoSizes:
      return say(QT_TRANSLATE_NOOP(
          "Own circuits",
          "give the source voltage Vs or {name}, not both: one of them sets all the others"));
    case UnknownNeedsBoth:
      return say(QT_TRANSLATE_NOOP("Own circuits",
                                   "to find {name}, give the source voltage Vs and one measured "
                                   "value: IT, or one resistor's voltage or current"));
    case MeasuredOfUnknown:
      return say(QT_TRANSLATE_NOOP(
          "Own circuits", "{name} does not change with {other}, so it cannot tell {other}"));
    case NotStepByStep:
      // `other` names the resistance to be found. When it is there, the source was given too, and
      // the sentence has to mention both.
      return other.empty()
                 ? say(QT_TRANSLATE_NOOP("Own circuits",
                                         "from {name} the rest does not follow one formula at a "
                                         "time: give another value"))
                 : say(QT_TRANSLATE_NOOP("Own circuits",
                                         "from {name} and Vs the rest does not follow one formula "
                                         "at a time: give another value"));
    case ImpossibleValues:
      return say(QT_TRANSLATE_NOOP(
          "Own circuits",
          "these values give {name} = {value}, and no circuit has that: check the given values"));
    case OutOfRange:
      // Two limits share this kind: the source's, and that of a resistance worked out from the
      // other values.
      return about == About::Source
                 ? say(QT_TRANSLATE_NOOP("Own circuits",
                                         "these values need a source of {value}, more than 1000 V"))
                 : say(QT_TRANSLATE_NOOP(
                       "Own circuits",
                       "these values give {name} = {value}, more than 100 M\xCE\xA9"));
    case NoRoundDraw:
      return say(QT_TRANSLATE_NOOP("Own circuits",
                                   "no values of this level give round answers in this circuit: "
                                   "turn round answers off or choose another level"));
    case NothingAsked:
      return say(QT_TRANSLATE_NOOP("Own circuits", "ask at least one box"));
  }
  return {};
}

}  // namespace ohmira
