// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/problem.h"

#include <chrono>
#include <cmath>

#include "numtext/picture_format.h"

namespace ohmira {

namespace {

// splitmix64's finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

// A one-to-one scramble of 32 bits (a murmur3-style finaliser: each step can be undone), so that
// seeds which follow each other in time share no visible pattern.
std::uint32_t Scramble(std::uint32_t z) {
  z = (z ^ (z >> 16)) * 0x7FEB352Du;
  z = (z ^ (z >> 15)) * 0x846CA68Bu;
  return z ^ (z >> 16);
}

}  // namespace

SeededRandomSource::SeededRandomSource(std::uint32_t seed) : seed_(seed) { Reseed(); }

void SeededRandomSource::Reseed() { state_ = Mix(static_cast<std::uint64_t>(seed_) * kGolden); }

float SeededRandomSource::Next() {
  state_ += kGolden;
  // 24 random bits fill a float's significand exactly, so the largest value is 1 - 2^-24.
  return static_cast<float>(Mix(state_) >> 40) * 0x1p-24f;
}

ClockRandomSource::ClockRandomSource() { Reseed(); }

void ClockRandomSource::Reseed() {
  // Nanoseconds plus the count of reseeds only ever grow, so within one wrap of 32 bits (about
  // four seconds) no two reseeds share a seed, even within one clock tick.
  ++reseeds_;
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  seeded_ = SeededRandomSource(Scramble(static_cast<std::uint32_t>(ticks) + reseeds_));
}

float ClockRandomSource::Next() { return seeded_.Next(); }

void DrawProblem(Problem& problem, bool withR5, RandomSource& random) {
  random.Reseed();
  // The voltage is worked in floats; nearbyint under the default mode sends halves to even.
  const float volts = 118.0f * random.Next() + 3.0f;
  problem.SourceV = static_cast<std::int16_t>(std::nearbyint(volts));
  const auto resistance = [&random] {
    return 999901.0 * static_cast<double>(random.Next()) + 100.0;
  };
  problem.R1 = resistance();
  problem.R2 = resistance();
  problem.R3 = resistance();
  problem.R4 = resistance();
  if (withR5) problem.R5 = static_cast<float>(resistance());
}

namespace {

constexpr char kOhms[] = QT_TRANSLATE_NOOP("Quantities", "{value} Ohms");
constexpr char kVolts[] = QT_TRANSLATE_NOOP("Quantities", "{value} Volts");

}  // namespace

std::string OhmsText(double ohms, const NumberSettings& settings, const Wording& words) {
  return Filled(words.Words("Quantities", kOhms),
                {{"{value}", FormatByPicture(ohms, "#,###", settings)}});
}

std::string OhmsText(float ohms, const NumberSettings& settings, const Wording& words) {
  return Filled(words.Words("Quantities", kOhms),
                {{"{value}", FormatByPicture(ohms, "#,###", settings)}});
}

std::string VoltsText(std::int16_t volts, const NumberSettings& settings, const Wording& words) {
  return Filled(words.Words("Quantities", kVolts),
                {{"{value}", FormatByPicture(volts, "###", settings)}});
}

}  // namespace ohmira
