// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator as assistive tools and the keyboard alone meet it: keys named by their
// meaning, a readout that says its number, every key reached by Tab and pressed by Space.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "shell/window_names.h"
#include "tests/screenreader/announcements.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Control;
using testing::Settle;
using testing::Spoken;
using testing::TestProgram;

class CalculatorAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Show(window_names::kCalculator);
    Settle();
    window_ = program_.Window(window_names::kCalculator);
    ASSERT_NE(window_, nullptr);
  }
  QLabel* Readout() const { return Control<QLabel>(window_, QStringLiteral("Readout")); }

  TestProgram program_;
  FormWindow* window_ = nullptr;
};

TEST_F(CalculatorAccessibilityTest, KeysAreNamedByTheirMeaning) {
  const struct {
    const char* key;
    const char* name;
  } rows[] = {
      {"Operator(2)", "Multiply"},    {"Operator(0)", "Divide"},
      {"Operator(3)", "Subtract"},    {"Cancel", "Clear"},
      {"CancelEntry", "Clear entry"}, {"Decimal", "Decimal point"},
      {"Number(7)", "Seven"},         {"XPaste", "Paste answer to clipboard"},
  };
  for (const auto& row : rows) {
    QWidget* key = Control<QPushButton>(window_, QString::fromLatin1(row.key));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(Spoken(key, QAccessible::Name).toStdString(), row.name) << row.key;
  }
  // No two keys say the same, so none was left with a neighbour's words.
  QSet<QString> names;
  const QList<QPushButton*> keys = window_->findChildren<QPushButton*>();
  for (QPushButton* key : keys) names.insert(Spoken(key, QAccessible::Name));
  EXPECT_EQ(keys.size(), 20);
  EXPECT_EQ(names.size(), keys.size());
}

TEST_F(CalculatorAccessibilityTest, ReadoutSaysTheNumberItShows) {
  EXPECT_EQ(Spoken(Readout(), QAccessible::Name), QStringLiteral("0."));
  EXPECT_EQ(Spoken(Readout(), QAccessible::Description), QStringLiteral("Calculator readout"));
  QTest::mouseClick(Control<QPushButton>(window_, QStringLiteral("Number(4)")), Qt::LeftButton);
  QTest::mouseClick(Control<QPushButton>(window_, QStringLiteral("Number(2)")), Qt::LeftButton);
  EXPECT_EQ(Spoken(Readout(), QAccessible::Name).toStdString(), "42.");
}

// A key that computes says what is new in the readout, and Equals its result even when it shows
// the same number; a digit or the decimal point is echoed by the screen reader as it is typed and
// says nothing more. A result past four figures is said to four, the readout showing it whole.
TEST_F(CalculatorAccessibilityTest, KeysThatComputeSayTheReadout) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  testing::Announcements announcements;
  const struct {
    const char* key;
    const char* said;  // null: nothing
  } rows[] = {
      {"Number(7)", nullptr}, {"Operator(0)", nullptr},
      {"Number(2)", nullptr}, {"Operator(4)", "3.5"},
      {"Operator(4)", "3.5"}, {"Operator(2)", nullptr},
      {"Number(4)", nullptr}, {"Decimal", nullptr},
      {"Percent", "0.04"},    {"CancelEntry", "0."},
      {"Number(2)", nullptr}, {"Operator(1)", "7"},
      {"Number(3)", nullptr}, {"Operator(0)", "10"},
      {"Number(3)", nullptr}, {"Operator(4)", "about 3.333"},
      {"Number(8)", nullptr}, {"Operator(0)", nullptr},
      {"Cancel", "0."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    const std::size_t before = announcements.heard.size();
    QTest::mouseClick(Control<QPushButton>(window_, QString::fromLatin1(row.key)), Qt::LeftButton);
    QCoreApplication::processEvents();  // each click an action of its own
    if (row.said == nullptr) {
      EXPECT_EQ(announcements.heard.size(), before);
      continue;
    }
    ASSERT_EQ(announcements.heard.size(), before + 1);
    const QString said = announcements.heard.back().text;
    EXPECT_EQ(said.toStdString(), row.said);
    if (said.startsWith(QLatin1String("about ")))
      EXPECT_EQ(Readout()->text().toStdString(), "3.33333333333333");
    else
      EXPECT_EQ(said, Readout()->text());
  }
  // The paste changes nothing on screen, and says what it put on the clipboard.
  QTest::mouseClick(Control<QPushButton>(window_, QStringLiteral("XPaste")), Qt::LeftButton);
  EXPECT_EQ(announcements.heard.back().text, QStringLiteral("Copied."));
  EXPECT_EQ(Readout()->text(), QStringLiteral("0."));
}

// Tab walks to a key by the name a screen reader says; Space presses it.
TEST_F(CalculatorAccessibilityTest, EveryStepByTabAndSpace) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  const auto press = [this](const char* name) {
    for (int step = 0; step < 21; ++step) {
      QWidget* focus = window_->focusWidget();
      if (Spoken(focus, QAccessible::Name) == QLatin1String(name)) {
        QTest::keyClick(focus, Qt::Key_Space);
        return;
      }
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    ADD_FAILURE() << "Tab never reached " << name;
  };
  press("Six");
  press("Multiply");
  press("Seven");
  press("Equals");
  EXPECT_EQ(Readout()->text(), QStringLiteral("42"));
  press("Paste answer to clipboard");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 42"));
  press("Clear");
  EXPECT_EQ(Readout()->text(), QStringLiteral("0."));
}

}  // namespace
}  // namespace ohmira
