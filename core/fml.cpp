// modFml: the spreadsheet-grid procedures of the detail windows.

#include "core/fml.h"

#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "core/general.h"
#include "platform/ui/dialogs.h"

using qn::grid::Block;
using qn::grid::Border;
using qn::grid::CellArray;
using qn::grid::CellFont;
using qn::grid::LineStyle;
using qn::grid::PickList;
using qn::grid::SheetGrid;

namespace {

// Drawing stays off for as long as the object lives and comes back on every way out.
class 停止重繪 {
 public:
  explicit 停止重繪(SheetGrid& g) : g_(g) { g_.setRedraw(false); }
  ~停止重繪() { g_.setRedraw(true); }
  // A copy would switch drawing back on when it is destroyed, while the first object still needs
  // it off.
  停止重繪(const 停止重繪&) = delete;
  停止重繪& operator=(const 停止重繪&) = delete;

 private:
  SheetGrid& g_;
};

// The drop-down procedures skip a step that fails and go on with the next.
template <class F>
void 略過錯誤(F&& 步驟) {
  // Whatever is thrown ends only this step; what the step did before the throw stays done.
  try {
    步驟();
  } catch (...) {
  }
}

constexpr std::uint32_t k淺黃色 = 0xC0FFFF;
constexpr std::uint32_t k洋紅色 = 0xFF00FF;
constexpr int k下拉選單最大列 = 16350;
}  // namespace

void 設定表格列高(short 高度, SheetGrid& fml) { fml.setDefaultRowHeightTwips(高度); }

void 清除表格(SheetGrid& fml) {
  // A text still being typed belongs to the rows that are going: it is dropped,
  // so it never lands in the rows shown next.
  fml.cancelEdit();
  停止重繪 重繪(fml);
  // The clear below works on the selection, so the whole grid has to be selected first.
  fml.select({1, 1, fml.maxRow(), fml.maxCol()});
  fml.clear(fml.selection(), qn::grid::ClearKind::Values);
  fml.select({1, 1, 1, 1});
  fml.setTopRow(1);
  fml.setLeftCol(1);
}

void 陣列轉表格(SheetGrid& fml, const qn::db::RecordArray& 資料) {
  const int 筆數 = 資料.rowCount();
  const int 欄數 = 資料.fieldCount();
  // An empty array leaves the grid as it was; rows already shown go only through 清除表格.
  if (筆數 == 0 || 欄數 == 0) return;
  CellArray 表(筆數, 欄數);
  // The axes swap here: record 2, field 0 goes to element (2, 0) and so to grid row 3, column 1.
  for (int r = 0; r < 筆數; ++r)
    for (int f = 0; f < 欄數; ++f) 表(r, f) = 資料(f, r).trimmed();
  fml.setBlock(1, 1, 表);
}

void 表格轉陣列(SheetGrid& fml, CellArray& 陣列) {
  const int 末列 = fml.lastRow();
  陣列 = 末列 > 0 ? fml.block({1, 1, 末列, fml.maxCol()}) : CellArray(1, 1);
}

void 刪除表格列(SheetGrid& fml, short 列) {
  const int 刪除列 = 列 > 0 ? 列 : fml.row();
  fml.deleteRows(刪除列, 刪除列);
}

void 刪除表格列(SheetGrid& fml, short 列, short& 資料列數) {
  // The row is settled before the deletion, because the count below is compared with the same row
  // number.
  const int 刪除列 = 列 > 0 ? 列 : fml.row();
  刪除表格列(fml, short(刪除列));
  int 新列數 = 資料列數;
  if (刪除列 <= 資料列數) --新列數;
  // The last row is read after the deletion. With a count of 5, deleting row 3 gives 4 and
  // deleting row 7 leaves 5; if data still reaches row 6, the count becomes 6.
  新列數 = std::max({新列數, 0, fml.lastRow()});
  資料列數 = short(新列數);
}

bool 檢核上一列資料(SheetGrid& fml) {
  const int 列 = fml.row();
  // Row 1 has no row above it; without this return the loop would read row 0.
  if (列 == 1) return true;
  for (int 欄 = 1; 欄 <= fml.maxCol(); ++欄)
    if (!fml.cellText(列 - 1, 欄).trimmed().isEmpty()) return true;
  return false;
}

void 遞增資料列數(short& 資料列數, SheetGrid& fml) {
  // With a count of 3 and the current row at 6, this gives 4; the next step raises it to 6 only if
  // row 6 holds data.
  if (資料列數 < fml.row()) ++資料列數;
  // A row that holds data is always counted, so no save leaves it behind.
  資料列數 = short(std::max<int>(資料列數, fml.lastRow()));
}

void 設定按鈕狀態(short 資料列數, SheetGrid& fml, QWidget& 按鈕) { 按鈕.setEnabled(資料列數 >= fml.row()); }

