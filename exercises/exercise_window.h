#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "exercises/exercise_description.h"
#include "shell/form_window.h"

class QAction;
class QLineEdit;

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
  QWidget* MakeControl(const ControlSpec& spec, QWidget* parent);
  void BuildHelpMenu();
  void SetTabOrder();
  QWidget* Named(const char* name) const;

  void CheckAnswers();
  void AnotherProblem();
  void MainMenu();
  void ShowCalculator();
  void OpenHelp();

  const ExerciseDescription& description_;
  QHash<QString, QWidget*> controls_;
  std::vector<QLineEdit*> answers_;  // in marking order
  QWidget* instructions_ = nullptr;
  QLineEdit* scoreBox_ = nullptr;
  QAction* helpItem_ = nullptr;
};

}  // namespace ohmira
