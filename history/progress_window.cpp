// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_window.h"

#include <malloc.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "history/history_recorder.h"
#include "history/progress_chart.h"
#include "history/progress_texts.h"
#include "history/report_pdf.h"
#include "shell/announcer.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

const QString kTitle = QStringLiteral("Progress");

}  // namespace

ProgressWindow::ProgressWindow(Forms& forms, const QString& name, HistoryRecorder& history)
    : FormWindow(forms, name), history_(history) {
  setWindowTitle(kTitle);
  setFont(DialogFont(10));  // running text and figures, not a fixed layout
  auto* layout = new QVBoxLayout(Client());

  // Says in words what is missing: no checks yet, or why the history is off.
  notice_ = new QLabel(Client());
  notice_->setObjectName(QStringLiteral("Notice"));
  notice_->setWordWrap(true);
  notice_->setTextFormat(Qt::PlainText);
  notice_->setFocusPolicy(Qt::TabFocus);  // a screen reader reaches it by Tab
  layout->addWidget(notice_);

  BuildFigures();
  layout->addWidget(content_, 1);

  BuildButtons();
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {export_, report_, clear_}) buttons->addWidget(button);
  // The class's files, summed up by the classroom's own window.
  auto* classReport = new QPushButton(QStringLiteral("Class Report..."), Client());
  classReport->setObjectName(QStringLiteral("ClassReport"));
  connect(classReport, &QPushButton::clicked, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kClassReport)); });
  buttons->addWidget(classReport);
  buttons->addStretch(1);
  auto* close = new QPushButton(QStringLiteral("Close"), Client());
  close->setObjectName(QStringLiteral("Close"));
  close->setAutoDefault(true);  // Enter presses the button that has the focus
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // What the last button did, told without a box of its own.
  outcome_ = new QLabel(Client());
  outcome_->setObjectName(QStringLiteral("Outcome"));
  outcome_->setWordWrap(true);
  outcome_->setTextFormat(Qt::PlainText);
  outcome_->setFocusPolicy(Qt::TabFocus);
  outcome_->setVisible(false);
  layout->addWidget(outcome_);

  QWidget* chain[] = {notice_, summary_, weakSpots_, chart_,  export_,
                      report_, clear_,   close,      outcome_};
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

  connect(&history_, &HistoryRecorder::Changed, this, &ProgressWindow::Refresh);
  // The history's notices, on this window's own line as well.
  connect(&forms_, &Forms::HistoryNotice, this, &ProgressWindow::Tell);
  // The weak-spot list says its spot as it takes the focus, which it tells only when its current
  // item changes; Escape closes the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == weakSpots_ && weakSpots_->count() > 0) {
      QTimer::singleShot(0, weakSpots_, [this] {
        const int row = std::max(weakSpots_->currentRow(), 0);
        weakSpots_->setCurrentRow(-1);
        weakSpots_->setCurrentRow(row);
      });
    }
    // The table, likewise, says the figure it is on, the first at first.
    if (now == summary_ && summary_->rowCount() > 0) {
      QTimer::singleShot(0, summary_, [this] {
        const int row = std::max(summary_->currentRow(), 0);
        const int column = std::max(summary_->currentColumn(), 0);
        summary_->setCurrentCell(-1, -1);
        summary_->setCurrentCell(row, column);
      });
    }
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  resize(780, 620);
}

ProgressWindow::~ProgressWindow() {
  // The widgets' own destructors move the focus: the handler must not hear it in a window that
  // is no longer one.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The allocator keeps freed memory for the process; a large history's figures and chart would
  // stay held after the window closed. Trimmed once the widgets are gone too.
  QTimer::singleShot(0, [] { malloc_trim(0); });
}

