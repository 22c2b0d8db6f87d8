// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace ohmira {

// Says a short text to a screen reader without moving the focus: a notification of one pixel
// that each announcement hides and shows again with the text as its name, which screen readers
// speak as it appears, the same text twice included. A window gets its announcer at its first
// announcement. For a window that is not the active one, the latest text waits until the window
// is activated, so that it comes after what the screen reader says of the window itself. Every
// text is said in its speech form (SpeechText), its units and symbols in words.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  // The announcer of `window`'s top-level window, made when first asked for.
  static Announcer& Of(QWidget* window);

  void Announce(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit Announcer(QWidget* window);
  void Appear();

  QString text_;
  bool waiting_ = false;
};

}  // namespace ohmira
