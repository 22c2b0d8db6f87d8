// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <cstdio>

#include "app/run.h"
#include "bench/first_paint_probe.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/window_names.h"

namespace ohmira::bench {

namespace {

using namespace window_names;

// Notes every window that gets something painted, so the tour can show it painted them all.
class PaintedWindows final : public QObject {
 public:
  QSet<QString> names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      names.insert(static_cast<QWidget*>(watched)->window()->objectName());
    return QObject::eventFilter(watched, event);
  }
};

// As the event loop would: queued calls, paints and deferred deletes.
void Settle() {
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Click(Forms& forms, const char* window, const char* control) {
  FormWindow* form = forms.Loaded(QString::fromLatin1(window));
  auto* button =
      form != nullptr ? form->findChild<QAbstractButton*>(QString::fromLatin1(control)) : nullptr;
  if (button == nullptr) {
    std::fputs("tour: no ", stderr);
    std::fputs(control, stderr);
    std::fputs(" in ", stderr);
    std::fputs(window, stderr);
    std::fputc('\n', stderr);
    return;
  }
  button->click();
  Settle();
}

void OpenHelp(Forms& forms, std::int16_t topic) {
  forms.SetHelpTopic(topic);
  forms.Show(QString::fromLatin1(kMyHelp));
  Settle();
}

// The learner's whole round: each exercise with the calculator and its help page, the main
// menu's own help page, and the farewell window.
void Tour(Forms& forms) {
  PaintedWindows painted;
  qApp->installEventFilter(&painted);
  struct Stop {
    const char* menuButton;
    const char* exercise;
    std::int16_t helpTopic;
  };
  constexpr Stop kStops[] = {
      {"Command1", kOhmiraSeries, 1}, {"Command2", kParallel, 2}, {"Command3", kCombined, 3}};
  for (const Stop& stop : kStops) {
    Click(forms, kOhmiraIntro, stop.menuButton);
    Click(forms, stop.exercise, "Command4");  // the calculator
    OpenHelp(forms, stop.helpTopic);
    Click(forms, stop.exercise, "Command1");  // check the blank answers
    Click(forms, stop.exercise, "Command3");  // back to the main menu
  }
  OpenHelp(forms, 0);
  Click(forms, kOhmiraIntro, "Command4");  // to the farewell window
  qApp->removeEventFilter(&painted);

  QStringList names(painted.names.begin(), painted.names.end());
  names.sort();
  std::fputs("tour painted=", stdout);
  std::fputs(names.join(QLatin1Char(',')).toUtf8().constData(), stdout);
  std::fputc('\n', stdout);
  PrintPrivateMemory("after_tour");
}

}  // namespace

void WatchStartup(Forms& forms) {
  FormWindow* menu = forms.Loaded(QString::fromLatin1(kOhmiraIntro));
  if (menu == nullptr) return;
  const ProbeMode mode = ProbeModeFromEnvironment();
  // Owned by the window model, since the tour unloads the main menu.
  new FirstPaintProbe(
      menu,
      [&forms, mode] {
        if (mode != ProbeMode::Quit) PrintPrivateMemory("first_paint");
        if (mode == ProbeMode::Tour) Tour(forms);
        EndNow();
      },
      &forms);
}

}  // namespace ohmira::bench

// The bench build of the program: the program itself, watched from its main menu's first paint.
int main(int argc, char** argv) { return ohmira::Run(argc, argv, ohmira::bench::WatchStartup); }
