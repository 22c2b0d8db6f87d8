// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/problem.h"

namespace ohmira {

// The three exercises, as the marking, the worked solution and the progress history know them.
enum class Circuit { Series, Parallel, SeriesParallel };

// "series", "parallel" or "series-parallel": the exercise's key in stored and exported data.
std::string_view CircuitKey(Circuit circuit);
// "Series circuit", "Parallel circuit", "Series-parallel circuit".
std::string_view CircuitName(Circuit circuit);

// One answer box of an exercise, by its place in the marking order.
struct QuantityInfo {
  std::string_view symbol;  // as the window's label shows it: "RT", "I", "V1", "IR3"
  std::string_view name;    // in words: "total resistance", "current through R3"
  std::string_view unit;    // "Ω", "A", "V", "W"
};
// Every answer box of the exercise, in marking order.
std::span<const QuantityInfo> Quantities(Circuit circuit);

// The marking's expected values of the exercise, in marking order, from its solution function.
std::vector<double> ExpectedValues(Circuit circuit, const Problem& problem);

}  // namespace ohmira
