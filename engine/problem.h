// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "engine/wording.h"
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

// How a problem's values are drawn. Classic is the program's own draw, the default; the others
// take real resistor values from the E series (engine/levels.h). The numbers go into problem
// codes: never renumber them.
enum class Level : std::uint8_t { Classic = 0, Starter = 1, Standard = 2, Advanced = 3 };

// The program's generator started from one 32-bit seed: the same seed gives the same numbers,
// so a problem's seed is enough to draw it again.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint32_t seed);
  // Starts again from the seed.
  void Reseed() override;
  float Next() override;
  std::uint32_t Seed() const { return seed_; }

 private:
  std::uint32_t seed_;
  std::uint64_t state_ = 0;
};

// The program's generator: every reseed takes a new seed from the clock, then draws from it as
// SeededRandomSource does.
class ClockRandomSource final : public RandomSource {
 public:
  ClockRandomSource();
  void Reseed() override;
  float Next() override;
  // The seed of the last reseed.
  std::uint32_t Seed() const { return seeded_.Seed(); }

 private:
  std::uint32_t reseeds_ = 0;
  SeededRandomSource seeded_{0};
};

// Reseeds `random` and draws SourceV, R1..R4 and, when withR5, R5, in that order.
void DrawProblem(Problem& problem, bool withR5, RandomSource& random);

// A given value as its box shows it, "1,000 Ohms", "9 Volts": the number in `settings`, the unit's
// word in `words`.
std::string OhmsText(double ohms, const NumberSettings&, const Wording& words = EnglishWording());
std::string OhmsText(float ohms, const NumberSettings&, const Wording& words = EnglishWording());
std::string VoltsText(std::int16_t volts, const NumberSettings&,
                      const Wording& words = EnglishWording());

}  // namespace ohmira
