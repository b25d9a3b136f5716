// A plain window with one game, until the application shell takes over.
#include <QApplication>
#include <QIcon>

#include "app/nardu_doc.h"
#include "view/board_view.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setWindowIcon(QIcon(QStringLiteral(":/icons/nardu_32.png")));
  CNARDUDoc document;
  document.SetTitle(QStringLiteral("NARDU1"));
  document.OnNewDocument();
  CNARDUView view(&document);
  view.setWindowTitle(QStringLiteral("NARDU - NARDU1"));
  view.resize(view.sizeHint());
  view.show();
  return application.exec();
}
