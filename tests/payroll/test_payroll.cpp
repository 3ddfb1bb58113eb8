// The pay computation as tables of cases (overtime units, amounts priced
// from the box's text, leave per kind, days present, base pay, totals), the
// attendance sums of a pay date, and the store of pay records keeping every
// employee's 已休天數 exact over saves, changes and deletes.
#include <QtTest>

#include "payroll/paycompute.h"
#include "payroll/paystore.h"
#include "personnel/employeestore.h"
#include "platform/db/db.h"
#include "tests/payroll/payrollfixture.h"

using namespace qn::payroll;

namespace {

// A pay record of `code` on `date` with `leave` days of 特休, as the save writes it.
薪資資料 記錄(const QString& date, const QString& code, double leave, double net = 1000) {
  薪資資料 d;
  d.加入("薪資單號", date + code);
  d.加入("薪資月份", date);
  d.加入("員工代號", code);
  d.加入("日月薪", "日薪");
  d.加入("特休", leave);
  d.加入("實發金額", net);
  return d;
}

bool 儲存(const qn::test::TempDatabase& db, const 薪資資料& d, const QString& old = {}) {
  qn::db::Connection c(db.connectionString());
  qn::db::Transaction t(c);
  const bool done = 儲存薪資資料(c, d, old);
  t.commit();
  return done;
}

int 刪除(const qn::test::TempDatabase& db, const QString& key) {
  qn::db::Connection c(db.connectionString());
  qn::db::Transaction t(c);
  const int n = 刪除薪資資料(c, key);
  t.commit();
  return n;
}

}  // namespace

class PayrollTest : public QObject {
  Q_OBJECT
  qn::test::PayrollTables t;

 private slots:
  void initTestCase() { t.create(); }
  void init() { t.begin(); }

  // Overtime minutes as the quantity box shows them: hours with two decimals
  // unless the unit is "分"; an empty unit counts in hours.
  void overtimeQuantity_data() {
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("90 in hours") << 90.0 << "時" << "1.5";
    QTest::newRow("90 in minutes") << 90.0 << "分" << "90";
    QTest::newRow("90, no unit") << 90.0 << "" << "1.5";
    QTest::newRow("100 in hours") << 100.0 << "時" << "1.67";
    QTest::newRow("10 in hours") << 10.0 << "時" << "0.17";
    QTest::newRow("none") << 0.0 << "時" << "0";
    QTest::newRow("unit with blanks") << 45.0 << " 分 " << "45";
  }
  void overtimeQuantity() {
    QFETCH(double, minutes);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QCOMPARE(加班數量(minutes, unit), shown);
  }

