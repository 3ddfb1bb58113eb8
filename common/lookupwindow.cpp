/*
 * Runs a modal pick list whose input and output both travel through globals. The constructor
 * places the window and empties the result; the first show hands g輔助視窗條件 to the derived window's
 * 篩選資料, which is expected to call 篩選, and that fetches and shows the rows. A pick copies the
 * current row into g輔助視窗結果 and accepts, so closing without a pick leaves the result empty. The
 * free functions rely on this: they judge success by value 0 of the result, not by the dialog's
 * return code, and the condition must be set before the window is shown.
 */
#include "common/lookupwindow.h"

#include <QFrame>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/lookupstore.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/grid/listgrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/typeahead.h"

namespace qn::common {

LookupWindow::LookupWindow(Settings s, QWidget* parent) : QDialog(parent), s_(std::move(s)) {
  setObjectName(s_.name);
  setWindowTitle(s_.caption);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(qn::core::twips(120), qn::core::twips(120), qn::core::twips(120), 0);
  SSPanel1 = new QFrame(this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* panel = new QVBoxLayout(SSPanel1);
  panel->setContentsMargins(0, 0, 0, 0);
  MSHFlexGrid1 = new qn::grid::ListGrid(SSPanel1);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  MSHFlexGrid1->setMinimumSize(qn::core::twips(s_.gridWidthTwips), qn::core::twips(s_.gridHeightTwips));
  panel->addWidget(MSHFlexGrid1);
  layout->addWidget(SSPanel1, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->showMessage(s_.statusText);
  layout->addWidget(StatusBar1);
  resize(qn::core::twips(s_.widthTwips), qn::core::twips(s_.heightTwips));

  MSHFlexGrid1->onShowRow = [this](int) { 選取資料(); };
  MSHFlexGrid1->onDoubleClick = [this](int) {
    if (s_.doubleClickPicks) 選取資料();
  };
  // The rest of a long list could not be read: no rows show, and the clerk hears why.
  MSHFlexGrid1->onReadFailed = [this](const db::Error& e) {
    MSHFlexGrid1->setHighlight(false);
    ui::error(ui::failureOf(e), s_.failureTitle);
  };

  // Load: centred, then placed against the window loaded before it, the
  // result emptied, the grid coloured.
  清除畫面資料(this);
  表單置中(this);
  // Has to come before 計算位置, which takes the last window in the list to be this one.
  qn::core::noteLoaded(this);
  if (auto at = 計算位置(qn::core::loadedWindows(), width(), s_.topOffsetTwips, s_.skippedAnchors)) move(*at);
  qn::core::clearLookupResult();
  MSHFlexGrid1->setColors(QStringList{g表格背景色, g表格底色, g帶區底色, g帶區字色, g選取底色, g選取字色, g格線色});
}

LookupWindow::~LookupWindow() = default;

std::optional<QPoint> LookupWindow::計算位置(const QList<QWidget*>& loaded, int width, int topOffsetTwips,
                                           const QStringList& skippedAnchors) {
  if (loaded.size() <= 2) return std::nullopt;
  // With four windows loaded the anchor is index 2; if that one is a skipped dialog, index 1 is
  // used. Only one step back is taken, even when the next window is on the skip list too.
  int anchor = loaded.size() - 2;
  if (anchor > 0 && skippedAnchors.contains(loaded[anchor]->objectName())) --anchor;
  const QPoint edge = loaded[anchor]->pos();
  return QPoint(edge.x() + qn::core::twips(11850) - width, edge.y() + qn::core::twips(topOffsetTwips));
}

void LookupWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event also comes when the window is shown again, so the flag keeps the fetch to the
  // first one.
  if (!firstActivation_) return;
  firstActivation_ = false;
  // Keys and buttons wait while the rows are fetched.
  setEnabled(false);
  篩選資料(g輔助視窗條件);
  setEnabled(true);
  MSHFlexGrid1->setFocus();
}

void LookupWindow::篩選(const QString& sql, const db::Params& params, const QString& fallback,
                        const QList<int>& widths) {
  QList<查詢步驟> steps{{sql, params}};
  // The fallback runs without parameters, so its statement may hold no placeholders.
  if (!fallback.isEmpty()) steps.append({fallback, {}});
  篩選(steps, widths);
}

void LookupWindow::篩選(const QList<查詢步驟>& steps, const QList<int>& widths) {
  // The failure is carried out of the block so that the hourglass is gone before the modal message
  // opens.
  ui::Failure error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      std::shared_ptr<db::Rows> rows;
      for (const 查詢步驟& step : steps) {
        rows = db::readInBatches(g連線字串, step.sql, step.params);
        if (rows->rowCount() > 0) break;
      }
      // When no step finds a row, the last step's empty result is shown, which still brings its
      // columns. Only an empty step list leaves the pointer null, and a blank record array stands
      // in for it.
      顯示結果(rows ? rows : std::make_shared<db::Rows>(db::RecordArray()), widths);
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  if (!error.isEmpty()) ui::error(error, s_.failureTitle);
}

void LookupWindow::顯示結果(std::shared_ptr<db::Rows> rows, const QList<int>& widths) {
  // Read before the new rows replace the old ones, and put back only when there are rows to stand
  // on.
  const int remembered = MSHFlexGrid1->currentRow();
  MSHFlexGrid1->setRows(std::move(rows));
  const bool found = MSHFlexGrid1->rowsShown() > 0;
  MSHFlexGrid1->setHighlight(found);
  if (found) MSHFlexGrid1->setCurrentRow(remembered);
  for (int i = 0; i < widths.size(); ++i) MSHFlexGrid1->setColumnWidthTwips(i, widths[i]);
  MSHFlexGrid1->viewport()->update();
}

void LookupWindow::選取資料() {
  // The window is disabled while its rows are being fetched; a pick arriving then is ignored.
  if (!isEnabled()) return;
  const QStringList values = MSHFlexGrid1->currentValues();
  QStringList names;
  for (int i = 0; i < values.size(); ++i) names << MSHFlexGrid1->columnName(i);
  qn::core::clearLookupResult();
  // Columns past the size of the result array are dropped, and the names below are cut to the same
  // length so that name i still belongs to value i.
  for (int i = 0; i < values.size() && i < int(g輔助視窗結果.size()); ++i) g輔助視窗結果[i] = values[i];
  g輔助視窗欄名 = names.mid(0, int(g輔助視窗結果.size()));
  accept();
}

// QDialog sends both accept and reject through here, so the caller context is cleared whether or
// not a row was picked.
void LookupWindow::done(int r) {
  if (s_.clearsCallerContext) g呼叫來源.clear();
  QDialog::done(r);
}

bool 精確比對(const QString& sql, const db::Params& params, const QString& errorTitle) {
  // Emptied first, so a failed query or one without rows returns false instead of reporting an
  // earlier match.
  qn::core::clearLookupResult();
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      const db::RecordArray rows = 讀取主檔列(sql, params);
      if (!rows.isEmpty()) qn::core::setLookupResult(rows.names(), rows.row(0));
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  if (!error.isEmpty()) ui::error(error, errorTitle);
  return !g輔助視窗結果[0].trimmed().isEmpty();
}

bool 代號名稱比對(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄,
                  const QString& text, const QString& errorTitle) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) {
    // Returning false alone would leave the previous look-up's values for the caller to read.
    qn::core::clearLookupResult();
    return false;
  }
  return 精確比對(代號名稱相符語法(欄位, 表格, 代號欄, 名稱欄), {typed, typed}, errorTitle);
}

bool 開啟輔助視窗(LookupWindow& lookup, const QString& text) {
  g輔助視窗條件 = text;
  lookup.exec();
  const bool chosen = !g輔助視窗結果[0].trimmed().isEmpty();
  if (!chosen) qn::core::noteLookupGivenUp();
  return chosen;
}

bool 查無時開啟輔助視窗(LookupWindow& lookup, const QString& text) {
  ui::markRefusal(&lookup);
  return 開啟輔助視窗(lookup, text);
}

bool 比對後開啟輔助視窗(LookupWindow& lookup, const QString& typed) {
  // Trimming serves only the test; the look-up receives the text as typed.
  return typed.trimmed().isEmpty() ? 開啟輔助視窗(lookup, typed) : 查無時開啟輔助視窗(lookup, typed);
}

}  // namespace qn::common
