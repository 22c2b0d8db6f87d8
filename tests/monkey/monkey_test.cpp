// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random events across the whole program, with the window model's rules checked
// after every one. The events come from a seeded generator, so a run can be repeated exactly;
// when the program ends, a fresh one starts, so one run covers many lives of the program.
//
//   OHMIRA_MONKEY_SEED=<n>    repeats the run of that seed (the run prints the seed it used)
//   OHMIRA_MONKEY_EVENTS=<n>  the number of events (fewer in a slow sanitizer build)
//   OHMIRA_MONKEY_TRACE=1     prints every event before it happens, to follow a crash

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageLogContext>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "shell/window_names.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::Settle;
using testing::TestProgram;
using namespace window_names;

// Fixed rather than drawn from a clock, so two runs without environment variables go through the
// same events.
constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr std::uint64_t kDefaultEvents = 4000;

// Takes the variable only when its whole text is a decimal number that fits 64 bits. "12abc" stops
// before the end, "-5" does not parse as unsigned and a number too large gives an error, so all
// three yield the fallback, as does an unset or empty variable. "0" is a valid number: with
// OHMIRA_MONKEY_EVENTS=0 the program is started and checked once, but gets no event.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const QByteArray text = qgetenv(name);
  std::uint64_t value = 0;
  const char* end = text.constData() + text.size();
  const auto [stop, error] = std::from_chars(text.constData(), end, value);
  return text.isEmpty() || error != std::errc() || stop != end ? fallback : value;
}

// These names decide what the monkey can see. ShownWindows() looks for targets only under them,
// BrokenWindowRule() reports a visible window with another name as unknown, and shownAfterEvents_
// is counted by their index. A window added to the program has to be added here too.
constexpr const char* kWindows[] = {
    kOhmiraIntro, kOhmiraSeries, kParallel, kCombined, kCalculator, kMyHelp, kThanks,
    // the classroom's dialogs, which the menus open
    kOpenByCode, kWorksheets, kNewAssignment, kOpenAssignment, kHandIn,
    // the own circuit's editor, and the exercise its Practise opens
    kOwnCircuitEditor, kOwnCircuit};
// A subset of kWindows of which at most one may be loaded at a time; BrokenRule() counts them
// after each event.
constexpr const char* kExercises[] = {kOhmiraSeries, kParallel, kCombined};

// Compares with every entry of kWindows, so the answer follows that table and not a fixed number
// of windows.
bool IsOneOfTheSeven(const QString& name) {
  return std::any_of(std::begin(kWindows), std::end(kWindows),
                     [&](const char* window) { return name == QLatin1String(window); });
}

// Each life of the program runs under one of these, so multi-byte separators meet every key.
struct SettingsCase {
  // Used only for the line in the log that opens a life, so a report tells which separators were
  // in force.
  const char* name;
  // The decimal separator comes first. BrokenRule() compares it with the text on the calculator's
  // Decimal key.
  NumberSettings settings;
};
const SettingsCase kSettings[] = {
    {"full stop and comma", {".", ","}},
    {"decimal comma", {",", "."}},
    {"narrow no-break space", {",", "\xE2\x80\xAF"}},
    {"Arabic separators", {"\xD9\xAB", "\xD9\xAC"}},
};

// What a learner might type into a box, a few pieces at a time.
constexpr const char* kTypedPieces[] = {
    // digits and number forms
    "0", "1", "7", "42", "5", ".", ",", "-", "+", "e", "E-3", "3.3k", "d2", "&H", "&O", "1F",
    // beyond a double's range, and no number at all
    "1e400", "1e-400", "99999999999999999999", " ", "abc", "%",
    // U+202F, U+066B and the Arabic-Indic digit three
    "\xE2\x80\xAF", "\xD9\xAB", "\xD9\xA3"};

// Keys that reach the calculator as text.
constexpr const char* kCalculatorTexts[] = {"0", "1", "2", "3", "4", "5", "6",
                                            "7", "8", "9", "+", "-", "*", "/",
                                            "x", "X", "=", "%", ".", ",", "\xD9\xAB"};