void ProgressWindow::BuildFigures() {
  content_ = new QWidget(Client());
  content_->setObjectName(QStringLiteral("Figures"));
  auto* contentLayout = new QVBoxLayout(content_);
  contentLayout->setContentsMargins(0, 0, 0, 0);

  summary_ = new QTableWidget(0, static_cast<int>(SummaryHeadings().size()), content_);
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setAccessibleName(QStringLiteral("Each exercise"));
  summary_->setHorizontalHeaderLabels(SummaryHeadings());
  summary_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  summary_->horizontalHeader()->setDefaultAlignment(
      Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  // One line of text to a row, the same at every reading.
  summary_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  summary_->verticalHeader()->setDefaultSectionSize(summary_->fontMetrics().lineSpacing() + 12);
  summary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  summary_->setTabKeyNavigation(false);  // Tab goes on to the next control; arrows move within
  summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  summary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for a heading on two lines.
  summary_->horizontalHeader()->setFixedHeight(2 * summary_->fontMetrics().lineSpacing() + 10);
  summary_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  contentLayout->addWidget(
      Heading(QStringLiteral("Each exercise, from the first check of each problem"), summary_));
  contentLayout->addWidget(summary_);

  weakSpots_ = new QListWidget(content_);
  weakSpots_->setObjectName(QStringLiteral("WeakSpots"));
  weakSpots_->setAccessibleName(QStringLiteral("Weak spots"));
  weakSpots_->setWordWrap(true);
  weakSpots_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  weakSpots_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  contentLayout->addWidget(Heading(QStringLiteral("Weak spots"), weakSpots_));
  contentLayout->addWidget(weakSpots_);

  chart_ = new QChartView(content_);
  chart_->setObjectName(QStringLiteral("Chart"));
  chart_->setAccessibleName(QStringLiteral("First-try scores over time"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setFocusPolicy(Qt::TabFocus);
  chart_->setMinimumHeight(220);
  contentLayout->addWidget(Heading(QStringLiteral("First-try scores over time"), chart_));
  contentLayout->addWidget(chart_, 1);
}

QLabel* ProgressWindow::Heading(const QString& text, QWidget* buddy) {
  auto* heading = new QLabel(text, buddy->parentWidget());
  heading->setFont(DialogFont(10, true));
  heading->setBuddy(buddy);
  return heading;
}

void ProgressWindow::BuildButtons() {
  struct ButtonRow {
    QPushButton** button;
    const char* name;
    const char* caption;
    void (ProgressWindow::*click)();
  };
  const ButtonRow rows[] = {
      {&export_, "ExportCsv", "Export CSV...", &ProgressWindow::ExportCsv},
      {&report_, "SaveReport", "Save Report as PDF...", &ProgressWindow::SaveReport},
      {&clear_, "ClearHistory", "Clear History...", &ProgressWindow::ClearHistory},
  };
  for (const ButtonRow& row : rows) {
    auto* button = new QPushButton(QString::fromLatin1(row.caption), Client());
    button->setObjectName(QString::fromLatin1(row.name));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, row.click);
    *row.button = button;
  }
}

void ProgressWindow::Load() {
  Refresh();
  // The first thing to read has the focus.
  (content_->isHidden() ? static_cast<QWidget*>(notice_) : summary_)->setFocus();
}

void ProgressWindow::ShownAgain() { Refresh(); }

void ProgressWindow::Refresh() {
  // One visit to the history's thread, which opens the history on first use.
  HistoryRecorder::Reading reading = history_.Read();
  const bool on = reading.on;
  const QString offReason = std::move(reading.offReason);
  figures_ = std::move(reading.figures);
  outcome_->clear();
  outcome_->setVisible(false);

  QString notice;
  if (!on)
    notice = offReason.isEmpty()
                 ? QStringLiteral("Your checks are not being kept.")
                 : QStringLiteral("Your checks are not being kept: %1").arg(offReason);
  else if (figures_.Empty())
    notice = EmptyHistoryText();
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());

  const bool any = !figures_.Empty();
  content_->setVisible(any);
  export_->setEnabled(any);
  report_->setEnabled(any);
  clear_->setEnabled(any && on);
  ShowFigures(figures_);
}

void ProgressWindow::ShowFigures(const ProgressFigures& figures) {
  const std::vector<SummaryRow> rows = SummaryRows(figures, forms_.Settings());
  summary_->setRowCount(static_cast<int>(rows.size()));
  QStringList exercises;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    exercises.append(rows[r].exercise);
    for (int c = 0; c < rows[r].figures.size(); ++c) {
      auto* cell = new QTableWidgetItem(rows[r].figures[c]);
      // A screen reader moving along a row hears whose figure it is.
      cell->setData(Qt::AccessibleTextRole,
                    QStringLiteral("%1, %2: %3")
                        .arg(rows[r].exercise, SummaryHeadings().value(c), rows[r].figures[c]));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      summary_->setItem(r, c, cell);
    }
  }
  summary_->setVerticalHeaderLabels(exercises);

  weakSpots_->clear();
  if (figures.weakSpots.empty()) weakSpots_->addItem(NoWeakSpotsText());
  for (const WeakSpot& spot : figures.weakSpots) weakSpots_->addItem(WeakSpotText(spot));

  // The view lets go of its old chart without deleting it.
  QChart* old = chart_->chart();
  chart_->setChart(NewProgressChart(figures));
  delete old;
  QStringList lines;
  for (const SummaryRow& row : rows)
    lines.append(QStringLiteral("%1: %2 problems, mean first try %3, best %4")
                     .arg(row.exercise, row.figures[0], row.figures[1], row.figures[3]));
  const QString trend = ChartTrendText(figures);
  if (!trend.isEmpty()) lines.prepend(trend);
  chart_->setAccessibleDescription(lines.join(QStringLiteral("; ")));
}

