#include "app/document_template.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>

#include "app/child_frame.h"
#include "app/document.h"
#include "app/strings.h"
#include "document/archive.h"

namespace {

constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";
constexpr const char* kSettingsApplication = "NARDU";
constexpr const char* kRecentGroup = "Recent File List";

// A saved game is a few kilobytes; anything far bigger is not one and is not read into memory.
constexpr qint64 kLargestReadableFile = 1 << 20;

// The path under which a file is known: symbolic links resolved where the file exists.
QString NormalPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

// ---- the real dialogs ----

QString CDialogPrompts::AskOpenFileName(QWidget* parent, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString CDialogPrompts::AskSaveFileName(QWidget* parent, const QString& filter, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

CUserPrompts::SaveAnswer CDialogPrompts::AskSaveChanges(QWidget* parent, const QString& message) {
  const QMessageBox::StandardButton answer =
      QMessageBox::question(parent, Strings::Text(Strings::kAppTitle), message,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return SaveAnswer::kSave;
  if (answer == QMessageBox::No) return SaveAnswer::kDiscard;
  return SaveAnswer::kCancel;
}

void CDialogPrompts::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::warning(parent, Strings::Text(Strings::kAppTitle), message);
}

// ---- the recent-file list ----

void CRecentFileList::Load() {
  QSettings settings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
  settings.beginGroup(QString::fromLatin1(kRecentGroup));
  m_files.clear();
  for (int i = 1; i <= m_size; ++i) {
    const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
    if (!path.isEmpty() && !m_files.contains(path)) m_files << path;
  }
}

void CRecentFileList::Save() const {
  QSettings settings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
  settings.beginGroup(QString::fromLatin1(kRecentGroup));
  for (int i = 1; i <= m_size; ++i) {
    const QString key = QStringLiteral("File%1").arg(i);
    if (i <= m_files.size()) {
      settings.setValue(key, m_files[i - 1]);
    } else {
      settings.remove(key);
    }
  }
}

void CRecentFileList::Add(const QString& path) {
  const QString normal = NormalPath(path);
  m_files.removeAll(normal);
  m_files.prepend(normal);
  while (m_files.size() > m_size) m_files.removeLast();
}

void CRecentFileList::Remove(const QString& path) {
  m_files.removeAll(path);
}

QString CRecentFileList::DisplayName(int index) const {
  if (index < 0 || index >= m_files.size()) return QString();
  const QFileInfo info(m_files[index]);
  QString shown = info.absolutePath() == QDir::currentPath() ? info.fileName() : Shown(m_files[index]);
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// ---- the document template ----

CMultiDocTemplate::CMultiDocTemplate(const QString& documentType, DocumentFactory makeDocument,
                                     ViewFactory makeView, QObject* parent)
    : QObject(parent),
      m_documentType(documentType),
      m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView)) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  // The documents are children of the template; their windows may outlive it only in the destructor of
  // the main window, and they hold guarded pointers.
  for (CDocument* document : m_documents) disconnect(document, nullptr, this, nullptr);
}

QString CMultiDocTemplate::Field(int index) const {
  return m_documentType.section(QLatin1Char('\n'), index, index);
}

void CMultiDocTemplate::ReportError(const QString& message) {
  if (m_prompts != nullptr) m_prompts->ShowError(m_dialogParent, message);
}

CDocument* CMultiDocTemplate::CreateDocument() {
  CDocument* document = m_makeDocument();
  if (document != nullptr) document->setParent(this);
  return document;
}

CChildFrame* CMultiDocTemplate::CreateNewFrame(CDocument* document) {
  if (document == nullptr || m_mdiArea == nullptr) return nullptr;
  if (!m_documents.contains(document)) {
    m_documents << document;
    connect(document, &CDocument::titleChanged, this, [this, document] { UpdateFrameTitles(document); });
    connect(document, &CDocument::viewAdded, this, [this, document] { UpdateFrameTitles(document); });
    connect(document, &CDocument::viewRemoved, this, [this, document] {
      if (document->Views().isEmpty()) {
        ForgetDocument(document);
      } else {
        UpdateFrameTitles(document);
      }
    });
  }
  QWidget* view = m_makeView(document);
  auto* frame = new CChildFrame(this, document, view);
  m_mdiArea->addSubWindow(frame);
  UpdateFrameTitles(document);
  ActivateFrame(frame);
  emit documentsChanged();
  return frame;
}

void CMultiDocTemplate::ActivateFrame(CChildFrame* frame) {
  frame->ActivateFrame();
}

void CMultiDocTemplate::ForgetDocument(CDocument* document) {
  if (!m_documents.removeOne(document)) return;
  disconnect(document, nullptr, this, nullptr);
  document->deleteLater();
  emit documentsChanged();
}

QList<CChildFrame*> CMultiDocTemplate::FramesOf(CDocument* document) const {
  QList<CChildFrame*> frames;
  if (document == nullptr) return frames;
  for (QWidget* view : document->Views()) {
    for (QWidget* widget = view; widget != nullptr; widget = widget->parentWidget()) {
      if (auto* frame = qobject_cast<CChildFrame*>(widget)) {
        frames << frame;
        break;
      }
    }
  }
  return frames;
}

void CMultiDocTemplate::UpdateFrameTitles(CDocument* document) {
  const QList<CChildFrame*> frames = FramesOf(document);
  for (int i = 0; i < frames.size(); ++i) {
    frames[i]->UpdateTitle(document->GetTitle(), i + 1, static_cast<int>(frames.size()));
  }
}

CDocument* CMultiDocTemplate::OnFileNew() {
  CDocument* document = CreateDocument();
  if (document == nullptr || !document->OnNewDocument()) {
    delete document;
    ReportError(Strings::Text(Strings::kFailedToCreate));
    return nullptr;
  }
  document->SetTitle(DocumentName() + QString::number(++m_untitledCount));
  CreateNewFrame(document);
  return document;
}

CDocument* CMultiDocTemplate::OnFileOpen() {
  if (m_prompts == nullptr) return nullptr;
  const QString filter = FilterName();
  const QString path = m_prompts->AskOpenFileName(m_dialogParent, filter);
  if (path.isEmpty()) return nullptr;
  return OpenDocumentFile(path);
}

CDocument* CMultiDocTemplate::ReadDocument(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = Strings::Text(Strings::kFileNotFound).arg(Shown(path));
    return nullptr;
  }
  if (info.isDir() || !info.isFile()) {
    *error = Strings::Text(Strings::kFileNotReadable)
                 .arg(Shown(path),
                      Strings::Text(info.isDir() ? Strings::kReasonFolder : Strings::kReasonNotAFile));
    return nullptr;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = Strings::Text(Strings::kFileNotReadable).arg(Shown(path), file.errorString());
    return nullptr;
  }
  if (file.size() > kLargestReadableFile) {
    *error = Strings::Text(Strings::kBadFormat).arg(Shown(path), Strings::Text(Strings::kReasonTooLarge));
    return nullptr;
  }
  const QByteArray bytes = file.read(kLargestReadableFile + 1);
  if (file.error() != QFileDevice::NoError) {
    *error = Strings::Text(Strings::kFileNotReadable).arg(Shown(path), file.errorString());
    return nullptr;
  }
  if (bytes.size() > kLargestReadableFile) {
    *error = Strings::Text(Strings::kBadFormat).arg(Shown(path), Strings::Text(Strings::kReasonTooLarge));
    return nullptr;
  }

