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

// QTest keeps the cells of a data row as QVariants, so Condition has to be a known metatype before
// dbaseFailures_data() can make a column of it and dbaseFailures() can fetch it.
Q_DECLARE_METATYPE(qn::files::Condition)

class TestTransferFormats : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Every test shares the one folder dir_, and nothing is removed between them. CUST.DBF from the
  // sorting test is still there when later tests write cust.dbf, so on a case-sensitive file
  // system those tests also rely on the exact name being taken first.
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

 private slots:
  void big5Bytes() {
    QCOMPARE(qn::big5::encode("甲乙"), QByteArray("\xA5\xD2\xA4\x41"));
    QCOMPARE(qn::big5::encode("A01,5"), QByteArray("A01,5"));
    // Starts at -1 so that the check shows encode() setting the count itself: adding two to the
    // old value would give 1.
    int unmapped = -1;
    // Hangul and an emoji have no Big5 form: each is one "?".
    QCOMPARE(qn::big5::encode(QString("甲") + QString::fromUtf8("한") + "x" + QString::fromUtf8("😀"), &unmapped),
             QByteArray("\xA5\xD2?x?"));
    // The emoji is two UTF-16 units but counts as one lost character, as it becomes one "?";
    // counting units would give 3.
    QCOMPARE(unmapped, 2);
    // decode() is all or nothing: whole text comes back in the optional, while one broken
    // character, as in the next two checks, leaves it empty.
    QCOMPARE(qn::big5::decode(QByteArray("\xA5\xD2\xA4\x41,b")), std::optional<QString>("甲乙,b"));
    QVERIFY(!qn::big5::decode(QByteArray("ab\xA5")).has_value());      // a lead byte alone at the end
    QVERIFY(!qn::big5::decode(QByteArray("\xA5\x20xyz")).has_value());  // a lead byte before a blank
  }

  void exportLines_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("bytes");
    // Ten values make nine commas: the empty ones at the end are written too, so the number of
    // columns stays the same for every staff row.
    QTest::newRow("staff row A01/甲, the rest empty")
        << QStringList{"A01", "甲", "", "", "", "", "", "", "", ""} << QByteArray("A01,\xA5\xD2,,,,,,,,\r\n");
    QTest::newRow("numbers as the database gives them") << QStringList{"5", "0.05", "1200"}
                                                        << QByteArray("5,0.05,1200\r\n");
    QTest::newRow("an empty last value keeps its comma") << QStringList{"C1", ""} << QByteArray("C1,\r\n");
    QTest::newRow("blanks around a value go, a blank-only value is empty")
        << QStringList{"  a b ", "   ", "x"} << QByteArray("a b,,x\r\n");
    // Only the plain blank is trimmed. The full-width blank U+3000 is a character of its own in
    // Big5 (A1 40) and stays part of the value.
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
    // Every value in the data rows has a Big5 form, so the writer has to turn this -1 into 0 even
    // when nothing is lost.
    int unmapped = -1;
    QCOMPARE(匯出行(values, &unmapped), bytes);
    QCOMPARE(unmapped, 0);
  }

  void exportedLinesReadBack() {
    // Whatever a value holds, the reader gives back the written (trimmed) value.
    const QStringList values{"C001", "甲乙", "a,b", "say \"hi\"", "line1\nline2", "", "\"", ",", "end "};
    const QByteArray bytes = 匯出行(values) + 匯出行({"C002", "x"});
    // The values all exist in Big5, so the optional holds a text; with an unmapped byte in the
    // sample the dereference would be undefined.
    const auto rows = qn::files::splitCommaSeparated(*qn::big5::decode(bytes));
    QCOMPARE(int(rows.size()), 2);
    QStringList expected = values;
    // The line writer trims "end " before it is written. The reader keeps blanks, so the loss
    // comes from the writing side alone.
    expected.last() = "end";
    QCOMPARE(rows[0], expected);
    QCOMPARE(rows[1], QStringList({"C002", "x"}));
  }

  void commaSeparatedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("CR LF and LF") << "a,b\r\nc,d\ne,f" << QList<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}};
    QTest::newRow("empty lines are no rows") << "a\r\n\r\n\nb\r\n" << QList<QStringList>{{"a"}, {"b"}};
    // Three commas give four values: an empty value before the first comma and after the last one
    // counts, unlike an empty line, which gives no row.
    QTest::newRow("empty values keep their places") << ",x,,\r\n" << QList<QStringList>{{"", "x", "", ""}};
    QTest::newRow("blanks are kept") << " a , b \r\n" << QList<QStringList>{{" a ", " b "}};
    QTest::newRow("quoted comma, quote and line break")
        << "\"a,b\",\"c\"\"d\",\"e\r\nf\"\r\nz" << QList<QStringList>{{"a,b", "c\"d", "e\r\nf"}, {"z"}};
    QTest::newRow("an empty quoted value") << "\"\",x" << QList<QStringList>{{"", "x"}};
    // A quote opens a quoted value only as its first character; after "ab" it is ordinary text and
    // the comma behind it still separates.
    QTest::newRow("a quote inside an unquoted value is a character") << "ab\"c,d"
                                                                     << QList<QStringList>{{"ab\"c", "d"}};
  }
  void commaSeparatedLines() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    const auto got = qn::files::splitCommaSeparated(text);
    // The result is copied into a QList because QCOMPARE needs both sides to be of the column's
    // type.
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
    // The key field is asked for in small letters as well, though the header names it CUST.
    const qn::files::TextTable t = qn::files::readDbase(dir_.path(), "cust.dbf", "cust");
    QCOMPARE(t.names, QStringList({"CUST", "NAME", "DATE", "RATE", "OK"}));
    // Five records less the deleted A1. The rows come in key order, not in file order.
    QCOMPARE(int(t.rows.size()), 4);
    // Both records with an empty key sort to the front and keep their file order between them: 無代號
    // was written before 也無.
    QCOMPARE(t.rows[0], QStringList({"", "無代號", "", "12.25", "F"}));
    // A blank logical field reads as an empty text, while the "?" of the next row is kept as it
    // stands.
    QCOMPARE(t.rows[1], QStringList({"", "也無", "", "", ""}));
    // The order ignores case: by plain character codes "B2" (B is 0x42) would come before "a1" (a
    // is 0x61).
    QCOMPARE(t.rows[2], QStringList({"a1", "小甲", "", "0", "?"}));
    QCOMPARE(t.rows[3], QStringList({"B2", "乙公司", "20091221", "5", "T"}));
  }

  void dbaseFailures_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qn::files::Condition>("condition");
    QTest::newRow("no such folder") << "/no/such/folder" << "cust.dbf" << "CUST" << qn::files::Condition::Folder;
    // A "." in the folder column is replaced by the temporary folder in dbaseFailures(); any other
    // value is used as it is.
    QTest::newRow("no file name") << "." << "" << "CUST" << qn::files::Condition::NoTable;
    QTest::newRow("no such file") << "." << "vender.dbf" << "VENDER" << qn::files::Condition::NoTable;
    // The file itself is sound; it is refused because it has no field with the key's name.
    QTest::newRow("no key field") << "." << "cust.dbf" << "VENDER" << qn::files::Condition::Format;
    QTest::newRow("not a dBase file") << "." << "notes.txt" << "CUST" << qn::files::Condition::Format;
    QTest::newRow("not Big5") << "." << "bad.dbf" << "CUST" << qn::files::Condition::BadText;
  }
  void dbaseFailures() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(qn::files::Condition, condition);
    // All three files are written anew for each data row, so a row can name any of them whichever
    // row ran before.
    QVERIFY(writeFile(path("cust.dbf"), makeDbf({{"CUST", 'C', 4}}, {{{"C1"}}})));
    QVERIFY(writeFile(path("notes.txt"), "just some text, not a table"));
    QByteArray bad = makeDbf({{"CUST", 'C', 4}}, {{{"C1"}}});
    bad[bad.indexOf("C1")] = char(0xA5);  // a lead byte before a blank
    // With the line before, the field's four bytes go from "C1" and two blanks to A5 20 20 20. The
    // length is unchanged, so the record still fits its header.
    bad[bad.indexOf("1 ")] = ' ';
    QVERIFY(writeFile(path("bad.dbf"), bad));
    try {
      qn::files::readDbase(folder == "." ? dir_.path() : folder, file, key);
      // Reached only when readDbase() returns normally; without it a read that wrongly succeeds
      // would pass the test unnoticed.
      QFAIL("read without a failure");
    } catch (const qn::files::Error& e) {
      QCOMPARE(e.condition(), condition);
      QVERIFY(!e.text().isEmpty());
    }
  }

  // A value that is not whole Big5 refuses the file, naming the record or
  // line and the field.
  void valuesNotWholeBig5AreNamed_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QByteArray dbf = makeDbf({{"CUST", 'C', 4}, {"NAME", 'C', 5}}, {{{"C1", "甲"}}, {{"C2", "乙丙"}}});
    // 乙丙 and a blank: the last byte of 丙 is lost where the field ends.
    dbf.replace(qn::big5::encode("乙丙 "), qn::big5::encode("乙丙").chopped(1) + "  ");
    // The message gives the record's key, C2, besides its number, since the key can be read. In
    // the next row the key is the broken value, so only the number is named.
    QTest::newRow("a dBase field ending in half a character")
        << "cust.dbf" << dbf << "檔案 cust.dbf 第 2 筆資料 (CUST 為 C2) 的 NAME 欄位結尾只有半個中文字, 無法讀取。";
    QByteArray key = makeDbf({{"CUST", 'C', 4}, {"NAME", 'C', 5}}, {{{"C1", "甲"}}});
    // 0xFF begins no Big5 character, so the message speaks of a character that is not Big5 instead
    // of half a character.
    key[key.indexOf("C1")] = char(0xFF);
    QTest::newRow("a dBase key Big5 does not know")
        << "cust.dbf" << key << "檔案 cust.dbf 第 1 筆資料的 CUST 欄位有不是 Big5 的字元, 無法讀取。";
    // The line end after the lone lead byte matters: the same byte on a last line without one is
    // reported as a cut file, see textFilesCutShort_data().
    QTest::newRow("a text value ending in half a character")
        << "bad.txt" << QByteArray("C1,ok\r\nC2,\xA5\r\n") << "檔案 bad.txt 第 2 行第 2 欄結尾只有半個中文字, 無法讀取。";
    QTest::newRow("after a quoted line break and a quoted comma")
        << "bad.txt" << QByteArray("C1,\"a\r\nb\",ok\r\nC2,\"x,y\",\xFF\xFFz,w\r\n")
        << "檔案 bad.txt 第 3 行第 3 欄有不是 Big5 的字元, 無法讀取。";
  }
  void valuesNotWholeBig5AreNamed() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(writeFile(path(file), bytes));
    try {
      if (file.endsWith(".dbf")) qn::files::readDbase(dir_.path(), file, "CUST");
      else qn::files::readTextTable(dir_.path(), file);
      QFAIL("read without a failure");
    } catch (const qn::files::Error& e) {
      QCOMPARE(e.condition(), qn::files::Condition::BadText);
      QCOMPARE(e.text(), text);
    }
    // Text files are also found whatever the case of their name: written as good.TXT, asked for as
    // good.txt.
    QVERIFY(writeFile(path("good.TXT"), qn::big5::encode("C1,甲\r\n")));
    QCOMPARE(qn::files::readTextTable(dir_.path(), "good.txt").rows.front(), QStringList({"C1", "甲"}));
  }

  // A dBase file holding fewer whole records than its header announces.
  void dbaseFilesCutShort_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("announced");  // written into the header
    QTest::addColumn<double>("kept");       // the share of the file's bytes left
    QTest::addColumn<int>("rows");
    // Whole records expected in the cut report; 0 stands for no report at all, so a row that
    // expects a cut needs at least one whole record.
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("partialName");  // NAME of the piece, "" when cut before it
    QTest::newRow("whole: no cut") << 5 << qint64(5) << 1.0 << 5 << qint64(0) << false << "";
    // 129 bytes of header and 31 a record: 1008 bytes hold 28 records and the code and name of the 29th.
    QTest::newRow("cut at 60 % of 50 records") << 50 << qint64(50) << 0.6 << 28 << qint64(28) << true << "名29";
    // The -1 is no share but a sign for dbaseFilesCutShort() to cut by bytes: the mark and 15 of
    // REM's 20 bytes go, leaving the third record with its code and name.
    QTest::newRow("cut after a record's name") << 3 << qint64(3) << -1.0 << 2 << qint64(2) << true << "名3";
    // 2^31 does not fit a signed 32-bit number, so the count has to be read as unsigned, and the
    // reader has to go by the bytes that are there.
    QTest::newRow("a header claiming 2^31 records, one there")
        << 1 << (qint64(1) << 31) << 1.0 << 1 << qint64(1) << false << "";
    // The mark is one byte where a fifth record would start; it must not be reported as a partial
    // record.
    QTest::newRow("the end-of-file mark right after the last whole record")
        << 4 << qint64(6) << 1.0 << 4 << qint64(4) << false << "";
  }
  void dbaseFilesCutShort() {
    QFETCH(int, records);
    QFETCH(qint64, announced);
    QFETCH(double, kept);
    QFETCH(int, rows);
    QFETCH(qint64, whole);
    QFETCH(bool, partial);
    QFETCH(QString, partialName);
    QList<DbfRecord> list;
    // The codes are padded to C001, C002 and so on, so key order equals file order and the last
    // row's code tells how many records were read.
    for (int i = 1; i <= records; ++i) list << DbfRecord{{QString("C%1").arg(i, 3, 10, QChar('0')), QString("名%1").arg(i), "x"}};
    QByteArray b = makeDbf({{"CUST", 'C', 4}, {"NAME", 'C', 6}, {"REM", 'C', 20}}, list);
    // Bytes 4 to 7 of a dBase header hold the record count, lowest byte first: 6 is written as 06
    // 00 00 00.
    for (int i = 0; i < 4; ++i) b[4 + i] = char((announced >> (8 * i)) & 0xff);
    if (kept < 0) b.chop(1 + 15);  // the mark and the end of the last record's REM
    else if (kept < 1) b.truncate(int(b.size() * kept));
    QVERIFY(writeFile(path("cust.dbf"), b));
    const qn::files::TextTable t = qn::files::readDbase(dir_.path(), "cust.dbf", "CUST");
    QCOMPARE(int(t.rows.size()), rows);
    QCOMPARE(t.rows.back().value(0), QString("C%1").arg(rows, 3, 10, QChar('0')));
    QCOMPARE(t.cut.has_value(), whole > 0);
    if (!t.cut) return;
    QCOMPARE(t.cut->announced, announced);
    QCOMPARE(t.cut->whole, whole);
    QCOMPARE(t.cut->partial, partial);
    if (!partial) return;
    QCOMPARE(t.cut->partialNumber, whole + 1);
    QCOMPARE(t.cut->partialValues.size(), 3);
    QCOMPARE(t.cut->partialValues[1], partialName);
    // Five bytes of REM, the "x" among them, are left in the row cut after the name, yet an
    // incomplete field is given as empty.
    QCOMPARE(t.cut->partialValues[2], QString());  // REM is not all there
  }

  // A text file whose last line has no line end after it.
  void textFilesCutShort_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<qint64>("partialLine");  // 0: not cut
    QTest::addColumn<QStringList>("partialValues");
    const QByteArray two = "C1,a,b,c\r\nC2,d,e,f\r\n";
    QTest::newRow("whole, every line ended") << two << 2 << qint64(0) << QStringList{};
    // The missing line end alone is no cut: with four values, as many as the lines before, the
    // line counts as a row.
    QTest::newRow("the last line unended but whole") << two + "C3,g,h,i" << 3 << qint64(0) << QStringList{};
    QTest::newRow("the last line with fewer values") << two + "C3,g" << 2 << qint64(3) << QStringList{"C3", "g"};
    // The quote never closes, so the commas after it belong to the value: two values, given
    // without the opening quote.
    QTest::newRow("inside a quoted value") << two + "C3,\"g,h,i" << 2 << qint64(3) << QStringList{"C3", "g,h,i"};
    // This line has its four values, so only the half character shows the cut. The whole 甲 is kept
    // and the lone first byte of 乙 dropped.
    QTest::newRow("halfway through a character")
        << two + "C3,g,h," + qn::big5::encode("甲乙").chopped(1) << 2 << qint64(3) << QStringList{"C3", "g", "h", "甲"};
    QTest::newRow("half a character alone on the last line")
        << two + QByteArray("\xA5") << 2 << qint64(3) << QStringList{};
    QTest::newRow("a quoted line break before the cut")
        << QByteArray("C1,\"a\r\nb\",c,d\r\nC2,e") << 1 << qint64(3) << QStringList{"C2", "e"};
    QTest::newRow("a DOS end-of-file mark is no line") << two + "\x1A" << 2 << qint64(0) << QStringList{};
    // With no earlier line there is no number of values to compare with, so the line is taken as
    // whole.
    QTest::newRow("a single unended line") << QByteArray("C1,a") << 1 << qint64(0) << QStringList{};
  }
  void textFilesCutShort() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(qint64, partialLine);
    QFETCH(QStringList, partialValues);
    QVERIFY(writeFile(path("cut.txt"), bytes));
    const qn::files::TextTable t = qn::files::readTextTable(dir_.path(), "cut.txt");
    QCOMPARE(int(t.rows.size()), rows);
    QCOMPARE(t.cut.has_value(), partialLine > 0);
    if (!t.cut) return;
    // A text file has no header that states a count, so announced is -1.
    QCOMPARE(t.cut->announced, qint64(-1));
    QCOMPARE(t.cut->whole, qint64(rows));
    QVERIFY(t.cut->partial);
    QCOMPARE(t.cut->partialNumber, partialLine);
    QCOMPARE(t.cut->partialValues, partialValues);
  }

  void nextImportCode_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("next");
    QTest::newRow("00012") << "00012" << "00013";
    QTest::newRow("C0099") << "C0099" << "C0100";
    QTest::newRow("A999 grows") << "A999" << "A1000";
    // Everything from the first digit on is replaced: "12B" is three wide, its number 12 becomes
    // 13, padded to "013", and the B is gone.
    QTest::newRow("A12B keeps the width of 12B") << "A12B" << "A013";
    QTest::newRow("9, the last in text order of 9 and 10") << "9" << "10";
    // Without a digit there is nothing to count up, and the code comes back unchanged.
    QTest::newRow("no digit") << "ABC" << "ABC";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("99999 grows") << "99999" << "100000";
    // The number goes past 32 bits here, so the count must not be held in an int.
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
    // The Minguo year is the western year less 1911, in three digits: 2009 gives 098, and month
    // and day follow in two digits each.
    QTest::newRow("date field") << "20091221" << "0981221";
    QTest::newRow("2011 has three digits") << "20110105" << "1000105";
    QTest::newRow("slashes") << "2011/1/5" << "1000105";
    QTest::newRow("dashes") << "2008-12-31" << "0971231";
    // Today is the date dbaseDates() sets on the clock, 21 December 2009, so the result does not
    // hang on the day of the run.
    QTest::newRow("empty is today") << "  " << "0981221";
    QTest::newRow("no such month") << "2009/13/01" << "";
    QTest::newRow("no such day") << "20090230" << "";
    QTest::newRow("mixed separators") << "2011/1-5" << "";
    QTest::newRow("not a date") << "十二月" << "";
    // 1900 less 1911 is below zero and has no Minguo year, so the result is empty as for a date
    // that does not exist.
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
    // The numbers given to 放入, 文字 and the written values are all places in the table's field list;
    // a field added in the middle would shift each one used here.
    暫存列 列(客戶匯入表格());
    const auto& f = 客戶匯入表格().欄位;
    列.放入(1, "ABCDEFGHIJKLMNOPQRST");               // 客戶簡稱, 15
    列.放入(2, QString(120, QChar(u'甲')));           // 客戶全銜, 100 characters
    // The limit cuts characters and does not round: 12.25 becomes "12.2", and that is also the
    // number written below.
    列.放入(7, "12.25");                              // 發票稅率, 4
    列.放入(10, "315");                               // 結帳日, 2
    列.放入(0, QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀"));  // 10 characters, each two UTF-16 units
    QCOMPARE(列.文字(1), QString("ABCDEFGHIJKLMNO"));
    QCOMPARE(列.文字(2), QString(100, QChar(u'甲')));
    QCOMPARE(列.文字(7), QString("12.2"));
    QCOMPARE(列.文字(10), QString("31"));
    // The limit counts whole characters: ten of two units each are 20. Counting units would keep
    // only five.
    QCOMPARE(列.文字(0).size(), 20);
    const QVariantList v = 列.寫入值();
    QCOMPARE(int(v.size()), int(f.size()));
    QCOMPARE(v[7].toDouble(), 12.2);
    // Nothing was put into this field; a number field left empty is written as 0.
    QCOMPARE(v[20].toDouble(), 0.0);  // 版費 empty: 0
    QCOMPARE(v[3].toString(), QString(""));
  }

  void importFilters() {
    // Each letter becomes a pair of both cases, so CUST.DBF matches too where file patterns are
    // case-sensitive. The label in front keeps the plain name.
    QCOMPARE(檔案篩選(客戶匯入表格().DBF篩選), QString("客戶資料(cust.dbf) ([cC][uU][sS][tT].[dD][bB][fF])"));
    // The label names one file, but the pattern lets every text file through, unlike the dBase
    // filter above.
    QCOMPARE(檔案篩選(廠商匯入表格().TXT篩選), QString("廠商資料(廠商.txt) (*.[tT][xX][tT])"));
  }
};

// Runs with a QCoreApplication only, so nothing tested here may need a window or a display.
QTEST_GUILESS_MAIN(TestTransferFormats)
#include "test_transferformats.moc"
