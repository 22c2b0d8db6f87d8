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

// The client area of a window that draws its layout at one factor: in a window that scales to
// fit, the largest at which the layout fits, never below 1, in steps of kScaleStep, times the
// learner's text size; in any other window the text size alone. A client area too small for the
// layout at its factor scrolls, and the control with the focus is kept in view. A window laid out
// by Qt's layouts rather than by places scales its faces, and its layouts follow them.
class LayoutScroller final : public QScrollArea {
  Q_OBJECT

 public:
  // Factors are whole sixteenths, so that windows of alike layouts draw at the same factor and
  // share their faces' sizes, and a few pixels more or less of room leave the factor as it is.
  static constexpr qreal kScaleStep = 0.0625;

  // Holds `client`, on which `window` places its controls, as the scrolled widget.
  LayoutScroller(FormWindow& window, QWidget* client, bool toFit);
  ~LayoutScroller() override;

  qreal Factor() const { return factor_; }
  // A window laid out by Qt's layouts opens at its layout's own size, as it would without the
  // scroller; a scroll area's own hint would be at most a few dozen lines of text.
  QSize sizeHint() const override;
  // Puts the control placed last on the window at the current factor.
  void FollowPlaced();
  // The learner's text size, which the factor is multiplied by.
  void SetTextSize(qreal size);
  // The room the view will have once the window is maximised, taken for the factor until the
  // window's own size is known.
  void ExpectRoom(QSize room);
  // Fits every control placed with a fit again, from its face as placed: its text has changed.
  void Refit();
  // The window is being torn down: nothing is scaled any more.
  void Detach();

 Q_SIGNALS:
  void FactorChanged(qreal factor);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rescale();
  void ScaleFaces(qreal factor);
  void ApplyScale(std::size_t index);
  void BringIntoView(QWidget* focused);
  void SetScrollBars(Qt::ScrollBarPolicy policy, bool resizing = false);
  void WindowShown();

  FormWindow* window_;
  QWidget* client_;
  // Each placed control's font as laid out, taken when the factor first leaves 1.
  std::vector<std::optional<QFont>> laidOutFonts_;
  qreal factor_ = 1;
  qreal textSize_ = 1;
  bool toFit_;
  QSize expectedRoom_;  // while valid, the room the factor is worked out from
  QSize barsWaitAt_;    // while valid, the scroll bars wait for the window to leave this size
};

}  // namespace ohmira