  CDocument* document = CreateDocument();
  if (document == nullptr) {
    *error = Strings::Text(Strings::kFailedToCreate);
    return nullptr;
  }
  CArchive archive(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
  QString whyRefused;
  if (!document->Serialize(archive, &whyRefused)) {
    delete document;
    *error = Strings::Text(Strings::kBadFormat).arg(Shown(path), whyRefused);
    return nullptr;
  }
  return document;
}

CDocument* CMultiDocTemplate::Open(const QString& path, QString* error) {
  const QString normal = NormalPath(path);
  for (CDocument* document : m_documents) {
    if (!document->GetPathName().isEmpty() && document->GetPathName() == normal) {
      const QList<CChildFrame*> frames = FramesOf(document);
      if (!frames.isEmpty()) ActivateFrame(frames.first());
      AddToRecentFiles(normal);
      return document;
    }
  }

  CDocument* document = ReadDocument(normal, error);
  if (document == nullptr) return nullptr;
  document->SetPathName(normal);
  document->SetTitle(QFileInfo(normal).fileName());
  document->SetModifiedFlag(false);
  CreateNewFrame(document);
  AddToRecentFiles(normal);
  return document;
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const QString& path) {
  QString error;
  CDocument* document = Open(path, &error);
  if (document == nullptr) ReportError(error);
  return document;
}

CDocument* CMultiDocTemplate::OpenRecentFile(int index) {
  if (m_recentFiles == nullptr || index < 0 || index >= m_recentFiles->Files().size()) return nullptr;
  const QString path = m_recentFiles->Files()[index];
  QString error;
  CDocument* document = Open(path, &error);
  if (document == nullptr) {
    m_recentFiles->Remove(path);
    m_recentFiles->Save();
    emit recentFilesChanged();
    ReportError(error + QStringLiteral("\n\n") + Strings::Text(Strings::kRecentDropped));
  }
  return document;
}

void CMultiDocTemplate::AddToRecentFiles(const QString& path) {
  if (m_recentFiles == nullptr) return;
  m_recentFiles->Add(path);
  m_recentFiles->Save();
  emit recentFilesChanged();
}

bool CMultiDocTemplate::OnFileSave(CDocument* document) {
  if (document == nullptr) return false;
  if (document->GetPathName().isEmpty()) return OnFileSaveAs(document);
  return DoSave(document, document->GetPathName());
}

bool CMultiDocTemplate::OnFileSaveAs(CDocument* document) {
  if (document == nullptr || m_prompts == nullptr) return false;
  const QString extension = FilterExtension();
  QString suggested = document->GetPathName();
  if (suggested.isEmpty()) suggested = document->GetTitle() + extension;
  QString path = m_prompts->AskSaveFileName(m_dialogParent, FilterName(), suggested);
  if (path.isEmpty()) return false;
  if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
  return DoSave(document, NormalPath(path));
}

// Writes the whole game to a temporary file beside the target and renames it over the target only when
// complete, so that a failed save leaves the old file and the document as they were.
bool CMultiDocTemplate::DoSave(CDocument* document, const QString& path) {
  CArchive archive;
  QString whyRefused;
  if (!document->Serialize(archive, &whyRefused)) {
    ReportError(Strings::Text(Strings::kFailedToSave).arg(Shown(path), whyRefused));
    return false;
  }
  const std::vector<uint8_t>& bytes = archive.Bytes();
  // Unbuffered, so that a short write (a full disk) shows in write's result: a buffered write would only
  // fail in the flush inside commit, which then renames the cut-off file over the old one all the same.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  if (written) {
    written = file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
              static_cast<qint64>(bytes.size());
  }
  QString reason = file.errorString();
  if (written) {
    written = file.commit();
    reason = file.errorString();
  } else {
    file.cancelWriting();
  }
  if (!written) {
    ReportError(Strings::Text(Strings::kFailedToSave).arg(Shown(path), reason));
    return false;
  }

