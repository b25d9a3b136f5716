#include "app/nardu_doc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QWidget>
#include <string>

#include "book/opening_book.h"
#include "document/archive.h"

namespace {

// BOOK.DAT beside the program (a build tree) or else in the installed data folder, for when the working
// directory has none. Set before the first game reads the book.
void UseProgramDataFolder() {
  static bool done = false;
  if (done || QCoreApplication::instance() == nullptr) return;
  done = true;
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString folder = QFileInfo::exists(programFolder + QStringLiteral("/BOOK.DAT"))
                             ? programFolder
                             : QStringLiteral(NARDU_DATA_DIR);
  SetBookDataFolder(folder.toStdString());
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
