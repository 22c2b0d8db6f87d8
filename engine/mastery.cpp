// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/mastery.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <unordered_set>

#include "engine/wording.h"

namespace ohmira {
namespace {

using Parameters = MasteryParameters;

constexpr int kLastRung = 3;
// Days further than this from 1970 (about 27,000 years) are no calendar day.
constexpr std::int64_t kFarDay = 10'000'000;
constexpr int kLastReviewStep = static_cast<int>(Parameters::kReviewDays.size()) - 1;

bool KnownCircuit(Circuit circuit) {
  return circuit == Circuit::Series || circuit == Circuit::Parallel ||
         circuit == Circuit::SeriesParallel;
}

// One step of knowledge tracing: the estimate given what was seen, then the chance of learning.
double Trace(double known, bool right) {
  const double posterior =
      right ? known * (1 - Parameters::kSlip) /
                  (known * (1 - Parameters::kSlip) + (1 - known) * Parameters::kGuess)
            : known * Parameters::kSlip /
                  (known * Parameters::kSlip + (1 - known) * (1 - Parameters::kGuess));
  return posterior + (1 - posterior) * Parameters::kLearn;
}

// What the fold keeps for one skill beside its state.
struct Working {
  SkillState state;
  bool mastered = false;
  bool everMastered = false;
  std::optional<std::int64_t> firstRightDay;
  bool rightOnTwoDays = false;
  std::vector<std::int64_t> rightDays;
};

// One chance for a skill on a day.
void Observe(Working& w, bool right, std::int64_t day) {
  SkillState& s = w.state;
  const bool wasMastered = w.mastered;
  s.estimate = Trace(s.estimate, right);
  ++s.chances;
  s.rightRun = right ? s.rightRun + 1 : 0;
  if (right) {
    w.rightDays.push_back(day);
    if (!w.firstRightDay) {
      w.firstRightDay = day;
    } else if (*w.firstRightDay != day) {
      w.rightOnTwoDays = true;
    }
  }
  if (wasMastered && right && s.reviewDay && day >= *s.reviewDay) {
    s.reviewStep = std::min(s.reviewStep + 1, kLastReviewStep);
  } else if (wasMastered && !right) {
    s.reviewStep = std::max(s.reviewStep - 1, 0);
  }
  s.lastShownDay = s.lastShownDay ? std::max(*s.lastShownDay, day) : day;
  // The level the estimate gives, then held to the level before unless the latest chances were a
  // run of right ones: one right chance after a miss lifts no skill.
  MasteryLevel level = LevelOfEstimate(s.estimate);
  if (level == MasteryLevel::Mastered && !w.rightOnTwoDays) level = MasteryLevel::Familiar;
  if (level == MasteryLevel::NotStarted) level = MasteryLevel::Practising;  // started is started
  if (s.rightRun < Parameters::kFamiliarRun)
    level = std::min(level, std::max(s.level, MasteryLevel::Practising));
  s.level = level;
  w.mastered = level == MasteryLevel::Mastered;
  if (w.mastered && !w.everMastered) {
    w.everMastered = true;
    s.reviewStep = 0;
  }
  s.reviewDay.reset();
  if (w.mastered) {
    s.reviewDay = *s.lastShownDay + Parameters::kReviewDays[static_cast<std::size_t>(s.reviewStep)];
  }
}

}  // namespace

CheckEvidence EvidenceOf(const CheckRecord& check) {
  CheckEvidence evidence;
  evidence.circuit = check.circuit;
  evidence.solutionSeen = check.solutionSeen;
  evidence.ownSkills = check.ownSkills;
  // An own circuit's keys name its own boxes.
  const auto key = [&](std::size_t box) {
    return check.ownCircuit.empty()          ? CauseKey(check.boxes[box].cause, check.circuit)
           : box < check.ownCauseKeys.size() ? check.ownCauseKeys[box]
                                             : std::string();
  };
  evidence.boxes.reserve(check.boxes.size());
  for (std::size_t i = 0; i < check.boxes.size(); ++i) {
    const CheckedBox& checked = check.boxes[i];
    const BoxDiagnosis& cause = checked.cause;
    BoxEvidence& box = evidence.boxes.emplace_back();
    box.box = static_cast<int>(i);
    box.right = checked.right;
    box.hintRungs = std::clamp(checked.hintRungs, 0, kLastRung);
    if (checked.right) continue;
    switch (ClassOf(cause.kind)) {
      case CauseClass::FollowsFrom:
        box.carriedForward = true;
        if (!cause.followsFrom.empty() && cause.followsFrom.front() != i)
          box.followsFrom = static_cast<int>(cause.followsFrom.front());
        break;
      case CauseClass::Slip:
        box.typingSlip = true;
        evidence.causes.push_back({box.box, key(i)});
        break;
      case CauseClass::Misconception:
        evidence.causes.push_back({box.box, key(i)});
        break;
      case CauseClass::None:
      case CauseClass::Unknown:
        break;
    }
  }
  return evidence;
}

std::int64_t TodayDayNumber() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<std::int64_t>(today.time_since_epoch().count());
}

