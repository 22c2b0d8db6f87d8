// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An own circuit shared: as a circuit code read aloud or copied by hand, or as a plain-text
// `.ohmira` file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/own_circuit.h"

namespace ohmira {

// A circuit code: the problem codes' alphabet (engine/code_characters.h), always C first (no
// problem code begins with it, no assignment code either), then the setting's bits, then a check
// character made as a problem code's, so that a single mistyped character or a swap of two
// neighbours never reads as a code. In groups of five: "C4B0R-...". A drawn circuit's code is
// 15 to 25 characters; typed values make it longer, by about four characters a value. It holds the
// shape, the level and seed (and round answers) or the typed values, what is given in place of
// the source, the unknown and the boxes shown.
//
// Typed values keep four significant figures in a code (1.234 kΩ, 12 V, 2.5 mA; from 1E-10 to
// 9.999E8): a setting with a value beyond that has no code, the text is empty, and it is shared
// as a circuit file.
std::string CircuitCodeText(const OwnSetting& setting);

// A code as typed: letter case, spaces and hyphens do not matter, O reads as 0 and I or L as 1.
// A problem code or an assignment code put here is told as such, in `words`' language.
struct OwnSettingReading {
  std::optional<OwnSetting> setting;
  std::string error;  // one line in plain words; empty when read
};
OwnSettingReading ReadCircuitCode(std::string_view text, const Wording& words = EnglishWording());

// The circuit file: UTF-8 text, one "key: value" a line, # for a comment line, the first line
// "Ohmira circuit 1":
//
//   Ohmira circuit 1
//   circuit: R1 + (R2 | R3)
//   values: R1=470, R2=1k, R3=2.2k, Vs=12
//   shown: RT, V2
//
// or, drawn at a level, "level: Starter" with "seed: 1234" and "round: yes", "given: IT" (or V3,
// I3) and "unknown: R2". Any other key, a key twice, or a bad value is an error naming its line.
std::string CircuitFileText(const OwnSetting& setting);

inline constexpr std::size_t kLargestCircuitFile = 16 * 1024;

// Reads a circuit file's text: larger than kLargestCircuitFile, or holding a NUL, a control
// character or bytes that are not UTF-8, it is no circuit file. A line's circuit or values are
// told in `words`' language.
OwnSettingReading ReadCircuitFile(std::string_view text, const Wording& words = EnglishWording());

// Opens and reads a circuit file: a regular file only, never through a symbolic link, never a
// FIFO or a device (opened without blocking, checked before it is read), at most
// kLargestCircuitFile bytes. The error names the file.
OwnSettingReading LoadCircuitFile(const std::string& path, const Wording& words = EnglishWording());

}  // namespace ohmira
