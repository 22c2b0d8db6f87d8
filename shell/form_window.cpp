// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/form_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

#include "shell/announcer.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/layout_scroller.h"
#include "shell/text_size.h"
#include "shell/translated_text.h"
#include "shell/twips.h"

namespace ohmira {

namespace {

// Whether a window manager runs on the X display: it names its own window on the root window.
// Without one, nothing maximises a window, which stays at the size it was shown at.
bool WindowManagerRuns() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return false;
  static constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kCheck - 1, kCheck),
                            nullptr),
      &std::free);
  if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return false;
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (root == nullptr) return false;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, root->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  return property != nullptr && xcb_get_property_value_length(property.get()) >= 4;
}

}  // namespace

FormWindow::FormWindow(Forms& forms, const QString& name, LayoutScale scale)
    : forms_(forms), name_(name) {
  setObjectName(name);
  // The program sets the dialog face for the whole application; a window sets it only where
  // that has not been done, so that its controls do not take the same face a second time.
  if (const QFont dialog = DialogFont(); QApplication::font() != dialog) setFont(dialog);
  setAttribute(Qt::WA_DeleteOnClose, false);
  client_ = new QWidget(this);
  client_->setObjectName(name + QStringLiteral("_client"));
  scroller_ = new LayoutScroller(*this, client_, scale == LayoutScale::ToFit);
  connect(scroller_, &LayoutScroller::FactorChanged, this, &FormWindow::ScaleChanged);
  setCentralWidget(scroller_);
  textSizeItems_ = new TextSizeItems(*this, forms);
  connect(&forms, &Forms::TextSizeChanged, this, &FormWindow::FollowTextSize);
  FollowTextSize(forms.TextSize());
}

void FormWindow::LetSurfaceGo() {
  if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
  destroy(true, true);
}

void FormWindow::FollowTextSize(qreal size) {
  if (scroller_ != nullptr) scroller_->SetTextSize(size);
  // The menu bar and its menus take the text size too, once it has left 1.
  QWidget* bar = menuWidget();
  if (bar == nullptr || (size == 1 && !menuFont_)) return;
  if (!menuFont_) menuFont_ = bar->font();
  QFont font = *menuFont_;
  font.setPointSizeF(font.pointSizeF() * size);
  bar->setFont(font);
  for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(font);
}

void FormWindow::FollowFixedSize() {
  if (!fixedArea_.isValid()) return;
  const qreal size = forms_.TextSize();
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  QSize want(static_cast<int>(std::lround(fixedClient_.width() * size)),
             static_cast<int>(std::lround(fixedClient_.height() * size)) + menuHeight);
  if (size == 1) want = fixedArea_;
  // Never larger than the screen's room for it: the layout scrolls inside it from there.
  if (const QScreen* on = screen()) {
    const QSize frame = frameGeometry().size() - geometry().size();
    want = want.boundedTo(on->availableGeometry().size() - frame);
  }
  setFixedSize(want);
}

// The scroller lives on while the QWidget part of the window tears its children down, when the
// window's own members are gone: it lets go of them first.
FormWindow::~FormWindow() {
  if (scroller_ != nullptr) scroller_->Detach();
}

qreal FormWindow::ScaleFactor() const { return scroller_ != nullptr ? scroller_->Factor() : 1; }

QList<QAction*> FormWindow::TextSizeMenuItems() const { return textSizeItems_->Items(); }

QSize FormWindow::LayoutExtent() const {
  int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
  for (const PlacedControl& placed : placed_) {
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
  fixedClient_ = area.size() - QSize(0, menuHeight);
  if (fixed) {
    setFixedSize(area.size());
    fixedArea_ = area.size();
    connect(this, &FormWindow::ScaleChanged, this, &FormWindow::FollowFixedSize,
            Qt::UniqueConnection);
    if (forms_.TextSize() != 1) FollowFixedSize();
  }
}

void FormWindow::OpenMaximised() {
  setWindowState(Qt::WindowMaximized);
  const QScreen* on = screen();
  if (scroller_ == nullptr || on == nullptr || !WindowManagerRuns()) return;
  // The screen's room for windows, less the title bar the manager adds (its height in the
  // program's style, near enough: factors go in steps of a sixteenth) and the menu bar.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  scroller_->ExpectRoom(on->availableGeometry().size() - QSize(0, title + menuHeight));
}

void FormWindow::Place(QWidget* control, const QRect& laidOut, QPoint border, FontFit fit) {
  placed_.push_back({control, laidOut, border, std::move(fit), control->font()});
  if (scroller_ != nullptr) {
    scroller_->FollowPlaced();
    return;
  }
  control->setGeometry(laidOut.translated(border));
  if (const FontFit& fitted = placed_.back().fit)
    control->setFont(fitted(*control, placed_.back().face));
}

void FormWindow::ShowCornerNotice(const QString& shown, const QString& line) {
  if (cornerNotice_ == nullptr) {
    const int height = menuBar()->sizeHint().height();
    cornerNotice_ = new QLabel(menuBar());
    cornerNotice_->setObjectName(QStringLiteral("HistoryNotice"));
    cornerNotice_->setTextFormat(Qt::PlainText);
    cornerNotice_->setFixedHeight(height);  // the menu bar keeps its height
    cornerNotice_->setContentsMargins(8, 0, 8, 0);
    menuBar()->setCornerWidget(cornerNotice_, Qt::TopRightCorner);
  }
  cornerNotice_->setText(shown);
  cornerNotice_->setToolTip(line);
  cornerNotice_->setAccessibleName(line);
  cornerNotice_->show();
  Announcer::Of(this).Announce(line);
}
void FormWindow::AddTextSizeItems(QMenu* menu) const { textSizeItems_->AddTo(menu); }

void FormWindow::closeEvent(QCloseEvent* event) {
  // No window handles its own closing: the close box unloads it.
  event->ignore();
  forms_.Unload(name_);
}

void FormWindow::Refit() {
  if (scroller_ != nullptr) {
    scroller_->Refit();
    return;
  }
  for (const PlacedControl& placed : placed_)
    if (placed.control != nullptr && placed.fit)
      placed.control->setFont(placed.fit(*placed.control, placed.face));
}

void FormWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateTexts(this);
    Retranslate();
    // A caption in another language may need another face to fit its control.
    Refit();
  }
  QMainWindow::changeEvent(event);
}

}  // namespace ohmira
