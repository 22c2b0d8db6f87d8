// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ohmira {

// The one way the program shows a modal box: a message (OK only), a yes/no question, the
// choice of a file to save to or of a printer, so tests can stand in for every modal loop.
class MessageBoxes {
 public:
  enum class Icon { None, Exclamation };
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box.
  virtual void Show(QWidget* owner, const QString& text, const QString& title, Icon icon) = 0;
  // A question with Yes and No, No the default; true only for Yes. A stand-in that shows no
  // boxes declines, so nothing that asks first happens by surprise.
  virtual bool Ask(QWidget* owner, const QString& text, const QString& title);
  // The file the user chose to save to, starting at `suggested` (a path or a bare name), with
  // `filter` as the file dialog gives it ("CSV files (*.csv)"); empty when they cancelled, as
  // it is for a stand-in that shows no boxes.
  virtual QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                               const QString& filter);
  // The file the user chose to open, with `filter` as for SaveFileName; empty when they
  // cancelled, as it is for a stand-in that shows no boxes.
  virtual QString OpenFileName(QWidget* owner, const QString& title, const QString& filter);
  // The system's print dialog over `printer`, which it sets up as the user chooses; false when
  // they cancelled, as it is for a stand-in that shows no boxes.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& title);
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, const QString& title, Icon icon) override;
  bool Ask(QWidget* owner, const QString& text, const QString& title) override;
  QString SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                       const QString& filter) override;
  QString OpenFileName(QWidget* owner, const QString& title, const QString& filter) override;
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& title) override;
};

}  // namespace ohmira
