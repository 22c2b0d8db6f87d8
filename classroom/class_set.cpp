// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "engine/marking.h"
#include "engine/own_circuit_code.h"
#include "engine/worked_solution.h"
#include "numtext/number_text.h"
#include "numtext/picture_format.h"
#include "numtext/quantity_text.h"
#include "shell/qt_wording.h"
#include "shell/shown_text.h"

namespace ohmira {
namespace {

// splitmix64: the n-th problem's seed from the set's seed.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Circuit ExerciseOf(ExerciseChoice choice, std::size_t index) {
  switch (choice) {
    case ExerciseChoice::Series:
      return Circuit::Series;
    case ExerciseChoice::Parallel:
      return Circuit::Parallel;
    case ExerciseChoice::SeriesParallel:
      return Circuit::SeriesParallel;
    case ExerciseChoice::Mixed:
      break;
  }
  constexpr Circuit kTurns[] = {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel};
  return kTurns[index % 3];
}

// What makes two problems of a set the same for a learner: the exercise and its given values.
using ProblemValues = std::pair<Circuit, std::array<double, 6>>;
ProblemValues ValuesOf(Circuit exercise, const Problem& problem) {
  return {exercise,
          {static_cast<double>(problem.SourceV), problem.R1, problem.R2, problem.R3, problem.R4,
           DrawsR5(exercise) ? static_cast<double>(problem.R5) : 0.0}};
}

// The printed edge of the marking's range: `edge` to four significant figures, moved inward one
// figure at a time until the marking takes the printed value as right.
double InwardEdge(double edge, double exact) {
  const double inward = edge < exact ? 1 : -1;
  double at = edge;
  for (int step = 0; step < 64; ++step) {
    const double printed = ReadLeadingNumber(TypeAsText(at));
    if (InBand(printed, exact)) return printed;
    at += inward * std::fabs(at) * 2e-4;
  }
  return exact;
}

}  // namespace

Paper DefaultPaper() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                            : Paper::A4;
}

std::optional<Paper> PaperFromKey(const QString& key) {
  if (key == QLatin1String("a4")) return Paper::A4;
  if (key == QLatin1String("letter")) return Paper::Letter;
  return std::nullopt;
}

QString PaperName(Paper paper) {
  return paper == Paper::Letter ? QStringLiteral("US Letter") : QStringLiteral("A4");
}

std::vector<ClassSetProblem> DrawClassSet(const ClassSetChoices& choices) {
  const std::size_t learners = choices.names.empty()
                                   ? static_cast<std::size_t>(std::max(choices.count, 0))
                                   : choices.names.size();
  if (!choices.circuits.empty()) {
    // Made once each: every learner works the same circuits.
    std::vector<std::shared_ptr<const OwnProblem>> made;
    for (const OwnSetting& setting : choices.circuits)
      if (OwnProblemResult result = MakeOwnProblem(setting); result.problem)
        made.push_back(std::make_shared<const OwnProblem>(std::move(*result.problem)));
    std::vector<ClassSetProblem> set;
    for (std::size_t learner = 0; learner < learners; ++learner)
      for (std::size_t i = 0; i < made.size(); ++i) {
        ClassSetProblem& item = set.emplace_back();
        item.own = made[i];
        if (!choices.names.empty()) item.name = choices.names[learner];
        item.part = static_cast<int>(i) + 1;
        item.parts = static_cast<int>(made.size());
      }
    return set;
  }
  const int parts = std::clamp(choices.perLearner, 1, kMaxPerLearner);
  const std::size_t count = learners * static_cast<std::size_t>(parts);
  std::vector<ClassSetProblem> set;
  set.reserve(count);
  std::set<ProblemValues> drawn;
  std::uint64_t state = Mix(choices.seed);
  for (std::size_t i = 0; i < count; ++i) {
    ClassSetProblem item;
    // A problem the set already holds is drawn again from the next seed: at Starter, with few
    // values to choose from, two learners of thirty would otherwise now and then share one.
    do {
      state = Mix(state);
      item.code = {ExerciseOf(choices.exercise, i), choices.level,
                   static_cast<std::uint32_t>(state >> 32)};
      DrawProblem(item.problem, item.code);
    } while (!drawn.insert(ValuesOf(item.code.exercise, item.problem)).second);
    const std::size_t learner = i / static_cast<std::size_t>(parts);
    if (!choices.names.empty()) item.name = choices.names[learner];
    item.part = static_cast<int>(i % static_cast<std::size_t>(parts)) + 1;
    item.parts = parts;
    set.push_back(std::move(item));
  }
  return set;
}

