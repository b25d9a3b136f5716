// NARDU: Xiangqi against the computer.
#include <QApplication>
#include <QIcon>

#include "app/app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setWindowIcon(QIcon(QStringLiteral(":/icons/nardu_32.png")));
  CNARDUApp theApp;
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!theApp.InitInstance(arguments)) return theApp.ExitCode();
  return application.exec();
}
