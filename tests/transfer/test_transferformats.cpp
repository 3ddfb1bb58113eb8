// The file formats of the data transfer without a window: Big5 both ways, the
// export's line writer, the comma-separated and dBase readers, the staged
// row's limits, the import numbering's next code and the dBase dates.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/base/big5.h"
#include "platform/base/clock.h"
#include "platform/base/tablefiles.h"
#include "tests/transfer/dbffixture.h"
#include "transfer/exportformat.h"
#include "transfer/importrun.h"
#include "transfer/numbering.h"
#include "transfer/stagedrow.h"
#include "transfer/tables.h"

using namespace qn::transfer;
using qn::test::DbfRecord;
using qn::test::makeDbf;
using qn::test::writeFile;

Q_DECLARE_METATYPE(qn::files::Condition)

class TestTransferFormats : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

 private slots:
  void big5Bytes() {
    QCOMPARE(qn::big5::encode("甲乙"), QByteArray("\xA5\xD2\xA4\x41"));
    QCOMPARE(qn::big5::encode("A01,5"), QByteArray("A01,5"));
    int unmapped = -1;
    // Hangul and an emoji have no Big5 form: each is one "?".
    QCOMPARE(qn::big5::encode(QString("甲") + QString::fromUtf8("한") + "x" + QString::fromUtf8("😀"), &unmapped),
             QByteArray("\xA5\xD2?x?"));
    QCOMPARE(unmapped, 2);
    QCOMPARE(qn::big5::decode(QByteArray("\xA5\xD2\xA4\x41,b")), std::optional<QString>("甲乙,b"));
    QVERIFY(!qn::big5::decode(QByteArray("ab\xA5")).has_value());      // a lead byte alone at the end
    QVERIFY(!qn::big5::decode(QByteArray("\xA5\x20xyz")).has_value());  // a lead byte before a blank
  }

  void exportLines_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("staff row A01/甲, the rest empty")
        << QStringList{"A01", "甲", "", "", "", "", "", "", "", ""} << QByteArray("A01,\xA5\xD2,,,,,,,,\r\n");
    QTest::newRow("numbers as the database gives them") << QStringList{"5", "0.05", "1200"}
                                                        << QByteArray("5,0.05,1200\r\n");
    QTest::newRow("an empty last value keeps its comma") << QStringList{"C1", ""} << QByteArray("C1,\r\n");
    QTest::newRow("blanks around a value go, a blank-only value is empty")
        << QStringList{"  a b ", "   ", "x"} << QByteArray("a b,,x\r\n");
    QTest::newRow("a tab and a full-width blank at the ends stay")
        << QStringList{"\ta", QString("b") + QChar(0x3000)} << QByteArray("\ta,b\xA1\x40\r\n");
    QTest::newRow("a comma is quoted") << QStringList{"台北市,中山區", "x"}
                                       << (QByteArray("\"") + qn::big5::encode("台北市,中山區") + "\",x\r\n");
    QTest::newRow("a quote is doubled inside quotes") << QStringList{"say \"hi\""}
                                                      << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("a line break is quoted") << QStringList{"a\r\nb", "c"} << QByteArray("\"a\r\nb\",c\r\n");
  }
  void exportLines() {
    QFETCH(QStringList, values);
    QFETCH(QByteArray, bytes);
    int unmapped = -1;
    QCOMPARE(匯出行(values, &unmapped), bytes);
    QCOMPARE(unmapped, 0);
  }

  void exportedLinesReadBack() {
    // Whatever a value holds, the reader gives back the written (trimmed) value.
    const QStringList values{"C001", "甲乙", "a,b", "say \"hi\"", "line1\nline2", "", "\"", ",", "end "};
    const QByteArray bytes = 匯出行(values) + 匯出行({"C002", "x"});
    const auto rows = qn::files::splitCommaSeparated(*qn::big5::decode(bytes));
    QCOMPARE(int(rows.size()), 2);
    QStringList expected = values;
    expected.last() = "end";
    QCOMPARE(rows[0], expected);
    QCOMPARE(rows[1], QStringList({"C002", "x"}));
  }

  void commaSeparatedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("CR LF and LF") << "a,b\r\nc,d\ne,f" << QList<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}};
    QTest::newRow("empty lines are no rows") << "a\r\n\r\n\nb\r\n" << QList<QStringList>{{"a"}, {"b"}};
    QTest::newRow("empty values keep their places") << ",x,,\r\n" << QList<QStringList>{{"", "x", "", ""}};
    QTest::newRow("blanks are kept") << " a , b \r\n" << QList<QStringList>{{" a ", " b "}};
    QTest::newRow("quoted comma, quote and line break")
        << "\"a,b\",\"c\"\"d\",\"e\r\nf\"\r\nz" << QList<QStringList>{{"a,b", "c\"d", "e\r\nf"}, {"z"}};
    QTest::newRow("an empty quoted value") << "\"\",x" << QList<QStringList>{{"", "x"}};
    QTest::newRow("a quote inside an unquoted value is a character") << "ab\"c,d"
                                                                     << QList<QStringList>{{"ab\"c", "d"}};
  }
  void commaSeparatedLines() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    const auto got = qn::files::splitCommaSeparated(text);
    QCOMPARE(QList<QStringList>(got.begin(), got.end()), rows);
  }

  void dbaseRecordsSortedWithDeletedOnesLeftOut() {
    const QList<qn::test::DbfField> fields = {
        {"CUST", 'C', 6}, {"NAME", 'C', 10}, {"DATE", 'D', 8}, {"RATE", 'N', 6}, {"OK", 'L', 1}};
    const QList<DbfRecord> records = {
        {{"B2", "乙公司", "20091221", "5", "T"}},
        {{"", "無代號", "", "12.25", "F"}},
        {{"A1", "甲", "20110105", "", "T"}, true},  // deleted
        {{"a1", "小甲", "", "0", "?"}},
        {{"", "也無", "", "", " "}},
    };
    // The file is named in capitals; it is asked for in small letters.
    QVERIFY(writeFile(path("CUST.DBF"), makeDbf(fields, records)));
    const qn::files::TextTable t = qn::files::readDbase(dir_.path(), "cust.dbf", "cust");
    QCOMPARE(t.names, QStringList({"CUST", "NAME", "DATE", "RATE", "OK"}));
    QCOMPARE(int(t.rows.size()), 4);
    QCOMPARE(t.rows[0], QStringList({"", "無代號", "", "12.25", "F"}));
    QCOMPARE(t.rows[1], QStringList({"", "也無", "", "", ""}));
    QCOMPARE(t.rows[2], QStringList({"a1", "小甲", "", "0", "?"}));
    QCOMPARE(t.rows[3], QStringList({"B2", "乙公司", "20091221", "5", "T"}));
  }

  void dbaseFailures_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qn::files::Condition>("condition");
    QTest::newRow("no such folder") << "/no/such/folder" << "cust.dbf" << "CUST" << qn::files::Condition::Folder;
    QTest::newRow("no file name") << "." << "" << "CUST" << qn::files::Condition::NoTable;
    QTest::newRow("no such file") << "." << "vender.dbf" << "VENDER" << qn::files::Condition::NoTable;
    QTest::newRow("no key field") << "." << "cust.dbf" << "VENDER" << qn::files::Condition::Format;
    QTest::newRow("not a dBase file") << "." << "notes.txt" << "CUST" << qn::files::Condition::Format;
    QTest::newRow("not Big5") << "." << "bad.dbf" << "CUST" << qn::files::Condition::Format;
  }
  void dbaseFailures() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(qn::files::Condition, condition);
    QVERIFY(writeFile(path("cust.dbf"), makeDbf({{"CUST", 'C', 4}}, {{{"C1"}}})));
    QVERIFY(writeFile(path("notes.txt"), "just some text, not a table"));
    QByteArray bad = makeDbf({{"CUST", 'C', 4}}, {{{"C1"}}});
    bad[bad.indexOf("C1")] = char(0xA5);  // a lead byte before a blank
    bad[bad.indexOf("1 ")] = ' ';
    QVERIFY(writeFile(path("bad.dbf"), bad));
    try {
      qn::files::readDbase(folder == "." ? dir_.path() : folder, file, key);
      QFAIL("read without a failure");
    } catch (const qn::files::Error& e) {
      QCOMPARE(e.condition(), condition);
      QVERIFY(!e.text().isEmpty());
    }
  }

  void textFileThatIsNotBig5IsRefused() {
    QVERIFY(writeFile(path("bad.txt"), QByteArray("C1,ok\r\nC2,\xA5\r\n")));
    try {
      qn::files::readTextTable(dir_.path(), "bad.txt");
      QFAIL("read without a failure");
    } catch (const qn::files::Error& e) {
      QCOMPARE(e.condition(), qn::files::Condition::Format);
    }
    QVERIFY(writeFile(path("good.TXT"), qn::big5::encode("C1,甲\r\n")));
    QCOMPARE(qn::files::readTextTable(dir_.path(), "good.txt").rows.front(), QStringList({"C1", "甲"}));
  }

  void nextImportCode_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next");
    QTest::newRow("00012") << "00012" << "00013";
    QTest::newRow("C0099") << "C0099" << "C0100";
    QTest::newRow("A999 grows") << "A999" << "A1000";
    QTest::newRow("A12B keeps the width of 12B") << "A12B" << "A013";
    QTest::newRow("9, the last in text order of 9 and 10") << "9" << "10";
    QTest::newRow("no digit") << "ABC" << "ABC";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("99999 grows") << "99999" << "100000";
    QTest::newRow("ten digits") << "9999999999" << "10000000000";
  }
  void nextImportCode() {
    QFETCH(QString, last);
    QFETCH(QString, next);
    QCOMPARE(下一個匯入代號(last), next);
  }

  void dbaseDates_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("minguo");
    QTest::newRow("date field") << "20091221" << "0981221";
    QTest::newRow("2011 has three digits") << "20110105" << "1000105";
    QTest::newRow("slashes") << "2011/1/5" << "1000105";
    QTest::newRow("dashes") << "2008-12-31" << "0971231";
    QTest::newRow("empty is today") << "  " << "0981221";
    QTest::newRow("no such month") << "2009/13/01" << "";
    QTest::newRow("no such day") << "20090230" << "";
    QTest::newRow("mixed separators") << "2011/1-5" << "";
    QTest::newRow("not a date") << "十二月" << "";
    QTest::newRow("before the Minguo years") << "19001231" << "";
  }
  void dbaseDates() {
    QFETCH(QString, value);
    QFETCH(QString, minguo);
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    QCOMPARE(DBF日期(value), minguo);
    qn::clock::clear();
  }

  void stagedRowCutsAndWrites() {
    暫存列 列(客戶匯入表格());
    const auto& f = 客戶匯入表格().欄位;
    列.放入(1, "ABCDEFGHIJKLMNOPQRST");               // 客戶簡稱, 15
    列.放入(2, QString(120, QChar(u'甲')));           // 客戶全銜, 100 characters
    列.放入(7, "12.25");                              // 發票稅率, 4
    列.放入(10, "315");                               // 結帳日, 2
    列.放入(0, QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀"));  // 10 characters, each two UTF-16 units
    QCOMPARE(列.文字(1), QString("ABCDEFGHIJKLMNO"));
    QCOMPARE(列.文字(2), QString(100, QChar(u'甲')));
    QCOMPARE(列.文字(7), QString("12.2"));
    QCOMPARE(列.文字(10), QString("31"));
    QCOMPARE(列.文字(0).size(), 20);
    const QVariantList v = 列.寫入值();
    QCOMPARE(int(v.size()), int(f.size()));
    QCOMPARE(v[7].toDouble(), 12.2);
    QCOMPARE(v[20].toDouble(), 0.0);  // 版費 empty: 0
    QCOMPARE(v[3].toString(), QString(""));
  }

  void importFilters() {
    QCOMPARE(檔案篩選(客戶匯入表格().DBF篩選), QString("客戶資料(cust.dbf) ([cC][uU][sS][tT].[dD][bB][fF])"));
    QCOMPARE(檔案篩選(廠商匯入表格().TXT篩選), QString("廠商資料(廠商.txt) (*.[tT][xX][tT])"));
  }
};

QTEST_GUILESS_MAIN(TestTransferFormats)
#include "test_transferformats.moc"
