// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/moodle_quiz.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/own_check.h"
#include "engine/wording.h"
#include "numtext/number_text.h"
#include "numtext/quantity_text.h"
#include "shell/qt_wording.h"

namespace ohmira {
namespace {

// The quiz asks for numbers with a full stop and no separators; it writes its own the same way.
const NumberSettings kPlain{".", ""};
constexpr int kMostPictureWidth = 600;
constexpr double kTolerance = 0.03;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString Html(const std::string& text) { return Text(text).toHtmlEscaped(); }

struct Band {
  double low = 0, high = 0;
};
Band BandOf(double value) {
  const double tolerance = std::fabs(value) * kTolerance;
  return {value - tolerance, value + tolerance};
}
// Whether the bands lie apart with at least `gap` between them.
bool Apart(const Band& a, const Band& b, double gap) {
  return a.low - b.high >= gap || b.low - a.high >= gap;
}
bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

// A unit's word and its milli- and kilo- words, marked for the quiz file's language.
struct UnitWords {
  const char* unit;
  const char* milli;
  const char* kilo;
};
UnitWords UnitWordsOf(std::string_view unit) {
  if (unit == "A")
    return {QT_TRANSLATE_NOOP("Quiz", "amps"), QT_TRANSLATE_NOOP("Quiz", "milliamps"),
            QT_TRANSLATE_NOOP("Quiz", "kiloamps")};
  if (unit == "V")
    return {QT_TRANSLATE_NOOP("Quiz", "volts"), QT_TRANSLATE_NOOP("Quiz", "millivolts"),
            QT_TRANSLATE_NOOP("Quiz", "kilovolts")};
  if (unit == "W")
    return {QT_TRANSLATE_NOOP("Quiz", "watts"), QT_TRANSLATE_NOOP("Quiz", "milliwatts"),
            QT_TRANSLATE_NOOP("Quiz", "kilowatts")};
  return {QT_TRANSLATE_NOOP("Quiz", "ohms"), QT_TRANSLATE_NOOP("Quiz", "milliohms"),
          QT_TRANSLATE_NOOP("Quiz", "kilo-ohms")};
}

struct Picture {
  QByteArray png;
  QSize shown;  // its size on the page, in CSS pixels
};

// The picture at twice its size, so that it stays sharp on a fine screen, shown at its drawn size
// or 600 px wide when that is less.
Picture PictureOf(const ClassSetProblem& item, const PaintProblemPicture& paintPicture) {
  QImage scratch(1, 1, QImage::Format_ARGB32);
  QSize size;
  {
    QPainter measure(&scratch);
    size = paintPicture(measure, item, kPlain);
  }
  QImage image(size * 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(2, 2);
    paintPicture(painter, item, kPlain);
  }
  // Eight bits a pixel: a schematic has a handful of colours, and the file is smaller and quicker.
  image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  Picture picture;
  QBuffer buffer(&picture.png);
  buffer.open(QIODevice::WriteOnly);
  // zlib's lightest level (Qt takes quality 85 to 89 for level 1, 20 was level 7): the picture is
  // mostly white, so level 1 already makes it small, in about two thirds of the quiz file's time.
  image.save(&buffer, "PNG", 85);
  picture.shown = size.width() > kMostPictureWidth
                      ? QSize(kMostPictureWidth, size.height() * kMostPictureWidth / size.width())
                      : size;
  return picture;
}

// Each box is worth the same share of the problem, and every problem the same: the least common
// multiple of the exercises' box counts.
int ProblemMark() {
  int mark = 1;
  for (const Circuit exercise : {Circuit::Series, Circuit::Parallel, Circuit::SeriesParallel})
    mark = std::lcm(mark, static_cast<int>(Quantities(exercise).size()));
  return mark;
}

// The quiz's words in the interface's language (--language or the kept choice); the file's
// structure, its answers and their numbers stay as Moodle reads them.
QString Say(const char* source) { return QCoreApplication::translate("Quiz", source); }

// The picture's words for a reader that cannot see it, one sentence per circuit so that each
// language words it whole.
QString SchematicAlt(Circuit circuit) {
  switch (circuit) {
    case Circuit::Series:
      return Say(
          QT_TRANSLATE_NOOP("Quiz", "Schematic of the series circuit with its given values"));
    case Circuit::Parallel:
      return Say(
          QT_TRANSLATE_NOOP("Quiz", "Schematic of the parallel circuit with its given values"));
    case Circuit::SeriesParallel:
      break;
  }
  return Say(
      QT_TRANSLATE_NOOP("Quiz", "Schematic of the series-parallel circuit with its given values"));
}

QString QuestionHtml(const ClassSetProblem& item, const QString& pictureName,
                     const Picture& picture) {
  const std::string code = ClassSetCodeText(item);
  QString html = code.empty() ? Say(QT_TRANSLATE_NOOP("Quiz", "<p>Own circuit, values given.</p>"))
                              : Say(QT_TRANSLATE_NOOP("Quiz", "<p>Problem code %1, level %2.</p>"))
                                    .arg(Text(code), ClassSetLevelTitle(item));
  // An own circuit's picture is told in the words a screen reader hears in its window.
  const QString alt = item.own
                          ? Say(QT_TRANSLATE_NOOP("Quiz", "Schematic: %1, with its given values"))
                                .arg(Text(DescribeCircuit(item.own->setting.shape, QtWording())))
                          : SchematicAlt(item.code.exercise);
  html += QStringLiteral(
              "<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\" width=\"%3\" height=\"%4\" "
              "style=\"max-width:100%;height:auto\"></p>")
              .arg(pictureName, alt.toHtmlEscaped())
              .arg(picture.shown.width())
              .arg(picture.shown.height());
  if (item.own)
    html += Say(QT_TRANSLATE_NOOP("Quiz", "<p>Circuit: %1</p>"))
                .arg(Html(CircuitText(item.own->setting.shape)));
  html += Say(QT_TRANSLATE_NOOP("Quiz", "<p>Given:<br>"));
  for (const std::string& given :
       item.own ? GivenValueLines(*item.own) : GivenValueLines(item.code.exercise, item.problem))
    html += Html(given) + QStringLiteral("<br>");
  html += QStringLiteral("</p>");
  if (!item.own)
    if (const std::string note = SourceLabelNote(item.code.exercise); !note.empty())
      html += QStringLiteral("<p>%1</p>").arg(Html(note));
  std::vector<std::string> onTheWay;
  if (item.own) {
    // The groups' resistances the worked solution names on the way (R34 = R3 + R4).
    for (const OwnStep& step : item.own->steps)
      if (step.box < 0) onTheWay.push_back(step.formula.symbols);
  } else {
    onTheWay = IntermediateLines(item.code.exercise, item.problem, kPlain);
  }
  if (!onTheWay.empty()) {
    html += Say(QT_TRANSLATE_NOOP("Quiz", "<p>On the way:<br>"));
    for (const std::string& line : onTheWay) html += Html(line) + QStringLiteral("<br>");
    html += QStringLiteral("</p>");
  }
  // The feedback's words name a rule as well as this circuit's boxes ("power is V \u00D7 I").
  html += Say(QT_TRANSLATE_NOOP("Quiz",
                                "<p>Where the feedback writes V, I, R or P alone, it means a "
                                "resistor's voltage, current, resistance or power.</p>"));
  html += Say(QT_TRANSLATE_NOOP("Quiz",
                                "<p>Work out each value to four significant figures, in the unit "
                                "its row gives. Type plain numbers with a full stop and no commas "
                                "or spaces; E notation is fine (2.183E-3 for 0.002183). An answer "
                                "within 3 % of the exact value is right.</p>")) +
          QStringLiteral("<table>");
  const std::vector<MisconceptionAnswer> misconceptions =
      item.own ? OwnMisconceptionAnswers(*item.own, QtWording())
               : MisconceptionAnswers(item.code.exercise, item.problem, QtWording());
  const std::vector<KeyAnswer> key =
      item.own ? AnswerKey(*item.own, kPlain) : AnswerKey(item.code.exercise, item.problem, kPlain);
  // Moodle shares a question's mark among its boxes by their weights: an own circuit's boxes,
  // however many, each weigh the same.
  const int weight = item.own ? 1 : ProblemMark() / static_cast<int>(key.size());
  for (std::size_t box = 0; box < key.size(); ++box) {
    const KeyAnswer& answer = key[box];
    std::vector<MisconceptionAnswer> here;
    std::copy_if(misconceptions.begin(), misconceptions.end(), std::back_inserter(here),
                 [box](const MisconceptionAnswer& each) { return each.markingIndex == box; });
    const std::vector<QuizWrongAnswer> wrong = QuizWrongAnswers(answer.value, answer.unit, here);
    const QString right = Say(QT_TRANSLATE_NOOP("Quiz", "Right: %1")).arg(Text(answer.valueText));
    html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                .arg(Html(ShownSymbol(answer.symbol, QtWording())),
                     Say(QT_TRANSLATE_NOOP("Quiz", "%1 in %2"))
                         .arg(answer.title.toHtmlEscaped(), Html(answer.unit)),
                     Text(NumericalSubQuestion(weight, answer.value, right.toStdString(), wrong)));
  }
  return html + QStringLiteral("</table>");
}

QString WorkedSolutionHtml(const ClassSetProblem& item) {
  const WorkedSolution solution =
      item.own ? BuildOwnWorkedSolution(*item.own, {}, {}, kPlain)
               : BuildWorkedSolution(item.code.exercise, item.problem, {}, kPlain);
  QString html;
  for (const WorkedStep& step : solution.steps) {
    html += QStringLiteral("<p><b>%1: %2</b><br>%3<br>%4<br>%1 = %5</p>")
                .arg(Html(step.symbol), Html(step.quantityName), Html(step.formula),
                     Html(step.formulaWithValues), Html(step.exactText));
  }
  return html;
}

void TextElement(QXmlStreamWriter& xml, const QString& name, const QString& text,
                 const char* format = nullptr) {
  xml.writeStartElement(name);
  if (format != nullptr) xml.writeAttribute(QStringLiteral("format"), QLatin1String(format));
  xml.writeTextElement(QStringLiteral("text"), text);
  xml.writeEndElement();
}

}  // namespace

std::string ClozeFeedbackText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (const char c : text) {
    switch (c) {
      case '}':
        out += "\\}";
        break;
      case '#':
        out += "\\#";
        break;
      case '~':
        out += "&#126;";
        break;
      case '\\':
        // A backslash would keep the next separator from ending the feedback.
        out += "&#92;";
        break;
      case '&':
        out += "&amp;amp;";
        break;
      case '<':
        out += "&amp;lt;";
        break;
      case '>':
        out += "&amp;gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<QuizWrongAnswer> QuizWrongAnswers(double right, std::string_view unit,
                                              std::span<const MisconceptionAnswer> misconceptions) {
  const UnitWords words = UnitWordsOf(unit);
  const QString symbol = QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
  const auto prefixSlip = [&](const char* sentence, const char* prefixed) {
    return Say(sentence).arg(symbol, Say(prefixed), Say(words.unit)).toStdString();
  };
  std::vector<QuizWrongAnswer> wrong = {
      {right * 1000,
       prefixSlip(QT_TRANSLATE_NOOP("Quiz",
                                    "This is 1000 times the right value: the value in m%1 "
                                    "(%2)? This box takes %3, %1."),
                  words.milli)},
      {right / 1000,
       prefixSlip(QT_TRANSLATE_NOOP("Quiz",
                                    "This is the right value divided by 1000: the value "
                                    "in k%1 (%2)? This box takes %3, %1."),
                  words.kilo)},
  };
  const Band rightBand = BandOf(right);
  // The misconceptions that keep clear of the right answer and the prefix slips, one per value.
  std::vector<QuizWrongAnswer> candidates;
  for (const MisconceptionAnswer& each : misconceptions) {
    const Band band = BandOf(each.value);
    if (!std::isfinite(each.value) || !Apart(band, rightBand, band.high - band.low)) continue;
    const bool nearSlip = std::any_of(wrong.begin(), wrong.end(), [&band](const auto& slip) {
      return !Apart(band, BandOf(slip.value), 0);
    });
    if (nearSlip) continue;
    const std::string message(each.message);
    const auto same = std::find_if(candidates.begin(), candidates.end(), [&each](const auto& kept) {
      return SameValue(each.value, kept.value);
    });
    if (same == candidates.end()) {
      candidates.push_back({each.value, message});
    } else if (same->feedback.find(message) == std::string::npos) {
      same->feedback += Say(QT_TRANSLATE_NOOP("Quiz", ". Or: %1"))
                            .arg(QString::fromStdString(message))
                            .toStdString();
    }
  }
  // Two bands that overlap would give one mistake's feedback to a value the other gives.
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const bool overlaps = std::any_of(
        candidates.begin(), candidates.end(), [&candidates, i](const QuizWrongAnswer& other) {
          return &other != &candidates[i] &&
                 !Apart(BandOf(other.value), BandOf(candidates[i].value), 0);
        });
    if (!overlaps) wrong.push_back(candidates[i]);
  }
  return wrong;
}

std::string NumericalSubQuestion(int weight, double value, const std::string& rightFeedback,
                                 std::span<const QuizWrongAnswer> wrong) {
  const auto answer = [](double v, const std::string& feedback) {
    return ShortestNumberText(v) + ":" + ShortestNumberText(std::fabs(v) * kTolerance) + "#" +
           ClozeFeedbackText(feedback);
  };
  const std::string feedback = ClozeFeedbackText(rightFeedback);
  std::string question(1, '{');
  question.append(std::to_string(weight))
      .append(":NUMERICAL:=")
      .append(TypeAsText(value))
      .append(":0#")
      .append(feedback)
      .append("~=")
      .append(answer(value, rightFeedback));
  for (const QuizWrongAnswer& each : wrong) question += "~%0%" + answer(each.value, each.feedback);
  return question + "}";
}

QByteArray MoodleQuizXml(const std::vector<ClassSetProblem>& problems,
                         const ClassSetChoices& choices, const PaintProblemPicture& paintPicture) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("quiz"));

  xml.writeStartElement(QStringLiteral("question"));
  xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
  TextElement(xml, QStringLiteral("category"),
              QStringLiteral("$course$/top/Ohmira/%1 (%2)")
                  .arg(ClassSetName(choices),
                       choices.circuits.empty()
                           ? LevelTitle(choices.level)
                           : QCoreApplication::translate("Circuits", "as each circuit sets")));
  xml.writeEndElement();

  for (std::size_t i = 0; i < problems.size(); ++i) {
    const ClassSetProblem& item = problems[i];
    QString code = Text(ClassSetCodeText(item));
    if (code.isEmpty()) code = QStringLiteral("own-%1").arg(i + 1);
    const QString pictureName = QStringLiteral("schematic-%1.png").arg(code);
    const Picture picture = PictureOf(item, paintPicture);
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
    TextElement(xml, QStringLiteral("name"),
                QStringLiteral("%1 %2 %3")
                    .arg(i + 1, 3, 10, QLatin1Char('0'))
                    .arg(ClassSetCircuitName(item), code));
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(QuestionHtml(item, pictureName, picture));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("name"), pictureName);
    xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    xml.writeCharacters(QString::fromLatin1(picture.png.toBase64()));
    xml.writeEndElement();
    xml.writeEndElement();  // questiontext
    xml.writeStartElement(QStringLiteral("generalfeedback"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(WorkedSolutionHtml(item));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("defaultgrade"), QString::number(ProblemMark()));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("idnumber"), code);
    xml.writeEndElement();  // question
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

}  // namespace ohmira
