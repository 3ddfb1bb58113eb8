#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <sys/stat.h>

#include "platform/db/db.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/typeahead.h"
#include "tests/common/modal.h"
#include "tests/support/filedialog.h"
#include "tests/support/scripted.h"

using namespace qn;

class TestUi : public QObject {
  Q_OBJECT
 private slots:
  void messagesAreRecordedWithTitleTextAndButtons() {
    test::ScriptedResponder r;
    r.answer(ui::Answer::No);
    QVERIFY(!ui::ask("確定要刪除此筆資料?", "刪除詢問"));
    QVERIFY(ui::ask("確定更新此筆資料?", "詢問"));  // unscripted question: Yes
    ui::info("資料儲存完畢!", "資料儲存");
    ui::error("「建檔日期」日期輸入錯誤!");
    QCOMPARE(r.messages().size(), 4);
    QCOMPARE(r.messages()[0].title, QString("刪除詢問"));
    QCOMPARE(r.messages()[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(r.messages()[2].icon, ui::Icon::Information);
    QCOMPARE(r.messages()[3].title, QString("錯誤"));
    QCOMPARE(r.messages()[3].icon, ui::Icon::Critical);
    QCOMPARE(r.lastText(), QString("「建檔日期」日期輸入錯誤!"));
  }

  void filesAndInputsComeFromTheScript() {
    test::ScriptedResponder r;
    r.answerFile("/tmp/out.txt");
    QCOMPARE(ui::saveFile("存檔", "/tmp", "*.txt"), QString("/tmp/out.txt"));
    QCOMPARE(ui::openFile("開啟", "/tmp", "*.txt"), QString());  // cancelled
    bool ok = true;
    QCOMPARE(ui::input("輸入", "標題", "", &ok), QString());
    QVERIFY(!ok);
    r.answerInput("abc");
    QCOMPARE(ui::input("輸入", "標題", "", &ok), QString("abc"));
    QVERIFY(ok);
    QCOMPARE(r.fileRequests(), 2);
  }

  // With QUENLAC_MESSAGE_LOG set, each box, question, file and input dialog
  // writes its title, its text and its answer as one line; a typed input
  // text is never written. Unset, nothing is written.
  void shownBoxesAreLoggedWhenAsked() {
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log");
    test::ScriptedResponder r;
    ui::info("資料儲存完畢!", "資料儲存");
    QVERIFY(!QFile::exists(log));
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    r.answer(ui::Answer::No);
    QVERIFY(!ui::ask("第1列「完工數量」為0, 此列不會存檔, 確定存檔?", "存檔詢問"));
    ui::info("資料儲存完畢!\n此送貨單沒有任何送貨的訂單\t!", "資料更新");
    r.answerFile("/tmp/out.txt");
    ui::saveFile("存檔", "/tmp", "*.txt");
    r.answerInput("secret-typed");
    bool ok = false;
    ui::input("密碼", "輸入", "", &ok);
    qunsetenv("QUENLAC_MESSAGE_LOG");
    ui::info("不記", "訊息");
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QCOMPARE(text.split('\n', Qt::SkipEmptyParts),
             QStringList({"存檔詢問\t第1列「完工數量」為0, 此列不會存檔, 確定存檔?\t否",
                          "資料更新\t資料儲存完畢!\\n此送貨單沒有任何送貨的訂單\\t!\t確定", "存檔\t/tmp\t/tmp/out.txt",
                          "輸入\t密碼\t確定"}));
    QVERIFY(!text.contains("secret-typed"));
  }

  // An error box with words for the administrator (an engine's own
  // message) shows the clerk's words alone; its detail goes with it to the
  // log, as a fourth field.
  void anErrorsDetailGoesToTheLogNotToTheBox() {
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log");
    test::ScriptedResponder r;
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    ui::error("資料庫檔案只能讀取, 無法寫入。", "開啟資料庫錯誤", "attempt to write a readonly database\t: /x");
    ui::error("「建檔日期」日期輸入錯誤!");
    qunsetenv("QUENLAC_MESSAGE_LOG");
    QCOMPARE(r.messages().size(), 2);
    QCOMPARE(r.messages()[0].text, QString("資料庫檔案只能讀取, 無法寫入。"));
    QCOMPARE(r.messages()[0].title, QString("開啟資料庫錯誤"));
    QCOMPARE(r.messages()[0].icon, ui::Icon::Critical);
    QCOMPARE(r.messages()[0].detail, QString("attempt to write a readonly database\t: /x"));
    QCOMPARE(r.messages()[1].detail, QString());
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
             QStringList({"開啟資料庫錯誤\t資料庫檔案只能讀取, 無法寫入。\t確定\tattempt to write a readonly database\\t: /x",
                          "錯誤\t「建檔日期」日期輸入錯誤!\t確定"}));
  }

  // A failure carried to be told later keeps the words and the detail
  // apart: a database error's detail goes to the log with any box that tells
  // it, whatever its icon; any other exception (the program's own fault, a
  // grid's index out of range) is told in the clerk's words, its own text,
  // in English, going to the log as the detail.
  void aFailureIsToldInItsWordsWithItsDetailLogged() {
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log");
    test::ScriptedResponder r;
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    const ui::Failure engine = ui::failureOf(db::Error(8, "資料庫檔案只能讀取, 無法寫入。", "attempt to write a readonly database"));
    const ui::Failure other = ui::failureOf(std::out_of_range("cell (9, 2) outside the grid"));
    ui::show(engine, "印表錯誤", ui::Buttons::Ok, ui::Icon::Information);
    ui::error(other);
    qunsetenv("QUENLAC_MESSAGE_LOG");
    const QString words = "程式內部發生錯誤, 這次的作業沒有完成。請洽系統管理員。";
    QCOMPARE(r.messages().size(), 2);
    QCOMPARE(r.messages()[0].text, QString("資料庫檔案只能讀取, 無法寫入。"));
    QCOMPARE(r.messages()[0].icon, ui::Icon::Information);
    QCOMPARE(r.messages()[0].detail, QString("attempt to write a readonly database"));
    QCOMPARE(r.messages()[1].text, words);
    QCOMPARE(r.messages()[1].title, QString("錯誤"));
    QCOMPARE(r.messages()[1].icon, ui::Icon::Critical);
    QCOMPARE(r.messages()[1].detail, QString("cell (9, 2) outside the grid"));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
             QStringList({"印表錯誤\t資料庫檔案只能讀取, 無法寫入。\t確定\tattempt to write a readonly database",
                          "錯誤\t" + words + "\t確定\tcell (9, 2) outside the grid"}));
  }

