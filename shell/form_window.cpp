// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/twips.h"

namespace ohmira {

namespace {

// How far past a focused control the view scrolls, so that its frame shows too.
constexpr int kFocusMargin = 4;

// How long a window shown maximised waits for the window manager to maximise it before it
// shows the scroll bars that its size then needs.
constexpr std::chrono::milliseconds kMaximiseWait{250};

int Scaled(int pixels, qreal factor) { return static_cast<int>(std::lround(pixels * factor)); }

}  // namespace

FormWindow::FormWindow(Forms& forms, const QString& name, LayoutScale scale)
    : forms_(forms), name_(name) {
  setObjectName(name);
  setFont(DialogFont());
  setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new QWidget(this);
  client_->setObjectName(name + QStringLiteral("_client"));
  if (scale == LayoutScale::Fixed) {
    setCentralWidget(client_);
    return;
  }
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  // Only the controls take the focus; the area scrolls to whichever has it.
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(false);
  // The layout stays anchored at the top-left corner, scrolled from there, in either direction;
  // the controls keep the window's own direction.
  scroller_->setLayoutDirection(Qt::LeftToRight);
  client_->setLayoutDirection(layoutDirection());
  scroller_->setWidget(client_);
  scroller_->viewport()->installEventFilter(this);
  setCentralWidget(scroller_);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { BringIntoView(now); });
}

// The focus still moves while the QWidget part of a window is torn down, when the window is no
// FormWindow any more: the program-wide focus signal is let go first.
FormWindow::~FormWindow() { disconnect(qApp, nullptr, this, nullptr); }

QSize FormWindow::LayoutExtent() const {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  for (const Placed& placed : placed_) {
    if (placed.control == nullptr || placed.control->parentWidget() != client_) continue;
    left = std::min(left, placed.laidOut.left());
    top = std::min(top, placed.laidOut.top());
    right = std::max(right, placed.laidOut.x() + placed.laidOut.width());
    bottom = std::max(bottom, placed.laidOut.y() + placed.laidOut.height());
  }
  if (left == INT_MAX) return {};
  return {right + left, bottom + top};
}

void FormWindow::SetClientArea(int left, int top, int width, int height, bool fixed) {
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  const QRect area = TwipsRect(left, top, width, height).adjusted(0, -menuHeight, 0, 0);
  // Changing a flag re-creates the window and moves it by its frame, so flags come first.
  if (fixed) setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setGeometry(area);
  if (fixed) setFixedSize(area.size());
}

void FormWindow::Place(QWidget* control, const QRect& laidOut, QPoint border) {
  placed_.push_back({control, laidOut, border, {}, false});
  ApplyScale(placed_.back());
  if (scroller_ != nullptr && isVisible()) Rescale();
}

void FormWindow::ApplyScale(Placed& placed) const {
  QWidget* control = placed.control;
  if (control == nullptr) return;
  const QRect& r = placed.laidOut;
  // Each edge is scaled on its own, so that neighbours that touch at factor 1 still touch.
  const QPoint topLeft(Scaled(r.left(), scale_), Scaled(r.top(), scale_));
  const QPoint bottomRight(Scaled(r.x() + r.width(), scale_), Scaled(r.y() + r.height(), scale_));
  control->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)).translated(placed.border));
  if (!placed.fontTaken) return;  // still at factor 1
  QFont font = placed.font;
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * scale_);
  else
    font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale_)));
  control->setFont(font);
}

void FormWindow::Rescale() {
  const QSize extent = LayoutExtent();
  if (scroller_ == nullptr || extent.isEmpty()) return;
  // The room the area has without scroll bars decides the factor; scroll bars appear only at 1.
  const QSize room = scroller_->maximumViewportSize();
  const qreal fit = std::min(static_cast<qreal>(room.width()) / extent.width(),
                             static_cast<qreal>(room.height()) / extent.height());
  const qreal factor = std::max<qreal>(1, fit);
  if (factor != scale_) {
    scale_ = factor;
    // Every font as laid out is taken before any is scaled, since a control inside another
    // inherits the font of the one it sits in.
    for (Placed& placed : placed_) {
      if (placed.fontTaken || placed.control == nullptr) continue;
      placed.font = placed.control->font();
      placed.fontTaken = true;
    }
    for (Placed& placed : placed_) ApplyScale(placed);
    Q_EMIT ScaleChanged(scale_);
  }
  // The client covers the whole view; at 1 it also covers the whole layout, which the view then
  // scrolls over. Above 1 the layout fits the view.
  const QSize view = scroller_->viewport()->size();
  client_->resize(scale_ == 1 ? view.expandedTo(extent) : view);
  // The control with the focus stays in view as the view changes.
  if (QWidget* focused = focusWidget()) BringIntoView(focused);
}

void FormWindow::BringIntoView(QWidget* focused) {
  if (focused == nullptr || !client_->isAncestorOf(focused)) return;
  // The whole control, not only its text cursor; its far corner first and then its near one, so
  // that of a control larger than the view the top-left part shows.
  const QRect place(focused->mapTo(client_, QPoint(0, 0)), focused->size());
  scroller_->ensureVisible(place.right(), place.bottom(), kFocusMargin, kFocusMargin);
  scroller_->ensureVisible(place.left(), place.top(), kFocusMargin, kFocusMargin);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (scroller_ != nullptr && watched == scroller_->viewport() && event->type() == QEvent::Resize)
    Rescale();
  return QMainWindow::eventFilter(watched, event);
}

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (scroller_ == nullptr || !isMaximized()) return;
  // A window that opens maximised is laid out at its restored size until the window manager has
  // maximised it, and at that size the layout needs scroll bars that the maximised window does
  // not; painting them would cost more than the rest of the window. They wait for the maximised
  // size, or for a moment where no window manager maximises the window.
  SetScrollBars(Qt::ScrollBarAlwaysOff);
  barsWaitAt_ = size();
  QTimer::singleShot(kMaximiseWait, this, [this] { SetScrollBars(Qt::ScrollBarAsNeeded); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (barsWaitAt_.isValid() && size() != barsWaitAt_) SetScrollBars(Qt::ScrollBarAsNeeded);
}

void FormWindow::SetScrollBars(Qt::ScrollBarPolicy policy) {
  if (policy == Qt::ScrollBarAsNeeded) barsWaitAt_ = QSize();
  scroller_->setHorizontalScrollBarPolicy(policy);
  scroller_->setVerticalScrollBarPolicy(policy);
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange && scroller_ != nullptr) {
    scroller_->setLayoutDirection(Qt::LeftToRight);
    client_->setLayoutDirection(layoutDirection());
  }
  QMainWindow::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // No window handles its own closing: the close box unloads it.
  event->ignore();
  forms_.Unload(name_);
}

}  // namespace ohmira
