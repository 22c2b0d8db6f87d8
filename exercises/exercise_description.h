// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/problem.h"
#include "engine/worked_solution.h"
#include "exercises/schematic.h"
#include "numtext/number_settings.h"

namespace ohmira {

struct OwnProblem;

// Everything that makes one exercise window different from the other two, as data. The one
// ExerciseWindow class builds and runs a window from it. Every text a learner reads or hears is
// marked for lupdate in the context "Exercise" (kExerciseContext) and translated where it is
// used, so that a language chosen later re-words it.

inline constexpr char kExerciseContext[] = "Exercise";

enum class ControlKind { Label, TextBox, MultiLineTextBox, Button, PictureBox };

// Where a control's place is measured from, and whose child it is.
enum class Placement {
  Client,         // the window's client area
  InsidePicture,  // the inside of Picture1, as its child
  OverPicture,    // the client area, in front of Picture1
};

enum class Alignment { Default, Left, Centre };

// What clicking a button does.
enum class ButtonAction { None, CheckAnswers, AnotherProblem, MainMenu, Calculator };

struct Rgb {
  int red, green, blue;
};

// One control of a layout. Places and sizes are in twips. Whether it is a tab stop follows from
// the window's tab order.
struct ControlRow {
  const char* name;
  ControlKind kind;
  const char* text;  // caption or initial text, UTF-8; CR LF for line breaks
  int left, top, width, height;
  Placement placement = Placement::Client;
  Alignment alignment = Alignment::Default;
  std::optional<Rgb> background = std::nullopt;
  bool visible = true;
  ButtonAction action = ButtonAction::None;
  // What assistive tools say for the control; null leaves the toolkit's own (a label says its
  // caption). In the description a given value's name in braces, {V1} or {R1} to {R5}, stands
  // for that value's text, filled in at load.
  const char* accessibleName = nullptr;
  const char* accessibleDescription = nullptr;

  // The same row with the words that assistive tools say for it; without a description of its
  // own, a button keeps the one its action gives it.
  constexpr ControlRow Spoken(const char* spokenName, const char* description = nullptr) const {
    ControlRow row = *this;
    row.accessibleName = spokenName;
    if (description != nullptr) row.accessibleDescription = description;
    return row;
  }
};

// What a button does, in the words assistive tools say for it.
constexpr const char* ActionDescription(ButtonAction action) {
  switch (action) {
    case ButtonAction::CheckAnswers:
      return QT_TRANSLATE_NOOP("Exercise",
                               "Marks every answer box and shows your score; key Ctrl+Return");
    case ButtonAction::AnotherProblem:
      return QT_TRANSLATE_NOOP("Exercise", "Draws new values and clears every answer box");
    case ButtonAction::MainMenu:
      return QT_TRANSLATE_NOOP("Exercise", "Closes this exercise and opens the main menu");
    case ButtonAction::Calculator:
      return QT_TRANSLATE_NOOP("Exercise", "Opens the calculator beside this exercise");
    case ButtonAction::None:
      break;
  }
  return nullptr;
}

// One row of a layout table for each kind of control.
constexpr ControlRow MakeLabel(const char* name, const char* caption, int left, int top, int width,
                               int height, Alignment alignment) {
  ControlRow row{name, ControlKind::Label, caption, left, top, width, height};
  row.alignment = alignment;
  return row;
}
constexpr ControlRow MakeTextBox(const char* name, const char* text, int left, int top, int width,
                                 int height, Placement placement = Placement::Client,
                                 Alignment alignment = Alignment::Default,
                                 std::optional<Rgb> background = std::nullopt,
                                 bool visible = true) {
  ControlRow row{name, ControlKind::TextBox, text, left, top, width, height, placement};
  row.alignment = alignment;
  row.background = background;
  row.visible = visible;
  return row;
}
constexpr ControlRow MakeMultiLineTextBox(const char* name, const char* text, int left, int top,
                                          int width, int height, bool visible) {
  ControlRow row{name, ControlKind::MultiLineTextBox, text, left, top, width, height};
  row.visible = visible;
  return row;
}
constexpr ControlRow MakeButton(const char* name, const char* caption, int left, int top, int width,
                                int height, ButtonAction action) {
  ControlRow row{name, ControlKind::Button, caption, left, top, width, height};
  row.action = action;
  row.accessibleDescription = ActionDescription(action);
  return row;
}
constexpr ControlRow MakePictureBox(const char* name, int left, int top, int width, int height) {
  return {name, ControlKind::PictureBox, "", left, top, width, height};
}

// The Problem fields a given-value box can show.
enum class GivenField { SourceV, R1, R2, R3, R4, R5 };

// The name that stands for a given value in a spoken description: "{V1}", "{R1}".
constexpr const char* GivenPlaceholder(GivenField field) {
  switch (field) {
    case GivenField::SourceV:
      return "{V1}";
    case GivenField::R1:
      return "{R1}";
    case GivenField::R2:
      return "{R2}";
    case GivenField::R3:
      return "{R3}";
    case GivenField::R4:
      return "{R4}";
    case GivenField::R5:
      return "{R5}";
  }
  return "";
}

struct GivenValueBox {
  const char* name;
  GivenField field;
  // An own circuit's given or shown value, which its box shows as it is, read-only; null for
  // the three exercises' boxes, which show their field.
  const char* text = nullptr;
};

struct ExerciseDescription {
  const char* name;
  const char* title;
  // What the screen reader says of the window as it comes to the front, again on every return
  // from the calculator or help: the circuit's name, as the main menu's button says it.
  const char* spokenTitle;
  int restoredLeft, restoredTop, restoredWidth, restoredHeight;  // client area, twips
  std::span<const ControlRow> controls;
  std::span<const char* const> tabOrder;  // the first one has the focus when the window opens
  std::span<const char* const> markingOrder;
  // The expected values, in marking order.
  std::vector<double> (*solve)(const Problem&);
  std::span<const GivenValueBox> givenValues;  // filled in this order at load
  const char* instructionsBox;
  bool loadShowsInstructions;
  const char* scoreBox = "Scorebox";
  const char* helpTitleName;
  const char* helpTitleCaption = QT_TRANSLATE_NOOP("Exercise", "&Help");
  const char* helpItemName;
  const char* helpItemCaption = QT_TRANSLATE_NOOP("Exercise", "Help");
  std::int16_t helpTopic;
  bool withR5;
  const char* scorePicture;
  Schematic schematic;  // shown by the picture box
  // Which exercise this is, for the worked solution and the progress history.
  Circuit circuit;
  // The own circuit the window practises, which marks, hints and works out its checks; null for
  // the three exercises.
  const OwnProblem* own = nullptr;
};

// A given value's text as its box shows it: "9 Volts", "1,000 Ohms", the unit in the interface's
// language.
std::string GivenText(const Problem& problem, GivenField field, const NumberSettings& settings);

const ExerciseDescription& SeriesWindowDescription();
const ExerciseDescription& ParallelWindowDescription();
const ExerciseDescription& CombinedWindowDescription();
// The table of the exercise's window.
const ExerciseDescription& ExerciseDescriptionOf(Circuit circuit);

}  // namespace ohmira
