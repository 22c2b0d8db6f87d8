// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/contrast.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "shell/forms.h"

namespace ohmira {

namespace {

// Kept on the application object: the state of the look belongs to the application, as its
// style and palette do.
constexpr char kDesktopPalette[] = "ohmiraDesktopPalette";
constexpr char kDesktopToolTips[] = "ohmiraDesktopToolTips";
constexpr char kBaseStyle[] = "ohmiraBaseStyle";
// Kept on a widget: the palette it set itself, while high contrast replaces it, and the verdict
// of a marked answer box.
constexpr char kOwnPalette[] = "ohmiraOwnPalette";
constexpr char kMarking[] = "ohmiraMarking";

const QColor kRightGreen(0, 128, 0);
const QColor kWrongRed(128, 0, 0);
// White on it reaches 7.4:1; the specified green gives 5.1:1.
const QColor kHighContrastGreen(0, 100, 0);

// The desktop's palette, as it was before the program first changed the look.
QPalette DesktopPalette() {
  const QVariant kept = qApp->property(kDesktopPalette);
  return kept.isValid() ? kept.value<QPalette>() : QApplication::palette();
}

void KeepDesktopLook() {
  if (qApp->property(kDesktopPalette).isValid()) return;
  qApp->setProperty(kDesktopPalette, QVariant::fromValue(QApplication::palette()));
  qApp->setProperty(kDesktopToolTips, QVariant::fromValue(QToolTip::palette()));
  qApp->setProperty(kBaseStyle, QApplication::style()->name());
}

QPalette MarkedPalette(QPalette palette, bool right, bool highContrast) {
  const QColor base = MarkingBackground(right, highContrast);
  const QColor text = ReadableTextOn(base);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  return palette;
}

// A tick or a cross beside a marked box, in the look's text colour, on the side where it covers
// no other control; where neither side has room, inside the box's far end, which the box's text
// then keeps clear of. It follows the box as the layout scales, and shows in high contrast only.
class MarkingMark final : public QLabel {
 public:
  MarkingMark(QWidget* box, bool right) : QLabel(box->parentWidget()), box_(box) {
    setObjectName(box->objectName() + QStringLiteral("Mark"));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The verdict is in the box's tooltip and description, in words: the mark is for the eye.
    setAccessibleName(QString());
    SetRight(right);
    box->installEventFilter(this);
    Follow();
  }

  void SetRight(bool right) {
    // Heavy check mark and heavy ballot X: two shapes, not two hues.
    setText(right ? QStringLiteral("\u2714") : QStringLiteral("\u2718"));
  }

  void Follow() {
    followQueued_ = false;
    if (box_ == nullptr) return;
    auto* line = qobject_cast<QLineEdit*>(box_.data());
    const bool shown = box_->isVisible() && HighContrastShown();
    const QRect box = box_->geometry();
    const int side = box.height();
    QFont font = box_->font();
    font.setPixelSize(std::max(8, side * 3 / 4));
    setFont(font);
    const QRect beside[] = {QRect(box.right() + 2, box.top(), side, side),
                            QRect(box.left() - 2 - side, box.top(), side, side)};
    for (const QRect& place : beside) {
      if (RoomAt(place)) {
        if (line != nullptr) line->setTextMargins(0, 0, 0, 0);
        setGeometry(place);
        setVisible(shown);
        return;
      }
    }
    // No room beside it: at the box's own far end, where its text then never runs.
    // Narrower there, so that the box keeps most of its room for its text.
    const int inset = std::max(2, box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const int width = std::max(10, side * 3 / 5);
    font.setPixelSize(std::max(8, side / 2));
    setFont(font);
    if (line != nullptr) line->setTextMargins(0, 0, shown ? width : 0, 0);
    setGeometry(QRect(box.right() + 1 - inset - width, box.top(), width, side));
    raise();
    setVisible(shown);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        // Once the layout has placed every control: a neighbour may move after the box.
        if (!followQueued_) {
          followQueued_ = true;
          QTimer::singleShot(0, this, [this] { Follow(); });
        }
        break;
      default:
        break;
    }
    return QLabel::eventFilter(watched, event);
  }

 private:
  bool RoomAt(const QRect& place) const {
    const QWidget* parent = parentWidget();
    if (parent == nullptr || !parent->rect().contains(place)) return false;
    for (const QObject* child : parent->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(child);
      if (sibling == nullptr || sibling == this ||
          dynamic_cast<const MarkingMark*>(sibling) != nullptr || sibling->isWindow() ||
          !sibling->isVisibleTo(parent))
        continue;
      if (sibling->geometry().intersects(place)) return false;
    }
    return true;
  }

