// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <time.h>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/hand_in.h"
#include "engine/mastery.h"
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
  std::string problemCode;       // empty when the check had none
  Level level = Level::Classic;  // Classic for a check kept before levels, or a level unknown
  // An own circuit's check: problemCode then holds its circuit code, or the circuit as typed
  // where its values have no code.
  bool own = false;
};

// Per exercise, from the first check of each problem only (scores are right / boxes, 0 to 1).
struct ExerciseFigures {
  Circuit circuit = Circuit::Series;
  int problemsDone = 0;
  double meanFirstTry = 0;
  double meanLastTenFirstTries = 0;  // the ten latest problems, or all when fewer
  double bestFirstTry = 0;
  // How many first tries each of ProgressFigures::firstTries' points of this exercise stands
  // for: 1 unless Figures(mostPoints) gave the means of runs.
  int problemsPerPoint = 1;
  // The row of every own circuit's problems together, after the three exercises'; it has no line
  // on the chart, its circuits being all different.
  bool own = false;
};

// One answer box of one exercise, over the first tries of its problems.
struct WeakSpot {
  Circuit circuit = Circuit::Series;
  std::size_t markingIndex = 0;  // Quantities(circuit)[markingIndex] names it
  int right = 0;
  int tries = 0;
};

// A cause a learner can act on, over the first tries of one exercise's problems kept with their
// diagnoses. A misconception, slip or cause no version knows (kept by an earlier version) counts
// the problems that showed it, each once; a quantity counts its box's right first tries, a box
// that followed from earlier wrong answers counted as right.
struct CauseSpot {
  enum class Kind { Misconception, Slip, Unknown, Quantity };
  Kind kind = Kind::Quantity;
  Circuit circuit = Circuit::Series;
  std::string key;   // "misconception:resistances-added-as-if-in-series", "unknown", "box:VR3"
  std::string text;  // CauseLabel's, or the quantity's name: "Resistances added as if in
                     // series", "Unknown cause", "Voltage across R3"
  std::size_t markingIndex = 0;  // the box, for a quantity
  int count = 0;
  int of = 0;
};

// "Resistances added as if in series: 3 of 4 parallel problems", "Voltage across R3
// (series-parallel): right at the first try in 1 of 4".
std::string CauseLine(const CauseSpot& cause);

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
  std::vector<FirstTryPoint> firstTries;  // in the order they were kept, oldest first
  // The misconceptions and slips seen, the most frequent first, then the unknown causes, then at
  // most five quantities with at least three first tries not all right, the lowest rate first.
  std::vector<CauseSpot> causes;
  int checks = 0;
  bool Empty() const { return checks == 0; }
};

// The progress history: one SQLite file, opened by one object with its own connection. Every
// fault gives one line through `notice` and leaves the program running; nothing already stored
// is deleted. Nothing outside the history's own folder is renamed, replaced or created, and a
// symlink at the history's path (or its -wal or -shm) is never written through. The object and
// its connection belong to the thread that made them: make and use it on one thread.
namespace store {
class CheckWriter;
}

class ProgressStore {
 public:
  using NoticeSink = std::function<void(const QString& line)>;

  enum class State {
    Closed,    // not opened, or moved aside and not reopened
    Writable,  // checks are kept
    ReadOnly,  // the history can be read (shown, exported) but no check is kept; OffReason() says
               // why when it was meant to be written
    Off,       // off for this run; OffReason() says why
  };

  explicit ProgressStore(NoticeSink notice = {});
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // progress.sqlite in the user's data folder: $XDG_DATA_HOME/Ohmira when that is an absolute
  // path, else $HOME/.local/share/Ohmira. Empty when there is no HOME either, `why` then saying
  // so in one line. DefaultNativePath gives the path as the file system's bytes, as the
  // environment holds them, for a path that is no valid text.
  static QString DefaultPath(QString* why = nullptr);
  static QByteArray DefaultNativePath(QString* why = nullptr);

