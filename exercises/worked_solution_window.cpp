// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/worked_solution_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/worked_solution.h"
#include "exercises/verdict_colours.h"
#include "shell/announcer.h"
#include "shell/forms.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

// A pasted page of text would make the window a page long; the box itself still holds it all.
constexpr int kLongestTypedShown = 80;

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The learner's text as a line of the page: control characters made visible, a very long text
// cut short, markup shown as typed.
QString TypedShown(const std::string& typed) {
  QString text = QString::fromStdString(typed);
  if (text.trimmed().isEmpty()) return QStringLiteral("<i>nothing typed</i>");
  for (QChar& c : text)
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  if (text.size() > kLongestTypedShown) text = text.left(kLongestTypedShown) + QChar(0x2026);
  return QStringLiteral("\u201C") + text.toHtmlEscaped() + QStringLiteral("\u201D");
}

QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence.toHtmlEscaped();
}

// Text that low-vision readers can read has at least this contrast with its background.
constexpr double kReadableContrast = 4.5;

double RelativeLuminance(const QColor& colour) {
  auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Paragraph(const QString& html) {
  return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

}  // namespace

WorkedSolutionWindow::WorkedSolutionWindow(Forms& forms, QWidget& exercise)
    : FormWindow(forms, QString::fromLatin1(window_names::kWorkedSolution)), exercise_(exercise) {
  // A tool window of the exercise: it stays in front of it and has no task-bar button.
  setParent(&exercise, Qt::Tool);
  setWindowTitle(QStringLiteral("Worked Solution"));

  // One read-only page that a screen reader can walk and the learner can select and copy.
  view_ = new QTextBrowser(Client());
  view_->setObjectName(QStringLiteral("Solution"));
  view_->setAccessibleName(QStringLiteral("Worked solution"));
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
  auto* layout = new QVBoxLayout(Client());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(&forms_, &Forms::AnswersChecked, this, &WorkedSolutionWindow::Refresh);
}

void WorkedSolutionWindow::Load() {
  PlaceOverRightOfScreen();
  Refresh();
  view_->setFocus();
  forms_.SetWorkedSolutionSeen();
  // The summary is said first as the window opens; a refresh at a later check is not, since the
  // learner is in the exercise then and hears the score.
  Announcer::Of(this).Announce(summary_);
}

void WorkedSolutionWindow::closeEvent(QCloseEvent* event) {
  QWidget& exercise = exercise_;
  FormWindow::closeEvent(event);
  exercise.activateWindow();
}

void WorkedSolutionWindow::PlaceOverRightOfScreen() {
  QScreen* screen = exercise_.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Room for the frame, which the window manager adds around this area.
  constexpr int kFrameRoom = 32;
  const int width = std::min(area.width(), std::max(area.width() * 2 / 5, 420));
  const int height = std::max(area.height() - 2 * kFrameRoom, area.height() / 2);
  setGeometry(area.right() + 1 - width - kFrameRoom / 4, area.top() + kFrameRoom, width, height);
}

void WorkedSolutionWindow::Refresh() {
  QScrollBar* scroll = view_->verticalScrollBar();
  const int place = scroll->value();
  view_->setHtml(Html());
  scroll->setValue(place);
}

QString WorkedSolutionWindow::Html() {
  const std::optional<CheckRecord>& check = forms_.LastCheck();
  if (!check) {
    summary_ = QStringLiteral("Check your answers first.");
    return Paragraph(summary_);
  }
  // Worked out once, when the answers were checked.
  const WorkedSolution& solution = check->worked;
  summary_ = QString::fromStdString(SummaryLine(solution));

  const QString right = VerdictColour(true, view_->palette()).name();
  const QString wrong = VerdictColour(false, view_->palette()).name();
  QString html = Paragraph(QStringLiteral("<b>%1</b>").arg(Escaped(check->score))) +
                 Paragraph(summary_.toHtmlEscaped());
  html += Paragraph(QStringLiteral("Problem code: %1").arg(Escaped(forms_.CurrentProblemCode())));
  for (const WorkedStep& step : solution.steps) {
    html += QStringLiteral("<h3>%1: %2</h3>").arg(Escaped(step.symbol), Escaped(step.quantityName));
    if (step.startHere) html += Paragraph(QStringLiteral("<b>Start here</b>"));
    html += Paragraph(Escaped(step.formula));
    html += Paragraph(Escaped(step.formulaWithValues));
    // A value given, not worked out ("V1 = 98.00 V"), is said once.
    const std::string result = step.symbol + " = " + step.exactText;
    if (result != step.formulaWithValues) html += Paragraph(Escaped(result));
    html += Paragraph(QStringLiteral("Your answer: %1 <b style=\"color:%2\">%3</b>")
                          .arg(TypedShown(step.typed), step.right ? right : wrong,
                               step.right ? QStringLiteral("Right") : QStringLiteral("Wrong")));
    if (!step.diagnosisText.empty()) html += Paragraph(Sentence(step.diagnosisText));
    if (!step.right && !step.typeAs.empty()) html += Paragraph(Sentence(step.typeAs));
  }
  return html;
}

QColor WorkedSolutionWindow::VerdictColour(bool right, const QPalette& page) {
  const QColor background = page.color(QPalette::Base);
  const QColor marking = right ? kRightGreen : kWrongRed;
  const QColor light = right ? QColor(102, 204, 102) : QColor(255, 140, 140);
  const double onMarking = Contrast(marking, background);
  const double onLight = Contrast(light, background);
  if (std::max(onMarking, onLight) < kReadableContrast) return page.color(QPalette::Text);
  return onMarking >= onLight ? marking : light;
}

}  // namespace ohmira
