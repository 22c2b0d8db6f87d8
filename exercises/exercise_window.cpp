// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/exercise_window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "engine/answer_hints.h"
#include "engine/cause_catalogue.h"
#include "engine/hint_rungs.h"
#include "engine/marking.h"
#include "engine/own_check.h"
#include "engine/speech_text.h"
#include "engine/worked_solution.h"
#include "exercises/exercise_speech.h"
#include "exercises/hint_popup.h"
#include "exercises/own_exercise.h"
#include "exercises/practise_reason_line.h"
#include "exercises/schematic_box.h"
#include "shell/announcer.h"
#include "shell/contrast.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/spoken_keys.h"
#include "shell/translated_text.h"
#include "shell/twips.h"
#include "shell/window_names.h"
#include "shell/wrapping_button.h"

namespace ohmira {
namespace {

// How long Alt+H waits for Alt to be let go: kAltWaits times kAltWait milliseconds at most.
constexpr int kAltWait = 20;
constexpr int kAltWaits = 25;

void SetBase(QWidget* box, const QColor& colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  box->setPalette(palette);
}

// A text of the exercise's table in the interface's language.
QString Words(const char* text) { return QCoreApplication::translate(kExerciseContext, text); }

// A unit label's caption with its symbol, its first word, as the language writes it ("U1" for
// "V1" in German and French), so that the boxes' captions agree with the drawing.
QString SymbolShown(const QString& caption) {
  qsizetype start = 0;
  while (start < caption.size() && caption[start] == QLatin1Char(' ')) ++start;
  qsizetype end = caption.indexOf(QLatin1Char(' '), start);
  if (end < 0) end = caption.size();
  const std::string symbol = caption.mid(start, end - start).toStdString();
  return caption.left(start) + QString::fromStdString(ShownSymbol(symbol, QtWording())) +
         caption.mid(end);
}

// A hint as the box's tooltip and as what assistive tools say of it. A tooltip that looks like
// markup would be shown as markup, so one holding the learner's "<" is escaped.
void SetHint(QWidget* box, const std::string& hint) {
  const QString text = QString::fromStdString(hint);
  box->setToolTip(Qt::mightBeRichText(text) ? QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                                                  .arg(text.toHtmlEscaped().replace(
                                                      QLatin1Char('\n'), QStringLiteral("<br>")))
                                            : text);
  // Said in words: "2.291E6" as "2.291 times ten to the 6"; a key the box tells of after it.
  const QString note = KeyNote(box);
  // "Read as 13.73" for a box that shows "13.73" would only say the value again.
  const bool echoes =
      hint == ReadAsText(box->property("text").toString().trimmed().toStdString(), QtWording());
  const QString said = echoes ? QString() : QString::fromStdString(SpeechText(hint, QtWording()));
  box->setAccessibleDescription(note.isEmpty()   ? said
                                : said.isEmpty() ? note
                                                 : said + QLatin1Char('\n') + note);
}

// A unit label's face at the factor its window draws at: narrowed only where the caption would
// not otherwise fit the label ("Watts" in 25 pixels).
QFont FitCaption(const QWidget& control, const QFont& scaled) {
  const auto& label = static_cast<const QLabel&>(control);
  return CaptionFace(scaled, label.text(), label.contentsRect());
}

// A given value's face: narrowed, the widest value, "1,000,001 Ohms", fitting the narrowest
// given-value box only so; smaller too where the unit's word in another language is longer.
QFont FitGivenValue(const QWidget& control, const QFont& scaled) {
  const auto& box = static_cast<const QLineEdit&>(control);
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  const QRect room = box.style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                         .marginsRemoved(box.textMargins())
                         .adjusted(2, 0, -2, 0);
  return SmallerToFit(Narrowed(scaled, kNarrowStretch), [&](const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(box.text()) <= room.width();
  });
}

// A button's face the same way, where a translation of its caption is longer than the button.
QFont FitButtonCaption(const QWidget& control, const QFont& scaled) {
  return static_cast<const WrappingButton&>(control).CaptionFit(scaled);
}

}  // namespace

const ExerciseDescription& ExerciseDescriptionOf(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return SeriesWindowDescription();
    case Circuit::Parallel:
      return ParallelWindowDescription();
    case Circuit::SeriesParallel:
      break;
  }
  return CombinedWindowDescription();
}

std::string GivenText(const Problem& problem, GivenField field, const NumberSettings& settings) {
  switch (field) {
    case GivenField::SourceV:
      return VoltsText(problem.SourceV, settings, QtWording());
    case GivenField::R1:
      return OhmsText(problem.R1, settings, QtWording());
    case GivenField::R2:
      return OhmsText(problem.R2, settings, QtWording());
    case GivenField::R3:
      return OhmsText(problem.R3, settings, QtWording());
    case GivenField::R4:
      return OhmsText(problem.R4, settings, QtWording());
    case GivenField::R5:
      return OhmsText(problem.R5, settings, QtWording());
  }
  return {};
}

