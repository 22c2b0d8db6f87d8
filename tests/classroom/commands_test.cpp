// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/assignment_code.h"
#include "engine/own_check.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/problem_code.h"
#include "engine/worked_solution.h"
#include "exercises/exercise_description.h"
#include "numtext/quantity_text.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Settle;
using testing::TestProgram;

struct Outcome {
  int status = -1;
  QString err;
  QByteArray out;
};

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // The program as a teacher runs it, with no display of any kind, in plain English settings.
  Outcome Run(const QStringList& arguments) const {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path());
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir_.path());
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    Outcome run;
    if (!program.waitForFinished(60000)) return run;
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    run.out = program.readAllStandardOutput();
    return run;
  }

  // The same with arguments as bytes that are no UTF-8, as a shell passes a Latin-1 file name.
  Outcome RunBytes(const std::vector<QByteArray>& arguments) const {
    std::vector<QByteArray> environment{
        "LC_ALL=C.UTF-8", "XDG_RUNTIME_DIR=" + QFile::encodeName(dir_.path()),
        "XDG_DATA_HOME=" + QFile::encodeName(dir_.path()), "HOME=" + QFile::encodeName(dir_.path()),
        "PATH=/usr/bin:/bin"};
    std::vector<char*> argv{const_cast<char*>(OHMIRA_PROGRAM)};
    for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& each : environment) envp.push_back(each.data());
    envp.push_back(nullptr);
    int err[2];
    Outcome run;
    if (::pipe(err) != 0) return run;
    const QByteArray folder = QFile::encodeName(dir_.path());
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(err[1], STDERR_FILENO);
      ::close(err[0]);
      if (::chdir(folder.constData()) != 0) ::_exit(127);
      ::execve(OHMIRA_PROGRAM, argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(err[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(err[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = QString::fromUtf8(text);
    return run;
  }

  QByteArray WriteFile(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return bytes;
  }
  QByteArray ReadFile(const char* name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static QString PdfText(const QString& pdf, int page = 0) {
    QProcess text;
    QStringList arguments;
    if (page > 0)
      arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                << QString::number(page);
    arguments << QStringLiteral("-layout") << pdf << QStringLiteral("-");
    text.start(QStringLiteral(OHMIRA_PDFTOTEXT), arguments);
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  static std::vector<ProblemCode> CodesIn(const QString& text) {
    std::vector<ProblemCode> codes;
    static const QRegularExpression code(QStringLiteral("Code ([0-9A-Z]{4}-[0-9A-Z]{5})"));
    for (const auto& match : code.globalMatch(text)) {
      const ProblemCodeReading read = ReadProblemCode(match.captured(1).toStdString());
      EXPECT_TRUE(read.code) << match.captured(1).toStdString();
      if (read.code) codes.push_back(*read.code);
    }
    return codes;
  }

  // What the exercise window shows for the code, as `--problem CODE` opens it.
  static QStringList WindowGivenTexts(const ProblemCode& code) {
    TestProgram program;
    program.forms->OpenProblem(code);
    Settle();
    const ExerciseDescription& description = ExerciseDescriptionOf(code.exercise);
    FormWindow* window = program.Window(description.name);
    QStringList texts;
    if (window == nullptr) return texts;
    for (const GivenValueBox& given : description.givenValues)
      texts << window->findChild<QLineEdit*>(QString::fromLatin1(given.name))->text();
    return texts;
  }

  QTemporaryDir dir_;
};

TEST_F(CommandsTest, AWorksheetHoldsTheWindowsProblemsAndTheSolutionsKey) {
  const QString pdf = Path("class.pdf");
  const Outcome run = Run({QStringLiteral("--worksheet"), pdf, QStringLiteral("--seed"),
                           QStringLiteral("2026"), QStringLiteral("--count"), QStringLiteral("4")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const std::vector<ProblemCode> codes = CodesIn(PdfText(pdf));
  // Four problems' pages, then the key names each code again.
  ASSERT_EQ(codes.size(), 8u);
  EXPECT_EQ(codes[0].exercise, Circuit::Series);
  EXPECT_EQ(codes[1].exercise, Circuit::Parallel);
  EXPECT_EQ(codes[2].exercise, Circuit::SeriesParallel);
  EXPECT_EQ(codes[3].exercise, Circuit::Series);
  const QString key = PdfText(pdf, 5) + PdfText(pdf, 6);
  ASSERT_TRUE(key.contains(QStringLiteral("Answer key")));
  const NumberSettings settings;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(codes[static_cast<std::size_t>(4 + i)], codes[static_cast<std::size_t>(i)]);
    const QString page = PdfText(pdf, i + 1);
    const QStringList given = WindowGivenTexts(codes[static_cast<std::size_t>(i)]);
    ASSERT_FALSE(given.isEmpty());
    for (const QString& text : given) EXPECT_TRUE(page.contains(text)) << text.toStdString();
    // Every answer box is in the table, and the key holds the window's own solution.
    Problem problem;
    DrawProblem(problem, codes[static_cast<std::size_t>(i)]);
    const Circuit exercise = codes[static_cast<std::size_t>(i)].exercise;
    const std::vector<double> expected = ExerciseDescriptionOf(exercise).solve(problem);
    const auto quantities = Quantities(exercise);
    ASSERT_EQ(expected.size(), quantities.size());
    for (std::size_t b = 0; b < expected.size(); ++b) {
      const QString name = QString::fromUtf8(quantities[b].name.data(),
                                             static_cast<qsizetype>(quantities[b].name.size()));
      EXPECT_TRUE(page.contains(name)) << name.toStdString();
      const std::string line = std::string(quantities[b].symbol) + " = " +
                               QuantityText(expected[b], quantities[b].unit, settings);
      EXPECT_TRUE(key.contains(QString::fromStdString(line))) << line;
    }
  }

  // A device is written into as it is, not replaced; Qt's own options, wherever they stand, do
  // no harm.
  EXPECT_EQ(Run({QStringLiteral("--worksheet"), QStringLiteral("/dev/null")}).status, 0);
  EXPECT_EQ(
      Run({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--worksheet"),
           QStringLiteral("/dev/null"), QStringLiteral("-reverse")})
          .status,
      0);

  // The same seed, the same problems; --no-answers leaves the key out.
  const QString again = Path("again.pdf");
  ASSERT_EQ(
      Run({QStringLiteral("--worksheet"), again, QStringLiteral("--seed"), QStringLiteral("2026"),
           QStringLiteral("--count"), QStringLiteral("4"), QStringLiteral("--no-answers")})
          .status,
      0);
  const QString noKey = PdfText(again);
  EXPECT_FALSE(noKey.contains(QStringLiteral("Answer key")));
  const std::vector<ProblemCode> sameCodes = CodesIn(noKey);
  EXPECT_EQ(sameCodes, std::vector<ProblemCode>(codes.begin(), codes.begin() + 4));
}

TEST_F(CommandsTest, AClassSetGivesEachLearnerAProblemWithTheirName) {
  QFile names(Path("names.txt"));
  ASSERT_TRUE(names.open(QIODevice::WriteOnly));
  names.write("Ada Lovelace\n\n  Émile Zola  \r\nGrace Hopper\n");
  names.close();
  const QString pdf = Path("set.pdf");
  const Outcome run =
      Run({QStringLiteral("--worksheet"), pdf, QStringLiteral("--exercise"),
           QStringLiteral("parallel"), QStringLiteral("--names"), names.fileName()});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QString text = PdfText(pdf);
  const std::vector<ProblemCode> codes = CodesIn(text);
  ASSERT_EQ(codes.size(), 6u);
  EXPECT_NE(codes[0], codes[1]);
  EXPECT_NE(codes[1], codes[2]);
  for (const ProblemCode& code : codes) EXPECT_EQ(code.exercise, Circuit::Parallel);
  for (const char* name : {"Name: Ada Lovelace", "Name: Émile Zola", "Name: Grace Hopper"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

// Two own circuits as a teacher gives them: one drawn at a level, by its code, and one with typed
// values, in a circuit file.
struct OwnCircuits {
  OwnSetting drawn, typed;
  OwnProblem drawnProblem, typedProblem;
  std::string code;
};
OwnCircuits TwoOwnCircuits() {
  OwnCircuits circuits;
  circuits.drawn.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  circuits.drawn.level = Level::Starter;
  circuits.drawn.seed = 4321;
  circuits.drawn.given = GivenKind::TotalCurrent;
  circuits.drawnProblem = *MakeOwnProblem(circuits.drawn).problem;
  circuits.code = CircuitCodeText(circuits.drawn);
  circuits.typed.shape = *ReadCircuit("(R1 | R2 | R3) + R4 + (R5 | (R6 + R7))").shape;
  circuits.typed.typed =
      ReadCircuitValues("R1=1k, R2=2.2k, R3=3.3k, R4=470, R5=1.5k, R6=680, R7=820, Vs=24").values;
  circuits.typedProblem = *MakeOwnProblem(circuits.typed).problem;
  return circuits;
}

TEST_F(CommandsTest, AWorksheetOfOwnCircuitsFromACodeAndAFile) {
  const OwnCircuits circuits = TwoOwnCircuits();
  ASSERT_FALSE(circuits.code.empty());
  WriteFile("lesson.ohmira", QByteArray::fromStdString(CircuitFileText(circuits.typed)));
  WriteFile("names.txt", "Ada\nBen\n");
  const QString pdf = Path("own.pdf");
  const Outcome run =
      Run({"--worksheet", pdf, "--exercise", QString::fromStdString(circuits.code).toLower(),
           "--exercise", Path("lesson.ohmira"), "--names", Path("names.txt")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Each learner's sheet holds both circuits, a page each, then the key.
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 5);
  const QString key = pages.mid(4).join(QLatin1Char('\n'));
  EXPECT_TRUE(key.contains(QStringLiteral("Answer key")));
  const NumberSettings settings;
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    const OwnProblem& problem = page % 2 == 0 ? circuits.drawnProblem : circuits.typedProblem;
    const QString text = pages[page];
    EXPECT_TRUE(
        text.contains(page < 2 ? QStringLiteral("Name: Ada") : QStringLiteral("Name: Ben")));
    EXPECT_TRUE(text.contains(QStringLiteral("Own circuit")));
    EXPECT_TRUE(text.contains(QStringLiteral("Circuit: ") +
                              QString::fromStdString(CircuitText(problem.setting.shape))));
    EXPECT_EQ(text.contains(QString::fromStdString(circuits.code)), page % 2 == 0);
    // The given values, in the picture's boxes and in words; every asked box in the table and
    // its exact answer in the key; a value given is never asked.
    for (const OwnBox& given : problem.given) {
      const QString value = QString::fromStdString(QuantityText(given.exact, given.unit, settings));
      EXPECT_GE(text.count(value), 2) << value.toStdString();
    }
    for (const OwnBox& box : problem.boxes) {
      EXPECT_TRUE(text.contains(QString::fromStdString(box.name))) << box.name;
      const std::string line = box.symbol + " = " + QuantityText(box.exact, box.unit, settings);
      EXPECT_TRUE(key.contains(QString::fromStdString(line))) << line;
    }
  }
  // In another language, each box's name is built in that language, R7's as R1's.
  const QString german = Path("eigene.pdf");
  ASSERT_EQ(Run({"--worksheet", german, "--exercise", Path("lesson.ohmira"), "--count", "1",
                 "--language", "de"})
                .status,
            0);
  const QString text = PdfText(german);
  EXPECT_TRUE(text.contains(QStringLiteral("Eigene Schaltung")));
  EXPECT_TRUE(text.contains(QStringLiteral("Spannung an R7")));
  EXPECT_TRUE(text.contains(QStringLiteral("Leistung in R1")));
}

TEST_F(CommandsTest, AQuizOfOwnCircuitsReadsBackWithPictureBoxesAndFeedback) {
  const OwnCircuits circuits = TwoOwnCircuits();
  WriteFile("lesson.ohmira", QByteArray::fromStdString(CircuitFileText(circuits.typed)));
  const QString xml = Path("own.xml");
  const Outcome run = Run({"--moodle-xml", xml, "--exercise", QString::fromStdString(circuits.code),
                           "--exercise", Path("lesson.ohmira"), "--count", "3"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QFile file(xml);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  struct Question {
    QString text, idnumber, fileName;
    QByteArray picture;
  };
  std::vector<Question> questions;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    const auto name = reader.name();
    if (name == QLatin1String("question") &&
        reader.attributes().value(QStringLiteral("type")) == QLatin1String("cloze"))
      questions.emplace_back();
    if (questions.empty()) continue;
    if (name == QLatin1String("questiontext")) {
      reader.readNextStartElement();
      questions.back().text = reader.readElementText();
    } else if (name == QLatin1String("file")) {
      questions.back().fileName = reader.attributes().value(QStringLiteral("name")).toString();
      questions.back().picture = QByteArray::fromBase64(reader.readElementText().toLatin1());
    } else if (name == QLatin1String("idnumber")) {
      questions.back().idnumber = reader.readElementText();
    }
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // Each circuit asked once, however many learners.
  ASSERT_EQ(questions.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const OwnProblem& problem = i == 0 ? circuits.drawnProblem : circuits.typedProblem;
    const Question& question = questions[i];
    EXPECT_TRUE(question.text.contains(QStringLiteral("@@PLUGINFILE@@/") + question.fileName));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(question.picture, "PNG"));
    EXPECT_GT(picture.width(), 200);
    const QString expectedCode = QString::fromStdString(CircuitCodeText(problem.setting));
    if (!expectedCode.isEmpty()) {
      EXPECT_EQ(question.idnumber, expectedCode);
    }
    // One box per asked quantity, each with its right value first.
    static const QRegularExpression box(QStringLiteral("\\{1:NUMERICAL:=([^:]+):"));
    QStringList rights;
    for (const auto& match : box.globalMatch(question.text)) rights << match.captured(1);
    ASSERT_EQ(rights.size(), static_cast<qsizetype>(problem.boxes.size()));
    for (std::size_t b = 0; b < problem.boxes.size(); ++b)
      EXPECT_EQ(rights[static_cast<qsizetype>(b)].toStdString(),
                TypeAsText(problem.boxes[b].exact));
    // Feedback in the misconceptions' own words.
    const std::vector<MisconceptionAnswer> wrong = OwnMisconceptionAnswers(problem);
    ASSERT_FALSE(wrong.empty());
    EXPECT_TRUE(std::any_of(wrong.begin(), wrong.end(), [&question](const auto& each) {
      return question.text.contains(
          QString::fromUtf8(each.message.data(), static_cast<qsizetype>(each.message.size())));
    }));
  }
}

TEST_F(CommandsTest, AnAssignmentOfOwnCircuitsIsPrintedAsASheetAndAQuiz) {
  const OwnCircuits circuits = TwoOwnCircuits();
  WriteFile("lesson.ohmira", QByteArray::fromStdString(CircuitFileText(circuits.typed)));
  const Outcome made =
      Run({"--assignment-code", "--exercise", QString::fromStdString(circuits.code), "--exercise",
           Path("lesson.ohmira")});
  ASSERT_EQ(made.status, 0) << made.err.toStdString();
  const QString code = QString::fromUtf8(made.out).trimmed();
  const AssignmentReading read = ReadAssignmentCode(code.toStdString());
  ASSERT_TRUE(read.assignment) << read.error;
  ASSERT_EQ(read.assignment->circuits.size(), 2u);
  EXPECT_EQ(CircuitCodeText(read.assignment->circuits[0]), circuits.code);

  const QString pdf = Path("assignment.pdf");
  const Outcome sheet = Run({"--worksheet", pdf, "--assignment", code});
  ASSERT_EQ(sheet.status, 0) << sheet.err.toStdString();
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(QString::fromStdString(circuits.code)));
  EXPECT_TRUE(pages[1].contains(QString::fromStdString(CircuitText(circuits.typed.shape))));

  const QString xml = Path("assignment.xml");
  ASSERT_EQ(Run({"--moodle-xml", xml, "--assignment", code}).status, 0);
  QFile quiz(xml);
  ASSERT_TRUE(quiz.open(QIODevice::ReadOnly));
  EXPECT_EQ(quiz.readAll().count("type=\"cloze\""), 2);

  // Circuits and a drawn assignment's choices do not go together; a bad circuit is told.
  WriteFile("broken.ohmira", "Ohmira circuit 1\ncircuit: R1 +\nlevel: Starter\n");
  for (const QStringList& arguments :
       {QStringList{"--assignment-code", "--exercise", QString::fromStdString(circuits.code),
                    "--level", "starter"},
        QStringList{"--assignment-code", "--exercise", Path("broken.ohmira")}}) {
    const Outcome refused = Run(arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
  }
}

TEST_F(CommandsTest, ABadCircuitIsOneLineAndExitTwoWithNothingWritten) {
  const OwnCircuits circuits = TwoOwnCircuits();
  std::string typo = circuits.code;
  typo[3] = typo[3] == '7' ? '8' : '7';
  WriteFile("broken.ohmira", "Ohmira circuit 1\ncircuit: R1 + + R2\nlevel: Starter\n");
  WriteFile("binary.ohmira", QByteArray("Ohmira circuit 1\n\0\x01\x02", 20));
  // The source and a measured current both given, with nothing to find from them.
  WriteFile("twosizes.ohmira",
            "Ohmira circuit 1\ncircuit: R1 + R2\nvalues: R1=1k, R2=2k, Vs=12, IT=1m\n");
  WriteFile("good.ohmira", QByteArray::fromStdString(CircuitFileText(circuits.typed)));
  ASSERT_TRUE(QFile::link(Path("good.ohmira"), Path("link.ohmira")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.ohmira")).constData(), 0600), 0);
  const QString out = Path("out.pdf");
  const QString code = QString::fromStdString(circuits.code);
  const struct {
    const char* name;
    QStringList arguments;
    const char* says;
  } cases[] = {
      {"a code with a mistyped character",
       {"--worksheet", out, "--exercise", QString::fromStdString(typo)},
       "--exercise"},
      {"a code cut short", {"--moodle-xml", out, "--exercise", code.left(8)}, "--exercise"},
      {"a malformed circuit file",
       {"--worksheet", out, "--exercise", Path("broken.ohmira")},
       "broken"},
      {"a binary circuit file",
       {"--worksheet", out, "--exercise", Path("binary.ohmira")},
       "binary"},
      {"a circuit file through a symlink",
       {"--worksheet", out, "--exercise", Path("link.ohmira")},
       "link"},
      {"a FIFO", {"--worksheet", out, "--exercise", Path("fifo.ohmira")}, "fifo"},
      {"a missing circuit file", {"--worksheet", out, "--exercise", Path("none.ohmira")}, "none"},
      {"a circuit that makes no problem",
       {"--worksheet", out, "--exercise", Path("twosizes.ohmira")},
       "twosizes"},
      {"a circuit and an exercise",
       {"--worksheet", out, "--exercise", code, "--exercise", "series"},
       "not both"},
      {"a circuit and a level",
       {"--worksheet", out, "--exercise", code, "--level", "starter"},
       "--level"},
      {"a circuit and problems per learner",
       {"--worksheet", out, "--exercise", code, "--per-learner", "2"},
       "--per-learner"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Outcome run = Run(row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ohmira: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

TEST_F(CommandsTest, AClassReportFromTheLearnersFiles) {
  const QByteArray header =
      "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen\r\n";
  QFile ada(Path("Ada.csv"));
  ASSERT_TRUE(ada.open(QIODevice::WriteOnly));
  ada.write(header + "2026-01-05T10:00:00Z,series,k-1,1,13,13,100 %,0\r\n");
  ada.close();
  QFile broken(Path("broken.csv"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(header + "2026-01-05T10:00:00Z,series,\"k-1,1,13,13,100 %,0\r\n");
  broken.close();
  for (const char* out : {"class.csv", "class.pdf"}) {
    const Outcome run = Run({QStringLiteral("--class-report"), Path(out), ada.fileName()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile report(Path(out));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray bytes = report.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray(out).endsWith(".csv") ? "learner," : "%PDF")) << out;
  }
  EXPECT_TRUE(PdfText(Path("class.pdf")).contains(QStringLiteral("Ada")));

  // A hand-in read by the report: the PDF and the CSV say the same about who needs help.
  QByteArray handIn =
      "hand_in,learner,assignment,position,problem_code,exercise,level,try,checked_at,right,boxes,"
      "hints,solution_seen,seconds,box,typed,box_right,cause\r\n";
  for (int position = 1; position <= 3; ++position)
    for (const char* box : {"RT,9,0,misconception:worked-as-if-in-parallel", "I,1,0,follows:RT"})
      handIn += "1,Zoe Long-Name,QX4T-7K2PA," + QByteArray::number(position) + ",C-" +
                QByteArray::number(position) + ",series,starter,first,2026-02-0" +
                QByteArray::number(position) + "T09:00:00.000Z,0,2,1,0,60," + box + "\r\n";
  QFile zoe(Path("zoe.csv"));
  ASSERT_TRUE(zoe.open(QIODevice::WriteOnly));
  zoe.write(handIn);
  zoe.close();
  for (const char* out : {"zoe-report.pdf", "zoe-report.csv"}) {
    const Outcome run = Run({QStringLiteral("--class-report"), Path(out), zoe.fileName()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
  }
  QFile csvReport(Path("zoe-report.csv"));
  ASSERT_TRUE(csvReport.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(csvReport.readAll());
  const QString pdf = PdfText(Path("zoe-report.pdf")).simplified();
  for (const char* said : {"total resistance in series: still Practising after 3 problems",
                           "Series resistances worked as if in parallel, in 3 problems",
                           "QX4T-7K2PA", "Zoe Long-Name"}) {
    EXPECT_TRUE(csv.contains(QString::fromUtf8(said))) << said;
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(said))) << said << "\n" << pdf.toStdString();
  }
  const Outcome bad =
      Run({QStringLiteral("--class-report"), Path("bad.csv"), ada.fileName(), broken.fileName()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.err.contains(QStringLiteral("broken.csv, line 2: a quote is opened")))
      << bad.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("bad.csv")));
}

TEST_F(CommandsTest, EveryBadValueIsOneLineAndExitTwoWithNothingWritten) {
  QFile many(Path("many.txt"));
  ASSERT_TRUE(many.open(QIODevice::WriteOnly));
  for (int i = 0; i < 10000; ++i) many.write("Learner " + QByteArray::number(i) + "\n");
  many.close();
  ASSERT_TRUE(QFile::link(Path("elsewhere.pdf"), Path("link.pdf")));
  QFile long81(Path("long.txt"));
  ASSERT_TRUE(long81.open(QIODevice::WriteOnly));
  long81.write(QByteArray(81, 'a') + "\n");
  long81.close();
  const QString out = Path("out.pdf");
  const struct {
    const char* name;
    QStringList arguments;
    const char* says;
  } cases[] = {
      {"count 0", {"--worksheet", out, "--count", "0"}, "--count"},
      {"count a million", {"--worksheet", out, "--count", "1000000"}, "--count"},
      {"count not a number", {"--moodle-xml", out, "--count", "six"}, "--count"},
      {"seed not a number", {"--worksheet", out, "--seed", "12ab"}, "--seed"},
      {"seed below zero", {"--worksheet", out, "--seed", "-1"}, "--seed"},
      {"an unknown exercise", {"--worksheet", out, "--exercise", "ladder"}, "--exercise"},
      {"an unknown level", {"--worksheet", out, "--level", "hard"}, "--level"},
      {"a missing value", {"--worksheet", out, "--count"}, "needs a value"},
      {"a missing names file", {"--worksheet", out, "--names", Path("nobody.txt")}, "names"},
      {"a names file of 10,000 lines", {"--worksheet", out, "--names", many.fileName()}, "10000"},
      {"a folder that does not exist", {"--worksheet", Path("no/such/out.pdf")}, "folder"},
      {"a symlink", {"--worksheet", Path("link.pdf")}, "link"},
      {"two outputs", {"--worksheet", out, "--moodle-xml", Path("q.xml")}, "only one"},
      {"an unknown option", {"--worksheet", out, "--colour"}, "--colour"},
      {"an unknown option before the output", {"--colour", "--worksheet", out}, "--colour"},
      {"a window option with a file to write",
       {"--high-contrast", "--worksheet", out},
       "--high-contrast is not an option of a worksheet"},
      {"an unknown option of the window program", {"--bogus"}, "--bogus"},
      {"a word the program does not take", {"homework.pdf"}, "homework.pdf"},
      {"a Qt option's name with a value it lacks", {"-sty1e=fusion"}, "-sty1e=fusion"},
      {"a Qt option without its value", {"-style"}, "-style needs a value"},
      {"a Qt option without its value beside a file",
       {"--worksheet", out, "-style"},
       "-style needs a value"},
      {"a bad problem code", {"--problem", "7K2Q-9XMDB"}, "--problem"},
      {"no code at all", {"--problem", "hello"}, "--problem"},
      {"a code with an escape in it", {"--problem", "7K\x1B[2J"}, "--problem 7K\\x1B[2J: "},
      {"choices without a file", {"--count", "5"}, "go with"},
      {"a report without files", {"--class-report", Path("r.csv")}, "CSV files"},
      {"a report from a missing file",
       {"--class-report", Path("r.csv"), Path("none.csv")},
       "none.csv"},
      {"a level folded beyond ASCII", {"--worksheet", out, "--level", "\u017Ftarter"}, "--level"},
      {"a control character shown escaped",
       {"--worksheet", out, "--level", "\x1B[31mred"},
       "\"\\x1B[31mred\""},
      {"a seed for a report",
       {"--class-report", Path("r.csv"), many.fileName(), "--seed", "1"},
       "--seed does not go with --class-report"},
      {"a level for a report",
       {"--class-report", Path("r.csv"), many.fileName(), "--level", "starter"},
       "--level does not go"},
      {"no answers for a report",
       {"--class-report", Path("r.csv"), many.fileName(), "--no-answers"},
       "--no-answers does not go"},
      {"a worksheet and an export",
       {"--worksheet", out, "--export-progress", Path("e.csv")},
       "does not go with --worksheet"},
      {"two exports",
       {"--export-answers", Path("a.csv"), "--export-progress", Path("e.csv")},
       "another export"},
      {"a name of 81 characters", {"--worksheet", out, "--names", long81.fileName()}, "too long"},
      {"an option where a file belongs", {"--export-progress", "--worksheet", out}, "needs"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Outcome run = Run(row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("ohmira: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QChar(0x1B)));  // nothing a terminal would act on
  }
  // Nothing beside the inputs: no output, no temporary file, nothing behind the link.
  QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
  left.sort();
  EXPECT_EQ(left, QStringList({QStringLiteral("link.pdf"), QStringLiteral("long.txt"),
                               QStringLiteral("many.txt")}));
}

// No command writes over what it reads, the progress history, or a learner's file, whatever
// name leads to it: one line, exit 2, every file as it was.
TEST_F(CommandsTest, NoCommandReplacesWhatItReads) {
  const QByteArray header =
      "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen,problem_code,learner,"
      "score_percent,diagnoses\r\n";
  const QByteArray ada = WriteFile(
      "ada.csv", header + "2026-01-05T10:00:00.000Z,series,1,1,13,13,100 %,0,,Ada,100,\r\n");
  const QByteArray ben =
      WriteFile("ben.csv", header + "2026-01-05T10:00:00.000Z,series,1,1,0,13,0 %,0,,Ben,0,\r\n");
  const QByteArray handIn = WriteFile(
      "hand-in.csv",
      "hand_in,learner,assignment,position,problem_code,exercise,level,try,checked_at,right,boxes,"
      "hints,solution_seen,seconds,box,typed,box_right,cause\r\n");
  ASSERT_TRUE(QFile::link(Path("ada.csv"), Path("ada-link.csv")));
  ASSERT_EQ(::link(QFile::encodeName(Path("ben.csv")).constData(),
                   QFile::encodeName(Path("ben-too.csv")).constData()),
            0);
  QDir().mkpath(Path("Ohmira"));
  const QByteArray history = WriteFile("Ohmira/progress.sqlite", "SQLite format 3");
  const QByteArray circuit =
      WriteFile("lesson.ohmira", "Ohmira circuit 1\ncircuit: R1 + (R2 | R3)\nlevel: Starter\n");
  const struct {
    const char* name;
    QStringList arguments;
    const char* says;
  } cases[] = {
      {"its own input", {"--class-report", Path("ben.csv"), Path("ben.csv")}, "files to read"},
      {"an input by another name",
       {"--class-report", Path("ben-too.csv"), Path("ben.csv")},
       "files to read"},
      {"an input through ./", {"--class-report", "./ada.csv", Path("ada.csv")}, "files to read"},
      // ohmira --class-report *.csv in a folder of exports.
      {"the first of the exports",
       {"--class-report", Path("ada.csv"), Path("ben.csv")},
       "a learner's export or hand-in"},
      {"a hand-in", {"--worksheet", Path("hand-in.csv")}, "a learner's export or hand-in"},
      {"the names file", {"--worksheet", Path("ben.csv"), "--names", Path("ben.csv")}, "read"},
      {"the history", {"--moodle-xml", Path("Ohmira/progress.sqlite")}, "progress history"},
      {"the history's journal yet to come",
       {"--worksheet", Path("Ohmira/progress.sqlite-wal")},
       "progress history"},
      {"the history by its export",
       {"--export-progress", Path("Ohmira/progress.sqlite-shm")},
       "progress history"},
      {"a link to an input", {"--class-report", Path("ada-link.csv"), Path("ben.csv")}, "link"},
      {"the circuit file it draws",
       {"--worksheet", Path("lesson.ohmira"), "--exercise", Path("lesson.ohmira")},
       "files to read"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Outcome run = Run(row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(row.says))) << run.err.toStdString();
  }
  EXPECT_EQ(ReadFile("ada.csv"), ada);
  EXPECT_EQ(ReadFile("ben.csv"), ben);
  EXPECT_EQ(ReadFile("hand-in.csv"), handIn);
  EXPECT_EQ(ReadFile("lesson.ohmira"), circuit);
  EXPECT_EQ(ReadFile("Ohmira/progress.sqlite"), history);
  EXPECT_FALSE(QFile::exists(Path("Ohmira/progress.sqlite-wal")));
  EXPECT_FALSE(QFile::exists(Path("Ohmira/progress.sqlite-shm")));

  // Two learners' checks at the same millisecond, with the same problem number and attempt, are
  // two learners' still.
  const Outcome report =
      Run({QStringLiteral("--class-report"), Path("class.csv"), Path("ada.csv"), Path("ben.csv")});
  ASSERT_EQ(report.status, 0) << report.err.toStdString();
  const QByteArray csv = ReadFile("class.csv");
  EXPECT_TRUE(csv.contains("\r\nAda,1,1,1,")) << csv.toStdString();
  EXPECT_TRUE(csv.contains("\r\nBen,1,0,0,")) << csv.toStdString();
}

// Every output takes its name's bytes as they are, "-" and /dev/stdout are standard output, and
// a write that fails says why with exit 1.
TEST_F(CommandsTest, OutputsAsTheCommandLineNamesThem) {
  for (const QByteArray& name : {QByteArray("caf\xE9.pdf"), QByteArray("caf\xE8.pdf")}) {
    const Outcome run = RunBytes({"--worksheet", name, "--count", "1"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(::access((QFile::encodeName(dir_.path()) + '/' + name).constData(), F_OK), 0);
  }
  // A class list by a Latin-1 name, its lines ended by CR alone, one name of 41 emoji.
  QByteArray emoji;
  for (int i = 0; i < 41; ++i) emoji += "\xF0\x9F\x98\x80";
  WriteFile("cr-list", "Ada\rBen\r" + emoji + "\r");
  ASSERT_EQ(::rename(QFile::encodeName(Path("cr-list")).constData(),
                     (QFile::encodeName(dir_.path()) + "/n\xE4mes").constData()),
            0);
  const Outcome set = RunBytes({"--worksheet", "set.pdf", "--names", "n\xE4mes"});
  ASSERT_EQ(set.status, 0) << set.err.toStdString();
  const QString text = PdfText(Path("set.pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("Name: Ada"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Name: Ben")));
  EXPECT_EQ(CodesIn(text).size(), 6u);
  // Names that are no text are beyond the temporary folder's own clean-up.
  for (const char* name : {"caf\xE9.pdf", "caf\xE8.pdf", "n\xE4mes"})
    ::unlink((QFile::encodeName(dir_.path()) + '/' + name).constData());

  WriteFile("ada.csv",
            "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen\r"
            "2026-01-05T10:00:00Z,series,1,1,13,13,100 %,0\r");
  for (const QString& out : {QStringLiteral("-"), QStringLiteral("/dev/stdout")}) {
    SCOPED_TRACE(out.toStdString());
    const Outcome sheet =
        Run({QStringLiteral("--worksheet"), out, QStringLiteral("--count"), QStringLiteral("1")});
    EXPECT_EQ(sheet.status, 0) << sheet.err.toStdString();
    EXPECT_TRUE(sheet.out.startsWith("%PDF"));
    const Outcome quiz =
        Run({QStringLiteral("--moodle-xml"), out, QStringLiteral("--count"), QStringLiteral("1")});
    EXPECT_EQ(quiz.status, 0) << quiz.err.toStdString();
    EXPECT_TRUE(quiz.out.startsWith("<?xml"));
    const Outcome report = Run({QStringLiteral("--class-report"), out, Path("ada.csv")});
    EXPECT_EQ(report.status, 0) << report.err.toStdString();
    EXPECT_TRUE(report.out.startsWith("%PDF"));
  }
  EXPECT_FALSE(QFile::exists(Path("-")));
  // The report read the export with CR line ends as one check, not a header alone.
  const Outcome csv = Run({QStringLiteral("--class-report"), Path("class.csv"), Path("ada.csv")});
  ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
  EXPECT_TRUE(ReadFile("class.csv").contains("\r\nada,1,1,1,"))
      << ReadFile("class.csv").toStdString();

  const Outcome full = Run({QStringLiteral("--worksheet"), QStringLiteral("/dev/full")});
  EXPECT_EQ(full.status, 1);
  EXPECT_TRUE(full.err.contains(QStringLiteral("No space left on device")))
      << full.err.toStdString();
  EXPECT_EQ(full.err.count(QLatin1Char('\n')), 1);
}

// Every option the program reads is in --help's line, so none is added without saying so.
TEST_F(CommandsTest, HelpNamesEveryOption) {
  const Outcome help = Run({QStringLiteral("--help")});
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.out, QByteArray(kUsageLine));
  for (const OptionRow& option : OptionTable()) {
    if ((option.use & kQtOption) != 0) continue;  // "[Qt options]"
    const QByteArray name(option.name.data(), static_cast<qsizetype>(option.name.size()));
    EXPECT_TRUE(help.out.contains(name + ' ') || help.out.contains(name + ']'))
        << name.toStdString();
  }
  EXPECT_TRUE(help.out.contains("[Qt options]"));
}

// How the table reads words: each option with its value, the class report's files up to the
// next option, Qt's options with one dash or two and a value after them or after '=', and only
// those handed on to Qt.
TEST(CommandLineTable, EachWordIsReadOnce) {
  const struct {
    std::vector<std::string> words;
    std::vector<std::string> read;  // "option=value", "option" alone, "?word" for an unknown one
    std::vector<std::string> toQt;
  } cases[] = {
      {{"--problem", "7K2Q-9XMDA", "--high-contrast"},
       {"--problem=7K2Q-9XMDA", "--high-contrast"},
       {}},
      {{"--class-report", "out.csv", "a.csv", "b.csv", "--seed", "1"},
       {"--class-report=out.csv+a.csv+b.csv", "--seed=1"},
       {}},
      {{"-platform", "offscreen", "--style=Fusion", "-reverse", "--worksheet", "-"},
       {"-platform=offscreen", "-style=Fusion", "-reverse", "--worksheet=-"},
       {"-platform", "offscreen", "--style=Fusion", "-reverse"}},
      {{"-reverse=1", "homework.pdf", "-problem", "x"},
       {"?-reverse=1", "?homework.pdf", "?-problem", "?x"},
       {}},
      // Another of the program's options is never a value.
      {{"--worksheet", "--count"}, {"--worksheet=(missing)", "--count=(missing)"}, {}},
      {{"--count"}, {"--count=(missing)"}, {}},
      {{"-style"}, {"-style=(missing)"}, {"-style"}},
  };
  for (const auto& row : cases) {
    std::vector<std::string> words = row.words;
    std::vector<char*> argv{const_cast<char*>("ohmira")};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    CommandLine line(static_cast<int>(argv.size()) - 1, argv.data());
    std::vector<std::string> read;
    for (const GivenOption& given : line.Given()) {
      if (given.row == nullptr) {
        read.push_back("?" + std::string(given.text));
        continue;
      }
      std::string text(given.row->name);
      if (given.row->takes != OptionTakes::Nothing)
        text += "=" + (given.value ? std::string(*given.value) : std::string("(missing)"));
      for (const std::string_view file : given.files) text += "+" + std::string(file);
      read.push_back(text);
    }
    EXPECT_EQ(read, row.read) << row.words.front();
    std::vector<std::string> toQt(line.QtArgv() + 1, line.QtArgv() + line.QtArgc());
    EXPECT_EQ(toQt, row.toQt) << row.words.front();
    EXPECT_EQ(line.QtArgv()[line.QtArgc()], nullptr);
  }
}

// Qt's own options, with one dash or two and their values, still start the window program;
// with no display at all it ends with one line, not Qt's lines about plug-ins and an abort.
TEST_F(CommandsTest, QtOptionsStillStartTheWindows) {
  const Outcome headless = Run({});
  EXPECT_EQ(headless.status, 1);
  EXPECT_EQ(headless.err, QStringLiteral("ohmira: no display to show the windows on (DISPLAY is "
                                         "not set)\n"));
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path());
  program.setProcessEnvironment(env);
  program.start(
      QStringLiteral(OHMIRA_PROGRAM),
      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
       QStringLiteral("--style=Fusion"), QStringLiteral("-qwindowtitle"), QStringLiteral("Ohmira"),
       QStringLiteral("--high-contrast")});
  ASSERT_TRUE(program.waitForStarted(30000));
  // Still running after a while: the main menu is open and waiting for the learner.
  EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
  program.kill();
  program.waitForFinished(30000);
  // High contrast for that run only: nothing kept.
  QDirIterator kept(dir_.path(), {QStringLiteral("contrast")}, QDir::Files,
                    QDirIterator::Subdirectories);
  EXPECT_FALSE(kept.hasNext()) << kept.next().toStdString();
}

}  // namespace
}  // namespace ohmira
