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

// The two arguments the program answers itself, as desktop programs do; every other one is left
// to Qt (-platform, -style and the like). The answer is the line to print, or null to start.
const char* InformationAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") return "ohmira " OHMIRA_VERSION "\n";
    if (argument == "--help")
      return "Usage: ohmira [--help | --version | --export-progress FILE|- |"
             " --export-answers FILE|- | [--high-contrast] [--problem CODE] |"
             " --worksheet FILE.pdf|- | --moodle-xml FILE.xml|- |"
             " --class-report OUT.pdf|OUT.csv|- FILE.csv... |"
             " --assignment-code | --assignment CODE | --hand-in FILE|- [--assignment CODE] |"
             " --circuit \"R1 + (R2 | R3)[; R1=470, R2=1k, R3=2.2k, Vs=12]\"|CODE |"
             " --circuit-file FILE.ohmira]"
             " [--exercise series|parallel|series-parallel|mixed] [--count N] [--seed N]"
             " [--level L] [--names FILE] [--per-learner N] [--paper a4|letter] [--no-answers]"
             " [--language system|en|de|fr|es]"
             " [Qt options]\n";
  }
  return nullptr;
}

// The file named after --export-progress (or --export-answers, `answers` then set); null when
// neither option is given, empty when its file is missing.
const char* ExportAsked(int argc, char** argv, bool* answers) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--export-progress" || argument == "--export-answers") {
      *answers = argument == "--export-answers";
      return i + 1 < argc ? argv[i + 1] : "";
    }
  }
  return nullptr;
}

// What is wrong with the arguments the window program is left with, or empty. Qt's own
// options (-platform, -style and the like) come with one dash or two, some with a value after
// them or after an equals sign; they are left to Qt. A word the program does not know is told at
// once, not passed over with the main menu opening as if nothing were wrong.
std::string WrongArgument(int argc, char** argv) {
  static constexpr std::string_view kQtWithValue[] = {"platform",
                                                      "platformpluginpath",
                                                      "platformtheme",
                                                      "plugin",
                                                      "qwindowgeometry",
                                                      "qwindowicon",
                                                      "qwindowtitle",
                                                      "session",
                                                      "style",
                                                      "stylesheet",
                                                      "display",
                                                      "geometry",
                                                      "name",
                                                      "title",
                                                      "visual",
                                                      "qmljsdebugger",
                                                      "dialogs",
                                                      "fontengine"};
  static constexpr std::string_view kQtAlone[] = {"reverse", "widgetcount", "nograb",
                                                  "dograb",  "sync",        "testability"};
  const auto among = [](std::string_view name, const auto& list) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
  };
  const auto unknown = [](const char* argument) {
    return CommandWords(
        QT_TRANSLATE_NOOP("CommandLine", "%1 is not an option of ohmira; see ohmira --help"),
        {argument});
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--problem" || argument == "--assignment" || argument == "--circuit" ||
        argument == "--circuit-file") {
      ++i;  // its value was read already
      continue;
    }
    if (argument == "--high-contrast") continue;
    if (argument.size() < 2 || argument[0] != '-') return unknown(argv[i]);
    argument.remove_prefix(argument.substr(0, 2) == "--" ? 2 : 1);
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) {
      if (!among(argument.substr(0, equals), kQtWithValue)) return unknown(argv[i]);
    } else if (among(argument, kQtWithValue)) {
      if (++i >= argc)
        return CommandWords(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), {argv[i - 1]});
    } else if (!among(argument, kQtAlone)) {
      return unknown(argv[i]);
    }
  }
  return {};
}

// True when Qt would find no screen to open on and end the program with its own lines about
// plug-ins: no platform chosen and no display in the environment.
bool NoDisplay(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.substr(0, 9) == "-platform" || argument.substr(0, 10) == "--platform")
      return false;
  }
  return true;
}

void PrintNotice(const QString& line) {
  if (line.isEmpty()) return;
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
}