  // Opens the history at `path`, creating it and its folder if need be. A damaged file, or
  // anything at the path that is not a regular file (a symlink included: the link itself is
  // moved, never what it points to), is moved aside with its -wal and -shm files and a new
  // history started. A history from a newer version is left untouched and the history is off,
  // as it is when the folder cannot be written. A history that cannot be written now (locked,
  // read-only) but can be read is opened read-only. True when checks can be written. An empty
  // path (no data folder) turns the history off with a notice. Open(QString) takes the path's
  // bytes from the file name's text, except that DefaultPath()'s text stands for
  // DefaultNativePath()'s bytes.
  bool Open(const QString& path);
  bool OpenNative(const QByteArray& nativePath);
  // The default history, from DefaultNativePath().
  bool OpenDefault();

  // Opens the history for reading only (the export, a history shown but not written): never
  // moves, creates, migrates or writes a file. A history that is not there reads as empty
  // (State::ReadOnly, no checks). False, with `error` set to one line, when what is at the path
  // cannot be read as a history (not a regular file, damaged, from a newer version).
  bool OpenReadOnly(const QString& path, QString* error = nullptr);
  bool OpenReadOnlyNative(const QByteArray& nativePath, QString* error = nullptr);

  // How long a statement waits for another copy's lock before it fails (5 s unless set); for the
  // connections opened after the call.
  void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  State CurrentState() const { return state_; }
  // Whether Checks(), Figures() and WriteCsv() can read a history (written or read-only).
  bool Readable() const { return state_ == State::Writable || state_ == State::ReadOnly; }
  bool ReadOnly() const { return state_ == State::ReadOnly; }
  const QString& OffReason() const { return offReason_; }
  // The line told when a history that could not be used was moved aside in this run, naming
  // where it went; empty when none was.
  const QString& SetAsideNotice() const { return setAsideNotice_; }
  const QString& Path() const { return path_; }
  const QByteArray& NativePath() const { return nativePath_; }

  // Stores one check in one immediate transaction; when this returns true the check is on
  // disk. False (with a notice) when it could not be written. When the file at the path is no
  // longer the one opened (another copy cleared the history), or the history was only readable,
  // it is opened again first.
  bool Record(const CheckRecord& check, const QDateTime& checkedAt);

  // In the order they were kept; with `latest`, only that many of the newest (0: every one).
  std::vector<StoredCheck> Checks(std::size_t latest = 0) const;
  // In marking order; a box kept before diagnoses were has none and no hint rungs.
  std::vector<CheckedBox> Boxes(std::int64_t checkId) const;
  // Every check as the mastery estimate reads it, in the order they were kept, the day from the
  // check's UTC date, each box as its diagnosis counts (carried forward, a typing slip) and the
  // check's typing slips and misconceptions by key; a history of an earlier version reads as if
  // migrated. Unsound stored values read as none (no box followed, no rungs). Without `causes`
  // the checks' causes are left out: the skills need none, and reading them costs as much again.
  std::vector<CheckEvidence> Evidence(std::size_t latest = 0, bool causes = true) const;
  // From totals kept as checks are written. Figures() gives every first try as a point, in the
  // order they were kept; Figures(mostPoints) gives, for an exercise with more first tries than
  // `mostPoints`, the means of runs of equally many consecutive ones instead (the last run may be
  // shorter; ExerciseFigures::problemsPerPoint says how many), exercise by exercise: quick at
  // any size.
  ProgressFigures Figures() const;
  ProgressFigures Figures(std::size_t mostPoints) const;

  // The learner's name as the history keeps it for reports; empty until set. SetLearner needs a
  // writable history.
  QString Learner() const;
  bool SetLearner(const QString& name);

  // For each of `codes` (an assignment's problems, in order) that was checked: its first check
  // and, when it was checked again, its last, with their boxes, position from 1 and no seconds.
  // False when the history could not be read.
  bool HandInChecks(const std::vector<std::string>& codes, std::vector<HandedCheck>& checks) const;

