// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/circuit_commands.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QString>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/classroom_commands.h"
#include "app/command_line.h"
#include "app/command_words.h"
#include "engine/own_circuit_code.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/shown_text.h"

namespace ohmira {
namespace {

constexpr char kCircuit[] = "--circuit";
constexpr char kCircuitFile[] = "--circuit-file";

// A value from the command line as a line shows it: never a control character of its own.
std::string Shown(std::string_view text) {
  return ShownText(QByteArray(text.data(), static_cast<qsizetype>(text.size())), 80).toStdString();
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

CircuitAsked ReadCircuitArgument(std::string_view text) {
  CircuitAsked asked;
  const std::string_view whole = Trimmed(text);
  // A circuit line starts with a resistor or a bracket; anything else is read as a code, which
  // tells a problem or assignment code given here as such.
  if (!whole.empty() && whole.front() != 'R' && whole.front() != 'r' && whole.front() != '(') {
    OwnSettingReading code = ReadCircuitCode(whole, QtWording());
    if (!code.setting) {
      asked.error = code.error;
      return asked;
    }
    asked.setting = std::move(code.setting);
    return asked;
  }
  // No circuit line holds a semicolon: the first one ends it and starts the values.
  // Read untrimmed, blanks and all, so that a mistake's place is counted in the text as typed.
  const std::size_t semicolon = text.find(';');
  const std::string_view line = text.substr(0, semicolon);
  ShapeReading shape = ReadCircuit(line);
  if (!shape.shape) {
    asked.error = shape.error.Words(QtWording());
    return asked;
  }
  OwnSetting setting;
  setting.shape = std::move(*shape.shape);
  if (semicolon != std::string_view::npos) {
    // Blanks in the place of the circuit, which the values' reading passes over, so that a
    // mistake's place is counted in the whole text as typed.
    const std::string valuesText =
        std::string(semicolon + 1, ' ') + std::string(text.substr(semicolon + 1));
    ValuesReading values = ReadCircuitValues(valuesText);
    if (!values.values) {
      asked.error = values.error.Words(QtWording());
      return asked;
    }
    setting.typed = std::move(values.values);
  } else {
    asked.drawn = true;
  }
  // Made once now, so that a setting which makes no problem is told before any window opens.
  const OwnProblemResult made = MakeOwnProblem(setting);
  if (!made.problem) {
    asked.error = made.refusal.Words(QtWording());
    return asked;
  }
  asked.setting = std::move(setting);
  return asked;
}

namespace {

// The check itself; a bad value's line goes to `failed`.
std::optional<int> CheckCircuit(const CommandLine& arguments, std::optional<CircuitAsked>& asked,
                                std::string& failed) {
  const auto Fail = [&failed](const std::string& line) {
    failed = line;
    return 2;
  };
  asked.reset();
  const GivenOption* option = nullptr;
  for (const GivenOption& given : arguments.Given()) {
    if (!given.Is(kCircuit) && !given.Is(kCircuitFile)) continue;
    if (option != nullptr)
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine", "give one --circuit or --circuit-file, not two")));
    option = &given;
    if (given.Missing()) return Fail(given.NeedsLine());
    const std::string_view value = *given.value;
    if (given.Is(kCircuit)) {
      CircuitAsked read = ReadCircuitArgument(value);
      if (!read.setting) return Fail("--circuit \"" + Shown(value) + "\": " + read.error);
      asked = std::move(read);
    } else {
      OwnSettingReading file = LoadCircuitFile(std::string(value), QtWording());
      if (!file.setting) return Fail("--circuit-file: " + file.error);
      const OwnProblemResult made = MakeOwnProblem(*file.setting);
      if (!made.problem)
        return Fail("--circuit-file " + Shown(value) + ": " + made.refusal.Words(QtWording()));
      asked = CircuitAsked{std::move(file.setting), false, {}};
    }
  }
  if (option != nullptr) {
    const GivenOption* other = ClassroomOutputAsked(arguments);
    if (other == nullptr) other = arguments.FirstOf({"--export-progress", "--export-answers"});
    if (other != nullptr)
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine", "%1 opens a window; it does not go with %2"),
          {option->text, other->text}));
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> CheckCircuitCommand(CommandLine& arguments, std::optional<CircuitAsked>& asked,
                                       const std::function<void()>& speak) {
  std::string failed;
  std::optional<int> status = CheckCircuit(arguments, asked, failed);
  // Checked without an application, which a good circuit does not wait for; a bad one is told
  // again in the interface's language, which needs one, before the program ends.
  if (status && speak && QCoreApplication::instance() == nullptr) {
    int qtArgc = 1;
    const QCoreApplication app(qtArgc, arguments.QtArgv());
    speak();
    failed.clear();
    status = CheckCircuit(arguments, asked, failed);
  }
  if (!failed.empty()) std::fprintf(stderr, "ohmira: %s\n", failed.c_str());
  return status;
}

bool OpenCircuitAsked(Forms& forms, const CircuitAsked& asked) {
  if (!asked.setting) return false;
  OwnSetting setting = *asked.setting;
  if (asked.drawn) {
    setting.level = forms.ChosenLevel();
    setting.seed = QRandomGenerator::global()->generate();
  }
  const OwnRefusal refusal = forms.OpenOwnCircuit(setting);
  if (refusal.kind == OwnRefusal::Kind::None) return true;
  std::fprintf(stderr, "ohmira: --circuit: %s\n", refusal.Words(QtWording()).c_str());
  return false;
}

}  // namespace ohmira
