// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two CSV exports of the history, streamed, and the export of a history file to a chosen file.

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cause_migration.h"
#include "engine/csv.h"
#include "engine/csv_columns.h"
#include "history/progress_store.h"
#include "history/store_causes.h"
#include "history/store_parts.h"
#include "shell/export_file.h"

namespace ohmira {
namespace {

using store::CircuitFromKey;
using store::CurrentCausesText;

constexpr const char* kCsvHeader = kChecksHeaderRow.data();
constexpr const char* kAnswersCsvHeader = kAnswersHeaderRow.data();

// Streams the rows: a block is written once it holds 64 KiB, so that no export is held whole.
constexpr qsizetype kBlock = 64 * 1024;
bool WriteFullBlock(QIODevice& out, QByteArray& csv) {
  if (csv.size() < kBlock) return true;
  const bool written = out.write(csv) == csv.size();
  csv.resize(0);
  return written;
}

void AppendCsvField(QByteArray& out, std::string_view field) { AppendCsvText(out, field); }
void AppendCsvField(QByteArray& out, const QByteArray& field) {
  AppendCsvText(out, std::string_view(field.constData(), static_cast<std::size_t>(field.size())));
}

// The score as a percentage with one decimal, empty for a check without boxes.
QByteArray ScorePercent(qlonglong right, qlonglong boxes) {
  if (boxes <= 0 || right < 0 || right > boxes) return {};
  return QByteArray::number(100.0 * static_cast<double>(right) / static_cast<double>(boxes), 'f',
                            1);
}

}  // namespace

QByteArray ProgressStore::CsvHeader() { return QByteArray(kCsvHeader); }

bool ProgressStore::WriteCsv(QIODevice& out) const {
  QByteArray csv(kCsvHeader);
  if (!connected_) return state_ != State::Off && out.write(csv) == csv.size();
  const QByteArray learner = Learner().toUtf8();
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.exec(
          QStringLiteral("SELECT c.checked_at, p.exercise, c.problem, c.attempt, c.right_count, "
                         "c.boxes, c.score, c.solution_seen, %1, %2 FROM checks c "
                         "JOIN problems p ON p.number = c.problem ORDER BY c.id")
              .arg(version_ >= 2 ? QStringLiteral("c.problem_code") : QStringLiteral("NULL"),
                   version_ >= 3 ? QStringLiteral("c.causes") : QStringLiteral("NULL"))))
    return false;
  // Rows go out in blocks, so that a long history is never held in memory whole.
  csv.reserve(kBlock + 4096);
  while (query.next()) {
    for (int column = 0; column < 9; ++column) {
      if (column > 0) csv += ',';
      AppendCsvField(csv, query.value(column).toString().toUtf8());
    }
    csv += ',';
    AppendCsvField(csv, learner);
    csv += ',';
    csv += ScorePercent(query.value(4).toLongLong(), query.value(5).toLongLong());
    csv += ',';
    const QByteArray causes = query.value(9).toString().toUtf8();
    if (version_ >= 4 || causes.isEmpty())
      AppendCsvField(csv, causes);
    else
      AppendCsvField(csv, CurrentCausesText(std::string_view(
                              causes.constData(), static_cast<std::size_t>(causes.size()))));
    csv += "\r\n";
    if (!WriteFullBlock(out, csv)) return false;
  }
  if (query.lastError().isValid() || ChangedWhileRead()) return false;
  return out.write(csv) == csv.size();
}

QByteArray ProgressStore::AnswersCsvHeader() { return QByteArray(kAnswersCsvHeader); }

