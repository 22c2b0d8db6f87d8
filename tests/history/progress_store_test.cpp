// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_store.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressStoreTest, CsvQuotesWhatNeedsIt) {
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  const char* scores[] = {"8 of 13", "1,5 %", "say \"hi\"", "two\r\nlines"};
  const Circuit circuits[] = {S, P, SP, S};
  for (int i = 0; i < 4; ++i) {
    CheckRecord check = Check(circuits[i], "k" + std::to_string(i % 3), {T, F}, scores[i]);
    check.solutionSeen = i == 1;
    ASSERT_TRUE(store.Record(check, kStart.addSecs(i)));
  }
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(store.WriteCsv(out));
  EXPECT_EQ(out.data().toStdString(),
            "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen\r\n"
            "2026-01-02T03:04:05.006Z,series,1,1,1,2,8 of 13,0\r\n"
            "2026-01-02T03:04:06.006Z,parallel,2,1,1,2,\"1,5 %\",1\r\n"
            "2026-01-02T03:04:07.006Z,series-parallel,3,1,1,2,\"say \"\"hi\"\"\",0\r\n"
            "2026-01-02T03:04:08.006Z,series,1,2,1,2,\"two\r\nlines\",0\r\n");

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
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST_F(ProgressStoreTest, SymlinkedHistoryIsFollowed) {
  const QString target = Path(QStringLiteral("elsewhere/real.sqlite"));
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("elsewhere"))));
  MakeHistory(target, 2);
  ASSERT_TRUE(QFile::link(target, Path()));
  NotedStore noted;
  ASSERT_TRUE(noted.store.Open(Path()));
  EXPECT_TRUE(noted.notices.empty());
  ASSERT_TRUE(noted.store.Record(Check(P, "more", {T}), kStart));
  EXPECT_EQ(noted.store.Checks().size(), 3u);
  EXPECT_TRUE(QFileInfo(Path()).isSymLink());
  ProgressStore direct;
  ASSERT_TRUE(direct.Open(target));
  EXPECT_EQ(direct.Checks().size(), 3u);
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

TEST_F(ProgressStoreTest, LockedHistoryIsLeftAloneAndTheHistoryOff) {
  MakeHistory(Path(), 2);
  QProcess holder;
  holder.start(WriterProgram(),
               {Path(), QStringLiteral("0"), QStringLiteral("k"), QStringLiteral("--lock")});
  ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
  ASSERT_EQ(holder.readLine().trimmed(), "locked");
  {
    // Waits out the busy timeout, then gives up without calling the file damaged.
    NotedStore noted;
    EXPECT_FALSE(noted.store.Open(Path()));
    EXPECT_EQ(noted.store.CurrentState(), ProgressStore::State::Off);
    EXPECT_EQ(noted.notices.size(), 1u);
    EXPECT_TRUE(Named(dir_.path(), QStringLiteral("progress.sqlite.damaged-")).isEmpty());
  }
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  ProgressStore store;
  ASSERT_TRUE(store.Open(Path()));
  EXPECT_EQ(store.Checks().size(), 2u);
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

}  // namespace
}  // namespace ohmira
