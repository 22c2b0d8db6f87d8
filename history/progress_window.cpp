// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/progress_window.h"

#include <malloc.h>
#include <QCoreApplication>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/levels.h"
#include "engine/mastery.h"
#include "engine/skills.h"
#include "history/history_recorder.h"
#include "history/progress_chart.h"
#include "history/progress_texts.h"
#include "history/report_pdf.h"
#include "shell/announcer.h"
#include "shell/contrast.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("ohmira::ProgressWindow", "Progress");

// The frame the window manager draws around a window: none before it has drawn one.
QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry(), inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

}  // namespace

ProgressWindow::ProgressWindow(Forms& forms, const QString& name, HistoryRecorder& history)
    : FormWindow(forms, name), history_(history) {
  setWindowTitle(tr(kTitle));
  setFont(DialogFont(10));  // running text and figures, not a fixed layout
  auto* layout = new QVBoxLayout(Client());

  // Whose history this is: printed on the report and written into every export.
  auto* learnerRow = new QHBoxLayout;
  learner_ = new QLineEdit(Client());
  learner_->setObjectName(QStringLiteral("Learner"));
  learner_->setMaxLength(100);
  learner_->setAccessibleName(tr("Learner"));
  learner_->setPlaceholderText(tr("your name, for your teacher"));
  auto* learnerLabel = new QLabel(tr("&Learner:"), Client());
  learnerLabel->setBuddy(learner_);
  learnerRow->addWidget(learnerLabel);
  learnerRow->addWidget(learner_, 1);
  layout->addLayout(learnerRow);
  connect(learner_, &QLineEdit::editingFinished, this, [this] {
    const QString learner = learner_->text().trimmed();
    if (learner != learnerKept_) history_.SetLearner(learner);
  });

  // Says in words what is missing: no checks yet, or why the history is off.
  notice_ = new QLabel(Client());
  notice_->setObjectName(QStringLiteral("Notice"));
  notice_->setWordWrap(true);
  notice_->setTextFormat(Qt::PlainText);
  notice_->setFocusPolicy(Qt::TabFocus);  // a screen reader reaches it by Tab
  layout->addWidget(notice_);

  BuildFigures();
  // The figures scroll inside the window when it is smaller than they are, so that the buttons
  // below them stay on screen; Tab scrolls to the control it reaches.
  scroll_ = new QScrollArea(Client());
  scroll_->setObjectName(QStringLiteral("FiguresArea"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidget(content_);
  layout->addWidget(scroll_, 1);
  // The figures' room while they are hidden (the history being read, an empty history), so that
  // the buttons and the status line stay at the bottom and the notice at the top.
  layout->addStretch();

  BuildButtons();
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {export_, report_, clear_}) buttons->addWidget(button);
  // The class's files, summed up by the classroom's own window.
  auto* classReport = new QPushButton(tr("Class Report..."), Client());
  classReport->setObjectName(QStringLiteral("ClassReport"));
  connect(classReport, &QPushButton::clicked, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kClassReport)); });
  buttons->addWidget(classReport);
  buttons->addStretch(1);
  auto* close = new QPushButton(tr("Close"), Client());
  close->setObjectName(QStringLiteral("Close"));
  close->setAutoDefault(true);  // Enter presses the button that has the focus
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // The status line: what the window is doing and what the last button did, told without a box
  // of its own; a bar beside it while an export or a report is written.
  auto* status = new QHBoxLayout;
  outcome_ = new QLabel(Client());
  outcome_->setObjectName(QStringLiteral("Outcome"));
  outcome_->setWordWrap(true);
  outcome_->setTextFormat(Qt::PlainText);
  // A Tab stop, so that a learner who cannot see it can read the last outcome again.
  outcome_->setFocusPolicy(Qt::TabFocus);
  // Two lines' room, empty or not, so that an outcome told there (a long path wraps) never
  // moves the buttons.
  outcome_->setFixedHeight(2 * outcome_->fontMetrics().lineSpacing());
  connect(this, &FormWindow::ScaleChanged, outcome_,
          [this] { outcome_->setFixedHeight(2 * outcome_->fontMetrics().lineSpacing()); });
  outcome_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status->addWidget(outcome_, 1);
  busy_ = new QProgressBar(Client());
  busy_->setObjectName(QStringLiteral("Busy"));
  busy_->setAccessibleName(tr("Working"));
  busy_->setRange(0, 0);  // moving: how long a file takes to write is not known
  busy_->setTextVisible(false);
  busy_->setMaximumWidth(160);
  busy_->setVisible(false);
  status->addWidget(busy_);
  layout->addLayout(status);

  std::vector<QWidget*> chain = {learner_, notice_, summary_, weakSpots_, chart_};
  for (const SkillRow& row : skillRows_) chain.push_back(row.bar);
  for (QWidget* next : {static_cast<QWidget*>(practise_), static_cast<QWidget*>(export_),
                        static_cast<QWidget*>(report_), static_cast<QWidget*>(clear_),
                        static_cast<QWidget*>(classReport), static_cast<QWidget*>(close),
                        static_cast<QWidget*>(outcome_)})
    chain.push_back(next);
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);

  connect(&history_, &HistoryRecorder::Changed, this, &ProgressWindow::Refresh);
  connect(&forms_, &Forms::ContrastChanged, this, &ProgressWindow::Refresh);
  connect(&history_, &HistoryRecorder::ReadingReady, this, &ProgressWindow::ShowReading);
  connect(&history_, &HistoryRecorder::SkillsReady, this, &ProgressWindow::ShowSkills);
  connect(&history_, &HistoryRecorder::Cleared, this, &ProgressWindow::ShowCleared);
  // The history's notices, on this window's own line as well.
  connect(&forms_, &Forms::HistoryNotice, this, &ProgressWindow::Tell);
  // The weak-spot list says its spot as it takes the focus, which it tells only when its current
  // item changes; Escape closes the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A control of the figures that takes the focus is scrolled into view, from wherever the
    // focus came.
    if (now != nullptr && content_->isAncestorOf(now)) ScrollIntoView(now);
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
  // Tall enough on a large screen for the figures, the chart and the skills with little
  // scrolling; FitToScreen makes it smaller where the screen is.
  resize(820, 980);
}

