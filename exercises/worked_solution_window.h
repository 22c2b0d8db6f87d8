// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include "shell/form_window.h"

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
  void PlaceOverRightOfScreen();
  QString Html();

  QWidget& exercise_;
  QTextBrowser* view_ = nullptr;
  QString summary_;
};

}  // namespace ohmira
