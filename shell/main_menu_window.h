// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/form_window.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace ohmira {

// The main menu: the title banner, the introduction, the three circuit buttons, "End", and the
// File and Help menus with the About box. It has no load handler; every reload is its reset.
class MainMenuWindow final : public FormWindow {
  Q_OBJECT

 public:
  MainMenuWindow(Forms& forms, const QString& name);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();
  void BuildIntroduction();
  void BuildLevelMenu(QMenu* file);
  void BuildLanguageMenu(QMenu* file);
  // An item worded by `caption`, marked with QT_TR_NOOP.
  QAction* AddItem(QMenu* menu, const char* name, const char* caption);
  void Retranslate() override;
  // The introduction's text in the interface's language.
  void GiveIntroduction();
  // A translation of the introduction scrolls where it runs past its box.
  void SetIntroductionScrolling();

  void OpenExercise(const char* exercise);
  void SeriesClicked();
  void ParallelClicked();
  void CombinedClicked();
  void EndClicked();
  void HelpChosen();
  void ProgressChosen();
  void PractiseNextChosen();
  void AboutChosen();
  void ShowNotice(const QString& line);

  int noticesTold_ = 0;
  QWidget* tabBeforeIntro_ = nullptr;
  QWidget* banner_ = nullptr;
  QPlainTextEdit* intro_ = nullptr;
  bool introGiven_ = false;
  bool introPainted_ = false;  // the introduction's box has been drawn once
};

}  // namespace ohmira