  const QString normal = NormalPath(path);
  document->SetPathName(normal);
  document->SetTitle(QFileInfo(normal).fileName());
  document->SetModifiedFlag(false);
  AddToRecentFiles(normal);
  return true;
}

bool CMultiDocTemplate::SaveModified(CDocument* document) {
  if (document == nullptr || !document->IsModified()) return true;
  if (m_prompts == nullptr) return false;
  const QString message = Strings::Text(Strings::kAskToSave).arg(document->GetTitle());
  switch (m_prompts->AskSaveChanges(m_dialogParent, message)) {
    case CUserPrompts::SaveAnswer::kSave:
      return OnFileSave(document);
    case CUserPrompts::SaveAnswer::kDiscard:
      return true;
    case CUserPrompts::SaveAnswer::kCancel:
      break;
  }
  return false;
}

bool CMultiDocTemplate::SaveAllModified() {
  const QList<CDocument*> documents = m_documents;
  for (CDocument* document : documents) {
    if (!SaveModified(document)) return false;
  }
  return true;
}

bool CMultiDocTemplate::OnFileClose(CDocument* document) {
  if (document == nullptr || !SaveModified(document)) return false;
  const bool wasClosing = m_closingAll;
  m_closingAll = true;
  for (CChildFrame* frame : FramesOf(document)) frame->close();
  m_closingAll = wasClosing;
  return true;
}

void CMultiDocTemplate::CloseAllDocuments() {
  const bool wasClosing = m_closingAll;
  m_closingAll = true;
  const QList<CDocument*> documents = m_documents;
  for (CDocument* document : documents) {
    for (CChildFrame* frame : FramesOf(document)) frame->close();
  }
  m_closingAll = wasClosing;
}

bool CMultiDocTemplate::CanCloseFrame(CChildFrame* frame) {
  if (m_closingAll || frame == nullptr) return true;
  CDocument* document = frame->GetDocument();
  if (document == nullptr || document->Views().size() > 1) return true;
  return SaveModified(document);
}
