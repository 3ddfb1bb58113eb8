#pragma once
// The preview window: one page at a time, page buttons, zoom, and a print
// button that goes through the printer dialog of qn::ui. Only the page on
// screen is drawn, when it is shown, so a long report opens at once.
//
//   PreviewWindow w(layout.document());
//   w.exec();                     // modal, as 列印報表 shows it
//
//   PreviewWindow w(doc);         // in a test: non-modal, driven by its buttons
//   w.show();
//   QTest::mouseClick(w.nextButton(), Qt::LeftButton);
//   QCOMPARE(w.currentPage(), 1);

#include <QDialog>
#include <QSet>

#include "platform/report/pages.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace qn::report {

class PageView;

class PreviewWindow : public QDialog {
 public:
  // The document must outlive the window.
  explicit PreviewWindow(const Document& doc, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  const Document& document() const { return doc_; }  // the pages shown
  int currentPage() const { return page_; }  // 0 for the first page
  int pageCount() const;
  void showPage(int index);                  // clamped to the pages there are
  // Zoom as a factor (1.0 = the paper's true size on the screen).
  double zoom() const { return zoom_; }
  void setZoom(double factor);
  // Prints the document after the printer dialog; false when cancelled.
  bool print();

  // Pages drawn so far (by index): the window draws only what it shows.
  const QSet<int>& drawnPages() const { return drawn_; }

  QToolButton* firstButton() const { return first_; }
  QToolButton* previousButton() const { return previous_; }
  QToolButton* nextButton() const { return next_; }
  QToolButton* lastButton() const { return last_; }
  QToolButton* printButton() const { return print_; }
  QToolButton* closeButton() const { return close_; }
  QSpinBox* pageBox() const { return pageBox_; }
  QComboBox* zoomBox() const { return zoomBox_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  friend class PageView;
  void refresh();
  const Document& doc_;
  int page_ = 0;
  double zoom_ = 1.0;
  QSet<int> drawn_;
  PageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QToolButton *first_, *previous_, *next_, *last_, *print_, *close_;
  QSpinBox* pageBox_;
  QLabel* countLabel_;
  QComboBox* zoomBox_;
};
}
