// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "app/assignment_commands.h"
#include "app/circuit_commands.h"
#include "app/classroom_commands.h"
#include "app/command_line.h"
#include "app/command_words.h"
#include "app/program_names.h"
#include "app/window_factory.h"
#include "classroom/chosen_file.h"
#include "history/history_recorder.h"
#include "history/progress_module.h"
#include "history/progress_store.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/interface_language.h"
#include "shell/message_boxes.h"
#include "shell/program_icon.h"
#include "shell/system_number_settings.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

// What is wrong with the arguments the window program is left with, or empty. Qt's own options
// are left to Qt. A word the program does not know is told at once, not passed over with the
// main menu opening as if nothing were wrong.
std::string WrongArgument(const CommandLine& arguments) {
  for (const GivenOption& given : arguments.Given()) {
    if (given.row == nullptr || (given.row->use & (kAnyCommand | kWindowOption | kQtOption)) == 0)
      return CommandWords(
          QT_TRANSLATE_NOOP("CommandLine", "%1 is not an option of ohmira; see ohmira --help"),
          {given.text});
    if (given.Missing()) return given.NeedsLine();
  }
  return {};
}

// True when Qt would find no screen to open on and end the program with its own lines about
// plug-ins: no platform chosen and no display in the environment.
bool NoDisplay(const CommandLine& arguments) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return false;
  return arguments.First("-platform") == nullptr;
}

void PrintNotice(const QString& line) {
  if (line.isEmpty()) return;
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
}

// Writes the progress history's CSV and ends, without a display: only a QCoreApplication, with
// the same names as the window program, so the same data folder is read. Both the history's path
// and the file's name are used as the file system's bytes, as the environment and the command
// line hold them, even where they are no valid text.
int ExportProgress(CommandLine& arguments, const GivenOption& asked) {
  const bool answers = asked.Is("--export-answers");
  if (!asked.value || asked.value->empty()) {
    std::fprintf(stderr, "ohmira: %s\n", asked.NeedsLine().c_str());
    return 2;
  }
  // One command writes one file.
  const GivenOption* other = ClassroomOutputAsked(arguments);
  if (other != nullptr ||
      arguments.Count("--export-progress") + arguments.Count("--export-answers") > 1) {
    const std::string another = CommandWords(QT_TRANSLATE_NOOP("CommandLine", "another export"));
    std::fprintf(
        stderr, "ohmira: %s\n",
        CommandWords(QT_TRANSLATE_NOOP("CommandLine", "%1 does not go with %2; give one of them"),
                     {answers ? "--export-answers" : "--export-progress",
                      other != nullptr ? other->text : std::string_view(another)})
            .c_str());
    return 2;
  }
  const QByteArray file(asked.value->data(), static_cast<qsizetype>(asked.value->size()));
  QCoreApplication app(arguments.QtArgc(), arguments.QtArgv());
  SetProgramNames();
  QString error;
  const QByteArray history = ProgressStore::DefaultNativePath(&error);
  if (!history.isEmpty() &&
      RefusedOutput(file, {}, {history, history + "-wal", history + "-shm", history + "-journal"},
                    false, error)) {
    PrintNotice(error);
    return 2;
  }
  const bool written =
      !history.isEmpty() && (answers ? ExportAnswersFileNative(history, file, error)
                                     : ExportCsvFileNative(history, file, error));
  if (!written)
    PrintNotice(error.isEmpty() ? CommandText(QT_TRANSLATE_NOOP(
                                      "CommandLine", "The progress history could not be exported."))
                                : error);
  return written ? 0 : 1;
}

// The language --language gives (the last one), nothing when it is not given; `wrong` is set
// when a value is missing or not a code.
std::optional<QString> LanguageAsked(const CommandLine& arguments, std::string& wrong) {
  std::optional<QString> asked;
  for (const GivenOption& given : arguments.Given()) {
    if (!given.Is("--language")) continue;
    if (given.Missing()) {
      wrong = given.NeedsLine();
      return std::nullopt;
    }
    if (!IsLanguageCode(*given.value)) {
      wrong = WrongLanguageLine(*given.value);
      return std::nullopt;
    }
    asked = QString::fromLatin1(given.value->data(), static_cast<qsizetype>(given.value->size()));
  }
  return asked;
}

}  // namespace

