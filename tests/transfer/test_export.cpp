// The export window: the bytes it writes for each table, the file dialog it
// asks (its file-type box reading its words alone, the text files of either
// case listed, the name it proposes written as proposed and listed by the
// import's dialog), what it does on a cancel, an existing file (asked, replaced whole or
// left), a database or table it cannot read and a character Big5 lacks; and the maintenance window's
// buttons that open the export and the import.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "admin/maintwindow.h"
#include "core/registry.h"
#include "platform/base/big5.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/disklimit.h"
#include "tests/support/filedialog.h"
#include "tests/support/ordinaryuser.h"
#include "tests/transfer/dbffixture.h"
#include "tests/transfer/transferfixture.h"
#include "transfer/exportwindow.h"
#include "transfer/importchooser.h"
#include "transfer/importwindow.h"
#include "transfer/transfer.h"

using qn::transfer::frm資料匯出;
using qn::test::readFile;

class TestExport : public QObject {
  Q_OBJECT
  qn::test::TransferFixture t;

  // One run of the window as the clerk does it: the option, 開始匯出, the file.
  void run(frm資料匯出& w, int option, const QString& file) {
    // The helper's QVERIFYs return from the helper alone, so after a failure here the calling test
    // still goes on to its own checks.
    qn::test::clickOption(w.opt匯出資料[option]);
    QVERIFY(w.opt匯出資料[option]->isChecked());
    // Queued before the click, because the window asks for its file while the click is being
    // handled. An empty name stands for a cancelled dialog.
    t.ui->answerFile(file);
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    // Both buttons must be usable again however the export ended: done, cancelled or failed.
    QVERIFY(w.scmd確定->isEnabled());
    QVERIFY(w.scmd離開->isEnabled());
  }

