// The document framework's child window inside the main window: one view on one document, titled by its
// document ("NARDU1", or "NARDU1:2" for the document's second window), asking the document template
// before it closes the document's last window.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

class CDocument;
class CMultiDocTemplate;
class CView;

class CMDIChildWnd : public QMdiSubWindow {
  Q_OBJECT

 public:
  // Takes the view as its widget; the frame deletes itself when closed.
  CMDIChildWnd(CMultiDocTemplate* docTemplate, CDocument* document, CView* view, QWidget* parent = nullptr);
  ~CMDIChildWnd() override;

  CDocument* GetDocument() const;
  CView* GetView() const;

  // Shows the window in the given state and makes it the active one, its view focused.
  virtual void ActivateFrame(Qt::WindowState state = Qt::WindowNoState);

  // The title for window `index` (1-based) of `count` windows on the document.
  void UpdateTitle(const QString& documentTitle, int index, int count);

  static QString FrameTitle(const QString& documentTitle, int index, int count);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetSystemMenuPrompts();

  QPointer<CMultiDocTemplate> m_template;
  QPointer<CDocument> m_document;
  QPointer<CView> m_view;
};
