// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "classroom/hand_in_reader.h"
#include "classroom/hand_in_writer.h"
#include "engine/circuit.h"

namespace ohmira {
namespace {

constexpr char kHeader[] = "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen";
constexpr char kNewHeader[] =
    "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen,problem_code,learner,"
    "score_percent,diagnoses\r\n";
constexpr char kAnswersHeader[] =
    "checked_at,exercise,problem,attempt,box,typed,value,expected,right,diagnosis\r\n";

class ClassReportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static ClassSummary Read(const QStringList& files) {
    ClassResults results;
    QString error;
    EXPECT_TRUE(ReadClassResults(files, results, error)) << error.toStdString();
    return SummariseClass(results);
  }
  static const LearnerSummary* Learner(const ClassSummary& summary, const char* name) {
    for (const LearnerSummary& learner : summary.learners)
      if (learner.learner == QLatin1String(name)) return &learner;
    ADD_FAILURE() << "no learner " << name;
    return nullptr;
  }
  QTemporaryDir dir_;
};

// Three learners with retries: a problem counts once per learner, however often it was checked
// and however many files hold its checks; two learners' checks at the same moment stay two.
TEST_F(ClassReportTest, CountsProblemsAndLearnersNotChecks) {
  const QByteArray ada =
      QByteArray(kNewHeader) +
      // Two unchanged retries of one mistake, then right.
      "2026-01-05T10:00:00.000Z,series,1,1,9,13,69.2 %,0,41BY-3YNTS,Ada,69.2,"
      "misconception:worked-as-if-in-parallel;follows:RT\r\n"
      "2026-01-05T10:01:00.000Z,series,1,2,9,13,69.2 %,0,41BY-3YNTS,Ada,69.2,"
      "misconception:worked-as-if-in-parallel;follows:RT\r\n"
      "2026-01-05T10:02:00.000Z,series,1,3,13,13,100 %,0,41BY-3YNTS,Ada,100,\r\n"
      "2026-01-05T10:09:00.000Z,parallel,2,1,15,15,100 %,0,51HH-1FR4C,Ada,100,\r\n";
  const QString adaFile = Write("ada.csv", ada);
  const QString adaCopy = Write("ada (1).csv", ada);
  // Ben's first check has Ada's time, problem number and attempt to the millisecond.
  const QString benFile = Write(
      "ben.csv", QByteArray(kNewHeader) +
                     "2026-01-05T10:00:00.000Z,series,1,1,0,13,0 %,0,2C3D-4E5FG,Ben,0,"
                     "misconception:worked-as-if-in-parallel\r\n"
                     "2026-01-05T11:00:00.000Z,series,1,2,13,13,100 %,1,2C3D-4E5FG,Ben,100,\r\n"
                     "2026-01-06T09:00:00.000Z,series,2,1,5,13,38.5 %,0,3C3D-4E5FG,Ben,38.5,"
                     "misconception:worked-as-if-in-parallel;slip:comma\r\n"
                     "2026-01-07T09:00:00.000Z,parallel,3,1,14,15,93.3 %,0,4C3D-4E5FG,Ben,93.3,"
                     "misconception:no-such-cause\r\n");
  // Cy's export is an old one, with neither names nor codes, and CR line ends.
  const QString cyFile =
      Write("Cy.csv", QByteArray(kHeader) + "\r2026-01-08T08:00:00Z,series,7,1,13,13,100 %,0\r");
  // Ada's answers, with no name in them: hers by the checks they match, though her first one
  // matches Ben's too.
  const QString adaAnswers =
      Write("answers.csv", QByteArray(kAnswersHeader) +
                               "2026-01-05T10:00:00.000Z,series,1,1,RT,12,12,2000,0,"
                               "misconception:worked-as-if-in-parallel\r\n"
                               "2026-01-05T10:00:00.000Z,series,1,1,I,6,6,0.006,0,follows:RT\r\n"
                               "2026-01-05T10:00:00.000Z,series,1,1,V1,3,3,3,1,\r\n"
                               "2026-01-05T10:09:00.000Z,parallel,2,1,RT,10,10,10,1,\r\n");
  ClassResults results;
  QString error;
  ASSERT_TRUE(ReadClassResults({adaFile, adaAnswers, benFile, adaCopy, cyFile}, results, error))
      << error.toStdString();
  EXPECT_EQ(results.checks, 9);
  EXPECT_EQ(results.duplicates, 4);  // the copy of Ada's file; her answers add, never repeat
  const ClassSummary summary = SummariseClass(results);
  ASSERT_EQ(summary.learners.size(), 3u);
  EXPECT_EQ(summary.problems, 6);

  const LearnerSummary* first = Learner(summary, "Ada");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->problems, 2);
  EXPECT_EQ(first->firstTryRight, 1);
  EXPECT_EQ(first->finalRight, 2);
  EXPECT_EQ(first->retried, 1);
  EXPECT_EQ(first->retriedRight, 1);
  EXPECT_EQ(first->hints, -1);  // an export does not say
  EXPECT_EQ(first->firstDate, QStringLiteral("2026-01-05"));
  EXPECT_EQ(first->levels, QStringList{QStringLiteral("Classic")});
  // One mistake in three checks of one problem is one problem's.
  EXPECT_EQ(first->causes,
            (std::vector<std::pair<QString, int>>{
                {QStringLiteral("Series resistances worked as if in parallel"), 1}}));
  EXPECT_TRUE(first->needsHelp.isEmpty()) << first->needsHelp.join(u'|').toStdString();
  EXPECT_FALSE(first->skills.empty());  // her answers said which boxes were right

