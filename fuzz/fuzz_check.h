#pragma once

// Shared by the fuzz targets: a failed check names itself and aborts, so both libFuzzer and the
// corpus replay treat it as a crash and keep the input.

#include <cstdio>
#include <cstdlib>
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

}  // namespace ohmira::fuzz

#define FUZZ_CHECK(cond) \
  ((cond) ? void(0) : ::ohmira::fuzz::Fail(#cond, __FILE__, __LINE__, {}, {}))
// The same, showing the text that was made and the one that was wanted.
#define FUZZ_CHECK_TEXT(cond, got, expected) \
  ((cond) ? void(0) : ::ohmira::fuzz::Fail(#cond, __FILE__, __LINE__, (got), (expected)))
