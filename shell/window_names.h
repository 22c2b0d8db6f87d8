// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ohmira::window_names {

// The windows, each loaded at most once and always addressed by these names.
inline constexpr char kOhmiraIntro[] = "OhmiraIntro";
inline constexpr char kOhmiraSeries[] = "Ohmira_Series";
inline constexpr char kParallel[] = "Parallel";
inline constexpr char kCombined[] = "Combined";
// An own circuit, practised as the three exercises are.
inline constexpr char kOwnCircuit[] = "Own_Circuit";
inline constexpr char kCalculator[] = "Calculator";
inline constexpr char kMyHelp[] = "My_Help";
inline constexpr char kThanks[] = "Thanks";
// A tool window of the exercise on show, unloaded with it.
inline constexpr char kWorkedSolution[] = "WorkedSolution";
// The learner's history of checks; made from the Progress window's plugin, loaded when it opens.
inline constexpr char kProgress[] = "Progress";

// The classroom's dialogs: open a problem by its code; print worksheets; the class report.
inline constexpr char kOpenByCode[] = "OpenByCode";
inline constexpr char kWorksheets[] = "Worksheets";
inline constexpr char kClassReport[] = "ClassReport";
// Assignments: a teacher makes one and reads its code; a learner opens one and hands it in.
inline constexpr char kNewAssignment[] = "NewAssignment";
inline constexpr char kOpenAssignment[] = "OpenAssignment";
inline constexpr char kHandIn[] = "HandIn";
// The editor of an own circuit, typed or built part by part.
inline constexpr char kOwnCircuitEditor[] = "OwnCircuitEditor";

}  // namespace ohmira::window_names
