// NARDU: Xiangqi against the computer.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include "app/app.h"
#include "app/command_line.h"
#include "app/shell_registration.h"
#include "app/translations.h"

int main(int argc, char** argv) {
  // --help, --version and a bad command line are answered on the terminal before the window system is
  // reached, so that they work without a display.
  QStringList early;
  for (int i = 1; i < argc; ++i) early << QString::fromLocal8Bit(argv[i]);
  if (ParseCommandLine(early).AnswersOnTerminal()) {
    QCoreApplication application(argc, argv);
    InstallTranslations();
    // Read again with the translations in place, for the error's wording.
    return AnswerOnTerminal(ParseCommandLine(early)).value_or(0);
  }

  QApplication application(argc, argv);
  application.setWindowIcon(ProgramIcon());
  InstallTranslations();
  CNARDUApp theApp;
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!theApp.InitInstance(arguments)) return theApp.ExitCode();
  return application.exec();
}
