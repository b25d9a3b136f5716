#include "app/child_frame.h"

#include <QIcon>

#include "framework/view.h"

CChildFrame::CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, CView* view, QWidget* parent)
    : CMDIChildWnd(docTemplate, document, view, parent) {
  setWindowIcon(QIcon(QStringLiteral(":/icons/nardu_document_16.png")));
  if (view != nullptr && view->whatsThis().isEmpty()) {
    view->setWhatsThis(
        tr("The board of this game. Click one of your pieces, then the point it should go to."));
  }
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame(Qt::WindowState /*state*/) {
  CMDIChildWnd::ActivateFrame(Qt::WindowMaximized);
}
