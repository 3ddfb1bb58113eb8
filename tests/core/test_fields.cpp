// Window set-up, key filters and the behaviours every box shares, driven with
// keys, input-method commits and pastes.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QPushButton>
#include <memory>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include "core/general.h"
#include "core/windowutil.h"
#include "tests/support/scripted.h"

namespace {

// A window of boxes in one column, in the tab order of their creation.
struct Window {
  QWidget w;
  QVBoxLayout* layout = new QVBoxLayout(&w);
  template <typename T>
  T* add(const QString& tag = QString()) {
    auto* box = new T(&w);
    if (!tag.isNull()) box->setProperty("Tag", tag);
    layout->addWidget(box);
    return box;
  }
  void showActive() {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }
};

void commit(QWidget* box, const QString& text, const QString& preedit = QString()) {
  if (!preedit.isEmpty()) {
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(box, &composing);
  }
  QInputMethodEvent e;
  e.setCommitString(text);
  QApplication::sendEvent(box, &e);
}

// Typed keys, a character of any script as one key.
void type(QWidget* box, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void paste(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class TestFields : public QObject {
  Q_OBJECT
 private slots:

  // ---- Key filters -----------------------------------------------------------

  void filterKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    QTest::newRow("1: digit") << int('5') << 1 << int('5');
    QTest::newRow("1: point") << int('.') << 1 << 0;
    QTest::newRow("1: minus") << int('-') << 1 << 0;
    QTest::newRow("1: letter") << int('a') << 1 << 0;
    QTest::newRow("1: backspace") << 8 << 1 << 8;
    QTest::newRow("1: enter") << 13 << 1 << 13;
    QTest::newRow("1: chinese") << 0x4E2D << 1 << 0;
    QTest::newRow("2: lower a") << int('a') << 2 << int('A');
    QTest::newRow("2: upper Z") << int('Z') << 2 << int('Z');
    QTest::newRow("2: digit") << int('1') << 2 << 0;
    QTest::newRow("3: point") << int('.') << 3 << int('.');
    QTest::newRow("3: asterisk") << int('*') << 3 << 0;
    QTest::newRow("4: asterisk") << int('*') << 4 << int('*');
    QTest::newRow("4: plus") << int('+') << 4 << 0;
    QTest::newRow("5: plus") << int('+') << 5 << int('+');
    QTest::newRow("6: Y") << int('Y') << 6 << int('Y');
    QTest::newRow("6: y") << int('y') << 6 << 0;
    QTest::newRow("6: n") << int('n') << 6 << 0;
    QTest::newRow("6: asterisk") << int('*') << 6 << int('*');
    QTest::newRow("6: digit") << int('1') << 6 << 0;
    QTest::newRow("6: backspace") << 8 << 6 << 8;
    QTest::newRow("7: anything") << int('.') << 7 << int('.');
    QTest::newRow("7: chinese") << 0x4E2D << 7 << 0x4E2D;
    QTest::newRow("0: anything") << int('x') << 0 << int('x');
  }
  void filterKeys() {
    QFETCH(int, key);
    QFETCH(int, mode);
    QTEST(過濾按鍵(key, mode), "result");
  }

  void changeCase() {
    QCOMPARE(轉大寫('a'), int('A'));
    QCOMPARE(轉大寫('z'), int('Z'));
    QCOMPARE(轉大寫('A'), int('A'));
    QCOMPARE(轉大寫('1'), int('1'));
    QCOMPARE(轉大寫(0x4E2D), 0x4E2D);
    QCOMPARE(轉小寫('A'), int('a'));
    QCOMPARE(轉小寫('a'), int('a'));
    QCOMPARE(轉小寫('-'), int('-'));
  }

  // ---- Window set-up ---------------------------------------------------------

  void clearingKeepsTagMinusOneAndEmptiesCombos() {
    Window win;
    auto* plain = win.add<QLineEdit>();
    auto* kept = win.add<QLineEdit>("-1");
    auto* tagged = win.add<QLineEdit>("1");
    auto* combo = win.add<QComboBox>();
    combo->setEditable(true);
    combo->addItems({"甲", "乙"});
    combo->setEditText("丙");
    auto* list = win.add<QComboBox>();
    list->addItems({"A", "B"});
    auto* keptCombo = win.add<QComboBox>("-1");
    keptCombo->addItems({"X"});
    auto* memo = win.add<QPlainTextEdit>();
    auto* label = win.add<QLabel>();
    auto* spin = win.add<QSpinBox>();
    QDialog other(&win.w);
    auto* foreign = new QLineEdit(&other);
    for (auto* e : {plain, kept, tagged, foreign}) e->setText("文字");
    memo->setPlainText("備註");
    label->setText("標籤");
    spin->setValue(7);
    int changes = 0;
    QObject::connect(plain, &QLineEdit::textChanged, [&] { ++changes; });

    清除畫面資料(&win.w);

    QCOMPARE(plain->text(), QString());
    QCOMPARE(changes, 1);  // the box's change handler runs
    QCOMPARE(kept->text(), QString("文字"));
    QCOMPARE(tagged->text(), QString());
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(list->count(), 0);
    QCOMPARE(keptCombo->count(), 1);
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(label->text(), QString("標籤"));
    QCOMPARE(spin->value(), 7);
    QCOMPARE(foreign->text(), QString("文字"));  // another window's box
  }

  void lockingAndUnlockingTheWindow() {
    Window win;
    auto* edit = win.add<QLineEdit>();
    auto* managed = win.add<QLineEdit>("-1");
    auto* combo = win.add<QComboBox>();
    combo->addItems({"A", "B", "C"});
    auto* memo = win.add<QPlainTextEdit>();
    win.showActive();

    鎖定畫面欄位(&win.w);
    QVERIFY(edit->isReadOnly());
    QVERIFY(managed->isReadOnly());  // whatever its Tag
    QVERIFY(memo->isReadOnly());
    QVERIFY(是否鎖定(combo));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 0);  // a locked list keeps its choice
    QTest::mouseClick(combo, Qt::LeftButton);
    QVERIFY(!combo->view()->isVisible());

    開放畫面欄位(&win.w);
    QVERIFY(!edit->isReadOnly());
    QVERIFY(managed->isReadOnly());  // "-1" stays locked
    QVERIFY(!memo->isReadOnly());
    QVERIFY(!是否鎖定(combo));
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
  }

  void singleControlLooks() {
    QLineEdit edit;
    鎖定欄位(&edit);
    QVERIFY(edit.isReadOnly());
    QVERIFY(!是否停駐(&edit));
    QVERIFY(edit.focusPolicy() & Qt::ClickFocus);  // still reachable by mouse
    edit.setEnabled(false);
    開放欄位(&edit);
    QVERIFY(edit.isEnabled());
    QVERIFY(!edit.isReadOnly());
    QVERIFY(是否停駐(&edit));

    設定唯讀欄位(&edit);
    QVERIFY(edit.isReadOnly());
    QVERIFY(!是否停駐(&edit));
    QCOMPARE(取得底色(&edit), QColor(255, 255, 192));
    標示欄位(&edit);
    QCOMPARE(取得底色(&edit), QColor(255, 224, 192));
    設定輸入欄位(&edit);
    QVERIFY(!edit.isReadOnly());
    QVERIFY(是否停駐(&edit));
    QCOMPARE(取得底色(&edit), QApplication::palette(&edit).color(QPalette::Base));

    QLabel label;  // no Locked: skipped, the rest still set
    鎖定欄位(&label);
    開放欄位(&label);
    QVERIFY(label.isEnabled());
  }

  void storedColours() {
    QCOMPARE(轉換色彩(0xC0FFFF), QColor(255, 255, 192));
    QCOMPARE(轉換色彩(0xC0C000), QColor(0, 192, 192));
    QCOMPARE(轉換色彩(k視窗底色), QApplication::palette().color(QPalette::Base));
    QCOMPARE(轉換色彩(k視窗字色), QApplication::palette().color(QPalette::Text));
  }

  void selectWholeText() {
    QLineEdit edit("上光 A01");
    選取全部文字(&edit);
    QCOMPARE(edit.selectedText(), QString("上光 A01"));
    QCOMPARE(edit.selectionStart(), 0);
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("乙");
    選取全部文字(&combo);
    QCOMPARE(combo.lineEdit()->selectedText(), QString("乙"));
  }

  void centreOnScreen() {
    QWidget w;
    w.resize(400, 300);
    表單置中(&w);
    const QRect screen = w.screen()->geometry();
    const int taskBar = qRound(420 * w.screen()->logicalDotsPerInchY() / 1440.0);
    const QRect frame = w.frameGeometry();
    QVERIFY(qAbs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1);
    // The space below is larger by the task bar's share.
    QVERIFY(qAbs((screen.bottom() - frame.bottom()) - (frame.top() - screen.top()) - taskBar) <= 1);

    QWidget tall;
    tall.resize(200, screen.height() + 200);
    表單置中(&tall);
    QVERIFY(tall.frameGeometry().top() < screen.top());
  }

  void padOnWidget() {
    QLineEdit edit("981221");
    日期補零(&edit, 0);
    QCOMPARE(edit.text(), QString("0981221"));
    edit.setText("98122");
    日期補零(&edit, 0);
    QCOMPARE(edit.text(), QString("98122"));
  }

  // ---- Box behaviours ----------------------------------------------------------

  void typedKeysStopAtTheByteLimit() {
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(5));
    QCOMPARE(欄位位元組上限(&edit), 5);
    type(&edit, "ab中文");
    QCOMPARE(edit.text(), QString("ab中"));  // 文 would need 2 bytes, 1 is left
    type(&edit, "cd");
    QCOMPARE(edit.text(), QString("ab中c"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    type(&edit, "文");
    QCOMPARE(edit.text(), QString("ab中"));
  }

  void inputMethodCommitsAreHeldToTheLimit() {
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(5));
    type(&edit, "abc");
    commit(&edit, "中文字", "zhong");
    QCOMPARE(edit.text(), QString("abc中"));
    commit(&edit, "文");
    QCOMPARE(edit.text(), QString("abc中"));  // full
    // In the middle: only what fits between.
    QLineEdit middle;
    設定欄位行為(&middle, 文字規則(6));
    type(&middle, "abcd");
    middle.setCursorPosition(2);
    commit(&middle, "一二三");
    QCOMPARE(middle.text(), QString("ab一cd"));
    QCOMPARE(middle.cursorPosition(), 3);
  }

  void pastesAreHeldToTheLimit() {
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(6));
    type(&edit, "a");
    paste(&edit, "一二三四五");
    QCOMPARE(edit.text(), QString("a一二"));
    QLineEdit full;
    設定欄位行為(&full, 文字規則(5));
    type(&full, "abcd");
    full.setCursorPosition(2);
    paste(&full, "中文");
    QCOMPARE(full.text(), QString("abcd"));  // no room for a whole character
  }