ExerciseWindow::ExerciseWindow(Forms& forms, const ExerciseDescription& description)
    : FormWindow(forms, QString::fromLatin1(description.name), LayoutScale::ToFit),
      description_(description) {
  SetTranslatedTitle(this, kExerciseContext, description.title);
  setAccessibleName(QCoreApplication::translate("ExerciseTitle", description.spokenTitle));
  // Sizable, with minimise and maximise buttons, and a task-bar button so that a minimised
  // exercise can be brought back.
  setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
  BuildHelpMenu();
  BuildWorkedSolutionItem();
  BuildHintItem();
  BuildProblemMenu();
  BuildControls();
  UncoverLabels();
  connect(this, &FormWindow::ScaleChanged, this, &ExerciseWindow::UncoverLabels);
  SetTabOrder();
  BuildSpeechItems();
  AddSpeechKeys({this, qobject_cast<QPushButton*>(Named("Command1")), Named("Picture1"),
                 LastAnswerInTabOrder()});
  SetClientArea(description.restoredLeft, description.restoredTop, description.restoredWidth,
                description.restoredHeight, false);
  setWindowState(Qt::WindowMaximized);
  connect(&forms_, &Forms::HistoryNotice, this, &ExerciseWindow::ShowHistoryNotice);
}

ExerciseWindow::ExerciseWindow(Forms& forms, std::unique_ptr<OwnExercise> own)
    : ExerciseWindow(forms, own->Description()) {
  own_ = std::move(own);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::BuildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(QString());
  SetTranslated(menu, kExerciseContext, description_.helpTitleCaption);
  menu->setObjectName(QString::fromLatin1(description_.helpTitleName));
  helpItem_ = menu->addAction(QString());
  SetTranslated(helpItem_, kExerciseContext, description_.helpItemCaption);
  helpItem_->setObjectName(QString::fromLatin1(description_.helpItemName));
  helpItem_->setShortcut(QKeySequence(Qt::Key_F1));
  // The help opener belongs to the menu: opening it by mouse or Alt+H runs it, and so does F1,
  // which fires the item without opening the menu. Choosing the item itself does nothing more.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { HelpMenuOpened(menu); });
  helpItem_->installEventFilter(this);
}

// An action on the menu bar itself, right of Help, with no menu of its own: no open menu can
// slide from it onto the Help title, whose opening runs the help opener.
void ExerciseWindow::BuildWorkedSolutionItem() {
  workedSolutionItem_ = menuBar()->addAction(QString());
  SetTranslated(workedSolutionItem_, staticMetaObject.className(), QT_TR_NOOP("&Worked Solution"));
  workedSolutionItem_->setObjectName(QStringLiteral("WorkedSolution"));
  workedSolutionItem_->setShortcut(QKeySequence(Qt::Key_F2));
  // Until this problem has been checked there is nothing to work through.
  workedSolutionItem_->setEnabled(false);
  connect(workedSolutionItem_, &QAction::triggered, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kWorkedSolution)); });
}

// Right of "Worked Solution", like it an action on the menu bar itself: the next rung of the
// hint for the box with the focus.
void ExerciseWindow::BuildHintItem() {
  QAction* item = menuBar()->addAction(QString());
  SetTranslated(item, staticMetaObject.className(), QT_TR_NOOP("H&int"));
  item->setObjectName(QStringLiteral("Hint"));
  item->setShortcut(QKeySequence(Qt::Key_F3));
  connect(item, &QAction::triggered, this, &ExerciseWindow::ShowHintRung);
}

// For the answer box with the focus, else the first in working order that is empty or was
// marked wrong: each press the next rung, beside the box and said aloud; a press after the last
// says the last again. The focus goes to the box, where the learner will type.
void ExerciseWindow::ShowHintRung() {
  std::vector<std::string> typed;
  typed.reserve(answers_.size());
  for (const QLineEdit* box : answers_) typed.push_back(box->text().toStdString());
  std::optional<std::size_t> answer;
  for (std::size_t i = 0; i < answers_.size(); ++i)
    if (answers_[i] == focusWidget()) answer = i;
  if (!answer) {
    const bool checked =
        std::any_of(marks_.begin(), marks_.end(),
                    [](const std::optional<bool>& mark) { return mark.has_value(); });
    const auto right = std::make_unique<bool[]>(answers_.size());
    for (std::size_t i = 0; i < answers_.size(); ++i) right[i] = marks_[i].value_or(false);
    const std::span<const bool> verdicts =
        checked ? std::span<const bool>(right.get(), answers_.size()) : std::span<const bool>();
    answer = description_.own != nullptr ? OwnBoxToHint(*description_.own, typed, verdicts)
                                         : BoxToHint(description_.circuit, typed, verdicts);
  }
  if (!answer) {
    Announcer::Of(this).Announce(
        tr("Every box has an answer. Click in a box to get a hint for it."));
    return;
  }
  int& rung = hintRungs_[*answer];
  const bool noMore = rung >= kHintRungCount;
  rung = std::min(rung + 1, kHintRungCount);
  const QString text = QString::fromStdString(
      description_.own != nullptr
          ? OwnHintRung(*description_.own, *answer, rung, typed, forms_.Settings(), QtWording())
          : HintRung(description_.circuit, *answer, rung, forms_.CurrentProblem(), typed,
                     forms_.Settings(), QtWording()));
  QLineEdit* box = answers_[*answer];
  box->setFocus(Qt::OtherFocusReason);
  if (hintPopup_ == nullptr) hintPopup_ = new HintPopup(this);
  hintPopup_->ShowBeside(box, text);
  if (noMore) Announcer::Of(this).Announce(tr("No more hints."));
  Announcer::Of(this).Announce(text);
}

