// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/own_exercise.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "engine/own_check.h"
#include "engine/speech_text.h"
#include "numtext/quantity_text.h"
#include "shell/fonts.h"
#include "shell/qt_wording.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

// The table's measures, in twips, as the series exercise's table has them.
constexpr int kMargin = 120;
constexpr int kGap = 240;
constexpr int kLabelWidth = 615;
constexpr int kBoxWidth = 1215;
constexpr int kRowHeight = 375;
constexpr int kRowPitch = 480;
constexpr int kColumnPitch = kLabelWidth + kBoxWidth + 120;
constexpr int kTableWidth = 3 * kColumnPitch - 120;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 495;
constexpr int kButtonPitch = 1200;
constexpr int kTwipsPerPixel = 15;
// The picture box's border and the drawing's room inside it, pixels.
constexpr int kPictureRoom = 6;
// Beyond this the picture and the table no longer fit side by side on a 1024-pixel screen.
constexpr int kWidestClient = 14700;

constexpr Rgb kCyan{0, 255, 255};

// A box's caption, its symbol and unit word: "V3 Volts".
const char* Captioned(std::string_view unit) {
  if (unit == "V") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} Volts");
  if (unit == "A") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} Amps");
  if (unit == "W") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} Watts");
  return QT_TRANSLATE_NOOP("Own circuits", "{symbol} Ohms");
}

// A box's spoken name: its symbol spelled out, its unit, and what it holds.
const char* SpokenName(std::string_view unit) {
  if (unit == "V") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} volts, {name}");
  if (unit == "A") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} amps, {name}");
  if (unit == "W") return QT_TRANSLATE_NOOP("Own circuits", "{symbol} watts, {name}");
  return QT_TRANSLATE_NOOP("Own circuits", "{symbol} ohms, {name}");
}

// A symbol letter by letter, as the three exercises' boxes are named: "V3" as "V 3".
std::string Spelled(std::string_view symbol) {
  std::string spelled;
  for (const char letter : symbol) {
    if (!spelled.empty()) spelled += ' ';
    spelled += letter;
  }
  return spelled;
}

// A box's place in the table: the whole circuit's row (RT, IT, PT), the row of what is found in
// place of a given value (Vs, the unknown resistance), then one row per resistor (V, I, P).
struct Cell {
  int row = 0;
  int column = 0;
};

Cell CellOf(const OwnProblem& problem, int quantity, bool withFoundRow) {
  const CircuitShape& shape = problem.setting.shape;
  const int node = NodeOfQuantity(quantity);
  const QuantityKind kind = KindOfQuantity(quantity);
  if (node == shape.root) {
    switch (kind) {
      case QuantityKind::Resistance:
        return {0, 0};
      case QuantityKind::Current:
        return {0, 1};
      case QuantityKind::Power:
        return {0, 2};
      case QuantityKind::Voltage:
        return {1, 0};
    }
  }
  const std::vector<int> resistors = shape.Resistors();
  const int resistor = shape.nodes[static_cast<std::size_t>(node)].resistor;
  const int index =
      static_cast<int>(std::find(resistors.begin(), resistors.end(), resistor) - resistors.begin());
  if (kind == QuantityKind::Resistance) return {1, 1};  // the resistance to be found
  const int first = withFoundRow ? 2 : 1;
  return {first + index, kind == QuantityKind::Voltage ? 0 : kind == QuantityKind::Current ? 1 : 2};
}

}  // namespace

const char* OwnExercise::Keep(std::string text) {
  return texts_.emplace_back(std::move(text)).c_str();
}

void OwnExercise::TakeWordsOf(const OwnExercise& other) {
  const auto kept = [this](const char* text) { return text != nullptr ? Keep(text) : nullptr; };
  for (std::size_t i = 0; i < controls_.size() && i < other.controls_.size(); ++i) {
    controls_[i].text = kept(other.controls_[i].text);
    controls_[i].accessibleName = kept(other.controls_[i].accessibleName);
    controls_[i].accessibleDescription = kept(other.controls_[i].accessibleDescription);
  }
  for (std::size_t i = 0; i < givens_.size() && i < other.givens_.size(); ++i)
    givens_[i].text = kept(other.givens_[i].text);
}

