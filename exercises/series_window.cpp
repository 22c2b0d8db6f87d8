// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The series exercise: a source and five resistors in one loop.

#include <QtGlobal>

#include "engine/solutions.h"
#include "exercises/exercise_description.h"
#include "shell/window_names.h"

namespace ohmira {
namespace {

namespace layout {
using enum Placement;
using enum Alignment;
using enum ButtonAction;

constexpr Rgb kCyan{0, 255, 255};

constexpr ControlRow kControls[] = {
    MakePictureBox("Picture1", 120, 120, 4815, 3135)
        .Spoken(
            QT_TRANSLATE_NOOP("Exercise", "The circuit: press Ctrl+Shift+P to hear the problem"),
            // That they are in series is the window's own name, said just before.
            QT_TRANSLATE_NOOP("Exercise",
                              "{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.")),
    MakeTextBox("R1", " ", 1080, 720, 1215, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R1, given resistance")),
    MakeTextBox("TV1", " ", 960, 1320, 1095, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V1, given source voltage")),
    MakeTextBox("R2", " ", 3000, 840, 1215, 285, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R2, given resistance")),
    MakeTextBox("R3", " ", 2880, 1800, 1215, 285, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R3, given resistance")),
    MakeTextBox("R4", " ", 3000, 2160, 1215, 285, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R4, given resistance")),
    MakeTextBox("R5", " ", 1320, 2160, 1215, 285, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R5, given resistance")),
    MakeButton("Command1", QT_TRANSLATE_NOOP("Exercise", "Check Answers"), 240, 3840, 1095, 495,
               CheckAnswers)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Check Answers")),
    MakeButton("Command2", QT_TRANSLATE_NOOP("Exercise", "Do Another Problem"), 1440, 3840, 1095,
               495, AnotherProblem)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Do Another Problem")),
    MakeButton("Command3", QT_TRANSLATE_NOOP("Exercise", "Return to Main Menu"), 2640, 3840, 1095,
               495, MainMenu)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Return to Main Menu")),
    MakeButton("Command4", QT_TRANSLATE_NOOP("Exercise", "Calculator"), 3840, 3840, 1095, 495,
               Calculator)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Calculator")),
    MakeMultiLineTextBox(
        "Instrs",
        QT_TRANSLATE_NOOP(
            "Exercise",
            "Instructions:  Make the necessary calculations, then enter the result in the "
            "appropriate "
            "box (For an explanation of variables, see Help.)  When you're done, click on \"Check "
            "Answers\".  Correct answers will be highlighted in green; incorrect answers in "
            "red.\r\n"),
        480, 4560, 3735, 1455, true)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Instructions")),
    MakeTextBox("Scorebox", " ", 5280, 4560, 2895, 615, Client, Centre, kCyan, false)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Score")),
    MakeLabel("Label1", QT_TRANSLATE_NOOP("Exercise", "RT Ohms"), 5280, 120, 615, 375, Centre),
    MakeTextBox("Text1", " ", 6000, 120, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R T ohms")),
    MakeLabel("Label2", QT_TRANSLATE_NOOP("Exercise", "   I     Amps"), 5280, 600, 615, 375,
              Centre),
    MakeTextBox("Text2", " ", 6000, 600, 1215, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "I amps")),
    MakeLabel("Label3", QT_TRANSLATE_NOOP("Exercise", "V1  Volts"), 5280, 1080, 615, 375, Centre),
    MakeTextBox("Text3", " ", 6000, 1080, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 1 volts")),
    MakeLabel("Label4", QT_TRANSLATE_NOOP("Exercise", " I1  Amps"), 7320, 1080, 615, 375, Centre),
    MakeTextBox("Text4", " ", 8040, 1080, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 1 amps")),
    MakeLabel("Label5", QT_TRANSLATE_NOOP("Exercise", "  V2   Volts"), 5280, 1560, 615, 375,
              Centre),
    MakeTextBox("Text5", " ", 6000, 1560, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 2 volts")),
    MakeLabel("Label6", QT_TRANSLATE_NOOP("Exercise", "  I2  Amps"), 7320, 1560, 615, 375, Centre),
    MakeTextBox("Text6", " ", 8040, 1560, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 2 amps")),
    MakeLabel("Label7", QT_TRANSLATE_NOOP("Exercise", "  V3  Volts"), 5280, 2040, 615, 375, Centre),
    MakeTextBox("Text7", " ", 6000, 2040, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 3 volts")),
    MakeLabel("Label8", QT_TRANSLATE_NOOP("Exercise", "  I3  Amps"), 7320, 2040, 615, 375, Centre),
    MakeTextBox("Text8", " ", 8040, 2040, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 3 amps")),
    MakeLabel("Label9", QT_TRANSLATE_NOOP("Exercise", "  V4  Volts"), 5280, 2520, 615, 375, Centre),
    MakeTextBox("Text9", " ", 6000, 2520, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 4 volts")),
    MakeLabel("Label10", QT_TRANSLATE_NOOP("Exercise", "I4   Amps"), 7320, 2520, 615, 375, Centre),
    MakeTextBox("Text10", " ", 8040, 2520, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 4 amps")),
    MakeLabel("Label11", QT_TRANSLATE_NOOP("Exercise", "V5  Volts"), 5280, 3000, 615, 375, Centre),
    MakeTextBox("Text11", " ", 6000, 3000, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 5 volts")),
    MakeLabel("Label12", QT_TRANSLATE_NOOP("Exercise", "I5   Amps"), 7320, 3000, 615, 375, Centre),
    MakeTextBox("Text12", " ", 8040, 3000, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 5 amps")),
    MakeLabel("Label13", QT_TRANSLATE_NOOP("Exercise", "  TP    Watts"), 5280, 3480, 615, 375,
              Centre),
    MakeTextBox("Text13", " ", 6000, 3480, 1215, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "T P watts")),
};
}  // namespace layout

constexpr const char* kTabOrder[] = {
    "Text1",    "Text2",  "Text3",  "Text4",  "Text5",  "Text6",    "Text7",    "Text8",
    "Text9",    "Text10", "Text11", "Text12", "Text13", "Picture1", "Command1", "Command2",
    "Command3", "TV1",    "R1",     "R2",     "R3",     "R4",       "R5",       "Command4",
};

constexpr const char* kMarkingOrder[] = {
    "Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6",  "Text7",
    "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
};

constexpr GivenValueBox kGivenValues[] = {
    {"R1", GivenField::R1}, {"R2", GivenField::R2}, {"R3", GivenField::R3},
    {"R4", GivenField::R4}, {"R5", GivenField::R5}, {"TV1", GivenField::SourceV},
};

// 315 x 205 pixels: one loop, top wire at 31, bottom wire at 161, sides at 46 and 291.
namespace drawing {
using enum PartKind;

constexpr SchematicPart kParts[] = {
    {Wire, 46, 31, 104, 31},
    {ResistorAcross, 104, 31, 132},
    {Wire, 132, 31, 220, 31},
    {ResistorAcross, 220, 31, 248},
    {Wire, 248, 31, 291, 31},
    {Wire, 291, 31, 291, 89},
    {ResistorDown, 291, 89, 0, 117},
    {Wire, 291, 117, 291, 161},
    {Wire, 291, 161, 248, 161},
    {ResistorAcross, 220, 161, 248},
    {Wire, 220, 161, 132, 161},
    {ResistorAcross, 104, 161, 132},
    {Wire, 104, 161, 46, 161},
    {Wire, 46, 161, 46, 117},
    {Battery, 46, 89, 0, 117},
    {Wire, 46, 89, 46, 31},
    {Dot, 203, 31},
    {Dot, 46, 161},
    {Ground, 46, 161},
    {Label, 22, 97, 0, 0, "V1"},
    {Label, 112, 15, 0, 0, "R1"},
    {Label, 228, 15, 0, 0, "R2"},
    {Label, 270, 97, 0, 0, "R3"},
    {Label, 228, 166, 0, 0, "R4"},
    {Label, 112, 166, 0, 0, "R5"},
    {Label, 58, 170, 0, 0, "Gnd"},
};
}  // namespace drawing

const ExerciseDescription kSeries{
    .name = window_names::kOhmiraSeries,
    .title = QT_TRANSLATE_NOOP("Exercise", "Calculations for a Series Circuit"),
    .spokenTitle = QT_TRANSLATE_NOOP("ExerciseTitle", "Series Circuit"),
    .restoredLeft = 255,
    .restoredTop = 1365,
    .restoredWidth = 8385,
    .restoredHeight = 6345,
    .controls = layout::kControls,
    .tabOrder = kTabOrder,
    .markingOrder = kMarkingOrder,
    .solve = [](const Problem& problem) { return ExpectedValues(Circuit::Series, problem); },
    .givenValues = kGivenValues,
    .instructionsBox = "Instrs",
    .loadShowsInstructions = false,
    .helpTitleName = "Helps",
    .helpItemName = "Helpsh",
    .helpTopic = 1,
    .withR5 = true,
    .scorePicture = "###.# %",
    .schematic = {315, 205, drawing::kParts},
    .circuit = Circuit::Series,
};

}  // namespace

const ExerciseDescription& SeriesWindowDescription() { return kSeries; }

}  // namespace ohmira