  const LearnerSummary* second = Learner(summary, "Ben");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->problems, 3);
  EXPECT_EQ(second->firstTryRight, 0);
  EXPECT_EQ(second->finalRight, 1);
  EXPECT_EQ(second->retriedRight, 1);
  EXPECT_EQ(second->solutionsSeen, 1);
  EXPECT_EQ(second->lastDate, QStringLiteral("2026-01-07"));
  // The same cause in two problems; a key the program does not know is no raw key.
  EXPECT_EQ(second->needsHelp.join(u'|').toStdString(),
            "Series resistances worked as if in parallel, in 2 problems");
  const auto& causes = second->causes;
  EXPECT_NE(std::find(causes.begin(), causes.end(), std::pair(QStringLiteral("Unknown cause"), 1)),
            causes.end());
  EXPECT_TRUE(second->skills.empty());

  const LearnerSummary* third = Learner(summary, "Cy");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->problems, 1);

  // The class's causes and boxes by learners, then problems.
  ASSERT_FALSE(summary.causes.empty());
  EXPECT_EQ(summary.causes.front().words,
            QStringLiteral("Series resistances worked as if in parallel"));
  EXPECT_EQ(summary.causes.front().learners, 2);
  EXPECT_EQ(summary.causes.front().problems, 3);
  ASSERT_EQ(summary.wrongBoxes.size(), 1u);  // I only followed from RT
  EXPECT_EQ(summary.wrongBoxes.front().words, QStringLiteral("series RT"));
  EXPECT_EQ(summary.wrongBoxes.front().learners, 1);

  const QByteArray csv = ClassReportCsv(summary);
  EXPECT_TRUE(csv.contains("\r\nAda,2,1,2,1,1,,0,2026-01-05,2026-01-05,Classic,69.2,100.0,,"))
      << csv.toStdString();
  EXPECT_TRUE(csv.contains("\r\nBen,3,0,1,1,1,,1,")) << csv.toStdString();
  EXPECT_TRUE(csv.contains("\r\nSeries resistances worked as if in parallel,3,2\r\n"))
      << csv.toStdString();
  EXPECT_FALSE(csv.contains("no-such-cause"));
  EXPECT_TRUE(ClassReportPdf(summary).startsWith("%PDF"));
}

