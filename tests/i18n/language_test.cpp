// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language as a learner meets it: the desktop's by default, File > Language
// re-wording every open window at once and kept between runs, English exactly as laid down, and
// a catalogue that cannot be used falling back to English with one line.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/cause_catalogue.h"
#include "engine/circuit_formulas.h"
#include "engine/diagnosis.h"
#include "engine/hint_rungs.h"
#include "engine/own_check.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/practice_plan.h"
#include "engine/skills.h"
#include "engine/speech_text.h"
#include "engine/worked_solution.h"
#include "shell/interface_language.h"
#include "shell/qt_wording.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::Settle;
using testing::TestProgram;

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    saved_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

  QString KeptFile() const {
    const QString organisation = QCoreApplication::organizationName();
    return data_.path() + QLatin1Char('/') +
           (organisation.isEmpty() ? QString() : organisation + QLatin1Char('/')) +
           QCoreApplication::applicationName() + QStringLiteral("/language");
  }

  QTemporaryDir data_;
  QByteArray saved_;
};

QString ButtonText(FormWindow* window, const char* name) {
  auto* button = Control<QPushButton>(window, QString::fromLatin1(name));
  return button != nullptr ? button->text() : QString();
}

// Choosing a language re-words every open window at once, and English again is the laid-down
// text exactly; the choice is kept beside the history.
TEST_F(LanguageTest, ChoosingALanguageRewordsEveryOpenWindowAndIsKept) {
  InterfaceLanguage language;
  {
    TestProgram program;
    program.forms->SetInterfaceLanguage(&language);
    program.Show(window_names::kOhmiraIntro);
    FormWindow* menu = program.Window(window_names::kOhmiraIntro);
    ASSERT_NE(menu, nullptr);
    auto* file = Control<QMenu>(menu, QStringLiteral("File"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ButtonText(menu, "Command1"), QStringLiteral("Series Circuit"));

    // Qt posts every window its LanguageChange; the next turn of the event loop re-words them.
    program.forms->SetLanguageChoice(QStringLiteral("de"));
    Settle();
    EXPECT_EQ(language.Speaking(), QStringLiteral("de"));
    EXPECT_EQ(file->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(ButtonText(menu, "Command1"), QStringLiteral("Reihenschaltung"));
    EXPECT_EQ(Control<QAction>(menu, QStringLiteral("Exit"))->text(), QStringLiteral("Been&den"));

    program.forms->SetLanguageChoice(QStringLiteral("en"));
    Settle();
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    EXPECT_EQ(ButtonText(menu, "Command1"), QStringLiteral("Series Circuit"));
    EXPECT_EQ(Control<QAction>(menu, QStringLiteral("Exit"))->text(), QStringLiteral("E&xit"));
    program.forms->SetLanguageChoice(QStringLiteral("de"));
    program.forms->EndProgram();
    Settle();
  }  // the window model keeps every choice before it is gone
  QFile kept(KeptFile());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("de\n"));
  EXPECT_EQ(ReadKeptLanguage(), QStringLiteral("de"));
  QString notice;
  language.Set(QStringLiteral("en"), &notice);
}

// A kept language that is none of the list is English, told in one line.
TEST_F(LanguageTest, AKeptLanguageThatIsNoneOfTheListIsEnglish) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(KeptFile()).path()));
  QFile file(KeptFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("klingon\n");
  file.close();
  EXPECT_EQ(ReadKeptLanguage(), QStringLiteral("en"));
}

// A catalogue missing, damaged or of another language: English, and one line that says so.
TEST_F(LanguageTest, ACatalogueThatCannotBeUsedIsEnglishWithOneLine) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    QFile damaged(folder.filePath(QStringLiteral("ohmira_de.qm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalogue at all");
  }
  ASSERT_TRUE(QFile::copy(QStringLiteral(":/i18n/ohmira_fr.qm"),
                          folder.filePath(QStringLiteral("ohmira_es.qm"))));
  struct Row {
    const char* choice;
    const char* said;
  };
  for (const Row& row : {Row{"de", "ohmira_de.qm"}, Row{"es", "ohmira_es.qm"},
                         Row{"fr", "ohmira_fr.qm"}, Row{"xx", "--language takes"}}) {
    SCOPED_TRACE(row.choice);
    InterfaceLanguage language(folder.path());
    QString notice;
    language.Set(QString::fromLatin1(row.choice), &notice);
    EXPECT_EQ(language.Speaking(), QStringLiteral("en"));
    EXPECT_TRUE(notice.contains(QString::fromLatin1(row.said))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QLatin1Char('\n')));
    EXPECT_EQ(QCoreApplication::translate("ohmira::MainMenuWindow", "&File"),
              QStringLiteral("&File"));
  }
}

// "System" is the first of the desktop's interface languages that the program speaks, as Qt
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG; run by CTest under several environments, each
// naming the language it should give.
TEST(SystemLanguageTest, TheDesktopsLanguageIsTheFirstThatIsSpoken) {
  const QByteArray expected = qgetenv("OHMIRA_EXPECTED_LANGUAGE");
  if (expected.isEmpty()) GTEST_SKIP() << "run by CTest with a desktop language";
  EXPECT_EQ(InterfaceLanguage::SystemLanguage(), QString::fromLatin1(expected));
}

