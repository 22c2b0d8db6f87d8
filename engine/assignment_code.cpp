// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/assignment_code.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/code_characters.h"
#include "engine/own_circuit_code.h"

namespace ohmira {
namespace {

// The first character of every assignment code of this version. No problem code begins with it
// (theirs begin with 4, 5 or 6), and a later version of assignments takes the next letter.
constexpr std::uint8_t kMarker = 10;   // A
constexpr std::size_t kDataChars = 8;  // 40 bits: exercises 2, level 2, count - 1 5, seed 31
constexpr std::size_t kCodeChars = 1 + kDataChars + 1;

// splitmix64: each problem's seed from the one before, starting from the assignment's.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Circuit ExerciseOf(AssignmentExercises exercises, std::size_t index) {
  switch (exercises) {
    case AssignmentExercises::Series:
      return Circuit::Series;
    case AssignmentExercises::Parallel:
      return Circuit::Parallel;
    case AssignmentExercises::SeriesParallel:
      return Circuit::SeriesParallel;
    case AssignmentExercises::Mixed:
      break;
  }
  constexpr Circuit kTurns[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
  return kTurns[index % 3];
}

bool SameProblem(const Problem& a, const Problem& b) {
  return a.SourceV == b.SourceV && a.R1 == b.R1 && a.R2 == b.R2 && a.R3 == b.R3 && a.R4 == b.R4 &&
         a.R5 == b.R5;
}

constexpr char kExample[] = "AWK4S-C0PJB";

// An assignment of own circuits: B, the count less one, then each circuit's length in two
// characters and its characters; then the check character.
constexpr std::uint8_t kCircuitsMarker = 11;  // B
constexpr std::size_t kLongestCircuitsCode = 1 + 1 + kMostAssignmentProblems * (2 + 200) + 1;
constexpr char kNewerVersion[] = QT_TRANSLATE_NOOP(
    "Codes", "This code is not for this version of Ohmira: it may come from a newer one.");

std::string CircuitsCodeText(const Assignment& assignment) {
  if (assignment.circuits.size() > static_cast<std::size_t>(kMostAssignmentProblems)) return {};
  std::vector<std::uint8_t> digits = {kCircuitsMarker,
                                      static_cast<std::uint8_t>(assignment.circuits.size() - 1)};
  for (const OwnSetting& setting : assignment.circuits) {
    const std::string code = CircuitCodeText(setting);
    if (code.empty()) return {};
    const CodeDigits circuit = ReadCodeDigits(code, code.size(), CodeKind::Circuit);
    digits.push_back(static_cast<std::uint8_t>(circuit.digits.size() >> 5));
    digits.push_back(static_cast<std::uint8_t>(circuit.digits.size() & 31u));
    digits.insert(digits.end(), circuit.digits.begin(), circuit.digits.end());
  }
  digits.push_back(CodeCheckDigit(digits));
  return GroupedCodeText(digits);
}

AssignmentReading ReadCircuitsCode(std::span<const std::uint8_t> digits) {
  if (CodeCheckSum(digits) != 0) return {std::nullopt, std::string(kCodeMistake)};
  Assignment assignment;
  const std::size_t count = std::size_t{digits[1]} + 1;
  std::size_t at = 2;
  for (std::size_t i = 0; i < count; ++i) {
    if (at + 2 > digits.size() - 1) return {std::nullopt, std::string(kNewerVersion)};
    const std::size_t length = (std::size_t{digits[at]} << 5) | digits[at + 1];
    at += 2;
    if (length == 0 || at + length > digits.size() - 1)
      return {std::nullopt, std::string(kNewerVersion)};
    const OwnSettingReading circuit = ReadCircuitCode(CodeText(digits.subspan(at, length), 5));
    if (!circuit.setting) return {std::nullopt, std::string(kNewerVersion)};
    assignment.circuits.push_back(*circuit.setting);
    at += length;
  }
  if (at != digits.size() - 1 || count > static_cast<std::size_t>(kMostAssignmentProblems))
    return {std::nullopt, std::string(kNewerVersion)};
  assignment.count = static_cast<int>(count);
  return {assignment, {}};
}

}  // namespace

std::string AssignmentCodeText(const Assignment& assignment) {
  if (!assignment.circuits.empty()) return CircuitsCodeText(assignment);
  if (assignment.count < 1 || assignment.count > kMostAssignmentProblems ||
      assignment.seed > kLargestAssignmentSeed ||
      static_cast<int>(assignment.level) > static_cast<int>(Level::Advanced) ||
      static_cast<int>(assignment.exercises) > static_cast<int>(AssignmentExercises::Mixed))
    return {};
  const std::uint64_t bits = (static_cast<std::uint64_t>(assignment.exercises) << 38) |
                             (static_cast<std::uint64_t>(assignment.level) << 36) |
                             (static_cast<std::uint64_t>(assignment.count - 1) << 31) |
                             assignment.seed;
  std::array<std::uint8_t, kCodeChars> digits{};
  digits[0] = kMarker;
  for (std::size_t i = 0; i < kDataChars; ++i)
    digits[1 + i] = static_cast<std::uint8_t>((bits >> (5 * (kDataChars - 1 - i))) & 31u);
  digits[kCodeChars - 1] = CodeCheckDigit(std::span(digits).first(kCodeChars - 1));
  return CodeText(digits, 5);
}

AssignmentReading ReadAssignmentCode(std::string_view text, const Wording& words) {
  const auto say = [&words](const char* source) { return words.Words("Codes", source); };
  const CodeDigits read = ReadCodeDigits(text, kLongestCircuitsCode, CodeKind::Assignment, words);
  if (!read.error.empty()) return {std::nullopt, read.error};
  const std::size_t typed = read.typed;
  if (typed > 2 && typed <= kLongestCircuitsCode && read.digits[0] == kCircuitsMarker)
    return ReadCircuitsCode(read.digits);
  if (typed == 0)
    return {
        std::nullopt,
        Filled(say(QT_TRANSLATE_NOOP(
                   "Codes", "Type an assignment code: ten letters and digits, such as {code}.")),
               {{"{code}", kExample}})};
  if (typed != kCodeChars) {
    // The other kind of code, put in the wrong box.
    if (typed == kCodeChars - 1 && ReadProblemCode(text).code)
      return {std::nullopt,
              say(QT_TRANSLATE_NOOP("Codes",
                                    "This is a problem code, not an assignment code: open "
                                    "it with File, Open Problem by Code."))};
    return {std::nullopt,
            Filled(say(QT_TRANSLATE_NOOP("Codes",
                                         "An assignment code has 10 letters and digits, but this "
                                         "has {count}. Check that none is missing or extra.")),
                   {{"{count}", typed > 99 ? say(QT_TRANSLATE_NOOP("Codes", "far more"))
                                           : std::to_string(typed)}})};
  }
  const std::span<const std::uint8_t> digits = read.digits;
  if (CodeCheckSum(digits) != 0) return {std::nullopt, say(kCodeMistake)};
  if (digits[0] != kMarker) {
    if (digits[0] > kMarker)
      return {std::nullopt, say(QT_TRANSLATE_NOOP("Codes",
                                                  "This code is not for this version of "
                                                  "Ohmira: it may come from a newer one."))};
    return {std::nullopt, say(QT_TRANSLATE_NOOP("Codes",
                                                "An assignment code begins with the "
                                                "letter A. Check the first letter."))};
  }
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kDataChars; ++i) bits = (bits << 5) | digits[1 + i];
  Assignment assignment;
  assignment.exercises = static_cast<AssignmentExercises>((bits >> 38) & 3u);
  assignment.level = static_cast<Level>((bits >> 36) & 3u);
  assignment.count = static_cast<int>((bits >> 31) & 31u) + 1;
  assignment.seed = static_cast<std::uint32_t>(bits & kLargestAssignmentSeed);
  if (assignment.count > kMostAssignmentProblems) {
    return {std::nullopt,
            "This code is not for this version of Ohmira: it may come from a newer one."};
  }
  return {assignment, {}};
}

