// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/worked_solution_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMargins>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/cause_catalogue.h"
#include "engine/levels.h"
#include "engine/marking.h"
#include "engine/speech_text.h"
#include "engine/worked_solution.h"
#include "exercises/exercise_description.h"
#include "shell/announcer.h"
#include "shell/contrast.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/translated_text.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

// A pasted page of text would make the window a page long; the box itself still holds it all.
constexpr int kLongestTypedShown = 80;

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The learner's text as a line of the page: control characters made visible, a very long text
// cut short, markup shown as typed.
QString TypedShown(const std::string& typed) {
  // The blank a box starts with is no part of the answer.
  QString text = QString::fromStdString(typed).trimmed();
  if (text.isEmpty())
    return QStringLiteral("<i>%1</i>").arg(WorkedSolutionWindow::tr("nothing typed"));
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  if (text.size() > kLongestTypedShown) text = text.left(kLongestTypedShown) + QChar(0x2026);
  return QStringLiteral("\u201C") + text.toHtmlEscaped() + QStringLiteral("\u201D");
}

// A sentence begins with a capital, unless its first word is a unit's letter or a quantity's
// name ("k is not read", "µ ...", "mA"), whose letter case is its meaning.
QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  const qsizetype space = sentence.indexOf(QLatin1Char(' '));
  const QString first = sentence.left(space < 0 ? sentence.size() : space);
  // A word of any language ("tape-le", "escríbelo"); µ ("µs") is a prefix, never a word's start.
  const bool word = first.size() >= 2 && first[0] != QChar(0x00B5) &&
                    std::all_of(first.begin(), first.end(), [](QChar c) {
                      return (c.isLetter() && c.isLower()) || c == QLatin1Char('-');
                    });
  if (word) sentence[0] = sentence[0].toUpper();
  return sentence.toHtmlEscaped();
}

QString Paragraph(const QString& html) {
  return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

// Why a box holds what it holds, set apart from the working by its lead word and style, and a
// value that cannot be.
QString Why(const WorkedStep& step) {
  QString html;
  if (!step.diagnosisText.empty())
    html += Paragraph((step.diagnosisLead.empty()
                           ? QString()
                           : QStringLiteral("<i>%1</i> ").arg(Escaped(step.diagnosisLead))) +
                      Sentence(step.diagnosisText));
  if (!step.senseCheck.empty())
    html += Paragraph(QStringLiteral("<i>%1</i>").arg(Sentence(step.senseCheck)));
  return html;
}

}  // namespace

WorkedSolutionWindow::WorkedSolutionWindow(Forms& forms, FormWindow& exercise)
    : FormWindow(forms, QString::fromLatin1(window_names::kWorkedSolution)), exercise_(exercise) {
  // A tool window of the exercise: it stays in front of it and has no task-bar button.
  setParent(&exercise, Qt::Tool);
  SetTranslatedTitle(this, staticMetaObject.className(), QT_TR_NOOP("Worked Solution"));

  // One read-only page that a screen reader can walk and the learner can select and copy.
  view_ = new QTextBrowser(Client());
  view_->setObjectName(QStringLiteral("Solution"));
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setOpenLinks(false);
  view_->setFocusPolicy(Qt::StrongFocus);
  // A scroll bar that came and went with the page's length would lay the page out twice.
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Flat colours: the style's shaded groove, as tall as the window, cost more to paint at every
  // check than the page itself.
  view_->verticalScrollBar()->setStyleSheet(QStringLiteral(
      "QScrollBar:vertical { background: palette(window); width: 14px; margin: 0px; border: none; }"
      "QScrollBar::handle:vertical { background: palette(mid); min-height: 32px; margin: 2px; }"
      "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }"
      "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
  QFont font = view_->font();
  font.setPointSizeF(std::max(font.pointSizeF() * 1.25, 10.0));
  view_->setFont(font);
  // Lines of a block close together, blocks apart.
  view_->document()->setDefaultStyleSheet(QStringLiteral(
      "p { margin-top: 0px; margin-bottom: 3px; } h3 { margin-top: 12px; margin-bottom: 4px; }"));
  steps_ = new QListWidget(Client());
  steps_->setObjectName(QStringLiteral("Steps"));
  steps_->setFont(font);
  steps_->setUniformItemSizes(true);
  steps_->setMaximumHeight(steps_->fontMetrics().lineSpacing() * 6 + 8);
  connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) view_->scrollToAnchor(QStringLiteral("step%1").arg(row));
  });
  close_ = new QPushButton(Client());
  SetTranslated(close_, staticMetaObject.className(), QT_TR_NOOP("Close"));
  close_->setObjectName(QStringLiteral("Close"));
  WordControls();
  close_->setAutoDefault(true);  // Enter presses the button that has the focus
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(Client());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(steps_);
  layout->addWidget(view_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  buttons->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(buttons);
  steps_->installEventFilter(this);
  setTabOrder(steps_, view_);
  setTabOrder(view_, close_);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(&forms_, &Forms::AnswersChecked, this, [this] {
    reworded_.reset();  // the new check's solution is in the language of its words
    Refresh();
  });
  connect(&forms_, &Forms::ContrastChanged, this, &WorkedSolutionWindow::Refresh);
}