// Right of "Hint": the problem's code, to give to others, and a way to open one.
void ExerciseWindow::BuildProblemMenu() {
  QMenu* menu = menuBar()->addMenu(QString());
  SetTranslated(menu, staticMetaObject.className(), QT_TR_NOOP("&Problem"));
  menu->setObjectName(QStringLiteral("Problem"));
  codeItem_ = menu->addAction(QString());
  codeItem_->setObjectName(QStringLiteral("ProblemCode"));
  QAction* copy = menu->addAction(QString());
  SetTranslated(copy, staticMetaObject.className(), QT_TR_NOOP("&Copy Code"));
  copy->setObjectName(QStringLiteral("CopyCode"));
  const auto copyCode = [this] {
    const QString code = CodeText();
    QGuiApplication::clipboard()->setText(code);
    Announcer::Of(this).Announce(CopiedCodeWords(code));
  };
  connect(copy, &QAction::triggered, this, copyCode);
  // The code's own item can be read by a screen reader, which skips a disabled one: choosing it
  // copies the code too.
  connect(codeItem_, &QAction::triggered, this, copyCode);
  QAction* open = menu->addAction(QString());
  SetTranslated(open, staticMetaObject.className(), QT_TR_NOOP("&Open by Code..."));
  open->setObjectName(QStringLiteral("OpenByCode"));
  connect(open, &QAction::triggered, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kOpenByCode)); });
  // The look, as in the main menu's File menu.
  menu->addSeparator();
  AddHighContrastItem(menu, forms_);
  AddTextSizeItems(menu);
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (SpeechEvent(watched, event)) return true;
  if (event->type() == QEvent::ToolTip && ShowScaledHint(watched, *static_cast<QHelpEvent*>(event)))
    return true;
  if (watched == helpItem_ && event->type() == QEvent::Shortcut) OpenHelp();
  return FormWindow::eventFilter(watched, event);
}

bool ExerciseWindow::ShowScaledHint(QObject* watched, const QHelpEvent& event) {
  // A box's hint at the size the window draws its text, so that in a window drawn larger the
  // hint is as easy to read as the box it is about.
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->toolTip().isEmpty() || ScaleFactor() <= 1) return false;
  QString text = box->toolTip();
  if (!Qt::mightBeRichText(text))
    text = QStringLiteral("<p style=\"white-space:pre\">%1</p>")
               .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
  const qreal points = QToolTip::font().pointSizeF() * ScaleFactor();
  QToolTip::showText(event.globalPos(),
                     QStringLiteral("<div style=\"font-size:%1pt\">%2</div>")
                         .arg(QString::number(points, 'f', 1), text),
                     box);
  return true;
}

void ExerciseWindow::BuildControls() {
  QWidget* client = Client();
  SchematicBox* picture = nullptr;  // the table lists Picture1 before the controls inside it
  const auto given = [this](const ControlRow& row) {
    return std::any_of(
        description_.givenValues.begin(), description_.givenValues.end(),
        [&row](const GivenValueBox& box) { return std::strcmp(box.name, row.name) == 0; });
  };
  for (const ControlRow& row : description_.controls) {
    const bool inside = row.placement == Placement::InsidePicture && picture != nullptr;
    QWidget* control = MakeControl(row, inside ? picture : client);
    control->setObjectName(QString::fromLatin1(row.name));
    // Inside the picture, places are measured from inside its border, which does not scale.
    const int border = inside ? picture->frameWidth() : 0;
    Place(control, TwipsRect(row.left, row.top, row.width, row.height), QPoint(border, border),
          row.kind == ControlKind::Label    ? FontFit(FitCaption)
          : row.kind == ControlKind::Button ? FontFit(FitButtonCaption)
          : given(row)                      ? FontFit(FitGivenValue)
                                            : FontFit());
    if (row.placement == Placement::OverPicture) control->raise();
    if (row.background)
      SetBase(control, QColor(row.background->red, row.background->green, row.background->blue));
    control->setVisible(row.visible);
    if (auto* box = qobject_cast<SchematicBox*>(control)) {
      picture = box;
      connect(this, &FormWindow::ScaleChanged, box, &SchematicBox::SetScale);
    }
    controls_.insert(control->objectName(), control);
  }
  WordControls();
  for (const char* name : description_.markingOrder) {
    auto* box = qobject_cast<QLineEdit*>(Named(name));
    connect(box, &QLineEdit::textEdited, this, [this, i = answers_.size()] { ShowTypingHint(i); });
    answers_.push_back(box);
  }
  marks_.assign(answers_.size(), std::nullopt);
  hintRungs_.assign(answers_.size(), 0);
  instructions_ = Named(description_.instructionsBox);
  scoreBox_ = qobject_cast<QLineEdit*>(Named(description_.scoreBox));
}

