// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/own_check.h"
#include "engine/own_circuit_code.h"
#include "engine/practice_plan.h"
#include "numtext/number_text.h"
#include "tests/history/tmpfs.h"

namespace ohmira {
namespace {

using namespace std::string_literals;

const QDateTime kStart(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);

CheckRecord Check(Circuit circuit, const std::string& key, const std::vector<bool>& rights,
                  const std::string& score = "score") {
  CheckRecord check;
  check.circuit = circuit;
  check.problemKey = key;
  check.problem = {115, 1000, 2200, 3300, 4700, 0};
  for (bool right : rights) {
    check.boxes.push_back({right ? "1" : "2", right ? 1.0 : 2.0, right});
    check.right += right ? 1 : 0;
  }
  check.boxCount = static_cast<int>(rights.size());
  check.score = score;
  return check;
}

// A store that keeps every notice it gives.
QString KeyTextForTest(Circuit circuit) {
  return QString::fromLatin1(CircuitKey(circuit).data(),
                             static_cast<qsizetype>(CircuitKey(circuit).size()));
}

struct NotedStore {
  std::vector<QString> notices;
  ProgressStore store{[this](const QString& line) { notices.push_back(line); }};
};

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The entries of `folder` whose names start with `prefix`.
QStringList Named(const QString& folder, const QString& prefix) {
  return QDir(folder).entryList(
      {prefix + QLatin1Char('*')},
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

using testing::Tmpfs;

class ProgressStoreTest : public ::testing::Test {
 protected:
  QString Path(const QString& name = QStringLiteral("progress.sqlite")) const {
    return dir_.filePath(name);
  }
  QTemporaryDir dir_;
};

TEST_F(ProgressStoreTest, ChecksAndAttemptsSurviveReopening) {
  const std::string megabyte(1 << 20, 'x');
  const std::string withNul = "3\0k"s;
  const std::string notUtf8 = "\xff\xfe\x80 1k";
  const std::string sql = "1'); DROP TABLE checks; --";
  CheckRecord first = Check(Circuit::Series, "run-a-1", {true, false, true, false});
  first.boxes[0].typed = megabyte;
  first.boxes[1].typed = withNul;
  first.boxes[2].typed = notUtf8;
  first.boxes[3].typed = sql;
  first.boxes[1].read = std::numeric_limits<double>::infinity();
  first.boxes[3].read = -1.5e300;
  first.score = "2 right out of 4";
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()));
    ASSERT_TRUE(store.Record(first, kStart));
    CheckRecord again = Check(Circuit::Series, "run-a-1", {true, true, true, true});
    again.solutionSeen = true;
    ASSERT_TRUE(store.Record(again, kStart.addSecs(1)));
    ASSERT_TRUE(store.Record(Check(Circuit::Parallel, "run-a-2", {false}), kStart.addSecs(2)));
  }
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  // Numbering goes on across runs: a new problem is the next one, an old key the next attempt.
  ASSERT_TRUE(store.Record(Check(Circuit::SeriesParallel, "run-b-1", {true}), kStart.addSecs(3)));
  ASSERT_TRUE(store.Record(Check(Circuit::Series, "run-a-1", {true}), kStart.addSecs(4)));

  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 5u);
  struct Expected {
    Circuit circuit;
    int problem, attempt, right, boxes;
    bool seen;
  };
  const Expected expected[] = {{Circuit::Series, 1, 1, 2, 4, false},
                               {Circuit::Series, 1, 2, 4, 4, true},
                               {Circuit::Parallel, 2, 1, 0, 1, false},
                               {Circuit::SeriesParallel, 3, 1, 1, 1, false},
                               {Circuit::Series, 1, 3, 1, 1, false}};
  for (std::size_t i = 0; i < checks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(checks[i].circuit, expected[i].circuit);
    EXPECT_EQ(checks[i].problem, expected[i].problem);
    EXPECT_EQ(checks[i].attempt, expected[i].attempt);
    EXPECT_EQ(checks[i].right, expected[i].right);
    EXPECT_EQ(checks[i].boxes, expected[i].boxes);
    EXPECT_EQ(checks[i].solutionSeen, expected[i].seen);
    EXPECT_EQ(checks[i].checkedAt, kStart.addSecs(static_cast<int>(i)));
  }
  EXPECT_EQ(checks[0].score, "2 right out of 4");

  const std::vector<CheckedBox> boxes = store.Boxes(checks[0].id);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].typed, megabyte);
  EXPECT_EQ(boxes[1].typed, withNul);
  EXPECT_EQ(boxes[2].typed, notUtf8);
  EXPECT_EQ(boxes[3].typed, sql);
  EXPECT_TRUE(std::isinf(boxes[1].read) && boxes[1].read > 0);
  EXPECT_EQ(boxes[3].read, -1.5e300);
  EXPECT_EQ((std::vector<bool>{boxes[0].right, boxes[1].right, boxes[2].right, boxes[3].right}),
            (std::vector<bool>{true, false, true, false}));
}

// One check of a history: the exercise, the problem's key, and each box right or wrong.
struct Entry {
  Circuit circuit;
  std::string key;
  std::vector<bool> rights;
};

struct FiguresCase {
  const char* name;
  std::vector<Entry> history;
  std::vector<ExerciseFigures> exercises;
  std::vector<WeakSpot> weakSpots;
};

std::vector<Entry> Repeat(Circuit circuit, const std::string& prefix, int count,
                          const std::vector<bool>& rights) {
  std::vector<Entry> entries;
  for (int i = 0; i < count; ++i) entries.push_back({circuit, prefix + std::to_string(i), rights});
  return entries;
}

std::vector<Entry> Join(std::vector<std::vector<Entry>> parts) {
  std::vector<Entry> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

constexpr bool T = true, F = false;
constexpr Circuit S = Circuit::Series, P = Circuit::Parallel, SP = Circuit::SeriesParallel;

const FiguresCase kFiguresCases[] = {
    {"Empty", {}, {}, {}},
    {"OnlyFirstTriesCount",
     {{S, "a", {F, F, T, T}},
      {S, "a", {T, T, T, T}},
      {S, "b", {T, T, T, F}},
      {S, "b", {T, T, T, T}}},
     {{S, 2, 0.625, 0.625, 0.75}},
     {}},
    {"LastTenAndBest",
     Join({Repeat(S, "hi", 2, {T, T, T, T}), Repeat(S, "lo", 10, {T, F, F, F})}),
     {{S, 12, 4.5 / 12, 0.25, 1.0}},
     // Equal rates and tries come in box order.
     {{S, 1, 2, 12}, {S, 2, 2, 12}, {S, 3, 2, 12}, {S, 0, 12, 12}}},
    {"WeakSpotsRankedAndCapped",
     Join({// Wrong every time, but two tries are too few to count.
           Repeat(S, "s", 2, {F}),
           {{P, "p1", {T, F, T, T, T, T, F}},
            {P, "p2", {T, F, F, T, F, T, T}},
            {P, "p3", {T, F, F, F, T, T, T}},
            {P, "p4", {T, F, F, F, F, F, T}},
            // A retry is no first try.
            {P, "p4", {F, F, F, F, F, F, F}}},
           Repeat(SP, "c", 6, {F, T})}),
     {{S, 2, 0, 0, 0}, {P, 4, 15.0 / 28, 15.0 / 28, 5.0 / 7}, {SP, 6, 0.5, 0.5, 0.5}},
     // Two never right: the more tried first; then 1 in 4; then 2 in 4 twice, in box order.
     {{SP, 0, 0, 6}, {P, 1, 0, 4}, {P, 2, 1, 4}, {P, 3, 2, 4}, {P, 4, 2, 4}}},
};

class FiguresTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(FiguresTest, FromFirstTries) {
  const FiguresCase& row = GetParam();
  QTemporaryDir dir;
  ProgressStore store;
  ASSERT_TRUE(store.Open(dir.filePath(QStringLiteral("progress.sqlite"))));
  int second = 0;
  for (const Entry& entry : row.history)
    ASSERT_TRUE(
        store.Record(Check(entry.circuit, entry.key, entry.rights), kStart.addSecs(second++)));

  const ProgressFigures figures = store.Figures();
  EXPECT_EQ(figures.checks, static_cast<int>(row.history.size()));
  EXPECT_EQ(figures.Empty(), row.history.empty());
  ASSERT_EQ(figures.exercises.size(), row.exercises.size());
  for (std::size_t i = 0; i < row.exercises.size(); ++i) {
    SCOPED_TRACE(i);
    const ExerciseFigures& got = figures.exercises[i];
    const ExerciseFigures& want = row.exercises[i];
    EXPECT_EQ(got.circuit, want.circuit);
    EXPECT_EQ(got.problemsDone, want.problemsDone);
    EXPECT_NEAR(got.meanFirstTry, want.meanFirstTry, 1e-12);
    EXPECT_NEAR(got.meanLastTenFirstTries, want.meanLastTenFirstTries, 1e-12);
    EXPECT_NEAR(got.bestFirstTry, want.bestFirstTry, 1e-12);
  }
  ASSERT_EQ(figures.weakSpots.size(), row.weakSpots.size());
  for (std::size_t i = 0; i < row.weakSpots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(figures.weakSpots[i].circuit, row.weakSpots[i].circuit);
    EXPECT_EQ(figures.weakSpots[i].markingIndex, row.weakSpots[i].markingIndex);
    EXPECT_EQ(figures.weakSpots[i].right, row.weakSpots[i].right);
    EXPECT_EQ(figures.weakSpots[i].tries, row.weakSpots[i].tries);
  }
  // The chart's points: one per problem, oldest first.
  std::size_t problems = 0;
  for (const ExerciseFigures& exercise : row.exercises)
    problems += static_cast<std::size_t>(exercise.problemsDone);
  ASSERT_EQ(figures.firstTries.size(), problems);
  for (std::size_t i = 1; i < figures.firstTries.size(); ++i)
    EXPECT_LT(figures.firstTries[i - 1].checkedAt, figures.firstTries[i].checkedAt);
}

INSTANTIATE_TEST_SUITE_P(Histories, FiguresTest, ::testing::ValuesIn(kFiguresCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ProgressStoreTest, CsvQuotesWhatNeedsIt) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  EXPECT_EQ(store.Learner(), QString());
  ASSERT_TRUE(store.SetLearner(QStringLiteral("Ana \"Bo\", 10b")));
  const char* scores[] = {"8 of 13", "1,5 %", "say \"hi\"", "two\r\nlines"};
  const char* codes[] = {"", "S-7KQ2", "", "P,1"};
  const Circuit circuits[] = {S, P, SP, S};
  for (int i = 0; i < 4; ++i) {
    CheckRecord check = Check(circuits[i], "k" + std::to_string(i % 3), {T, F}, scores[i]);
    check.solutionSeen = i == 1;
    check.problemCode = codes[i];
    ASSERT_TRUE(store.Record(check, kStart.addSecs(i)));
  }
  EXPECT_EQ(store.Learner(), QStringLiteral("Ana \"Bo\", 10b"));
  EXPECT_EQ(store.Checks().at(1).problemCode, "S-7KQ2");
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(store.WriteCsv(out));
  EXPECT_EQ(
      out.data().toStdString(),
      "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen,problem_code,"
      "learner,score_percent,diagnoses\r\n"
      "2026-01-02T03:04:05.006Z,series,1,1,1,2,8 of 13,0,,\"Ana \"\"Bo\"\", 10b\",50.0,\r\n"
      "2026-01-02T03:04:06.006Z,parallel,2,1,1,2,\"1,5 %\",1,S-7KQ2,\"Ana \"\"Bo\"\", "
      "10b\",50.0,\r\n"
      "2026-01-02T03:04:07.006Z,series-parallel,3,1,1,2,\"say \"\"hi\"\"\",0,,\"Ana \"\"Bo\"\", "
      "10b\",50.0,\r\n"
      "2026-01-02T03:04:08.006Z,series,1,2,1,2,\"two\r\nlines\",0,\"P,1\",\"Ana \"\"Bo\"\", "
      "10b\",50.0,\r\n");

  QFile full(QStringLiteral("/dev/full"));
  ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  EXPECT_FALSE(store.WriteCsv(full));
}

TEST_F(ProgressStoreTest, FolderThatCannotBeMadeTurnsTheHistoryOff) {
  WriteBytes(Path(QStringLiteral("data")), "a file, not a folder");
  NotedStore noted;
  EXPECT_FALSE(noted.store.Open(Path(QStringLiteral("data/Ohmira/progress.sqlite"))));
  EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Off);
  ASSERT_EQ(noted.notices.size(), 1u);
  EXPECT_FALSE(noted.notices[0].contains(QLatin1Char('\n')));
  EXPECT_EQ(noted.store.OffReason(), noted.notices[0]);
  EXPECT_FALSE(noted.store.Record(Check(S, "k", {T}), kStart));
  EXPECT_EQ(noted.notices.size(), 1u) << "an off history says so once";
}

