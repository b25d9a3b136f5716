// The window that shows one game: draws the board, turns clicks into the human's moves, runs the
// computer's reply, takes moves back and prints the board.
#pragma once

#include <QWidget>
#include <cstdint>

#include "document/nardu_doc.h"
#include "framework/view.h"

class QPainter;
class QPrinter;

class CNARDUView : public CView {
  Q_OBJECT

 public:
  // The view adds itself to the document's views.
  explicit CNARDUView(CNARDUDoc* document, QWidget* parent = nullptr);
  ~CNARDUView() override;

  CNARDUDoc* GetDocument() const { return static_cast<CNARDUDoc*>(CView::GetDocument()); }
  int16_t SelectedSquare() const { return m_selectedSquare; }

  // The board as the game holds it, with this view's selection.
  void OnDraw(QPainter& dc);
  void OnLButtonDown(QPoint point);
  // Whether Undo can run: at least one move has been played.
  bool CanUndo() const;
  // Paints one cell of this view at once.
  void RepaintSquare(int16_t square);

  // The standard print dialog; false when it was cancelled.
  bool OnPreparePrinting(QPrinter& printer);
  // Prints one page with the board at its screen pixel size (the printer is at screen resolution).
  void PrintBoard(QPrinter& printer);
  // Print and Print Preview on the given printer, which keeps its settings from one use to the next.
  void OnFilePrint(QPrinter& printer);
  void OnFilePrintPreview(QPrinter& printer);

  // Another view of the document changed the game: hint is a square to repaint, or kHintAll.
  void OnUpdate(CView* sender, int hint) override;

  QSize sizeHint() const override;

  // The computer's move (ID_COMPUTER_MOVE); posted, so that the human's move is painted first.
  void OnComputerMove();
  void OnEditUndo();

 signals:
  // Follows CanUndo after every change of the game, in whichever view it was made.
  void undoEnabledChanged(bool enabled);

 protected:
  bool OnCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Repaints the square here and in the document's other views.
  void RepaintSquareInAllViews(int16_t square);
  void ShowTurn(const TurnReport& turn);
  // The message that announces how a game ended; nothing while it goes on.
  void ShowOutcome(GameOutcome outcome);
  void PostComputerMove();

  int16_t m_selectedSquare = -1;
  // A computer's move that arrived before the window had shown the game (a game read from a file) waits
  // for the first paint, so that the position is on screen while the computer thinks.
  bool m_paintedOnce = false;
  bool m_computerMoveAfterPaint = false;
};