 private slots:
  // Qt Test calls this before every test function and again before each data row, so a row
  // dropped, a table emptied or a file written in one case is not seen by the next.
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  void opensOnCustomers() {
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.windowTitle(), QString("資料匯出"));
    QVERIFY(w.opt匯出資料[0]->isChecked());
    QCOMPARE(w.opt匯出資料[2]->text(), QString("司機資料"));
    QCOMPARE(w.scmd確定->text(), QString("開始匯出"));
    QCOMPARE(w.scmd離開->text(), QString("回前畫面"));
  }

  // The expected bytes are Big5 with CR LF line ends, in the export's own column order. Null
  // columns still get their comma, so every row of a table has the same number of fields.
  void writesTheTableAsLines_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a staff row with only code and name")
        << 2 << QStringList{"INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('A01', '甲')"}
        << QByteArray("A01,\xA5\xD2,,,,,,,,\r\n");
    // No setup is needed for this case: the staff table starts empty. The customer cases delete
    // the existing rows first.
    QTest::newRow("an empty table gives no byte") << 2 << QStringList{} << QByteArray();
    QTest::newRow("numbers plain, a Null EMAIL leaves the last comma")
        << 0
        << QStringList{"DELETE FROM [客戶資料]",
                       "INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [建檔日期], [發票稅率], [結帳日], [版費], "
                       "[全紙價格]) VALUES ('C1', 'AB', '0981221', 5, '25', 0.05, 1200)"}
        << QByteArray("C1,AB,,0981221,,,,5,,,25,,,,,,,,,,0.05,1200,\r\n");
    // Three rules in two rows: a field holding a comma is wrapped in double quotes, the blanks
    // around ' sp ' are dropped, and 種類 comes out before 通訊地址 although the INSERT names them the
    // other way round.
    QTest::newRow("a vendor address with a comma is quoted; rows follow one another")
        << 1
        << QStringList{"INSERT INTO [廠商資料] ([廠商代號], [通訊地址], [種類], [月數]) VALUES ('V1', 'A路1號,2樓', "
                       "'上游', '2')",
                       "INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [EMAIL]) VALUES ('V2', ' sp ', 'v@x')"}
        << (QByteArray("V1,,,,,,,,,,") + qn::big5::encode("上游") + ",,,,\"" + qn::big5::encode("A路1號,2樓") +
            "\",,,,,,,2\r\n" + "V2,sp,,,,,,,,,,,,,,,,,v@x,,,\r\n");
  }
  void writesTheTableAsLines() {
    QFETCH(int, option);
    QFETCH(QStringList, setup);
    QFETCH(QByteArray, bytes);
    for (const QString& sql : setup) t.db->execute(sql);
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    const QString file = t.path("out.txt");
    run(w, option, file);
    // The finishing message is the sole one: a file name not yet in use raises no question about
    // replacing.
    QCOMPARE(t.ui->texts(), QStringList({"資料匯出至檔案完畢!"}));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    // Checked apart from the bytes, because the empty table expects none: exporting nothing must
    // still make a file.
    QVERIFY(QFile::exists(file));
    QCOMPARE(readFile(file), bytes);
  }

  void asksForTheFileOfTheChosenTable_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("customers") << 0 << "匯出「客戶資料」至" << "客戶.TXT";
    QTest::newRow("vendors") << 1 << "匯出「廠商資料」至" << "廠商.TXT";
    QTest::newRow("staff") << 2 << "匯出「司機資料」至" << "司機.TXT";
  }
  void asksForTheFileOfTheChosenTable() {
    QFETCH(int, option);
    QFETCH(QString, title);
    QFETCH(QString, name);
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    run(w, option, QString());  // cancelled
    QCOMPARE(t.ui->requests.size(), 1);
    const qn::ui::FileRequest& r = t.ui->requests.front();
    QCOMPARE(r.kind, qn::ui::FileRequest::Save);
    QCOMPARE(r.title, title);
    QCOMPARE(r.initial, name);
    // The last parentheses hold the pattern that Qt matches, and the earlier ones are part of the
    // words shown. The bracketed letters accept .txt, .TXT and any mix of case, even where file
    // names are case-sensitive.
    QCOMPARE(r.filter, QString("Export Files 匯出檔案(*.txt) (*.[tT][xX][tT])"));
    // The request leaves the replace question out of the dialog, since the window asks it itself;
    // otherwise the clerk could be asked twice.
    QVERIFY(!r.askReplace);
    // A cancel shows nothing and writes nothing.
    QVERIFY(t.ui->messages().isEmpty());
    QVERIFY(QDir(t.files->path()).entryList(QDir::Files).isEmpty());
  }

  // The dialog the request makes, as the clerk sees it: its file-type box
  // reads the words alone, and it lists the text files of either case, and
  // no other file.
  void theDialogReadsItsWordsAndListsTextFiles() {
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    // The run is cancelled because its only use here is to capture the window's real request, from
    // which the dialog is then built.
    run(w, 0, QString());  // cancelled
    QCOMPARE(t.ui->requests.size(), 1);
    QTemporaryDir folder;
    // Three names differ in the case of their suffix and must be listed. The .csv and the .txt.bak
    // must not be: the pattern has to match the whole name, not just a part of it.
    for (const char* name : {"客戶.txt", "廠商.TXT", "司機.Txt", "客戶.csv", "客戶.txt.bak"})
      QVERIFY(qn::test::writeFile(folder.filePath(QString::fromUtf8(name)), "x"));
    const std::unique_ptr<QFileDialog> dialog = qn::ui::fileDialog(t.ui->requests.front(), &w);
    auto* type = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(type);
    QCOMPARE(type->count(), 1);
    QCOMPARE(type->currentText(), QString("Export Files 匯出檔案(*.txt)"));
    QTreeView* list = qn::test::showListing(*dialog, folder.path());
    QVERIFY(list);
    QStringList listed;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    // Both lists are sorted so that the order in which the view shows its rows does not matter.
    listed.sort();
    QStringList wanted{"客戶.txt", "廠商.TXT", "司機.Txt"};
    wanted.sort();
    QCOMPARE(listed, wanted);
  }

  // The dialog proposes the table's file by its name ("客戶.TXT"), the file
  // type reading its words alone; the clerk accepts it with Enter, and the
  // file written is that one, which the import's dialog lists.
  void theProposedNameIsWrittenAndTheImportListsIt_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    // Staff has no import window to check against, so its row stops after the export.
    QTest::addColumn<int>("import");  // 0 customers, 1 vendors, -1 none
    QTest::newRow("customers") << 0 << "客戶.TXT" << 0;
    QTest::newRow("vendors") << 1 << "廠商.TXT" << 1;
    QTest::newRow("staff") << 2 << "司機.TXT" << -1;
  }
  void theProposedNameIsWrittenAndTheImportListsIt() {
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(int, import);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The dialog opens where the program stands.
    const QString was = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // Declared after the folder, so it is destroyed first: the program steps out of the temporary
    // folder before that folder is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(was); });
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    QString proposed, type;
    // The clerk's dialog, as the request makes it: Enter in its name box.
    const auto accept = [&](const qn::ui::FileRequest& r) {
      const std::unique_ptr<QFileDialog> dialog = qn::ui::fileDialog(r, &w);
      dialog->show();
      // On an early return nothing is answered and the captured strings stay empty, so the
      // comparisons after the click fail instead of the test crashing on a null pointer.
      if (!QTest::qWaitForWindowExposed(dialog.get())) return;
      auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      if (!box || !types) return;
      proposed = box->text();
      type = types->currentText();
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
      // The answer is given from inside the request, taken from what the dialog itself selected.
      // That is why this test does not use run, which would queue a file name chosen by the test.
      if (dialog->result() == QDialog::Accepted) t.ui->answerFile(dialog->selectedFiles().value(0));
    };
    t.ui->onFile = accept;
    qn::test::clickOption(w.opt匯出資料[option]);
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QCOMPARE(proposed, name);
    QCOMPARE(type, QString("Export Files 匯出檔案(*.txt)"));
    QCOMPARE(t.ui->texts(), QStringList({"資料匯出至檔案完畢!"}));
    // The comparison is exact, so a changed suffix case, a second suffix added to the name or an
    // extra file would all fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
    if (import < 0) return;
    // The import's dialog of text files lists it.
    std::unique_ptr<qn::transfer::匯入視窗> in;
    // Both windows are held through their common base, so the steps below serve customers and
    // vendors alike.
    if (import == 0) in = std::make_unique<qn::transfer::frm客戶基本資料_轉檔>();
    else in = std::make_unique<qn::transfer::frm廠商基本資料_轉檔>();
    QVERIFY(qn::test::showActive(*in));
    QStringList listed;
    // Replaces the earlier handler. It only reads the listing and answers no file; if the listing
    // cannot be shown, the list stays empty and the last comparison fails.
    t.ui->onFile = [&](const qn::ui::FileRequest& r) {
      const std::unique_ptr<QFileDialog> dialog = qn::ui::fileDialog(r, in.get());
      if (QTreeView* list = qn::test::showListing(*dialog, folder.path()))
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
          listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    };
    qn::test::clickOption(in->opt資料[2]);
    QTest::mouseClick(in->cmd開啟舊資料庫檔案, Qt::LeftButton);
    QCOMPARE(listed, QStringList{name});
  }

  void anExistingFileIsReplacedOnlyWhenTheClerkSaysSo_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("No leaves it untouched") << false;
    QTest::newRow("Yes replaces it") << true;
  }
  void anExistingFileIsReplacedOnlyWhenTheClerkSaysSo() {
    QFETCH(bool, yes);
    const QString file = t.path("客戶.TXT");
    // Much longer than the one row to be exported, so writing over the start of the old file
    // without cutting it would leave x's behind and be noticed.
    const QByteArray before(5000, 'x');
    QVERIFY(qn::test::writeFile(file, before));
    t.db->execute("DELETE FROM [客戶資料]");
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號]) VALUES ('C1')");
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    // The reply to the replace question is queued before run, which queues the file name; both are
    // needed during the one click.
    t.ui->answer(yes ? qn::ui::Answer::Yes : qn::ui::Answer::No);
    run(w, 0, file);
    QCOMPARE(t.ui->messages().first().buttons, qn::ui::Buttons::YesNo);
    QCOMPARE(t.ui->messages().first().text, "檔案「" + file + "」已經存在, 要以這次匯出的資料取代它嗎?");
    if (yes) {
      // The first text is the question, so it is skipped and the finishing message must be all
      // that follows.
      QCOMPARE(t.ui->texts().mid(1), QStringList({"資料匯出至檔案完畢!"}));
      QCOMPARE(readFile(file), QByteArray("C1,,,,,,,,,,,,,,,,,,,,,,\r\n"));
    } else {
      QCOMPARE(t.ui->messages().size(), 1);  // nothing more is said
      QCOMPARE(readFile(file), before);
    }
    // Nothing is left beside it.
    QCOMPARE(QDir(t.files->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"客戶.TXT"}));
  }

  void failuresSayWhatWentWrong_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("badDatabase");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("existing");  // a file of that name was there
    const QStringList noTable{"DROP TABLE [司機資料]"};
    // The table is made again with just two of its columns, so it opens but lacks others the
    // export needs. This separates a wrong format from a table that is not there.
    const QStringList noColumn{"DROP TABLE [司機資料]", "CREATE TABLE [司機資料] ([司機代號] TEXT, [司機名稱] TEXT)"};
    QTest::newRow("the database cannot be opened") << QStringList{} << true << "資料庫路徑錯誤!" << false;
    QTest::newRow("no such table") << noTable << false << "業務檔路徑錯誤!" << false;
    QTest::newRow("a column missing") << noColumn << false << "業務檔格式錯誤!" << false;
    QTest::newRow("the database cannot be opened, a file there") << QStringList{} << true << "資料庫路徑錯誤!" << true;
    QTest::newRow("no such table, a file there") << noTable << false << "業務檔路徑錯誤!" << true;
    QTest::newRow("a column missing, a file there") << noColumn << false << "業務檔格式錯誤!" << true;
  }
  // A failed read makes no file and leaves a file that was there as it was.
  void failuresSayWhatWentWrong() {
    QFETCH(QStringList, setup);
    QFETCH(bool, badDatabase);
    QFETCH(QString, message);
    QFETCH(bool, existing);
    // A row goes in before the setup statements, since two of the setups drop the table it belongs
    // to.
    t.db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('A01', '甲')");
    for (const QString& sql : setup) t.db->execute(sql);
    // Points the program's global connection string at a file this test does not create. The
    // statements above go through the fixture's own connection and are already done.
    if (badDatabase) g連線字串 = qn::db::connectionStringForFile(t.path("none.mdb"), "x");
    const QString file = t.path("司機.TXT");
    // Differs from the A01 row in the table, so an old file that was overwritten could not pass
    // for an untouched one.
    const QByteArray before("B02,\xA4\x41,,,,,,,,\r\n");
    if (existing) QVERIFY(qn::test::writeFile(file, before));
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    run(w, 2, file);
    // With a file already there, the replace question comes first and is skipped; the failure must
    // be the one message left.
    QCOMPARE(t.ui->texts().mid(existing ? 1 : 0), QStringList({message}));
    QCOMPARE(t.ui->lastTitle(), QString("匯出資料錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(QFile::exists(file), existing);
    if (existing) QCOMPARE(readFile(file), before);
    // Hidden files are listed too, so a half-written helper file carrying this name would be
    // found.
    QCOMPARE(QDir(t.files->path()).entryList(QDir::Files | QDir::Hidden).filter("司機"),
             existing ? QStringList({"司機.TXT"}) : QStringList());
  }

  // A disk that fills up on the way: the clerk is told, and an older file
  // of that name stays whole, nothing left beside it.
  void aFullDiskLeavesAnOlderFileWhole() {
    const QString file = t.path("客戶.TXT");
    // The old content is itself under the limit set below, so the fixture can write it and only
    // the new export runs into the limit.
    const QByteArray before(500, 'x');
    QVERIFY(qn::test::writeFile(file, before));
    t.db->execute("DELETE FROM [客戶資料]");
    // The codes run C000 to C099. Code and name alone take 4 + 18 bytes in Big5, so 100 rows pass
    // 2200 bytes before commas and line ends, beyond the limit of 2000.
    for (int i = 0; i < 100; ++i)
      t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶全銜]) VALUES (?, '甲印刷股份有限公司')",
                    {QString("C%1").arg(i, 3, 10, QChar('0'))});
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    t.ui->answer(qn::ui::Answer::Yes);
    {
      // The limit lasts only for this block, so the checks after it run without it.
      qn::test::DiskLimit full(2000);
      run(w, 0, file);
    }
    // One message is the replace question, the other the failure; no finishing message may appear.
    QCOMPARE(t.ui->messages().size(), 2);
    // Only the start is compared here, as the system's reason follows it. The exact reasons are
    // checked in aFailedExportSaysWhatFailed.
    QVERIFY2(t.ui->lastText().startsWith("寫入檔案 " + file + " 失敗"), qPrintable(t.ui->lastText()));
    QCOMPARE(t.ui->lastTitle(), QString("匯出資料錯誤"));
    QCOMPARE(readFile(file), before);
    QCOMPARE(QDir(t.files->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"客戶.TXT"}));
  }

  void aFileThatCannotBeMadeShowsWhy() {
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    run(w, 0, t.path("no/such/folder/客戶.TXT"));
    // Nothing exists at that path, so no replace question comes before the error.
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("匯出資料錯誤"));
    QVERIFY(t.ui->lastText().contains("no/such/folder"));
  }

  // A file that cannot be written says in the clerk's words what failed,
  // from the system's own reason, and nothing is left beside it.
  void aFailedExportSaysWhatFailed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words");  // %1 the file
    QTest::newRow("past the disk's limit") << "limit" << "寫入檔案 %1 失敗: 檔案超過這個帳號可寫入的檔案大小上限";
    QTest::newRow("the folder is gone") << "gone" << "無法建立檔案 %1: 資料夾不存在";
    QTest::newRow("a folder the clerk may not write") << "denied" << "無法建立檔案 %1: 沒有寫入這個檔案或資料夾的權限";
  }
  void aFailedExportSaysWhatFailed() {
    QFETCH(QString, kind);
    QFETCH(QString, words);
    t.db->execute("DELETE FROM [客戶資料]");
    for (int i = 0; i < 100; ++i)
      t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶全銜]) VALUES (?, '甲印刷股份有限公司')",
                    {QString("C%1").arg(i, 3, 10, QChar('0'))});
    const QString folder = t.path(kind == "gone" ? "已移除" : "匯出");
    // Made for every kind, including "gone", where it is removed only after the window is open, as
    // if it vanished while the clerk was working.
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath("客戶.TXT");
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    if (kind == "limit") {
      qn::test::DiskLimit full(2000);
      run(w, 0, file);
    } else if (kind == "gone") {
      QVERIFY(QDir(folder).removeRecursively());
      run(w, 0, file);
    } else {
      // The clerk may read the database and enter the folders, and write none of them.
      for (const QString& open : {t.files->path(), t.db->folder()})
        QVERIFY(QFile::setPermissions(open, QFile::permissions(open) | QFileDevice::ReadOther | QFileDevice::ExeOther));
      // Reading stays possible for the other account, so the export gets as far as making its file
      // and fails there, not earlier with a database error.
      QVERIFY(QFile::setPermissions(t.db->path(), QFile::permissions(t.db->path()) | QFileDevice::ReadOther));
      // Write permission is taken from everyone, the owner included, while reading and entering
      // stay allowed.
      QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
      {
        // The export runs as another account inside this block only, because permission bits do
        // not hold back an administrator account on Unix. The permissions above must be set before
        // the switch.
        qn::test::OrdinaryUser clerk;
        run(w, 0, file);
      }
      // The owner gets write permission back so that the files under this folder can be cleared
      // away at cleanup.
      QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner));
    }
    QCOMPARE(t.ui->lastTitle(), QString("匯出資料錯誤"));
    // Compared whole, with the full path put in for %1, so the reason in the clerk's language is
    // checked too.
    QCOMPARE(t.ui->lastText(), words.arg(file));
    QVERIFY(!QFile::exists(file));
    // Skipped for "gone", which has no folder left to list.
    if (kind != "gone") QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  void charactersBig5LacksAreCountedAndTheirRowsNamed() {
    t.db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('A01', '甲')");
    // Two Hangul characters and one emoji, in two different columns of the same row. The emoji
    // takes two UTF-16 units in a QString but must count as one character.
    t.db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱], [備註]) VALUES ('B02', '한국', 'x😀')");
    frm資料匯出 w;
    QVERIFY(qn::test::showActive(w));
    const QString file = t.path("司機.TXT");
    run(w, 2, file);
    QCOMPARE(readFile(file), QByteArray("A01,\xA5\xD2,,,,,,,,\r\nB02,??,,,,,,,,x?\r\n"));
    // The count is per character, 2 + 1 = 3, while the row is named once, by its position in the
    // export and its code.
    QCOMPARE(t.ui->lastText(), QString("資料匯出至檔案完畢!\n\n有 3 個字無法以 Big5 寫出, 已寫成「?」:\n第 2 筆 (B02)"));
  }

  void maintenanceWindowOpensExportAndImport() {
    // The registry is shared by the whole program, so it is emptied first to give a known start.
    qn::core::unregisterAll();
    {
      qn::admin::frm系統維護作業 before;
      // This window is built and destroyed before anything is registered; the one built after
      // registration is expected to have its buttons enabled.
      QVERIFY(!before.scmd資料匯出->isEnabled());  // a program without these windows
    }
    qn::transfer::registerWindows();
    qn::admin::frm系統維護作業 w;
    QVERIFY(qn::test::showActive(w));
    QVERIFY(w.scmd資料匯入->isEnabled());
    QVERIFY(w.scmd資料匯出->isEnabled());
    QVERIFY(w.scmd資料轉檔->isEnabled());
    QString seen;
    {
      // The catcher must exist before the click: the export window is modal and the click does not
      // return until it closes. The handler reads the title and then presses the leave button,
      // which ends the wait.
      qn::test::ModalCatcher<frm資料匯出> c([&](frm資料匯出& d) {
        seen = d.windowTitle();
        QTest::mouseClick(d.scmd離開, Qt::LeftButton);
      });
      QTest::mouseClick(w.scmd資料匯出, Qt::LeftButton);
      QCOMPARE(c.shown, 1);
    }
    QCOMPARE(seen, QString("資料匯出"));
    {
      // The same for the import. The inner block ends the first catcher before this one starts, so
      // each counts its own window alone.
      qn::test::ModalCatcher<qn::transfer::frm資料匯入> c([&](qn::transfer::frm資料匯入& d) {
        seen = d.windowTitle();
        QTest::mouseClick(d.scmd離開, Qt::LeftButton);
      });
      QTest::mouseClick(w.scmd資料匯入, Qt::LeftButton);
      QCOMPARE(c.shown, 1);
    }
    QCOMPARE(seen, QString("資料匯入"));
    // Closing either child window must bring the clerk back to the maintenance window, not close
    // it as well.
    QVERIFY(w.isVisible());
    // Leaves no windows registered for tests that run later in the same program.
    qn::core::unregisterAll();
  }
};

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestExport)
#include "test_export.moc"
