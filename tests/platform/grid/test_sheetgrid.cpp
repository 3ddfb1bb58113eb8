// The editable spreadsheet grid, driven by keys, the mouse and an input method.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest>

#include "platform/grid/sheetgrid.h"
#include "platform/ui/typeahead.h"
#include "tests/common/paintedtext.h"

using namespace qn::grid;

namespace {
// A shown, focused grid of 20 rows and 4 columns.
struct Sheet {
  SheetGrid g;
  QStringList events;
  Sheet() {
    g.setMaxRow(20);
    g.setMaxCol(4);
    g.resize(600, 400);
    g.show();
    g.activateWindow();
    g.setFocus();
    g.onSelectionChanged = [this] { events << QString("sel %1,%2").arg(g.row()).arg(g.col()); };
    g.onEditStarted = [this](SheetGrid::EditStart& e) { events << "start " + e.text; };
    g.onEditEnded = [this](SheetGrid::EditEnd& e) { events << "end " + e.text; };
  }
  QPoint centre(int row, int col) const { return g.visualRect(g.model()->index(row - 1, col - 1)).center(); }
  void click(int row, int col) { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centre(row, col)); }
  // An input method commits `text` to the widget that has the focus.
  static void commit(QWidget* w, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
  }
  // An input method shows `text` composing in the widget that has the focus.
  static void composing(QWidget* w, const QString& text) {
    QInputMethodEvent e(text, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(text.size()), 1)});
    QApplication::sendEvent(w, &e);
  }
  // What the input method asks of whatever has the focus.
  static QVariant asked(Qt::InputMethodQuery q) {
    QInputMethodQueryEvent e(q);
    QApplication::sendEvent(QApplication::focusWidget(), &e);
    return e.value(q);
  }
  // The text the editor shows, its composing text in it (drawn in pieces, a script each).
  QString inTheEditor() {
    QString out;
    for (const qn::test::PaintedText& t : qn::test::paintedTexts(*g.editor())) out += t.text;
    return out;
  }
};
}

namespace {
// A window with a grid that closes on Esc as the program's windows do: from a
// filter of the whole program that sees every key of the window first (the
// record window's), from a shortcut, or from its own key handling.
enum class Closes { ByProgramFilter, ByShortcut, ByKeyPress };
class EscWindow : public QWidget {
 public:
  SheetGrid g;
  explicit EscWindow(Closes how) : how_(how) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&g);
    g.setMaxRow(20);
    g.setMaxCol(4);
    resize(600, 400);
    if (how == Closes::ByProgramFilter) qApp->installEventFilter(this);
    if (how == Closes::ByShortcut) connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
  }
  ~EscWindow() override { g.setParent(nullptr); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    return false;
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (how_ == Closes::ByKeyPress && e->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(e);
  }

 private:
  Closes how_;
};
}  // namespace

class TestSheetGrid : public QObject {
  Q_OBJECT
 private slots:
  // The clerk's input as the program takes it: where a composition ends and
  // what the input method sends again of it is the input service's.
  void initTestCase() { qn::ui::keepInputInOrder(); }

