// The document framework's view: a window that shows one document, hears of the changes made through
// the document's other views, and takes commands posted to it.
#pragma once

#include <QPointer>
#include <QWidget>

class CDocument;

class CView : public QWidget {
  Q_OBJECT

 public:
  // The view adds itself to the document's views, and removes itself when it is destroyed.
  explicit CView(CDocument* document, QWidget* parent = nullptr);
  ~CView() override;

  CDocument* GetDocument() const;

  // The document changed through another view (sender); hint says what, in the document's terms. The
  // plain view repaints itself.
  virtual void OnUpdate(CView* sender, int hint);

  // Queues command `id` for this view: OnCommand gets it once the current handler has returned and the
  // event queue reaches it. A view destroyed before that never gets it.
  void PostCommand(int id);

 protected:
  // A command posted to this view; false when the view has no handler for it.
  virtual bool OnCommand(int id);

 private:
  QPointer<CDocument> m_document;
};
