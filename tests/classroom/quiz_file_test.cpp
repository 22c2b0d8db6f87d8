// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz file as Moodle reads it: each Cloze sub-question is taken apart by the rules of
// Moodle's Embedded Answers (Cloze) parser, ported here, and what a learner is shown is checked.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "classroom/moodle_quiz.h"
#include "engine/marking.h"
#include "engine/own_check.h"
#include "engine/own_circuit.h"
#include "engine/own_circuit_code.h"
#include "engine/problem_code.h"
#include "engine/worked_solution.h"
#include "exercises/exercise_description.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"

namespace ohmira {
namespace {

// --- Moodle's Cloze rules ----------------------------------------------------------------------
// A sub-question is {weight:TYPE:alternatives}; alternatives are split at ~, each an optional
// fraction (= or %n%), an answer ending before a ~, # or } that has no backslash or & before it,
// and an optional feedback after #, ending before a ~ or } with no backslash before it. The
// feedback's HTML entities are decoded once, then \} and \# (and nothing else) are undone; a
// NUMERICAL answer is "value" or "value:tolerance".
const QString kFraction = QStringLiteral("=|%(-?[0-9]+(?:[.,][0-9]*)?)%");
const QString kAnswer = QStringLiteral("(?:.+?(?<!\\\\|&|&amp;)(?=[~#}]|$))");
const QString kFeedback = QStringLiteral("(?:.*?(?<!\\\\)(?=[~}]|$))");
const QString kAlternative = QStringLiteral("(%1)?(%2)(#(%3))?").arg(kFraction, kAnswer, kFeedback);
const QString kNumber =
    QStringLiteral("-?(?:(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?)");

struct ClozeAlternative {
  double fraction = 0;
  QString answer;
  std::optional<double> value, tolerance;  // a NUMERICAL answer's
  QString feedback;                        // as Moodle keeps it: HTML
  QString seen;                            // as a learner reads it on the page
};
struct ClozeSubQuestion {
  int weight = 0;
  QString type;
  std::vector<ClozeAlternative> alternatives;
};

// PHP's html_entity_decode(ENT_QUOTES), once.
QString EntityDecoded(const QString& text) {
  static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[a-z]+);"));
  QString out;
  qsizetype at = 0;
  for (const auto& match : entity.globalMatch(text)) {
    out += text.mid(at, match.capturedStart() - at);
    const QString name = match.captured(1);
    QString decoded;
    if (name.startsWith(QLatin1String("#x")))
      decoded = QChar(name.mid(2).toUInt(nullptr, 16));
    else if (name.startsWith(QLatin1Char('#')))
      decoded = QChar(name.mid(1).toUInt());
    else if (name == QLatin1String("amp"))
      decoded = QStringLiteral("&");
    else if (name == QLatin1String("lt"))
      decoded = QStringLiteral("<");
    else if (name == QLatin1String("gt"))
      decoded = QStringLiteral(">");
    else if (name == QLatin1String("quot"))
      decoded = QStringLiteral("\"");
    else
      decoded = match.captured(0);
    out += decoded;
    at = match.capturedEnd();
  }
  return out + text.mid(at);
}

std::vector<ClozeSubQuestion> ParseCloze(const QString& questionText) {
  static const QRegularExpression subQuestion(
      QStringLiteral("\\{([0-9]*):(NUMERICAL|NM|SHORTANSWER|SA|MW|MULTICHOICE|MC):(%1(?:~%1)*)\\}")
          .arg(kAlternative));
  static const QRegularExpression alternative(QStringLiteral("~?") + kAlternative);
  static const QRegularExpression numerical(QStringLiteral("^(%1)(:(%1))?$").arg(kNumber));
  std::vector<ClozeSubQuestion> found;
  for (const auto& match : subQuestion.globalMatch(questionText)) {
    ClozeSubQuestion sub;
    sub.weight = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
    sub.type = match.captured(2);
    QString remaining = match.captured(3);
    while (!remaining.isEmpty()) {
      const auto alt = alternative.match(remaining);
      if (!alt.hasMatch() || alt.capturedStart() != 0 || alt.capturedLength() == 0) break;
      ClozeAlternative each;
      if (alt.captured(1) == QLatin1String("="))
        each.fraction = 1;
      else if (!alt.captured(2).isEmpty())
        each.fraction = alt.captured(2).toDouble() / 100;
      each.answer = alt.captured(3);
      if (alt.capturedStart(5) >= 0) {
        each.feedback = EntityDecoded(alt.captured(5))
                            .replace(QStringLiteral("\\}"), QStringLiteral("}"))
                            .replace(QStringLiteral("\\#"), QStringLiteral("#"));
        each.seen = QTextDocumentFragment::fromHtml(each.feedback).toPlainText();
      }
      if (const auto number = numerical.match(each.answer); number.hasMatch()) {
        each.value =
            QString(number.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        each.tolerance = number.captured(3).isEmpty() ? 0.0 : number.captured(3).toDouble();
      }
      sub.alternatives.push_back(each);
      remaining = remaining.mid(alt.capturedLength());
    }
    found.push_back(std::move(sub));
  }
  return found;
}

// Moodle's marking of a numerical response: the first alternative whose interval holds it.
const ClozeAlternative* Graded(const ClozeSubQuestion& sub, double response) {
  for (const ClozeAlternative& each : sub.alternatives) {
    if (!each.value) continue;
    const double tolerance = std::fabs(*each.tolerance) + 1e-14;
    if (response >= *each.value - tolerance && response <= *each.value + tolerance) return &each;
  }
  return nullptr;
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// --- The feedback's escaping and the wrong answers, on their own -------------------------------

TEST(QuizFile, EveryFeedbackReadsBackAsWrittenWithNoStrayBackslash) {
  const std::string awkward[] = {
      "I = Vs / RT",
      "add 1/R1 + 1/R2, then divide 1 by the sum",
      "a } closes, a # starts, a ~ splits",
      "ends with a backslash \\",
      "\"quoted\" & <b>not bold</b> &amp; \\} \\#",
  };
  for (const std::string& text : awkward) {
    SCOPED_TRACE(text);
    const std::vector<QuizWrongAnswer> wrong = {{5.0, text}, {9.0, "the next one"}};
    const std::vector<ClozeSubQuestion> parsed =
        ParseCloze(Text(NumericalSubQuestion(3, 1.0, text, wrong)));
    ASSERT_EQ(parsed.size(), 1u);
    ASSERT_EQ(parsed[0].alternatives.size(), 4u);
    EXPECT_EQ(parsed[0].weight, 3);
    for (std::size_t a = 0; a < 3; ++a)
      EXPECT_EQ(parsed[0].alternatives[a].seen.toStdString(), text);
    EXPECT_EQ(parsed[0].alternatives[3].seen.toStdString(), "the next one");
    EXPECT_EQ(parsed[0].alternatives[3].value, 9.0);
  }
}

TEST(QuizFile, AMisconceptionIsOfferedOnlyWellClearOfTheRightAndOtherAnswers) {
  // The right value is 1; a band is ±3 % and must keep its own width away from the right band.
  const struct {
    double value;
    bool kept;
  } cases[] = {
      {1.05, false},  // its band overlaps the right one
      {1.10, false},  // apart, but by less than its own width
      {1.14, true},  {0.85, true},
      {0.89, false}, {1000.5, false},  // in the band of the value typed in mA
      {40.0, false}, {40.5, false},    // two bands that overlap: neither can say which mistake
  };
  std::vector<MisconceptionAnswer> misconceptions;
  for (const auto& row : cases)
    misconceptions.push_back({0, row.value, "mistake", "misconception:test"});
  // Two misconceptions that give one value share an answer that names both.
  misconceptions.push_back({0, 7.0, "one mistake", "misconception:one"});
  misconceptions.push_back({0, 7.0, "another mistake", "misconception:another"});
  const std::vector<QuizWrongAnswer> wrong = QuizWrongAnswers(1.0, "A", misconceptions);
  ASSERT_GE(wrong.size(), 2u);
  EXPECT_EQ(wrong[0].value, 1000.0);
  EXPECT_NE(wrong[0].feedback.find("mA (milliamps)"), std::string::npos) << wrong[0].feedback;
  EXPECT_EQ(wrong[1].value, 0.001);
  EXPECT_NE(wrong[1].feedback.find("kA (kiloamps)"), std::string::npos) << wrong[1].feedback;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.value);
    const bool offered = std::any_of(wrong.begin(), wrong.end(),
                                     [&row](const auto& each) { return each.value == row.value; });
    EXPECT_EQ(offered, row.kept);
  }
  const auto both =
      std::find_if(wrong.begin(), wrong.end(), [](const auto& each) { return each.value == 7.0; });
  ASSERT_NE(both, wrong.end());
  EXPECT_NE(both->feedback.find("one mistake"), std::string::npos);
  EXPECT_NE(both->feedback.find("another mistake"), std::string::npos);
  EXPECT_EQ(
      std::count_if(wrong.begin(), wrong.end(), [](const auto& each) { return each.value == 7.0; }),
      1);
}

// --- The whole file, as the teacher writes it --------------------------------------------------

struct Question {
  QString text, feedback;
  QByteArray png;
  int defaultGrade = 0;
};

class QuizFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  int Run(const QStringList& arguments, QString* err = nullptr) const {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(OHMIRA_PROGRAM), arguments);
    if (!program.waitForFinished(60000)) return -1;
    if (err != nullptr) *err = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  }

  std::vector<Question> Quiz(const QStringList& choices) const {
    const QString path = dir_.filePath(QStringLiteral("quiz.xml"));
    QString err;
    EXPECT_EQ(Run(QStringList{QStringLiteral("--moodle-xml"), path} + choices, &err), 0)
        << err.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Question> questions;
    QString inside;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      const QString name = xml.name().toString();
      if (name == QLatin1String("question") &&
          xml.attributes().value(QLatin1String("type")) == QLatin1String("cloze")) {
        questions.emplace_back();
      } else if (name == QLatin1String("category") || name == QLatin1String("name")) {
        inside = name;
      } else if (name == QLatin1String("questiontext") ||
                 name == QLatin1String("generalfeedback")) {
        inside = name;
      } else if (name == QLatin1String("text") && inside == QLatin1String("category")) {
        category = xml.readElementText();
      } else if (name == QLatin1String("text") && !questions.empty() &&
                 inside != QLatin1String("name")) {
        (inside == QLatin1String("questiontext") ? questions.back().text
                                                 : questions.back().feedback) =
            xml.readElementText();
      } else if (name == QLatin1String("file") && !questions.empty()) {
        questions.back().png = QByteArray::fromBase64(xml.readElementText().toLatin1());
      } else if (name == QLatin1String("defaultgrade") && !questions.empty()) {
        questions.back().defaultGrade = xml.readElementText().toInt();
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return questions;
  }

  mutable QString category;
  QTemporaryDir dir_;
};