// A hand-in as the File menu writes it: the assignment's table, hints and skills, and who needs
// help with which skill.
// A learner's export with own circuits' checks is read whole: their problems count, named by
// their circuit codes, with no exercise's first-try mean of their own.
TEST_F(ClassReportTest, ReadsOwnCircuitsChecks) {
  const QString ada = Write(
      "ada.csv", QByteArray(kNewHeader) +
                     "2026-01-05T10:00:00.000Z,series,1,1,13,13,100 %,0,41BY-3YNTS,Ada,100,\r\n"
                     "2026-01-05T10:05:00.000Z,own,2,1,10,12,83.3 %,0,C4B0R-Q7K2M-XW3,Ada,83.3,"
                     "misconception:worked-as-if-in-series\r\n"
                     "2026-01-05T10:07:00.000Z,own,2,2,12,12,100 %,0,C4B0R-Q7K2M-XW3,Ada,100,\r\n");
  const QString answers =
      Write("ada-answers.csv", QByteArray(kAnswersHeader) +
                                   "2026-01-05T10:05:00.000Z,own,2,1,0,3670,3670,,0,"
                                   "misconception:worked-as-if-in-series\r\n");
  const ClassSummary summary = Read({ada, answers});
  ASSERT_EQ(summary.learners.size(), 1u);
  EXPECT_EQ(summary.problems, 2);
  const LearnerSummary* learner = Learner(summary, "Ada");
  ASSERT_NE(learner, nullptr);
  EXPECT_EQ(learner->problems, 2);
  EXPECT_EQ(learner->firstTryRight, 1);
  EXPECT_EQ(learner->finalRight, 2);
  EXPECT_EQ(learner->retried, 1);
}

TEST_F(ClassReportTest, ReadsAHandIn) {
  QByteArray handIn = QByteArray(kHandInHeader);
  const auto quantities = Quantities(Circuit::Series);
  const auto rows = [&](int position, const char* time, const char* tryName, bool rtRight,
                        int hints, int solution) {
    const int right = static_cast<int>(quantities.size()) - (rtRight ? 0 : 2);
    for (std::size_t b = 0; b < quantities.size(); ++b) {
      const bool wrong = !rtRight && b < 2;
      handIn += "1,Dee\nDoe,AB12-CDEF," + QByteArray::number(position) + ",CODE-" +
                QByteArray::number(position) + ",series,standard," + tryName + "," + time + "," +
                QByteArray::number(right) + "," + QByteArray::number(quantities.size()) + "," +
                QByteArray::number(hints) + "," + QByteArray::number(solution) + ",95," +
                QByteArray(quantities[b].symbol.data(),
                           static_cast<qsizetype>(quantities[b].symbol.size())) +
                ",1," + (wrong ? "0," : "1,") +
                (!wrong   ? ""
                 : b == 0 ? "misconception:worked-as-if-in-parallel"
                          : "follows:RT") +
                "\r\n";
    }
  };
  rows(1, "2026-02-01T09:00:00.000Z", "first", false, 2, 0);
  rows(1, "2026-02-01T09:03:00.000Z", "final", true, 3, 1);
  rows(2, "2026-02-01T09:10:00.000Z", "first", false, 0, 0);
  rows(3, "2026-02-02T09:20:00.000Z", "first", false, 0, 0);
  // The name's line break is part of its quoted field.
  handIn.replace("1,Dee\nDoe,", "1,\"Dee\nDoe\",");
  const ClassSummary summary = Read({Write("dee.csv", handIn)});
  ASSERT_EQ(summary.learners.size(), 1u);
  const LearnerSummary& dee = summary.learners.front();
  EXPECT_EQ(dee.learner, QStringLiteral("Dee Doe"));  // one line on the page
  EXPECT_EQ(dee.problems, 3);
  EXPECT_EQ(dee.hints, 3);
  EXPECT_EQ(dee.solutionsSeen, 1);
  EXPECT_EQ(dee.levels, QStringList{QStringLiteral("Standard")});
  EXPECT_EQ(dee.needsHelp.join(u'|').toStdString(),
            "total resistance in series: still Practising after 3 problems|"
            "Series resistances worked as if in parallel, in 3 problems");
  ASSERT_EQ(summary.assignments.size(), 1u);
  const AssignmentTable& table = summary.assignments.front();
  EXPECT_EQ(table.code, QStringLiteral("AB12-CDEF"));
  EXPECT_EQ(table.problems, 3);
  ASSERT_EQ(table.rows.size(), 1u);
  const auto& cell = table.rows.front().second.at(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->firstRight, 11);
  EXPECT_EQ(cell->finalRight, 13);
  EXPECT_EQ(cell->hints, 3);
  const QByteArray csv = ClassReportCsv(summary);
  EXPECT_TRUE(csv.contains("\r\nAB12-CDEF,Dee Doe,1,11/13,13/13,3,1\r\n")) << csv.toStdString();
  // A check's rows belong together wherever they stand: the rows by box, every check's rows
  // apart, say the same.
  QByteArray backwards = handIn.left(handIn.indexOf('\n') + 1);
  QList<QByteArray> rowsOnly = handIn.mid(backwards.size()).split('\r');
  std::stable_sort(rowsOnly.begin(), rowsOnly.end(), [](const QByteArray& a, const QByteArray& b) {
    return a.mid(a.indexOf(",95,")) > b.mid(b.indexOf(",95,"));
  });
  backwards += rowsOnly.join('\r');
  ClassResults again;
  QString error;
  ASSERT_TRUE(ReadClassResults({Write("backwards.csv", backwards)}, again, error))
      << error.toStdString();
  EXPECT_EQ(again.duplicates, 0);
  EXPECT_EQ(ClassReportCsv(SummariseClass(again)), csv);
  EXPECT_TRUE(csv.contains("\r\nseries RT,3,1\r\n")) << csv.toStdString();
}

