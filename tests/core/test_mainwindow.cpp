// The main window: rights on the launch images and menu items, opening windows
// through the registry, the status bar, and the two ways of leaving.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/about.h"
#include "core/globals.h"
#include "core/launch.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "core/sysuser.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/base/units.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using qn::test::ScriptedResponder;
using qn::test::TempDatabase;

namespace {
QString* const kAllRights[] = {&g訂單作業權限, &g生產管理權限, &g基本資料權限, &g帳務管理權限, &g其它作業權限,
                                &g庫存管理權限, &g系統維護權限, &g人事薪資權限, &g電子發票權限, &g報價作業權限};

// A stand-in working window that counts how often it was made.
QHash<QString, int> g_made;
void registerEveryWindow() {
  for (const qn::core::LaunchEntry& e : qn::core::launchTable()) {
    const QString name = e.window;
    qn::core::registerWindow(name, [name] {
      ++g_made[name];
      auto* w = new QWidget;
      w->setWindowTitle(name);
      return w;
    });
  }
}
}

class TestMainWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  std::unique_ptr<frm主畫面> w;
  int ended = 0;

  void showMain() {
    w = std::make_unique<frm主畫面>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }
  圖示* image(const QString& name) { return w->findChild<圖示*>(name); }
  QAction* item(const QString& name) { return w->menuBar()->findChild<QAction*>(name); }
  void click(圖示* img) {
    QVERIFY(img);
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(10, 10));
  }
  // Every governed entry that is enabled on the screen.
  QStringList enabledEntries() {
    QStringList out;
    for (const qn::core::LaunchEntry& e : qn::core::launchTable()) {
      bool on = e.kind == qn::core::LaunchEntry::Image ? image(e.control)->isEnabled() : item(e.control)->isEnabled();
      if (on) out << e.control;
    }
    return out;
  }
  // What an image draws, on a transparent ground.
  static QImage drawn(QWidget* img) {
    QImage out(img->size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    img->render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
  }
  // Drawn in greys only: no pixel with a colour of its own.
  static bool isGreyed(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        if (c.alpha() > 0 && std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 12)
          return false;
      }
    return true;
  }
  void closeOtherWindows() {
    for (QWidget* x : QApplication::topLevelWidgets())
      if (x != w.get() && x->isVisible()) x->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void initTestCase() {
    qn::fonts::install();  // the program's own fonts, as the status bar shows them
    db = std::make_unique<TempDatabase>();
    frm主畫面::結束程式 = [this] { ++ended; };
  }
  void cleanupTestCase() { db.reset(); }
  void init() {
    qn::core::resetGlobals();
    qn::core::unregisterAll();
    registerEveryWindow();
    g_made.clear();
    ended = 0;
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0, 0)));
    g連線字串 = db->connectionString();
    g使用者 = "clerk";
    g管理者 = "*****";
    db->execute("DELETE FROM [SYSUSER]");
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "OTHER\\x"}, {"IDATE", "0981221"}, {"ITIME", "AM 08:00:00"}});
    ui = std::make_unique<ScriptedResponder>();
  }
  void cleanup() {
    if (w) closeOtherWindows();
    w.reset();
    ui.reset();
    qn::clock::clear();
  }

  void firstActivationFillsStatusBar() {
    QCOMPARE(處理登入人數(true), 0);
    showMain();
    QCOMPARE(w->windowTitle(), QString("Quenlac"));
    QCOMPARE(w->狀態欄(1)->text(), QString("使用者名稱"));
    QCOMPARE(w->狀態欄(2)->text(), QString("clerk"));
    QCOMPARE(w->狀態欄(3)->text(), QString("登入人數"));
    QCOMPARE(w->狀態欄(4)->text(), QString("2"));
    QCOMPARE(w->狀態欄(5)->text(), QString("  v98.12.21  "));
    QCOMPARE(w->狀態欄(6)->text(), QString("系統日期"));
    QCOMPARE(w->狀態欄(7)->text(), QString("2009/12/21"));
    QVERIFY(w->Timer1.isActive());
    QCOMPARE(w->Timer1.interval(), 10000);
    // The tick counts again; a failing count leaves the last one standing.
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "THIRD\\y"}, {"IDATE", "0981221"}, {"ITIME", "AM 08:30:00"}});
    w->計算登入人數();
    QCOMPARE(w->狀態欄(4)->text(), QString("3"));
    g連線字串 = qn::db::connectionString(db->folder() + "/gone", "x");
    w->計算登入人數();
    QCOMPARE(w->狀態欄(4)->text(), QString("3"));
    QVERIFY(ui->messages().isEmpty());
  }

  // The seven panels keep their widths and lie side by side inside the
  // window's width; the date shows whole in the last one.
  void statusBarFitsTheWindow() {
    showMain();
    const int widths[] = {1300, 2400, 1000, 1100, 3900, 1000, 900};
    QCOMPARE(w->width(), qn::core::twips(11895));
    int right = -1;
    for (int i = 1; i <= 7; ++i) {
      QLabel* p = w->狀態欄(i);
      QCOMPARE(p->width(), qn::core::twips(widths[i - 1]));
      QRect r(p->mapTo(w.get(), QPoint(0, 0)), p->size());
      QVERIFY2(r.left() > right, qPrintable(QString("panel %1 overlaps its neighbour").arg(i)));
      QVERIFY2(r.right() < w->width(), qPrintable(QString("panel %1 ends at %2 of %3").arg(i).arg(r.right()).arg(w->width())));
      right = r.right();
    }
    QLabel* date = w->狀態欄(7);
    const int needed = date->fontMetrics().horizontalAdvance(date->text());
    QVERIFY2(needed <= date->contentsRect().width(),
             qPrintable(QString("the date needs %1 pixels, the panel has %2").arg(needed).arg(date->contentsRect().width())));
  }

  void partialRightsEnableExactlyTheirEntries() {
    g基本資料權限 = "1010000";
    g系統維護權限 = "101";
    g其它作業權限 = "";
    g人事薪資權限 = "00000000001";
    g帳務管理權限 = "1 1x1";
    showMain();
    QCOMPARE(enabledEntries(), QStringList({"img客戶基本資料1", "img司機管理系統1", "img收款銷帳作業1",
                                            "img每月請款總表1", "img應收帳齡分析1", "m特休明細表", "m公司資料設定",
                                            "m系統權限管理"}));
    QVERIFY(w->m離開->isEnabled());
    QVERIFY(w->m關於系統->isEnabled());
    for (QToolButton* b : w->功能按鈕) QVERIFY(b->isEnabled());
    // A disabled image opens nothing.
    w->顯示功能面板(w->findChild<QWidget*>("Pic訂單作業"));
    click(image("img訂單作業系統1"));
    QVERIFY(g_made.isEmpty());
  }

  void administratorHasEverything() {
    for (QString* r : kAllRights) *r = QString(20, '1');
    showMain();
    QCOMPARE(enabledEntries().size(), int(qn::core::launchTable().size()));
  }

  void unregisteredWindowStaysDisabled() {
    for (QString* r : kAllRights) *r = QString(20, '1');
    qn::core::unregisterAll();
    qn::core::registerWindow("frm客戶管理系統", [] { return new QWidget; });
    showMain();
    QCOMPARE(enabledEntries(), QStringList({"img客戶基本資料1"}));
  }

  // A launch image that opens nothing, for want of the right or of the
  // window, is drawn greyed; one that opens its window keeps its colours.
  void launchImagesAreGreyedUnlessTheyOpenAWindow() {
    qn::core::unregisterAll();
    for (const char* built : {"frm客戶管理系統", "frm廠商管理系統", "frm銀行基本資料"})
      qn::core::registerWindow(built, [] { return new QWidget; });
    g基本資料權限 = "1010001";  // customers, staff and banks allowed; staff not built, vendors refused
    showMain();
    const QHash<QString, bool> live = {{"img客戶基本資料1", true},  {"img廠商管理系統1", false},
                                       {"img司機管理系統1", false}, {"img片語基本資料1", false},
                                       {"img單價基本資料1", false}, {"img全紙價格設定1", false},
                                       {"img銀行基本資料1", true},  {"img基本資料離開1", true}};
    for (auto it = live.begin(); it != live.end(); ++it) {
      圖示* img = image(it.key());
      QVERIFY2(img, qPrintable(it.key()));
      QCOMPARE(img->isEnabled(), it.value());
      QVERIFY2(isGreyed(drawn(img)) != it.value(), qPrintable(it.key()));
      QCOMPARE(img->cursor().shape(), it.value() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Every image of the other panels opens nothing here.
    for (const qn::core::LaunchEntry& e : qn::core::launchTable())
      if (e.kind == qn::core::LaunchEntry::Image && e.section != "Pic基本資料")
        QVERIFY2(isGreyed(drawn(image(e.control))), qPrintable(e.control));

    // Rights applied again (another user) draw the images anew.
    g基本資料權限 = "0100000";
    w->套用使用者權限();
    QVERIFY(isGreyed(drawn(image("img客戶基本資料1"))));
    QVERIFY(!isGreyed(drawn(image("img廠商管理系統1"))));
  }

  void launchOpensOnceAndBringsToFront() {
    g基本資料權限 = "1";
    showMain();
    w->顯示功能面板(w->findChild<QWidget*>("Pic基本資料"));
    click(image("img客戶基本資料1"));
    QWidget* opened = qn::core::openedWindow("frm客戶管理系統");
    QVERIFY(opened && opened->isVisible());
    QVERIFY(w->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    click(image("img客戶基本資料1"));
    QCOMPARE(g_made.value("frm客戶管理系統"), 1);
    QCOMPARE(qn::core::openedWindow("frm客戶管理系統"), opened);
    QVERIFY(ui->messages().isEmpty());
    // Closed, it is made anew the next time.
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(qn::core::openedWindow("frm客戶管理系統"), nullptr);
    click(image("img客戶基本資料1"));
    QCOMPARE(g_made.value("frm客戶管理系統"), 2);
  }

  void sharedReportWindowTakesTheNewReport() {
    g訂單作業權限 = "000110";
    g生產管理權限 = "0011";
    QStringList captions;
    qn::core::registerWindow("frm未完工明細表", [&captions] {
      ++g_made["frm未完工明細表"];
      auto* x = new QWidget;
      x->setWindowTitle(g報表名稱);
      qn::core::setReportNameHook(x, [x, &captions](const QString& n) {
        x->setWindowTitle(n);
        captions << n;
      });
      return x;
    });
    showMain();
    w->顯示功能面板(w->findChild<QWidget*>("Pic訂單作業"));
    click(image("img未批價明細表1"));
    QCOMPARE(g報表名稱, QString("已完工未批價明細"));
    QWidget* x = qn::core::openedWindow("frm未完工明細表");
    QVERIFY(x);
    QCOMPARE(x->windowTitle(), QString("已完工未批價明細"));
    click(image("img已完工未送貨明細1"));
    QCOMPARE(g_made.value("frm未完工明細表"), 1);
    QCOMPARE(g報表名稱, QString("已完工未送貨明細"));
    QCOMPARE(x->windowTitle(), QString("已完工未送貨明細"));
    QCOMPARE(captions, QStringList({"已完工未送貨明細"}));
  }

  void quotationMenusHandTheirReportNames() {
    g報價作業權限 = "00110";
    showMain();
    item("m未成交明細表")->trigger();
    QCOMPARE(g報表名稱, QString("未成交明細表"));
    QVERIFY(qn::core::openedWindow("frm報價明細表"));
  }

  // Every route to a governed window tests the right, not the main window only.
  void openWindowRefusesWithoutTheRight_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("right missing") << "frm報價基本資料" << "" << false;
    QTest::newRow("right held") << "frm報價作業系統" << "" << true;
    QTest::newRow("shared window, allowed report") << "frm未完工明細表" << "已完工未批價明細" << true;
    QTest::newRow("shared window, refused report") << "frm未完工明細表" << "完工明細表" << false;
    QTest::newRow("shared window, unknown report") << "frm未完工明細表" << "別的報表" << false;
    QTest::newRow("not governed") << "frm客戶輔助視窗" << "" << true;
  }
  void openWindowRefusesWithoutTheRight() {
    QFETCH(QString, window);
    QFETCH(QString, report);
    QFETCH(bool, allowed);
    g報價作業權限 = "10";
    g訂單作業權限 = "0001";
    g生產管理權限 = "0000";
    qn::core::registerWindow("frm客戶輔助視窗", [] {
      ++g_made["frm客戶輔助視窗"];
      return new QWidget;
    });
    QWidget* x = qn::core::openWindow(window, report);
    QCOMPARE(x != nullptr, allowed);
    QCOMPARE(g_made.value(window), allowed ? 1 : 0);
    if (allowed) {
      QVERIFY(ui->messages().isEmpty());
      x->close();
    } else {
      QCOMPARE(ui->texts(), QStringList({"你的權限無法使用該項功能!"}));
      QCOMPARE(ui->lastTitle(), QString("訊息"));
    }
  }

  // A window's key opens another window modally through the registry, which
  // tests the launch table's right as the modeless route does; what the key
  // hands over is set only once the right holds, before the window is made.
  void modalOpeningTestsTheRight_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("right held") << "frm報價作業系統" << true;
    QTest::newRow("right refused") << "frm報價基本資料" << false;
    QTest::newRow("not governed") << "frm客戶輔助視窗" << true;
  }
  void modalOpeningTestsTheRight() {
    QFETCH(QString, window);
    QFETCH(bool, allowed);
    g報價作業權限 = "10";
    qn::core::registerWindow("frm客戶輔助視窗", [] {
      ++g_made["frm客戶輔助視窗"];
      return new QWidget;
    });
    QWidget caller;
    QStringList steps;
    int shown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        steps << "shown " + QString::number(g_made.value(window));
        ++shown;
        m->close();
      }
    });
    closer.start(5);
    const bool opened = qn::core::強制顯示視窗(window, &caller, [&] { steps << "handed " + QString::number(g_made.value(window)); });
    QCOMPARE(opened, allowed);
    QCOMPARE(g_made.value(window), allowed ? 1 : 0);
    QCOMPARE(shown, allowed ? 1 : 0);
    QCOMPARE(steps, allowed ? QStringList({"handed 0", "shown 1"}) : QStringList());
    if (allowed) {
      QVERIFY(ui->messages().isEmpty());
    } else {
      QCOMPARE(ui->texts(), QStringList({"你的權限無法使用該項功能!"}));
      QCOMPARE(ui->lastTitle(), QString("訊息"));
      QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Warning);
    }
  }

  // A dialog opened so runs through its own exec() (which may refuse to
  // show at all) as a child window of the window whose key opened it, and is
  // gone once it returns; an unknown name opens nothing and says nothing.
  void modalOpeningOfADialog() {
    struct 對話框 : QDialog {
      int* runs;
      bool refuses;
      對話框(int* r, bool no) : runs(r), refuses(no) {}
      int exec() override {
        ++*runs;
        return refuses ? QDialog::Rejected : QDialog::exec();
      }
    };
    for (bool refuses : {false, true}) {
      int runs = 0, shown = 0;
      QPointer<QDialog> made;
      qn::core::registerWindow("frm資料匯出", [&] { return made = new 對話框(&runs, refuses); });
      QWidget caller;
      QWidget* parentSeen = nullptr;
      QTimer closer;
      QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          ++shown;
          parentSeen = d->parentWidget();
          d->reject();
        }
      });
      closer.start(5);
      QVERIFY(qn::core::強制顯示視窗("frm資料匯出", &caller));
      QCOMPARE(runs, 1);
      QCOMPARE(shown, refuses ? 0 : 1);
      if (!refuses) QCOMPARE(parentSeen, &caller);
      QVERIFY(!made);
    }
    QVERIFY(!qn::core::強制顯示視窗("frm沒有這個視窗", nullptr));
    QVERIFY(ui->messages().isEmpty());
  }

  void administratorOpensAnything() {
    g管理者 = g使用者;
    g是管理者 = true;
    for (QString* r : kAllRights) *r = QString(20, '1');
    QWidget* x = qn::core::openWindow("frm系統權限管理");
    QVERIFY(x);
    x->close();
  }

  void loadedWindowsKeepLoadOrder() {
    showMain();
    g基本資料權限 = "1000001";
    QWidget* a = qn::core::openWindow("frm客戶管理系統");
    QWidget* b = qn::core::openWindow("frm銀行基本資料");
    QList<QWidget*> loaded = qn::core::loadedWindows();
    QVERIFY(loaded.size() >= 3);
    QCOMPARE(loaded.mid(loaded.size() - 3), QList<QWidget*>({w.get(), a, b}));
    qn::core::openWindow("frm客戶管理系統");  // brought to the front, still loaded second
    QCOMPARE(qn::core::loadedWindows().mid(loaded.size() - 3), QList<QWidget*>({w.get(), a, b}));
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!qn::core::loadedWindows().contains(a));
  }

  void panelsSwitchAndImagesFrame() {
    g訂單作業權限 = "111111";
    showMain();
    QWidget* start = w->findChild<QWidget*>("Pic主畫面");
    QWidget* orders = w->findChild<QWidget*>("Pic訂單作業");
    QVERIFY(start->isVisible());
    QTest::mouseClick(w->findChild<QToolButton*>("cmd訂單作業"), Qt::LeftButton);
    QVERIFY(orders->isVisible());
    QVERIFY(!start->isVisible());
    QTest::mouseMove(image("img排程作業系統1"), QPoint(5, 5));
    QTest::mouseMove(image("img訂單作業系統1"), QPoint(6, 6));
    QCOMPARE(image("img訂單作業系統1")->BorderStyle(), 1);
    QCOMPARE(image("img排程作業系統1")->BorderStyle(), 0);
    QTest::mouseMove(orders, QPoint(2, 2));  // the background leaves the frame where it was
    QCOMPARE(image("img訂單作業系統1")->BorderStyle(), 1);
    QVERIFY(image("Image2")->isVisibleTo(start));
    click(image("img訂單作業離開1"));
    QVERIFY(start->isVisible());
    QVERIFY(!orders->isVisible());
    QVERIFY(image("img訂單作業系統1")->isEnabled());
  }

  // The frame follows the pointer without the window running its event
  // loop from the move: events processed there without the user's input
  // would set aside a click that arrives meanwhile (the pointer moves onto
  // a launcher just before the clerk clicks it), and on the X display the
  // click stays set aside until the next event: the launcher opens nothing
  // until the mouse moves again. A call posted before the move is still
  // waiting when the move has been handled; the click then opens the window.
  void thePointerMovingNeverRunsTheEventLoop_data() {
    QTest::addColumn<QString>("over");
    QTest::newRow("a launch image") << "img送貨作業系統1";
    QTest::newRow("the panel") << "Pic訂單作業";
  }
  void thePointerMovingNeverRunsTheEventLoop() {
    QFETCH(QString, over);
    g訂單作業權限 = "111111";
    showMain();
    QTest::mouseClick(w->findChild<QToolButton*>("cmd訂單作業"), Qt::LeftButton);
    auto* target = w->findChild<QWidget*>(over);
    QVERIFY(target && target->isVisible());
    bool ran = false;
    QMetaObject::invokeMethod(w.get(), [&ran] { ran = true; }, Qt::QueuedConnection);
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), target->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QVERIFY(!ran);
    QCOMPARE(image("img送貨作業系統1")->BorderStyle(), over.startsWith("img") ? 1 : 0);
    QTRY_VERIFY(ran);
    click(image("img送貨作業系統1"));
    QCOMPARE(g_made.value("frm送貨作業系統"), 1);
  }

  void statusPanelFourListsTheRegister() {
    showMain();
    QTest::mouseDClick(w->狀態欄(2), Qt::LeftButton);
    QVERIFY(!w->m登入人數);
    QTest::mouseDClick(w->狀態欄(4), Qt::LeftButton);
    QVERIFY(w->m登入人數);
    QCOMPARE(w->m登入人數->lstUser->count(), 1);
    QCOMPARE(w->m登入人數->lstUser->item(0)->text(), QString("98/12/21  AM 08:00:00    OTHER\\x"));
  }

  void aboutBoxIsModalWithNormalPointer() {
    showMain();
    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* box = dynamic_cast<frm關於系統*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      seen = true;
      QVERIFY(!w->isEnabled());
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
      QCOMPARE(box->windowTitle(), QString("關於本系統"));
      QCOMPARE(box->lbl版本號碼->text(), QString("98.12.21"));
      box->cmdOK->click();
    });
    poll.start(5);
    w->m關於系統->trigger();
    QVERIFY(seen);
    QVERIFY(w->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void leavingByTheMenu() {
    QCOMPARE(處理登入人數(true), 0);
    showMain();
    ui->answer(qn::ui::Answer::No);
    w->m離開->trigger();
    QCOMPARE(ui->lastText(), QString("確定離開系統嗎?"));
    QCOMPARE(ui->lastTitle(), QString("Mervane"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Question);
    QVERIFY(w->isVisible());
    QCOMPARE(ended, 0);
    QCOMPARE(取得登入人數(), 2);

    ui->clear();
    ui->answer(qn::ui::Answer::Yes);
    w->m離開->trigger();
    QCOMPARE(ui->messages().size(), 1);  // the closing asks nothing more
    QVERIFY(!w->isVisible());
    QVERIFY(!w->Timer1.isActive());
    QCOMPARE(ended, 1);
    QCOMPARE(db->scalar("SELECT [ID] FROM [SYSUSER]"), QString("OTHER\\x"));
  }

  void leavingByTheCloseBox() {
    QCOMPARE(處理登入人數(true), 0);
    showMain();
    auto userClose = [this] { return w->處理關閉要求(true); };
    ui->answer(qn::ui::Answer::No);
    QVERIFY(!userClose());
    QCOMPARE(ui->lastText(), QString("確定離開系統嗎？"));
    QVERIFY(w->Timer1.isActive());
    QCOMPARE(取得登入人數(), 2);
    QCOMPARE(ended, 0);

    ui->answer(qn::ui::Answer::Yes);
    QVERIFY(userClose());
    QVERIFY(!w->Timer1.isActive());
    QCOMPARE(ended, 1);
    QCOMPARE(取得登入人數(), 1);
  }

  // Closed by the program itself or the system shutting down: no question,
  // the register row stays.
  void closingByCodeAsksNothing() {
    QCOMPARE(處理登入人數(true), 0);
    showMain();
    QVERIFY(w->close());
    QVERIFY(ui->messages().isEmpty());
    QCOMPARE(取得登入人數(), 2);
    QCOMPARE(ended, 0);
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
