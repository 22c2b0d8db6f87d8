// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a click travels: a widget's signal reaches a handler of its FormWindow; the handler reads
// its controls, calls the pure core (engine/, numtext/, the calculator engine) through the state
// that Forms owns, writes the answer back into its controls, and asks Forms to show, hide or
// unload windows by name. Forms applies the end rule once the handler has returned.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assignment_code.h"
#include "engine/assignment_progress.h"
#include "engine/calculator_engine.h"
#include "engine/mastery.h"
#include "engine/own_circuit.h"
#include "engine/practice_plan.h"
#include "engine/problem.h"
#include "engine/problem_code.h"
#include "numtext/number_settings.h"
#include "shell/message_boxes.h"
#include "shell/practice_session.h"
#include "shell/recorder.h"

class QThreadPool;

namespace ohmira {

class FormWindow;
class InterfaceLanguage;

// The program's window model and the owner of its program-wide state; the practice on the table
// is its PracticeSession's.
class Forms : public QObject {
  Q_OBJECT

 public:
  // Creates the named window with its design values, or returns nullptr for an unknown name.
  using WindowFactory = std::function<FormWindow*(Forms&, const QString& name)>;

  // `quit` ends the process's event loop; the program calls it once, when it ends.
  Forms(NumberSettings settings, MessageBoxes& messages, std::function<void()> quit,
        WindowFactory factory);
  ~Forms() override;

  // Loads the window if need be (design values, then its load handler), puts it on screen,
  // brings it to the front and activates it.
  void Show(const QString& name);
  // Takes the window off screen; it keeps everything it holds.
  void Hide(const QString& name);
  // Takes the window off screen and discards it. The caller may go on with its steps but must
  // not touch the window's controls; the end rule runs after the current event.
  void Unload(const QString& name);
  // Closes every window at once and ends the program.
  void EndProgram();

  FormWindow* Loaded(const QString& name) const;  // nullptr when unloaded
  template <class T>
  T* LoadedAs(const QString& name) const {
    return qobject_cast<T*>(Loaded(name));
  }
  bool IsShown(const QString& name) const;
  std::vector<QString> LoadedNames() const;
  bool Ended() const { return ended_; }

