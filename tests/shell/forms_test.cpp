// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window model's own rules, on two small windows that count their loads.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>

#include "shell/form_window.h"
#include "shell/forms.h"
#include "tests/support/gui_test_support.h"

namespace ohmira {
namespace {

using testing::RecordingMessageBoxes;
using testing::Settle;

// A window with a text box that holds state and a button whose click runs the handler that the
// test has set for it at the time of the click.
class ProbeWindow final : public FormWindow {
 public:
  // The window keeps references to the handler slot and both maps, so their owner must outlive it.
  // The slot is captured by reference too, which lets a test set or replace the handler after the
  // window has been built.
  ProbeWindow(Forms& forms, const QString& name, std::function<void(Forms&)>& click,
              std::map<QString, int>& loads, std::map<QString, bool>& visibleWhileLoading)
      : FormWindow(forms, name), loads_(loads), visibleWhileLoading_(visibleWhileLoading) {
    setWindowTitle(name);
    text = new QLineEdit(Client());
    text->setObjectName(QStringLiteral("Text1"));
    auto* button = new QPushButton(QStringLiteral("Go"), Client());
    button->setObjectName(QStringLiteral("Command1"));
    // Moved down so that the button does not lie over the text box, which stays at the top left
    // corner.
    button->move(0, 40);
    connect(button, &QPushButton::clicked, this, [this, &click] {
      // Calling an empty std::function throws, so a click with no handler set does nothing.
      if (click) click(forms_);
    });
    SetClientArea(1500, 1500, 3000, 1500, false);
  }
  // The first load of a name starts from the zero that operator[] inserts. The visibility entry is
  // overwritten by each load, so it tells of the latest one.
  void Load() override {
    ++loads_[Name()];
    visibleWhileLoading_[Name()] = isVisible();
  }
  QLineEdit* text = nullptr;

 private:
  std::map<QString, int>& loads_;
  std::map<QString, bool>& visibleWhileLoading_;
};

class FormsTest : public ::testing::Test {
 protected:
  // The factory runs on each load and returns null for names other than "A" and "B", compared with
  // case. It may hand out references to map entries because std::map keeps them valid when other
  // names are inserted.
  FormsTest()
      : forms_(
            NumberSettings{}, messages_, [this] { ++quits_; },
            [this](Forms& forms, const QString& name) -> FormWindow* {
              if (name != QLatin1String("A") && name != QLatin1String("B")) return nullptr;
              return new ProbeWindow(forms, name, clicks_[name], loads_, visibleWhileLoading_);
            }) {}
  // Deletions still pending run here, while the members that the windows refer to are alive.
  void TearDown() override { Settle(); }

  // Null when the window is not loaded, so tests can use it to check for presence as well as to
  // reach the text box.
  ProbeWindow* Probe(const char* name) {
    return dynamic_cast<ProbeWindow*>(forms_.Loaded(QString::fromLatin1(name)));
  }
  void Click(const char* name) {
    QTest::mouseClick(testing::Control<QPushButton>(Probe(name), QStringLiteral("Command1")),
                      Qt::LeftButton);
  }

  RecordingMessageBoxes messages_;
  int quits_ = 0;
  std::map<QString, std::function<void(Forms&)>> clicks_;
  std::map<QString, int> loads_;
  std::map<QString, bool> visibleWhileLoading_;
  // Declared last, so it is destroyed first, before the maps and message boxes it was given.
  Forms forms_;
};

TEST_F(FormsTest, ShowingTwiceLoadsOnceAndHidingKeepsWhatTheWindowHolds) {
  forms_.Show(QStringLiteral("A"));
  ProbeWindow* first = Probe("A");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loads_["A"], 1);
  EXPECT_FALSE(visibleWhileLoading_["A"]) << "the load handler runs before the window shows";
  EXPECT_TRUE(forms_.IsShown(QStringLiteral("A")));

  forms_.Show(QStringLiteral("A"));
  EXPECT_EQ(loads_["A"], 1);
  EXPECT_EQ(Probe("A"), first);

  // The typed text serves as a marker: it survives only if hiding and showing keep the same
  // controls.
  first->text->setText(QStringLiteral("typed"));
  forms_.Hide(QStringLiteral("A"));
  Settle();
  EXPECT_EQ(Probe("A"), first) << "hidden is still loaded";
  EXPECT_FALSE(forms_.IsShown(QStringLiteral("A")));
  EXPECT_EQ(quits_, 0) << "a hidden window keeps the program running";

