// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Switching the interface's language with windows open: from the choice until every open window
// has taken its LanguageChange and re-worded its controls, and the catalogue's load alone. The
// start-up with a language loaded is the start-up probe run with --language (see the README).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "app/window_factory.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/help_window.h"
#include "shell/interface_language.h"
#include "shell/message_boxes.h"
#include "shell/window_names.h"

namespace {

using namespace ohmira;

class SilentMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget*, const QString&, const QString&, Icon) override {}
};

void Settle() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The main menu, an exercise, the calculator and the help window on a page open, then German
// and English in turn: the help window reads and decodes its page again in the new language.
void BM_SwitchLanguageOfOpenWindows(benchmark::State& state) {
  SilentMessageBoxes messages;
  InterfaceLanguage language;
  Forms forms(
      NumberSettings{}, messages, [] {},
      [](Forms& model, const QString& name) -> FormWindow* {
        if (name == QLatin1String(window_names::kMyHelp))
          return new HelpWindow(model, {{QStringLiteral(OHMIRA_HELP_PAGE_DIR), true}});
        return MakeWindow(model, name);
      });
  forms.SetInterfaceLanguage(&language);
  forms.SetHelpTopic(1);
  for (const char* name : {window_names::kOhmiraIntro, window_names::kOhmiraSeries,
                           window_names::kCalculator, window_names::kMyHelp})
    forms.Show(QString::fromLatin1(name));
  Settle();
  const auto* page = forms.Loaded(QString::fromLatin1(window_names::kMyHelp))
                         ->findChild<QLabel*>(QStringLiteral("Picture1"));
  if (page == nullptr || page->pixmap().isNull())
    state.SkipWithError("the help window has no page");
  bool german = false;
  for (auto _ : state) {
    german = !german;
    forms.SetLanguageChoice(german ? QStringLiteral("de") : QStringLiteral("en"));
    Settle();
  }
  forms.SetLanguageChoice(QStringLiteral("en"));
  forms.EndProgram();
  Settle();
}
BENCHMARK(BM_SwitchLanguageOfOpenWindows)->Unit(benchmark::kMillisecond);

// Loading and installing the German catalogues with no window open.
void BM_LoadCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    InterfaceLanguage language;
    QString notice;
    language.Set(QStringLiteral("de"), &notice);
    benchmark::DoNotOptimize(language.Speaking());
    language.Set(QStringLiteral("en"), &notice);
  }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(DialogFont());
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