  // The practice on the table: the current problem, its last check and this run's evidence.
  PracticeSession& Session() { return session_; }
  const PracticeSession& Session() const { return session_; }
  Problem& CurrentProblem() { return session_.CurrentProblem(); }
  RandomSource& Random() { return session_.Random(); }
  std::int16_t HelpTopic() const { return helpTopic_; }
  void SetHelpTopic(std::int16_t topic) { helpTopic_ = topic; }
  CalculatorEngine& Calculator() { return calculator_; }
  // Draws the exercise's next problem into CurrentProblem() and forgets the last check and
  // whether the worked solution was opened: both belonged to the problem before. The problem is
  // the one OpenProblem asked for, or else one drawn from a seed the clock gives.
  void DrawNewProblem(Circuit exercise);
  // The level new problems are drawn at: kept between runs in a small file in the history's
  // folder, read when first asked for (never before the first paint). A kept text that is no
  // level gives Classic and one notice on standard error.
  Level ChosenLevel();
  // Chooses the level of the next draws and keeps it, written off the interface thread.
  void SetChosenLevel(Level level);
  // How much larger than laid out every window draws its layout (1 to kLargestTextSize), and
  // whether the program shows its high-contrast colours: both kept between runs like the level,
  // read as the first window is shown, and written off the interface thread.
  qreal TextSize();
  void SetTextSize(qreal size);
  bool HighContrast();
  // `keep` false: for this run only, as --high-contrast asks.
  void SetHighContrast(bool on, bool keep = true);
  // The level the current problem was drawn at.
  Level CurrentLevel() const { return session_.CurrentLevel(); }
  // The current problem's code, "7K2Q-9XMDA"; empty before the first draw.
  const std::string& CurrentProblemCode() const { return session_.CurrentProblemCode(); }
  // Opens the code's exercise with the code's problem, as the main menu's buttons open an
  // exercise: the main menu and any other exercise are unloaded.
  void OpenProblem(const ProblemCode& code);
  // Opens the setting's own circuit as an exercise, as OpenProblem opens a problem: the main
  // menu and any other exercise are unloaded. A setting that makes no problem opens nothing and
  // its refusal is returned (kind None when opened).
  OwnRefusal OpenOwnCircuit(const OwnSetting& setting);
  // The own circuit on show, and its circuit code ("C4B0R-..."; empty for typed values a code
  // cannot hold); no problem before the first OpenOwnCircuit.
  const std::optional<OwnProblem>& CurrentOwnProblem() const {
    return session_.CurrentOwnProblem();
  }
  const std::string& CurrentCircuitCode() const { return session_.CurrentCircuitCode(); }
  // Draws the own circuit again from a new seed when its values are drawn (typed values stay),
  // and forgets the last check and whether the worked solution was opened, as DrawNewProblem.
  void DrawNewOwnProblem();
  using AssignmentPlace = ohmira::AssignmentPlace;
  // Opens the assignment's problem the learner was at when they last had it open (its first
  // problem the first time), as OpenProblem opens a problem; the place is kept beside the
  // history, written off the interface thread.
  void OpenAssignment(const Assignment& assignment);
  // Where the current problem stands in its assignment; nothing when it is not an assignment's.
  const std::optional<AssignmentPlace>& CurrentAssignmentPlace() const {
    return session_.CurrentAssignmentPlace();
  }
  // Opens the assignment's next problem, as OpenProblem does, when the current problem is an
  // assignment's and not its last; false, with nothing done, when not.
  bool OpenNextAssignmentProblem();
  // The code of the assignment opened last, in this run or one before; empty for none.
  std::string LastAssignmentCode();
  // Writes the hand-in of an assignment's checks to `target` (the file system's bytes), away
  // from the interface thread; `done` hears on this thread whether it was written, and one line
  // for the learner. The program gives the writer, as it knows the history.
  using HandInWriter =
      std::function<void(const QByteArray& target, const std::string& assignmentCode,
                         std::function<void(bool written, const QString& line)> done)>;
  void SetHandInWriter(HandInWriter writer) { handIn_ = std::move(writer); }
  void HandIn(const QByteArray& target, const std::string& assignmentCode,
              std::function<void(bool written, const QString& line)> done);
  // Empty until the current problem has been checked.
  const std::optional<CheckRecord>& LastCheck() const { return session_.LastCheck(); }
  // Keeps a check of the current problem, with the problem's key and whether its worked solution
  // was seen, tells AnswersChecked, then gives it to the history (which returns at once).
  void KeepCheck(CheckRecord check);
  // What to practise next at the chosen level: from the skills as the history last showed them
  // (with the exercises drawn since), or, until the history has answered, as this run's checks
  // show them; the checks of every level count. Never waits: AskSkills asks the history again
  // for later.
  PracticeSuggestion SuggestNext();
  // Asks the history for the skills; returns at once.
  void AskSkills();
  // Keeps the skills a reading of the history gave, for SuggestNext.
  void KeepSkills(const Recorder::Skills& skills);
  // Opens the suggested exercise at its level with a new problem, as the main menu's buttons
  // open an exercise, and says the reason to a screen reader.
  void OpenSuggested(const PracticeSuggestion& next);
  // Why Practise Next chose the current problem, which its exercise shows; empty for a problem
  // drawn any other way.
  const std::string& PracticeReason() const { return session_.PracticeReason(); }
  // Whether the worked solution has been opened for the current problem.
  bool WorkedSolutionSeen() const { return session_.WorkedSolutionSeen(); }
  void SetWorkedSolutionSeen() { session_.SetWorkedSolutionSeen(); }
  // The progress history, which the program gives once it is built; null for none.
  void SetHistory(Recorder* history) { history_ = history; }
  // The interface's language: the program's translators, which it owns. The choice as kept
  // ("system", "en", "de", ...); "en" when the program was given none.
  void SetInterfaceLanguage(InterfaceLanguage* language) { language_ = language; }
  QString LanguageChoice() const;
  // The language the words are in: "en", "de", "fr" or "es".
  QString SpeakingLanguage() const;
  // Sets the language of every window at once (each gets a LanguageChange) and keeps the choice
  // off the click; a catalogue that cannot be read is English, told as a history notice is.
  void SetLanguageChoice(const QString& choice);
  // Tells every window that shows the history's notices one line about the history.
  void TellHistoryNotice(const QString& line) { Q_EMIT HistoryNotice(line); }
  const NumberSettings& Settings() const { return settings_; }
  MessageBoxes& Messages() { return messages_; }

 Q_SIGNALS:
  void WindowsChanged();
  // A check was kept; LastCheck() holds it.
  void AnswersChecked();
  // One line about the progress history, for a non-modal place and a screen reader.
  void HistoryNotice(const QString& line);
  // Every window draws its layout at the new text size.
  void TextSizeChanged(qreal size);
  // The program now shows its high-contrast colours, or the specified ones: a window that
  // writes colours into its text (the worked solution, the chart) writes them again.
  void ContrastChanged(bool highContrast);

 private:
  InterfaceLanguage* language_ = nullptr;
  void ApplyEndRule();
  void ReleaseMemoryAfter(QObject* window);
  // `reason`: why Practise Next chose it, which its exercise shows.
  void OpenProblemAt(const ProblemCode& code, std::optional<AssignmentPlace> place,
                     std::string reason = {});
  void OpenAssignmentProblem(const Assignment& assignment, int position);
  OwnRefusal OpenOwnCircuitAt(const OwnSetting& setting, std::optional<AssignmentPlace> place);
  void ReachAssignmentPlace(const AssignmentPlace& place);
  std::vector<AssignmentProgress>& KeptAssignments();

  NumberSettings settings_;
  MessageBoxes& messages_;
  std::function<void()> quit_;
  WindowFactory factory_;
  std::map<QString, FormWindow*> windows_;
  bool ended_ = false;
  bool endRuleQueued_ = false;
  bool memoryReleaseQueued_ = false;

  PracticeSession session_;
  std::optional<std::vector<AssignmentProgress>> keptAssignments_;  // read at first need
  HandInWriter handIn_;
  std::int16_t helpTopic_ = 0;
  CalculatorEngine calculator_;
  Recorder* history_ = nullptr;
  std::optional<Level> chosenLevel_;  // read from its file at first need
  std::optional<qreal> textSize_;     // likewise
  std::optional<bool> highContrast_;
  // One thread for every kept file (the level, the looks, the language, the assignments), so
  // that the last choice is written last.
  std::unique_ptr<QThreadPool> levelWriter_;
};

}  // namespace ohmira
