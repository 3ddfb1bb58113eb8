// The import windows and their chooser: what a window shows when it opens and
// asks in its file dialogs; dBase files (written here) and text files
// imported into the program's database or another file, with the rows
// refused counted and listed, codes given to rows without one, the failure
// messages and what a failure keeps; the numbering against stored rows; and
// an export file that comes back whole.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QtTest>

#include "platform/base/big5.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/transfer/dbffixture.h"
#include "tests/transfer/transferfixture.h"
#include "transfer/exportwindow.h"
#include "transfer/importchooser.h"
#include "transfer/importwindow.h"
#include "transfer/numbering.h"
#include "transfer/stagedrow.h"
#include "transfer/tables.h"

using namespace qn::transfer;
using qn::test::DbfField;
using qn::test::DbfRecord;
using qn::test::makeDbf;
using qn::test::writeFile;

namespace {
// The values are the indexes of the format buttons in opt資料, so start() can click w.opt資料[format]
// directly. The data tables carry the format as an int and cast it back to Format.
enum Format { DBF = 0, MDB = 1, TXT = 2 };

// A customer record by field name, in the order of custFields().
DbfRecord cust(const QMap<QString, QString>& v, bool withDday = true, bool deleted = false) {
  // Goes through the field list and looks each name up in the map, so the values line up with the
  // fields by position. A name not given becomes an empty text, and a key that is no field is
  // silently dropped. withDday must match the field list handed to makeDbf, or the last values
  // shift against their fields.
  DbfRecord r;
  for (const DbfField& f : qn::test::custFields(withDday)) r.values << v.value(QString::fromLatin1(f.name));
  r.deleted = deleted;
  return r;
}

// Gives the names of the refused rows in the order the window shows them, so the tests can check
// the order of refusal as well as the names.
QStringList listed(const 匯入視窗& w) {
  QStringList out;
  for (int i = 0; i < w.lst重複名稱->count(); ++i) out << w.lst重複名稱->item(i)->text();
  return out;
}

// A text line of n comma-separated values, the first ones given.
QByteArray line(QStringList values, int n) {
  while (values.size() < n) values << QString();
  // Short lists are padded with empty values up to n, so line({"T1"}, 22) has 21 commas; a list
  // longer than n is not cut. Values are joined unquoted, so a comma within a value would start
  // another column.
  return qn::big5::encode(values.join(",") + "\r\n");
}

// A database file of the program holding only the table given, protected by
// the installation's password, as an older release may have left it.
QString oldFile(const QString& path, const QString& createTable) {
  // The connection lives only in this function, so the script has run and the connection object is
  // gone before a window opens the file.
  qn::db::Connection c(qn::db::connectionStringForFile(path, qn::test::TempDatabase::kPassword),
                       qn::db::Connection::Mode::Create);
  c.executeScript(createTable);
  return path;
}
}  // namespace

// Qt Test calls init() and cleanup() around each test function and each row of its data table, so
// no row finds what the row before it stored. The tests drive the real windows by clicks and
// typing, then compare the messages caught by the fixture, the three counters, the list of refused
// names and the stored rows.
class TestImport : public QObject {
  Q_OBJECT
  qn::test::TransferFixture t;

  // A run as the clerk starts it: the format, the two paths typed, 開始.
  void start(匯入視窗& w, Format format, const QString& source, const QString& target = {}) {
    // A QVERIFY or QCOMPARE that fails in here returns only from this helper. The test function
    // that called it goes on, so one wrong step may bring further failures after it.
    qn::test::clickOption(w.opt資料[format]);
    QVERIFY(w.opt資料[format]->isChecked());
    if (!source.isEmpty()) qn::test::typeOver(w.txt舊資料庫路徑, source);  // else the window's default
    if (!target.isEmpty()) qn::test::typeOver(w.txt新資料庫路徑, target);
    // Cleared just before the click, so the messages compared afterwards belong to this run alone.
    t.ui->clear();
    QTest::mouseClick(w.cmd開始, Qt::LeftButton);
    // Holds for runs that fail as well as for those that succeed: both buttons can be used again
    // and the end time is filled in. The fixed time means the clock under test stands still at
    // 14:15:07.
    QVERIFY(w.cmd開始->isEnabled());
    QVERIFY(w.cmd離開->isEnabled());
    QCOMPARE(w.lbl結束時間->text(), QString("14:15:07"));
  }
  // The order is total, imported, refused. The expected lists in the tests, such as {"7", "3",
  // "4"}, are read that way.
  QStringList counters(const 匯入視窗& w) {
    return {w.lbl資料總筆數->text(), w.lbl已轉檔筆數->text(), w.lbl重複筆數->text()};
  }
  QString customer(const QString& code, const QString& columns) {
    const auto r = t.db->query("SELECT " + columns + " FROM [客戶資料] WHERE [客戶代號] = ?", {code});
    return r.isEmpty() ? QString("<none>") : r.row(0).join("|");
  }
  // Counts the rows of the program's own database, the default customer included. Tests with
  // another target ask that database directly.
  int count(const QString& table) { return t.db->scalar("SELECT count(*) FROM [" + table + "]").toInt(); }

 private slots:
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  void opensWithItsDefaults_data() {
    QTest::addColumn<bool>("vendors");
    QTest::newRow("customers") << false;
    QTest::newRow("vendors") << true;
  }
  // Both windows are used through their common base 匯入視窗, so the same checks run on either; only
  // the titles and the object name of the list differ.
  void opensWithItsDefaults() {
    QFETCH(bool, vendors);
    std::unique_ptr<匯入視窗> w;
    if (vendors) w = std::make_unique<frm廠商基本資料_轉檔>();
    else w = std::make_unique<frm客戶基本資料_轉檔>();
    QVERIFY(qn::test::showActive(*w));
    QCOMPARE(w->windowTitle(), vendors ? QString("匯入「廠商基本資料」") : QString("匯入「客戶基本資料」"));
    QCOMPARE(w->fra重複名稱->title(), vendors ? QString("重複廠商名稱") : QString("重複客戶名稱"));
    QCOMPARE(w->lst重複名稱->objectName(), vendors ? QString("lst重複廠商名稱") : QString("lst重複客戶名稱"));
    QVERIFY(w->opt資料[DBF]->isChecked());
    QCOMPARE(w->opt資料[MDB]->text(), QString("MDB 資料"));
    QVERIFY(w->opt資料[MDB]->isEnabled());
    // The default source is a folder with no file name. Starting without typing a source therefore
    // fails, which the "default source path" rows of the failure tests rely on.
    QCOMPARE(w->txt舊資料庫路徑->text(), t.files->path() + "/");
    QCOMPARE(w->txt新資料庫路徑->text(), t.db->path());
    QCOMPARE(counters(*w), QStringList({"0", "0", "0"}));
    QVERIFY(w->lbl開始時間->text().isEmpty());
    QVERIFY(w->lbl結束時間->text().isEmpty());
    QCOMPARE(w->lst重複名稱->count(), 0);
  }