  // Every amount is the box's text × the rate, rounded to a whole amount,
  // halves away from zero: 1.67 hours at 200 make 334, not the 333 of 100
  // minutes exactly.
  void amountsFromTheBoxText_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::newRow("overtime 1 of 1.67 h") << "加班費1" << "1.67" << "334";
    QTest::newRow("overtime 1 of 1.5 h") << "加班費1" << "1.5" << "300";
    QTest::newRow("overtime 2, half up") << "加班費2" << "0.25" << "1";  // 0.25 × 2 = 0.5
    QTest::newRow("personal leave") << "事假" << "1.5" << "1500";
    QTest::newRow("sick leave, text after the number") << "病假" << "2天" << "1000";
    QTest::newRow("lateness") << "遲到" << "15" << "150";
    QTest::newRow("absence of nothing") << "曠職" << "" << "0";
    QTest::newRow("leading blanks") << "曠職" << "  1" << "1200";
  }
  void amountsFromTheBoxText() {
    QFETCH(QString, rule);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    薪資計算 k;
    k.費率 = {.加班費1 = 200, .加班費2 = 2, .事假 = 1000, .病假 = 500, .遲到扣款 = 10, .曠職 = 1200};
    const QString got = rule == "加班費1" ? k.加班費1(quantity)
                        : rule == "加班費2" ? k.加班費2(quantity)
                        : rule == "事假"    ? k.事假扣款(quantity)
                        : rule == "病假"    ? k.病假扣款(quantity)
                        : rule == "遲到"    ? k.遲到扣款(quantity)
                                            : k.曠職扣款(quantity);
    QCOMPARE(got, amount);
    QCOMPARE(k.加班費1(加班數量(100, "時")), QString("334"));
  }

  // Leave days of a kind: days rounded to one decimal plus hours ÷ 8 rounded
  // to one decimal, each before they are added.
  void leaveDays_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 day 4 hours") << 1.0 << 4.0 << "1.5";
    QTest::newRow("3 hours") << 0.0 << 3.0 << "0.4";  // 0.375 rounds up
    QTest::newRow("both rounded down") << 0.04 << 0.36 << "0";  // 0 + 0; summed first 0.085 would give 0.1
    QTest::newRow("both rounded up") << 0.05 << 0.4 << "0.2";    // 0.1 + 0.1; summed first would give 0.1
    QTest::newRow("none") << 0.0 << 0.0 << "0";
  }
  void leaveDays() {
    QFETCH(double, days);
    QFETCH(double, hours);
    QFETCH(QString, shown);
    QCOMPARE(請假天數({days, hours}), shown);
  }

  // Days present: due less personal, sick and annual leave, not bounded.
  void daysPresent_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("present");
    QTest::newRow("leave of three kinds") << QStringList{"30", "1.5", "0", "2"} << "26.5";
    QTest::newRow("no leave") << QStringList{"29", "0", "0", "0"} << "29";
    QTest::newRow("empty boxes") << QStringList{"31", "", "", ""} << "31";
    QTest::newRow("more leave than days") << QStringList{"2", "1", "1.5", "0"} << "-0.5";
  }
  void daysPresent() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, present);
    QCOMPARE(實到天數(boxes[0], boxes[1], boxes[2], boxes[3]), present);
  }

  // Base pay on the daily basis is days × daily pay, not rounded; on any
  // other basis the monthly pay; the totals round it.
  void basePayAndTotals_data() {
    QTest::addColumn<QString>("basis");
    QTest::addColumn<double>("daily");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("additions");
    QTest::newRow("daily 26.5 days") << "日薪" << 1000.0 << "26.5" << "26500" << "26500";
    QTest::newRow("daily 21.5 at 333.33") << "日薪" << 333.33 << "21.5" << "7166.595" << "7167";
    QTest::newRow("daily with blanks") << " 日薪 " << 333.33 << "21.5" << "7166.595" << "7167";
    QTest::newRow("monthly") << "月薪" << 1000.0 << "26.5" << "30000" << "30000";
    QTest::newRow("any other basis is monthly") << "" << 1000.0 << "26.5" << "30000" << "30000";
  }
  void basePayAndTotals() {
    QFETCH(QString, basis);
    QFETCH(double, daily);
    QFETCH(QString, days);
    QFETCH(QString, base);
    QFETCH(QString, additions);
    薪資計算 k;
    k.費率.日薪 = daily;
    k.費率.月薪 = 30000;
    QCOMPARE(k.本薪(basis, days), base);
    const auto total = k.計算薪資合計({base}, {});
    QCOMPARE(total.加項, additions);
    QCOMPARE(total.實發, additions);
  }

  // The totals sum the boxes' texts, each side rounded; the net pay may be negative.
  void totals_data() {
    QTest::addColumn<QStringList>("add");
    QTest::addColumn<QStringList>("sub");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a month") << QStringList{"25500", "2000", "1500", "", "300", "", "500", "0"}
                             << QStringList{"600", "300", "400", "1500", "0", "150", "0", "100", "", "", ""}
                             << QStringList{"29800", "3050", "26750"};
    QTest::newRow("halves away from zero") << QStringList{"0.5", "1"} << QStringList{"2.5"}
                                           << QStringList{"2", "3", "-1"};
    QTest::newRow("negative net") << QStringList{"1000"} << QStringList{"600", "300", "5000"}
                                  << QStringList{"1000", "5900", "-4900"};
    QTest::newRow("empty payslip") << QStringList{"", ""} << QStringList{""} << QStringList{"0", "0", "0"};
  }
  void totals() {
    QFETCH(QStringList, add);
    QFETCH(QStringList, sub);
    QFETCH(QStringList, shown);
    薪資計算 k;
    const auto t = k.計算薪資合計(add, sub);
    QCOMPARE((QStringList{t.加項, t.減項, t.實發}), shown);
    QCOMPARE(k.加項合計, shown[0].toDouble());
    QCOMPARE(k.減項合計, shown[1].toDouble());
  }

  // The basis of a picked employee and of a stored payslip.
  void basis() {
    QCOMPARE(選取日月薪(""), QString("日薪"));
    QCOMPARE(選取日月薪("日薪"), QString("日薪"));
    QCOMPARE(選取日月薪("月薪"), QString("月薪"));
    QCOMPARE(選取日月薪("時薪"), QString("月薪"));
    QCOMPARE(顯示日月薪(""), QString("月薪"));
    QCOMPARE(顯示日月薪("日薪"), QString("日薪"));
    QCOMPARE(顯示日月薪("時薪"), QString("月薪"));
  }

  // The rates read from the 23 pay settings, each the number its text begins with.
  void ratesFromSettings() {
    QVERIFY(qn::personnel::依員工代號取得員工薪資設定("E01"));
    QStringList e;
    for (int i = 0; i < 23; ++i) e << g輔助視窗結果[i];
    薪資計算 k;
    k.載入費率(e);
    QCOMPARE(k.費率.日薪, 1000.0);
    QCOMPARE(k.費率.全勤獎金, 2000.0);
    QCOMPARE(k.費率.加班費1, 200.0);
    QCOMPARE(k.費率.加班費2, 300.0);
    QCOMPARE(k.費率.職務加給, 1500.0);
    QCOMPARE(k.費率.扣勞保費, 600.0);
    QCOMPARE(k.費率.扣健保費, 400.0);
    QCOMPARE(k.費率.所得稅, 300.0);
    QCOMPARE(k.費率.事假, 1000.0);
    QCOMPARE(k.費率.病假, 500.0);
    QCOMPARE(k.費率.遲到扣款, 10.0);
    QCOMPARE(k.費率.曠職, 1200.0);
    k.歸零();
    QCOMPARE(k.費率.日薪, 0.0);
  }

  // The attendance of one employee and pay date: other employees and pay
  // dates that differ in any character are left out; overtime and lateness
  // summed; leave summed per kind, 婚假 and the other kinds not at all.
  void attendanceOfThePayDate() {
    t.attend("加班資料", "1130115001", "E01", "1130205", {{"加班時間", "30"}});
    t.attend("加班資料", "1130115002", "E01", "1130205", {{"加班時間", "60"}});
    t.attend("加班資料", "1130115003", "E01", "113020", {{"加班時間", "500"}});
    t.attend("加班資料", "1130115004", "E02", "1130205", {{"加班時間", "500"}});
    t.attend("加班資料", "1130115005", "E01", "1130205", {{"加班時間", ""}});
    t.attend("遲到資料", "1130116001", "E01", "1130205", {{"遲到時間", "7"}});
    t.attend("遲到資料", "1130116002", "E01", "1130205", {{"遲到時間", "8"}});
    t.attend("遲到資料", "1130116003", "E01", "1130305", {{"遲到時間", "99"}});
    t.attend("請假資料", "1130117001", "E01", "1130205", {{"請假類別", "事假"}, {"請假工時1", "1"}, {"請假工時2", "4"}});
    t.attend("請假資料", "1130117002", "E01", "1130205", {{"請假類別", "病假"}, {"請假工時2", "3"}});
    t.attend("請假資料", "1130117003", "E01", "1130205", {{"請假類別", "特休假"}, {"請假工時1", "2"}});
    t.attend("請假資料", "1130117004", "E01", "1130205", {{"請假類別", "婚假"}, {"請假工時1", "3"}});
    t.attend("請假資料", "1130117005", "E01", "1130305", {{"請假類別", "事假"}, {"請假工時1", "5"}});
    qn::db::Connection c(t.db->connectionString());
    const 加班遲到合計 s = 讀取加班遲到時間(c, "E01", "1130205");
    QCOMPARE(s.加班分鐘, 90.0);
    QCOMPARE(s.遲到, 15.0);
    const QList<請假合計> leave = 讀取請假天數(c, "E01", "1130205");
    QCOMPARE(leave.size(), 3);
    QCOMPARE(請假天數(leave[0]), QString("1.5"));
    QCOMPARE(請假天數(leave[1]), QString("0.4"));
    QCOMPARE(請假天數(leave[2]), QString("2"));
    const 加班遲到合計 none = 讀取加班遲到時間(c, "E03", "1130205");
    QCOMPARE(none.加班分鐘, 0.0);
    QCOMPARE(none.遲到, 0.0);
    QCOMPARE(請假天數(讀取請假天數(c, "E03", "1130205")[0]), QString("0"));
  }

  // 已休天數 follows the 特休 of the employee's payslips over every
  // kind of save and delete, starting from an empty count.
  void leaveTakenFollowsThePayslips() {
    QCOMPARE(t.taken("E01"), QString());
    // A new payslip without annual leave leaves the count as it was.
    QVERIFY(儲存(*t.db, 記錄("1130105", "E01", 0)));
    QCOMPARE(t.taken("E01"), QString());
    // A new one with 2 days counts them.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 2)));
    QCOMPARE(t.taken("E01"), QString("2"));
    // Saved again unchanged, twice: nothing moves.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 2), "1130205E01"));
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 2), "1130205E01"));
    QCOMPARE(t.taken("E01"), QString("2"));
    // 2 → 3 adds one.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 3), "1130205E01"));
    QCOMPARE(t.taken("E01"), QString("3"));
    // Another employee picked: the days move over with the payslip, to its new key.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E02", 3), "1130205E01"));
    QCOMPARE(t.taken("E01"), QString("0"));
    QCOMPARE(t.taken("E02"), QString("4"));
    QCOMPARE(t.payslip("1130205E01", "員工代號"), QString());
    QCOMPARE(t.payslip("1130205E02", "特休"), QString("3"));
    // Fractions stay exact.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E02", 1.5), "1130205E02"));
    QCOMPARE(t.taken("E02"), QString("2.5"));
    // Deleted: given back, down to a negative count.
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '1' WHERE [員工代號] = 'E02'");
    QCOMPARE(刪除(*t.db, "1130205E02"), 1);
    QCOMPARE(t.taken("E02"), QString("-0.5"));
    QCOMPARE(刪除(*t.db, "1130205E02"), 0);
    QCOMPARE(t.taken("E02"), QString("-0.5"));
  }

  // What is given back is what is stored, read on the save's transaction:
  // a payslip changed elsewhere since it was shown is reversed by what it
  // really counted, on the employee it really counted on.
  void reversalReadsTheStoredPayslip() {
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '5' WHERE [員工代號] = 'E01'");
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 2)));
    QCOMPARE(t.taken("E01"), QString("7"));
    // Another workstation makes it 4 days (7 − 2 + 4 = 9).
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 4), "1130205E01"));
    QCOMPARE(t.taken("E01"), QString("9"));
    // This one, still showing 2, saves 3: 9 − 4 + 3.
    QVERIFY(儲存(*t.db, 記錄("1130205", "E01", 3), "1130205E01"));
    QCOMPARE(t.taken("E01"), QString("8"));
  }

  // A payslip whose employee row is gone is saved and deleted all the same;
  // a payslip to change that is no longer stored writes nothing.
  void missingRows() {
    t.db->execute("DELETE FROM [員工資料] WHERE [員工代號] = 'E03'");
    QVERIFY(儲存(*t.db, 記錄("1130205", "E03", 2)));
    QCOMPARE(t.payslip("1130205E03", "特休"), QString("2"));
    QCOMPARE(刪除(*t.db, "1130205E03"), 1);
    QVERIFY(!儲存(*t.db, 記錄("1130205", "E01", 2), "1130205E99"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [發薪資料]"), QString("0"));
    QCOMPARE(t.taken("E01"), QString());
  }

  // One payslip per employee and pay date: a second one under another key
  // (the key of a payslip saved before the employee's code was renamed)
  // fails as a duplicate, and nothing of it stays.
  void secondPayslipOfAnEmployeeAndPayDateIsRefused() {
    qn::test::addPayslip(*t.db, "1130205OLD", {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"特休", 1.0}});
    qn::db::Connection c(t.db->connectionString());
    bool duplicate = false;
    try {
      qn::db::Transaction tr(c);
      儲存薪資資料(c, 記錄("1130205", "E01", 2), {});
      tr.commit();
    } catch (const qn::db::Error& e) {
      duplicate = e.isDuplicateKey();
    }
    QVERIFY(duplicate);
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [發薪資料]"), QString("1"));
    QCOMPARE(t.taken("E01"), QString());
    // Another pay date of the same employee is fine.
    QVERIFY(儲存(*t.db, 記錄("1130305", "E01", 0)));
  }
};

QTEST_MAIN(PayrollTest)
#include "test_payroll.moc"