bool ProgressStore::WriteAnswersCsv(QIODevice& out) const {
  QByteArray csv(kAnswersCsvHeader);
  if (!connected_) return state_ != State::Off && out.write(csv) == csv.size();
  // Two cursors walked side by side in check order, so each check's own cells are read once
  // and not again with each of its boxes: the boxes are nine tenths of the rows. Both run in
  // the one read the first of them opens, so they see the same history.
  const QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  QSqlQuery checks(db);
  checks.setForwardOnly(true);
  QSqlQuery answers(db);
  answers.setForwardOnly(true);
  if (!checks.exec(QStringLiteral(
          "SELECT c.id, c.checked_at, p.exercise, c.problem, c.attempt, p.source_v, p.r1, p.r2, "
          "p.r3, p.r4, p.r5 FROM checks c JOIN problems p ON p.number = c.problem ORDER BY c.id")))
    return false;
  if (!answers.exec(
          QStringLiteral("SELECT check_id, box, typed, read_value, right, %1 FROM answers "
                         "ORDER BY check_id, box")
              .arg(version_ >= 3 ? QStringLiteral("cause") : QStringLiteral("NULL"))))
    return false;
  csv.reserve(kBlock + 4096);
  bool haveCheck = checks.next();
  qlonglong check = -1;
  qlonglong leadOf = -1;
  QByteArray lead;  // the check's own cells, the same on each of its rows
  std::span<const QuantityInfo> quantities;
  std::vector<double> expected;
  while (answers.next()) {
    const qlonglong id = answers.value(0).toLongLong();
    while (haveCheck && check < id) {
      check = checks.value(0).toLongLong();
      if (check >= id) break;
      haveCheck = checks.next();
    }
    // A box whose check is gone, as the join of old left it out.
    if (!haveCheck || check != id) continue;
    if (leadOf != id) {
      leadOf = id;
      lead.clear();
      for (int column = 1; column <= 4; ++column) {
        AppendCsvField(lead, checks.value(column).toString().toUtf8());
        lead += ',';
      }
      const std::optional<Circuit> circuit = CircuitFromKey(checks.value(2).toString());
      quantities = circuit ? Quantities(*circuit) : std::span<const QuantityInfo>();
      expected.clear();
      if (circuit) {
        Problem problem;
        problem.SourceV = static_cast<std::int16_t>(checks.value(5).toInt());
        problem.R1 = checks.value(6).toDouble();
        problem.R2 = checks.value(7).toDouble();
        problem.R3 = checks.value(8).toDouble();
        problem.R4 = checks.value(9).toDouble();
        problem.R5 = static_cast<float>(checks.value(10).toDouble());
        expected = ExpectedValues(*circuit, problem);
      }
    }
    csv += lead;
    const qlonglong box = answers.value(1).toLongLong();
    if (box >= 0 && static_cast<std::size_t>(box) < quantities.size()) {
      const std::string_view symbol = quantities[static_cast<std::size_t>(box)].symbol;
      AppendCsvField(csv, symbol);
    } else {
      csv += QByteArray::number(box);
    }
    csv += ',';
    AppendCsvField(csv, answers.value(2).toByteArray());
    csv += ',';
    if (!answers.isNull(3)) AppendCsvNumber(csv, answers.value(3).toDouble());
    csv += ',';
    if (box >= 0 && static_cast<std::size_t>(box) < expected.size())
      AppendCsvNumber(csv, expected[static_cast<std::size_t>(box)]);
    csv += ',';
    csv += answers.value(4).toInt() != 0 ? '1' : '0';
    csv += ',';
    const QByteArray cause = answers.value(5).toString().toUtf8();
    if (version_ >= 4 || cause.isEmpty())
      AppendCsvField(csv, cause);
    else
      AppendCsvField(csv, CurrentCauseKey(std::string_view(
                              cause.constData(), static_cast<std::size_t>(cause.size()))));
    csv += "\r\n";
    if (!WriteFullBlock(out, csv)) return false;
  }
  if (answers.lastError().isValid() || checks.lastError().isValid() || ChangedWhileRead())
    return false;
  return out.write(csv) == csv.size();
}

bool ExportCsvFile(const QString& historyPath, const QString& target, QString& error) {
  QString unused;
  const QByteArray history =
      !historyPath.isEmpty() && historyPath == ProgressStore::DefaultPath(&unused)
          ? ProgressStore::DefaultNativePath()
          : QFile::encodeName(historyPath);
  return ExportCsvFileNative(history, QFile::encodeName(target), error);
}

namespace {

// Reads the history at `historyPath` only, and writes what `write` makes of it to `target`.
bool ExportNative(const QByteArray& historyPath, const QByteArray& target, QString& error,
                  bool (ProgressStore::*write)(QIODevice&) const) {
  ProgressStore store;
  if (!store.OpenReadOnlyNative(historyPath, &error)) return false;
  return ExportFile::Write(
      target,
      [&store, write](QIODevice& out, QString& why) {
        if ((store.*write)(out)) return true;
        why = store.ChangedWhileRead()
                  ? QCoreApplication::translate(
                        "ProgressStore",
                        "The progress history changed while it was exported; export "
                        "it again.")
                  : QCoreApplication::translate(
                        "ProgressStore",
                        "The progress history could not be read whole for the export.");
        // A device that failed says why itself.
        const auto* file = qobject_cast<const QFileDevice*>(&out);
        if (file != nullptr && file->error() != QFileDevice::NoError) why.clear();
        return false;
      },
      error);
}

}  // namespace

bool ExportCsvFileNative(const QByteArray& historyPath, const QByteArray& target, QString& error) {
  return ExportNative(historyPath, target, error, &ProgressStore::WriteCsv);
}

bool ExportAnswersFile(const QString& historyPath, const QString& target, QString& error) {
  QString unused;
  const QByteArray history =
      !historyPath.isEmpty() && historyPath == ProgressStore::DefaultPath(&unused)
          ? ProgressStore::DefaultNativePath()
          : QFile::encodeName(historyPath);
  return ExportAnswersFileNative(history, QFile::encodeName(target), error);
}

bool ExportAnswersFileNative(const QByteArray& historyPath, const QByteArray& target,
                             QString& error) {
  return ExportNative(historyPath, target, error, &ProgressStore::WriteAnswersCsv);
}
}  // namespace ohmira
