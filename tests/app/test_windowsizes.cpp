// Every registered window, at the size it opens with on a screen of
// 1366 × 768: it opens centred and whole on the screen; its toolbars show
// every key (none pushed into an overflow menu); every control lies inside
// its window and panel, no control or caption overlaps another and each
// caption shows whole; each text box with a byte limit can show that many
// bytes whole in its font; every grid shows its columns side by side without
// scrolling, each wide enough for its heading and for a value of its full
// length, and a line grid shows several lines.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "admin/history.h"
#include "admin/pricefactor.h"
#include "admin/usereditor.h"
#include "app/windows.h"
#include "core/about.h"
#include "core/signin.h"
#include "invoices/marginsdialog.h"
#include "customers/customerlookup.h"
#include "deliveries/lookups.h"
#include "invoices/itemlookup.h"
#include "payables/paymentlookup.h"
#include "personnel/employeelookup.h"
#include "picklists/lookups.h"
#include "quotations/itemlookup.h"
#include "receivables/receiptlookup.h"
#include "stock/materiallookup.h"
#include "transfer/accesscode.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"
#include "prices/copydialog.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "platform/base/units.h"
#include "platform/grid/sheetgrid.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;

namespace {
// What a box must show whole: its full number of Big5 bytes, as digits in a
// number, date or code box, as Chinese characters in a text box.
QString sample(const 欄位規則& r) {
  const int bytes = r.字元上限 > 0 ? r.字元上限 * 2 : r.位元組上限;
  if (r.按鍵模式 != 0 || r.大寫) return QString(bytes, QLatin1Char('8'));
  QString s(bytes / 2, QChar(0x570B));
  if (bytes % 2) s += QLatin1Char('8');
  return s;
}

// The controls a clerk sees and reads: boxes, lists, buttons, captions,
// grids and frames; not the parts a compound control is made of.
bool isControl(QWidget* c) {
  for (QWidget* p = c->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
        qobject_cast<QToolBar*>(p) || qobject_cast<QAbstractScrollArea*>(p))
      return false;
  if (auto* l = qobject_cast<QLabel*>(c)) return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
  return qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractButton*>(c) ||
         qobject_cast<QAbstractItemView*>(c) || qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c) ||
         qobject_cast<QGroupBox*>(c);
}

// What of a control is drawn, in its window's coordinates: a caption's text
// where its alignment puts it, a check box's box and text, else the control.
QRect drawn(QWidget* c, QWidget* window) {
  QRect r(QPoint(0, 0), c->size());
  if (auto* l = qobject_cast<QLabel*>(c); l && l->pixmap().isNull() && !l->wordWrap()) {
    const QRect inside = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    r = l->fontMetrics().boundingRect(inside, int(l->alignment()), l->text()) & inside;
  } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
    r.setWidth(std::min(c->width(), c->sizeHint().width()));
  }
  return QRect(c->mapTo(window, r.topLeft()), r.size());
}

// True when `a` contains `b` among its children, at any depth.
bool holds(QWidget* a, QWidget* b) { return a->isAncestorOf(b); }

// The controls of `w` a clerk sees.
QList<QWidget*> controlsOf(QWidget* w) {
  QList<QWidget*> out;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (c->isVisibleTo(w) && c->width() > 0 && c->height() > 0 && isControl(c)) out << c;
  return out;
}

QString nameOf(QWidget* c) {
  QString n = c->objectName();
  if (auto* l = qobject_cast<QLabel*>(c)) n += " \"" + l->text() + "\"";
  else if (auto* b = qobject_cast<QAbstractButton*>(c)) n += " \"" + b->text() + "\"";
  return n.isEmpty() ? QString::fromUtf8(c->metaObject()->className()) : n;
}

// The dialogs windows open by themselves, not through the registry.
const std::pair<const char*, std::function<QWidget*()>> kDialogs[] = {
    {"frm登入畫面", [] { return new frm登入畫面; }},
    {"frm關於系統", [] { return new frm關於系統; }},
    {"frm使用者設定", [] { return new admin::frm使用者設定; }},
    {"frm歷史資料刪除", [] { return new admin::frm歷史資料刪除; }},
    {"frm設定", [] { return new admin::frm設定; }},
    {"frm發票列印作業_邊界設定", [] { return new invoices::frm發票列印作業_邊界設定; }},
    {"frm複製單價", [] { return new prices::frm複製單價; }},
    {"frm通關密碼1", [] { return new transfer::frm通關密碼1; }},
    // The look-ups, opened over no other window.
    {"frm客戶輔助視窗", [] { return new customers::frm客戶輔助視窗; }},
    {"frm片語輔助視窗", [] { return new picklists::frm片語輔助視窗; }},
    {"frm銀行輔助視窗", [] { return new picklists::frm銀行輔助視窗; }},
    {"frm廠商輔助視窗", [] { return new vendors::frm廠商輔助視窗; }},
    {"frm司機輔助視窗", [] { return new vendors::frm司機輔助視窗; }},
    {"frm品名輔助視窗", [] { return new invoices::frm品名輔助視窗; }},
    {"frm報價輔助視窗", [] { return new quotations::frm報價輔助視窗; }},
    {"frm客戶輔助視窗_送貨", [] { return new deliveries::frm客戶輔助視窗_送貨; }},
    {"frm訂單輔助視窗_送貨", [] { return new deliveries::frm訂單輔助視窗_送貨; }},
    {"frm客戶輔助視窗_帳款", [] { return new receivables::frm客戶輔助視窗_帳款; }},
    {"frm廠商輔助視窗_帳款", [] { return new payables::frm廠商輔助視窗_帳款; }},
    {"frm人事輔助視窗", [] { return new personnel::frm人事輔助視窗; }},
    {"frm物料輔助視窗", [] { return new stock::frm物料輔助視窗; }},
};

