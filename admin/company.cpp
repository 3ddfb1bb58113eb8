/*
 * Shows and edits the single company row. The first showing reads the row through m公司資料 into the
 * boxes, and 還原 reads it again after a question. A save collects the boxes and writes them through
 * the same m公司資料, which compares the stored row with the one last read or saved, so reads and
 * saves must both go through that object. The toolbar and the caught keys end in the same methods.
 */
#include "admin/company.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "admin/adminui.h"
#include "common/records.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

namespace {
QLineEdit* 文字方塊(QWidget* parent, const char* 名稱, int 位元組) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromUtf8(名稱));
  設定欄位行為(box, 文字規則(位元組));
  return box;
}
}  // namespace

frm公司基本資料::frm公司基本資料(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm公司基本資料"));
  setWindowTitle(QStringLiteral("公司基本資料"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = 建立工具列(this, {{"exit", "離開", "離開(ESC)"}, {"save", "儲存", "儲存(F8)"}, {"reload", "還原", "還原"}},
                        [this](const QString& 鍵) {
                          if (鍵 == QLatin1String("save"))
                            儲存公司基本資料();
                          else if (鍵 == QLatin1String("reload"))
                            還原公司基本資料();
                          else
                            close();
                        });
  outer->addWidget(Toolbar1);

  auto* form = new QFormLayout;
  form->setContentsMargins(qn::core::twips(300), qn::core::twips(200), qn::core::twips(300), qn::core::twips(200));
  txt公司名稱 = 文字方塊(this, "txt公司名稱", 50);
  txt啟用日期 = 文字方塊(this, "txt啟用日期", 7);
  txt請款名稱 = 文字方塊(this, "txt請款名稱", 50);
  txt公司地址 = 文字方塊(this, "txt公司地址", 80);
  txt電話 = 文字方塊(this, "txt電話", 19);
  txt傳真 = 文字方塊(this, "txt傳真", 19);
  txt統一編號 = 文字方塊(this, "txt統一編號", 14);
  txt稅藉編號 = 文字方塊(this, "txt稅藉編號", 14);
  // The start date is kept but never shown.
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(txt公司名稱, 1);
  lbl啟用日期 = new QLabel(QStringLiteral("啟用日期:"), this);
  nameRow->addWidget(lbl啟用日期);
  nameRow->addWidget(txt啟用日期);
  lbl啟用日期->hide();
  txt啟用日期->hide();
  form->addRow(QStringLiteral("公司名稱:"), nameRow);
  form->addRow(QStringLiteral("請款名稱:"), txt請款名稱);
  form->addRow(QStringLiteral("公司地址:"), txt公司地址);
  form->addRow(QStringLiteral("電　　話:"), txt電話);
  form->addRow(QStringLiteral("傳　　真:"), txt傳真);
  form->addRow(QStringLiteral("統一編號:"), txt統一編號);
  form->addRow(QStringLiteral("稅藉編號:"), txt稅藉編號);
  outer->addLayout(form);
  outer->addStretch(1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  outer->addWidget(StatusBar1);

  // The hidden start date may stay in the chain: Qt passes over hidden widgets when Tab moves on.
  QWidget* order[] = {txt公司名稱, txt啟用日期, txt請款名稱, txt公司地址, txt電話, txt傳真, txt統一編號, txt稅藉編號};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // Enter in the company name also gives the billing name the same text.
  設定欄位行為(txt公司名稱, {.位元組上限 = 50, .按下Enter = [this] {
                               txt請款名稱->setText(txt公司名稱->text());
                               return true;
                             }});
  // F8 and Esc work from whichever box has the focus; false lets the other keys, Enter included,
  // go on to the box.
  攔截視窗按鍵(this, [this](QKeyEvent* k) {
    if (k->key() == Qt::Key_F8) {
      儲存公司基本資料();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    return false;
  });

  resize(qn::core::twips(7800), qn::core::twips(4600));
  表單置中(this);
  清除畫面資料(this);
}

void frm公司基本資料::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The event comes again when a hidden window is shown once more; without the flag that would
  // read the row over what was typed.
  if (!m首次啟動) return;
  m首次啟動 = false;
  // The key filter ignores a disabled window, so F8 cannot save boxes that are still being filled.
  setEnabled(false);
  取得公司基本資料();
  setEnabled(true);
  txt公司名稱->setFocus();
  選取全部文字(txt公司名稱);
}

void frm公司基本資料::取得公司基本資料() {
  // Emptied before the read, so that a failed read or an empty table does not leave earlier values
  // looking like the stored ones.
  清除畫面資料(this);
  qn::ui::repaint();
  m公司資料.讀取(QStringLiteral("取得公司基本資料錯誤"), [this](const qn::db::RecordArray& 列) {
    const std::optional<qn::core::公司資料> 資料 = qn::core::取出公司資料(列);
    if (!資料) return;
    // Each box is paired with a pointer into 資料, which outlives the loop below. The hidden start
    // date is loaded too, because a save writes it back.
    const std::pair<QLineEdit*, const QString*> 欄位[] = {
        {txt公司名稱, &資料->公司名稱}, {txt請款名稱, &資料->請款名稱}, {txt公司地址, &資料->公司地址},
        {txt電話, &資料->電話},         {txt傳真, &資料->傳真},         {txt統一編號, &資料->統一編號},
        {txt稅藉編號, &資料->稅藉編號}, {txt啟用日期, &資料->啟用日期}};
    for (const auto& [box, value] : 欄位) box->setText(*value);
  });
}

void frm公司基本資料::還原公司基本資料() {
  if (qn::common::確定還原()) 取得公司基本資料();
}

bool frm公司基本資料::儲存公司基本資料() {
  // The values go in by position and are all strings, so two of them swapped would still compile
  // and be stored in each other's column.
  const qn::core::公司資料 資料{txt公司名稱->text().trimmed(), txt請款名稱->text().trimmed(),
                                txt公司地址->text().trimmed(), txt電話->text().trimmed(),
                                txt傳真->text().trimmed(),     txt統一編號->text().trimmed(),
                                txt稅藉編號->text().trimmed(), txt啟用日期->text().trimmed()};
  // Any outcome but 完成 leaves before the closing message, with the boxes as typed.
  if (m公司資料.儲存(QStringLiteral("儲存錯誤"), [&](qn::db::Connection& c) { qn::core::寫入公司資料(c, 資料); }) !=
      qn::common::交易結果::完成)
    return false;
  qn::ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
  return true;
}

}  // namespace qn::admin
