// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/assignment_commands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <charconv>
#include <cstdio>
#include <string_view>

#include <sys/stat.h>

#include "app/classroom_commands.h"
#include "app/command_line.h"
#include "app/command_words.h"
#include "app/program_names.h"
#include "classroom/hand_in_writer.h"
#include "engine/assignment_progress.h"
#include "engine/levels.h"
#include "engine/own_circuit_code.h"
#include "history/history_recorder.h"
#include "history/progress_store.h"
#include "shell/export_file.h"
#include "shell/kept_file.h"

namespace ohmira {
namespace {

// Gives back the status it was handed, so a caller can report and end in one return. The default 2
// marks a command that was wrong; callers pass 1 when the command was right but the history could
// not be found or opened.
int Fail(const std::string& line, int status = 2) {
  std::fprintf(stderr, "ohmira: %s\n", line.c_str());
  return status;
}

// A value from the command line as it may be shown: control characters escaped, cut short.
std::string Shown(std::string_view text) {
  // The limit of 60 counts the bytes of the text as given, before escaping, so a text full of
  // control characters comes out longer: each of them grows to four characters.
  std::string shown;
  for (const char c : text.substr(0, 60)) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
    // negative there and pass for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[8];
      // The byte 0x1B becomes the four characters \x1B, which fit the buffer of eight with their
      // terminating zero.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
      shown += escaped;
    } else {
      shown += c;
    }
  }
  if (text.size() > 60) shown += "...";
  return shown;
}

// ASCII letters folded only, so that no other letter passes for one of a keyword's.
std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The whole text has to be one decimal number. As the value is unsigned, "-1", "+1" and " 1" all
// fail, and so does a number too large for 64 bits. "12x" fails because reading stops before the
// end, though `value` then already holds 12: callers must use it only after true.
bool ReadWhole(std::string_view text, std::uint64_t& value) {
  const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && at == text.data() + text.size() && !text.empty();
}

