// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number text against the standard conversions it is built on: the answer reader against
// std::from_chars on typical answers, the readout text against std::to_chars at 15 digits.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "numtext/number_text.h"

namespace {

constexpr std::array<std::string_view, 5> kAnswers = {"0.0025", "2.5E-3", "1234.5678", "12",
                                                      "-0.5"};

void BM_ReadLeadingNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string_view text : kAnswers) {
      benchmark::DoNotOptimize(ohmira::ReadLeadingNumber(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kAnswers.size()));
}
BENCHMARK(BM_ReadLeadingNumber);

void BM_FromChars(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string_view text : kAnswers) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kAnswers.size()));
}
BENCHMARK(BM_FromChars);

// Doubles of every sign and of magnitudes from 1e-20 to 1e20, so that both the fixed and the
// exponent form are met.
std::vector<double> RandomDoubles() {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> power(-20, 20);
  std::vector<double> values(1024);
  for (double& x : values) x = unit(random) * std::pow(10.0, power(random));
  return values;
}

void BM_PlainNumberText(benchmark::State& state) {
  const std::vector<double> values = RandomDoubles();
  const ohmira::NumberSettings settings;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ohmira::PlainNumberText(values[i], settings));
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainNumberText);

void BM_ToChars(benchmark::State& state) {
  const std::vector<double> values = RandomDoubles();
  std::size_t i = 0;
  for (auto _ : state) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, values[i], std::chars_format::scientific, 14);
    benchmark::DoNotOptimize(written.ptr);
    benchmark::DoNotOptimize(text);
    i = (i + 1) % values.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ToChars);

}  // namespace
