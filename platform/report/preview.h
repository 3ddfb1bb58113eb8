#pragma once
// The preview window: one page at a time, page buttons, zoom, and a print
// button that goes through the printer dialog of qn::ui. Only the page on
// screen is drawn, when it is shown, so a long report opens at once.
//
//   PreviewWindow w(doc);         // a document laid out before
//   w.show();                     // in a test: non-modal, driven by its buttons
//   QTest::mouseClick(w.nextButton(), Qt::LeftButton);
//   QCOMPARE(w.currentPage(), 1);
//
// Shown with a layout whose run has begun, the window lays out the rest of
// the pages while it is open (in short slices between the clerk's clicks):
// its page count grows until the run is over. Going to a page not laid out
// yet lays out up to it; the last-page key and printing finish the run first.
// A run that fails meanwhile closes the window, and error() holds the failure
// for whoever opened it; closing the window mid-run stops the run.
//
//   layout.start();
//   layout.layOut(PreviewWindow::kFirstPages);
//   PreviewWindow w(layout);      // as 列印報表 shows it
//   w.exec();
//   if (w.error()) std::rethrow_exception(w.error());

#include <QDialog>
#include <QSet>
#include <exception>

#include "platform/report/pages.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolButton;

namespace qn::report {

class PageView;
class Report;

class PreviewWindow : public QDialog {
 public:
  // Pages laid out before the window opens (or all there are): enough to
  // show the first page at once and to page on while the rest follows.
  static constexpr int kFirstPages = 10;

  // The document must outlive the window.
  explicit PreviewWindow(const Document& doc, QWidget* parent = nullptr);
  // A layout whose run has begun (Report::start); it must outlive the window.
  explicit PreviewWindow(Report& layout, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  const Document& document() const { return doc_; }  // the pages shown (while running: and the page in hand)
  int currentPage() const { return page_; }  // 0 for the first page
  int pageCount() const;                     // pages ready to be shown
  bool running() const;                      // the layout's run goes on
  // Lays out the pages still to come; false when the run failed (the window
  // then closes, error() saying why).
  bool finishRun();
  std::exception_ptr error() const { return error_; }
  void showPage(int index);                  // clamped to the pages there are, laid out up to it first
  // Zoom as a factor (1.0 = the paper's true size on the screen).
  double zoom() const { return zoom_; }
  void setZoom(double factor);
  // Prints the whole document after the printer dialog (the run finished
  // first); false when cancelled or when the run failed.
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
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  friend class PageView;
  void build();
  void refresh();
  void refreshControls();
  void continueRun();
  void runGrew();
  void runFailed();
  void pagePainted();
  Report* layout_ = nullptr;
  std::exception_ptr error_;
  QTimer* runTimer_ = nullptr;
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
