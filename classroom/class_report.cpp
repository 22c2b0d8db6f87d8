// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/class_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "classroom/hand_in_reader.h"
#include "engine/cause_catalogue.h"
#include "engine/cause_migration.h"
#include "engine/circuit.h"
#include "engine/csv.h"
#include "engine/csv_columns.h"
#include "engine/levels.h"
#include "engine/problem_code.h"
#include "engine/skills.h"
#include "shell/page_writer.h"
#include "shell/qt_wording.h"
#include "shell/shown_text.h"

namespace ohmira {
namespace {

// Far more than a school year's worth of checks is no learner's file.
constexpr qint64 kMaxFile = qint64{256} << 20;

// The columns a file must have to be read as an export of checks, or of answers.
constexpr std::string_view kRequired[] = {
    csv_column::kCheckedAt, csv_column::kExercise, csv_column::kProblem, csv_column::kAttempt,
    csv_column::kRight,     csv_column::kBoxes,    csv_column::kScore,   csv_column::kSolutionSeen};
constexpr std::string_view kRequiredOfAnswers[] = {
    csv_column::kCheckedAt, csv_column::kExercise, csv_column::kProblem, csv_column::kAttempt,
    csv_column::kBox,       csv_column::kTyped,    csv_column::kRight,   csv_column::kDiagnosis};
const char* const kExercises[] = {"series", "parallel", "series-parallel"};

// Where a file came from, so that a check read twice from the same kind of file is a repeat and
// one read from an export of checks and one of answers is the same check told twice over.
enum Source : unsigned char { kChecks = 1, kAnswers = 2, kHandIn = 4 };

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The report's words in the interface's language: the window's, or the one --language gives.
QString Say(const char* source) { return QCoreApplication::translate("ClassReport", source); }

// A skill's name or a mastery level, worded as the Progress window words them.
QString SkillWords(std::string_view marked) {
  return QCoreApplication::translate("Skills", std::string(marked).c_str());
}

// An exercise's key ("series") as the report names it.
QString ExerciseWords(const QString& key) {
  if (key == QLatin1String("series")) return Say(QT_TRANSLATE_NOOP("ClassReport", "series"));
  if (key == QLatin1String("parallel")) return Say(QT_TRANSLATE_NOOP("ClassReport", "parallel"));
  if (key == QLatin1String("series-parallel"))
    return Say(QT_TRANSLATE_NOOP("ClassReport", "series-parallel"));
  if (key == QLatin1String("own")) return Say(QT_TRANSLATE_NOOP("ClassReport", "own circuit"));
  return key;
}

bool Whole(std::string_view text, int& value) {
  bool ok = false;
  value = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())).toInt(&ok);
  return ok && value >= 0;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A name from a learner's file for the page: control characters as spaces, bounded.
QString PageName(const QString& name) {
  QString clean;
  for (const char32_t c : name.toUcs4()) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
    if (control) {
      if (!clean.isEmpty() && !clean.endsWith(QLatin1Char(' '))) clean += QLatin1Char(' ');
    } else {
      clean += QString::fromUcs4(&c, 1);
    }
  }
  clean = clean.trimmed();
  const QList<uint> characters = clean.toUcs4();
  if (characters.size() > kMaxReportName)
    clean = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                              kMaxReportName - 1) +
            QChar(0x2026);
  return clean.isEmpty() ? Say(QT_TRANSLATE_NOOP("ClassReport", "(no name)")) : clean;
}

struct SeenCheck {
  quint32 id = 0;  // of its time: a problem has a handful of checks, so 32 bits tell them apart
  unsigned char sources = 0;
};

struct ProblemState {
  ReportProblem problem;
  QVarLengthArray<SeenCheck, 2> seen;  // most problems are checked once or twice
  qint64 number = -1;                  // in the learner's history, when an export of checks gave it
};

struct LearnerState {
  QString name;
  std::vector<ProblemState> problems;
  QHash<QString, int> byKey;
  QHash<qint64, int> byNumber;  // made only for the exports of answers, which give no code
};

// A check as one file tells it.
struct Incoming {
  QString exercise, code, level, assignment;
  int position = 0;
  qint64 number = -1;  // the export's problem number; none for a hand-in
  ReportTry check;
  std::vector<int> causes;
  Source source = kChecks;
};

bool Earlier(const ReportTry& a, const ReportTry& b) {
  if (!(a.checkedAt == b.checkedAt)) return a.checkedAt < b.checkedAt;
  return a.attempt < b.attempt;
}

void Merge(ReportTry& into, ReportTry& from) {
  if (into.answers.empty()) into.answers = std::move(from.answers);
  into.solutionSeen = into.solutionSeen || from.solutionSeen;
  if (into.hints < 0) into.hints = from.hints;
  if (into.seconds < 0) into.seconds = from.seconds;
  if (into.attempt == 0) into.attempt = from.attempt;
}

std::size_t OwnerKey(qint64 number, std::size_t checkedAt) {
  return qHashMulti(0, number, checkedAt);
}

// The three exercises' keys, shared by every problem.
const QString& ExerciseText(std::string_view key) {
  static const QString series = QStringLiteral("series");
  static const QString parallel = QStringLiteral("parallel");
  static const QString both = QStringLiteral("series-parallel");
  static const QString own = QStringLiteral("own");
  if (key == "own") return own;
  if (key == "parallel") return parallel;
  if (key == "series-parallel") return both;
  return series;
}

bool Number(std::string_view text, qint64& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A learner's file read as CSV, one record at a time: a regular file of at most `most` bytes.
class LearnersCsv {
 public:
  LearnersCsv() : reader_([this](char* into, std::size_t size) { return Read(into, size); }) {}
  ~LearnersCsv() {
    if (fd_ >= 0) ::close(fd_);
  }
  LearnersCsv(const LearnersCsv&) = delete;
  LearnersCsv& operator=(const LearnersCsv&) = delete;

  // False, with Why(), when the file is missing, no regular file, or larger than `most` bytes.
  bool Open(const QByteArray& path, qint64 most);
  bool Next(std::vector<std::string_view>& fields) { return fd_ >= 0 && reader_.Next(fields); }
  bool Failed() const { return reader_.Failed(); }
  QString Why() const;
  int Line() const { return reader_.Line(); }

 private:
  std::ptrdiff_t Read(char* into, std::size_t size);

  int fd_ = -1;
  int errno_ = 0;  // of the read that failed
  QString why_;
  CsvReader reader_;
};

bool LearnersCsv::Open(const QByteArray& path, qint64 most) {
  fd_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    why_ = errno == ENOENT ? Say(QT_TRANSLATE_NOOP("ClassReport", "there is no such file"))
                           : QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    why_ = QString::fromLocal8Bit(std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    why_ = Say(QT_TRANSLATE_NOOP("ClassReport", "it is not a file"));
  } else if (info.st_size > most) {
    why_ = Say(QT_TRANSLATE_NOOP("ClassReport", "it is far too large to be a learner's file"));
  } else {
    return true;
  }
  ::close(fd_);
  fd_ = -1;
  return false;
}

std::ptrdiff_t LearnersCsv::Read(char* into, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(fd_, into, size);
  } while (got < 0 && errno == EINTR);
  if (got < 0) errno_ = errno;
  return got;
}

