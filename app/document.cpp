#include "app/document.h"

#include <QWidget>

CDocument::CDocument(QObject* parent) : QObject(parent) {}

CDocument::~CDocument() {
  for (const QMetaObject::Connection& connection : m_viewConnections) disconnect(connection);
}

bool CDocument::OnNewDocument() {
  SetModifiedFlag(false);
  return true;
}

bool CDocument::Serialize(CArchive& /*archive*/, QString* /*error*/) {
  return true;
}

void CDocument::SetModifiedFlag(bool modified) {
  if (m_modified == modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}

void CDocument::AddView(QWidget* view) {
  if (view == nullptr || m_views.contains(view)) return;
  m_views.append(view);
  // The destroyed signal comes after the widget part is gone: the pointer is only compared then.
  m_viewConnections.append(connect(view, &QObject::destroyed, this, [this, view] { ForgetView(view); }));
  emit viewAdded(view);
}

void CDocument::RemoveView(QWidget* view) {
  ForgetView(view);
}

void CDocument::ForgetView(QWidget* view) {
  const qsizetype index = m_views.indexOf(view);
  if (index < 0) return;
  disconnect(m_viewConnections[index]);
  m_views.removeAt(index);
  m_viewConnections.removeAt(index);
  emit viewRemoved(view);
}

void CDocument::UpdateAllViews(QWidget* sender, int hint) {
  // A copy: an update hook may add or remove views.
  const QList<QWidget*> views = m_views;
  for (QWidget* view : views) {
    if (view == sender) continue;
    if (auto* hook = dynamic_cast<CDocumentView*>(view)) hook->OnUpdate(sender, hint);
  }
  emit viewsNeedUpdate(sender, hint);
}

void CDocument::SetTitle(const QString& title) {
  if (m_title == title) return;
  m_title = title;
  emit titleChanged(title);
}

void CDocument::SetPathName(const QString& pathName) {
  if (m_pathName == pathName) return;
  m_pathName = pathName;
  emit pathNameChanged(pathName);
}