// The hand-in as File, "Hand In..." writes it reads back as it was handed in.
TEST_F(ClassReportTest, ReadsAHandInAsItsWriterWritesIt) {
  HandIn handIn;
  handIn.learner = "Eve, \"the\" learner";
  handIn.assignment = "A1B2-C3D4E";
  const auto quantities = Quantities(Circuit::Parallel);
  for (const bool final : {false, true}) {
    HandedCheck check;
    check.position = 2;
    check.problemCode = "51HH-1FR4C";
    check.exercise = Circuit::Parallel;
    check.level = Level::Classic;  // as its code says
    check.final = final;
    check.checkedAt = final ? "2026-03-02T10:05:00.000Z" : "2026-03-02T10:00:00.000Z";
    check.boxes = static_cast<int>(quantities.size());
    check.right = final ? check.boxes : check.boxes - 1;
    check.hints = final ? 2 : 0;
    check.solutionSeen = final;
    if (final) check.seconds = 300;
    for (std::size_t b = 0; b < quantities.size(); ++b)
      check.answers.push_back({std::string(quantities[b].symbol), "=1,5", final || b > 0,
                               final || b > 0 ? "" : "slip:comma"});
    handIn.checks.push_back(check);
  }
  // Her export of checks beside it tells the same two checks: one problem still.
  const QString exported = Write(
      "eve-progress.csv", QByteArray(kNewHeader) +
                              "2026-03-02T10:00:00.000Z,parallel,4,1,14,15,93.3 %,0,51HH-1FR4C,"
                              "\"Eve, \"\"the\"\" learner\",93.3,slip:comma\r\n"
                              "2026-03-02T10:05:00.000Z,parallel,4,2,15,15,100 %,1,51HH-1FR4C,"
                              "\"Eve, \"\"the\"\" learner\",100,\r\n");
  ClassResults results;
  QString error;
  ASSERT_TRUE(ReadClassResults({exported, Write("eve.csv", HandInCsv(handIn))}, results, error))
      << error.toStdString();
  EXPECT_EQ(results.checks, 2);
  EXPECT_EQ(results.duplicates, 0);
  const ClassSummary summary = SummariseClass(results);
  ASSERT_EQ(summary.learners.size(), 1u);
  const LearnerSummary& eve = summary.learners.front();
  EXPECT_EQ(eve.learner, QStringLiteral("Eve, \"the\" learner"));
  EXPECT_EQ(eve.problems, 1);
  EXPECT_EQ(eve.retriedRight, 1);
  EXPECT_EQ(eve.hints, 2);
  EXPECT_EQ(eve.solutionsSeen, 1);
  EXPECT_EQ(eve.levels, QStringList{QStringLiteral("Classic")});
  EXPECT_EQ(eve.causes,
            (std::vector<std::pair<QString, int>>{{QStringLiteral("A comma in the number"), 1}}));
  ASSERT_EQ(summary.assignments.size(), 1u);
  EXPECT_EQ(summary.assignments.front().code, QStringLiteral("A1B2-C3D4E"));
  ASSERT_EQ(summary.assignments.front().problems, 2);
  EXPECT_FALSE(summary.assignments.front().rows.front().second[0]);
  ASSERT_TRUE(summary.assignments.front().rows.front().second[1]);
  EXPECT_EQ(summary.assignments.front().rows.front().second[1]->finalRight,
            static_cast<int>(quantities.size()));
}