std::optional<std::int64_t> DayNumber(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&text](std::size_t from, std::size_t count) -> int {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (year < 0 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return std::nullopt;
  // Days from the civil calendar, counting years from March so that the leap day comes last.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = y / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::string_view MasteryLevelName(MasteryLevel level) {
  switch (level) {
    case MasteryLevel::NotStarted:
      break;
    case MasteryLevel::Practising:
      return QT_TRANSLATE_NOOP("Skills", "Practising");
    case MasteryLevel::Familiar:
      return QT_TRANSLATE_NOOP("Skills", "Familiar");
    case MasteryLevel::Mastered:
      return QT_TRANSLATE_NOOP("Skills", "Mastered");
  }
  return QT_TRANSLATE_NOOP("Skills", "Not started");
}

int ShownPercent(const SkillState& state) {
  if (state.chances == 0) return 0;
  return static_cast<int>(std::lround(std::clamp(state.estimate, 0.0, 1.0) * 100));
}

MasteryLevel LevelOfEstimate(double estimate) {
  if (estimate >= Parameters::kMastered) return MasteryLevel::Mastered;
  if (estimate >= Parameters::kFamiliar) return MasteryLevel::Familiar;
  if (estimate >= Parameters::kPractising) return MasteryLevel::Practising;
  return MasteryLevel::NotStarted;
}

std::vector<SkillState> ComputeMastery(std::span<const CheckEvidence> checks, std::int64_t today) {
  std::array<Working, kSkillCount> skills;
  for (std::size_t i = 0; i < kSkillCount; ++i) skills[i].state.skill = static_cast<Skill>(i);

  std::unordered_set<std::uint64_t> problemsSeen;
  problemsSeen.reserve(checks.size());
  // An own circuit of eight resistors asks 3 + 3 × 8 boxes, and Vs and a resistance beside.
  constexpr std::size_t kMostBoxes = 32;
  for (const CheckEvidence& check : checks) {
    const bool own = !check.ownSkills.empty();
    if ((!own && !KnownCircuit(check.circuit)) || check.attempt < 1 || check.day < -kFarDay ||
        check.day > kFarDay) {
      continue;
    }
    // An own circuit's problems are numbered with the others, apart from the three circuits.
    const std::uint64_t key = static_cast<std::uint64_t>(check.problem) * 4 +
                              (own ? 3 : static_cast<std::uint64_t>(check.circuit));
    if (!problemsSeen.insert(key).second) continue;  // not the problem's first check
    if (check.attempt != 1 || check.solutionSeen) continue;

    const std::size_t boxes =
        std::min(own ? check.ownSkills.size() : Quantities(check.circuit).size(), kMostBoxes);
    // The sound boxes: inside the exercise, each once, rungs 0 to 3.
    std::array<const BoxEvidence*, kMostBoxes> sound{};
    for (const BoxEvidence& box : check.boxes) {
      if (box.box < 0 || static_cast<std::size_t>(box.box) >= boxes) continue;
      if (box.hintRungs < 0 || box.hintRungs > kLastRung) continue;
      const BoxEvidence*& slot = sound[static_cast<std::size_t>(box.box)];
      if (slot == nullptr) slot = &box;
    }
    // Per skill: 0 nothing shown, 1 right so far, 2 a miss.
    std::array<unsigned char, kSkillCount> outcome{};
    const auto show = [&outcome](Skill skill, bool right) {
      unsigned char& o = outcome[static_cast<std::size_t>(skill)];
      o = right ? std::max<unsigned char>(o, 1) : 2;
    };
    for (std::size_t i = 0; i < boxes; ++i) {
      const BoxEvidence* box = sound[i];
      if (box == nullptr || box->hintRungs == kLastRung) continue;
      // A slip in typing the number is a miss of the typing skill alone.
      if (box->typingSlip && !box->right) {
        show(Skill::Typing, false);
        continue;
      }
      bool right = box->right;
      if (!right && box->followsFrom >= 0) {
        const auto from = static_cast<std::size_t>(box->followsFrom);
        if (from >= boxes || from == i || sound[from] == nullptr || sound[from]->right) continue;
        right = true;
      } else if (!right && box->carriedForward) {
        right = true;  // kept without the box it follows from
      }
      const std::optional<Skill> skill = own ? check.ownSkills[i] : SkillOfBox(check.circuit, i);
      if (skill) show(*skill, right);
      // A number typed as meant, whatever the working that made it.
      if (right) show(Skill::Typing, true);
    }
    for (std::size_t s = 0; s < kSkillCount; ++s) {
      if (outcome[s] != 0) Observe(skills[s], outcome[s] == 1, check.day);
    }
  }

  std::vector<SkillState> states;
  states.reserve(kSkillCount);
  for (Working& w : skills) {
    SkillState& s = w.state;
    std::sort(w.rightDays.begin(), w.rightDays.end());
    s.rightDays =
        static_cast<int>(std::unique(w.rightDays.begin(), w.rightDays.end()) - w.rightDays.begin());
    s.due = w.mastered && s.reviewDay && today >= *s.reviewDay;
    states.push_back(s);
  }
  return states;
}

}  // namespace ohmira
