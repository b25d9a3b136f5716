// The small document framework's base class: a document with its modified flag, its title and path, and
// the list of the views that show it. Files and dialogs belong to the shell; a document only turns itself
// into bytes and back through Serialize.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CArchive;
class QWidget;

// What a view implements to hear of changes made through another view of the same document.
class CDocumentView {
 public:
  virtual ~CDocumentView() = default;
  // Called by UpdateAllViews on every view but the sender; the meaning of hint belongs to the document.
  virtual void OnUpdate(QWidget* sender, int hint) = 0;
};

class CDocument : public QObject {
  Q_OBJECT

 public:
  // The hint that asks the views to repaint everything.
  static constexpr int kHintAll = -1;

  explicit CDocument(QObject* parent = nullptr);
  ~CDocument() override;

  // Sets the document up as a new, unchanged one; false when that fails.
  virtual bool OnNewDocument();
  // Writes the document into a storing archive or reads it from a loading one. False when it refuses
  // (a damaged file); *error (if given) then says why and the document is left as it was.
  virtual bool Serialize(CArchive& archive, QString* error);

  void SetModifiedFlag(bool modified = true);
  bool IsModified() const { return m_modified; }

  // The views showing this document. A view is forgotten by itself when it is destroyed.
  void AddView(QWidget* view);
  void RemoveView(QWidget* view);
  const QList<QWidget*>& Views() const { return m_views; }
  QWidget* GetFirstView() const { return m_views.isEmpty() ? nullptr : m_views.first(); }

  // Tells every view except the sender (null: all of them) that the document changed, through the views'
  // OnUpdate (those that implement CDocumentView) and the signal viewsNeedUpdate.
  void UpdateAllViews(QWidget* sender, int hint = kHintAll);

  void SetTitle(const QString& title);
  QString GetTitle() const { return m_title; }
  void SetPathName(const QString& pathName);
  QString GetPathName() const { return m_pathName; }

 signals:
  void modifiedChanged(bool modified);
  void titleChanged(const QString& title);
  void pathNameChanged(const QString& pathName);
  void viewAdded(QWidget* view);
  // Emitted when a view was removed or destroyed (then the pointer may only be compared); Views() may
  // be empty now.
  void viewRemoved(QWidget* view);
  void viewsNeedUpdate(QWidget* sender, int hint);

 private:
  void ForgetView(QWidget* view);

  bool m_modified = false;
  QString m_title;
  QString m_pathName;
  QList<QWidget*> m_views;
  QList<QMetaObject::Connection> m_viewConnections;  // the destroyed connection of each view
};