  QPointer<QWidget> box_;
  bool followQueued_ = false;
};

void Frame(QPainter* painter, const QRect& rect, const QColor& colour, int width) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  painter->setBrush(colour);
  const QRect r = rect;
  painter->drawRect(QRect(r.left(), r.top(), r.width(), width));
  painter->drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
  painter->drawRect(QRect(r.left(), r.top(), width, r.height()));
  painter->drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
  painter->restore();
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
  const QColor black(0, 0, 0), white(255, 255, 255);
  return ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
}

QColor MarkingBackground(bool right, bool highContrast) {
  if (!right) return kWrongRed;
  return highContrast ? kHighContrastGreen : kRightGreen;
}

QPalette HighContrastPalette() {
  const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0);
  const QColor grey(200, 200, 200);  // 12.6:1 on black: a placeholder or a disabled text
  QPalette palette(white, black, white, white, white, white, white, black, black);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, yellow);
    palette.setColor(group, QPalette::HighlightedText, black);
    palette.setColor(group, QPalette::PlaceholderText, grey);
    palette.setColor(group, QPalette::Link, QColor(0, 255, 255));
    palette.setColor(group, QPalette::LinkVisited, QColor(255, 128, 255));
    palette.setColor(group, QPalette::ToolTipBase, black);
    palette.setColor(group, QPalette::ToolTipText, white);
    palette.setColor(group, QPalette::AlternateBase, QColor(32, 32, 32));
    for (const QPalette::ColorRole role :
         {QPalette::ButtonText, QPalette::Midlight, QPalette::Shadow, QPalette::BrightText})
      palette.setColor(group, role, white);
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light,
        QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
    palette.setColor(QPalette::Disabled, role, grey);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, grey);
  palette.setColor(QPalette::Disabled, QPalette::HighlightedText, black);
  palette.setColor(QPalette::Disabled, QPalette::ToolTipBase, black);
  palette.setColor(QPalette::Disabled, QPalette::ToolTipText, grey);
  palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, grey);
  return palette;
}

bool IsHighContrastPalette(const QPalette& palette) {
  const auto high = [&palette](QPalette::ColorRole fore, QPalette::ColorRole back) {
    return ContrastRatio(palette.color(QPalette::Active, fore),
                         palette.color(QPalette::Active, back)) >= kHighContrast;
  };
  // The texts, and the borders a style draws from the dark and shadow roles.
  return high(QPalette::WindowText, QPalette::Window) && high(QPalette::Text, QPalette::Base) &&
         high(QPalette::ButtonText, QPalette::Button) &&
         high(QPalette::HighlightedText, QPalette::Highlight) &&
         high(QPalette::Dark, QPalette::Window) && high(QPalette::Shadow, QPalette::Window);
}

bool DesktopIsHighContrast() { return IsHighContrastPalette(DesktopPalette()); }

bool HighContrastShown() { return qobject_cast<ContrastStyle*>(QApplication::style()) != nullptr; }

void ShowHighContrast(bool on) {
  if (on == HighContrastShown()) return;
  KeepDesktopLook();
  const QString baseName = qApp->property(kBaseStyle).toString();
  QStyle* base = QStyleFactory::create(baseName);
  // Every widget made so far changes with the look, whether or not the event loop runs yet (Qt
  // repolishes the widgets only while it does).
  const QWidgetList widgets = QApplication::allWidgets();
  if (auto* leaving = qobject_cast<ContrastStyle*>(QApplication::style())) {
    leaving->Leave();
    for (QWidget* widget : widgets) leaving->GiveBack(widget);
  }
  if (on) {
    const QPalette palette = DesktopIsHighContrast() ? DesktopPalette() : HighContrastPalette();
    auto* style = new ContrastStyle(base, palette);
    QApplication::setStyle(style);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    for (QWidget* widget : widgets) {
      if (widget->testAttribute(Qt::WA_WState_Polished)) style->TakeOver(widget);
    }
  } else {
    QApplication::setStyle(base);
    QApplication::setPalette(DesktopPalette());
    QToolTip::setPalette(qApp->property(kDesktopToolTips).value<QPalette>());
  }
  // The marks beside checked boxes show in high contrast only.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* mark = dynamic_cast<MarkingMark*>(widget)) mark->Follow();
  }
}

QAction* AddHighContrastItem(QMenu* menu, Forms& forms) {
  QAction* item = menu->addAction(DesktopIsHighContrast()
                                      ? QObject::tr("&High Contrast (the desktop's colours)")
                                      : QObject::tr("&High Contrast"));
  item->setObjectName(QStringLiteral("HighContrast"));
  item->setCheckable(true);
  QObject::connect(menu, &QMenu::aboutToShow, item,
                   [item, &forms] { item->setChecked(forms.HighContrast()); });
  QObject::connect(item, &QAction::triggered, item,
                   [&forms](bool on) { forms.SetHighContrast(on); });
  item->setChecked(HighContrastShown());
  return item;
}

void PaintMarked(QWidget* box, bool right) {
  box->setProperty(kMarking, right);
  const bool high = HighContrastShown();
  box->setPalette(MarkedPalette(box->palette(), right, high));
  if (auto* mark = dynamic_cast<MarkingMark*>(box->parentWidget()->findChild<QLabel*>(
          box->objectName() + QStringLiteral("Mark"), Qt::FindDirectChildrenOnly))) {
    mark->SetRight(right);
    mark->Follow();
  } else {
    new MarkingMark(box, right);
  }
}

ContrastStyle::ContrastStyle(QStyle* base, QPalette palette)
    : QProxyStyle(base), palette_(std::move(palette)) {
  qApp->installEventFilter(this);
}

