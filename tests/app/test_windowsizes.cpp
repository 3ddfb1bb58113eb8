// Every registered window, at the size it opens with on a screen of
// 1366 × 768, in the program's fonts (AR PL UMing / UKai, as the program
// sets them at start-up) measured as the screen draws them: it opens centred
// and whole on the screen; its toolbars show every key (none pushed into an
// overflow menu); on every panel of the window (the record, query and print
// panels each in turn) every control lies inside its window and panel and
// clear of the window's edges, no control or caption overlaps another or
// touches it, each caption and each button's caption shows whole; each text
// box with a byte limit can show that many bytes whole in its font; the rows
// of every list and drop-down list are taller than their font; every grid
// shows its columns side by side without scrolling, each wide enough for its
// heading and for a value of its full length, its row numbers whole for as
// many rows as it may hold, and a line grid shows several lines.
//
// Text is measured in fractions of a pixel and rounded up, its ink counted
// where a glyph reaches past its advance: a caption that needs its room
// exactly, or a fraction more, fails, whichever of the offscreen and the X
// platform draws it. Run with QT_QPA_PLATFORM=xcb on an X display of
// 1366 × 768 at 96 dots an inch to measure there.
#include <QAbstractButton>
#include <QFontInfo>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <limits>

#include "admin/history.h"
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
#include "tests/app/allwindows.h"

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

// The room a caption keeps from every other control, and every control from
// the window's edges, in pixels: glyphs closer than that run into a box, a
// button or a frame line.
constexpr int kAir = 3;
// A list's rows hold a line of text with a pixel above and below it.
constexpr int kRowAir = 2;

// A text as its control shows it: a "&" that marks a shortcut is not drawn
// ("&&" draws one "&").
QString shownText(QString text) {
  text.replace(QLatin1String("&&"), QString(QChar(0x1)));
  text.remove(QLatin1Char('&'));
  return text.replace(QChar(0x1), QLatin1Char('&'));
}

// The width in whole pixels `text` takes drawn in `f` on `w`'s screen: its
// advance, or its ink where a glyph reaches further, measured in fractions
// of a pixel and rounded up (a text that needs a fraction more than its room
// is cut where the screen draws it).
int drawnWidth(const QWidget* w, const QFont& f, const QString& text) {
  const QFontMetricsF fm(f, const_cast<QWidget*>(w));
  return int(std::ceil(std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right())));
}
// The height in whole pixels a line of Chinese text takes drawn in `f`: the
// font's line, or the ink of its tallest characters where it reaches further.
int drawnHeight(const QWidget* w, const QFont& f) {
  const QFontMetricsF fm(f, const_cast<QWidget*>(w));
  return int(std::ceil(std::max(fm.height(), fm.boundingRect(QStringLiteral("國鬱圖")).height())));
}

// The room of a caption's text, as the label lays it out: its contents less
// its margin and indent; and where its text is drawn there: the text's
// measure placed by its alignment.
QRect captionRoom(const QLabel* l) {
  const int m = l->margin();
  QRect inside = l->contentsRect().marginsRemoved(QMargins(m, m, m, m));
  int indent = l->indent();
  if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
  if (indent > 0) {
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignLeft) inside.setLeft(inside.left() + indent);
    if (a & Qt::AlignRight) inside.setRight(inside.right() - indent);
    if (a & Qt::AlignTop) inside.setTop(inside.top() + indent);
    if (a & Qt::AlignBottom) inside.setBottom(inside.bottom() - indent);
  }
  return inside;
}
QRect captionText(const QLabel* l) {
  const QRect inside = captionRoom(l);
  const QSize text(drawnWidth(l, l->font(), shownText(l->text())), QFontMetrics(l->font()).height());
  return QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, inside);
}

bool isCaption(const QWidget* c) {
  auto* l = qobject_cast<const QLabel*>(c);
  return l && l->pixmap().isNull() && !l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().trimmed().isEmpty();
}

// What of a control is drawn, in its window's coordinates: a caption's text
// where its alignment puts it, a check box's box and text, else the control.
QRect drawn(QWidget* c, QWidget* window) {
  QRect r(QPoint(0, 0), c->size());
  if (isCaption(c)) {
    r = captionText(static_cast<QLabel*>(c));
  } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
    r.setWidth(std::min(c->width(), c->sizeHint().width()));
  }
  return QRect(c->mapTo(window, r.topLeft()), r.size());
}

// The pixels between two rectangles side by side or one above the other
// (-1 when they overlap; a large number when they are apart both ways).
int gap(const QRect& a, const QRect& b) {
  const bool acrossShared = a.left() <= b.right() && b.left() <= a.right();
  const bool downShared = a.top() <= b.bottom() && b.top() <= a.bottom();
  if (acrossShared && downShared) return -1;
  if (downShared) return std::max(b.left() - a.right(), a.left() - b.right()) - 1;
  if (acrossShared) return std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
  return std::numeric_limits<int>::max();
}