int Run(int argc, char** argv, const std::function<void(Forms&)>& started) {
  CommandLine arguments(argc, argv);
  // The two arguments the program answers itself, as desktop programs do.
  if (const std::optional<std::string_view> asked = arguments.InformationAsked()) {
    const char* answer = *asked == "--version" ? "ohmira " OHMIRA_VERSION "\n" : kUsageLine;
    // A line that cannot be written (a closed or full output) is a failure, as it is for any tool.
    return std::fputs(answer, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::string wrongLanguage;
  const std::optional<QString> languageAsked = LanguageAsked(arguments, wrongLanguage);
  if (!wrongLanguage.empty()) {
    std::fprintf(stderr, "ohmira: %s\n", wrongLanguage.c_str());
    return 2;
  }
  // Every line after this one is told in the language given, else the desktop's: a wrong option
  // is read before any application object exists.
  SetCommandLanguage(languageAsked.value_or(QStringLiteral("system")));
  // The language given, else the kept one, installed once the application object exists; the
  // catalogues are compiled in, so this reads only the small kept file.
  InterfaceLanguage language;
  const auto speak = [&language, &languageAsked] {
    QString notice;
    language.Set(languageAsked.value_or(ReadKeptLanguage()), &notice);
    PrintNotice(notice);
  };
  // Before the commands that write a file, which it does not go with.
  std::optional<CircuitAsked> circuit;
  if (const auto status = CheckCircuitCommand(arguments, circuit, speak)) return *status;
  if (const GivenOption* asked = arguments.FirstOf({"--export-progress", "--export-answers"}))
    return ExportProgress(arguments, *asked);
  if (const auto status = RunAssignmentCommand(arguments, speak)) return *status;
  if (const auto status = RunClassroomCommand(arguments, speak)) return *status;
  if (const std::string wrong = WrongArgument(arguments); !wrong.empty()) {
    std::fprintf(stderr, "ohmira: %s\n", wrong.c_str());
    return 2;
  }
  if (NoDisplay(arguments)) {
    PrintNotice(CommandText(QT_TRANSLATE_NOOP(
        "CommandLine", "no display to show the windows on (DISPLAY is not set)")));
    return 1;
  }
  QApplication app(arguments.QtArgc(), arguments.QtArgv());
  SetProgramNames();
  // Names the installed desktop entry, by which Wayland desktops find the program's icon.
  QApplication::setDesktopFileName(QStringLiteral(OHMIRA_APP_ID));
  QApplication::setWindowIcon(ProgramIcon());
  // One face for everything, message boxes and menus included, so no second face is opened.
  QApplication::setFont(DialogFont());
  // The window model decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  speak();

  const NumberSettings settings = SystemNumberSettings();
  QtMessageBoxes messages;
  // A notice about the history goes to standard error and, while the windows exist, to the
  // windows that show it without a box. Nothing is opened or read here: the history opens on
  // its own thread at its first use (no file is made before the first check), the Progress
  // window's plugin when that window first opens.
  QPointer<Forms> windows;
  auto notice = [&windows](const QString& line) {
    PrintNotice(line);
    if (windows) windows->TellHistoryNotice(line);
  };
  // Declared before the window model, so that they outlive every window that uses them.
  HistoryRecorder history(notice);
  ProgressModule progress(ProgramWindows::ProgressPluginPaths(), notice);
  const ProgramWindows factory{&history, &progress};
  Forms forms(
      settings, messages, [] { QCoreApplication::exit(0); },
      [factory](Forms& model, const QString& name) { return factory.Make(model, name); });
  windows = &forms;
  forms.SetHistory(&history);
  forms.SetInterfaceLanguage(&language);
  forms.SetHandInWriter(HandInWriterFor(history));
  // High contrast for this run, whatever is kept.
  if (arguments.First("--high-contrast") != nullptr) forms.SetHighContrast(true, false);
  if (circuit) {
    if (!OpenCircuitAsked(forms, *circuit)) return 2;
  } else {
    ShowFirstWindow(forms, arguments);
  }
  if (started) started(forms);
  return QApplication::exec();
}

}  // namespace ohmira
