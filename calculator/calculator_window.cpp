// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calculator_window.h"

#include <QClipboard>
#include <QColor>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "engine/calculator_engine.h"
#include "engine/speech_text.h"
#include "numtext/number_text.h"
#include "numtext/picture_format.h"
#include "shell/announcer.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/translated_text.h"
#include "shell/twips.h"
#include "shell/wrapping_button.h"

namespace ohmira {

namespace {

enum class Kind { Number, Operator, Decimal, Percent, Cancel, CancelEntry, Paste };

// One row per button, in twips on the client area; `index` is the member of a control array.
struct ButtonRow {
  const char* name;
  Kind kind;
  int index;
  const char* caption;  // a word marked for translation; a symbol or digit as it is
  int left, top, width, height;
  int tab;
  const char* spoken;  // what the key means, as assistive tools say it
};

constexpr ButtonRow kButtons[] = {
    {"Number(7)", Kind::Number, 7, "7", 120, 600, 480, 480, 7,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Seven")},
    {"Number(8)", Kind::Number, 8, "8", 720, 600, 480, 480, 8,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Eight")},
    {"Number(9)", Kind::Number, 9, "9", 1320, 600, 480, 480, 9,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Nine")},
    {"Cancel", Kind::Cancel, 0, "C", 2040, 600, 480, 480, 10,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Clear")},
    {"CancelEntry", Kind::CancelEntry, 0, "CE", 2640, 600, 480, 480, 11,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Clear entry")},
    {"Number(4)", Kind::Number, 4, "4", 120, 1200, 480, 480, 4,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Four")},
    {"Number(5)", Kind::Number, 5, "5", 720, 1200, 480, 480, 5,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Five")},
    {"Number(6)", Kind::Number, 6, "6", 1320, 1200, 480, 480, 6,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Six")},
    {"Operator(1)", Kind::Operator, 1, "+", 2040, 1200, 480, 480, 12,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Add")},
    {"Operator(3)", Kind::Operator, 3, "-", 2640, 1200, 480, 480, 13,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Subtract")},
    {"Number(1)", Kind::Number, 1, "1", 120, 1800, 480, 480, 1,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "One")},
    {"Number(2)", Kind::Number, 2, "2", 720, 1800, 480, 480, 2,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Two")},
    {"Number(3)", Kind::Number, 3, "3", 1320, 1800, 480, 480, 3,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Three")},
    {"Operator(2)", Kind::Operator, 2, "X", 2040, 1800, 480, 480, 14,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Multiply")},
    {"Operator(0)", Kind::Operator, 0, "/", 2640, 1800, 480, 480, 15,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Divide")},
    {"Number(0)", Kind::Number, 0, "0", 120, 2400, 1080, 480, 0,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Zero")},
    {"Decimal", Kind::Decimal, 0, ".", 1320, 2400, 480, 480, 18,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Decimal point")},
    {"Operator(4)", Kind::Operator, 4, "=", 2040, 2400, 480, 480, 16,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Equals")},
    {"Percent", Kind::Percent, 0, "%", 2640, 2400, 480, 480, 17,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Percent")},
    {"XPaste", Kind::Paste, 0,
     QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Paste Answer to Clipboard"), 120, 3000, 3015,
     495, 20, QT_TRANSLATE_NOOP("ohmira::CalculatorWindow", "Paste answer to clipboard")},
};

// Keys that stand for an operator button, beyond the captions themselves.
constexpr struct {
  char key;
  int index;
} kOperatorKeys[] = {{'/', 0}, {'+', 1}, {'*', 2}, {'x', 2}, {'X', 2}, {'-', 3}, {'=', 4}};

// A message the engine showed ("Can't divide by zero") has been closed by now, and the window
// manager may have activated another window, or none: the calculator takes the focus back, so
// that the next key the learner types reaches it.
void TakeFocusBack(QWidget* calculator) {
  if (!calculator->isVisible() || calculator->isActiveWindow()) return;
  calculator->raise();
  calculator->activateWindow();
}

}  // namespace

CalculatorWindow::CalculatorWindow(Forms& forms, const QString& name) : FormWindow(forms, name) {
  SetTranslatedTitle(this, staticMetaObject.className(), QT_TR_NOOP("Calculator"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/calculator.xpm")));
  // A tool window has no task-bar button; it has no parent, so it outlives every exercise.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QWidget* client = Client();

  readout_ = new QLabel(QStringLiteral("0."), client);
  readout_->setObjectName(QStringLiteral("Readout"));
  Place(readout_, TwipsRect(120, 105, 3000, 375));
  readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
  readout_->setLineWidth(1);
  readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  readout_->setMargin(2);
  QPalette colours = readout_->palette();
  colours.setColor(QPalette::Window, QColor(0, 255, 255));
  colours.setColor(QPalette::WindowText, QColor(0, 0, 0));
  readout_->setPalette(colours);
  readout_->setAutoFillBackground(true);
  // No accessible name: a label's name is its text, so assistive tools say the number shown and
  // hear of every change to it.
  readout_->setFont(DialogFont(12, true));

  const QFont buttonFont =
      FontWithFallback(QStringList(QStringLiteral("System")) + DialogFamilies(), 9.75, true);
  QPushButton* byTab[std::size(kButtons) + 1] = {};
  for (const ButtonRow& row : kButtons) {
    // The one caption in words breaks at its spaces where a translation is wider than the key.
    QPushButton* button = row.kind == Kind::Paste
                              ? new WrappingButton(QString(), client)
                              : new QPushButton(QString::fromLatin1(row.caption), client);
    if (row.kind == Kind::Paste) SetTranslated(button, staticMetaObject.className(), row.caption);
    button->setObjectName(QString::fromLatin1(row.name));
    Place(button, TwipsRect(row.left, row.top, row.width, row.height));
    button->setFont(buttonFont);
    byTab[row.tab] = button;
    CalculatorEngine& engine = forms_.Calculator();
    switch (row.kind) {
      case Kind::Number:
        number_[row.index] = button;
        connect(button, &QPushButton::clicked, this, [this, i = row.index] { NumberClicked(i); });
        break;
      case Kind::Operator:
        operator_[row.index] = button;
        connect(button, &QPushButton::clicked, this, [this, i = row.index] { OperatorClicked(i); });
        break;
      case Kind::Decimal:
        decimal_ = button;
        connect(button, &QPushButton::clicked, this, [this, &engine] {
          engine.PressDecimal();
          ShowReadout();
        });
        break;
      case Kind::Percent:
        percent_ = button;
        connect(button, &QPushButton::clicked, this, [this, &engine] {
          engine.PressPercent();
          ShowReadout();
          AnnounceReadout();
        });
        break;
      case Kind::Cancel:
        cancel_ = button;
        connect(button, &QPushButton::clicked, this, &CalculatorWindow::CancelClicked);
        break;
      case Kind::CancelEntry:
        cancelEntry_ = button;
        connect(button, &QPushButton::clicked, this, [this, &engine] {
          engine.PressClearEntry();
          ShowReadout();
          AnnounceReadout();
        });
        break;
      case Kind::Paste:
        paste_ = button;
        connect(button, &QPushButton::clicked, this, &CalculatorWindow::PasteClicked);
        break;
    }
  }
  // The tab chain by the Tab column; the readout (19) is a label and takes no focus.
  QWidget* previous = nullptr;
  for (QPushButton* button : byTab) {
    if (button == nullptr) continue;
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
  }

  WordControls();
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  SetClientArea(2580, 1485, 3270, 3660, true);
  number_[0]->setFocus();
}

// What assistive tools say for the readout and each key, in the interface's language.
void CalculatorWindow::WordControls() {
  readout_->setAccessibleDescription(tr("Calculator readout"));
  for (const ButtonRow& row : kButtons)
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(row.name)))
      button->setAccessibleName(tr(row.spoken));
}

void CalculatorWindow::Retranslate() { WordControls(); }

void CalculatorWindow::Load() {
  forms_.Calculator().ResetEngine();
  ShowStartingCaptions();
}

void CalculatorWindow::NumberClicked(int index) {
  forms_.Calculator().PressDigit(number_[index]->text().toStdString());
  ShowReadout();
}

void CalculatorWindow::OperatorClicked(int index) {
  const std::string before = readout_->text().toStdString();
  forms_.Calculator().PressOperator(operator_[index]->text().toStdString());
  ShowReadout();
  // "48 /" leaves 48 as the screen reader just echoed it (the readout "48." becoming "48");
  // "*" after "48 / 2" shows what is new, and Equals always gives a result ("4 / 2 =" as well).
  constexpr int kEquals = 4;
  const std::string after = readout_->text().toStdString();
  const std::optional<double> was = ParseNumberStrict(before, forms_.Settings());
  const std::optional<double> is = ParseNumberStrict(after, forms_.Settings());
  const bool same = was && is ? *was == *is : before == after;
  if (index == kEquals || !same) AnnounceReadout();
}

void CalculatorWindow::CancelClicked() {
  forms_.Calculator().PressClear();
  ShowStartingCaptions();
  AnnounceReadout();
}

void CalculatorWindow::PasteClicked() {
  // The engine refuses a typed number too large to compute, and then the clipboard keeps its text.
  if (const std::optional<std::string> text = forms_.Calculator().PressPaste()) {
    const QString copied = QString::fromStdString(*text);
    QGuiApplication::clipboard()->setText(copied);
    // Nothing on screen changes: that it went to the clipboard is said, the number having been
    // said as it was computed.
    Announcer::Of(this).Announce(tr("Copied."));
  }
  TakeFocusBack(this);
}

void CalculatorWindow::ShowReadout() {
  readout_->setText(QString::fromStdString(forms_.Calculator().ReadoutText()));
  TakeFocusBack(this);
}

// A key that computes says the readout, the focus staying on the key; digits are not said again,
// since the screen reader echoes them as they are typed. A result is said to the four figures an
// answer needs, the readout showing all of them.
void CalculatorWindow::AnnounceReadout() {
  Announcer::Of(this).Announce(QString::fromStdString(
      ReadoutSaid(readout_->text().toStdString(), forms_.Settings(), QtWording())));
}

void CalculatorWindow::ShowStartingCaptions() {
  ShowReadout();
  decimal_->setText(
      QString::fromStdString(FormatByPicture(std::int16_t{0}, ".", forms_.Settings())));
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the calculator, as it closes help and Progress; the C key still clears.
  if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
    close();
    event->accept();
    return;
  }
  if (QPushButton* button = ButtonForKey(*event)) {
    button->click();
    event->accept();
    return;
  }
  FormWindow::keyPressEvent(event);
}

QPushButton* CalculatorWindow::ButtonForKey(const QKeyEvent& event) const {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_C) return paste_;
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  switch (event.key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
      return operator_[4];
    case Qt::Key_Delete:
      return cancelEntry_;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return nullptr;
  if (text == QStringLiteral(".") || text == decimal_->text()) return decimal_;
  if (text.size() != 1) return nullptr;
  const char key = text.at(0).toLatin1();
  if (key >= '0' && key <= '9') return number_[key - '0'];
  if (key == 'c' || key == 'C') return cancel_;  // C for the C key, Escape closing the window
  if (key == '%') return percent_;
  const auto* found = std::find_if(std::begin(kOperatorKeys), std::end(kOperatorKeys),
                                   [key](const auto& entry) { return entry.key == key; });
  return found != std::end(kOperatorKeys) ? operator_[found->index] : nullptr;
}

}  // namespace ohmira