ContrastStyle::~ContrastStyle() { qApp->removeEventFilter(this); }

void ContrastStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  TakeOver(widget);
}

void ContrastStyle::unpolish(QApplication* application) {
  leaving_ = true;
  QProxyStyle::unpolish(application);
}

bool ContrastStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::PaletteChange && !leaving_ && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->testAttribute(Qt::WA_WState_Polished)) TakeOver(widget);
  }
  return QProxyStyle::eventFilter(watched, event);
}

void ContrastStyle::TakeOver(QWidget* widget) {
  if (leaving_ || !widget->testAttribute(Qt::WA_SetPalette) ||
      widget->property(kOwnPalette).isValid())
    return;
  widget->setProperty(kOwnPalette, QVariant::fromValue(widget->palette()));
  const QVariant marking = widget->property(kMarking);
  widget->setPalette(marking.isValid() ? MarkedPalette(palette_, marking.toBool(), true)
                                       : palette_);
}

void ContrastStyle::unpolish(QWidget* widget) {
  GiveBack(widget);
  QProxyStyle::unpolish(widget);
}

void ContrastStyle::GiveBack(QWidget* widget) {
  const QVariant own = widget->property(kOwnPalette);
  if (own.isValid()) {
    widget->setProperty(kOwnPalette, QVariant());
    const QVariant marking = widget->property(kMarking);
    const QPalette palette = own.value<QPalette>();
    widget->setPalette(marking.isValid() ? MarkedPalette(palette, marking.toBool(), false)
                                         : palette);
  }
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  const QPalette& colours = option->palette;
  const bool focus = option->state.testFlag(State_HasFocus);
  switch (element) {
    case PE_FrameFocusRect:
      Frame(painter, option->rect, colours.color(QPalette::Highlight), kFocusFrameWidth);
      return;
    case PE_PanelLineEdit:
      painter->fillRect(option->rect, colours.brush(QPalette::Base));
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
          frame != nullptr && frame->lineWidth <= 0)
        return;
      [[fallthrough]];
    case PE_FrameLineEdit:
      if (focus)
        Frame(painter, option->rect, colours.color(QPalette::Highlight), kFocusFrameWidth);
      else
        Frame(painter, option->rect, colours.color(QPalette::Text), 1);
      return;
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool: {
      const bool down = option->state & (State_Sunken | State_On);
      painter->fillRect(option->rect, colours.brush(down ? QPalette::Highlight : QPalette::Button));
      Frame(painter, option->rect,
            focus ? colours.color(QPalette::Highlight) : colours.color(QPalette::ButtonText),
            focus ? kFocusFrameWidth : 1);
      return;
    }
    case PE_Frame:
    case PE_FrameGroupBox:
    case PE_FrameMenu:
    case PE_FrameTabWidget:
    case PE_FrameStatusBarItem:
    case PE_FrameButtonBevel:
    case PE_FrameButtonTool:
      Frame(painter, option->rect, colours.color(QPalette::WindowText), 1);
      return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
      painter->fillRect(option->rect, colours.brush(QPalette::Base));
      Frame(painter, option->rect, colours.color(QPalette::Text), 1);
      if (option->state & (State_On | State_NoChange))
        painter->fillRect(option->rect.adjusted(3, 3, -3, -3), colours.brush(QPalette::Text));
      return;
    }
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void ContrastStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element == CE_ShapedFrame) {
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        frame != nullptr && frame->frameShape != QFrame::NoFrame && frame->lineWidth > 0) {
      // A list or a page that has the focus shows it in its frame.
      const bool focus = widget != nullptr && widget->hasFocus() &&
                         widget->focusPolicy() != Qt::NoFocus &&
                         qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
      if (focus)
        Frame(painter, option->rect, option->palette.color(QPalette::Highlight),
              std::max(kFocusFrameWidth, frame->lineWidth));
      else
        Frame(painter, option->rect, option->palette.color(QPalette::WindowText),
              std::max(1, frame->lineWidth));
      return;
    }
  }
  // Text and its focus: the style's own, with the text in the palette's colour.
  QProxyStyle::drawControl(element, option, painter, widget);
}

void ContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const QPalette& colours = option->palette;
  switch (control) {
    case CC_ScrollBar: {
      // The groove's edge and the slider in the text's colour, which the style draws in shades
      // of the ground.
      Frame(painter, option->rect, colours.color(QPalette::WindowText), 1);
      const QRect slider = subControlRect(control, option, SC_ScrollBarSlider, widget);
      if (slider.isValid())
        painter->fillRect(slider.adjusted(2, 2, -2, -2), colours.brush(QPalette::WindowText));
      return;
    }
    case CC_ComboBox:
    case CC_SpinBox: {
      const bool focus = option->state.testFlag(State_HasFocus);
      Frame(painter, option->rect,
            focus ? colours.color(QPalette::Highlight) : colours.color(QPalette::ButtonText),
            focus ? kFocusFrameWidth : 1);
      return;
    }
    default:
      return;
  }
}

}  // namespace ohmira
