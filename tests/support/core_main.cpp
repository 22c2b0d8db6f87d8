// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <clocale>
#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // A decimal comma in the C library's locale must change none of the program's texts.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    std::fprintf(stderr, "The locale de_DE.UTF-8 is missing; scripts/setup-deps generates it.\n");
    return 1;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
