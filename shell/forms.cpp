// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/forms.h"

#include <QApplication>
#include <QMetaObject>
#include <QRandomGenerator>
#include <utility>
#include <vector>

#include "shell/form_window.h"
#include "shell/window_names.h"

namespace ohmira {

Forms::Forms(NumberSettings settings, MessageBoxes& messages, std::function<void()> quit,
             WindowFactory factory)
    : settings_(std::move(settings)),
      messages_(messages),
      quit_(std::move(quit)),
      factory_(std::move(factory)),
      random_(std::make_unique<ClockRandomSource>()),
      calculator_(settings_, [this](const std::string& text, const std::string& title) {
        FormWindow* owner = Loaded(QString::fromLatin1(window_names::kCalculator));
        messages_.Show(owner, QString::fromStdString(text), QString::fromStdString(title),
                       MessageBoxes::Icon::Exclamation);
      }) {}

Forms::~Forms() {
  // A tool window goes with the window it belongs to, so it is deleted first.
  for (auto& [name, window] : windows_) {
    if (window->parentWidget() != nullptr) {
      delete window;
      window = nullptr;
    }
  }
  for (auto& [name, window] : windows_) delete window;
}

void Forms::Show(const QString& name) {
  if (ended_) return;
  FormWindow* window = Loaded(name);
  if (window == nullptr) {
    window = factory_(*this, name);
    if (window == nullptr) return;
    windows_[name] = window;
    window->Load();
  } else {
    window->ShownAgain();
  }
  // A window minimised from its title bar stays visible to Qt, so its state decides: without
  // this a calculator, which has no task-bar button, would stay lost as an icon.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
  Q_EMIT WindowsChanged();
}

void Forms::Hide(const QString& name) {
  if (FormWindow* window = Loaded(name)) {
    window->hide();
    Q_EMIT WindowsChanged();
  }
}

void Forms::Unload(const QString& name) {
  auto found = windows_.find(name);
  if (found == windows_.end()) return;
  // The tool windows that belong to this one are unloaded with it.
  std::vector<QString> owned;
  for (const auto& [other, window] : windows_)
    if (window->parentWidget() == found->second) owned.push_back(other);
  for (const QString& other : owned) Unload(other);
  found = windows_.find(name);
  FormWindow* window = found->second;
  windows_.erase(found);
  window->hide();
  // The handler that asked may still be running inside this window.
  window->deleteLater();
  if (!endRuleQueued_) {
    endRuleQueued_ = true;
    QMetaObject::invokeMethod(this, &Forms::ApplyEndRule, Qt::QueuedConnection);
  }
  Q_EMIT WindowsChanged();
}

void Forms::ApplyEndRule() {
  endRuleQueued_ = false;
  if (!ended_ && windows_.empty()) EndProgram();
}

void Forms::EndProgram() {
  if (ended_) return;
  ended_ = true;
  for (auto& [name, window] : windows_) {
    window->hide();
    window->deleteLater();
  }
  windows_.clear();
  Q_EMIT WindowsChanged();
  quit_();
}

void Forms::DrawNewProblem(Circuit exercise) {
  ProblemCode code{exercise, Level::Classic, 0};
  if (askedCode_ && askedCode_->exercise == exercise) {
    code = *askedCode_;
    DrawProblem(problem_, code);
  } else {
    DrawProblem(problem_, DrawsR5(exercise), *random_);
    code.seed = random_->Seed();
  }
  askedCode_.reset();
  problemCode_ = ProblemCodeText(code);
  lastCheck_.reset();
  workedSolutionSeen_ = false;
  ++problemCount_;
}

void Forms::OpenProblem(const ProblemCode& code) {
  using namespace window_names;
  const char* exercise = code.exercise == Circuit::Series     ? kOhmiraSeries
                         : code.exercise == Circuit::Parallel ? kParallel
                                                              : kCombined;
  for (const char* other : {kOhmiraIntro, kOhmiraSeries, kParallel, kCombined})
    Unload(QString::fromLatin1(other));
  askedCode_ = code;
  Show(QString::fromLatin1(exercise));
}

void Forms::KeepCheck(CheckRecord check) {
  // Random per run, so that two runs, or two copies at once, never share a problem's key.
  if (runKey_.empty())
    runKey_ = QString::number(QRandomGenerator::system()->generate64(), 36).toStdString();
  check.problemKey = runKey_ + '-' + std::to_string(problemCount_);
  check.solutionSeen = workedSolutionSeen_;
  check.problemCode = problemCode_;
  lastCheck_ = std::move(check);
  Q_EMIT AnswersChecked();
  if (history_ != nullptr) history_->Store(*lastCheck_);
}

FormWindow* Forms::Loaded(const QString& name) const {
  auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second;
}

bool Forms::IsShown(const QString& name) const {
  FormWindow* window = Loaded(name);
  return window != nullptr && window->isVisible();
}

std::vector<QString> Forms::LoadedNames() const {
  std::vector<QString> names;
  for (const auto& [name, window] : windows_) names.push_back(name);
  return names;
}

}  // namespace ohmira
