// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second copy of the program, as far as the history sees it: opens the history at PATH and
// keeps COUNT checks, two per problem, with problem keys that start with KEY. With --hold it
// prints "kept" after the first check and waits to be killed. With --lock it only takes the
// history's write lock, prints "locked" and waits to be killed.
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "history/progress_store.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const int count = std::stoi(argv[2]);
  const std::string key = argv[3];
  const bool hold = argc > 4 && std::string(argv[4]) == "--hold";
  if (argc > 4 && std::string(argv[4]) == "--lock") {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"))) return 1;
    std::puts("locked");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  ohmira::ProgressStore store(
      [](const QString& line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); });
  if (!store.Open(path)) return 1;
  for (int i = 0; i < count; ++i) {
    ohmira::CheckRecord check;
    check.circuit = ohmira::Circuit::Parallel;
    check.problem.SourceV = static_cast<std::int16_t>(i);
    check.boxes = {{"1k", 1000, i % 2 == 1}, {"2", 2, true}};
    check.right = 1 + i % 2;
    check.boxCount = 2;
    check.score = std::to_string(check.right) + " of 2";
    check.problemKey = key + "-" + std::to_string(i / 2);
    if (!store.Record(check, QDateTime::currentDateTimeUtc())) return 1;
    if (hold) {
      std::puts("kept");
      std::fflush(stdout);
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
  return 0;
}
