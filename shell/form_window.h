#pragma once

#include <QMainWindow>
#include <QString>

namespace ohmira {

class Forms;

// One of the program's seven top-level windows. The constructor sets the design values of every
// control; Load() is the window's load handler, run by Forms::Show before the window comes on
// screen. Controls are laid out in pixels on Client(), the area below the menu bar.
class FormWindow : public QMainWindow {
  Q_OBJECT

 public:
  FormWindow(Forms& forms, const QString& name);
  const QString& Name() const { return name_; }
  virtual void Load() {}
  // Runs when Show finds the window loaded already; the load handler does not run again.
  virtual void ShownAgain() {}
  QWidget* Client() const;

 protected:
  // The window's client area in twips on the screen, below the menu bar if it has one. Call it
  // once the menu bar is built and the window flags are set: a flag changed afterwards moves the
  // window by its frame. A fixed window cannot be resized and has no maximise button.
  void SetClientArea(int left, int top, int width, int height, bool fixed);
  void closeEvent(QCloseEvent* event) override;

  Forms& forms_;

 private:
  QString name_;
};

}  // namespace ohmira
