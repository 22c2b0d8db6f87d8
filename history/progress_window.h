// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "history/progress_store.h"
#include "shell/form_window.h"

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ohmira {

class HistoryRecorder;

// Progress: what the history holds, per exercise (problems done, mean, last ten and best first
// try), the weak spots and a chart of first-try scores over time, with the CSV export, the PDF
// report and Clear History. It reads the history when it opens, when it is shown again and after
// every check or clearing while it is open. An empty history, or one that is off, says so in
// words in place of the figures. Lives like the help window: beside whatever opened it.
class ProgressWindow final : public FormWindow {
  Q_OBJECT

 public:
  ProgressWindow(Forms& forms, const QString& name, HistoryRecorder& history);
  // What the window held (figures, chart, table) is given back to the system once it is gone.
  ~ProgressWindow() override;
  void Load() override;
  void ShownAgain() override;

 private:
  // The summary, the weak spots and the chart, each under its heading, in content_.
  void BuildFigures();
  QLabel* Heading(const QString& text, QWidget* buddy);
  void BuildButtons();
  // Reads the history again and shows what it holds.
  void Refresh();
  void ShowFigures(const ProgressFigures& figures);
  void ExportCsv();
  void SaveReport();
  void ClearHistory();
  // A name for a saved file, in the documents folder: ohmira-progress-<date>.<extension>.
  QString SuggestedPath(const QString& extension) const;
  // What a button did, shown below the buttons and said to a screen reader.
  void Tell(const QString& text);
  void Complain(const QString& text);
  void BackFromDialog();

  HistoryRecorder& history_;
  ProgressFigures figures_;
  QLabel* notice_ = nullptr;
  QWidget* content_ = nullptr;
  QTableWidget* summary_ = nullptr;
  QListWidget* weakSpots_ = nullptr;
  QChartView* chart_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* report_ = nullptr;
  QPushButton* clear_ = nullptr;
  QLabel* outcome_ = nullptr;
};

}  // namespace ohmira
