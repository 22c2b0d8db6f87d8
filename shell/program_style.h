// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>
#include <QString>

namespace ohmira {

// The desktop's own style, drawing everything as it does, but for one thing: the pictures of the
// overflow button that every menu bar makes as it is made are read only when that button is
// first drawn. Reading them loads each of Qt's image-format plugins, and a menu bar whose items
// fit never shows the button.
class ProgramStyle final : public QProxyStyle {
  Q_OBJECT

 public:
  explicit ProgramStyle(QStyle* desktop);
  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets the program's style over the desktop's for the application; before the first window.
void UseProgramStyle();

// The name of the style the program draws with, as QStyleFactory knows it: the desktop's, under
// the program's style.
QString DrawingStyleName();

}  // namespace ohmira
