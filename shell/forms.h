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
#include <vector>

#include "calculator/calculator_engine.h"
#include "engine/problem.h"
#include "numtext/number_settings.h"
#include "shell/message_boxes.h"

namespace ohmira {

class FormWindow;

// The program's window model and the owner of its program-wide state.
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

  Problem& CurrentProblem() { return problem_; }
  RandomSource& Random() { return *random_; }
  std::int16_t HelpTopic() const { return helpTopic_; }
  void SetHelpTopic(std::int16_t topic) { helpTopic_ = topic; }
  CalculatorEngine& Calculator() { return calculator_; }
  const NumberSettings& Settings() const { return settings_; }
  MessageBoxes& Messages() { return messages_; }

 Q_SIGNALS:
  void WindowsChanged();

 private:
  void ApplyEndRule();

  NumberSettings settings_;
  MessageBoxes& messages_;
  std::function<void()> quit_;
  WindowFactory factory_;
  std::map<QString, FormWindow*> windows_;
  bool ended_ = false;
  bool endRuleQueued_ = false;

  Problem problem_;
  std::unique_ptr<RandomSource> random_;
  std::int16_t helpTopic_ = 0;
  CalculatorEngine calculator_;
};

}  // namespace ohmira