// Works in two passes: the loop reads each option by itself, and what may go together is judged
// after it, since options come in any order. The code is then made either from own circuits or
// from exercise, level and count. Only the code goes to standard output; mistakes go to standard
// error, so the output can be piped.
int PrintAssignmentCode(const CommandLine& arguments) {
  std::optional<AssignmentExercises> exercises;
  Level level = Level::Classic;
  bool levelGiven = false;
  std::optional<int> count;
  std::optional<std::uint32_t> seed;
  std::vector<OwnSetting> circuits;
  for (const GivenOption& given : arguments.Given()) {
    // An exact comparison, not a bit test: an option is passed over here only when its use is
    // kAnyCommand and nothing more.
    if (given.Is("--assignment-code") || (given.row != nullptr && given.row->use == kAnyCommand))
      continue;
    if (given.row == nullptr || (given.row->use & kCodeOption) == 0)
      return Fail(CommandWords(QT_TRANSLATE_NOOP("CommandLine",
                                                 "%1 does not go with --assignment-code, which "
                                                 "takes --exercise, --level, --count and --seed"),
                               {Shown(given.text)}));
    // Has to come before the value is taken out on the next line, which needs one to be there.
    if (given.Missing()) return Fail(given.NeedsLine());
    const std::string_view value = *given.value;
    if (given.Is("--exercise")) {
      // The keywords are tried before circuits, so a file that happens to be named "mixed" is not
      // read here. A later keyword replaces an earlier one, while circuits add up.
      if (const auto key = AssignmentExercisesFromKey(AsciiLower(value))) {
        exercises = key;
        continue;
      }
      // Own circuits, one --exercise each, are the assignment's problems in that order.
      const CircuitOption circuit = ReadCircuitOption(given.text, value);
      if (!circuit.named)
        return Fail(CommandWords(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--exercise takes series, parallel, series-parallel or mixed, "
                              "not \"%1\""),
            {Shown(value)}));
      // By now the text was recognised as a circuit, so its own mistake is told instead of the
      // list of keywords.
      if (!circuit.setting) return Fail(circuit.error);
      circuits.push_back(*circuit.setting);
    } else if (given.Is("--level")) {
      // Cleared for each --level, so that a good one does not cover for a bad one after it:
      // "--level starter --level foo" ends with the line about foo.
      levelGiven = false;
      for (const Level each : Levels())
        if (AsciiLower(LevelName(each)) == AsciiLower(value)) {
          level = each;
          levelGiven = true;
        }
      if (!levelGiven)
        return Fail(CommandWords(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--level takes classic, starter, standard or advanced, not \"%1\""),
            {Shown(value)}));
    } else if (given.Is("--count")) {
      std::uint64_t number = 0;
      // The bounds are checked on the 64-bit number, before it is narrowed to int below; a huge
      // count cannot wrap round into the permitted range.
      if (!ReadWhole(value, number) || number < 1 || number > kMostAssignmentProblems)
        return Fail(CommandWords(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--count takes a whole number from 1 to %1 for an assignment, "
                              "not \"%2\""),
            {std::to_string(kMostAssignmentProblems), Shown(value)}));
      count = static_cast<int>(number);
    } else {
      std::uint64_t number = 0;
      // No lower bound is needed: zero is a seed like any other, which is why `seed` is an
      // optional and not a number with a special value.
      if (!ReadWhole(value, number) || number > kLargestAssignmentSeed)
        return Fail(CommandWords(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--seed takes a whole number from 0 to %1 for an assignment, "
                              "not \"%2\""),
            {std::to_string(kLargestAssignmentSeed), Shown(value)}));
      seed = static_cast<std::uint32_t>(number);
    }
  }
  if (!circuits.empty()) {
    // Circuits bring their own level and values, so even one of the other choices beside them is
    // refused rather than dropped without a word.
    if (exercises || levelGiven || count || seed)
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine",
                            "--assignment-code takes circuits for --exercise, or one of series, "
                            "parallel, series-parallel and mixed with --level, --count and "
                            "--seed, not both")));
    if (circuits.size() > static_cast<std::size_t>(kMostAssignmentProblems))
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine", "--assignment-code takes at most %1 circuits"),
          {std::to_string(kMostAssignmentProblems)}));
    Assignment assignment;
    assignment.circuits = std::move(circuits);
    const std::string text = AssignmentCodeText(assignment);
    // An empty text is how AssignmentCodeText says that the circuits do not fit in a code. It is
    // tested before the line end is added, after which the text would never be empty.
    if (text.empty())
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine",
                            "a circuit with values beyond what a code holds has no code; share it "
                            "as a circuit file")));
    const std::string line = text + '\n';
    // Standard output may be buffered, so a full disk or a closed pipe can show up only at the
    // flush. Both calls must succeed for status 0.
    return std::fputs(line.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
  }
  // The seed is not asked for here: without one the clock supplies it below.
  if (!exercises || !levelGiven || !count)
    return Fail(CommandWords(QT_TRANSLATE_NOOP(
        "CommandLine", "--assignment-code needs --exercise, --level and --count")));
  // Masking with the largest seed keeps the clock's seed within the range --seed accepts, because
  // a bitwise AND is never greater than either of its operands.
  Assignment assignment{*exercises, level, *count,
                        seed.value_or(ClockRandomSource().Seed() & kLargestAssignmentSeed)};
  const std::string line = AssignmentCodeText(assignment) + '\n';
  return std::fputs(line.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}

// Whether `target` is the file at `input`, or would be once written.
bool SameFile(const QByteArray& target, const QByteArray& input) {
  struct stat a {};
  struct stat b {};
  // When both exist, device and inode decide, so a symbolic or hard link to the input counts as
  // the input itself.
  if (::stat(target.constData(), &a) == 0 && ::stat(input.constData(), &b) == 0)
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  const auto absolute = [](const QByteArray& path) {
    return QDir::cleanPath(QFileInfo(QFile::decodeName(path)).absoluteFilePath());
  };
  // With either file not there yet, such as a side file the history has not made, only the cleaned
  // absolute paths can be compared: "./a/../b" and "b" then match.
  return absolute(target) == absolute(input);
}

