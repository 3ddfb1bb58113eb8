/*
 * Keeps the item catalogue on screen and on paper: a general record window is set up from a table
 * of fields and a settings block, and the overrides add a list of codes held in memory. Reading
 * the codes replaces the list and puts the position on the last one; moving changes the position
 * and the current code; showing an item brings the position back in line with the code shown. The
 * status bar is drawn from the list, the position and the mode, so the overrides redraw it after
 * the base class has done its part. The printed list is a report of its own, built from a fixed
 * layout.
 */
#include "quotations/itemwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/transaction.h"
#include "platform/grid/listgrid.h"
#include "common/rosterreport.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "picklists/picklists.h"
#include "quotations/quotationstore.h"
#include "schema/references.h"
#include "platform/report/layouts.h"

namespace qn::quotations {

using qn::common::k失敗;
using qn::common::k完成;
using qn::common::k無資料;
using qn::common::存值;
using qn::common::控制項;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::模式;

namespace {

// Shared by the input rule, the key settings, the query panel and the print range boxes. The first
// proposal "0001" is written out with the same four digits, so the two change together.
constexpr int k代號長度 = 4;

QList<欄位> 項目欄位() {
  return {
      {.欄名 = "代號", .名稱 = "txt代號", .標題 = "代　　號:", .列 = 0, .左 = 1560, .寬 = 800,
       .規則 = 代號規則(k代號長度), .必填 = true, .查詢 = {1, 1200}, .綁定 = 綁定成員(&frm報價基本資料::txt代號)},
      {.欄名 = "報價內容", .名稱 = "txt報價內容", .標題 = "報價內容:", .列 = 1, .左 = 1560, .寬 = 4200,
       .規則 = 文字規則(30), .查詢 = {2, 3900}, .綁定 = 綁定成員(&frm報價基本資料::txt報價內容)},
      // A price takes digits and one point; what is not a number is refused at the save.
      {.欄名 = "單價", .名稱 = "txt單價", .標題 = "單　　價:", .列 = 2, .左 = 1560, .寬 = 1200, .規則 = 金額規則(8),
       .值 = 存值::數值, .靠右 = true, .查詢 = {3, 1400}, .綁定 = 綁定成員(&frm報價基本資料::txt單價)},
      {.欄名 = "單位", .名稱 = "cbo單位", .標題 = "單　　位:", .列 = 3, .左 = 1560, .寬 = 1200,
       .種類 = 控制項::下拉, .查詢 = {4, 900}, .綁定 = 綁定成員(&frm報價基本資料::cbo單位)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 4, .左 = 1560, .寬 = 5400, .規則 = 文字規則(40),
       .查詢 = {5, 2500}, .綁定 = 綁定成員(&frm報價基本資料::txt備註)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("報價基本資料");
  s.queryStartsAfresh = true;
  s.table = QStringLiteral("報價資料");
  s.keyColumn = QStringLiteral("代號");
  s.keyLabel = QStringLiteral("代號");
  s.highestKeyTitle = QStringLiteral("取得所有報價代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得代號流水號錯誤");
  s.proposalWhenEmpty = QStringLiteral("0001");
  s.keyLength = k代號長度;
  s.fields = 項目欄位();
  s.blankMessage = QStringLiteral("「代號」欄位不可為空白!");
  s.references = &qn::schema::主檔(QStringLiteral("報價資料"));
  s.atFirstMessage = QStringLiteral("已至第一筆!");
  s.atFirstTitle = QStringLiteral("第一筆");
  s.atLastMessage = QStringLiteral("已至最末筆!");
  s.atLastTitle = QStringLiteral("最末筆");
  return s;
}

void 設定框線(QLabel* l, bool 凸起) {
  l->setFrameStyle(QFrame::Panel | (凸起 ? QFrame::Raised : QFrame::Sunken));
}

qn::common::名冊版面 名冊版面() {
  qn::common::名冊版面 v;
  v.報表標題 = QStringLiteral("報價名冊資料表");
  v.表格 = QStringLiteral("報價資料");
  v.代號欄 = QStringLiteral("代號");
  v.列印寬度 = 11205;
  v.左邊界 = 300;
  v.上邊界 = 400;
  v.右邊界 = 200;
  v.下邊界 = 1000;
  v.字級 = 12;
  v.頁首高 = 2280;
  v.公司名稱 = {270, 0, 10710, 540};
  v.標題 = {4140, 540, 3060, 540};
  v.印表日期標籤 = {270, 1425, 1260, 270};
  v.印表日期 = {1530, 1425, 1080, 270};
  v.頁次標籤 = {9075, 1425, 1260, 270};
  v.頁次 = {10335, 1425, 720, 270};
  v.標籤置中 = true;
  v.點線頂 = 1815;
  v.線左 = 270;
  v.線右 = 11040;
  v.首欄標題頂 = 1905;
  v.欄標題頂 = 1905;
  v.底線頂 = 2270;
  // Columns stand 90 apart: 代號 ends at 270 + 1350 = 1620 and 報價內容 starts at 1710. A wider column
  // therefore means moving the ones to its right, and the last ends at 8370 + 2610 = 10980, inside
  // 線右.
  v.欄 = {
      {.標題 = "代　　號", .左 = 270, .寬 = 1350, .欄位 = "代號"},
      {.標題 = "報　　價　　內　　容", .左 = 1710, .寬 = 3690, .欄位 = "報價內容"},
      {.標題 = "單　　　價", .左 = 5490, .寬 = 1620, .欄位 = "單價"},
      {.標題 = "單　位", .左 = 7200, .寬 = 1080, .欄位 = "單位"},
      {.標題 = "備　　　　　　註", .左 = 8370, .寬 = 2610, .欄位 = "備註"},
  };
  v.明細高 = 465;
  v.明細線頂 = 450;
  v.合計高 = 525;
  v.合計標籤 = {270, 60, 1260, 270};
  v.筆數 = {1530, 60, 630, 270};
  v.件 = {2160, 60, 360, 270};
  v.合計線 = {270, 450, 11040, 450};
  return v;
}

}  // namespace

rpt報價名冊資料表::rpt報價名冊資料表() : qn::common::名冊報表(名冊版面()) {
  // The values stand a little apart from their headings; the price to the right.
  值位置(QStringLiteral("txt代號"), 360, 1260);
  // The value keeps the right edge of its heading: 5505 + 1605 = 7110, as 5490 + 1620 in the
  // layout. 代號 and 單位 are narrowed on the left in the same way, so a change to 左 or 寬 in 名冊版面 has
  // to be carried over here.
  值位置(QStringLiteral("txt單價"), 5505, 1605);
  control("txt單價").right();
  值位置(QStringLiteral("txt單位"), 7290, 990);
}

frm報價基本資料::frm報價基本資料(QWidget* parent) : RecordWindow(記錄設定(), parent) {
  setObjectName(QStringLiteral("frm報價基本資料"));
  // Connects the member pointers named in 項目欄位 to the boxes made from it; it must come before the
  // first use of cbo單位 below.
  fields()->綁定(this);
  // Editable, so that a unit outside the pick list can be typed and shown. NoInsert keeps typed
  // text out of the list, and without a completer Qt does not finish the typing with a listed
  // unit.
  cbo單位->setEditable(true);
  cbo單位->setInsertPolicy(QComboBox::NoInsert);
  cbo單位->setCompleter(nullptr);
  設定欄位行為(cbo單位);

  設定查詢(報價資料查詢規格(k代號長度));

  列印設定 = new qn::common::RecordPrintPanel(
      {.table = QStringLiteral("報價資料"),
       .keyColumn = QStringLiteral("代號"),
       .reports = {{QStringLiteral("報價名冊資料表"), [] { return std::make_unique<rpt報價名冊資料表>(); }}}});
  for (QLineEdit* box : 列印設定->txt列印範圍) box->setMaxLength(k代號長度);
  設定列印面板(列印設定);

  // The counters come back with the record panel.
  for (QPushButton* back : {ssc回前畫面_列印, pic查詢明細表->scmd回前畫面_查詢})
    connect(back, &QPushButton::clicked, this, [this] { 顯示目前筆數(); });

  resize(qn::core::twips(12200), qn::core::twips(5400));
}

// ---- The list of codes ----------------------------------------------------------------------

int frm報價基本資料::取得所有代號() {
  // The base class goes first, and its failure leaves 代號_ and 位置_ as they were. Any other result
  // of it is dropped: the answer depends on whether the list read here is empty. An empty list
  // gives position -1 and sets no current code.
  const int r = RecordWindow::取得所有代號();
  if (r == k失敗) return r;
  const bool read = qn::common::執行讀取(settings().highestKeyTitle, [this](db::Connection& c) {
    代號_ = 讀取報價資料代號(c);
    位置_ = int(代號_.size()) - 1;
    if (!代號_.isEmpty()) 設定目前代號(代號_.last());
  });
  if (!read) return k失敗;
  return 代號_.isEmpty() ? k無資料 : k完成;
}

int frm報價基本資料::移動資料(const QString& 方向) {
  // With no codes there is no end to run past, so this counts as done and not as k無資料.
  if (代號_.isEmpty()) return k完成;
  int next = 位置_;
  if (方向 == QStringLiteral("第一筆")) next = 0;
  else if (方向 == QStringLiteral("最末筆")) next = int(代號_.size()) - 1;
  else if (方向 == QStringLiteral("上一筆")) next = 位置_ - 1;
  else if (方向 == QStringLiteral("下一筆")) next = 位置_ + 1;
  // With three codes and 位置_ 2, 下一筆 gives next = 3: the position stays 2, the current code is not
  // set again, and k無資料 tells the caller that the end was reached. A word other than the four
  // leaves next at the present position.
  if (next < 0 || next >= 代號_.size()) {
    // Past an end: the list stays at that end.
    位置_ = next < 0 ? 0 : int(代號_.size()) - 1;
    顯示目前筆數();
    return k無資料;
  }
  位置_ = next;
  設定目前代號(代號_[位置_]);
  return k完成;
}

bool frm報價基本資料::讀取資料(qn::db::Connection& c, const QString& key) {
  // The units afresh, then the item (a unit outside them is shown as it is).
  取得所有單位資料();
  return RecordWindow::讀取資料(c, key);
}

int frm報價基本資料::顯示資料(const QString& key) {
  const int r = RecordWindow::顯示資料(key);
  if (r == k完成) {
    // The codes in the list are trimmed, so the key must be too or it would not be found. A code
    // missing from the list leaves the position unchanged.
    const int at = int(代號_.indexOf(key.trimmed()));
    if (at >= 0) 位置_ = at;
    顯示目前筆數();
  }
  return r;
}

void frm報價基本資料::顯示目前筆數() {
  // In the other modes the status bar is left alone. The position counts from 0 and is shown from
  // 1, so 位置_ 0 reads "1"; -1 shows an empty box.
  if (目前模式() != 模式::新增 && 目前模式() != 模式::修改) return;
  狀態列[0]->setText(QStringLiteral("目前筆數"));
  狀態列[1]->setText(目前模式() == 模式::新增 ? QStringLiteral("新增中...")
                                               : (位置_ >= 0 ? QString::number(位置_ + 1) : QString()));
  狀態列[2]->setText(QStringLiteral("總筆數"));
  狀態列[3]->setText(QString::number(代號_.size()));
  設定框線(狀態列[0], true);
  設定框線(狀態列[1], false);
  設定框線(狀態列[2], true);
  設定框線(狀態列[3], false);
}

// ---- Modes ----------------------------------------------------------------------------------

void frm報價基本資料::新增資料() {
  RecordWindow::新增資料();
  顯示目前筆數();
}

void frm報價基本資料::填入預設值() {
  RecordWindow::填入預設值();
  // The unit box is refilled, opened for input and given the window colour here, after the base
  // class has filled in its own defaults.
  取得所有單位資料();
  開放欄位(cbo單位);
  設定底色(cbo單位, k視窗底色);
}

void frm報價基本資料::修改資料() {
  RecordWindow::修改資料();
  顯示目前筆數();
}

void frm報價基本資料::查詢資料() {
  RecordWindow::查詢資料();
  pic查詢明細表->MSHFlexGrid1->setFocus();
}

void frm報價基本資料::設定列印畫面() {
  RecordWindow::設定列印畫面();
  // The list is in ascending order, so its last entry, the highest code, is the proposed upper end
  // of the range.
  列印設定->txt列印範圍[1]->setText(代號_.isEmpty() ? QString() : 代號_.last());
}

// Read afresh at every new item and every item shown, the box keeping what
// it shows.
void frm報價基本資料::取得所有單位資料() {
  // Runs as a read of its own with its own error title, even when called from 讀取資料, which already
  // holds a connection. The result is not looked at, so a failure here does not by itself keep the
  // item from being read.
  qn::common::執行讀取(QStringLiteral("取得所有單位資料錯誤"), [this](db::Connection& c) {
    qn::core::重填清單(cbo單位, qn::picklists::讀取片語內容(c, QStringLiteral("D-單位")));
  });
}

bool frm報價基本資料::檢核資料() {
  if (!RecordWindow::檢核資料()) return false;
  // A price that is no number is refused, never stored as another number.
  if (!是數字文字(txt單價->text())) {
    ui::show(QStringLiteral("「單價」數字輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt單價->setFocus();
    選取全部文字(txt單價);
    return false;
  }
  return true;
}


QN_REGISTER_LAYOUT(rpt報價名冊資料表);
}  // namespace qn::quotations
