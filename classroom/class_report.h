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
  QStringList diagnoses;  // the causes of the check in words, each once; may be empty
};

// One wrong box of a first try, as a learner's export of answers holds it: a box that followed
// from the learner's earlier answers is no such box.
struct ReportWrongBox {
  QString checkedAt;
  QString exercise;
  QString problem;
  QString box;  // "RT", "VR3"
};

// The class's results from the learners' files. A file that is not such a CSV makes the whole
// reading fail, with `error` naming the file, the line and why.
// The learners' files are their exports of checks (ohmira --export-progress) and, when the
// teacher has them, of answers (ohmira --export-answers), which say which boxes were wrong.
struct ClassResults {
  std::vector<ReportCheck> checks;         // each check once, however many files held it
  std::vector<ReportWrongBox> wrongBoxes;  // each box once
  bool answersRead = false;                // some file was an export of answers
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
  // "series RT" to its count of first tries; empty when no file says which boxes were wrong
  std::map<QString, int> firstTryWrongBoxes;
  bool answersRead = false;
  std::map<QString, double> firstTryMean;  // per exercise, the whole class
  int checks = 0;
};
ClassSummary SummariseClass(const ClassResults& results);

QByteArray ClassReportCsv(const ClassSummary& summary);
QByteArray ClassReportPdf(const ClassSummary& summary);

}  // namespace ohmira