// The core's words in German through the window layer's wording, and English exactly without
// it: the same diagnosis, the same facts, the words alone differ.
TEST(CoreWordsTest, TheCatalogueWordsACauseInTheInterfacesLanguage) {
  InterfaceLanguage language;
  QString notice;
  language.Set(QStringLiteral("de"), &notice);
  ASSERT_TRUE(notice.isEmpty() || notice.contains(QStringLiteral("qtbase")))
      << notice.toStdString();
  const QtWording german;
  struct Row {
    const char* key;
    const char* english;
    const char* german;
  };
  const Row rows[] = {
      {"slip:comma", "A comma in the number", "Ein Komma in der Zahl"},
      {"misconception:ohm-s-law-upside-down", "Ohm's law upside down",
       "Ohmsches Gesetz falsch herum"},
      {"no-such-key", "Unknown cause", "Unbekannte Ursache"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(CauseLabel(row.key), row.english);
    EXPECT_EQ(CauseLabel(row.key, german), row.german);
  }
  BoxDiagnosis wrong;
  wrong.right = false;
  wrong.sense = SenseKind::AboveSource;
  wrong.senseLimit = 12;
  NumberSettings settings;
  EXPECT_EQ(VerdictText(wrong, Circuit::Series, settings),
            "Wrong\nThis cannot be: a resistor's voltage is never more than the source's, Vs = "
            "12.00 V");
  EXPECT_EQ(VerdictText(wrong, Circuit::Series, settings, german),
            "Falsch\nDas kann nicht sein: Die Spannung an einem Widerstand ist nie größer als die "
            "der Quelle, Us = 12.00 V");  // German schools write U for a voltage; the unit is V
  // Practise Next's reason: the cause, the skill and the circuit each in the same language.
  RepeatedCause cause;
  cause.key = "misconception:resistances-added-as-if-in-series";
  cause.circuit = Circuit::Parallel;
  cause.problems = 3;
  cause.of = 5;
  EXPECT_EQ(CauseReason(Circuit::Parallel, cause, Skill::ParallelResistance),
            "Parallel circuit: \u201cParallel resistances added as if in series\u201d came up in 3 "
            "of your last 5 problems, so this problem practises total resistance in parallel");
  EXPECT_EQ(
      CauseReason(Circuit::Parallel, cause, Skill::ParallelResistance, german),
      "Parallelschaltung: \u201eParallele Widerst\u00e4nde wie in Reihe addiert\u201c kam in 3 "
      "deiner letzten 5 Aufgaben vor, deshalb \u00fcbt diese Aufgabe Gesamtwiderstand parallel");
  language.Set(QStringLiteral("en"), &notice);
}

// A worksheet in French with --language, its numbers as the user's locale writes them: every
// heading, the table's columns, the quantities and the answer key in French, none in English.
TEST(LanguageOptionTest, AWorksheetIsWrittenInTheLanguageGiven) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto sheet = [&folder](const char* language) {
    const QString pdf =
        folder.filePath(QStringLiteral("sheet-%1.pdf").arg(QLatin1String(language)));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OHMIRA_PROGRAM),
                  {QStringLiteral("--worksheet"), pdf, QStringLiteral("--seed"),
                   QStringLiteral("3"), QStringLiteral("--count"), QStringLiteral("3"),
                   QStringLiteral("--language"), QString::fromLatin1(language)});
    if (!program.waitForFinished(60000) || program.exitCode() != 0) return QString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
  };
  const QString english = sheet("en");
  const QString french = sheet("fr");
  ASSERT_FALSE(english.isEmpty());
  ASSERT_FALSE(french.isEmpty());
  for (const char* words : {"Problem 1:", "Your answer", "Quantity", "Answer key",
                            "Working:", "total resistance", "Series circuit", "the battery"}) {
    EXPECT_TRUE(english.contains(QLatin1String(words))) << words;
    EXPECT_FALSE(french.contains(QLatin1String(words))) << words;
  }
  for (const char* words : {"Exercice 1 :", "Ta réponse", "Grandeur", "Corrigé",
                            "Calculs :", "résistance totale", "Circuit en série", "la pile"})
    EXPECT_TRUE(french.contains(QString::fromUtf8(words))) << words;
  // A voltage's symbol in the answer table and the key as French schools write it.
  const QRegularExpression voltage(QStringLiteral("\\b%1R?[1-5] "));
  EXPECT_TRUE(english.contains(QRegularExpression(voltage.pattern().arg(QLatin1Char('V')))));
  EXPECT_FALSE(english.contains(QRegularExpression(voltage.pattern().arg(QLatin1Char('U')))));
  EXPECT_TRUE(french.contains(QRegularExpression(voltage.pattern().arg(QLatin1Char('U')))));
}

// A quiz file in French: the question's words are French, its answers' numbers as Moodle reads
// them.
TEST(LanguageOptionTest, AQuizFileIsWrittenInTheLanguageGiven) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto quiz = [&folder](const char* language) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OHMIRA_PROGRAM),
                  {QStringLiteral("--moodle-xml"), QStringLiteral("-"), QStringLiteral("--seed"),
                   QStringLiteral("5"), QStringLiteral("--count"), QStringLiteral("2"),
                   QStringLiteral("--language"), QString::fromLatin1(language)});
    if (!program.waitForFinished(60000) || program.exitCode() != 0) return QString();
    return QString::fromUtf8(program.readAllStandardOutput());
  };
  const QString english = quiz("en");
  const QString french = quiz("fr");
  ASSERT_FALSE(english.isEmpty());
  ASSERT_FALSE(french.isEmpty());
  for (const char* words : {"<p>Given:<br>", "Right: ", "total resistance in ", "Problem code ",
                            " V, the battery", "This box takes ", "(milliamps)"}) {
    EXPECT_TRUE(english.contains(QLatin1String(words))) << words;
    EXPECT_FALSE(french.contains(QLatin1String(words))) << words;
  }
  for (const char* words :
       {"<p>Données :<br>", "Juste : ", "résistance totale en ", "Code de l’exercice ",
        " V, la pile", "Cette case prend des ", "(milliampères)"})
    EXPECT_TRUE(french.contains(QString::fromUtf8(words))) << words;
}

