#include "document/nardu_doc.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "document/archive.h"
#include "framework/view.h"

namespace {

// The game core's reasons for refusing a saved game and the colour names in them, as the translations
// know them (CSavedGameRefusal's sentences).
[[maybe_unused]] constexpr const char* kRefusalTexts[] = {
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the file is empty"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal",
                      "the file is too short for a saved game: %1 bytes, at least %2 needed"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the game state %1 is not 0, 1 or 2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the sides %1 and %2 are not one RED (1) and one BLACK (0)"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the move count %1 is outside 0 to %2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the file ends before its %1 moves"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the file ends too early"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "square %1 holds the piece code %2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "square %1 holds a piece of colour %2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "square %1 is empty but has the colour %2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "square %1 holds the piece code %2 without a colour"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the %1 king stands outside its palace, on square %2"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the board has %1 %2 kings"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "the board has no %1 king"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "move %1 (%2 to %3) names a square outside 0 to 89"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "move %1 (%2 to %3) does not leave its square"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "move %1 (%2 to %3) captured the piece code %4"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal",
                      "move %1 (%2 to %3) does not fit the board: square %4 holds no %5 piece"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal",
                      "move %1 (%2 to %3) does not fit the board: square %4 is not empty"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "before move %1 (%2 to %3) %4"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "RED"),
    QT_TRANSLATE_NOOP("CSavedGameRefusal", "BLACK"),
};

QString TranslatedRefusal(const char* text) {
  return QCoreApplication::translate("CSavedGameRefusal", text);
}

// A sentence in the user's language with its values put in; the colour names are translated too.
QString FillRefusal(const char* format, const std::vector<std::string>& values, const QString& last = {}) {
  QString text = TranslatedRefusal(format);
  for (const std::string& value : values) {
    text = text.arg(value == "RED" || value == "BLACK" ? TranslatedRefusal(value.c_str())
                                                       : QString::fromStdString(value));
  }
  return last.isEmpty() ? text : text.arg(last);
}

}  // namespace

QString CNARDUDoc::RefusalText(const CSavedGameRefusal& refusal) {
  const QString text = FillRefusal(CSavedGameRefusal::Format(refusal.reason), refusal.values);
  if (refusal.beforeMove.empty()) return text;
  return FillRefusal(CSavedGameRefusal::BeforeMoveFormat(), refusal.beforeMove, text);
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