// The kept progress of the assignment: when each of its problems was first opened.
std::vector<std::int64_t> OpenedTimes(const std::string& code) {
  std::string notice;
  const std::optional<std::string> text =
      ReadKeptFile("assignments", 64 * 1024, "the assignments' progress", notice);
  // Kept progress that cannot be read is no error for a hand-in: the empty list only means that no
  // times are worked out from it.
  if (!text) return {};
  // The codes are compared as text, so `code` must be spelled as AssignmentCodeText writes it;
  // WriteHandInFile passes it in that form.
  for (const AssignmentProgress& kept : ReadKeptAssignments(*text))
    if (kept.code == code) return kept.openedMs;
  return {};
}

// Checks the arguments first, then makes the application, settles which assignment is meant, opens
// the history read-only and leaves the writing to WriteHandInFile. Status 2 stands for a command
// that has to be changed, 1 for a history or file that failed.
int HandInCommand(CommandLine& arguments, const std::function<void()>& speak) {
  const char* target = nullptr;
  std::optional<std::string_view> code;
  for (const GivenOption& given : arguments.Given()) {
    if (given.row != nullptr && given.row->use == kAnyCommand) continue;
    if (given.row == nullptr || (given.row->use & kHandInOption) == 0)
      return Fail(CommandWords(
          QT_TRANSLATE_NOOP("CommandLine",
                            "%1 does not go with --hand-in, which takes --assignment CODE"),
          {Shown(given.text)}));
    if (given.Is("--hand-in")) {
      if (given.Missing()) return Fail(given.NeedsLine());
      if (target != nullptr)
        return Fail(CommandWords(QT_TRANSLATE_NOOP("CommandLine", "give --hand-in once")));
      // Used as a C string from here on, so the option's value must run up to a terminating zero.
      target = given.value->data();
      if (*target == '\0') return Fail(given.NeedsLine());
    } else if (given.Missing()) {
      return Fail(CommandWords(QT_TRANSLATE_NOOP("CommandLine", "--assignment needs a code")));
    } else {
      // The last --assignment counts when several are given, unlike --hand-in, which is refused
      // the second time.
      code = given.value;
    }
  }
  // `speak` needs the application object, so the argument mistakes above are told before the
  // interface's language is installed, and the lines below after it.
  QCoreApplication app(arguments.QtArgc(), arguments.QtArgv());
  SetProgramNames();
  speak();
  std::string assignment;
  if (code) {
    const AssignmentReading reading = ReadAssignmentCode(*code);
    if (!reading.assignment) return Fail("--assignment " + Shown(*code) + ": " + reading.error);
    // Written anew from what was read, so the rest works with the code's standard spelling and not
    // with the one typed.
    assignment = AssignmentCodeText(*reading.assignment);
  } else {
    std::string notice;
    const std::optional<std::string> text =
        ReadKeptFile("assignments", 64 * 1024, "the assignments' progress", notice);
    const std::vector<AssignmentProgress> kept =
        text ? ReadKeptAssignments(*text) : std::vector<AssignmentProgress>();
    if (kept.empty())
      return Fail(CommandWords(QT_TRANSLATE_NOOP(
          "CommandLine", "--hand-in needs --assignment CODE: no assignment has been opened here")));
    // Without --assignment the last entry of the kept list is handed in; the list is known not to
    // be empty here.
    assignment = kept.back().code;
  }
  QString error;
  const QByteArray history = ProgressStore::DefaultNativePath(&error);
  if (history.isEmpty()) return Fail(error.toStdString(), 1);
  ProgressStore store;
  if (!store.OpenReadOnlyNative(history, &error)) return Fail(error.toStdString(), 1);
  QString line;
  const HandInOutcome outcome =
      WriteHandInFile(store, history, assignment, QByteArray(target), line);
  if (outcome != HandInOutcome::Written)
    return Fail(line.toLocal8Bit().toStdString(), outcome == HandInOutcome::Refused ? 2 : 1);
  // Told on standard error even on success, because the hand-in itself may be going to standard
  // output.
  std::fprintf(stderr, "ohmira: %s\n", line.toLocal8Bit().constData());
  return 0;
}

}  // namespace

