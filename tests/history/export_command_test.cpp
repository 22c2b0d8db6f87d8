// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `ohmira --export-progress FILE`, run as a teacher would: without a display, on the history in
// the data folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "history/progress_store.h"

namespace ohmira {
namespace {

constexpr char kHeader[] =
    "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen\r\n";

struct Outcome {
  int status = -1;
  QByteArray out, err;
};

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    history_ = dir_.filePath(QStringLiteral("data/Ohmira/progress.sqlite"));
  }
  void Seed(int checks) {
    ProgressStore store;
    ASSERT_TRUE(store.Open(history_));
    for (int i = 0; i < checks; ++i) {
      CheckRecord check;
      check.circuit = Circuit::Parallel;
      check.problemKey = "k";
      check.boxes = {{"1", 1, true}};
      check.right = 1;
      check.boxCount = 1;
      check.score = "100 %";
      ASSERT_TRUE(store.Record(check, QDateTime::currentDateTimeUtc()));
    }
  }
  // Runs the program with no display of any kind, `stdoutFile` taking its output when given.
  Outcome Export(const QStringList& arguments, const QString& stdoutFile = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(env);
    if (!stdoutFile.isEmpty()) program.setStandardOutputFile(stdoutFile);
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    Outcome run;
    if (!program.waitForFinished(30000)) return run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = program.readAllStandardError();
    return run;
  }

  QTemporaryDir dir_;
  QString history_;
};

TEST_F(ExportCommandTest, WritesEveryCheckToStandardOutputOrAFile) {
  Seed(3);
  const Outcome toStdout = Export({QStringLiteral("--export-progress"), QStringLiteral("-")});
  ASSERT_EQ(toStdout.status, 0) << toStdout.err.toStdString();
  EXPECT_TRUE(toStdout.out.startsWith(kHeader));
  EXPECT_EQ(toStdout.out.count("\r\n"), 4);
  EXPECT_EQ(toStdout.out.count(",parallel,1,"), 3);
  EXPECT_TRUE(toStdout.err.isEmpty()) << toStdout.err.toStdString();

  const QString file = dir_.filePath(QStringLiteral("out.csv"));
  const Outcome toFile = Export({QStringLiteral("--export-progress"), file});
  ASSERT_EQ(toFile.status, 0) << toFile.err.toStdString();
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), toStdout.out);
}

TEST_F(ExportCommandTest, EmptyHistoryGivesTheHeaderAlone) {
  const Outcome run = Export({QStringLiteral("--export-progress"), QStringLiteral("-")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, kHeader);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("data")))) << "an export made a file";
}

TEST_F(ExportCommandTest, FailuresExitWithAStatusAndOneLine) {
  Seed(1);
  ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("a-folder"))));
  struct Case {
    const char* name;
    QStringList arguments;
    QString stdoutFile;
    int status;
  };
  const Case cases[] = {
      {"folder that is not there",
       {QStringLiteral("--export-progress"), dir_.filePath(QStringLiteral("no/such/x.csv"))},
       {},
       1},
      {"a folder as the file",
       {QStringLiteral("--export-progress"), dir_.filePath(QStringLiteral("a-folder"))},
       {},
       1},
      {"standard output full",
       {QStringLiteral("--export-progress"), QStringLiteral("-")},
       QStringLiteral("/dev/full"),
       1},
      {"no file named", {QStringLiteral("--export-progress")}, {}, 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Outcome run = Export(row.arguments, row.stdoutFile);
    EXPECT_EQ(run.status, row.status) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("ohmira: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
}

TEST_F(ExportCommandTest, NewerHistoryIsNotExported) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(history_).absolutePath()));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("n"));
    db.setDatabaseName(history_);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER)")));
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO schema_version VALUES (2)")));
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("n"));
  const Outcome run = Export({QStringLiteral("--export-progress"), QStringLiteral("-")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains("newer")) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

}  // namespace
}  // namespace ohmira
