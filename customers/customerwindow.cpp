#include "customers/customerwindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerreports.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace qn::customers {

using qn::common::QueryPanel;

const QStringList frm客戶管理系統::k改代號表格 = {
    "訂單作業", "單價明細", "全紙價格明細", "客戶帳款", "收款銷帳資料", "送貨資料", "發票列印作業",
    // Quotations, the machine schedule and the print copies store the code too.
    "報價作業", "排程作業", "大宗郵件", "發票列印作業報表"};
const QStringList frm客戶管理系統::k簡稱表格 = {"客戶發票登錄", "單價資料", "全紙價格資料"};
const QStringList frm客戶管理系統::k相依表格 = {"訂單作業", "客戶發票登錄", "單價資料",    "收款銷帳資料",
                                               "送貨資料", "全紙價格資料", "發票列印作業", "報價作業"};

namespace {

// The columns a save writes, in order; EMAIL keeps its stored value.
const QStringList kColumns = {"客戶代號", "客戶簡稱", "客戶全銜", "建檔日期", "收款方式", "負責人",
                              "聯絡人",   "發票稅率", "電話1",    "電話2",    "結帳日",   "行動電話",
                              "傳真號碼", "統一編號", "通訊地址", "送貨地址1", "送貨地址2", "送貨地址3",
                              "發票抬頭", "備註",     "版費",     "全紙價格"};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("客戶管理系統");
  s.table = QStringLiteral("客戶資料");
  s.keyColumn = QStringLiteral("客戶代號");
  s.highestKeyTitle = QStringLiteral("取得所有客戶代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得客戶代號流水號錯誤");
  s.keyLength = 10;
  s.openingKey = &g開啟客戶代號;
  return s;
}

QueryPanel::Spec querySpec() {
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {"客戶代號", "客戶代號:", I::CodeList, 0, "[客戶代號]", M::StartsWith},
      {"客戶簡稱", "客戶簡稱:", I::NameList, 0, "[客戶簡稱]", M::Contains},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[電話1]", M::StartsWith},
      {"統一編號", "統一編號:", I::Text, 14, "[統一編號]", M::StartsWith},
      {"通訊地址", "通訊地址:", I::Text, 20, "[通訊地址]", M::Contains},
      {"結 帳 日", "結 帳 日:", I::Text, 2, "[結帳日]", M::StartsWith},
  };
  q.columns = {
      {"客戶代號", "[客戶代號]", 1300}, {"客戶簡稱", "[客戶簡稱]", 1300}, {"聯絡人", "[聯絡人]", 1200},
      {"聯絡電話", "[電話1]", 1600},    {"傳真號碼", "[傳真號碼]", 1600}, {"行動電話", "[行動電話]", 1500},
      {"統一編號", "[統一編號]", 1400}, {"H客戶代號", "[客戶代號]", 0},
  };
  q.nameColumn = QStringLiteral("客戶簡稱");
  return q;
}

}  // namespace

frm客戶管理系統::frm客戶管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm客戶管理系統");
  建立畫面();
  pic查詢明細表->設定查詢(querySpec());
  cbo客戶代號 = pic查詢明細表->cbo代號清單;
  列印面板_客戶 = new qn::common::RecordPrintPanel(客戶列印設定());
  設定列印面板(列印面板_客戶);
  設定代號欄位(txt客戶代號);
  設定首欄(txt客戶簡稱);
  resize(qn::core::twips(12200), qn::core::twips(7800));
}