TEST_F(ProgressStoreTest, ReadOnlyFolderTurnsTheHistoryOff) {
  const QString folder = Path(QStringLiteral("readonly"));
  std::optional<Tmpfs> readOnly;
  if (geteuid() == 0) {
    readOnly.emplace(folder, "ro,size=64k");
    if (!readOnly->Mounted()) GTEST_SKIP() << "root, but this machine lets no tmpfs be mounted";
  } else {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
  }
  NotedStore noted;
  EXPECT_FALSE(noted.store.Open(folder + QStringLiteral("/progress.sqlite")));
  EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Off);
  EXPECT_EQ(noted.notices.size(), 1u);
  if (geteuid() != 0) chmod(folder.toLocal8Bit().constData(), 0755);
}

// A history that holds checks, closed: the path of its file.
void MakeHistory(const QString& path, int checks) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(path));
  for (int i = 0; i < checks; ++i)
    ASSERT_TRUE(store.Record(Check(S, "k" + std::to_string(i), {T, F}), kStart.addSecs(i)));
}

struct DamageCase {
  const char* name;
  std::function<void(const QString& path)> damage;
};

const DamageCase kDamageCases[] = {
    {"NotADatabase", [](const QString& path) { WriteBytes(path, QByteArray(5000, 'z')); }},
    {"Truncated",
     [](const QString& path) {
       MakeHistory(path, 300);
       QFile file(path);
       ASSERT_TRUE(file.resize(file.size() / 2));
     }},
    {"PagesOverwritten",
     [](const QString& path) {
       MakeHistory(path, 300);
       QFile file(path);
       ASSERT_TRUE(file.open(QIODevice::ReadWrite));
       file.seek(4096 * 2);
       file.write(QByteArray(4096 * 3, '\x5a'));
     }},
    {"AnotherProgramsDatabase",
     [](const QString& path) {
       {
         QSqlDatabase db =
             QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("x"));
         db.setDatabaseName(path);
         ASSERT_TRUE(db.open());
         QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)"));
         db.close();
       }
       QSqlDatabase::removeDatabase(QStringLiteral("x"));
     }},
    {"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"Fifo",
     [](const QString& path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0644), 0); }},
    {"SymlinkToFifo",
     [](const QString& path) {
       const QString fifo = path + QStringLiteral(".target");
       ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
       ASSERT_TRUE(QFile::link(fifo, path));
     }},
    {"DanglingSymlink",
     [](const QString& path) { ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path)); }},
};

class DamagedHistoryTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHistoryTest, IsMovedAsideAndANewOneStarted) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
  GetParam().damage(path);
  if (::testing::Test::HasFatalFailure()) return;
  // The log beside a damaged file goes with it, as it came (its index, which SQLite rebuilds
  // from the log, goes too).
  const bool withLog = QFileInfo(path).isFile() && !QFileInfo(path + "-wal").exists();
  if (withLog) {
    WriteBytes(path + "-wal", "the log");
    WriteBytes(path + "-shm", "the index");
  }
  NotedStore noted;
  ASSERT_TRUE(noted.store.Open(path));
  ASSERT_EQ(noted.notices.size(), 1u);
  EXPECT_TRUE(noted.notices[0].contains(QStringLiteral("damaged-")))
      << noted.notices[0].toStdString();

  const QStringList aside = Named(dir.path(), QStringLiteral("progress.sqlite.damaged-"));
  ASSERT_FALSE(aside.isEmpty());
  EXPECT_TRUE(noted.notices[0].contains(aside[0]));
  if (withLog) {
    EXPECT_EQ(aside, (QStringList{aside[0], aside[0] + "-shm", aside[0] + "-wal"}));
    EXPECT_EQ(FileBytes(dir.filePath(aside[0] + "-wal")), "the log");
  }
  EXPECT_TRUE(noted.store.Record(Check(S, "new", {T}), kStart));
  EXPECT_EQ(noted.store.Checks().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedHistoryTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ProgressStoreTest, NewerHistoryIsLeftUntouched) {
  const QString path = Path();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER)")));
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO schema_version VALUES (99)")));
    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE checks (whatever BLOB)")));
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("newer"));
  const QByteArray before = FileBytes(path);
  const QDateTime modified = QFileInfo(path).lastModified();

  NotedStore noted;
  EXPECT_FALSE(noted.store.Open(path));
  EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Off);
  EXPECT_EQ(noted.notices.size(), 1u);
  EXPECT_TRUE(noted.store.OffReason().contains(QStringLiteral("newer")));
  EXPECT_FALSE(noted.store.Record(Check(S, "k", {T}), kStart));
  EXPECT_FALSE(noted.store.MoveAside().has_value());
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(QFileInfo(path).lastModified(), modified);
  // No journal mode was set: a WAL switch would have left a log beside it.
  EXPECT_EQ(Named(dir_.path(), QStringLiteral("progress.sqlite")), QStringList{"progress.sqlite"});
}

// A symlink at the history's path, or at its log or index, is never written through: the link
// itself is moved aside and a new history started, and what it points to stays as it was.
TEST_F(ProgressStoreTest, SymlinkIsMovedAsideAndItsTargetLeftAlone) {
  struct Case {
    const char* name;
    const char* linked;  // which of the history's names is the link
    bool toHistory;      // the link points to a sound history rather than to a text file
  };
  const Case cases[] = {{"history linked to a text file", "", false},
                        {"history linked to another history", "", true},
                        {"log linked to a text file", "-wal", false},
                        {"index linked to a text file", "-shm", false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString target = elsewhere + QStringLiteral("/target");
    if (row.toHistory)
      MakeHistory(target, 2);
    else
      WriteBytes(target, "export PATH=$HOME/bin:$PATH\n");
    const QByteArray before = FileBytes(target);
    const QString path = dir.filePath(QStringLiteral("home/progress.sqlite"));
    if (*row.linked != '\0') MakeHistory(path, 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("home"))));
    ASSERT_TRUE(QFile::link(target, path + QLatin1String(row.linked)));

    NotedStore noted;
    ASSERT_TRUE(noted.store.Open(path));
    ASSERT_TRUE(noted.store.Record(Check(P, "more", {T}), kStart));
    EXPECT_EQ(noted.store.Checks().size(), 1u);
    ASSERT_EQ(noted.notices.size(), 1u);
    // Told for what it is, and which file: the history's own name or the side file's.
    const QString what = *row.linked == '\0'
                             ? QStringLiteral("(it is a symlink)")
                             : QStringLiteral("(its %1 file is a symlink)").arg(row.linked);
    EXPECT_TRUE(noted.notices[0].contains(what)) << noted.notices[0].toStdString();
    EXPECT_EQ(noted.store.SetAsideNotice(), noted.notices[0]);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFileInfo(path + "-wal").isSymLink());
    EXPECT_FALSE(QFileInfo(path + "-shm").isSymLink());
    // The link went aside as a link; its target kept its name and bytes, with nothing beside it.
    const QStringList aside =
        Named(dir.filePath(QStringLiteral("home")), QStringLiteral("progress.sqlite.damaged-"));
    ASSERT_FALSE(aside.isEmpty());
    const QString movedLink =
        dir.filePath(QStringLiteral("home/")) + aside[0] + QLatin1String(row.linked);
    EXPECT_TRUE(QFileInfo(movedLink).isSymLink()) << movedLink.toStdString();
    EXPECT_TRUE(noted.notices[0].contains(QStringLiteral("kept as ") +
                                          dir.filePath(QStringLiteral("home/")) + aside[0]))
        << noted.notices[0].toStdString();
    EXPECT_EQ(QFileInfo(movedLink).symLinkTarget(), target);
    EXPECT_EQ(FileBytes(target), before);
    EXPECT_EQ(Named(elsewhere, QString()), QStringList{"target"});
  }
}

