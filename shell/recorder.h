// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/problem.h"
#include "engine/worked_solution.h"

namespace ohmira {

class Forms;
class FormWindow;

// One answer box as a check saw it.
struct CheckedBox {
  std::string typed;  // the learner's text, byte for byte
  double read = 0;    // the value the marking read from it
  bool right = false;
};

// One "Check Answers", as the history keeps it. Plain data: the windows fill it in, the history
// module stores it.
struct CheckRecord {
  Circuit circuit = Circuit::Series;
  Problem problem;
  std::vector<CheckedBox> boxes;  // in marking order
  int right = 0;                  // as the score counts
  int boxCount = 0;
  std::string score;          // the score box's text as shown
  bool solutionSeen = false;  // the worked solution was opened for this problem before this check
  // The same for every check of one drawn problem and different for any two problems, across
  // runs and copies of the program: the first check with a new key gets the next problem number,
  // each later one the next attempt number of that problem. Forms fills it in.
  std::string problemKey;
  // The problem's code when the problem came from one; empty when it did not.
  std::string problemCode;
};

// The progress history as the windows see it. The program holds one through Forms; the history
// module implements it, so nothing below app/ includes history/.
class Recorder {
 public:
  virtual ~Recorder() = default;
  // Stores the check. False when it was not stored; the learner has then been told once per run
  // (never per check), and the check's marking and score stand as they are.
  virtual bool RecordCheck(const CheckRecord& check) = 0;
  // Whether checks are being kept (opens the history on first use).
  virtual bool HistoryOn() = 0;
  // Why the history is off, in one line for the learner; empty while it is on.
  virtual QString OffReason() = 0;
  // Writes the CSV of every check to `path` ("-" for standard output). False with `error` set
  // to one line when it cannot.
  virtual bool ExportCsv(const QString& path, QString& error) = 0;
  // Creates the Progress window under `name`, or nullptr when the module is missing.
  virtual FormWindow* MakeProgressWindow(Forms& forms, const QString& name) = 0;
};

}  // namespace ohmira
