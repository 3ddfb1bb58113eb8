#include "vendors/vendorwindow.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/records.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "vendors/panel.h"
#include "vendors/reports.h"

namespace qn::vendors {

using qn::common::QueryPanel;

const QList<qn::common::相依表格> frm廠商管理系統::k改代號欄位 = {
    {"廠商帳款", "廠商代號"}, {"訂單作業", "載紙地點"}, {"材料入庫資料", "廠商代號"}, {"付款銷帳資料", "廠商代號"}};
const QStringList frm廠商管理系統::k簡稱表格 = {"訂單作業", "送貨資料", "廠商發票登錄"};
const QList<qn::common::相依表格> frm廠商管理系統::k相依欄位 = {
    {"訂單作業", "載紙地點"}, {"廠商發票登錄", "廠商代號"}, {"訂單作業", "廠商代號"},
    {"送貨資料", "廠商代號"}, {"付款銷帳資料", "廠商代號"}, {"材料入庫資料", "廠商代號"}};

namespace {

// The columns a save writes, in order.
const QStringList kColumns = {"廠商代號", "廠商簡稱", "廠商全銜", "建檔日期", "付款方式", "負責人",
                              "聯絡人",   "發票稅率", "電話1",    "電話2",    "種類",     "行動電話",
                              "傳真號碼", "統一編號", "性質",     "月數",     "通訊地址", "送貨地址1",
                              "送貨地址2", "送貨地址3", "EMAIL",  "備註"};
const QStringList kKinds = {"上游", "下游", "一般"};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("廠商管理系統");
  s.table = QStringLiteral("廠商資料");
  s.keyColumn = QStringLiteral("廠商代號");
  s.highestKeyTitle = QStringLiteral("取得所有廠商代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得廠商代號流水號錯誤");
  s.keyLength = 10;
  s.functionKeys = false;
  s.refuseKeysAtByteLimit = true;
  return s;
}

QueryPanel::Spec querySpec(QComboBox* kindList) {
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {"廠商代號", "廠商代號:", I::CodeList, 0, "[廠商代號]", M::StartsWith},
      {"廠商簡稱", "廠商簡稱:", I::NameList, 0, "[廠商簡稱]", M::Contains},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[電話1]", M::StartsWith},
      {"統一編號", "統一編號:", I::Text, 14, "[統一編號]", M::StartsWith},
      {"通訊地址", "通訊地址:", I::Text, 20, "[通訊地址]", M::Contains},
      {"種　　類", "種　　類:", I::List, 0, "[種類]", M::StartsWith, kindList},
  };
  q.columns = {
      {"廠商代號", "[廠商代號]", 1300}, {"廠商簡稱", "[廠商簡稱]", 1300}, {"聯絡人", "[聯絡人]", 1200},
      {"聯絡電話", "[電話1]", 1600},    {"傳真號碼", "[傳真號碼]", 1600}, {"行動電話", "[行動電話]", 1500},
      {"統一編號", "[統一編號]", 1400}, {"H廠商代號", "[廠商代號]", 0},
  };
  q.nameColumn = QStringLiteral("廠商簡稱");
  return q;
}

void fillKindQueryList(QComboBox* list) {
  list->clear();
  list->addItem(QString());
  list->addItems(kKinds);
}

qn::common::RecordPrintPanel::Settings printSettings() {
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("廠商資料");
  p.keyColumn = QStringLiteral("廠商代號");
  p.reports = {{QStringLiteral("簡易報表"), [] { return std::make_unique<rpt廠商名冊資料表2>(); }},
               {QStringLiteral("詳細報表"), [] { return std::make_unique<rpt廠商名冊資料表>(); }}};
  return p;
}

}  // namespace

frm廠商管理系統::frm廠商管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm廠商管理系統");
  設定工具列文字(*this);
  建立畫面();
  cbo種類查詢 = new QComboBox(this);
  cbo種類查詢->setObjectName("cbo種類查詢");
  設定欄位行為(cbo種類查詢);
  fillKindQueryList(cbo種類查詢);
  pic查詢明細表->設定查詢(querySpec(cbo種類查詢));
  cbo廠商代號 = pic查詢明細表->cbo代號清單;
  設定代號欄位(txt廠商代號);
  裝設列印面板(*this, new qn::common::RecordPrintPanel(printSettings()));
  設定首欄(txt廠商簡稱);
  resize(qn::core::twips(12200), qn::core::twips(8700));
}

