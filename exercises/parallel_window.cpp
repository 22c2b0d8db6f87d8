// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The parallel exercise: a source and four resistors side by side between two rails.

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
    MakePictureBox("Picture1", 120, 120, 6495, 2895)
        .Spoken(
            QT_TRANSLATE_NOOP("Exercise", "The circuit: press Ctrl+Shift+P to hear the problem"),
            // That they are in parallel is the window's own name, said just before.
            QT_TRANSLATE_NOOP("Exercise", "{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.")),
    MakeTextBox("TR1", " ", 960, 720, 1095, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R1, given resistance")),
    MakeTextBox("TR2", " ", 2280, 720, 1095, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R2, given resistance")),
    MakeTextBox("TR3", " ", 3600, 720, 1095, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R3, given resistance")),
    MakeTextBox("TR4", " ", 4920, 720, 1095, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R4, given resistance")),
    MakeTextBox("TV1", " ", 960, 1680, 975, 285, InsidePicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V1, given source voltage")),
    // The answer grid: three rows of five label and box pairs.
    MakeLabel("Label6", QT_TRANSLATE_NOOP("Exercise", "RT Ohms"), 120, 3120, 495, 375, Centre),
    MakeTextBox("TRT", " ", 600, 3120, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "R T ohms")),
    MakeLabel("Label9", QT_TRANSLATE_NOOP("Exercise", "V1 Volts"), 1680, 3120, 495, 375, Centre),
    MakeTextBox("TRV1", " ", 2160, 3120, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 1 volts")),
    MakeLabel("Label12", QT_TRANSLATE_NOOP("Exercise", "V2 Volts"), 3360, 3120, 495, 375, Centre),
    MakeTextBox("TRV2", " ", 3840, 3120, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 2 volts")),
    MakeLabel("Label15", QT_TRANSLATE_NOOP("Exercise", "V3 Volts"), 5040, 3120, 495, 375, Centre),
    MakeTextBox("TRV3", " ", 5520, 3120, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 3 volts")),
    MakeLabel("Label18", QT_TRANSLATE_NOOP("Exercise", "V4 Volts"), 6720, 3120, 495, 375, Centre),
    MakeTextBox("TRV4", " ", 7200, 3120, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V 4 volts")),
    MakeLabel("Label7", QT_TRANSLATE_NOOP("Exercise", "IT Amps"), 120, 3600, 495, 375, Centre),
    MakeTextBox("tIt", " ", 600, 3600, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "I T amps")),
    MakeLabel("Label10", QT_TRANSLATE_NOOP("Exercise", "I1 Amps"), 1680, 3600, 495, 375, Centre),
    MakeTextBox("TRi1", " ", 2160, 3600, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 1 amps")),
    MakeLabel("Label13", QT_TRANSLATE_NOOP("Exercise", " I2 Amps"), 3360, 3600, 495, 375, Centre),
    MakeTextBox("TRi2", " ", 3840, 3600, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 2 amps")),
    MakeLabel("Label16", QT_TRANSLATE_NOOP("Exercise", "I3 Amps"), 5040, 3600, 495, 375, Centre),
    MakeTextBox("TRi3", " ", 5520, 3600, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 3 amps")),
    MakeLabel("Label19", QT_TRANSLATE_NOOP("Exercise", "I4 Amps"), 6720, 3600, 495, 375, Centre),
    MakeTextBox("TRI4", " ", 7200, 3600, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I 4 amps")),
    MakeLabel("Label8", QT_TRANSLATE_NOOP("Exercise", "PT Watts"), 120, 4080, 495, 375, Centre),
    MakeTextBox("TPT", " ", 600, 4080, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "P T watts")),
    MakeLabel("Label11", QT_TRANSLATE_NOOP("Exercise", "P1 Watts"), 1680, 4080, 495, 375, Centre),
    MakeTextBox("TRP1", " ", 2160, 4080, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P 1 watts")),
    MakeLabel("Label14", QT_TRANSLATE_NOOP("Exercise", "P2 Watts"), 3360, 4080, 495, 375, Centre),
    MakeTextBox("TRP2", " ", 3840, 4080, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P 2 watts")),
    MakeLabel("Label17", QT_TRANSLATE_NOOP("Exercise", "P3 Watts"), 5040, 4080, 495, 375, Centre),
    MakeTextBox("TRp3", " ", 5520, 4080, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P 3 watts")),
    MakeLabel("Label20", QT_TRANSLATE_NOOP("Exercise", "P4 Watts"), 6720, 4080, 495, 375, Centre),
    MakeTextBox("TRP4", " ", 7200, 4080, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P 4 watts")),
    MakeButton("Command1", QT_TRANSLATE_NOOP("Exercise", "Check Answers"), 6840, 120, 1215, 495,
               CheckAnswers)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Check Answers")),
    MakeButton("Command2", QT_TRANSLATE_NOOP("Exercise", "Another Problem"), 6840, 840, 1215, 495,
               AnotherProblem)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Another Problem")),
    MakeButton("Command3", QT_TRANSLATE_NOOP("Exercise", " Return to    Main Menu"), 6840, 1560,
               1215, 495, MainMenu)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Return to Main Menu")),
    MakeButton("Command4", QT_TRANSLATE_NOOP("Exercise", "Calculator"), 6840, 2280, 1215, 495,
               Calculator)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Calculator")),
    MakeMultiLineTextBox(
        "Text1",
        QT_TRANSLATE_NOOP(
            "Exercise",
            "Instructions:  Calculate the answers to the circuit and enter your response in the "
            "appropriate box.  When you're done, click on \"Check Answers.\"  Right answers will "
            "be "
            "highlighted in green, wrong ones in red."),
        120, 4560, 4815, 975, false)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Instructions")),
    MakeTextBox("Scorebox", " ", 5520, 4680, 2655, 495, Client, Centre, kCyan, false)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Score")),
};
}  // namespace layout

constexpr const char* kTabOrder[] = {
    "TRT",  "TRV1", "TRi1", "TRP1", "TRV2", "TRi2",     "TRP2",     "TRV3",     "TRi3",     "TRp3",
    "TRV4", "TRI4", "TRP4", "tIt",  "TPT",  "Command1", "Command2", "Command3", "Picture1", "Text1",
};

constexpr const char* kMarkingOrder[] = {
    "TRT",  "tIt",  "TPT",  "TRV1", "TRi1", "TRP1", "TRV2", "TRi2",
    "TRP2", "TRV3", "TRi3", "TRp3", "TRV4", "TRI4", "TRP4",
};

constexpr GivenValueBox kGivenValues[] = {
    {"TR1", GivenField::R1}, {"TR2", GivenField::R2},      {"TR3", GivenField::R3},
    {"TR4", GivenField::R4}, {"TV1", GivenField::SourceV},
};

// 427 x 188 pixels: top rail at 28, bottom rail at 150, the battery at 40 and the resistors
// upright at 149, 235, 322 and 408.
namespace drawing {
using enum PartKind;

constexpr SchematicPart kParts[] = {
    {Wire, 40, 28, 408, 28},
    {Wire, 40, 150, 408, 150},
    {Wire, 40, 28, 40, 62},
    {Battery, 40, 62, 0, 90},
    {Wire, 40, 90, 40, 150},
    {Wire, 149, 28, 149, 72},
    {ResistorDown, 149, 72, 0, 106},
    {Wire, 149, 106, 149, 150},
    {Wire, 235, 28, 235, 72},
    {ResistorDown, 235, 72, 0, 106},
    {Wire, 235, 106, 235, 150},
    {Wire, 322, 28, 322, 72},
    {ResistorDown, 322, 72, 0, 106},
    {Wire, 322, 106, 322, 150},
    {Wire, 408, 28, 408, 72},
    {ResistorDown, 408, 72, 0, 106},
    {Wire, 408, 106, 408, 150},
    {Dot, 149, 28},
    {Dot, 235, 28},
    {Dot, 322, 28},
    {Dot, 149, 150},
    {Dot, 235, 150},
    {Dot, 322, 150},
    {Dot, 40, 150},
    {Ground, 40, 150},
    {Label, 16, 70, 0, 0, "V1"},
    {Label, 130, 83, 0, 0, "R1"},
    {Label, 216, 83, 0, 0, "R2"},
    {Label, 303, 83, 0, 0, "R3"},
    {Label, 389, 83, 0, 0, "R4"},
    {Label, 52, 160, 0, 0, "Gnd"},
};
}  // namespace drawing

const ExerciseDescription kParallel{
    .name = window_names::kParallel,
    .title = QT_TRANSLATE_NOOP("Exercise", "Calculations for a Parallel Circuit"),
    .spokenTitle = QT_TRANSLATE_NOOP("ExerciseTitle", "Parallel Circuit"),
    .restoredLeft = 195,
    .restoredTop = 1440,
    .restoredWidth = 9525,
    .restoredHeight = 5580,
    .controls = layout::kControls,
    .tabOrder = kTabOrder,
    .markingOrder = kMarkingOrder,
    .solve = [](const Problem& problem) { return ExpectedValues(Circuit::Parallel, problem); },
    .givenValues = kGivenValues,
    .instructionsBox = "Text1",
    .loadShowsInstructions = true,
    .helpTitleName = "HelpP",
    .helpItemName = "HlpSh",
    .helpTopic = 2,
    .withR5 = false,
    .scorePicture = "##.# %",
    .schematic = {427, 188, drawing::kParts},
    .circuit = Circuit::Parallel,
};

}  // namespace

const ExerciseDescription& ParallelWindowDescription() { return kParallel; }

}  // namespace ohmira
