// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "engine/worked_solution.h"
#include "shell/form_window.h"

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace ohmira {

// The worked solution of the last check: for every answer box in working order the formula, the
// numbers, the right value, the learner's answer, the verdict and why. A tool window of its
// exercise (in front of it, no task-bar button), unloaded with it; it follows every check while
// it is open.
class WorkedSolutionWindow final : public FormWindow {
  Q_OBJECT

 public:
  // `exercise` is the exercise window it belongs to.
  WorkedSolutionWindow(Forms& forms, QWidget& exercise);

  // Places the window over the right part of the exercise's screen and shows the last check.
  void Load() override;
  // Shows the last check again, keeping the place the learner has scrolled to.
  void Refresh();

  // "8 of 13 right; 3 more follow from your own earlier answers.": what the window is about in
  // one line, for whoever tells it aloud when the window opens.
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
  void PlaceOverRightOfScreen();
  QString Html();
  // One entry per step in the steps list, its words for a screen reader in speech form, and the
  // row of the "Start here" step (0 without one).
  int ShowSteps(const WorkedSolution& solution);

  QWidget& exercise_;
  QTextBrowser* view_ = nullptr;
  // The steps, one a row, which a screen reader moves through with the arrow keys; choosing one
  // brings it into view on the page.
  QListWidget* steps_ = nullptr;
  QPushButton* close_ = nullptr;
  int startRow_ = 0;
  QString summary_;
};

}  // namespace ohmira
