// The About box: the program's icon, its name and version, and OK.
#pragma once

#include <QDialog>

class CAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutBox(QWidget* parent = nullptr);
};
