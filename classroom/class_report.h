// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ohmira {

// One check as a learner's exported CSV holds it.
struct ReportCheck {
  QString learner;  // the file's learner column, else the file's name
  QString checkedAt;
  QString exercise;  // "series", "parallel", "series-parallel"
  QString problem;   // the problem's key
  QString problemCode;
  int attempt = 0;
  int right = 0;
  int boxes = 0;
  bool solutionSeen = false;
  QStringList diagnoses;   // as the file names them, one per wrong box; may be empty
  QStringList wrongBoxes;  // the boxes the learner got wrong, when the file says which
};

// The class's results from the learners' files. A file that is not such a CSV makes the whole
// reading fail, with `error` naming the file, the line and why.
struct ClassResults {
  std::vector<ReportCheck> checks;  // each check once, however many files held it
  int duplicates = 0;
};
bool ReadClassResults(const QStringList& files, ClassResults& results, QString& error);

// What the report says, per learner and for the class.
struct LearnerSummary {
  QString learner;
  int problems = 0;                        // problems checked at least once
  std::map<QString, double> firstTryMean;  // per exercise: mean share right at the first check
  std::map<QString, int> causes;           // from the diagnoses
  std::set<QString> codes;
};
struct ClassSummary {
  std::vector<LearnerSummary> learners;
  std::map<QString, int> causes;
  std::map<QString, int> firstTryWrongBoxes;  // box to count; empty when the files say nothing
  std::map<QString, double> firstTryMean;     // per exercise, the whole class
  int checks = 0;
};
ClassSummary SummariseClass(const ClassResults& results);

QByteArray ClassReportCsv(const ClassSummary& summary);
QByteArray ClassReportPdf(const ClassSummary& summary);

}  // namespace ohmira
