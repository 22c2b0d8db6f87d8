// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/own_circuit.h"

namespace ohmira {

class CommandLine;
class Forms;

// What --circuit takes: a circuit code ("C4B0R-..."; anything that does not start with R or a
// bracket is read as one), or a circuit line with its values after a
// semicolon ("R1 + (R2 | R3); R1=470, R2=1k, R3=2.2k, Vs=12"), or a circuit line alone, whose
// values are drawn at the kept level when it opens. The setting, or one line saying what is
// wrong; `drawn` tells that the values are still to be drawn.
struct CircuitAsked {
  std::optional<OwnSetting> setting;
  bool drawn = false;
  std::string error;
};
CircuitAsked ReadCircuitArgument(std::string_view text);

// --circuit TEXT or --circuit-file FILE, read and made into a problem before any window opens:
// the exit status 2, with one line on standard error, for a bad one or for either beside another
// command; nullopt to start, `asked` then holding the circuit to open, if any. A bad one's line is
// in the interface's language, which `speak` installs.
std::optional<int> CheckCircuitCommand(CommandLine& arguments, std::optional<CircuitAsked>& asked,
                                       const std::function<void()>& speak = {});

// Opens the circuit asked for as the first window; values still to be drawn are drawn at the
// kept level from a new seed. False, with nothing opened, when it makes no problem.
bool OpenCircuitAsked(Forms& forms, const CircuitAsked& asked);

}  // namespace ohmira