TEST_F(QuizFileTest, WhatALearnerSeesInMoodleReadsRight) {
  int offeredMisconceptions = 0;
  std::optional<int> problemMark;
  const std::pair<const char*, const char*> levels[] = {
      {"classic", "Classic"}, {"starter", "Starter"}, {"advanced", "Advanced"}};
  for (const auto& [level, title] : levels) {
    SCOPED_TRACE(level);
    const std::vector<Question> questions =
        Quiz({QStringLiteral("--seed"), QStringLiteral("31"), QStringLiteral("--count"),
              QStringLiteral("12"), QStringLiteral("--level"), QString::fromLatin1(level)});
    ASSERT_EQ(questions.size(), 12u);
    EXPECT_EQ(category.toStdString(),
              std::string("$course$/top/Ohmira/Mixed circuits (") + title + ")");
    static const QRegularExpression codeText(QStringLiteral("Problem code ([0-9A-Z-]{10})"));
    static const QRegularExpression image(
        QStringLiteral("<img [^>]*width=\"(\\d+)\" height=\"(\\d+)\" "
                       "style=\"max-width:100%;height:auto\">"));
    static const QRegularExpression givenPart(QStringLiteral("<p>Given:<br>(.*?)</p>"));
    static const QRegularExpression symbol(QStringLiteral(
        "\\b(Vs|V[0-9]|I|I[0-9]|IT|It|R|RT|R[0-9]+|Rp|P|P[0-9]|PT|Pt|TP|[VIP]R[0-9])\\b"));
    for (const Question& question : questions) {
      const auto code = ReadProblemCode(codeText.match(question.text).captured(1).toStdString());
      ASSERT_TRUE(code.code);
      SCOPED_TRACE(ProblemCodeText(*code.code));
      const Circuit exercise = code.code->exercise;
      Problem problem;
      DrawProblem(problem, *code.code);
      const std::vector<double> expected = ExerciseDescriptionOf(exercise).solve(problem);
      const auto quantities = Quantities(exercise);
      const std::vector<MisconceptionAnswer> known = MisconceptionAnswers(exercise, problem);

      // The picture is shown at its drawn size, at most 600 px wide, and shrinks with the page.
      const auto shown = image.match(question.text);
      ASSERT_TRUE(shown.hasMatch());
      const QImage picture = QImage::fromData(question.png, "PNG");
      EXPECT_LE(shown.captured(1).toInt(), 600);
      EXPECT_GT(shown.captured(1).toInt(), 200);
      EXPECT_EQ(picture.width(), 2 * shown.captured(1).toInt());
      EXPECT_NEAR(picture.height(), 2 * shown.captured(2).toInt(), 2);

      // The source is Vs, said in words; no given value is a box's name or has a separator.
      const QString given = givenPart.match(question.text).captured(1);
      const QStringList givenLines = given.split(QStringLiteral("<br>"), Qt::SkipEmptyParts);
      ASSERT_FALSE(givenLines.isEmpty());
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vs = \\d+ V, the battery$"))
                      .match(givenLines[0])
                      .hasMatch())
          << givenLines[0].toStdString();
      for (const QString& line : givenLines) {
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d[,\\s]\\d"))))
            << line.toStdString();
        for (const QuantityInfo& quantity : quantities)
          EXPECT_FALSE(line.startsWith(Text(quantity.symbol) + QStringLiteral(" ")))
              << line.toStdString();
      }

      // Every symbol the feedback uses is one the question defines.
      QSet<QString> defined;
      for (const QString& line : givenLines) defined << line.section(QLatin1Char(' '), 0, 0);
      for (const QuantityInfo& quantity : quantities) {
        EXPECT_TRUE(
            question.text.contains(QStringLiteral("<tr><td>%1</td>").arg(Text(quantity.symbol))));
        defined << Text(quantity.symbol);
      }
      if (question.text.contains(QStringLiteral("writes V, I, R or P alone, it means")))
        defined << QStringLiteral("I") << QStringLiteral("R") << QStringLiteral("P");
      static const QRegularExpression onTheWay(QStringLiteral("<br>(\\w+) = "));
      const QString between = question.text.section(QStringLiteral("On the way:"), 1, 1)
                                  .section(QStringLiteral("</p>"), 0, 0);
      for (const auto& match : onTheWay.globalMatch(QStringLiteral("<br>") + between))
        defined << match.captured(1);

      const std::vector<ClozeSubQuestion> subs = ParseCloze(question.text);
      ASSERT_EQ(subs.size(), expected.size());
      // The worked solution as the general feedback: a step for every box.
      EXPECT_EQ(question.feedback.count(QStringLiteral("<p><b>")), static_cast<int>(subs.size()));
      QString allFeedback = QTextDocumentFragment::fromHtml(question.feedback).toPlainText();
      int mark = 0;
      for (std::size_t box = 0; box < subs.size(); ++box) {
        SCOPED_TRACE(box);
        const ClozeSubQuestion& sub = subs[box];
        const double exact = expected[box];
        mark += sub.weight;
        EXPECT_EQ(sub.type, QStringLiteral("NUMERICAL"));
        EXPECT_EQ(sub.weight, subs[0].weight);
        ASSERT_GE(sub.alternatives.size(), 4u);
        // Moodle shows the first right answer as "the correct answer": four figures, not a double.
        EXPECT_EQ(sub.alternatives[0].fraction, 1);
        EXPECT_EQ(sub.alternatives[0].answer.section(QLatin1Char(':'), 0, 0).toStdString(),
                  TypeAsText(exact));
        // The marking's band is kept: 2.99 % off is right, 3.01 % off is not.
        for (const double off : {-0.0299, 0.0, 0.0299}) {
          const ClozeAlternative* graded = Graded(sub, exact * (1 + off));
          ASSERT_NE(graded, nullptr);
          EXPECT_EQ(graded->fraction, 1) << off;
        }
        for (const double off : {-0.0301, 0.0301}) {
          const ClozeAlternative* graded = Graded(sub, exact * (1 + off));
          EXPECT_TRUE(graded == nullptr || graded->fraction == 0) << off;
        }
        // The commonest slips, a value in milli- or kilo- units, are named.
        const ClozeAlternative* milli = Graded(sub, exact * 1000);
        const ClozeAlternative* kilo = Graded(sub, exact / 1000);
        ASSERT_NE(milli, nullptr);
        ASSERT_NE(kilo, nullptr);
        const QString unit = Text(quantities[box].unit);
        EXPECT_EQ(milli->fraction, 0);
        EXPECT_TRUE(milli->seen.contains(QStringLiteral("m") + unit + QStringLiteral(" (milli")))
            << milli->seen.toStdString();
        EXPECT_EQ(kilo->fraction, 0);
        EXPECT_TRUE(kilo->seen.contains(QStringLiteral("k") + unit + QStringLiteral(" (kilo")))
            << kilo->seen.toStdString();

        for (const ClozeAlternative& each : sub.alternatives) {
          ASSERT_TRUE(each.value) << each.answer.toStdString();
          EXPECT_FALSE(each.seen.contains(QLatin1Char('\\'))) << each.seen.toStdString();
          EXPECT_FALSE(each.seen.contains(QLatin1Char('&'))) << each.seen.toStdString();
          allFeedback += QLatin1Char('\n') + each.seen;
          if (each.fraction != 0 || &each == milli || &each == kilo) continue;
          // A misconception: a value its misconception gives, its band clear of the right one by
          // at least its own width, and no other known wrong answer's value in its band.
          ++offeredMisconceptions;
          const double width = 2 * *each.tolerance;
          EXPECT_NEAR(*each.tolerance, std::fabs(*each.value) * 0.03,
                      std::fabs(*each.value) * 1e-12);
          const double rightLow = exact * 0.97, rightHigh = exact * 1.03;
          EXPECT_TRUE(*each.value - *each.tolerance - rightHigh >= width * (1 - 1e-12) ||
                      rightLow - (*each.value + *each.tolerance) >= width * (1 - 1e-12))
              << *each.value << " against " << exact;
          bool itsOwn = false;
          for (const MisconceptionAnswer& misconception : known) {
            if (misconception.markingIndex != box) continue;
            const bool inBand = std::fabs(misconception.value - *each.value) <= *each.tolerance;
            const bool named = each.seen.contains(Text(misconception.message));
            if (named && misconception.value == *each.value) itsOwn = true;
            if (inBand) {
              EXPECT_TRUE(named) << misconception.value << " in " << *each.value;
            }
          }
          EXPECT_TRUE(itsOwn) << each.seen.toStdString();
        }
      }
      if (!problemMark) problemMark = mark;
      EXPECT_EQ(mark, *problemMark);
      EXPECT_EQ(question.defaultGrade, *problemMark);
      for (const auto& match : symbol.globalMatch(allFeedback))
        EXPECT_TRUE(defined.contains(match.captured(1))) << match.captured(1).toStdString();
    }
  }
  // Misconceptions are still offered where they are clear of the right answer.
  EXPECT_GT(offeredMisconceptions, 100);
}