// The name is what the log shows; the key and its modifiers are what QTest sends.
struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
// The two ways to confirm are separate entries, because Qt reports the keypad's Enter as a key of
// its own with the keypad modifier.
constexpr Key kCalculatorKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},       {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},       {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier}, {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
};
constexpr Key kShortcuts[] = {
    {"F1", Qt::Key_F1, Qt::NoModifier},         {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier}, {"Ctrl+E", Qt::Key_E, Qt::ControlModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier}, {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Alt+H", Qt::Key_H, Qt::AltModifier},      {"Alt+F", Qt::Key_F, Qt::AltModifier},
};
constexpr Key kPlainKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
};

// A new kind needs an entry in kKinds, or it is never drawn, and a case in PerformOne(), or each
// draw of it counts as an attempt that found nothing.
enum class Kind {
  Click,
  CalculatorKey,
  OpenMenu,
  ChooseItem,
  Shortcut,
  Type,
  Paste,
  Copy,
  Close,
  Key
};
struct Weighted {
  Kind kind;
  int weight;
};
// The weights are relative, not percentages. They add up to 97, so a click is drawn 30 times in
// 97. Perform() adds them up itself, so one can be changed without adjusting the others.
constexpr Weighted kKinds[] = {
    {Kind::Click, 30},     {Kind::CalculatorKey, 14}, {Kind::OpenMenu, 6},
    {Kind::ChooseItem, 7}, {Kind::Shortcut, 8},       {Kind::Type, 14},
    {Kind::Paste, 5},      {Kind::Copy, 2},           {Kind::Close, 4},
    {Kind::Key, 7},
};

// Qt's warnings, bar the offscreen platform's notes on what it cannot do: a warning such as a
// failed connection or a painter misuse is a fault that no window rule would show.
std::vector<std::string>& QtWarnings() {
  // Shared state outside Monkey, since Qt's message handler is a plain function that gets no
  // pointer to the object under test. BrokenRule() reads and empties the list. Warnings raised
  // while one life is torn down stay here until the first check of the next life, which then
  // reports them.
  static std::vector<std::string> warnings;
  return warnings;
}

// Only stores the message; the failure is reported by the next BrokenRule(), where the seed, the
// life and the event number are known.
void RecordQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths:")))
    return;
  QtWarnings().push_back(message.toStdString());
}

