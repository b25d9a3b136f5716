// The program's own help: one page on how to play, shown by Help Topics and F1.
#pragma once

#include <QDialog>
#include <QString>

class CHelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CHelpDialog(QWidget* parent = nullptr);

  // The page, as rich text.
  static QString PageHtml();
};
