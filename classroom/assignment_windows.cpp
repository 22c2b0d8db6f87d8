// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/assignment_windows.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdio>

#include "engine/assignment_code.h"
#include "engine/levels.h"
#include "shell/announcer.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

QWidget* Named(QWidget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reason in the window's own line and for a screen reader.
void Say(QLabel* line, const QString& text) {
  line->setText(text);
  line->setAccessibleName(text);
  Announcer::Of(line).Announce(text);
}

QLabel* ReasonLine(QWidget* parent, const char* name) {
  auto* line = new QLabel(parent);
  Named(line, name);
  line->setWordWrap(true);
  line->setTextFormat(Qt::PlainText);
  // Room for the longest reason, so the window need not change its size to say it.
  line->setMinimumHeight(line->fontMetrics().lineSpacing() * 3);
  return line;
}

}  // namespace

NewAssignmentWindow::NewAssignmentWindow(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kNewAssignment)) {
  setWindowTitle(tr("New Assignment"));
  auto* layout = new QVBoxLayout(Client());
  auto* form = new QFormLayout;
  exercises_ = new QComboBox(Client());
  exercises_->addItem(tr("Mixed: the three circuits in turn"),
                      static_cast<int>(AssignmentExercises::Mixed));
  exercises_->addItem(tr("Series circuit"), static_cast<int>(AssignmentExercises::Series));
  exercises_->addItem(tr("Parallel circuit"), static_cast<int>(AssignmentExercises::Parallel));
  exercises_->addItem(tr("Series-parallel circuit"),
                      static_cast<int>(AssignmentExercises::SeriesParallel));
  form->addRow(tr("&Exercises:"), Named(exercises_, "AssignmentExercises"));
  level_ = new QComboBox(Client());
  for (const Level level : Levels())
    level_->addItem(Text(LevelName(level)), static_cast<int>(level));
  level_->setCurrentIndex(level_->findData(static_cast<int>(forms.ChosenLevel())));
  form->addRow(tr("&Level:"), Named(level_, "AssignmentLevel"));
  count_ = new QSpinBox(Client());
  count_->setRange(1, kMostAssignmentProblems);
  count_->setValue(10);
  form->addRow(tr("&Problems:"), Named(count_, "AssignmentCount"));
  layout->addLayout(form);
  code_ = new QLineEdit(Client());
  Named(code_, "AssignmentCode");
  code_->setReadOnly(true);
  code_->setAccessibleName(tr("Assignment code"));
  QFont large = code_->font();
  large.setPointSizeF(large.pointSizeF() * 2);
  large.setFamily(QStringLiteral("monospace"));
  code_->setFont(large);
  code_->setAlignment(Qt::AlignCenter);
  layout->addWidget(code_);
  about_ = ReasonLine(Client(), "AssignmentAbout");
  layout->addWidget(about_);
  auto* make = new QPushButton(tr("&Make Code"), Client());
  Named(make, "MakeAssignment");
  auto* copy = new QPushButton(tr("&Copy Code"), Client());
  Named(copy, "CopyAssignment");
  auto* close = new QPushButton(tr("Close"), Client());
  Named(close, "CloseAssignment");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(make);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(make, &QPushButton::clicked, this, &NewAssignmentWindow::MakeClicked);
  connect(copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(code_->text()); });
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  resize(460, sizeHint().height());
  MakeClicked();  // a code at once, for the choices as they stand
}

void NewAssignmentWindow::MakeClicked() {
  Assignment assignment;
  assignment.exercises = static_cast<AssignmentExercises>(exercises_->currentData().toInt());
  assignment.level = static_cast<Level>(level_->currentData().toInt());
  assignment.count = count_->value();
  assignment.seed = QRandomGenerator::global()->generate() & kLargestAssignmentSeed;
  const QString code = QString::fromStdString(AssignmentCodeText(assignment));
  code_->setText(code);
  Say(about_, tr("Give your class the code %1: %2 problems, %3, at the %4 level. Each learner "
                 "opens it with File, Open Assignment, and hands it in with File, Hand In.")
                  .arg(code)
                  .arg(assignment.count)
                  .arg(exercises_->currentText(), level_->currentText()));
}

OpenAssignmentWindow::OpenAssignmentWindow(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kOpenAssignment)) {
  setWindowTitle(tr("Open Assignment"));
  entry_ = AddCodeEntry(
      Client(),
      {tr("&Type the assignment code your teacher gave you:"), QStringLiteral("AWK4S-C0PJB"),
       tr("&Open"), tr("Cancel")},
      {"AssignmentCodeBox", "AssignmentWhy", "OpenAssignmentCode", "CancelAssignment"});
  connect(entry_.open, &QPushButton::clicked, this, &OpenAssignmentWindow::OpenClicked);
  connect(entry_.box, &QLineEdit::returnPressed, this, &OpenAssignmentWindow::OpenClicked);
  connect(entry_.cancel, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  resize(440, sizeHint().height());
}

void OpenAssignmentWindow::OpenClicked() {
  const AssignmentReading reading =
      ReadAssignmentCode(entry_.box->text().toStdString(), QtWording());
  if (!reading.assignment) {
    TellCodeFault(entry_, QString::fromStdString(reading.error));
    return;
  }
  // After unloading, this window's members are not touched again.
  Forms& forms = forms_;
  forms.Unload(Name());
  forms.OpenAssignment(*reading.assignment);
}

HandInWindow::HandInWindow(Forms& forms)
    : FormWindow(forms, QString::fromLatin1(window_names::kHandIn)) {
  setWindowTitle(tr("Hand In"));
  auto* layout = new QVBoxLayout(Client());
  auto* prompt = new QLabel(tr("&Assignment to hand in:"), Client());
  codeBox_ = new QLineEdit(QString::fromStdString(forms.LastAssignmentCode()), Client());
  Named(codeBox_, "HandInCode");
  prompt->setBuddy(codeBox_);
  status_ = ReasonLine(Client(), "HandInStatus");
  status_->setText(
      tr("Your checks of the assignment's problems go in one file for your "
         "teacher, with the name you gave in Progress."));
  handIn_ = new QPushButton(tr("&Hand In..."), Client());
  Named(handIn_, "HandInFile");
  auto* close = new QPushButton(tr("Close"), Client());
  Named(close, "CloseHandIn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(handIn_);
  buttons->addWidget(close);
  layout->addWidget(prompt);
  layout->addWidget(codeBox_);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  connect(handIn_, &QPushButton::clicked, this, &HandInWindow::HandInClicked);
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  resize(440, sizeHint().height());
}

void HandInWindow::Tell(const QString& line) {
  Say(status_, line);
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
}

void HandInWindow::HandInClicked() {
  const AssignmentReading reading = ReadAssignmentCode(codeBox_->text().toStdString(), QtWording());
  if (!reading.assignment) {
    Say(status_, QString::fromStdString(reading.error));
    return;
  }
  const std::string code = AssignmentCodeText(*reading.assignment);
  const QString file = forms_.Messages().SaveFileName(
      this, tr("Hand In"), QStringLiteral("hand-in-%1.csv").arg(QString::fromStdString(code)),
      tr("CSV files (*.csv)"));
  if (file.isEmpty()) return;
  handIn_->setEnabled(false);
  Say(status_, tr("Writing %1...").arg(file));
  QPointer<HandInWindow> self(this);
  forms_.HandIn(QFile::encodeName(file), code, [self](bool, const QString& line) {
    if (!self) {
      std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
      return;
    }
    self->handIn_->setEnabled(true);
    self->Tell(line);
  });
}

}  // namespace ohmira