TEST_F(ProgressStoreTest, ClearingMovesTheFileAsideAndStartsAnew) {
  MakeHistory(Path(), 3);
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  const std::optional<QString> moved = store.MoveAside();
  ASSERT_TRUE(moved.has_value());
  EXPECT_TRUE(QFileInfo(*moved).fileName().startsWith(QStringLiteral("progress.sqlite.cleared-")));
  EXPECT_TRUE(store.Figures().Empty());
  ASSERT_TRUE(store.Record(Check(S, "after", {T}), kStart));
  EXPECT_EQ(store.Checks().at(0).problem, 1);
  ProgressStore old;
  ASSERT_TRUE(old.Open(*moved));
  EXPECT_EQ(old.Checks().size(), 3u);
}

QString WriterProgram() { return QStringLiteral(OHMIRA_STORE_WRITER); }

TEST_F(ProgressStoreTest, TwoProgramsWriteAtOnce) {
  MakeHistory(Path(), 0);
  constexpr int kEach = 150;
  QProcess one, two;
  one.start(WriterProgram(), {Path(), QString::number(kEach), QStringLiteral("one")});
  two.start(WriterProgram(), {Path(), QString::number(kEach), QStringLiteral("two")});
  ASSERT_TRUE(one.waitForFinished(60000));
  ASSERT_TRUE(two.waitForFinished(60000));
  EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardError().toStdString();
  EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardError().toStdString();

  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 2u * kEach);
  // Problem numbers without gaps, each problem with attempts 1 then 2.
  std::map<int, std::vector<int>> attempts;
  for (const StoredCheck& check : checks) attempts[check.problem].push_back(check.attempt);
  ASSERT_EQ(attempts.size(), static_cast<std::size_t>(kEach));
  EXPECT_EQ(attempts.begin()->first, 1);
  EXPECT_EQ(attempts.rbegin()->first, kEach);
  for (const auto& [problem, list] : attempts) EXPECT_EQ(list, (std::vector<int>{1, 2})) << problem;
}

TEST_F(ProgressStoreTest, LockedHistoryIsReadOnlyUntilItIsFree) {
  MakeHistory(Path(), 2);
  QProcess holder;
  holder.start(WriterProgram(),
               {Path(), QStringLiteral("0"), QStringLiteral("k"), QStringLiteral("--lock")});
  ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
  ASSERT_EQ(holder.readLine().trimmed(), "locked");
  // Waits out the busy timeout, then gives up writing without calling the file damaged; what
  // it holds can still be shown and exported.
  NotedStore noted;
  EXPECT_FALSE(noted.store.Open(Path()));
  EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::ReadOnly);
  EXPECT_TRUE(noted.store.Readable());
  EXPECT_EQ(noted.notices.size(), 1u);
  EXPECT_EQ(noted.store.OffReason(), noted.notices.at(0));
  EXPECT_TRUE(Named(dir_.path(), QStringLiteral("progress.sqlite.damaged-")).isEmpty());
  EXPECT_EQ(noted.store.Checks().size(), 2u);
  EXPECT_EQ(noted.store.Figures().checks, 2);
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  // Once the lock is gone, the next check is kept.
  EXPECT_TRUE(noted.store.Record(Check(S, "later", {T}), kStart));
  EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Writable);
  EXPECT_EQ(noted.store.Checks().size(), 3u);
}

TEST_F(ProgressStoreTest, CheckSurvivesKillRightAfter) {
  QProcess writer;
  writer.start(WriterProgram(),
               {Path(), QStringLiteral("1"), QStringLiteral("k"), QStringLiteral("--hold")});
  ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
  ASSERT_EQ(writer.readLine().trimmed(), "kept");
  ASSERT_EQ(kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
  ASSERT_TRUE(writer.waitForFinished(10000));
  EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(store.Boxes(checks[0].id).size(), 2u);
}

TEST_F(ProgressStoreTest, FullDiskKeepsWhatWasStored) {
  const QString folder = Path(QStringLiteral("small"));
  Tmpfs small(folder, "size=256k");
  if (!small.Mounted())
    GTEST_SKIP() << "a full disk needs a small tmpfs, which only root may mount, and this run "
                    "cannot";
  NotedStore noted;
  ASSERT_TRUE(noted.store.Open(folder + QStringLiteral("/progress.sqlite")));
  int kept = 0;
  bool failed = false;
  for (int i = 0; i < 200 && !failed; ++i) {
    CheckRecord check = Check(S, "k" + std::to_string(i), {T, F});
    check.boxes[0].typed = std::string(8 * 1024, static_cast<char>('a' + i % 26));
    if (noted.store.Record(check, kStart.addSecs(i)))
      ++kept;
    else
      failed = true;
  }
  ASSERT_TRUE(failed) << "256 KiB held 200 checks of 8 KiB";
  EXPECT_GT(kept, 0);
  ASSERT_FALSE(noted.notices.empty());
  EXPECT_TRUE(noted.notices.back().contains(QStringLiteral("full")))
      << noted.notices.back().toStdString();
  EXPECT_EQ(noted.store.Checks().size(), static_cast<std::size_t>(kept));

  ProgressStore reopened;
  ASSERT_TRUE(reopened.Open(folder + QStringLiteral("/progress.sqlite")));
  EXPECT_EQ(reopened.Checks().size(), static_cast<std::size_t>(kept));
}

// The history as the previous version wrote it (schema 1), built here as that version's
// statements did, check by check.
void WriteSchema1(const QString& path, const std::vector<Entry>& entries) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const char* statement :
         {"PRAGMA journal_mode=WAL", "CREATE TABLE schema_version (version INTEGER NOT NULL)",
          "INSERT INTO schema_version VALUES (1)",
          "CREATE TABLE problems (number INTEGER PRIMARY KEY, problem_key TEXT NOT NULL UNIQUE,"
          " exercise TEXT NOT NULL, source_v INTEGER NOT NULL, r1 REAL NOT NULL, r2 REAL NOT NULL,"
          " r3 REAL NOT NULL, r4 REAL NOT NULL, r5 REAL NOT NULL)",
          "CREATE TABLE checks (id INTEGER PRIMARY KEY, checked_at TEXT NOT NULL,"
          " problem INTEGER NOT NULL REFERENCES problems (number), attempt INTEGER NOT NULL,"
          " right_count INTEGER NOT NULL, boxes INTEGER NOT NULL, score TEXT NOT NULL,"
          " solution_seen INTEGER NOT NULL, answer_bits INTEGER NOT NULL DEFAULT 0,"
          " UNIQUE (problem, attempt))",
          "CREATE INDEX checks_first_tries ON checks (attempt, checked_at)",
          "CREATE TABLE answers (check_id INTEGER NOT NULL REFERENCES checks (id),"
          " box INTEGER NOT NULL, typed BLOB NOT NULL, read_value REAL, right INTEGER NOT NULL,"
          " PRIMARY KEY (check_id, box)) WITHOUT ROWID"})
      ASSERT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
    std::map<std::string, std::pair<int, int>> problems;  // key: number, attempts so far
    int second = 0;
    for (const Entry& entry : entries) {
      auto [known, added] =
          problems.try_emplace(entry.key, static_cast<int>(problems.size()) + 1, 0);
      const int number = known->second.first;
      const int attempt = ++known->second.second;
      if (added) {
        query.prepare(QStringLiteral("INSERT INTO problems VALUES (?, ?, ?, 115, 1, 2, 3, 4, 0)"));
        query.addBindValue(number);
        query.addBindValue(QString::fromStdString(entry.key));
        query.addBindValue(KeyTextForTest(entry.circuit));
        ASSERT_TRUE(query.exec());
      }
      qlonglong bits = 0;
      int right = 0;
      for (std::size_t b = 0; b < entry.rights.size(); ++b) {
        bits |= (qlonglong{1} << (31 + b)) | (entry.rights[b] ? qlonglong{1} << b : 0);
        right += entry.rights[b] ? 1 : 0;
      }
      query.prepare(
          QStringLiteral("INSERT INTO checks (checked_at, problem, attempt, right_count,"
                         " boxes, score, solution_seen, answer_bits)"
                         " VALUES (?, ?, ?, ?, ?, 'score', 0, ?)"));
      query.addBindValue(kStart.addSecs(second++).toString(Qt::ISODateWithMs));
      query.addBindValue(number);
      query.addBindValue(attempt);
      query.addBindValue(right);
      query.addBindValue(static_cast<int>(entry.rights.size()));
      query.addBindValue(bits);
      ASSERT_TRUE(query.exec());
      const qlonglong id = query.lastInsertId().toLongLong();
      for (std::size_t b = 0; b < entry.rights.size(); ++b) {
        query.prepare(QStringLiteral("INSERT INTO answers VALUES (?, ?, ?, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(static_cast<int>(b));
        query.addBindValue(QByteArray(entry.rights[b] ? "1" : "2"));
        query.addBindValue(entry.rights[b] ? 1.0 : 2.0);
        query.addBindValue(entry.rights[b] ? 1 : 0);
        ASSERT_TRUE(query.exec());
      }
    }
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v1"));
}

QByteArray CsvOf(const ProgressStore& store) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EXPECT_TRUE(store.WriteCsv(out));
  return out.data();
}

void ExpectSameFigures(const ProgressFigures& got, const ProgressFigures& want) {
  EXPECT_EQ(got.checks, want.checks);
  ASSERT_EQ(got.exercises.size(), want.exercises.size());
  for (std::size_t i = 0; i < want.exercises.size(); ++i) {
    EXPECT_EQ(got.exercises[i].circuit, want.exercises[i].circuit);
    EXPECT_EQ(got.exercises[i].problemsDone, want.exercises[i].problemsDone);
    EXPECT_NEAR(got.exercises[i].meanFirstTry, want.exercises[i].meanFirstTry, 1e-12);
    EXPECT_NEAR(got.exercises[i].meanLastTenFirstTries, want.exercises[i].meanLastTenFirstTries,
                1e-12);
    EXPECT_NEAR(got.exercises[i].bestFirstTry, want.exercises[i].bestFirstTry, 1e-12);
  }
  ASSERT_EQ(got.weakSpots.size(), want.weakSpots.size());
  for (std::size_t i = 0; i < want.weakSpots.size(); ++i) {
    EXPECT_EQ(got.weakSpots[i].circuit, want.weakSpots[i].circuit);
    EXPECT_EQ(got.weakSpots[i].markingIndex, want.weakSpots[i].markingIndex);
    EXPECT_EQ(got.weakSpots[i].right, want.weakSpots[i].right);
    EXPECT_EQ(got.weakSpots[i].tries, want.weakSpots[i].tries);
  }
  ASSERT_EQ(got.firstTries.size(), want.firstTries.size());
  for (std::size_t i = 0; i < want.firstTries.size(); ++i) {
    EXPECT_EQ(got.firstTries[i].circuit, want.firstTries[i].circuit);
    EXPECT_EQ(got.firstTries[i].checkedAt, want.firstTries[i].checkedAt);
    EXPECT_DOUBLE_EQ(got.firstTries[i].score, want.firstTries[i].score);
  }
}

