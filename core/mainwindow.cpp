#include "core/mainwindow.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

#include "core/about.h"
#include "core/globals.h"
#include "core/launch.h"
#include "core/pictures.h"
#include "core/registry.h"
#include "core/sysuser.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

using qn::core::twips;

// ---- 圖示 ------------------------------------------------------------------------

圖示::圖示(const QString& name, const QPixmap& picture, QWidget* parent, const QPixmap& greyed)
    : QWidget(parent), m圖(picture), m灰圖(greyed) {
  setObjectName(name);
  setMouseTracking(true);
}

void 圖示::setBorderStyle(int style) {
  if (style == m框線) return;
  m框線 = style;
  update();
}

void 圖示::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), !isEnabled() && !m灰圖.isNull() ? m灰圖 : m圖);
  if (m框線 == 1) {
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void 圖示::mouseMoveEvent(QMouseEvent* e) {
  if (onMove) onMove();
  e->accept();
}

void 圖示::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

// ---- 功能面板 --------------------------------------------------------------------

功能面板::功能面板(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setMouseTracking(true);
}

void 功能面板::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(214, 240, 200));
}

void 功能面板::mouseMoveEvent(QMouseEvent*) {
  if (onMove) onMove();
}

void 狀態欄格::mouseDoubleClickEvent(QMouseEvent*) {
  if (onDoubleClick) onDoubleClick(m序);
}

// ---- frm主畫面 -------------------------------------------------------------------

std::function<void()> frm主畫面::結束程式 = [] { QCoreApplication::exit(0); };

namespace {
struct Section {
  const char* button;
  const char* label;
  const char* panel;
  qn::core::Pictogram icon;
  int left, top;
};
const Section kSections[] = {
    {"cmd訂單作業", "訂單作業", "Pic訂單作業", qn::core::Pictogram::Orders, 697, 600},
    {"cmd報價作業", "生產管理", "Pic報價作業", qn::core::Pictogram::Production, 697, 3000},
    {"cmd基本資料", "基本資料", "Pic基本資料", qn::core::Pictogram::Masters, 697, 5400},
    {"cmd帳務管理", "應收帳款", "Pic帳務管理", qn::core::Pictogram::Receivables, 9997, 600},
    {"cmd系統維護", "應付帳款", "Pic系統維護", qn::core::Pictogram::Payables, 9997, 3000},
    {"cmd其它作業", "其它作業", "Pic其它作業", qn::core::Pictogram::Others, 9997, 5400},
};
const QRect kPanelPlace(2580, 240, 6735, 7095);  // twips
const QSize kImageSize(3300, 600);
constexpr int kImageLeft = 1800, kFirstSlotTop = 360, kSlotStep = 840, kExitTop = 6240;

QRect inPixels(const QRect& t) { return QRect(twips(t.x()), twips(t.y()), twips(t.width()), twips(t.height())); }
QSize inPixels(const QSize& t) { return QSize(twips(t.width()), twips(t.height())); }
}

frm主畫面::frm主畫面(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frm主畫面");
  setWindowTitle("Quenlac");
  setWindowIcon(qn::core::pictogram(qn::core::Pictogram::Orders, QSize(32, 32)));
  建立畫面();
  建立功能表();
  建立狀態列();
  connect(&Timer1, &QTimer::timeout, this, [this] { 計算登入人數(); });
  // Loading: the start panel, the first activation pending, the version.
  顯示功能面板(Pic主畫面);
  m首次啟動 = true;
  狀態欄(5)->setText("  v" + qn::core::versionText() + "  ");
}

frm主畫面::~frm主畫面() { Timer1.stop(); }

