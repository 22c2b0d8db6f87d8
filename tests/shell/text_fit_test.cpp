// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a window shows fits the box the layout gives it, measured with the font metrics of
// the faces the program draws with, for the widest values the program can show.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <cfloat>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/marking.h"
#include "engine/problem.h"
#include "exercises/exercise_description.h"
#include "numtext/number_text.h"
#include "shell/form_window.h"
#include "shell/window_names.h"
#include "shell/wrapping_button.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/text_fit.h"

namespace ohmira {
namespace {

using testing::Misfit;
using testing::Settle;
using testing::TestProgram;
using testing::TextOf;

// The widest texts a box shows, beyond what it holds when its window opens.
std::vector<QString> WidestTexts(const char* window, const QString& box,
                                 const NumberSettings& settings) {
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };
  // The largest draw rounds to a million and one ohms; every digit is as wide as any other.
  const double largestOhms = 999901.0 * (1.0 - 0x1p-24) + 100.0;
  const ExerciseDescription* exercises[] = {
      &SeriesWindowDescription(), &ParallelWindowDescription(), &CombinedWindowDescription()};
  for (const ExerciseDescription* exercise : exercises) {
    if (QString::fromLatin1(exercise->name) != QLatin1String(window)) continue;
    for (const GivenValueBox& given : exercise->givenValues) {
      if (box != QLatin1String(given.name)) continue;
      if (given.field == GivenField::SourceV) return {q(VoltsText(std::int16_t{121}, settings))};
      if (given.field == GivenField::R5)
        return {q(OhmsText(static_cast<float>(largestOhms), settings))};
      return {q(OhmsText(largestOhms, settings))};
    }
    if (box == QLatin1String(exercise->scoreBox)) {
      std::vector<QString> scores;
      const int boxes = static_cast<int>(exercise->markingOrder.size());
      for (int right = 0; right <= boxes; ++right)
        scores.push_back(q(ScoreText(right, boxes, exercise->scorePicture, settings)));
      return scores;
    }
  }
  if (QLatin1String(window) == QLatin1String(window_names::kCalculator) &&
      box == QLatin1String("Readout")) {
    return {q(PlainNumberText(-DBL_MAX, settings)), q(PlainNumberText(-1.0 / 3e-300, settings)),
            q(PlainNumberText(-123456789012345.0, settings)),
            q(PlainNumberText(-0.000123456789012345, settings))};
  }
  return {};
}

struct SettingsCase {
  const char* label;
  NumberSettings settings;
};

void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.label; }

const SettingsCase kSettings[] = {
    {"FullStopAndComma", {".", ","}},
    {"CommaAndNarrowSpace", {",", "\u202f"}},
    {"CommaAndFullStop", {",", "."}},
};

class TextFitTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(TextFitTest, EveryTextFitsItsBoxAtFactorOne) {
  TestProgram program(GetParam().settings);
  for (const char* name : testing::kPlainWindows) {
    SCOPED_TRACE(name);
    program.Show(name);
    FormWindow* window = program.Window(name);
    ASSERT_NE(window, nullptr);
    if (!window->LayoutExtent().isEmpty()) {
      window->showNormal();
      window->resize(window->LayoutExtent() +
                     QSize(0, window->height() - window->centralWidget()->height()));
    }
    Settle();
    ASSERT_EQ(window->ScaleFactor(), 1.0);
    int measured = 0;
    for (QWidget* control : window->Client()->findChildren<QWidget*>()) {
      const QString id = control->objectName();
      if (id.isEmpty() || id.startsWith(QLatin1String("qt_"))) continue;
      std::vector<QString> texts = WidestTexts(name, id, GetParam().settings);
      texts.push_back(TextOf(control));
      for (const QString& text : texts) {
        if (text.trimmed().isEmpty()) continue;
        ++measured;
        const std::optional<std::string> misfit = Misfit(control, text);
        EXPECT_FALSE(misfit) << id.toStdString() << " \"" << text.toStdString() << "\" "
                             << misfit.value_or("");
      }
    }
    EXPECT_GT(measured, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(NumberSettings, TextFitTest, ::testing::ValuesIn(kSettings),
                         [](const auto& tested) { return std::string(tested.param.label); });

// The lines a word-wrapping label paints its caption in: Qt's word wrap, as QPainter::drawText
// breaks a text with Qt::TextWordWrap, each line without the spaces that hang at its end.
QStringList PaintedLines(const QLabel& label) {
  QTextLayout layout(label.text(), label.font(), &label);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    lines.append(label.text().mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

// A client area of `size` below the menu bar, or the layout's own extent when `size` is empty.
void PlaceClientArea(FormWindow& window, QSize size) {
  window.showNormal();
  const int menu = window.height() - window.centralWidget()->height();
  window.resize((size.isEmpty() ? window.LayoutExtent() : size) + QSize(0, menu));
  Settle();
}

// Every unit label of the three exercises wraps its caption within the label, the symbol alone
// on the first line and the unit below it, and nothing of it is cut off: at factor 1, on a small
// and a full-HD screen.
TEST(UnitCaptionTest, EveryCaptionBreaksWithTheSymbolAboveTheUnit) {
  TestProgram program;
  const ExerciseDescription* exercises[] = {
      &SeriesWindowDescription(), &ParallelWindowDescription(), &CombinedWindowDescription()};
  const QSize areas[] = {{}, {1024, 560}, {1916, 1040}};
  for (const ExerciseDescription* exercise : exercises) {
    program.Show(exercise->name);
    FormWindow* window = program.Window(exercise->name);
    ASSERT_NE(window, nullptr);
    for (const QSize area : areas) {
      PlaceClientArea(*window, area);
      SCOPED_TRACE(std::string(exercise->name) + " at factor " +
                   std::to_string(window->ScaleFactor()));
      EXPECT_EQ(window->ScaleFactor() > 1.0, !area.isEmpty());
      int labels = 0;
      for (const ControlRow& row : exercise->controls) {
        if (row.kind != ControlKind::Label) continue;
        ++labels;
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(row.name));
        ASSERT_NE(label, nullptr) << row.name;
        const QString caption = label->text();
        ASSERT_EQ(caption, QString::fromUtf8(row.text)) << row.name;
        const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(words.size(), 2) << row.name;
        const QStringList lines = PaintedLines(*label);
        // As many lines as the painter's own measure of the wrapped caption holds.
        const QFontMetricsF metrics(label->font());
        const QRectF painted =
            metrics.boundingRect(QRectF(label->contentsRect()),
                                 static_cast<int>(label->alignment()) | Qt::TextWordWrap, caption);
        EXPECT_EQ(qRound(painted.height() / metrics.lineSpacing()), lines.size()) << row.name;
        ASSERT_EQ(lines.size(), 2) << row.name << " \"" << caption.toStdString() << "\" in "
                                   << label->width() << " pixels";
        EXPECT_EQ(lines[0].trimmed(), words[0]) << row.name;
        EXPECT_EQ(lines[1].trimmed(), words[1]) << row.name;
        const std::optional<std::string> misfit = Misfit(label, caption);
        EXPECT_FALSE(misfit) << row.name << " \"" << caption.toStdString() << "\" "
                             << misfit.value_or("");
      }
      EXPECT_EQ(labels, static_cast<int>(exercise->markingOrder.size()));
    }
    // One exercise at a time; the next one is shown before the end rule could run.
    program.forms->Unload(QString::fromLatin1(exercise->name));
  }
}

}  // namespace
}  // namespace ohmira
