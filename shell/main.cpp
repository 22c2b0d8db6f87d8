#include <QApplication>
#include <QLocale>

#include "shell/forms.h"
#include "shell/message_boxes.h"
#include "shell/program_icon.h"
#include "shell/window_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ohmira"));
  QApplication::setWindowIcon(ohmira::ProgramIcon());
  // The window model decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);

  const QLocale locale = QLocale::system();
  ohmira::NumberSettings settings;
  settings.DecimalSeparator = locale.decimalPoint().toStdString();
  settings.ThousandsSeparator = locale.groupSeparator().toStdString();

  ohmira::QtMessageBoxes messages;
  ohmira::Forms forms(
      settings, messages, [] { QCoreApplication::exit(0); }, ohmira::MakeWindow);
  forms.Show(QString::fromLatin1(ohmira::window_names::kOhmiraIntro));
  return QApplication::exec();
}
