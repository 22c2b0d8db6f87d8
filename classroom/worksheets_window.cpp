// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/worksheets_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <charconv>
#include <memory>

#include "classroom/chosen_file.h"
#include "classroom/moodle_quiz.h"
#include "classroom/worksheet_pdf.h"
#include "shell/forms.h"
#include "shell/said_line.h"
#include "shell/window_names.h"

namespace ohmira {

WorksheetsWindow::WorksheetsWindow(Forms& forms, PaintProblemPicture paintPicture)
    : FormWindow(forms, QString::fromLatin1(window_names::kWorksheets)),
      paintPicture_(std::move(paintPicture)) {
  setWindowTitle(tr("Print Worksheets"));
  auto* layout = new QVBoxLayout(Client());
  auto* form = new QFormLayout;
  const auto named = [](QWidget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  exercise_ = new QComboBox(Client());
  for (const ExerciseChoice choice : {ExerciseChoice::Mixed, ExerciseChoice::Series,
                                      ExerciseChoice::Parallel, ExerciseChoice::SeriesParallel})
    exercise_->addItem(ExerciseChoiceName(choice), static_cast<int>(choice));
  form->addRow(tr("&Exercise:"), named(exercise_, "Exercise"));
  count_ = new QSpinBox(Client());
  count_->setRange(1, kMaxClassSet);
  count_->setValue(6);
  form->addRow(tr("&Count of learners:"), named(count_, "Count"));
  perLearner_ = new QSpinBox(Client());
  perLearner_->setRange(1, kMaxPerLearner);
  perLearner_->setValue(1);
  form->addRow(tr("Problems on each shee&t:"), named(perLearner_, "PerLearner"));
  seed_ = new QLineEdit(Client());
  seed_->setPlaceholderText(tr("new problems each time"));
  form->addRow(tr("Same problems &again from seed:"), named(seed_, "Seed"));
  level_ = new QComboBox(Client());
  for (const Level level : Levels()) level_->addItem(LevelTitle(level), static_cast<int>(level));
  form->addRow(tr("&Level:"), named(level_, "Level"));
  names_ = new QLineEdit(Client());
  names_->setPlaceholderText(tr("none: no names printed"));
  form->addRow(tr("Class list file (one &name a line):"), named(names_, "NamesFile"));
  paper_ = new QComboBox(Client());
  for (const Paper paper : {Paper::A4, Paper::Letter})
    paper_->addItem(PaperName(paper), static_cast<int>(paper));
  paper_->setCurrentIndex(paper_->findData(static_cast<int>(DefaultPaper())));
  form->addRow(tr("Pape&r:"), named(paper_, "Paper"));
  answers_ = new QCheckBox(tr("Worksheet with the &answer key"), Client());
  answers_->setChecked(true);
  form->addRow(QString(), named(answers_, "Answers"));
  layout->addLayout(form);
  status_ = new QLabel(Client());
  status_->setObjectName(QStringLiteral("Status"));
  status_->setWordWrap(true);
  layout->addWidget(status_);
  savePdf_ = new QPushButton(tr("&Save Worksheet..."), Client());
  savePdf_->setObjectName(QStringLiteral("SaveWorksheet"));
  print_ = new QPushButton(tr("&Print..."), Client());
  print_->setObjectName(QStringLiteral("PrintWorksheet"));
  saveQuiz_ = new QPushButton(tr("Save &Quiz File..."), Client());
  saveQuiz_->setObjectName(QStringLiteral("SaveQuiz"));
  auto* close = new QPushButton(tr("Close"), Client());
  close->setObjectName(QStringLiteral("CloseWorksheets"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(savePdf_);
  buttons->addWidget(print_);
  buttons->addWidget(saveQuiz_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(savePdf_, &QPushButton::clicked, this, [this] { SaveClicked(Kind::Worksheet); });
  connect(print_, &QPushButton::clicked, this, [this] { SaveClicked(Kind::Print); });
  connect(saveQuiz_, &QPushButton::clicked, this, [this] { SaveClicked(Kind::Quiz); });
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
}

void WorksheetsWindow::SetBusy(bool busy) {
  savePdf_->setEnabled(!busy);
  print_->setEnabled(!busy);
  saveQuiz_->setEnabled(!busy);
}

bool WorksheetsWindow::ReadChoices(ClassSetChoices& choices) {
  choices.exercise = static_cast<ExerciseChoice>(exercise_->currentData().toInt());
  choices.count = count_->value();
  choices.perLearner = perLearner_->value();
  choices.level = static_cast<Level>(level_->currentData().toInt());
  choices.paper = static_cast<Paper>(paper_->currentData().toInt());
  choices.answers = answers_->isChecked();
  const std::string seed = seed_->text().trimmed().toStdString();
  if (seed.empty()) {
    choices.seed = (std::uint64_t{ClockRandomSource().Seed()} << 32) | ClockRandomSource().Seed();
  } else if (const auto [end, error] =
                 std::from_chars(seed.data(), seed.data() + seed.size(), choices.seed);
             error != std::errc() || end != seed.data() + seed.size()) {
    ShowAndSay(status_, tr("The seed must be a whole number, such as 2026."), seed_);
    return false;
  }
  return true;
}

void WorksheetsWindow::SaveClicked(Kind kind) {
  ClassSetChoices choices;
  if (!ReadChoices(choices)) return;
  const QString namesFile = names_->text().trimmed();
  const bool quiz = kind == Kind::Quiz;
  // A quiz always holds its answers: Moodle marks the boxes by them.
  if (quiz) choices.answers = true;
  std::shared_ptr<QPrinter> printer;
  QString file;
  if (kind == Kind::Print) {
    printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(
        QPageSize(choices.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    printer->setDocName(tr("Ohmira worksheet"));
    if (!forms_.Messages().ChoosePrinter(this, *printer, tr("Print Worksheets"))) return;
    // The paper chosen in the dialog is the one the sheets are laid out on.
    choices.paper =
        printer->pageLayout().pageSize().id() == QPageSize::Letter ? Paper::Letter : Paper::A4;
    file = printer->outputFileName().isEmpty() ? printer->printerName() : printer->outputFileName();
  } else {
    file = forms_.Messages().SaveFileName(
        this, quiz ? tr("Save Quiz File") : tr("Save Worksheet"),
        quiz ? QStringLiteral("quiz.xml") : QStringLiteral("worksheet.pdf"),
        quiz ? tr("Moodle XML files (*.xml)") : tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
  }
  status_->setText(printer ? tr("Printing to %1...").arg(file) : tr("Writing %1...").arg(file));
  SetBusy(true);
  // The work runs on a thread of its own (a printer is painted on there too); the window, if
  // still open, hears how it went.
  auto outcome = std::make_shared<QString>();
  QThread* worker =
      QThread::create([choices, namesFile, kind, file, outcome, printer, paint = paintPicture_,
                       settings = forms_.Settings()]() mutable {
        QString error;
        if (!namesFile.isEmpty() && !ReadNamesFile(namesFile, choices.names, error)) {
          *outcome = error + tr(". Nothing was written.");
          return;
        }
        const std::vector<ClassSetProblem> problems = DrawClassSet(choices);
        if (printer) {
          PaintWorksheet(*printer, problems, choices, paint, settings);
          *outcome = printer->printerState() == QPrinter::Error
                         ? tr("Printing to %1 failed.").arg(file)
                         : tr("Printed %1 problems on %2.").arg(problems.size()).arg(file);
          return;
        }
        const QByteArray bytes = kind == Kind::Quiz
                                     ? MoodleQuizXml(problems, choices, paint)
                                     : WorksheetPdf(problems, choices, paint, settings);
        *outcome = WriteChosenFile(file, bytes, error)
                       ? tr("Saved %1 problems to %2.").arg(problems.size()).arg(file)
                       : error;
      });
  connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  connect(worker, &QThread::finished, this, [this, outcome] {
    ShowAndSay(status_, *outcome);
    SetBusy(false);
  });
  worker->start();
}

}  // namespace ohmira
