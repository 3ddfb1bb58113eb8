/*
 * Lets the user choose one of three tables and writes its rows to a Big5 text file. The checked
 * radio button is an index into 匯出表格清單, whose entry supplies the caption, suggested file name,
 * table and columns. 匯出資料 settles the path first, then reads the rows, builds the whole content in
 * memory with 匯出行 and hands it over in one write. A failure is kept until the hourglass is gone
 * and shown then.
 */
#include "transfer/exportwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/wholefile.h"
#include "platform/ui/dialogs.h"
#include "transfer/exportformat.h"
#include "transfer/tables.h"
#include "transfer/transferstore.h"

namespace qn::transfer {

namespace {
// Rows named in the closing message at most.
constexpr int k列出筆數 = 20;
}  // namespace

frm資料匯出::frm資料匯出(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm資料匯出"));
  setWindowTitle(QStringLiteral("資料匯出"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(qn::core::twips(360), qn::core::twips(240), qn::core::twips(360), qn::core::twips(240));
  Frame1 = new QGroupBox(QStringLiteral("選擇一項欲匯出的資料"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* 框 = new QVBoxLayout(Frame1);
  for (int i = 0; i < 3; ++i) {
    // Button i stands for entry i of the list, and 選項 returns the same index, so the list needs at
    // least three entries and one order throughout.
    opt匯出資料[i] = new QRadioButton(匯出表格清單()[i].選項, Frame1);
    opt匯出資料[i]->setObjectName(QStringLiteral("opt匯出資料_%1").arg(i));
    框->addWidget(opt匯出資料[i]);
  }
  opt匯出資料[0]->setChecked(true);
  outer->addWidget(Frame1);
  auto* 按鈕列 = new QHBoxLayout;
  scmd確定 = new QPushButton(QStringLiteral("開始匯出"), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
  scmd離開->setObjectName(QStringLiteral("scmd離開"));
  for (QPushButton* b : {scmd確定, scmd離開}) {
    b->setAutoDefault(false);
    按鈕列->addWidget(b);
  }
  outer->addLayout(按鈕列);
  connect(scmd確定, &QPushButton::clicked, this, [this] {
    // Both buttons stay disabled until 匯出資料 returns, so a second click cannot start another export
    // meanwhile.
    scmd確定->setEnabled(false);
    scmd離開->setEnabled(false);
    ui::repaint();
    匯出資料();
    scmd確定->setEnabled(true);
    scmd離開->setEnabled(true);
  });
  connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
  resize(qn::core::twips(4710), qn::core::twips(4200));
  表單置中(this);
  清除畫面資料(this);
}

int frm資料匯出::選項() const {
  for (int i = 0; i < 3; ++i)
    if (opt匯出資料[i]->isChecked()) return i;
  return 0;
}

QString frm資料匯出::選擇匯出檔案() {
  const 匯出表格& 表 = 匯出表格清單()[選項()];
  // The dialog's own replace question is turned off because 匯出資料 asks it, and the user would
  // otherwise answer twice.
  return ui::saveFile(表.對話框標題, 表.建議檔名, 檔案篩選(QStringLiteral("Export Files 匯出檔案(*.txt)|*.txt")),
                      /*askReplace=*/false);
}

void frm資料匯出::匯出資料() {
  const QString 檔案 = 選擇匯出檔案();
  if (檔案.isEmpty()) return;
  // A file of that name is replaced only when the user says so.
  if (QFileInfo::exists(檔案) &&
      !ui::ask(QStringLiteral("檔案「%1」已經存在, 要以這次匯出的資料取代它嗎?").arg(QDir::toNativeSeparators(檔案)),
               QStringLiteral("訊息")))
    return;
  const 匯出表格& 表 = 匯出表格清單()[選項()];
  ui::Failure 錯誤;
  bool 完成 = false;
  int 缺字 = 0;
  QStringList 缺字列;
  {
    // The block ends the hourglass before any message box opens, which is why the failure and the
    // counts are declared outside it.
    ui::Hourglass 沙漏;
    ui::repaint();
    try {
      匯出來源 來源(g連線字串);
      const db::RecordArray r = 來源.讀取(表.表格, 表.欄位);
      // Written beside the chosen file and put in its place only once whole:
      // a failure on the way leaves a file that was there as it was.
      QByteArray 內容;
      for (int i = 0; i < r.rowCount(); ++i) {
        // Starts at 0 for each row so that the row can be named. If row 3 has two characters Big5
        // cannot hold, 缺字 grows by 2 and the list gains one entry, with the row's first column in
        // brackets.
        int 本列 = 0;
        內容 += 匯出行(r.row(i), &本列);
        if (本列 > 0) {
          缺字 += 本列;
          缺字列 << QStringLiteral("第 %1 筆 (%2)").arg(i + 1).arg(r(0, i));
        }
      }
      // writeWhole reports failure by its return value; throwing it as 轉檔失敗 sends it down the same
      // path as a read error, and 完成 stays false.
      if (const auto 失敗 = qn::files::writeWhole(檔案, 內容))
        throw 轉檔失敗(失敗類別::Other, qn::files::failureText(檔案, *失敗));
      完成 = true;
    } catch (const 轉檔失敗& e) {
      錯誤 = 失敗說明(e, QStringLiteral("業務檔路徑錯誤!"), QStringLiteral("業務檔格式錯誤!"));
    } catch (const std::exception& e) {
      錯誤 = ui::failureOf(e);
    }
  }
  if (!完成) {
    ui::show(錯誤, QStringLiteral("匯出資料錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
    return;
  }
  QString 訊息 = QStringLiteral("資料匯出至檔案完畢!");
  if (缺字 > 0) {
    // With 25 affected rows, 20 are listed and "…" follows; with exactly 20 there is no "…". The
    // character count in the message still covers all rows.
    QStringList 列出 = 缺字列.mid(0, k列出筆數);
    if (缺字列.size() > k列出筆數) 列出 << QStringLiteral("…");
    訊息 += QStringLiteral("\n\n有 %1 個字無法以 Big5 寫出, 已寫成「?」:\n").arg(缺字) + 列出.join(QStringLiteral("\n"));
  }
  ui::done(訊息, QStringLiteral("訊息"));
}

}  // namespace qn::transfer
