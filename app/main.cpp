#include <QApplication>
#include <cstdio>
#include <string_view>

#include "app/window_factory.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/program_icon.h"
#include "shell/system_number_settings.h"
#include "shell/window_names.h"
#ifdef OHMIRA_STARTUP_PROBE  // the bench build, ohmira_startup
#include "bench/startup_probe.h"
#endif

namespace {

// The two arguments the program answers itself, as desktop programs do; every other one is left
// to Qt (-platform, -style and the like). The answer is the line to print, or null to start.
const char* InformationAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") return "ohmira " OHMIRA_VERSION "\n";
    if (argument == "--help") return "Usage: ohmira [--help | --version] [Qt options]\n";
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* line = InformationAsked(argc, argv)) {
    // A line that cannot be written (a closed or full output) is a failure, as it is for any tool.
    return std::fputs(line, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ohmira"));
  // Names the installed desktop entry, by which Wayland desktops find the program's icon.
  QApplication::setDesktopFileName(QStringLiteral(OHMIRA_APP_ID));
  QApplication::setWindowIcon(ohmira::ProgramIcon());
  // One face for everything, message boxes and menus included, so no second face is opened.
  QApplication::setFont(ohmira::DialogFont());
  // The window model decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);

  const ohmira::NumberSettings settings = ohmira::SystemNumberSettings();

  ohmira::QtMessageBoxes messages;
  ohmira::Forms forms(
      settings, messages, [] { QCoreApplication::exit(0); }, ohmira::MakeWindow);
  forms.Show(QString::fromLatin1(ohmira::window_names::kOhmiraIntro));
#ifdef OHMIRA_STARTUP_PROBE
  ohmira::bench::WatchStartup(forms);
#endif
  return QApplication::exec();
}