// What assistive tools say for each control, the instructions and the calculator's tooltip, in
// the interface's language; the captions SetTranslated worded follow a language by themselves.
void ExerciseWindow::WordControls() {
  for (const ControlRow& row : description_.controls) {
    QWidget* control = Named(row.name);
    if (row.accessibleName != nullptr) control->setAccessibleName(Words(row.accessibleName));
    // A description that names given values is filled in by the load step.
    if (row.accessibleDescription != nullptr &&
        std::strchr(row.accessibleDescription, '{') == nullptr)
      control->setAccessibleDescription(Words(row.accessibleDescription));
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(SymbolShown(Words(row.text)));
    if (auto* box = qobject_cast<QPlainTextEdit*>(control))
      box->setPlainText(Words(row.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (row.action == ButtonAction::Calculator) control->setToolTip(tr("Calculator (Alt+C)"));
  }
}

void ExerciseWindow::Retranslate() {
  // An own circuit's words are put together for its problem: word them again in the language.
  if (own_) own_->TakeWordsOf(*OwnExerciseOnScreen(own_->Problem(), forms_.Settings()));
  WordControls();
  if (loaded_) {
    for (const GivenValueBox& given : description_.givenValues) {
      auto* box = qobject_cast<QLineEdit*>(Named(given.name));
      box->setText(given.text != nullptr
                       ? QString::fromUtf8(given.text)
                       : QString::fromStdString(
                             GivenText(forms_.CurrentProblem(), given.field, forms_.Settings())));
      box->setCursorPosition(0);
    }
    Refit();
    WordProblem();
    WordCodeItem();
  }
  WordMenuTips();
  // The verdicts of the last check in the new language; an edited box tells how it is read.
  const std::optional<CheckRecord>& check = forms_.LastCheck();
  const bool checked =
      std::any_of(marks_.begin(), marks_.end(),
                  [](const std::optional<bool>& mark) { return mark.has_value(); });
  if (checked && check && check->boxes.size() == answers_.size() &&
      (description_.own != nullptr) == !check->ownCircuit.empty() &&
      (description_.own != nullptr || check->circuit == description_.circuit)) {
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      if (!marks_[i]) continue;
      if (answers_[i]->text().toStdString() == check->boxes[i].typed)
        SetHint(answers_[i], Verdict(check->boxes[i].cause));
      else
        ShowTypingHint(i);
    }
    checkSaid_ =
        QString::fromStdString(CheckAnnouncement(check->worked, forms_.Settings(), QtWording()));
    scoreBox_->setText(ScoreShown(*check));
    scoreBox_->setCursorPosition(0);
  }
}

// A checked box's verdict in the interface's language; an own circuit's in its own words.
std::string ExerciseWindow::Verdict(const BoxDiagnosis& cause) const {
  return description_.own != nullptr
             ? OwnVerdictText(cause, *description_.own, forms_.Settings(), QtWording())
             : VerdictText(cause, description_.circuit, forms_.Settings(), QtWording());
}

// The record keeps the score's English words, as the history stores them; the box says it in
// the interface's language. An own circuit's record keeps its score as shown.
QString ExerciseWindow::ScoreShown(const CheckRecord& check) const {
  return QString::fromStdString(description_.own != nullptr
                                    ? check.score
                                    : ScoreText(check.worked.right, check.boxCount,
                                                description_.scorePicture, forms_.Settings(),
                                                QtWording()));
}

// The problem's code to copy, or why a circuit has none.
void ExerciseWindow::WordCodeItem() {
  codeItem_->setText(!CodeText().isEmpty() ? tr("Code %1").arg(CodeText())
                                           : tr("No code: share these values as a circuit file"));
}

QWidget* ExerciseWindow::MakeControl(const ControlRow& row, QWidget* parent) {
  const QString text = QString::fromUtf8(row.text);
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      SetTranslated(label, kExerciseContext, row.text);
      label->setTextFormat(Qt::PlainText);
      // Narrower than its caption: the caption breaks at its spaces, symbol above unit, in the
      // face that FitCaption chooses for it at each factor.
      label->setWordWrap(true);
      if (row.alignment == Alignment::Centre) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(text, parent);
      box->setCursorPosition(0);
      if (row.alignment == Alignment::Centre) box->setAlignment(Qt::AlignCenter);
      if (row.alignment == Alignment::Left) box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      return box;
    }
    case ControlKind::MultiLineTextBox: {
      auto* box = new QPlainTextEdit(parent);
      box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      // A translation longer than the box was laid out for scrolls rather than lose its end.
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setTabChangesFocus(true);
      // Narrowed, and a narrow margin, so that a box holds the lines its height was laid out for.
      // Both come before the text, which is then laid out once instead of once for each.
      box->setFont(Narrowed(box->font(), kRunningTextStretch));
      box->document()->setDocumentMargin(1);
      return box;
    }
    case ControlKind::Button: {
      auto* button = new WrappingButton(QString(), parent);
      SetTranslated(button, kExerciseContext, row.text);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      switch (row.action) {
        case ButtonAction::CheckAnswers:
          connect(button, &QPushButton::clicked, this, &ExerciseWindow::CheckAnswers);
          break;
        case ButtonAction::AnotherProblem:
          connect(button, &QPushButton::clicked, this, &ExerciseWindow::AnotherProblem);
          break;
        case ButtonAction::MainMenu:
          connect(button, &QPushButton::clicked, this, &ExerciseWindow::MainMenu);
          break;
        case ButtonAction::Calculator:
          connect(button, &QPushButton::clicked, this, &ExerciseWindow::ShowCalculator);
          // Two of the layouts leave the calculator out of the tab chain; Alt+C reaches it from
          // the keyboard in every exercise.
          button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
          // The focus stays in its box: the calculator opens at once, and the button's name and
          // description said first would only delay it.
          break;
        case ButtonAction::None:
          break;
      }
      return button;
    }
    case ControlKind::PictureBox:
      return new SchematicBox(description_.schematic, parent);
  }
  return new QWidget(parent);
}

