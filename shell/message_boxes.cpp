#include "shell/message_boxes.h"

#include <QMessageBox>

namespace ohmira {

void QtMessageBoxes::Show(QWidget* owner, const QString& text, const QString& title, Icon icon) {
  QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title,
                  text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace ohmira