std::vector<KeyAnswer> AnswerKey(Circuit exercise, const Problem& problem,
                                 const NumberSettings& settings) {
  const WorkedSolution solution = BuildWorkedSolution(exercise, problem, {}, settings);
  const auto quantities = Quantities(exercise);
  std::vector<KeyAnswer> key(quantities.size());
  for (const WorkedStep& step : solution.steps) {
    if (step.markingIndex >= key.size()) continue;
    const QuantityInfo& info = quantities[step.markingIndex];
    KeyAnswer& answer = key[step.markingIndex];
    answer.symbol = std::string(info.symbol);
    answer.name = std::string(info.name);
    answer.title = QCoreApplication::translate("Quantities", answer.name.c_str());
    answer.unit = std::string(info.unit);
    answer.value = step.exact;
    answer.valueText = QuantityText(step.exact, info.unit, settings);
    answer.low = InwardEdge(step.exact * 0.97, step.exact);
    answer.high = InwardEdge(step.exact * 1.03, step.exact);
    answer.lowText = QuantityText(answer.low, info.unit, settings);
    answer.highText = QuantityText(answer.high, info.unit, settings);
  }
  return key;
}

// An own circuit's boxes are titled by the core's words, so that each language words them whole:
// "Spannung an R3".
std::vector<KeyAnswer> AnswerKey(const OwnProblem& problem, const NumberSettings& settings) {
  std::vector<KeyAnswer> key;
  for (const OwnBox& box : problem.boxes) {
    KeyAnswer& answer = key.emplace_back();
    answer.symbol = box.symbol;
    answer.name = box.name;
    answer.title = QString::fromStdString(OwnBoxName(problem, box.quantity, QtWording()));
    answer.unit = std::string(box.unit);
    answer.value = box.exact;
    answer.valueText = QuantityText(box.exact, box.unit, settings);
    answer.low = InwardEdge(box.exact * 0.97, box.exact);
    answer.high = InwardEdge(box.exact * 1.03, box.exact);
    answer.lowText = QuantityText(answer.low, box.unit, settings);
    answer.highText = QuantityText(answer.high, box.unit, settings);
  }
  return key;
}

std::vector<std::string> GivenValueLines(const OwnProblem& problem) {
  const NumberSettings plain{".", ""};
  std::vector<std::string> lines;
  for (const std::vector<OwnBox>* boxes : {&problem.given, &problem.shown})
    for (const OwnBox& box : *boxes)
      lines.push_back(ShownSymbol(box.symbol, QtWording()) + " = " +
                      QuantityText(box.exact, box.unit, plain));
  return lines;
}

std::string ClassSetCodeText(const ClassSetProblem& item) {
  return item.own ? CircuitCodeText(item.own->setting) : ProblemCodeText(item.code);
}

QString ClassSetCircuitName(const ClassSetProblem& item) {
  if (item.own) return QCoreApplication::translate("Circuits", "Own circuit");
  return QCoreApplication::translate("Circuits",
                                     std::string(CircuitName(item.code.exercise)).c_str());
}

QString ClassSetLevelTitle(const ClassSetProblem& item) {
  if (!item.own) return LevelTitle(item.code.level);
  if (item.own->setting.typed) return QCoreApplication::translate("Levels", "Values given");
  return LevelTitle(item.own->setting.level);
}

QString ClassSetName(const ClassSetChoices& choices) {
  return choices.circuits.empty() ? ExerciseChoiceName(choices.exercise)
                                  : QCoreApplication::translate("Circuits", "Own circuits");
}

std::vector<std::string> GivenValueLines(Circuit exercise, const Problem& problem) {
  // Whole numbers as the window rounds them, with no separator a quiz box would misread.
  const NumberSettings plain{".", ""};
  const auto ohms = [&plain](const char* name, auto value) {
    return std::string(name) + " = " + FormatByPicture(value, "0", plain) + " \xCE\xA9";
  };
  std::vector<std::string> lines = {
      QCoreApplication::translate("Worksheet", "%1 = %2 V, the battery")
          .arg(QString::fromStdString(ShownSymbol("Vs", QtWording())),
               QString::fromStdString(FormatByPicture(problem.SourceV, "0", plain)))
          .toStdString(),
      ohms("R1", problem.R1), ohms("R2", problem.R2), ohms("R3", problem.R3),
      ohms("R4", problem.R4)};
  if (DrawsR5(exercise)) lines.push_back(ohms("R5", problem.R5));
  return lines;
}