QString LearnersCsv::Why() const {
  if (!why_.isEmpty()) return why_;
  switch (reader_.Fault()) {
    case CsvFault::kNone:
      break;
    case CsvFault::kUnreadable:
      return QString::fromLocal8Bit(std::strerror(errno_));
    case CsvFault::kBinary:
      return Say(QT_TRANSLATE_NOOP("ClassReport", "it holds binary data, not text"));
    case CsvFault::kNotUtf8:
      return Say(QT_TRANSLATE_NOOP("ClassReport", "it is not text in UTF-8"));
    case CsvFault::kAfterQuote:
      return Say(QT_TRANSLATE_NOOP("ClassReport", "something follows a closing quote"));
    case CsvFault::kUnclosedQuote:
      return Say(QT_TRANSLATE_NOOP("ClassReport", "a quote is opened and never closed"));
  }
  return {};
}

class Reading {
 public:
  explicit Reading(ClassResults& results) : results_(results) {}

  bool File(const QByteArray& path, QString& error, bool answersNow);
  // Before the exports of answers: which learner's check each of their checks is.
  void IndexChecks();
  void Finish();
  std::vector<QByteArray> deferred;  // exports of answers, read once every learner is known

 private:
  bool Fail(const QByteArray& path, int line, const QString& why, QString& error) {
    const QString shown = ShownText(path, 200);
    error =
        line > 0
            ? Say(QT_TRANSLATE_NOOP("ClassReport", "%1, line %2: %3")).arg(shown).arg(line).arg(why)
            : QStringLiteral("%1: %2").arg(shown, why);
    return false;
  }
  int LearnerOf(std::string_view raw, const QByteArray& path);
  int Find(std::string_view raw, const QByteArray& path);
  int CauseOf(std::string_view key);
  void Add(int learner, Incoming&& in);
  QString LevelOf(const QString& code);
  bool Checks(LearnersCsv& csv, const std::vector<std::string_view>& header, const QByteArray& path,
              QString& error);
  bool Answers(LearnersCsv& csv, const std::vector<std::string_view>& header,
               const QByteArray& path, QString& error);
  bool HandIn(LearnersCsv& csv, const QByteArray& path, QString& error);

  ClassResults& results_;
  std::vector<LearnerState> learners_;
  QHash<QByteArray, int> byName_;
  QHash<QString, QString> levelOfCode_;
  QHash<std::size_t, int> owner_;  // a check's problem number and time to its learner, -1 for two
  QHash<QByteArray, int> causeIds_;
  std::string lastName_;  // the learner of the row before, as rows of one learner come together
  QByteArray lastPath_;
  int lastLearner_ = -1;
};

QString BaseName(const QByteArray& path) {
  QByteArray name = path.mid(path.lastIndexOf('/') + 1);
  if (const qsizetype dot = name.lastIndexOf('.'); dot > 0) name.truncate(dot);
  return ShownText(name, kMaxReportName);
}

// A cause by its key as this version keys it: a key an earlier version wrote counts with the
// same cause of this one.
int Reading::CauseOf(std::string_view key) {
  const QByteArray bytes = QByteArray::fromRawData(key.data(), static_cast<qsizetype>(key.size()));
  const auto found = causeIds_.constFind(bytes);
  if (found != causeIds_.constEnd()) return *found;
  const std::string current = CurrentCauseKey(key);
  int id = -1;
  for (std::size_t i = 0; i < results_.causeKeys.size() && id < 0; ++i)
    if (results_.causeKeys[i] == current) id = static_cast<int>(i);
  if (id < 0) {
    results_.causeKeys.push_back(current);
    id = static_cast<int>(results_.causeKeys.size()) - 1;
  }
  causeIds_.insert(QByteArray(key.data(), static_cast<qsizetype>(key.size())), id);
  return id;
}

int Reading::LearnerOf(std::string_view raw, const QByteArray& path) {
  raw = Trimmed(raw);
  if (lastLearner_ >= 0 && raw == lastName_ && (!raw.empty() || path == lastPath_))
    return lastLearner_;
  lastName_ = raw;
  lastPath_ = path;
  lastLearner_ = Find(raw, path);
  return lastLearner_;
}

int Reading::Find(std::string_view raw, const QByteArray& path) {
  // A file without a learner's name is the learner of its file's name.
  const QByteArray key = raw.empty() ? "\x1F" + path.mid(path.lastIndexOf('/') + 1)
                                     : QByteArray(raw.data(), static_cast<qsizetype>(raw.size()));
  const auto found = byName_.constFind(key);
  if (found != byName_.constEnd()) return *found;
  LearnerState learner;
  learner.name = raw.empty() ? BaseName(path) : PageName(Text(raw));
  learners_.push_back(std::move(learner));
  const int index = static_cast<int>(learners_.size()) - 1;
  byName_.insert(key, index);
  return index;
}

// A level's name as the menus write it, from a hand-in's lower-case one; a name of no level kept
// as the file gives it.
QString LevelShown(const QString& name) {
  for (const Level level : Levels()) {
    const QString title = Text(LevelName(level));
    if (name == title.toLower() || name == title) return title;
  }
  return ShownText(name, 20);
}

QString Reading::LevelOf(const QString& code) {
  if (code.isEmpty()) return {};
  const auto found = levelOfCode_.constFind(code);
  if (found != levelOfCode_.constEnd()) return *found;
  const ProblemCodeReading reading = ReadProblemCode(code.toStdString());
  const QString level = reading.code ? Text(LevelName(reading.code->level)) : QString();
  levelOfCode_.insert(code, level);
  return level;
}

