#include "framework/document.h"

#include "framework/view.h"

CDocument::CDocument(QObject* parent) : QObject(parent) {}

CDocument::~CDocument() = default;

bool CDocument::OnNewDocument() {
  SetModifiedFlag(false);
  return true;
}

bool CDocument::SaveToBytes(QByteArray* bytes, QString* /*error*/) {
  bytes->clear();
  return true;
}

bool CDocument::LoadFromBytes(const QByteArray& /*bytes*/, QString* /*error*/) {
  return true;
}

bool CDocument::SaveToBytesAs(const QString& /*path*/, QByteArray* bytes, QString* error) {
  return SaveToBytes(bytes, error);
}

void CDocument::AddView(CView* view) {
  if (view == nullptr || m_views.contains(view)) return;
  m_views.append(view);
  emit viewAdded(view);
}

void CDocument::RemoveView(CView* view) {
  if (!m_views.removeOne(view)) return;
  emit viewRemoved(view);
}

void CDocument::UpdateAllViews(CView* sender, int hint) {
  // A copy: an update may add or remove views.
  const QList<CView*> views = m_views;
  for (CView* view : views) {
    if (view != sender) view->OnUpdate(sender, hint);
  }
}

void CDocument::SetTitle(const QString& title) {
  if (m_title == title) return;
  m_title = title;
  emit titleChanged(title);
}

void CDocument::OnDocumentOpened(const QString& /*path*/) {}

void CDocument::OnDocumentSaved(const QString& /*path*/) {}