// The previous version's history reads, shows and exports as before, read-only without a change
// to the file, and opened for writing it gains the totals from its rows and goes on numbering.
TEST_F(ProgressStoreTest, PreviousVersionsHistoryOpensUnchanged) {
  const std::vector<Entry> entries = kFiguresCases[3].history;
  WriteSchema1(Path(), entries);
  if (HasFatalFailure()) return;
  ProgressFigures want, fresh3;
  {
    ProgressStore fresh;
    ASSERT_TRUE(fresh.Open(Path(QStringLiteral("fresh.sqlite"))));
    int second = 0;
    for (const Entry& entry : entries)
      ASSERT_TRUE(fresh.Record(Check(entry.circuit, entry.key, entry.rights, "score"),
                               kStart.addSecs(second++)));
    want = fresh.Figures();
    fresh3 = fresh.Figures(3);
  }
  const QByteArray before = FileBytes(Path());
  QByteArray csv;
  {
    ProgressStore reader;
    ASSERT_TRUE(reader.OpenReadOnly(Path()));
    EXPECT_TRUE(reader.ReadOnly());
    ExpectSameFigures(reader.Figures(), want);
    csv = CsvOf(reader);
    EXPECT_EQ(reader.Learner(), QString());
    EXPECT_FALSE(reader.Record(Check(S, "k", {T}), kStart)) << "a read-only history was written";
  }
  EXPECT_EQ(FileBytes(Path()), before) << "reading changed the file";
  EXPECT_EQ(Named(dir_.path(), QStringLiteral("progress.sqlite")), QStringList{"progress.sqlite"});
  EXPECT_EQ(csv.count("\r\n"), static_cast<qsizetype>(entries.size()) + 1);
  EXPECT_TRUE(csv.contains("\r\n2026-01-02T03:04:05.006Z,series,1,1,0,1,score,0,,,0.0,\r\n"))
      << csv.toStdString();

  NotedStore noted;
  ASSERT_TRUE(noted.store.Open(Path()));
  EXPECT_TRUE(noted.notices.empty());
  ExpectSameFigures(noted.store.Figures(), want);
  ExpectSameFigures(noted.store.Figures(3), fresh3);
  EXPECT_EQ(CsvOf(noted.store), csv);
  EXPECT_EQ(noted.store.Boxes(noted.store.Checks().at(2).id).size(), 7u);
  ASSERT_TRUE(noted.store.Record(Check(SP, "c0", {T, T}), kStart.addSecs(100)));
  EXPECT_EQ(noted.store.Checks().back().problem, 7);
  EXPECT_EQ(noted.store.Checks().back().attempt, 2);
  EXPECT_EQ(noted.store.Figures().checks, static_cast<int>(entries.size()) + 1);
}

// The export's read leaves everything as it was: no file made, moved or changed, nothing at all
// where there is no history, and a symlink is refused, not followed.
TEST_F(ProgressStoreTest, ReadOnlyOpenTouchesNothing) {
  MakeHistory(Path(), 3);
  const QByteArray before = FileBytes(Path());
  {
    ProgressStore store;
    ASSERT_TRUE(store.OpenReadOnly(Path()));
    EXPECT_EQ(store.CurrentState(), ProgressStore::State::ReadOnly);
    EXPECT_EQ(store.Checks().size(), 3u);
    EXPECT_EQ(store.Figures().firstTries.size(), 3u);
    EXPECT_FALSE(store.SetLearner(QStringLiteral("x")));
  }
  EXPECT_EQ(FileBytes(Path()), before);
  EXPECT_EQ(Named(dir_.path(), QString()), QStringList{"progress.sqlite"});

  ProgressStore missing;
  ASSERT_TRUE(missing.OpenReadOnly(Path(QStringLiteral("no/such/progress.sqlite"))));
  EXPECT_EQ(CsvOf(missing), ProgressStore::CsvHeader());
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("no"))));

  ASSERT_TRUE(QFile::link(Path(), Path(QStringLiteral("link.sqlite"))));
  ProgressStore linked;
  QString error;
  EXPECT_FALSE(linked.OpenReadOnly(Path(QStringLiteral("link.sqlite")), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("link.sqlite"))).isSymLink());
  EXPECT_EQ(FileBytes(Path()), before);
}

// Copy A clears the history while copy B is open: B's next check goes into the new file, not
// into A's archive.
TEST_F(ProgressStoreTest, AnotherCopysClearingIsNoticed) {
  ProgressStore a, b;
  ASSERT_TRUE(a.Open(Path()));
  ASSERT_TRUE(b.Open(Path()));
  ASSERT_TRUE(b.Record(Check(S, "before", {T}), kStart));
  const std::optional<QString> archive = a.MoveAside();
  ASSERT_TRUE(archive.has_value());
  ASSERT_TRUE(b.Record(Check(S, "after", {T}), kStart.addSecs(1)));
  ASSERT_EQ(a.Checks().size(), 1u);
  EXPECT_EQ(a.Checks()[0].problem, 1);
  EXPECT_EQ(b.Checks().size(), 1u);
  ProgressStore old;
  ASSERT_TRUE(old.OpenReadOnly(*archive));
  EXPECT_EQ(old.Checks().size(), 1u);
}

// A clock set back moves nothing: the chart, the last ten and the export follow the order the
// checks were kept in.
TEST_F(ProgressStoreTest, OrderIsTheOrderOfKeeping) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  // Ten right first tries, then a clock set back a year, then two wrong ones.
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(store.Record(Check(S, "r" + std::to_string(i), {T}), kStart.addSecs(i)));
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(
        store.Record(Check(S, "w" + std::to_string(i), {F}), kStart.addYears(-1).addSecs(i)));
  const ProgressFigures figures = store.Figures();
  ASSERT_EQ(figures.firstTries.size(), 12u);
  EXPECT_EQ(figures.firstTries.back().score, 0.0);
  EXPECT_EQ(figures.firstTries.back().checkedAt, kStart.addYears(-1).addSecs(1));
  ASSERT_EQ(figures.exercises.size(), 1u);
  EXPECT_NEAR(figures.exercises[0].meanLastTenFirstTries, 0.8, 1e-12);
  const std::vector<StoredCheck> checks = store.Checks();
  EXPECT_EQ(checks.back().checkedAt, kStart.addYears(-1).addSecs(1));
  EXPECT_TRUE(CsvOf(store).endsWith(",series,12,1,0,1,score,0,,,0.0,\r\n"));
}

// The store lives on the thread that made it, as the history's writer does.
TEST_F(ProgressStoreTest, WorksOnAThreadOfItsOwn) {
  std::size_t kept = 0;
  int figured = 0;
  std::thread worker([&] {
    ProgressStore store;
    if (!store.Open(Path())) return;
    for (int i = 0; i < 5; ++i) store.Record(Check(P, "t" + std::to_string(i), {T, F}), kStart);
    kept = store.Checks().size();
    figured = store.Figures().checks;
  });
  worker.join();
  EXPECT_EQ(kept, 5u);
  EXPECT_EQ(figured, 5);
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  EXPECT_EQ(store.Checks().size(), 5u);
}

// Sets an environment variable for one scope; a null value removes it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value == nullptr)
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(DefaultPathTest, FollowsTheXdgRules) {
  struct Case {
    const char* name;
    const char* xdg;
    const char* home;
    const char* path;  // empty: no history
  };
  const Case cases[] = {
      {"absolute data home", "/data/x", "/home/ana", "/data/x/"},
      {"relative data home is ignored", "rel/data", "/home/ana", "/home/ana/.local/share/"},
      {"empty data home", "", "/home/ana/", "/home/ana/.local/share/"},
      {"no data home", nullptr, "/home/ana", "/home/ana/.local/share/"},
      {"no home", nullptr, nullptr, ""},
      {"no home and a relative data home", "rel", "", ""},
      {"bytes that are no text", "/data/\xff\xfe", "/home/ana", "/data/\xff\xfe/"},
  };
  const QByteArray program = QFile::encodeName(QCoreApplication::applicationName());
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
    ScopedEnv home("HOME", row.home);
    QString why;
    const QByteArray path = ProgressStore::DefaultNativePath(&why);
    if (*row.path == '\0') {
      EXPECT_TRUE(path.isEmpty()) << path.toStdString();
      EXPECT_TRUE(why.contains(QStringLiteral("HOME"))) << why.toStdString();
      NotedStore noted;
      EXPECT_FALSE(noted.store.Open(ProgressStore::DefaultPath()));
      EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Off);
      ASSERT_EQ(noted.notices.size(), 1u);
      EXPECT_EQ(noted.notices[0], why);
    } else {
      EXPECT_EQ(path, QByteArray(row.path) + program + "/progress.sqlite");
      EXPECT_TRUE(why.isEmpty());
    }
  }
}