void frm廠商管理系統::建立畫面() {
  面板配置 p(pic基本資料);
  constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
  txt廠商代號 = p.文字方塊("txt廠商代號", "廠商代號:", 0, c1, 1335, 代號規則(10));
  txt廠商簡稱 = p.文字方塊("txt廠商簡稱", "廠商簡稱:", 0, c2, 2475, 文字規則(20));
  txt建檔日期 = p.文字方塊("txt建檔日期", "建檔日期:", 0, c3, 975, 日期規則());
  txt廠商全銜 = p.文字方塊("txt廠商全銜", "廠商全銜:", 1, c1, 6495, 文字規則(50));
  txt付款方式 = p.文字方塊("txt付款方式", "付款方式:", 1, c3, 1935, 文字規則(15));
  txt負責人 = p.文字方塊("txt負責人", "負  責  人:", 2, c1, 2475, 文字規則(20));
  txt聯絡人 = p.文字方塊("txt聯絡人", "聯  絡  人:", 2, c2, 2475, 文字規則(20));
  txt發票稅率 = p.文字方塊("txt發票稅率", "發票稅率:", 2, c3, 495, 數字規則(4));
  txt發票稅率->setAlignment(Qt::AlignRight);
  p.標籤("%", 2, c3 + 555, 300);
  txt電話1 = p.文字方塊("txt電話1", "電話 (一):", 3, c1, 2475, 文字規則(19));
  txt電話2 = p.文字方塊("txt電話2", "電話 (二):", 3, c2, 2475, 文字規則(19));
  cbo種類 = p.下拉方塊("cbo種類", "種　　類:", 3, c3, 975);
  cbo種類->setProperty("Tag", QStringLiteral("-1"));
  txt行動電話 = p.文字方塊("txt行動電話", "行動電話:", 4, c1, 2475, 文字規則(19));
  txt傳真號碼 = p.文字方塊("txt傳真號碼", "傳真號碼:", 4, c2, 2475, 文字規則(19));
  txt統一編號 = p.文字方塊("txt統一編號", "統一編號:", 4, c3, 1875, 文字規則(14));
  txt性質 = p.文字方塊("txt性質", "性　　質:", 5, c1, 2475, 文字規則(20));
  txt月數 = p.文字方塊("txt月數", "票據天數:", 5, c2, 495, 數字規則(1));
  txt月數->setAlignment(Qt::AlignRight);
  p.標籤("個月", 5, c2 + 555, 600);
  txt通訊地址 = p.文字方塊("txt通訊地址", "通訊地址:", 6, c1, 9855, 文字規則(80));
  txt送貨地址1 = p.文字方塊("txt送貨地址1", "送貨地址1:", 7, c1, 9855, 文字規則(80));
  txt送貨地址2 = p.文字方塊("txt送貨地址2", "送貨地址2:", 8, c1, 9855, 文字規則(80));
  txt送貨地址3 = p.文字方塊("txt送貨地址3", "送貨地址3:", 9, c1, 9855, 文字規則(80));
  txtEMAIL = p.文字方塊("txtEMAIL", "E-MAIL  :", 10, c1, 9855, 文字規則(80));
  txt備註 = p.文字方塊("txt備註", "備　　註:", 11, c1, 9855, 文字規則(80));
  p.設定跳位順序();

  // Enter fills an empty full name from the short name, an empty first
  // delivery address from the postal address, before moving on.
  欄位規則 shortName = 文字規則(20);
  shortName.按下Enter = [this] {
    if (txt廠商全銜->text().trimmed().isEmpty()) txt廠商全銜->setText(txt廠商簡稱->text() + QStringLiteral("有限公司"));
    return true;
  };
  設定欄位行為(txt廠商簡稱, shortName);
  欄位規則 address = 文字規則(80);
  address.按下Enter = [this] {
    if (txt送貨地址1->text().trimmed().isEmpty()) txt送貨地址1->setText(txt通訊地址->text());
    return true;
  };
  設定欄位行為(txt通訊地址, address);
}

// The kind box offers the three kinds; a stored kind outside them is shown
// (and saved back) as it stands.
void frm廠商管理系統::填入種類(const QString& kind) {
  cbo種類->clear();
  cbo種類->addItems(kKinds);
  int i = kind.isEmpty() ? -1 : cbo種類->findText(kind);
  if (!kind.isEmpty() && i < 0) {
    cbo種類->addItem(kind);
    i = cbo種類->count() - 1;
  }
  cbo種類->setCurrentIndex(i);
}

