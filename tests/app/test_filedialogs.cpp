// The file dialogs the program's windows open, as the clerk gets them: each
// window's button asks the ui service for a file; the dialog that request
// makes is shown (not run) over the window, on a folder of a few files, and
// nothing of its own may be in English, the list's sizes, kinds and dates
// included. Only the filter captions are the windows' own. The list's sizes
// and dates show whole.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "admin/maintwindow.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"
#include "transfer/conversionwindow.h"
#include "tests/support/filedialog.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;

namespace {
// Pixels of air a cell's text keeps from either edge beyond the style's margin.
constexpr int kAir = 3;
}  // namespace

class TestFileDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  QTemporaryDir config_;

 private slots:
  void initTestCase() {
    // A dialog keeps its list's column widths for the next one in the
    // toolkit's settings: here in a folder of the test's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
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

  // The list of a file dialog, as it opens, shows each file's size and date
  // whole: its 大小 and 修改日期 columns are wide enough for the texts as
  // the screen draws them in the list's font (their advance, or their ink
  // where it reaches further, rounded up), with the style's margin and a few
  // pixels of air at either edge, so that a screen that draws them a pixel
  // wider does not cut them; and they lie whole inside the list. The longest
  // sizes and the two-digit months are among them.
  void sizesAndDatesShowWhole_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("narrowed");
    QTest::addRow("open") << int(ui::FileRequest::Open) << false;
    QTest::addRow("save") << int(ui::FileRequest::Save) << false;
    QTest::addRow("open, after a dialog left with narrow columns") << int(ui::FileRequest::Open) << true;
  }
  void sizesAndDatesShowWhole() {
    QFETCH(int, kind);
    QFETCH(bool, narrowed);
    QTemporaryDir folder;
    test::fillSampleFolder(folder.path());
    for (const auto& [name, size] : {std::pair{"一千位元組.mdb", qint64(1023)}, {"大檔.mdb", qint64(1024) * 1024 * 1024 - 1}}) {
      QFile f(folder.filePath(QString::fromUtf8(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(size));  // the large one holds no blocks
    }
    const QDateTime late(QDate(2026, 12, 28), QTime(23, 58));
    for (const QFileInfo& e : QDir(folder.path()).entryInfoList(QDir::Files)) {
      QFile f(e.filePath());
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(late, QFileDevice::FileModificationTime));
    }
    ui::FileRequest request;
    request.kind = ui::FileRequest::Kind(kind);
    request.title = QStringLiteral("選擇檔案");
    request.filter = QStringLiteral("所有檔案 (*)");
    if (narrowed) {
      // The clerk drags the two columns narrow; the dialog keeps them so.
      const std::unique_ptr<QFileDialog> before = ui::fileDialog(request);
      QTreeView* shown = test::showListing(*before, folder.path());
      QVERIFY(shown);
      shown->header()->resizeSection(1, 30);
      shown->header()->resizeSection(3, 30);
      before->hide();
    }
    const std::unique_ptr<QFileDialog> dialog = ui::fileDialog(request);
    QTreeView* list = test::showListing(*dialog, folder.path());
    QVERIFY(list);
    const QAbstractItemModel* files = list->model();
    const QHeaderView* header = list->header();
    const QFontMetricsF metrics(list->font(), list);
    const int beside = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1 + kAir);
    const QModelIndex root = list->rootIndex();
    QStringList cut;
    for (const char* heading : {"大小", "修改日期"}) {
      int column = -1;
      for (int c = 0; c < files->columnCount(root); ++c)
        if (files->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) column = c;
      QVERIFY2(column >= 0, heading);
      const int width = header->sectionSize(column);
      const int left = header->sectionViewportPosition(column);
      if (left < 0 || left + width > list->viewport()->width())
        cut << QStringLiteral("%1: the column runs from %2 to %3, the list is %4 wide")
                   .arg(QString::fromUtf8(heading)).arg(left).arg(left + width).arg(list->viewport()->width());
      if (header->sectionSizeHint(column) > width)
        cut << QStringLiteral("%1: the heading needs %2, has %3").arg(QString::fromUtf8(heading)).arg(header->sectionSizeHint(column)).arg(width);
      for (int r = 0; r < files->rowCount(root); ++r) {
        const QString text = files->index(r, column, root).data().toString();
        const int needed =
            int(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right()))) + beside;
        if (needed > width) cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(QString::fromUtf8(heading), text).arg(needed).arg(width);
      }
    }
    dialog->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
  }
};

QTEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"
