#include "view/board_view.h"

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
    connect(document, &CNARDUDoc::gameChanged, this, [this] {
      SetHint(kNoMove);
      emit undoEnabledChanged(CanUndo());
    });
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
  if (!m_flipped) {
    theBoardRenderer.Draw(dc, game.m_piece, game.m_color, m_selectedSquare);
  } else {
    uint8_t piece[kSquareCount];
    uint8_t color[kSquareCount];
    for (int16_t square = 0; square < kSquareCount; ++square) {
      piece[DisplaySquare(square)] = game.m_piece[square];
      color[DisplaySquare(square)] = game.m_color[square];
    }
    theBoardRenderer.Draw(dc, piece, color, m_selectedSquare == -1 ? -1 : DisplaySquare(m_selectedSquare));
  }
  DrawHint(dc);
}

int16_t CNARDUView::DisplaySquare(int16_t square) const {
  return m_flipped && square >= 0 && square < kSquareCount ? static_cast<int16_t>(kSquareCount - 1 - square)
                                                           : square;
}

void CNARDUView::SetFlipped(bool flipped) {
  if (flipped == m_flipped) return;
  m_flipped = flipped;
  update();
}

void CNARDUView::SetHint(Move move) {
  if (move == m_hint) return;
  m_hint = move;
  update();
}

// A thick arrow between the centres of the two cells, over the pieces.
void CNARDUView::DrawHint(QPainter& dc) {
  if (m_hint.from < 0 || m_hint.from >= kSquareCount || m_hint.to < 0 || m_hint.to >= kSquareCount) return;
  const QPointF from = QRectF(theBoardRenderer.GetSquareRect(DisplaySquare(m_hint.from))).center();
  const QPointF to = QRectF(theBoardRenderer.GetSquareRect(DisplaySquare(m_hint.to))).center();
  const QLineF line(from, to);
  if (line.length() < 1) return;
  dc.save();
  dc.setRenderHint(QPainter::Antialiasing);
  const QColor colour(0, 160, 0, 190);
  dc.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
  const QLineF shaft(from, line.pointAt(1 - 10 / line.length()));
  dc.drawLine(shaft);
  QLineF wing(to, from);
  wing.setLength(14);
  QPolygonF head;
  head << to;
  wing.setAngle(line.angle() + 180 + 25);
  head << wing.p2();
  wing.setAngle(line.angle() + 180 - 25);
  head << wing.p2();
  dc.setPen(Qt::NoPen);
  dc.setBrush(colour);
  dc.drawPolygon(head);
  dc.restore();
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
  const int16_t square = DisplaySquare(theBoardRenderer.PointToSquare(point));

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

  const int16_t from = m_selectedSquare;
  const TurnResult result = game.PlayTurn(from, square, GAME_COMPUTER_TURN);
  if (result == TURN_ILLEGAL) return;
  m_selectedSquare = -1;
  ShowPlayedMove(from, square);
  if (result == TURN_KING_TAKEN || result == TURN_NO_REPLY) {
    ShowEndOfGame(tr("Congturation! Human Won"), tr("Human Victory"));
  } else if (result == TURN_DRAWN) {
    ShowDraw();
  } else if (result == TURN_PLAYED) {
    PostComputerMove();
  }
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
  if (m_computerElsewhere) {
    if (!m_waitingForComputer) {
      SetWaiting(true);
      emit computerMoveRequested();
    }
    return;
  }

  game.Think();
  FinishComputerMove(game.m_bestMove.from, game.m_bestMove.to);
}

void CNARDUView::SetWaiting(bool waiting) {
  m_waitingForComputer = waiting;
  // The busy mark of this game window; the rest of the program stays usable.
  if (waiting)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
  emit undoEnabledChanged(CanUndo());
}

bool CNARDUView::PlayComputerMove(Move move) {
  if (GetDocument() == nullptr || !m_waitingForComputer) return false;
  CGame& game = GetDocument()->m_game;
  if (game.m_state == GAME_OVER) {
    SetWaiting(false);
    return false;
  }
  // An engine keeps its own repetition rules: its move needs only to be legal on the board.
  if (move.from != -1 && !game.CanPlayMove(move.from, move.to, false)) return false;
  SetWaiting(false);
  FinishComputerMove(move.from, move.to, false);
  return true;
}

void CNARDUView::AbandonComputerMove() {
  if (m_waitingForComputer) SetWaiting(false);
}

void CNARDUView::FinishComputerMove(int16_t from, int16_t to, bool repetitionRule) {
  CGame& game = GetDocument()->m_game;
  if (from == -1) {
    EndWithoutComputerMove();
    return;
  }
  const TurnResult result = game.PlayTurn(from, to, GAME_HUMAN_TURN, repetitionRule);
  ShowPlayedMove(from, to);
  if (result == TURN_KING_TAKEN || result == TURN_NO_REPLY) {
    ShowEndOfGame(tr("Computer Won"), tr("Computer is Victorious"));
  } else if (result == TURN_DRAWN) {
    ShowDraw();
  }
}

// The search left no move; only a game read from a file can come to that without the last move having
// ended it. A game at its longest length is drawn when the computer still has a move on the board, as the
// move that reached it would have drawn it. When the computer has no legal move it has lost; otherwise
// playing no move ends the game as the computer's, as PlayMove reports for no move.
void CNARDUView::EndWithoutComputerMove() {
  CGame& game = GetDocument()->m_game;
  if (game.IsDrawnByLength()) {
    game.m_state = GAME_OVER;
    GetDocument()->NotifyGameChanged();
    ShowDraw();
    return;
  }
  if (!game.HasLegalMove()) {
    game.m_state = GAME_OVER;
    GetDocument()->NotifyGameChanged();
    ShowEndOfGame(tr("Congturation! Human Won"), tr("Human Victory"));
    return;
  }
  game.SwapSides();
  game.m_state = GAME_OVER;
  GetDocument()->SetModifiedFlag(true);
  GetDocument()->NotifyGameChanged();
  ShowEndOfGame(tr("Computer Won"), tr("Computer is Victorious"));
}

// After a move has been played on the real game: the document is modified, the two cells are repainted
// in every view, and the views hear of the change.
void CNARDUView::ShowPlayedMove(int16_t from, int16_t to) {
  GetDocument()->SetModifiedFlag(true);
  RepaintSquareInAllViews(from);
  RepaintSquareInAllViews(to);
  GetDocument()->NotifyGameChanged();
}

// Shown after the state is GAME_OVER, so clicks while it is open and afterwards are ignored.
void CNARDUView::ShowEndOfGame(const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
  box.exec();
}

void CNARDUView::ShowDraw() {
  ShowEndOfGame(tr("The game is drawn: it has reached %1 moves.").arg(kMaxGameMoves), tr("Draw"));
}

void CNARDUView::OnEditUndo() {
  if (GetDocument() == nullptr || m_waitingForComputer) return;
  int16_t from = -1;
  int16_t to = -1;
  if (!GetDocument()->m_game.TakeBack(from, to)) return;
  RepaintSquareInAllViews(from);
  RepaintSquareInAllViews(to);
  GetDocument()->NotifyGameChanged();
}

// Not while an engine chooses the computer's move: the game must not change under it.
bool CNARDUView::CanUndo() const {
  return GetDocument() != nullptr && GetDocument()->m_game.GetMoveCount() != 0 && !m_waitingForComputer;
}

void CNARDUView::RepaintSquare(int16_t square) {
  const QRect cell = theBoardRenderer.GetSquareRect(DisplaySquare(square));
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