void frm廠商管理系統::查詢資料() {
  RecordWindow::查詢資料();
  fillKindQueryList(cbo種類查詢);
}

// ---- Display --------------------------------------------------------------------------------

bool frm廠商管理系統::讀取資料(db::Connection& c, const QString& code) {
  填入種類();
  const db::RecordArray r = c.query(QStringLiteral("SELECT * FROM [廠商資料] WHERE [廠商代號] = ?"), {code});
  if (r.isEmpty()) return false;
  auto text = [&](const QString& column) { return r.value(column, 0).trimmed(); };
  const QList<QLineEdit*> boxes = {txt廠商代號, txt廠商簡稱, txt廠商全銜, txt建檔日期, txt付款方式, txt負責人,
                                   txt聯絡人,   txt發票稅率, txt電話1,    txt電話2,    nullptr,     txt行動電話,
                                   txt傳真號碼, txt統一編號, txt性質,     txt月數,     txt通訊地址, txt送貨地址1,
                                   txt送貨地址2, txt送貨地址3, txtEMAIL,  txt備註};
  for (int i = 0; i < kColumns.size(); ++i)
    if (boxes[i]) boxes[i]->setText(text(kColumns[i]));
  填入種類(text("種類"));
  return true;
}

// ---- Save -----------------------------------------------------------------------------------

bool frm廠商管理系統::檢核資料() {
  if (!qn::common::檢核必填與建檔日期({txt廠商代號, txt廠商簡稱, txt廠商全銜},
                                      QStringLiteral("「廠商代號」、「廠商簡稱」、「廠商全銜」欄位不可為空白!"),
                                      txt建檔日期))
    return false;
  if (db::val(txt月數->text().trimmed()) > 5) {
    ui::error(QStringLiteral("「月數」不可大於5個月!"));
    return false;
  }
  return true;
}

db::Params frm廠商管理系統::欄位值() const {
  auto t = [](const QLineEdit* b) { return b->text().trimmed(); };
  return {t(txt廠商代號), t(txt廠商簡稱), t(txt廠商全銜), t(txt建檔日期), t(txt付款方式), t(txt負責人),
          t(txt聯絡人), db::val(txt發票稅率->text()), t(txt電話1), t(txt電話2), cbo種類->currentText().trimmed(),
          t(txt行動電話), t(txt傳真號碼), t(txt統一編號), t(txt性質), t(txt月數), t(txt通訊地址),
          t(txt送貨地址1), t(txt送貨地址2), t(txt送貨地址3), t(txtEMAIL), t(txt備註)};
}

void frm廠商管理系統::寫入新資料(db::Connection& c) { qn::common::插入資料列(c, "廠商資料", kColumns, 欄位值()); }

int frm廠商管理系統::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) {
  if (rename) qn::common::改寫代號(c, k改代號欄位, newCode, oldCode);
  // Without a change of code this only refreshes the short name.
  const QString shortName = txt廠商簡稱->text().trimmed();
  for (const QString& table : k簡稱表格)
    c.execute(QStringLiteral("UPDATE [%1] SET [廠商代號] = ?, [廠商簡稱] = ? WHERE [廠商代號] = ?").arg(table),
              {newCode, shortName, oldCode});
  db::Params values = 欄位值();
  values[0] = newCode;
  return qn::common::更新資料列(c, "廠商資料", kColumns, values, "廠商代號", oldCode);
}

// ---- Delete ---------------------------------------------------------------------------------

QString frm廠商管理系統::刪除拒絕訊息() const {
  return QStringLiteral("因為此筆廠商資料包含相關其它資料紀錄, 故無法刪除紀錄!");
}

int frm廠商管理系統::刪除記錄(db::Connection& c, const QString& code) {
  const int deleted = c.execute(QStringLiteral("DELETE FROM [廠商資料] WHERE [廠商代號] = ?"), {code});
  if (deleted > 0) c.execute(QStringLiteral("DELETE FROM [廠商帳款] WHERE [廠商代號] = ?"), {code});
  return deleted;
}

// ---- A new vendor ---------------------------------------------------------------------------

void frm廠商管理系統::填入預設值() {
  txt建檔日期->setText(取得今日日期());
  txt發票稅率->setText(QStringLiteral("5"));
  設定鎖定(cbo種類, false);
  填入種類();
}

void frm廠商管理系統::列印廠商報表() { static_cast<qn::common::RecordPrintPanel*>(列印面板())->列印資料(); }

}  // namespace qn::vendors