ProgressWindow::~ProgressWindow() {
  // The widgets' own destructors move the focus: the handler must not hear it in a window that
  // is no longer one.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The allocator keeps freed memory for the process; a large history's figures and chart would
  // stay held after the window closed. Trimmed once the widgets are gone too.
  QTimer::singleShot(0, [] { malloc_trim(0); });
}

void ProgressWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  FitToScreen();
}

void ProgressWindow::moveEvent(QMoveEvent* event) {
  FormWindow::moveEvent(event);
  // A window manager that frames the window only once it is on screen moves it into its frame:
  // fitted again then, with the frame as drawn.
  if (!fitted_ || frameKnown_ || isMaximized() || isFullScreen() || FrameOf(*this).isNull()) return;
  FitToScreen();
}

QMargins ProgressWindow::Frame() const {
  const QMargins own = FrameOf(*this);
  if (!own.isNull()) return own;
  // A maximised window may be drawn without its borders: only the others tell the frame.
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != this && other->isVisible() && other->windowType() == Qt::Window &&
        !other->isMaximized() && !other->isFullScreen() && !FrameOf(*other).isNull())
      return FrameOf(*other);
  return own;
}

void ProgressWindow::FitToScreen() {
  QScreen* on = screen();
  if (on == nullptr) return;
  frameKnown_ = !FrameOf(*this).isNull();
  const QMargins frame = Frame();
  // The client area's room: the free area less the frame.
  const QRect free = on->availableGeometry() - frame;
  const QSize fitted = size().boundedTo(free.size());
  if (fitted != size()) resize(fitted);
  // Before its frame is drawn the window is where the window manager will place it, on screen.
  if (!frameKnown_) return;
  const QPoint inside = geometry().topLeft();
  QPoint at = inside;
  at.setX(
      std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - fitted.width())));
  at.setY(
      std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - fitted.height())));
  // move() places the frame's corner.
  if (at != inside) move(at - QPoint(frame.left(), frame.top()));
}