// Counts what the farewell window was asked to do, so an end can be told apart from its cause.
class FarewellWatch final : public QObject {
 public:
  // Only ever grows. Run() compares the values before and after an event for a difference, so it
  // does no harm when one event counts twice, through the button and through a close event.
  int actions = 0;
  void Watch(QWidget* thanks) {
    // Run() calls this before every event while the window exists. Without this test the button
    // would be connected again each time. The QPointer turns null when the window is destroyed, so
    // a later farewell window is taken as new even if it gets the same address.
    if (thanks == watched_) return;
    watched_ = thanks;
    thanks->installEventFilter(this);
    if (auto* goodBye = thanks->findChild<QPushButton*>(QStringLiteral("Command1"))) {
      connect(goodBye, &QPushButton::clicked, this, [this] { ++actions; });
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Counts the request to close, whatever the window then does with it. The event is passed on,
    // so watching does not change the outcome.
    if (watched == watched_ && event->type() == QEvent::Close) ++actions;
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> watched_;
};

// Names a widget for the log as "window/widget", or by one name when it is itself the window. A
// widget without an object name goes by its class.
QString Where(const QWidget* widget) {
  const QString name = widget->objectName().isEmpty()
                           ? QString::fromLatin1(widget->metaObject()->className())
                           : widget->objectName();
  return widget->window() == widget ? name : widget->window()->objectName() + u'/' + name;
}

// Sends a text key by key, as a keyboard would; characters beyond Latin-1 come as text only.
void SendText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    // ASCII characters go as ordinary key clicks. For the others, such as U+202F or U+066B, there
    // is no key code to give, so the event carries Key_unknown and the character as its text,
    // which is what a text box inserts.
    if (c.unicode() < 0x80) {
      QTest::keyClick(target, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// Drives one program at a time through Run(): perform an event, let the program settle, check the
// rules, and start a new life when the program has ended. Every choice comes from the one
// generator, so an added, removed or reordered draw changes all the events that follow it for the
// same seed.
class Monkey {
 public:
  Monkey(std::uint64_t seed, bool trace) : seed_(seed), trace_(trace), random_(seed) {}
  // Ends the program while all members still exist. Left to the member destructors, the log, the
  // farewell watch and the list of loaded windows would go before program_, as they are declared
  // after it.
  ~Monkey() { EndLife(); }

  // Runs `events` events; returns false at the first broken rule, after reporting it.
  bool Run(std::uint64_t events) {
    StartLife();
    if (!CheckAfter(false)) return false;
    for (event_ = 1; event_ <= events; ++event_) {
      // Read before the event, so that the comparison below tells whether this very event acted on
      // the farewell window.
      const int farewellBefore = farewell_.actions;
      // Looked up before each event because the window comes and goes. One that this event opens
      // is watched from the next event on.
      if (FormWindow* thanks = program_->Window(kThanks)) farewell_.Watch(thanks);
      Perform();
      // OpenMenu() may leave its menu up. An open popup takes the mouse and keyboard input, so it
      // would get in the way of the next event.
      if (QWidget* popup = QApplication::activePopupWidget()) {
        Note("  and the open menu is closed");
        popup->close();
      }
      Settle();
      const bool farewellActed = farewell_.actions != farewellBefore;
      if (!CheckAfter(farewellActed)) return false;
      // Must come before EndLife(), which destroys the program whose windows are counted here.
      Tally();
      if (program_->forms->Ended()) {
        EndLife();
        // After the last event no further life is started, since no event would follow to test it.
        // The first log line of a new life bears the number of the event that ended the one
        // before, as event_ has not moved on yet.
        if (event_ < events) {
          StartLife();
          if (!CheckAfter(false)) return false;
        }
      }
    }
    return true;
  }

  void PrintSummary(double seconds) const {
    // When a run completes, the loop leaves event_ one past the last event: 4001 after 4000
    // events, hence the subtraction.
    std::printf("[ monkey   ] %llu events in %d lives (%.1f s); %d message boxes; after an event:",
                static_cast<unsigned long long>(event_ - 1), life_, seconds, messages_);
    for (std::size_t i = 0; i < std::size(kWindows); ++i)
      std::printf(" %s shown %d times;", kWindows[i], shownAfterEvents_[i]);
    std::printf("\n");
  }

 private:
  // The count must not be zero, so callers that choose from a list that may be empty go through
  // PickFrom(). The standard fixes the output of mt19937_64 but not that of its distributions, so
  // a plain remainder keeps a seed's choices the same across standard libraries.
  std::size_t Pick(std::size_t count) { return static_cast<std::size_t>(random_() % count); }
  // Pick(100) gives 0 to 99, so Chance(40) is true for 0 to 39.
  bool Chance(int percent) { return static_cast<int>(Pick(100)) < percent; }
  template <class T>
  T* PickFrom(const std::vector<T*>& items) {
    // Null stands for "nothing to act on", which the event methods pass on as false. No number is
    // drawn for an empty list.
    return items.empty() ? nullptr : items[Pick(items.size())];
  }

  void StartLife() {
    ++life_;
    const SettingsCase& settings = kSettings[Pick(std::size(kSettings))];
    program_ = std::make_unique<TestProgram>(settings.settings);
    // The log, the message position, the list of loaded windows and ended_ belong to one life and
    // are reset together. life_, messages_ and shownAfterEvents_ run on over the whole test.
    log_.clear();
    messagesSeen_ = 0;
    loadedBeforeEnd_.clear();
    ended_ = false;
    // Keeps the names loaded at the last change before the end, because once the program has ended
    // the model can no longer tell what was open. Connected before the first window is shown, so
    // that window is recorded too. With the model itself as context, the connection goes when the
    // model does.
    QObject::connect(program_->forms.get(), &Forms::WindowsChanged, program_->forms.get(), [this] {
      if (!program_->forms->Ended()) loadedBeforeEnd_ = program_->forms->LoadedNames();
    });
    Note("life " + std::to_string(life_) + " starts with " + settings.name + ": show OhmiraIntro");
    // As main() starts the program.
    program_->Show(kOhmiraIntro);
    Settle();
  }

  void EndLife() {
    if (program_ == nullptr) return;
    Settle();
    program_.reset();
    Settle();
  }

  void Note(std::string what) {
    // Text from buttons, the clipboard and message boxes may hold line breaks; written as \n, each
    // event keeps to one line of the report.
    for (std::size_t at = what.find('\n'); at != std::string::npos; at = what.find('\n', at))
      what.replace(at, 1, "\\n");
    log_.push_back("#" + std::to_string(event_) + " " + what);
    if (trace_) {
      std::fprintf(stderr, "[ monkey   ] %s\n", log_.back().c_str());
      // Flushed at once, so the last event is already printed if the event itself brings the
      // process down.
      std::fflush(stderr);
    }
  }
  void Note(const QString& what) { Note(what.toStdString()); }
  void Note(const char* what) { Note(std::string(what)); }

  // Goes through kWindows in its order, so the same state offers the same list to Pick() on every
  // run.
  std::vector<FormWindow*> ShownWindows() const {
    std::vector<FormWindow*> shown;
    for (const char* name : kWindows) {
      if (program_->forms->IsShown(QString::fromLatin1(name)))
        shown.push_back(program_->Window(name));
    }
    return shown;
  }

  // Collects the children of type T, at any depth, that `keep` accepts. Windows that are loaded
  // but hidden are left out, as a user could not reach them.
  template <class T, class Keep>
  std::vector<T*> InShownWindows(Keep keep) const {
    std::vector<T*> found;
    for (FormWindow* window : ShownWindows()) {
      for (T* child : window->findChildren<T*>()) {
        if (keep(child)) found.push_back(child);
      }
    }
    return found;
  }

  std::vector<QMenu*> Menus() const {
    std::vector<QMenu*> menus;
    for (FormWindow* window : ShownWindows()) {
      // menuBar() would make a menu bar for a window that has none.
      if (auto* bar = qobject_cast<QMenuBar*>(window->menuWidget())) {
        for (QAction* title : bar->actions()) {
          if (title->menu() != nullptr) menus.push_back(title->menu());
        }
      }
    }
    return menus;
  }

  // Copying also works from a read-only box, so Copy() asks for all boxes, while Type() and
  // Paste() ask for the editable ones. The only kinds found are QLineEdit and QPlainTextEdit,
  // which lets the callers treat whatever is not a line edit as the other.
  std::vector<QWidget*> TextBoxes(bool editableOnly) const {
    return InShownWindows<QWidget>([editableOnly](QWidget* widget) {
      if (!widget->isVisible() || !widget->isEnabled()) return false;
      if (auto* line = qobject_cast<QLineEdit*>(widget))
        return !editableOnly || !line->isReadOnly();
      if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return !editableOnly || !text->isReadOnly();
      return false;
    });
  }

  // Where keys go: the focus widget, as a keyboard sends them, or another shown window's.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    // Mostly keeps to the real focus, so that successive keys tend to meet the same widget. In the
    // other cases a shown window is picked, and the key goes to the widget that has the focus
    // within it, or to the window itself if none has.
    if (focus != nullptr && focus->window()->isVisible() && Chance(60)) return focus;
    FormWindow* window = PickFrom(ShownWindows());
    if (window == nullptr) return nullptr;
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
  }

  void Perform() {
    int total = 0;
    for (const Weighted& kind : kKinds) total += kind.weight;
    // An event may find nothing to act on (no calculator on screen, say): draw another.
    for (int attempt = 0; attempt < 50; ++attempt) {
      int draw = static_cast<int>(Pick(static_cast<std::size_t>(total)));
      Kind kind = kKinds[0].kind;
      // Walks the table, taking off each weight until the draw falls within one. A draw of 35 is
      // past Click's 30, leaves 5, and 5 is below CalculatorKey's 14, so that kind is chosen. The
      // largest draw, 96, ends in the last entry with 6 left.
      for (const Weighted& weighted : kKinds) {
        if (draw < weighted.weight) {
          kind = weighted.kind;
          break;
        }
        draw -= weighted.weight;
      }
      if (PerformOne(kind)) return;
    }
    Note("nothing to act on");
  }

  // True means an event was carried out. False sends Perform() back for another draw, so an event
  // method may return it only when it has done nothing yet.
  bool PerformOne(Kind kind) {
    switch (kind) {
      case Kind::Click:
        return Click();
      case Kind::CalculatorKey:
        return CalculatorKey();
      case Kind::OpenMenu:
        return OpenMenu();
      case Kind::ChooseItem:
        return ChooseItem();
      case Kind::Shortcut:
        return PressKey(kShortcuts[Pick(std::size(kShortcuts))]);
      case Kind::Type:
        return Type();
      case Kind::Paste:
        return Paste();
      case Kind::Copy:
        return Copy();
      case Kind::Close:
        return Close();
      case Kind::Key:
        return PressKey(kPlainKeys[Pick(std::size(kPlainKeys))]);
    }
    return false;
  }

  bool Click() {
    QAbstractButton* button = PickFrom(InShownWindows<QAbstractButton>(
        [](QAbstractButton* b) { return b->isVisible() && b->isEnabled(); }));
    if (button == nullptr) return false;
    // Written before the click, here as in the other events: the click may destroy the button, and
    // a trace has to show the event that a crash happens in.
    Note("click " + Where(button) + " \"" + button->text() + "\"");
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }

  bool CalculatorKey() {
    FormWindow* calculator = program_->Window(kCalculator);
    // The calculator may be absent, or loaded without being on screen; in either case another kind
    // is drawn.
    if (calculator == nullptr || !calculator->isVisible()) return false;
    if (Chance(50)) {
      const QList<QPushButton*> buttons = calculator->findChildren<QPushButton*>();
      QPushButton* button = buttons.at(static_cast<qsizetype>(Pick(buttons.size())));
      Note("click " + Where(button) + " \"" + button->text() + "\"");
      QTest::mouseClick(button, Qt::LeftButton);
      return true;
    }
    // Keys go straight to the calculator's own focus widget, even when another window has the
    // keyboard, so calculations get long enough to reach its error cases.
    QWidget* target = calculator->focusWidget() != nullptr ? calculator->focusWidget() : calculator;
    if (Chance(75)) {
      const QString text = QString::fromUtf8(kCalculatorTexts[Pick(std::size(kCalculatorTexts))]);
      Note("key '" + text + "' at " + Where(target));
      SendText(target, text);
      return true;
    }
    const Key& key = kCalculatorKeys[Pick(std::size(kCalculatorKeys))];
    Note(std::string("key ") + key.name + " at " + Where(target).toStdString());
    QTest::keyClick(target, key.key, key.modifiers);
    return true;
  }

  bool OpenMenu() {
    QMenu* menu = PickFrom(Menus());
    if (menu == nullptr) return false;
    const QString where = menu->window()->objectName() + u'/' + menu->objectName();
    if (Chance(50)) {
      Note("menu " + where + " about to show");
      // Runs whatever the program does as a menu opens, without putting the menu on screen.
      Q_EMIT menu->aboutToShow();
      return true;
    }
    // Events are processed before the menu is used again, and it may be destroyed meanwhile; the
    // QPointer then turns null.
    QPointer<QMenu> open = menu;
    QWidget* window = menu->parentWidget()->window();
    Note("menu " + where + " opened");
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    Settle();
    // The chance stands last, so it is drawn only for a menu that is open and has items. In 40 of
    // 100 such cases the menu is left without a choice, and Run() closes it.
    if (open.isNull() || !open->isVisible() || open->actions().isEmpty() || Chance(40)) return true;
    QAction* item = open->actions().at(static_cast<qsizetype>(Pick(open->actions().size())));
    Note("  and its item " + item->objectName() + " chosen with Return");
    // Return acts on the active item, so the item has to be made active first.
    open->setActiveAction(item);
    QTest::keyClick(open, Qt::Key_Return);
    return true;
  }

  bool ChooseItem() {
    std::vector<QAction*> items;
    for (QMenu* menu : Menus()) {
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) items.push_back(action);
      }
    }
    QAction* item = PickFrom(items);
    if (item == nullptr) return false;
    Note("choose " + item->objectName() + " (\"" + item->text() + "\")");
    // Sets the item off without its menu being on screen, unlike OpenMenu(), which goes through
    // the popup and the keyboard.
    item->trigger();
    return true;
  }

  bool PressKey(const Key& key) {
    QWidget* target = KeyTarget();
    if (target == nullptr) return false;
    Note(std::string("key ") + key.name + " at " + Where(target).toStdString());
    QTest::keyClick(target, key.key, key.modifiers);
    return true;
  }

  bool Type() {
    QWidget* box = PickFrom(TextBoxes(true));
    if (box == nullptr) return false;
    QString text;
    // One to four pieces are joined, which makes both numbers and nonsense: "3.3k" followed by
    // "E-3" gives "3.3kE-3".
    for (std::size_t pieces = 1 + Pick(4); pieces > 0; --pieces)
      text += QString::fromUtf8(kTypedPieces[Pick(std::size(kTypedPieces))]);
    const bool replace = Chance(40);
    Note(QStringLiteral("type '") + text + (replace ? "' over all of " : "' into ") + Where(box));
    // With everything selected, the first character typed replaces the old content; otherwise the
    // text goes in at the cursor.
    if (replace) SelectAll(box);
    SendText(box, text);
    return true;
  }

  bool Paste() {
    QWidget* box = PickFrom(TextBoxes(true));
    if (box == nullptr) return false;
    const bool byKey = Chance(50);
    Note(QStringLiteral("paste '") + QGuiApplication::clipboard()->text() + "' into " + Where(box) +
         (byKey ? " with Ctrl+V" : ""));
    if (Chance(50)) SelectAll(box);
    // Ctrl+V passes through the box's key handling, while paste() calls the box directly, so both
    // ways into it are tried.
    if (byKey) {
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
      line->paste();
    } else {
      qobject_cast<QPlainTextEdit*>(box)->paste();
    }
    return true;
  }

  bool Copy() {
    QWidget* box = PickFrom(TextBoxes(false));
    if (box == nullptr) return false;
    Note("copy all of " + Where(box));
    // Copying without a selection would leave the clipboard as it was, and Paste() takes its text
    // from there.
    SelectAll(box);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
      line->copy();
    } else {
      qobject_cast<QPlainTextEdit*>(box)->copy();
    }
    return true;
  }

