// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QScrollArea>
#include <QSize>
#include <optional>
#include <vector>

namespace ohmira {

class FormWindow;

// The client area of a window that draws its layout at one factor: the largest at which the
// layout fits, never below 1, in steps of kScaleStep; a client area too small for the layout at 1
// scrolls, and the control with the focus is kept in view.
class LayoutScroller final : public QScrollArea {
  Q_OBJECT

 public:
  // Factors are whole sixteenths, so that windows of alike layouts draw at the same factor and
  // share their faces' sizes, and a few pixels more or less of room leave the factor as it is.
  static constexpr qreal kScaleStep = 0.0625;

  // Holds `client`, on which `window` places its controls, as the scrolled widget.
  LayoutScroller(FormWindow& window, QWidget* client);
  ~LayoutScroller() override;

  qreal Factor() const { return factor_; }
  // Puts the control placed last on the window at the current factor.
  void FollowPlaced();
  // The window is being torn down: nothing is scaled any more.
  void Detach();

 Q_SIGNALS:
  void FactorChanged(qreal factor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rescale();
  void ApplyScale(std::size_t index);
  void BringIntoView(QWidget* focused);
  void SetScrollBars(Qt::ScrollBarPolicy policy);
  void WindowShown();

  FormWindow* window_;
  QWidget* client_;
  // Each placed control's font as laid out, taken when the factor first leaves 1.
  std::vector<std::optional<QFont>> laidOutFonts_;
  qreal factor_ = 1;
  QSize barsWaitAt_;  // while valid, the scroll bars wait for the window to leave this size
};

}  // namespace ohmira