void ProgressWindow::ScrollIntoView(QWidget* control) {
  // The whole control, with some of what is around it (its heading) where the view has room.
  // QScrollArea::ensureWidgetVisible goes by a control's text cursor, which for the chart is an
  // empty one at its top corner: the chart would stay half out of view.
  constexpr int kAround = 50;
  const QRect at(control->mapTo(content_, QPoint(0, 0)), control->size());
  const int view = scroll_->viewport()->height();
  const int around = std::clamp((view - at.height()) / 2, 0, kAround);
  QScrollBar* bar = scroll_->verticalScrollBar();
  int top = bar->value();
  top = std::max(top, at.bottom() + 1 + around - view);
  top = std::min(top, at.top() - around);  // a control higher than the view shows its top
  bar->setValue(top);
}

void ProgressWindow::BuildFigures() {
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("Figures"));
  auto* contentLayout = new QVBoxLayout(content_);
  contentLayout->setContentsMargins(0, 0, 0, 0);

  summary_ = new QTableWidget(0, static_cast<int>(SummaryHeadings().size()), content_);
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setAccessibleName(tr("Each exercise"));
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
      Heading(tr("Each exercise, from the first check of each problem"), summary_));
  contentLayout->addWidget(summary_);

  weakSpots_ = new QListWidget(content_);
  weakSpots_->setObjectName(QStringLiteral("WeakSpots"));
  weakSpots_->setAccessibleName(tr("Weak spots"));
  weakSpots_->setWordWrap(true);
  weakSpots_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  weakSpots_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  contentLayout->addWidget(Heading(tr("Weak spots"), weakSpots_));
  contentLayout->addWidget(weakSpots_);

  chart_ = new QChartView(content_);
  chart_->setObjectName(QStringLiteral("Chart"));
  chart_->setAccessibleName(tr("First-try scores over time"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setFocusPolicy(Qt::TabFocus);
  chart_->setMinimumHeight(220);
  contentLayout->addWidget(Heading(tr("First-try scores over time"), chart_));
  contentLayout->addWidget(chart_, 1);
  // What a point stands for, said once here, so the legend keeps short names.
  pointsNote_ = new QLabel(content_);
  pointsNote_->setObjectName(QStringLiteral("ChartNote"));
  pointsNote_->setWordWrap(true);
  pointsNote_->setTextFormat(Qt::PlainText);
  contentLayout->addWidget(pointsNote_);

  // Below the chart, so that the figures and the chart come first on a small screen.
  BuildSkills(contentLayout);
}

void ProgressWindow::BuildSkills(QLayout* layout) {
  auto* skills = new QWidget(content_);
  skills->setObjectName(QStringLiteral("Skills"));
  auto* grid = new QGridLayout(skills);
  grid->setContentsMargins(0, 0, 0, 0);
  QWidget* firstBar = nullptr;
  int row = 0;
  for (const SkillInfo& info : Skills()) {
    const QString key =
        QString::fromLatin1(info.key.data(), static_cast<qsizetype>(info.key.size()));
    SkillRow shown;
    // The skill's name in the interface's language.
    auto* name = new QLabel(QCoreApplication::translate("Skills", info.name.data()), skills);
    shown.level = new QLabel(skills);
    shown.level->setObjectName(QStringLiteral("SkillLevel-") + key);
    shown.bar = new QProgressBar(skills);
    shown.bar->setObjectName(QStringLiteral("SkillBar-") + key);
    shown.bar->setRange(0, 100);
    shown.bar->setTextVisible(false);
    shown.bar->setFocusPolicy(Qt::TabFocus);  // a screen reader reaches each skill by Tab
    shown.bar->setMaximumWidth(200);
    shown.review = new QLabel(skills);
    shown.review->setObjectName(QStringLiteral("SkillReview-") + key);
    grid->addWidget(name, row, 0);
    grid->addWidget(shown.level, row, 1);
    grid->addWidget(shown.bar, row, 2);
    grid->addWidget(shown.review, row, 3);
    if (firstBar == nullptr) firstBar = shown.bar;
    skillRows_.push_back(shown);
    ++row;
  }
  grid->setColumnStretch(3, 1);
  skillsHeading_ = Heading(tr("Skills"), firstBar);
  skillsHeading_->setObjectName(QStringLiteral("SkillsHeading"));
  layout->addWidget(skillsHeading_);
  layout->addWidget(skills);

  nextRow_ = new QWidget(content_);
  auto* nextLayout = new QHBoxLayout(nextRow_);
  nextLayout->setContentsMargins(0, 0, 0, 0);
  next_ = new QLabel(nextRow_);
  next_->setObjectName(QStringLiteral("PractiseNext"));
  next_->setWordWrap(true);
  next_->setTextFormat(Qt::PlainText);
  practise_ = new QPushButton(tr("&Practise"), nextRow_);
  practise_->setObjectName(QStringLiteral("Practise"));
  practise_->setAutoDefault(true);
  connect(practise_, &QPushButton::clicked, this, [this] {
    if (suggestion_) forms_.OpenSuggested(*suggestion_);
  });
  nextLayout->addWidget(next_, 1);
  nextLayout->addWidget(practise_);
  nextRow_->setVisible(false);  // until the skills come
  layout->addWidget(nextRow_);
}

void ProgressWindow::ShowSkills(const HistoryRecorder::Reading& reading) {
  suggestion_ = reading.suggestion;
  if (reading.skills) forms_.KeepSkills(*reading.skills);
  // The skills are those of every level's checks: the heading names none.
  for (std::size_t i = 0; i < skillRows_.size(); ++i) {
    const SkillInfo& info = Skills()[i];
    SkillState state;
    state.skill = info.skill;
    if (reading.skills)
      for (const SkillState& s : reading.skills->states)
        if (s.skill == info.skill) state = s;
    const std::string_view mastery = MasteryLevelName(state.level);
    const QString words = QString::fromUtf8(mastery.data(), static_cast<qsizetype>(mastery.size()));
    const SkillRow& row = skillRows_[i];
    row.level->setText(words);
    // The bar's percentage, said after the name, is the mastery estimate. The name comes first,
    // so that a value said as it changes is never said without it.
    row.bar->setAccessibleName(
        tr("%1: %2, mastery")
            .arg(QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size())),
                 words));
    row.bar->setValue(ShownPercent(state));
    QString review;
    if (state.due)
      review = tr("Due for review");
    else if (state.reviewDay)
      review = tr("Review from %1")
                   .arg(QDate(1970, 1, 1).addDays(*state.reviewDay).toString(Qt::ISODate));
    row.review->setText(review);
  }
  nextRow_->setVisible(suggestion_.has_value());
  if (suggestion_) {
    next_->setText(tr("Practise next: %1").arg(QString::fromStdString(suggestion_->reason)));
    // The line is no Tab stop: the button it is about says it.
    practise_->setAccessibleDescription(next_->text());
  }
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
      {&export_, "ExportCsv", QT_TR_NOOP("Export CSV..."), &ProgressWindow::ExportCsv},
      {&report_, "SaveReport", QT_TR_NOOP("Save Report as PDF..."), &ProgressWindow::SaveReport},
      {&clear_, "ClearHistory", QT_TR_NOOP("Clear History..."), &ProgressWindow::ClearHistory},
  };
  for (const ButtonRow& row : rows) {
    auto* button = new QPushButton(tr(row.caption), Client());
    button->setObjectName(QString::fromLatin1(row.name));
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, row.click);
    *row.button = button;
  }
}

