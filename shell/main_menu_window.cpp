// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_menu_window.h"

#include "shell/announcer.h"
#include "shell/spoken_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/levels.h"
#include "engine/practice_plan.h"
#include "engine/problem_code.h"
#include "shell/announcer.h"
#include "shell/contrast.h"
#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/framed_label.h"
#include "shell/interface_language.h"
#include "shell/program_icon.h"
#include "shell/translated_text.h"
#include "shell/twips.h"
#include "shell/window_names.h"
#include "shell/wrapping_button.h"

namespace ohmira {

namespace {

// Eight lines, each ending in CR LF; the spaces at their ends belong to the text.
constexpr char kIntroText[] = QT_TRANSLATE_NOOP(
    "ohmira::MainMenuWindow",
    "   This is Ohmira, a program to help you master the ins and outs of direct \r\n"
    "current circuit analysis.  Just click on the buttons below, and you will be given \r\n"
    "problems in dc circuit analysis to solve.  When you've finished the problems, click \r\n"
    "on \"Check Answers\" and your answers will be checked.\r\n"
    "   A simple calculator is available in the program, but  for best results you should \r\n"
    "use a formula capable scientifice calculator like the Texas Instruments TI-68.  \r\n"
    "Enter your aswers in the boxes provided, in volts, amps, and watts only.  Use \r\n"
    "scientific or engineering notation if you wish.\r\n");

constexpr char kAboutText[] = QT_TRANSLATE_NOOP(
    "ohmira::MainMenuWindow", "Ohmira\nPractice in direct-current circuit analysis");

}  // namespace

MainMenuWindow::MainMenuWindow(Forms& forms, const QString& name)
    : FormWindow(forms, name, LayoutScale::ToFit) {
  setWindowTitle(QStringLiteral("Ohmira"));
  // The program's icon is the application's (Run sets it, decoded once); a window model made
  // without it, as in a test, decodes its own.
  setWindowIcon(QApplication::windowIcon().isNull() ? ProgramIcon() : QApplication::windowIcon());
  // The window keeps the application's face as it is: the introduction box lays its empty document
  // out in that face as it is made, and any other face here, even one differing only in its
  // fallbacks, would be a second font engine of the same face before the first paint.
  BuildMenus();
  BuildControls();
  // The restored place; the window opens maximised so that every control is on screen.
  SetClientArea(2355, 1875, 6690, 4140, false);
  OpenMaximised();
  BuildIntroduction();
  // The history's skills, for Practise Next, asked once the window is up: read on the history's
  // thread, they are there before a learner reaches for the menu.
  QTimer::singleShot(250, this, [this] { forms_.AskSkills(); });
  connect(&forms_, &Forms::HistoryNotice, this, &MainMenuWindow::ShowNotice);
}

void MainMenuWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QString());
  SetTranslated(file, staticMetaObject.className(), QT_TR_NOOP("&File"));
  file->setObjectName(QStringLiteral("File"));
  // The three circuit items have no action: the buttons below open the exercises.
  AddItem(file, "Series", QT_TR_NOOP("&Series Circuit"));
  AddItem(file, "Parr", QT_TR_NOOP("&Parallel Circuit"));
  AddItem(file, "Comb", QT_TR_NOOP("&Combined Circuit"));
  // "&Parallel Circuit" has P already.
  QAction* progress = AddItem(file, "Progress", QT_TR_NOOP("P&rogress..."));
  progress->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(progress, &QAction::triggered, this, &MainMenuWindow::ProgressChosen);
  // "&C" is the Combined exercise's, "&P" the Parallel one's.
  QAction* byCode = AddItem(file, "OpenByCode", QT_TR_NOOP("Open Problem by Co&de..."));
  byCode->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(byCode, &QAction::triggered, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kOpenByCode)); });
  // The exercise the skills call for, at the level they call for, opened as its button opens it.
  QAction* next = AddItem(file, "PractiseNext", QT_TR_NOOP("Practise &Next"));
  next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(next, &QAction::triggered, this, &MainMenuWindow::PractiseNextChosen);
  connect(AddItem(file, "Worksheets", QT_TR_NOOP("Print &Worksheets...")), &QAction::triggered,
          this, [this] { forms_.Show(QString::fromLatin1(window_names::kWorksheets)); });
  // Assignments: "&A", "&O" and "&H" are free in this menu.
  for (const auto& [name, caption, window] :
       {std::tuple{"NewAssignment", QT_TR_NOOP("New &Assignment..."), window_names::kNewAssignment},
        std::tuple{"OpenAssignment", QT_TR_NOOP("&Open Assignment..."),
                   window_names::kOpenAssignment},
        std::tuple{"HandIn", QT_TR_NOOP("&Hand In..."), window_names::kHandIn}})
    connect(AddItem(file, name, caption), &QAction::triggered, this,
            [this, window = window] { forms_.Show(QString::fromLatin1(window)); });
  // The teacher's own circuit; "&O" is shared with Open Assignment, so it has a key of its own.
  QAction* own = AddItem(file, "OwnCircuit", QT_TR_NOOP("&Own Circuit..."));
  own->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(own, &QAction::triggered, this,
          [this] { forms_.Show(QString::fromLatin1(window_names::kOwnCircuitEditor)); });
  BuildLevelMenu(file);
  BuildLanguageMenu(file);
  SayMenuKeys(file, this);
  AddHighContrastItem(file, forms_);
  AddTextSizeItems(file);
  file->addSeparator()->setObjectName(QStringLiteral("Bar"));
  connect(AddItem(file, "Exit", QT_TR_NOOP("E&xit")), &QAction::triggered, this,
          &MainMenuWindow::EndClicked);

  QMenu* help = menuBar()->addMenu(QString());
  SetTranslated(help, staticMetaObject.className(), QT_TR_NOOP("&Help"));
  help->setObjectName(QStringLiteral("Help"));
  QAction* olh = AddItem(help, "OLH", QT_TR_NOOP("&Help"));
  olh->setShortcut(QKeySequence(Qt::Key_F1));
  connect(olh, &QAction::triggered, this, &MainMenuWindow::HelpChosen);
  connect(AddItem(help, "About", QT_TR_NOOP("&About")), &QAction::triggered, this,
          &MainMenuWindow::AboutChosen);
}

