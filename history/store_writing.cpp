// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A check written: its problem, its answers and their causes, its evidence and the totals the
// figures read, in one transaction.

#include "history/store_writing.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/levels.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_evidence.h"
#include "history/store_parts.h"

namespace ohmira {

using store::CausesOf;
using store::CausesText;
using store::ClassName;
using store::CountsAsCause;
using store::ErrorText;
using store::EvidenceBytes;
using store::kAnsweredBit;
using store::kBitBoxes;
using store::KeyText;

namespace {

QString ExerciseOf(const CheckRecord& check) {
  return check.ownCircuit.empty() ? KeyText(check.circuit)
                                  : QString::fromLatin1(store::kOwnExercise);
}

double Score(int right, int boxes) { return boxes > 0 ? static_cast<double>(right) / boxes : 0.0; }

// The verdicts as answer_bits keeps them.
qlonglong AnswerBits(const std::vector<CheckedBox>& boxes) {
  qlonglong bits = 0;
  for (std::size_t b = 0; b < boxes.size() && b < kBitBoxes; ++b)
    bits |= (qlonglong{1} << (kAnsweredBit + b)) | (boxes[b].right ? qlonglong{1} << b : 0);
  return bits;
}

}  // namespace

namespace store {

CheckWriter::CheckWriter(const QSqlDatabase& db) : statements_(db) {}

std::unique_ptr<CheckWriter> CheckWriter::Prepare(const QSqlDatabase& db) {
  std::unique_ptr<CheckWriter> writer(new CheckWriter(db));
  Statements& s = writer->statements_;
  const bool ok =
      s.findProblem.prepare(QStringLiteral("SELECT number FROM problems WHERE problem_key = ?")) &&
      s.nextAttempt.prepare(
          QStringLiteral("SELECT coalesce(max(attempt), 0) + 1 FROM checks WHERE problem = ?")) &&
      s.nextProblem.prepare(QStringLiteral("SELECT coalesce(max(number), 0) + 1 FROM problems")) &&
      s.addProblem.prepare(
          QStringLiteral("INSERT INTO problems (number, problem_key, exercise, source_v, r1, r2, "
                         "r3, r4, r5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
      s.addCheck.prepare(QStringLiteral(
          "INSERT INTO checks (checked_at, problem, attempt, right_count, boxes, score, "
          "solution_seen, answer_bits, problem_code, level, causes, evidence) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
      s.addAnswer.prepare(QStringLiteral(
          "INSERT INTO answers (check_id, box, typed, read_value, right, diagnosis, cause, "
          "follows_from, hint_rungs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
      s.countCheck.prepare(QStringLiteral("UPDATE totals SET checks = checks + 1")) &&
      s.addFirstTry.prepare(
          QStringLiteral("INSERT INTO first_tries (check_id, exercise, seq, checked_at_ms, score, "
                         "score_total) VALUES (?, ?, ?, ?, ?, ?)")) &&
      s.addExercise.prepare(QStringLiteral(
          "INSERT INTO exercise_totals (exercise, problems, score_sum, best) VALUES (?, 1, ?, ?) "
          "ON CONFLICT (exercise) DO UPDATE SET problems = problems + 1, "
          "score_sum = score_sum + excluded.score_sum, best = max(best, excluded.best) "
          "RETURNING problems, score_sum")) &&
      s.addBox.prepare(QStringLiteral(
          "INSERT INTO box_totals (exercise, box, right, tries, credited) VALUES (?, ?, ?, 1, ?) "
          "ON CONFLICT (exercise, box) DO UPDATE SET right = right + excluded.right, "
          "tries = tries + 1, credited = credited + excluded.credited")) &&
      s.addCause.prepare(
          QStringLiteral("INSERT INTO cause_totals (exercise, cause, problems) VALUES (?, ?, 1) "
                         "ON CONFLICT (exercise, cause) DO UPDATE SET problems = problems + 1"));
  if (!ok) writer.reset();
  return writer;
}

bool CheckWriter::Write(const CheckRecord& check, const QDateTime& checkedAt, QString* fault) {
  Statements& s = statements_;
  fault_.clear();
  if (!Exec(s.plain, "BEGIN IMMEDIATE")) {
    *fault = fault_;
    return false;
  }
  qlonglong problem = 0;
  qlonglong attempt = 1;
  qlonglong checkId = 0;
  const std::vector<BoxCause> causes = CausesOf(check);
  const bool ok = ProblemOf(check, &problem, &attempt) &&
                  InsertCheck(check, checkedAt, problem, attempt, causes, &checkId) &&
                  InsertAnswers(check, causes, checkId) &&
                  AddTallies(check, causes, checkId, attempt, checkedAt) && Exec(s.plain, "COMMIT");
  if (!ok) {
    *fault = fault_;
    s.plain.exec(QStringLiteral("ROLLBACK"));
  }
  return ok;
}

bool CheckWriter::Exec(QSqlQuery& query, const char* text) {
  if (text != nullptr ? query.exec(QString::fromLatin1(text)) : query.exec()) return true;
  fault_ = ErrorText(query);
  return false;
}

bool CheckWriter::InsertCheck(const CheckRecord& check, const QDateTime& checkedAt,
                              qlonglong problem, qlonglong attempt,
                              const std::vector<BoxCause>& causes, qlonglong* checkId) {
  QSqlQuery& add = statements_.addCheck;
  // An own circuit is named by its code, or as typed where it has none.
  const std::string& named = check.problemCode.empty() ? check.ownCircuit : check.problemCode;
  const QVariant code = named.empty() ? QVariant(QMetaType(QMetaType::QString))  // NULL: no code
                                      : QVariant(QString::fromStdString(named));
  const QVariant values[] = {
      checkedAt.toUTC().toString(Qt::ISODateWithMs),
      problem,
      attempt,
      check.right,
      check.boxCount,
      QString::fromStdString(check.score),
      check.solutionSeen ? 1 : 0,
      AnswerBits(check.boxes),
      code,
      QString::fromLatin1(LevelName(check.level).data(),
                          static_cast<qsizetype>(LevelName(check.level).size())),
      QString::fromStdString(CausesText(causes, &check.boxes)),
      EvidenceBytes(EvidenceOf(check))};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i) add.bindValue(i, values[i]);
  if (!Exec(add)) return false;
  *checkId = add.lastInsertId().toLongLong();
  return true;
}

bool CheckWriter::InsertAnswers(const CheckRecord& check, const std::vector<BoxCause>& causes,
                                qlonglong checkId) {
  QSqlQuery& add = statements_.addAnswer;
  for (std::size_t i = 0; i < check.boxes.size(); ++i) {
    const CheckedBox& box = check.boxes[i];
    const BoxCause& cause = causes[i];
    add.bindValue(0, checkId);
    add.bindValue(1, static_cast<qlonglong>(i));
    add.bindValue(2, QByteArray(box.typed.data(), static_cast<qsizetype>(box.typed.size())));
    add.bindValue(3, box.read);
    add.bindValue(4, box.right ? 1 : 0);
    add.bindValue(5, QString::fromLatin1(ClassName(cause.kind)));
    add.bindValue(6, cause.key.empty() ? QVariant(QMetaType(QMetaType::QString))
                                       : QVariant(QString::fromStdString(cause.key)));
    add.bindValue(7, cause.followsFrom >= 0 ? QVariant(cause.followsFrom)
                                            : QVariant(QMetaType(QMetaType::Int)));
    add.bindValue(8, std::clamp(box.hintRungs, 0, 3));
    if (!Exec(add)) return false;
  }
  return true;
}

// The problem's number and the check's attempt: the next attempt of a known key, or attempt 1 of
// the next problem.
bool CheckWriter::ProblemOf(const CheckRecord& check, qlonglong* problem, qlonglong* attempt) {
  Statements& s = statements_;
  const QString key = QString::fromStdString(check.problemKey);
  s.findProblem.bindValue(0, key);
  if (!Exec(s.findProblem)) return false;
  if (s.findProblem.next()) {
    *problem = s.findProblem.value(0).toLongLong();
    s.findProblem.finish();
    s.nextAttempt.bindValue(0, *problem);
    const bool ok = Exec(s.nextAttempt) && s.nextAttempt.next();
    if (ok) *attempt = s.nextAttempt.value(0).toLongLong();
    s.nextAttempt.finish();
    return ok;
  }
  s.findProblem.finish();
  if (!Exec(s.nextProblem) || !s.nextProblem.next()) return false;
  *problem = s.nextProblem.value(0).toLongLong();
  s.nextProblem.finish();
  *attempt = 1;
  const QVariant values[] = {*problem,
                             key,
                             ExerciseOf(check),
                             static_cast<int>(check.problem.SourceV),
                             check.problem.R1,
                             check.problem.R2,
                             check.problem.R3,
                             check.problem.R4,
                             static_cast<double>(check.problem.R5)};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
    s.addProblem.bindValue(i, values[i]);
  return Exec(s.addProblem);
}

// The totals the figures read: the count of checks, and for a first try its score, its
// exercise's totals and each box's.
bool CheckWriter::AddTallies(const CheckRecord& check, const std::vector<BoxCause>& causes,
                             qlonglong checkId, qlonglong attempt, const QDateTime& checkedAt) {
  Statements& s = statements_;
  if (!Exec(s.countCheck)) return false;
  if (attempt != 1) return true;
  const QString exercise = ExerciseOf(check);
  const double score = Score(check.right, check.boxCount);
  s.addExercise.bindValue(0, exercise);
  s.addExercise.bindValue(1, score);
  s.addExercise.bindValue(2, score);
  if (!Exec(s.addExercise) || !s.addExercise.next()) return false;
  const QVariant seq = s.addExercise.value(0);
  const QVariant total = s.addExercise.value(1);
  s.addExercise.finish();
  const QVariant values[] = {checkId, exercise, seq, checkedAt.toMSecsSinceEpoch(), score, total};
  for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
    s.addFirstTry.bindValue(i, values[i]);
  if (!Exec(s.addFirstTry)) return false;
  // An own circuit's box numbers mean other boxes in each circuit: no totals by box.
  for (std::size_t b = 0; b < check.boxes.size() && b < kBitBoxes && check.ownCircuit.empty();
       ++b) {
    s.addBox.bindValue(0, exercise);
    s.addBox.bindValue(1, static_cast<qlonglong>(b));
    s.addBox.bindValue(2, check.boxes[b].right ? 1 : 0);
    const bool credited = check.boxes[b].right || causes[b].kind == CauseClass::FollowsFrom;
    s.addBox.bindValue(3, credited ? 1 : 0);
    if (!Exec(s.addBox)) return false;
  }
  // Each misconception, slip or unknown cause once per problem, and the problem among those
  // with diagnoses.
  std::vector<const BoxCause*> counted;
  const BoxCause diagnosed;
  counted.push_back(&diagnosed);
  for (std::size_t b = 0; b < causes.size(); ++b) {
    const BoxCause& cause = causes[b];
    // A right answer is no mistake, whatever its text showed.
    if (!CountsAsCause(cause.kind) || check.boxes[b].right) continue;
    if (std::none_of(counted.begin(), counted.end(),
                     [&](const BoxCause* other) { return other->key == cause.key; }))
      counted.push_back(&cause);
  }
  for (const BoxCause* cause : counted) {
    s.addCause.bindValue(0, exercise);
    s.addCause.bindValue(1, QString::fromStdString(cause->key));
    if (!Exec(s.addCause)) return false;
  }
  return true;
}

}  // namespace store

bool ProgressStore::Record(const CheckRecord& check, const QDateTime& checkedAt) {
  // Another copy may have cleared the history (a new file at the path), or a file only readable
  // before may be writable now.
  if ((state_ == State::ReadOnly && retryWriting_) ||
      (state_ == State::Writable && !StillTheOpenedFile()))
    OpenNative(nativePath_);
  if (state_ != State::Writable) return false;
  QString fault;
  if (!writer_->Write(check, checkedAt, &fault)) {
    if (notice_)
      notice_(QCoreApplication::translate(
                  "ProgressStore",
                  "A check could not be kept in the progress history (%1); its score "
                  "stands.")
                  .arg(fault));
    return false;
  }
  return true;
}

}  // namespace ohmira