void frm客戶管理系統::建立畫面() {
  const QFont font = qn::fonts::font(QStringLiteral("新細明體"), 12);
  auto* grid = new QGridLayout;
  auto* outer = new QVBoxLayout(pic基本資料);
  outer->addLayout(grid);
  outer->addStretch(1);
  grid->setHorizontalSpacing(qn::core::twips(120));
  grid->setVerticalSpacing(qn::core::twips(165));

  QList<QWidget*> order;
  auto label = [&](const QString& text, int row, int col) {
    auto* l = new QLabel(text, pic基本資料);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    grid->addWidget(l, row, col);
    return l;
  };
  // A box with its caption at (row, col); `span` columns wide.
  auto box = [&](const QString& name, const QString& caption, int row, int col, int span,
                 const 欄位規則& rule) {
    label(caption, row, col);
    auto* b = new QLineEdit(pic基本資料);
    b->setObjectName(name);
    b->setFont(font);
    grid->addWidget(b, row, col + 1, 1, span);
    設定欄位行為(b, rule);
    order << b;
    return b;
  };
  auto right = [](QLineEdit* b) {
    b->setAlignment(Qt::AlignRight);
    return b;
  };

  txt客戶代號 = box("txt客戶代號", "客戶代號:", 0, 0, 1, 代號規則(10));
  txt客戶簡稱 = box("txt客戶簡稱", "客戶簡稱:", 0, 2, 1, 文字規則(20));
  txt建檔日期 = box("txt建檔日期", "建檔日期:", 0, 4, 1, 日期規則());
  txt客戶全銜 = box("txt客戶全銜", "客戶全銜:", 1, 0, 3, 文字規則(50));
  txt收款方式 = box("txt收款方式", "收款方式:", 1, 4, 1, 文字規則(15));
  txt負責人 = box("txt負責人", "負  責  人:", 2, 0, 1, 文字規則(20));
  txt聯絡人 = box("txt聯絡人", "聯  絡  人:", 2, 2, 1, 文字規則(20));
  txt發票稅率 = right(box("txt發票稅率", "發票稅率:", 2, 4, 1, 數字規則(4)));
  label("%", 2, 6);
  txt電話1 = box("txt電話1", "電話 (一):", 3, 0, 1, 文字規則(19));
  txt電話2 = box("txt電話2", "電話 (二):", 3, 2, 1, 文字規則(19));
  txt結帳日 = box("txt結帳日", "結  帳  日:", 3, 4, 1, 數字規則(2));
  txt行動電話 = box("txt行動電話", "行動電話:", 4, 0, 1, 文字規則(19));
  txt傳真號碼 = box("txt傳真號碼", "傳真號碼:", 4, 2, 1, 文字規則(19));
  txt統一編號 = box("txt統一編號", "統一編號:", 4, 4, 1, 文字規則(14));
  txt通訊地址 = box("txt通訊地址", "通訊地址:", 5, 0, 5, 文字規則(80));
  txt送貨地址1 = box("txt送貨地址1", "送貨地址1:", 6, 0, 5, 文字規則(80));
  txt送貨地址2 = box("txt送貨地址2", "送貨地址2:", 7, 0, 5, 文字規則(80));
  txt送貨地址3 = box("txt送貨地址3", "送貨地址3:", 8, 0, 5, 文字規則(80));
  txt發票抬頭 = box("txt發票抬頭", "發票抬頭:", 9, 0, 5, 文字規則(80));
  txt備註 = box("txt備註", "備　　註:", 10, 0, 5, 文字規則(80));
  txt版費 = right(box("txt版費", "版　　費:", 11, 0, 1, 金額規則(10)));
  label("元", 11, 2);
  // The full-sheet price and its two labels are never visible.
  QLabel* hiddenUnit = label("元／令", 11, 5);
  txt全紙價格 = right(box("txt全紙價格", "全紙價格:", 11, 3, 1, 金額規則(10)));
  order.removeAll(txt全紙價格);
  for (int col = 3; col <= 4; ++col) grid->itemAtPosition(11, col)->widget()->hide();
  hiddenUnit->hide();
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // Enter fills an empty full name from the short name, an empty first
  // delivery address from the mailing address, before moving on.
  欄位規則 shortName = 文字規則(20);
  shortName.按下Enter = [this] {
    if (txt客戶全銜->text().trimmed().isEmpty()) txt客戶全銜->setText(txt客戶簡稱->text() + QStringLiteral("有限公司"));
    return true;
  };
  設定欄位行為(txt客戶簡稱, shortName);
  欄位規則 address = 文字規則(80);
  address.按下Enter = [this] {
    if (txt送貨地址1->text().trimmed().isEmpty()) txt送貨地址1->setText(txt通訊地址->text());
    return true;
  };
  設定欄位行為(txt通訊地址, address);
}

int frm客戶管理系統::取得所有客戶代號資料(QComboBox* list) {
  const QueryPanel::Input style = pic查詢明細表->spec().options.value(pic查詢明細表->選取條件()).input;
  return pic查詢明細表->取得所有代號資料(list, style == QueryPanel::Input::NameList ? style : QueryPanel::Input::CodeList);
}

// ---- Display --------------------------------------------------------------------------------

