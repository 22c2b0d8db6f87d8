// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/practice_plan.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/cause_catalogue.h"
#include "engine/diagnosis.h"
#include "engine/skills.h"
#include "engine/wording.h"

namespace ohmira {
namespace {

constexpr Circuit kCircuits[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};

enum Need : int { None, Review, Familiar, NotStarted, Practising, CauseCameBack };

struct SkillNeed {
  Need need = None;
  double order = 0;  // lower first within one kind of need
};

SkillNeed NeedOf(const SkillState& s) {
  switch (s.level) {
    case MasteryLevel::Mastered:
      if (s.due && s.reviewDay) return {Review, static_cast<double>(*s.reviewDay)};
      return {None, 0};
    case MasteryLevel::Familiar:
      return {Familiar, s.estimate};
    case MasteryLevel::Practising:
      return {Practising, s.estimate};
    case MasteryLevel::NotStarted:
      break;
  }
  return {s.chances > 0 ? Practising : NotStarted, s.estimate};
}

bool Greater(const SkillNeed& a, const SkillNeed& b) {
  return a.need != b.need ? a.need > b.need : a.order < b.order;
}

std::string SkillWords(Skill skill, const Wording& words) {
  return words.Words("Skills", InfoOf(skill).name.data());
}

std::string LevelWords(MasteryLevel level, const Wording& words) {
  return words.Words("Skills", MasteryLevelName(level).data());
}

std::string CircuitWords(Circuit circuit, const Wording& words) {
  return words.Words("Circuits", CircuitName(circuit).data());
}

// A skill's need in words; a plural name ("branch currents") has its own sentence.
std::string Clause(const SkillState& s, Need need, const Wording& words) {
  const SkillInfo& info = InfoOf(s.skill);
  const char* text = nullptr;
  switch (need) {
    case Review:
      text = info.plural ? QT_TRANSLATE_NOOP("Practice", "{skill} are due for review")
                         : QT_TRANSLATE_NOOP("Practice", "{skill} is due for review");
      break;
    case NotStarted:
      text = info.plural ? QT_TRANSLATE_NOOP("Practice", "{skill} are not started yet")
                         : QT_TRANSLATE_NOOP("Practice", "{skill} is not started yet");
      break;
    case CauseCameBack:
    case None:
    case Familiar:
    case Practising:
      text = info.plural ? QT_TRANSLATE_NOOP("Practice", "{skill} are at {level}")
                         : QT_TRANSLATE_NOOP("Practice", "{skill} is at {level}");
      break;
  }
  const MasteryLevel level =
      s.level == MasteryLevel::NotStarted ? MasteryLevel::Practising : s.level;
  return Filled(words.Words("Practice", text),
                {{"{skill}", SkillWords(s.skill, words)}, {"{level}", LevelWords(level, words)}});
}

// The skill a cause that came back calls for: typing for a typing slip, the box's own for a
// wrong formula; none for any other cause.
std::optional<Skill> SkillOfCause(const RepeatedCause& cause) {
  switch (ClassOf(ParseCauseKey(cause.key).kind)) {
    case CauseClass::Slip:
      return Skill::Typing;
    case CauseClass::Misconception:
      return SkillOfBox(cause.circuit, static_cast<std::size_t>(std::max(cause.box, 0)));
    case CauseClass::None:
    case CauseClass::FollowsFrom:
    case CauseClass::Unknown:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RepeatedCause> RepeatedCauseOf(std::span<const CheckEvidence> checks) {
  // The latest first tries, newest first, each problem once.
  std::vector<const CheckEvidence*> latest;
  std::unordered_set<std::uint64_t> problems;
  for (auto check = checks.rbegin(); check != checks.rend() && latest.size() < kReasonProblems;
       ++check) {
    // An own circuit's cause names its own boxes, which no exercise to practise has.
    if (check->attempt != 1 || check->solutionSeen || !check->ownSkills.empty()) continue;
    const std::uint64_t key =
        static_cast<std::uint64_t>(check->problem) * 4 + static_cast<std::uint64_t>(check->circuit);
    if (problems.insert(key).second) latest.push_back(&*check);
  }
  std::vector<RepeatedCause> seen;  // in the order first met, newest first
  for (const CheckEvidence* check : latest) {
    std::vector<std::string_view> once;  // each cause once per problem
    for (const SeenCause& cause : check->causes) {
      if (std::find(once.begin(), once.end(), cause.key) != once.end()) continue;
      once.push_back(cause.key);
      const auto known = std::find_if(seen.begin(), seen.end(),
                                      [&](const RepeatedCause& c) { return c.key == cause.key; });
      if (known != seen.end()) {
        ++known->problems;
      } else {
        seen.push_back({cause.key, check->circuit, cause.box, 1, 0});
      }
    }
  }
  const RepeatedCause* best = nullptr;
  for (const RepeatedCause& cause : seen) {
    if (cause.problems < kReasonRepeats || !SkillOfCause(cause)) continue;
    if (best == nullptr || cause.problems > best->problems) best = &cause;
  }
  if (best == nullptr) return std::nullopt;
  RepeatedCause found = *best;
  found.of = static_cast<int>(latest.size());
  return found;
}

std::string CauseReason(Circuit circuit, const RepeatedCause& cause, Skill skill,
                        const Wording& words) {
  return Filled(words.Words("Practice", QT_TRANSLATE_NOOP("Practice",
                                                          "{circuit}: \xE2\x80\x9C{cause}"
                                                          "\xE2\x80\x9D came up in {count} of "
                                                          "your last {of} problems, so this "
                                                          "problem practises {skill}")),
                {{"{circuit}", CircuitWords(circuit, words)},
                 {"{cause}", CauseLabel(cause.key, words)},
                 {"{count}", std::to_string(cause.problems)},
                 {"{of}", std::to_string(cause.of)},
                 {"{skill}", SkillWords(skill, words)}});
}

PracticeSuggestion SuggestPractice(std::span<const SkillState> skills,
                                   std::span<const Circuit> recent, Level level,
                                   const std::optional<RepeatedCause>& cause,
                                   const Wording& words) {
  std::array<SkillState, kSkillCount> states;
  for (std::size_t i = 0; i < kSkillCount; ++i) states[i].skill = static_cast<Skill>(i);
  for (const SkillState& s : skills) {
    const auto index = static_cast<std::size_t>(s.skill);
    if (index < kSkillCount) states[index] = s;
  }

  // A cause that came back puts its skill first, whatever its level.
  // The skill a cause calls for, by its index; kSkillCount for none.
  std::size_t causeSkill = kSkillCount;
  if (const std::optional<Skill> skill = cause ? SkillOfCause(*cause) : std::nullopt)
    causeSkill = static_cast<std::size_t>(*skill);
  const auto needOf = [&](Skill skill) {
    if (static_cast<std::size_t>(skill) == causeSkill)
      return SkillNeed{CauseCameBack, -static_cast<double>(cause->problems)};
    return NeedOf(states[static_cast<std::size_t>(skill)]);
  };

  // Each exercise's neediest skill.
  std::array<SkillNeed, 3> need{};
  std::array<Skill, 3> neediest{};
  for (std::size_t c = 0; c < 3; ++c) {
    for (const Skill skill : SkillsOf(kCircuits[c])) {
      const SkillNeed n = needOf(skill);
      if (n.need != None && (need[c].need == None || Greater(n, need[c]))) {
        need[c] = n;
        neediest[c] = skill;
      }
    }
  }
  // When each exercise was last done: later is larger, -1 never.
  std::array<std::ptrdiff_t, 3> lastDone = {-1, -1, -1};
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const auto c = static_cast<std::size_t>(recent[i]);
    if (c < 3) lastDone[c] = static_cast<std::ptrdiff_t>(i);
  }
  // The last two done were this one: a third would be three running.
  auto twiceRunning = [&recent](std::size_t c) {
    const std::size_t n = recent.size();
    return n >= 2 && static_cast<std::size_t>(recent[n - 1]) == c &&
           static_cast<std::size_t>(recent[n - 2]) == c;
  };
  auto better = [&](std::size_t a, std::size_t b) {  // a before b
    if (need[a].need != need[b].need || need[a].order != need[b].order) {
      return Greater(need[a], need[b]);
    }
    if (lastDone[a] != lastDone[b]) return lastDone[a] < lastDone[b];
    return a < b;
  };

  std::size_t best = 0;
  for (std::size_t c = 1; c < 3; ++c) {
    if (better(c, best)) best = c;
  }

  PracticeSuggestion suggestion;
  suggestion.level = level;
  if (need[best].need == None) {
    // Every skill is mastered and none is due: the exercise done least lately.
    std::size_t least = 0;
    for (std::size_t c = 1; c < 3; ++c) {
      if (lastDone[c] < lastDone[least]) least = c;
    }
    suggestion.circuit = kCircuits[least];
    suggestion.readyFor = NextLevel(level);
    const std::string circuit = CircuitWords(suggestion.circuit, words);
    const std::string mastered = LevelWords(MasteryLevel::Mastered, words);
    if (suggestion.readyFor) {
      suggestion.level = *suggestion.readyFor;
      suggestion.reason = Filled(
          words.Words("Practice", QT_TRANSLATE_NOOP("Practice",
                                                    "{circuit}: every skill is at {level}. Ready "
                                                    "for {next}")),
          {{"{circuit}", circuit},
           {"{level}", mastered},
           {"{next}", words.Words("Levels", LevelName(*suggestion.readyFor).data())}});
    } else {
      suggestion.reason =
          Filled(words.Words("Practice", QT_TRANSLATE_NOOP("Practice",
                                                           "{circuit}: every skill is at "
                                                           "{level} and none is due for "
                                                           "review")),
                 {{"{circuit}", circuit}, {"{level}", mastered}});
    }
    return suggestion;
  }

  if (twiceRunning(best)) {
    std::optional<std::size_t> other;
    for (std::size_t c = 0; c < 3; ++c) {
      if (c != best && need[c].need != None && (!other || better(c, *other))) other = c;
    }
    if (other) best = *other;
  }

  suggestion.circuit = kCircuits[best];
  const SkillState& main = states[static_cast<std::size_t>(neediest[best])];
  suggestion.reason =
      need[best].need == CauseCameBack
          ? CauseReason(suggestion.circuit, *cause, main.skill, words)
          : Filled(words.Words("Practice", QT_TRANSLATE_NOOP("Practice", "{circuit}: {clause}")),
                   {{"{circuit}", CircuitWords(suggestion.circuit, words)},
                    {"{clause}", Clause(main, need[best].need, words)}});
  // A review that has come due elsewhere is named too, the one due first.
  const SkillState* review = nullptr;
  for (const SkillState& s : states) {
    if (s.skill == main.skill || static_cast<std::size_t>(s.skill) == causeSkill ||
        NeedOf(s).need != Review)
      continue;
    if (review == nullptr || *s.reviewDay < *review->reviewDay) review = &s;
  }
  if (review != nullptr)
    suggestion.reason =
        Filled(words.Words("Practice", QT_TRANSLATE_NOOP("Practice", "{reason}; {clause}")),
               {{"{reason}", suggestion.reason}, {"{clause}", Clause(*review, Review, words)}});
  return suggestion;
}

}  // namespace ohmira
