// A game window inside the main window: the board view of one game beside its move list, with the game's
// icon, always shown maximised when the framework activates it.
#pragma once

#include "framework/mdi_child_frame.h"

class CGamePane;

class CChildFrame : public CMDIChildWnd {
  Q_OBJECT

 public:
  CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, CView* view, QWidget* parent = nullptr);
  ~CChildFrame() override;

  // Maximised, whatever show state was asked for.
  void ActivateFrame(Qt::WindowState state = Qt::WindowNoState) override;

  // The board with the move list; null for a window without a board view.
  CGamePane* Pane() const { return m_pane; }

 private:
  CGamePane* m_pane = nullptr;
};