void Reading::Add(int index, Incoming&& in) {
  LearnerState& learner = learners_[static_cast<std::size_t>(index)];
  // An export of answers gives the problem's number in the learner's history, no code.
  int at = in.source == kAnswers ? learner.byNumber.value(in.number, -1) : -1;
  if (at < 0) {
    const QString key = !in.code.isEmpty() ? in.code
                        : in.number >= 0   ? QLatin1Char('#') + QString::number(in.number)
                                           : QLatin1Char('@') + in.assignment + QLatin1Char(':') +
                                               QString::number(in.position);
    at = learner.byKey.value(key, -1);
    if (at < 0) {
      at = static_cast<int>(learner.problems.size());
      learner.byKey.insert(key, at);
      learner.problems.emplace_back();
      if (in.source == kAnswers) learner.byNumber.insert(in.number, at);
    }
  }
  ProblemState& state = learner.problems[static_cast<std::size_t>(at)];
  if (state.number < 0) state.number = in.number;
  ReportProblem& problem = state.problem;
  if (problem.exercise.isEmpty()) problem.exercise = in.exercise;
  if (problem.code.isEmpty()) problem.code = in.code;
  if (problem.level.isEmpty())
    problem.level = !in.level.isEmpty() ? LevelShown(in.level) : LevelOf(in.code);
  if (problem.assignment.isEmpty()) {
    problem.assignment = in.assignment;
    problem.position = in.position;
  }
  for (const int cause : in.causes)
    if (std::find(problem.causes.begin(), problem.causes.end(), cause) == problem.causes.end())
      problem.causes.push_back(cause);
  const auto id = static_cast<quint32>(in.check.checkedAt.Hash());
  for (SeenCheck& seen : state.seen) {
    if (seen.id != id) continue;
    if ((seen.sources & in.source) != 0) ++results_.duplicates;
    seen.sources |= in.source;
    if (problem.first.checkedAt == in.check.checkedAt)
      Merge(problem.first, in.check);
    else if (problem.last && problem.last->checkedAt == in.check.checkedAt)
      Merge(*problem.last, in.check);
    return;
  }
  state.seen.push_back({id, static_cast<unsigned char>(in.source)});
  ++problem.checks;
  ++results_.checks;
  if (problem.checks == 1) {
    problem.first = std::move(in.check);
  } else if (Earlier(in.check, problem.first)) {
    if (!problem.last) problem.last = std::move(problem.first);
    problem.first = std::move(in.check);
  } else if (!problem.last || Earlier(*problem.last, in.check)) {
    problem.last = std::move(in.check);
  }
}

bool Reading::File(const QByteArray& path, QString& error, bool answersNow) {
  LearnersCsv csv;
  if (!csv.Open(path, kMaxFile)) return Fail(path, 0, csv.Why(), error);
  std::vector<std::string_view> header;
  if (!csv.Next(header))
    return Fail(path, csv.Line(),
                csv.Failed() ? csv.Why() : Say(QT_TRANSLATE_NOOP("ClassReport", "it is empty")),
                error);
  if (HandInReader::IsHeader(header)) return HandIn(csv, path, error);
  const auto has = [&header](std::string_view name) {
    return std::find(header.begin(), header.end(), name) != header.end();
  };
  const bool answers = has(csv_column::kBox) && has(csv_column::kTyped);
  for (const std::string_view name : answers ? kRequiredOfAnswers : kRequired)
    if (!has(name))
      return Fail(
          path, 1,
          Say(QT_TRANSLATE_NOOP("ClassReport",
                                "it has no %1 column, so it is no Ohmira export or hand-in"))
              .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size()))),
          error);
  if (answers && !answersNow) {
    deferred.push_back(path);
    return true;
  }
  return answers ? Answers(csv, header, path, error) : Checks(csv, header, path, error);
}

// The columns a file has, by their names in its header.
struct Columns {
  explicit Columns(const std::vector<std::string_view>& header) : header_(header) {}
  int operator()(std::string_view name) const {
    const auto at = std::find(header_.begin(), header_.end(), name);
    return at == header_.end() ? -1 : static_cast<int>(at - header_.begin());
  }
  const std::vector<std::string_view>& header_;
};

// An own circuit's rows name it by its code; they count as problems, with no exercise's skills.
constexpr char kOwnExercise[] = "own";

bool IsExercise(std::string_view text) {
  return text == kOwnExercise || std::any_of(std::begin(kExercises), std::end(kExercises),
                                             [&](const char* key) { return text == key; });
}

// What is wrong with a row of a learner's export whatever its kind: a count of fields other than
// the header's, or an exercise of no name.
std::optional<QString> RowFault(const std::vector<std::string_view>& fields, std::size_t headerSize,
                                int exercise) {
  if (fields.size() != headerSize)
    return Say(QT_TRANSLATE_NOOP("ClassReport", "it has %1 fields where the header has %2"))
        .arg(fields.size())
        .arg(headerSize);
  const std::string_view name = fields[static_cast<std::size_t>(exercise)];
  if (!IsExercise(name))
    return Say(QT_TRANSLATE_NOOP("ClassReport", "\"%1\" is no exercise"))
        .arg(ShownText(Text(name), 40));
  return std::nullopt;
}

bool Reading::Checks(LearnersCsv& csv, const std::vector<std::string_view>& headerRow,
                     const QByteArray& path, QString& error) {
  const std::vector<std::string> names(headerRow.begin(), headerRow.end());
  const std::vector<std::string_view> header(names.begin(), names.end());
  const Columns column(header);
  const int checkedAt = column(csv_column::kCheckedAt), exercise = column(csv_column::kExercise),
            number = column(csv_column::kProblem), attempt = column(csv_column::kAttempt),
            right = column(csv_column::kRight), boxes = column(csv_column::kBoxes),
            seen = column(csv_column::kSolutionSeen), code = column(csv_column::kProblemCode),
            learner = column(csv_column::kLearner), diagnoses = column(csv_column::kDiagnoses);
  std::vector<std::string_view> fields;
  while (csv.Next(fields)) {
    if (const std::optional<QString> why = RowFault(fields, header.size(), exercise))
      return Fail(path, csv.Line(), *why, error);
    const auto at = [&fields](int i) { return fields[static_cast<std::size_t>(i)]; };
    Incoming in;
    in.exercise = ExerciseText(at(exercise));
    if (!Whole(at(attempt), in.check.attempt) || in.check.attempt < 1)
      return Fail(path, csv.Line(),
                  Say(QT_TRANSLATE_NOOP("ClassReport", "the attempt is not a whole number from 1")),
                  error);
    if (!Whole(at(right), in.check.right) || !Whole(at(boxes), in.check.boxes) ||
        in.check.boxes < 1 || in.check.right > in.check.boxes)
      return Fail(
          path, csv.Line(),
          Say(QT_TRANSLATE_NOOP("ClassReport", "right and boxes are not counts of answer boxes")),
          error);
    in.check.checkedAt = CheckTime(at(checkedAt).substr(0, 40));
    in.check.solutionSeen =
        at(seen) == "1" ||
        QByteArray::fromRawData(at(seen).data(), static_cast<qsizetype>(at(seen).size()))
                .compare("true", Qt::CaseInsensitive) == 0;
    if (!Number(at(number), in.number)) in.number = -1;
    if (code >= 0) in.code = Text(at(code).substr(0, 20));
    if (diagnoses >= 0) {
      std::string_view rest = at(diagnoses);
      while (!rest.empty()) {
        const std::size_t semicolon = std::min(rest.find(';'), rest.size());
        const std::string_view key = Trimmed(rest.substr(0, semicolon)).substr(0, 200);
        if (!key.empty()) in.causes.push_back(CauseOf(key));
        rest.remove_prefix(std::min(semicolon + 1, rest.size()));
      }
    }
    in.source = kChecks;
    Add(LearnerOf(learner >= 0 ? at(learner) : std::string_view(), path), std::move(in));
  }
  if (csv.Failed()) return Fail(path, csv.Line(), csv.Why(), error);
  return true;
}