void frm主畫面::建立畫面() {
  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->setAutoFillBackground(true);
  QPalette pal = Picture1->palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 128));
  Picture1->setPalette(pal);
  Picture1->setFixedSize(twips(11895), twips(7605));
  setCentralWidget(Picture1);

  for (const Section& s : kSections) {
    auto* b = new QToolButton(Picture1);
    b->setObjectName(s.button);
    b->setGeometry(inPixels(QRect(s.left, s.top, 1200, 1170)));
    b->setIcon(qn::core::pictogram(s.icon, QSize(64, 64)));
    b->setIconSize(QSize(56, 56));
    b->setCursor(Qt::PointingHandCursor);
    功能按鈕 << b;
    auto* label = new QLabel(s.label, Picture1);
    label->setFont(qn::fonts::font("標楷體", 15.75, true));
    label->setStyleSheet("color: white;");
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(inPixels(QRect(s.left + (1200 - 1395) / 2, s.top + 1170 + 90, 1395, 315)));
  }

  Pic主畫面 = new 功能面板("Pic主畫面", Picture1);
  Pic主畫面->setGeometry(inPixels(kPanelPlace));
  Pic主畫面->setMouseTracking(false);  // the start panel handles no mouse event
  auto* title = new 圖示("Image2", qn::core::titlePicture(inPixels(QSize(7680, 7230))), Pic主畫面);
  title->Tag = "-1";
  title->setGeometry(inPixels(QRect(-420, 0, 7680, 7230)));
  所有圖示 << title;

  for (int i = 0; i < 6; ++i) {
    const Section& s = kSections[i];
    auto* panel = new 功能面板(s.panel, Picture1);
    panel->setGeometry(inPixels(kPanelPlace));
    panel->onMove = [this] { 隱藏滑過圖示(nullptr); };
    面板 << panel;
    connect(功能按鈕[i], &QToolButton::clicked, this, [this, panel] { 顯示功能面板(panel); });

    auto addImage = [this, panel](const QString& name, const QString& caption, int top) {
      const QSize size = inPixels(kImageSize);
      auto* img = new 圖示(name, qn::core::launchPicture(caption, size), panel,
                           qn::core::launchPicture(caption, size, false));
      img->setGeometry(inPixels(QRect(QPoint(kImageLeft, top), kImageSize)));
      img->setCursor(Qt::PointingHandCursor);
      img->onMove = [this, img] { 標示滑過圖示(img); };
      所有圖示 << img;
      return img;
    };
    // A panel of more than seven images closes them up so all stand above its exit image.
    int 最多格 = 0;
    for (const qn::core::LaunchEntry& e : qn::core::launchTable())
      if (e.kind == qn::core::LaunchEntry::Image && e.section == s.panel) 最多格 = std::max(最多格, e.slot);
    const int step = 最多格 > 7 ? (kExitTop - kFirstSlotTop) / 最多格 : kSlotStep;
    for (const qn::core::LaunchEntry& e : qn::core::launchTable()) {
      if (e.kind != qn::core::LaunchEntry::Image || e.section != s.panel) continue;
      圖示* img = addImage(e.control, e.caption, kFirstSlotTop + step * (e.slot - 1));
      img->onClick = [this, &e] { 開啟表單(e.window, false, e.reportName); };
    }
    const QString suffix = QString(s.panel).mid(3);
    圖示* exit = addImage("img" + suffix + "離開1", "離　　開", kExitTop);
    exit->onClick = [this] { 顯示主畫面(); };
  }
}

void frm主畫面::建立功能表() {
  QMenuBar* bar = menuBar();
  m離開 = bar->addAction("離開");
  m離開->setObjectName("m離開");
  connect(m離開, &QAction::triggered, this, [this] { 離開(); });

  const std::pair<const char*, const char*> menus[] = {{"m發票", "發票"}, {"m薪資", "薪資"}, {"m報價", "報價"}, {"m維護", "維護"}};
  for (const auto& [name, caption] : menus) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    QMenu* sub = nullptr;
    for (const qn::core::LaunchEntry& e : qn::core::launchTable()) {
      if (e.kind != qn::core::LaunchEntry::Menu || e.section != name) continue;
      QMenu* target = menu;
      if (!e.submenu.isEmpty()) {
        if (!sub) {
          sub = menu->addMenu("基本資料管理");
          sub->setObjectName(e.submenu);
        }
        target = sub;
      }
      QAction* a = target->addAction(e.caption);
      a->setObjectName(e.control);
      connect(a, &QAction::triggered, this, [this, &e] { 開啟表單(e.window, false, e.reportName); });
    }
  }
  QMenu* help = bar->addMenu("說明");
  help->setObjectName("m說明");
  m關於系統 = help->addAction("關於系統");
  m關於系統->setObjectName("m關於系統");
  connect(m關於系統, &QAction::triggered, this, [this] { 開啟表單("frm關於系統", true); });
}

void frm主畫面::建立狀態列() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("StatusBar1");
  bar->setSizeGripEnabled(false);
  enum Look { Raised, Sunken, Flat };
  struct P {
    int width;
    Look look;
    Qt::Alignment align;
    const char* text;
  };
  const P panels[] = {
      {1300, Raised, Qt::AlignCenter, "使用者名稱"}, {2400, Sunken, Qt::AlignLeft | Qt::AlignVCenter, ""},
      {1000, Raised, Qt::AlignCenter, "登入人數"},   {1100, Sunken, Qt::AlignCenter, ""},
      {3900, Flat, Qt::AlignRight | Qt::AlignVCenter, ""},
      {1000, Raised, Qt::AlignCenter, "系統日期"},   {900, Sunken, Qt::AlignCenter, ""},
  };
  // The panels lie edge to edge as one item: the status bar's own spacing
  // between items would push the last panels past the window's right edge.
  auto* row = new QWidget(bar);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(0);
  int index = 0;
  for (const P& p : panels) {
    auto* cell = new 狀態欄格(++index, row);
    cell->setObjectName(QString("Panel%1").arg(index));
    cell->setFixedWidth(twips(p.width));
    cell->setFont(qn::fonts::font("新細明體", 8.25));
    cell->setAlignment(p.align);
    cell->setFrameStyle(p.look == Flat ? QFrame::NoFrame : (QFrame::Panel | (p.look == Raised ? QFrame::Raised : QFrame::Sunken)));
    cell->setText(p.text);
    if (*p.text) cell->setToolTip(p.text);
    cell->onDoubleClick = [this](int i) {
      if (i == 4) 顯示登入人數();
    };
    rowLayout->addWidget(cell);
    m狀態欄 << cell;
  }
  bar->addWidget(row);
  狀態欄(7)->setText(qn::clock::today().toString("yyyy/M/d"));
}

