// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/form_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ohmira {

// "Class Report": the learners' exported CSVs in a list, summed up into one report as the command
// line does, read and written away from the interface thread.
class ClassReportWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit ClassReportWindow(Forms& forms);
  // The files in the list, as "Add Files..." puts them there.
  void AddFiles(const QStringList& files);

 private:
  void SaveClicked();

  QListWidget* files_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace ohmira