// The worked solution of a check in each language: its lead words, the start line, the summary
// and each wrong box's cause and what to type, the numbers and symbols as they are.
TEST(CoreWordsTest, TheWorkedSolutionIsWordedInEachLanguage) {
  Problem problem;
  problem.SourceV = 24;
  problem.R1 = 1000;
  problem.R2 = 2000;
  problem.R3 = 3000;
  problem.R4 = 4000;
  problem.R5 = 2000;
  // RT right, the current a thousand times too large, every other box blank.
  const std::vector<std::string> typed = {"12000", "2"};
  const NumberSettings settings;
  struct Row {
    const char* code;
    const char* summary;
    const char* why;
    const char* start;
    const char* typeAs;
  };
  for (const Row& row :
       {Row{"en", "1 of 13 right.", "Why:", "Start here: I (current).", "type it as"},
        Row{"de", "1 von 13 richtig.", "Warum:", "Fang hier an: I (Stromst\u00e4rke).",
            "gib es als"},
        Row{"fr", "1 sur 13 justes.", "Pourquoi :", "Commence ici : I (intensit\u00e9).",
            "tape-le ainsi"},
        Row{"es", "1 de 13 correctas.", "Por qu\u00e9:", "Empieza aqu\u00ed: I (intensidad).",
            "escr\u00edbelo as\u00ed"}}) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    const WorkedSolution solution =
        BuildWorkedSolution(Circuit::Series, problem, typed, settings, QtWording());
    EXPECT_EQ(SummaryLine(solution, QtWording()), row.summary);
    EXPECT_EQ(solution.startLine, row.start);
    ASSERT_GE(solution.steps.size(), 2u);
    const WorkedStep& current = solution.steps[1];
    EXPECT_EQ(current.symbol, "I");
    EXPECT_EQ(current.diagnosisLead, row.why);
    EXPECT_EQ(current.typeAs.rfind(row.typeAs, 0), 0u) << current.typeAs;
    // The cause is the catalogue's in the same language, its facts those of the record.
    EXPECT_EQ(current.diagnosisText,
              CauseText(current.cause, Circuit::Series, settings, QtWording()));
    // A thousand times the right value, in any language's words.
    EXPECT_NE(current.cause.kind, CauseKind::None);
    EXPECT_NE(current.diagnosisText.find("1000"), std::string::npos) << current.diagnosisText;
    if (std::string_view(row.code) != "en") {
      EXPECT_NE(current.diagnosisText, CauseText(current.cause, Circuit::Series, settings));
    }
    language.Set(QStringLiteral("en"), &notice);
  }
}

// The hint's rungs in each language: the idea and the words that join formulas are translated,
// the formulas and the values stay as the boxes write them.
TEST(CoreWordsTest, TheHintsRungsAreEachLanguagesWords) {
  const Problem combined{100, 500, 1000, 600, 400};
  const std::vector<std::string> typed = {"", "", "", "", "", "", "50.0"};
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  const OwnProblemResult own = MakeOwnProblem(setting);
  ASSERT_TRUE(own.problem);
  ASSERT_FALSE(own.problem->boxes.empty());
  struct Row {
    const char* code;
    const char* idea;
    const char* or_;
    const char* where;
    const char* voltage;  // the letter of a voltage's symbol
  };
  for (const Row& row : {Row{"en", "R3 and R4 are in series", ", or IR4", ", where R34", "V"},
                         Row{"de", "R3 und R4 liegen", ", oder IR4", ", wobei R34", "U"},
                         Row{"fr", "R3 et R4 sont en s\u00e9rie", ", ou IR4", ", o\u00f9 R34", "U"},
                         Row{"es", "R3 y R4 est\u00e1n en serie", ", o IR4", ", donde R34", "V"}}) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    const NumberSettings settings;
    const auto ir4 =
        BuildHintRungs(Circuit::SeriesParallel, 13, combined, typed, settings, QtWording());
    ASSERT_TRUE(ir4);
    EXPECT_EQ(ir4->idea.rfind(row.idea, 0), 0u) << ir4->idea;
    EXPECT_EQ(ir4->formula, "IR4 = IR3");
    EXPECT_EQ(ir4->withValues,
              "IR4 = IR3" + std::string(row.or_) + " = " + row.voltage + "R4 / 400.0 \xCE\xA9");
    const auto ir3 =
        BuildHintRungs(Circuit::SeriesParallel, 10, combined, typed, settings, QtWording());
    ASSERT_TRUE(ir3);
    EXPECT_EQ(ir3->formula,
              "IR3 = " + std::string(row.voltage) + "R2 / R34" + row.where + " = R3 + R4");
    // The volts of a value stay as they are.
    EXPECT_EQ(ir3->withValues, "IR3 = 50.00 V / R34" + std::string(row.where) +
                                   " = 600.0 \xCE\xA9 + 400.0 \xCE\xA9");
    // An own circuit's ideas are the same catalogue's.
    for (std::size_t box = 0; box < own.problem->boxes.size(); ++box) {
      const auto rungs = BuildOwnHintRungs(*own.problem, box, {}, settings, QtWording());
      ASSERT_TRUE(rungs);
      const auto english = BuildOwnHintRungs(*own.problem, box, {}, settings);
      EXPECT_EQ(rungs->formula, ShownSymbols(english->formula, QtWording()));
      if (std::string_view(row.code) == "en")
        EXPECT_EQ(rungs->idea, english->idea);
      else
        EXPECT_NE(rungs->idea, english->idea) << english->idea;
    }
    language.Set(QStringLiteral("en"), &notice);
  }
}

