// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/check_record.h"

namespace ohmira {

// The progress history as the window model sees it. The program holds one through Forms; the
// history folder implements it, so nothing in shell/ includes history/.
class Recorder {
 public:
  virtual ~Recorder() = default;
  // Takes the check to be stored and returns at once: the write happens off the interface
  // thread, and a fault is told through the history's notices, never here.
  virtual void Store(const CheckRecord& check) = 0;
};

}  // namespace ohmira
