// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/check_record.h"
#include "exercises/exercise_description.h"
#include "shell/form_window.h"

class QAction;
class QLineEdit;
class QMenu;
class QShortcut;

class QLabel;

class QHelpEvent;

namespace ohmira {

class HintPopup;
class OwnExercise;
class PractiseReasonLine;

// The series, parallel and series-parallel exercise windows: one class, built and run from the
// window's description table.
class ExerciseWindow final : public FormWindow {
  Q_OBJECT

 public:
  ExerciseWindow(Forms& forms, const ExerciseDescription& description);
  // An own circuit's exercise, from the description made for its problem, which the window owns.
  ExerciseWindow(Forms& forms, std::unique_ptr<OwnExercise> own);
  ~ExerciseWindow() override;

  // Draws a new problem and shows its given values.
  void Load() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Retranslate() override;

 private:
  void BuildControls();
  void UncoverLabels();
  QWidget* MakeControl(const ControlRow& row, QWidget* parent);
  void WordControls();
  void WordProblem();
  void WordMenuTips();
  void WordCodeItem();
  std::string Verdict(const BoxDiagnosis& cause) const;
  QString ScoreShown(const CheckRecord& check) const;
  void BuildHelpMenu();
  void BuildWorkedSolutionItem();
  void BuildHintItem();
  void BuildProblemMenu();
  void SetTabOrder();
  QWidget* Named(const char* name) const;
  // The current problem's code, or the own circuit's.
  QString CodeText() const;
  QLineEdit* LastAnswerInTabOrder() const;

  void CheckAnswers();
  void AnotherProblem();
  void MainMenu();
  void ShowCalculator();
  void OpenHelp();
  void ShowTypingHint(std::size_t answer);
  void ShowHintRung();
  void ShowHistoryNotice(const QString& line);

  // For a learner who cannot see the colours: what a check and a new problem say, the keys that
  // say the check again and move among the wrong boxes, and where the focus goes.
  void BuildSpeechItems();
  void AnnounceCheck(const WorkedSolution& solution);
  void SayCheckAgain();
  void FocusWrongBox(int direction);
  void AnnounceProblem();
  // Within an assignment: which of its problems this is, on the menu bar and said aloud.
  void ShowAssignmentPlace();
  QString AssignmentPlaceText() const;
  // Opened from the keyboard, the Help menu gives way to the help window it opened.
  void HelpMenuOpened(QMenu* menu);
  void OpenHelpAfterAlt(int waitsLeft);
  bool SpeechEvent(QObject* watched, QEvent* event);
  bool ShowScaledHint(QObject* watched, const QHelpEvent& event);
  bool IsAnswerBox(const QObject* object) const;

  std::unique_ptr<OwnExercise> own_;  // before description_, which may point into it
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
  QAction* codeItem_ = nullptr;     // shows the current problem's code
  QAction* placeItem_ = nullptr;    // "Problem 3 of 10", right of Problem, in an assignment only
  HintPopup* hintPopup_ = nullptr;  // made at the first hint
  std::vector<int> hintRungs_;      // the rungs shown per answer box, this problem
  QString checkSaid_;               // what the last check said, for Ctrl+Shift+S
  QPointer<QLineEdit> returnTo_;    // the answer box the calculator was opened from
  QPointer<QLineEdit> beforeCalculatorButton_;  // the answer box the focus left for Alt+C
  QShortcut* unavailableF2_ = nullptr;          // says why while the worked solution cannot open
  bool menuByMouse_ = false;
  bool loaded_ = false;  // a problem has been drawn

  PractiseReasonLine* reasonLine_ = nullptr;  // made for a problem Practise Next chose
};

}  // namespace ohmira