// A unit label reaches a pixel or so under its answer box (120 + 495 twips against a box at
// 600). It is painted only where no box covers it, so that a box's repaint, as at every check,
// does not repaint its label too; what the box covers of it does not show in any case.
void ExerciseWindow::UncoverLabels() {
  for (QWidget* control : controls_) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr) continue;
    QRegion uncovered(label->rect());
    for (const QLineEdit* box : answers_) {
      if (box->parentWidget() == label->parentWidget() &&
          box->geometry().intersects(label->geometry()))
        uncovered -= box->geometry().translated(-label->pos());
    }
    if (uncovered == QRegion(label->rect()))
      label->clearMask();
    else
      label->setMask(uncovered);
  }
}

void ExerciseWindow::SetTabOrder() {
  // Controls left out of the chain can still be clicked into; a picture box only takes the
  // focus when the chain names it.
  for (QWidget* control : controls_) {
    if (qobject_cast<QLabel*>(control) != nullptr) continue;
    const bool isPicture = qobject_cast<SchematicBox*>(control) != nullptr;
    control->setFocusPolicy(isPicture ? Qt::NoFocus : Qt::ClickFocus);
  }
  QWidget* previous = nullptr;
  for (const char* name : description_.tabOrder) {
    QWidget* control = Named(name);
    const bool isPicture = qobject_cast<SchematicBox*>(control) != nullptr;
    control->setFocusPolicy(isPicture ? Qt::TabFocus : Qt::StrongFocus);
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
  if (!description_.tabOrder.empty()) Named(description_.tabOrder.front())->setFocus();
}

QLineEdit* ExerciseWindow::LastAnswerInTabOrder() const {
  QLineEdit* last = nullptr;
  for (const char* name : description_.tabOrder) {
    QWidget* control = Named(name);
    if (!IsAnswerBox(control)) break;
    last = qobject_cast<QLineEdit*>(control);
  }
  return last;
}

QWidget* ExerciseWindow::Named(const char* name) const {
  return controls_.value(QString::fromLatin1(name), nullptr);
}

QString ExerciseWindow::CodeText() const {
  return QString::fromStdString(description_.own != nullptr ? forms_.CurrentCircuitCode()
                                                            : forms_.CurrentProblemCode());
}

void ExerciseWindow::Load() {
  Problem& problem = forms_.CurrentProblem();
  // An own circuit's problem was made before its window, which was made from it.
  if (description_.own == nullptr) forms_.DrawNewProblem(description_.circuit);
  loaded_ = true;
  WordCodeItem();
  codeItem_->setEnabled(!CodeText().isEmpty());
  ShowAssignmentPlace();
  // Why Practise Next chose this problem, on the menu bar; any other problem has none.
  if (reasonLine_ == nullptr && !forms_.PracticeReason().empty())
    reasonLine_ = new PractiseReasonLine(menuBar());
  if (reasonLine_ != nullptr)
    reasonLine_->ShowReason(QString::fromStdString(forms_.PracticeReason()));
  if (description_.loadShowsInstructions) instructions_->show();
  for (const GivenValueBox& given : description_.givenValues) {
    auto* box = qobject_cast<QLineEdit*>(Named(given.name));
    box->setText(given.text != nullptr
                     ? QString::fromUtf8(given.text)
                     : QString::fromStdString(GivenText(problem, given.field, forms_.Settings())));
    box->setReadOnly(given.text != nullptr);
    box->setCursorPosition(0);
  }
  if (description_.own != nullptr) {
    // The circuit in words with its values, made with the description.
    SetProblemWords(Named("Picture1"),
                    QString::fromUtf8(description_.controls.front().accessibleDescription));
    Named("Picture1")->setAccessibleDescription(QString());
  }
  Refit();
  WordProblem();
  AnnounceProblem();
}

// Spoken descriptions with the drawn values, from the same texts as the given-value boxes.
void ExerciseWindow::WordProblem() {
  if (description_.own != nullptr) return;  // said in words made with its description
  const Problem& problem = forms_.CurrentProblem();
  for (const ControlRow& row : description_.controls) {
    if (row.accessibleDescription == nullptr) continue;
    QString spoken = Words(row.accessibleDescription);
    if (!spoken.contains(QLatin1Char('{'))) continue;
    // The problem in the schematic's words, each value to four figures.
    if (row.kind == ControlKind::PictureBox) {
      SetProblemWords(Named(row.name), FilledProblemWords(spoken, problem, description_.givenValues,
                                                          forms_.Settings()));
      continue;
    }
    for (const GivenValueBox& given : description_.givenValues)
      spoken.replace(QLatin1String(GivenPlaceholder(given.field)),
                     QString::fromStdString(GivenText(problem, given.field, forms_.Settings())));
    Named(row.name)->setAccessibleDescription(spoken);
  }
}

void ExerciseWindow::CheckAnswers() {
  instructions_->hide();
  std::vector<std::string> typed;
  typed.reserve(answers_.size());
  for (const QLineEdit* box : answers_) typed.push_back(box->text().toStdString());
  CheckRecord check =
      description_.own != nullptr
          ? MakeOwnCircuitCheck(*description_.own, typed, forms_.Settings(),
                                description_.scorePicture, QtWording())
          : MakeCheckRecord(description_.circuit, forms_.CurrentProblem(), typed, forms_.Settings(),
                            description_.scorePicture, QtWording());
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    const CheckedBox& box = check.boxes[i];
    PaintMarked(answers_[i], box.right);
    // The verdict in words as well as in colour: the check's own diagnosis of the box.
    SetHint(answers_[i], Verdict(box.cause));
    marks_[i] = box.right;
  }
  for (std::size_t i = 0; i < answers_.size(); ++i) check.boxes[i].hintRungs = hintRungs_[i];
  const QString score = ScoreShown(check);
  scoreBox_->setText(score);
  scoreBox_->setCursorPosition(0);
  scoreBox_->show();
  AnnounceCheck(check.worked);
  workedSolutionItem_->setEnabled(true);
  // Kept for the worked solution (open now or later) and the history, which writes it later:
  // the check never waits on the disk.
  forms_.KeepCheck(std::move(check));
}

