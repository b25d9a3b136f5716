#include "app/nardu_doc.h"

#include <QMetaObject>
#include <QWidget>
#include <string>

#include "document/archive.h"

CNARDUDoc::CNARDUDoc(QObject* parent) : CDocument(parent) {
  connect(this, &CDocument::viewAdded, this, [this](QWidget*) {
    if (m_computerMovePending) PostComputerMove();
  });
}

CNARDUDoc::~CNARDUDoc() = default;

bool CNARDUDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return false;
  m_game.NewGame();
  emit gameChanged();
  return true;
}

bool CNARDUDoc::Serialize(CArchive& archive, QString* error) {
  std::string whyRefused;
  if (!m_game.Serialize(archive, &whyRefused)) {
    if (error != nullptr) *error = QString::fromStdString(whyRefused);
    return false;
  }
  if (archive.IsLoading()) {
    if (m_game.m_state == GAME_COMPUTER_TURN) PostComputerMove();
    emit gameChanged();
  }
  return true;
}

// A queued call, so the computer starts only after the opened game has been shown.
void CNARDUDoc::PostComputerMove() {
  QWidget* view = GetFirstView();
  m_computerMovePending = view == nullptr;
  if (view != nullptr) QMetaObject::invokeMethod(view, "OnComputerMove", Qt::QueuedConnection);
}
