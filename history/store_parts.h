// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every part of the progress history shares: the exercises' keys as the history keeps
// them, SQLite's words for a fault, a path as a notice shows it.
#pragma once

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/circuit.h"

namespace ohmira::store {

inline constexpr std::array kCircuits = {Circuit::Series, Circuit::Parallel,
                                         Circuit::SeriesParallel};

inline std::optional<Circuit> CircuitFromKey(const QString& key) {
  for (Circuit circuit : kCircuits) {
    if (key == QLatin1String(CircuitKey(circuit).data(), CircuitKey(circuit).size()))
      return circuit;
  }
  return std::nullopt;
}

inline QString KeyText(Circuit circuit) {
  const std::string_view key = CircuitKey(circuit);
  return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// The exercise key of an own circuit's checks, whose problem_code holds its circuit code (or,
// for values no code holds, the circuit as typed).
inline constexpr char kOwnExercise[] = "own";

inline QString ErrorText(const QSqlError& error) {
  const QString text = error.databaseText();
  return text.isEmpty() ? error.text() : text;
}
inline QString ErrorText(const QSqlQuery& query) { return ErrorText(query.lastError()); }

// A path as a notice names it.
inline QString ShownPath(const QByteArray& path) {
  return QDir::toNativeSeparators(QFile::decodeName(path));
}

// A condition on `checks c` that keeps only the `latest` newest checks; empty for every one.
inline QString LatestOnly(std::size_t latest) {
  if (latest == 0) return {};
  return QStringLiteral(
             " WHERE c.id >= COALESCE((SELECT id FROM checks ORDER BY id DESC LIMIT 1 OFFSET "
             "%1), 0)")
      .arg(latest - 1);
}

}  // namespace ohmira::store
