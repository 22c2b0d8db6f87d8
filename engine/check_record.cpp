// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/check_record.h"

#include "engine/marking.h"
#include "numtext/number_text.h"

namespace ohmira {

CheckRecord MakeCheckRecord(Circuit circuit, const Problem& problem,
                            std::span<const std::string> typed, const NumberSettings& settings,
                            std::string_view scorePicture, const Wording& words) {
  CheckRecord record;
  record.circuit = circuit;
  record.problem = problem;
  const std::vector<double> expected = ExpectedValues(circuit, problem);
  const Marking marking = MarkAnswers(typed, expected);
  std::vector<BoxDiagnosis> diagnoses = DiagnoseCheck(circuit, problem, typed, settings);
  record.worked = BuildWorkedSolution(circuit, problem, typed, diagnoses, settings, words);
  record.boxes.reserve(expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    CheckedBox box;
    if (i < typed.size()) {
      box.typed = typed[i];
      box.read = ReadLeadingNumber(box.typed);
    }
    box.right = marking.right[i];
    box.expected = expected[i];
    box.diagnosis = CauseClassOf(diagnoses[i]);
    box.cause = std::move(diagnoses[i]);
    record.boxes.push_back(std::move(box));
  }
  record.right = marking.count;
  record.boxCount = static_cast<int>(expected.size());
  record.score = ScoreText(marking.count, record.boxCount, scorePicture, settings);
  return record;
}

}  // namespace ohmira