// The speech forms in each language: units and their prefixes as words, E notation and the
// operators, the symbols spelled as they are.
TEST(CoreWordsTest, TheSpeechFormsAreEachLanguagesWords) {
  struct Row {
    const char* code;
    const char* current;
    const char* formula;
  };
  for (const Row& row :
       {Row{"en", "218.3 microamps", "I = V s over R T = 46.98 times ten to the minus 6"},
        Row{"de", "218.3 Mikroampere", "I = V s durch R T = 46.98 mal zehn hoch minus 6"},
        Row{"fr", "218.3 microampères", "I = V s sur R T = 46.98 fois dix puissance moins 6"},
        Row{"es", "218.3 microamperios", "I = V s entre R T = 46.98 por diez elevado a menos 6"}}) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    EXPECT_EQ(SpeechText("218.3 \xC2\xB5"
                         "A",
                         QtWording()),
              row.current);
    EXPECT_EQ(SpeechText("I = Vs / RT = 46.98E-6", QtWording()), row.formula);
    language.Set(QStringLiteral("en"), &notice);
  }
}

// An own circuit's words in each language, made from the same data: a line's fault with its
// place, a values fault quoting what was typed, a refusal naming its quantities, the circuit
// described with a nested list, an edit, and a circuit file's fault around a line's.
TEST(CoreWordsTest, AnOwnCircuitsWordsAreEachLanguages) {
  OwnSetting refused;
  refused.shape = *ReadCircuit("R1 | R2").shape;
  refused.typed = ReadCircuitValues("R1=?, R2=100, Vs=10, I2=0.1").values;
  const OwnRefusal refusal = MakeOwnProblem(refused).refusal;
  ASSERT_EQ(refusal.kind, OwnRefusal::Kind::MeasuredOfUnknown);
  const CircuitShape chain = *ReadCircuit("R1 + R2").shape;
  const auto said = [&](const Wording& words) {
    return std::vector<std::string>{
        ReadCircuit("R1+R2+").error.Words(words),
        ReadCircuitValues("R1=470, R2=abc").error.Words(words),
        refusal.Words(words),
        DescribeCircuit(*ReadCircuit("R1 | (R2 + R3) | R4").shape, words),
        AddInParallel(chain, chain.nodeOf[2], 3, words).said,
        ReadCircuitFile("Ohmira circuit 1\ncircuit: R1 +\n", words).error,
    };
  };
  struct Row {
    const char* code;
    std::vector<std::string> said;
  };
  const Row rows[] = {
      {"en",
       {"a resistor is missing after + at character 6",
        "R2 = abc at character 9 is not a number: type it as 470, 4.7k or 1M",
        "I2 does not change with R1, so it cannot tell R1",
        "a parallel group of R1, a branch of R2 and R3 in series, and R4",
        "R3 added in parallel with R2", "Line 2: a resistor is missing after + at character 4"}},
      {"de",
       {"nach + an Stelle 6 fehlt ein Widerstand",
        "R2 = abc an Stelle 9 ist keine Zahl: schreib sie wie 470, 4.7k oder 1M",
        "I2 \u00e4ndert sich nicht mit R1, also verr\u00e4t es R1 nicht",
        "Parallelgruppe aus R1, Zweig aus R2 und R3 in Reihe sowie R4",
        "R3 hinzugef\u00fcgt, parallel zu R2", "Zeile 2: nach + an Stelle 4 fehlt ein Widerstand"}},
      {"fr",
       {"il manque une r\u00e9sistance apr\u00e8s + au caract\u00e8re 6",
        "R2 = abc au caract\u00e8re 9 n\u2019est pas un nombre : \u00e9cris-le comme 470, 4.7k "
        "ou 1M",
        "I2 ne change pas avec R1, elle ne peut donc pas donner R1",
        "un groupe en d\u00e9rivation r\u00e9unissant R1, une branche en s\u00e9rie "
        "r\u00e9unissant "
        "R2 et R3, ainsi que R4",
        "R3 ajout\u00e9e en d\u00e9rivation avec R2",
        "Ligne 2 : il manque une r\u00e9sistance apr\u00e8s + au caract\u00e8re 4"}},
      {"es",
       {"falta una resistencia despu\u00e9s de + en el car\u00e1cter 6",
        "R2 = abc en el car\u00e1cter 9 no es un n\u00famero: escr\u00edbelo como 470, 4.7k o 1M",
        "I2 no cambia con R1, as\u00ed que no puede dar R1",
        "un grupo en paralelo de R1, una rama de R2 y R3 en serie, as\u00ed como R4",
        "R3 a\u00f1adida en paralelo con R2",
        "L\u00ednea 2: falta una resistencia despu\u00e9s de + en el car\u00e1cter 4"}},
  };
  const std::vector<std::string> english = said(EnglishWording());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    const std::vector<std::string> words = said(QtWording());
    EXPECT_EQ(words, row.said);
    // None left in English but under English.
    for (std::size_t i = 0; i < words.size(); ++i)
      EXPECT_EQ(words[i] == english[i], std::string_view(row.code) == "en") << words[i];
    language.Set(QStringLiteral("en"), &notice);
  }
}

