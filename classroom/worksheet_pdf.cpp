// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/worksheet_pdf.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "engine/wording.h"
#include "shell/page_writer.h"
#include "shell/qt_wording.h"

namespace ohmira {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The sheet's words in the interface's language (--language or the kept choice).
QString Say(const char* source) { return QCoreApplication::translate("Worksheet", source); }
QString Say(const char* context, std::string_view source) {
  return QCoreApplication::translate(context, std::string(source).c_str());
}

QString Heading(const ClassSetProblem& item, std::size_t index) {
  const std::string code = ClassSetCodeText(item);
  // A circuit whose typed values no code holds is named by its line alone, which the page gives.
  if (code.empty())
    return Say(QT_TRANSLATE_NOOP("Worksheet", "Problem %1: %2"))
        .arg(index + 1)
        .arg(ClassSetCircuitName(item));
  return Say(QT_TRANSLATE_NOOP("Worksheet", "Problem %1: %2    Code %3"))
      .arg(index + 1)
      .arg(ClassSetCircuitName(item), Text(code));
}

// The boxes to fill in, in marking order: symbol, name and unit.
struct AskedRow {
  std::string symbol;
  QString title;
  std::string unit;
};
std::vector<AskedRow> AskedRows(const ClassSetProblem& item, const NumberSettings& settings) {
  std::vector<AskedRow> rows;
  if (item.own) {
    for (const KeyAnswer& answer : AnswerKey(*item.own, settings))
      rows.push_back({answer.symbol, answer.title, answer.unit});
  } else {
    for (const QuantityInfo& quantity : Quantities(item.code.exercise))
      rows.push_back({std::string(quantity.symbol), Say("Quantities", quantity.name),
                      std::string(quantity.unit)});
  }
  return rows;
}

constexpr qreal kMarginMm[] = {18, 15, 18, 15};
// The most answer boxes a table lists in one column: the three exercises' all fit.
constexpr std::size_t kOneColumnRows = 15;

QString Footer(const QString& level, const QString& what) {
  return Say(QT_TRANSLATE_NOOP("Worksheet", "Level: %1    %2")).arg(level, what);
}

void ProblemPage(PageWriter& page, const ClassSetProblem& item, std::size_t index,
                 const PaintProblemPicture& paintPicture, const NumberSettings& settings) {
  if (item.own) {
    // A circuit code is too long for the heading's line: it has a line of its own.
    page.Line(Say(QT_TRANSLATE_NOOP("Worksheet", "Problem %1: %2"))
                  .arg(index + 1)
                  .arg(ClassSetCircuitName(item)),
              14, true);
    if (const std::string code = ClassSetCodeText(item); !code.empty())
      page.Line(Say(QT_TRANSLATE_NOOP("Worksheet", "Code %1")).arg(Text(code)), 11, true);
  } else {
    page.Line(Heading(item, index), 14, true);
  }
  QString name = item.name.isEmpty()
                     ? Say(QT_TRANSLATE_NOOP("Worksheet", "Name: ______________________________"))
                     : Say(QT_TRANSLATE_NOOP("Worksheet", "Name: %1")).arg(item.name);
  name += Say(QT_TRANSLATE_NOOP("Worksheet", "    Level: %1")).arg(ClassSetLevelTitle(item));
  if (item.parts > 1)
    name +=
        Say(QT_TRANSLATE_NOOP("Worksheet", "    Problem %1 of %2")).arg(item.part).arg(item.parts);
  page.Line(name, 11);
  page.Skip(page.Mm(1));
  page.Paragraph(
      Say(QT_TRANSLATE_NOOP("Worksheet",
                            "Write each answer to four significant figures, in the unit its row "
                            "gives (\u03A9, A, V or W): 2.291E6 or 2291000 for 2.291 M\u03A9. An "
                            "answer within 3 % of the exact value is right.")),
      9.5, false, 0, 0);
  page.Skip(page.Mm(3));

  // The schematic at the window's proportions, as wide as the page allows, at most 55 mm high.
  QSize size;
  {
    // Measured first on a scratch painter, so the scale is known before painting.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter measure(&scratch);
    size = paintPicture(measure, item, settings);
  }
  // An own circuit of eight resistors may be tall: it takes room down to a third of the page.
  page.Picture(
      size, [&](QPainter& painter) { paintPicture(painter, item, settings); },
      item.own ? page.Mm(85) : page.Mm(55), page.Mm(3));

  if (item.own)
    page.Line(Say(QT_TRANSLATE_NOOP("Worksheet", "Circuit: %1"))
                  .arg(Text(CircuitText(item.own->setting.shape))),
              10);
  // The given values again in words, three to a line, then the answer table.
  const std::vector<std::string> given =
      item.own ? GivenValueLines(*item.own) : GivenValueLines(item.code.exercise, item.problem);
  const qreal column = page.Width() / 3;
  for (std::size_t g = 0; g < given.size(); ++g) {
    const bool last = g % 3 == 2 || g + 1 == given.size();
    page.Line(Text(given[g]), 10, false, column * static_cast<qreal>(g % 3), last ? 1.25 : 0);
  }
  // The note's sentence in the sheet's language, naming the answer V1 as the table does.
  if (!item.own)
    for (const QuantityInfo& quantity : Quantities(item.code.exercise))
      if (quantity.symbol == "V1" && !SourceLabelNote(item.code.exercise).empty())
        page.Line(Say(QT_TRANSLATE_NOOP("Worksheet",
                                        "The picture marks the battery V1; in the "
                                        "answers V1 is the %1."))
                      .arg(Say("Quantities", quantity.name)),
                  10);
  page.Skip(page.Mm(2));

  const qreal widthMm = page.Width() / page.Mm(1);
  const std::vector<PageWriter::Column> columns = {
      {Say(QT_TRANSLATE_NOOP("Worksheet", "Symbol")), 22},
      {Say(QT_TRANSLATE_NOOP("Worksheet", "Quantity")), 70},
      {Say(QT_TRANSLATE_NOOP("Worksheet", "Unit")), 18},
      {Say(QT_TRANSLATE_NOOP("Worksheet", "Your answer")), widthMm - 110}};
  std::vector<QStringList> rows;
  for (const AskedRow& row : AskedRows(item, settings))
    rows.push_back(
        {Text(ShownSymbol(row.symbol, QtWording())), row.title, Text(row.unit), QString()});
  if (rows.size() <= kOneColumnRows) {
    page.Table(columns, rows, {.points = 10, .padMm = 1, .rowMm = 6});
  } else {
    // An own circuit of many resistors asks up to 28 boxes: the table runs in two halves side by
    // side, so that it and the picture share one page.
    std::vector<PageWriter::Column> halves;
    for (int half = 0; half < 2; ++half) {
      halves.push_back({columns[0].heading, 16});
      halves.push_back({columns[1].heading, 36});
      halves.push_back({columns[2].heading, 10});
      halves.push_back({columns[3].heading, widthMm / 2 - 62});
    }
    const std::size_t down = (rows.size() + 1) / 2;
    std::vector<QStringList> paired(down);
    for (std::size_t r = 0; r < down; ++r) {
      paired[r] = rows[r];
      paired[r] += r + down < rows.size() ? rows[r + down] : QStringList(4, QString());
    }
    page.Table(halves, paired, {.points = 9, .padMm = 1, .rowMm = 6});
  }

  // Room to work, down to the foot of the page.
  page.Skip(page.Mm(3));
  page.WorkingRoom(Say(QT_TRANSLATE_NOOP("Worksheet", "Working:")), 9);
}

void KeyPages(PageWriter& page, const std::vector<ClassSetProblem>& problems,
              const ClassSetChoices& choices, const NumberSettings& settings) {
  page.NewPage();
  page.SetFooter(
      Footer(choices.circuits.empty() ? LevelTitle(choices.level) : ClassSetLevelTitle(problems[0]),
             Say(QT_TRANSLATE_NOOP("Worksheet", "Answer key"))),
      true);
  page.Line(Say(QT_TRANSLATE_NOOP("Worksheet", "Answer key")), 14, true);
  page.Paragraph(Say(QT_TRANSLATE_NOOP("Worksheet",
                                       "Each range is what the marking takes as right; its "
                                       "printed edges are right too.")),
                 9.5, false, 0, 0);
  page.Skip(page.Mm(1));
  const qreal lineHeight = QFontMetricsF(page.Font(9.5), page.Painter().device()).height() * 1.25;
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const ClassSetProblem& item = problems[i];
    const std::vector<KeyAnswer> key = item.own
                                           ? AnswerKey(*item.own, settings)
                                           : AnswerKey(item.code.exercise, item.problem, settings);
    // A problem's key stays on one page.
    page.Room(lineHeight * static_cast<qreal>(key.size() + 2));
    QString heading = Heading(item, i);
    if (!item.name.isEmpty()) heading += QStringLiteral("    ") + item.name;
    page.Skip(lineHeight * 0.4);
    page.Line(heading, 9.5, true);
    for (const KeyAnswer& answer : key) {
      page.Line(Text(ShownSymbol(answer.symbol, QtWording()) + " = " + answer.valueText), 9.5,
                false, page.Mm(4), 0);
      page.Line(Say(QT_TRANSLATE_NOOP("Worksheet", "right from %1 to %2 (%3)"))
                    .arg(Text(answer.lowText), Text(answer.highText), answer.title),
                9.5, false, page.Mm(45));
    }
  }
}