// A data folder whose name is no valid text is used as its bytes, not with replaced characters.
TEST_F(ProgressStoreTest, DataFolderNamedInBytesThatAreNoText) {
  const QByteArray data = QFile::encodeName(dir_.path()) + "/d\xff\xfe";
  ScopedEnv xdg("XDG_DATA_HOME", data.constData());
  NotedStore noted;
  ASSERT_TRUE(noted.store.Open(ProgressStore::DefaultPath())) << noted.notices.size();
  ASSERT_TRUE(noted.store.Record(Check(S, "k", {T}), kStart));
  const QByteArray file =
      data + '/' + QFile::encodeName(QCoreApplication::applicationName()) + "/progress.sqlite";
  struct stat info {};
  EXPECT_EQ(::lstat(file.constData(), &info), 0) << file.toStdString();
  EXPECT_TRUE(S_ISREG(info.st_mode));
  // Nothing went to a name with the bytes replaced: the folder holds the one entry.
  std::vector<std::string> names;
  if (DIR* folder = ::opendir(QFile::encodeName(dir_.path()).constData())) {
    while (const dirent* entry = ::readdir(folder))
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        names.emplace_back(entry->d_name);
    ::closedir(folder);
  }
  EXPECT_EQ(names, std::vector<std::string>{"d\xff\xfe"});
  noted.store.MoveAside();  // closes the file, so the folder can go
  // Qt cannot name these files to remove them; the file system's calls can.
  ::nftw(
      data.constData(),
      [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

// The export reads a history on a read-only mount, and names its file in bytes that are no text.
TEST_F(ProgressStoreTest, ExportsFromAReadOnlyMountToAFileNamedInBytes) {
  const QString folder = Path(QStringLiteral("mounted"));
  Tmpfs mounted(folder, "size=4m");
  if (!mounted.Mounted())
    GTEST_SKIP() << "a read-only mount needs a tmpfs, which only root may mount, and this run "
                    "cannot";
  const QString history = folder + QStringLiteral("/progress.sqlite");
  MakeHistory(history, 4);
  ASSERT_TRUE(mounted.RemountReadOnly());
  const QByteArray target = QFile::encodeName(dir_.path()) + "/out-\xff.csv";
  QString error;
  ASSERT_TRUE(ExportCsvFileNative(QFile::encodeName(history), target, error))
      << error.toStdString();
  QFile written;
  const int fd = ::open(target.constData(), O_RDONLY);
  ASSERT_GE(fd, 0) << "the file was not written under its own name";
  ASSERT_TRUE(written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
  const QByteArray csv = written.readAll();
  EXPECT_TRUE(csv.startsWith(ProgressStore::CsvHeader()));
  EXPECT_EQ(csv.count("\r\n"), 5);
  ::unlink(target.constData());
}

// A long history's chart points come as the means of runs of first tries, as many per point as
// keeps each exercise within the number asked for.
TEST_F(ProgressStoreTest, ChartPointsAsMeansOfRuns) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  // Seven series problems with scores 0, 1/2, 1, 0, 1/2, 1, 0 (a retry between), three parallel.
  const std::vector<bool> rights[] = {{F, F}, {T, F}, {T, T}};
  int second = 0;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(store.Record(Check(S, "s" + std::to_string(i), rights[i % 3]),
                             kStart.addSecs(second += 10)));
    ASSERT_TRUE(store.Record(Check(S, "s" + std::to_string(i), {T, T}), kStart.addSecs(++second)));
  }
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(store.Record(Check(P, "p" + std::to_string(i), {T}), kStart.addSecs(second += 10)));

  const ProgressFigures every = store.Figures();
  ASSERT_EQ(every.firstTries.size(), 10u);
  const ProgressFigures runs = store.Figures(3);
  ASSERT_EQ(runs.exercises.size(), 2u);
  EXPECT_EQ(runs.exercises[0].problemsPerPoint, 3);
  EXPECT_EQ(runs.exercises[1].problemsPerPoint, 1);
  // Series: runs of 3, 3 and 1; parallel: its three tries as they are.
  const std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, 3}, {3, 6}, {6, 7},
                                                                  {7, 8}, {8, 9}, {9, 10}};
  ASSERT_EQ(runs.firstTries.size(), spans.size());
  for (std::size_t i = 0; i < spans.size(); ++i) {
    SCOPED_TRACE(i);
    const auto [from, to] = spans[i];
    double sum = 0;
    for (std::size_t k = from; k < to; ++k) sum += every.firstTries[k].score;
    EXPECT_EQ(runs.firstTries[i].circuit, every.firstTries[from].circuit);
    EXPECT_NEAR(runs.firstTries[i].score, sum / static_cast<double>(to - from), 1e-12);
    const qint64 first = every.firstTries[from].checkedAt.toMSecsSinceEpoch();
    const qint64 last = every.firstTries[to - 1].checkedAt.toMSecsSinceEpoch();
    EXPECT_EQ(runs.firstTries[i].checkedAt.toMSecsSinceEpoch(), first + (last - first) / 2);
  }
  // Asked for enough points, every first try is one.
  EXPECT_EQ(store.Figures(7).firstTries.size(), 10u);
}

// A history at rest is read without locks; another copy writing to it meanwhile makes the read
// fail rather than give a mix of old and new.
TEST_F(ProgressStoreTest, ExportOfAHistoryWrittenMeanwhileFails) {
  MakeHistory(Path(), 2);
  ProgressStore reader;
  ASSERT_TRUE(reader.OpenReadOnly(Path()));
  EXPECT_FALSE(reader.ChangedWhileRead());
  EXPECT_EQ(CsvOf(reader).count("\r\n"), 3);
  MakeHistory(Path(), 3);  // writes and, closing, puts its log into the file
  EXPECT_TRUE(reader.ChangedWhileRead());
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  EXPECT_FALSE(reader.WriteCsv(out));
}

// --- Diagnoses, causes, the per-box export and the evidence for mastery -----------------------

const Problem kProblem = {115, 1000, 2200, 3300, 4700, 0};

// The problem's right answers as a learner types them, with `typed` in place of some boxes.
enum class Work { Right, SeriesSum, DoubledIR3, ThousandfoldRT };

CheckRecord Worked(Circuit circuit, const std::string& key, Work work) {
  const std::vector<double> expected = ExpectedValues(circuit, kProblem);
  std::vector<double> values = expected;
  if (work == Work::SeriesSum) {
    // The total resistance as if in series, and the total current and power worked from it.
    const double sum = kProblem.R1 + kProblem.R2 + kProblem.R3 + kProblem.R4;
    values[0] = sum;
    values[1] = kProblem.SourceV / sum;
    values[2] = kProblem.SourceV * values[1];
  } else if (work == Work::ThousandfoldRT) {
    values[0] *= 1000;
  } else if (work == Work::DoubledIR3) {
    values[10] *= 2;  // IR3 wrong, and VR3 worked from it
    values[9] *= 2;
  }
  std::vector<std::string> typed;
  for (double value : values) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10G", value);
    typed.emplace_back(text);
  }
  CheckRecord check = MakeCheckRecord(circuit, kProblem, typed, NumberSettings{}, "###.# %");
  check.problemKey = key;
  return check;
}

struct CauseCase {
  const char* name;
  std::vector<std::tuple<Circuit, std::string, Work>> history;
  std::vector<std::string> lines;
};

const CauseCase kCauseCases[] = {
    {"MisconceptionPerProblemAndItsFollowersForgiven",
     {{P, "p1", Work::SeriesSum},
      {P, "p2", Work::SeriesSum},
      {P, "p2", Work::SeriesSum},  // a second try counts for nothing
      {P, "p3", Work::Right},
      {P, "p4", Work::SeriesSum}},
     {"Parallel resistances added as if in series: 3 of 4 parallel problems",
      "Total resistance (parallel): right at the first try in 1 of 4"}},
    {"CarriedForwardBoxIsNoWeakSpot",
     {{SP, "c1", Work::DoubledIR3},
      {SP, "c2", Work::DoubledIR3},
      {SP, "c3", Work::Right},
      {SP, "c4", Work::DoubledIR3}},
     {"Current through R3 (series-parallel): right at the first try in 1 of 4"}},
    {"UnitPrefixSlip",
     {{P, "p1", Work::ThousandfoldRT}, {P, "p2", Work::Right}, {P, "p3", Work::ThousandfoldRT}},
     {"A unit prefix slip: 2 of 3 parallel problems",
      "Total resistance (parallel): right at the first try in 1 of 3"}},
    {"TwoTriesAreTooFewForAQuantity",
     {{SP, "c1", Work::DoubledIR3}, {SP, "c2", Work::DoubledIR3}},
     {}},
    {"BothExercisesRanked",
     {{SP, "c1", Work::DoubledIR3},
      {P, "p1", Work::SeriesSum},
      {SP, "c2", Work::DoubledIR3},
      {P, "p2", Work::Right},
      {SP, "c3", Work::DoubledIR3},
      {P, "p3", Work::SeriesSum}},
     {"Parallel resistances added as if in series: 2 of 3 parallel problems",
      "Current through R3 (series-parallel): right at the first try in 0 of 3",
      "Total resistance (parallel): right at the first try in 1 of 3"}},
};

class CausesTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(CausesTest, FromFirstTries) {
  QTemporaryDir dir;
  ProgressStore store;
  ASSERT_TRUE(store.Open(dir.filePath(QStringLiteral("progress.sqlite"))));
  int second = 0;
  for (const auto& [circuit, key, work] : GetParam().history)
    ASSERT_TRUE(store.Record(Worked(circuit, key, work), kStart.addSecs(second++)));
  std::vector<std::string> lines;
  for (const CauseSpot& cause : store.Figures().causes) lines.push_back(CauseLine(cause));
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Histories, CausesTest, ::testing::ValuesIn(kCauseCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Each box's diagnosis, its cause and the box it follows from come back as the engine gave them,
// in the check's own rows, the per-box export and the evidence for mastery.
TEST_F(ProgressStoreTest, DiagnosesAreKeptPerBox) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  CheckRecord check = Worked(P, "p1", Work::SeriesSum);
  check.level = Level::Standard;
  check.boxes[1].hintRungs = 2;
  ASSERT_EQ(check.boxes[0].diagnosis, CauseClass::Misconception);
  ASSERT_EQ(check.boxes[1].diagnosis, CauseClass::FollowsFrom);
  ASSERT_TRUE(store.Record(check, kStart));
  CheckRecord empty = Check(S, "none", {});
  ASSERT_TRUE(store.Record(empty, kStart.addDays(1)));
  // The cause is the record's own, whatever the worked solution says.
  CheckRecord bare = Check(S, "bare", {F});
  bare.boxes[0].cause.kind = CauseKind::Misconception;
  bare.boxes[0].cause.misconception = "ohm-s-law-upside-down";
  ASSERT_TRUE(store.Record(bare, kStart.addDays(2)));

  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[0].level, Level::Standard);
  EXPECT_EQ(checks[1].level, Level::Classic);
  const std::vector<CheckedBox> boxes = store.Boxes(checks[0].id);
  ASSERT_EQ(boxes.size(), check.boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].diagnosis, check.boxes[i].diagnosis) << i;
    EXPECT_EQ(boxes[i].hintRungs, i == 1 ? 2 : 0) << i;
  }

  const std::vector<CheckEvidence> evidence = store.Evidence();
  ASSERT_EQ(evidence.size(), 3u);
  EXPECT_EQ(evidence[0].circuit, P);
  EXPECT_EQ(evidence[0].attempt, 1);
  EXPECT_EQ(evidence[0].day, DayNumber("2026-01-02"));
  EXPECT_EQ(evidence[1].day, DayNumber("2026-01-03"));
  ASSERT_EQ(evidence[0].boxes.size(), check.boxes.size());
  EXPECT_EQ(evidence[0].boxes[0].followsFrom, -1);
  EXPECT_EQ(evidence[0].boxes[1].followsFrom, 0) << "IT follows from the learner's RT";
  EXPECT_EQ(evidence[0].boxes[1].hintRungs, 2);
  EXPECT_TRUE(evidence[1].boxes.empty());
  EXPECT_FALSE(ComputeMastery(evidence, *DayNumber("2026-01-03")).empty());
  // The newest only, still oldest first and the two lists of the same checks; more than there
  // are gives them all.
  const std::vector<StoredCheck> latest = store.Checks(2);
  const std::vector<CheckEvidence> latestEvidence = store.Evidence(2);
  ASSERT_EQ(latest.size(), 2u);
  ASSERT_EQ(latestEvidence.size(), 2u);
  EXPECT_EQ(latest[0].id, checks[1].id);
  EXPECT_EQ(latest[1].id, checks[2].id);
  EXPECT_EQ(latestEvidence[0].day, evidence[1].day);
  EXPECT_EQ(latestEvidence[1].problem, evidence[2].problem);
  EXPECT_EQ(store.Checks(10).size(), 3u);
  EXPECT_EQ(store.Evidence(10).size(), 3u);

  const QByteArray csv = CsvOf(store);
  const qsizetype rows = csv.indexOf("\r\n") + 2;
  // 15 boxes, 12 right; the causes each once, in marking order.
  EXPECT_TRUE(csv.mid(rows).startsWith(
      "2026-01-02T03:04:05.006Z,parallel,1,1,12,15,Your Final Score is 80. %,0,,,80.0,"
      "misconception:resistances-added-as-if-in-series;follows:RT;follows:IT\r\n"))
      << csv.toStdString();
  EXPECT_TRUE(csv.contains(",series,2,1,0,0,score,0,,,,\r\n")) << csv.toStdString();
  EXPECT_TRUE(csv.endsWith(",series,3,1,0,1,score,0,,,0.0,misconception:ohm-s-law-upside-down\r\n"))
      << csv.toStdString();

  QBuffer answers;
  answers.open(QIODevice::WriteOnly);
  ASSERT_TRUE(store.WriteAnswersCsv(answers));
  const QList<QByteArray> lines = answers.data().split('\n');
  ASSERT_EQ(lines.size(), 1 + 15 + 1 + 1);  // header, one row per box, the end of the last line
  EXPECT_EQ(lines[0],
            "checked_at,exercise,problem,attempt,box,typed,value,expected,right,"
            "diagnosis\r");
  EXPECT_EQ(lines[1].toStdString(),
            "2026-01-02T03:04:05.006Z,parallel,1,1,RT,11200,11200,507.52617801047126,0,"
            "misconception:resistances-added-as-if-in-series\r");
  EXPECT_TRUE(lines[2].startsWith("2026-01-02T03:04:05.006Z,parallel,1,1,IT,")) << lines[2].data();
  EXPECT_TRUE(lines[2].endsWith(",0,follows:RT\r")) << lines[2].data();
  EXPECT_TRUE(lines[4].endsWith(",1,\r")) << lines[4].data();
}

// A text cell a spreadsheet would take for a formula gets a quote in front, typed texts included;
// a number never does, a read value of -5 being minus five. The quoting of RFC 4180 still holds
// around it.
TEST_F(ProgressStoreTest, FormulaCellsAreDefused) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  CheckRecord check = Check(P, "k", {F, F, F, F, F, F, T});
  const char* typed[] = {"=1+2", "+1", "-5", "@SUM(A1)", "\tx", "\r=1,2", "a,\"b\""};
  for (int i = 0; i < 7; ++i) check.boxes[static_cast<std::size_t>(i)].typed = typed[i];
  check.boxes[2].read = -5;
  check.score = "=HYPERLINK(\"x\")";
  ASSERT_TRUE(store.Record(check, kStart));
  EXPECT_TRUE(CsvOf(store).contains(",\"'=HYPERLINK(\"\"x\"\")\",")) << CsvOf(store).data();
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(store.WriteAnswersCsv(out));
  const QByteArray csv = out.data();
  for (const char* cell : {",RT,'=1+2,2,", ",IT,'+1,2,", ",PT,'-5,-5,", ",V1,'@SUM(A1),2,",
                           ",I1,'\tx,2,", ",P1,\"'\r=1,2\",2,", ",V2,\"a,\"\"b\"\"\",1,"})
    EXPECT_TRUE(csv.contains(cell)) << cell << "\n" << csv.toStdString();
}

// A history of the previous schema reads as before, its new cells empty; opened for writing it
// keeps its rows and adds diagnoses from then on. Hostile stored values read as none.
TEST_F(ProgressStoreTest, SchemaTwoHistoryAndHostileValues) {
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()));
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(store.Record(Check(SP, "c" + std::to_string(i), {T, F, T}), kStart.addSecs(i)));
  }
  {
    // Back to the previous schema: its columns and tables only.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
    db.setDatabaseName(Path());
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const char* statement :
         {"ALTER TABLE checks DROP COLUMN level", "ALTER TABLE checks DROP COLUMN causes",
          "ALTER TABLE checks DROP COLUMN evidence", "ALTER TABLE answers DROP COLUMN diagnosis",
          "ALTER TABLE answers DROP COLUMN cause", "ALTER TABLE answers DROP COLUMN follows_from",
          "ALTER TABLE answers DROP COLUMN hint_rungs",
          "ALTER TABLE box_totals DROP COLUMN credited", "DROP TABLE cause_totals",
          "UPDATE schema_version SET version = 2", "PRAGMA wal_checkpoint(TRUNCATE)"})
      ASSERT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v2"));

  QByteArray csv;
  {
    ProgressStore reader;
    ASSERT_TRUE(reader.OpenReadOnly(Path()));
    csv = CsvOf(reader);
    EXPECT_TRUE(
        csv.contains("\r\n2026-01-02T03:04:05.006Z,series-parallel,1,1,2,3,score,0,,,66.7,"
                     "\r\n"))
        << csv.toStdString();
    EXPECT_TRUE(reader.Figures().causes.empty());
    const std::vector<CheckEvidence> evidence = reader.Evidence();
    ASSERT_EQ(evidence.size(), 3u);
    ASSERT_EQ(evidence[0].boxes.size(), 3u);
    EXPECT_FALSE(evidence[0].boxes[1].right);
    EXPECT_TRUE(evidence[0].boxes[2].right);
    EXPECT_EQ(reader.Boxes(reader.Checks()[0].id)[1].diagnosis, CauseClass::None);
  }
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  EXPECT_EQ(CsvOf(store), csv);
  ASSERT_TRUE(store.Record(Worked(SP, "c3", Work::DoubledIR3), kStart.addSecs(10)));
  // Three old first tries with box 1 wrong and no diagnoses, and one new with IR3 wrong.
  std::vector<std::string> lines;
  for (const CauseSpot& cause : store.Figures().causes) lines.push_back(CauseLine(cause));
  EXPECT_EQ(lines, std::vector<std::string>{
                       "Total current (series-parallel): right at the first try in 1 of 4"});

  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad"));
    db.setDatabaseName(Path());
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const char* statement :
         {"UPDATE checks SET level = 'Expert' WHERE id = 4",
          "UPDATE answers SET hint_rungs = -5, diagnosis = 'bogus' WHERE box = 0",
          "UPDATE answers SET hint_rungs = 99 WHERE box = 1",
          "UPDATE answers SET hint_rungs = 'two' WHERE box = 2",
          "UPDATE checks SET evidence = x'07fe0563' WHERE id = 4",
          "UPDATE checks SET attempt = -3, boxes = -7 WHERE id = 1",
          "UPDATE problems SET exercise = 'bogus' WHERE number = 2"})
      ASSERT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("bad"));
  ProgressStore hostile;
  ASSERT_TRUE(hostile.OpenReadOnly(Path()));
  const std::vector<StoredCheck> checks = hostile.Checks();
  ASSERT_EQ(checks.size(), 4u);
  EXPECT_EQ(checks[3].level, Level::Classic);
  const std::vector<CheckedBox> boxes = hostile.Boxes(checks[3].id);
  ASSERT_GE(boxes.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[static_cast<std::size_t>(i)].hintRungs, 0) << i;
  EXPECT_EQ(boxes[0].diagnosis, CauseClass::None);
  const std::vector<CheckEvidence> evidence = hostile.Evidence();
  ASSERT_EQ(evidence.size(), 4u);
  EXPECT_TRUE(evidence[0].boxes.empty()) << "a negative count of boxes gives none";
  ASSERT_EQ(evidence[3].boxes.size(), 2u);
  EXPECT_EQ(evidence[3].boxes[0].hintRungs, 3);
  EXPECT_EQ(evidence[3].boxes[0].followsFrom, -1) << "254 is no box";
  EXPECT_EQ(evidence[3].boxes[1].followsFrom, -1) << "99 is no box";
  EXPECT_NE(evidence[1].circuit, SP) << "an exercise that is none stays none";
  EXPECT_FALSE(ComputeMastery(evidence, 0).empty());
  EXPECT_FALSE(CsvOf(hostile).isEmpty());
}

// Runs statements on the history at `path` through a connection of its own.
void RunSql(const QString& path, const std::vector<QString>& statements) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sql"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const QString& statement : statements)
      ASSERT_TRUE(query.exec(statement))
          << statement.toStdString() << ": " << query.lastError().text().toStdString();
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sql"));
}

