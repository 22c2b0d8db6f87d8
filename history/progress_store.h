// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/worked_solution.h"
#include "shell/recorder.h"

class QIODevice;

namespace ohmira {

// A stored check, as the export and the figures read it.
struct StoredCheck {
  std::int64_t id = 0;
  QDateTime checkedAt;  // UTC
  Circuit circuit = Circuit::Series;
  int problem = 0;  // counted across the whole history, from 1, without gaps
  int attempt = 0;  // within its problem, 1 for the first check
  int right = 0;
  int boxes = 0;
  std::string score;
  bool solutionSeen = false;
};

// Per exercise, from the first check of each problem only (scores are right / boxes, 0 to 1).
struct ExerciseFigures {
  Circuit circuit = Circuit::Series;
  int problemsDone = 0;
  double meanFirstTry = 0;
  double meanLastTenFirstTries = 0;  // the ten latest problems, or all when fewer
  double bestFirstTry = 0;
};

// One answer box of one exercise, over the first tries of its problems.
struct WeakSpot {
  Circuit circuit = Circuit::Series;
  std::size_t markingIndex = 0;  // Quantities(circuit)[markingIndex] names it
  int right = 0;
  int tries = 0;
};

struct FirstTryPoint {
  Circuit circuit = Circuit::Series;
  QDateTime checkedAt;  // UTC
  double score = 0;     // 0 to 1
};

struct ProgressFigures {
  std::vector<ExerciseFigures> exercises;  // in Circuit order, only those with a problem done
  // At most five boxes with at least three first tries, lowest rate of right first, ties by
  // more tries.
  std::vector<WeakSpot> weakSpots;
  std::vector<FirstTryPoint> firstTries;  // oldest first
  int checks = 0;
  bool Empty() const { return checks == 0; }
};

// The progress history: one SQLite file, opened by one object with its own connection. Every
// fault gives one line through `notice` and leaves the program running; nothing already stored
// is deleted.
class ProgressStore {
 public:
  using NoticeSink = std::function<void(const QString& line)>;

  enum class State {
    Closed,    // not opened, or moved aside and not reopened
    Writable,  // checks are kept
    Off,       // off for this run; OffReason() says why
  };

  explicit ProgressStore(NoticeSink notice = {});
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // progress.sqlite in the user's data folder (QStandardPaths::AppDataLocation).
  static QString DefaultPath();

  // Opens the history at `path`, creating it and its folder if need be. A damaged file, or
  // anything at the path that is not a regular file, is moved aside with its -wal and -shm files
  // and a new history started. A history from a newer version is left untouched and the history
  // is off, as it is when the folder cannot be written. True when checks can be written.
  bool Open(const QString& path);
  State CurrentState() const { return state_; }
  const QString& OffReason() const { return offReason_; }
  const QString& Path() const { return path_; }

  // Stores one check in one immediate transaction; when this returns true the check is on
  // disk. False (with a notice) when it could not be written.
  bool Record(const CheckRecord& check, const QDateTime& checkedAt);

  std::vector<StoredCheck> Checks() const;                    // oldest first
  std::vector<CheckedBox> Boxes(std::int64_t checkId) const;  // in marking order
  ProgressFigures Figures() const;

  // The CSV of every check: a header line, then one row per check, RFC 4180 quoting.
  bool WriteCsv(QIODevice& out) const;

  // Clear History: moves the file aside (progress.sqlite.cleared-<UTC time>, with its -wal and
  // -shm files) and starts an empty one. Returns the path it was moved to, or nothing on failure.
  std::optional<QString> MoveAside();

  // The schema version this build writes.
  static constexpr int kSchemaVersion = 1;

 private:
  struct Connection;
  bool OpenWritable();
  void Close();
  bool SetAside(const QString& suffix, QString* movedTo);
  void TurnOff(const QString& reason);

  NoticeSink notice_;
  QString path_;
  State state_ = State::Closed;
  QString offReason_;
  QString connectionName_;
};

}  // namespace ohmira