// A notice about the history, told without a box.
void ExerciseWindow::ShowHistoryNotice(const QString& line) {
  // A short line in the bar; the whole notice in its tooltip and for the screen reader.
  ShowCornerNotice(tr("History problem: point here to read it"), line);
}

// The tooltip follows the typing. Until the first check it tells how the text will be read.
// A check puts the verdict there, which stays until the learner edits the box; from then on the
// tooltip tells how the new text will be read and, since the colour stays until the next check,
// what that colour says.
void ExerciseWindow::ShowTypingHint(std::size_t answer) {
  const std::string typed = answers_[answer]->text().toStdString();
  const std::optional<bool> mark = marks_[answer];
  const NumberSettings& settings = forms_.Settings();
  SetHint(answers_[answer], mark ? EditedAfterCheckHint(typed, *mark, settings, QtWording())
                                 : ReadAsHint(typed, settings, QtWording()));
}

void ExerciseWindow::AnotherProblem() {
  // After unloading, this window's members are not touched again.
  Forms& forms = forms_;
  const QString name = Name();
  const bool own = description_.own != nullptr;
  forms.Unload(name);
  // An own circuit draws its next values before its window is made from them, unless an
  // assignment has a next problem.
  if (own) {
    if (forms.OpenNextAssignmentProblem()) return;
    forms.DrawNewOwnProblem();
    forms.Show(name);
    return;
  }
  // Within an assignment, its next problem, whichever exercise that is.
  if (!forms.OpenNextAssignmentProblem()) forms.Show(name);
}

void ExerciseWindow::MainMenu() {
  Forms& forms = forms_;
  forms.Unload(Name());
  forms.Show(QString::fromLatin1(window_names::kOhmiraIntro));
}

void ExerciseWindow::ShowCalculator() {
  // Coming back from the calculator, the focus goes back to the answer box it left.
  QWidget* focus = focusWidget();
  if (auto* box = qobject_cast<QLineEdit*>(focus); box != nullptr && IsAnswerBox(box))
    returnTo_ = box;
  else
    returnTo_ = beforeCalculatorButton_;
  forms_.Show(QString::fromLatin1(window_names::kCalculator));
}

void ExerciseWindow::OpenHelp() {
  forms_.SetHelpTopic(description_.helpTopic);
  forms_.Show(QString::fromLatin1(window_names::kMyHelp));
}