std::int32_t 建立下拉選單(const QString& 種類, SheetGrid& fml, std::int32_t 清單代號,
                        const qn::db::RecordArray& 片語資料) {
  std::int32_t 代號 = 清單代號;
  // The caller has to keep the returned identifier and pass it in next time, since 0 creates
  // another list.
  if (代號 == 0) {
    略過錯誤([&] {
      代號 = std::int32_t(fml.createPickList(fml.objectName()));
      if (PickList* 清單 = fml.pickList(std::uint32_t(代號))) 清單->place(0, 0, 0, 0);
    });
  } else {
    略過錯誤([&] {
      PickList* 清單 = fml.pickList(std::uint32_t(代號));
      if (!清單) return;
      // Removing from the end keeps the indexes still to be visited valid.
      for (int i = 清單->count() - 1; i >= 0; --i) 清單->removeItem(i);
    });
  }
  PickList* 清單 = fml.pickList(std::uint32_t(代號));
  if (!清單) return 代號;
  const QString 儲存格 = fml.text().trimmed();
  // The cell's own text heads the list, even when blank, so the choices added below leave it out.
  清單->addItem(儲存格);
  if (片語資料.fieldCount() >= 2) {
    for (int r = 0; r < 片語資料.rowCount(); ++r) {
      // The sides texts do not come from the records, so the first pass adds them and leaves the
      // loop.
      if (種類 == QStringLiteral("面數")) {
        if (儲存格 == QStringLiteral("單面")) {
          清單->addItem(QStringLiteral("雙面"));
        } else if (儲存格 == QStringLiteral("雙面")) {
          清單->addItem(QStringLiteral("單面"));
        } else {
          清單->addItem(QStringLiteral("單面"));
          清單->addItem(QStringLiteral("雙面"));
        }
        break;
      }
      略過錯誤([&] {
        // This return leaves only the step, so the loop goes on with the next record.
        if (片語資料(1, r).trimmed() != 種類) return;
        const QString 內容 = 片語資料(2, r).trimmed();
        if (內容 != 儲存格) 清單->addItem(內容);
        qn::ui::repaint();
      });
    }
  }
  清單->setVisible(false);
  return 代號;
}

void 顯示下拉選單(std::int32_t 清單代號, SheetGrid& fml) {
  const int 列 = fml.row(), 欄 = fml.col();
  if (列 > k下拉選單最大列) return;
  PickList* 清單 = fml.pickList(std::uint32_t(清單代號));
  if (!清單) return;
  int 隱藏欄數 = 0;
  // Hidden columns directly to the right are counted so that the list's right edge is placed
  // beyond them.
  for (int c = 欄 + 1; c <= fml.maxCol() && fml.isColumnHidden(c); ++c) {
    ++隱藏欄數;
    qn::ui::repaint();
  }
  const int 項數 = 清單->count();
  // Edges count from 0. For row 5, column 3, four items and no hidden column this is (2, 4, 3,
  // 10), and one hidden column moves the right edge to 4.
  略過錯誤([&] { 清單->place(欄 - 1, 列 - 1, 欄 + 隱藏欄數, 列 + 項數 + 1); });
  略過錯誤([&] {
    const QString 文字 = fml.text();
    // -1 means nothing chosen, which is also the result for an empty cell.
    int 選取 = -1;
    if (!文字.isEmpty()) {
      for (int i = 項數 - 1; i >= 0; --i) {
        qn::ui::repaint();
        if (清單->item(i) == 文字) {
          選取 = i;
          break;
        }
      }
    }
    清單->setSelected(選取);
  });
  略過錯誤([&] {
    清單->setVisible(true);
    清單->bringToFront();
  });
}

void 提示儲存格上限(SheetGrid& fml, bool 含中文) {
  const int 上限 = fml.columnByteLimit(fml.col());
  if (上限 > 0) 提示輸入上限(fml.editor(), 輸入上限文字(上限, 含中文));
}

void 提示儲存格拒收(SheetGrid& fml, int 按鍵模式) {
  const QString 文字 = 拒收按鍵文字(欄位規則{.按鍵模式 = 按鍵模式});
  if (文字.isEmpty()) return;
  if (fml.isEditing()) {
    提示輸入上限(fml.editor(), 文字);
    return;
  }
  // A key typed on a cell not yet being edited: just under the cell.
  const QRect 儲存格 = fml.cellRect(fml.col() - 1, fml.row() - 1, fml.col(), fml.row());
  QToolTip::showText(fml.viewport()->mapToGlobal(儲存格.bottomLeft()), 文字, &fml);
}

// Backspace (8) and Enter (13) lie below 0x20, where the blank starts the typed characters; 0x7f
// is the Delete control code.
bool 是輸入字元(int 字元) { return 字元 >= 0x20 && 字元 != 0x7f; }

void 標示目前列(short 前一列, SheetGrid& fml) {
  停止重繪 重繪(fml);
  // The position is read before the selections below can move it, and is put back at the end.
  const int 列 = fml.row(), 欄 = fml.col(), 欄數 = fml.maxCol();
  const int 舊列 = 前一列 > 0 ? 前一列 : 1;

  const Block 舊{舊列, 1, 舊列, 欄數};
  const CellFont 一般字型;  // 新細明體 12, plain, black
  const Border 黑線{LineStyle::Hair, Qt::black};
  // The previous row is restored first, so when it is also the current row the marking still wins.
  fml.select(舊);
  fml.setFill(舊, 0, qn::grid::storedColor(std::uint32_t(k視窗底色)));
  fml.setFont(舊, 一般字型);
  fml.setBorders(舊, 黑線, 黑線, 黑線, 黑線);

  const Block 目前{列, 1, 列, 欄數};
  CellFont 標示字型;
  標示字型.color = qn::grid::storedColor(std::uint32_t(k視窗底色));
  const Border 洋紅線{LineStyle::Hair, qn::grid::storedColor(k洋紅色)};
  fml.select(目前);
  fml.setFill(目前, 1, qn::grid::storedColor(k淺黃色));
  fml.setFont(目前, 標示字型);
  fml.setBorders(目前, std::nullopt, std::nullopt, 洋紅線, 洋紅線);

  fml.select({列, 欄, 列, 欄});
  fml.setActiveCell(列, 2);
}