std::optional<int> RunAssignmentCommand(CommandLine& arguments,
                                        const std::function<void()>& speak) {
  // Returning nullopt for neither option lets the caller go on to the other commands and the
  // windows.
  if (const GivenOption* asked = arguments.FirstOf({"--assignment-code", "--hand-in"}))
    return asked->Is("--assignment-code") ? PrintAssignmentCode(arguments)
                                          : HandInCommand(arguments, speak);
  return std::nullopt;
}

std::optional<Assignment> AssignmentAsked(const CommandLine& arguments, QString& error) {
  // Cleared first, because an empty result has two meanings: with an empty `error` no assignment
  // was asked for, with a filled one its code was bad.
  error.clear();
  const GivenOption* given = arguments.First("--assignment");
  if (given == nullptr) return std::nullopt;
  if (given->Missing()) {
    error = CommandText(QT_TRANSLATE_NOOP("CommandLine", "--assignment needs a code"));
    return std::nullopt;
  }
  const AssignmentReading reading = ReadAssignmentCode(*given->value);
  if (!reading.assignment)
    error = QStringLiteral("--assignment %1: %2")
                .arg(QString::fromStdString(Shown(*given->value)),
                     QString::fromStdString(reading.error));
  return reading.assignment;
}

// Besides returning the problems, this overwrites parts of `choices`, so a caller must run it
// before it uses `choices` to write the sheets. WriteOutput does so on a copy.
std::vector<ClassSetProblem> AssignmentClassSet(const Assignment& assignment,
                                                ClassSetChoices& choices) {
  switch (assignment.exercises) {
    case AssignmentExercises::Series:
      choices.exercise = ExerciseChoice::Series;
      break;
    case AssignmentExercises::Parallel:
      choices.exercise = ExerciseChoice::Parallel;
      break;
    case AssignmentExercises::SeriesParallel:
      choices.exercise = ExerciseChoice::SeriesParallel;
      break;
    case AssignmentExercises::Mixed:
      choices.exercise = ExerciseChoice::Mixed;
      break;
  }
  choices.level = assignment.level;
  choices.count = assignment.count;
  choices.names.clear();
  if (!assignment.circuits.empty()) {
    // One sheet of the assignment's circuits, as a learner works them.
    choices.circuits = assignment.circuits;
    // Each count is a whole sheet here, not a problem: the single sheet holds all the circuits.
    choices.count = 1;
    return DrawClassSet(choices);
  }
  std::vector<ClassSetProblem> set;
  // The set follows the order of AssignmentProblems and is not drawn afresh, so the same
  // assignment gives the same problems in each file made from it.
  for (const ProblemCode& code : AssignmentProblems(assignment)) {
    ClassSetProblem& item = set.emplace_back();
    item.code = code;
    DrawProblem(item.problem, code);
  }
  return set;
}

