// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window in each shipped language and in the pseudo-language (every text 40 % longer,
// accented, between brackets): no text clipped, and in the windows whose words are translated no
// text of the English catalogue left.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/answer_hints.h"
#include "engine/cause_catalogue.h"
#include "engine/check_record.h"
#include "engine/own_circuit.h"
#include "engine/problem_code.h"
#include "shell/form_window.h"
#include "shell/forms.h"
#include "shell/interface_language.h"
#include "shell/qt_wording.h"
#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/text_fit.h"

namespace ohmira {
namespace {

using testing::Control;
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
    {"de",
     {".", ","},
     {QStringLiteral("S&tandard"), QStringLiteral("System"), QStringLiteral("Code")}},
    {"fr",
     {",", "\u202f"},
     {QStringLiteral("Introduction"), QStringLiteral("&Standard"), QStringLiteral("Code"),
      QStringLiteral("ohms"), QStringLiteral("volts"), QStringLiteral("watts"),
      QStringLiteral("Six")}},
    {"es", {",", "."}, {}},
    {"en", {",", "."}, {}},
    {"xa", {".", ","}, {}},
};

// Names, the same in every language: the program's, and each language's own.
const QSet<QString> kNames = {QStringLiteral("Ohmira"), QStringLiteral("English"),
                              QStringLiteral("Deutsch"), QStringLiteral("Français"),
                              QStringLiteral("Español")};

// The windows whose every text goes through the catalogue.
constexpr const char* kTranslatedWindows[] = {
    window_names::kOhmiraIntro, window_names::kThanks,     window_names::kOhmiraSeries,
    window_names::kParallel,    window_names::kCombined,   window_names::kCalculator,
    window_names::kMyHelp,      window_names::kOpenByCode, window_names::kWorksheets,
    window_names::kClassReport,
};

// A text of words, not one of numbers, symbols and names alone ("0.", "CE", "X", "R1",
// "40MW-ZAW57", "Ohmira"): what is left once every token with a digit, every name and every token
// without two small letters in a row is taken out, the words a language shares with English aside.
bool HoldsWords(const QString& text, const QSet<QString>& same) {
  static const QRegularExpression word(QStringLiteral("\\p{Ll}\\p{Ll}"));
  for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (kNames.contains(token) || same.contains(token)) continue;
    if (token.contains(QRegularExpression(QStringLiteral("\\d")))) continue;
    if (token.contains(word)) return true;
  }
  return false;
}

// Every text a learner reads or hears in the window: its controls' texts, what assistive tools
// say of them and their tooltips, its menus' titles and items. The help page's words are its
// page's, not the catalogue's.
QStringList TextsOf(FormWindow* window) {
  QStringList texts;
  for (QWidget* control : window->Client()->findChildren<QWidget*>()) {
    if (control->objectName().startsWith(QLatin1String("qt_"))) continue;
    const bool page = window->Name() == QLatin1String(window_names::kMyHelp) &&
                      control->objectName() == QLatin1String("Picture1");
    for (const QString& text :
         {TextOf(control), control->accessibleName(),
          page ? QString() : control->accessibleDescription(), control->toolTip()})
      if (!text.trimmed().isEmpty()) texts << text;
  }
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
  std::vector<const char*> windows(std::begin(testing::kPlainWindows),
                                   std::end(testing::kPlainWindows));
  windows.push_back(window_names::kOpenByCode);
  for (const char* name : windows) {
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
      if (!HoldsWords(text, GetParam().same)) continue;
      EXPECT_FALSE(english.contains(text)) << "left in English: " << text.toStdString();
      if (code == "xa") {
        EXPECT_TRUE(text.startsWith(QLatin1Char('[')))
            << "not from the catalogue: " << text.toStdString();
      }
    }
  }
}