bool Reading::Answers(LearnersCsv& csv, const std::vector<std::string_view>& headerRow,
                      const QByteArray& path, QString& error) {
  const std::vector<std::string> names(headerRow.begin(), headerRow.end());
  const std::vector<std::string_view> header(names.begin(), names.end());
  const Columns column(header);
  const int checkedAt = column(csv_column::kCheckedAt), exercise = column(csv_column::kExercise),
            number = column(csv_column::kProblem), attempt = column(csv_column::kAttempt),
            box = column(csv_column::kBox), right = column(csv_column::kRight),
            diagnosis = column(csv_column::kDiagnosis);
  // The file's checks, each of its rows taken together; whose they are is told by the export of
  // checks they match, once the whole file is read.
  std::vector<Incoming> checks;
  std::vector<std::string_view> fields;
  while (csv.Next(fields)) {
    if (const std::optional<QString> why = RowFault(fields, header.size(), exercise))
      return Fail(path, csv.Line(), *why, error);
    const auto at = [&fields](int i) { return fields[static_cast<std::size_t>(i)]; };
    int tryNumber = 0;
    if (!Whole(at(attempt), tryNumber) || tryNumber < 1)
      return Fail(path, csv.Line(),
                  Say(QT_TRANSLATE_NOOP("ClassReport", "the attempt is not a whole number from 1")),
                  error);
    if (at(right) != "0" && at(right) != "1")
      return Fail(path, csv.Line(),
                  Say(QT_TRANSLATE_NOOP("ClassReport", "right is neither 0 nor 1")), error);
    const CheckTime time(at(checkedAt).substr(0, 40));
    qint64 problem = -1;
    if (!Number(at(number), problem))
      return Fail(path, csv.Line(),
                  Say(QT_TRANSLATE_NOOP("ClassReport", "the problem is not a number")), error);
    if (checks.empty() || !(checks.back().check.checkedAt == time) ||
        checks.back().number != problem || checks.back().check.attempt != tryNumber) {
      Incoming in;
      in.exercise = ExerciseText(at(exercise));
      in.number = problem;
      in.check.checkedAt = time;
      in.check.attempt = tryNumber;
      in.source = kAnswers;
      checks.push_back(std::move(in));
    }
    Incoming& in = checks.back();
    const bool boxRight = at(right) == "1";
    ++in.check.boxes;
    in.check.right += boxRight ? 1 : 0;
    const std::string cause(Trimmed(at(diagnosis)).substr(0, 200));
    in.check.answers.push_back(
        {std::string(at(box).substr(0, 8)), boxRight, CurrentCauseKey(cause)});
    if (!cause.empty()) {
      const int id = CauseOf(cause);
      if (std::find(in.causes.begin(), in.causes.end(), id) == in.causes.end())
        in.causes.push_back(id);
    }
  }
  if (csv.Failed()) return Fail(path, csv.Line(), csv.Why(), error);
  results_.answersRead = results_.answersRead || !checks.empty();
  QHash<int, int> votes;
  for (const Incoming& in : checks)
    if (const int owner =
            owner_.value(OwnerKey(in.number, static_cast<quint32>(in.check.checkedAt.Hash())), -1);
        owner >= 0)
      ++votes[owner];
  int learner = -1;
  int most = 0;
  for (auto vote = votes.cbegin(); vote != votes.cend(); ++vote)
    if (vote.value() > most || (vote.value() == most && vote.key() < learner)) {
      most = vote.value();
      learner = vote.key();
    }
  if (learner < 0) learner = LearnerOf({}, path);
  for (Incoming& in : checks) Add(learner, std::move(in));
  return true;
}

bool Reading::HandIn(LearnersCsv& csv, const QByteArray& path, QString& error) {
  HandInReader reader([this, &path](HandInCheck&& check) {
    Incoming in;
    in.exercise = ExerciseText(check.exercise.toStdString());
    in.code = check.problemCode;
    in.level = check.level;
    in.assignment = check.assignment;
    in.position = check.position;
    in.check.checkedAt = CheckTime(check.checkedAt.toStdString());
    in.check.attempt = check.final ? 0 : 1;
    in.check.right = check.right;
    in.check.boxes = check.boxes;
    in.check.solutionSeen = check.solutionSeen;
    in.check.hints = check.hints;
    in.check.seconds = check.seconds;
    for (HandInBox& box : check.answers) {
      if (!box.cause.empty()) {
        const int id = CauseOf(box.cause);
        if (std::find(in.causes.begin(), in.causes.end(), id) == in.causes.end())
          in.causes.push_back(id);
      }
      in.check.answers.push_back({std::move(box.box), box.right, CurrentCauseKey(box.cause)});
    }
    in.source = kHandIn;
    Add(LearnerOf(check.learner, path), std::move(in));
  });
  std::vector<std::string_view> fields;
  QString why;
  while (csv.Next(fields))
    if (!reader.Row(fields, why)) return Fail(path, csv.Line(), why, error);
  if (csv.Failed()) return Fail(path, csv.Line(), csv.Why(), error);
  reader.Finish();
  results_.answersRead = true;
  results_.hintsRead = true;
  return true;
}

void Reading::IndexChecks() {
  for (std::size_t l = 0; l < learners_.size(); ++l) {
    LearnerState& learner = learners_[l];
    for (std::size_t p = 0; p < learner.problems.size(); ++p) {
      const ProblemState& state = learner.problems[p];
      if (state.number < 0) continue;
      learner.byNumber.insert(state.number, static_cast<int>(p));
      for (const SeenCheck& seen : state.seen) {
        const std::size_t owner = OwnerKey(state.number, seen.id);
        const auto found = owner_.find(owner);
        if (found == owner_.end())
          owner_.insert(owner, static_cast<int>(l));
        else if (*found != static_cast<int>(l))
          *found = -1;
      }
    }
  }
}

void Reading::Finish() {
  std::vector<std::size_t> order(learners_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return learners_[a].name.compare(learners_[b].name, Qt::CaseInsensitive) < 0;
  });
  for (const std::size_t i : order) {
    ReportLearner learner;
    learner.name = learners_[i].name;
    for (ProblemState& state : learners_[i].problems)
      learner.problems.push_back(std::move(state.problem));
    std::stable_sort(
        learner.problems.begin(), learner.problems.end(),
        [](const ReportProblem& a, const ReportProblem& b) { return Earlier(a.first, b.first); });
    results_.learners.push_back(std::move(learner));
    learners_[i] = LearnerState();
  }
}

}  // namespace

