// A game window inside the main window: one view on one document, shown maximised whenever the
// framework activates it, and titled by its document ("NARDU1", or "NARDU1:2" for its second window).
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

#include "app/document.h"

class CMultiDocTemplate;

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Takes the view as its widget; the frame deletes itself when closed.
  CChildFrame(CMultiDocTemplate* docTemplate, CDocument* document, QWidget* view, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CDocument* GetDocument() const { return m_document; }
  QWidget* GetView() const { return m_view; }

  // Shows the window maximised, whatever show state was asked for.
  void ActivateFrame();

  // The title for window `index` (1-based) of `count` windows on the document.
  void UpdateTitle(const QString& documentTitle, int index, int count);

  static QString FrameTitle(const QString& documentTitle, int index, int count);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetSystemMenuPrompts();

  QPointer<CMultiDocTemplate> m_template;
  QPointer<CDocument> m_document;
  QPointer<QWidget> m_view;
};
