// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_report.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringDecoder>
#include <algorithm>
#include <tuple>

#include "engine/cause_words.h"
#include "shell/csv_field.h"

namespace ohmira {
namespace {

// A learner's export is a few hundred bytes a check; far more than a school year's worth is no
// export.
constexpr qint64 kMaxFile = 32 * 1024 * 1024;

const char* const kRequired[] = {"checked_at", "exercise", "problem", "attempt",
                                 "right",      "boxes",    "score",   "solution_seen"};
const char* const kRequiredOfAnswers[] = {"checked_at", "exercise", "problem", "attempt",
                                          "box",        "typed",    "right",   "diagnosis"};
const char* const kExercises[] = {"series", "parallel", "series-parallel"};

// Splits CSV text into records of fields, quotes as RFC 4180 has them. False with the line of a
// quote left open or a stray character after a closing quote.
bool SplitCsv(const QString& text, std::vector<std::pair<int, QStringList>>& records, int& badLine,
              QString& why) {
  QStringList fields;
  QString field;
  bool quoted = false;
  bool afterQuote = false;
  int line = 1;
  int recordLine = 1;
  const auto endRecord = [&] {
    fields << field;
    field.clear();
    if (!(fields.size() == 1 && fields.front().isEmpty())) records.emplace_back(recordLine, fields);
    fields.clear();
    afterQuote = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
          afterQuote = true;
        }
      } else {
        if (c == QLatin1Char('\n')) ++line;
        field += c;
      }
      continue;
    }
    if (c == QLatin1Char(',')) {
      fields << field;
      field.clear();
      afterQuote = false;
    } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
      continue;
    } else if (c == QLatin1Char('\n')) {
      endRecord();
      ++line;
      recordLine = line;
    } else if (afterQuote) {
      badLine = line;
      why = QStringLiteral("something follows a closing quote");
      return false;
    } else if (c == QLatin1Char('"') && field.isEmpty()) {
      quoted = true;
    } else {
      field += c;
    }
  }
  if (quoted) {
    badLine = recordLine;
    why = QStringLiteral("a quote is opened and never closed");
    return false;
  }
  if (!field.isEmpty() || !fields.isEmpty()) endRecord();
  return true;
}

bool ReadNumber(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= 0;
}

