#include "app/child_frame.h"

#include <QIcon>

#include "app/shell_registration.h"
#include "framework/view.h"

CChildFrame::CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, CView* view, QWidget* parent)
    : CMDIChildWnd(docTemplate, document, view, parent) {
  setWindowIcon(DocumentIcon());
  if (view != nullptr && view->whatsThis().isEmpty()) {
    view->setWhatsThis(
        tr("The board of this game. Click one of your pieces, then the point it should go to."));
  }
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame(Qt::WindowState /*state*/) {
  CMDIChildWnd::ActivateFrame(Qt::WindowMaximized);
}
