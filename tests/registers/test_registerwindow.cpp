// The customer and vendor invoice registers driven as a bookkeeper drives
// them: opening in 新增, entering an invoice from the keyboard, the checks of
// a save, a save that replaces the row (under its number or a new one),
// delete, the moves in date and number order, the partner look-ups, the tax
// on Enter and the total, the window's own tax rate, and a window whose
// newest number cannot be read. Every case runs in both registers.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/general.h"
#include "core/registry.h"
#include "platform/grid/listgrid.h"
#include "registers/registers.h"
#include "tests/common/keys.h"
#include "tests/registers/registerfixture.h"

using qn::common::模式;
using qn::registers::發票登錄視窗;
using qn::test::addInvoice;
using qn::test::bothRegisters;
using qn::test::addPartner;
using qn::test::addVendor;
using qn::test::clickTool;
using qn::test::invoices;
using qn::test::openRegister;
using qn::test::press;
using qn::test::storedInvoice;
using qn::test::typeKeys;
using qn::test::typeOver;
using qn::test::whenModal;

namespace {
const QStringList kRecordButtons = {"reload", "del", "save", "first", "previous", "next", "last"};


QStringList enabledRecordButtons(發票登錄視窗& w) {
  QStringList out;
  for (const QString& k : kRecordButtons)
    if (w.按鈕(k)->isEnabled()) out << k;
  return out;
}

// Picks the highlighted row of the look-up, or closes it with Esc (-1),
// after noting the codes it lists.
void inLookUp(int row, QStringList* listed = nullptr) {
  whenModal([row, listed](QDialog& d) {
    auto* grid = d.findChild<qn::grid::ListGrid*>("MSHFlexGrid1");
    QVERIFY(grid);
    if (listed)
      for (int r = 1; r <= grid->dataRows(); ++r) *listed << grid->text(r, 0);
    if (row < 0) {
      QTest::keyClick(grid, Qt::Key_Escape);
      return;
    }
    grid->setCurrentRow(row);
    QTest::keyClick(grid, Qt::Key_Return);
  });
}
}  // namespace

class TestRegisterWindow : public QObject {
  Q_OBJECT

  qn::test::RegisterTables t;

