#include "common/linegrid.h"

#include <QPushButton>

#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "platform/base/units.h"
#include "platform/report/format.h"
#include "platform/ui/dialogs.h"

using qn::grid::SheetGrid;

namespace qn::common {

QString 整理單價(const QString& 文字) {
  return qn::db::numberText(qn::db::val(qn::report::formatValue(文字, QStringLiteral("0.000"))));
}

QString 整理整數(const QString& 文字) { return qn::report::formatValue(文字, QStringLiteral("0")); }

QString 整理數量(const QString& 文字) {
  return qn::db::numberText(qn::db::val(qn::report::formatValue(文字, QStringLiteral("0.00"))));
}

QString 整理兩位小數(const QString& 文字) { return qn::report::formatValue(文字, QStringLiteral("0.00")); }

QString 整理序號(const QString& 文字) {
  // Read as a number first, so a text with a second point ("1.25.3") is
  // rounded like the number it begins with.
  const QString 數字 = qn::db::numberText(qn::db::val(文字.trimmed()));
  return qn::db::numberText(qn::db::val(qn::report::formatValue(數字, QStringLiteral("0.0"))));
}

明細表格::明細表格(SheetGrid& grid, QPushButton& button, QList<明細欄位> 欄位, int 總欄數)
    : fml(grid), cmd刪除(button), 明細陣列(1, 1), 欄位_(std::move(欄位)) {
  fml.setObjectName(QStringLiteral("fml明細"));
  fml.setMaxCol(總欄數);
  fml.QWidget::setFont(qn::fonts::font(QStringLiteral("新細明體"), 12));
  fml.setRowHeadingsVisible(true);
  for (int c = 1; c <= 總欄數; ++c) {
    if (c > 欄位_.size()) {
      fml.setColumnHidden(c, true);
      continue;
    }
    const 明細欄位& f = 欄位_[c - 1];
    fml.setColumnHeading(c, f.標題);
    if (f.隱藏) fml.setColumnHidden(c, true);
    fml.setColumnWidthChars(c, f.寬度);
    fml.setColumnByteLimit(c, f.位元組);
    switch (f.方式) {
      case 輸入方式::文字: fml.setColumnAlignment(c, Qt::AlignLeft); break;
      case 輸入方式::面數: fml.setColumnAlignment(c, Qt::AlignHCenter); break;
      case 輸入方式::三位小數:
        fml.setColumnAlignment(c, Qt::AlignRight);
        fml.setColumnDecimals(c, 3);
        break;
      case 輸入方式::整數:
        fml.setColumnAlignment(c, Qt::AlignRight);
        fml.setColumnDecimals(c, 0);
        break;
      case 輸入方式::二位小數:
        fml.setColumnAlignment(c, Qt::AlignRight);
        fml.setColumnDecimals(c, f.顯示小數 >= 0 ? f.顯示小數 : 2);
        break;
      case 輸入方式::序號: fml.setColumnAlignment(c, Qt::AlignHCenter); break;
      case 輸入方式::唯讀: fml.setColumnAlignment(c, Qt::AlignLeft); break;
    }
  }
  // A read-only column is never edited by hand: no edit starts there.
  fml.onEditStarted = [this](SheetGrid::EditStart& e) {
    if (const 明細欄位* f = 目前欄位(); f && f->方式 == 輸入方式::唯讀) e.cancel = true;
  };
  fml.onSelectionChanged = [this] { 儲存格選取(); };
  // Entering the grid makes its current cell (row 1 of a new list) the one
  // worked in: its drop-down shows as it does for a cell moved to.
  fml.onEntered = [this] { 儲存格選取(); };
  fml.onListPicked = [this](std::uint32_t id) { 清單選取(id); };
  fml.onClick = [this](int r, int c) { 按下儲存格(r, c); };
  fml.onEditEnded = [this](SheetGrid::EditEnd& e) { 結束編輯(e); };
  fml.onKeyPress = [this](int& ch) { 按下按鍵(ch); };
  // A pasted or dropped piece, or what an input method commits, passes the
  // row's rule and the keys' rule whole or not at all, and is not refused
  // without a word, as a key is not.
  fml.onPieceInserted = [this](QString& piece) {
    if (!可輸入此列()) return false;
    const 明細欄位* f = 目前欄位();
    piece = 過濾插入文字(piece, [f](int 字元) { return 按鍵規則(f, 字元); });
    if (piece.isEmpty()) 提示儲存格拒收(fml, 按鍵模式(f));
    return !piece.isEmpty();
  };
  fml.onKeyDown = [this](int& key, Qt::KeyboardModifiers) { 按鍵按下(key); };
  // A key past the cell's limit goes without a word; a hint by the cell
  // names its room and takes no key.
  fml.onInputCut = [this] {
    // A column whose keys refuse a Chinese character counts half-width characters.
    if (const 明細欄位* f = 目前欄位()) 提示儲存格上限(fml, 按鍵規則(f, 0x570B) != 0);
  };
  QObject::connect(&cmd刪除, &QPushButton::clicked, &fml, [this] { 刪除明細(); });
}

const 明細欄位* 明細表格::目前欄位() const { return 欄位於(fml.col()); }

const 明細欄位* 明細表格::欄位於(int 欄) const {
  const QString 標題 = fml.columnHeading(欄);
  if (標題.isEmpty()) return nullptr;
  for (const 明細欄位& f : 欄位_)
    if (f.標題 == 標題) return &f;
  return nullptr;
}

void 明細表格::設定輔助按鈕(QPushButton& 按鈕) {
  輔助_ = &按鈕;
  按鈕.setEnabled(false);
  QObject::connect(&按鈕, &QPushButton::clicked, &fml, [this] {
    fml.setFocus();
    int 按鍵 = Qt::Key_F9;
    按鍵按下(按鍵);
  });
}

void 明細表格::填入查詢結果(int 列, int 欄, const QString& 文字, const QString& 代號) {
  fml.setCellText(列, 欄, 文字);
  if (const 明細欄位* f = 欄位於(欄); f && f->代號欄 > 0) fml.setCellText(列, f->代號欄, 代號);
  遞增資料列數(資料列數, fml);
  設定按鈕();
  int 右欄 = 欄 + 1;
  while (右欄 <= fml.maxCol() && fml.isColumnHidden(右欄)) ++右欄;
  if (右欄 <= fml.maxCol()) {
    fml.setActiveCell(列, 右欄);
    儲存格選取();
  }
}

void 明細表格::清除() {
  if (auto* 清單 = fml.pickList(fml.pickListId(fml.objectName()))) 清單->setVisible(false);
  清除表格(fml);
  資料列數 = 0;
  明細陣列 = qn::grid::CellArray(1, 1);
}

void 明細表格::顯示明細(const qn::db::RecordArray& 明細) {
  if (明細.rowCount() == 0) return;
  資料列數 = short(明細.rowCount());
  陣列轉表格(fml, 明細);
  遞增資料列數(資料列數, fml);
}

void 明細表格::讀入陣列() {
  fml.endEdit();
  表格轉陣列(fml, 明細陣列);
}

void 明細表格::設定按鈕() { 設定按鈕狀態(資料列數, fml, cmd刪除); }

void 明細表格::儲存格選取() {
  if (auto* 清單 = fml.pickList(fml.pickListId(fml.objectName()))) 清單->setVisible(false);
  清單代號 = std::int32_t(fml.pickListId(fml.objectName()));
  if (!檢核上一列資料(fml)) return;
  const 明細欄位* f = 目前欄位();
  if (f && !f->片語類別.isEmpty()) {
    清單代號 = 建立下拉選單(f->片語類別, fml, 清單代號, 片語快取);
    顯示下拉選單(清單代號, fml);
  }
  if (輔助_) 輔助_->setEnabled(f && f->查詢);
  設定按鈕();
}

void 明細表格::清單選取(std::uint32_t 代號) {
  if (auto* 清單 = fml.pickList(代號); 清單 && 清單->selected() != -1) fml.setText(清單->item(清單->selected()));
  遞增資料列數(資料列數, fml);
  設定按鈕();
}

void 明細表格::按下儲存格(int 列, int 欄) {
  const 明細欄位* f = 欄位於(欄);
  if (!f || 列 > 資料列數) return;
  if (f->方式 == 輸入方式::面數) {
    const bool 單面 = fml.cellText(列, 欄) == QStringLiteral("單面");
    fml.setCellText(列, 欄, 單面 ? QStringLiteral("雙面") : QStringLiteral("單面"));
  } else if (f->方式 == 輸入方式::序號 && fml.cellText(列, 欄).trimmed().isEmpty()) {
    fml.setCellText(列, 欄, QString::number(++序號));
  }
}

void 明細表格::結束編輯(SheetGrid::EditEnd& e) {
  if (const 明細欄位* f = 目前欄位()) {
    if (f->方式 == 輸入方式::唯讀) {
      // Nothing typed reaches a read-only cell: it keeps what it held.
      e.cancel = true;
    } else {
      // The keys past the limit were refused as the clerk typed them (the
      // hint said so): the cell holds what he sees, and it is taken as any
      // edit is, its number put in order and its line worked out again.
      if (f->位元組 > 0 && 位元組長度(e.text) > f->位元組) e.text = 截取字串長度(e.text, f->位元組);
      if (f->方式 == 輸入方式::三位小數) e.text = 整理單價(e.text);
      else if (f->方式 == 輸入方式::整數) e.text = 整理整數(e.text);
      else if (f->方式 == 輸入方式::二位小數) e.text = f->固定位數 ? 整理兩位小數(e.text) : 整理數量(e.text);
      else if (f->方式 == 輸入方式::序號) e.text = 整理序號(e.text);
      if (檢核輸入) 檢核輸入(e);
    }
  }
  fml.setFocus();
  if (e.cancel) return;
  if (編輯完成) 編輯完成(e.row, e.col, e.text);
  遞增資料列數(資料列數, fml);
  設定按鈕();
  if (列規則) {
    fml.setCellText(e.row, e.col, e.text);
    列規則();
    e.text = fml.cellText(e.row, e.col);
  }
}

void 明細表格::按下按鍵(int& 字元) {
  // Tab and Esc belong to the window (moving on, closing), not to the cell;
  // Esc in a cell being edited ends the edit (the grid's rule).
  if (字元 == 9 || 字元 == 27) return;
  if (!可輸入此列()) {
    字元 = 0;
    return;
  }
  const int 輸入 = 字元;
  字元 = 按鍵規則(目前欄位(), 字元);
  // A key the cell refuses is never silent.
  if (字元 == 0 && 是輸入字元(輸入)) 提示儲存格拒收(fml, 按鍵模式(目前欄位()));
}

bool 明細表格::可輸入此列() {
  if (檢核上一列資料(fml)) return true;
  qn::ui::show(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
  return false;
}

int 明細表格::按鍵模式(const 明細欄位* f) {
  if (!f) return 0;
  if (f->按鍵模式 != 0) return f->按鍵模式;
  if (f->方式 == 輸入方式::三位小數 || f->方式 == 輸入方式::二位小數 || f->方式 == 輸入方式::序號) return 3;
  if (f->方式 == 輸入方式::整數) return 1;
  return 0;
}

int 明細表格::按鍵規則(const 明細欄位* f, int 字元) {
  if (!f) return 字元;
  if (const int 模式 = 按鍵模式(f); 模式 != 0)
    字元 = 過濾按鍵(字元, 模式);
  else if (f->方式 == 輸入方式::唯讀 && 字元 != 13)
    字元 = 0;
  if (f->大寫) 字元 = 轉大寫(字元);
  return 字元;
}

void 明細表格::按鍵按下(int& 按鍵) {
  if (!檢核上一列資料(fml)) {
    按鍵 = 0;
    return;
  }
  if (按鍵 == Qt::Key_F9 && 開啟查詢) {
    按鍵 = 0;
    fml.endEdit();
    開啟查詢(fml.row(), fml.col());
    return;
  }
  if (按鍵 == Qt::Key_Delete) {
    const 明細欄位* f = 目前欄位();
    if (f && f->方式 == 輸入方式::唯讀) {
      按鍵 = 0;
      if (!f->查詢) return;
      const int 列 = fml.row();
      fml.setCellText(列, fml.col(), QString());
      if (f->代號欄 > 0) fml.setCellText(列, f->代號欄, QString());
      return;
    }
  }
  if (按鍵處理) 按鍵處理(按鍵);
}

void 明細表格::刪除明細() {
  // A text still being typed ends in its cell before the row goes.
  fml.endEdit();
  刪除表格列(fml, 0, 資料列數);
  設定按鈕();
  fml.setFocus();
}

}  // namespace qn::common