// Each box's stored cause, follows_from and diagnosis column, "" for NULL, by check and box.
std::map<std::pair<qlonglong, int>, std::tuple<std::string, std::string, std::string>> StoredCauses(
    const QString& path) {
  std::map<std::pair<qlonglong, int>, std::tuple<std::string, std::string, std::string>> causes;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open());
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral(
        "SELECT check_id, box, cause, follows_from, diagnosis FROM answers ORDER BY 1, 2")));
    while (query.next())
      causes[{query.value(0).toLongLong(), query.value(1).toInt()}] = {
          query.value(2).toString().toStdString(), query.value(3).toString().toStdString(),
          query.value(4).toString().toStdString()};
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("read"));
  return causes;
}

// Many seeded problems, each box typed right, a thousand times off, with a decimal comma, as a
// sum, worked on from a wrong total, or wrong: the history keeps for every box the key, the box
// it follows from and the class of the record's own diagnosis, and its evidence is the record's,
// as the history-off path takes it.
TEST_F(ProgressStoreTest, EveryBoxKeepsTheRecordsOwnCause) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  std::mt19937 random(30);
  std::vector<CheckRecord> records;
  for (int n = 0; n < 120; ++n) {
    const Circuit circuit = std::array{S, P, SP}[random() % 3];
    Problem problem{static_cast<std::int16_t>(3 + random() % 118),
                    100.0 + random() % 900000,
                    100.0 + random() % 900000,
                    100.0 + random() % 900000,
                    100.0 + random() % 900000,
                    static_cast<float>(100 + random() % 900000)};
    std::vector<double> values = ExpectedValues(circuit, problem);
    if (random() % 2 == 0) {
      // A wrong total resistance, and what follows from it worked right.
      const double rt = values[0] * 1.5;
      values[0] = rt;
      values[1] = problem.SourceV / rt;
    }
    std::vector<std::string> typed;
    for (double value : values) {
      char text[40];
      std::snprintf(text, sizeof text, "%.10G", value);
      std::string box = text;
      switch (random() % 8) {
        case 0:
          std::snprintf(text, sizeof text, "%.10G", value * 1000);
          box = text;
          break;
        case 1:
          std::replace(box.begin(), box.end(), '.', ',');
          break;
        case 2:
          box = "1/" + box;
          break;
        case 3:
          box = "12345";
          break;
        case 4:
          box.clear();
          break;
        default:
          break;
      }
      typed.push_back(box);
    }
    CheckRecord check = MakeCheckRecord(circuit, problem, typed, NumberSettings{}, "###.# %");
    check.problemKey = "k" + std::to_string(n);
    for (CheckedBox& box : check.boxes) box.hintRungs = static_cast<int>(random() % 3);
    ASSERT_TRUE(store.Record(check, kStart.addSecs(n)));
    records.push_back(std::move(check));
  }
  const std::vector<StoredCheck> checks = store.Checks();
  const std::vector<CheckEvidence> evidence = store.Evidence();
  ASSERT_EQ(checks.size(), records.size());
  ASSERT_EQ(evidence.size(), records.size());
  const auto stored = StoredCauses(Path());
  std::set<CauseClass> classes;
  for (std::size_t c = 0; c < records.size(); ++c) {
    const CheckRecord& record = records[c];
    const CheckEvidence own = EvidenceOf(record);
    ASSERT_EQ(evidence[c].boxes.size(), own.boxes.size());
    EXPECT_EQ(evidence[c].causes.size(), own.causes.size()) << c;
    for (std::size_t i = 0; i < record.boxes.size(); ++i) {
      const BoxDiagnosis& cause = record.boxes[i].cause;
      classes.insert(ClassOf(cause.kind));
      const auto& [key, from, kind] = stored.at({checks[c].id, static_cast<int>(i)});
      EXPECT_EQ(key, CauseKey(cause, record.circuit)) << c << " box " << i;
      EXPECT_EQ(from, cause.followsFrom.empty() ? "" : std::to_string(cause.followsFrom.front()))
          << c << " box " << i;
      EXPECT_EQ(kind == "slip", ClassOf(cause.kind) == CauseClass::Slip) << c << " box " << i;
      EXPECT_EQ(kind == "follows", ClassOf(cause.kind) == CauseClass::FollowsFrom) << c << " " << i;
      const BoxEvidence& kept = evidence[c].boxes[i];
      const BoxEvidence& made = own.boxes[i];
      EXPECT_EQ(std::tie(kept.box, kept.right, kept.followsFrom, kept.hintRungs,
                         kept.carriedForward, kept.typingSlip),
                std::tie(made.box, made.right, made.followsFrom, made.hintRungs,
                         made.carriedForward, made.typingSlip))
          << c << " box " << i;
    }
    for (std::size_t k = 0; k < own.causes.size() && k < evidence[c].causes.size(); ++k) {
      EXPECT_EQ(evidence[c].causes[k].box, own.causes[k].box);
      EXPECT_EQ(evidence[c].causes[k].key, own.causes[k].key);
    }
  }
  // The seeds met every kind of evidence.
  EXPECT_TRUE(classes.contains(CauseClass::Slip));
  EXPECT_TRUE(classes.contains(CauseClass::FollowsFrom));
  EXPECT_TRUE(classes.contains(CauseClass::Misconception));
}

// A history of the version before, with every kind of key it wrote: opened read-only it reads as
// if migrated; opened for writing it is migrated, and then reads the same.
TEST_F(ProgressStoreTest, EarlierCauseKeysAreMigratedAndReadAlike) {
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()));
    // Three series problems, every box wrong where the old keys below go.
    ASSERT_TRUE(store.Record(Check(S, "p1", {F, F, F, T, T, T, T, T, T, T, T, T, T}), kStart));
    ASSERT_TRUE(
        store.Record(Check(S, "p2", {F, F, T, T, T, T, T, T, T, T, T, T, F}), kStart.addDays(1)));
    ASSERT_TRUE(
        store.Record(Check(S, "p3", {T, T, F, T, F, T, T, T, T, T, T, T, T}), kStart.addDays(2)));
  }
  // As the version before kept them: keys from words, no evidence bits, words in the totals.
  const auto box = [](int check, int box, const char* key, const char* from, const char* kind) {
    return QStringLiteral(
               "UPDATE answers SET cause = '%3', follows_from = %4, diagnosis = '%5' "
               "WHERE check_id = %1 AND box = %2")
        .arg(check)
        .arg(box)
        .arg(QLatin1String(key), QLatin1String(from), QLatin1String(kind));
  };
  RunSql(Path(),
         {box(1, 0, "misconception:this-is-1-rt", "NULL", "misconception"),
          box(1, 1, "follows:current", "NULL", "follows"),  // "follows from your current I"
          box(1, 2, "slip:other", "NULL", "slip"), box(2, 0, "slip:reciprocal", "NULL", "slip"),
          box(2, 1, "follows:RT", "0", "follows"), box(2, 12, "slip:comma", "NULL", "slip"),
          box(3, 2, "misconception:RT", "NULL", "misconception"),
          box(3, 4, "slip:other", "NULL", "slip"),
          "UPDATE checks SET causes = 'misconception:this-is-1-rt;follows:current;slip:other' "
          "WHERE id = 1",
          "UPDATE checks SET causes = 'slip:reciprocal;follows:RT;slip:comma' WHERE id = 2",
          "UPDATE checks SET causes = 'misconception:RT;slip:other' WHERE id = 3",
          // Verdicts and the box followed from, without the bits of this version.
          "UPDATE checks SET evidence = x'00ff00ff00ff01ff01ff01ff01ff01ff01ff01ff01ff01ff01ff' "
          "WHERE id = 1",
          "UPDATE checks SET evidence = x'00ff000001ff01ff01ff01ff01ff01ff01ff01ff01ff01ff00ff' "
          "WHERE id = 2",
          "ALTER TABLE cause_totals ADD COLUMN text TEXT NOT NULL DEFAULT ''",
          "DELETE FROM cause_totals WHERE cause != ''",
          "INSERT INTO cause_totals (exercise, cause, text, problems) VALUES "
          "('series', 'misconception:this-is-1-rt', 'This is 1 / RT', 1), "
          "('series', 'slip:reciprocal', 'One over the right value', 1), "
          "('series', 'slip:other', 'Another slip in typing a number', 2), "
          "('series', 'slip:comma', 'A comma in the number', 1), "
          "('series', 'misconception:RT', 'A wrong formula for RT', 1)",
          // The boxes carried forward counted as right, as that version counted them.
          "UPDATE box_totals SET credited = 3 WHERE box = 1",
          "UPDATE schema_version SET version = 3", "PRAGMA wal_checkpoint(TRUNCATE)"});

  const std::vector<std::string> lines = {
      "The last step of 1 divided by the sum forgotten: 2 of 3 series problems",
      "A comma in the number: 1 of 3 series problems",
      "Unknown cause: 2 of 3 series problems",
      "Total resistance (series): right at the first try in 1 of 3",
      "Voltage across R1 (series): right at the first try in 1 of 3",
      "Voltage across R2 (series): right at the first try in 2 of 3",
      "Total power (series): right at the first try in 2 of 3"};
  const auto expectMigrated = [&](const ProgressStore& store, const char* how) {
    std::vector<std::string> shown;
    for (const CauseSpot& cause : store.Figures().causes) shown.push_back(CauseLine(cause));
    EXPECT_EQ(shown, lines) << how;
    const QByteArray csv = CsvOf(store);
    EXPECT_TRUE(csv.contains(",misconception:this-is-1-divided-by-rt;follows;unknown\r\n"))
        << how << "\n"
        << csv.toStdString();
    EXPECT_TRUE(csv.contains(",misconception:this-is-1-divided-by-rt;follows:RT;slip:comma\r\n"))
        << how;
    EXPECT_TRUE(csv.endsWith(",unknown\r\n")) << how << "\n" << csv.toStdString();
    QBuffer answers;
    answers.open(QIODevice::WriteOnly);
    ASSERT_TRUE(store.WriteAnswersCsv(answers));
    const QList<QByteArray> rows = answers.data().split('\n');
    ASSERT_EQ(rows.size(), 1 + 3 * 13 + 1);
    EXPECT_TRUE(rows[1].endsWith(",0,misconception:this-is-1-divided-by-rt\r"))
        << how << rows[1].data();
    EXPECT_TRUE(rows[2].endsWith(",0,follows\r")) << how << rows[2].data();
    EXPECT_TRUE(rows[3].endsWith(",0,unknown\r")) << how;
    EXPECT_TRUE(rows[13 + 13].endsWith(",0,slip:comma\r")) << how << rows[26].data();

    // The box whose source was lost is still a right method; a comma is a slip in typing.
    const std::vector<CheckEvidence> evidence = store.Evidence();
    ASSERT_EQ(evidence.size(), 3u);
    EXPECT_TRUE(evidence[0].boxes[1].carriedForward) << how;
    EXPECT_EQ(evidence[0].boxes[1].followsFrom, -1) << how;
    EXPECT_FALSE(evidence[0].boxes[2].typingSlip) << how << ": an unknown cause is no slip";
    EXPECT_EQ(evidence[1].boxes[1].followsFrom, 0) << how;
    EXPECT_TRUE(evidence[1].boxes[12].typingSlip) << how;
    ASSERT_EQ(evidence[1].causes.size(), 2u) << how;
    EXPECT_EQ(evidence[1].causes[0].key, "misconception:this-is-1-divided-by-rt") << how;
    EXPECT_EQ(evidence[1].causes[1].key, "slip:comma") << how;
    const auto skills = ComputeMastery(evidence, *DayNumber("2026-01-05"));
    const auto& current = skills[static_cast<std::size_t>(Skill::TotalCurrent)];
    EXPECT_EQ(current.level, MasteryLevel::Mastered) << how << ": three right methods";
    const auto& power = skills[static_cast<std::size_t>(Skill::TotalPower)];
    EXPECT_EQ(power.chances, 2) << how << ": the comma counts to typing alone";
    EXPECT_EQ(skills[static_cast<std::size_t>(Skill::Typing)].chances, 3) << how;
  };
  {
    ProgressStore reader;
    ASSERT_TRUE(reader.OpenReadOnly(Path()));
    expectMigrated(reader, "read-only");
  }
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  expectMigrated(store, "migrated");
  const auto stored = StoredCauses(Path());
  EXPECT_EQ(stored.at({1, 0}),
            std::tuple("misconception:this-is-1-divided-by-rt"s, ""s, "misconception"s));
  EXPECT_EQ(stored.at({1, 1}), std::tuple("follows"s, ""s, "follows"s));
  EXPECT_EQ(stored.at({1, 2}), std::tuple("unknown"s, ""s, "unknown"s));
  EXPECT_EQ(stored.at({2, 0}),
            std::tuple("misconception:this-is-1-divided-by-rt"s, ""s, "misconception"s));
  EXPECT_EQ(stored.at({2, 12}), std::tuple("slip:comma"s, ""s, "slip"s));
  // New checks count on from the migrated totals.
  CheckRecord fourth = Check(S, "p4", {F, T, T, T, T, T, T, T, T, T, T, T, T});
  fourth.boxes[0].cause.kind = CauseKind::Misconception;
  fourth.boxes[0].cause.misconception = "this-is-1-divided-by-rt";
  ASSERT_TRUE(store.Record(fourth, kStart.addDays(3)));
  EXPECT_EQ(CauseLine(store.Figures().causes.front()),
            "The last step of 1 divided by the sum forgotten: 3 of 4 series problems");
}