CheckTime::CheckTime(std::string_view text) {
  // "2026-01-05T10:00:00.000Z", exactly.
  const auto digits = [&text](std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  int hour = 0, minute = 0, second = 0, milli = 0;
  const auto day = text.size() == 24 ? DayNumber(text.substr(0, 10)) : std::nullopt;
  exact_ = day && text[10] == 'T' && text[13] == ':' && text[16] == ':' && text[19] == '.' &&
           text[23] == 'Z' && digits(11, 2, hour) && digits(14, 2, minute) &&
           digits(17, 2, second) && digits(20, 3, milli) && hour < 24 && minute < 60 && second < 60;
  if (exact_)
    ms_ = ((*day * 24 + hour) * 60 + minute) * qint64{60000} + second * 1000 + milli;
  else
    text_ = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray CheckTime::Text() const {
  if (!exact_) return text_;
  const qint64 day = ms_ >= 0 ? ms_ / 86400000 : (ms_ - 86399999) / 86400000;
  const qint64 rest = ms_ - day * 86400000;
  const QByteArray date = QDate(1970, 1, 1).addDays(day).toString(Qt::ISODate).toLatin1();
  char time[32];
  std::snprintf(time, sizeof time, "T%02d:%02d:%02d.%03dZ", static_cast<int>(rest / 3600000),
                static_cast<int>(rest / 60000 % 60), static_cast<int>(rest / 1000 % 60),
                static_cast<int>(rest % 1000));
  return date + time;
}

std::optional<std::int64_t> CheckTime::Day() const {
  if (exact_) return ms_ >= 0 ? ms_ / 86400000 : (ms_ - 86399999) / 86400000;
  return DayNumber(text_.left(10).toStdString());
}

std::size_t CheckTime::Hash() const { return exact_ ? qHash(ms_) : qHash(text_); }

bool operator==(const CheckTime& a, const CheckTime& b) {
  if (a.exact_ && b.exact_) return a.ms_ == b.ms_;
  return a.exact_ == b.exact_ && a.text_ == b.text_;
}

bool operator<(const CheckTime& a, const CheckTime& b) {
  if (a.exact_ && b.exact_) return a.ms_ < b.ms_;
  if (!a.exact_ && !b.exact_) return a.text_ < b.text_;
  return a.Text() < b.Text();
}

bool ReadClassResults(const std::vector<QByteArray>& files, ClassResults& results, QString& error) {
  results = ClassResults();
  Reading reading(results);
  for (const QByteArray& path : files)
    if (!reading.File(path, error, false)) return false;
  if (!reading.deferred.empty()) reading.IndexChecks();
  for (const QByteArray& path : std::vector<QByteArray>(reading.deferred))
    if (!reading.File(path, error, true)) return false;
  reading.Finish();
  return true;
}

bool ReadClassResults(const QStringList& files, ClassResults& results, QString& error) {
  std::vector<QByteArray> native;
  native.reserve(static_cast<std::size_t>(files.size()));
  for (const QString& file : files) native.push_back(QFile::encodeName(file));
  return ReadClassResults(native, results, error);
}

bool IsLearnersFileHeader(const QByteArray& firstLine) {
  QByteArray line = firstLine;
  if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return line + "\r\n" == kHandInHeader ||
         line.startsWith(QByteArrayView(kExportsLead.data(), kExportsLead.size()));
}

QString CauseText(const std::string& key) {
  if (key.empty()) return {};
  if (std::string_view(key).substr(0, 7) == "follows") return {};
  // In the interface's language; the keys in the files stay as they are.
  const std::string words = CauseLabel(key, QtWording());
  if (words.empty() || words == key) return QCoreApplication::translate("Causes", "Unknown cause");
  return QString::fromStdString(words);
}

// --- The summary --------------------------------------------------------------------------

namespace {

bool AllRight(const ReportTry& check) { return check.boxes > 0 && check.right == check.boxes; }

std::optional<Circuit> CircuitOf(const QString& exercise) {
  for (const Circuit circuit : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel})
    if (exercise == Text(CircuitKey(circuit))) return circuit;
  return std::nullopt;
}

int BoxIndex(Circuit circuit, std::string_view symbol) {
  const auto quantities = Quantities(circuit);
  for (std::size_t i = 0; i < quantities.size(); ++i)
    if (quantities[i].symbol == symbol) return static_cast<int>(i);
  return -1;
}

// The problem's first try as evidence of the skills its boxes show; none without its boxes.
std::optional<CheckEvidence> EvidenceOf(const ReportProblem& problem, std::int64_t number) {
  const std::optional<Circuit> circuit = CircuitOf(problem.exercise);
  const auto day = problem.first.checkedAt.Day();
  if (!circuit || !day || problem.first.answers.empty() || problem.first.attempt > 1)
    return std::nullopt;
  CheckEvidence evidence;
  evidence.circuit = *circuit;
  evidence.problem = number;
  evidence.attempt = 1;
  evidence.day = *day;
  evidence.solutionSeen = problem.first.solutionSeen;
  for (const ReportBox& box : problem.first.answers) {
    const int index = BoxIndex(*circuit, box.box);
    if (index < 0) continue;
    BoxEvidence one;
    one.box = index;
    one.right = box.right;
    // The same evidence as the program's own skills take from the record: a method carried
    // forward counts for its box, a typing slip for typing alone.
    const ParsedCause cause = ParseCauseKey(box.cause);
    if (!box.right && cause.kind == CauseKind::FollowsFrom) {
      one.carriedForward = true;
      one.followsFrom = BoxIndex(*circuit, cause.followsFrom);
    }
    one.typingSlip = !box.right && ClassOf(cause.kind) == CauseClass::Slip;
    evidence.boxes.push_back(one);
  }
  return evidence;
}

template <class Counted>
std::vector<CauseCount> Ranked(const Counted& counts) {
  std::vector<CauseCount> out;
  for (const auto& [words, count] : counts)
    out.push_back({words, count.first, static_cast<int>(count.second.size())});
  std::stable_sort(out.begin(), out.end(), [](const CauseCount& a, const CauseCount& b) {
    return a.learners != b.learners ? a.learners > b.learners : a.problems > b.problems;
  });
  return out;
}

int LevelRank(const QString& name) {
  int rank = 0;
  for (const Level level : Levels()) {
    if (name.compare(Text(LevelName(level)), Qt::CaseInsensitive) == 0) return rank;
    ++rank;
  }
  return rank;
}

}  // namespace

ClassSummary SummariseClass(const ClassResults& results) {
  ClassSummary summary;
  summary.answersRead = results.answersRead;
  summary.hintsRead = results.hintsRead;
  summary.checks = results.checks;
  summary.duplicates = results.duplicates;
  std::int64_t today = 0;
  for (const ReportLearner& learner : results.learners)
    for (const ReportProblem& problem : learner.problems) {
      const ReportTry& latest = problem.last ? *problem.last : problem.first;
      if (const auto day = latest.checkedAt.Day()) today = std::max(today, *day);
    }
  std::map<QString, std::pair<int, std::set<int>>> causes, boxes;
  std::vector<QString> causeWords;  // each cause's words, worked out once
  for (const std::string& key : results.causeKeys) causeWords.push_back(CauseText(key));
  std::map<QString, std::pair<double, int>> classMeans;
  std::map<QString, std::map<int, std::map<int, AssignmentTable::Cell>>> assignments;
  for (std::size_t l = 0; l < results.learners.size(); ++l) {
    const ReportLearner& learner = results.learners[l];
    const int id = static_cast<int>(l);
    LearnerSummary out;
    out.learner = learner.name;
    out.problems = static_cast<int>(learner.problems.size());
    summary.problems += out.problems;
    std::map<QString, std::pair<double, int>> means;
    std::map<QString, int> myCauses;
    std::set<QString> levels;
    std::set<QString> codes;
    std::vector<CheckEvidence> evidence;
    const CheckTime* earliest = nullptr;
    const CheckTime* latest = nullptr;
    for (const ReportProblem& problem : learner.problems) {
      const ReportTry& final = problem.last ? *problem.last : problem.first;
      if (AllRight(problem.first)) ++out.firstTryRight;
      if (AllRight(final)) ++out.finalRight;
      if (problem.last) {
        ++out.retried;
        if (AllRight(*problem.last)) ++out.retriedRight;
      }
      if (final.hints >= 0) out.hints = std::max(out.hints, 0) + final.hints;
      if (problem.first.solutionSeen || final.solutionSeen) ++out.solutionsSeen;
      if (!earliest || problem.first.checkedAt < *earliest) earliest = &problem.first.checkedAt;
      if (!latest || *latest < final.checkedAt) latest = &final.checkedAt;
      if (!problem.level.isEmpty()) levels.insert(problem.level);
      if (!problem.code.isEmpty()) codes.insert(problem.code);
      const double share = problem.first.boxes > 0
                               ? static_cast<double>(problem.first.right) / problem.first.boxes
                               : 0.0;
      auto& mine = means[problem.exercise];
      mine.first += share;
      ++mine.second;
      auto& all = classMeans[problem.exercise];
      all.first += share;
      ++all.second;
      std::set<QString> words;
      for (const int cause : problem.causes)
        if (const QString& text = causeWords[static_cast<std::size_t>(cause)]; !text.isEmpty())
          words.insert(text);
      for (const QString& text : words) {
        ++myCauses[text];
        ++causes[text].first;
        causes[text].second.insert(id);
      }
      for (const ReportBox& box : problem.first.answers) {
        if (box.right || std::string_view(box.cause).substr(0, 7) == "follows") continue;
        auto& count = boxes[problem.exercise + QLatin1Char(' ') + Text(box.box)];
        ++count.first;
        count.second.insert(id);
      }
      if (auto one = EvidenceOf(problem, static_cast<std::int64_t>(evidence.size()) + 1))
        evidence.push_back(std::move(*one));
      if (!problem.assignment.isEmpty() && problem.position > 0) {
        AssignmentTable::Cell cell;
        cell.firstRight = problem.first.right;
        cell.boxes = problem.first.boxes;
        if (problem.last) cell.finalRight = problem.last->right;
        cell.hints = final.hints;
        cell.solutionSeen = problem.first.solutionSeen || final.solutionSeen;
        assignments[problem.assignment][id][problem.position] = cell;
      }
    }
    if (earliest) out.firstDate = QString::fromUtf8(earliest->Date());
    if (latest) out.lastDate = QString::fromUtf8(latest->Date());
    for (const auto& [exercise, sum] : means) out.firstTryMean[exercise] = sum.first / sum.second;
    out.levels = QStringList(levels.begin(), levels.end());
    std::stable_sort(out.levels.begin(), out.levels.end(), [](const QString& a, const QString& b) {
      return LevelRank(a) < LevelRank(b);
    });
    out.codes = QStringList(codes.begin(), codes.end());
    out.causes.assign(myCauses.begin(), myCauses.end());
    std::stable_sort(out.causes.begin(), out.causes.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (!evidence.empty()) {
      std::stable_sort(
          evidence.begin(), evidence.end(),
          [](const CheckEvidence& a, const CheckEvidence& b) { return a.day < b.day; });
      out.skills = ComputeMastery(evidence, today);
      for (const SkillState& state : out.skills) {
        if (state.chances < 3 || state.level >= MasteryLevel::Familiar) continue;
        out.needsHelp << Say(QT_TRANSLATE_NOOP("ClassReport", "%1: still %2 after %3 problems"))
                             .arg(SkillWords(InfoOf(state.skill).name),
                                  SkillWords(MasteryLevelName(state.level)))
                             .arg(state.chances);
      }
    }
    for (const auto& [words, problems] : out.causes)
      if (problems >= 2)
        out.needsHelp
            << Say(QT_TRANSLATE_NOOP("ClassReport", "%1, in %2 problems")).arg(words).arg(problems);
    summary.learners.push_back(std::move(out));
  }
  for (const auto& [exercise, sum] : classMeans)
    summary.firstTryMean[exercise] = sum.first / sum.second;
  summary.causes = Ranked(causes);
  summary.wrongBoxes = Ranked(boxes);
  for (const auto& [code, byLearner] : assignments) {
    AssignmentTable table;
    table.code = code;
    for (const auto& [learner, cells] : byLearner)
      table.problems = std::max(table.problems, cells.rbegin()->first);
    for (const auto& [learner, cells] : byLearner) {
      std::vector<std::optional<AssignmentTable::Cell>> row(
          static_cast<std::size_t>(table.problems));
      for (const auto& [position, cell] : cells) row[static_cast<std::size_t>(position - 1)] = cell;
      table.rows.emplace_back(summary.learners[static_cast<std::size_t>(learner)].learner,
                              std::move(row));
    }
    summary.assignments.push_back(std::move(table));
  }
  return summary;
}

// --- The files written ----------------------------------------------------------------------

namespace {

QByteArray CsvField(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  QByteArray field;
  AppendCsvText(field, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return field;
}

// A table's header row, without its line end.
QByteArray HeaderCells(std::span<const std::string_view> names) {
  QByteArray row;
  for (const std::string_view name : names) {
    if (!row.isEmpty()) row += ',';
    row.append(name.data(), static_cast<qsizetype>(name.size()));
  }
  return row;
}

QString Percent(double share) { return QString::number(share * 100.0, 'f', 1); }

QString Score(int right, int boxes) { return QStringLiteral("%1/%2").arg(right).arg(boxes); }

QString CellText(const AssignmentTable::Cell& cell) {
  QString text = Score(cell.firstRight, cell.boxes);
  if (cell.finalRight)
    text += Say(QT_TRANSLATE_NOOP("ClassReport", " then ")) + Score(*cell.finalRight, cell.boxes);
  return text;
}

QString CellNotes(const AssignmentTable::Cell& cell) {
  QStringList notes;
  if (cell.hints > 0)
    notes << (cell.hints == 1 ? Say(QT_TRANSLATE_NOOP("ClassReport", "1 hint"))
                              : Say(QT_TRANSLATE_NOOP("ClassReport", "%1 hints")).arg(cell.hints));
  if (cell.solutionSeen) notes << Say(QT_TRANSLATE_NOOP("ClassReport", "solution seen"));
  return notes.join(QStringLiteral(", "));
}

QString CausesText(const std::vector<std::pair<QString, int>>& causes) {
  QStringList parts;
  for (const auto& [words, problems] : causes)
    parts << Say(QT_TRANSLATE_NOOP("ClassReport", "%1 (%2 %3)"))
                 .arg(words)
                 .arg(problems)
                 .arg(problems == 1 ? Say(QT_TRANSLATE_NOOP("ClassReport", "problem"))
                                    : Say(QT_TRANSLATE_NOOP("ClassReport", "problems")));
  return parts.join(QStringLiteral("; "));
}

QString CountText(const CauseCount& count) {
  return Say(QT_TRANSLATE_NOOP("ClassReport", "%1: %2 %3, %4 %5"))
      .arg(count.words)
      .arg(count.learners)
      .arg(count.learners == 1 ? Say(QT_TRANSLATE_NOOP("ClassReport", "learner"))
                               : Say(QT_TRANSLATE_NOOP("ClassReport", "learners")))
      .arg(count.problems)
      .arg(count.problems == 1 ? Say(QT_TRANSLATE_NOOP("ClassReport", "problem"))
                               : Say(QT_TRANSLATE_NOOP("ClassReport", "problems")));
}

QString LevelOfSkill(const LearnerSummary& learner, std::size_t skill) {
  if (skill >= learner.skills.size()) return {};
  const SkillState& state = learner.skills[skill];
  if (state.chances == 0) return {};
  return SkillWords(MasteryLevelName(state.level));
}

QString HintsText(int hints) {
  return hints < 0 ? Say(QT_TRANSLATE_NOOP("ClassReport", "not in the files"))
                   : QString::number(hints);
}

}  // namespace

QByteArray ClassReportCsv(const ClassSummary& summary) {
  QByteArray csv = HeaderCells(kClassLearnersLead);
  for (const SkillInfo& skill : Skills())
    csv += ',' + QByteArray(skill.key.data(), static_cast<qsizetype>(skill.key.size()));
  csv += ',' + HeaderCells(kClassLearnersTail) + "\r\n";
  const auto means = [&csv](const std::map<QString, double>& map) {
    for (const char* exercise : kExercises) {
      csv += ',';
      const auto found = map.find(QLatin1String(exercise));
      if (found != map.end()) csv += Percent(found->second).toLatin1();
    }
  };
  LearnerSummary whole;
  for (const LearnerSummary& learner : summary.learners) {
    csv += CsvField(learner.learner);
    for (const int count : {learner.problems, learner.firstTryRight, learner.finalRight,
                            learner.retried, learner.retriedRight})
      csv += ',' + QByteArray::number(count);
    csv += ',' + (learner.hints >= 0 ? QByteArray::number(learner.hints) : QByteArray()) + ',' +
           QByteArray::number(learner.solutionsSeen) + ',' + CsvField(learner.firstDate) + ',' +
           CsvField(learner.lastDate) + ',' + CsvField(learner.levels.join(QLatin1Char(' ')));
    means(learner.firstTryMean);
    for (std::size_t skill = 0; skill < kSkillCount; ++skill)
      csv += ',' + CsvField(LevelOfSkill(learner, skill));
    csv += ',' + CsvField(learner.needsHelp.join(QStringLiteral("; "))) + ',' +
           CsvField(CausesText(learner.causes)) + ',' +
           CsvField(learner.codes.join(QLatin1Char(' '))) + "\r\n";
    whole.problems += learner.problems;
    whole.firstTryRight += learner.firstTryRight;
    whole.finalRight += learner.finalRight;
    whole.retried += learner.retried;
    whole.retriedRight += learner.retriedRight;
    if (learner.hints >= 0) whole.hints = std::max(whole.hints, 0) + learner.hints;
    whole.solutionsSeen += learner.solutionsSeen;
  }
  csv += Say(QT_TRANSLATE_NOOP("ClassReport", "(whole class)")).toUtf8();
  for (const int count :
       {whole.problems, whole.firstTryRight, whole.finalRight, whole.retried, whole.retriedRight})
    csv += ',' + QByteArray::number(count);
  csv += ',' + (whole.hints >= 0 ? QByteArray::number(whole.hints) : QByteArray()) + ',' +
         QByteArray::number(whole.solutionsSeen) + ",,,";
  means(summary.firstTryMean);
  csv += QByteArray(static_cast<qsizetype>(kSkillCount), ',') + ",,,\r\n";
  if (!summary.assignments.empty()) {
    csv += "\r\n" + HeaderCells(kClassAssignmentColumns) + "\r\n";
    for (const AssignmentTable& table : summary.assignments)
      for (const auto& [learner, cells] : table.rows)
        for (std::size_t p = 0; p < cells.size(); ++p) {
          if (!cells[p]) continue;
          const AssignmentTable::Cell& cell = *cells[p];
          csv += CsvField(table.code) + ',' + CsvField(learner) + ',' + QByteArray::number(p + 1) +
                 ',' + Score(cell.firstRight, cell.boxes).toLatin1() + ',' +
                 (cell.finalRight ? Score(*cell.finalRight, cell.boxes).toLatin1() : QByteArray()) +
                 ',' + (cell.hints >= 0 ? QByteArray::number(cell.hints) : QByteArray()) + ',' +
                 (cell.solutionSeen ? '1' : '0') + "\r\n";
        }
  }
  csv += "\r\n" + HeaderCells(kClassCauseColumns) + "\r\n";
  for (const CauseCount& cause : summary.causes)
    csv += CsvField(cause.words) + ',' + QByteArray::number(cause.problems) + ',' +
           QByteArray::number(cause.learners) + "\r\n";
  csv += "\r\n" + HeaderCells(kClassWrongBoxColumns) + "\r\n";
  for (const CauseCount& box : summary.wrongBoxes)
    csv += CsvField(box.words) + ',' + QByteArray::number(box.problems) + ',' +
           QByteArray::number(box.learners) + "\r\n";
  return csv;
}

namespace {

// Small enough for a row of every skill across the page; grey, so that the words stand out.
PageWriter::TableStyle TableStyle() { return {.points = 8, .lines = Qt::gray}; }

// The levels as the menus of the language name them; a name of no level as the files give it.
QString LevelsWords(const QStringList& levels) {
  QStringList words;
  for (const QString& level : levels)
    words << QCoreApplication::translate("Levels", level.toUtf8().constData());
  return words.join(QStringLiteral(", "));
}

QString MeansText(const std::map<QString, double>& map) {
  QStringList parts;
  for (const auto& [exercise, mean] : map)
    parts << ExerciseWords(exercise) + QLatin1Char(' ') + Percent(mean) + QLatin1Char('%');
  return parts.isEmpty() ? Say(QT_TRANSLATE_NOOP("ClassReport", "no first tries"))
                         : parts.join(QStringLiteral(", "));
}

}  // namespace

QByteArray ClassReportPdf(const ClassSummary& summary) {
  // A4 across, each page numbered at its foot.
  const PageWriter::Setup setup{QPageSize::A4, QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                QFont(QStringLiteral("DejaVu Sans"))};
  return PdfPages(
      Say(QT_TRANSLATE_NOOP("ClassReport", "Ohmira class report")), setup, [&](PageWriter& pages) {
        pages.SetFooter(Say(QT_TRANSLATE_NOOP("ClassReport", "Class report")), true);
        pages.Paragraph(Say(QT_TRANSLATE_NOOP("ClassReport", "Class report")), 16, true);
        QString counts =
            Say(QT_TRANSLATE_NOOP("ClassReport", "%1 learners, %2 problems, %3 checks"))
                .arg(summary.learners.size())
                .arg(summary.problems)
                .arg(summary.checks);
        if (summary.duplicates > 0)
          counts += Say(QT_TRANSLATE_NOOP("ClassReport",
                                          " (%1 checks found in more than one file, counted once)"))
                        .arg(summary.duplicates);
        pages.Paragraph(counts, 10);

        pages.Heading(Say(QT_TRANSLATE_NOOP("ClassReport", "Needs help")), 12, 3);
        bool anyone = false;
        for (const LearnerSummary& learner : summary.learners) {
          if (learner.needsHelp.isEmpty()) continue;
          anyone = true;
          pages.Paragraph(learner.learner + Say(QT_TRANSLATE_NOOP("ClassReport", ": ")) +
                              learner.needsHelp.join(QStringLiteral("; ")),
                          10, false, 4);
        }
        if (!anyone)
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "No one: no skill stays below Familiar after three problems "
                                    "and no cause comes back in two problems.")),
              10, false, 4);

        pages.Heading(Say(QT_TRANSLATE_NOOP("ClassReport", "The whole class")), 12, 3);
        pages.Paragraph(Say(QT_TRANSLATE_NOOP("ClassReport", "Right at the first try: ")) +
                            MeansText(summary.firstTryMean),
                        10, false, 4);
        if (!summary.wrongBoxes.empty()) {
          QStringList top;
          for (std::size_t i = 0; i < summary.wrongBoxes.size() && i < 5; ++i)
            top << CountText(summary.wrongBoxes[i]);
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport", "Boxes most often wrong at the first try: ")) +
                  top.join(QStringLiteral("; ")),
              10, false, 4);
        } else if (summary.answersRead) {
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "No box was wrong at the first try, but for those that "
                                    "followed from an earlier wrong answer.")),
              10, false, 4);
        } else {
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "The files do not say which boxes were wrong: add the "
                                    "learners' exports of answers (ohmira --export-answers) or "
                                    "their hand-ins to see them, and their skills.")),
              10, false, 4);
        }
        if (!summary.causes.empty()) {
          QStringList top;
          for (std::size_t i = 0; i < summary.causes.size() && i < 8; ++i)
            top << CountText(summary.causes[i]);
          pages.Paragraph(Say(QT_TRANSLATE_NOOP("ClassReport", "Most common causes: ")) +
                              top.join(QStringLiteral("; ")),
                          10, false, 4);
        }

        for (const AssignmentTable& table : summary.assignments) {
          pages.Heading(Say(QT_TRANSLATE_NOOP("ClassReport", "Assignment %1")).arg(table.code), 12,
                        3);
          std::vector<PageWriter::Column> columns{
              {Say(QT_TRANSLATE_NOOP("ClassReport", "Learner")), 3}};
          for (int p = 1; p <= table.problems; ++p)
            columns.push_back({Say(QT_TRANSLATE_NOOP("ClassReport", "Problem %1")).arg(p), 2});
          std::vector<QStringList> rows;
          for (const auto& [learner, cells] : table.rows) {
            QStringList row{learner};
            for (const auto& cell : cells) {
              if (!cell) {
                row << QStringLiteral("-");
                continue;
              }
              const QString notes = CellNotes(*cell);
              row << CellText(*cell) + (notes.isEmpty() ? QString() : QLatin1Char('\n') + notes);
            }
            rows.push_back(row);
          }
          pages.Table(columns, rows, TableStyle());
          pages.Skip(pages.Mm(2));
        }

        pages.Heading(Say(QT_TRANSLATE_NOOP("ClassReport", "Gradebook: each learner's skills")), 12,
                      3);
        bool skills = false;
        for (const LearnerSummary& learner : summary.learners)
          skills = skills || !learner.skills.empty();
        if (skills) {
          std::vector<PageWriter::Column> columns{
              {Say(QT_TRANSLATE_NOOP("ClassReport", "Learner")), 3}};
          for (const SkillInfo& skill : Skills()) columns.push_back({SkillWords(skill.name), 1.6});
          std::vector<QStringList> rows;
          for (const LearnerSummary& learner : summary.learners) {
            QStringList row{learner.learner};
            for (std::size_t skill = 0; skill < kSkillCount; ++skill) {
              const QString level = LevelOfSkill(learner, skill);
              row << (level.isEmpty() ? QStringLiteral("-") : level);
            }
            rows.push_back(row);
          }
          pages.Table(columns, rows, TableStyle());
          pages.Skip(pages.Mm(2));
        } else {
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "The files do not say which boxes were right, so no skill "
                                    "can be told: add the exports of answers or the hand-ins.")),
              10, false, 4);
        }

        pages.Heading(Say(QT_TRANSLATE_NOOP("ClassReport", "Each learner")), 12, 3);
        for (const LearnerSummary& learner : summary.learners) {
          pages.Paragraph(learner.learner, 11, true);
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "Problems: %1; all right at the first try: %2; all right at "
                                    "the last try: %3; checked again: %4, of them all right at "
                                    "the last: %5"))
                  .arg(learner.problems)
                  .arg(learner.firstTryRight)
                  .arg(learner.finalRight)
                  .arg(learner.retried)
                  .arg(learner.retriedRight),
              9, false, 4);
          pages.Paragraph(
              Say(QT_TRANSLATE_NOOP("ClassReport",
                                    "Hints used: %1; worked solutions seen: %2; from %3 to %4; "
                                    "levels: %5"))
                  .arg(HintsText(learner.hints))
                  .arg(learner.solutionsSeen)
                  .arg(learner.firstDate, learner.lastDate,
                       learner.levels.isEmpty()
                           ? Say(QT_TRANSLATE_NOOP("ClassReport", "not in the files"))
                           : LevelsWords(learner.levels)),
              9, false, 4);
          pages.Paragraph(Say(QT_TRANSLATE_NOOP("ClassReport", "Right at the first try: ")) +
                              MeansText(learner.firstTryMean),
                          9, false, 4);
          if (!learner.causes.empty())
            pages.Paragraph(
                Say(QT_TRANSLATE_NOOP("ClassReport", "Causes: ")) + CausesText(learner.causes), 9,
                false, 4);
          if (!learner.codes.isEmpty())
            pages.Paragraph(Say(QT_TRANSLATE_NOOP("ClassReport", "Problem codes: ")) +
                                learner.codes.join(QLatin1Char(' ')),
                            9, false, 4);
          pages.Skip(pages.Mm(2));
        }
      });
}

}  // namespace ohmira
