#include "document/nardu_doc.h"

#include <QCoreApplication>
#include <vector>

#include "document/archive.h"
#include "document/saved_game.h"
#include "framework/view.h"

namespace {

// A text of the saved-game reader in the user's language.
QString TranslatedRefusal(const char* text) {
  return QCoreApplication::translate(CSavedGameRefusal::kContext, text);
}

QString ValueText(const CSavedGameRefusal::Value& value) {
  return value.isColour ? TranslatedRefusal(CSavedGameRefusal::ColourName(value.number))
                        : QString::number(value.number);
}

}  // namespace

QString CNARDUDoc::RefusalText(const CSavedGameRefusal& refusal) {
  QString text = TranslatedRefusal(CSavedGameRefusal::Format(refusal.reason));
  for (const CSavedGameRefusal::Value& value : refusal.values) text = text.arg(ValueText(value));
  if (refusal.beforeMove.empty()) return text;
  QString outer = TranslatedRefusal(CSavedGameRefusal::BeforeMoveFormat());
  for (const int number : refusal.beforeMove) outer = outer.arg(number);
  return outer.arg(text);
}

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
  CSavedGameRefusal refusal;
  if (!m_game.Serialize(archive, nullptr, &refusal)) {
    if (error != nullptr) *error = RefusalText(refusal);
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
