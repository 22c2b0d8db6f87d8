// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the fuzz targets: a failed check names itself and aborts, so both libFuzzer and the
// corpus replay treat it as a crash and keep the input.

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace ohmira::fuzz {

[[noreturn]] inline void Fail(const char* check, const char* file, int line, std::string_view got,
                              std::string_view expected) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, check);
  if (!got.empty() || !expected.empty()) {
    std::fprintf(stderr, "  got:      [%.*s]\n", int(got.size()), got.data());
    std::fprintf(stderr, "  expected: [%.*s]\n", int(expected.size()), expected.data());
  }
  std::abort();
}

// Takes bytes off the front of the input; zero once it is used up.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  std::size_t Left() const { return size_ - at_; }
  // The next sizeof(T) bytes as a T, bit for bit.
  template <typename T>
  T Raw() {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (auto& b : bytes) b = Next();
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The shortest text that reads back as x, for reports.
inline std::string ValueText(double x) {
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
  return std::string(buffer.data(), end);
}

}  // namespace ohmira::fuzz

#define FUZZ_CHECK(cond) \
  ((cond) ? void(0) : ::ohmira::fuzz::Fail(#cond, __FILE__, __LINE__, {}, {}))
// The same, showing the text that was made and the one that was wanted.
#define FUZZ_CHECK_TEXT(cond, got, expected) \
  ((cond) ? void(0) : ::ohmira::fuzz::Fail(#cond, __FILE__, __LINE__, (got), (expected)))
