// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// --circuit and --circuit-file: what they read, and every bad value told in one line with exit
// status 2 before any window opens (the program is run with no display, so a value that got
// through would end in the display's notice and status 1 instead).

#include <sys/stat.h>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "app/circuit_commands.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/problem_code.h"

namespace ohmira {
namespace {

// Checks how a circuit given on the command line is read, from two sides. The fixture's test
// starts the built program as a child process once for each bad value and judges its exit status,
// standard output and error text. The plain test below it calls ReadCircuitArgument in this
// process and looks at the setting it returns. Files for the child are written to the fixture's
// temporary folder first, as the cases refer to them by path.
class CircuitCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // The assertions return from this helper alone, so a failed write marks the test as failed but
  // its body runs on. The file is closed, and its buffer flushed, when `file` goes out of scope.
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  struct Outcome {
    // Stays -1 when the program does not start, crashes or outlasts the wait, so none of these can
    // pass for the expected 2.
    int status = -1;
    QString err;
    QByteArray out;
  };
  Outcome Run(const QStringList& arguments) const {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice such as offscreen would let a window open without a display,
    // and the test would then wait on a running program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Wayland clients fall back to a default socket name in this folder when WAYLAND_DISPLAY is
    // unset; a temporary folder holds no such socket.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path());
    program.setProcessEnvironment(env);
    // The arguments go to the program as a list, with no shell between, so the spaces, `|` and `;`
    // of a circuit need no quoting.
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    Outcome run;
    if (!program.waitForFinished(60000)) return run;
    // An exit code means something only after a normal exit.
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    run.out = program.readAllStandardOutput();
    return run;
  }

