#include "app/child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <iterator>

#include "app/document.h"
#include "app/document_template.h"
#include "app/shell_registration.h"
#include "app/strings.h"

CChildFrame::CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent), m_template(docTemplate), m_document(document), m_view(view) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(DocumentIcon());
  setWidget(view);
  if (view != nullptr && view->whatsThis().isEmpty()) {
    view->setWhatsThis(
        tr("The board of this game. Click one of your pieces, then the point it should go to."));
  }
  SetSystemMenuPrompts();
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame() {
  showMaximized();
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
  if (m_view != nullptr) m_view->setFocus();
}

QString CChildFrame::FrameTitle(const QString& documentTitle, int index, int count) {
  return count > 1 ? QStringLiteral("%1:%2").arg(documentTitle).arg(index) : documentTitle;
}

void CChildFrame::UpdateTitle(const QString& documentTitle, int index, int count) {
  setWindowTitle(FrameTitle(documentTitle, index, count));
}

void CChildFrame::closeEvent(QCloseEvent* event) {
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
void CChildFrame::SetSystemMenuPrompts() {
  QMenu* menu = systemMenu();
  if (menu == nullptr) return;
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) items << action;
  }
  const char* const prompts[] = {Strings::kScRestore,  Strings::kScMove,     Strings::kScSize,
                                 Strings::kScMinimize, Strings::kScMaximize, nullptr,
                                 Strings::kScClose};
  if (static_cast<size_t>(items.size()) != std::size(prompts)) return;
  for (size_t i = 0; i < std::size(prompts); ++i) {
    if (prompts[i] != nullptr) items[static_cast<qsizetype>(i)]->setStatusTip(Strings::Text(prompts[i]));
  }
}