// A voltage's symbol as each language's schools write it, U in German and French, V in English
// and Spanish, alike in the drawing's labels, the formulas, the worked solution's given values,
// the diagnoses and the speech; the unit stays V.
TEST(CoreWordsTest, EachLanguageWritesAVoltagesSymbolAsItsSchoolsDo) {
  Problem problem;
  problem.SourceV = 24;
  problem.R1 = 1000;
  problem.R2 = 2000;
  problem.R3 = 3000;
  problem.R4 = 4000;
  problem.R5 = 2000;
  // RT and I right, V1 more than the source itself, the rest blank.
  const std::vector<std::string> typed = {"12000", "0.002", "30"};
  const NumberSettings settings;
  struct Row {
    const char* code;
    const char* label;    // the drawing's V1
    const char* current;  // the formula of I
    const char* voltage;  // the formula of V1
    const char* given;    // the source's given value
    const char* sense;    // V1's sense check, its end
    const char* branch;   // the series-parallel VR1's formula
    const char* said;     // the formula of I, as speech
    const char* orWord;   // between two ways to a box
    const char* ground;   // the drawing's ground label
  };
  for (const Row& row : {
           Row{"en", "V1", "I = Vs / RT", "V1 = I \u00d7 R1", "Vs = 24.00 V", "Vs = 24.00 V",
               "VR1 = It \u00d7 R1", "I = V s over R T", "or", "Gnd"},
           Row{"de", "U1", "I = Us / RT", "U1 = I \u00d7 R1", "Us = 24.00 V", "Us = 24.00 V",
               "UR1 = It \u00d7 R1", "I = U s durch R T", "oder", "Masse"},
           Row{"fr", "U1", "I = Us / RT", "U1 = I \u00d7 R1", "Us = 24.00 V", "Us = 24.00 V",
               "UR1 = It \u00d7 R1", "I = U s sur R T", "ou", "Masse"},
           Row{"es", "V1", "I = Vs / RT", "V1 = I \u00d7 R1", "Vs = 24.00 V", "Vs = 24.00 V",
               "VR1 = It \u00d7 R1", "I = V s entre R T", "o", "Tierra"},
       }) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    const QtWording words;
    const WorkedSolution series =
        BuildWorkedSolution(Circuit::Series, problem, typed, settings, words);
    const auto step = [](const WorkedSolution& solution, std::size_t box) -> const WorkedStep& {
      for (const WorkedStep& step : solution.steps)
        if (step.markingIndex == box) return step;
      return solution.steps.front();
    };
    const WorkedStep& current = step(series, formulas::series::I);
    const WorkedStep& voltage = step(series, formulas::series::V(1));
    EXPECT_EQ(ShownSymbol("V1", words), row.label);
    EXPECT_EQ(ShownSymbol("R1", words), "R1");
    EXPECT_EQ(ShownSymbol("Gnd", words), row.ground);
    EXPECT_EQ(current.formula, row.current);
    EXPECT_EQ(voltage.formula, row.voltage);
    EXPECT_EQ(voltage.symbol, row.label);
    // The values keep their unit: the source's 24 volts are "24.00 V" in every language.
    EXPECT_EQ(current.formulaWithValues.rfind("I = 24.00 V / ", 0), 0u)
        << current.formulaWithValues;
    EXPECT_EQ(series.given.front().text.rfind(row.given, 0), 0u) << series.given.front().text;
    EXPECT_TRUE(QString::fromStdString(voltage.senseCheck).endsWith(QString::fromUtf8(row.sense)))
        << voltage.senseCheck;
    const WorkedSolution combined =
        BuildWorkedSolution(Circuit::SeriesParallel, problem, {}, settings, words);
    EXPECT_EQ(step(combined, formulas::series_parallel::V(1)).formula, row.branch);
    // Two ways to the total current, joined by the language's "or", in the worked solution and
    // in a diagnosis that quotes the box's formula alike.
    const WorkedSolution parallel =
        BuildWorkedSolution(Circuit::Parallel, problem, {}, settings, words);
    const std::string both = step(parallel, formulas::parallel::IT).formula;
    EXPECT_EQ(both, std::string("IT = I1 + I2 + I3 + I4 ") + row.orWord + " IT = " + row.given[0] +
                        "s / RT");
    BoxDiagnosis leftOut;
    leftOut.box = formulas::parallel::IT;
    leftOut.kind = CauseKind::Misconception;
    leftOut.misconception = "left-out-of-sum";
    leftOut.part = 1;
    const std::string cause = CauseText(leftOut, Circuit::Parallel, settings, words);
    EXPECT_NE(cause.find(both), std::string::npos) << cause;
    EXPECT_EQ(SpeechText(current.formula, words), row.said);
    language.Set(QStringLiteral("en"), &notice);
  }
}

