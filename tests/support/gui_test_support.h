// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/window_factory.h"
#include "numtext/number_settings.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/window_names.h"

namespace ohmira::testing {

// The seven windows every run of the program can open without an answer checked or a history.
inline constexpr const char* kPlainWindows[] = {
    window_names::kOhmiraIntro, window_names::kOhmiraSeries, window_names::kParallel,
    window_names::kCombined,    window_names::kCalculator,   window_names::kMyHelp,
    window_names::kThanks};

// Records every message box instead of showing it, so no test meets a modal loop.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  struct Shown {
    QString text, title;
    Icon icon;
    bool hadOwner;
  };
  void Show(QWidget* owner, const QString& text, const QString& title, Icon icon) override {
    shown.push_back({text, title, icon, owner != nullptr});
  }
  std::vector<Shown> shown;

  // Questions are answered with `answer`, and every save dialog chooses `saveTo` (empty: cancel).
  struct Asked {
    QString text, title;
  };
  struct SaveAsked {
    QString title, suggested, filter;
  };
  bool Ask(QWidget*, const QString& text, const QString& title) override {
    asked.push_back({text, title});
    return answer;
  }
  QString SaveFileName(QWidget*, const QString& title, const QString& suggested,
                       const QString& filter) override {
    saves.push_back({title, suggested, filter});
    return saveTo;
  }
  // Every open dialog chooses `openFrom` (empty: cancel).
  QString OpenFileName(QWidget*, const QString& title, const QString&) override {
    openTitles.push_back(title);
    return openFrom;
  }
  QString openFrom;
  std::vector<QString> openTitles;
  // The print dialog: `choosePrinter` sets the printer up as a user would; none cancels.
  bool ChoosePrinter(QWidget*, QPrinter& printer, const QString& title) override {
    printTitles.push_back(title);
    return choosePrinter && choosePrinter(printer);
  }
  bool answer = false;
  QString saveTo;
  std::vector<Asked> asked;
  std::vector<SaveAsked> saves;
  std::function<bool(QPrinter&)> choosePrinter;
  std::vector<QString> printTitles;
};

// The whole program as main() builds it, with a recorded quit and recorded message boxes. Its
// windows are made by `windows`, which has no history until a test gives it one.
struct TestProgram {
  explicit TestProgram(NumberSettings settings = {});
  RecordingMessageBoxes messages;
  int quits = 0;
  ProgramWindows windows;
  std::unique_ptr<Forms> forms;

  FormWindow* Window(const char* name) const { return forms->Loaded(QString::fromLatin1(name)); }
  void Show(const char* name) { forms->Show(QString::fromLatin1(name)); }
};

// Lets queued calls (the end rule) and deferred deletes run, as the event loop would.
void Settle();

// The control of `window` with this objectName, failing the test when there is none.
template <class T>
T* Control(QWidget* window, const QString& name) {
  if (window == nullptr) {
    ADD_FAILURE() << "no window to look for " << name.toStdString() << " in";
    return nullptr;
  }
  T* found = window->findChild<T*>(name);
  if (found == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
  return found;
}

// What assistive tools are told of `widget`: its accessible name, description and so on.
inline QString Spoken(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(text) : QStringLiteral("(not accessible)");
}

}  // namespace ohmira::testing
