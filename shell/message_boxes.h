#pragma once

#include <QString>

class QWidget;

namespace ohmira {

// The one way the program shows a modal message box (OK only), so tests can stand in for it.
class MessageBoxes {
 public:
  enum class Icon { None, Exclamation };
  virtual ~MessageBoxes() = default;
  // Returns when the user has closed the box.
  virtual void Show(QWidget* owner, const QString& text, const QString& title, Icon icon) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, const QString& title, Icon icon) override;
};

}  // namespace ohmira