QWidget* make(const QString& name) {
  for (const auto& [dialog, factory] : kDialogs)
    if (name == QString::fromUtf8(dialog)) return factory();
  return core::makeWindow(name);
}

// Shows a registered window (or a dialog) as the program opens it and waits for it.
std::unique_ptr<QWidget> opened(const QString& name) {
  std::unique_ptr<QWidget> w(make(name));
  if (!w) return w;
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
  QCoreApplication::processEvents();
  return w;
}
}  // namespace

class TestWindowSizes : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;

 private slots:
  void initTestCase() {
    db_ = std::make_unique<test::TempDatabase>();
    ui_ = std::make_unique<test::ScriptedResponder>();
    core::resetGlobals();
    g連線字串 = db_->connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
    registerAllWindows();
    QVERIFY(core::registeredWindows().size() >= 10);
  }

  void everyToolbarKeyShows_data() {
    QTest::addColumn<QString>("name");
    for (const QString& n : core::registeredWindows()) QTest::newRow(qPrintable(n)) << n;
  }
  void everyToolbarKeyShows() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w(core::makeWindow(name));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (QToolBar* bar : w->findChildren<QToolBar*>()) {
      if (!bar->isVisibleTo(w.get())) continue;
      auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
      QVERIFY2(!more || !more->isVisible(), qPrintable(bar->objectName() + " overflows"));
      for (QAction* a : bar->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        QWidget* key = bar->widgetForAction(a);
        QVERIFY2(key && key->isVisible(), qPrintable(bar->objectName() + ": " + a->text()));
        QVERIFY2(bar->rect().contains(key->geometry()), qPrintable(bar->objectName() + ": " + a->text()));
      }
    }
  }

  void boxesShowTheirWholeLimit_data() { everyToolbarKeyShows_data(); }
  void boxesShowTheirWholeLimit() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w(core::makeWindow(name));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
      const 欄位規則 rule = 取得欄位規則(box);
      const QString text = sample(rule);
      // A box as wide as its window row holds what fits there.
      if (text.isEmpty() || !box->isVisibleTo(w.get()) || box->geometry().right() >= box->parentWidget()->width() - 40)
        continue;
      const QFontMetrics fm(box->font());
      const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
      QVERIFY2(fm.horizontalAdvance(text) <= room,
               qPrintable(QStringLiteral("%1: %2 (%3)").arg(name, box->objectName(), text)));
    }
  }

  void opensCentredAndWhole_data() {
    everyToolbarKeyShows_data();
    for (const auto& [dialog, factory] : kDialogs) QTest::newRow(dialog) << QString::fromUtf8(dialog);
  }
  void opensCentredAndWhole() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    const QRect screen = w->screen()->geometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    const QRect frame = w->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 × %2 at %3, %4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())));
    // Centred across, and down over the screen less the task bar at its foot
    // (give or take the window's frame, placed before the frame is known).
    const int taskBar = qRound(units::twipsToPixels(420, w->screen()->logicalDotsPerInchY()));
    const QString at = QStringLiteral("%1 × %2 at %3, %4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    // The employee look-up stands at a place of its own, beside the employee boxes it serves.
    const std::map<QString, QPoint> ownPlace = {{"frm人事輔助視窗", {8078, 1150}}};
    if (ownPlace.count(name)) {
      const double dpi = w->screen()->logicalDotsPerInchY();
      const QPoint place = ownPlace.at(name);
      QVERIFY2(qAbs(frame.left() - qRound(units::twipsToPixels(place.x(), dpi))) <= 3 &&
                   qAbs(frame.top() - qRound(units::twipsToPixels(place.y(), dpi))) <= 3,
               qPrintable(at));
      return;
    }
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 3, qPrintable(at));
    // Two windows stand at a top of their own, below the window they work beside.
    const std::map<QString, int> ownTop = {{"frm大宗郵件明細", 1570}, {"frm訂單批價", 1170}};
    const int top = ownTop.count(name) ? qRound(units::twipsToPixels(ownTop.at(name), w->screen()->logicalDotsPerInchY()))
                                        : (screen.height() - taskBar - frame.height()) / 2;
    QVERIFY2(qAbs(frame.top() - top) <= 3, qPrintable(at));
  }

  void controlsLieInsideAndApart_data() { opensCentredAndWhole_data(); }
  void controlsLieInsideAndApart() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    const QList<QWidget*> all = controlsOf(w.get());
    QVERIFY(!all.isEmpty());
    QStringList faults;
    for (QWidget* c : all) {
      // Inside its window and inside every panel it stands in.
      const QRect own(c->mapTo(w.get(), QPoint(0, 0)), c->size());
      QRect seen = own & w->rect();
      for (QWidget* p = c->parentWidget(); p && p != w.get(); p = p->parentWidget())
        seen &= QRect(p->mapTo(w.get(), QPoint(0, 0)), p->size());
      if (seen != own)
        faults << QStringLiteral("%1 (%2 to %3) is cut off by its window or panel (to %4)")
                      .arg(nameOf(c)).arg(own.left()).arg(own.right()).arg(seen.right());
      // A caption, a check box or a button shows its whole text.
      if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && l->pixmap().isNull() &&
                                              l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
        faults << nameOf(c) + " is wider than its caption box";
      if ((qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) && c->sizeHint().width() > c->width())
        faults << nameOf(c) + " is wider than its box";
    }
    for (int i = 0; i < all.size(); ++i)
      for (int j = i + 1; j < all.size(); ++j) {
        QWidget* a = all[i];
        QWidget* b = all[j];
        if (holds(a, b) || holds(b, a)) continue;
        const QRect ra = drawn(a, w.get()), rb = drawn(b, w.get());
        if (ra.intersects(rb))
          faults << QStringLiteral("%1 (%2, %3 %4 × %5) overlaps %6 (%7, %8 %9 × %10)")
                        .arg(nameOf(a)).arg(ra.x()).arg(ra.y()).arg(ra.width()).arg(ra.height())
                        .arg(nameOf(b)).arg(rb.x()).arg(rb.y()).arg(rb.width()).arg(rb.height());
      }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  void gridsShowTheirColumns_data() { everyToolbarKeyShows_data(); }
  void gridsShowTheirColumns() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    QStringList faults;
    for (QTableView* grid : w->findChildren<QTableView*>()) {
      if (!grid->isVisibleTo(w.get())) continue;
      const int cols = grid->model() ? grid->model()->columnCount() : 0;
      int across = 0;
      for (int c = 0; c < cols; ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
        across += grid->columnWidth(c);
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
        const int room = grid->columnWidth(c) - 4;
        if (!heading.isEmpty() && grid->horizontalHeader()->isVisible() &&
            grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) > room)
          faults << grid->objectName() + ": heading " + heading;
        // A number (a right-aligned column) or a code (a column of a number:
        // "單號", "代號", "號碼", "編號") shows its full length whole.
        if (auto* sheet = qobject_cast<grid::SheetGrid*>(grid)) {
          const int bytes = sheet->columnByteLimit(c + 1);  // the grid counts columns from 1
          const QModelIndex cell = grid->model()->index(0, c);
          const bool number = cell.isValid() && (cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
          const bool code = heading.endsWith(QStringLiteral("單號")) || heading.endsWith(QStringLiteral("代號")) ||
                            heading.endsWith(QStringLiteral("號碼")) || heading.endsWith(QStringLiteral("編號"));
          // A number shows twelve characters at most ("9,999,999.99"), whatever its column takes.
          const int shown = number && !code ? std::min(bytes, 12) : bytes;
          if (bytes > 0 && (number || code) && grid->fontMetrics().horizontalAdvance(QString(shown, QLatin1Char('8'))) > room)
            faults << grid->objectName() + ": " + heading + " cannot show " + QString::number(shown) + " characters";
        }
      }
      if (across > grid->viewport()->width())
        faults << QStringLiteral("%1: columns %2 px wide in %3").arg(grid->objectName()).arg(across).arg(grid->viewport()->width());
      if (auto* sheet = qobject_cast<grid::SheetGrid*>(grid); sheet && sheet->isEditable()) {
        // Five lines, or every line of a grid of fewer.
        const int rowHeight = std::max(1, grid->verticalHeader()->defaultSectionSize());
        if (grid->viewport()->height() / rowHeight < std::min(5, sheet->maxRow()))
          faults << QStringLiteral("%1 shows %2 lines").arg(grid->objectName()).arg(grid->viewport()->height() / rowHeight);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

// On a screen of 1366 × 768 at 96 dots an inch.
int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
  QApplication app(argc, argv);
  TestWindowSizes test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_windowsizes.moc"
