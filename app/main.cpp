// NARDU: Xiangqi against the computer.
#include <QApplication>
#include <QIcon>

#include "app/app.h"
#include "app/shell_registration.h"
#include "app/translations.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setWindowIcon(ProgramIcon());
  InstallTranslations();
  CNARDUApp theApp;
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!theApp.InitInstance(arguments)) return theApp.ExitCode();
  return application.exec();
}
