// The memo window: memos typed from the keyboard with several lines, the
// code drawn by the save (numbering, a used-up day, two workstations, a
// code taken after a failed save), the empty table and 回前畫面, the query,
// and the memo list and the notice printed one a page.
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/registry.h"
#include "finance/finance.h"
#include "finance/financereports.h"
#include "finance/memostore.h"
#include "finance/memowindow.h"
#include "platform/grid/listgrid.h"
#include "platform/report/preview.h"
#include "tests/common/previewwatch.h"
#include "tests/finance/financefixture.h"

using qn::common::模式;
using qn::finance::frm備忘錄;
using qn::test::clickTool;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// After F1: the date, Enter, the addressee, Enter, the summary's lines
// (Enter between them), F8.
void enterMemo(frm備忘錄& w, const QString& date, const QString& to, const QStringList& lines) {
  typeOver(w.txt日期, date);
  QTest::keyClick(w.txt日期, Qt::Key_Return);
  QVERIFY(w.txt對象->hasFocus());
  typeKeys(w.txt對象, to);
  QTest::keyClick(w.txt對象, Qt::Key_Return);
  QVERIFY(w.txt摘要->hasFocus());
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(w.txt摘要, Qt::Key_Return);
    typeKeys(w.txt摘要, lines[i]);
  }
  QVERIFY(w.txt摘要->hasFocus());
  press(w, Qt::Key_F8);
}
}  // namespace

class TestMemoWindow : public QObject {
  Q_OBJECT
  qn::test::FinanceData t;

 private slots:
  void init() {
    t.begin();
    qn::core::unregisterAll();
    qn::finance::registerWindows();
  }
  void cleanup() {
    t.end();
    qn::core::unregisterAll();
  }