  // The log is made readable by its user alone; one of this user's that
  // others could read is closed to them, and keeps what it held.
  void theLogIsForItsUserAlone_data() {
    QTest::addColumn<int>("existing");  // the mode of a log already there, -1 none
    QTest::newRow("new") << -1;
    QTest::newRow("open to all") << 0644;
    QTest::newRow("open to the group") << 0660;
    QTest::newRow("already private") << 0600;
  }
  void theLogIsForItsUserAlone() {
    QFETCH(int, existing);
    QTemporaryDir dir;
    const QString log = dir.filePath("messages.log");
    const QByteArray path = QFile::encodeName(log);
    if (existing >= 0) {
      QFile before(log);
      QVERIFY(before.open(QIODevice::WriteOnly));
      before.write("前一行\n");
      before.close();
      QCOMPARE(::chmod(path.constData(), mode_t(existing)), 0);
    }
    const mode_t mask = ::umask(0);  // even a user who lets everyone read their files
    test::ScriptedResponder r;
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    ui::info("資料儲存完畢!", "資料儲存");
    qunsetenv("QUENLAC_MESSAGE_LOG");
    ::umask(mask);
    struct stat st;
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QString(existing >= 0 ? "前一行\n" : "") + "資料儲存\t資料儲存完畢!\t確定\n");
  }

  // A completion notice (ui::done) says it is one, with its title, text,
  // icon and list as given; no other box of 確定 alone does.
  void aCompletionNoticeSaysSo() {
    test::ScriptedResponder r;
    ui::done("資料儲存完畢!", "資料儲存");
    ui::done("資料轉檔完畢！\n\n下列資料未能轉入:", "訊息", {"客戶資料: 1 筆資料被拒絕"}, ui::Icon::Warning);
    ui::info("已經是第一筆資料了!");
    ui::error("「建檔日期」日期輸入錯誤!");
    ui::show("此筆資料已不存在, 無法顯示!", "訊息", ui::Buttons::Ok, ui::Icon::Warning);
    ui::showList("這份報表只有 3 頁, 所選的頁面 4-5 沒有列印!", {"4", "5"}, "印表錯誤");
    ui::error(ui::Failure{"資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。", {}}, "資料儲存錯誤");
    const QList<ui::Message>& m = r.messages();
    QCOMPARE(m.size(), 7);
    QVERIFY(m[0].completion);
    QCOMPARE(m[0].title, QString("資料儲存"));
    QCOMPARE(m[0].icon, ui::Icon::Information);
    QCOMPARE(m[0].buttons, ui::Buttons::Ok);
    QVERIFY(m[0].list.isEmpty());
    QVERIFY(m[1].completion);
    QCOMPARE(m[1].icon, ui::Icon::Warning);
    QCOMPARE(m[1].list, QStringList{"客戶資料: 1 筆資料被拒絕"});
    for (int i = 2; i < m.size(); ++i) QVERIFY2(!m[i].completion, qPrintable(m[i].text));
  }

  // On the screen, with no script: a box of 確定 alone that is no completion
  // notice is marked as one that says something did not happen (the input
  // queue holds the keys typed ahead of it); a completion notice and a
  // question are not. The box is looked at while it is open, then closed.
  void theUsersBoxIsMarkedByWhatItSays_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refusal");
    QTest::newRow("an input error") << 0 << true;
    QTest::newRow("a notice of nothing done") << 1 << true;
    QTest::newRow("a warning with a list") << 2 << true;
    QTest::newRow("a failure told") << 3 << true;
    QTest::newRow("a completion notice") << 4 << false;
    QTest::newRow("a completion with its list") << 5 << false;
    QTest::newRow("a question") << 6 << false;
    QTest::newRow("a question of three answers") << 7 << false;
  }
  void theUsersBoxIsMarkedByWhatItSays() {
    QFETCH(int, kind);
    QFETCH(bool, refusal);
    ui::setResponder(nullptr);
    QVERIFY(dynamic_cast<test::ScriptedResponder*>(ui::responder()) == nullptr);
    bool marked = !refusal;
    QString kindOfBox;
    test::ModalCatcher<QDialog> box([&](QDialog& b) {
      marked = ui::isMarkedRefusal(&b);
      kindOfBox = b.metaObject()->className();
      b.reject();
    });
    switch (kind) {
      case 0: ui::error("「建檔日期」日期輸入錯誤!"); break;
      case 1: ui::info("查無任何符合資料!"); break;
      case 2: ui::showList("這份報表只有 3 頁, 所選的頁面 4-5 沒有列印!", {"4", "5"}, "印表錯誤", ui::Buttons::Ok,
                           ui::Icon::Warning); break;
      case 3: ui::error(ui::Failure{"資料庫發生錯誤, 這次的作業沒有完成。", {}}, "資料儲存錯誤"); break;
      case 4: ui::done("資料儲存完畢!", "資料儲存"); break;
      case 5: ui::done("資料轉檔完畢！", "訊息", {"客戶資料: 1 筆"}, ui::Icon::Warning); break;
      case 6: ui::ask("確定要刪除此筆資料?", "刪除詢問"); break;
      case 7: ui::show("資料已變更, 是否要存檔?", "詢問", ui::Buttons::YesNoCancel, ui::Icon::Question); break;
    }
    QCOMPARE(box.shown, 1);
    // The plain boxes are the toolkit's message box, those with a list a dialog of their own.
    QCOMPARE(kindOfBox, QString(kind == 2 || kind == 5 ? "QDialog" : "QMessageBox"));
    QCOMPARE(marked, refusal);
  }

  void hourglassIsRestoredOnEveryWayOut() {
    QVERIFY(!QApplication::overrideCursor());
    try {
      ui::Hourglass h;
      QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
      throw std::runtime_error("fail");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!QApplication::overrideCursor());
  }

  void responderIsRemovedWithItsLifetime() {
    {
      test::ScriptedResponder r;
      QCOMPARE(ui::responder(), &r);
    }
    QVERIFY(ui::responder() != nullptr);
    QVERIFY(dynamic_cast<test::ScriptedResponder*>(ui::responder()) == nullptr);
  }

  // The toolkit's own dialogs and buttons speak Traditional Chinese once the
  // program has loaded the toolkit's translations, as it does at start-up.
  void toolkitDialogsSpeakChinese() {
    QDialogButtonBox english(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(english.button(QDialogButtonBox::Ok)->text(), QString("OK"));

    QVERIFY(ui::installToolkitTranslations());
    QVERIFY(ui::installToolkitTranslations());  // a second call changes nothing

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QString("確定"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("取消"));
    QCOMPARE(box.button(QDialogButtonBox::Save)->text(), QString("儲存"));
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QString("是(&Y)"));
    QCOMPARE(box.button(QDialogButtonBox::No)->text(), QString("否(&N)"));

    // The printer dialog, and its question before a print to a file replaces one.
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QString("列印"));
    QStringList buttons;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) buttons << b->text();
    QVERIFY2(buttons.contains("列印(&P)") && buttons.contains("取消"), qPrintable(buttons.join(", ")));
    QVERIFY(!buttons.contains("&Print") && !buttons.contains("Cancel"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?"),
             QString("%1 已存在。\n是否覆寫？"));
  }

  // The file dialogs the program opens, in the toolkit's Chinese texts
  // throughout: their captions and buttons, and in their list the sizes,
  // kinds and dates of the files; only the filter captions are as the
  // program gives them, and a caption that names its files itself reads
  // alone in the file-type box, without the pattern behind it. Looked at
  // shown, not run.
  void fileDialogsSpeakChinese_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("reads");  // the file-type box
    QTest::addColumn<bool>("askReplace");
    QTest::newRow("open") << int(ui::FileRequest::Open) << QString() << QString("Microsoft Access 資料庫(*.mdb)")
                          << QString("Microsoft Access 資料庫(*.mdb)") << true;
    QTest::newRow("open, a caption and its pattern") << int(ui::FileRequest::Open) << QString()
                                                     << QString("Microsoft Access 資料庫 (*.mdb)")
                                                     << QString("Microsoft Access 資料庫 (*.mdb)") << true;
    QTest::newRow("open, a caption that names its files") << int(ui::FileRequest::Open) << QString()
                                                          << QString("Microsoft Access 資料庫(*.mdb) (*.[mM][dD][bB])")
                                                          << QString("Microsoft Access 資料庫(*.mdb)") << true;
    QTest::newRow("save") << int(ui::FileRequest::Save) << QString("匯出客戶資料")
                          << QString("Export Files 匯出檔案(*.txt)") << QString("Export Files 匯出檔案(*.txt)") << false;
    QTest::newRow("save, a caption that names its files")
        << int(ui::FileRequest::Save) << QString("匯出客戶資料") << QString("Export Files 匯出檔案(*.txt) (*.[tT][xX][tT])")
        << QString("Export Files 匯出檔案(*.txt)") << false;
    QTest::newRow("folder") << int(ui::FileRequest::Folder) << QString("選擇資料夾") << QString() << QString() << true;
  }
  void fileDialogsSpeakChinese() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, reads);
    QFETCH(bool, askReplace);
    test::startAsProgram();
    QTemporaryDir dir;
    test::fillSampleFolder(dir.path());
    const ui::FileRequest r{ui::FileRequest::Kind(kind), title, dir.path(), filter, askReplace};
    const std::unique_ptr<QFileDialog> dialog = ui::fileDialog(r);
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->windowTitle(), title.isEmpty() ? QString(kind == ui::FileRequest::Save ? "另存新檔" : "開啟") : title);
    QCOMPARE(dialog->acceptMode(), kind == ui::FileRequest::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(dialog->fileMode(), kind == ui::FileRequest::Open     ? QFileDialog::ExistingFile
                                 : kind == ui::FileRequest::Folder ? QFileDialog::Directory
                                                                   : QFileDialog::AnyFile);
    QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), !askReplace);
    if (!filter.isEmpty()) {
      QCOMPARE(dialog->nameFilters(), QStringList{filter});
      auto* type = dialog->findChild<QComboBox*>("fileTypeCombo");
      QVERIFY(type);
      QCOMPARE(type->count(), 1);
      QCOMPARE(type->currentText(), reads);
    }

    const QStringList english = test::englishOfFileDialog(*dialog, dir.path());
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    // What the list shows of the entries, by name: kind for the folder, size for the files.
    auto* list = dialog->findChild<QTreeView*>("treeView");
    QVERIFY(list);
    QMap<QString, QStringList> shown;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      const QModelIndex at = list->model()->index(row, 0, list->rootIndex());
      shown[at.data().toString()] = {at.siblingAtColumn(1).data().toString(), at.siblingAtColumn(2).data().toString()};
    }
    QCOMPARE(shown.value("舊資料"), QStringList({"", "資料夾"}));
    if (kind == ui::FileRequest::Open) {
      QCOMPARE(shown.value("備份.mdb").value(0), QString("2.93 KB"));
      QCOMPARE(shown.value("空白.mdb").value(0), QString("300 位元組"));
      QVERIFY(!shown.contains("客戶資料.txt"));  // not of the filter
    }
    if (kind == ui::FileRequest::Save) QCOMPARE(shown.value("客戶資料.txt").value(0), QString("1.17 KB"));
    if (kind == ui::FileRequest::Folder) QCOMPARE(shown.keys(), QStringList{"舊資料"});
  }
};

QTEST_MAIN(TestUi)
#include "test_ui.moc"
