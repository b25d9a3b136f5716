#include "app/child_frame.h"

#include <QIcon>

#include "app/analysis_pane.h"
#include "app/game_opponent.h"
#include "app/shell_registration.h"
#include "framework/view.h"
#include "view/board_view.h"
#include "view/game_pane.h"

CChildFrame::CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, CView* view,
                         CUserPrompts* prompts, QWidget* parent)
    : CMDIChildWnd(docTemplate, document, view, parent), m_prompts(prompts) {
  setWindowIcon(DocumentIcon());
  if (view != nullptr && view->whatsThis().isEmpty()) {
    view->setWhatsThis(
        tr("The board of this game. Click one of your pieces, then the point it should go to."));
  }
  if (auto* board = qobject_cast<CNARDUView*>(view)) {
    // The board and, to its right, the move list.
    m_pane = new CGamePane(board);
    setWidget(m_pane);
    m_analysis = new CAnalysisPane(board);
    m_pane->AddBelowMoveList(m_analysis);
    m_analysis->ApplySettings();
    // Restored from maximised, the window shows the board at its natural size beside the move list.
    resize(sizeHint());
    if (board->GetDocument() != nullptr) m_opponent = new CGameOpponent(board, prompts, this);
  }
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::ActivateFrame(Qt::WindowState /*state*/) {
  CMDIChildWnd::ActivateFrame(Qt::WindowMaximized);
}