std::vector<ProblemCode> AssignmentProblems(const Assignment& assignment) {
  if (!assignment.circuits.empty()) return {};
  const auto count =
      static_cast<std::size_t>(std::clamp(assignment.count, 0, kMostAssignmentProblems));
  std::vector<ProblemCode> codes;
  std::vector<Problem> drawn;
  codes.reserve(count);
  drawn.reserve(count);
  // Apart from the problem codes' seeds, so that an assignment's seed is no problem's seed.
  std::uint64_t state = Mix(0xA551'6E00'0000'0000ull ^ assignment.seed);
  for (std::size_t i = 0; i < count; ++i) {
    ProblemCode code{ExerciseOf(assignment.exercises, i), assignment.level, 0};
    Problem problem;
    // A repeat, which a level with few values can draw, is passed over for the next seed; the
    // Starter level holds far more than twenty problems of each exercise.
    for (int tries = 0; tries < 64; ++tries) {
      state = Mix(state);
      code.seed = static_cast<std::uint32_t>(state >> 32);
      DrawProblem(problem, code);
      bool repeat = false;
      for (std::size_t j = 0; j < codes.size(); ++j)
        repeat = repeat || (codes[j].exercise == code.exercise && SameProblem(drawn[j], problem));
      if (!repeat) break;
    }
    codes.push_back(code);
    drawn.push_back(problem);
  }
  return codes;
}

std::string_view AssignmentExercisesKey(AssignmentExercises exercises) {
  switch (exercises) {
    case AssignmentExercises::Series:
      return "series";
    case AssignmentExercises::Parallel:
      return "parallel";
    case AssignmentExercises::SeriesParallel:
      return "series-parallel";
    case AssignmentExercises::Mixed:
      break;
  }
  return "mixed";
}

std::optional<AssignmentExercises> AssignmentExercisesFromKey(std::string_view key) {
  for (const AssignmentExercises each :
       {AssignmentExercises::Series, AssignmentExercises::Parallel,
        AssignmentExercises::SeriesParallel, AssignmentExercises::Mixed})
    if (AssignmentExercisesKey(each) == key) return each;
  return std::nullopt;
}

}  // namespace ohmira