  // A box held short for its printouts' sake (上限提示) refuses a key or a
  // piece past its limit as any box does, without a message box (one would
  // take the keys typed meanwhile): a tooltip by the box, which takes no key,
  // names the room in what the clerk counts. Enter then moves on and what is
  // typed after it lands in the next box. A box without it says nothing.
  void aFullBoxRefusesWithAHintAndTheClerkTypesOn_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("past");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("hint");
    const QString nineteen(19, QChar(0x570B));
    QTest::newRow("digits held to bytes") << "digits 9" << "123456789" << "05" << false << "最多只可輸入9個字!";
    QTest::newRow("a piece into digits") << "digits 9" << "123456789" << "12" << true << "最多只可輸入9個字!";
    QTest::newRow("characters") << "characters 14" << "12345678901234" << "5國" << false << "最多只可輸入14個字!";
    QTest::newRow("Chinese into characters") << "characters 4" << "國國國國" << "國a" << false << "最多只可輸入4個字!";
    QTest::newRow("Chinese held to bytes") << "bytes 38" << nineteen << "國a" << false
                                           << "最多只可輸入19個中文字或38個英數字!";
    QTest::newRow("half-width held to bytes") << "bytes 38" << QString(38, QChar('8')) << "8國" << false
                                              << "最多只可輸入19個中文字或38個英數字!";
    QTest::newRow("a piece held to bytes") << "bytes 38" << nineteen << "國國" << true
                                           << "最多只可輸入19個中文字或38個英數字!";
    QTest::newRow("an odd byte left") << "bytes 7" << "國國國" << "國" << false << "最多只可輸入3個中文字或7個英數字!";
    QTest::newRow("a box without the hint") << "silent" << "123456789" << "05" << false << "";
  }
  void aFullBoxRefusesWithAHintAndTheClerkTypesOn() {
    QFETCH(QString, rule);
    QFETCH(QString, filled);
    QFETCH(QString, past);
    QFETCH(bool, pasted);
    QFETCH(QString, hint);
    const int most = rule.section(' ', 1).toInt();
    const 欄位規則 rules = rule.startsWith("digits")       ? 欄位規則{.按鍵模式 = 3, .位元組上限 = most, .上限提示 = true}
                          : rule.startsWith("characters") ? 欄位規則{.字元上限 = most, .上限提示 = true}
                          : rule.startsWith("bytes")      ? 欄位規則{.位元組上限 = most, .上限提示 = true}
                                                          : 金額規則(9);
    qn::test::ScriptedResponder ui;
    Window win;
    auto* box = win.add<QLineEdit>();
    auto* next = win.add<QLineEdit>();
    設定欄位行為(box, rules);
    設定欄位行為(next);
    win.showActive();
    box->setFocus();
    type(box, filled);
    QCOMPARE(box->text(), filled);
    QVERIFY(!QToolTip::isVisible());  // room left: no hint yet
    if (pasted) {
      box->setCursorPosition(0);
      paste(box, past);
    } else {
      type(box, past);
    }
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), filled);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
    // The clerk types on at the full box and presses Enter: nothing stands
    // in the way of his keys.
    type(box, past);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(!QToolTip::isVisible());  // the hint goes with the focus
    type(next, "12");
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), filled);
    QCOMPARE(next->text(), QString("12"));
    QVERIFY2(ui.messages().isEmpty(), qPrintable(ui.lastText()));
  }

  // A key the box's rule refuses (a point in a box of digits, a letter in a
  // date, a second minus) is never refused without a word: the hint by the
  // box says what it takes, the clerk's keys stay his (the hint takes no key
  // and no focus), and the box holds what it took. Keys a box takes, and
  // boxes that refuse none, show nothing.
  void aRefusedKeySaysWhatTheBoxTakes_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("before");  // the box's text before
    QTest::addColumn<QString>("how");     // "type", "paste" or "commit" (an input method)
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");    // what the box then holds
    QTest::addColumn<QString>("hint");
    QTest::newRow("a point in a quantity") << "digits" << "" << "type" << "50.5" << "505" << "只可輸入數字!";
    QTest::newRow("a slash in a date") << "date" << "" << "type" << "98/1" << "981" << "只可輸入數字!";
    QTest::newRow("a letter in an amount") << "amount" << "" << "type" << "12x" << "12" << "只可輸入數字及小數點!";
    QTest::newRow("a piece with a letter") << "digits" << "7" << "paste" << "3b4" << "7" << "只可輸入數字!";
    QTest::newRow("a second point pasted") << "amount" << "1.5" << "paste" << "2.5" << "1.5"
                                           << "只可輸入數字及小數點!";
    QTest::newRow("full-width digits of an input method") << "digits" << "" << "commit" << "１２" << ""
                                                          << "只可輸入數字!";
    QTest::newRow("a second minus") << "signed" << "" << "type" << "-5-" << "-5" << "只可輸入數字、小數點及負號!";
    QTest::newRow("digits in a quantity") << "digits" << "" << "type" << "505" << "505" << "";
    QTest::newRow("a text box refuses no key") << "text" << "" << "type" << "a.b" << "a.b" << "";
    QTest::newRow("a code is upper-cased, not refused") << "code" << "" << "type" << "ab" << "AB" << "";
  }
  void aRefusedKeySaysWhatTheBoxTakes() {
    QFETCH(QString, rule);
    QFETCH(QString, before);
    QFETCH(QString, how);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    const QHash<QString, 欄位規則> rules = {{"digits", 數字規則(10)},      {"date", 日期規則()},
                                          {"amount", 金額規則(10)},      {"signed", 有號金額規則(10)},
                                          {"text", 文字規則(10)},        {"code", 代號規則(10)}};
    qn::test::ScriptedResponder ui;
    QToolTip::hideText();
    Window win;
    auto* box = win.add<QLineEdit>();
    auto* next = win.add<QLineEdit>();
    設定欄位行為(box, rules.value(rule));
    設定欄位行為(next);
    box->setText(before);
    win.showActive();
    box->setFocus();
    box->end(false);
    if (how == "paste")
      paste(box, keys);
    else if (how == "commit")
      commit(box, keys);
    else
      type(box, keys);
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), text);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
    // The hint takes nothing from the clerk: his box keeps the focus and
    // his window stays the active one, and the next key lands in the box.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(QApplication::activeWindow(), &win.w);
    type(box, "9");
    QCOMPARE(box->text(), text + "9");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY2(ui.messages().isEmpty(), qPrintable(ui.lastText()));
  }

  // What each rule says it takes.
  void theHintSaysWhatTheBoxTakes() {
    QCOMPARE(拒收按鍵文字(數字規則()), QString("只可輸入數字!"));
    QCOMPARE(拒收按鍵文字(日期規則()), QString("只可輸入數字!"));
    QCOMPARE(拒收按鍵文字(金額規則()), QString("只可輸入數字及小數點!"));
    QCOMPARE(拒收按鍵文字(有號金額規則()), QString("只可輸入數字、小數點及負號!"));
    QCOMPARE(拒收按鍵文字({.按鍵模式 = 6}), QString("只可輸入「Y」、「N」、「.」或「*」!"));
    QCOMPARE(拒收按鍵文字(文字規則(10)), QString());
  }

  // The room as a hint names it: both counts where Chinese characters can
  // be typed into a byte limit, the count alone otherwise.
  void theRoomIsNamedInWhatTheClerkCounts() {
    QCOMPARE(輸入上限文字(38, true), QString("最多只可輸入19個中文字或38個英數字!"));
    QCOMPARE(輸入上限文字(20, true), QString("最多只可輸入10個中文字或20個英數字!"));
    QCOMPARE(輸入上限文字(1, true), QString("最多只可輸入1個英數字!"));
    QCOMPARE(輸入上限文字(9, false), QString("最多只可輸入9個字!"));
  }

  // A box whose limit counts characters takes as many Chinese characters as letters.
  void typedKeysStopAtTheCharacterLimit() {
    QLineEdit edit;
    設定欄位行為(&edit, {.字元上限 = 4});
    type(&edit, "a中文字b");
    QCOMPARE(edit.text(), QString("a中文字"));
    edit.setCursorPosition(1);
    paste(&edit, "一二");
    QCOMPARE(edit.text(), QString("a中文字"));  // full
    QTest::keyClick(&edit, Qt::Key_Backspace);
    paste(&edit, "一二");
    QCOMPARE(edit.text(), QString("一中文字"));
    edit.setText("一二三四五六");  // the program's own text stays whole
    QCOMPARE(edit.text(), QString("一二三四五六"));
  }

  void programTextIsNeverCut() {
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(4));
    edit.setText("一二三四五六");
    QCOMPARE(edit.text(), QString("一二三四五六"));
    edit.setCursorPosition(edit.text().size());
    type(&edit, "x");
    QCOMPARE(edit.text(), QString("一二三四五六"));  // no more typing
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString("一二三四五"));  // deleting still works
    edit.setText("甲\t乙");  // a stored text is shown as it is
    QCOMPARE(edit.text(), QString("甲\t乙"));
  }

  void codesAreUpperCaseHoweverTheyArrive() {
    QLineEdit edit;
    設定欄位行為(&edit, 代號規則(10));
    type(&edit, "ab1");
    paste(&edit, "xy");
    commit(&edit, "cd");
    QCOMPARE(edit.text(), QString("AB1XYCD"));
  }

  void numberBoxesTakeDigitsOnly() {
    QLineEdit edit;
    設定欄位行為(&edit, 數字規則());
    type(&edit, "1a.2-");
    QCOMPARE(edit.text(), QString("12"));
    commit(&edit, "１２");  // full-width digits of an input method
    QCOMPARE(edit.text(), QString("12"));
    paste(&edit, "3b4");
    QCOMPARE(edit.text(), QString("12"));  // a piece with a letter: refused whole
    paste(&edit, "34");
    QCOMPARE(edit.text(), QString("1234"));

    QLineEdit amount;
    設定欄位行為(&amount, 金額規則());
    type(&amount, "12.5x");
    QCOMPARE(amount.text(), QString("12.5"));
  }

  // A pasted amount with a character the box does not take, one that would
  // leave two points in the box, or one that does not fit, is refused
  // whole: the box keeps what it held. Typed keys
  // outside the mode are dropped one by one as before.
  void piecesInNumberBoxesAreTakenWholeOrRefused_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("minus sign") << "number" << QString::fromUtf8("−99999999999") << "5";
    QTest::newRow("hyphen minus") << "amount" << "-12" << "5";
    QTest::newRow("thousands separator") << "amount" << "1,000.5" << "5";
    QTest::newRow("exponent") << "amount" << "1e308" << "5";
    QTest::newRow("two points") << "amount" << "12.5.6" << "5";
    QTest::newRow("longer than the box") << "number" << "99999999999" << "5";
    QTest::newRow("a date with slashes") << "date" << "98/12/21" << "5";
    QTest::newRow("an amount that fits") << "amount" << "1000.5" << "51000.5";
    QTest::newRow("digits that fit") << "number" << "123456789" << "5123456789";
    QTest::newRow("a copied cell") << "amount" << "\t12.5\r\n" << "512.5";
    QTest::newRow("a code box has no mode") << "code" << "a-1,2" << "5A-1,2";
  }
  void piecesInNumberBoxesAreTakenWholeOrRefused() {
    QFETCH(QString, rule);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    const 欄位規則 rules = rule == "number" ? 數字規則(10)
                           : rule == "amount" ? 金額規則(10)
                           : rule == "date"   ? 日期規則()
                                              : 代號規則(10);
    QLineEdit edit, committed;
    for (QLineEdit* box : {&edit, &committed}) {
      設定欄位行為(box, rules);
      type(box, "5");
    }
    paste(&edit, pasted);
    QCOMPARE(edit.text(), text);
    commit(&committed, pasted);
    QCOMPARE(committed.text(), text);
  }

  // A one-line box keeps no control characters however they come: line breaks and tabs become
  // blanks, the others go; the rest of the box's rules then hold as for typed keys.
  void controlCharactersNeverReachTheText_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("tab") << "text" << "甲\t乙" << "x甲 乙";
    QTest::newRow("CR LF is one break") << "text" << "甲\r\n乙" << "x甲 乙";
    QTest::newRow("lines") << "text" << "甲\n乙\r丙\n" << "x甲 乙 丙 ";
    QTest::newRow("line separator") << "text" << QString("甲") + QChar(0x2028) + "乙" << "x甲 乙";
    QTest::newRow("bell") << "text" << "a\ab" << "xab";
    QTest::newRow("escape sequence") << "text" << "\x1b[1m粗" << "x[1m粗";
    QTest::newRow("nul and delete") << "text" << QString("a") + QChar(0) + "b" + QChar(0x7f) + QChar(0x9b) << "xab";
    QTest::newRow("only a bell: refused") << "text" << "\a" << "x";
    QTest::newRow("code box") << "code" << "ab\tc\n" << "XAB C ";
    QTest::newRow("number box refuses a break inside") << "number" << "12\n34" << "";
    QTest::newRow("number box drops the break after") << "number" << "1234\r\n" << "1234";
    QTest::newRow("byte limit after the blanks") << "short" << "一\t二三" << "x一 ";
  }
  void controlCharactersNeverReachTheText() {
    QFETCH(QString, rule);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QLineEdit edit;
    const 欄位規則 rules = rule == "code" ? 代號規則(10) : rule == "number" ? 數字規則() : rule == "short" ? 文字規則(4) : 文字規則(50);
    設定欄位行為(&edit, rules);
    if (rule != "number") type(&edit, "x");
    paste(&edit, pasted);
    QCOMPARE(edit.text(), text);
    // An input method's commit the same way.
    QLineEdit committed;
    設定欄位行為(&committed, rules);
    if (rule != "number") type(&committed, "x");
    commit(&committed, pasted);
    QCOMPARE(committed.text(), text);
  }

  // A character the program's fonts cannot print is refused like a key outside the box's mode:
  // silently, the rest of the piece kept; what the forms can print stays whole.
  void unprintableCharactersAreRefused() {
    QVERIFY2(QFontDatabase::families().contains("AR PL UMing TW"), "the program's font is needed (scripts/deps.sh)");
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(80));
    paste(&edit, QString("甲") + QString::fromUcs4(U"\U0001F600") + "乙" + QString::fromUcs4(U"\U0001F4E6"));
    QCOMPARE(edit.text(), QString("甲乙"));
    commit(&edit, QString::fromUcs4(U"\U0001F600"));
    QCOMPARE(edit.text(), QString("甲乙"));  // nothing of it is left: refused whole
    const QString everyday = "台北市中山路1段23號5樓之1（02）２３４５－６７８９「甲」、，。；：？！…—ㄅㄆ＃＆％＄￥";
    QLineEdit whole;
    設定欄位行為(&whole, 文字規則(200));
    paste(&whole, everyday);
    QCOMPARE(whole.text(), everyday);
    whole.clear();
    type(&whole, "AZaz09 ~!@#$%^&*()_+-=[]{};':\",./<>?|`");
    QCOMPARE(whole.text(), QString("AZaz09 ~!@#$%^&*()_+-=[]{};':\",./<>?|`"));
  }

  void aRefusedKeyLeavesTheSelection() {
    QLineEdit edit;
    設定欄位行為(&edit, 數字規則());
    type(&edit, "123");
    edit.selectAll();
    type(&edit, "a");
    QCOMPARE(edit.text(), QString("123"));
    QCOMPARE(edit.selectedText(), QString("123"));
  }

  void rulesCanBeReplaced() {
    QLineEdit edit;
    設定欄位行為(&edit, 文字規則(10));
    設定欄位行為(&edit, 代號規則(3));
    QCOMPARE(欄位位元組上限(&edit), 3);
    type(&edit, "abcd");
    QCOMPARE(edit.text(), QString("ABC"));
  }

  void enterMovesOnPastBoxesOutOfTheTabOrder() {
    Window win;
    auto* first = win.add<QLineEdit>();
    auto* readOnly = win.add<QLineEdit>();
    auto* date = win.add<QLineEdit>();
    auto* combo = win.add<QComboBox>();
    auto* last = win.add<QLineEdit>();
    combo->setEditable(true);
    for (QWidget* b : {static_cast<QWidget*>(first), static_cast<QWidget*>(readOnly)}) 設定欄位行為(b, 文字規則(10));
    設定欄位行為(date, 日期規則());
    設定欄位行為(combo, 代號規則(4));
    設定欄位行為(last);
    設定唯讀欄位(readOnly);
    date->setText("0981221");
    win.showActive();

    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->selectedText(), QString("0981221"));  // whole text selected on entry

    // A six-digit date gets its leading zero back on leaving the box.
    type(date, "981222");
    QTest::keyClick(date, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(date->text(), QString("0981222"));
    QCOMPARE(QApplication::focusWidget(), combo);

    type(combo, "ab");
    QCOMPARE(combo->currentText(), QString("AB"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), last);
  }

  void enterHandlerMayKeepTheFocus() {
    Window win;
    auto* code = win.add<QLineEdit>();
    auto* next = win.add<QLineEdit>();
    bool found = false;
    int calls = 0;
    欄位規則 rule = 代號規則(10);
    rule.按下Enter = [&] {
      ++calls;
      return found;
    };
    設定欄位行為(code, rule);
    win.showActive();
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(calls, 1);
    QCOMPARE(QApplication::focusWidget(), code);
    found = true;
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), next);
  }

  // Enter on a button that has the focus presses it, in a dialog or a window
  // of any making: one whose own Enter moves on as Tab, one whose default
  // button would take Enter, a tool button. It presses that button only,
  // once however long it is held, and leaves the focus on it. Enter in a
  // box still moves on and presses nothing.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("a dialog whose Enter moves on") << "moves on";
    QTest::newRow("a dialog with a default button") << "default";
    QTest::newRow("a window's tool button") << "tool";
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, window);
    // A dialog that turns Enter into Tab itself, as the program's dialogs do.
    class MovesOn : public QDialog {
     protected:
      void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
          focusNextChild();
          return;
        }
        QDialog::keyPressEvent(e);
      }
    };
    std::unique_ptr<QWidget> w = window == "moves on" ? std::make_unique<MovesOn>()
                                 : window == "default" ? std::make_unique<QDialog>()
                                                       : std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(w.get());
    auto* box = new QLineEdit(w.get());
    設定欄位行為(box);
    layout->addWidget(box);
    QAbstractButton* pressed = nullptr;
    QAbstractButton* other = nullptr;
    if (window == "tool") {
      pressed = new QToolButton(w.get());
      other = new QToolButton(w.get());
      pressed->setFocusPolicy(Qt::StrongFocus);
    } else {
      auto* ok = new QPushButton(QStringLiteral("確定"), w.get());
      auto* back = new QPushButton(QStringLiteral("還原"), w.get());
      for (QPushButton* b : {ok, back}) b->setAutoDefault(false);
      if (window == "default") ok->setDefault(true);
      pressed = ok;
      other = back;
    }
    layout->addWidget(pressed);
    layout->addWidget(other);
    QSignalSpy presses(pressed, &QAbstractButton::clicked), others(other, &QAbstractButton::clicked);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);  // the box moves on, to the button
    QCOMPARE(QApplication::focusWidget(), pressed);
    QCOMPARE(presses.count() + others.count(), 0);
    QTest::keyClick(pressed, Qt::Key_Return);
    QCOMPARE(presses.count(), 1);
    QCOMPARE(QApplication::focusWidget(), pressed);
    QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(presses.count(), 2);
    // Held down: the repeats press nothing more.
    QTest::sendKeyEvent(QTest::Press, pressed, Qt::Key_Return, QString("\r"), Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QApplication::sendEvent(pressed, &repeat);
    QTest::sendKeyEvent(QTest::Release, pressed, Qt::Key_Return, QString("\r"), Qt::NoModifier);
    QCOMPARE(presses.count(), 3);
    QCOMPARE(others.count(), 0);
    QCOMPARE(QApplication::focusWidget(), pressed);
  }

  // A record's text put into a drop-down that takes typing chooses its item
  // of the list, so that the arrow keys step on from the item shown; a text
  // the list lacks (or none) chooses nothing: Down goes to the first item,
  // Up leaves the text.
  void aTextShownInADropDownIsItsItem_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up");
    QTest::newRow("the last item") << "金油" << 2 << "金油" << "霧光油";
    QTest::newRow("the middle one") << "霧光油" << 1 << "金油" << "亮光油";
    QTest::newRow("a text of no item") << "特殊油" << -1 << "亮光油" << "特殊油";
    QTest::newRow("an empty box") << "" << -1 << "亮光油" << "";
  }
  void aTextShownInADropDownIsItsItem() {
    QFETCH(QString, shown);
    QFETCH(int, index);
    QFETCH(QString, down);
    QFETCH(QString, up);
    Window win;
    auto* list = win.add<QComboBox>();
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    設定欄位行為(list);
    list->addItems({"亮光油", "霧光油", "金油"});
    list->setCurrentIndex(0);  // the item of the record shown before
    win.showActive();
    QSignalSpy texts(list, &QComboBox::currentTextChanged);
    設定欄位文字(list, shown);
    QCOMPARE(list->currentText(), shown);
    QCOMPARE(list->currentIndex(), index);
    // The box never seems emptied on the way to the text shown.
    for (const QList<QVariant>& t : texts) QVERIFY(!t.at(0).toString().isEmpty() || shown.isEmpty());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), down);
    設定欄位文字(list, shown);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentText(), up);
  }

  // The box that holds the focus as its window opens selects its text, as
  // a box entered by Tab does: the first key typed replaces it. A mere
  // return to the window leaves the cursor where the clerk left it; the
  // window shown again opens on its text selected again.
  void theBoxAWindowOpensOnSelectsItsText() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* top = new QLineEdit(QStringLiteral("500"), &dialog);
    auto* left = new QLineEdit(QStringLiteral("200"), &dialog);
    for (QLineEdit* box : {top, left}) {
      layout->addWidget(box);
      設定欄位行為(box, 數字規則(8));
    }
    QWidget other;
    const auto toFront = [](QWidget& w) {
      w.show();
      w.activateWindow();
      return QTest::qWaitForWindowActive(&w);
    };
    QVERIFY(toFront(dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(top));
    type(top, "47");
    QCOMPARE(top->text(), QString("47"));
    QVERIFY(toFront(other));
    QVERIFY(toFront(dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(top));
    type(top, "0");
    QCOMPARE(top->text(), QString("470"));
    dialog.hide();
    QVERIFY(toFront(other));
    QVERIFY(toFront(dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(top));
    type(top, "5");
    QCOMPARE(top->text(), QString("5"));
  }

  // A list filled again keeps the box's text and choice, says nothing of a
  // change, and keeps a typed text with its cursor, selection and mark of
  // the clerk's typing.
  void aListFilledAgainKeepsTheBoxsText_data() {
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("chosen");     // the item chosen before; -1 none
    QTest::addColumn<QString>("typed");  // typed over the choice; null: nothing typed
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("text");   // the text afterwards
    QTest::addColumn<int>("index");      // the item chosen afterwards
    const QStringList sizes = {"全開", "菊全", ""};
    const QStringList more = {"對開", "全開", "菊全", ""};
    QTest::newRow("an item, now elsewhere") << true << sizes << 1 << QString() << more << "菊全" << 2;
    QTest::newRow("a typed item") << true << sizes << -1 << "全開" << more << "全開" << 1;
    QTest::newRow("typed, of no list") << true << sizes << 0 << "特大" << more << "特大" << -1;
    QTest::newRow("an item no longer listed") << true << sizes << 0 << QString() << QStringList{"對開", ""} << "全開"
                                              << -1;
    QTest::newRow("nothing chosen") << true << sizes << -1 << QString() << more << "" << -1;
    QTest::newRow("the empty item") << true << QStringList{"", "A"} << 0 << QString() << QStringList{"", "A", "B"}
                                    << "" << 0;
    QTest::newRow("a fixed choice") << false << QStringList{"N", "Y"} << 1 << QString() << QStringList{"Y", "N"}
                                    << "Y" << 0;
    QTest::newRow("a fixed choice no longer listed") << false << QStringList{"單面", "雙面"} << 1 << QString()
                                                     << QStringList{"單面"} << "雙面" << 1;
  }
  void aListFilledAgainKeepsTheBoxsText() {
    QFETCH(bool, editable);
    QFETCH(QStringList, before);
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, text);
    QFETCH(int, index);
    Window win;
    auto* list = win.add<QComboBox>();
    list->setEditable(editable);
    if (editable) list->setCompleter(nullptr);
    設定欄位行為(list);
    list->addItems(before);
    list->setCurrentIndex(chosen);
    win.showActive();
    list->setFocus();
    if (!typed.isNull()) {
      list->lineEdit()->selectAll();
      type(list->lineEdit(), typed);
    }
    QSignalSpy index1(list, &QComboBox::currentIndexChanged), text1(list, &QComboBox::currentTextChanged),
        edit1(list, &QComboBox::editTextChanged);
    qn::core::重填清單(list, after);
    QCOMPARE(list->count(), after.size() + (index >= after.size() ? 1 : 0));
    QCOMPARE(list->currentText(), text);
    QCOMPARE(list->currentIndex(), index);
    if (editable) QCOMPARE(list->lineEdit()->isModified(), !typed.isNull());
    QCOMPARE(index1.count() + text1.count() + edit1.count(), 0);
  }

  void aListFilledAgainKeepsTheCursorAndSelection() {
    Window win;
    auto* list = win.add<QComboBox>();
    list->setEditable(true);
    list->addItems({"全開", "菊全"});
    win.showActive();
    list->setFocus();
    list->lineEdit()->selectAll();
    type(list->lineEdit(), "菊對開");
    list->lineEdit()->setSelection(3, -2);  // "對開" selected, the cursor before it
    qn::core::重填清單(list, {"對開", "菊全"});
    QCOMPARE(list->currentText(), QString("菊對開"));
    QCOMPARE(list->lineEdit()->selectedText(), QString("對開"));
    QCOMPARE(list->lineEdit()->cursorPosition(), 1);
    list->lineEdit()->setCursorPosition(2);
    qn::core::重填清單(list, QStringList{"全開"});
    QVERIFY(!list->lineEdit()->hasSelectedText());
    QCOMPARE(list->lineEdit()->cursorPosition(), 2);
    // A failed fill leaves the box as it stood.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, qn::core::重填清單(list, [&] {
      list->addItem("菊全");
      throw std::runtime_error("read failed");
    }));
    QCOMPARE(list->currentText(), QString("菊對開"));
    QCOMPARE(list->lineEdit()->cursorPosition(), 2);
  }

  void wholeTextSelectedWhenClickedInto() {
    Window win;
    auto* first = win.add<QLineEdit>();
    auto* second = win.add<QLineEdit>();
    設定欄位行為(first);
    設定欄位行為(second);
    second->setText("A0001");
    win.showActive();
    first->setFocus();
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    QTRY_COMPARE(second->selectedText(), QString("A0001"));
  }
};

QTEST_MAIN(TestFields)
#include "test_fields.moc"