OwnExercise::OwnExercise(OwnProblem problem, const NumberSettings& settings,
                         const TextWidth& labelWidth, const TextWidth& boxTextWidth,
                         const Wording& words)
    : problem_(std::move(problem)), drawing_(LayOutOwnCircuit(problem_, labelWidth, boxTextWidth)) {
  using enum Placement;
  using enum Alignment;
  using enum ButtonAction;
  const int pictureWidth = (drawing_.width + kPictureRoom) * kTwipsPerPixel;
  const int pictureHeight = (drawing_.height + kPictureRoom) * kTwipsPerPixel;
  // Side by side where both fit the narrowest screen, else the table under the picture. Beside
  // it, the picture's column is as wide as the row of buttons under it at least.
  const int leftColumn = std::max(pictureWidth, 3 * kButtonPitch + kButtonWidth);
  const bool beside = kMargin + leftColumn + kGap + kTableWidth + kMargin <= kWidestClient;
  const int tableLeft = beside ? kMargin + leftColumn + kGap : kMargin;
  const int tableTop = beside ? kMargin : kMargin + pictureHeight + kGap;

  controls_.push_back(MakePictureBox("Picture1", kMargin, kMargin, pictureWidth, pictureHeight)
                          .Spoken("The circuit: press Ctrl+Shift+P to hear the problem",
                                  Keep(DescribeOwnProblem(problem_, settings, words))));
  // The given values, in their boxes inside the picture where the layout put them.
  for (std::size_t i = 0; i < drawing_.valueBoxes.size() && i < problem_.given.size(); ++i) {
    const OwnDrawing::ValueBox& place = drawing_.valueBoxes[i];
    const OwnBox& given = problem_.given[i];
    const char* name = Keep("Given" + std::to_string(i + 1));
    controls_.push_back(
        MakeTextBox(name, " ", place.left * kTwipsPerPixel, place.top * kTwipsPerPixel,
                    place.width * kTwipsPerPixel, place.height * kTwipsPerPixel, InsidePicture)
            .Spoken(Keep(Filled(
                words.Words("Own circuits",
                            QT_TRANSLATE_NOOP("Own circuits", "{symbol}, given {name}")),
                {{"{symbol}", Spelled(ShownSymbol(given.symbol, words))},
                 {"{name}", SpeechText(OwnBoxName(problem_, given.quantity, words), words)}}))));
    givens_.push_back(
        {name, GivenField::SourceV, Keep(OwnValueBoxText(problem_, given, settings, words))});
  }

  // The table: every asked box and every shown one, in marking order.
  struct Entry {
    const OwnBox* box;
    bool asked;
  };
  std::vector<Entry> entries;
  for (const OwnBox& box : problem_.boxes) entries.push_back({&box, true});
  for (const OwnBox& box : problem_.shown) entries.push_back({&box, false});
  bool foundRow = false;
  for (const Entry& entry : entries) {
    const int node = NodeOfQuantity(entry.box->quantity);
    const QuantityKind kind = KindOfQuantity(entry.box->quantity);
    if ((node == problem_.setting.shape.root && kind == QuantityKind::Voltage) ||
        (node != problem_.setting.shape.root && kind == QuantityKind::Resistance))
      foundRow = true;
  }
  int tableBottom = tableTop;
  // The asked boxes in the order the table shows them, row by row: the Tab order.
  std::vector<std::pair<std::pair<int, int>, const char*>> inTable;
  int asked = 0;
  int shown = 0;
  for (const Entry& entry : entries) {
    const OwnBox& box = *entry.box;
    const Cell cell = CellOf(problem_, box.quantity, foundRow);
    const int left = tableLeft + cell.column * kColumnPitch;
    const int top = tableTop + cell.row * kRowPitch;
    tableBottom = std::max(tableBottom, top + kRowHeight);
    const std::string number = std::to_string(entry.asked ? ++asked : ++shown);
    controls_.push_back(MakeLabel(Keep((entry.asked ? "Label" : "ShownLabel") + number),
                                  Keep(Filled(words.Words("Own circuits", Captioned(box.unit)),
                                              {{"{symbol}", ShownSymbol(box.symbol, words)}})),
                                  left, top, kLabelWidth, kRowHeight, Centre));
    const char* name = Keep((entry.asked ? "Text" : "Shown") + number);
    // Symbol and unit without a pause, as the three exercises' boxes are said ("V 3 volts"),
    // then what it is, which no fixed layout tells here.
    const std::string spoken =
        Filled(words.Words("Own circuits", SpokenName(box.unit)),
               {{"{symbol}", Spelled(ShownSymbol(box.symbol, words))},
                {"{name}", SpeechText(OwnBoxName(problem_, box.quantity, words), words)}});
    controls_.push_back(
        MakeTextBox(name, " ", left + kLabelWidth + 105, top, kBoxWidth, kRowHeight)
            .Spoken(Keep(
                entry.asked ? spoken
                            : Filled(words.Words("Own circuits",
                                                 QT_TRANSLATE_NOOP("Own circuits", "{box}, shown")),
                                     {{"{box}", spoken}}))));
    if (entry.asked) {
      markingOrder_.push_back(name);
      inTable.push_back({{cell.row, cell.column}, name});
    } else {
      givens_.push_back(
          {name, GivenField::SourceV, Keep(QuantityText(box.exact, box.unit, settings))});
    }
  }

  // The buttons under the picture (beside the table) or right of the table (under it).
  const int buttonsLeft = beside ? kMargin : tableLeft + kTableWidth + kGap;
  const int buttonsTop = beside ? kMargin + pictureHeight + kGap : tableTop;
  const int buttonColumns = beside ? 4 : 2;
  const struct {
    const char* name;
    const char* caption;
    ButtonAction action;
  } buttons[] = {
      {"Command1", "Check Answers", CheckAnswers},
      {"Command2", "Do Another Problem", AnotherProblem},
      {"Command3", "Return to Main Menu", MainMenu},
      {"Command4", "Calculator", Calculator},
  };
  int buttonsBottom = buttonsTop;
  for (int i = 0; i < 4; ++i) {
    const int left = buttonsLeft + (i % buttonColumns) * kButtonPitch;
    const int top = buttonsTop + (i / buttonColumns) * (kButtonHeight + 120);
    controls_.push_back(MakeButton(buttons[i].name, buttons[i].caption, left, top, kButtonWidth,
                                   kButtonHeight, buttons[i].action)
                            .Spoken(buttons[i].caption));
    buttonsBottom = std::max(buttonsBottom, top + kButtonHeight);
  }
  // The score and the instructions: under the table beside the picture, under the buttons else.
  const int noteLeft = beside ? tableLeft : buttonsLeft;
  const int noteTop = (beside ? tableBottom : buttonsBottom) + kGap;
  controls_.push_back(
      MakeTextBox("Scorebox", " ", noteLeft, noteTop, 2895, 615, Client, Centre, kCyan, false)
          .Spoken("Score"));
  controls_.push_back(
      // The series exercise's words, which its translations serve too.
      MakeMultiLineTextBox(
          "Instrs",
          "Instructions:  Make the necessary calculations, then enter the result in the "
          "appropriate box (For an explanation of variables, see Help.)  When you're done, click "
          "on \"Check Answers\".  Correct answers will be highlighted in green; incorrect answers "
          "in red.\r\n",
          noteLeft, noteTop + 615 + 120, 3735, 1455, true)
          .Spoken("Instructions"));

  std::stable_sort(inTable.begin(), inTable.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [cell, name] : inTable) tabOrder_.push_back(name);
  for (const char* name : {"Picture1", "Command1", "Command2", "Command3"})
    tabOrder_.push_back(name);
  for (const GivenValueBox& given : givens_) tabOrder_.push_back(given.name);
  tabOrder_.push_back("Command4");

  int right = 0;
  int bottom = 0;
  for (const ControlRow& row : controls_) {
    if (row.placement == InsidePicture) continue;
    right = std::max(right, row.left + row.width);
    bottom = std::max(bottom, row.top + row.height);
  }
  description_ = ExerciseDescription{
      .name = window_names::kOwnCircuit,
      .title = QT_TRANSLATE_NOOP("Exercise", "Own Circuit"),
      .spokenTitle = QT_TRANSLATE_NOOP("ExerciseTitle", "Own Circuit"),
      .restoredLeft = 255,
      .restoredTop = 1365,
      .restoredWidth = right + kMargin,
      .restoredHeight = bottom + kMargin,
      .controls = controls_,
      .tabOrder = tabOrder_,
      .markingOrder = markingOrder_,
      .solve = nullptr,
      .givenValues = givens_,
      .instructionsBox = "Instrs",
      .loadShowsInstructions = false,
      .helpTitleName = "HelpC",
      .helpItemName = "Helpsh",
      .helpTopic = 3,
      .withR5 = false,
      .scorePicture = "##.# %",
      .schematic = drawing_.View(),
      .circuit = Circuit::SeriesParallel,
      .own = &problem_,
  };
}

std::unique_ptr<OwnExercise> OwnExerciseOnScreen(const OwnProblem& problem,
                                                 const NumberSettings& settings) {
  QFont labelFace = QApplication::font();
  labelFace.setPixelSize(11);  // as PaintSchematic draws its labels
  const QFontMetrics labels(labelFace);
  const QFontMetrics boxes(Narrowed(QApplication::font(), kNarrowStretch));
  // A line edit's frame and text margins, each side.
  constexpr int kBoxRoom = 2 * 4;
  const auto measure = [](const QFontMetrics& metrics, std::string_view text) {
    return metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
  return std::make_unique<OwnExercise>(
      problem, settings, [&](std::string_view text) { return measure(labels, text); },
      [&](std::string_view text) { return measure(boxes, text) + kBoxRoom; }, QtWording());
}

}  // namespace ohmira