// Carried-forward boxes and typing slips at one level, then more at another: the skills are
// worked from both, a comma never costing the physics of its box.
TEST_F(ProgressStoreTest, SkillsCarryAcrossALevelChange) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  int n = 0;
  for (const Level level : {Level::Starter, Level::Starter, Level::Advanced, Level::Advanced}) {
    // RT wrong, I and TP right from it; V1 typed with a comma.
    CheckRecord check = Check(S, "p" + std::to_string(n), {F, F, F, T, T, T, T, T, T, T, T, T, F});
    check.level = level;
    check.boxes[1].cause.kind = CauseKind::FollowsFrom;
    check.boxes[1].cause.followsFrom = {0};
    check.boxes[12].cause.kind = CauseKind::FollowsFrom;
    check.boxes[12].cause.followsFrom = {1};
    check.boxes[2].cause.kind = CauseKind::DecimalComma;
    ASSERT_TRUE(store.Record(check, kStart.addDays(n++)));
  }
  const auto skills = ComputeMastery(store.Evidence(), *DayNumber("2026-01-06"));
  const auto of = [&](Skill skill) { return skills[static_cast<std::size_t>(skill)]; };
  EXPECT_EQ(of(Skill::SeriesResistance).chances, 4);
  EXPECT_EQ(of(Skill::SeriesResistance).level, MasteryLevel::Practising);
  EXPECT_EQ(of(Skill::TotalCurrent).level, MasteryLevel::Mastered) << "right methods throughout";
  EXPECT_EQ(of(Skill::TotalPower).level, MasteryLevel::Mastered);
  EXPECT_EQ(of(Skill::ResistorVoltage).level, MasteryLevel::Mastered)
      << "the other four voltages right, the comma not counted";
  EXPECT_EQ(of(Skill::Typing).chances, 4);
  EXPECT_EQ(of(Skill::Typing).level, MasteryLevel::Practising);
  EXPECT_LT(of(Skill::Typing).estimate, 0.2);
  const std::optional<RepeatedCause> cause = RepeatedCauseOf(store.Evidence());
  ASSERT_TRUE(cause);
  EXPECT_EQ(cause->key, "slip:comma");
  EXPECT_EQ(cause->problems, 4);
}

// An own circuit's check is kept as the three exercises' are: under its circuit code, with its
// boxes' texts, verdicts and causes, and as evidence of the skills its own boxes show.
TEST_F(ProgressStoreTest, AnOwnCircuitsCheckIsKeptUnderItsCircuitCode) {
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  setting.level = Level::Standard;
  setting.seed = 5;
  const OwnProblem problem = *MakeOwnProblem(setting).problem;
  const double r1 = problem.values.r[1], r2 = problem.values.r[2], r3 = problem.values.r[3];
  std::vector<std::string> typed;
  for (const OwnBox& box : problem.boxes) typed.push_back(ShortestNumberText(box.exact));
  // RT as if all were in series, and IT right from that RT.
  typed[0] = ShortestNumberText(r1 + r2 + r3);
  typed[1] = ShortestNumberText(problem.values.vs / (r1 + r2 + r3));
  CheckRecord check = MakeOwnCircuitCheck(problem, typed, NumberSettings{}, "##.# %");
  check.problemKey = "own-1";
  check.problemCode = CircuitCodeText(setting);
  ASSERT_FALSE(check.problemCode.empty());
  ASSERT_EQ(check.boxes[0].cause.kind, CauseKind::Misconception);
  ASSERT_EQ(check.boxes[1].cause.kind, CauseKind::FollowsFrom);
  {
    ProgressStore store;
    ASSERT_TRUE(store.Open(Path()));
    ASSERT_TRUE(store.Record(Check(Circuit::Series, "series-1", {true, false}), kStart));
    ASSERT_TRUE(store.Record(check, kStart.addSecs(1)));
  }
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  const std::vector<StoredCheck> checks = store.Checks();
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_FALSE(checks[0].own);
  EXPECT_TRUE(checks[1].own);
  EXPECT_EQ(checks[1].problemCode, check.problemCode);
  EXPECT_EQ(checks[1].level, Level::Standard);
  EXPECT_EQ(checks[1].boxes, 12);
  EXPECT_EQ(checks[1].right, 10);
  const std::vector<CheckedBox> boxes = store.Boxes(checks[1].id);
  ASSERT_EQ(boxes.size(), 12u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].typed, typed[i]) << i;
    EXPECT_EQ(boxes[i].right, check.boxes[i].right) << i;
    EXPECT_EQ(boxes[i].diagnosis, check.boxes[i].diagnosis) << i;
  }

  // The evidence: the own boxes' skills from the code, the cause under its own key, the box IT
  // follows from.
  const std::vector<CheckEvidence> evidence = store.Evidence();
  ASSERT_EQ(evidence.size(), 2u);
  EXPECT_TRUE(evidence[0].ownSkills.empty());
  EXPECT_EQ(evidence[1].ownSkills, OwnBoxSkills(problem));
  EXPECT_EQ(evidence[1].ownSkills[0], Skill::SeriesParallelResistance);
  ASSERT_EQ(evidence[1].boxes.size(), 12u);
  EXPECT_EQ(evidence[1].boxes[1].followsFrom, 0);
  ASSERT_FALSE(evidence[1].causes.empty());
  EXPECT_EQ(evidence[1].causes[0].box, 0);
  EXPECT_EQ(evidence[1].causes[0].key, OwnCauseKey(check.boxes[0].cause, problem));
  // The same evidence as the check itself gives while the program runs.
  CheckEvidence live = EvidenceOf(check);
  EXPECT_EQ(live.ownSkills, evidence[1].ownSkills);
  ASSERT_EQ(live.causes.size(), evidence[1].causes.size());
  EXPECT_EQ(live.causes[0].key, evidence[1].causes[0].key);
  // A missed resistance of a nested circuit, a total current right from it.
  const std::vector<SkillState> skills = ComputeMastery(evidence, *DayNumber("2026-01-02"));
  const auto state = [&](Skill skill) { return skills[static_cast<std::size_t>(skill)]; };
  EXPECT_EQ(state(Skill::SeriesParallelResistance).chances, 1);
  EXPECT_LT(state(Skill::SeriesParallelResistance).estimate, MasteryParameters::kPrior);
  EXPECT_EQ(state(Skill::TotalCurrent).chances, 2);  // the series check's I, wrong, and this IT
  EXPECT_EQ(state(Skill::TotalCurrent).rightRun, 1);
  EXPECT_EQ(state(Skill::BranchCurrent).chances, 1);

  // Its figures in a row of their own, after the exercises'.
  const ProgressFigures figures = store.Figures();
  ASSERT_EQ(figures.exercises.size(), 2u);
  EXPECT_FALSE(figures.exercises[0].own);
  EXPECT_TRUE(figures.exercises[1].own);
  EXPECT_EQ(figures.exercises[1].problemsDone, 1);
  EXPECT_DOUBLE_EQ(figures.exercises[1].meanFirstTry, 10.0 / 12);
  EXPECT_DOUBLE_EQ(figures.exercises[1].meanLastTenFirstTries, 10.0 / 12);

  // Exported under its exercise and code.
  const QByteArray csv = CsvOf(store);
  EXPECT_TRUE(csv.contains(",own,2,1,10,12,") && csv.contains(check.problemCode.c_str()))
      << csv.toStdString();
}

}  // namespace
}  // namespace ohmira