void WorkedSolutionWindow::WordControls() {
  view_->setAccessibleName(tr("Worked solution"));
  steps_->setAccessibleName(tr("Steps"));
  steps_->setAccessibleDescription(
      tr("Each answer box in working order: the arrow keys go from step to step, Escape closes"));
  close_->setAccessibleDescription(tr("Closes the worked solution; so does Escape"));
}

// The last check worked out again in the new language, from the answers as typed.
void WorkedSolutionWindow::Retranslate() {
  WordControls();
  reworded_.reset();
  // An own circuit's solution is worked from its own problem, which the record does not keep: it
  // stays in the words it was checked in.
  if (const std::optional<CheckRecord>& check = forms_.LastCheck();
      check && check->ownCircuit.empty()) {
    std::vector<std::string> typed;
    for (const CheckedBox& box : check->boxes) typed.push_back(box.typed);
    reworded_ =
        BuildWorkedSolution(check->circuit, check->problem, typed, forms_.Settings(), QtWording());
  }
  Refresh();
}

void WorkedSolutionWindow::Load() {
  ShareTheScreen();
  // The page goes in once the window is laid out at its size, as it is shown: set now, it would
  // be laid out at the size a hidden window has, and again at its own.
  page_ = Html();
  // The focus opens on the step to start from, which a screen reader says first.
  steps_->setCurrentRow(startRow_);
  steps_->setFocus();
  forms_.SetWorkedSolutionSeen();
  // The summary is said first as the window opens; a refresh at a later check is not, since the
  // learner is in the exercise then and hears the score.
  Announcer::Of(this).Announce(summary_);
}

void WorkedSolutionWindow::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  if (event->spontaneous()) return;
  if (!page_.isNull()) {
    view_->setHtml(page_);
    page_ = QString();
  }
  ScrollToStart();
}

void WorkedSolutionWindow::ScrollToStart() {
  view_->scrollToAnchor(QStringLiteral("step%1").arg(startRow_));
  // Where the page ends too soon for its Start here block to come to the top, the view stops at
  // the page's end, which may cut the lines above in half: it goes up to the heading (or the
  // page's top) just above, as long as "Start here" stays in view.
  QScrollBar* scroll = view_->verticalScrollBar();
  const int value = scroll->value();
  if (value == 0 || value < scroll->maximum()) return;
  QTextDocument* document = view_->document();
  QAbstractTextDocumentLayout* layout = document->documentLayout();
  qreal above = 0;
  qreal startBottom = -1;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QRectF at = layout->blockBoundingRect(block);
    if (block.blockFormat().headingLevel() > 0 && at.top() <= value) above = at.top();
    if (startBottom < 0 && block.text() == tr("Start here")) startBottom = at.bottom();
  }
  if (startBottom >= 0 && startBottom <= above + view_->viewport()->height())
    scroll->setValue(static_cast<int>(above));
}

void WorkedSolutionWindow::hideEvent(QHideEvent* event) {
  // A window hidden with its minimised exercise comes back with it, sharing as before.
  if (!event->spontaneous()) GiveTheRoomBack();
  FormWindow::hideEvent(event);
}

void WorkedSolutionWindow::closeEvent(QCloseEvent* event) {
  QWidget& exercise = exercise_;
  FormWindow::closeEvent(event);
  exercise.activateWindow();
}

bool WorkedSolutionWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == steps_ && event->type() == QEvent::FocusIn) {
    // A screen reader says the list as it takes the focus, not its current step, which is told
    // only as the current step changes: it is set again once the list has the focus.
    QTimer::singleShot(0, steps_, [this] {
      const int row = steps_->currentRow();
      if (row < 0 || !steps_->hasFocus()) return;
      const QSignalBlocker still(steps_);  // the page keeps its place
      steps_->setCurrentRow(-1);
      steps_->setCurrentRow(row);
    });
  }
  return FormWindow::eventFilter(watched, event);
}