  // The CSV of every check: a header line, then one row per check in the order they were kept,
  // RFC 4180 quoting. Rows are streamed to `out`, never all held at once.
  bool WriteCsv(QIODevice& out) const;
  static QByteArray CsvHeader();
  // One row per answer box of every check, in the order they were kept and marking order, the
  // same quoting; streamed as WriteCsv is.
  bool WriteAnswersCsv(QIODevice& out) const;
  static QByteArray AnswersCsvHeader();
  // Whether a history read without SQLite's locks (at rest, on a read-only mount) was written by
  // another copy since it was opened, so that what was read may be mixed; WriteCsv then fails.
  bool ChangedWhileRead() const;

  // Clear History: moves the file aside (progress.sqlite.cleared-<UTC time>, with its -wal and
  // -shm files) and starts an empty one. Returns the path it was moved to, or nothing on failure.
  std::optional<QString> MoveAside();

  // The schema version this build writes.
  static constexpr int kSchemaVersion = 4;

 private:
  // The parts of the history, each in a file of its own (see progress_store.cpp).

  // Opening and the connection (progress_store.cpp).
  bool OpenWritable();
  bool ConnectForReading(QString* fault);
  bool OpenConnection(const char* mode, bool immutable, QString* fault);
  bool FallBackToReading(const QString& fault);
  void Close();
  void TurnOff(const QString& reason);

  // The file kept safe (store_file_safety.cpp): what is at the path looked at before anything
  // writes to it, a file that cannot be used moved aside, another copy's new file noticed.
  struct Inspection;
  bool CheckWhatIsThere();
  bool InspectExisting(Inspection& inspection);
  void ReadInspection(Inspection& inspection, bool unclean) const;
  bool StillTheOpenedFile() const;
  void RememberFile();
  bool SetAside(const QString& suffix, QString* movedTo);

  // The schema and its migration (store_schema.cpp).
  bool ReadVersion(int* version, QString* fault) const;
  bool TotalsInMemory() const;
  // `newer` tells a history from a newer version, left as it is.
  bool Migrate(QString* fault, bool* newer);

  NoticeSink notice_;
  QString path_;
  QByteArray nativePath_;
  State state_ = State::Closed;
  QString offReason_;
  QString setAsideNotice_;
  QString connectionName_;
  std::unique_ptr<store::CheckWriter> writer_;  // while checks can be written
  // The file opened, so that a write notices another copy putting a new file in its place.
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  bool connected_ = false;
  int busyTimeoutMs_ = 5000;
  int version_ = 0;            // of the file read; an older one read-only lacks the newer columns
  bool retryWriting_ = false;  // read-only only because it could not be written when opened
  mutable bool totalsInMemory_ = false;  // an older history read-only: its totals were made
  bool lockless_ = false;                // read as it lies (immutable), without locks
  // The file as it was when read without locks, so that a change meanwhile is noticed.
  std::int64_t readSize_ = 0;
  struct timespec readModified_ {};
};

// The export of the history at `historyPath` to `target` ("-" for standard output), as the
// command line and the Progress window make it: the history only read (ProgressStore::
// OpenReadOnly), the file written as ExportFile does. False with `error` set to one line. The
// native form takes both paths as the file system's bytes; in the text form DefaultPath()'s text
// stands for DefaultNativePath()'s bytes.
bool ExportCsvFile(const QString& historyPath, const QString& target, QString& error);
bool ExportCsvFileNative(const QByteArray& historyPath, const QByteArray& target, QString& error);
// The same for the per-box rows (ProgressStore::WriteAnswersCsv).
bool ExportAnswersFile(const QString& historyPath, const QString& target, QString& error);
bool ExportAnswersFileNative(const QByteArray& historyPath, const QByteArray& target,
                             QString& error);

}  // namespace ohmira