// Writes the progress history's CSV and ends, without a display: only a QCoreApplication, with
// the same names as the window program, so the same data folder is read. Both the history's path
// and the file's name are used as the file system's bytes, as the environment and the command
// line hold them, even where they are no valid text.
int ExportProgress(int argc, char** argv, const char* file, bool answers) {
  if (*file == '\0') {
    std::fprintf(stderr, "ohmira: %s needs a file name, or - for standard output\n",
                 answers ? "--export-answers" : "--export-progress");
    return 2;
  }
  // One command writes one file.
  int exports = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--export-progress" || argument == "--export-answers") ++exports;
  }
  if (const char* other = ClassroomOutputAsked(argc, argv); other != nullptr || exports > 1) {
    std::fprintf(stderr, "ohmira: %s does not go with %s; give one of them\n",
                 answers ? "--export-answers" : "--export-progress",
                 other != nullptr ? other : "another export");
    return 2;
  }
  QCoreApplication app(argc, argv);
  SetProgramNames();
  QString error;
  const QByteArray history = ProgressStore::DefaultNativePath(&error);
  if (!history.isEmpty() &&
      RefusedOutput(QByteArray(file), {},
                    {history, history + "-wal", history + "-shm", history + "-journal"}, false,
                    error)) {
    PrintNotice(error);
    return 2;
  }
  const bool written =
      !history.isEmpty() && (answers ? ExportAnswersFileNative(history, QByteArray(file), error)
                                     : ExportCsvFileNative(history, QByteArray(file), error));
  if (!written)
    PrintNotice(error.isEmpty() ? QStringLiteral("The progress history could not be exported.")
                                : error);
  return written ? 0 : 1;
}

// Takes --language CODE out of the arguments, so that every command after it reads the rest as
// before. Nothing when it is not given; `wrong` is set when its value is missing or not a code.
std::optional<QString> LanguageAsked(int& argc, char** argv, std::string& wrong) {
  std::optional<QString> asked;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--language") {
      argv[kept++] = argv[i];
      continue;
    }
    if (i + 1 >= argc) {
      wrong = "--language needs a code: system, en, de, fr or es";
      break;
    }
    if (!IsLanguageCode(argv[i + 1])) {
      wrong = WrongLanguageLine(argv[i + 1]);
      break;
    }
    asked = QString::fromLatin1(argv[++i]);
  }
  if (!wrong.empty()) return std::nullopt;
  argv[kept] = nullptr;
  argc = kept;
  return asked;
}

}  // namespace

int Run(int argc, char** argv, const std::function<void(Forms&)>& started) {
  if (const char* line = InformationAsked(argc, argv)) {
    // A line that cannot be written (a closed or full output) is a failure, as it is for any tool.
    return std::fputs(line, stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::string wrongLanguage;
  const std::optional<QString> languageAsked = LanguageAsked(argc, argv, wrongLanguage);
  if (!wrongLanguage.empty()) {
    std::fprintf(stderr, "ohmira: %s\n", wrongLanguage.c_str());
    return 2;
  }
  // The language given, else the kept one, installed once the application object exists; the
  // catalogues are compiled in, so this reads only the small kept file.
  InterfaceLanguage language;
  // A command may install it in a second application, after the one that read its options; its
  // notice is told once.
  bool told = false;
  const auto speak = [&language, &languageAsked, &told] {
    SetProgramNames();  // the kept language lies beside the history
    QString notice;
    // A new application holds none of the translators installed in the one before it.
    const QString before = language.Choice();
    if (told) language.Set(QStringLiteral("en"), &notice);
    language.Set(languageAsked.value_or(told ? before : ReadKeptLanguage()), &notice);
    if (!told) PrintNotice(notice);
    told = true;
  };
  // Before the commands that write a file, which it does not go with.
  std::optional<CircuitAsked> circuit;
  if (const auto status = CheckCircuitCommand(argc, argv, circuit, speak)) return *status;
  bool answers = false;
  if (const char* file = ExportAsked(argc, argv, &answers))
    return ExportProgress(argc, argv, file, answers);
  if (const auto status = RunAssignmentCommand(argc, argv, speak)) return *status;
  if (const auto status = RunClassroomCommand(argc, argv, speak)) return *status;
  if (!WrongArgument(argc, argv).empty() || NoDisplay(argc, argv)) {
    // Told in the interface's language: an application of its own holds the translator, and
    // the line is worded again with it.
    int qtArgc = 1;
    QCoreApplication words(qtArgc, argv);
    SetProgramNames();
    speak();
    if (const std::string wrong = WrongArgument(argc, argv); !wrong.empty()) {
      std::fprintf(stderr, "ohmira: %s\n", wrong.c_str());
      return 2;
    }
    PrintNotice(QCoreApplication::translate(
        "CommandLine", "no display to show the windows on (DISPLAY is not set)"));
    return 1;
  }
  QApplication app(argc, argv);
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
  if (std::find_if(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "--high-contrast";
      }) != argv + argc)
    forms.SetHighContrast(true, false);
  if (circuit) {
    if (!OpenCircuitAsked(forms, *circuit)) return 2;
  } else {
    ShowFirstWindow(forms, argc, argv);
  }
  if (started) started(forms);
  return QApplication::exec();
}

}  // namespace ohmira