// A name the writers guarded against formulas reads back as the learner gave it: one learner in
// her export and her hand-in, shown without the guard and guarded once in the report's CSV.
TEST_F(ClassReportTest, GuardedNamesReadBackAsGiven) {
  HandIn handIn;
  handIn.learner = "@Ann";
  handIn.assignment = "A1B2-C3D4E";
  HandedCheck check;
  check.problemCode = "51HH-1FR4C";
  check.exercise = Circuit::Parallel;
  check.checkedAt = "2026-03-02T10:00:00.000Z";
  check.boxes = 1;
  check.right = 1;
  check.answers.push_back({"RT", "-5", true, ""});
  handIn.checks.push_back(check);
  const QString exported =
      Write("ann-progress.csv", QByteArray(kNewHeader) +
                                    "2026-03-04T10:00:00.000Z,series,7,1,13,13,100 %,0,,'@Ann,"
                                    "100,\r\n");
  const QByteArray written = HandInCsv(handIn);
  ASSERT_TRUE(written.contains(",'@Ann,")) << written.toStdString();
  const ClassSummary summary = Read({exported, Write("ann.csv", written)});
  ASSERT_EQ(summary.learners.size(), 1u);
  EXPECT_EQ(summary.learners.front().learner, QStringLiteral("@Ann"));
  EXPECT_EQ(summary.learners.front().problems, 2);
  const QByteArray csv = ClassReportCsv(summary);
  EXPECT_TRUE(csv.contains("\r\n'@Ann,2,")) << csv.toStdString();
  EXPECT_TRUE(csv.contains(",'@Ann,1,")) << csv.toStdString();  // the assignment's table
}

// What the learners' files hold goes into the report's CSV as text, never as a formula, and a
// name is bounded in characters, however many bytes they take.
TEST_F(ClassReportTest, NamesFromTheFilesAreBoundedTextNoFormulas) {
  QByteArray emoji;
  for (int i = 0; i < 100; ++i) emoji += "\xF0\x9F\x98\x80";
  const QString hostile =
      Write("hostile.csv", QByteArray(kHeader) +
                               ",learner,diagnoses\r\n"
                               "2026-01-05T10:00:00Z,series,k-1,1,9,13,69.2 %,0,"
                               "\"=HYPERLINK(\"\"x\"\")\",@SUM(A1)\r\n"
                               "2026-01-05T10:00:00Z,series,k-1,1,9,13,69.2 %,0," +
                               emoji + ",\r\n");
  const ClassSummary summary = Read({hostile});
  ASSERT_EQ(summary.learners.size(), 2u);
  EXPECT_EQ(summary.learners[1].learner.toUcs4().size(), kMaxReportName);
  const QByteArray csv = ClassReportCsv(summary);
  EXPECT_TRUE(csv.contains("\r\n\"'=HYPERLINK(\"\"x\"\")\",")) << csv.toStdString();
  EXPECT_TRUE(csv.contains("Unknown cause (1 problem)")) << csv.toStdString();
}

