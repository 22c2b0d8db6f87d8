// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "shell/fonts.h"

namespace ohmira {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

}  // namespace

QRect WrappingButton::CaptionRoom() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
      .adjusted(1, 0, -1, 0);
}

QFont WrappingButton::CaptionFit(const QFont& face) const {
  const QRect room = CaptionRoom();
  const auto fits = [&](const QFont& font) {
    return room.contains(QFontMetrics(font).boundingRect(room, kCaptionFlags, text()));
  };
  if (text().isEmpty() || room.isEmpty() || fits(face)) return face;
  return SmallerToFit(Narrowed(face, kNarrowStretch), fits);
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The style draws the bevel and focus frame; the caption is drawn here so that it can wrap.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect textArea =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
  painter.drawItemText(textArea, kCaptionFlags, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
}

}  // namespace ohmira
