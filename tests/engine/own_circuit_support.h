// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shapes and values for the own circuit's tests, and random circuits of any shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/own_circuit.h"

namespace ohmira {

inline CircuitShape Shape(const std::string& text) {
  const ShapeReading reading = ReadCircuit(text);
  EXPECT_TRUE(reading.shape) << text << ": " << reading.error.Words();
  return reading.shape.value_or(CircuitShape{});
}

inline CircuitValues Values(const std::string& text) {
  const ValuesReading reading = ReadCircuitValues(text);
  EXPECT_TRUE(reading.values) << text << ": " << reading.error.Words();
  return reading.values.value_or(CircuitValues{});
}

namespace detail {
inline std::string RandomPart(std::mt19937& random, std::vector<int> resistors, bool series) {
  if (resistors.size() == 1) return std::string("R").append(std::to_string(resistors[0]));
  // Two to four parts, each of the other kind, split at random places.
  const std::size_t most = std::min<std::size_t>(4, resistors.size());
  const std::size_t parts = 2 + random() % (most - 1);
  std::vector<std::size_t> cuts(resistors.size() - 1);
  std::iota(cuts.begin(), cuts.end(), 1);
  std::shuffle(cuts.begin(), cuts.end(), random);
  cuts.resize(parts - 1);
  std::sort(cuts.begin(), cuts.end());
  cuts.push_back(resistors.size());
  std::string text = "(";
  std::size_t from = 0;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    if (i > 0) text += series ? " + " : " | ";
    text += RandomPart(random,
                       std::vector<int>(resistors.begin() + static_cast<std::ptrdiff_t>(from),
                                        resistors.begin() + static_cast<std::ptrdiff_t>(cuts[i])),
                       !series);
    from = cuts[i];
  }
  return text + ")";
}
}  // namespace detail

// A series-parallel circuit of `count` resistors (2 to 8) of a random shape and numbering.
inline std::string RandomCircuitText(std::mt19937& random, int count) {
  std::vector<int> resistors(8);
  std::iota(resistors.begin(), resistors.end(), 1);
  std::shuffle(resistors.begin(), resistors.end(), random);
  resistors.resize(static_cast<std::size_t>(count));
  return detail::RandomPart(random, resistors, random() % 2 == 0);
}

}  // namespace ohmira