std::string SourceLabelNote(Circuit exercise) {
  for (const QuantityInfo& quantity : Quantities(exercise)) {
    if (quantity.symbol == "V1") {
      // The worksheet's own sentence, in the file's language.
      return QCoreApplication::translate("Worksheet",
                                         "The picture marks the battery V1; in the answers V1 is "
                                         "the %1.")
          .arg(QCoreApplication::translate("Quantities", std::string(quantity.name).c_str()))
          .toStdString();
    }
  }
  return {};
}

std::vector<std::string> IntermediateLines(Circuit exercise, const Problem& problem,
                                           const NumberSettings& settings) {
  std::vector<std::string> lines;
  const auto quantities = Quantities(exercise);
  for (const WorkedStep& step : BuildWorkedSolution(exercise, problem, {}, settings).steps) {
    for (const SubResult& sub : step.subResults) {
      const bool box =
          std::any_of(quantities.begin(), quantities.end(),
                      [&sub](const QuantityInfo& q) { return q.symbol == sub.symbol; });
      if (!box) lines.push_back(sub.formula);
    }
  }
  return lines;
}

bool ReadNamesFileNative(const QByteArray& nativePath, std::vector<QString>& names,
                         QString& error) {
  constexpr qint64 kMaxNamesFile = 1024 * 1024;
  constexpr qsizetype kMaxName = 80;  // characters, however many bytes or UTF-16 units
  const QString path = ShownText(nativePath, 200);
  const auto fail = [&error](const QString& why) {
    error = why;
    return false;
  };
  names.clear();
  // By the path's own bytes, so that a name that is no UTF-8 is still the file named.
  const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  const int why = errno;
  if (fd < 0)
    return fail(
        why == ENOENT
            ? QCoreApplication::translate("CommandLine", "the names file %1 does not exist")
                  .arg(path)
            : QCoreApplication::translate("CommandLine", "the names file %1 cannot be read: %2")
                  .arg(path, QString::fromLocal8Bit(std::strerror(why))));
  QFile file;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return fail(
        QCoreApplication::translate("CommandLine", "the names file %1 is not a file").arg(path));
  }
  if (info.st_size > kMaxNamesFile)
    return fail(QCoreApplication::translate("CommandLine",
                                            "the names file %1 is too large for a class list")
                    .arg(path));
  const QByteArray bytes = file.read(kMaxNamesFile + 1);
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  if (utf8.hasError() || bytes.contains('\0'))
    return fail(QCoreApplication::translate("CommandLine", "the names file %1 is not text in UTF-8")
                    .arg(path));
  // CR, LF and CRLF all end a line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  int lineNumber = 0;
  for (QString line : text.split(QLatin1Char('\n'))) {
    ++lineNumber;
    line = line.trimmed();
    if (line.isEmpty()) continue;
    if (line.toUcs4().size() > kMaxName)
      return fail(QCoreApplication::translate("CommandLine", "line %1 of %2 is too long for a name")
                      .arg(lineNumber)
                      .arg(path));
    names.push_back(line);
  }
  if (names.empty())
    return fail(
        QCoreApplication::translate("CommandLine", "the names file %1 holds no names").arg(path));
  if (names.size() > static_cast<std::size_t>(kMaxClassSet)) {
    return fail(QCoreApplication::translate(
                    "CommandLine", "the names file %1 holds %2 names; a class set has at most %3")
                    .arg(path)
                    .arg(names.size())
                    .arg(kMaxClassSet));
  }
  return true;
}

bool ReadNamesFile(const QString& path, std::vector<QString>& names, QString& error) {
  return ReadNamesFileNative(QFile::encodeName(path), names, error);
}

std::optional<ExerciseChoice> ExerciseChoiceFromKey(const QString& key) {
  if (key == QLatin1String("series")) return ExerciseChoice::Series;
  if (key == QLatin1String("parallel")) return ExerciseChoice::Parallel;
  if (key == QLatin1String("series-parallel")) return ExerciseChoice::SeriesParallel;
  if (key == QLatin1String("mixed")) return ExerciseChoice::Mixed;
  return std::nullopt;
}

QString ExerciseChoiceName(ExerciseChoice choice) {
  switch (choice) {
    case ExerciseChoice::Series:
      return QCoreApplication::translate("Circuits", "Series circuit");
    case ExerciseChoice::Parallel:
      return QCoreApplication::translate("Circuits", "Parallel circuit");
    case ExerciseChoice::SeriesParallel:
      return QCoreApplication::translate("Circuits", "Series-parallel circuit");
    case ExerciseChoice::Mixed:
      break;
  }
  return QCoreApplication::translate("Circuits", "Mixed circuits");
}

QString LevelTitle(Level level) {
  // The level's name in the interface's language; the kept and typed names stay English.
  return QCoreApplication::translate("Levels", std::string(LevelName(level)).c_str());
}

}  // namespace ohmira