// The level new problems are drawn at. The kept choice is read when the File menu first opens,
// never before the first paint.
void MainMenuWindow::BuildLevelMenu(QMenu* file) {
  QMenu* menu = file->addMenu(QString());
  SetTranslated(menu, staticMetaObject.className(), QT_TR_NOOP("&Level"));
  menu->setObjectName(QStringLiteral("Level"));
  menu->menuAction()->setObjectName(QStringLiteral("LevelMenu"));
  auto* group = new QActionGroup(menu);
  struct LevelItem {
    Level level;
    const char* name;
    const char* caption;
  };
  static constexpr LevelItem kItems[] = {
      {Level::Classic, "LevelClassic", QT_TR_NOOP("&Classic")},
      {Level::Starter, "LevelStarter", QT_TR_NOOP("&Starter")},
      {Level::Standard, "LevelStandard", QT_TR_NOOP("S&tandard")},
      {Level::Advanced, "LevelAdvanced", QT_TR_NOOP("&Advanced")},
  };
  std::vector<std::pair<Level, QAction*>> items;
  for (const LevelItem& row : kItems) {
    QAction* item = AddItem(menu, row.name, row.caption);
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, level = row.level, item] {
      forms_.SetChosenLevel(level);
      // The menu closes with nothing on screen to say what was chosen.
      Announcer::Of(this).Announce(tr("Level: %1.").arg(item->text().remove(QLatin1Char('&'))));
    });
    items.emplace_back(row.level, item);
  }
  connect(file, &QMenu::aboutToShow, this, [this, items] {
    const Level chosen = forms_.ChosenLevel();
    for (const auto& [level, item] : items) item->setChecked(level == chosen);
  });
}