// The width a push button needs for its caption, as the style lays it out:
// a text with its icon takes the style's button margin and frame (as the
// button's own size does, less the least width the style gives every
// button); an icon alone fits inside the frame.
int buttonNeeds(QPushButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  o.icon = b->icon();
  o.iconSize = b->iconSize();
  if (b->autoDefault() || b->isDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
  QStyle* style = b->style();
  int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
  if (o.features & QStyleOptionButton::AutoDefaultButton)
    frame += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &o, b);
  const QString text = shownText(b->text());
  if (text.isEmpty()) return (b->icon().isNull() ? 0 : b->iconSize().width()) + frame;
  int content = drawnWidth(b, b->font(), text);
  if (!b->icon().isNull()) content += b->iconSize().width() + 4;
  return content + style->pixelMetric(QStyle::PM_ButtonMargin, &o, b) + frame;
}

// The height of the rows of a list, and the font they are drawn in, for every
// list a clerk reads: a list or a table, a drop-down list's list (with a row
// of Chinese text in it while it has none of its own).
struct Rows {
  QString name;
  int height = 0;
  int text = 0;
};
// From one row's top to the next: a row and the space a list leaves around it.
int pitch(QAbstractItemView* view) {
  const auto* list = qobject_cast<QListView*>(view);
  return view->sizeHintForRow(0) + (list ? 2 * list->spacing() : 0);
}
QList<Rows> rowsOf(QWidget* c) {
  QList<Rows> out;
  if (auto* table = qobject_cast<QTableView*>(c)) {
    out << Rows{c->objectName(), table->verticalHeader()->defaultSectionSize(), drawnHeight(table, table->font())};
    if (table->horizontalHeader()->isVisible() && table->horizontalHeader()->count() > 0)
      out << Rows{c->objectName() + " heading", table->horizontalHeader()->height(),
                  drawnHeight(table, table->horizontalHeader()->font())};
  } else if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model() && view->model()->rowCount() > 0) {
    out << Rows{c->objectName(), pitch(view), drawnHeight(view, view->font())};
  } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
    const bool empty = combo->count() == 0;
    if (empty) combo->addItem(QStringLiteral("國鬱圖"));
    QAbstractItemView* list = combo->view();
    out << Rows{c->objectName() + " list", pitch(list), drawnHeight(list, list->font())};
    if (empty) combo->clear();
  }
  return out;
}

// Runs `check` on every panel of `w`: as the window opens, then with each
// page of each stacked panel shown in turn (the record, query and print
// panels); `check` takes the name of the page shown.
void onEveryPanel(QWidget* w, const std::function<void(const QString&)>& check) {
  check(QString());
  for (QStackedWidget* stack : w->findChildren<QStackedWidget*>()) {
    if (!stack->isVisibleTo(w)) continue;
    const int was = stack->currentIndex();
    for (int i = 0; i < stack->count(); ++i) {
      if (i == was) continue;
      stack->setCurrentIndex(i);
      QCoreApplication::processEvents();
      check(stack->widget(i)->objectName());
    }
    stack->setCurrentIndex(was);
    QCoreApplication::processEvents();
  }
}

// Faults, each once, with the panel it was first seen on.
class Faults {
 public:
  void add(const QString& panel, const QString& fault) {
    if (seen_.contains(fault)) return;
    seen_ << fault;
    all_ << (panel.isEmpty() ? fault : panel + ": " + fault);
  }
  bool isEmpty() const { return all_.isEmpty(); }
  QString text() const { return all_.join('\n'); }

