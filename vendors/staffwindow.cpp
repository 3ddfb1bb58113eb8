#include "vendors/staffwindow.h"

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

const QList<frm司機管理系統::參照欄位> frm司機管理系統::k參照欄位 = {
    {"訂單作業", "載紙司機", ""},
    {"訂單送貨", "送貨司機代號", "送貨司機"},
    {"訂單送貨", "領機人員代號", "領機人員"},
    {"送貨資料", "送貨司機代號", "送貨司機"},
    {"送貨明細", "領機人員代號", "領機人員"},
    {"材料入庫資料", "業務員代號", "業務員名稱"},
};

namespace {

// The columns a save writes, in order (the order of the boxes).
const QStringList kColumns = {"司機代號", "司機名稱", "建檔日期", "身份證字號", "車號",
                              "噸位",     "聯絡電話", "行動電話", "通訊地址",   "備註"};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("司機管理系統");
  s.table = QStringLiteral("司機資料");
  s.keyColumn = QStringLiteral("司機代號");
  s.highestKeyTitle = QStringLiteral("取得所有司機代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得司機代號流水號錯誤");
  s.keyLength = 10;
  s.functionKeys = false;
  s.refuseKeysAtByteLimit = true;
  return s;
}

QueryPanel::Spec querySpec() {
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {"司機代號", "司機代號:", I::CodeList, 0, "[司機代號]", M::StartsWith},
      {"司機簡稱", "司機名稱:", I::NameList, 0, "[司機名稱]", M::Contains},
      {"身份證號", "身份證號:", I::Text, 20, "[身份證字號]", M::StartsWith},
      {"車　　號", "車　　號:", I::Text, 10, "[車號]", M::StartsWith},
      {"噸　　位", "噸　　位:", I::Text, 10, "[噸位]", M::StartsWith},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[聯絡電話]", M::Contains},
      {"行動電話", "行動電話:", I::Text, 19, "[行動電話]", M::StartsWith},
  };
  q.columns = {
      {"司機代號", "[司機代號]", 1200}, {"司機名稱", "[司機名稱]", 1400}, {"身份證字號", "[身份證字號]", 1500},
      {"車號", "[車號]", 1200},         {"噸位", "[噸位]", 1100},         {"聯絡電話", "[聯絡電話]", 1800},
      {"行動電話", "[行動電話]", 1700}, {"H司機代號", "[司機代號]", 0},
  };
  q.nameColumn = QStringLiteral("司機名稱");
  return q;
}

qn::common::RecordPrintPanel::Settings printSettings() {
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("司機資料");
  p.keyColumn = QStringLiteral("司機代號");
  p.reports = {{QStringLiteral("司機名冊資料表"), [] { return std::make_unique<rpt司機名冊資料表>(); }}};
  return p;
}

}  // namespace

frm司機管理系統::frm司機管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm司機管理系統");
  設定工具列文字(*this);
  建立畫面();
  pic查詢明細表->設定查詢(querySpec());
  cbo司機代號 = pic查詢明細表->cbo代號清單;
  設定代號欄位(txt司機代號);
  裝設列印面板(*this, new qn::common::RecordPrintPanel(printSettings()));
  設定首欄(txt司機名稱);
  resize(qn::core::twips(12200), qn::core::twips(6000));
}

void frm司機管理系統::建立畫面() {
  面板配置 p(pic基本資料);
  constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
  txt司機代號 = p.文字方塊("txt司機代號", "司機代號:", 0, c1, 1335, 代號規則(10));
  txt司機名稱 = p.文字方塊("txt司機名稱", "司機名稱:", 0, c2, 2475, 文字規則(10));
  txt建檔日期 = p.文字方塊("txt建檔日期", "建檔日期:", 0, c3, 975, 日期規則());
  txt身份證字號 = p.文字方塊("txt身份證字號", "身份證號:", 1, c1, 2475, 代號規則(20));
  txt車號 = p.文字方塊("txt車號", "車　　號:", 1, c2, 1335, 代號規則(10));
  txt噸位 = p.文字方塊("txt噸位", "噸　　位:", 1, c3, 975, 文字規則(10));
  txt聯絡電話 = p.文字方塊("txt聯絡電話", "聯絡電話:", 2, c1, 2475, 文字規則(19));
  txt行動電話 = p.文字方塊("txt行動電話", "行動電話:", 2, c2, 2475, 文字規則(19));
  txt通訊地址 = p.文字方塊("txt通訊地址", "通訊地址:", 3, c1, 9855, 文字規則(80));
  txt備註 = p.文字方塊("txt備註", "備　　註:", 4, c1, 9855, 文字規則(80));
  p.設定跳位順序();
}

QList<QLineEdit*> frm司機管理系統::欄位() const {
  return {txt司機代號, txt司機名稱, txt建檔日期, txt身份證字號, txt車號,
          txt噸位,     txt聯絡電話, txt行動電話, txt通訊地址,   txt備註};
}

// ---- Display --------------------------------------------------------------------------------

bool frm司機管理系統::讀取資料(db::Connection& c, const QString& code) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT * FROM [司機資料] WHERE [司機代號] = ?"), {code});
  if (r.isEmpty()) return false;
  const QList<QLineEdit*> boxes = 欄位();
  for (int i = 0; i < kColumns.size(); ++i) boxes[i]->setText(r.value(kColumns[i], 0).trimmed());
  return true;
}

// ---- Save -----------------------------------------------------------------------------------

bool frm司機管理系統::檢核資料() {
  return qn::common::檢核必填與建檔日期({txt司機代號, txt司機名稱}, QStringLiteral("「司機代號」、「司機名稱」欄位不可為空白!"),
                                        txt建檔日期);
}

db::Params frm司機管理系統::欄位值() const {
  db::Params values;
  for (const QLineEdit* b : 欄位()) values << b->text().trimmed();
  return values;
}

void frm司機管理系統::寫入新資料(db::Connection& c) { qn::common::插入資料列(c, "司機資料", kColumns, 欄位值()); }

// Every update, with or without a change of code, writes the code and the
// current name into every document that names the staff member.
int frm司機管理系統::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool) {
  const QString name = txt司機名稱->text().trimmed();
  for (const 參照欄位& r : k參照欄位) {
    if (r.nameColumn.isEmpty())
      c.execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(r.table, r.codeColumn), {newCode, oldCode});
    else
      c.execute(QStringLiteral("UPDATE [%1] SET [%2] = ?, [%3] = ? WHERE [%2] = ?").arg(r.table, r.codeColumn, r.nameColumn),
                {newCode, name, oldCode});
  }
  db::Params values = 欄位值();
  values[0] = newCode;
  return qn::common::更新資料列(c, "司機資料", kColumns, values, "司機代號", oldCode);
}

// ---- Delete ---------------------------------------------------------------------------------

QList<qn::common::相依表格> frm司機管理系統::相依表格清單() const {
  QList<qn::common::相依表格> out;
  for (const 參照欄位& r : k參照欄位) out << qn::common::相依表格{r.table, r.codeColumn};
  return out;
}

QString frm司機管理系統::刪除拒絕訊息() const {
  return QStringLiteral("因為此筆司機資料包含相關其它資料紀錄, 故無法刪除紀錄!");
}

void frm司機管理系統::填入預設值() { txt建檔日期->setText(取得今日日期()); }

void frm司機管理系統::列印司機報表() { static_cast<qn::common::RecordPrintPanel*>(列印面板())->列印資料(); }

}  // namespace qn::vendors
