// The box with a list under its text, as the user sees it on a screen of
// 1366 × 768: the whole box and its buttons on the screen, however long the
// list, which then scrolls; answered by its buttons like any box; and, for
// the tests, recorded by a scripted responder with its list.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QtTest>

#include "platform/ui/dialogs.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"

using namespace qn;

namespace {
// Row i carries its own number and i * 7, so no two rows are alike and comparing whole lists also
// catches a lost or reordered row: lines(2) gives rows with 7 and 14 rejected records.
QStringList lines(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i)
    out << QStringLiteral("資料表%1: 舊資料庫沒有此資料表; %2 筆資料被拒絕 (代號重複或空白)").arg(i).arg(i * 7);
  return out;
}

// What the box showed when it opened, before `press` answered it.
struct Seen {
  // Counts the boxes caught; the tests want exactly 1, so neither a missing box nor a second one
  // passes.
  int shown = 0;
  QRect frame;
  QRect screen;
  QStringList items;
  QString text;
  bool scrolls = false;
  // Rectangles in screen coordinates, in the same order as buttonTexts.
  QList<QRect> buttons;
  QStringList buttonTexts;
};

// Shows the list box with no script in place, looks at it and presses the
// button whose text is `press` (Esc when empty).
ui::Answer showAndPress(const QStringList& list, ui::Buttons buttons, const QString& press, Seen& seen) {
  // Set up before showList is called, since that call returns only with the answer: the looking
  // and the pressing both happen in this callback while the box is open.
  test::ModalCatcher<QDialog> catcher([&](QDialog& box) {
    ++seen.shown;
    seen.frame = box.frameGeometry();
    seen.screen = box.screen()->availableGeometry();
    // The label and the list are found by object name, so these names must agree with those the
    // dialog sets.
    seen.text = box.findChild<QLabel*>("text")->text();
    auto* view = box.findChild<QListWidget*>("list");
    for (int i = 0; i < view->count(); ++i) seen.items << view->item(i)->text();
    // Read before the press, because a child of a closed box no longer counts as visible.
    seen.scrolls = view->verticalScrollBar()->isVisible();
    for (QPushButton* b : box.findChildren<QPushButton*>()) {
      // mapTo gives the place inside the box without its title bar, so the origin added is
      // geometry(), not frameGeometry(): a button at (200, 300) in a box whose inside starts at
      // (400, 100) is at (600, 400) on the screen.
      seen.buttons << QRect(b->mapTo(&box, QPoint(0, 0)) + box.geometry().topLeft(), b->size());
      seen.buttonTexts << b->text();
    }
    if (press.isEmpty()) {
      QTest::keyClick(&box, Qt::Key_Escape);
      return;
    }
    // The whole text must match, the & of the shortcut included, as in "是(&Y)".
    for (QPushButton* b : box.findChildren<QPushButton*>())
      if (b->text() == press) QTest::mouseClick(b, Qt::LeftButton);
  });
  return ui::showList("資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n/home/clerk/1151217-1.mdb\n\n下列資料未能轉入:", list,
                      "訊息", buttons, ui::Icon::Warning);
}
}  // namespace

class TestMessageList : public QObject {
  Q_OBJECT
 private slots:
  // Fails if the screen set up in main was not taken up, in which case the fit checked below would
  // be measured against another size.
  void theScreenIs1366By768() { QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768)); }

  void aLongListScrollsInsideABoxOnTheScreen_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("sixty tables") << 60 << true;
    QTest::newRow("five hundred") << 500 << true;
    // The short list proves the opposite case: a bar that was there regardless of length would
    // fail here.
    QTest::newRow("three") << 3 << false;
  }
  void aLongListScrollsInsideABoxOnTheScreen() {
    QFETCH(int, count);
    QFETCH(bool, scrolls);
    Seen seen;
    QCOMPARE(showAndPress(lines(count), ui::Buttons::Ok, "確定", seen), ui::Answer::Ok);
    QCOMPARE(seen.shown, 1);
    QVERIFY2(seen.screen.contains(seen.frame), qPrintable(QString("%1 x %2 at %3, %4")
                                                             .arg(seen.frame.width())
                                                             .arg(seen.frame.height())
                                                             .arg(seen.frame.x())
                                                             .arg(seen.frame.y())));
    QCOMPARE(seen.buttonTexts, QStringList({"確定"}));
    for (const QRect& b : seen.buttons) QVERIFY(seen.screen.contains(b));
    // The view must hold every row in order, also those scrolled out of sight.
    QCOMPARE(seen.items, lines(count));
    QVERIFY(seen.text.contains("/home/clerk/1151217-1.mdb"));
    QCOMPARE(seen.scrolls, scrolls);
  }

  void answeredByItsButtons_data() {
    // The enums travel as int through the data table and are cast back for the call.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(ui::Buttons::YesNo) << "是(&Y)" << int(ui::Answer::Yes);
    QTest::newRow("no") << int(ui::Buttons::YesNo) << "否(&N)" << int(ui::Answer::No);
    QTest::newRow("Esc on a question") << int(ui::Buttons::YesNo) << "" << int(ui::Answer::No);
    QTest::newRow("Esc on a notice") << int(ui::Buttons::Ok) << "" << int(ui::Answer::Ok);
    QTest::newRow("cancel") << int(ui::Buttons::OkCancel) << "取消" << int(ui::Answer::Cancel);
  }
  void answeredByItsButtons() {
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);
    Seen seen;
    QCOMPARE(int(showAndPress(lines(4), ui::Buttons(buttons), press, seen)), answer);
    QCOMPARE(seen.shown, 1);
  }

  void aScriptAnswersAndKeepsTheList() {
    // Declared before showList so that it is in place to answer; no catcher presses a button here.
    test::ScriptedResponder r;
    QCOMPARE(ui::showList("資料轉檔完畢！", lines(2), "訊息", ui::Buttons::Ok, ui::Icon::Information), ui::Answer::Ok);
    QCOMPARE(r.texts(), QStringList({"資料轉檔完畢！"}));
    QCOMPARE(r.messages().last().list, lines(2));
    QCOMPARE(r.messages().last().icon, ui::Icon::Information);
  }
};

// On a screen of 1366 × 768 at 96 dots an inch.
int main(int argc, char** argv) {
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // Closing writes out what is buffered, and the file stays on disk until `screens` is destroyed
  // at the end of main.
  screens.close();
  // Must come before the QApplication, which picks its platform plugin and reads the screen layout
  // while being constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
  QApplication app(argc, argv);
  TestMessageList test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_messagelist.moc"