// A check in each language: every box's tooltip is the catalogue's verdict of its cause in that
// language, a table of causes worded each its own way, and the worked solution's page keeps no
// line of English words.
TEST_P(WindowsInLanguageTest, TheCheckAndTheWorkedSolutionAreInTheLanguage) {
  const std::string code = GetParam().code;
  // RT right; I a thousand times too large; V1 with a decimal comma; I1 with a prefix letter;
  // V2 with a wrong formula's value (V across all five for one); I2 a power of ten off; the rest
  // blank.
  const std::vector<QString> typed = {QStringLiteral("12000"), QStringLiteral("2"),
                                      QStringLiteral("2,0"),   QStringLiteral("2m"),
                                      QStringLiteral("24"),    QStringLiteral("0.02")};
  const auto check = [&](TestProgram& program) {
    program.Show(window_names::kOhmiraSeries);
    FormWindow* window = program.Window(window_names::kOhmiraSeries);
    Problem& problem = program.forms->CurrentProblem();
    problem.SourceV = 24;
    problem.R1 = 1000;
    problem.R2 = 2000;
    problem.R3 = 3000;
    problem.R4 = 4000;
    problem.R5 = 2000;
    for (std::size_t i = 0; i < typed.size(); ++i)
      Control<QLineEdit>(window, QStringLiteral("Text%1").arg(i + 1))->setText(typed[i]);
    Control<QAbstractButton>(window, QStringLiteral("Command1"))->click();
    program.Show(window_names::kWorkedSolution);
    Settle();
    return Control<QTextBrowser>(program.Window(window_names::kWorkedSolution),
                                 QStringLiteral("Solution"))
        ->toPlainText()
        .split(QLatin1Char('\n'));
  };
  QStringList english;
  {
    if (pseudo_) QCoreApplication::removeTranslator(pseudo_.get());
    QString notice;
    language_.Set(QStringLiteral("en"), &notice);
    TestProgram program(GetParam().settings);
    english = check(program);
    program.forms->EndProgram();
    Settle();
    SetUp();
  }
  TestProgram program(GetParam().settings);
  const QStringList page = check(program);
  FormWindow* window = program.Window(window_names::kOhmiraSeries);
  const std::optional<CheckRecord>& record = program.forms->LastCheck();
  ASSERT_TRUE(record);
  int causes = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    SCOPED_TRACE(i);
    const BoxDiagnosis& cause = record->boxes[i].cause;
    const QString tip = Control<QLineEdit>(window, QStringLiteral("Text%1").arg(i + 1))->toolTip();
    EXPECT_EQ(tip.toStdString(),
              VerdictText(cause, Circuit::Series, GetParam().settings, QtWording()));
    if (cause.kind == CauseKind::None) continue;
    ++causes;
    const std::string words = CauseText(cause, Circuit::Series, GetParam().settings, QtWording());
    EXPECT_FALSE(words.empty());
    if (code != "en") {
      EXPECT_NE(words, CauseText(cause, Circuit::Series, GetParam().settings)) << words;
    }
  }
  EXPECT_GE(causes, 4);
  ASSERT_GT(page.size(), 10);
  if (code == "en") return;  // the English words themselves
  const QSet<QString> englishLines(english.begin(), english.end());
  for (const QString& line : page)
    if (HoldsWords(line, GetParam().same)) {
      EXPECT_FALSE(englishLines.contains(line)) << "left in English: " << line.toStdString();
    }
}

// What a box's tooltip tells of a text as it is typed, in the language, for a table of texts:
// a unit prefix letter, a comma, letters alone, a number with its unit, a number alone.
TEST_P(WindowsInLanguageTest, TypingHintsAreInTheLanguage) {
  const std::string code = GetParam().code;
  TestProgram program(GetParam().settings);
  program.Show(window_names::kOhmiraSeries);
  FormWindow* window = program.Window(window_names::kOhmiraSeries);
  auto* box = Control<QLineEdit>(window, QStringLiteral("Text1"));
  for (const char* typed : {"3.3k", "1,5", "abc", "12 V", "2.5"}) {
    SCOPED_TRACE(typed);
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(typed));
    const std::string english = ReadAsHint(box->text().toStdString(), GetParam().settings);
    EXPECT_EQ(box->toolTip().toStdString(),
              ReadAsHint(box->text().toStdString(), GetParam().settings, QtWording()));
    if (code != "en") {
      EXPECT_NE(box->toolTip().toStdString(), english);
    }
  }
}

// A text that is no code is refused in the language's words, for each reason a table of texts
// gives: none typed, the letter U, a character no code holds, too few, an assignment's code.
TEST_P(WindowsInLanguageTest, OpenByCodeRefusesInTheLanguage) {
  const std::string code = GetParam().code;
  TestProgram program(GetParam().settings);
  program.Show(window_names::kOpenByCode);
  FormWindow* window = program.Window(window_names::kOpenByCode);
  auto* box = Control<QLineEdit>(window, QStringLiteral("CodeBox"));
  auto* why = Control<QLabel>(window, QStringLiteral("CodeWhy"));
  for (const char* typed : {"", "40MU-ZAW57", "40M#-ZAW57", "40MW", "AWK4S-C0PJB"}) {
    SCOPED_TRACE(typed);
    box->setText(QString::fromLatin1(typed));
    Control<QAbstractButton>(window, QStringLiteral("OpenCode"))->click();
    const std::string english = ReadProblemCode(typed).error;
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(why->text().toStdString(), ReadProblemCode(typed, QtWording()).error);
    if (code != "en") {
      EXPECT_NE(why->text().toStdString(), english);
    }
  }
}