// The interface's language: the desktop's, or one of the four the program speaks, each named in
// its own words. "&L" is the level's.
void MainMenuWindow::BuildLanguageMenu(QMenu* file) {
  QMenu* menu = file->addMenu(QString());
  SetTranslated(menu, staticMetaObject.className(), QT_TR_NOOP("Lan&guage"));
  menu->setObjectName(QStringLiteral("Language"));
  menu->menuAction()->setObjectName(QStringLiteral("LanguageMenu"));
  auto* group = new QActionGroup(menu);
  std::vector<std::pair<QString, QAction*>> items;
  for (const LanguageChoice& choice : LanguageChoices()) {
    const QString code = QString::fromLatin1(choice.code);
    QAction* item = menu->addAction(QString::fromUtf8(choice.name));
    item->setObjectName(QStringLiteral("Language_") + code);
    // Only "System" is a word of the interface's language; the others name themselves.
    if (code == QLatin1String("system"))
      SetTranslated(item, staticMetaObject.className(), QT_TR_NOOP("System"));
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, code] { forms_.SetLanguageChoice(code); });
    items.emplace_back(code, item);
  }
  connect(file, &QMenu::aboutToShow, this, [this, items] {
    const QString chosen = forms_.LanguageChoice();
    for (const auto& [code, item] : items) item->setChecked(code == chosen);
  });
}

QAction* MainMenuWindow::AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString());
  item->setObjectName(QString::fromLatin1(name));
  SetTranslated(item, staticMetaObject.className(), caption);
  return item;
}

void MainMenuWindow::BuildControls() {
  QWidget* client = Client();

  struct ButtonRow {
    const char* name;
    const char* caption;
    int left, top, width, height;
    void (MainMenuWindow::*click)();
  };
  // In tab order.
  static constexpr ButtonRow kButtons[] = {
      {"Command1", QT_TR_NOOP("Series Circuit"), 1680, 4320, 1815, 495,
       &MainMenuWindow::SeriesClicked},
      {"Command2", QT_TR_NOOP("Parallel Circuit"), 3720, 4320, 1815, 495,
       &MainMenuWindow::ParallelClicked},
      {"Command3", QT_TR_NOOP("Series-Parallel Circuit"), 5760, 4320, 1815, 495,
       &MainMenuWindow::CombinedClicked},
      {"Command4", QT_TR_NOOP("End"), 8040, 5520, 1215, 495, &MainMenuWindow::EndClicked},
  };
  QWidget* previous = nullptr;
  QWidget* first = nullptr;
  for (const ButtonRow& row : kButtons) {
    // A caption wider than its button breaks onto a second line rather than being cut off.
    auto* button = new WrappingButton(QString(), client);
    button->setObjectName(QString::fromLatin1(row.name));
    SetTranslated(button, staticMetaObject.className(), row.caption);
    Place(button, TwipsRect(row.left, row.top, row.width, row.height));
    button->setAutoDefault(true);  // Enter presses the button that has the focus
    connect(button, &QPushButton::clicked, this, row.click);
    if (previous != nullptr) setTabOrder(previous, button);
    if (first == nullptr) first = button;
    previous = button;
  }

  auto* banner = new FramedLabel(QStringLiteral("Ohmira"), QColor(128, 0, 0), client);
  banner->setObjectName(QStringLiteral("Label1"));
  Place(banner, TwipsRect(1680, 720, 5895, 1215));
  banner->setAlignment(Qt::AlignCenter);
  banner->setFocusPolicy(Qt::NoFocus);
  banner_ = banner;
  // A classical roman like the one asked for, then any serif.
  banner->setFont(FontWithFallback(
      {QStringLiteral("Caligula"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("P052"),
       QStringLiteral("Palatino Linotype"), QStringLiteral("URW Palladio L"),
       QStringLiteral("DejaVu Serif"), QStringLiteral("serif")},
      26.25, true));

  first->setFocus();  // "Series Circuit" has the focus when the window opens
  tabBeforeIntro_ = previous;
}

// Placed last, once the window's factor is known: the box lays its text out, empty or not, each
// time its face changes, and makes a font engine for each face it is given.
void MainMenuWindow::BuildIntroduction() {
  auto* intro = new QPlainTextEdit(Client());
  intro->setObjectName(QStringLiteral("Intro"));
  intro->setAccessibleName(tr("Introduction"));
  intro->setAccessibleDescription(ExerciseKeysSaid());
  intro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  intro->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  intro->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  intro->setTabChangesFocus(true);
  // Narrowed, so that each of its eight lines fits on one line of the box.
  Place(intro, TwipsRect(1680, 2520, 5895, 1695), {},
        [](const QWidget&, const QFont& face) { return Narrowed(face, kRunningTextStretch); });
  intro_ = intro;
  intro->viewport()->installEventFilter(this);
  setTabOrder(tabBeforeIntro_, intro);
  // Between the buttons and the banner, as it was made before the banner.
  intro->stackUnder(banner_);
}

void MainMenuWindow::showEvent(QShowEvent* event) {
  // The introduction is given once its box has its size and face, just before the window first
  // shows: the box lays its lines out as it takes them, and would lay them out again at its
  // real width. The cursor is at the start of the text it is given.
  if (!introGiven_) {
    introGiven_ = true;
    GiveIntroduction();
  }
  FormWindow::showEvent(event);
}

// The words put together here rather than set once: the introduction's text and its name.
void MainMenuWindow::Retranslate() {
  if (intro_ == nullptr) return;
  intro_->setAccessibleName(tr("Introduction"));
  if (introGiven_) GiveIntroduction();
}

void MainMenuWindow::GiveIntroduction() {
  QString text = tr(kIntroText);
  const bool translated = text != QLatin1String(kIntroText);
  // A translation's closing line break would only add an empty line below the text, and with it
  // a scroll bar for nothing.
  if (translated) {
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  }
  intro_->setPlainText(text);
  SetIntroductionScrolling();
}

// The laid-down text fits its box without a scroll bar; a translation longer than the box
// scrolls rather than losing its last lines. Before the box is first drawn its text is laid out
// only roughly, by its blocks, which may run past the box for that moment: a bar shown then would
// be drawn at the window's first paint for nothing (and drawing it starts Qt's painting threads),
// so the bar may come only once the box has been drawn.
void MainMenuWindow::SetIntroductionScrolling() {
  const bool translated = tr(kIntroText) != QLatin1String(kIntroText);
  intro_->setVerticalScrollBarPolicy(translated && introPainted_ ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
}

bool MainMenuWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!introPainted_ && intro_ != nullptr && watched == intro_->viewport() &&
      event->type() == QEvent::Paint) {
    introPainted_ = true;
    intro_->viewport()->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this, [this] { SetIntroductionScrolling(); }, Qt::QueuedConnection);
  }
  return FormWindow::eventFilter(watched, event);
}

