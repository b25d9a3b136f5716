#include "app/nardu_doc.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <string>

#include "app/app.h"
#include "book/opening_book.h"
#include "document/archive.h"

namespace {

// Points the book at the program's data folder before the first game reads it; a document can be made
// without the application object (the tests), so the document sees to it.
void UseProgramDataFolder() {
  static bool done = false;
  if (done || QCoreApplication::instance() == nullptr) return;
  done = true;
  SetBookDataFolder(CNARDUApp::BookDataFolder().toStdString());
}

}  // namespace

CNARDUDoc::CNARDUDoc(QObject* parent) : CDocument(parent) {
  UseProgramDataFolder();
  connect(this, &CDocument::viewAdded, this, [this](QWidget*) {
    if (m_computerMovePending) PostComputerMove();
  });
}

CNARDUDoc::~CNARDUDoc() = default;

bool CNARDUDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return false;
  m_game.NewGame();
  UpdateAllViews(nullptr);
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
    UpdateAllViews(nullptr);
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
