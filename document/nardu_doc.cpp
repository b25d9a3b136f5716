#include "document/nardu_doc.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariantMap>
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

// The settings key of a saved game's setup: its path, in a form without the settings' separators.
QString SetupKey(const QString& path) {
  return QStringLiteral("Game Setups/") +
         QString::fromLatin1(
             path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

bool CGameSetup::IsDefault() const {
  return humanColor == RED && !flipped && enginePath.isEmpty() && level == QLatin1String("classic") &&
         elo == 0 && skill == -99 && resignedColor == -1;
}

void CNARDUDoc::SetSetup(const CGameSetup& setup) {
  if (setup == m_setup) return;
  m_setup = setup;
  emit setupChanged();
}

QString CNARDUDoc::PlayerName(int color) const {
  if (color == m_setup.humanColor) return tr("Human");
  return m_setup.opponentName.isEmpty() ? QStringLiteral("NARDU") : m_setup.opponentName;
}

CGameSetup CNARDUDoc::SetupSavedFor(const QString& path) {
  CGameSetup setup;
  QSettings settings;
  const QVariantMap saved = settings.value(SetupKey(path)).toMap();
  if (saved.isEmpty()) return setup;
  setup.humanColor = saved.value(QStringLiteral("humanColor"), RED).toInt() == BLACK ? BLACK : RED;
  setup.flipped = saved.value(QStringLiteral("flipped")).toBool();
  setup.enginePath = saved.value(QStringLiteral("engine")).toString();
  setup.level = saved.value(QStringLiteral("level"), setup.level).toString();
  setup.elo = saved.value(QStringLiteral("elo")).toInt();
  setup.skill = saved.value(QStringLiteral("skill"), -99).toInt();
  setup.opponentName = saved.value(QStringLiteral("opponentName")).toString();
  const int resigned = saved.value(QStringLiteral("resigned"), -1).toInt();
  setup.resignedColor = resigned == RED || resigned == BLACK ? resigned : -1;
  return setup;
}

void CNARDUDoc::OnDocumentOpened(const QString& path) {
  SetSetup(SetupSavedFor(path));
}

void CNARDUDoc::OnDocumentSaved(const QString& path) {
  QSettings settings;
  if (m_setup.IsDefault()) {
    settings.remove(SetupKey(path));
    return;
  }
  QVariantMap saved;
  saved[QStringLiteral("humanColor")] = m_setup.humanColor;
  saved[QStringLiteral("flipped")] = m_setup.flipped;
  saved[QStringLiteral("engine")] = m_setup.enginePath;
  saved[QStringLiteral("level")] = m_setup.level;
  saved[QStringLiteral("elo")] = m_setup.elo;
  saved[QStringLiteral("skill")] = m_setup.skill;
  saved[QStringLiteral("opponentName")] = m_setup.opponentName;
  saved[QStringLiteral("resigned")] = m_setup.resignedColor;
  settings.setValue(SetupKey(path), saved);
}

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
