#include "view/game_pane.h"

#include <QScrollArea>
#include <QScrollBar>

#include "view/board_view.h"
#include "view/game_text.h"
#include "view/move_list.h"

namespace {

bool s_moveListShown = true;

}  // namespace

CGamePane::CGamePane(CNARDUView* view, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent),
      m_view(view),
      m_boardArea(new QScrollArea(this)),
      m_moveList(new CMoveListView(this)) {
  setObjectName(QStringLiteral("gamePane"));
  setChildrenCollapsible(false);
  // Without a frame, the board stands where it would stand alone in the window.
  m_boardArea->setFrameShape(QFrame::NoFrame);
  m_boardArea->setWidgetResizable(true);
  m_boardArea->setWidget(view);
  m_boardArea->setFocusProxy(view);
  addWidget(m_boardArea);
  addWidget(m_moveList);
  setStretchFactor(0, 1);
  setStretchFactor(1, 0);

  connect(m_moveList, &CMoveListView::shownCountRequested, view, &CNARDUView::ShowMoveCount);
  connect(view, &CNARDUView::shownMoveChanged, this, [this](int count) {
    UpdateMoves();
    m_moveList->SetShownCount(count);
  });
  view->SetMoveLinesForPrinting([this] { return m_moveList->PairLines(); });
  ApplySettings();
}

CGamePane::~CGamePane() = default;

bool CGamePane::MoveListShown() {
  return s_moveListShown;
}

void CGamePane::SetMoveListShown(bool shown) {
  s_moveListShown = shown;
}

void CGamePane::ApplySettings() {
  m_moveList->setVisible(s_moveListShown);
  UpdateMoves();
  m_moveList->SetShownCount(m_view->ShownMoveCount());
  m_view->update();
}

void CGamePane::UpdateMoves() {
  if (m_view->GetDocument() == nullptr) return;
  const CGame& game = m_view->GetDocument()->m_game;
  const CShownPosition start = CNARDUView::PositionAfter(game, 0);
  m_moveList->SetMoves(MoveTextsOf(game, CurrentNotation()), start.side, FirstMoveNumberOf(game));
}

QSize CGamePane::sizeHint() const {
  QSize board = m_view->sizeHint();
  if (!m_moveList->isVisible() && !s_moveListShown) return board;
  return QSize(board.width() + handleWidth() + m_moveList->sizeHint().width(), board.height());
}