// A class report with --language, as PDF and as CSV: its headings, row labels, notes and causes'
// words in that language and none of the English ones; the CSV's column names the same in every
// language, as the file format they are.
TEST(LanguageOptionTest, AClassReportIsWrittenInTheLanguageGiven) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // One learner who makes the same mistake in two problems, so it needs help with it.
  const QString learners = folder.filePath(QStringLiteral("ada.csv"));
  {
    QFile file(learners);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "checked_at,exercise,problem,attempt,right,boxes,score,solution_seen,problem_code,"
        "learner,score_percent,diagnoses\r\n"
        "2026-01-05T10:00:00.000Z,series,1,1,9,13,69.2 %,0,41BY-3YNTS,Ada,69.2,"
        "misconception:worked-as-if-in-parallel\r\n"
        "2026-01-05T10:01:00.000Z,series,1,2,13,13,100 %,1,41BY-3YNTS,Ada,100,\r\n"
        "2026-01-06T10:00:00.000Z,series,2,1,9,13,69.2 %,0,51BY-3YNTS,Ada,69.2,"
        "misconception:worked-as-if-in-parallel\r\n");
  }
  const auto report = [&](const char* language, const char* suffix) {
    const QString out = folder.filePath(
        QStringLiteral("report-%1.%2").arg(QLatin1String(language), QLatin1String(suffix)));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OHMIRA_PROGRAM),
                  {QStringLiteral("--class-report"), out, learners, QStringLiteral("--language"),
                   QString::fromLatin1(language)});
    if (!program.waitForFinished(60000) || program.exitCode() != 0) return QString();
    if (QLatin1String(suffix) == QLatin1String("csv")) {
      QFile file(out);
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    text.waitForFinished(30000);
    // pdftotext gives the font's ligatures as they are.
    return QString::fromUtf8(text.readAllStandardOutput())
        .simplified()
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"));
  };
  struct Row {
    const char* code;
    std::vector<const char*> pdf;  // headings, a row label, the cause's words
    std::vector<const char*> csv;  // the whole class's row, the notes
  };
  const std::vector<Row> rows = {
      {"en",
       {"Class report", "Needs help", "The whole class", "Each learner",
        "Right at the first try:", "series 69.2%",
        "Most common causes:", "Series resistances worked as if in parallel", "levels: Classic"},
       {"(whole class)", "in 2 problems", "(2 problems)"}},
      {"de",
       {"Klassenbericht", "Braucht Hilfe", "Die ganze Klasse", "Alle Lernenden einzeln",
        "Beim ersten Versuch richtig:", "Reihenschaltung 69.2%",
        "Häufigste Ursachen:", "Widerstände in Reihe wie parallel gerechnet", "Stufen: Klassisch"},
       {"(ganze Klasse)", "in 2 Aufgaben", "(2 Aufgaben)"}},
      {"fr",
       {"Rapport de classe", "A besoin d’aide", "Toute la classe", "Chaque élève",
        "Juste au premier essai :", "en série 69.2%",
        "Causes les plus fréquentes :", "Résistances en série calculées comme en dérivation"},
       {"(toute la classe)", "dans 2 exercices", "(2 exercices)"}},
      {"es",
       {"Informe de la clase", "Necesita ayuda", "Toda la clase", "Cada alumno",
        "Bien al primer intento:", "en serie 69.2%",
        "Causas más frecuentes:", "Resistencias en serie calculadas como en paralelo"},
       {"(toda la clase)", "en 2 problemas", "(2 problemas)"}},
  };
  const QString englishCsv = report("en", "csv");
  ASSERT_FALSE(englishCsv.isEmpty());
  const QString header = englishCsv.left(englishCsv.indexOf(QLatin1Char('\r')));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    const QString pdf = report(row.code, "pdf");
    const QString csv = report(row.code, "csv");
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_FALSE(csv.isEmpty());
    for (const char* words : row.pdf) EXPECT_TRUE(pdf.contains(QString::fromUtf8(words))) << words;
    for (const char* words : row.csv) EXPECT_TRUE(csv.contains(QString::fromUtf8(words))) << words;
    EXPECT_TRUE(csv.startsWith(header + QLatin1Char('\r')));
    if (std::string_view(row.code) == "en") continue;
    for (const char* words : rows.front().pdf)
      EXPECT_FALSE(pdf.contains(QString::fromUtf8(words))) << words;
    for (const char* words : rows.front().csv)
      EXPECT_FALSE(csv.contains(QString::fromUtf8(words))) << words;
  }
}