  // With no answer prepared, the fixture's file dialog counts as cancelled. An answer serves one
  // request only: the click after VENDER.DBF was chosen is cancelled again.
  void fileDialogsOfferTheFormatsFiles() {
    frm廠商基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    const QString before = w.txt舊資料庫路徑->text();
    QTest::mouseClick(w.cmd開啟舊資料庫檔案, Qt::LeftButton);  // cancelled
    QCOMPARE(w.txt舊資料庫路徑->text(), before);
    t.ui->answerFile("/data/VENDER.DBF");
    QTest::mouseClick(w.cmd開啟舊資料庫檔案, Qt::LeftButton);
    QCOMPARE(w.txt舊資料庫路徑->text(), QString("/data/VENDER.DBF"));
    qn::test::clickOption(w.opt資料[TXT]);
    QTest::mouseClick(w.cmd開啟舊資料庫檔案, Qt::LeftButton);  // cancelled: the path stays
    QCOMPARE(w.txt舊資料庫路徑->text(), QString("/data/VENDER.DBF"));
    const QString target = w.txt新資料庫路徑->text();
    QTest::mouseClick(w.cmd開啟新資料庫檔案, Qt::LeftButton);  // cancelled
    QCOMPARE(w.txt新資料庫路徑->text(), target);
    t.ui->answerFile("/data/other.mdb");
    QTest::mouseClick(w.cmd開啟新資料庫檔案, Qt::LeftButton);
    QCOMPARE(w.txt新資料庫路徑->text(), QString("/data/other.mdb"));
    // Cancelled dialogs are recorded too, so five clicks leave five requests. The first two were
    // made under dBase, the third after switching to text, and the last two for the target, whose
    // filter stays *.mdb although the source format is text.
    QStringList filters;
    for (const auto& r : t.ui->requests) {
      QCOMPARE(r.kind, qn::ui::FileRequest::Open);
      filters << r.filter;
    }
    // The bracketed letter pairs make the patterns match in upper or lower case on file systems
    // that tell them apart, so VENDER.DBF is offered as well as vender.dbf.
    QCOMPARE(filters, QStringList({"廠商資料(vender.dbf) ([vV][eE][nN][dD][eE][rR].[dD][bB][fF])",
                                   "廠商資料(vender.dbf) ([vV][eE][nN][dD][eE][rR].[dD][bB][fF])",
                                   "廠商資料(廠商.txt) (*.[tT][xX][tT])",
                                   "Microsoft Access 資料庫(*.mdb) (*.[mM][dD][bB])",
                                   "Microsoft Access 資料庫(*.mdb) (*.[mM][dD][bB])"}));
    QVERIFY(t.ui->messages().isEmpty());
  }