void ProgressWindow::Load() {
  // Nothing is shown but the status line until the figures come.
  notice_->setVisible(false);
  scroll_->setVisible(false);
  EnableButtons();
  // Said by the focus coming to it.
  SetStatus(tr("Reading the history..."), false);
  outcome_->setFocus();
  Refresh();
}

void ProgressWindow::ShownAgain() { Refresh(); }

void ProgressWindow::Refresh() {
  if (reading_) {
    readAgain_ = true;
    return;
  }
  reading_ = true;
  history_.AskReading(kMostLinePoints, forms_.ChosenLevel());
}

void ProgressWindow::ShowReading(const HistoryRecorder::Reading& reading) {
  if (!reading_) return;  // asked by another window
  reading_ = false;
  if (readAgain_) {  // a check landed meanwhile: what is shown now is read again at once
    readAgain_ = false;
    Refresh();
  }
  const bool first = !read_;
  read_ = true;
  on_ = reading.on;
  figures_ = reading.figures;

  QString notice;
  if (!reading.on && !reading.readOnly)
    notice = reading.offReason.isEmpty()
                 ? tr("Your checks are not being kept.")
                 : tr("Your checks are not being kept: %1").arg(reading.offReason);
  else if (figures_.Empty())
    notice = EmptyHistoryText();
  // A history moved aside in this run is named with where it went, whenever the window opens.
  if (!reading.setAside.isEmpty())
    notice = notice.isEmpty() ? reading.setAside : reading.setAside + QLatin1Char('\n') + notice;
  notice_->setText(notice);
  notice_->setVisible(!notice.isEmpty());
  scroll_->setVisible(!figures_.Empty());
  EnableButtons();
  ShowFigures(figures_);
  learnerKept_ = reading.learner;
  if (!learner_->hasFocus()) learner_->setText(reading.learner);
  learner_->setEnabled(reading.on);
  if (statusOwn_)
    SetStatus(reading.readOnly ? tr("New checks cannot be kept just now: %1").arg(reading.offReason)
                               : QString());

  if (first) {
    // The first thing to read has the focus, also when the figures come before the window is
    // active (then the focus it will take is still the status line's).
    if (focusWidget() == outcome_ || focusWidget() == nullptr)
      (scroll_->isHidden() ? static_cast<QWidget*>(notice_) : summary_)->setFocus();
  }
}

