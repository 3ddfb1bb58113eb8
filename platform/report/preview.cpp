/*
 * Shows a document page by page in a dialog, also while its pages are still being laid out. A
 * zero-interval timer asks the layout for more pages in short slices between events; the first
 * paint of a page starts it, with a delayed start from showEvent as fallback. Page changes and
 * zoom update the window's state and end in refresh(), and the page widget reads that state
 * straight from the window when it paints. Going to the last page and printing complete the run
 * first. An exception from the layout is kept in error_ and closes the dialog as rejected.
 */
#include "platform/report/preview.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/base/units.h"
#include "platform/report/painter.h"
#include "platform/report/print.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"

namespace qn::report {
namespace {
constexpr int kGap = 12;  // grey border around the paper, in pixels
// How long one slice of laying out may keep the window from the clerk's clicks.
constexpr int kSliceMs = 15;
}

// The page on screen. It draws its page once per zoom, when first painted.
class PageView : public QWidget {
 public:
  explicit PageView(PreviewWindow* w) : QWidget(nullptr), w_(w) {}

  // Pixels per twip: at 96 dpi and zoom 1 this is 96 / 1440, about 0.067, so an inch of paper
  // takes 96 pixels.
  double scale() const { return logicalDpiX() / double(units::kTwipsPerInch) * w_->zoom_; }

  void updateSize() {
    if (w_->pageCount() == 0) return;
    const Page& page = w_->doc_.page(w_->page_);
    // The border is counted on both sides: a page 11906 twips wide at 96 dpi and zoom 1 gives 793
    // + 24 = 817 pixels, the fraction being cut off.
    setFixedSize(static_cast<int>(page.width * scale()) + 2 * kGap, static_cast<int>(page.height * scale()) + 2 * kGap);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (w_->pageCount() == 0) return;
    const int index = w_->page_;
    const double dpr = devicePixelRatioF();
    // Page, scale and screen ratio together are the cache key; plain repaints such as scrolling
    // reuse the image.
    if (cachedPage_ != index || cachedScale_ != scale() || cachedRatio_ != dpr) {
      // Rendered in device pixels and then tagged with the ratio, so drawImage below shows it at
      // its logical size and stays sharp on a high-density screen.
      image_ = renderPage(w_->doc_.page(index), scale() * dpr);
      image_.setDevicePixelRatio(dpr);
      cachedPage_ = index;
      cachedScale_ = scale();
      cachedRatio_ = dpr;
      w_->drawn_.insert(index);
    }
    w_->pagePainted();
    // The shadow goes down before the page, 4 pixels further right and down, so only a strip at
    // two edges remains visible.
    p.fillRect(QRect(kGap + 4, kGap + 4, int(image_.width() / dpr), int(image_.height() / dpr)), QColor(64, 64, 64));
    p.drawImage(QPoint(kGap, kGap), image_);
  }