HandInOutcome WriteHandInFile(const ProgressStore& store, const QByteArray& historyPath,
                              const std::string& code, const QByteArray& target, QString& line) {
  const AssignmentReading reading = ReadAssignmentCode(code);
  if (!reading.assignment) {
    line = QString::fromStdString(reading.error);
    return HandInOutcome::Refused;
  }
  // Never over what the hand-in reads.
  if (target != "-" && target != "/dev/stdout") {
    // The three endings are those SQLite adds for its write-ahead log, shared memory and rollback
    // journal. They are checked even when they do not exist, since SameFile falls back to
    // comparing paths.
    std::vector<QByteArray> inputs = {historyPath, historyPath + "-wal", historyPath + "-shm",
                                      historyPath + "-journal"};
    for (const char* kept : {"assignments", "level"})
      if (const QByteArray path = KeptFilePath(kept); !path.isEmpty()) inputs.push_back(path);
    for (const QByteArray& input : inputs)
      if (!input.isEmpty() && SameFile(target, input)) {
        line = QStringLiteral(
                   "--hand-in %1 would write over %2, which the hand-in reads; choose "
                   "another file")
                   .arg(QFile::decodeName(target), QFile::decodeName(input));
        return HandInOutcome::Refused;
      }
  }
  // Each problem's checks are found by its code: a problem code, or an own circuit's code.
  std::vector<std::string> codes;
  for (const ProblemCode& problem : AssignmentProblems(*reading.assignment))
    codes.push_back(ProblemCodeText(problem));
  for (const OwnSetting& circuit : reading.assignment->circuits)
    codes.push_back(CircuitCodeText(circuit));
  HandIn handIn;
  handIn.assignment = AssignmentCodeText(*reading.assignment);
  handIn.learner = store.Learner().toStdString();
  // The codes are passed in the assignment's order, drawn problems first and own circuits after
  // them.
  if (!store.HandInChecks(codes, handIn.checks)) {
    line = QStringLiteral("The progress history could not be read for the hand-in.");
    return HandInOutcome::Failed;
  }
  const std::vector<std::int64_t> opened = OpenedTimes(handIn.assignment);
  int problems = 0;
  for (HandedCheck& check : handIn.checks) {
    // Only rows not marked final are counted, and this is the first number in the closing line.
    problems += check.final ? 0 : 1;
    // Positions count from 1. A position of 0 turns into the largest size_t, which the comparison
    // with the list's size below rejects.
    const auto at = static_cast<std::size_t>(check.position - 1);
    const QDateTime checkedAt =
        QDateTime::fromString(QString::fromStdString(check.checkedAt), Qt::ISODateWithMs);
    // A problem opened at 1000000 ms and checked at 1090500 ms took 90 seconds, the rest being cut
    // off. With no opening time, an unreadable check time, or a check dated before the opening, as
    // after a clock was set back, `seconds` keeps what the store gave.
    if (at < opened.size() && opened[at] > 0 && checkedAt.isValid() &&
        checkedAt.toMSecsSinceEpoch() >= opened[at])
      check.seconds = (checkedAt.toMSecsSinceEpoch() - opened[at]) / 1000;
  }
  QString error;
  if (!ExportFile::Write(
          target, [&handIn](QIODevice& out, QString&) { return WriteHandInCsv(out, handIn); },
          error)) {
    line = error;
    return HandInOutcome::Failed;
  }
  // The assignment and the file name are filled in together by the last call, so that a file name
  // which itself holds "%3" or "%4" is left as it is.
  line =
      QCoreApplication::translate("HandIn", "Handed in %1 of %2 problems of assignment %3 to %4.")
          .arg(problems)
          .arg(reading.assignment->count)
          .arg(QString::fromStdString(handIn.assignment),
               target == "-" ? QStringLiteral("standard output") : QFile::decodeName(target));
  if (handIn.learner.empty())
    line += QCoreApplication::translate(
        "HandIn",
        " Your name is not in it: type it in the Progress window's Learner box, then "
        "hand in again.");
  return HandInOutcome::Written;
}

Forms::HandInWriter HandInWriterFor(HistoryRecorder& history) {
  // The writer refers to the recorder and does not own it, so the recorder has to live longer than
  // the writer.
  return [&history](const QByteArray& target, const std::string& code,
                    std::function<void(bool, const QString&)> done) {
    // The recorder outlives its thread, which it joins as it goes.
    HistoryRecorder* recorder = &history;
    history.AskWithStore([recorder, target, code,
                          done = std::move(done)](const ProgressStore& store) {
      // Set beforehand for a store that cannot be read, in which case WriteHandInFile is not
      // called; otherwise that function puts its own line here.
      QString line = store.OffReason().isEmpty()
                         ? QStringLiteral("The progress history cannot be read.")
                         : store.OffReason();
      // The order matters: the store is asked whether it is readable before anything is read from
      // it.
      const bool written =
          store.Readable() &&
          WriteHandInFile(store, store.NativePath(), code, target, line) == HandInOutcome::Written;
      // This runs on the history's thread. The queued call brings `done` over to the thread the
      // recorder object belongs to, with the result copied into it, since the locals here are gone
      // by then.
      QMetaObject::invokeMethod(
          recorder, [done, written, line] { done(written, line); }, Qt::QueuedConnection);
    });
  };
}

}  // namespace ohmira