  forms_.Show(QStringLiteral("A"));
  EXPECT_EQ(Probe("A"), first);
  EXPECT_EQ(first->text->text(), QStringLiteral("typed"));
  EXPECT_TRUE(forms_.IsShown(QStringLiteral("A")));
  EXPECT_EQ(loads_["A"], 1);
}

TEST_F(FormsTest, UnloadThenShowLoadsAFreshWindow) {
  forms_.Show(QStringLiteral("A"));
  // B stays open so that unloading A does not leave the program without windows, which would end
  // it.
  forms_.Show(QStringLiteral("B"));
  QPointer<ProbeWindow> old = Probe("A");
  old->text->setText(QStringLiteral("typed"));

  forms_.Unload(QStringLiteral("A"));
  // The name is free at once, while the old object is only required to be gone after Settle.
  // QPointer turns null on deletion, which makes that visible without touching freed memory.
  EXPECT_EQ(forms_.Loaded(QStringLiteral("A")), nullptr);
  Settle();
  EXPECT_TRUE(old.isNull()) << "an unloaded window's controls are discarded";

  forms_.Show(QStringLiteral("A"));
  ASSERT_NE(Probe("A"), nullptr);
  EXPECT_EQ(loads_["A"], 2);
  EXPECT_TRUE(Probe("A")->text->text().isEmpty());
  EXPECT_EQ(quits_, 0);
}

TEST_F(FormsTest, UnknownNamesChangeNothing) {
  forms_.Show(QStringLiteral("A"));
  // "a" shows that names are case-sensitive, and the null string must be as harmless as an unknown
  // name.
  for (const QString& name : {QStringLiteral("Nowhere"), QStringLiteral("a"), QString()}) {
    forms_.Show(name);
    forms_.Hide(name);
    forms_.Unload(name);
  }
  Settle();
  EXPECT_EQ(forms_.LoadedNames(), std::vector<QString>{QStringLiteral("A")});
  EXPECT_TRUE(forms_.IsShown(QStringLiteral("A")));
  EXPECT_EQ(quits_, 0);
}

TEST_F(FormsTest, AHandlerMayUnloadItsOwnWindowAndShowAnother) {
  struct Row {
    const char* label;
    const char* opens;
  };
  for (const Row& row : {Row{"another window", "B"}, Row{"the same window afresh", "A"}}) {
    SCOPED_TRACE(row.label);
    const QString opens = QString::fromLatin1(row.opens);
    // This runs inside the button's own click signal, so the window must outlive the Unload call
    // until the handler returns. For a moment no window is loaded, yet the Show that follows must
    // keep the program running.
    clicks_[QStringLiteral("A")] = [opens](Forms& forms) {
      forms.Unload(QStringLiteral("A"));
      forms.Show(opens);
    };
    forms_.Show(QStringLiteral("A"));
    // Read after A is shown, so that only the handler's load counts. In the first row B goes from
    // 0 to 1; in the second A has already loaded twice and goes from 2 to 3.
    const int loadsBefore = loads_[opens];
    QPointer<ProbeWindow> clicked = Probe("A");
    Click("A");
    Settle();
    EXPECT_EQ(quits_, 0) << "the end rule waits until the handler has returned";
    EXPECT_TRUE(clicked.isNull());
    EXPECT_EQ(forms_.LoadedNames(), std::vector<QString>{opens});
    EXPECT_TRUE(forms_.IsShown(opens));
    EXPECT_EQ(loads_[opens], loadsBefore + 1);
    // Back to A alone for the next row.
    forms_.Show(QStringLiteral("A"));
    // A is shown before B goes, so the program is never without a window. In the second row A is
    // the only window and must stay.
    if (opens != QLatin1String("A")) forms_.Unload(opens);
    Settle();
  }
}

TEST_F(FormsTest, UnloadingTheLastWindowEndsTheProgramAfterTheEvent) {
  forms_.Show(QStringLiteral("A"));
  forms_.Unload(QStringLiteral("A"));
  // Unload itself does not quit; the end rule is applied once events are processed, which leaves a
  // handler time to show another window.
  EXPECT_EQ(quits_, 0);
  EXPECT_FALSE(forms_.Ended());
  Settle();
  EXPECT_EQ(quits_, 1);
  EXPECT_TRUE(forms_.Ended());

  forms_.Show(QStringLiteral("A"));
  EXPECT_TRUE(forms_.LoadedNames().empty()) << "nothing opens once the program has ended";
}

TEST_F(FormsTest, EndProgramClosesEveryWindowOnce) {
  forms_.Show(QStringLiteral("A"));
  forms_.Show(QStringLiteral("B"));
  // A hidden window is still loaded, so ending the program has to close it as well.
  forms_.Hide(QStringLiteral("B"));
  QPointer<ProbeWindow> a = Probe("A");
  QPointer<ProbeWindow> b = Probe("B");

  forms_.EndProgram();
  forms_.EndProgram();
  // Unlike the end rule, EndProgram quits at once, and the second call adds nothing. The count is
  // checked again after Settle because the now empty window list must not trigger another quit.
  EXPECT_EQ(quits_, 1);
  EXPECT_TRUE(forms_.LoadedNames().empty());
  Settle();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_EQ(quits_, 1);
}

}  // namespace
}  // namespace ohmira