void MainMenuWindow::OpenExercise(const char* exercise) {
  forms_.Unload(Name());
  // This window is on its way out: nothing below touches its controls.
  forms_.Show(QString::fromLatin1(exercise));
}

void MainMenuWindow::SeriesClicked() { OpenExercise(window_names::kOhmiraSeries); }
void MainMenuWindow::ParallelClicked() { OpenExercise(window_names::kParallel); }
void MainMenuWindow::CombinedClicked() { OpenExercise(window_names::kCombined); }

void MainMenuWindow::EndClicked() {
  forms_.Hide(Name());
  forms_.Show(QString::fromLatin1(window_names::kThanks));
}

void MainMenuWindow::HelpChosen() {
  forms_.SetHelpTopic(0);
  forms_.Show(QString::fromLatin1(window_names::kMyHelp));
}

void MainMenuWindow::PractiseNextChosen() {
  // This window is on its way out after this.
  forms_.OpenSuggested(forms_.SuggestNext());
}

void MainMenuWindow::ProgressChosen() {
  const int toldBefore = noticesTold_;
  forms_.Show(QString::fromLatin1(window_names::kProgress));
  // A Progress window that cannot be shown is told at its first try by the notice itself, and
  // said again at every try after it, so that the shortcut never does nothing.
  if (noticesTold_ == toldBefore && CornerNotice() != nullptr &&
      forms_.Loaded(QString::fromLatin1(window_names::kProgress)) == nullptr)
    Announcer::Of(this).Announce(CornerNotice()->toolTip());
}

// A notice about the history or the Progress window, told without a box; the whole line is shown,
// its reason included.
void MainMenuWindow::ShowNotice(const QString& line) {
  ++noticesTold_;
  ShowCornerNotice(line, line);
}

void MainMenuWindow::AboutChosen() {
  forms_.Messages().Show(this, tr(kAboutText), QStringLiteral("Ohmira"), MessageBoxes::Icon::None);
}

}  // namespace ohmira