  static void SelectAll(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
      line->selectAll();
    } else {
      qobject_cast<QPlainTextEdit*>(box)->selectAll();
    }
  }

  bool Close() {
    FormWindow* window = PickFrom(ShownWindows());
    if (window == nullptr) return false;
    Note("close box of " + window->objectName());
    // Sends the window a close event, as its close box would. On the farewell window that event is
    // what FarewellWatch counts.
    window->close();
    return true;
  }

  void Tally() {
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
      if (program_->forms->IsShown(QString::fromLatin1(kWindows[i]))) ++shownAfterEvents_[i];
    }
  }

  // Checks every rule after an event; reports the first broken one and the life's events.
  bool CheckAfter(bool farewellActed) {
    const std::string broken = BrokenRule(farewellActed);
    if (broken.empty()) return true;
    std::string report = "seed " + std::to_string(seed_) + ", life " + std::to_string(life_) +
                         ", event " + std::to_string(event_) + ": " + broken +
                         "\nthe events of this life:";
    // Limits the report to the last 200 lines: with 350 in the log it begins at index 150. The
    // seed at its head allows the whole run to be repeated.
    const std::size_t first = log_.size() > 200 ? log_.size() - 200 : 0;
    for (std::size_t i = first; i < log_.size(); ++i) report += "\n  " + log_[i];
    ADD_FAILURE() << report;
    return false;
  }

  // Returns the first broken rule as text, or an empty string. The order matters: whether and how
  // the program ended is settled first, and the rules after the Ended() return hold only for a
  // program that is still running.
  std::string BrokenRule(bool farewellActed) {
    Forms& forms = *program_->forms;
    if (program_->quits > 1) return "the program ended more than once";
    if (forms.Ended() != (program_->quits == 1)) return "the window model and the quit disagree";
    // ended_ makes the cause of an end be examined once only, with the event that brought it
    // about.
    if (program_->quits == 1 && !ended_) {
      ended_ = true;
      const bool farewellLoaded = std::find(loadedBeforeEnd_.begin(), loadedBeforeEnd_.end(),
                                            QString::fromLatin1(kThanks)) != loadedBeforeEnd_.end();
      // An end is in order in two cases: the farewell window was loaded and this event acted on
      // it, or no window was loaded any more. If the last list held only the calculator, the
      // program ended under an open window, and that is reported.
      if (!(farewellActed && farewellLoaded) && !loadedBeforeEnd_.empty()) {
        QString names;
        for (const QString& name : loadedBeforeEnd_) names += u' ' + name;
        return "the program ended with windows loaded (" + names.toStdString() +
               " ) and without Good-Bye";
      }
    }
    if (farewellActed && program_->quits == 0) return "Good-Bye or closing Thanks left it running";

    if (!QtWarnings().empty()) {
      const std::string warning = QtWarnings().front();
      // Only the first warning is reported, as the later ones are often its consequences.
      QtWarnings().clear();
      return "Qt warned: " + warning;
    }
    // The program's message boxes are recorded by the test and not put on screen, so a modal
    // window here is one that came up some other way.
    if (QApplication::activeModalWidget() != nullptr)
      return "a modal window is open: " + Where(QApplication::activeModalWidget()).toStdString();
    if (std::string broken = BrokenMessageRule(); !broken.empty()) return broken;
    if (std::string broken = BrokenWindowRule(); !broken.empty()) return broken;

    // An ended program may have no windows left, which the rules below would report as broken.
    if (forms.Ended()) return {};
    int exercises = 0;
    // A window counts as soon as the model holds it, on screen or not, and each comparison adds 0
    // or 1.
    for (const char* name : kExercises) exercises += program_->Window(name) != nullptr;
    if (exercises > 1) return "more than one exercise window is loaded";
    if (forms.LoadedNames().empty()) return "no window is loaded, yet the program runs";
    if (ShownWindows().empty()) return "no window is on screen, yet the program runs";
    // Only "End" and "Exit" hide a window: the main menu, behind the farewell window.
    for (const QString& name : forms.LoadedNames()) {
      if (forms.IsShown(name)) continue;
      if (name != QLatin1String(kOhmiraIntro))
        return name.toStdString() + " is loaded but off screen";
      if (!forms.IsShown(QString::fromLatin1(kThanks)))
        return "the main menu is hidden without the farewell window on screen";
    }
    if (FormWindow* calculator = program_->Window(kCalculator)) {
      const QString readout = calculator->findChild<QLabel*>(QStringLiteral("Readout"))->text();
      // Compares what is on screen with what the engine holds, so a missed update of the label
      // shows up after the event that caused it.
      if (readout.toStdString() != forms.Calculator().ReadoutText())
        return "the readout shows '" + readout.toStdString() + "', the engine holds '" +
               forms.Calculator().ReadoutText() + "'";
      const QString decimal =
          calculator->findChild<QPushButton*>(QStringLiteral("Decimal"))->text();
      if (decimal.toStdString() != forms.Settings().DecimalSeparator)
        return "the Decimal key reads '" + decimal.toStdString() + "'";
    }
    return {};
  }

  // Every message box is one the program names, with its title, icon and owner.
  std::string BrokenMessageRule() {
    const auto& shown = program_->messages.shown;
    // Looks only at the boxes added since the last check. messagesSeen_ is the position within
    // this life's list, messages_ the total for the summary.
    for (; messagesSeen_ < shown.size(); ++messagesSeen_, ++messages_) {
      const testing::RecordingMessageBoxes::Shown& box = shown[messagesSeen_];
      // Puts the box into the log beneath the event that raised it, before it is judged, so the
      // report of a wrong box includes it.
      Note("  message box \"" + box.title + "\": \"" + box.text + "\"");
      const bool calculator = box.title == QLatin1String("Calculator") &&
                              (box.text == QLatin1String("Can't divide by zero") ||
                               box.text == QLatin1String("Number too large")) &&
                              box.icon == MessageBoxes::Icon::Exclamation &&
                              program_->Window(kCalculator) != nullptr;
      // The text must be exactly two lines, the first being the program's name. What the second
      // line says is left open.
      const bool about = box.title == QLatin1String("Ohmira") &&
                         box.text.startsWith(QLatin1String("Ohmira\n")) &&
                         box.text.count(u'\n') == 1 && box.icon == MessageBoxes::Icon::None;
      if (!(calculator || about) || !box.hadOwner)
        return "an unknown message box \"" + box.title.toStdString() + "\": \"" +
               box.text.toStdString() + "\"";
    }
    return {};
  }

  // Every window on screen is one of the program's, the one the model holds by that name, and every
  // window the model let go of is gone.
  std::string BrokenWindowRule() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = widget->windowType();
      // Menus, drop-down lists and tooltips are top-level widgets to Qt as well, but they are not
      // windows of the model.
      if (type == Qt::Popup || type == Qt::ToolTip || qobject_cast<QMenu*>(widget) != nullptr)
        continue;
      auto* window = qobject_cast<FormWindow*>(widget);
      // Tested before visibility, so a form window that is merely hidden is caught too if the
      // model has dropped it or holds another under its name.
      if (window != nullptr &&
          program_->Window(window->objectName().toLatin1().constData()) != window)
        return "window " + window->objectName().toStdString() +
               " still exists, but the model does not hold it";
      if (!widget->isVisible()) continue;
      if (window == nullptr || !IsOneOfTheSeven(window->objectName()))
        return std::string("an unknown window is on screen: ") + widget->metaObject()->className() +
               " '" + widget->windowTitle().toStdString() + "'";
    }
    return {};
  }

  const std::uint64_t seed_;
  const bool trace_;
  std::mt19937_64 random_;
  std::unique_ptr<TestProgram> program_;
  FarewellWatch farewell_;
  std::vector<std::string> log_;  // the events of the current life
  // The windows loaded at the last change before the end; BrokenRule() needs them to judge whether
  // the program was allowed to end.
  std::vector<QString> loadedBeforeEnd_;
  std::size_t messagesSeen_ = 0;
  bool ended_ = false;
  std::uint64_t event_ = 0;
  int life_ = 0;
  int messages_ = 0;
  // Indexed like kWindows. Counts the events after which a window was on screen, not how often it
  // was opened.
  int shownAfterEvents_[std::size(kWindows)] = {};
};

TEST(Monkey, RandomEventsKeepEveryWindowRule) {
  const std::uint64_t seed = EnvNumber("OHMIRA_MONKEY_SEED", kDefaultSeed);
  const std::uint64_t events = EnvNumber("OHMIRA_MONKEY_EVENTS", kDefaultEvents);
  std::printf("[ monkey   ] seed %llu, %llu events (OHMIRA_MONKEY_SEED, OHMIRA_MONKEY_EVENTS)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events));
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  const auto start = std::chrono::steady_clock::now();
  // Installed before the first life starts, so warnings from the program's start are recorded as
  // well.
  const QtMessageHandler previous = qInstallMessageHandler(RecordQtWarning);
  {
    // The inner block destroys the monkey, and with it the last program, while the recording
    // handler is still in place.
    Monkey monkey(seed, EnvNumber("OHMIRA_MONKEY_TRACE", 0) != 0);
    // The result can be left unused: a broken rule has already been added as a test failure, and
    // the summary is printed either way.
    monkey.Run(events);
    monkey.PrintSummary(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace ohmira