  void dbaseCustomersAreAddedNumberedAndRefused() {
    // Stored: the default customer 0000, C0005, and a customer whose phone
    // and another whose fax the file repeats.
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [電話1], [傳真號碼]) VALUES ('C0005', '02-111', '02-999')");
    // Eight records, each for one case: a full one, two codeless ones that can be numbered, a
    // second D1, a codeless one with the stored phone, a deleted one, a codeless one with the
    // stored fax, and one whose code C0006 will have been given away by the time it is reached.
    const QList<DbfRecord> records = {
        cust({{"CUST", "D1"}, {"NAME", "ABCDEFGHIJKLMNOPQRST"}, {"COMPANY", "丁公司"}, {"DATE", "20110105"},
              {"PAY", "月結"}, {"NAM1", "王"}, {"NAM2", "李"}, {"RATE", "12.25"}, {"TEL1", "03-1"},
              {"TEL2", "03-2"}, {"TEL3", "0911"}, {"FAX", "03-9"}, {"TNO", "12345678"}, {"ADD1", "通訊"},
              {"ADD2", "送一"}, {"ADD3", "送二"}, {"REM", "備"}, {"DDAY", "25"}}),
        cust({{"CUST", ""}, {"COMPANY", "無號甲"}, {"TEL1", "04-1"}}),
        cust({{"CUST", "D1"}, {"COMPANY", "重複丁"}}),
        cust({{"CUST", ""}, {"COMPANY", "同電話"}, {"TEL1", "02-111"}}),
        cust({{"CUST", "E1"}, {"COMPANY", "已刪除"}}, true, true),
        cust({{"CUST", ""}, {"COMPANY", "無號乙"}, {"TEL1", "04-2"}}),
        cust({{"CUST", ""}, {"COMPANY", "同傳真"}, {"FAX", "02-999"}}),
        cust({{"CUST", "C0006"}, {"COMPANY", "被占號"}}),
    };
    // Written in capitals but typed in small letters with blanks around the path. The run must
    // trim the path and find the file whatever the case of its name.
    QVERIFY(writeFile(t.path("CUST.DBF"), makeDbf(qn::test::custFields(), records)));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, "  " + t.path("cust.dbf") + " ");
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(w.lbl開始時間->text(), QString("14:15:07"));
    // Codeless records come first, in file order; the deleted one is not counted.
    QCOMPARE(counters(w), QStringList({"7", "3", "4"}));
    // After the codeless records the others follow by code, not by their place in the file: C0006
    // is refused before the second D1, although it is the last record. Sorting differently would
    // change this list, and could change which of two claimants gets a code.
    QCOMPARE(listed(w), QStringList({"同電話", "同傳真", "被占號", "重複丁"}));
    // The last stored code is C0005, so the first codeless record becomes C0006 and the next
    // acceptable one C0007; the refused 同電話 between them uses up no number. A record without a
    // DATE is stored with 0981221.
    QCOMPARE(customer("C0006", "[客戶全銜], [電話1], [建檔日期]"), QString("無號甲|04-1|0981221"));
    QCOMPARE(customer("C0007", "[客戶全銜]"), QString("無號乙"));
    QCOMPARE(customer("E1", "[客戶全銜]"), QString("<none>"));
    // Checks the field mapping, whose names do not tell it: TEL3 goes to 行動電話, DDAY to 結帳日, ADD1
    // to 通訊地址, ADD2 and ADD3 to the first two delivery addresses. Dates become years counted from
    // 1911, so 20110105 gives 2011 - 1911 = 100 and then 0105. The 20 letters of NAME end up as
    // 15, and 12.25 as 12.2. The two prices have no dBase field and become 0.
    QCOMPARE(customer("D1",
                      "[客戶簡稱], [客戶全銜], [建檔日期], [收款方式], [負責人], [聯絡人], [發票稅率], [電話1], "
                      "[電話2], [結帳日], [行動電話], [傳真號碼], [統一編號], [通訊地址], [送貨地址1], [送貨地址2], "
                      "[備註], [版費], [全紙價格]"),
             QString("ABCDEFGHIJKLMNO|丁公司|1000105|月結|王|李|12.2|03-1|03-2|25|0911|03-9|12345678|通訊|送一|送二|"
                     "備|0|0"));
    // Empty texts are written as such; EMAIL keeps the table's default.
    QCOMPARE(t.db->scalar("SELECT [送貨地址3] IS NOT NULL AND [發票抬頭] = '' AND [EMAIL] IS NULL FROM [客戶資料] "
                          "WHERE [客戶代號] = 'D1'"),
             QString("1"));
    // Two rows were there before, 0000 and C0005; three were added.
    QCOMPARE(count("客戶資料"), 2 + 3);
  }

  void dbaseDatesAsTextAndCustomerFileWithoutDday() {
    // Field list and records both leave out DDAY, so that their values stay in step.
    QList<DbfField> fields = qn::test::custFields(false);
    fields[3].type = 'C';  // DATE as text
    // Room for dates with separators; "2008-12-31" needs ten characters.
    fields[3].length = 10;
    const QList<DbfRecord> records = {cust({{"CUST", "K1"}, {"DATE", "2011/1/5"}}, false),
                                      cust({{"CUST", "K2"}, {"DATE", "2008-12-31"}}, false),
                                      cust({{"CUST", "K3"}, {"DATE", ""}}, false)};
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(fields, records)));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"));
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    // Month and day are padded to two digits: 2011/1/5 becomes 100 + 01 + 05. The missing DDAY
    // field leaves 結帳日 empty and does not fail the run.
    QCOMPARE(customer("K1", "[建檔日期], [結帳日]"), QString("1000105|"));
    // 2008 - 1911 = 97, which is padded to three digits: 0971231.
    QCOMPARE(customer("K2", "[建檔日期]"), QString("0971231"));
    QCOMPARE(customer("K3", "[建檔日期]"), QString("0981221"));
  }

  void dbaseVendorsNeedNeitherDdayNorPay() {
    // No DDAY and no PAY here. Where a customer file is known by its CUST field, a vendor file is
    // known by VENDER.
    const QList<DbfField> fields = {{"VENDER", 'C', 8}, {"NAME", 'C', 10}, {"COMPANY", 'C', 20}, {"DATE", 'D', 8},
                                    {"NAM1", 'C', 8},   {"NAM2", 'C', 8},  {"RATE", 'N', 5},     {"TEL1", 'C', 12},
                                    {"TEL2", 'C', 12},  {"TEL3", 'C', 12}, {"FAX", 'C', 12},     {"TNO", 'C', 8},
                                    {"ADD1", 'C', 12},  {"ADD2", 'C', 12}, {"ADD3", 'C', 12},    {"REM", 'C', 8}};
    t.db->execute("INSERT INTO [廠商資料] ([廠商代號], [電話1]) VALUES ('V0009', '05-1')");
    // These records are given by position, 16 values in the order of the field list above, because
    // cust() knows only the customer fields.
    const QList<DbfRecord> records = {
        {{"V1", "乙", "乙廠", "20091201", "王", "", "5", "05-2", "", "", "05-8", "", "地一", "地二", "地三", "註"}},
        {{"", "", "無號廠", "", "", "", "", "05-3", "", "", "", "", "", "", "", ""}},
    };
    QVERIFY(writeFile(t.path("vender.dbf"), makeDbf(fields, records)));
    frm廠商基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("vender.dbf"));
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(counters(w), QStringList({"2", "2", "0"}));
    // ORDER BY puts V0010 before V1, so the numbered vendor is row 0. V0009 was there before and
    // is left out.
    const auto r = t.db->query(
        "SELECT [廠商代號], [廠商全銜], [建檔日期], [付款方式], [發票稅率], [種類], [傳真號碼], [性質], [月數], "
        "[通訊地址], [送貨地址1], [送貨地址2], [送貨地址3], [EMAIL] IS NOT NULL, [備註] FROM [廠商資料] "
        "WHERE [廠商代號] <> 'V0009' ORDER BY [廠商代號]");
    QCOMPARE(r.rowCount(), 2);
    // Numbered after V0009, with an empty RATE stored as 0. EMAIL is not Null here, whereas the
    // dBase import of a customer leaves that column Null.
    QCOMPARE(r.row(0).join("|"), QString("V0010|無號廠|0981221||0|||||||||1|"));
    // 付款方式 stays empty for want of a PAY field, and 20091201 becomes 0981201 because 2009 - 1911 =
    // 98.
    QCOMPARE(r.row(1).join("|"), QString("V1|乙廠|0981201||5||05-8|||地一|地二|地三||1|註"));
  }

  // Source and target are names in the test's folder; an empty one leaves the window's default and
  // a target starting with "/" is taken as it stands. The last column is the total on show when
  // the run ends. It tells how far the run came: "1" means that the source had been read and
  // counted before the target or the column check failed.
  void failuresEndTheRunWithTheirMessage_data() {
    QTest::addColumn<bool>("vendors");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("total");
    const QString none = "/no/such/Quenlac.mdb";
    // The default path names the existing folder but no file, so the message blames the file.
    // Compare the missing folder below, which gives the message about the database path.
    QTest::newRow("default source path") << false << "" << "" << int(DBF) << "客戶檔路徑錯誤!" << "0";
    QTest::newRow("default source path, vendors, text")
        << true << "" << "" << int(TXT) << "廠商檔路徑錯誤!" << "0";
    QTest::newRow("no such file") << false << "cust2.dbf" << "" << int(DBF) << "客戶檔路徑錯誤!" << "0";
    QTest::newRow("no such folder") << false << "nodir/cust.dbf" << "" << int(DBF) << "資料庫路徑錯誤!" << "0";
    QTest::newRow("no CUST field: a vendor file") << false << "vender.dbf" << "" << int(DBF) << "客戶檔格式錯誤!"
                                                  << "0";
    QTest::newRow("no VENDER field: a customer file") << true << "cust.dbf" << "" << int(DBF) << "廠商檔格式錯誤!"
                                                      << "0";
    // Half a character anywhere stops the run before a row is written, so the message can promise
    // that nothing was imported.
    const QString whole = "\n整個檔案都沒有匯入, 請修正後再匯入。";
    // 0xA5 opens a two-byte Big5 character, and the carriage return after it cannot be the second
    // byte.
    QTest::newRow("a text value ending in half a character")
        << false << "bad.txt" << "" << int(TXT) << "檔案 bad.txt 第 1 行第 2 欄結尾只有半個中文字, 無法讀取。" + whole
        << "0";
    QTest::newRow("a dBase value ending in half a character")
        << false << "half.dbf" << "" << int(DBF)
        << "檔案 half.dbf 第 2 筆資料 (CUST 為 B2) 的 COMPANY 欄位結尾只有半個中文字, 無法讀取。" + whole << "0";
    QTest::newRow("a target without the customer table")
        << false << "cust.dbf" << "vendors.mdb" << int(DBF) << "資料庫中沒有「客戶資料」資料表, 無法匯入!" << "1";
    // The target is opened only after the source was read, so the total already shows 1.
    QTest::newRow("no target file: the total shown first")
        << false << "cust.dbf" << none << int(DBF) << "資料庫路徑錯誤!" << "1";
    QTest::newRow("a target that is no database") << false << "cust.dbf" << "bad.txt" << int(DBF)
                                                  << "資料庫路徑錯誤!" << "1";
    QTest::newRow("a text file of 19 columns") << false << "short.txt" << "" << int(TXT)
                                               << "文字檔只有 19 個欄位, 至少要有 20 個欄位。" << "1";
    // An empty file is an error, whereas a file holding only a line of names ends normally with
    // three zeros; see textFilesByPosition_data.
    QTest::newRow("an empty text file") << false << "empty.txt" << "" << int(TXT)
                                        << "來源檔中沒有任何資料 (檔案是空的), 沒有資料可以匯入!" << "0";
    QTest::newRow("an empty text file, vendors") << true << "empty.txt" << "" << int(TXT)
                                                 << "來源檔中沒有任何資料 (檔案是空的), 沒有資料可以匯入!" << "0";
  }
  void failuresEndTheRunWithTheirMessage() {
    QFETCH(bool, vendors);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, format);
    QFETCH(QString, message);
    QFETCH(QString, total);
    // The files are written for each row whether it uses them or not; the row then picks its
    // source and target from among them.
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(qn::test::custFields(), {cust({{"CUST", "Z1"}})})));
    QVERIFY(writeFile(t.path("vender.dbf"), makeDbf({{"VENDER", 'C', 5}, {"NAME", 'C', 5}}, {{{"V1", "x"}}})));
    QVERIFY(writeFile(t.path("bad.txt"), QByteArray("Z1,\xA5\r\n")));
    QVERIFY(writeFile(t.path("short.txt"), line({"Z1"}, 19)));
    QVERIFY(writeFile(t.path("empty.txt"), QByteArray()));
    // The full name of B2 fills its field, and the last character lost its second byte.
    QByteArray half = makeDbf(qn::test::custFields(), {cust({{"CUST", "B1"}, {"COMPANY", "甲"}}),
                                                       cust({{"CUST", "B2"}, {"COMPANY", QString(20, QChar(u'乙'))}})});
    // Twenty characters of two bytes each take 40 bytes, so offset 39 is the second byte of the
    // last one. The search finds B2's name because B1 carries a different one.
    half[half.indexOf(qn::big5::encode(QString(20, QChar(u'乙')))) + 39] = ' ';
    QVERIFY(writeFile(t.path("half.dbf"), half));
    oldFile(t.path("vendors.mdb"), "CREATE TABLE [廠商資料] ([廠商代號] TEXT);");
    // A folder with a similar name exists, while "nodir" itself still does not.
    QDir(t.files->path()).mkdir("nodir-not-this");
    // Both tables are summed, so a row written to the wrong one would show as well. In the
    // half.dbf case this also proves that B1, which is readable, was not imported.
    const int before = count("客戶資料") + count("廠商資料");
    std::unique_ptr<匯入視窗> w;
    if (vendors) w = std::make_unique<frm廠商基本資料_轉檔>();
    else w = std::make_unique<frm客戶基本資料_轉檔>();
    QVERIFY(qn::test::showActive(*w));
    const QString targetPath = target.isEmpty() || target.startsWith('/') ? target : t.path(target);
    // An empty source must reach start() as an empty text, not as the test's folder, for then
    // start() leaves the default path in the box.
    start(*w, Format(format), source.isEmpty() ? QString() : t.path(source), targetPath);
    QCOMPARE(t.ui->texts(), QStringList({message}));
    QCOMPARE(t.ui->lastTitle(), QString("轉檔錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(counters(*w), QStringList({total, "0", "0"}));
    QCOMPARE(count("客戶資料") + count("廠商資料"), before);
  }

  // The target fails as the engine writes a row (its table's trigger reads a
  // table that is gone): the run ends in the clerk's words alone, the
  // engine's own for the administrator with the box.
  void anEngineFailureEndsTheRunInTheClerksWords() {
    // The record itself is good, so the source plays no part in the failure.
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(qn::test::custFields(), {cust({{"CUST", "Z1"}})})));
    // SQLite accepts a trigger that names a missing table and complains only when an INSERT would
    // fire it. The target thus opens and passes its checks, and fails on the first row.
    t.db->execute("CREATE TRIGGER [斷] BEFORE INSERT ON [客戶資料] BEGIN INSERT INTO [不存在] VALUES (1); END");
    const int before = count("客戶資料");
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"), t.db->path());
    QCOMPARE(t.ui->texts(), QStringList({"資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"}));
    QCOMPARE(t.ui->lastTitle(), QString("轉檔錯誤"));
    // The engine's text appears in the detail only. The comparison of the texts above shows that
    // the clerk's message carries none of it.
    QCOMPARE(t.ui->messages().last().detail, QString("no such table: main.不存在"));
    QCOMPARE(count("客戶資料"), before);
  }

  void aFailureMidwayKeepsTheRowsBefore() {
    QList<DbfField> fields = qn::test::custFields();
    // A text field can hold 廿日, which is no date at all; M3 needs it to fail in the middle of the
    // run.
    fields[3].type = 'C';
    const QList<DbfRecord> records = {cust({{"CUST", "M1"}, {"DATE", "20091201"}}),
                                      cust({{"CUST", "M2"}, {"COMPANY", "重"}}), cust({{"CUST", "M2"}}),
                                      cust({{"CUST", "M3"}, {"DATE", "廿日"}}), cust({{"CUST", "M4"}})};
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(fields, records)));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"));
    QCOMPARE(t.ui->texts(), QStringList({"DATE 欄的內容不是日期: 廿日"}));
    QCOMPARE(t.ui->lastTitle(), QString("轉檔錯誤"));
    // M1 and the first M2 went in, the second M2 was refused, M3 stopped the run and M4 was never
    // reached. The total stays at 5 because the records are counted before the first is written.
    QCOMPARE(counters(w), QStringList({"5", "2", "1"}));
    // Rows written before the failure are kept; there is no rollback of the run. LIKE 'M%' leaves
    // out the default customer.
    QCOMPARE(t.db->scalar("SELECT group_concat([客戶代號]) FROM (SELECT [客戶代號] FROM [客戶資料] WHERE "
                          "[客戶代號] LIKE 'M%' ORDER BY 1)"),
             QString("M1,M2"));
  }

  // Files cut short: the whole rows are imported, the cut row is refused
  // with the refused rows, and the end says that the file ended early.
  void cutShortFilesImportWhatIsWhole_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stored");
    QList<DbfRecord> fifty;
    // Codes are padded to three digits, K001 to K050, so their order as text is their order in the
    // file and the test can name the last one stored.
    for (int i = 1; i <= 50; ++i)
      fifty << cust({{"CUST", QString("K%1").arg(i, 3, 10, QChar('0'))}, {"COMPANY", QString("公司%1").arg(i)}});
    QByteArray cut = makeDbf(qn::test::custFields(), fifty);
    // Sixty percent of header and 50 records falls within record 30, leaving 29 whole. Its full
    // name is not available, so the list gives only the record's number.
    cut.truncate(int(cut.size() * 0.6));
    const QString early = "來源檔提前結束 (檔案不完整), 只匯入了完整的資料!\n";
    QTest::newRow("a dBase file cut at 60 %")
        << int(DBF) << cut << QStringList{"30", "29", "1"} << QStringList{"第 30 筆資料不完整"}
        << early + "檔頭記載 50 筆資料, 檔案中只有 29 筆完整的資料。\n第 30 筆資料不完整, 沒有匯入, 已計入重複的筆數。"
        << 29;
    QByteArray claims = makeDbf(qn::test::custFields(), {cust({{"CUST", "K001"}, {"COMPANY", "唯一"}})});
    // Bytes 4 to 7 of a dBase header hold the record count, lowest byte first. Clearing byte 4
    // removes the real count of 1, and 0x80 in byte 7 makes it 0x80000000, or 2147483648. The run
    // has to go by the records that are there: the file ends exactly after one, so no row is cut
    // and none refused.
    claims[4] = 0;  // 2^31 records
    claims[7] = char(0x80);
    QTest::newRow("a dBase header claiming 2^31 records")
        << int(DBF) << claims << QStringList{"1", "1", "0"} << QStringList{}
        << early + "檔頭記載 2147483648 筆資料, 檔案中只有 1 筆完整的資料。" << 1;
    QByteArray named = makeDbf(qn::test::custFields(), {cust({{"CUST", "K001"}}), cust({{"CUST", "K002"}, {"COMPANY", "乙公司"}})});
    named.chop(1 + 50);  // the end-of-file mark and the last 50 bytes of the last record, its full name kept
    // The full name came before the cut and can be listed with the record's number, so the clerk
    // knows whom to enter by hand.
    QTest::newRow("a dBase record cut after its full name")
        << int(DBF) << named << QStringList{"2", "1", "1"} << QStringList{"第 2 筆資料不完整: 乙公司"}
        << early + "檔頭記載 2 筆資料, 檔案中只有 1 筆完整的資料。\n第 2 筆資料不完整, 沒有匯入, 已計入重複的筆數。"
        << 1;
    // The last line has neither its remaining columns nor a line end. It counts in the total, 3,
    // and as the one refused.
    QTest::newRow("a text file whose last line is cut")
        << int(TXT) << line({"K001", "一", "全一"}, 23) + line({"K002", "二", "全二"}, 23) + qn::big5::encode("K003,三,全三,09")
        << QStringList{"3", "2", "1"} << QStringList{"第 3 行資料不完整: 全三"}
        << early + "檔案的最後一行 (第 3 行) 不完整, 沒有匯入, 已計入重複的筆數; 在它之前有 2 行完整的資料。" << 2;
    QTest::newRow("a text file with a line of names cut in a character")
        << int(TXT) << line({"客戶代號", "客戶簡稱"}, 22) + line({"K001", "一", "全一"}, 22) + qn::big5::encode("K002,二,全二").chopped(1)
        << QStringList{"2", "1", "1"} << QStringList{"第 3 行資料不完整: 全"}
        << early + "檔案的最後一行 (第 3 行) 不完整, 沒有匯入, 已計入重複的筆數; 在它之前有 1 行完整的資料。" << 1;
  }
  void cutShortFilesImportWhatIsWhole() {
    QFETCH(int, format);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, counters);
    QFETCH(QStringList, listed);
    QFETCH(QString, message);
    QFETCH(int, stored);
    const QString path = t.path(format == DBF ? "cust.dbf" : "客戶.txt");
    QVERIFY(writeFile(path, file));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, Format(format), path);
    QCOMPARE(t.ui->texts(), QStringList({message}));
    // A file cut short is no failure of the run: it ends with the title 訊息 and a warning icon,
    // where a failed run has 轉檔錯誤 and the critical icon.
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    // The fetched variables hide the functions of the same name, hence this-> here and :: in the
    // next check.
    QCOMPARE(this->counters(w), counters);
    QCOMPARE(::listed(w), listed);
    // The whole rows, and no piece of the cut one.
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [客戶資料] WHERE [客戶代號] LIKE 'K%'").toInt(), stored);
    // Checks both sides of the cut. With 29 stored, K029 must be there and K030 must not.
    QCOMPARE(customer(QString("K%1").arg(stored, 3, 10, QChar('0')), "[客戶代號]"), QString("K%1").arg(stored, 3, 10, QChar('0')));
    QCOMPARE(customer(QString("K%1").arg(stored + 1, 3, 10, QChar('0')), "[客戶代號]"), QString("<none>"));
  }

  void codesNumberedAfterTheLastInTextOrderMayBeRefused() {
    // Without the default customer, 9 and 10 are the only codes the numbering can see.
    t.db->execute("DELETE FROM [客戶資料]");
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號]) VALUES ('9')");
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號]) VALUES ('10')");
    QVERIFY(writeFile(t.path("cust.dbf"),
                      makeDbf(qn::test::custFields(), {cust({{"CUST", ""}, {"COMPANY", "第十一家"}})})));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"));
    // As text "9" comes after "10", so 9 counts as the last code and the new row gets 9 + 1 = 10.
    // That code is taken, and the row is refused with its name listed; no further number is tried.
    QCOMPARE(counters(w), QStringList({"1", "0", "1"}));
    QCOMPARE(listed(w), QStringList({"第十一家"}));
    QCOMPARE(count("客戶資料"), 2);
  }

  // An empty expected code means that the numbering found the phone or fax among the stored rows,
  // which makes the import refuse the row.
  void numberingAsksTheStoredRows_data() {
    QTest::addColumn<QStringList>("stored");  // code:phone:fax
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("code");
    // With no row stored there is nothing to repeat and nothing to count on from, so numbering
    // starts at 00001.
    QTest::newRow("empty table, even with a phone") << QStringList{} << "02-1" << "" << "00001";
    // The number keeps its width: 00012 + 1 is 00013. Order of insertion plays no part, as 00003
    // is stored later.
    QTest::newRow("after 00012") << QStringList{"00012:02-1:02-2", "00003::"} << "02-3" << "02-4" << "00013";
    // The phone is trimmed before it is compared, so " 02-1 " finds 02-1.
    QTest::newRow("a stored phone") << QStringList{"00012:02-1:02-2"} << " 02-1 " << "09-9" << "";
    QTest::newRow("a stored fax") << QStringList{"00012:02-1:02-2"} << "09-9" << "02-2" << "";
    // Phones are compared with stored phones and faxes with stored faxes, not across.
    QTest::newRow("a phone stored as a fax is no repeat") << QStringList{"00012:02-1:02-2"} << "02-2" << "" << "00013";
    // An empty phone or fax repeats nothing, even where the stored row has none either. Otherwise
    // rows without a phone could not be numbered after the first.
    QTest::newRow("neither phone nor fax") << QStringList{"00012::"} << "" << "" << "00013";
    QTest::newRow("text order: 9 after 10") << QStringList{"9::", "10::"} << "" << "" << "10";
    // A last code without digits has nothing to add to and comes back unchanged.
    QTest::newRow("no digit") << QStringList{"ABC::"} << "" << "" << "ABC";
    // The phone is found although it contains a quote, so the quote neither ends the SQL text nor
    // raises an error message.
    QTest::newRow("a quote is a character") << QStringList{"A1:02'1:"} << "02'1" << "" << "";
  }
  void numberingAsksTheStoredRows() {
    QFETCH(QStringList, stored);
    QFETCH(QString, phone);
    QFETCH(QString, fax);
    QFETCH(QString, code);
    // Removes the default customer, so the numbering sees just the rows listed in the data table.
    t.db->execute("DELETE FROM [客戶資料]");
    for (const QString& s : stored) {
      const QStringList p = s.split(':');
      // An empty part is stored as Null, not as an empty text, by way of an invalid QVariant.
      t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [電話1], [傳真號碼]) VALUES (?, ?, ?)",
                    {p[0], p[1].isEmpty() ? QVariant() : QVariant(p[1]), p[2].isEmpty() ? QVariant() : QVariant(p[2])});
    }
    // Calls the numbering directly, without a window or a file. Only phone and fax are put into
    // the staged row, as these and the stored codes decide the outcome.
    暫存列 列(客戶匯入表格());
    列.放入(客戶匯入表格().電話1, phone);
    列.放入(客戶匯入表格().傳真, fax);
    // The numbering opens its own connection from the string given, here the program's database.
    QCOMPARE(取得匯入代號流水號(g連線字串, 列), code);
    QVERIFY(t.ui->messages().isEmpty());
  }

  // Source, target and numbering may concern three different files. Codes follow the program's
  // database even when the rows go elsewhere.
  void anotherTargetIsNumberedFromTheProgramsOwnRows() {
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [電話1]) VALUES ('C0005', '02-111')");
    qn::test::TempDatabase other;
    // With its customers gone, the target itself would lead to 00001 and hold no phone to repeat.
    // C0006 and the refusal of 同電話 can therefore only come from the program's rows.
    other.execute("DELETE FROM [客戶資料]");
    QVERIFY(writeFile(t.path("cust.dbf"),
                      makeDbf(qn::test::custFields(), {cust({{"COMPANY", "新甲"}, {"TEL1", "07-1"}}),
                                                       cust({{"COMPANY", "同電話"}, {"TEL1", "02-111"}})})));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"), other.path());
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(counters(w), QStringList({"2", "1", "1"}));
    QCOMPARE(listed(w), QStringList({"同電話"}));
    QCOMPARE(other.scalar("SELECT group_concat([客戶代號] || '=' || [客戶全銜]) FROM [客戶資料]"), QString("C0006=新甲"));
    // The program's database gave the number but received no row.
    QCOMPARE(customer("C0006", "[客戶全銜]"), QString("<none>"));
  }

  void aNumberingFailureIsShownAndItsRowRefused() {
    // The rows go to another file; the numbering asks the program's own
    // database, which cannot be opened.
    qn::test::TempDatabase other;
    // Names a file that does not exist. Only the numbering is meant to meet it, since the rows go
    // to the target typed into the window.
    g連線字串 = qn::db::connectionStringForFile(t.path("gone.mdb"), "x");
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(qn::test::custFields(), {cust({{"COMPANY", "無號"}}),
                                                                          cust({{"CUST", "N1"}, {"COMPANY", "有號"}})})));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"), other.path());
    // One message from the numbering and one at the end of the run: the failure is shown, its row
    // refused and the run carried on.
    QCOMPARE(t.ui->messages().size(), 2);
    QCOMPARE(t.ui->messages()[0].title, QString("取得客戶代號流水號錯誤"));
    QCOMPARE(t.ui->messages()[0].icon, qn::ui::Icon::Critical);
    QCOMPARE(t.ui->lastText(), QString("轉檔完畢!"));
    // The codeless record is refused and listed. N1 brings its own code, needs no number and is
    // stored.
    QCOMPARE(counters(w), QStringList({"2", "1", "1"}));
    QCOMPARE(listed(w), QStringList({"無號"}));
    QCOMPARE(other.scalar("SELECT [客戶全銜] FROM [客戶資料] WHERE [客戶代號] = 'N1'"), QString("有號"));
  }

  void textFilesByPosition_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("stored");  // 客戶代號|客戶簡稱|發票稅率|結帳日|版費|全紙價格 of the rows T%
    // Columns count by position from 0: the tax rate is 7, the closing day 10, the plate fee 20
    // and the sheet price 21. The 23rd column is beyond those used and is ignored. In T2 the empty
    // numbers become 0 while the closing day stays empty.
    QTest::newRow("no line of names: the first line is a row")
        << line({"T1", "一", "", "", "", "", "", "5", "", "", "25", "", "", "", "", "", "", "", "", "", "3", "1200"}, 23) +
               line({"T2", "二"}, 23)
        << QStringList{"2", "2", "0"} << QStringList{} << QStringList{"T1|一|5|25|3|1200", "T2|二|0||0|0"};
    QTest::newRow("a line of names is skipped")
        << line({"客戶代號", "客戶簡稱"}, 22) + line({"T1", "一"}, 22) << QStringList{"1", "1", "0"} << QStringList{}
        << QStringList{"T1|一|0||0|0"};
    // Twenty columns are the fewest accepted. A tax rate of "x" is no number and becomes 0, and
    // the closing day "315" is cut to two characters, 31.
    QTest::newRow("20 columns: no plate fee, no sheet price")
        << line({"T1", "一", "", "", "", "", "", "x", "", "", "315"}, 20) << QStringList{"1", "1", "0"}
        << QStringList{} << QStringList{"T1|一|0|31|0|0"};
    // chopped(2) takes off the line end so that ",7" becomes a 21st column, the plate fee.
    QTest::newRow("21 columns: no sheet price") << line({"T1", "一"}, 20).chopped(2) + ",7\r\n"
                                                << QStringList{"1", "1", "0"} << QStringList{}
                                                << QStringList{"T1|一|0||7|0"};
    // " T1 " is trimmed to T1, and the second T1 is then a repeat. Codes are cut to ten
    // characters: T23456789012 becomes T234567890, and T0000000000 becomes T000000000, which
    // repeats the stored t000000000 since case does not count. Unlike a codeless dBase record, a
    // text line without a code is refused and not numbered.
    QTest::newRow("codes trimmed and cut, repeats and empty codes refused")
        << line({" T1 ", "一", "全一"}, 22) + line({"T1", "再一", "全再一"}, 22) + line({"", "空", " 全空 "}, 22) +
               line({"T23456789012", "長"}, 22) + line({"T0000000000", "", "表內"}, 22)
        << QStringList{"5", "2", "3"} << QStringList{"全再一", "全空", "表內"}
        << QStringList{"T1|一|0||0|0", "T234567890|長|0||0|0"};
    // The line of names is not counted as a row, and a file with nothing else still ends with the
    // normal message.
    QTest::newRow("only a line of names") << line({"客戶代號"}, 22) << QStringList{"0", "0", "0"} << QStringList{}
                                          << QStringList{};
    // An empty file says it holds no rows: see failuresEndTheRunWithTheirMessage.
  }
  void textFilesByPosition() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, counters);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, stored);
    // The row that the last line of the cut-codes case collides with; the other cases do not touch
    // it.
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號]) VALUES ('t000000000')");
    QVERIFY(writeFile(t.path("客戶.txt"), file));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, TXT, t.path("客戶.txt"));
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(this->counters(w), counters);
    QCOMPARE(::listed(w), listed);
    // LIKE in SQLite ignores the case of ASCII letters, so the row stored above would match 'T%'
    // and has to be left out by its code.
    const auto r = t.db->query(
        "SELECT [客戶代號], [客戶簡稱], [發票稅率], [結帳日], [版費], [全紙價格] FROM [客戶資料] WHERE [客戶代號] "
        "LIKE 'T%' AND [客戶代號] <> 't000000000' ORDER BY 1");
    QStringList got;
    for (int i = 0; i < r.rowCount(); ++i) got << r.row(i).join("|");
    QCOMPARE(got, stored);
  }

  void vendorTextFilesSkipColumnTen() {
    // 22 values that differ from one another, so a value landing in the wrong column is noticed.
    // The eleventh, 上游, stands where the file has a column that the vendor import passes over.
    QStringList v{"V1", "簡", "全", "0981201", "現金", "負", "聯", "5", "t1", "t2", "上游", "m", "f", "u",
                  "a0", "a1", "a2", "a3", "e@x", "註", "性質", "3"};
    QVERIFY(writeFile(t.path("廠商.TXT"), line(v, 22)));
    frm廠商基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    // The file was written as 廠商.TXT; the text import finds it whatever the case of the ending, as
    // the dBase import does.
    start(w, TXT, t.path("廠商.txt"));
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    const auto r = t.db->query(
        "SELECT [廠商代號], [廠商簡稱], [廠商全銜], [建檔日期], [付款方式], [負責人], [聯絡人], [發票稅率], [電話1], "
        "[電話2], [種類], [行動電話], [傳真號碼], [統一編號], [通訊地址], [送貨地址1], [送貨地址2], [送貨地址3], "
        "[EMAIL], [備註], [性質], [月數] FROM [廠商資料] WHERE [廠商代號] = 'V1'");
    QCOMPARE(r.rowCount(), 1);
    // Position 10 of the file is not stored in 種類, and the last two values, 性質 and 月數, are not
    // taken over either. The other values must come back unchanged and in order.
    v[10] = v[20] = v[21] = "";
    QCOMPARE(r.row(0), v);
  }

  void aSecondRunStartsAfresh() {
    QVERIFY(writeFile(t.path("cust.dbf"), makeDbf(qn::test::custFields(), {cust({{"CUST", "R1"}, {"COMPANY", "甲"}}),
                                                                          cust({{"CUST", "R2"}, {"COMPANY", "乙"}})})));
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, DBF, t.path("cust.dbf"));
    QCOMPARE(counters(w), QStringList({"2", "2", "0"}));
    // The button is clicked directly and not through start(), so paths and format stay as they
    // were and the messages add up to the three compared at the end.
    QTest::mouseClick(w.cmd開始, Qt::LeftButton);
    // The rows of the first run are now stored, so the same file gives two repeats. The counters
    // start again from 0; otherwise they would read 4, 2, 2.
    QCOMPARE(counters(w), QStringList({"2", "0", "2"}));
    QCOMPARE(listed(w), QStringList({"甲", "乙"}));
    QTest::mouseClick(w.cmd開始, Qt::LeftButton);
    // The list still holds two names after the third run, so it is emptied at the start of a run.
    QCOMPARE(listed(w), QStringList({"甲", "乙"}));
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!", "轉檔完畢!", "轉檔完畢!"}));
  }

  void anExportedFileComesBackWhole() {
    // The values test the text format: a comma within an address, quotes at the start, within and
    // at the end of a value, a blank at the end, and a fraction. A file that did not quote them
    // properly would shift the columns after them.
    t.db->execute(
        "INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [建檔日期], [收款方式], [負責人], [聯絡人], "
        "[發票稅率], [電話1], [電話2], [結帳日], [行動電話], [傳真號碼], [統一編號], [通訊地址], [送貨地址1], "
        "[送貨地址2], [送貨地址3], [發票抬頭], [備註], [版費], [全紙價格]) VALUES ('C001', '甲乙', '甲乙有限公司', "
        "'0981221', '月結', '王', '李', 5, '02-1', '02-2', '25', '0911', '02-9', '12345678', '台北市,中山區', "
        "'送\"一\"', '送二 ', '送三', '抬頭', '備, \"註\"', 0.05, 1200)");
    // Numbers as the customer window stores them (an empty number field comes back as 0).
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [發票稅率], [版費], [全紙價格]) "
                  "VALUES ('C002', '乙', 0, 0, 0)");
    const QString file = t.path("客戶.TXT");
    {
      // The export window starts with the customers chosen, so confirming is enough to write their
      // file.
      frm資料匯出 e;
      QVERIFY(qn::test::showActive(e));
      t.ui->answerFile(file);
      QTest::mouseClick(e.scmd確定, Qt::LeftButton);
      QCOMPARE(t.ui->texts(), QStringList({"資料匯出至檔案完畢!"}));
    }
    qn::test::TempDatabase target;
    // The export also contains the default customer. If the target kept its own, that row would be
    // refused as a repeat and the count would be 2 instead of 3.
    target.execute("DELETE FROM [客戶資料]");
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, TXT, file, target.path());
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    // The default customer, C001 and C002; the line of names in the export is not counted.
    QCOMPARE(counters(w), QStringList({"3", "3", "0"}));
    const QString all = "SELECT * FROM [客戶資料] ORDER BY [客戶代號]";
    const auto a = t.db->query(all);
    const auto b = target.query(all);
    QCOMPARE(b.rowCount(), 3);
    // Compares whole rows, with the columns in the order of the table, so a column that the export
    // or the import left out would show here.
    for (int i = 0; i < a.rowCount(); ++i) QCOMPARE(b.row(i), a.row(i));
    // Joined in SQL, so the stored text itself is seen: comma and quotes have survived, and 送二 has
    // lost the blank at its end.
    QCOMPARE(target.scalar("SELECT [通訊地址] || '/' || [送貨地址1] || '/' || [送貨地址2] || '/' || [備註] FROM "
                           "[客戶資料] WHERE [客戶代號] = 'C001'"),
             QString("台北市,中山區/送\"一\"/送二/備, \"註\""));
  }

  void mdbImportFromAnotherProgramFile_data() {
    QTest::addColumn<bool>("vendors");
    QTest::newRow("customers") << false;
    QTest::newRow("vendors") << true;
  }
  // The source is a complete database of the program. Its three rows cover a code with blanks
  // around it, a plain one and one that is already in the target; their tax rate is no number and
  // their phone is Null.
  void mdbImportFromAnotherProgramFile() {
    QFETCH(bool, vendors);
    const QString table = vendors ? "廠商資料" : "客戶資料";
    const QString key = vendors ? "廠商代號" : "客戶代號";
    const QString name = vendors ? "廠商全銜" : "客戶全銜";
    qn::test::TempDatabase source;
    source.execute("DELETE FROM [" + table + "]");
    for (const auto& [code, full] : QList<std::pair<QString, QString>>{{" M2 ", "乙"}, {"M1", "甲"}, {"D1", "重"}})
      source.execute(QString("INSERT INTO [%1] ([%2], [%3], [發票稅率], [EMAIL], [電話1]) VALUES (?, ?, 'x5', 'a@b', NULL)")
                         .arg(table, key, name),
                     {code, full});
    // Stored as d1 while the source has D1. The import must treat them as the same code and refuse
    // the source's row.
    t.db->execute(QString("INSERT INTO [%1] ([%2], [%3]) VALUES ('d1', '舊的')").arg(table, key, name));
    std::unique_ptr<匯入視窗> w;
    if (vendors) w = std::make_unique<frm廠商基本資料_轉檔>();
    else w = std::make_unique<frm客戶基本資料_轉檔>();
    QVERIFY(qn::test::showActive(*w));
    start(*w, MDB, source.path());
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(counters(*w), QStringList({"3", "2", "1"}));
    QCOMPARE(listed(*w), QStringList({"重"}));
    // The Null checks are done in SQL, so that a Null and an empty text give different results. d1
    // comes before M1 in the expected order because the key column sorts without regard to case.
    const auto r = t.db->query(QString("SELECT [%1], [%2], [發票稅率], [電話1] IS NULL, ifnull([EMAIL], 'NULL') FROM [%3] "
                                       "WHERE [%1] IN ('M1', 'M2', 'd1') ORDER BY [%1]")
                                   .arg(key, name, table));
    QStringList rows;
    for (int i = 0; i < r.rowCount(); ++i) rows << r.row(i).join("|");
    // Trimmed codes; a tax rate that is no number as 0; Null as ""; a
    // customer's EMAIL is not copied, a vendor's is.
    const QString email = vendors ? "a@b" : "NULL";
    // d1 keeps its old name and its Null phone, which shows that a refused row does not alter the
    // stored one. The imported rows have 0 for the Null check because their Null phone was written
    // as an empty text.
    QCOMPARE(rows, QStringList({"d1|舊的||1|NULL", "M1|甲|0|0|" + email, "M2|乙|0|0|" + email}));
  }

  // Source and target are the same file. Each row meets itself as a repeat, so nothing is added
  // and the run still ends normally, without reading rows it has just written.
  void mdbImportWithTheTargetAsSourceRefusesEveryRow() {
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶全銜]) VALUES ('A1', '甲公司'), ('B1', '乙公司')");
    const int before = count("客戶資料");
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, MDB, t.db->path());
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(counters(w), QStringList({QString::number(before), "0", QString::number(before)}));
    // 標準 is the full name of the default customer; the rows come in order of their codes, 0000,
    // A1, B1.
    QCOMPARE(listed(w), QStringList({"標準", "甲公司", "乙公司"}));
    QCOMPARE(count("客戶資料"), before);
  }

  void mdbImportWithoutTheOptionalFields_data() {
    QTest::addColumn<bool>("vendors");
    QTest::newRow("customers") << false;
    QTest::newRow("vendors") << true;
  }
  // The tables lack columns that the import can do without: 種類, 性質 and 月數 for vendors; 發票抬頭, 版費,
  // 全紙價格 and EMAIL for customers. A missing address, by contrast, ends the run; see
  // mdbImportFailures_data.
  void mdbImportWithoutTheOptionalFields() {
    QFETCH(bool, vendors);
    const QString path = t.path("old.mdb");
    if (vendors) {
      oldFile(path, "CREATE TABLE [廠商資料] ([廠商代號] TEXT, [廠商簡稱] TEXT, [廠商全銜] TEXT, [建檔日期] TEXT, "
                    "[付款方式] TEXT, [負責人] TEXT, [聯絡人] TEXT, [發票稅率] REAL, [電話1] TEXT, [電話2] TEXT, "
                    "[行動電話] TEXT, [傳真號碼] TEXT, [統一編號] TEXT, [通訊地址] TEXT, [送貨地址1] TEXT, "
                    "[送貨地址2] TEXT, [送貨地址3] TEXT, [EMAIL] TEXT, [備註] TEXT);"
                    "INSERT INTO [廠商資料] ([廠商代號], [發票稅率]) VALUES ('V1', 5);");
    } else {
      oldFile(path, "CREATE TABLE [客戶資料] ([客戶代號] TEXT, [客戶簡稱] TEXT, [客戶全銜] TEXT, [建檔日期] TEXT, "
                    "[收款方式] TEXT, [負責人] TEXT, [聯絡人] TEXT, [發票稅率] REAL, [電話1] TEXT, [電話2] TEXT, "
                    "[結帳日] TEXT, [行動電話] TEXT, [傳真號碼] TEXT, [統一編號] TEXT, [通訊地址] TEXT, "
                    "[送貨地址1] TEXT, [送貨地址2] TEXT, [送貨地址3] TEXT, [備註] TEXT);"
                    "INSERT INTO [客戶資料] ([客戶代號], [發票稅率]) VALUES ('V1', 5);");
    }
    std::unique_ptr<匯入視窗> w;
    if (vendors) w = std::make_unique<frm廠商基本資料_轉檔>();
    else w = std::make_unique<frm客戶基本資料_轉檔>();
    QVERIFY(qn::test::showActive(*w));
    start(*w, MDB, path);
    QCOMPARE(t.ui->texts(), QStringList({"轉檔完畢!"}));
    QCOMPARE(counters(*w), QStringList({"1", "1", "0"}));
    const QString sql = vendors ? "SELECT [種類], [性質], [月數], [發票稅率] FROM [廠商資料] WHERE [廠商代號] = 'V1'"
                                : "SELECT [發票抬頭], [版費], [全紙價格], [發票稅率] FROM [客戶資料] WHERE [客戶代號] = 'V1'";
    const auto r = t.db->query(sql);
    QCOMPARE(r.rowCount(), 1);
    // For a vendor the missing columns become empty; for a customer the two prices become 0. The
    // tax rate 5 shows that the columns present are still read.
    QCOMPARE(r.row(0), vendors ? QStringList({"", "", "", "5"}) : QStringList({"", "0", "0", "5"}));
    // The type is asked because the values above do not show it: an empty text and a Null could
    // look alike, and so could the text "0" and the number 0.
    QCOMPARE(t.db->scalar(vendors ? "SELECT typeof([種類]) FROM [廠商資料] WHERE [廠商代號] = 'V1'"
                                  : "SELECT typeof([版費]) FROM [客戶資料] WHERE [客戶代號] = 'V1'"),
             vendors ? QString("text") : QString("real"));
  }

  // A path that names no file is the path's fault; a file there that cannot
  // be read says what is wrong with it, in the conversion's words.
  void mdbImportFailures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("total");
    const QString notOurs = "來源檔「%1」:\n此檔案不是本系統的資料庫, 或其密碼與目前的資料庫不同。";
    QTest::newRow("no key field") << "nokey" << "客戶檔格式錯誤!" << "0";
    QTest::newRow("no customer table") << "notable" << "來源檔中沒有「客戶資料」資料表, 沒有資料可以匯入!" << "0";
    // The total is 1 here because the rows are counted before the required columns are read; the
    // other failures come before the count.
    QTest::newRow("a required field missing") << "noaddress3" << "資料表 客戶資料 沒有欄位: 送貨地址3" << "1";
    QTest::newRow("a text file renamed") << "text" << notOurs << "0";
    QTest::newRow("random bytes") << "random" << notOurs << "0";
    QTest::newRow("another password") << "otherkey" << notOurs << "0";
    // An empty file opens as a database without tables, so it gets a message of its own and not
    // the one about another password.
    QTest::newRow("an empty file") << "empty" << "來源檔「%1」:\n此檔案不是本系統的資料庫 (檔案中沒有任何資料表)。" << "0";
    QTest::newRow("a file cut short") << "half" << "來源檔「%1」:\n此檔案已損壞, 無法完整讀取。" << "0";
    QTest::newRow("the default path") << "" << "資料庫路徑錯誤!" << "0";
    // No branch of the test builds "missing", so the path names a file that is not there.
    QTest::newRow("no such file") << "missing" << "資料庫路徑錯誤!" << "0";
    QTest::newRow("a Jet file without the table") << "jet" << "來源檔中沒有「客戶資料」資料表, 沒有資料可以匯入!" << "0";
  }
  void mdbImportFailures() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(QString, total);
    const QString path = t.path(file + ".mdb");
    // The complete set of required customer columns. The files for "otherkey" and "half" use it,
    // so that only the password or the lost half can be what fails.
    const QString customers = "CREATE TABLE [客戶資料] ([客戶代號] TEXT, [客戶簡稱] TEXT, [客戶全銜] TEXT, [建檔日期] TEXT, "
                              "[收款方式] TEXT, [負責人] TEXT, [聯絡人] TEXT, [發票稅率] REAL, [電話1] TEXT, [電話2] TEXT, "
                              "[結帳日] TEXT, [行動電話] TEXT, [傳真號碼] TEXT, [統一編號] TEXT, [通訊地址] TEXT, "
                              "[送貨地址1] TEXT, [送貨地址2] TEXT, [送貨地址3] TEXT, [備註] TEXT);";
    if (file == "nokey")
      oldFile(path, "CREATE TABLE [客戶資料] ([代號] TEXT); INSERT INTO [客戶資料] ([代號]) VALUES ('x');");
    else if (file == "notable")
      oldFile(path, "CREATE TABLE [廠商資料] ([廠商代號] TEXT);");
    else if (file == "noaddress3")
      oldFile(path, "CREATE TABLE [客戶資料] ([客戶代號] TEXT, [客戶簡稱] TEXT, [客戶全銜] TEXT, [建檔日期] TEXT, "
                    "[收款方式] TEXT, [負責人] TEXT, [聯絡人] TEXT, [發票稅率] REAL, [電話1] TEXT, [電話2] TEXT, "
                    "[結帳日] TEXT, [行動電話] TEXT, [傳真號碼] TEXT, [統一編號] TEXT, [通訊地址] TEXT, "
                    "[送貨地址1] TEXT, [送貨地址2] TEXT, [備註] TEXT); INSERT INTO [客戶資料] ([客戶代號]) VALUES ('N1');");
    else if (file == "text")
      QVERIFY(writeFile(path, QByteArray("客戶代號,客戶簡稱\r\n")));
    else if (file == "random") {
      // A fixed seed gives the same bytes in each run, so a failure can be repeated.
      QByteArray bytes(8192, Qt::Uninitialized);
      QRandomGenerator noise(60);
      for (char& b : bytes) b = char(noise.bounded(256));
      QVERIFY(writeFile(path, bytes));
    } else if (file == "otherkey") {
      // A sound file of the program in all but its password, which is what the message has to
      // point to.
      qn::db::Connection c(qn::db::connectionStringForFile(path, "another-key"), qn::db::Connection::Mode::Create);
      c.executeScript(customers + "INSERT INTO [客戶資料] ([客戶代號]) VALUES ('K1');");
    } else if (file == "empty")
      QVERIFY(writeFile(path, QByteArray()));
    else if (file == "half") {
      // A whole file of a thousand customers, its second half lost.
      oldFile(path, customers +
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                        "INSERT INTO [客戶資料] ([客戶代號], [客戶全銜], [通訊地址]) "
                        "SELECT printf('H%04d', i), printf('第 %d 家客戶股份有限公司', i), printf('%0100d', i) FROM n;");
      // Closes the pooled connections to the file before it is cut; one left open could still hold
      // or write back pages of the whole file.
      qn::db::releasePool();
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // Guards the test itself: a thousand addresses of 100 digits should make the file large. In
      // a very small one, half might still leave too little to open and give another message.
      QVERIFY(f.size() > 64 * 1024);
      QVERIFY(f.resize(f.size() / 2));
    } else if (file == "jet")
      QVERIFY(QFile::copy(QStringLiteral(QUENLAC_MDB_DIR) + "/V2000_test.mdb", path));
    // Makes the run open the file afresh instead of through a pooled connection left from building
    // it.
    qn::db::releasePool();
    const int before = count("客戶資料");
    frm客戶基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, MDB, file.isEmpty() ? QString() : path);
    // Messages without "%1" are compared as they stand, since arg() would warn about a missing
    // place.
    QCOMPARE(t.ui->texts(), QStringList({message.contains("%1") ? message.arg(path) : message}));
    QCOMPARE(t.ui->lastTitle(), QString("轉檔錯誤"));
    QCOMPARE(counters(w), QStringList({total, "0", "0"}));
    QCOMPARE(count("客戶資料"), before);
  }

  // The path is right: the vendors' file holds no vendor table.
  void vendorsFromAFileWithoutTheirTable_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("the old program's Jet file") << "jet";
    QTest::newRow("a file of the program with customers only") << "customers";
  }
  // The file opens and can be read in both cases, so the message must name the missing table and
  // not blame the path or the password.
  void vendorsFromAFileWithoutTheirTable() {
    QFETCH(QString, file);
    const QString path = t.path(file + ".mdb");
    if (file == "jet")
      QVERIFY(QFile::copy(QStringLiteral(QUENLAC_MDB_DIR) + "/V2000_test.mdb", path));
    else
      oldFile(path, "CREATE TABLE [客戶資料] ([客戶代號] TEXT); INSERT INTO [客戶資料] VALUES ('C1');");
    const int before = count("廠商資料");
    frm廠商基本資料_轉檔 w;
    QVERIFY(qn::test::showActive(w));
    start(w, MDB, path);
    QCOMPARE(t.ui->texts(), QStringList({"來源檔中沒有「廠商資料」資料表, 沒有資料可以匯入!"}));
    QCOMPARE(t.ui->lastTitle(), QString("轉檔錯誤"));
    QCOMPARE(counters(w), QStringList({"0", "0", "0"}));
    QCOMPARE(count("廠商資料"), before);
  }

  // Opens the second import from the chooser, closes it and checks that the chooser is still there
  // with its choice kept.
  void chooserOpensTheChosenImport() {
    frm資料匯入 c;
    QVERIFY(qn::test::showActive(c));
    QCOMPARE(c.windowTitle(), QString("資料匯入"));
    QCOMPARE(c.Frame1->title(), QString("選擇一項欲匯入的資料"));
    QCOMPARE(c.scmd確定->text(), QString("確     定 "));
    QVERIFY(c.opt匯入資料[0]->isChecked());
    qn::test::clickOption(c.opt匯入資料[1]);
    QString seen;
    {
      // The catcher has to exist before the click on 確定. The import window is modal, so that click
      // does not return until the window is closed, and the handler must do this from within or
      // the test would hang.
      qn::test::ModalCatcher<匯入視窗> m([&](匯入視窗& w) {
        seen = w.windowTitle();
        QTest::mouseClick(w.cmd離開, Qt::LeftButton);
      });
      QTest::mouseClick(c.scmd確定, Qt::LeftButton);
      QCOMPARE(m.shown, 1);
    }
    QCOMPARE(seen, QString("匯入「廠商基本資料」"));
    // Closing the import window leaves the chooser open, so the clerk can go on to another import;
    // only its own 離開 closes it.
    QVERIFY(c.isVisible());
    QVERIFY(c.opt匯入資料[1]->isChecked());
    QTest::mouseClick(c.scmd離開, Qt::LeftButton);
    QVERIFY(!c.isVisible());
  }
};

// Supplies main() and the application object that the windows need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestImport)
#include "test_import.moc"
