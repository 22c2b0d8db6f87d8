// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/hand_in_writer.h"

#include <QIODevice>
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/csv.h"
#include "engine/levels.h"

namespace ohmira {
namespace {

void Field(QByteArray& out, std::string_view text) {
  AppendCsvText(out, text);
  out += ',';
}

void Number(QByteArray& out, std::int64_t value) {
  AppendCsvInteger(out, value);
  out += ',';
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

QByteArray HandInCsv(const HandIn& handIn) {
  QByteArray csv(kHandInHeader);
  // The cells that each row of the file repeats.
  QByteArray lead;
  Field(lead, kHandInVersion);
  Field(lead, handIn.learner);
  Field(lead, handIn.assignment);
  for (const HandedCheck& check : handIn.checks) {
    QByteArray row = lead;
    Number(row, check.position);
    Field(row, check.problemCode);
    Field(row, check.own ? std::string_view("own") : CircuitKey(check.exercise));
    Field(row, LowerCase(LevelName(check.level)));
    Field(row, check.final ? "final" : "first");
    Field(row, check.checkedAt);
    Number(row, check.right);
    Number(row, check.boxes);
    Number(row, check.hints);
    Number(row, check.solutionSeen ? 1 : 0);
    if (check.seconds) AppendCsvInteger(row, *check.seconds);
    row += ',';
    for (const HandedBox& box : check.answers) {
      csv += row;
      Field(csv, box.symbol);
      Field(csv, box.typed);
      Number(csv, box.right ? 1 : 0);
      AppendCsvText(csv, box.cause);
      csv += "\r\n";
    }
  }
  return csv;
}

bool WriteHandInCsv(QIODevice& out, const HandIn& handIn) {
  const QByteArray csv = HandInCsv(handIn);
  return out.write(csv) == csv.size();
}

}  // namespace ohmira