bool frm主畫面::event(QEvent* e) {
  bool r = QMainWindow::event(e);
  // The first showing counts as the first activation too: a desktop without a
  // window manager never activates the window, and the rights must apply anyway.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) 啟動();
  return r;
}

void frm主畫面::啟動() {
  狀態欄(2)->setText(g使用者);
  狀態欄(7)->setText(qn::clock::today().toString("yyyy/M/d"));
  if (!m首次啟動) return;
  m首次啟動 = false;
  setEnabled(false);
  Timer1.start(10000);
  計算登入人數();
  套用使用者權限();
  setEnabled(true);
}

void frm主畫面::顯示功能面板(QWidget* panel) {
  QList<QWidget*> all{Pic主畫面};
  for (功能面板* p : 面板) all << p;
  for (QWidget* p : all)
    if (p != panel) p->hide();
  panel->show();
  panel->raise();
}

void frm主畫面::顯示主畫面() { 顯示功能面板(Pic主畫面); }

// Both run as the pointer moves, often just before a click: they only ask
// for a repaint and never run the event loop themselves. Events processed
// here without the user's input would set aside a click that arrives
// meanwhile, and the display delivers it only with its next event: the
// launcher would open nothing until the mouse moved again.
void frm主畫面::標示滑過圖示(圖示* image) {
  for (圖示* img : 所有圖示) img->setBorderStyle(image && img->objectName() == image->objectName() ? 1 : 0);
}

void frm主畫面::隱藏滑過圖示(圖示* image) {
  for (圖示* img : 所有圖示)
    if (img->Tag != "-1" && img->objectName().endsWith("2")) img->hide();
  if (image) image->show();
}

void frm主畫面::開啟表單(const QString& name, bool modal, const QString& reportName) {
  setEnabled(false);
  {
    qn::ui::Hourglass wait;
    qn::ui::repaint();
    try {
      if (modal) {
        frm關於系統 box(this);
        box.exec();
      } else {
        qn::core::openWindow(name, reportName);
      }
    } catch (...) {
      // The window that failed has told the user; the main window goes on.
    }
  }
  setEnabled(true);
}

void frm主畫面::套用使用者權限() {
  for (const qn::core::LaunchEntry& e : qn::core::launchTable()) {
    // A window that this build does not hold cannot be opened at all.
    bool on = qn::core::entryAllowed(e) && qn::core::isRegistered(e.window);
    if (e.kind == qn::core::LaunchEntry::Image) {
      if (auto* img = Picture1->findChild<圖示*>(e.control)) {
        // Greyed, and without the pointing hand, when it opens nothing.
        img->setEnabled(on);
        img->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
      }
    } else if (auto* a = menuBar()->findChild<QAction*>(e.control)) {
      a->setEnabled(on);
    }
  }
}

void frm主畫面::計算登入人數() {
  int n = 取得登入人數();
  if (n != -1) 狀態欄(4)->setText(QString::number(n));
  狀態欄(7)->setText(qn::clock::today().toString("yyyy/M/d"));
}

void frm主畫面::顯示登入人數() {
  if (!m登入人數) m登入人數 = new frm登入人數;
  m登入人數->show();
  m登入人數->raise();
  m登入人數->activateWindow();
}

void frm主畫面::登出並結束() {
  Timer1.stop();
  處理登入人數(false);  // a failure has been shown; the program ends all the same
  m結束中 = true;
}

void frm主畫面::離開() {
  if (!qn::ui::ask("確定離開系統嗎?", "Mervane")) return;
  登出並結束();
  close();
  結束程式();
}

void frm主畫面::closeEvent(QCloseEvent* e) {
  // The window system marks the close box (and its system menu) as spontaneous;
  // a close asked for by the program or by the session ending is not.
  e->setAccepted(處理關閉要求(e->spontaneous()));
}

bool frm主畫面::處理關閉要求(bool 來自使用者) {
  if (m結束中 || !來自使用者) {
    // No question, no signing out.
    Timer1.stop();
    return true;
  }
  if (!qn::ui::ask("確定離開系統嗎？", "Quenlac")) return false;
  登出並結束();
  結束程式();
  return true;
}
