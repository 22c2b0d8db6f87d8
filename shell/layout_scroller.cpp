// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/layout_scroller.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "shell/form_window.h"

namespace ohmira {

namespace {

// How far past a focused control the view scrolls, so that its frame shows too.
constexpr int kFocusMargin = 4;

// How long a window shown maximised waits for the window manager to maximise it before it
// shows the scroll bars that its size then needs.
constexpr std::chrono::milliseconds kMaximiseWait{250};

int Scaled(int pixels, qreal factor) { return static_cast<int>(std::lround(pixels * factor)); }

QFont ScaledFont(QFont font, qreal factor) {
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * factor);
  else
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), factor)));
  return font;
}

}  // namespace

LayoutScroller::LayoutScroller(FormWindow& window, QWidget* client, bool toFit)
    : QScrollArea(&window), window_(&window), client_(client), toFit_(toFit) {
  setFrameShape(QFrame::NoFrame);
  // Only the controls take the focus; the area scrolls to whichever has it.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  // The layout stays anchored at the top-left corner, scrolled from there, in either direction;
  // the controls keep the window's own direction.
  setLayoutDirection(Qt::LeftToRight);
  client_->setLayoutDirection(window.layoutDirection());
  setWidget(client_);
  viewport()->installEventFilter(this);
  window.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { BringIntoView(now); });
}

// The focus still moves while the QWidget part of the scroller is torn down, when it is no
// LayoutScroller any more: the program-wide focus signal is let go first.
LayoutScroller::~LayoutScroller() { disconnect(qApp, nullptr, this, nullptr); }

void LayoutScroller::Detach() {
  if (window_ != nullptr) window_->removeEventFilter(this);
  window_ = nullptr;
  disconnect(qApp, nullptr, this, nullptr);
}

void LayoutScroller::FollowPlaced() {
  if (window_ == nullptr) return;
  const std::size_t index = window_->Placed().size() - 1;
  laidOutFonts_.resize(window_->Placed().size());
  // Placed once the layout is scaled: its font as laid out is the one it has now.
  if (factor_ != 1) laidOutFonts_[index] = window_->Placed()[index].control->font();
  ApplyScale(index);
  if (window_->isVisible()) Rescale();
}

void LayoutScroller::ApplyScale(std::size_t index) {
  const PlacedControl& placed = window_->Placed()[index];
  QWidget* control = placed.control;
  if (control == nullptr) return;
  const QRect& r = placed.laidOut;
  // Each edge is scaled on its own, so that neighbours that touch at factor 1 still touch.
  const QPoint topLeft(Scaled(r.left(), factor_), Scaled(r.top(), factor_));
  const QPoint bottomRight(Scaled(r.x() + r.width(), factor_), Scaled(r.y() + r.height(), factor_));
  control->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)).translated(placed.border));
  const std::optional<QFont>& laidOut = laidOutFonts_[index];
  if (!laidOut && !placed.fit) return;  // still at factor 1, and nothing to fit
  QFont font = laidOut ? ScaledFont(*laidOut, factor_) : placed.fit ? placed.face : control->font();
  if (placed.fit) font = placed.fit(*control, font);
  // One font per control and factor: a font set again would lay its text out again.
  if (font != control->font() || font.resolveMask() != control->font().resolveMask())
    control->setFont(font);
}

void LayoutScroller::Refit() {
  if (window_ == nullptr) return;
  for (std::size_t i = 0; i < window_->Placed().size(); ++i)
    if (window_->Placed()[i].fit) ApplyScale(i);
}

QSize LayoutScroller::sizeHint() const {
  if (client_->layout() != nullptr) return client_->sizeHint();
  return QScrollArea::sizeHint();
}

void LayoutScroller::SetTextSize(qreal size) {
  if (size == textSize_) return;
  textSize_ = size;
  Rescale();
}

