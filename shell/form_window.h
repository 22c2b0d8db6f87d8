// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QScrollArea;

namespace ohmira {

class Forms;

// How a window's controls are placed on its client area.
enum class LayoutScale {
  Fixed,  // at their laid-out places and sizes, whatever the window's size
  // At one factor for the whole layout: the largest at which the layout fits the client area, but
  // never below 1; a client area too small for the layout at 1 scrolls.
  ToFit,
};

// One of the program's top-level windows. The constructor sets the design values of every
// control; Load() is the window's load handler, run by Forms::Show before the window comes on
// screen. Controls are laid out in pixels on Client(), below the menu bar.
class FormWindow : public QMainWindow {
  Q_OBJECT

 public:
  FormWindow(Forms& forms, const QString& name, LayoutScale scale = LayoutScale::Fixed);
  ~FormWindow() override;
  const QString& Name() const { return name_; }
  virtual void Load() {}
  // Runs when Show finds the window loaded already; the load handler does not run again.
  virtual void ShownAgain() {}
  // The parent of the window's controls. In a window that scales to fit it lies inside a scroll
  // area, the window's central widget, which is the client area itself.
  QWidget* Client() const { return client_; }
  // The factor the layout is drawn at: 1 at the laid-out places and sizes.
  qreal ScaleFactor() const { return scale_; }
  // The layout's extent at factor 1: the union of the rectangles placed on Client(), plus the
  // smallest left and top margins again on the right and at the bottom.
  QSize LayoutExtent() const;

 Q_SIGNALS:
  // The layout is now drawn at `factor`; a control that paints a drawing scales it with this.
  void ScaleChanged(qreal factor);

 protected:
  // The window's client area in twips on the screen, below the menu bar if it has one. Call it
  // once the menu bar is built and the window flags are set: a flag changed afterwards moves the
  // window by its frame. A fixed window cannot be resized and has no maximise button.
  void SetClientArea(int left, int top, int width, int height, bool fixed);
  // Puts a control at its laid-out rectangle, in pixels at factor 1 in its parent's coordinates,
  // and keeps it there at the window's factor, its font scaled with it. `border` is added after
  // scaling: the unscaled frame of a parent that holds the control inside its border.
  void Place(QWidget* control, const QRect& laidOut, QPoint border = {});
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  Forms& forms_;

 private:
  struct Placed {
    QPointer<QWidget> control;
    QRect laidOut;
    QPoint border;
    QFont font;  // as laid out, taken when the factor first leaves 1
    bool fontTaken = false;
  };
  void Rescale();
  void ApplyScale(Placed& placed) const;
  void BringIntoView(QWidget* focused);
  void SetScrollBars(Qt::ScrollBarPolicy policy);

  QString name_;
  QWidget* client_ = nullptr;
  QScrollArea* scroller_ = nullptr;  // only in a window that scales to fit
  std::vector<Placed> placed_;
  qreal scale_ = 1;
  QSize barsWaitAt_;  // while valid, the scroll bars wait for the window to leave this size
};

}  // namespace ohmira