void ProgressWindow::EnableButtons() {
  const bool any = read_ && !figures_.Empty();
  export_->setEnabled(any && working_ == 0);
  report_->setEnabled(any && working_ == 0);
  clear_->setEnabled(any && on_ && working_ == 0);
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
  weakSpots_->addItems(WeakSpotLines(figures));

  // The view lets go of its old chart without deleting it.
  QChart* old = chart_->chart();
  chart_->setChart(NewProgressChart(figures));
  if (HighContrastShown()) ShowChartInHighContrast(chart_->chart(), palette());
  delete old;
  QStringList lines;
  for (const SummaryRow& row : rows)
    lines.append(tr("%1: %2 problems, mean first try %3, best %4")
                     .arg(row.exercise, row.figures[0], row.figures[1], row.figures[3]));
  const QString trend = ChartTrendText(figures);
  if (!trend.isEmpty()) lines.prepend(trend);
  chart_->setAccessibleDescription(lines.join(QStringLiteral("; ")));
  pointsNote_->setText(PointsText(ProblemsPerPoint(figures)));
}

QString ProgressWindow::SuggestedPath(const QString& extension) const {
  // The documents folder, or the home folder where there is none.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  const QString name = QStringLiteral("ohmira-progress-%1.%2")
                           .arg(QDate::currentDate().toString(Qt::ISODate), extension);
  return QDir(folder).filePath(name);
}

void ProgressWindow::SetStatus(const QString& text, bool say) {
  const bool changed = text != outcome_->text();
  ShowOnStatusLine(text);
  statusOwn_ = true;
  if (say && changed && !text.isEmpty()) Announcer::Of(this).Announce(text);
}

// The line's name is its text, so that a screen reader Tabbing to it reads what it tells; an
// empty line says that it is the status line and has nothing in it.
void ProgressWindow::ShowOnStatusLine(const QString& text) {
  outcome_->setText(text);
  outcome_->setAccessibleName(text.isEmpty() ? tr("Status line: nothing new") : text);
}

