// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/classroom_commands.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "app/assignment_commands.h"
#include "app/command_line.h"
#include "app/command_words.h"
#include "app/program_names.h"
#include "classroom/chosen_file.h"
#include "classroom/class_report.h"
#include "classroom/moodle_quiz.h"
#include "classroom/worksheet_pdf.h"
#include "engine/own_circuit_code.h"
#include "exercises/exercise_description.h"
#include "exercises/own_schematic.h"
#include "history/progress_store.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/qt_wording.h"
#include "shell/shown_text.h"
#include "shell/system_number_settings.h"
#include "shell/twips.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

// A given value's box as the window draws one: a grey frame on white, the text at its left.
void PaintValueBox(QPainter& painter, const QRect& box, const QString& text) {
  // Pen and brush are left changed, so callers save the painter before and restore it after.
  painter.setPen(QPen(Qt::gray, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setPen(Qt::black);
  // The text keeps 3 pixels from the left edge and 1 from the right: in a box 50 wide it gets 46.
  painter.drawText(box.adjusted(3, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

// An own circuit's schematic laid out at the painter's font, in a frame as a picture box has.
QSize PaintOwnPicture(QPainter& painter, const OwnProblem& problem,
                      const NumberSettings& settings) {
  QFont font = Narrowed(DialogFont(), kNarrowStretch);
  font.setPixelSize(11);
  const QFontMetrics metrics(font);
  // Holds a reference to `metrics`, so it must not be used after this function returns. Measuring
  // with the very font set on the painter below makes the layout fit the text as painted.
  const TextWidth width = [&metrics](std::string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  const OwnDrawing drawing = LayOutOwnCircuit(problem, width, width);
  constexpr int kBorder = 2;
  // The frame lies outside the drawing: a drawing of 200 by 100 gives a picture of 204 by 104.
  const QSize size(drawing.width + 2 * kBorder, drawing.height + 2 * kBorder);
  painter.save();
  painter.setPen(QPen(Qt::black, kBorder));
  painter.setBrush(Qt::white);
  // A pen 2 wide is centred on its line, so a rectangle set in by 1 on each side puts the stroke
  // exactly on the outer 2 pixels and nothing beyond the picture's size.
  painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
  painter.setFont(font);
  painter.translate(kBorder, kBorder);
  PaintSchematic(painter, drawing.View());
  // Set again so that the text in the boxes does not depend on the font PaintSchematic leaves
  // behind.
  painter.setFont(font);
  // Boxes and given values belong together by index; the shorter of the two lists ends the loop.
  for (std::size_t i = 0; i < drawing.valueBoxes.size() && i < problem.given.size(); ++i) {
    const OwnDrawing::ValueBox& box = drawing.valueBoxes[i];
    PaintValueBox(
        painter, QRect(box.left, box.top, box.width, box.height),
        QString::fromStdString(OwnValueBoxText(problem, problem.given[i], settings, QtWording())));
  }
  // Undoes the shift by the border too, so the returned size, frame included, counts from the
  // caller's own origin.
  painter.restore();
  return size;
}

// Draws at the painter's origin and returns the size taken up. Own circuits are laid out from the
// circuit itself, the other exercises from the same control table that describes their window.
QSize PaintPicture(QPainter& painter, const ClassSetProblem& item, const NumberSettings& settings) {
  if (item.own) return PaintOwnPicture(painter, *item.own, settings);
  const Problem& problem = item.problem;
  const ExerciseDescription& description = ExerciseDescriptionOf(item.code.exercise);
  const ControlRow* picture = nullptr;
  // No break: if a description held several picture boxes, the last would be taken.
  for (const ControlRow& row : description.controls)
    if (row.kind == ControlKind::PictureBox) picture = &row;
  // Without a picture box nothing has been painted yet, and the default QSize returned is an
  // invalid one.
  if (picture == nullptr) return {};
  const QRect frame = TwipsRect(picture->left, picture->top, picture->width, picture->height);
  constexpr int kBorder = 2;  // the picture box's sunken frame
  painter.save();
  painter.setPen(QPen(Qt::black, kBorder));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(1, 1, frame.width() - 2, frame.height() - 2));
  QFont font = Narrowed(DialogFont(), kNarrowStretch);
  font.setPixelSize(11);
  painter.setFont(font);
  // A second save, so that the clip and the shift hold for the schematic alone. The value boxes
  // below are placed from the frame's corner and may lie outside the clip.
  painter.save();
  painter.translate(kBorder, kBorder);
  painter.setClipRect(QRect(0, 0, frame.width() - 2 * kBorder, frame.height() - 2 * kBorder));
  PaintSchematic(painter, description.schematic);
  painter.restore();
  // The given values in boxes where the window has its given-value boxes.
  for (const GivenValueBox& given : description.givenValues) {
    for (const ControlRow& row : description.controls) {
      if (std::string_view(row.name) != given.name) continue;
      QRect box = TwipsRect(row.left, row.top, row.width, row.height);
      // Rows inside the picture count from its inner corner and need only the border added: (10,
      // 10) becomes (12, 12). Other rows count from the window, so the frame's corner is taken
      // off: with the frame at (100, 50), a row at (130, 80) lands at (30, 30).
      box.translate(row.placement == Placement::InsidePicture ? QPoint(kBorder, kBorder)
                                                              : -frame.topLeft());
      PaintValueBox(painter, box,
                    QString::fromStdString(GivenText(problem, given.field, settings)));
    }
  }
  painter.restore();
  return frame.size();
}

// Returns false, so Parse can report and stop in one return. Functions that return a status write
// "return Fail(error), 2", where the comma operator drops the false and gives the number.
bool Fail(const QString& line) {
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
  return false;
}

// A value from the command line as it may be shown back: escaped and cut short.
QString Shown(std::string_view text) {
  return ShownText(QByteArray(text.data(), static_cast<qsizetype>(text.size())), 60);
}

// Takes the full range of 64 bits: 18446744073709551615 is read, one more fails. Signs, blanks and
// trailing characters fail as well, and callers add their own bounds.
bool ReadWhole(std::string_view text, std::uint64_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && !text.empty();
}

// Letter case is folded in ASCII only: "Starter" and "STARTER" are the level, "ſtarter" is not.
bool SameKeyword(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // The sizes are compared first, because std::equal with three iterators would otherwise read
  // past the end of a shorter `b`.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// None means that no file is to be written and the program goes on to a window.
enum class Output { None, Worksheet, Moodle, Report };

// A circuit given to --exercise: true when it is one, false (told on standard error) when it is
// one with a mistake, none when the text is neither.
// A circuit file read is kept in `files`: the command's output must never be one of them.
std::optional<bool> ReadCircuitAsked(std::string_view text, std::vector<OwnSetting>& circuits,
                                     std::vector<QByteArray>& files) {
  const CircuitOption circuit = ReadCircuitOption("--exercise", text);
  if (!circuit.named) return std::nullopt;
  // The false from Fail becomes an optional that holds false, which Parse keeps apart from the
  // empty one above: this mistake has been told already, the other has not.
  if (!circuit.setting) return Fail(QString::fromStdString(circuit.error));
  circuits.push_back(*circuit.setting);
  if (!circuit.file.isEmpty()) files.push_back(circuit.file);
  return true;
}

// The options that write a file and end; only one of them goes in one command.
struct OutputOption {
  std::string_view name;
  Output output;
};
// Parse finds the output by name in this table, but the same three names are also listed in its
// own FirstOf call and in ClassroomOutputAsked. A new output has to be added in all three places.
constexpr OutputOption kOutputs[] = {
    {"--worksheet", Output::Worksheet},
    {"--moodle-xml", Output::Moodle},
    {"--class-report", Output::Report},
};

// Filled by Parse, then completed by RunClassroomCommand and handed to WriteOutput. Its string
// views point into the text of the arguments, which must therefore outlive it.
struct Command {
  Output output = Output::None;
  std::string_view outputOption;
  QByteArray target;
  std::vector<QByteArray> inputs;        // the class report's files
  std::vector<QByteArray> circuitFiles;  // the circuit files --exercise read
  std::optional<std::string_view> problem;
  ClassSetChoices choices;
  // Kept apart from the seed itself, since zero is a seed that may be asked for.
  bool seedGiven = false;
  // The names of the choice options seen, in order. The combination checks at the end of Parse
  // work from this list, because the values in `choices` do not tell a default from a given one.
  std::vector<std::string_view> choicesGiven;
  QByteArray namesFile;
  bool assignmentGiven = false;  // its problems in place of a drawn class set
  // Empty after Parse; RunClassroomCommand fills it in through AssignmentAsked.
  std::optional<Assignment> assignment;
};

QByteArray Bytes(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads every classroom option; false, with the line on standard error, at the first bad one.
bool Parse(const CommandLine& arguments, Command& command) {
  bool countGiven = false;
  bool paperGiven = false;
  bool exerciseGiven = false;
  command.choices.paper = DefaultPaper();
  // Found before the loop, because an option may stand ahead of the output it belongs to and has
  // to be judged with that in mind.
  const bool writes =
      arguments.FirstOf({"--worksheet", "--moodle-xml", "--class-report"}) != nullptr;
  for (const GivenOption& given : arguments.Given()) {
    // Qt's own options say nothing to a file; they do no harm either.
    if (given.row != nullptr && (given.row->use & kQtOption) != 0) {
      if (writes && given.Missing()) return Fail(QString::fromStdString(given.NeedsLine()));
      continue;
    }
    if (given.row == nullptr || (given.row->use & (kClassroomOption | kAnyCommand)) == 0) {
      if (!writes) continue;  // the window program's, told there
      return Fail(
          CommandText(QT_TRANSLATE_NOOP("CommandLine",
                                        "%1 is not an option of a worksheet, quiz or report; "
                                        "see ohmira --help"))
              .arg(Shown(given.text)));
    }
    // What is left after this are classroom options only; an option good for any command has
    // nothing to set here.
    if ((given.row->use & kClassroomOption) == 0) continue;
    const std::string_view option = given.row->name;
    const auto output = std::find_if(std::begin(kOutputs), std::end(kOutputs),
                                     [&](const OutputOption& each) { return each.name == option; });
    // Noted before the value is looked at, so a choice counts as given whatever it was set to.
    if ((given.row->use & kChoiceOption) != 0) command.choicesGiven.push_back(option);
    // command.output is set only further down, so this catches the second output option, even the
    // same one repeated.
    if (output != std::end(kOutputs) && command.output != Output::None)
      return Fail(CommandText(QT_TRANSLATE_NOOP(
          "CommandLine", "give only one of --worksheet, --moodle-xml and --class-report")));
    if (given.Missing()) return Fail(QString::fromStdString(given.NeedsLine()));
    // An option such as --no-answers needs no value and gets an empty text, which its branch does
    // not look at.
    const std::string_view text = given.value.value_or(std::string_view());
    if (output != std::end(kOutputs)) {
      command.output = output->output;
      command.outputOption = output->name;
      command.target = Bytes(text);
      for (const std::string_view file : given.files) command.inputs.push_back(Bytes(file));
    } else if (option == "--assignment") {
      command.assignmentGiven = true;  // read whole by AssignmentAsked
    } else if (option == "--problem") {
      command.problem = text;
    } else if (option == "--exercise") {
      // A later keyword replaces an earlier one, while circuits are collected in the order given;
      // mixing the two is refused after the loop.
      if (const auto exercise = ExerciseChoiceFromKey(Shown(text))) {
        command.choices.exercise = *exercise;
        exerciseGiven = true;
      } else if (const std::optional<bool> read =
                     ReadCircuitAsked(text, command.choices.circuits, command.circuitFiles);
                 !read) {
        return Fail(CommandText(QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "--exercise takes series, parallel, series-parallel or mixed, "
                                    "not \"%1\""))
                        .arg(Shown(text)));
      } else if (!*read) {
        return false;
      }
    } else if (option == "--count") {
      std::uint64_t count = 0;
      // Checked as a 64-bit number, so that narrowing to int below cannot change it.
      if (!ReadWhole(text, count) || count < 1 || count > kMaxClassSet)
        return Fail(
            CommandText(QT_TRANSLATE_NOOP("CommandLine",
                                          "--count takes a whole number from 1 to %1, not \"%2\""))
                .arg(kMaxClassSet)
                .arg(Shown(text)));
      command.choices.count = static_cast<int>(count);
      countGiven = true;
    } else if (option == "--seed") {
      // Read straight into the choices with no upper bound, as any 64-bit number is a seed.
      if (!ReadWhole(text, command.choices.seed))
        return Fail(CommandText(QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "--seed takes a whole number from 0 to 18446744073709551615, "
                                    "not \"%1\""))
                        .arg(Shown(text)));
      command.seedGiven = true;
    } else if (option == "--level") {
      // The level's name as the menus write it, in any letter case.
      std::optional<Level> level;
      for (const Level each : Levels())
        if (SameKeyword(LevelName(each), text)) level = each;
      // The level starts out empty for each --level, so a bad one is told even after a good one.
      if (!level)
        return Fail(CommandText(QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "--level takes classic, starter, standard or advanced, not "
                                    "\"%1\""))
                        .arg(Shown(text)));
      command.choices.level = *level;
    } else if (option == "--names") {
      command.namesFile = Bytes(text);
    } else if (option == "--no-answers") {
      command.choices.answers = false;
    } else if (option == "--paper") {
      const auto paper = PaperFromKey(Shown(text));
      if (!paper)
        return Fail(
            CommandText(QT_TRANSLATE_NOOP("CommandLine", "--paper takes a4 or letter, not \"%1\""))
                .arg(Shown(text)));
      command.choices.paper = *paper;
      // Needed since a paper is set from the start: only this tells that --paper was typed.
      paperGiven = true;
    } else if (option == "--per-learner") {
      std::uint64_t parts = 0;
      if (!ReadWhole(text, parts) || parts < 1 || parts > kMaxPerLearner)
        return Fail(CommandText(QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "--per-learner takes a whole number from 1 to %1, not \"%2\""))
                        .arg(kMaxPerLearner)
                        .arg(Shown(text)));
      command.choices.perLearner = static_cast<int>(parts);
    }
  }
  // From here on the options are judged together, which has to wait until all were read, as they
  // may come in any order.
  if (!command.choices.circuits.empty()) {
    if (exerciseGiven)
      return Fail(
          CommandText(QT_TRANSLATE_NOOP("CommandLine",
                                        "--exercise takes circuits or one of series, parallel, "
                                        "series-parallel and mixed, not both")));
    // A circuit holds its own level, seed and values; each learner's sheet holds every circuit.
    for (const std::string_view other : {"--seed", "--level", "--per-learner"})
      if (std::find(command.choicesGiven.begin(), command.choicesGiven.end(), other) !=
          command.choicesGiven.end())
        return Fail(CommandText(QT_TRANSLATE_NOOP(
                                    "CommandLine",
                                    "%1 does not go with a circuit given to --exercise, which "
                                    "holds its own level and values"))
                        .arg(Shown(other)));
    // The circuits all go on each learner's sheet, so they are held to the limit of --per-learner.
    if (command.choices.circuits.size() > static_cast<std::size_t>(kMaxPerLearner))
      return Fail(
          CommandText(QT_TRANSLATE_NOOP("CommandLine", "--exercise takes at most %1 circuits"))
              .arg(kMaxPerLearner));
  }
  // An assignment with no output option passes here: it opens in a window instead.
  if (command.assignmentGiven &&
      (!command.choicesGiven.empty() || command.output == Output::Report))
    return Fail(CommandText(
        QT_TRANSLATE_NOOP("CommandLine",
                          "--assignment gives the problems itself: it goes with --worksheet "
                          "or --moodle-xml alone, without --exercise, --count, --seed, "
                          "--level, --names, --per-learner or --no-answers")));
  // Without this a forgotten --worksheet would open a window and the choices would be lost without
  // a word.
  if (!command.choicesGiven.empty() && command.output == Output::None)
    return Fail(CommandText(
        QT_TRANSLATE_NOOP("CommandLine",
                          "--exercise, --count, --seed, --level, --names, --per-learner and "
                          "--no-answers go with --worksheet or --moodle-xml")));
  if (command.output == Output::Report && !command.choicesGiven.empty())
    return Fail(CommandText(QT_TRANSLATE_NOOP(
                                "CommandLine",
                                "%1 does not go with --class-report, which reads the learners' "
                                "files as they are"))
                    .arg(Shown(command.choicesGiven.front())));
  // A quiz is its answers: Moodle marks every box by them.
  if (!command.choices.answers && command.output == Output::Moodle)
    return Fail(CommandText(
        QT_TRANSLATE_NOOP("CommandLine",
                          "--no-answers goes with --worksheet; a quiz file needs its answers "
                          "to mark the boxes")));
  if (paperGiven && command.output != Output::Worksheet)
    return Fail(CommandText(QT_TRANSLATE_NOOP("CommandLine", "--paper goes with --worksheet")));
  if (command.output == Output::Report && command.inputs.empty())
    return Fail(CommandText(QT_TRANSLATE_NOOP(
        "CommandLine", "--class-report needs the learners' CSV files after its output")));
  // The number of names settles the number of sheets, so a count beside it could contradict it.
  if (!command.namesFile.isEmpty() && countGiven)
    return Fail(CommandText(QT_TRANSLATE_NOOP(
        "CommandLine", "--names gives one problem to each learner; leave out --count")));
  return true;
}

// `error` is written only when the code is bad; on success it stays as the caller left it.
std::optional<ProblemCode> CodeFrom(std::string_view text, QString& error) {
  const ProblemCodeReading reading = ReadProblemCode(text);
  if (!reading.code) error = QString::fromStdString(reading.error);
  return reading.code;
}

// The progress history's files, which no output may replace.
std::vector<QByteArray> HistoryFiles() {
  // The names are set before the path is asked for, because this runs before RunClassroomCommand
  // makes the application and sets them there.
  SetProgramNames();
  const QByteArray history = ProgressStore::DefaultNativePath();
  // With no path for the history there is nothing to keep an output away from, so the empty list
  // is no mistake.
  if (history.isEmpty()) return {};
  return {history, history + "-wal", history + "-shm", history + "-journal"};
}

// The bytes are made in full before the target is touched, so a class file that cannot be read
// leaves no half-written output. Gives 0 when written, 1 when writing failed and 2 when the
// learners' files were at fault.
int WriteOutput(const Command& command) {
  QString error;
  const NumberSettings settings = SystemNumberSettings();
  QByteArray bytes;
  if (command.output == Output::Report) {
    ClassResults results;
    if (!ReadClassResults(command.inputs, results, error)) return Fail(error), 2;
    const ClassSummary summary = SummariseClass(results);
    // The ending alone picks the format, in any letter case: "Class.CSV" gives a table, and every
    // other name, standard output's included, gives a PDF.
    bytes = command.target.toLower().endsWith(".csv") ? ClassReportCsv(summary)
                                                      : ClassReportPdf(summary);
  } else {
    // A copy, since the seed, count and names may change below and the command itself is not to be
    // altered.
    ClassSetChoices choices = command.choices;
    // The clock gives 32 bits at a time, so two of its seeds fill the upper and lower halves: 1
    // and 2 would give 4294967298. The first is widened before the shift, which would otherwise
    // push it out.
    if (!command.seedGiven)
      choices.seed = (std::uint64_t{ClockRandomSource().Seed()} << 32) | ClockRandomSource().Seed();
    // A quiz asks each circuit once: every learner who takes it gets the same questions.
    if (command.output == Output::Moodle && !choices.circuits.empty()) {
      choices.count = 1;
      choices.names.clear();
    }
    // Must come before the files are made: for an assignment this call also puts its exercises,
    // level and count into `choices`, which the sheets print.
    const std::vector<ClassSetProblem> problems =
        command.assignment ? AssignmentClassSet(*command.assignment, choices)
                           : DrawClassSet(choices);
    bytes = command.output == Output::Worksheet
                ? WorksheetPdf(problems, choices, ProblemPicturePainter(), settings)
                : MoodleQuizXml(problems, choices, ProblemPicturePainter());
  }
  // A file that cannot be written is no bad use: the command was right, the disk said no.
  if (!WriteChosenFileNative(command.target, bytes, error)) return Fail(error), 1;
  return 0;
}

}  // namespace

// Hands out the one painter that worksheets and quizzes share, so both show a problem with the
// same picture.
PaintProblemPicture ProblemPicturePainter() { return PaintPicture; }

// The result has three states: `named` false when the text is no circuit at all, `named` with an
// `error` when it is a bad one, and `setting` filled when it can be used. Callers check them in
// that order.
CircuitOption ReadCircuitOption(std::string_view option, std::string_view text) {
  CircuitOption circuit;
  const QByteArray path(text.data(), static_cast<qsizetype>(text.size()));
  struct stat status {};
  // lstat does not follow links, so even a link that leads nowhere counts as a file. A name ending
  // in .ohmira counts without existing, so that a mistyped file name is told as a file that cannot
  // be read and not as an unknown keyword.
  const bool file = ::lstat(path.constData(), &status) == 0 ||
                    QFile::decodeName(path).endsWith(QStringLiteral(".ohmira"));
  const std::size_t first = text.find_first_not_of(' ');
  // Only the first character after blanks is looked at; whether the rest is a code is for
  // ReadCircuitCode to say. An existing file whose name starts with C is read as a file, as `file`
  // is asked first below.
  const bool code = first != std::string_view::npos && (text[first] == 'C' || text[first] == 'c');
  circuit.named = file || code;
  if (!circuit.named) return circuit;
  if (file) circuit.file = path;
  const OwnSettingReading reading =
      file ? LoadCircuitFile(std::string(text), QtWording()) : ReadCircuitCode(text, QtWording());
  // Gives lines of the form "--exercise lamp.ohmira: reason", with the typed text and the reason
  // escaped and cut short, the reason at 200.
  const auto said = [&](const std::string& why) {
    return QStringLiteral("%1 %2: %3")
        .arg(Shown(option), Shown(text), ShownText(QString::fromStdString(why), 200))
        .toStdString();
  };
  if (!reading.setting) {
    circuit.error = said(reading.error);
    return circuit;
  }
  // Made only to see that the setting gives a problem; the problem itself is dropped and the
  // setting returned.
  const OwnProblemResult made = MakeOwnProblem(*reading.setting);
  if (!made.problem) {
    circuit.error = said(made.refusal.Words(QtWording()));
    return circuit;
  }
  circuit.setting = reading.setting;
  return circuit;
}

// Options that write a file are looked for before those that only open a window, so with both
// given the former is named in the caller's message.
const GivenOption* ClassroomOutputAsked(const CommandLine& arguments) {
  if (const GivenOption* output =
          arguments.FirstOf({"--worksheet", "--moodle-xml", "--class-report"}))
    return output;
  // The commands that open a window or write a file of their own.
  return arguments.FirstOf({"--problem", "--assignment", "--hand-in", "--assignment-code"});
}

// Checks run from cheap to costly: the options, then the codes, then the target, and only then the
// application with its fonts. Gives nullopt when nothing is to be written, and the window program
// goes on.
std::optional<int> RunClassroomCommand(CommandLine& arguments, const std::function<void()>& speak) {
  Command command;
  if (!Parse(arguments, command)) return 2;
  if (command.assignmentGiven) {
    QString error;
    command.assignment = AssignmentAsked(arguments, error);
    // Done even when a window is to open, so that a bad code ends the program with a line and not
    // with some other window.
    if (!command.assignment) return Fail(error), 2;
    if (command.problem)
      return Fail(CommandText(
                 QT_TRANSLATE_NOOP("CommandLine", "give --problem or --assignment, not both"))),
             2;
  }
  if (command.problem) {
    QString error;
    // Only checked here and not kept: ShowFirstWindow reads the code again when it opens the
    // problem.
    if (!CodeFrom(*command.problem, error)) {
      Fail(QStringLiteral("--problem %1: %2").arg(Shown(*command.problem), ShownText(error, 200)));
      return 2;
    }
    if (command.output != Output::None)
      return Fail(CommandText(QT_TRANSLATE_NOOP(
                 "CommandLine", "--problem opens a window; it does not go with a file to write"))),
             2;
  }
  if (command.output == Output::None) return std::nullopt;
  // Checked before any work, so a wrong folder is told at once.
  QString error;
  if (!CanWriteChosenFileNative(command.target, error)) return Fail(error), 2;
  // Gathers every file this command reads, whether results, circuits or names, so that the output
  // cannot be written over one of them.
  std::vector<QByteArray> inputs = command.inputs;
  inputs.insert(inputs.end(), command.circuitFiles.begin(), command.circuitFiles.end());
  if (!command.namesFile.isEmpty()) inputs.push_back(command.namesFile);
  if (RefusedOutput(command.target, inputs, HistoryFiles(), true, error)) return Fail(error), 2;
  // Painting needs fonts, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A count of 1 shows Qt the program's name and none of the options. QGuiApplication keeps a
  // reference to this variable, so it has to live as long as `app`.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, arguments.QtArgv());
  SetProgramNames();
  // After the application, which it needs, and before the names file is read and the output made,
  // so that both use the interface's language.
  speak();
  // Read once the language is installed, so that what is wrong with it is told in that language.
  if (!command.namesFile.isEmpty() &&
      !ReadNamesFileNative(command.namesFile, command.choices.names, error))
    return Fail(error), 2;
  return WriteOutput(command);
}

// An assignment comes before a problem, and the introduction is shown when neither gives something
// to open.
void ShowFirstWindow(Forms& forms, const CommandLine& arguments) {
  // A bad assignment code is not told from here; the search simply goes on to --problem.
  QString unused;
  if (const auto assignment = AssignmentAsked(arguments, unused)) {
    forms.OpenAssignment(*assignment);
    return;
  }
  for (const GivenOption& given : arguments.Given()) {
    if (!given.Is("--problem") || !given.value) continue;
    QString error;
    // A code that cannot be read is passed over, so a later --problem still gets its turn.
    if (const auto code = CodeFrom(*given.value, error)) {
      forms.OpenProblem(*code);
      return;
    }
  }
  forms.Show(QString::fromLatin1(window_names::kOhmiraIntro));
}

// The CommandLine made here lasts until the call has returned, which is as long as the other
// overload uses it.
void ShowFirstWindow(Forms& forms, int argc, char** argv) {
  ShowFirstWindow(forms, CommandLine(argc, argv));
}

}  // namespace ohmira
