// The list of the games of a PGN file with several: the player picks the one to open.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

class CGameChooser : public QDialog {
  Q_OBJECT

 public:
  explicit CGameChooser(const QStringList& games, QWidget* parent = nullptr);

  QListWidget* List() const { return m_list; }
  // The chosen game's index; -1 when cancelled.
  int ChosenIndex() const;

  // Shows the list and waits for the choice.
  static int Choose(const QStringList& games, QWidget* parent);

 private:
  QListWidget* m_list;
};
