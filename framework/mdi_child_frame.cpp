#include "framework/mdi_child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <iterator>

#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/view.h"

CMDIChildWnd::CMDIChildWnd(CMultiDocTemplate* docTemplate, CDocument* document, CView* view, QWidget* parent)
    : QMdiSubWindow(parent), m_template(docTemplate), m_document(document), m_view(view) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(view);
  SetSystemMenuPrompts();
}

CMDIChildWnd::~CMDIChildWnd() = default;

CDocument* CMDIChildWnd::GetDocument() const {
  return m_document;
}

CView* CMDIChildWnd::GetView() const {
  return m_view;
}

void CMDIChildWnd::ActivateFrame(Qt::WindowState state) {
  switch (state) {
    case Qt::WindowMaximized:
      showMaximized();
      break;
    case Qt::WindowMinimized:
      showMinimized();
      break;
    default:
      show();
  }
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
  if (m_view != nullptr) m_view->setFocus();
}

QString CMDIChildWnd::FrameTitle(const QString& documentTitle, int index, int count) {
  return count > 1 ? QStringLiteral("%1:%2").arg(documentTitle).arg(index) : documentTitle;
}

void CMDIChildWnd::UpdateTitle(const QString& documentTitle, int index, int count) {
  setWindowTitle(FrameTitle(documentTitle, index, count));
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
  if (m_template != nullptr && !m_template->CanCloseFrame(this)) {
    event->ignore();
    return;
  }
  // Let the document forget this window now, so that it and the window list are up to date at once;
  // the frame itself is deleted a moment later.
  if (m_document != nullptr && m_view != nullptr) m_document->RemoveView(m_view);
  QMdiSubWindow::closeEvent(event);
}

// The status-bar prompts of the window's system menu (restore, move, size, minimise, maximise, stay on
// top, close), where the toolkit's menu has that shape; staying on top has no prompt.
void CMDIChildWnd::SetSystemMenuPrompts() {
  QMenu* menu = systemMenu();
  if (menu == nullptr) return;
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) items << action;
  }
  const QString prompts[] = {tr("Restore the window to normal size"),
                             tr("Change the window position"),
                             tr("Change the window size"),
                             tr("Reduce the window to an icon"),
                             tr("Enlarge the window to full size"),
                             QString(),
                             tr("Close the active window and prompts to save the documents")};
  if (static_cast<size_t>(items.size()) != std::size(prompts)) return;
  for (size_t i = 0; i < std::size(prompts); ++i) {
    if (!prompts[i].isEmpty()) items[static_cast<qsizetype>(i)]->setStatusTip(prompts[i]);
  }
}
