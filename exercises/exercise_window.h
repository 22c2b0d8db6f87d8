// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "exercises/exercise_description.h"
#include "shell/form_window.h"

class QAction;
class QLineEdit;

class QLabel;

namespace ohmira {

// The series, parallel and series-parallel exercise windows: one class, built and run from the
// window's description table.
class ExerciseWindow final : public FormWindow {
  Q_OBJECT

 public:
  ExerciseWindow(Forms& forms, const ExerciseDescription& description);

  // Draws a new problem and shows its given values.
  void Load() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void UncoverLabels();
  QWidget* MakeControl(const ControlSpec& row, QWidget* parent);
  void BuildHelpMenu();
  void BuildWorkedSolutionItem();
  void BuildProblemMenu();
  void SetTabOrder();
  QWidget* Named(const char* name) const;

  void CheckAnswers();
  void AnotherProblem();
  void MainMenu();
  void ShowCalculator();
  void OpenHelp();
  void ShowTypingHint(std::size_t answer);
  void ShowHistoryNotice(const QString& line);

  const ExerciseDescription& description_;
  QHash<QString, QWidget*> controls_;
  std::vector<QLineEdit*> answers_;  // in marking order
  // The verdict of the last check per answer box, which its colour shows until the next check;
  // discarded with the window, like the colours.
  std::vector<std::optional<bool>> marks_;
  QWidget* instructions_ = nullptr;
  QLineEdit* scoreBox_ = nullptr;
  QAction* helpItem_ = nullptr;
  QAction* workedSolutionItem_ = nullptr;
  QLabel* historyNotice_ = nullptr;  // made at the first notice about the history
  QAction* codeItem_ = nullptr;  // shows the current problem's code
};

}  // namespace ohmira