bool ReadOne(const QString& path, ClassResults& results, QString& error) {
  const auto fail = [&](int line, const QString& why) {
    error = line > 0 ? QStringLiteral("%1, line %2: %3").arg(path).arg(line).arg(why)
                     : QStringLiteral("%1: %2").arg(path, why);
    return false;
  };
  const QFileInfo info(path);
  if (!info.exists()) return fail(0, QStringLiteral("there is no such file"));
  if (!info.isFile()) return fail(0, QStringLiteral("it is not a file"));
  if (info.size() > kMaxFile)
    return fail(0, QStringLiteral("it is far too large to be a learner's export"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(0, file.errorString());
  const QByteArray bytes = file.read(kMaxFile + 1);
  if (bytes.size() > kMaxFile)
    return fail(0, QStringLiteral("it is far too large to be a learner's export"));
  if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
    return fail(static_cast<int>(bytes.left(nul).count('\n')) + 1,
                QStringLiteral("it holds binary data, not text"));
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (utf8.hasError()) return fail(0, QStringLiteral("it is not text in UTF-8"));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  std::vector<std::pair<int, QStringList>> records;
  int badLine = 0;
  QString why;
  if (!SplitCsv(text, records, badLine, why)) return fail(badLine, why);
  if (records.empty()) return fail(0, QStringLiteral("it is empty"));
  const QStringList& header = records.front().second;
  const auto column = [&header](const char* name) {
    return static_cast<int>(header.indexOf(QLatin1String(name)));
  };
  const bool answers = column("box") >= 0 && column("typed") >= 0;
  results.answersRead = results.answersRead || answers;
  for (const char* name : answers ? kRequiredOfAnswers : kRequired) {
    if (column(name) < 0)
      return fail(1, QStringLiteral("it has no %1 column, so it is no Ohmira export")
                         .arg(QLatin1String(name)));
  }
  for (std::size_t r = 1; r < records.size(); ++r) {
    const auto& [line, fields] = records[r];
    if (fields.size() != header.size())
      return fail(line, QStringLiteral("it has %1 fields where the header has %2")
                            .arg(fields.size())
                            .arg(header.size()));
    const QString exercise = fields[column("exercise")];
    if (std::none_of(std::begin(kExercises), std::end(kExercises),
                     [&](const char* key) { return exercise == QLatin1String(key); }))
      return fail(line, QStringLiteral("\"%1\" is no exercise").arg(exercise.left(40)));
    int attempt = 0;
    if (!ReadNumber(fields[column("attempt")], attempt) || attempt < 1)
      return fail(line, QStringLiteral("the attempt is not a whole number from 1"));
    if (answers) {
      const QString& right = fields[column("right")];
      if (right != QLatin1String("0") && right != QLatin1String("1"))
        return fail(line, QStringLiteral("right is neither 0 nor 1"));
      // Only first tries count, and a box that followed from an earlier wrong answer is the
      // earlier box's, not its own.
      if (attempt != 1 || right == QLatin1String("1") ||
          fields[column("diagnosis")].startsWith(QLatin1String("follows")))
        continue;
      results.wrongBoxes.push_back({fields[column("checked_at")], exercise,
                                    fields[column("problem")], fields[column("box")].left(8)});
      continue;
    }
    ReportCheck check;
    check.checkedAt = fields[column("checked_at")];
    check.exercise = exercise;
    check.problem = fields[column("problem")];
    check.attempt = attempt;
    if (!ReadNumber(fields[column("right")], check.right) ||
        !ReadNumber(fields[column("boxes")], check.boxes) || check.boxes < 1 ||
        check.right > check.boxes)
      return fail(line, QStringLiteral("right and boxes are not counts of answer boxes"));
    const QString& seen = fields[column("solution_seen")];
    check.solutionSeen =
        seen == QLatin1String("1") || seen.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (column("problem_code") >= 0) check.problemCode = fields[column("problem_code")];
    check.learner = column("learner") >= 0 ? fields[column("learner")].trimmed() : QString();
    if (check.learner.isEmpty()) check.learner = info.completeBaseName();
    if (column("diagnoses") >= 0) {
      // The causes' keys apart by semicolons, in words for the report; a box that followed from
      // earlier answers is no cause of its own.
      for (const QString& entry :
           fields[column("diagnoses")].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString words =
            QString::fromStdString(CauseWords(entry.trimmed().left(200).toStdString()));
        if (!words.isEmpty() && !check.diagnoses.contains(words)) check.diagnoses << words;
      }
    }
    results.checks.push_back(std::move(check));
  }
  return true;
}

QString Percent(double share) { return QString::number(share * 100.0, 'f', 1) + QLatin1Char('%'); }

// A learner's name or cause from their files, as a CSV field that no spreadsheet runs.
QByteArray CsvField(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray field;
  AppendCsvField(field,
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return field;
}

template <class Map>
QStringList Top(const Map& counts, std::size_t most) {
  std::vector<std::pair<QString, int>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (sorted.size() > most) sorted.resize(most);
  QStringList out;
  for (const auto& [name, count] : sorted) out << QStringLiteral("%1 (%2)").arg(name).arg(count);
  return out;
}

}  // namespace

bool ReadClassResults(const QStringList& files, ClassResults& results, QString& error) {
  ClassResults all;
  for (const QString& path : files)
    if (!ReadOne(path, all, error)) return false;
  // A problem's key is drawn at random for each run, so the same check in two files is the same
  // learner's, whatever the files are called.
  std::set<std::tuple<QString, QString, int>> seen;
  for (ReportCheck& check : all.checks) {
    if (!seen.emplace(check.checkedAt, check.problem, check.attempt).second) {
      ++results.duplicates;
      continue;
    }
    results.checks.push_back(std::move(check));
  }
  results.answersRead = all.answersRead;
  std::set<std::tuple<QString, QString, QString>> seenBoxes;
  for (ReportWrongBox& box : all.wrongBoxes)
    if (seenBoxes.emplace(box.checkedAt, box.problem, box.box).second)
      results.wrongBoxes.push_back(std::move(box));
  return true;
}

ClassSummary SummariseClass(const ClassResults& results) {
  ClassSummary summary;
  summary.checks = static_cast<int>(results.checks.size());
  summary.answersRead = results.answersRead;
  std::map<QString, LearnerSummary> learners;
  std::map<QString, std::set<QString>> problems;
  std::map<std::pair<QString, QString>, std::pair<double, int>> firstTries;  // learner, exercise
  std::map<QString, std::pair<double, int>> classFirstTries;
  for (const ReportCheck& check : results.checks) {
    LearnerSummary& learner = learners[check.learner];
    learner.learner = check.learner;
    problems[check.learner].insert(check.problem);
    if (!check.problemCode.isEmpty()) learner.codes.insert(check.problemCode);
    for (const QString& cause : check.diagnoses) {
      ++learner.causes[cause];
      ++summary.causes[cause];
    }
    if (check.attempt == 1) {
      const double share = static_cast<double>(check.right) / check.boxes;
      auto& mine = firstTries[{check.learner, check.exercise}];
      mine.first += share;
      ++mine.second;
      auto& all = classFirstTries[check.exercise];
      all.first += share;
      ++all.second;
    }
  }
  for (const ReportWrongBox& box : results.wrongBoxes)
    ++summary.firstTryWrongBoxes[box.exercise + QLatin1Char(' ') + box.box];
  for (auto& [name, learner] : learners) {
    learner.problems = static_cast<int>(problems[name].size());
    for (const auto& [key, sum] : firstTries)
      if (key.first == name) learner.firstTryMean[key.second] = sum.first / sum.second;
    summary.learners.push_back(learner);
  }
  for (const auto& [exercise, sum] : classFirstTries)
    summary.firstTryMean[exercise] = sum.first / sum.second;
  return summary;
}

QByteArray ClassReportCsv(const ClassSummary& summary) {
  QByteArray csv(
      "learner,problems,first_try_series,first_try_parallel,first_try_series_parallel,"
      "top_causes,problem_codes\r\n");
  const auto row = [&csv](const QString& name, int problems, const std::map<QString, double>& means,
                          const QStringList& causes, const QStringList& codes) {
    csv += CsvField(name) + ',' + QByteArray::number(problems);
    for (const char* exercise : kExercises) {
      csv += ',';
      const auto found = means.find(QLatin1String(exercise));
      if (found != means.end()) csv += QByteArray::number(found->second * 100.0, 'f', 1);
    }
    csv += ',' + CsvField(causes.join(QStringLiteral("; "))) + ',' +
           CsvField(codes.join(QLatin1Char(' '))) + "\r\n";
  };
  int problems = 0;
  for (const LearnerSummary& learner : summary.learners) {
    row(learner.learner, learner.problems, learner.firstTryMean, Top(learner.causes, 3),
        QStringList(learner.codes.begin(), learner.codes.end()));
    problems += learner.problems;
  }
  row(QStringLiteral("(whole class)"), problems, summary.firstTryMean, Top(summary.causes, 5), {});
  return csv;
}

QByteArray ClassReportPdf(const ClassSummary& summary) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
  writer.setTitle(QStringLiteral("Ohmira class report"));
  writer.setCreator(QStringLiteral("Ohmira"));
  QPainter painter(&writer);
  QFont font(QStringLiteral("DejaVu Sans"));
  qreal top = 0;
  const auto line = [&](const QString& text, qreal points, bool bold, qreal indent = 0) {
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &writer);
    // A long line wraps within the page, under its own indent.
    const qreal left = indent * 300 / 25.4;
    const QRectF room(left, 0, writer.width() - left, writer.height());
    const QRectF needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    if (top > 0 && top + needed.height() > writer.height()) {
      writer.newPage();
      top = 0;
    }
    painter.drawText(QRectF(left, top, room.width(), needed.height()), Qt::TextWordWrap, text);
    top += needed.height() + metrics.height() * 0.3;
  };
  const auto means = [](const std::map<QString, double>& map) {
    QStringList parts;
    for (const auto& [exercise, mean] : map)
      parts << exercise + QStringLiteral(" ") + Percent(mean);
    return parts.isEmpty() ? QStringLiteral("no first tries") : parts.join(QStringLiteral(", "));
  };
  line(QStringLiteral("Class report"), 16, true);
  line(QStringLiteral("%1 learners, %2 checks").arg(summary.learners.size()).arg(summary.checks),
       10, false);
  top += 20;
  line(QStringLiteral("The whole class"), 13, true);
  line(QStringLiteral("Right at the first try: ") + means(summary.firstTryMean), 10, false, 4);
  if (!summary.firstTryWrongBoxes.empty()) {
    line(QStringLiteral("Boxes most often wrong at the first try: ") +
             Top(summary.firstTryWrongBoxes, 5).join(QStringLiteral(", ")),
         10, false, 4);
  } else if (summary.answersRead) {
    line(QStringLiteral("No box was wrong at the first try, but for those that followed from an "
                        "earlier wrong answer."),
         10, false, 4);
  } else {
    line(QStringLiteral("The files do not say which boxes were wrong: add the learners' exports "
                        "of answers (ohmira --export-answers) to see them."),
         10, false, 4);
  }
  if (!summary.causes.empty())
    line(QStringLiteral("Most common causes: ") + Top(summary.causes, 5).join(QStringLiteral(", ")),
         10, false, 4);
  top += 20;
  for (const LearnerSummary& learner : summary.learners) {
    line(learner.learner, 12, true);
    line(QStringLiteral("Problems done: %1").arg(learner.problems), 10, false, 4);
    line(QStringLiteral("Right at the first try: ") + means(learner.firstTryMean), 10, false, 4);
    if (!learner.causes.empty())
      line(QStringLiteral("Top causes: ") + Top(learner.causes, 3).join(QStringLiteral(", ")), 10,
           false, 4);
    if (!learner.codes.empty()) {
      const QStringList codes(learner.codes.begin(), learner.codes.end());
      for (qsizetype i = 0; i < codes.size(); i += 6)
        line((i == 0 ? QStringLiteral("Problem codes: ") : QStringLiteral("    ")) +
                 codes.mid(i, 6).join(QStringLiteral(" ")),
             10, false, 4);
    }
    top += 12;
  }
  painter.end();
  return bytes;
}

}  // namespace ohmira
