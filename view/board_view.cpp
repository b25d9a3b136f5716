#include "view/board_view.h"

#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "app/nardu_doc.h"
#include "app/strings.h"
#include "rules/game.h"
#include "view/board_renderer.h"

namespace {

// The wait cursor while the search runs.
void ShowBusy(bool busy) {
  if (busy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace

CNARDUView::CNARDUView(CNARDUDoc* document, QWidget* parent) : QWidget(parent), m_document(document) {
  theBoardRenderer.Initialize();
  SetBusyIndicator(&ShowBusy);
  if (m_document != nullptr) {
    m_document->AddView(this);
    connect(m_document, &CNARDUDoc::gameChanged, this, [this] { emit undoEnabledChanged(CanUndo()); });
  }
}

CNARDUView::~CNARDUView() {
  if (m_document != nullptr) m_document->RemoveView(this);
}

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
  if (m_document == nullptr) return;
  const CGame& game = m_document->m_game;
  theBoardRenderer.Draw(dc, game.m_piece, game.m_color, m_selectedSquare);
}

void CNARDUView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    OnLButtonDown(event->position().toPoint());
  else
    QWidget::mousePressEvent(event);
}

void CNARDUView::OnLButtonDown(QPoint point) {
  if (m_document == nullptr || !theBoardRenderer.IsOnBoard(point)) return;
  CGame& game = m_document->m_game;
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
  if (!game.CanPlayMove(m_selectedSquare, square)) return;

  const int16_t from = m_selectedSquare;
  const bool kingTaken = game.PlayMove(from, square) != 0;
  m_selectedSquare = -1;
  if (FinishMove(from, square, kingTaken)) {
    ShowEndOfGame(tr("Congturation! Human Won"), tr("Human Victory"));
    return;
  }
  game.m_state = GAME_COMPUTER_TURN;
  PostComputerMove();
}

void CNARDUView::PostComputerMove() {
  QMetaObject::invokeMethod(this, "OnComputerMove", Qt::QueuedConnection);
}

void CNARDUView::OnComputerMove() {
  if (m_document == nullptr) return;
  CGame& game = m_document->m_game;
  if (game.m_state == GAME_OVER) return;
  if (isVisible() && !m_paintedOnce) {
    m_computerMoveAfterPaint = true;
    return;
  }

  game.Think();
  const int16_t from = game.m_bestMove.from;
  const int16_t to = game.m_bestMove.to;
  if (from == -1 && !game.HasLegalMove()) {
    // The computer has no legal move (only a game read from a file can come to that without the human's
    // last move having ended it): it has lost.
    game.m_state = GAME_OVER;
    m_document->NotifyGameChanged();
    ShowEndOfGame(tr("Congturation! Human Won"), tr("Human Victory"));
    return;
  }
  const bool kingTaken = game.PlayMove(from, to) != 0;
  if (FinishMove(from, to, kingTaken)) {
    ShowEndOfGame(tr("Computer Won"), tr("Computer is Victorious"));
    return;
  }
  game.m_state = GAME_HUMAN_TURN;
}

bool CNARDUView::FinishMove(int16_t from, int16_t to, bool kingTaken) {
  CGame& game = m_document->m_game;
  m_document->SetModifiedFlag(true);
  RepaintSquareInAllViews(from);
  RepaintSquareInAllViews(to);
  game.SwapSides();
  const bool ended = !game.HasLegalMove() || kingTaken;
  if (ended) game.m_state = GAME_OVER;
  m_document->NotifyGameChanged();
  return ended;
}

// Shown after the state is GAME_OVER, so clicks while it is open and afterwards are ignored.
void CNARDUView::ShowEndOfGame(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
  box.exec();
}

void CNARDUView::OnEditUndo() {
  if (m_document == nullptr) return;
  int16_t from = -1;
  int16_t to = -1;
  if (!m_document->m_game.TakeBack(from, to)) return;
  RepaintSquareInAllViews(from);
  RepaintSquareInAllViews(to);
  m_document->NotifyGameChanged();
}

bool CNARDUView::CanUndo() const {
  return m_document != nullptr && m_document->m_game.GetMoveCount() != 0;
}

void CNARDUView::OnUpdateEditUndo(QAction* action) const {
  if (action != nullptr) action->setEnabled(CanUndo());
}

void CNARDUView::RepaintSquare(int16_t square) {
  const QRect cell = theBoardRenderer.GetSquareRect(square);
  if (!cell.isEmpty()) repaint(cell);
}

void CNARDUView::RepaintSquareInAllViews(int16_t square) {
  if (square < 0 || square >= kSquareCount) return;
  RepaintSquare(square);
  if (m_document != nullptr) m_document->UpdateAllViews(this, square);
}

void CNARDUView::OnUpdate(QWidget* /*sender*/, int hint) {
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
  // The preview's own tool bar ends with a Close button.
  if (auto* bar = preview.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* close = bar->addAction(tr("Close"));
    close->setStatusTip(Strings::PromptOf(Strings::kPreviewClose));
    close->setToolTip(Strings::TipOf(Strings::kPreviewClose));
    connect(close, &QAction::triggered, &preview, &QDialog::reject);
  }
  preview.exec();
}