namespace {

constexpr char kUnavailable[] =
    QT_TRANSLATE_NOOP("ohmira::ExerciseWindow", "Unavailable until you check your answers");

// The worked solution's entry on the menu bar as assistive tools meet it: the toolkit's own face
// of a menu bar entry, with a description that says why it cannot be chosen yet.
class WorkedSolutionEntryFace final : public QAccessibleInterface,
                                      public QAccessibleActionInterface {
 public:
  WorkedSolutionEntryFace(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}

  bool isValid() const override { return bar_ != nullptr && action_ != nullptr; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return bar_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text which) const override {
    switch (which) {
      case QAccessible::Name:
        return action_->text().remove(QLatin1Char('&'));
      case QAccessible::Description:
        return action_->isEnabled() ? QString() : ExerciseWindow::tr(kUnavailable);
      case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect place = bar_->actionGeometry(action_);
    return QRect(bar_->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.disabled = !action_->isEnabled();
    state.focused = bar_->activeAction() == action_;
    state.invisible = !bar_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {text(QAccessible::Accelerator)};
  }

 private:
  QPointer<QMenuBar> bar_;
  QPointer<QAction> action_;
};

QAccessibleInterface* WorkedSolutionEntry(const QString& /*className*/, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  if (action == nullptr || action->objectName() != QLatin1String("WorkedSolution")) return nullptr;
  auto* bar = qobject_cast<QMenuBar*>(action->parent());
  return bar != nullptr ? new WorkedSolutionEntryFace(bar, action) : nullptr;
}

}  // namespace

// Beside "Help", items that name the keys a learner who cannot see the colours works with; their
// keys work without the menu, which opens help as it opens.
void ExerciseWindow::BuildSpeechItems() {
  auto* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(description_.helpTitleName));
  menu->addSeparator();
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence keys;
    std::function<void()> run;
  };
  const Item items[] = {
      {"SayScore", QT_TR_NOOP("Say Score Again"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       [this] { SayCheckAgain(); }},
      {"NextWrong", QT_TR_NOOP("Next Wrong Box"), QKeySequence(Qt::Key_F8),
       [this] { FocusWrongBox(1); }},
      {"PreviousWrong", QT_TR_NOOP("Previous Wrong Box"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
       [this] { FocusWrongBox(-1); }},
  };
  for (const Item& item : items) {
    QAction* action = menu->addAction(QString());
    SetTranslated(action, staticMetaObject.className(), item.caption);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(item.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, item.run);
  }
  WordMenuTips();
  menuBar()->installEventFilter(this);
  // A screen reader says the items' names alone: their keys are said after them.
  for (QMenu* title : menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    SayMenuKeys(title, this);

  static const bool entryFaceInstalled = [] {
    QAccessible::installFactory(WorkedSolutionEntry);
    return true;
  }();
  (void)entryFaceInstalled;
  // F2 before the first check says why nothing opens; the item's own shortcut takes over once it
  // is enabled.
  unavailableF2_ = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(unavailableF2_, &QShortcut::activated, this, [this] {
    Announcer::Of(this).Announce(tr("Worked Solution, unavailable until you check your answers"));
  });
  connect(workedSolutionItem_, &QAction::changed, this, &ExerciseWindow::WordMenuTips);
  WordMenuTips();

  // Every text box: the answer boxes, the given values and the score.
  for (QWidget* control : controls_)
    if (qobject_cast<QLineEdit*>(control) != nullptr) control->installEventFilter(this);
  // Alt+C gives the calculator button the focus before it opens the calculator: the box the focus
  // came from is where it goes back to.
  auto* calculatorButton = findChild<QPushButton*>(QStringLiteral("Command4"));
  connect(qApp, &QApplication::focusChanged, this,
          [this, calculatorButton](QWidget* old, QWidget* now) {
            if (now == calculatorButton && now != nullptr)
              beforeCalculatorButton_ = IsAnswerBox(old) ? qobject_cast<QLineEdit*>(old) : nullptr;
          });
  installEventFilter(this);
}

// The tooltips that say the menu items' keys, and why the worked solution cannot open yet.
void ExerciseWindow::WordMenuTips() {
  auto* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(description_.helpTitleName));
  for (QAction* action : menu->actions())
    if (!action->shortcut().isEmpty())
      action->setToolTip(
          QStringLiteral("%1 (%2)").arg(action->text().remove(QLatin1Char('&')),
                                        action->shortcut().toString(QKeySequence::NativeText)));
  if (unavailableF2_ == nullptr) return;
  unavailableF2_->setEnabled(!workedSolutionItem_->isEnabled());
  const QString tip = workedSolutionItem_->isEnabled()
                          ? tr("Worked Solution (F2)")
                          : tr("Worked Solution, unavailable until you check your answers");
  // Set only when it changes: setting it sends the item's changed signal again.
  if (workedSolutionItem_->toolTip() != tip) workedSolutionItem_->setToolTip(tip);
  if (workedSolutionItem_->statusTip() != tip) workedSolutionItem_->setStatusTip(tip);
}

bool ExerciseWindow::IsAnswerBox(const QObject* object) const {
  return object != nullptr && std::find(answers_.begin(), answers_.end(), object) != answers_.end();
}

void ExerciseWindow::AnnounceCheck(const WorkedSolution& solution) {
  // The score box is not a tab stop, so a screen reader would not come to it: the score, the
  // wrong boxes by name and what follows from earlier answers are said at every check, an
  // unchanged score included, and the focus stays put.
  const bool first = checkSaid_.isEmpty();
  checkSaid_ = QString::fromStdString(CheckAnnouncement(solution, forms_.Settings(), QtWording()));
  Announcer::Of(this).Announce(checkSaid_);
  if (first) Announcer::Of(this).Announce(KeysAfterFirstCheck());
}

void ExerciseWindow::SayCheckAgain() {
  Announcer::Of(this).Announce(checkSaid_.isEmpty() ? tr("No score yet: check your answers first.")
                                                    : checkSaid_);
}

// The next (1) or previous (-1) red box in working order after the focused one, round the end.
void ExerciseWindow::FocusWrongBox(int direction) {
  const std::optional<CheckRecord>& check = forms_.LastCheck();
  if (!check || checkSaid_.isEmpty()) {
    Announcer::Of(this).Announce(tr("No boxes marked yet: check your answers first."));
    return;
  }
  std::vector<QLineEdit*> wrong;
  for (const WorkedStep& step : check->worked.steps)
    if (!step.right) wrong.push_back(answers_[step.markingIndex]);
  if (wrong.empty()) {
    Announcer::Of(this).Announce(tr("No wrong boxes."));
    return;
  }
  const auto at = std::find(wrong.begin(), wrong.end(), focusWidget());
  const int count = static_cast<int>(wrong.size());
  int next = direction > 0 ? 0 : count - 1;
  bool wrapped = false;
  if (at != wrong.end()) {
    const int here = static_cast<int>(at - wrong.begin());
    next = (here + direction + count) % count;
    wrapped = count > 1 && (direction > 0 ? next < here : next > here);
  }
  wrong[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
  if (wrapped)
    Announcer::Of(this).Announce(direction > 0 ? tr("Back to the first wrong box.")
                                               : tr("Back to the last wrong box."));
}

// The problem is said as the window comes up, so the learner hears the values without tabbing.
void ExerciseWindow::AnnounceProblem() {
  for (const ControlRow& row : description_.controls) {
    if (row.kind != ControlKind::PictureBox) continue;
    QString problem = ProblemWords(Named(row.name));
    // "The circuit ..." reads on lower case; a symbol ("R1 in series with ...") stays as it is.
    if (!problem.isEmpty() && !(problem.size() > 1 && problem[1].isDigit()))
      problem[0] = problem[0].toLower();
    const QString place = AssignmentPlaceText();
    Announcer::Of(this).Announce((place.isEmpty() ? QString() : place + QStringLiteral(". ")) +
                                 tr("New problem: %1").arg(problem));
    return;
  }
}

// Alt let go in the help window would put its own menu bar in the keys' way: help opens once
// Alt is up, or after half a second in any case.
void ExerciseWindow::OpenHelpAfterAlt(int waitsLeft) {
  if (waitsLeft > 0 && (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)) {
    QTimer::singleShot(kAltWait, this, [this, waitsLeft] { OpenHelpAfterAlt(waitsLeft - 1); });
    return;
  }
  if (menuBar()->activeAction() != nullptr) {  // highlighted all the same: let go of it
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &escape);
  }
  OpenHelp();
}

void ExerciseWindow::HelpMenuOpened(QMenu* menu) {
  OpenHelp();
  const bool byMouse = menuByMouse_;
  menuByMouse_ = false;
  if (byMouse) return;
  // From the keyboard the open menu would keep the keys while the help window is active: it
  // closes, and the help window, its page with the focus, comes to the front again.
  QTimer::singleShot(0, this, [this, menu] {
    menu->close();
    // The menu bar would still take the keys, its title highlighted, until Escape.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar(), &escape);
    forms_.Show(QString::fromLatin1(window_names::kMyHelp));
  });
}

bool ExerciseWindow::SpeechEvent(QObject* watched, QEvent* event) {
  if (watched == menuBar() && event->type() == QEvent::MouseButtonPress) menuByMouse_ = true;
  if (watched == menuBar() && event->type() == QEvent::KeyPress) menuByMouse_ = false;
  // Alt+H opens help as F1 does, without the menu, which would keep the keys from the help window.
  if (watched == menuBar() && event->type() == QEvent::Shortcut &&
      static_cast<QShortcutEvent*>(event)->key() ==
          QKeySequence::mnemonic(Words(description_.helpTitleCaption))) {
    // The menu bar saw Alt go down and would take its release for a press of Alt alone, which
    // highlights its first title: another key, passed by the application's filters, tells it
    // that Alt went with a key.
    QObject nobody;
    QKeyEvent other(QEvent::KeyPress, Qt::Key_unknown, Qt::AltModifier);
    QCoreApplication::sendEvent(&nobody, &other);
    OpenHelpAfterAlt(kAltWaits);
    return true;
  }
  if (watched == this && event->type() == QEvent::WindowActivate && returnTo_) {
    // Not while the calculator takes the keyboard straight back, after its message box.
    QTimer::singleShot(0, this, [this] {
      if (!returnTo_ || !isActiveWindow()) return;
      returnTo_->setFocus(Qt::OtherFocusReason);
      returnTo_ = nullptr;
    });
    return false;
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || controls_.value(box->objectName()) != box) return false;
  if (event->type() == QEvent::FocusIn) {
    // Tab would select the box's text, which a screen reader says as "selected" and, typed over,
    // as "selection deleted": the caret stays put instead, before the single space at first, so
    // that what is typed goes in front of it (where it reads as nothing).
    auto* focus = static_cast<QFocusEvent*>(event);
    const Qt::FocusReason reason = focus->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
      // The caret stays where it was, moved now it would be told before the focus.
      QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
      QCoreApplication::sendEvent(box, &plain);
      return true;
    }
    return false;
  }
  // A paste is not said again here: the screen reader says it, and the calculator has said the
  // number as it computed it.
  return false;
}

}  // namespace ohmira