// An own circuit's check in each language: the worked solution's start line and lead words,
// each box's name, the source's symbol as the language writes it, a box's verdict and its hint.
TEST(CoreWordsTest, AnOwnCircuitsWorkedSolutionIsWordedInEachLanguage) {
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + R2").shape;
  setting.typed = ReadCircuitValues("R1=100, R2=200, Vs=9").values;
  const OwnProblem problem = *MakeOwnProblem(setting).problem;
  ASSERT_EQ(problem.boxes[1].symbol, "IT");
  // RT right, IT a thousand times too large: a cause, a start and what to type.
  const std::vector<std::string> typed = {"300", "30"};
  struct Row {
    const char* code;
    const char* start;
    const char* why;
    const char* typeAs;
    const char* given;     // the source's given line
    const char* wrong;     // the verdict's first line
    const char* idea;      // IT's first hint rung, its start
    const char* formula;   // IT's second
    const char* parallel;  // RT worked as if in parallel, its start
  };
  for (const Row& row : {
           Row{"en", "Start here: IT (total current).", "Why:", "type it as",
               "Vs = 9.000 V, the source", "Wrong", "The current from the source", "IT = Vs / RT",
               "RT worked as if in parallel: its parts are in series"},
           Row{"de", "Fang hier an: IT (Gesamtstromst\u00e4rke).", "Warum:", "gib es als",
               "Us = 9.000 V, die Quelle", "Falsch", "Die Stromst\u00e4rke aus der Quelle",
               "IT = Us / RT",
               "RT wie bei einer Parallelschaltung gerechnet: Seine Teile sind in Reihe"},
           Row{"fr", "Commence ici : IT (intensit\u00e9 totale).", "Pourquoi :", "tape-le ainsi",
               "Us = 9.000 V, le g\u00e9n\u00e9rateur", "Faux",
               "L\u2019intensit\u00e9 fournie par le g\u00e9n\u00e9rateur", "IT = Us / RT",
               "RT calcul\u00e9 comme en d\u00e9rivation : ses parties sont en s\u00e9rie"},
           Row{"es", "Empieza aqu\u00ed: IT (intensidad total).",
               "Por qu\u00e9:", "escr\u00edbelo as\u00ed", "Vs = 9.000 V, la fuente", "Incorrecto",
               "La intensidad de la fuente", "IT = Vs / RT",
               "RT calculado como si fuera en paralelo: sus partes est\u00e1n en serie"},
       }) {
    SCOPED_TRACE(row.code);
    InterfaceLanguage language;
    QString notice;
    language.Set(QString::fromLatin1(row.code), &notice);
    const NumberSettings settings;
    const OwnCheckRecord record = MakeOwnCheckRecord(problem, typed, settings, "##", QtWording());
    const WorkedSolution& solution = record.worked;
    EXPECT_EQ(solution.startLine, row.start);
    ASSERT_FALSE(solution.given.empty());
    EXPECT_EQ(solution.given.front().text, row.given);
    const auto current =
        std::find_if(solution.steps.begin(), solution.steps.end(),
                     [](const WorkedStep& step) { return step.markingIndex == 1; });
    ASSERT_NE(current, solution.steps.end());
    EXPECT_EQ(current->diagnosisLead, row.why);
    EXPECT_EQ(current->typeAs.rfind(row.typeAs, 0), 0u) << current->typeAs;
    EXPECT_EQ(current->diagnosisText,
              OwnCauseText(record.boxes[1].cause, problem, settings, QtWording()));
    EXPECT_NE(current->diagnosisText.find("1000"), std::string::npos) << current->diagnosisText;
    const std::string verdict =
        OwnVerdictText(record.boxes[1].cause, problem, settings, QtWording());
    EXPECT_EQ(verdict.substr(0, verdict.find('\n')), row.wrong);
    EXPECT_EQ(OwnHintRung(problem, 1, 1, typed, settings, QtWording()).rfind(row.idea, 0), 0u);
    EXPECT_EQ(OwnHintRung(problem, 1, 2, typed, settings, QtWording()), row.formula);
    // A misconception named by its group: RT = R1 × R2 / (R1 + R2), as if in parallel.
    const std::vector<std::string> parallel = {"66.67"};
    const BoxDiagnosis asIfParallel = DiagnoseOwnCheck(problem, parallel, settings).front();
    ASSERT_EQ(asIfParallel.kind, CauseKind::Misconception);
    const std::string why = OwnCauseText(asIfParallel, problem, settings, QtWording());
    EXPECT_EQ(why.rfind(row.parallel, 0), 0u) << why;
    language.Set(QStringLiteral("en"), &notice);
  }
}

// The own circuit editor under German: a line's fault beside it and the circuit in words are
// German, the place and the names as typed.
TEST_F(LanguageTest, TheOwnCircuitEditorTellsItsFaultInTheInterfacesLanguage) {
  InterfaceLanguage language;
  TestProgram program;
  program.forms->SetInterfaceLanguage(&language);
  program.forms->SetLanguageChoice(QStringLiteral("de"));
  program.Show(window_names::kOhmiraIntro);
  FormWindow* menu = program.Window(window_names::kOhmiraIntro);
  ASSERT_NE(menu, nullptr);
  QAction* item = menu->findChild<QAction*>(QStringLiteral("OwnCircuit"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  Settle();
  FormWindow* editor = program.Window(window_names::kOwnCircuitEditor);
  ASSERT_NE(editor, nullptr);
  auto* line = Control<QLineEdit>(editor, QStringLiteral("CircuitLine"));
  ASSERT_NE(line, nullptr);
  const auto type = [&](const char* text) {
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, QString::fromLatin1(text));
    QTest::keyClick(line, Qt::Key_Return);
    Settle();
  };
  type("R1+R2+");
  EXPECT_EQ(Control<QLabel>(editor, QStringLiteral("CircuitWhy"))->text(),
            QStringLiteral("nach + an Stelle 6 fehlt ein Widerstand"));
  EXPECT_EQ(line->accessibleDescription(),
            QStringLiteral("nach + an Stelle 6 fehlt ein Widerstand"));
  type("R1 + (R2 | R3)");
  EXPECT_EQ(Control<QLabel>(editor, QStringLiteral("CircuitWords"))->text(),
            QStringLiteral("R1 in Reihe mit Parallelgruppe aus R2 und R3"));
  program.forms->SetLanguageChoice(QStringLiteral("en"));
}

// A bad --circuit is one line in the language given, and exit status 2, before any window.
TEST(LanguageOptionTest, ABadCircuitIsToldInTheLanguageGiven) {
  struct Row {
    const char* code;
    const char* said;
  };
  for (const Row& row :
       {Row{"en", "ohmira: --circuit \"R1++R2\": a resistor is missing after + at character 3\n"},
        Row{"de", "ohmira: --circuit \"R1++R2\": nach + an Stelle 3 fehlt ein Widerstand\n"}}) {
    SCOPED_TRACE(row.code);
    QProcess program;
    program.start(QStringLiteral(OHMIRA_PROGRAM),
                  {QStringLiteral("--circuit"), QStringLiteral("R1++R2"),
                   QStringLiteral("--language"), QString::fromLatin1(row.code)});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), QString::fromUtf8(row.said));
  }
}

