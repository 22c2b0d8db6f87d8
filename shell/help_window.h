// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSet>
#include <QString>
#include <vector>

#include "shell/form_window.h"
#include "shell/help_pages.h"

class QLabel;

namespace ohmira {

// My_Help: shows one help page, a bitmap read from its file, unscaled in Picture1. Opens on the
// page that HelpTopic names and follows it when another window asks for help again; its menu
// switches among the three circuit pages. For screen readers, Picture1 is described by the
// page's words, read from the text file beside the page, or by the notice shown in its place.
class HelpWindow final : public FormWindow {
  Q_OBJECT

 public:
  // Pages come from `folders`, the program's own places and then the current directory.
  explicit HelpWindow(Forms& forms, std::vector<HelpPageFolder> folders = HelpPageFolders());
  void Load() override;
  void ShownAgain() override;

 private:
  void Retranslate() override;
  void ShowTopicPage();
  // Reads the page file afresh, in the interface's language (the English page standing in for a
  // missing one); an empty name leaves the picture empty. `announce`: says the page aloud.
  void ShowPage(const QString& fileName, bool announce = true);
  void Describe(const QString& description);
  // The page at the window's factor: itself at 1.
  void ShowPicture();

  QLabel* picture_ = nullptr;
  QWidget* close_ = nullptr;
  // The page as read, kept for the window's other factors; at factor 1 the box shows this very
  // pixmap, so the picture is held once.
  QPixmap page_;
  QString shownFile_;            // the page on show, empty for none
  QSet<QString> toldFallbacks_;  // the language and page of each English stand-in told of
  HelpPageLibrary pages_;        // lists a folder once while the window lives
};

}  // namespace ohmira
