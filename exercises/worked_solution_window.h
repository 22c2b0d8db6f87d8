// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <optional>

#include "engine/worked_solution.h"
#include "shell/form_window.h"

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace ohmira {

// The worked solution of the last check: for every answer box in working order the formula, the
// numbers, the right value, the learner's answer, the verdict and why. A tool window of its
// exercise (in front of it, no task-bar button), unloaded with it; it follows every check while
// it is open. It shares the exercise's screen: the exercise gives up the right part of it to the
// solution while it is open, and gets it back when it closes.
class WorkedSolutionWindow final : public FormWindow {
  Q_OBJECT

 public:
  // `exercise` is the exercise window it belongs to.
  WorkedSolutionWindow(Forms& forms, FormWindow& exercise);

  // Places the window in the right part of the exercise's screen, the exercise in the rest, and
  // shows the last check.
  void Load() override;
  // Shows the last check again, keeping the place the learner has scrolled to.
  void Refresh();

  // "8 of 13 right. Start here: VR3 (voltage across R3).": what the window is about in one
  // line, for whoever tells it aloud when the window opens.
  const QString& Summary() const { return summary_; }

  // The colour of the verdict "Right" or "Wrong" on a page in these colours: the marking's green
  // or red, or a lighter shade on a dark page, whichever reads better; the page's own text colour
  // where neither would be readable (at least 4.5:1 against the background).
  static QColor VerdictColour(bool right, const QPalette& page);

 private:
  // Escape and the close box unload it and give the keyboard back to the exercise.
  void closeEvent(QCloseEvent* event) override;
  // The steps list, given the focus, has its current step said too.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Sets the page made on loading, now that the window is laid out at its width, and opens on
  // the "Start here" block.
  void showEvent(QShowEvent* event) override;
  // Its closing gives the exercise its room back.
  void hideEvent(QHideEvent* event) override;
  void Retranslate() override;
  void WordControls();
  void ScrollToStart();
  void ShareTheScreen();
  void GiveTheRoomBack();
  QString Html();
  // One entry per step in the steps list, its words for a screen reader in speech form, and the
  // row of the "Start here" step (0 without one).
  int ShowSteps(const WorkedSolution& solution);

  FormWindow& exercise_;
  // How the exercise was before it gave up part of its screen, while it has.
  bool sharing_ = false;
  bool exerciseWasMaximised_ = false;
  QRect exerciseRestored_;
  QTextBrowser* view_ = nullptr;
  // The steps, one a row, which a screen reader moves through with the arrow keys; choosing one
  // brings it into view on the page.
  QListWidget* steps_ = nullptr;
  QPushButton* close_ = nullptr;
  int startRow_ = 0;
  QString summary_;
  // The last check worked out again in a language chosen after it; none until then.
  std::optional<WorkedSolution> reworded_;
  // The page made before the window was first shown, set into the view as it is.
  QString page_;
};

}  // namespace ohmira
