// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/hint_popup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace ohmira {

namespace {
constexpr int kGap = 6;  // pixels between the box and its hint
}  // namespace

HintPopup::HintPopup(QWidget* window) : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Hint"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setMargin(6);
  setFrameShape(QFrame::Box);
  // The colours of a tooltip, which a learner knows as a hint.
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  following_ = connect(qApp, &QApplication::focusChanged, this,
                       [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

HintPopup::~HintPopup() { disconnect(following_); }

void HintPopup::ShowBeside(QLineEdit* box, const QString& text) {
  box_ = box;
  // In the face and size of the box it is about, which a window drawn larger draws larger.
  setFont(box->font());
  setText(text);
  setAccessibleName(text);
  const QRect area = box->screen() != nullptr ? box->screen()->availableGeometry() : QRect();
  setMaximumWidth(std::max(200, area.width() / 3));
  adjustSize();
  const QRect at(box->mapToGlobal(QPoint(0, 0)), box->size());
  QPoint place(at.right() + 1 + kGap, at.top());
  if (!area.isEmpty() && place.x() + width() > area.right() + 1) {
    place.setX(at.left() - kGap - width());
    // No room on either side: below the box.
    if (place.x() < area.left())
      place = QPoint(std::max(area.left(), at.left()), at.bottom() + 1 + kGap);
  }
  move(place);
  show();
  raise();
}

void HintPopup::FocusChanged(QWidget* now) {
  if (isVisible() && now != box_) hide();
}

}  // namespace ohmira
