#include "view/board_view.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "rules/game.h"
#include "view/board_renderer.h"

CNARDUView::CNARDUView(CNARDUDoc* document, QWidget* parent) : CView(document, parent) {
  theBoardRenderer.Initialize();
  if (document != nullptr) {
    connect(document, &CNARDUDoc::gameChanged, this, [this] { emit undoEnabledChanged(CanUndo()); });
  }
}

CNARDUView::~CNARDUView() = default;

QSize CNARDUView::sizeHint() const {
  return QSize(CBoardRenderer::kBoardLeft * 2 + 9 * CBoardRenderer::kCellWidth,
               CBoardRenderer::kBoardTop * 2 + 10 * CBoardRenderer::kCellHeight);
}

void CNARDUView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  OnDraw(painter);
  m_paintedOnce = true;
  if (m_computerMoveAfterPaint) {
    m_computerMoveAfterPaint = false;
    PostComputerMove();
  }
}

void CNARDUView::OnDraw(QPainter& dc) {
  if (GetDocument() == nullptr) return;
  const CGame& game = GetDocument()->m_game;
  theBoardRenderer.Draw(dc, game.m_piece, game.m_color, m_selectedSquare);
}

void CNARDUView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    OnLButtonDown(event->position().toPoint());
  else
    QWidget::mousePressEvent(event);
}

void CNARDUView::OnLButtonDown(QPoint point) {
  if (GetDocument() == nullptr || !theBoardRenderer.IsOnBoard(point)) return;
  CGame& game = GetDocument()->m_game;
  if (game.m_state != GAME_HUMAN_TURN) return;
  const int16_t square = theBoardRenderer.PointToSquare(point);

  if (game.m_color[square] == game.m_side) {
    // The selection changes before the repaint, which draws the frame from it.
    if (m_selectedSquare != -1) {
      const int16_t old = m_selectedSquare;
      m_selectedSquare = -1;
      RepaintSquare(old);
    }
    m_selectedSquare = square;
    RepaintSquare(square);
    return;
  }
  if (m_selectedSquare == -1) return;

  const TurnReport turn = game.PlayHumanTurn(m_selectedSquare, square);
  if (turn.result == TURN_ILLEGAL) return;
  m_selectedSquare = -1;
  ShowTurn(turn);
  if (turn.outcome == OUTCOME_NONE) PostComputerMove();
}

void CNARDUView::PostComputerMove() {
  PostCommand(ID_COMPUTER_MOVE);
}

bool CNARDUView::OnCommand(int id) {
  if (id != ID_COMPUTER_MOVE) return CView::OnCommand(id);
  OnComputerMove();
  return true;
}

void CNARDUView::OnComputerMove() {
  if (GetDocument() == nullptr) return;
  CGame& game = GetDocument()->m_game;
  if (game.m_state == GAME_OVER) return;
  if (isVisible() && !m_paintedOnce) {
    m_computerMoveAfterPaint = true;
    return;
  }

  // The wait cursor while the computer searches.
  SearchLimits limits;
  limits.showBusy = [](bool busy) {
    if (busy)
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QGuiApplication::restoreOverrideCursor();
  };
  ShowTurn(game.PlayComputerTurn(&limits));
}

// After a turn of the real game: the document is modified when the game changed, the move's two cells
// are repainted in every view, the views hear of the change, and a game that the turn ended is
// announced.
void CNARDUView::ShowTurn(const TurnReport& turn) {
  if (turn.modified) GetDocument()->SetModifiedFlag(true);
  if (turn.move.from != -1) {
    RepaintSquareInAllViews(turn.move.from);
    RepaintSquareInAllViews(turn.move.to);
  }
  GetDocument()->NotifyGameChanged();
  ShowOutcome(turn.outcome);
}

// Shown after the state is GAME_OVER, so clicks while it is open and afterwards are ignored.
void CNARDUView::ShowOutcome(GameOutcome outcome) {
  QString text;
  QString caption;
  switch (outcome) {
    case OUTCOME_NONE:
      return;
    case OUTCOME_HUMAN_WON:
      text = tr("Congturation! Human Won");
      caption = tr("Human Victory");
      break;
    case OUTCOME_COMPUTER_WON:
      text = tr("Computer Won");
      caption = tr("Computer is Victorious");
      break;
    case OUTCOME_DRAWN:
      text = tr("The game is drawn: it has reached %1 moves.").arg(kMaxGameMoves);
      caption = tr("Draw");
      break;
  }
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
  box.exec();
}
void CNARDUView::OnEditUndo() {
  if (GetDocument() == nullptr) return;
  int16_t from = -1;
  int16_t to = -1;
  if (!GetDocument()->m_game.TakeBack(from, to)) return;
  RepaintSquareInAllViews(from);
  RepaintSquareInAllViews(to);
  GetDocument()->NotifyGameChanged();
}

bool CNARDUView::CanUndo() const {
  return GetDocument() != nullptr && GetDocument()->m_game.GetMoveCount() != 0;
}

void CNARDUView::RepaintSquare(int16_t square) {
  const QRect cell = theBoardRenderer.GetSquareRect(square);
  if (!cell.isEmpty()) repaint(cell);
}

void CNARDUView::RepaintSquareInAllViews(int16_t square) {
  if (square < 0 || square >= kSquareCount) return;
  RepaintSquare(square);
  if (GetDocument() != nullptr) GetDocument()->UpdateAllViews(this, square);
}

void CNARDUView::OnUpdate(CView* /*sender*/, int hint) {
  if (hint == CDocument::kHintAll)
    repaint();
  else
    RepaintSquare(static_cast<int16_t>(hint));
}

bool CNARDUView::OnPreparePrinting(QPrinter& printer) {
  QPrintDialog dialog(&printer, this);
  return dialog.exec() == QDialog::Accepted;
}

void CNARDUView::PrintBoard(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  OnDraw(painter);
  painter.end();
}

void CNARDUView::OnFilePrint(QPrinter& printer) {
  if (OnPreparePrinting(printer)) PrintBoard(printer);
}

void CNARDUView::OnFilePrintPreview(QPrinter& printer) {
  QPrintPreviewDialog preview(&printer, this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { PrintBoard(*target); });
  // A Close button at the start of the preview's own tool bar, where a narrow window does not fold it
  // away. QPrintPreviewDialog offers no access to that tool bar: this finds the dialog's internal one
  // and, should a Qt version build the dialog without it, leaves the preview without the button.
  if (auto* bar = preview.findChild<QToolBar*>()) {
    auto* close = new QAction(tr("Close"), bar);
    QAction* first = bar->actions().value(0);
    bar->insertAction(first, close);
    bar->insertSeparator(first);
    const QString promptAndTip = tr("Close print preview mode\nCancel Preview");
    close->setStatusTip(promptAndTip.section(QLatin1Char('\n'), 0, 0));
    close->setToolTip(promptAndTip.section(QLatin1Char('\n'), 1));
    connect(close, &QAction::triggered, &preview, &QDialog::reject);
  }
  preview.exec();
}