void WorkedSolutionWindow::ShareTheScreen() {
  QScreen* screen = exercise_.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The frames the window manager draws around both windows, as it draws the exercise's; each
  // side at least a border's width, since a maximised window may be drawn without borders.
  constexpr int kLeastBorder = 4;
  const QRect frame = exercise_.frameGeometry(), inside = exercise_.geometry();
  const QMargins margins(std::max(inside.left() - frame.left(), kLeastBorder),
                         std::max(inside.top() - frame.top(), kLeastBorder),
                         std::max(frame.right() - inside.right(), kLeastBorder),
                         std::max(frame.bottom() - inside.bottom(), kLeastBorder));
  const int frameWidth = margins.left() + margins.right();
  // The exercise keeps room for its layout at factor 1 where the solution still has enough to be
  // read; on a wide screen the solution takes two fifths and the exercise scales up in the rest.
  constexpr int kLeastWidth = 340;
  const int exerciseNeeds = exercise_.LayoutExtent().width() + frameWidth +
                            exercise_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int width = std::clamp(std::min(area.width() * 2 / 5, area.width() - exerciseNeeds),
                               std::min(kLeastWidth, area.width() / 2), area.width() / 2);
  const QRect solutionPart(area.right() + 1 - width, area.top(), width, area.height());
  const QRect exercisePart(area.left(), area.top(), area.width() - width, area.height());

  if (!sharing_) {
    exerciseWasMaximised_ = exercise_.isMaximized();
    exerciseRestored_ = inside;
  }
  sharing_ = true;
  // The solution has its place before it exists on the display, so that the window manager maps
  // it there and need not move it. It is made there before the exercise is touched: making a
  // window waits on the display server, which would then be busy with the window manager's
  // answer to the exercise's change.
  setGeometry(solutionPart - margins);
  create();
  // The exercise is laid out again in its part, through its own scaling to fit: no control of
  // it lies under the solution, and a part too small for factor 1 scrolls. It is laid out for
  // its part at once, before the window manager answers.
  Qt::WindowStates state = exercise_.windowState();
  exercise_.setWindowState(state.setFlag(Qt::WindowMaximized, false));
  exercise_.setGeometry(exercisePart - margins);
}

void WorkedSolutionWindow::GiveTheRoomBack() {
  if (!sharing_) return;
  sharing_ = false;
  if (exerciseWasMaximised_) {
    // Straight back to maximised: going by its restored size first would lay it out and paint
    // it twice, and the window manager would move it twice before the learner's eyes.
    Qt::WindowStates state = exercise_.windowState();
    exercise_.setWindowState(state.setFlag(Qt::WindowMaximized));
    return;
  }
  exercise_.setGeometry(exerciseRestored_);
}

void WorkedSolutionWindow::Refresh() {
  if (!page_.isNull()) {  // not shown yet: the page waits for the window's size
    page_ = Html();
    return;
  }
  QScrollBar* scroll = view_->verticalScrollBar();
  const int place = scroll->value();
  const int row = steps_->currentRow();
  view_->setHtml(Html());
  scroll->setValue(place);
  if (row >= 0 && row < steps_->count()) {
    const QSignalBlocker still(steps_);  // the page keeps its place
    steps_->setCurrentRow(row);
  }
}

QString WorkedSolutionWindow::Html() {
  const std::optional<CheckRecord>& check = forms_.LastCheck();
  if (!check) {
    summary_ = tr("Check your answers first.");
    ShowSteps({});
    return Paragraph(summary_);
  }
  // Worked out once, when the answers were checked, and again in a language chosen since.
  const WorkedSolution& solution = reworded_ ? *reworded_ : check->worked;
  summary_ = QString::fromStdString(SummaryLine(solution, QtWording()));
  if (!solution.startLine.empty())
    summary_ += QLatin1Char(' ') + QString::fromStdString(solution.startLine);
  startRow_ = ShowSteps(solution);
  int stepRow = 0;

  const QString right = VerdictColour(true, view_->palette()).name();
  const QString wrong = VerdictColour(false, view_->palette()).name();
  // An own circuit's check keeps its score as its window shows it.
  const std::string score = check->ownCircuit.empty()
                                ? ScoreText(check->worked.right, check->boxCount,
                                            ExerciseDescriptionOf(check->circuit).scorePicture,
                                            forms_.Settings(), QtWording())
                                : check->score;
  QString html = Paragraph(QStringLiteral("<b>%1</b>").arg(Escaped(score))) +
                 Paragraph(summary_.toHtmlEscaped());
  const QString level =
      QCoreApplication::translate("Levels", std::string(LevelName(check->level)).c_str());
  // An own circuit by its line and its circuit code, as the check keeps them.
  html += Paragraph(check->ownCircuit.empty()
                        ? tr("Problem code: %1 \u00b7 Level: %2")
                              .arg(Escaped(check->problemCode), level.toHtmlEscaped())
                        : tr("Circuit: %1 \u00b7 Code: %2")
                              .arg(Escaped(check->ownCircuit), Escaped(check->problemCode)));
  // What the drawing gives, named as the formulas name it, before any step.
  QStringList given;
  for (const GivenLine& line : solution.given) given << Escaped(line.text);
  if (!given.isEmpty())
    html += Paragraph(QStringLiteral("<b>%1</b> ").arg(tr("Given:")) +
                      given.join(QStringLiteral("<br>")));
  for (const WorkedStep& step : solution.steps) {
    html += QStringLiteral("<h3><a name=\"step%1\"></a>%2: %3</h3>")
                .arg(stepRow++)
                .arg(Escaped(step.symbol), Escaped(step.quantityName));
    if (step.startHere) html += Paragraph(QStringLiteral("<b>%1</b>").arg(tr("Start here")));
    // A right box in one line: its value and the learner's text; the working is for the wrong.
    const std::string result = step.symbol + " = " + step.exactText;
    if (step.right) {
      html += Paragraph(
          tr("%1 \u2014 your %2: %3")
              .arg(Escaped(result), TypedShown(step.typed),
                   QStringLiteral("<b style=\"color:%1\">%2</b>").arg(right, tr("Right"))));
      html += Why(step);
      continue;
    }
    html += Paragraph(Escaped(step.formula));
    if (!step.subResults.empty()) {
      // A step worked in parts states each part's result on its own line, its own last.
      for (const SubResult& part : step.subResults)
        html += Paragraph(Escaped(part.formulaWithValues + " = " + part.valueText));
    } else {
      html += Paragraph(Escaped(step.formulaWithValues));
      // A value given, not worked out ("V1 = 98.00 V"), is said once.
      if (result != step.formulaWithValues) html += Paragraph(Escaped(result));
    }
    html += Paragraph(
        tr("Your answer: %1 %2")
            .arg(TypedShown(step.typed),
                 QStringLiteral("<b style=\"color:%1\">%2</b>")
                     .arg(step.right ? right : wrong, step.right ? tr("Right") : tr("Wrong"))));
    html += Why(step);
    if (!step.typeAs.empty()) html += Paragraph(Sentence(step.typeAs));
  }
  return html;
}