  void big5Counts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("cut");
    QTest::newRow("ascii") << "abc12" << 5 << 3 << "abc";
    QTest::newRow("chinese") << "上光種類" << 8 << 5 << "上光";
    QTest::newRow("mixed, a character never split") << "A上光" << 5 << 4 << "A上";
    QTest::newRow("full-width counts two") << "１２" << 4 << 3 << "１";
    QTest::newRow("empty") << "" << 0 << 0 << "";
  }
  void big5Counts() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(int, limit);
    QFETCH(QString, cut);
    QCOMPARE(big5Length(text), bytes);
    QCOMPARE(big5Left(text, limit), cut);
  }

  void storedColoursReadBlueInTheHighByte() {
    QCOMPARE(storedColor(0xC0FFFF), QColor(255, 255, 192));
    QCOMPARE(storedColor(0xFF00FF), QColor(255, 0, 255));
    QCOMPARE(storedColor(0x80000005), QApplication::palette().color(QPalette::Base));
  }

  void typingStartsAnEditAndEnterStoresItAndMovesOn() {
    Sheet s;
    int changes = 0;
    s.g.onChanged = [&] { ++changes; };
    QTest::keyClicks(&s.g, "abc");
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString("abc"));
    QCOMPARE(s.g.cellText(1, 1), QString());  // not in the cell before the edit ends
    QTest::keyClick(&s.g, Qt::Key_Return);
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(1, 1), QString("abc"));
    QCOMPARE(s.g.lastRow(), 1);
    QCOMPARE(changes, 1);
    QCOMPARE(s.events, QStringList({"start ", "end abc", "sel 1,2"}));
    QCOMPARE(s.g.col(), 2);
  }

  void f2EditsTheCellTextAndEscDropsTheEdit() {
    Sheet s;
    s.g.setCellText(1, 1, "old");
    QTest::keyClick(&s.g, Qt::Key_F2);
    QCOMPARE(s.g.editText(), QString("old"));
    QTest::keyClicks(&s.g, "new");  // the whole text was selected
    QTest::keyClick(&s.g, Qt::Key_Escape);
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(1, 1), QString("old"));
    QCOMPARE(s.events, QStringList({"start old"}));  // no edit-ended for a dropped edit
  }

  // Esc in a cell being edited ends that edit before the window hears of
  // it, however the window closes on Esc: the cell keeps the text it held,
  // the window stays, and the grid has the keyboard. Esc with no edit in
  // progress then closes the window.
  void escEndsAnEditBeforeTheWindowSeesIt_data() {
    QTest::addColumn<int>("closes");
    QTest::addColumn<bool>("typed");  // typed over, else F2 and typed on
    QTest::newRow("program filter, typed over") << int(Closes::ByProgramFilter) << true;
    QTest::newRow("program filter, F2") << int(Closes::ByProgramFilter) << false;
    QTest::newRow("shortcut, typed over") << int(Closes::ByShortcut) << true;
    QTest::newRow("key handling, typed over") << int(Closes::ByKeyPress) << true;
  }
  void escEndsAnEditBeforeTheWindowSeesIt() {
    QFETCH(int, closes);
    QFETCH(bool, typed);
    EscWindow w{Closes(closes)};
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.g.setFocus();
    w.g.setCellText(1, 1, "old");
    int ended = 0;
    w.g.onEditEnded = [&](SheetGrid::EditEnd&) { ++ended; };
    if (!typed) QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "new");
    QVERIFY(w.g.isEditing());
    QCOMPARE(QApplication::focusWidget(), w.g.editor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(!w.g.isEditing());
    QCOMPARE(w.g.cellText(1, 1), QString("old"));
    QCOMPARE(ended, 0);
    QCOMPARE(QApplication::focusWidget(), &w.g);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // A cell whose text reads as a number shows it whole: in a smaller size
  // where the column is too narrow for it, never cut short with an
  // ellipsis; a number that fits, and any other text, keep the cell's font.
  void aNumberShowsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("ten digits with two decimals") << "1234567890" << 2 << "1234567890.00" << true;
    QTest::newRow("signed, with separators") << "-9,999,999.99" << -1 << "-9,999,999.99" << true;
    QTest::newRow("a number that fits") << "12" << 2 << "12.00" << false;
    QTest::newRow("a text is no number") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << -1 << "" << false;
  }
  void aNumberShowsWhole() {
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QFETCH(bool, smaller);
    Sheet s;
    s.g.setColumnWidthChars(2, 8);
    s.g.setColumnAlignment(2, Qt::AlignRight);
    s.g.setColumnDecimals(2, decimals);
    s.g.setCellText(1, 2, text);
    const QModelIndex cell = s.g.model()->index(0, 1);
    const QList<qn::test::PaintedText> drawn = qn::test::paintedInCell(s.g, cell);
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn[0].font.pointSizeF() < s.g.font().pointSizeF(), smaller);
    if (!shown.isEmpty()) QCOMPARE(qn::test::shownWhole(s.g, cell), shown);
  }

  void editEndedHandlerDecides_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("stored");
    QTest::newRow("accepted as typed") << 0 << "new";
    QTest::newRow("veto keeps the earlier text") << 1 << "old";
    QTest::newRow("text changed by the handler") << 2 << "NEW!";
    QTest::newRow("handler cancels and writes its own text") << 3 << "looked up";
  }
  void editEndedHandlerDecides() {
    QFETCH(int, mode);
    QFETCH(QString, stored);
    Sheet s;
    s.g.setCellText(2, 2, "old");
    s.g.setActiveCell(2, 2);
    s.g.onEditEnded = [&](SheetGrid::EditEnd& e) {
      QCOMPARE(e.row, 2);
      QCOMPARE(e.col, 2);
      QCOMPARE(e.text, QString("new"));
      if (mode == 1) e.cancel = true;
      if (mode == 2) e.text = "NEW!";
      if (mode == 3) {
        s.g.cancelEdit();
        s.g.setCellText(e.row, e.col, "looked up");
      }
    };
    QTest::keyClicks(&s.g, "new");
    QTest::keyClick(&s.g, Qt::Key_Tab);
    QCOMPARE(s.g.cellText(2, 2), stored);
    QVERIFY(!s.g.isEditing());
  }

  void editStartedCanReplaceTheTextOrRefuse() {
    Sheet s;
    s.g.setCellText(1, 1, "12.500");
    s.g.onEditStarted = [](SheetGrid::EditStart& e) { e.text = e.text.isEmpty() ? e.text : "12.5"; };
    QTest::keyClick(&s.g, Qt::Key_F2);
    QCOMPARE(s.g.editText(), QString("12.5"));
    s.g.endEdit();
    QCOMPARE(s.g.cellText(1, 1), QString("12.5"));

    s.g.onEditStarted = [](SheetGrid::EditStart& e) { e.cancel = true; };
    QTest::keyClicks(&s.g, "x");
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(1, 1), QString("12.5"));
  }

  void keyPressHandlerDropsOrChangesCharacters() {
    Sheet s;
    s.g.onKeyPress = [](int& ch) {
      if (ch >= '0' && ch <= '9') ch = 0;                 // digits refused
      else if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';  // letters upper-cased
    };
    QTest::keyClicks(&s.g, "1a2b3c");  // the first key is refused before any edit starts
    QCOMPARE(s.g.editText(), QString("ABC"));
    QCOMPARE(s.events.first(), QString("start "));
    QTest::keyClick(&s.g, Qt::Key_Return);
    QCOMPARE(s.g.cellText(1, 1), QString("ABC"));
  }

  void keyPressHandlerSeesEnterAndCanSwallowIt() {
    Sheet s;
    QList<int> seen;
    s.g.onKeyPress = [&](int& ch) {
      seen << ch;
      if (ch == 13) ch = 0;
    };
    QTest::keyClick(&s.g, Qt::Key_Return);
    QCOMPARE(seen, QList<int>({13}));
    QCOMPARE(s.g.col(), 1);  // Enter swallowed: no move
  }

  void keyDownHandlerDiscardsKeysWithoutMessage() {
    Sheet s;
    QList<int> seen;
    s.g.onKeyDown = [&](int& key, Qt::KeyboardModifiers) {
      seen << key;
      if (key == Qt::Key_Down || key == Qt::Key_F9) key = 0;
    };
    QTest::keyClick(&s.g, Qt::Key_Down);
    QCOMPARE(s.g.row(), 1);
    QTest::keyClick(&s.g, Qt::Key_Right);
    QCOMPARE(s.g.col(), 2);
    QCOMPARE(seen, QList<int>({Qt::Key_Down, Qt::Key_Right}));
    QCOMPARE(s.events, QStringList({"sel 1,2"}));
  }

  void keyDownDiscardsTheActionButNotTheTypedCharacter() {
    Sheet s;
    s.g.setCellText(1, 2, "keep");
    s.g.onKeyDown = [](int& key, Qt::KeyboardModifiers) { key = 0; };
    QList<int> typed;
    s.g.onKeyPress = [&](int& ch) { typed << ch; };
    QTest::keyClicks(&s.g, "ab");
    QTest::keyClick(&s.g, Qt::Key_Return);  // no end of edit, no move
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString("ab"));
    QCOMPARE(typed, QList<int>({'a', 'b', 13}));
    s.g.cancelEdit();
    s.g.setActiveCell(1, 2);
    QTest::keyClick(&s.g, Qt::Key_Delete);
    QTest::keyClick(&s.g, Qt::Key_F2);
    QCOMPARE(s.g.cellText(1, 2), QString("keep"));
    QVERIFY(!s.g.isEditing());
  }

  void typedTextStopsAtTheByteLimit() {
    Sheet s;
    s.g.setColumnByteLimit(1, 4);
    bool truncated = false;
    s.g.onEditEnded = [&](SheetGrid::EditEnd& e) { truncated = e.truncated; };
    QTest::keyClicks(&s.g, "abcdef");
    QCOMPARE(s.g.editText(), QString("abcd"));
    QTest::keyClick(&s.g, Qt::Key_Return);
    QCOMPARE(s.g.cellText(1, 1), QString("abcd"));
    QVERIFY(truncated);
  }

  void inputMethodCommitIsCutAtTheLastWholeCharacter() {
    Sheet s;
    s.g.setColumnByteLimit(1, 6);
    SheetGrid::EditEnd ended{0, 0, {}};
    s.g.onEditEnded = [&](SheetGrid::EditEnd& e) { ended = e; };
    QTest::keyClicks(&s.g, "a");
    Sheet::commit(s.g.editor(), "上光種類");  // 8 bytes where 5 are left
    QCOMPARE(s.g.editText(), QString("a上光"));
    QCOMPARE(s.g.editor()->cursorPosition(), 3);
    s.g.endEdit();
    QCOMPARE(s.g.cellText(1, 1), QString("a上光"));
    QVERIFY(ended.truncated);
  }

  void inputMethodCommitStartsAnEditAndPassesTheKeyFilter() {
    Sheet s;
    s.g.setColumnByteLimit(2, 20);
    s.g.setActiveCell(1, 2);
    QList<int> seen;
    s.g.onKeyPress = [&](int& ch) {
      seen << ch;
      if (ch == u'光') ch = 0;
    };
    Sheet::commit(&s.g, "上光面");
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString("上面"));
    QCOMPARE(seen, QList<int>({u'上', u'光', u'面'}));
    Sheet::commit(s.g.editor(), "光油");
    QCOMPARE(s.g.editText(), QString("上面油"));
  }

  void inputMethodCommitRefusedWholeStartsNoEdit() {
    Sheet s;
    s.g.onKeyPress = [](int& ch) { ch = 0; };
    Sheet::commit(&s.g, "上光");
    QVERIFY(!s.g.isEditing());
    QVERIFY(s.events.isEmpty());
  }

  void pastedTextIsCutToo() {
    Sheet s;
    s.g.setColumnByteLimit(1, 7);
    QTest::keyClicks(&s.g, "ab");
    QTest::keyClick(s.g.editor(), Qt::Key_Home);
    QApplication::clipboard()->setText("上光種類");
    QTest::keyClick(s.g.editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.g.editText(), QString("上光ab"));  // room for two characters before "ab"
  }

  // A cell holds one line of printable text however the text comes: line breaks and tabs turn
  // into blanks, other control characters and what the fonts cannot print go.
  void pastedControlCharactersBecomeBlanksOrGo() {
    Sheet s;
    QTest::keyClicks(&s.g, "ab");
    QApplication::clipboard()->setText(QString("上\t光\r\n") + QChar(7) + QString::fromUcs4(U"\U0001F600") + "油");
    QTest::keyClick(s.g.editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.g.editText(), QString("ab上 光 油"));
    QTest::keyClick(s.g.editor(), Qt::Key_Return);
    QCOMPARE(s.g.cellText(1, 1), QString("ab上 光 油"));
  }

  void inputMethodCommitsLoseTheirLineBreaks() {
    Sheet s;
    s.g.setColumnByteLimit(1, 6);
    QTest::keyClicks(&s.g, "a");
    Sheet::commit(s.g.editor(), "上\n光油");
    QCOMPARE(s.g.editText(), QString("a上 光"));  // the blank counts one byte of the six
    QTest::keyClick(s.g.editor(), Qt::Key_Escape);
    s.events.clear();
    Sheet::commit(&s.g, QString(QChar(7)));  // nothing printable: no edit starts
    QVERIFY(!s.g.isEditing());
    QVERIFY(s.events.isEmpty());
    Sheet::commit(&s.g, "\t光");
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString(" 光"));
  }

  // The input method takes the keys typed on the current cell of an
  // editable grid, however the cell was reached, as it takes those typed in
  // a box: the grid says it takes input methods. A grid that is not
  // editable does not.
  void theCurrentCellTakesTheInputMethod_data() {
    QTest::addColumn<QString>("reached");
    for (const char* way : {"shown", "click", "Enter after an edit", "Tab", "arrow", "Esc after F2"}) QTest::newRow(way) << way;
  }
  void theCurrentCellTakesTheInputMethod() {
    QFETCH(QString, reached);
    Sheet s;
    QVERIFY(QTest::qWaitForWindowActive(&s.g));
    if (reached == "click") s.click(3, 2);
    if (reached == "Enter after an edit") {
      QTest::keyClicks(&s.g, "ab");
      QTest::keyClick(s.g.editor(), Qt::Key_Return);
    }
    if (reached == "Tab") QTest::keyClick(&s.g, Qt::Key_Tab);
    if (reached == "arrow") QTest::keyClick(&s.g, Qt::Key_Down);
    if (reached == "Esc after F2") {
      QTest::keyClick(&s.g, Qt::Key_F2);
      QTest::keyClick(s.g.editor(), Qt::Key_Escape);
    }
    QVERIFY(!s.g.isEditing());
    QCOMPARE(QApplication::focusWidget(), &s.g);
    QCOMPARE(Sheet::asked(Qt::ImEnabled), QVariant(true));
    s.g.setEditable(false);
    QCOMPARE(Sheet::asked(Qt::ImEnabled), QVariant(false));
  }

  // A composition begun on a cell that is not being edited opens the cell's
  // editor and shows there as it composes, while the grid keeps the
  // keyboard (an input method ends a composition when its focus moves) and
  // the input method's window stands at the editor's cursor. What it commits
  // lands whole in the editor, which then takes the keyboard (and takes it
  // once, however often the input method commits it again before the next
  // key); Enter stores it.
  void aCompositionOnTheCurrentCellOpensItsEditor() {
    Sheet s;
    QVERIFY(QTest::qWaitForWindowActive(&s.g));
    s.g.setCellText(1, 2, "舊");
    s.click(1, 2);
    Sheet::composing(&s.g, "ㄕ");
    QVERIFY(s.g.isEditing());
    QCOMPARE(QApplication::focusWidget(), &s.g);
    QCOMPARE(s.inTheEditor(), QString("ㄕ"));
    Sheet::composing(&s.g, "上ㄍㄨㄤ");
    QCOMPARE(s.inTheEditor(), QString("上ㄍㄨㄤ"));
    const QRect editor(s.g.editor()->mapTo(&s.g, QPoint(0, 0)), s.g.editor()->size());
    QVERIFY(editor.contains(Sheet::asked(Qt::ImCursorRectangle).toRect().center()));
    Sheet::composing(&s.g, "上光");
    Sheet::commit(&s.g, "上光");
    QCOMPARE(s.g.editText(), QString("上光"));
    QTRY_COMPARE(QApplication::focusWidget(), s.g.editor());
    // ibus's engine commits it again as it is reset, now to the editor: not taken twice.
    Sheet::commit(s.g.editor(), "上光");
    QCOMPARE(s.g.editText(), QString("上光"));
    QTest::keyClick(s.g.editor(), Qt::Key_Return);
    QCOMPARE(s.g.cellText(1, 2), QString("上光"));
    QCOMPARE(s.events, QStringList({"sel 1,2", "start ", "end 上光", "sel 1,3"}));
    // The next cell takes the next composition the same way.
    Sheet::composing(&s.g, "印");
    Sheet::commit(&s.g, "印刷");
    QTRY_COMPARE(QApplication::focusWidget(), s.g.editor());
    QTest::keyClick(s.g.editor(), Qt::Key_Return);
    QCOMPARE(s.g.cellText(1, 3), QString("印刷"));
  }

  // What a composition commits passes the grid's hooks and limits as keys
  // typed there do; when nothing of it is taken (or the input method drops
  // it) no edit stays open and the cell keeps its text.
  void whatACompositionCommitsPassesTheCellsRules_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("edited");  // the editor's text; null: no edit open
    QTest::addColumn<bool>("cut");
    QTest::newRow("taken") << "" << "上光" << "上光" << false;
    QTest::newRow("a piece refused whole") << "no pieces" << "上光" << QString() << false;
    QTest::newRow("a piece changed") << "pieces in brackets" << "上光" << "[上光]" << false;
    QTest::newRow("each character refused") << "no characters" << "上" << QString() << false;
    QTest::newRow("a character changed") << "characters upper-cased" << "a" << "A" << false;
    QTest::newRow("cut at the byte limit") << "four bytes" << "上光油" << "上光" << true;
    QTest::newRow("dropped by the input method") << "" << "" << QString() << false;
  }
  void whatACompositionCommitsPassesTheCellsRules() {
    QFETCH(QString, rule);
    QFETCH(QString, committed);
    QFETCH(QString, edited);
    Sheet s;
    QVERIFY(QTest::qWaitForWindowActive(&s.g));
    s.g.setCellText(1, 1, "舊");
    bool cut = false;
    s.g.onInputCut = [&] { cut = true; };
    if (rule == "no pieces") s.g.onPieceInserted = [](QString&) { return false; };
    if (rule == "pieces in brackets")
      s.g.onPieceInserted = [](QString& p) {
        if (!p.startsWith('[')) p = "[" + p + "]";
        return true;
      };
    if (rule == "no characters") s.g.onKeyPress = [](int& ch) { ch = 0; };
    if (rule == "characters upper-cased") s.g.onKeyPress = [](int& ch) { ch = QChar(ch).toUpper().unicode(); };
    if (rule == "four bytes") s.g.setColumnByteLimit(1, 4);
    Sheet::composing(&s.g, "ㄕ");
    QVERIFY(s.g.isEditing());
    Sheet::composing(&s.g, "xx");
    Sheet::commit(&s.g, committed);
    if (edited.isNull()) {
      QTRY_VERIFY(!s.g.isEditing());
      QCOMPARE(s.g.cellText(1, 1), QString("舊"));
      QCOMPARE(QApplication::focusWidget(), &s.g);
    } else {
      QCOMPARE(s.g.editText(), edited);
      QTRY_COMPARE(QApplication::focusWidget(), s.g.editor());
      s.g.endEdit();
      QCOMPARE(s.g.cellText(1, 1), edited);
    }
    QTEST(cut, "cut");
    QVERIFY(!s.events.contains("end 舊"));
  }

  // A click on another cell while a composition is open in the cell lands
  // it there, as the focus leaving a box does; the same text committed
  // again by the input method after the click (ibus's engine commits it as
  // it is reset) is not taken a second time, in the cell clicked.
  void aClickLandsAnOpenCompositionInItsCell() {
    Sheet s;
    QVERIFY(QTest::qWaitForWindowActive(&s.g));
    s.click(1, 1);
    Sheet::composing(&s.g, "印刷");
    s.click(2, 1);
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(1, 1), QString("印刷"));
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(1, 2));
    Sheet::commit(&s.g, "印刷");
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(2, 1), QString());
    // Past the next key it is what the clerk composed again.
    QTest::keyClick(&s.g, Qt::Key_Down);
    Sheet::commit(&s.g, "印刷");
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString("印刷"));
  }

  // A cell where no edit starts (its handler refuses) takes no composition.
  void aCellThatTakesNoEditTakesNoComposition() {
    Sheet s;
    QVERIFY(QTest::qWaitForWindowActive(&s.g));
    s.g.onEditStarted = [](SheetGrid::EditStart& e) { e.cancel = true; };
    Sheet::composing(&s.g, "ㄕ");
    QVERIFY(!s.g.isEditing());
    Sheet::commit(&s.g, "上");
    QVERIFY(!s.g.isEditing());
    QCOMPARE(s.g.cellText(1, 1), QString());
  }

  void enterAndTabSkipHiddenColumnsAndWrap() {
    Sheet s;
    s.g.setColumnHidden(3, true);
    s.g.setActiveCell(1, 2);
    QTest::keyClick(&s.g, Qt::Key_Tab);
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(4, 1));
    QTest::keyClick(&s.g, Qt::Key_Return);
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(1, 2));
    QTest::keyClick(&s.g, Qt::Key_Backtab);
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(4, 1));
    QCOMPARE(s.events, QStringList({"sel 1,4", "sel 2,1", "sel 1,4"}));
  }

  void settersRaiseNoEvents() {
    Sheet s;
    s.g.setActiveCell(5, 3);
    s.g.select({2, 1, 4, 4});
    s.g.setCellText(1, 1, "x");
    QVERIFY(s.events.isEmpty());
    QCOMPARE(s.g.selection(), (Block{2, 1, 4, 4}));
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(1, 2));
    s.g.setActiveCell(3, 2);  // inside the selection: the selection stays
    QCOMPARE(s.g.selection(), (Block{2, 1, 4, 4}));
    s.g.setActiveCell(9, 2);
    QCOMPARE(s.g.selection(), (Block{9, 2, 9, 2}));
  }

  void clickSelectsTheCellAndEndsAnEditElsewhere() {
    Sheet s;
    QList<QPoint> clicks;
    s.g.onClick = [&](int row, int col) { clicks << QPoint(col, row); };
    QTest::keyClicks(&s.g, "x");
    s.click(3, 2);
    QCOMPARE(s.g.cellText(1, 1), QString("x"));
    QCOMPARE(QPoint(s.g.col(), s.g.row()), QPoint(2, 3));
    QCOMPARE(clicks, QList<QPoint>({QPoint(2, 3)}));
    QCOMPARE(s.events, QStringList({"start ", "end x", "sel 3,2"}));
    QTest::mouseDClick(s.g.viewport(), Qt::LeftButton, {}, s.centre(1, 1));
    QVERIFY(s.g.isEditing());
    QCOMPARE(s.g.editText(), QString("x"));
  }

  void deleteKeyEmptiesTheCellAndReadOnlyGridTakesNoTyping() {
    Sheet s;
    s.g.setCellText(1, 1, "x");
    QTest::keyClick(&s.g, Qt::Key_Delete);
    QCOMPARE(s.g.cellText(1, 1), QString());
    s.g.setEditable(false);
    QTest::keyClicks(&s.g, "abc");
    QVERIFY(!s.g.isEditing());
    QVERIFY(!s.g.startEdit());
  }

  void blocksRowsAndLastRow() {
    Sheet s;
    QCOMPARE(s.g.lastRow(), 0);
    CellArray a(3, 2);
    a(0, 0) = "r1";
    a(2, 1) = "r3";
    s.g.setBlock(2, 3, a);
    QCOMPARE(s.g.cellText(2, 3), QString("r1"));
    QCOMPARE(s.g.cellText(4, 4), QString("r3"));
    QCOMPARE(s.g.lastRow(), 4);
    const CellArray b = s.g.block({2, 3, 4, 4});
    QCOMPARE(b.rows(), 3);
    QCOMPARE(b(2, 1), QString("r3"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, b(3, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.g.setBlock(19, 1, a));  // would run past row 20

    s.g.deleteRows(2, 2);
    QCOMPARE(s.g.cellText(3, 4), QString("r3"));
    QCOMPARE(s.g.lastRow(), 3);
    s.g.setCellText(3, 4, "   ");  // blanks are data to the grid
    QCOMPARE(s.g.lastRow(), 3);
    s.g.clear({1, 1, 20, 4}, ClearKind::Values);
    QCOMPARE(s.g.lastRow(), 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.g.setCellText(21, 1, "x"));
  }

  void formatsOfABlock() {
    Sheet s;
    const Border red{LineStyle::Hair, Qt::red};
    s.g.setBorders({1, 1, 1, 4}, red, red, red, red);
    const Border blue{LineStyle::Thin, Qt::blue};
    s.g.setBorders({1, 1, 1, 4}, std::nullopt, std::nullopt, blue, blue);
    s.g.setFill({1, 1, 1, 4}, 1, QColor(255, 255, 192));
    CellFont f;
    f.bold = true;
    s.g.setFont({1, 2, 1, 2}, f);
    const CellFormat c = s.g.cellFormat(1, 2);
    QCOMPARE(c.left, red);  // left as it was
    QCOMPARE(c.top, blue);
    QCOMPARE(c.pattern, 1);
    QVERIFY(c.font && c.font->bold);
    QVERIFY(!s.g.cellFormat(1, 1).font);
    QCOMPARE(s.g.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 192));
    QCOMPARE(s.g.lastRow(), 0);  // formats are not data
    s.g.clear({1, 1, 1, 4}, ClearKind::All);
    QCOMPARE(s.g.cellFormat(1, 2), CellFormat{});
  }

  void drawingOffAndOn() {
    Sheet s;
    s.g.setRedraw(false);
    QVERIFY(!s.g.updatesEnabled());
    s.g.setRedraw(true);
    QVERIFY(s.g.updatesEnabled());
  }

  void rowHeightsAndColumnWidthsInTwips() {
    Sheet s;
    s.g.setRowHeightTwips(3, 900);
    s.g.setDefaultRowHeightTwips(400);
    QVERIFY(qAbs(s.g.rowHeightTwips(1) - 400) <= 15);
    QVERIFY(qAbs(s.g.rowHeightTwips(3) - 400) <= 15);
    s.g.setColumnWidthTwips(2, 1500);
    QVERIFY(qAbs(s.g.columnWidthTwips(2) - 1500) <= 15);
    s.g.setColumnHidden(2, true);
    QCOMPARE(s.g.columnWidthTwips(2), 0);
    s.g.setColumnHeading(3, "尺寸");
    QCOMPARE(s.g.columnOfHeading("尺寸"), 3);
    QCOMPARE(s.g.model()->headerData(2, Qt::Horizontal).toString(), QString("尺寸"));
  }

  void scrollingByFirstRowAndColumn() {
    Sheet s;
    s.g.setMaxRow(200);
    s.g.setTopRow(50);
    QCOMPARE(s.g.topRow(), 50);
    s.g.setTopRow(1);
    QCOMPARE(s.g.topRow(), 1);
    QCOMPARE(s.g.leftCol(), 1);
  }

  void pickListFloatsOverTheCellAndReportsThePick() {
    Sheet s;
    s.g.setObjectName("fml明細");
    const auto id = s.g.createPickList("fml明細");
    QVERIFY(id != 0);
    QCOMPARE(s.g.createPickList("fml明細"), id);  // one list per grid
    QCOMPARE(s.g.pickListId("fml明細"), id);
    QCOMPARE(s.g.pickListId("other"), 0u);
    QVERIFY(s.g.pickList(id + 1) == nullptr);
    PickList* list = s.g.pickList(id);
    for (const char* t : {"單面", "雙面", "特殊"}) list->addItem(QString::fromUtf8(t));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->removeItem(3));
    list->setSelected(-1);
    QCOMPARE(list->selected(), -1);

    s.g.setColumnHidden(3, true);
    list->place(1, 2, 3, 2 + 3 + 1);  // over cell (3, 2) and hidden column 3
    list->setVisible(true);
    list->bringToFront();
    const QRect area = s.g.cellRect(1, 2, 3, 6);
    const QRect cell = s.g.visualRect(s.g.model()->index(2, 1));
    QCOMPARE(area.topLeft(), cell.topLeft());
    QCOMPARE(area.width(), s.g.columnWidth(1));  // column 2 and the hidden column 3
    QCOMPARE(area.bottom(), s.g.rowViewportPosition(5) + s.g.rowHeight(5) - 1);  // down to row 6
    // The button sits at the cell's right end; the cell's text stays in view.
    QCOMPARE(list->widget()->geometry().top(), cell.top());
    QCOMPARE(list->widget()->geometry().right(), area.right());
    QVERIFY(list->widget()->width() < area.width());
    QVERIFY(list->isVisible());

    std::uint32_t picked = 0;
    s.g.onListPicked = [&](std::uint32_t listId) { picked = listId; };
    QComboBox* box = list->widget();
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(view->width() >= area.width());  // the open list is as wide as the area
    QCOMPARE(view->window()->geometry().left(), s.g.viewport()->mapToGlobal(area.topLeft()).x());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(picked, id);
    QCOMPARE(list->selected(), 1);
    QCOMPARE(list->item(list->selected()), QString("雙面"));

    s.g.setTopRow(2);  // the list stays over its cell when the grid scrolls
    QCOMPARE(list->widget()->geometry().top(), s.g.visualRect(s.g.model()->index(2, 1)).top());
  }
};

QTEST_MAIN(TestSheetGrid)
#include "test_sheetgrid.moc"
