// The document framework around CDocument: the document template that makes a document, its game window
// and its view; the file commands New, Open, Close, Save and Save As; the recent-file list; the offers to
// save modified documents; and the standard error reports. Everything that asks the user goes through
// CUserPrompts, so that tests can answer instead of a person.
#pragma once

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class CChildFrame;
class CDocument;
class QMdiArea;
class QWidget;

// What the framework asks the user, and how it tells them about failures.
class CUserPrompts {
 public:
  enum class SaveAnswer { kSave, kDiscard, kCancel };

  virtual ~CUserPrompts() = default;
  // A file to open; empty when cancelled.
  virtual QString AskOpenFileName(QWidget* parent, const QString& filter) = 0;
  // A file to save to, starting from `suggested`; empty when cancelled.
  virtual QString AskSaveFileName(QWidget* parent, const QString& filter, const QString& suggested) = 0;
  // Save, discard or cancel, for the question `message`.
  virtual SaveAnswer AskSaveChanges(QWidget* parent, const QString& message) = 0;
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
};

// The real dialogs: QFileDialog and QMessageBox.
class CDialogPrompts : public CUserPrompts {
 public:
  QString AskOpenFileName(QWidget* parent, const QString& filter) override;
  QString AskSaveFileName(QWidget* parent, const QString& filter, const QString& suggested) override;
  SaveAnswer AskSaveChanges(QWidget* parent, const QString& message) override;
  void ShowError(QWidget* parent, const QString& message) override;
};

// The most recently used files, newest first, kept in the user's settings (group "Recent File List",
// keys File1, File2, ...).
class CRecentFileList {
 public:
  explicit CRecentFileList(int size) : m_size(size) {}

  void Load();
  void Save() const;
  // Puts the file first (its absolute path), removing an older entry of it and the oldest beyond the size.
  void Add(const QString& path);
  void Remove(const QString& path);
  const QStringList& Files() const { return m_files; }
  int Size() const { return m_size; }

  // The menu text of entry `index` (0-based): "&1 name" for a file in the working folder, else its
  // path, with '&' doubled so that it shows as it is.
  QString DisplayName(int index) const;

 private:
  int m_size;
  QStringList m_files;
};

// The one document type of the program: its strings, and how to make a document, its view and its
// game window. It also runs the file commands on its documents.
class CMultiDocTemplate : public QObject {
  Q_OBJECT

 public:
  using DocumentFactory = std::function<CDocument*()>;
  using ViewFactory = std::function<QWidget*(CDocument*)>;

  // `documentType`: the seven fields of the type string (window title, document name, file-new name,
  // filter name, filter extension, shell type id, shell type name), separated by line feeds.
  CMultiDocTemplate(const QString& documentType, DocumentFactory makeDocument, ViewFactory makeView,
                    QObject* parent = nullptr);
  ~CMultiDocTemplate() override;

  // Where the game windows go, who answers the questions, and the recent-file list to keep (may be
  // null). None of them is owned.
  void SetMdiArea(QMdiArea* area) { m_mdiArea = area; }
  void SetPrompts(CUserPrompts* prompts) { m_prompts = prompts; }
  void SetRecentFileList(CRecentFileList* recentFiles) { m_recentFiles = recentFiles; }
  void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

  QString DocumentName() const { return Field(1); }
  QString FilterName() const { return Field(3); }
  QString FilterExtension() const { return Field(4); }

  const QList<CDocument*>& Documents() const { return m_documents; }
  CRecentFileList* RecentFiles() const { return m_recentFiles; }

  // ---- the file commands ----
  // A new document ("NARDU1", "NARDU2", ...) in a new, maximised game window; null on failure (reported).
  CDocument* OnFileNew();
  // Asks for a file and opens it; null when cancelled or refused.
  CDocument* OnFileOpen();
  // Opens a saved game in a new window, or shows the window of the document that already has it open.
  // A file that cannot be read or is no saved game is reported and makes no document.
  CDocument* OpenDocumentFile(const QString& path);
  // Opens entry `index` of the recent-file list; an entry that no longer opens is dropped from it.
  CDocument* OpenRecentFile(int index);
  // Saves to the document's file, or asks for one when it has none. False when cancelled or failed.
  bool OnFileSave(CDocument* document);
  bool OnFileSaveAs(CDocument* document);
  // Offers to save a modified document, then closes all its windows. False when the user cancelled.
  bool OnFileClose(CDocument* document);
  // Another game window on the same document.
  CChildFrame* CreateNewFrame(CDocument* document);

  // Save, discard or cancel for a modified document; true unless it was cancelled or the save failed.
  bool SaveModified(CDocument* document);
  // SaveModified for every document, stopping at the first cancel.
  bool SaveAllModified();
  // Closes every document's windows without asking.
  void CloseAllDocuments();
  // Whether a game window may close: true unless it is its document's last window and the user cancels
  // the offer to save.
  bool CanCloseFrame(CChildFrame* frame);

  // The game windows of a document, in the order of its views.
  QList<CChildFrame*> FramesOf(CDocument* document) const;

 signals:
  void documentsChanged();
  void recentFilesChanged();

 private:
  QString Field(int index) const;
  CDocument* CreateDocument();
  // Reads a saved game into a new document; null and *error set when it cannot.
  CDocument* ReadDocument(const QString& path, QString* error);
  // Opens a file, or finds the document that has it open already; null and *error set when it cannot.
  CDocument* Open(const QString& path, QString* error);
  bool DoSave(CDocument* document, const QString& path);
  void AddToRecentFiles(const QString& path);
  void ActivateFrame(CChildFrame* frame);
  void UpdateFrameTitles(CDocument* document);
  void ForgetDocument(CDocument* document);
  void ReportError(const QString& message);

  QString m_documentType;
  DocumentFactory m_makeDocument;
  ViewFactory m_makeView;
  QPointer<QMdiArea> m_mdiArea;
  CUserPrompts* m_prompts = nullptr;
  CRecentFileList* m_recentFiles = nullptr;
  QPointer<QWidget> m_dialogParent;
  QList<CDocument*> m_documents;
  int m_untitledCount = 0;
  bool m_closingAll = false;
};