// A wrong option or value is told in the language given or the desktop's, one line and status 2,
// with the value as typed; English exactly as ever.
TEST(LanguageOptionTest, AWrongOptionIsToldInTheLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Row {
    const char* language;  // --language, or the desktop's LANG when it starts with "LANG="
    QStringList arguments;
    std::string line;
  };
  const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
  const QStringList countZero = {QStringLiteral("--worksheet"), sheet, QStringLiteral("--count"),
                                 QStringLiteral("0")};
  const QStringList bogus = {QStringLiteral("--bogus")};
  const QStringList exportOnly = {QStringLiteral("--export-progress")};
  const QStringList twoCircuits = {QStringLiteral("--circuit"), QStringLiteral("R1 + R2"),
                                   QStringLiteral("--circuit-file"), QStringLiteral("x.ohmira")};
  const QStringList handIn = {QStringLiteral("--hand-in"), QStringLiteral("-"),
                              QStringLiteral("--seed"), QStringLiteral("1")};
  const QString missing = folder.filePath(QStringLiteral("none.txt"));
  const QStringList names = {QStringLiteral("--worksheet"), sheet,
                             QStringLiteral("--exercise"),  QStringLiteral("series"),
                             QStringLiteral("--names"),     missing};
  const std::string shownMissing = missing.toStdString();
  const std::vector<Row> rows = {
      {"en", countZero, "ohmira: --count takes a whole number from 1 to 200, not \"0\"\n"},
      {"de", countZero,
       "ohmira: --count nimmt eine ganze Zahl von 1 bis 200, nicht \u201e0\u201c\n"},
      {"fr", countZero,
       "ohmira: --count prend un nombre entier de 1 \u00e0 200, pas \u00ab 0 \u00bb\n"},
      {"es", countZero,
       "ohmira: --count admite un n\u00famero entero de 1 a 200, no \u00ab0\u00bb\n"},
      {"en", bogus, "ohmira: --bogus is not an option of ohmira; see ohmira --help\n"},
      {"LANG=de_DE.UTF-8", bogus,
       "ohmira: --bogus ist keine Option von ohmira; siehe ohmira --help\n"},
      {"es", bogus, "ohmira: --bogus no es una opci\u00f3n de ohmira; consulta ohmira --help\n"},
      {"en", exportOnly, "ohmira: --export-progress needs a file name, or - for standard output\n"},
      {"fr", exportOnly,
       "ohmira: --export-progress demande un nom de fichier, ou - pour la sortie standard\n"},
      {"en", twoCircuits, "ohmira: give one --circuit or --circuit-file, not two\n"},
      {"LANG=es_ES.UTF-8", twoCircuits,
       "ohmira: indica un solo --circuit o --circuit-file, no dos\n"},
      {"en", handIn, "ohmira: --seed does not go with --hand-in, which takes --assignment CODE\n"},
      {"de", handIn, "ohmira: --seed passt nicht zu --hand-in, das --assignment CODE nimmt\n"},
      {"en",
       {QStringLiteral("--assignment-code")},
       "ohmira: --assignment-code needs --exercise, --level and --count\n"},
      {"LANG=fr_FR.UTF-8",
       {QStringLiteral("--assignment-code")},
       "ohmira: --assignment-code demande --exercise, --level et --count\n"},
      {"en", names, "ohmira: the names file " + shownMissing + " does not exist\n"},
      {"es", names, "ohmira: el archivo de nombres " + shownMissing + " no existe\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      env.remove(QString::fromLatin1(name));
    QStringList arguments = row.arguments;
    const QString language = QString::fromLatin1(row.language);
    if (language.startsWith(QLatin1String("LANG=")))
      env.insert(QStringLiteral("LANG"), language.mid(5));
    else
      arguments << QStringLiteral("--language") << language;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError().toStdString(), row.line);
    EXPECT_FALSE(QFile::exists(sheet));
  }
}

// A --language value not in the list is one line and exit status 2, before anything is done.
TEST(LanguageOptionTest, AWrongLanguageIsOneLineAndStatusTwo) {
  for (const QStringList& arguments :
       {QStringList{QStringLiteral("--language"), QStringLiteral("klingon")},
        QStringList{QStringLiteral("--language")},
        QStringList{QStringLiteral("--worksheet"), QStringLiteral("-"),
                    QStringLiteral("--language"), QStringLiteral("DE")}}) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    QProcess program;
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 2);
    const QByteArray said = program.readAllStandardError();
    EXPECT_TRUE(said.startsWith("ohmira: --language")) << said.toStdString();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  }
}

}  // namespace
}  // namespace ohmira
