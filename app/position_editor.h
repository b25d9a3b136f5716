// The board editor: pieces put from a palette and removed, the board cleared or set to the start, the side
// to move chosen, a FEN pasted; Play starts a game from the position against the computer. A position
// the rules cannot play is refused with its reason and the dialog stays open.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "rules/game.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

// The board of the editor: the position drawn by the board renderer, a click puts the palette's piece
// (or removes what stands there).
class CPositionBoard : public QWidget {
  Q_OBJECT

 public:
  explicit CPositionBoard(QWidget* parent = nullptr);

  // The piece a click puts: PAWN .. KING with its colour, or EMPTY to remove.
  void SetBrush(int piece, int color);
  void SetPoint(int square, int piece, int color);
  void Clear();
  const uint8_t* Pieces() const { return m_piece; }
  const uint8_t* Colors() const { return m_color; }

  QSize sizeHint() const override;

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  uint8_t m_piece[kSquareCount];
  uint8_t m_color[kSquareCount];
  int m_brushPiece = EMPTY;
  int m_brushColor = EMPTY;
};

class CPositionEditor : public QDialog {
  Q_OBJECT

 public:
  // Starts from the FEN (the start position when empty or not playable).
  explicit CPositionEditor(const QString& fen = QString(), QWidget* parent = nullptr);

  CPositionBoard* Board() const { return m_board; }
  // The position as a FEN, the side to move included.
  QString Fen() const;
  // Sets the board and the side to move from a FEN; false, with the reason shown, when it is no FEN.
  bool SetFen(const QString& fen);
  void SetSideToMove(int color);
  // The FEN chosen with Play; empty before.
  QString ChosenFen() const { return m_chosenFen; }
  // The reason the last Play was refused; empty when none was.
  QString Refusal() const { return m_refusal; }

  // Play: the position is checked, then accepted or refused with its reason.
  void OnPlay();

 private:
  void ShowRefusal(const QString& text);

  CPositionBoard* m_board;
  QRadioButton* m_redToMove;
  QRadioButton* m_blackToMove;
  QLineEdit* m_fenEdit;
  QLabel* m_message;
  QString m_chosenFen;
  QString m_refusal;
};
