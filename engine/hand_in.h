// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/circuit.h"
#include "engine/problem.h"

namespace ohmira {

// What a learner hands in for one assignment: for each of its problems that was checked, the
// first check and, when it was checked again, the last, as the history keeps them.

struct HandedBox {
  std::string symbol;  // "RT", "IR3"
  std::string typed;   // the learner's text, byte for byte
  bool right = false;
  std::string cause;  // the box's cause key as the history keeps it; empty for none
};

struct HandedCheck {
  int position = 1;  // the problem's place in the assignment, from 1
  std::string problemCode;
  Circuit exercise = Circuit::Series;
  bool own = false;  // an own circuit's check, its problem code the circuit code
  Level level = Level::Classic;
  bool final = false;     // the last check of a problem checked more than once
  std::string checkedAt;  // as the history's exports write it
  int right = 0;
  int boxes = 0;
  int hints = 0;  // hint rungs shown for the problem before this check, over all its boxes
  bool solutionSeen = false;
  std::optional<std::int64_t> seconds;  // from opening the problem to this check
  std::vector<HandedBox> answers;       // in marking order
};

struct HandIn {
  std::string learner;              // as the history keeps the name
  std::string assignment;           // the assignment's code
  std::vector<HandedCheck> checks;  // by position, the first check before the final one
};

}  // namespace ohmira