PageWriter::Setup SheetSetup(const ClassSetChoices& choices) {
  QFont font(QStringLiteral("DejaVu Sans"));
  return {choices.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4, QPageLayout::Portrait,
          QMarginsF(kMarginMm[0], kMarginMm[1], kMarginMm[2], kMarginMm[3]), font};
}

void WriteWorksheet(PageWriter& page, const std::vector<ClassSetProblem>& problems,
                    const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                    const NumberSettings& settings) {
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (i > 0) page.NewPage();
    const std::string code = ClassSetCodeText(problems[i]);
    page.SetFooter(
        Footer(
            ClassSetLevelTitle(problems[i]),
            code.empty()
                ? Say(QT_TRANSLATE_NOOP("Worksheet", "Problem %1")).arg(i + 1)
                : Say(QT_TRANSLATE_NOOP("Worksheet", "Problem %1, %2")).arg(i + 1).arg(Text(code))),
        true);
    ProblemPage(page, problems[i], i, paintPicture, settings);
  }
  if (choices.answers && !problems.empty()) KeyPages(page, problems, choices, settings);
}

}  // namespace

void PaintWorksheet(QPagedPaintDevice& device, const std::vector<ClassSetProblem>& problems,
                    const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                    const NumberSettings& settings) {
  PageWriter page(device, SheetSetup(choices));
  if (page.Active()) WriteWorksheet(page, problems, choices, paintPicture, settings);
}

QByteArray WorksheetPdf(const std::vector<ClassSetProblem>& problems,
                        const ClassSetChoices& choices, const PaintProblemPicture& paintPicture,
                        const NumberSettings& settings) {
  return PdfPages(
      Say(QT_TRANSLATE_NOOP("Worksheet", "Ohmira worksheet: %1")).arg(ClassSetName(choices)),
      SheetSetup(choices),
      [&](PageWriter& page) { WriteWorksheet(page, problems, choices, paintPicture, settings); });
}

}  // namespace ohmira
