#include "framework/view.h"

#include <QMetaObject>

#include "framework/document.h"

CView::CView(CDocument* document, QWidget* parent) : QWidget(parent), m_document(document) {
  if (m_document != nullptr) m_document->AddView(this);
}

CView::~CView() {
  if (m_document != nullptr) m_document->RemoveView(this);
}

CDocument* CView::GetDocument() const {
  return m_document;
}

void CView::OnUpdate(CView* /*sender*/, int /*hint*/) {
  update();
}

void CView::PostCommand(int id) {
  QMetaObject::invokeMethod(
      this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

bool CView::OnCommand(int /*id*/) {
  return false;
}
