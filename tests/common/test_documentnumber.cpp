// Document numbers issued inside the save: an empty box numbered, a number
// given by this object and taken meanwhile issued anew, a typed number kept,
// proposals issued anew only when taken, numbers of a rule of the window's
// own, and the month's serials used up.
#include <QLineEdit>
#include <QtTest>

#include "common/documentnumber.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::common::單號配發;

class TestDocumentNumber : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  單號配發 monthly() { return 單號配發("測試單", "單號", "本月測試單號已編到99號!", "取得測試單號流水號錯誤", 2); }
  void store(const QString& number) const { test::insertRow(*db, "測試單", {{"單號", number}}); }
  // One save: the numbering on the save's connection.
  template <class F>
  void save(F&& numbering) {
    db::Connection c(g連線字串);
    db::Transaction t(c);
    numbering(c);
    t.commit();
  }

 private slots:
  void init() {
    core::resetGlobals();
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(10, 0)));
    db = std::make_unique<test::TempDatabase>();
    g連線字串 = db->connectionString();
    db->execute("CREATE TABLE [測試單] ([單號] TEXT PRIMARY KEY)");
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    ui.reset();
    db.reset();
    clock::clear();
  }

  // Issued by the save: box as it stands → box after the save.
  void issuedBySave() {
    單號配發 n = monthly();
    QLineEdit box;
    store("09812" "07");
    save([&](db::Connection& c) { n.配發(c, box); });
    QCOMPARE(box.text(), QString("0981208"));
    // Not stored yet: the same number stays.
    save([&](db::Connection& c) { n.配發(c, box); });
    QCOMPARE(box.text(), QString("0981208"));
    // Another workstation took it meanwhile: issued anew.
    store("0981208");
    save([&](db::Connection& c) { n.配發(c, box); });
    QCOMPARE(box.text(), QString("0981209"));
    // A typed number is stored as typed, even a taken one.
    box.setText(" 0981208 ");
    save([&](db::Connection& c) { n.配發(c, box); });
    QCOMPARE(box.text(), QString(" 0981208 "));
    // Once the save committed, the number given last is the clerk's.
    box.setText("0981209");
    store("0981209");
    n.清除();
    save([&](db::Connection& c) { n.配發(c, box); });
    QCOMPARE(box.text(), QString("0981209"));
  }

  void proposedThenIssuedAnewWhenTaken() {
    單號配發 n = monthly();
    QLineEdit box;
    box.setText(n.建議());
    QCOMPARE(box.text(), QString("0981201"));
    save([&](db::Connection& c) { n.重新配發(c, box); });
    QCOMPARE(box.text(), QString("0981201"));
    store("0981201");
    save([&](db::Connection& c) { n.重新配發(c, box); });
    QCOMPARE(box.text(), QString("0981202"));
    // An emptied box is not numbered: the proposal rule leaves it to the checks.
    box.clear();
    save([&](db::Connection& c) { n.重新配發(c, box); });
    QCOMPARE(box.text(), QString());
    // A number held elsewhere (a copy's).
    const QString copy = n.建議();
    store(copy);
    save([&](db::Connection& c) { QCOMPARE(n.重新配發(c, copy), QString("0981203")); });
    save([&](db::Connection& c) { QCOMPARE(n.重新配發(c, QString("0981299")), QString("0981299")); });
  }

  // A rule of the window's own; "" leaves the box as it is.
  void numbersOfAnotherRule() {
    QString next = "QZ00000002";
    單號配發 n("測試單", "單號", "取得測試單號流水號錯誤", [&next](db::Connection&) { return next; });
    QLineEdit box;
    box.setText("QZ00000001");
    n.記住建議("QZ00000001");
    store("QZ00000001");
    save([&](db::Connection& c) { n.重新配發(c, box); });
    QCOMPARE(box.text(), QString("QZ00000002"));
    store("QZ00000002");
    next.clear();
    save([&](db::Connection& c) { n.重新配發(c, box); });
    QCOMPARE(box.text(), QString("QZ00000002"));
  }

  void serialsUsedUp() {
    store("0981299");
    單號配發 n = monthly();
    QCOMPARE(n.建議(), QString());
    QCOMPARE(ui->texts(), QStringList{"本月測試單號已編到99號!"});
    QCOMPARE(ui->lastTitle(), QString("取得測試單號流水號錯誤"));
    // Inside a save the failure is the save's: nothing is stored under an empty number.
    QLineEdit box;
    db::Connection c(g連線字串);
    QVERIFY_THROWS_EXCEPTION(db::Error, n.配發(c, box));
    QCOMPARE(box.text(), QString());
  }
};

QTEST_MAIN(TestDocumentNumber)
#include "test_documentnumber.moc"
