// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/code_entry.h"

#include "shell/form_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ohmira {

// "New Assignment": the teacher chooses the exercises, the level and how many problems, and
// reads the code to give the class.
class NewAssignmentWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit NewAssignmentWindow(Forms& forms);

 private:
  void MakeClicked();

  QComboBox* exercises_ = nullptr;
  QComboBox* level_ = nullptr;
  QSpinBox* count_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLabel* about_ = nullptr;
};

// "Open Assignment": takes an assignment's code and opens the problem the learner is at; a text
// that is no assignment code says why and opens nothing.
class OpenAssignmentWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit OpenAssignmentWindow(Forms& forms);

 private:
  void OpenClicked();

  CodeEntry entry_;
};

// "Hand In": writes the learner's checks of an assignment to a file for the teacher, away from
// the interface thread, and says how it went in its own line and aloud.
class HandInWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit HandInWindow(Forms& forms);

 private:
  void HandInClicked();
  void Tell(const QString& line);

  QLineEdit* codeBox_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* handIn_ = nullptr;
};

}  // namespace ohmira