void LayoutScroller::Rescale() {
  if (window_ == nullptr) return;
  // A window that does not scale to fit covers its own client area at factor 1.
  const QSize area = window_->LaidOutClientArea();
  const QSize extent = !toFit_ && area.isValid() ? area : window_->LayoutExtent();
  if (extent.isEmpty()) {
    if (client_->layout() != nullptr) ScaleFaces(textSize_);
    return;
  }
  qreal fitting = 1;
  if (toFit_) {
    // The room the area has without scroll bars decides the factor; at the text size as laid
    // out, scroll bars appear only at 1.
    const QSize room = expectedRoom_.isValid() ? expectedRoom_ : maximumViewportSize();
    const qreal fit = std::min(static_cast<qreal>(room.width()) / extent.width(),
                               static_cast<qreal>(room.height()) / extent.height());
    // A hair's allowance, so that room for exactly a whole step gets that step.
    fitting = std::max<qreal>(1, std::floor(fit / kScaleStep + 1e-9) * kScaleStep);
  }
  const qreal factor =
      std::max<qreal>(1, std::floor(fitting * textSize_ / kScaleStep + 1e-9) * kScaleStep);
  if (factor != factor_) {
    factor_ = factor;
    // Every font as laid out is taken before any is scaled, since a control inside another
    // inherits the font of the one it sits in.
    const std::vector<PlacedControl>& placed = window_->Placed();
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (!laidOutFonts_[i] && placed[i].control != nullptr)
        laidOutFonts_[i] = placed[i].fit ? placed[i].face : placed[i].control->font();
    }
    for (std::size_t i = 0; i < placed.size(); ++i) ApplyScale(i);
    Q_EMIT FactorChanged(factor_);
  }
  // The client covers the whole view and the whole layout, which the view then scrolls over where
  // it is the larger; scaled to fit alone, the layout fits the view.
  const QSize view = viewport()->size();
  client_->resize(
      view.expandedTo(QSize(Scaled(extent.width(), factor_), Scaled(extent.height(), factor_))));
  // The control with the focus stays in view as the view changes.
  if (QWidget* focused = window_->focusWidget()) BringIntoView(focused);
}

void LayoutScroller::ExpectRoom(QSize room) {
  expectedRoom_ = room;
  Rescale();
}

void LayoutScroller::ScaleFaces(qreal factor) {
  // The client fills the view and grows past it, scrolled, when its layouts need more room.
  if (!widgetResizable()) setWidgetResizable(true);
  if (factor == factor_) return;
  factor_ = factor;
  // Each face as laid out is taken before any is scaled: a control that sets none inherits the
  // one of the control it sits in. The client's is the window's.
  static constexpr char kLaidOut[] = "ohmiraLaidOutFont";
  QList<QWidget*> widgets = client_->findChildren<QWidget*>();
  widgets.removeIf([](const QWidget* w) { return !w->testAttribute(Qt::WA_SetFont); });
  widgets.prepend(client_);
  for (QWidget* widget : widgets) {
    if (!widget->property(kLaidOut).isValid())
      widget->setProperty(kLaidOut, widget == client_ ? window_->font() : widget->font());
  }
  for (QWidget* widget : widgets)
    widget->setFont(ScaledFont(widget->property(kLaidOut).value<QFont>(), factor_));
  Q_EMIT FactorChanged(factor_);
}

void LayoutScroller::BringIntoView(QWidget* focused) {
  if (focused == nullptr || !client_->isAncestorOf(focused)) return;
  // The whole control, not only its text cursor; its far corner first and then its near one, so
  // that of a control larger than the view the top-left part shows.
  const QRect place(focused->mapTo(client_, QPoint(0, 0)), focused->size());
  ensureVisible(place.right(), place.bottom(), kFocusMargin, kFocusMargin);
  ensureVisible(place.left(), place.top(), kFocusMargin, kFocusMargin);
}

bool LayoutScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport() && event->type() == QEvent::Resize) Rescale();
  if (window_ != nullptr && watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        WindowShown();
        break;
      case QEvent::Resize:
        if (barsWaitAt_.isValid() && window_->size() != barsWaitAt_)
          SetScrollBars(Qt::ScrollBarAsNeeded, true);
        break;
      case QEvent::LayoutDirectionChange:
        setLayoutDirection(Qt::LeftToRight);
        client_->setLayoutDirection(window_->layoutDirection());
        break;
      default:
        break;
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

void LayoutScroller::WindowShown() {
  if (!window_->isMaximized()) return;
  // A window that opens maximised is laid out at its restored size until the window manager has
  // maximised it, and at that size the layout needs scroll bars that the maximised window does
  // not; painting them would cost more than the rest of the window. They wait for the maximised
  // size, or for a moment where no window manager maximises the window.
  SetScrollBars(Qt::ScrollBarAlwaysOff);
  barsWaitAt_ = window_->size();
  QTimer::singleShot(kMaximiseWait, this, [this] { SetScrollBars(Qt::ScrollBarAsNeeded); });
}

void LayoutScroller::SetScrollBars(Qt::ScrollBarPolicy policy, bool resizing) {
  if (policy == Qt::ScrollBarAsNeeded) {
    barsWaitAt_ = QSize();
    // The window has its own size now, maximised or not: that decides the factor from here. A
    // window resized lays its view out next, which rescales it.
    if (expectedRoom_.isValid()) {
      expectedRoom_ = QSize();
      if (!resizing) Rescale();
    }
  }
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

}  // namespace ohmira