bool frm客戶管理系統::讀取資料(db::Connection& c, const QString& code) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT * FROM [客戶資料] WHERE [客戶代號] = ?"), {code});
  if (r.isEmpty()) return false;
  auto text = [&](const char* column) { return r.value(QString::fromUtf8(column), 0).trimmed(); };
  auto amount = [&](const char* column) { return db::numberText(db::val(text(column))); };
  txt客戶代號->setText(text("客戶代號"));
  txt客戶簡稱->setText(text("客戶簡稱"));
  txt客戶全銜->setText(text("客戶全銜"));
  txt建檔日期->setText(text("建檔日期"));
  txt收款方式->setText(text("收款方式"));
  txt負責人->setText(text("負責人"));
  txt聯絡人->setText(text("聯絡人"));
  txt發票稅率->setText(text("發票稅率"));
  txt電話1->setText(text("電話1"));
  txt電話2->setText(text("電話2"));
  txt結帳日->setText(text("結帳日"));
  txt行動電話->setText(text("行動電話"));
  txt傳真號碼->setText(text("傳真號碼"));
  txt統一編號->setText(text("統一編號"));
  txt通訊地址->setText(text("通訊地址"));
  txt送貨地址1->setText(text("送貨地址1"));
  txt送貨地址2->setText(text("送貨地址2"));
  txt送貨地址3->setText(text("送貨地址3"));
  txt發票抬頭->setText(text("發票抬頭"));
  txt備註->setText(text("備註"));
  txt版費->setText(amount("版費"));
  txt全紙價格->setText(amount("全紙價格"));
  return true;
}

// ---- Save -----------------------------------------------------------------------------------

bool frm客戶管理系統::檢核資料() {
  日期補零(txt建檔日期, 7);
  if (txt客戶代號->text().trimmed().isEmpty() || txt客戶簡稱->text().trimmed().isEmpty() ||
      txt客戶全銜->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!"));
    return false;
  }
  if (檢核日期(txt建檔日期->text()) != 0) {
    ui::show(QStringLiteral("「建檔日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt建檔日期->setFocus();
    選取全部文字(txt建檔日期);
    return false;
  }
  return true;
}

db::Params frm客戶管理系統::欄位值() const {
  auto t = [](const QLineEdit* b) { return b->text().trimmed(); };
  return {t(txt客戶代號),  t(txt客戶簡稱),  t(txt客戶全銜),  t(txt建檔日期),        t(txt收款方式),
          t(txt負責人),    t(txt聯絡人),    db::val(txt發票稅率->text()), t(txt電話1), t(txt電話2),
          t(txt結帳日),    t(txt行動電話),  t(txt傳真號碼),  t(txt統一編號),        t(txt通訊地址),
          t(txt送貨地址1), t(txt送貨地址2), t(txt送貨地址3), t(txt發票抬頭),        t(txt備註),
          db::val(txt版費->text()), db::val(txt全紙價格->text())};
}

void frm客戶管理系統::寫入新資料(db::Connection& c) {
  QStringList marks;
  for (int i = 0; i < kColumns.size(); ++i) marks << "?";
  c.execute(QStringLiteral("INSERT INTO [客戶資料] ([%1]) VALUES (%2)").arg(kColumns.join("], ["), marks.join(", ")),
            欄位值());
}

int frm客戶管理系統::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) {
  if (rename)
    for (const QString& table : k改代號表格)
      c.execute(QStringLiteral("UPDATE [%1] SET [客戶代號] = ? WHERE [客戶代號] = ?").arg(table), {newCode, oldCode});
  const QString shortName = txt客戶簡稱->text().trimmed();
  for (const QString& table : k簡稱表格)
    c.execute(QStringLiteral("UPDATE [%1] SET [客戶代號] = ?, [客戶簡稱] = ? WHERE [客戶代號] = ?").arg(table),
              {newCode, shortName, oldCode});
  QStringList sets;
  for (const QString& column : kColumns) sets << QStringLiteral("[%1] = ?").arg(column);
  db::Params values = 欄位值();
  values[0] = newCode;
  values << oldCode;
  return c.execute(QStringLiteral("UPDATE [客戶資料] SET %1 WHERE [客戶代號] = ?").arg(sets.join(", ")), values);
}

// ---- Delete ---------------------------------------------------------------------------------

QList<qn::common::相依表格> frm客戶管理系統::相依表格清單() const {
  QList<qn::common::相依表格> out;
  for (const QString& table : k相依表格) out << qn::common::相依表格{table, QStringLiteral("客戶代號")};
  return out;
}

QString frm客戶管理系統::刪除拒絕訊息() const {
  return QStringLiteral("因為此筆客戶資料包含相關其它資料紀錄, 故無法刪除紀錄!");
}

int frm客戶管理系統::刪除記錄(db::Connection& c, const QString& code) {
  const int deleted = c.execute(QStringLiteral("DELETE FROM [客戶資料] WHERE [客戶代號] = ?"), {code});
  if (deleted > 0) c.execute(QStringLiteral("DELETE FROM [客戶帳款] WHERE [客戶代號] = ?"), {code});
  return deleted;
}

void frm客戶管理系統::填入預設值() {
  txt建檔日期->setText(取得今日日期());
  txt發票稅率->setText(QStringLiteral("5"));
  txt結帳日->setText(QStringLiteral("31"));
}

}  // namespace qn::customers
