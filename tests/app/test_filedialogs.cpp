// The file dialogs the program's windows open, as the clerk gets them: each
// window's button asks the ui service for a file; the dialog that request
// makes is shown (not run) over the window, on a folder of a few files, and
// nothing of its own may be in English, the list's sizes, kinds and dates
// included. Only the filter captions are the windows' own.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "admin/maintwindow.h"
#include "core/globals.h"
#include "transfer/conversionwindow.h"
#include "tests/support/filedialog.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;

class TestFileDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;

 private slots:
  void initTestCase() {
    test::startAsProgram();
    db_ = std::make_unique<test::TempDatabase>();
    core::resetGlobals();
    g連線字串 = db_->connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
  }

  void openedDialogsShowNoEnglish_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("filter");
    QTest::addRow("資料轉檔 ...") << "frm資料轉檔" << "Microsoft Access 資料庫(*.mdb)";
    QTest::addRow("系統維護 備份 ...") << "frm系統維護作業" << "Microsoft Access 資料庫 (*.mdb)";
  }
  void openedDialogsShowNoEnglish() {
    QFETCH(QString, window);
    QFETCH(QString, filter);
    QTemporaryDir folder;
    test::fillSampleFolder(folder.path());
    std::unique_ptr<QWidget> w;
    QPushButton* button = nullptr;
    if (window == "frm資料轉檔") {
      auto* conversion = new transfer::frm資料轉檔;
      w.reset(conversion);
      button = conversion->cmd開啟舊資料庫檔案;
    } else {
      auto* maintenance = new admin::frm系統維護作業;
      w.reset(maintenance);
      maintenance->txt資料備份目錄名稱->setText(folder.filePath("備份.mdb"));
      button = maintenance->cmd瀏覽;
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    test::ScriptedResponder ui;
    QStringList english;
    QStringList filters;
    ui.onFile = [&](const ui::FileRequest& r) {
      const std::unique_ptr<QFileDialog> dialog = ui::fileDialog(r, w.get());
      filters = dialog->nameFilters();
      english = test::englishOfFileDialog(*dialog, folder.path());
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ui.fileRequests(), 1);
    // The window's own filter caption, as it gives it.
    QCOMPARE(filters.size(), 1);
    QVERIFY2(filters[0].startsWith(filter), qPrintable(filters[0]));
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
  }
};

QTEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"
