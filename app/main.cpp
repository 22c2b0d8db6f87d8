// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "app/classroom_commands.h"
#include "app/history_loader.h"
#include "app/program_names.h"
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
    if (argument == "--help")
      return "Usage: ohmira [--help | --version | --export-progress FILE|-] [Qt options]\n";
  }
  return nullptr;
}

// The file named after --export-progress; null when the option is not given, empty when its
// file is missing.
const char* ExportAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--export-progress") return i + 1 < argc ? argv[i + 1] : "";
  }
  return nullptr;
}

void PrintNotice(const QString& line) {
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
}

// Writes the progress history's CSV and ends, without a display: only a QCoreApplication, with
// the same names as the window program, so the same data folder is read.
int ExportProgress(int argc, char** argv, const char* file) {
  if (*file == '\0') {
    std::fputs("ohmira: --export-progress needs a file name, or - for standard output\n", stderr);
    return 2;
  }
  QCoreApplication app(argc, argv);
  ohmira::SetProgramNames();
  // Each fault is told once, though it may come both as a notice and as the export's error.
  QStringList notices;
  ohmira::HistoryLoader history(ohmira::HistoryLoader::ProgramModulePaths(),
                                [&notices](const QString& line) {
                                  if (!notices.contains(line)) notices.append(line);
                                });
  QString error;
  const bool written = history.ExportCsv(QString::fromLocal8Bit(file), error);
  if (!written && !notices.contains(error)) notices.append(error);
  for (const QString& line : notices) PrintNotice(line);
  return written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* line = InformationAsked(argc, argv)) {
    // A line that cannot be written (a closed or full output) is a failure, as it is for any tool.
    return std::fputs(line, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (const char* file = ExportAsked(argc, argv)) return ExportProgress(argc, argv, file);
  if (const auto status = ohmira::RunClassroomCommand(argc, argv)) return *status;
  QApplication app(argc, argv);
  ohmira::SetProgramNames();
  // Names the installed desktop entry, by which Wayland desktops find the program's icon.
  QApplication::setDesktopFileName(QStringLiteral(OHMIRA_APP_ID));
  QApplication::setWindowIcon(ohmira::ProgramIcon());
  // One face for everything, message boxes and menus included, so no second face is opened.
  QApplication::setFont(ohmira::DialogFont());
  // The window model decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);

  const ohmira::NumberSettings settings = ohmira::SystemNumberSettings();

  ohmira::QtMessageBoxes messages;
  // Declared before the window model, so that it outlives every window that uses it.
  ohmira::HistoryLoader history(ohmira::HistoryLoader::ProgramModulePaths(),
                                [&messages](const QString& line) {
                                  PrintNotice(line);
                                  messages.Show(nullptr, line, QStringLiteral("Progress"),
                                                ohmira::MessageBoxes::Icon::Exclamation);
                                });
  ohmira::Forms forms(
      settings, messages, [] { QCoreApplication::exit(0); }, ohmira::MakeWindow);
  forms.SetHistory(&history);
  ohmira::ShowFirstWindow(forms, argc, argv);
#ifdef OHMIRA_STARTUP_PROBE
  ohmira::bench::WatchStartup(forms);
#endif
  return QApplication::exec();
}
