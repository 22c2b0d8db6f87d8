// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QAction;
class QMenu;

namespace ohmira {

class Forms;
class LayoutScroller;
class TextSizeItems;

// The font a placed control takes at the factor its window draws at: given the control, at its
// place and size there, and its font as laid out scaled by the factor. A caption that must break
// in a given way within its control chooses its face here.
using FontFit = std::function<QFont(const QWidget& control, const QFont& scaled)>;

// A control where the layout puts it: in pixels at factor 1, in its parent's coordinates, and the
// unscaled frame of a parent that holds it inside its border, added after scaling.
struct PlacedControl {
  QPointer<QWidget> control;
  QRect laidOut;
  QPoint border;
  FontFit fit;
  // Its font as placed, before any fit: each fit starts from it, so that a caption in another
  // language is fitted afresh.
  QFont face;
};

// How a window's controls are placed on its client area.
enum class LayoutScale {
  Fixed,  // at their laid-out places and sizes times the text size, whatever the window's size
  // At one factor for the whole layout: the largest whole step (LayoutScroller::kScaleStep) at
  // which the layout fits the client area, but never below 1; a client area too small for the
  // layout at 1 scrolls.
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
  // A window hidden while it stays loaded lets its surface on the display go (its native window
  // and the backing store its pixels are painted into, the size of the window); showing it again
  // makes them anew. Its controls and their state stay.
  void LetSurfaceGo();
  // The parent of the window's controls. In a window that scales to fit it lies inside a
  // LayoutScroller, the window's central widget, which is the client area itself.
  QWidget* Client() const { return client_; }
  // The factor the layout is drawn at: 1 at the laid-out places and sizes.
  qreal ScaleFactor() const;
  // The layout's extent at factor 1: the union of the rectangles placed on Client(), plus the
  // smallest left and top margins again on the right and at the bottom.
  QSize LayoutExtent() const;
  // The client area SetClientArea gave, at factor 1; empty before.
  QSize LaidOutClientArea() const { return fixedClient_; }
  // Every control placed, in the order placed.
  const std::vector<PlacedControl>& Placed() const { return placed_; }
  // The window's text size items (Larger Text, Smaller Text, Normal Text Size), which work from
  // their keys in every window; a window with a menu lists them there.
  QList<QAction*> TextSizeMenuItems() const;
  void AddTextSizeItems(QMenu* menu) const;

 Q_SIGNALS:
  // The layout is now drawn at `factor`; a control that paints a drawing scales it with this.
  void ScaleChanged(qreal factor);

 protected:
  // A LanguageChange re-words every control SetTranslated worded, then runs Retranslate for the
  // words a window puts together itself.
  void changeEvent(QEvent* event) override;
  virtual void Retranslate() {}
  // The window's client area in twips on the screen, below the menu bar if it has one. Call it
  // once the menu bar is built and the window flags are set: a flag changed afterwards moves the
  // window by its frame. A fixed window cannot be resized and has no maximise button.
  void SetClientArea(int left, int top, int width, int height, bool fixed);
  // Opens the window maximised. Call it once every control is placed: where the maximised size is
  // known before the window is mapped (a window manager maximises it), the layout is drawn at
  // that size's factor from the start, so that no control's font is made at factor 1 first.
  void OpenMaximised();
  // Puts a control at its laid-out rectangle, in pixels at factor 1 in its parent's coordinates,
  // and keeps it there at the window's factor, its font scaled with it (and then fitted by `fit`,
  // where given). `border` is added after scaling: the unscaled frame of a parent that holds the
  // control inside its border.
  void Place(QWidget* control, const QRect& laidOut, QPoint border = {}, FontFit fit = {});
  void closeEvent(QCloseEvent* event) override;
  // Fits every control placed with a fit again, from its face as placed: for controls whose text
  // has changed since.
  void Refit();
  // A notice told without a box: `shown` in the menu bar's right-hand corner (object name
  // "HistoryNotice"), where it covers no control and leaves the laid-out client area as it is,
  // the whole `line` in its tooltip and said to a screen reader.
  void ShowCornerNotice(const QString& shown, const QString& line);
  QLabel* CornerNotice() const { return cornerNotice_; }

  Forms& forms_;

 private:
  void FollowTextSize(qreal size);
  // A window of fixed size grows with the text size, as far as the screen has room.
  void FollowFixedSize();

  QString name_;
  QWidget* client_ = nullptr;
  LayoutScroller* scroller_ = nullptr;  // only in a window that scales to fit
  QLabel* cornerNotice_ = nullptr;      // made at the first notice
  TextSizeItems* textSizeItems_ = nullptr;
  std::optional<QFont> menuFont_;  // the menu bar's face as laid out, once the text size left 1
  QSize fixedArea_;                // a fixed window's size at text size 1, menu bar included
  QSize fixedClient_;              // the client area at factor 1
  std::vector<PlacedControl> placed_;
};

}  // namespace ohmira
