// The pick-list window driven by keys: adding, changing and deleting an entry
// of each category, the code proposed per category, renaming and the query.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "core/registry.h"
#include "picklists/phrasewindow.h"
#include "picklists/picklists.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/picklists/picklistfixture.h"

using qn::common::模式;
using qn::picklists::frm片語基本資料;
using qn::test::addEntry;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

class TestPhraseWindow : public QObject {
  Q_OBJECT

  qn::test::PicklistTables t;

  QString stored(const QString& code, const QString& column) {
    return t.db->scalar(QString("SELECT [%1] FROM [片語資料] WHERE [代號] = ?").arg(column), {code});
  }
  int rows() { return t.db->scalar("SELECT count(*) FROM [片語資料]").toInt(); }
  // The category a clerk picks with the keys in the focused list: Home, then Down to it.
  static void chooseCategory(frm片語基本資料& w, const QString& letter) {
    w.cbo類別->setFocus();
    QTest::keyClick(w.cbo類別, Qt::Key_Home);
    for (int i = QString("ABCDEFGHI").indexOf(letter); i > 0; --i) QTest::keyClick(w.cbo類別, Qt::Key_Down);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  // ---- Add, change and delete in every category ---------------------------------------------

  void addChangeDeleteInEachCategory_data() {
    QTest::addColumn<QString>("category");
    for (const QString& c : qn::picklists::片語類別()) QTest::newRow(qPrintable(c)) << c;
  }
  void addChangeDeleteInEachCategory() {
    QFETCH(QString, category);
    const QString letter = category.left(1);
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});