  QTemporaryDir dir_;
};

TEST_F(CircuitCommandsTest, EveryBadValueIsOneLineAndStatusTwo) {
  OwnSetting drawn;
  drawn.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  drawn.level = Level::Starter;
  drawn.seed = 99;
  std::string typo = CircuitCodeText(drawn);
  // Puts a different character there whatever the code holds: a 7 becomes 8, anything else becomes
  // 7.
  typo[3] = typo[3] == '7' ? '8' : '7';

  Write("big.ohmira", "Ohmira circuit 1\ncircuit: R1 + R2\n# " + QByteArray(17 * 1024, 'x') + "\n");
  // The length is given because the text holds a NUL, at which a plain C string would end: 17
  // bytes of first line, 16 of circuit, the NUL and the last line break make 35.
  Write("binary.ohmira", QByteArray("Ohmira circuit 1\ncircuit: R1 + R2\0\n", 35));
  Write("key.ohmira", "Ohmira circuit 1\ncircuit: R1 + R2\ncolour: red\n");
  Write("first.ohmira", "circuit: R1 + R2\n");
  Write("ok.ohmira", "Ohmira circuit 1\ncircuit: R1 + R2\nvalues: R1=1k, R2=2k, Vs=6\n");
  // The link leads to a well-formed file, so a refusal is about the link and not the contents.
  ASSERT_TRUE(QFile::link(Path("ok.ohmira"), Path("link.ohmira")));
  // Nobody writes to this FIFO, so a plain blocking open for reading would hang until Run gives up
  // and returns -1.
  ASSERT_EQ(mkfifo(Path("fifo.ohmira").toLocal8Bit().constData(), 0600), 0);

  struct Case {
    const char* label;
    QStringList arguments;
    // A part of the message, not the whole of it.
    QString says;
  };
  // Positions in the messages count from 1: in R1+R2+...+R9 each name starts three characters
  // after the last, so R9 stands at 1 + 8 * 3 = 25.
  const Case cases[] = {
      {"a resistor missing",
       {"--circuit", "R1 + "},
       "a resistor is missing after + at character 4"},
      {"a bracket never closed", {"--circuit", "R1 + (R2 | R3"}, "("},
      {"a resistor named twice", {"--circuit", "R1 + R1"}, "R1 is named twice"},
      {"a ninth resistor", {"--circuit", "R1+R2+R3+R4+R5+R6+R7+R8+R9"}, "R9 at character 25"},
      {"a value of zero", {"--circuit", "R1 + R2; R1=0, R2=1k, Vs=5"}, "R1 = 0 at character 10"},
      {"a negative value", {"--circuit", "R1 + R2; R1=-5, R2=1k, Vs=5"}, "R1"},
      {"a value that is no number", {"--circuit", "R1 + R2; R1=x, R2=1k, Vs=5"}, "not a number"},
      {"beyond 100 MΩ", {"--circuit", "R1 + R2; R1=200M, R2=1k, Vs=5"}, "R1"},
      {"beyond 1000 V", {"--circuit", "R1 + R2; R1=1k, R2=1k, Vs=2000"}, "Vs"},
      {"a value missing", {"--circuit", "R1 + R2; R1=1k, Vs=5"}, "R2 needs a value"},
      {"a value for a resistor not there",
       {"--circuit", "R1 + R2; R1=1k, R2=1k, R3=1k, Vs=5"},
       "R3"},
      {"values from which the rest does not follow",
       {"--circuit", "R1 + R2; R1=1k, R2=1k, Vs=5, IT=2m"},
       "not both"},
      {"a code with a mistake", {"--circuit", QString::fromStdString(typo)}, "mistake"},
      {"a problem code",
       {"--circuit", QString::fromStdString(ProblemCodeText({Circuit::Series, Level::Starter, 5}))},
       "problem code"},
      {"nothing after it", {"--circuit"}, "--circuit needs a value"},
      {"two circuits", {"--circuit", "R1 + R2", "--circuit", "R1 | R2"}, "not two"},
      {"with a worksheet",
       {"--circuit", "R1 + R2", "--worksheet", Path("w.pdf")},
       "does not go with --worksheet"},
      {"with an export",
       {"--circuit-file", Path("ok.ohmira"), "--export-progress", "-"},
       "does not go with --export-progress"},
      {"a missing file", {"--circuit-file", Path("none.ohmira")}, "none.ohmira"},
      {"a folder", {"--circuit-file", dir_.path()}, "not a file of its own"},
      {"a huge file", {"--circuit-file", Path("big.ohmira")}, "big.ohmira"},
      {"a binary file", {"--circuit-file", Path("binary.ohmira")}, "binary.ohmira"},
      {"a key no circuit file has", {"--circuit-file", Path("key.ohmira")}, "colour"},
      {"no first line", {"--circuit-file", Path("first.ohmira")}, "first.ohmira"},
      {"a symlink", {"--circuit-file", Path("link.ohmira")}, "link"},
      {"a FIFO", {"--circuit-file", Path("fifo.ohmira")}, "fifo.ohmira"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.label);
    const Outcome run = Run(each.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    // Ends the whole test at the first message without the prefix, while the other checks let the
    // remaining cases run.
    ASSERT_TRUE(run.err.startsWith(QStringLiteral("ohmira: "))) << run.err.toStdString();
    // One line break in all, together with the check that the text ends in one, means exactly one
    // line.
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(run.err.contains(each.says)) << run.err.toStdString();
  }
}

TEST(CircuitArgument, ReadsACodeALineWithValuesOrALineAlone) {
  OwnSetting drawn;
  drawn.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  drawn.level = Level::Advanced;
  drawn.seed = 1234;
  // The local `drawn` is the setting encoded here; the `drawn` member of the result is a flag,
  // true only for the line without values.
  const CircuitAsked code = ReadCircuitArgument(CircuitCodeText(drawn));
  ASSERT_TRUE(code.setting) << code.error;
  EXPECT_EQ(*code.setting, drawn);
  EXPECT_FALSE(code.drawn);

  const CircuitAsked typed = ReadCircuitArgument("  R1 + (R2 | R3); R1=470, R2=1k, R3=2.2k, Vs=12");
  ASSERT_TRUE(typed.setting) << typed.error;
  EXPECT_EQ(typed.setting->shape, drawn.shape);
  EXPECT_EQ(typed.setting->typed, ReadCircuitValues("R1=470, R2=1k, R3=2.2k, Vs=12").values);
  EXPECT_FALSE(typed.drawn);

  const CircuitAsked alone = ReadCircuitArgument("(R1 | R2) + R3");
  ASSERT_TRUE(alone.setting) << alone.error;
  EXPECT_FALSE(alone.setting->typed);
  EXPECT_TRUE(alone.drawn);
}

}  // namespace
}  // namespace ohmira