 private:
  QSet<QString> seen_;
  QStringList all_;
};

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
  std::unique_ptr<test::AllWindows> all_;

 private slots:
  void initTestCase() {
    all_ = std::make_unique<test::AllWindows>();
    QVERIFY(core::registeredWindows().size() >= 10);
    // Measured in the program's own fonts, not in a font that stands in for them.
    QCOMPARE(QFontInfo(QApplication::font()).family(), QString("AR PL UMing TW"));
    QCOMPARE(QFontInfo(fonts::font(QStringLiteral("標楷體"), 12)).family(), QString("AR PL UKai TW"));
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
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
    QVERIFY(!controlsOf(w.get()).isEmpty());
    Faults faults;
    onEveryPanel(w.get(), [&](const QString& panel) {
      const QList<QWidget*> all = controlsOf(w.get());
      const QRect client = w->rect();
      for (QWidget* c : all) {
        // Inside its window and inside every panel it stands in.
        const QRect own(c->mapTo(w.get(), QPoint(0, 0)), c->size());
        QRect seen = own & client;
        for (QWidget* p = c->parentWidget(); p && p != w.get(); p = p->parentWidget())
          seen &= QRect(p->mapTo(w.get(), QPoint(0, 0)), p->size());
        if (seen != own)
          faults.add(panel, QStringLiteral("%1 (%2 to %3) is cut off by its window or panel (to %4)")
                                .arg(nameOf(c)).arg(own.left()).arg(own.right()).arg(seen.right()));
        // Clear of the window's edges, what it draws.
        const QRect r = drawn(c, w.get());
        if (r.left() < kAir || r.top() < kAir || r.right() > client.right() - kAir || r.bottom() > client.bottom() - kAir)
          faults.add(panel, QStringLiteral("%1 (%2, %3 to %4, %5) runs into the window's edge (%6 × %7)")
                                .arg(nameOf(c)).arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())
                                .arg(client.width()).arg(client.height()));
        // A caption, a check box or a button shows its whole text.
        if (isCaption(c)) {
          auto* l = static_cast<QLabel*>(c);
          const int needs = drawnWidth(l, l->font(), shownText(l->text()));
          if (needs > captionRoom(l).width())
            faults.add(panel, QStringLiteral("%1 needs %2 px, its caption box has %3").arg(nameOf(c)).arg(needs).arg(captionRoom(l).width()));
        }
        if ((qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) && c->sizeHint().width() > c->width())
          faults.add(panel, nameOf(c) + " is wider than its box");
        if (auto* b = qobject_cast<QPushButton*>(c); b && buttonNeeds(b) > b->width())
          faults.add(panel, QStringLiteral("%1 needs %2 px for its caption, it is %3 px wide").arg(nameOf(c)).arg(buttonNeeds(b)).arg(b->width()));
      }
      for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j) {
          QWidget* a = all[i];
          QWidget* b = all[j];
          if (holds(a, b) || holds(b, a)) continue;
          const QRect ra = drawn(a, w.get()), rb = drawn(b, w.get());
          const int apart = gap(ra, rb);
          auto at = [](QWidget* c, const QRect& r) {
            return QStringLiteral("%1 (%2, %3 %4 × %5)").arg(nameOf(c)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
          };
          if (apart < 0)
            faults.add(panel, at(a, ra) + " overlaps " + at(b, rb));
          else if (apart < kAir && (isCaption(a) || isCaption(b)))
            faults.add(panel, at(a, ra) + " touches " + at(b, rb) + QStringLiteral(": %1 px apart").arg(apart));
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.text()));
  }

  // Every list's rows, a drop-down list's included, are taller than the text in them.
  void listRowsHoldTheirFont_data() { opensCentredAndWhole_data(); }
  void listRowsHoldTheirFont() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    Faults faults;
    onEveryPanel(w.get(), [&](const QString& panel) {
      for (QWidget* c : controlsOf(w.get()))
        for (const Rows& r : rowsOf(c))
          if (r.height < r.text + kRowAir)
            faults.add(panel, QStringLiteral("%1: rows of %2 px for a text of %3 px").arg(r.name).arg(r.height).arg(r.text));
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.text()));
  }

  void gridsShowTheirColumns_data() { everyToolbarKeyShows_data(); }
  void gridsShowTheirColumns() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    Faults faults;
    onEveryPanel(w.get(), [&](const QString& panel) {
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
              drawnWidth(grid, grid->horizontalHeader()->font(), heading) > room)
            faults.add(panel, grid->objectName() + ": heading " + heading);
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
            if (bytes > 0 && (number || code) && drawnWidth(grid, grid->font(), QString(shown, QLatin1Char('8'))) > room)
              faults.add(panel, grid->objectName() + ": " + heading + " cannot show " + QString::number(shown) + " characters");
          }
        }
        if (across > grid->viewport()->width())
          faults.add(panel, QStringLiteral("%1: columns %2 px wide in %3").arg(grid->objectName()).arg(across).arg(grid->viewport()->width()));
        auto* sheet = qobject_cast<grid::SheetGrid*>(grid);
        if (sheet && sheet->isEditable()) {
          // Five lines, or every line of a grid of fewer.
          const int rowHeight = std::max(1, grid->verticalHeader()->defaultSectionSize());
          if (grid->viewport()->height() / rowHeight < std::min(5, sheet->maxRow()))
            faults.add(panel, QStringLiteral("%1 shows %2 lines").arg(grid->objectName()).arg(grid->viewport()->height() / rowHeight));
        }
        // The row numbers show whole, with air on both sides, for as many
        // lines as the grid holds: empty, and after a few lines or one are
        // loaded into it (a loaded list sets the grid's last row).
        if (!sheet || !grid->verticalHeader()->isVisible()) continue;
        const int lines = sheet->maxRow();
        QHeaderView* numbers = grid->verticalHeader();
        const int margin = numbers->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, numbers);
        for (int n : {lines, 12, 1}) {
          if (n > lines) continue;
          sheet->setMaxRow(n);
          QCoreApplication::processEvents();
          const int needs = drawnWidth(numbers, numbers->font(), QString::number(n)) + 2 * (margin + kAir);
          if (numbers->width() < needs)
            faults.add(panel, QStringLiteral("%1: row numbers of %2 lines need %3 px, their column has %4")
                                  .arg(grid->objectName()).arg(n).arg(needs).arg(numbers->width()));
        }
        sheet->setMaxRow(lines);
        QCoreApplication::processEvents();
      }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.text()));
  }
};

// On a screen of 1366 × 768 at 96 dots an inch: offscreen, or the X display
// named when QT_QPA_PLATFORM=xcb; in the program's fonts.
int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.close();
  if (qgetenv("QT_QPA_PLATFORM") != "xcb")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
  QApplication app(argc, argv);
  test::startAsProgram();
  TestWindowSizes test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_windowsizes.moc"