QColor WorkedSolutionWindow::VerdictColour(bool right, const QPalette& page) {
  const QColor background = page.color(QPalette::Base);
  const bool high = HighContrastShown();
  const QColor marking = MarkingBackground(right, high);
  const QColor light = right ? QColor(102, 204, 102) : QColor(255, 140, 140);
  const double onMarking = ContrastRatio(marking, background);
  const double onLight = ContrastRatio(light, background);
  if (std::max(onMarking, onLight) < (high ? kHighContrast : kReadableContrast))
    return page.color(QPalette::Text);
  return onMarking >= onLight ? marking : light;
}

int WorkedSolutionWindow::ShowSteps(const WorkedSolution& solution) {
  const QSignalBlocker quiet(steps_);
  steps_->clear();
  int startRow = 0;
  for (const WorkedStep& step : solution.steps) {
    const QString verdict = step.right ? tr("Right") : tr("Wrong");
    const QString symbol = QString::fromStdString(step.symbol);
    const QString quantity = QString::fromStdString(step.quantityName);
    const QString shown = step.startHere
                              ? tr("%1: %2, %3 (start here)").arg(symbol, quantity, verdict)
                              : tr("%1: %2, %3").arg(symbol, quantity, verdict);
    // The whole step, in words: a screen reader moving through the list hears everything the
    // page shows for it, the verdict and what to type first, the working after it.
    std::string said = step.startHere ? tr("Start here.").toStdString() + " " : "";
    said += tr("%1, %2: %3.").arg(symbol, quantity, verdict).toStdString() + " ";
    const QString typed = QString::fromStdString(step.typed).trimmed().isEmpty()
                              ? tr("nothing typed")
                              : QString::fromStdString(step.typed);
    said += tr("Your answer: %1.").arg(typed).toStdString();
    // One "type it as" a step: none of its own where the reason already gives one.
    if (!step.right && !step.typeAs.empty() && !CauseTellsTypeAs(step.cause))
      said.append(" ").append(Sentence(step.typeAs).toStdString()).append(".");
    said += " " + step.formula + ". " + step.formulaWithValues + ".";
    const std::string result = step.symbol + " = " + step.exactText;
    if (result != step.formulaWithValues) said += " " + result + ".";
    if (!step.diagnosisText.empty())
      said += (step.diagnosisLead.empty() ? " " : " " + step.diagnosisLead + " ") +
              step.diagnosisText + ".";
    if (!step.senseCheck.empty()) said += " " + step.senseCheck + ".";
    auto* item = new QListWidgetItem(shown, steps_);
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(SpeechText(said, QtWording())));
    if (step.startHere) startRow = steps_->count() - 1;
  }
  // Six whole rows at most, none cut at the bottom.
  if (steps_->count() > 0)
    steps_->setMaximumHeight(std::min(steps_->count(), 6) * steps_->sizeHintForRow(0) +
                             2 * steps_->frameWidth());
  return startRow;
}

}  // namespace ohmira