// Own circuits as Moodle marks them: each asked box right within 3 %, its slips and its
// misconceptions named in their own words, and every symbol of the feedback defined.
TEST_F(QuizFileTest, AnOwnCircuitsQuestionMarksAndExplainsAsTheExercisesDo) {
  const struct {
    const char* line;
    const char* values;  // empty: drawn at Standard
  } rows[] = {
      {"R1 + (R2 | (R3 + R4)) + (R5 | R6 | (R7 + R8))", ""},
      {"(R1 | R2) + R3", "R1=1k, R2=2.2k, R3=470, IT=12m"},
      {"R1 + (R2 | R3)", "R1=100, R2=?, R3=330, Vs=9, V1=3"},
  };
  std::vector<OwnProblem> problems;
  QStringList arguments;
  for (const auto& row : rows) {
    OwnSetting setting;
    setting.shape = *ReadCircuit(row.line).shape;
    if (*row.values != '\0') setting.typed = ReadCircuitValues(row.values).values;
    setting.level = Level::Standard;
    setting.seed = 77;
    const OwnProblemResult made = MakeOwnProblem(setting);
    ASSERT_TRUE(made.problem) << row.line << ": " << made.refusal.Words();
    problems.push_back(*made.problem);
    arguments << QStringLiteral("--exercise") << QString::fromStdString(CircuitCodeText(setting));
  }
  const std::vector<Question> questions = Quiz(arguments);
  ASSERT_EQ(questions.size(), problems.size());
  EXPECT_EQ(category.toStdString(), "$course$/top/Ohmira/Own circuits (as each circuit sets)");
  static const QRegularExpression symbol(QStringLiteral("\\b([VIPR](?:T|s|[0-9]+))\\b"));
  int offered = 0;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    SCOPED_TRACE(rows[i].line);
    const OwnProblem& problem = problems[i];
    const Question& question = questions[i];
    EXPECT_FALSE(QImage::fromData(question.png, "PNG").isNull());
    QSet<QString> defined;
    for (const auto& match :
         symbol.globalMatch(question.text.section(QStringLiteral("<table>"), 0, 0)))
      defined << match.captured(1);
    for (const OwnBox& box : problem.boxes) defined << Text(box.symbol);
    const std::vector<ClozeSubQuestion> subs = ParseCloze(question.text);
    ASSERT_EQ(subs.size(), problem.boxes.size());
    const std::vector<MisconceptionAnswer> known = OwnMisconceptionAnswers(problem);
    QString allFeedback = QTextDocumentFragment::fromHtml(question.feedback).toPlainText();
    for (std::size_t box = 0; box < subs.size(); ++box) {
      SCOPED_TRACE(problem.boxes[box].symbol);
      const ClozeSubQuestion& sub = subs[box];
      const double exact = problem.boxes[box].exact;
      EXPECT_EQ(sub.weight, 1);
      EXPECT_EQ(sub.alternatives[0].answer.section(QLatin1Char(':'), 0, 0).toStdString(),
                TypeAsText(exact));
      for (const double off : {-0.0299, 0.0, 0.0299}) {
        const ClozeAlternative* graded = Graded(sub, exact * (1 + off));
        ASSERT_NE(graded, nullptr);
        EXPECT_EQ(graded->fraction, 1);
      }
      const ClozeAlternative* milli = Graded(sub, exact * 1000);
      ASSERT_NE(milli, nullptr);
      EXPECT_TRUE(milli->seen.contains(QStringLiteral("(milli"))) << milli->seen.toStdString();
      for (const ClozeAlternative& each : sub.alternatives) {
        allFeedback += QLatin1Char('\n') + each.seen;
        if (each.fraction != 0 || each.seen.contains(QStringLiteral("1000"))) continue;
        ++offered;
        const bool itsOwn = std::any_of(known.begin(), known.end(), [&](const auto& wrong) {
          return wrong.markingIndex == box && wrong.value == *each.value &&
                 each.seen.contains(Text(wrong.message));
        });
        EXPECT_TRUE(itsOwn) << each.seen.toStdString();
      }
    }
    for (const auto& match : symbol.globalMatch(allFeedback))
      EXPECT_TRUE(defined.contains(match.captured(1))) << match.captured(1).toStdString();
  }
  EXPECT_GT(offered, 5);
}

TEST_F(QuizFileTest, AQuizWithoutItsAnswersIsRefused) {
  QString err;
  EXPECT_EQ(Run({QStringLiteral("--moodle-xml"), dir_.filePath(QStringLiteral("q.xml")),
                 QStringLiteral("--no-answers")},
                &err),
            2);
  EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("--no-answers"))) << err.toStdString();
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("q.xml"))));
}

}  // namespace
}  // namespace ohmira