  // The register opened on `party`, with the stored row of `number` shown in 修改.
  std::unique_ptr<發票登錄視窗> showing(const QString& party, const QString& number) {
    auto w = openRegister(party);
    w->顯示所選資料(number);
    return w;
  }
  // Enter in the partner box with `text`.
  void takePartner(發票登錄視窗& w, const QString& text) {
    QVERIFY(qn::test::showActive(w));  // active again after a look-up
    w.txt往來代號->setFocus();
    w.txt往來代號->selectAll();
    QTest::keyClick(w.txt往來代號, Qt::Key_Backspace);
    typeKeys(w.txt往來代號, text);
    press(w, Qt::Key_Return);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  void theWindowsAreKnownByName() {
    qn::registers::registerWindows();
    QVERIFY(qn::core::isRegistered("frm客戶發票登錄"));
    QVERIFY(qn::core::isRegistered("frm廠商發票登錄"));
    qn::core::unregisterAll();
  }

  // ---- Opening ---------------------------------------------------------------------------------

  // The window opens in 新增 with today's date; the newest invoice (latest
  // date, then highest number) is kept for 修改, which shows it.
  void opensInAddKeepingTheNewest_data() { bothRegisters(); }
  void opensInAddKeepingTheNewest() {
    QFETCH(QString, party);
    addInvoice(*t.db, party, "Z001", "0981101");
    addInvoice(*t.db, party, "A100", "0981221");
    addInvoice(*t.db, party, "A999", "0981221");
    addInvoice(*t.db, party, "B001", "0981220");
    auto w = openRegister(party);
    QCOMPARE(w->windowTitle(), party + "發票登錄");
    QCOMPARE(w->objectName(), "frm" + party + "發票登錄");
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(w->txt發票號碼->text(), QString());
    QCOMPARE(w->txt發票日期->text(), QString("0981221"));
    QVERIFY(!w->txt發票號碼->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w->txt發票號碼);
    QCOMPARE(enabledRecordButtons(*w), QStringList{"save"});
    QCOMPARE(w->目前發票號碼(), QString("A999"));
    QCOMPARE(w->txt往來代號->objectName(), "txt" + party + "代號");
    QCOMPARE(w->lbl往來簡稱->objectName(), "lbl" + party + "簡稱");
    QCOMPARE(w->按鈕("add")->text(), QString("新增  "));
    QCOMPARE(w->按鈕("first")->text(), QString("  第一筆  "));
    QCOMPARE(w->按鈕("save")->toolTip(), QString("儲存(F8)"));

    clickTool(*w, "edit");
    QCOMPARE(w->目前模式(), 模式::修改);
    QCOMPARE(w->txt發票號碼->text(), QString("A999"));
    QCOMPARE(w->txt發票日期->text(), QString("0981221"));
    QVERIFY(w->txt發票號碼->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w->txt發票日期);
    QCOMPARE(enabledRecordButtons(*w), kRecordButtons);
  }

  void anEmptyRegisterHasNothingToEdit_data() { bothRegisters(); }
  void anEmptyRegisterHasNothingToEdit() {
    QFETCH(QString, party);
    auto w = openRegister(party);
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(w->目前發票號碼(), QString());
    clickTool(*w, "edit");
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    QVERIFY(w->txt說明->isReadOnly());
    QVERIFY(enabledRecordButtons(*w).isEmpty());
    QVERIFY(w->按鈕("edit")->isChecked());
  }

  // A register that cannot be read when the window opens: the failure is
  // shown, the boxes stay locked, and the window stays usable (Esc closes it).
  void aFailedFirstReadLeavesTheWindowUsable_data() { bothRegisters(); }
  void aFailedFirstReadLeavesTheWindowUsable() {
    QFETCH(QString, party);
    const QString table = party + "發票登錄";
    t.db->execute(QString("ALTER TABLE [%1] RENAME TO [暫存登錄]").arg(table));
    {
      auto w = openRegister(party);
      QCOMPARE(t.ui->messages().size(), 1);
      QCOMPARE(t.ui->lastTitle(), QString("取得所有發票號碼錯誤"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
      QVERIFY(w->isEnabled());
      QVERIFY(w->txt發票號碼->isReadOnly());
      QVERIFY(w->txt金額->isReadOnly());
      press(*w, Qt::Key_Escape);
      QVERIFY(!w->isVisible());
    }
    t.db->execute(QString("ALTER TABLE [暫存登錄] RENAME TO [%1]").arg(table));
  }

  // ---- Entering an invoice -------------------------------------------------------------------------

  // From the keyboard alone: number (upper case), a six-digit date, the
  // partner by its short name, the amount with its tax and total, a remark,
  // F8; the window is then ready for the next invoice.
  void enteringAnInvoice_data() { bothRegisters(); }
  void enteringAnInvoice() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華", 10);
    addPartner(*t.db, party, "B02", "東華", 5);
    auto w = openRegister(party);
    typeKeys(w->txt發票號碼, "ab123");
    QCOMPARE(w->txt發票號碼->text(), QString("AB123"));
    press(*w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->txt發票日期);
    typeKeys(w->txt發票日期, "98/12/15");  // digits only
    QCOMPARE(w->txt發票日期->text(), QString("981215"));
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt發票日期->text(), QString("0981215"));
    QCOMPARE(QApplication::focusWidget(), w->txt往來代號);
    typeKeys(w->txt往來代號, "東華");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt往來代號->text(), QString("B02"));
    QCOMPARE(w->lbl往來簡稱->text(), QString("東華"));
    QCOMPARE(w->發票稅率(), 5.0);
    QCOMPARE(QApplication::focusWidget(), w->txt金額);
    typeKeys(w->txt金額, "1,000");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt發票稅額->text(), QString("50"));
    QCOMPARE(w->txt發票總額->text(), QString("1050"));
    QCOMPARE(QApplication::focusWidget(), w->txt發票稅額);
    press(*w, Qt::Key_Return);
    press(*w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->txt說明);
    typeKeys(w->txt說明, " 十二月份 ");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(storedInvoice(*t.db, party, "AB123"),
             (QStringList{"AB123", "0981215", "B02", "東華", "1000", "50", "1050", "十二月份"}));
    // Ready for the next invoice.
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(w->txt發票號碼->text(), QString());
    QCOMPARE(w->txt往來代號->text(), QString());
    QCOMPARE(w->lbl往來簡稱->text(), QString());
    QCOMPARE(w->txt金額->text(), QString());
    QCOMPARE(w->txt發票日期->text(), QString("0981221"));
    QCOMPARE(QApplication::focusWidget(), w->txt發票號碼);
    QCOMPARE(w->目前發票號碼(), QString("AB123"));
  }

  // The checks of a save, the date first; a six-digit date saved with F8
  // while the focus is still in its box is stored with its leading zero.
  void checksOfASave_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    const QString blank = "「發票號碼」、「發票日期」欄位不可為空白!";
    const QString badDate = "「發票日期」日期輸入錯誤!";
    for (const QString party : {"客戶", "廠商"}) {
      const QByteArray p = party == "客戶" ? "customers: " : "vendors: ";
      QTest::newRow(p + "six-digit date") << party << "N1" << "981215" << "資料儲存完畢!" << "0981215";
      QTest::newRow(p + "seven-digit date") << party << "N1" << "0981215" << "資料儲存完畢!" << "0981215";
      QTest::newRow(p + "no such day") << party << "N1" << "0980230" << badDate << "";
      QTest::newRow(p + "six digits, no such month") << party << "N1" << "981315" << badDate << "";
      QTest::newRow(p + "five digits") << party << "N1" << "98121" << badDate << "";
      QTest::newRow(p + "no number") << party << " " << "0981215" << blank << "";
      QTest::newRow(p + "no date") << party << "N1" << "" << blank << "";
      QTest::newRow(p + "no number and a bad date") << party << "" << "0981341" << badDate << "";
    }
  }
  void checksOfASave() {
    QFETCH(QString, party);
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    auto w = openRegister(party);
    typeOver(w->txt發票號碼, number);
    typeOver(w->txt發票日期, date);
    w->txt發票日期->selectAll();
    if (date.isEmpty()) QTest::keyClick(w->txt發票日期, Qt::Key_Backspace);
    press(*w, Qt::Key_F8);  // the focus is still in the date box
    QCOMPARE(t.ui->texts(), QStringList{message});
    if (stored.isEmpty()) {
      QCOMPARE(invoices(*t.db, party), 0);
      QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(t.ui->messages().last().icon, message == "「發票日期」日期輸入錯誤!" ? qn::ui::Icon::Warning
                                                                                    : qn::ui::Icon::Critical);
      QCOMPARE(w->目前模式(), 模式::新增);
    } else {
      QCOMPARE(storedInvoice(*t.db, party, "N1").value(1), stored);
    }
  }

  // A code typed but never confirmed by Enter or the look-up is not stored;
  // editing a confirmed code takes its short name away.
  void anUnconfirmedPartnerIsNotStored_data() { bothRegisters(); }
  void anUnconfirmedPartnerIsNotStored() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "B02", "東華");
    auto w = openRegister(party);
    typeOver(w->txt發票號碼, "N1");
    takePartner(*w, "B02");
    QCOMPARE(w->lbl往來簡稱->text(), QString("東華"));
    typeOver(w->txt往來代號, "B0");
    QCOMPARE(w->lbl往來簡稱->text(), QString());
    typeKeys(w->txt往來代號, "2");
    QTest::keyClick(w->txt往來代號, Qt::Key_Tab);  // no look-up by Tab
    QCOMPARE(w->lbl往來簡稱->text(), QString());
    typeOver(w->txt金額, "100");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    const QStringList row = storedInvoice(*t.db, party, "N1");
    QCOMPARE(row.mid(2, 3), (QStringList{"", "", "100"}));
  }

  // ---- Saving a stored invoice ------------------------------------------------------------------

  // A save in 修改 replaces the row: under the same number it stays on
  // screen; the partner's short name stored is the one shown, the partner
  // table's current name.
  void savingUnderTheSameNumber_data() { bothRegisters(); }
  void savingUnderTheSameNumber() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "B02", "東華", 10);
    addInvoice(*t.db, party, "A001", "0981201", "B02", "舊名", 100, 5, 105, "舊");
    addInvoice(*t.db, party, "A002", "0981202");
    auto w = showing(party, "A001");
    QCOMPARE(w->目前模式(), 模式::修改);
    QCOMPARE(w->lbl往來簡稱->text(), QString("東華"));
    QCOMPARE(w->txt發票稅額->text(), QString("5"));
    QCOMPARE(w->txt發票總額->text(), QString("105"));
    QCOMPARE(w->發票稅率(), 10.0);
    typeOver(w->txt說明, "新");
    t.ui->answer(qn::ui::Answer::No);
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"確定更新此筆資料?"});
    QCOMPARE(storedInvoice(*t.db, party, "A001").value(7), QString("舊"));
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(storedInvoice(*t.db, party, "A001"),
             (QStringList{"A001", "0981201", "B02", "東華", "100", "5", "105", "新"}));
    QCOMPARE(invoices(*t.db, party), 2);
    QCOMPARE(w->txt發票號碼->text(), QString("A001"));
    QCOMPARE(w->txt說明->text(), QString("新"));
  }

  // A new number that is free replaces the old one, and the window shows
  // the first invoice in move order; a number another invoice has is
  // refused and both rows stay as they were.
  void renumbering_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("newNumber");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("numbers");
    for (const QString party : {"客戶", "廠商"}) {
      const QByteArray p = party == "客戶" ? "customers: " : "vendors: ";
      QTest::newRow(p + "free") << party << "z9" << "資料更新完畢!" << "A001" << QStringList{"A001", "Z9"};
      QTest::newRow(p + "taken") << party << "a001" << "發票號碼重複!" << "A001" << QStringList{"A001", "A002"};
    }
  }
  void renumbering() {
    QFETCH(QString, party);
    QFETCH(QString, newNumber);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QStringList, numbers);
    addInvoice(*t.db, party, "A001", "0981201", "", "", 100, 5, 105, "甲");
    addInvoice(*t.db, party, "A002", "0981202", "", "", 200, 10, 210, "乙");
    auto w = showing(party, "A002");
    QTest::mouseClick(w->txt發票號碼, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"確定修改發票號碼?"});
    QCOMPARE(t.ui->lastTitle(), QString("詢問"));
    QVERIFY(!w->txt發票號碼->isReadOnly());
    QVERIFY(w->變更發票號碼());
    QTest::mouseClick(w->txt發票號碼, Qt::LeftButton);  // asked once
    QCOMPARE(t.ui->texts().size(), 1);
    typeOver(w->txt發票號碼, newNumber);
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), message);
    const auto r = t.db->query(QString("SELECT [發票號碼] FROM [%1發票登錄] ORDER BY [發票號碼]").arg(party));
    QStringList stored;
    for (int i = 0; i < r.rowCount(); ++i) stored << r(0, i);
    QCOMPARE(stored, numbers);
    // The other invoice is untouched either way.
    QCOMPARE(storedInvoice(*t.db, party, "A001").value(7), QString("甲"));
    if (message == "發票號碼重複!") {
      QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
      QCOMPARE(storedInvoice(*t.db, party, "A002").value(4), QString("200"));
      QCOMPARE(w->txt發票號碼->text(), QString("A001"));  // the window keeps what was typed
      QCOMPARE(w->目前模式(), 模式::修改);
    } else {
      QCOMPARE(storedInvoice(*t.db, party, "Z9").mid(4), (QStringList{"200", "10", "210", "乙"}));
      QCOMPARE(w->txt發票號碼->text(), shown);
      QVERIFY(!w->變更發票號碼());
    }
  }

  // An invoice deleted at another workstation meanwhile is not stored again.
  void savingAnInvoiceDeletedElsewhere_data() { bothRegisters(); }
  void savingAnInvoiceDeletedElsewhere() {
    QFETCH(QString, party);
    addInvoice(*t.db, party, "A001", "0981201");
    auto w = showing(party, "A001");
    t.db->execute(QString("DELETE FROM [%1發票登錄]").arg(party));
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("此筆資料已不存在, 無法更新!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(invoices(*t.db, party), 0);
  }

  // ---- Delete ---------------------------------------------------------------------------------------

  void deleting_data() { bothRegisters(); }
  void deleting() {
    QFETCH(QString, party);
    addInvoice(*t.db, party, "A001", "0981201");
    addInvoice(*t.db, party, "A002", "0981130");
    addInvoice(*t.db, party, "A003", "0981202");
    auto w = showing(party, "A003");
    t.ui->answer(qn::ui::Answer::No);
    press(*w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), QStringList{"確定要刪除此筆資料?"});
    QCOMPARE(t.ui->lastTitle(), QString("刪除詢問"));
    QCOMPARE(invoices(*t.db, party), 3);
    clickTool(*w, "del");
    QCOMPARE(t.ui->lastText(), QString("資料刪除完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料刪除"));
    QVERIFY(storedInvoice(*t.db, party, "A003").isEmpty());
    // The newest remaining invoice is shown.
    QCOMPARE(w->目前模式(), 模式::修改);
    QCOMPARE(w->txt發票號碼->text(), QString("A001"));
    // In 新增 F3 does nothing.
    press(*w, Qt::Key_F1);
    t.ui->clear();
    press(*w, Qt::Key_F3);
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(invoices(*t.db, party), 2);
  }

  // ---- Moves ----------------------------------------------------------------------------------------

  // The moves go in date order, then number order (as texts); keys as the
  // toolbar's tooltips name them, modifiers ignored but for Home and End.
  void moves_data() { bothRegisters(); }
  void moves() {
    QFETCH(QString, party);
    addInvoice(*t.db, party, "B1", "0981201");
    addInvoice(*t.db, party, "B2", "0981201");
    addInvoice(*t.db, party, "Z9", "0981130");
    addInvoice(*t.db, party, "A1", "0981215");
    auto w = openRegister(party);
    clickTool(*w, "edit");
    QCOMPARE(w->txt發票號碼->text(), QString("A1"));
    struct Step {
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      const char* shown;
      const char* message;
    };
    const Step steps[] = {
        {Qt::Key_Home, Qt::ControlModifier, "Z9", ""},
        {Qt::Key_PageDown, Qt::NoModifier, "B1", ""},
        {Qt::Key_PageDown, Qt::ShiftModifier, "B2", ""},
        {Qt::Key_PageDown, Qt::NoModifier, "A1", ""},
        {Qt::Key_PageDown, Qt::NoModifier, "A1", "目前的資料錄位置在最後一筆!"},
        {Qt::Key_PageUp, Qt::NoModifier, "B2", ""},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, "B2", ""},
        {Qt::Key_Home, Qt::NoModifier, "B2", ""},
        {Qt::Key_End, Qt::ControlModifier, "A1", ""},
        {Qt::Key_Home, Qt::ControlModifier, "Z9", ""},
        {Qt::Key_PageUp, Qt::ShiftModifier, "Z9", "目前的資料錄位置在第一筆!"},
    };
    for (const Step& s : steps) {
      t.ui->clear();
      press(*w, s.key, s.mods);
      QCOMPARE(w->txt發票號碼->text(), QString(s.shown));
      QCOMPARE(w->目前發票號碼(), QString(s.shown));
      QCOMPARE(t.ui->texts(), QString(s.message).isEmpty() ? QStringList() : QStringList{s.message});
    }
    // From an invoice deleted elsewhere meanwhile the moves go on from its place.
    press(*w, Qt::Key_PageDown);
    QCOMPARE(w->目前發票號碼(), QString("B1"));
    t.db->execute(QString("DELETE FROM [%1發票登錄] WHERE [發票號碼] = 'B1'").arg(party));
    press(*w, Qt::Key_PageDown);
    QCOMPARE(w->目前發票號碼(), QString("B2"));
    t.db->execute(QString("DELETE FROM [%1發票登錄] WHERE [發票號碼] = 'B2'").arg(party));
    press(*w, Qt::Key_PageUp);
    QCOMPARE(w->目前發票號碼(), QString("Z9"));
    // When every invoice has gone, a move cannot show one.
    t.db->execute(QString("DELETE FROM [%1發票登錄]").arg(party));
    t.ui->clear();
    press(*w, Qt::Key_PageDown);
    QCOMPARE(t.ui->texts(), QStringList{"此筆資料已不存在, 無法顯示!"});
    QVERIFY(w->txt說明->isReadOnly());
  }

  // ---- The partner and the tax ------------------------------------------------------------------------

  // Enter in the amount box: the tax at the partner's rate, halves away from
  // zero, and the total.
  void taxOnEnter_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QVariant>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    for (const QString party : {"客戶", "廠商"}) {
      const QByteArray p = party == "客戶" ? "customers: " : "vendors: ";
      QTest::newRow(p + "5% of 10") << party << QVariant(5) << "10" << "1" << "11";
      QTest::newRow(p + "5% of 30") << party << QVariant(5) << "30" << "2" << "32";
      QTest::newRow(p + "5% of 1") << party << QVariant(5) << "1" << "0" << "1";
      QTest::newRow(p + "5% of 1000000") << party << QVariant(5) << "1000000" << "50000" << "1050000";
      QTest::newRow(p + "5.5% of 100") << party << QVariant(5.5) << "100" << "6" << "106";
      QTest::newRow(p + "no rate") << party << QVariant() << "100" << "0" << "100";
      QTest::newRow(p + "no amount") << party << QVariant(5) << "" << "0" << "0";
    }
  }
  void taxOnEnter() {
    QFETCH(QString, party);
    QFETCH(QVariant, rate);
    QFETCH(QString, amount);
    QFETCH(QString, tax);
    QFETCH(QString, total);
    addPartner(*t.db, party, "A01", "大華", rate);
    auto w = openRegister(party);
    takePartner(*w, "A01");
    QCOMPARE(QApplication::focusWidget(), w->txt金額);
    typeKeys(w->txt金額, amount);
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt發票稅額->text(), tax);
    QCOMPARE(w->txt發票總額->text(), total);
  }

  // Typing a tax corrects the total at once; typing a total changes nothing
  // else; a changed amount left by Tab computes nothing.
  void theTotalFollowsTheTax_data() { bothRegisters(); }
  void theTotalFollowsTheTax() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華", 5);
    auto w = openRegister(party);
    takePartner(*w, "A01");
    typeKeys(w->txt金額, "200");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt發票總額->text(), QString("210"));
    typeOver(w->txt發票稅額, "12");
    QCOMPARE(w->txt發票總額->text(), QString("212"));
    typeOver(w->txt發票總額, "300");
    QCOMPARE(w->txt發票稅額->text(), QString("12"));
    typeOver(w->txt金額, "400");
    QTest::keyClick(w->txt金額, Qt::Key_Tab);
    QCOMPARE(w->txt發票稅額->text(), QString("12"));
    QCOMPARE(w->txt發票總額->text(), QString("300"));
    // An emptied tax box beside an empty amount makes a total of 0.
    w->txt金額->clear();
    w->txt發票稅額->clear();
    QCOMPARE(w->txt發票總額->text(), QString("0"));
  }

  // The partner's rate is the window's own: another window taking a partner
  // of another rate, or the shared rate changed elsewhere, does not change it.
  void theTaxRateIsTheWindowsOwn() {
    addPartner(*t.db, "客戶", "C01", "大華", 5);
    addPartner(*t.db, "廠商", "V01", "永豐", 10);
    auto customers = openRegister("客戶");
    takePartner(*customers, "C01");
    auto vendors = openRegister("廠商");
    takePartner(*vendors, "V01");
    typeKeys(vendors->txt金額, "100");
    press(*vendors, Qt::Key_Return);
    QCOMPARE(vendors->txt發票稅額->text(), QString("10"));
    g發票稅率 = 17;  // as another window would set the shared rate
    QVERIFY(qn::test::showActive(*customers));
    typeOver(customers->txt金額, "100");
    press(*customers, Qt::Key_Return);
    QCOMPARE(customers->txt發票稅額->text(), QString("5"));
    QCOMPARE(customers->發票稅率(), 5.0);
    QCOMPARE(vendors->發票稅率(), 10.0);
  }

  // Showing a stored invoice takes its partner's rate; an invoice whose
  // partner has gone shows no partner and keeps the rate the window had.
  void showingAnInvoiceTakesItsPartnersRate_data() { bothRegisters(); }
  void showingAnInvoiceTakesItsPartnersRate() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華", 3);
    addInvoice(*t.db, party, "N1", "0981201", "A01", "大華", 100, 3, 103);
    addInvoice(*t.db, party, "N2", "0981202", "X99", "不在", 100, 5, 105);
    auto w = showing(party, "N1");
    QCOMPARE(w->發票稅率(), 3.0);
    QCOMPARE(w->txt往來代號->text(), QString("A01"));
    w->顯示所選資料("N2");
    QCOMPARE(w->txt往來代號->text(), QString());
    QCOMPARE(w->lbl往來簡稱->text(), QString());
    QCOMPARE(w->txt發票總額->text(), QString("105"));
    QCOMPARE(w->發票稅率(), 3.0);
    // Saved, the invoice keeps no partner.
    press(*w, Qt::Key_F8);
    QCOMPARE(storedInvoice(*t.db, party, "N2").mid(2, 2), (QStringList{"", ""}));
  }

  // Enter with a text that names no partner exactly opens the look-up with
  // that text; a pick fills code, name and rate, Esc empties them.
  void thePartnerLookUpByEnter_data() { bothRegisters(); }
  void thePartnerLookUpByEnter() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華", 10);
    addPartner(*t.db, party, "B02", "東華", 5);
    addPartner(*t.db, party, "C03", "南光", 5);
    auto w = openRegister(party);
    QStringList listed;
    inLookUp(2, &listed);
    takePartner(*w, "華");
    QCOMPARE(listed, (QStringList{"A01", "B02"}));
    QCOMPARE(w->txt往來代號->text(), QString("B02"));
    QCOMPARE(w->lbl往來簡稱->text(), QString("東華"));
    QCOMPARE(w->發票稅率(), 5.0);
    // The window's focus (the look-up has just closed, the window is not yet active again).
    QCOMPARE(w->focusWidget(), w->txt金額);
    QCOMPARE(g報表選項, QString());
    // Nothing typed: every partner.
    listed.clear();
    inLookUp(1, &listed);
    takePartner(*w, "");
    QCOMPARE(listed, (QStringList{"A01", "B02", "C03"}));
    QCOMPARE(w->txt往來代號->text(), QString("A01"));
    QCOMPARE(w->發票稅率(), 10.0);
    // Esc: no partner, no rate.
    inLookUp(-1);
    takePartner(*w, "無此");
    QCOMPARE(w->txt往來代號->text(), QString());
    QCOMPARE(w->lbl往來簡稱->text(), QString());
    QCOMPARE(w->發票稅率(), 0.0);
  }

  // The button beside the partner box: every partner; Esc changes nothing.
  void thePartnerLookUpButton_data() { bothRegisters(); }
  void thePartnerLookUpButton() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華", 10);
    addPartner(*t.db, party, "B02", "東華", 5);
    auto w = openRegister(party);
    takePartner(*w, "B02");
    typeOver(w->txt往來代號, "A");  // the label empties as the code changes
    QStringList listed;
    inLookUp(-1, &listed);
    QTest::mouseClick(w->scmd往來代號, Qt::LeftButton);
    QCOMPARE(listed, (QStringList{"A01", "B02"}));
    QCOMPARE(w->txt往來代號->text(), QString("A"));
    QCOMPARE(w->發票稅率(), 5.0);
    inLookUp(1);
    QTest::mouseClick(w->scmd往來代號, Qt::LeftButton);
    QCOMPARE(w->txt往來代號->text(), QString("A01"));
    QCOMPARE(w->lbl往來簡稱->text(), QString("大華"));
    QCOMPARE(w->發票稅率(), 10.0);
    QCOMPARE(w->focusWidget(), w->txt金額);
  }

  // The vendor register's look-up lists the general suppliers with a note
  // term first; a vendor of another kind is still taken by its exact code.
  void theVendorLookUpOfTheRegister() {
    addVendor(*t.db, "U01", "上游紙業", 5, "上游", "");
    addVendor(*t.db, "G01", "一般紙業", 5, "一般", "2");
    addVendor(*t.db, "G02", "一般無期", 5, "一般", "");
    auto w = openRegister("廠商");
    takePartner(*w, "U01");
    QCOMPARE(w->lbl往來簡稱->text(), QString("上游紙業"));
    QStringList listed;
    inLookUp(-1, &listed);
    takePartner(*w, "紙業");
    QCOMPARE(listed, QStringList{"G01"});
    QCOMPARE(g報表選項, QString());
    listed.clear();
    inLookUp(-1, &listed);
    QTest::mouseClick(w->scmd往來代號, Qt::LeftButton);
    QCOMPARE(listed, QStringList{"G01"});
    QCOMPARE(g報表選項, QString());
  }
};

QTEST_MAIN(TestRegisterWindow)
#include "test_registerwindow.moc"
