// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "numtext/number_settings.h"

namespace ohmira {

// The given values of the exercise on screen.
struct Problem {
  std::int16_t SourceV = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
  float R5 = 0;
};

// Uniform 32-bit reals in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;
  virtual float Next() = 0;
};

// The program's generator, reseeded from the clock at every draw.
class ClockRandomSource final : public RandomSource {
 public:
  ClockRandomSource();
  void Reseed() override;
  float Next() override;

 private:
  std::uint64_t state_ = 0;
  std::uint64_t reseeds_ = 0;
};

// Reseeds `random` and draws SourceV, R1..R4 and, when withR5, R5, in that order.
void DrawProblem(Problem& problem, bool withR5, RandomSource& random);

std::string OhmsText(double ohms, const NumberSettings&);
std::string OhmsText(float ohms, const NumberSettings&);
std::string VoltsText(std::int16_t volts, const NumberSettings&);

}  // namespace ohmira
