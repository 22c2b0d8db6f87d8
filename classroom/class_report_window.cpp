// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_report_window.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "classroom/chosen_file.h"
#include "classroom/class_report.h"
#include "shell/forms.h"
#include "shell/said_line.h"
#include "shell/window_names.h"

namespace ohmira {

ClassReportWindow::ClassReportWindow(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kClassReport)) {
  setWindowTitle(tr("Class Report"));
  auto* layout = new QVBoxLayout(Client());
  auto* prompt = new QLabel(tr("The learners' exported CSV &files (their checks, and their answers "
                               "too if you have them) and hand-ins:"),
                            Client());
  prompt->setWordWrap(true);  // a longer translation breaks onto the next line
  files_ = new QListWidget(Client());
  files_->setObjectName(QStringLiteral("ReportFiles"));
  prompt->setBuddy(files_);
  status_ = new QLabel(Client());
  status_->setObjectName(QStringLiteral("Status"));
  status_->setWordWrap(true);
  auto* add = new QPushButton(tr("&Add Files..."), Client());
  add->setObjectName(QStringLiteral("AddFiles"));
  auto* clear = new QPushButton(tr("&Remove All"), Client());
  clear->setObjectName(QStringLiteral("RemoveFiles"));
  save_ = new QPushButton(tr("&Save Report..."), Client());
  save_->setObjectName(QStringLiteral("SaveReport"));
  auto* close = new QPushButton(tr("Close"), Client());
  close->setObjectName(QStringLiteral("CloseReport"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {add, clear}) buttons->addWidget(button);
  buttons->addStretch();
  for (QPushButton* button : {save_, close}) buttons->addWidget(button);
  layout->addWidget(prompt);
  layout->addWidget(files_, 1);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  connect(add, &QPushButton::clicked, this, [this] {
    AddFiles(QFileDialog::getOpenFileNames(this, tr("Learners' Files"), QString(),
                                           tr("CSV files (*.csv)")));
  });
  connect(clear, &QPushButton::clicked, files_, &QListWidget::clear);
  connect(save_, &QPushButton::clicked, this, &ClassReportWindow::SaveClicked);
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  resize(520, 360);
}

void ClassReportWindow::AddFiles(const QStringList& files) {
  for (const QString& file : files)
    if (files_->findItems(file, Qt::MatchExactly).isEmpty()) files_->addItem(file);
}

void ClassReportWindow::SaveClicked() {
  QStringList files;
  for (int i = 0; i < files_->count(); ++i) files << files_->item(i)->text();
  if (files.isEmpty()) {
    ShowAndSay(status_, tr("Add the learners' files first."));
    return;
  }
  const QString out = forms_.Messages().SaveFileName(this, tr("Save Class Report"),
                                                     QStringLiteral("class-report.pdf"),
                                                     tr("PDF files (*.pdf);;CSV files (*.csv)"));
  if (out.isEmpty()) return;
  std::vector<QByteArray> inputs;
  for (const QString& file : files) inputs.push_back(QFile::encodeName(file));
  QString refused;
  if (RefusedOutput(QFile::encodeName(out), inputs, {}, true, refused)) {
    ShowAndSay(status_, refused + tr(". Nothing was written."));
    return;
  }
  status_->setText(tr("Reading %1 files...").arg(files.size()));
  save_->setEnabled(false);
  auto outcome = std::make_shared<QString>();
  QThread* worker = QThread::create([files, out, outcome] {
    ClassResults results;
    QString error;
    if (!ReadClassResults(files, results, error)) {
      *outcome = error + tr(". Nothing was written.");
      return;
    }
    const ClassSummary summary = SummariseClass(results);
    const QByteArray bytes = out.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                 ? ClassReportCsv(summary)
                                 : ClassReportPdf(summary);
    *outcome =
        WriteChosenFile(out, bytes, error)
            ? tr("Saved the report on %1 learners to %2.").arg(summary.learners.size()).arg(out)
            : error;
  });
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  connect(worker, &QThread::finished, this, [this, outcome] {
    ShowAndSay(status_, *outcome);
    save_->setEnabled(true);
  });
  worker->start();
}

}  // namespace ohmira
