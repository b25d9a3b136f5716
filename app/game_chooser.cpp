#include "app/game_chooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CGameChooser::CGameChooser(const QStringList& games, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)) {
  setWindowTitle(tr("Choose a Game"));
  m_list->setObjectName(QStringLiteral("gameList"));
  m_list->setAccessibleName(tr("Games"));
  // A long collection is listed without measuring every line.
  m_list->setUniformItemSizes(true);
  m_list->addItems(games);
  m_list->setCurrentRow(0);
  auto* label = new QLabel(
      tr("This file holds %n games. Which one is to be opened?", nullptr, static_cast<int>(games.size())),
      this);
  label->setBuddy(m_list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(m_list);
  layout->addWidget(buttons);
  resize(480, 360);
}

int CGameChooser::ChosenIndex() const {
  return result() == QDialog::Accepted ? m_list->currentRow() : -1;
}

int CGameChooser::Choose(const QStringList& games, QWidget* parent) {
  CGameChooser chooser(games, parent);
  chooser.exec();
  return chooser.ChosenIndex();
}