void ProgressWindow::Tell(const QString& text) {
  ShowOnStatusLine(text);
  statusOwn_ = false;
  Announcer::Of(this).Announce(text);  // the focus stays on the button
}

// A dialog closed may leave the keyboard with another window: it comes back here, so that what
// the button did is said at once.
void ProgressWindow::BackFromDialog() {
  raise();
  activateWindow();
}

// A fault is told on the window's own line, without a box over it.

void ProgressWindow::OffThread(std::function<QString()> work,
                               std::function<void(const QString&)> done) {
  auto outcome = std::make_shared<QString>();
  QThread* thread = QThread::create([work = std::move(work), outcome] { *outcome = work(); });
  ++working_;
  EnableButtons();
  busy_->setVisible(true);
  // Queued to this window's thread, and dropped with the window if it has gone.
  connect(thread, &QThread::finished, this, [this, outcome, done = std::move(done)] {
    if (--working_ == 0) busy_->setVisible(false);
    EnableButtons();
    done(*outcome);
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

void ProgressWindow::ExportCsv() {
  const QString path = forms_.Messages().SaveFileName(
      this, tr("Export CSV"), SuggestedPath(QStringLiteral("csv")), tr("CSV files (*.csv)"));
  if (path.isEmpty()) return BackFromDialog();
  const QString shown = QDir::toNativeSeparators(path);
  BackFromDialog();
  Tell(tr("Exporting the history to %1...").arg(shown));
  // The history is read on its own, read-only, as the command line's export reads it.
  const QString history = history_.Path();
  const int checks = figures_.checks;
  OffThread(
      [history, path] {
        QString error;
        return ExportCsvFile(history, path, error)
                   ? QString()
                   : (error.isEmpty() ? tr("it could not be written") : error);
      },
      [this, shown, checks](const QString& error) {
        if (!error.isEmpty()) {
          Tell(tr("The history could not be exported to %1: %2").arg(shown, error));
          return;
        }
        Tell(tr("%1 exported to %2").arg(ChecksText(checks), shown));
      });
}

void ProgressWindow::SaveReport() {
  const QString path =
      forms_.Messages().SaveFileName(this, tr("Save Report as PDF"),
                                     SuggestedPath(QStringLiteral("pdf")), tr("PDF files (*.pdf)"));
  if (path.isEmpty()) return BackFromDialog();
  BackFromDialog();
  // Drawn here from the figures shown (at most kMostLinePoints points a line: quick at any size),
  // written to the disk on a thread of its own.
  const QByteArray pdf =
      ProgressReportPdf(figures_, forms_.Settings(), QDateTime::currentDateTimeUtc(), learnerKept_);
  Tell(tr("Saving the report as %1...").arg(QDir::toNativeSeparators(path)));
  OffThread([path, pdf] { return SaveProgressReport(path, pdf); },
            [this, path](const QString& failure) {
              if (!failure.isEmpty()) {
                Tell(tr("The report could not be saved: %1").arg(failure));
                return;
              }
              Tell(tr("Report saved as %1").arg(QDir::toNativeSeparators(path)));
            });
}

void ProgressWindow::ClearHistory() {
  const QString question =
      tr("Clear the history of %1? The file is moved aside, not deleted, and an empty history "
         "starts.")
          .arg(ChecksText(figures_.checks));
  if (!forms_.Messages().Ask(this, question, tr("Clear History"))) return BackFromDialog();
  BackFromDialog();
  clear_->setEnabled(false);
  history_.AskClear();  // ShowCleared tells the outcome; Changed reads again
}

void ProgressWindow::ShowCleared(const QString& movedTo, const QString& why) {
  if (movedTo.isEmpty()) {
    Tell(why.isEmpty() ? tr("The history could not be cleared.")
                       : tr("The history could not be cleared: %1").arg(why));
    EnableButtons();
    return;
  }
  // The new history is still the same learner's.
  if (!learnerKept_.isEmpty()) history_.SetLearner(learnerKept_);
  Tell(tr("The old history is kept as %1").arg(QDir::toNativeSeparators(movedTo)));
}

}  // namespace ohmira
