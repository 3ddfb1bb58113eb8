// Amounts in Chinese capital numerals: every digit with its unit, zeros kept,
// the group units 萬 億 兆 and none from the seventeenth digit on, the closing
// text of the document, and texts that are no whole amount refused in the
// clerk's words.
#include <QtTest>
#include <stdexcept>

#include "core/numerals.h"
#include "platform/ui/dialogs.h"

class TestNumerals : public QObject {
  Q_OBJECT

 private slots:
  void digits_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("word");
    const char* words[] = {"零", "壹", "貳", "參", "肆", "伍", "陸", "柒", "捌", "玖"};
    for (int d = 0; d <= 9; ++d) QTest::addRow("%d", d) << d << QString::fromUtf8(words[d]);
    QTest::newRow("ten") << 10 << QString();
    QTest::newRow("negative") << -1 << QString();
  }
  void digits() {
    QFETCH(int, digit);
    QFETCH(QString, word);
    QCOMPARE(轉換國字數字(digit), word);
  }

  void amounts_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("empty") << "" << "零元整";
    QTest::newRow("zero") << "0" << "零元整";
    QTest::newRow("one digit") << "7" << "柒元整";
    QTest::newRow("zero in the units") << "10" << "壹拾零元整";
    QTest::newRow("zeros inside") << "1050" << "壹仟零佰伍拾零元整";
    QTest::newRow("ten thousands") << "100000" << "壹拾零萬零仟零佰零拾零元整";
    QTest::newRow("hundred millions") << "123456789" << "壹億貳仟參佰肆拾伍萬陸仟柒佰捌拾玖元整";
    QTest::newRow("a leading zero is written") << "0100" << "零仟壹佰零拾零元整";
    QTest::newRow("seventeenth digit without unit")
        << "12345678901234567" << "壹貳仟參佰肆拾伍兆陸仟柒佰捌拾玖億零仟壹佰貳拾參萬肆仟伍佰陸拾柒元整";
  }
  void amounts() {
    QFETCH(QString, amount);
    QFETCH(QString, words);
    QCOMPARE(轉換國字金額(amount), words);
  }

  void theClosingTextBelongsToTheDocument() {
    QCOMPARE(轉換國字金額("205", "圓整"), QString("貳佰零拾伍圓整"));
    QCOMPARE(轉換國字金額("", "圓"), QString("零圓"));
    QCOMPARE(轉換國字金額("50000", ""), QString("伍萬零仟零佰零拾零"));
  }

  void aTextThatIsNoWholeAmountIsRefused_data() {
    QTest::addColumn<QString>("amount");
    QTest::newRow("thousands separator") << "1,050";
    QTest::newRow("decimal point") << "1050.5";
    QTest::newRow("sign") << "-5";
    QTest::newRow("blank") << " 5";
    QTest::newRow("full-width digit") << "１";
  }
  // The refusal is in the clerk's words, which a box that tells it shows.
  void aTextThatIsNoWholeAmountIsRefused() {
    QFETCH(QString, amount);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 轉換國字金額(amount));
    try {
      轉換國字金額(amount);
    } catch (const std::exception& e) {
      const qn::ui::Failure told = qn::ui::failureOf(e);
      QCOMPARE(told.words, QString("「%1」不是整數金額, 無法轉換為國字!").arg(amount));
      QCOMPARE(told.detail, QString());
    }
  }
};

QTEST_GUILESS_MAIN(TestNumerals)
#include "test_numerals.moc"