// A language chosen while an exercise is open re-words it at once, its checked boxes' verdicts
// and score too, and English again gives back the specified words and faces exactly.
TEST(LanguageChangeTest, AnOpenCheckedExerciseFollowsTheLanguageAndBack) {
  InterfaceLanguage language;
  QString notice;
  language.Set(QStringLiteral("en"), &notice);
  TestProgram program;
  program.Show(window_names::kOhmiraSeries);
  FormWindow* window = program.Window(window_names::kOhmiraSeries);
  auto* label = Control<QLabel>(window, QStringLiteral("Label2"));
  auto* current = Control<QLineEdit>(window, QStringLiteral("Text2"));
  auto* score = Control<QLineEdit>(window, QStringLiteral("Scorebox"));
  auto* source = Control<QLineEdit>(window, QStringLiteral("TV1"));
  auto* check = Control<QAbstractButton>(window, QStringLiteral("Command1"));
  current->setText(QStringLiteral("2,5"));
  check->click();
  Settle();
  struct Shown {
    QString title, label, button, spoken, tip, score, source;
    QFont face;
  };
  const auto shown = [&] {
    return Shown{window->windowTitle(), label->text(), check->text(),  current->accessibleName(),
                 current->toolTip(),    score->text(), source->text(), label->font()};
  };
  const Shown english = shown();
  EXPECT_EQ(english.label, QStringLiteral("   I     Amps"));
  EXPECT_TRUE(english.score.startsWith(QStringLiteral("Your Final Score is ")))
      << english.score.toStdString();
  const std::optional<CheckRecord>& record = program.forms->LastCheck();
  ASSERT_TRUE(record);
  const NumberSettings& settings = program.forms->Settings();

  language.Set(QStringLiteral("de"), &notice);
  ASSERT_EQ(language.Speaking(), QStringLiteral("de")) << notice.toStdString();
  Settle();
  const Shown german = shown();
  EXPECT_EQ(german.title, QStringLiteral("Berechnungen an einer Reihenschaltung"));
  EXPECT_EQ(german.label, QStringLiteral("I in\u00a0A"));
  // A voltage's caption with the letter German schools write, as the drawing has it.
  EXPECT_EQ(Control<QLabel>(window, QStringLiteral("Label3"))->text(),
            QStringLiteral("U1 in\u00a0V"));
  EXPECT_EQ(german.button, QStringLiteral("Antworten pr\u00fcfen"));
  EXPECT_EQ(german.spoken, QStringLiteral("I Ampere"));
  EXPECT_EQ(german.tip.toStdString(),
            VerdictText(record->boxes[1].cause, Circuit::Series, settings, QtWording()));
  EXPECT_NE(german.tip, english.tip);
  EXPECT_TRUE(german.score.startsWith(QStringLiteral("Dein Ergebnis: ")))
      << german.score.toStdString();
  EXPECT_TRUE(german.source.endsWith(QStringLiteral(" Volt"))) << german.source.toStdString();

  language.Set(QStringLiteral("en"), &notice);
  Settle();
  const Shown again = shown();
  EXPECT_EQ(again.title, english.title);
  EXPECT_EQ(again.label, english.label);
  EXPECT_EQ(again.button, english.button);
  EXPECT_EQ(again.spoken, english.spoken);
  EXPECT_EQ(again.tip, english.tip);
  EXPECT_EQ(again.score, english.score);
  EXPECT_EQ(again.source, english.source);
  EXPECT_EQ(again.face.toString().toStdString(), english.face.toString().toStdString());
  EXPECT_EQ(Control<QLabel>(window, QStringLiteral("Label3"))->text(), QStringLiteral("V1  Volts"));
}

// An own circuit's window, whose captions and spoken names are put together for its problem,
// follows a language chosen while it is open, and comes back to English exactly.
TEST(LanguageChangeTest, AnOpenOwnCircuitFollowsTheLanguageAndBack) {
  InterfaceLanguage language;
  QString notice;
  language.Set(QStringLiteral("en"), &notice);
  TestProgram program;
  OwnSetting setting;
  setting.shape = *ReadCircuit("R1 + (R2 | R3)").shape;
  setting.typed = ReadCircuitValues("R1=1k, R2=2.2k, R3=4.7k, V1=4").values;
  ASSERT_EQ(program.forms->OpenOwnCircuit(setting).kind, OwnRefusal::Kind::None);
  Settle();
  FormWindow* window = program.Window(window_names::kOwnCircuit);
  ASSERT_NE(window, nullptr);
  const auto texts = [&] {
    QStringList all{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>()) all << label->text();
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
      all << box->text() << box->accessibleName();
    return all;
  };
  const QStringList english = texts();
  EXPECT_TRUE(english.contains(QStringLiteral("Own Circuit")));

  language.Set(QStringLiteral("de"), &notice);
  ASSERT_EQ(language.Speaking(), QStringLiteral("de")) << notice.toStdString();
  Settle();
  const QStringList german = texts();
  EXPECT_TRUE(german.contains(QStringLiteral("Eigene Schaltung")));
  EXPECT_TRUE(german.contains(QStringLiteral("U1 = 4.000 V")) ||
              german.contains(QStringLiteral("U1 = 4,000 V")))
      << german.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(german.contains(QStringLiteral("V1 = 4.000 V")));

  language.Set(QStringLiteral("en"), &notice);
  Settle();
  EXPECT_EQ(texts(), english);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInLanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& tested) { return std::string(tested.param.code); });

}  // namespace
}  // namespace ohmira
