// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The series-parallel exercise: R1 in series with R2, which is in parallel with R3 + R4.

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
    MakePictureBox("Picture1", 120, 120, 6015, 2895)
        .Spoken(
            QT_TRANSLATE_NOOP("Exercise", "The circuit: press Ctrl+Shift+P to hear the problem"),
            QT_TRANSLATE_NOOP(
                "Exercise",
                "A source of {V1} drives R1 {R1} in series with the rest: R2 {R2} in parallel "
                "with the branch of R3 {R3} and R4 {R4} in series.")),
    MakeTextBox("TR1", " ", 1560, 840, 1215, 375, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R1, given resistance")),
    MakeTextBox("TR2", " ", 1920, 1560, 1215, 375, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R2, given resistance")),
    MakeTextBox("Tr3", " ", 4080, 960, 1215, 375, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R3, given resistance")),
    MakeTextBox("TR4", " ", 4440, 1800, 1215, 375, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "R4, given resistance")),
    MakeTextBox("TV1", " ", 1560, 2520, 1215, 375, OverPicture)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V1, given source voltage")),
    // The answer grid: three rows of five label and box pairs.
    MakeLabel("Label1", QT_TRANSLATE_NOOP("Exercise", "RT Ohms"), 120, 3720, 375, 375, Centre),
    MakeTextBox("TRT", " ", 480, 3720, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "R T ohms")),
    MakeLabel("Label4", QT_TRANSLATE_NOOP("Exercise", "VR1 Volts"), 1680, 3720, 375, 375, Centre),
    MakeTextBox("TVR1", " ", 2040, 3720, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V R 1 volts")),
    MakeLabel("Label7", QT_TRANSLATE_NOOP("Exercise", "VR2 Volts"), 3240, 3720, 375, 375, Centre),
    MakeTextBox("TVR2", " ", 3600, 3720, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V R 2 volts")),
    MakeLabel("Label10", QT_TRANSLATE_NOOP("Exercise", "VR3 Volts"), 4800, 3720, 375, 375, Centre),
    MakeTextBox("TVR3", " ", 5160, 3720, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V R 3 volts")),
    MakeLabel("Label13", QT_TRANSLATE_NOOP("Exercise", "VR4 Volts"), 6240, 3720, 375, 375, Centre),
    MakeTextBox("TVR4", " ", 6600, 3720, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "V R 4 volts")),
    MakeLabel("Label2", QT_TRANSLATE_NOOP("Exercise", "It Amps"), 120, 4320, 375, 375, Centre),
    MakeTextBox("TIT", " ", 480, 4320, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "I T amps")),
    MakeLabel("Label5", QT_TRANSLATE_NOOP("Exercise", "IR1 Amps"), 1680, 4320, 375, 375, Centre),
    MakeTextBox("TI1", " ", 2040, 4320, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I R 1 amps")),
    MakeLabel("Label8", QT_TRANSLATE_NOOP("Exercise", "IR2 Amps"), 3240, 4320, 375, 375, Centre),
    MakeTextBox("TI2", " ", 3600, 4320, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I R 2 amps")),
    MakeLabel("Label11", QT_TRANSLATE_NOOP("Exercise", "IR3 Amps"), 4800, 4320, 375, 375, Centre),
    MakeTextBox("TI3", " ", 5160, 4320, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I R 3 amps")),
    MakeLabel("Label14", QT_TRANSLATE_NOOP("Exercise", "IR4 Amps"), 6240, 4320, 375, 375, Centre),
    MakeTextBox("TI4", " ", 6600, 4320, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "I R 4 amps")),
    MakeLabel("Label3", QT_TRANSLATE_NOOP("Exercise", "Pt Watts"), 120, 4920, 375, 375, Centre),
    MakeTextBox("TPT", " ", 480, 4920, 975, 375).Spoken(QT_TRANSLATE_NOOP("Exercise", "P T watts")),
    MakeLabel("Label6", QT_TRANSLATE_NOOP("Exercise", "PR1 Watts"), 1680, 4920, 375, 375, Centre),
    MakeTextBox("TP1", " ", 2040, 4920, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P R 1 watts")),
    MakeLabel("Label9", QT_TRANSLATE_NOOP("Exercise", "PR2 Watts"), 3240, 4920, 375, 375, Centre),
    MakeTextBox("TP2", " ", 3600, 4920, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P R 2 watts")),
    MakeLabel("Label12", QT_TRANSLATE_NOOP("Exercise", "PR3 Watts"), 4800, 4920, 375, 375, Centre),
    MakeTextBox("TP3", " ", 5160, 4920, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P R 3 watts")),
    MakeLabel("Label15", QT_TRANSLATE_NOOP("Exercise", "PR4 Watts"), 6240, 4920, 375, 375, Centre),
    MakeTextBox("TP4", " ", 6600, 4920, 975, 375)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "P R 4 watts")),
    MakeButton("Command1", QT_TRANSLATE_NOOP("Exercise", "Check Answers"), 7080, 120, 1215, 495,
               CheckAnswers)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Check Answers")),
    MakeButton("Command2", QT_TRANSLATE_NOOP("Exercise", "Another Problem"), 7080, 840, 1215, 495,
               AnotherProblem)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Another Problem")),
    MakeButton("Command3", QT_TRANSLATE_NOOP("Exercise", "Main Menu"), 7080, 1560, 1215, 495,
               MainMenu)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Main Menu")),
    MakeButton("Command4", QT_TRANSLATE_NOOP("Exercise", "Calculator"), 7080, 2280, 1215, 495,
               Calculator)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Calculator")),
    MakeTextBox("Scorebox", " ", 1800, 3120, 3615, 495, Client, Left, kCyan, false)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Score")),
    MakeMultiLineTextBox("Text1",
                         QT_TRANSLATE_NOOP("Exercise",
                                           "Instructions:  Solve the circuit above, and enter your "
                                           "answers in the boxes.  When you're "
                                           "done, click on \r\n\"Check Answers\".  Correct answers "
                                           "will be highlighted in green, and "
                                           "incorrect answers in red.\r\n"),
                         120, 5400, 7455, 615, false)
        .Spoken(QT_TRANSLATE_NOOP("Exercise", "Instructions")),
};
}  // namespace layout

constexpr const char* kTabOrder[] = {
    "TRT", "TIT", "TPT",  "TVR1", "TI1", "TP1",      "TVR2",     "TI2",      "TP2",      "TVR3",
    "TI3", "TP3", "TVR4", "TI4",  "TP4", "Command1", "Command2", "Command3", "Picture1", "Text1",
};

constexpr const char* kMarkingOrder[] = {
    "TRT", "TIT",  "TPT", "TVR1", "TI1",  "TP1", "TVR2", "TI2",
    "TP2", "TVR3", "TI3", "TP3",  "TVR4", "TI4", "TP4",
};

constexpr GivenValueBox kGivenValues[] = {
    {"TR1", GivenField::R1}, {"TR2", GivenField::R2},      {"Tr3", GivenField::R3},
    {"TR4", GivenField::R4}, {"TV1", GivenField::SourceV},
};

// 402 x 202 pixels: top wire at 36, bottom rail at 150, the battery at 40, R2 at 213 and R4 at
// 372. The strips past the picture box's inside hold nothing.
namespace drawing {
using enum PartKind;

constexpr SchematicPart kParts[] = {
    {Wire, 40, 36, 140, 36},
    {ResistorAcross, 140, 36, 170},
    {Wire, 170, 36, 300, 36},
    {ResistorAcross, 300, 36, 330},
    {Wire, 330, 36, 372, 36},
    {Wire, 372, 36, 372, 72},
    {ResistorDown, 372, 72, 0, 128},
    {Wire, 372, 128, 372, 150},
    {Wire, 213, 36, 213, 64},
    {ResistorDown, 213, 64, 0, 104},
    {Wire, 213, 104, 213, 150},
    {Wire, 372, 150, 40, 150},
    {Wire, 40, 150, 40, 107},
    {Battery, 40, 79, 0, 107},
    {Wire, 40, 79, 40, 36},
    {Dot, 213, 36},
    {Dot, 213, 150},
    {Dot, 40, 150},
    {Ground, 40, 150},
    {Label, 16, 87, 0, 0, "V1"},
    {Label, 149, 20, 0, 0, "R1"},
    {Label, 194, 66, 0, 0, "R2"},
    {Label, 309, 20, 0, 0, "R3"},
    {Label, 350, 78, 0, 0, "R4"},
    {Label, 52, 160, 0, 0, "Gnd"},
};
}  // namespace drawing

const ExerciseDescription kCombined{
    .name = window_names::kCombined,
    .title = QT_TRANSLATE_NOOP("Exercise", "Series-Parallel Circuit"),
    .spokenTitle = QT_TRANSLATE_NOOP("ExerciseTitle", "Series-Parallel Circuit"),
    .restoredLeft = 270,
    .restoredTop = 1590,
    .restoredWidth = 9315,
    .restoredHeight = 6075,
    .controls = layout::kControls,
    .tabOrder = kTabOrder,
    .markingOrder = kMarkingOrder,
    .solve =
        [](const Problem& problem) { return ExpectedValues(Circuit::SeriesParallel, problem); },
    .givenValues = kGivenValues,
    .instructionsBox = "Text1",
    .loadShowsInstructions = true,
    .helpTitleName = "HelpC",
    .helpItemName = "Helpsh",
    .helpTopic = 3,
    .withR5 = false,
    .scorePicture = "##.# %",
    .schematic = {402, 202, drawing::kParts},
    .circuit = Circuit::SeriesParallel,
};

}  // namespace

const ExerciseDescription& CombinedWindowDescription() { return kCombined; }

}  // namespace ohmira