// A file as other programs write it: a byte-order mark before the header, a quote inside a cell
// that is not quoted (taken as it is), line breaks inside a quoted cell (counted for the lines
// told later), and a carriage return on its own inside a quoted cell (kept: outside quotes it
// ends a line, as in a file with carriage returns for line ends).
TEST_F(ClassReportTest, ReadsTheCellsAsTheyWereWritten) {
  const QByteArray rows = QByteArray(kHeader) +
                          ",learner\r\n"
                          "2026-01-05T10:00:00Z,series,k-1,1,9,13,69.2 %,0,Ada \"Ace\" Byron\r\n"
                          "2026-01-05T10:01:00Z,series,k-2,1,9,13,69.2 %,0,\"Cy\nDee\r\nEve\"\r\n"
                          "2026-01-05T10:02:00Z,series,k-3,1,9,13,69.2 %,0,\"Fay\rGus\"\n";
  for (const bool mark : {false, true}) {
    SCOPED_TRACE(mark ? "with a byte-order mark" : "without");
    const QString path =
        Write("other.csv", (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + rows);
    ClassResults results;
    QString error;
    ASSERT_TRUE(ReadClassResults({path}, results, error)) << error.toStdString();
    ASSERT_EQ(results.checks, 3);
    QStringList names;
    for (const ReportLearner& learner : results.learners) names << learner.name;
    names.sort();
    // A name's line breaks are read whole and kept as a space, for the page.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ada \"Ace\" Byron"), QStringLiteral("Cy Dee Eve"),
                                  QStringLiteral("Fay Gus")}));
  }
  // The quoted cells' three line breaks count, a carriage return on its own as one too: the short
  // record after them is on line 8.
  const QString path = Write("short.csv", rows + "2026-01-07,series,x-2,1\n");
  ClassResults results;
  QString error;
  EXPECT_FALSE(ReadClassResults({path}, results, error));
  EXPECT_TRUE(error.contains(QStringLiteral("line 8: it has 4 fields"))) << error.toStdString();
}

TEST_F(ClassReportTest, AHostileFileIsNamedWithItsLineAndWhy) {
  const QByteArray good =
      QByteArray(kHeader) + "\n2026-01-06T08:00:00Z,series,x-1,1,13,13,100 %,0\n";
  const QString valid = Write("valid.csv", good);
  QFile huge(dir_.filePath(QStringLiteral("huge.csv")));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(qint64{1} << 30));  // a gigabyte, sparse
  huge.close();
  const QByteArray handIn = QByteArray(kHandInHeader);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* says;
  } cases[] = {
      {"other.csv", "name,mark\nAda,7\n", "line 1: it has no checked_at column"},
      {"quote.csv", good + "2026-01-07,series,\"x-2,1,13,13,100 %,0\n",
       "line 3: a quote is opened"},
      {"stray.csv", good + "2026-01-07,series,\"x-2\"x,1,13,13,100 %,0\n",
       "line 3: something follows"},
      {"short.csv", good + "2026-01-07,series,x-2,1\n", "line 3: it has 4 fields"},
      {"cr.csv", QByteArray(good).replace('\n', '\r') + "2026-01-07,series,x-2,1\r",
       "line 3: it has 4 fields"},
      {"binary.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary"},
      {"latin1.csv", QByteArray(kHeader) + "\n2026,series,caf\xE9,1,1,1,1,0\n", "UTF-8"},
      {"counts.csv", QByteArray(kHeader) + "\n2026,series,x,1,14,13,100 %,0\n",
       "line 2: right and boxes"},
      {"exercise.csv", QByteArray(kHeader) + "\n2026,lad\x1B[2Jder,x,1,1,13,1 %,0\n",
       "line 2: \"lad\\x1B[2Jder\" is no exercise"},
      {"attempt.csv", QByteArray(kHeader) + "\n2026,series,x,0,1,13,1 %,0\n",
       "line 2: the attempt"},
      {"empty.csv", "", "empty"},
      {"newer.csv", handIn + "2,Ada,A,1,C,series,classic,first,t,1,1,0,0,1,RT,1,1,\r\n",
       "line 2: it is a hand-in of a later version"},
      {"try.csv", handIn + "1,Ada,A,1,C,series,classic,second,t,1,1,0,0,1,RT,1,1,\r\n",
       "line 2: the try"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const QString path = Write(row.name, row.bytes);
    ClassResults results;
    QString error;
    EXPECT_FALSE(ReadClassResults({valid, path}, results, error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLatin1(row.says))) << error.toStdString();
  }
  ClassResults results;
  QString error;
  EXPECT_FALSE(ReadClassResults({valid, huge.fileName()}, results, error));
  EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
  EXPECT_FALSE(ReadClassResults({valid, dir_.path()}, results, error));
  EXPECT_TRUE(error.contains(QStringLiteral("not a file"))) << error.toStdString();
}

}  // namespace
}  // namespace ohmira
