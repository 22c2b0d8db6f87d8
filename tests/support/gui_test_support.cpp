// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/gui_test_support.h"

#include <QCoreApplication>
#include <QEvent>

namespace ohmira::testing {

// Connects Forms to the recorders beside it and pumps pending events for tests; the callbacks hold
// `this`, so a TestProgram must not be moved.
TestProgram::TestProgram(NumberSettings settings)
    : forms(std::make_unique<Forms>(
          std::move(settings), messages, [this] { ++quits; },
          [this](Forms& model, const QString& name) { return windows.Make(model, name); })) {}

void Settle() {
  // Handled events may queue more, so three rounds follow short chains.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace ohmira::testing
