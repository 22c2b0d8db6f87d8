// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in each shipped language and in the pseudo-language (every text 40 % longer,
// accented, between brackets): no text clipped, and in the windows whose words are translated no
// text of the English catalogue left.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTranslator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "shell/form_window.h"
#include "shell/interface_language.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/text_fit.h"

namespace ohmira {
namespace {

using testing::Misfit;
using testing::Settle;
using testing::TestProgram;
using testing::TextOf;

struct LanguageCase {
  const char* code;  // "xa": the pseudo-language
  NumberSettings settings;
  // Words that are the same in this language as in English.
  QSet<QString> same;
};

void PrintTo(const LanguageCase& row, std::ostream* out) { *out << row.code; }

const LanguageCase kLanguages[] = {
    // A German interface with English number settings, and the reverse below.
    {"de", {".", ","}, {QStringLiteral("S&tandard"), QStringLiteral("System")}},
    {"fr", {",", "\u202f"}, {QStringLiteral("Introduction"), QStringLiteral("&Standard")}},
    {"es", {",", "."}, {}},
    {"en", {",", "."}, {}},
    {"xa", {".", ","}, {}},
};

// Names, the same in every language: the program's, and each language's own.
const QSet<QString> kNames = {QStringLiteral("Ohmira"), QStringLiteral("English"),
                              QStringLiteral("Deutsch"), QStringLiteral("Français"),
                              QStringLiteral("Español")};

// The windows whose every text goes through the catalogue.
constexpr const char* kTranslatedWindows[] = {window_names::kOhmiraIntro, window_names::kMyHelp,
                                              window_names::kThanks};

// Every text a learner reads in the window: its controls, its menus' titles and items.
QStringList TextsOf(FormWindow* window) {
  QStringList texts;
  for (QWidget* control : window->Client()->findChildren<QWidget*>())
    if (const QString text = TextOf(control); !text.trimmed().isEmpty()) texts << text;
  if (window->menuBar() != nullptr)
    for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
      texts << menu->title();
      for (QAction* item : menu->actions())
        if (!item->isSeparator() && item->menu() == nullptr) texts << item->text();
    }
  return texts;
}

class WindowsInLanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    const QString code = QString::fromLatin1(GetParam().code);
    if (code == QLatin1String("xa")) {
      pseudo_ = std::make_unique<QTranslator>();
      ASSERT_TRUE(pseudo_->load(QStringLiteral(OHMIRA_PSEUDO_QM)));
      QCoreApplication::installTranslator(pseudo_.get());
    } else {
      QString notice;
      language_.Set(code, &notice);
      ASSERT_EQ(language_.Speaking(), code) << notice.toStdString();
    }
  }
  void TearDown() override {
    if (pseudo_) QCoreApplication::removeTranslator(pseudo_.get());
    QString notice;
    language_.Set(QStringLiteral("en"), &notice);
  }

  InterfaceLanguage language_;
  std::unique_ptr<QTranslator> pseudo_;
};

TEST_P(WindowsInLanguageTest, NoTextIsClippedAndNoEnglishIsLeft) {
  TestProgram program(GetParam().settings);
  for (const char* name : testing::kPlainWindows) {
    SCOPED_TRACE(name);
    program.Show(name);
    FormWindow* window = program.Window(name);
    ASSERT_NE(window, nullptr);
    if (!window->LayoutExtent().isEmpty()) {
      window->showNormal();
      window->resize(window->LayoutExtent() +
                     QSize(0, window->height() - window->centralWidget()->height()));
    }
    Settle();
    int measured = 0;
    for (QWidget* control : window->Client()->findChildren<QWidget*>()) {
      const QString id = control->objectName();
      if (id.isEmpty() || id.startsWith(QLatin1String("qt_"))) continue;
      const QString text = TextOf(control);
      if (text.trimmed().isEmpty()) continue;
      ++measured;
      const std::optional<std::string> misfit = Misfit(control, text);
      EXPECT_FALSE(misfit) << id.toStdString() << " \"" << text.toStdString() << "\" "
                           << misfit.value_or("");
    }
    EXPECT_GT(measured, 0);
  }
}

// In a translated window every text is the language's: none is the English one, but for the
// words both languages share; under the pseudo-language every word carries its brackets.
TEST_P(WindowsInLanguageTest, TranslatedWindowsKeepNoEnglishText) {
  const std::string code = GetParam().code;
  if (code == "en") GTEST_SKIP() << "English is the catalogue itself";
  QSet<QString> english;
  {
    QStringList texts;
    {
      if (pseudo_) QCoreApplication::removeTranslator(pseudo_.get());
      QString notice;
      language_.Set(QStringLiteral("en"), &notice);
      TestProgram program(GetParam().settings);
      for (const char* name : kTranslatedWindows) {
        program.Show(name);
        texts << TextsOf(program.Window(name));
      }
      program.forms->EndProgram();
      Settle();
    }
    english = QSet<QString>(texts.begin(), texts.end());
    SetUp();
  }
  TestProgram program(GetParam().settings);
  for (const char* name : kTranslatedWindows) {
    SCOPED_TRACE(name);
    program.Show(name);
    const QStringList texts = TextsOf(program.Window(name));
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
      if (GetParam().same.contains(text) || kNames.contains(text)) continue;
      EXPECT_FALSE(english.contains(text)) << "left in English: " << text.toStdString();
      if (code == "xa") {
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')))
            << "not from the catalogue: " << text.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInLanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& tested) { return std::string(tested.param.code); });

}  // namespace
}  // namespace ohmira
