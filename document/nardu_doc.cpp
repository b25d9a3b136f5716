#include "document/nardu_doc.h"

#include <string>

#include "document/archive.h"
#include "framework/view.h"

CNARDUDoc::CNARDUDoc(QObject* parent) : CDocument(parent) {
  connect(this, &CDocument::viewAdded, this, [this](CView*) {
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

bool CNARDUDoc::SaveToBytes(QByteArray* bytes, QString* error) {
  CArchive archive;
  if (!Serialize(archive, error)) return false;
  const std::vector<uint8_t>& written = archive.Bytes();
  *bytes = QByteArray(reinterpret_cast<const char*>(written.data()), static_cast<qsizetype>(written.size()));
  return true;
}

bool CNARDUDoc::LoadFromBytes(const QByteArray& bytes, QString* error) {
  CArchive archive(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
  return Serialize(archive, error);
}

// Posted, so that the computer starts only after the opened game has been shown.
void CNARDUDoc::PostComputerMove() {
  CView* view = GetFirstView();
  m_computerMovePending = view == nullptr;
  if (view != nullptr) view->PostCommand(ID_COMPUTER_MOVE);
}
