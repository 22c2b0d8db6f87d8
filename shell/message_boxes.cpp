// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/message_boxes.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace ohmira {

bool MessageBoxes::Ask(QWidget*, const QString&, const QString&) { return false; }

QString MessageBoxes::SaveFileName(QWidget*, const QString&, const QString&, const QString&) {
  return {};
}

QString MessageBoxes::OpenFileName(QWidget*, const QString&, const QString&) { return {}; }

bool MessageBoxes::ChoosePrinter(QWidget*, QPrinter&, const QString&) { return false; }

void QtMessageBoxes::Show(QWidget* owner, const QString& text, const QString& title, Icon icon) {
  QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title,
                  text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool QtMessageBoxes::Ask(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner);
  box.setDefaultButton(QMessageBox::No);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Yes;
}

QString QtMessageBoxes::SaveFileName(QWidget* owner, const QString& title, const QString& suggested,
                                     const QString& filter) {
  // The dialog asks before it replaces a file that exists.
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

QString QtMessageBoxes::OpenFileName(QWidget* owner, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

bool QtMessageBoxes::ChoosePrinter(QWidget* owner, QPrinter& printer, const QString& title) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(title);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ohmira
