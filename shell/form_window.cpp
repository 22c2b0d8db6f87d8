#include "shell/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "shell/fonts.h"
#include "shell/forms.h"
#include "shell/twips.h"

namespace ohmira {

FormWindow::FormWindow(Forms& forms, const QString& name) : forms_(forms), name_(name) {
  setObjectName(name);
  setFont(DialogFont());
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* client = new QWidget(this);
  client->setObjectName(name + QStringLiteral("_client"));
  setCentralWidget(client);
}

QWidget* FormWindow::Client() const { return centralWidget(); }

void FormWindow::SetClientArea(int left, int top, int width, int height, bool fixed) {
  const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
  const QRect area = TwipsRect(left, top, width, height).adjusted(0, -menuHeight, 0, 0);
  // Changing a flag re-creates the window and moves it by its frame, so flags come first.
  if (fixed) setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setGeometry(area);
  if (fixed) setFixedSize(area.size());
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // No window handles its own closing: the close box unloads it.
  event->ignore();
  forms_.Unload(name_);
}

}  // namespace ohmira