    // The first add starts on "A-上光尺寸" with its first code, the focus on the category.
    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.cbo類別->count(), 9);
    QCOMPARE(w.cbo類別->currentText(), QString("A-上光尺寸"));
    QCOMPARE(w.txt代號->text(), QString("A-001"));
    QCOMPARE(QApplication::focusWidget(), w.cbo類別);

    chooseCategory(w, letter);
    QCOMPARE(w.cbo類別->currentText(), category);
    QCOMPARE(w.txt代號->text(), letter + "-001");
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt代號);
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt內容);
    typeKeys(w.txt內容, "  亮光 ");
    press(w, Qt::Key_Return);
    typeKeys(w.txt備註, "常用");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    const QString code = letter + "-001";
    QCOMPARE(stored(code, "類別"), category);
    QCOMPARE(stored(code, "內容"), QString("亮光"));
    QCOMPARE(stored(code, "備註"), QString("常用"));
    QCOMPARE(t.db->scalar("SELECT [尺寸1] || '/' || [尺寸2] FROM [片語資料] WHERE [代號] = ?", {code}), QString("/"));

    // Ready for the next entry of the same category, the focus in the text.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.cbo類別->currentText(), category);
    QCOMPARE(w.txt代號->text(), letter + "-002");
    QCOMPARE(QApplication::focusWidget(), w.txt內容);

    // A change of the text keeps the stored dimensions.
    t.db->execute("UPDATE [片語資料] SET [尺寸1] = '31', [尺寸2] = '43' WHERE [代號] = ?", {code});
    w.按鈕("edit")->trigger();
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt代號->text(), code);
    QCOMPARE(w.cbo類別->currentText(), category);
    QCOMPARE(w.txt內容->text(), QString("亮光"));
    QCOMPARE(QApplication::focusWidget(), w.txt內容);
    typeKeys(w.txt內容, "霧面");  // the text is selected on entry: typed over
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored(code, "內容"), QString("霧面"));
    QCOMPARE(stored(code, "類別"), category);
    QCOMPARE(stored(code, "尺寸1"), QString("31"));
    QCOMPARE(stored(code, "尺寸2"), QString("43"));
    QCOMPARE(rows(), 1);

    // Deleted after the question; the empty table is reported.
    t.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(rows(), 0);
  }

  void emptyCodeOrCategoryIsRefused() {
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    typeOver(w.txt代號, "");
    w.txt代號->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("「代號」、「類別」欄位不可為空白!"));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(rows(), 0);
  }

  // The text boxes count characters: 40 Chinese characters fit, the code box takes 5.
  void boxesHoldTheirNumberOfCharacters() {
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    typeOver(w.txt內容, QString(41, QChar(0x5149)));
    QCOMPARE(w.txt內容->text(), QString(40, QChar(0x5149)));
    typeOver(w.txt代號, "ab-1234");
    QCOMPARE(w.txt代號->text(), QString("AB-12"));
  }

  // The query's condition box counts characters too, on every entry of the query.
  void queryBoxCountsCharacters() {
    addEntry(*t.db, "A-001", "A-上光尺寸", "菊全");
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    auto* p = w.pic查詢明細表;
    press(w, Qt::Key_F2);
    p->scmd查詢條件->click();
    QTest::mouseClick(p->sopt查詢條件[2], Qt::LeftButton);
    typeOver(p->txt查詢內容[0], QString(21, QChar(0x5149)));
    QCOMPARE(p->txt查詢內容[0]->text(), QString(20, QChar(0x5149)));
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "AB-1234");
    QCOMPARE(p->txt查詢內容[0]->text(), QString("AB-12"));
    p->scmd取消->click();
    press(w, Qt::Key_F2);
    p->scmd查詢條件->click();
    typeOver(p->txt查詢內容[0], QString(6, QChar(0x5149)));
    QCOMPARE(p->txt查詢內容[0]->text(), QString(5, QChar(0x5149)));
  }

  void windowsAreRegistered() {
    qn::core::unregisterAll();
    qn::picklists::registerWindows();
    QVERIFY(qn::core::isRegistered("frm片語基本資料"));
    QVERIFY(qn::core::isRegistered("frm銀行基本資料"));
    qn::core::unregisterAll();
  }

  // ---- The code proposed for a category ----------------------------------------------------

  void proposedCode_data() {
    QTest::addColumn<QStringList>("stored");  // code:category letter
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty category") << QStringList{"B-001:B"} << "A" << "A-001";
    QTest::newRow("after 009") << QStringList{"A-001:A", "A-009:A", "A-002:A"} << "A" << "A-010";
    QTest::newRow("after 999") << QStringList{"A-998:A", "A-999:A"} << "A" << "A-1000";
    // Text order puts A-1000 before A-999: the serial is taken by number.
    QTest::newRow("after A-1000") << QStringList{"A-999:A", "A-1000:A"} << "A" << "A-1001";
    QTest::newRow("a typed code of another form") << QStringList{"D-001:D", "Z-1:D"} << "D" << "D-002";
    QTest::newRow("no serial in the last code") << QStringList{"C-0X5:C"} << "C" << "C-001";
    // The key is unique across the table: a B code filed under A is not offered again.
    QTest::newRow("a code of the form filed elsewhere") << QStringList{"B-001:B", "B-002:A"} << "B" << "B-003";
    QTest::newRow("lower-case code") << QStringList{"e-004:E"} << "E" << "E-005";
  }
  void proposedCode() {
    QFETCH(QStringList, stored);
    QFETCH(QString, letter);
    QFETCH(QString, expected);
    for (const QString& s : stored) {
      const QString code = s.section(':', 0, 0);
      const int category = QString("ABCDEFGHI").indexOf(s.section(':', 1, 1));
      addEntry(*t.db, code, qn::picklists::片語類別().at(category));
    }
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    chooseCategory(w, letter);
    QCOMPARE(w.txt代號->text(), expected);
    // A code typed before choosing the category is replaced by the proposal.
    typeOver(w.txt代號, "X-9");
    chooseCategory(w, letter == "A" ? "B" : "A");
    chooseCategory(w, letter);
    QCOMPARE(w.txt代號->text(), expected);
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(this->stored(expected, "類別"), qn::picklists::片語類別().at(QString("ABCDEFGHI").indexOf(letter)));
  }

  // A proposal that another workstation took meanwhile is issued anew when saving.
  void proposalTakenMeanwhileIsIssuedAnew() {
    addEntry(*t.db, "H-001", "H-另計內容", "運費");
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    chooseCategory(w, "H");
    QCOMPARE(w.txt代號->text(), QString("H-002"));
    typeOver(w.txt內容, "打樣費");
    addEntry(*t.db, "H-002", "H-另計內容", "刀模費");  // another workstation
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(stored("H-002", "內容"), QString("刀模費"));
    QCOMPARE(stored("H-003", "內容"), QString("打樣費"));
    QCOMPARE(w.txt代號->text(), QString("H-004"));
  }

  // ---- Renaming ----------------------------------------------------------------------------

  void renamingTheCode_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("free code") << "A-050" << QStringList{"確定修改代號?", "確定更新此筆資料?", "資料更新完畢!"}
                               << QStringList{"A-006", "A-050"};
    QTest::newRow("code of another entry") << "A-006"
                                           << QStringList{"確定修改代號?", "確定更新此筆資料?", "代號重複!"}
                                           << QStringList{"A-005", "A-006"};
  }
  void renamingTheCode() {
    QFETCH(QString, to);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, codes);
    addEntry(*t.db, "A-005", "A-上光尺寸", "菊全");
    addEntry(*t.db, "A-006", "A-上光尺寸", "四六全");
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt代號->text(), QString("A-005"));
    t.ui->clear();
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    typeOver(w.txt代號, to);
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), messages);
    QStringList all;
    const auto r = t.db->query("SELECT [代號] FROM [片語資料] ORDER BY [代號]");
    for (int i = 0; i < r.rowCount(); ++i) all << r(0, i);
    QCOMPARE(all, codes);
  }

  // ---- Query ---------------------------------------------------------------------------------

  void queryListsEveryEntryAndFindsByText() {
    addEntry(*t.db, "A-001", "A-上光尺寸", "菊全");
    addEntry(*t.db, "B-001", "B-上光種類", "亮光");
    addEntry(*t.db, "B-002", "B-上光種類", "霧面");
    addEntry(*t.db, "H-001", "H-另計內容", "上光打樣");
    frm片語基本資料 w;
    QVERIFY(qn::test::showActive(w));
    auto* p = w.pic查詢明細表;
    auto listed = [p] {
      QStringList out;
      for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) out << p->MSHFlexGrid1->text(r, 1);
      return out;
    };
    press(w, Qt::Key_F2);
    QCOMPARE(listed(), QStringList({"A-001", "B-001", "B-002", "H-001"}));
    QCOMPARE(w.cbo查詢類別->count(), 9);
    QCOMPARE(w.cbo查詢類別->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), p->MSHFlexGrid1);

    // By category.
    p->scmd查詢條件->click();
    w.cbo查詢類別->setCurrentIndex(1);
    p->scmd確定->click();
    QCOMPARE(listed(), QStringList({"B-001", "B-002"}));

    // By text, anywhere in it.
    p->scmd查詢條件->click();
    QTest::mouseClick(p->sopt查詢條件[2], Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "光");
    p->scmd確定->click();
    QCOMPARE(listed(), QStringList({"B-001", "H-001"}));

    // Enter shows the highlighted entry; back in the query the code option stays
    // chosen, its box empty, and every entry is listed again.
    p->scmd查詢條件->click();
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "B-");
    p->scmd確定->click();
    QCOMPARE(listed(), QStringList({"B-001", "B-002"}));
    press(w, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt代號->text(), QString("B-001"));
    press(w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), 1);
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(listed(), QStringList({"A-001", "B-001", "B-002", "H-001"}));
    // After an add the first option is chosen again.
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), 0);
  }
};

QTEST_MAIN(TestPhraseWindow)
#include "test_phrasewindow.moc"
