// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the history keeps a box's diagnosis and a check's causes: by the catalogue's keys and
// the kind of each, never by their words.
#pragma once

#include <QString>
#include <QVariant>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cause_catalogue.h"
#include "engine/worked_solution.h"
#include "shell/recorder.h"

namespace ohmira {

// One box's diagnosis as the history keeps it: from the check's record, never from its words.
struct BoxCause {
  CauseClass kind = CauseClass::None;
  std::string key;  // CauseKey; empty for none
  int followsFrom = -1;
};

namespace store {

// A cause's kind as the diagnosis column names it: "none", "follows", "misconception", "slip",
// "unknown".
const char* ClassName(CauseClass kind);

// Hint rungs as kept: 0 to 3, anything else (NULL, negative, too many, no number) none.
int ValidRungs(const QVariant& value);

// The worked solution's grouping of a stored diagnosis.
CauseClass CauseClassFromName(const QString& text);

CauseClass ClassOfKey(std::string_view key);

// The causes the weak spots count: a box carried forward is no cause of its own.
bool CountsAsCause(CauseClass kind);

// Every box's cause, in marking order.
std::vector<BoxCause> CausesOf(const CheckRecord& check);

// The check's causes a learner can act on and those it followed from, each once, in marking
// order, ';'-separated; with the check's boxes, those of its wrong boxes only.
std::string CausesText(const std::vector<BoxCause>& causes,
                       const std::vector<CheckedBox>* boxes = nullptr);

// A causes cell of an earlier version with each key as this version keys it, each once.
std::string CurrentCausesText(std::string_view stored);

}  // namespace store
}  // namespace ohmira