 private:
  PreviewWindow* w_;
  QImage image_;
  int cachedPage_ = -1;
  double cachedScale_ = 0;
  double cachedRatio_ = 0;
};

PreviewWindow::PreviewWindow(const Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) { build(); }

// The report is not owned and must outlive the window, since even the destructor asks it whether
// it is running.
PreviewWindow::PreviewWindow(Report& layout, QWidget* parent)
    : QDialog(parent), layout_(&layout), doc_(layout.document()) {
  if (layout.running()) {
    // The rest is laid out in slices once the window is up.
    runTimer_ = new QTimer(this);
    // With interval 0 the timer fires whenever the event loop has no other events waiting. It is
    // not started here.
    runTimer_->setInterval(0);
    connect(runTimer_, &QTimer::timeout, this, [this] { continueRun(); });
  }
  build();
}

void PreviewWindow::build() {
  setWindowTitle(doc_.title.isEmpty() ? QStringLiteral("預覽列印") : doc_.title);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

  auto button = [this](const QString& text) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Without focus, a clicked button leaves the keyboard where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  print_ = button(QStringLiteral("列印"));
  first_ = button(QStringLiteral("第一頁"));
  previous_ = button(QStringLiteral("上一頁"));
  next_ = button(QStringLiteral("下一頁"));
  last_ = button(QStringLiteral("最後一頁"));
  close_ = button(QStringLiteral("關閉"));
  pageBox_ = new QSpinBox(this);
  pageBox_->setRange(1, std::max(1, pageCount()));
  countLabel_ = new QLabel(QStringLiteral("/ %1").arg(pageCount()), this);
  zoomBox_ = new QComboBox(this);
  for (int percent : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
  // Entry 2 is 100%. It is chosen before the signal is connected, so setZoom() does not run during
  // construction.
  zoomBox_->setCurrentIndex(2);

  auto* bar = new QHBoxLayout;
  bar->addWidget(print_);
  bar->addSpacing(12);
  bar->addWidget(first_);
  bar->addWidget(previous_);
  bar->addWidget(pageBox_);
  bar->addWidget(countLabel_);
  bar->addWidget(next_);
  bar->addWidget(last_);
  bar->addSpacing(12);
  bar->addWidget(zoomBox_);
  bar->addStretch();
  bar->addWidget(close_);

  view_ = new PageView(this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
  connect(previous_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
  connect(last_, &QToolButton::clicked, this, [this] {
    if (finishRun()) showPage(pageCount() - 1);
  });
  connect(close_, &QToolButton::clicked, this, &QDialog::reject);
  connect(print_, &QToolButton::clicked, this, [this] {
    try {
      print();
    } catch (const std::exception& e) {
      ui::show(ui::failureOf(e), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
    }
  });
  connect(pageBox_, &QSpinBox::valueChanged, this, [this](int v) {
    if (v - 1 != page_) showPage(v - 1);
  });
  connect(zoomBox_, &QComboBox::currentIndexChanged, this,
          [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });

  // Must come before the resize, which takes the view's width as set by updateSize().
  refresh();
  if (QScreen* s = screen()) {
    QRect avail = s->availableGeometry();
    resize(std::min(avail.width() * 9 / 10, view_->width() + 60), avail.height() * 9 / 10);
  }
}

PreviewWindow::~PreviewWindow() {
  if (running()) layout_->stop();
}

int PreviewWindow::pageCount() const { return layout_ ? layout_->readyPages() : doc_.pageCount(); }

bool PreviewWindow::running() const { return layout_ && layout_->running(); }

void PreviewWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The run goes on once the first page is on screen (PageView), or shortly
  // after the window opens should it not be painted.
  if (runTimer_)
    QTimer::singleShot(200, this, [this] {
      // Checked again on firing, because a paint may have started the timer or the run may have
      // ended meanwhile.
      if (running() && !runTimer_->isActive()) runTimer_->start();
    });
}

void PreviewWindow::pagePainted() {
  if (runTimer_ && running() && !runTimer_->isActive()) runTimer_->start();
}

void PreviewWindow::done(int result) {
  // Closed mid-run: the rest is not wanted.
  if (runTimer_) runTimer_->stop();
  // reject() also leads here, so closing by button and a failed run both stop the layout.
  if (running()) layout_->stop();
  QDialog::done(result);
}

void PreviewWindow::continueRun() {
  if (!running()) {
    runTimer_->stop();
    return;
  }
  QElapsedTimer slice;
  slice.start();
  try {
    // At least one page is laid out per slice, and time is checked only between pages: at 4 ms a
    // page, the loop stops after the fourth, at 16 ms.
    while (layout_->layOut(layout_->readyPages() + 1) && slice.elapsed() < kSliceMs) {
    }
  } catch (...) {
    error_ = std::current_exception();
    return runFailed();
  }
  runGrew();
}

bool PreviewWindow::finishRun() {
  // With nothing running, the answer is true unless an earlier run failed.
  if (!running()) return !error_;
  try {
    ui::Hourglass wait;
    layout_->finish();
  } catch (...) {
    error_ = std::current_exception();
    runFailed();
    return false;
  }
  runGrew();
  // Still running: asked from inside the run, which goes on in its own time.
  return !running() && !error_;
}

void PreviewWindow::runGrew() {
  if (!running()) {
    if (runTimer_) runTimer_->stop();
    // The title a layout sets as it runs stands once the run is over.
    setWindowTitle(doc_.title.isEmpty() ? QStringLiteral("預覽列印") : doc_.title);
  }
  // The page on screen has not changed, so only the controls are updated and the view is not
  // repainted.
  refreshControls();
}

void PreviewWindow::runFailed() {
  if (runTimer_) runTimer_->stop();
  reject();
}

void PreviewWindow::showPage(int index) {
  // Page index 5 needs six pages ready, hence index + 1. The run may end short of that; the clamp
  // below then settles on the last page.
  if (running() && index >= pageCount()) {
    try {
      layout_->layOut(index + 1);
    } catch (...) {
      error_ = std::current_exception();
      return runFailed();
    }
    runGrew();
  }
  if (pageCount() == 0) return;
  // Callers may pass an index out of range: Page Up on the first page gives -1, which becomes 0
  // and changes nothing.
  index = std::clamp(index, 0, pageCount() - 1);
  if (index == page_) return;
  page_ = index;
  refresh();
  scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(double factor) {
  if (factor <= 0) return;
  zoom_ = factor;
  int i = zoomBox_->findData(factor);
  // This signals back into setZoom() with the same factor; the index then matches, so the
  // recursion ends there. A factor not in the list leaves the box as it is.
  if (i >= 0 && i != zoomBox_->currentIndex()) zoomBox_->setCurrentIndex(i);
  refresh();
}

bool PreviewWindow::print() {
  // A failed run has already closed the dialog by the time this returns false.
  if (!finishRun()) return false;
  return printDocument(doc_, true);
}

void PreviewWindow::refreshControls() {
  const bool any = pageCount() > 0;
  // While the run goes on there is always a page after the last one ready.
  const bool more = running() || page_ < pageCount() - 1;
  first_->setEnabled(any && page_ > 0);
  previous_->setEnabled(any && page_ > 0);
  next_->setEnabled(any && more);
  last_->setEnabled(any && more);
  // Enabled even mid-run, as print() completes the run first.
  print_->setEnabled(any);
  {
    // Changing the range or value would otherwise emit valueChanged and call showPage() from
    // within a refresh.
    QSignalBlocker block(pageBox_);
    pageBox_->setRange(1, std::max(1, pageCount()));
    pageBox_->setValue(page_ + 1);
  }
  countLabel_->setText(QStringLiteral("/ %1").arg(pageCount()));
}

void PreviewWindow::refresh() {
  refreshControls();
  view_->updateSize();
}

void PreviewWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown: showPage(page_ + 1); return;
    case Qt::Key_PageUp: showPage(page_ - 1); return;
    case Qt::Key_Home:
      // Home and End without Ctrl fall through to QDialog.
      if (e->modifiers() & Qt::ControlModifier) return showPage(0);
      break;
    case Qt::Key_End:
      if (e->modifiers() & Qt::ControlModifier) {
        if (finishRun()) showPage(pageCount() - 1);
        return;
      }
      break;
    default: break;
  }
  QDialog::keyPressEvent(e);
}
}
