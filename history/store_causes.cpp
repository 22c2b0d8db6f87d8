// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/store_causes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/cause_migration.h"

namespace ohmira::store {
namespace {

// A box's diagnosis in brief, as the diagnosis column keeps it: what kind of evidence its cause
// is.
constexpr std::array<std::pair<CauseClass, const char*>, 5> kClassNames = {{
    {CauseClass::None, "none"},
    {CauseClass::FollowsFrom, "follows"},
    {CauseClass::Misconception, "misconception"},
    {CauseClass::Slip, "slip"},
    {CauseClass::Unknown, "unknown"},
}};

}  // namespace

const char* ClassName(CauseClass kind) {
  for (const auto& [each, name] : kClassNames)
    if (each == kind) return name;
  return "none";
}

int ValidRungs(const QVariant& value) {
  bool ok = false;
  const qlonglong rungs = value.toLongLong(&ok);
  return ok && rungs >= 0 && rungs <= 3 ? static_cast<int>(rungs) : 0;
}

CauseClass CauseClassFromName(const QString& text) {
  if (text == QLatin1String("follows")) return CauseClass::FollowsFrom;
  if (text == QLatin1String("misconception")) return CauseClass::Misconception;
  if (text == QLatin1String("slip")) return CauseClass::Slip;
  return CauseClass::None;
}

CauseClass ClassOfKey(std::string_view key) { return ClassOf(ParseCauseKey(key).kind); }

bool CountsAsCause(CauseClass kind) {
  return kind == CauseClass::Misconception || kind == CauseClass::Slip ||
         kind == CauseClass::Unknown;
}

std::vector<BoxCause> CausesOf(const CheckRecord& check) {
  std::vector<BoxCause> causes;
  causes.reserve(check.boxes.size());
  for (std::size_t b = 0; b < check.boxes.size(); ++b) {
    const CheckedBox& box = check.boxes[b];
    BoxCause& cause = causes.emplace_back();
    cause.kind = ClassOf(box.cause.kind);
    // An own circuit's keys name its own boxes.
    cause.key = check.ownCircuit.empty()        ? CauseKey(box.cause, check.circuit)
                : b < check.ownCauseKeys.size() ? check.ownCauseKeys[b]
                                                : std::string();
    if (!box.cause.followsFrom.empty())
      cause.followsFrom = static_cast<int>(box.cause.followsFrom.front());
  }
  return causes;
}

std::string CausesText(const std::vector<BoxCause>& causes, const std::vector<CheckedBox>* boxes) {
  std::vector<std::string_view> seen;
  std::string text;
  for (std::size_t b = 0; b < causes.size(); ++b) {
    const BoxCause& cause = causes[b];
    if (boxes != nullptr && b < boxes->size() && (*boxes)[b].right) continue;
    if (cause.key.empty() || std::find(seen.begin(), seen.end(), cause.key) != seen.end()) continue;
    seen.push_back(cause.key);
    if (!text.empty()) text += ';';
    text += cause.key;
  }
  return text;
}

std::string CurrentCausesText(std::string_view stored) {
  std::vector<BoxCause> causes;
  while (!stored.empty()) {
    const std::size_t end = std::min(stored.find(';'), stored.size());
    causes.push_back({CauseClass::None, CurrentCauseKey(stored.substr(0, end)), -1});
    stored.remove_prefix(std::min(end + 1, stored.size()));
  }
  return CausesText(causes);
}

}  // namespace ohmira::store