  // An empty table: nothing to save or delete, also after 查詢 and
  // 回前畫面; then two memos from the keyboard, the summary of several lines
  // stored with CR LF and shown again line by line.
  void memosFromTheKeyboard() {
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.windowTitle(), QString("備忘錄及公告"));
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    QVERIFY(!w.按鈕("save")->isEnabled());
    press(w, Qt::Key_F2);
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(w.目前模式(), 模式::修改);
    for (const char* key : {"save", "del", "reload", "first", "previous", "next", "last"})
      QVERIFY2(!w.按鈕(key)->isEnabled(), key);
    t.ui->clear();
    press(w, Qt::Key_F8);
    press(w, Qt::Key_F3);
    QVERIFY(t.ui->messages().isEmpty());
    QCOMPARE(t.count("備忘錄"), 0);

    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(w.txt代號->isReadOnly());
    QCOMPARE(w.txt代號->text(), QString());
    QCOMPARE(w.txt日期->text(), QString("0981221"));
    QVERIFY(w.txt日期->hasFocus());
    enterMemo(w, "981130", "全體員工", {"年終尾牙", "十二月三十日晚上六點"});
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    // Dated on another day, the memo still takes today's code.
    QCOMPARE(t.cell("備忘錄", "代號", "098122101", "日期"), QString("0981130"));
    QCOMPARE(t.cell("備忘錄", "代號", "098122101", "對象"), QString("全體員工"));
    QCOMPARE(t.db->scalar("SELECT [摘要] FROM [備忘錄] WHERE [代號] = '098122101'"),
             QString("年終尾牙\r\n十二月三十日晚上六點"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt代號->text(), QString());
    // An impossible date is stored as typed.
    enterMemo(w, "0981340", "廠長", {"盤點"});
    QCOMPARE(t.cell("備忘錄", "代號", "098122102", "日期"), QString("0981340"));

    clickTool(w, "edit");
    QCOMPARE(w.txt代號->text(), QString("098122102"));
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt代號->text(), QString("098122101"));
    QCOMPARE(w.txt摘要->toPlainText(), QString("年終尾牙\n十二月三十日晚上六點"));
    QVERIFY(w.txt日期->hasFocus());
  }

  // The code a new memo draws: today's prefix and one above the highest
  // serial of the exact form YYYMMDD + 2 digits.
  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("first of the day") << QStringList{"098122099"} << "098122101";
    QTest::newRow("09 then 10") << QStringList{"098122109", "098122103"} << "098122110";
    QTest::newRow("a tail of letters") << QStringList{"098122101", "0981221ZZ"} << "098122102";
    QTest::newRow("other forms") << QStringList{"0981221100", "0981221", "M1", "098122105"} << "098122106";
    QTest::newRow("used up") << QStringList{"098122199"} << "";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, drawn);
    for (const QString& c : stored) t.memo(c, "0981221", "甲", "乙");
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    t.ui->clear();
    enterMemo(w, "0981221", "丙", {"丁"});
    if (drawn.isEmpty()) {
      // A used-up day stops the save with its message: no memo under an empty or a duplicate code.
      QCOMPARE(t.ui->texts(), QStringList{"本日代號已編到99號, 無法再自動編號!"});
      QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
      QCOMPARE(t.count("備忘錄"), stored.size());
      QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [備忘錄] WHERE trim(IFNULL([代號], '')) = ''"), QString("0"));
    } else {
      QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
      QCOMPARE(t.cell("備忘錄", "代號", drawn, "對象"), QString("丙"));
    }
  }

  // A save that failed keeps the code it drew; when another workstation
  // takes that code meanwhile, the next save draws afresh.
  void aCollidedCodeIsDrawnAfresh() {
    t.db->execute("CREATE TRIGGER [拒收] BEFORE INSERT ON [備忘錄] WHEN NEW.[對象] = '拒收' "
                  "BEGIN SELECT RAISE(ABORT, '拒收此筆'); END");
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    t.ui->clear();
    enterMemo(w, "0981221", "拒收", {"內容"});
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(w.txt代號->text(), QString("098122101"));
    QCOMPARE(t.count("備忘錄"), 0);
    t.memo("098122101", "0981221", "別台", "先存");
    typeOver(w.txt對象, "倉庫");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.cell("備忘錄", "代號", "098122101", "對象"), QString("別台"));
    QCOMPARE(t.cell("備忘錄", "代號", "098122102", "對象"), QString("倉庫"));
  }

  // Two workstations saving new memos at once draw two codes: the draw
  // stands inside each save's write transaction. The other workstation has
  // drawn and stored its memo and holds its transaction open; the clerk's
  // save meets its lock and waits, and only then does the other commit. Had
  // the clerk's save drawn its code before taking the write lock, it would
  // draw the other's code and be refused as a duplicate.
  void twoWorkstationsSavingAtOnce() {
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    std::mutex m;
    std::condition_variable cv;
    bool holding = false, clerkWaiting = false;
    QString otherCode, otherError;
    std::thread other([&] {
      try {
        qn::db::Connection c(t.db->connectionString());
        qn::db::Transaction tx(c);
        otherCode = qn::finance::下一備忘錄代號(c);
        qn::finance::寫入備忘錄(c, QString(), {otherCode, "0981221", "別台", "同時"});
        std::unique_lock<std::mutex> lock(m);
        holding = true;
        cv.notify_all();
        cv.wait(lock, [&] { return clerkWaiting; });
        lock.unlock();
        tx.commit();
      } catch (const qn::db::Error& e) {
        std::lock_guard<std::mutex> lock(m);
        otherError = e.text();
        holding = true;
        cv.notify_all();
      }
    });
    {
      std::unique_lock<std::mutex> lock(m);
      cv.wait(lock, [&] { return holding; });
    }
    // The first step of the clerk's wait lets the other workstation commit.
    int waits = 0;
    qn::db::setWaitHook([&](int waited) {
      if (waited < 0) return;
      ++waits;
      std::lock_guard<std::mutex> lock(m);
      clerkWaiting = true;
      cv.notify_all();
    });
    t.ui->clear();
    enterMemo(w, "0981221", "本台", {"同時"});
    qn::db::setWaitHook({});
    {
      // Should the save never have waited, the other workstation is let go.
      std::lock_guard<std::mutex> lock(m);
      clerkWaiting = true;
      cv.notify_all();
    }
    other.join();
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    QVERIFY2(waits > 0, "the clerk's save never met the other workstation's lock");
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(otherCode, QString("098122101"));
    QCOMPARE(t.cell("備忘錄", "代號", "098122101", "對象"), QString("別台"));
    QCOMPARE(t.cell("備忘錄", "代號", "098122102", "對象"), QString("本台"));
  }

  // Changing the code of a shown memo: emptied, the save stops; a new code
  // moves the memo and the window shows the lowest code.
  void recoding() {
    t.memo("098120101", "0981201", "甲", "一");
    t.memo("098121501", "0981215", "乙", "二");
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改代號?"));
    w.txt代號->clear();
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"「代號」欄位不可為空白!"});
    typeOver(w.txt代號, "098121601");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.cell("備忘錄", "代號", "098121601", "對象"), QString("乙"));
    QCOMPARE(t.count("備忘錄"), 2);
    QCOMPARE(w.txt代號->text(), QString("098120101"));
  }

  // A memo of two lines saved again and again is no change of another's;
  // one another workstation changed, or deleted and drew its code anew
  // for, since it was shown is neither saved over nor deleted: the clerk is
  // told, the typed text stays, and once read again the save goes through.
  void aStaleScreenActsOnNothing_data() {
    QTest::addColumn<QStringList>("elsewhere");
    QTest::newRow("changed") << QStringList{"UPDATE [備忘錄] SET [摘要] = '盤點' || char(13, 10) || '改期'"};
    QTest::newRow("drawn anew") << QStringList{"DELETE FROM [備忘錄]",
                                               "INSERT INTO [備忘錄] VALUES ('098121501', '0981221', '丙', '新的')"};
  }
  void aStaleScreenActsOnNothing() {
    QFETCH(QStringList, elsewhere);
    t.memo("098121501", "0981215", "乙", "盤點\r\n尾牙延期");
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    for (const QString to : {"乙一", "乙二"}) {
      typeOver(w.txt對象, to);
      t.ui->clear();
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    }
    for (const QString& sql : elsewhere) t.db->execute(sql);
    const QStringList stored = {t.cell("備忘錄", "代號", "098121501", "對象"), t.cell("備忘錄", "代號", "098121501", "摘要")};
    typeOver(w.txt對象, "乙三");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(w.txt對象->text(), QString("乙三"));
    t.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE((QStringList{t.cell("備忘錄", "代號", "098121501", "對象"), t.cell("備忘錄", "代號", "098121501", "摘要")}),
             stored);
    qn::test::clickTool(w, "reload");
    typeOver(w.txt對象, "乙三");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.cell("備忘錄", "代號", "098121501", "對象"), QString("乙三"));
    QCOMPARE(t.cell("備忘錄", "代號", "098121501", "摘要"), stored.last());
  }

  // The query: a date range and the summary anywhere in it, newest code first.
  void query() {
    t.memo("098110101", "0981101", "甲", "尾牙通知");
    t.memo("098121501", "0981215", "乙", "盤點\r\n尾牙延期");
    t.memo("098090101", "0980901", "丙", "尾牙");  // outside the range
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 2);
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("098121501"));
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[2], Qt::LeftButton, {}, QPoint(5, p->sopt查詢條件[2]->height() / 2));
    typeOver(p->txt查詢內容[0], "延期");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    QCOMPARE(p->MSHFlexGrid1->text(1, 1), QString("0981215"));
  }

  // Printed from the panel: the memo on screen, or all of them, one memo or
  // one notice a page, the summary with its line breaks.
  void printouts() {
    t.memo("098121501", "0981215", "全體員工", "盤點\r\n尾牙延期");
    t.memo("098121601", "0981216", "司機", "車輛保養");
    frm備忘錄 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    auto* panel = static_cast<qn::common::RecordPrintPanel*>(w.列印面板());
    QVERIFY(panel->sopt條件設定[0]->isChecked());
    QCOMPARE(panel->lbl列印單筆->text(), QString("098121601"));
    qn::report::Document printed;
    auto previewNow = [&] {
      qn::test::PreviewWatch watch([&printed](qn::report::PreviewWindow& p) { printed = p.document(); });
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      return watch.opened;
    };
    QCOMPARE(previewNow(), 1);
    QCOMPARE(printed.pageCount(), 1);
    QCOMPARE(printed.textsOf("txt代號"), QStringList{"098121601"});
    QCOMPARE(printed.textsOf("txt公司名稱"), QStringList{"光輝上光有限公司"});

    QRadioButton* all = panel->sopt條件設定[1];
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
    QCOMPARE(previewNow(), 1);
    QCOMPARE(printed.pageCount(), 2);
    QCOMPARE(printed.find("098121501")->control, QString("txt代號"));
    QCOMPARE(printed.findAll("098121501").value(0).first, 0);
    QCOMPARE(printed.findAll("098121601").value(0).first, 1);
    QCOMPARE(printed.textsOf("txt日期"), (QStringList{"98/12/15", "98/12/16"}));
    QCOMPARE(printed.textsOf("txt摘要"), (QStringList{"盤點\n尾牙延期", "車輛保養"}));
    QCOMPARE(printed.count("備忘錄資料表"), 2);

    QRadioButton* notice = panel->sopt選擇報表[1];
    QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(5, notice->height() / 2));
    QCOMPARE(previewNow(), 1);
    QCOMPARE(printed.pageCount(), 2);
    QCOMPARE(printed.count("公　告"), 2);
    QCOMPARE(printed.textsOf("txt摘要"), (QStringList{"盤點\n尾牙延期", "車輛保養"}));
    QCOMPARE(printed.textsOf("txt對象"), (QStringList{"全體員工", "司機"}));
    QCOMPARE(printed.findAll("司機").value(0).first, 1);
    QCOMPARE(printed.count("對　象："), 2);
    QVERIFY(!printed.find("光輝上光有限公司"));
    QVERIFY(printed.textsOf("txt代號").isEmpty());
    // The summary stands above the line, the addressee below it.
    const qn::report::TextItem* text = printed.find("車輛保養");
    const qn::report::TextItem* to = printed.find("司機");
    QVERIFY(text && to && text->rect.bottom() < to->rect.top());

    // A range whose to-box was emptied finds nothing.
    QRadioButton* range = panel->sopt條件設定[2];
    QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(5, range->height() / 2));
    panel->txt列印範圍[1]->clear();
    t.ui->clear();
    QCOMPARE(previewNow(), 0);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }

  // The 其它作業 panel's third image opens the window under the third right.
  void opensUnderTheThirdRight() {
    g其它作業權限 = "001";
    QPointer<QWidget> w = qn::core::openWindow("frm備忘錄");
    QVERIFY(w && dynamic_cast<frm備忘錄*>(w.data()));
    w->close();
    g其它作業權限 = "11011";
    t.ui->clear();
    QVERIFY(!qn::core::openWindow("frm備忘錄"));
    QCOMPARE(t.ui->lastText(), QString("你的權限無法使用該項功能!"));
  }
};

QTEST_MAIN(TestMemoWindow)
#include "test_memowindow.moc"
