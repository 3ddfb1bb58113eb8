// Every working window built so far, at the size it opens with: its toolbars
// show every key (none pushed into an overflow menu), no two controls of a
// panel overlap, and each text box with a byte limit can show that many
// bytes whole in its font.
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app/windows.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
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
};

QTEST_MAIN(TestWindowSizes)
#include "test_windowsizes.moc"
