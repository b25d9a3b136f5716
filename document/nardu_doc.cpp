#include "document/nardu_doc.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <vector>

#include "document/archive.h"
#include "document/game_file.h"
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

QString CNARDUDoc::FileProblemText(const CFileProblem& problem) {
  const QString system = QString::fromLocal8Bit(std::strerror(problem.systemError));
  switch (problem.kind) {
    case CFileProblem::NONE:
      return QString();
    case CFileProblem::NOT_FOUND:
      return tr("there is no such file");
    case CFileProblem::FOLDER:
      return tr("it is a folder");
    case CFileProblem::FIFO:
      return tr("it is a FIFO, not a regular file");
    case CFileProblem::DEVICE:
      return tr("it is a device, not a regular file");
    case CFileProblem::SOCKET:
      return tr("it is a socket, not a regular file");
    case CFileProblem::NOT_REGULAR:
      return tr("it is not a regular file");
    case CFileProblem::TOO_LARGE:
      return tr("it is far too large");
    case CFileProblem::READ_ONLY:
      return tr("it is read-only");
    case CFileProblem::LINK_LOOP:
      return tr("its symbolic links form a loop");
    case CFileProblem::NO_NAME:
      return tr("it has no name");
    case CFileProblem::NO_TEMPORARY:
      return tr("no temporary file can be made beside it: %1").arg(system);
    case CFileProblem::SYSTEM:
      return system;
  }
  return system;
}

bool CNARDUDoc::ReadFileBytes(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason,
                              bool* tooLarge) {
  std::vector<uint8_t> read;
  CFileProblem problem;
  *tooLarge = false;
  if (!ReadRegularFile(QFile::encodeName(path).toStdString(), static_cast<size_t>(maxBytes), &read,
                       &problem)) {
    *tooLarge = problem.kind == CFileProblem::TOO_LARGE;
    *reason = FileProblemText(problem);
    return false;
  }
  *bytes = QByteArray(reinterpret_cast<const char*>(read.data()), static_cast<qsizetype>(read.size()));
  return true;
}

bool CNARDUDoc::WriteFileBytes(const QString& path, const QByteArray& bytes, QString* reason) {
  const std::vector<uint8_t> written(bytes.begin(), bytes.end());
  CFileProblem problem;
  if (!WriteFileReplacing(QFile::encodeName(path).toStdString(), written, &problem)) {
    *reason = FileProblemText(problem);
    return false;
  }
  return true;
}

// Posted, so that the computer starts only after the opened game has been shown.
void CNARDUDoc::PostComputerMove() {
  CView* view = GetFirstView();
  m_computerMovePending = view == nullptr;
  if (view != nullptr) view->PostCommand(ID_COMPUTER_MOVE);
}