QString ProgressWindow::SuggestedPath(const QString& extension) const {
  // The documents folder, or the home folder where there is none.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString name = QStringLiteral("ohmira-progress-%1.%2")
                           .arg(QDate::currentDate().toString(Qt::ISODate), extension);
  return QDir(folder).filePath(name);
}

void ProgressWindow::Tell(const QString& text) {
  outcome_->setText(text);
  outcome_->setVisible(true);
  BackFromDialog();
  Announcer::Of(this).Announce(text);  // the focus stays on the button
}

// A dialog closed may leave the keyboard with another window: it comes back here, so that what
// the button did is said at once.
void ProgressWindow::BackFromDialog() {
  raise();
  activateWindow();
}

// A fault is told on the window's own line, without a box over it.
void ProgressWindow::Complain(const QString& text) {
  BackFromDialog();
  Tell(text);
}

void ProgressWindow::ExportCsv() {
  const QString path = forms_.Messages().SaveFileName(this, QStringLiteral("Export CSV"),
                                                      SuggestedPath(QStringLiteral("csv")),
                                                      QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return BackFromDialog();
  const QString shown = QDir::toNativeSeparators(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !history_.WriteCsv(file) || !file.commit()) {
    const QString why = file.errorString();
    file.cancelWriting();
    Complain(QStringLiteral("The history could not be exported to %1: %2").arg(shown, why));
    return;
  }
  Tell(QStringLiteral("%1 exported to %2").arg(ChecksText(figures_.checks), shown));
}

void ProgressWindow::SaveReport() {
  const QString path = forms_.Messages().SaveFileName(this, QStringLiteral("Save Report as PDF"),
                                                      SuggestedPath(QStringLiteral("pdf")),
                                                      QStringLiteral("PDF files (*.pdf)"));
  if (path.isEmpty()) return BackFromDialog();
  const QString failure =
      WriteProgressReport(path, figures_, forms_.Settings(), QDateTime::currentDateTimeUtc());
  if (!failure.isEmpty()) {
    Complain(QStringLiteral("The report could not be saved: %1").arg(failure));
    return;
  }
  Tell(QStringLiteral("Report saved as %1").arg(QDir::toNativeSeparators(path)));
}

void ProgressWindow::ClearHistory() {
  const QString question =
      QStringLiteral(
          "Clear the history of %1? The file is moved aside, not deleted, and an empty history "
          "starts.")
          .arg(ChecksText(figures_.checks));
  if (!forms_.Messages().Ask(this, question, QStringLiteral("Clear History")))
    return BackFromDialog();
  const std::optional<QString> movedTo = history_.ClearHistory();  // reads again through Changed
  if (!movedTo) {
    const QString why = history_.OffReason();
    Complain(why.isEmpty() ? QStringLiteral("The history could not be cleared.")
                           : QStringLiteral("The history could not be cleared: %1").arg(why));
    return;
  }
  Tell(QStringLiteral("The old history is kept as %1").arg(QDir::toNativeSeparators(*movedTo)));
}

}  // namespace ohmira
