#include "pricing/statusreports.h"

#include "core/globals.h"
#include "customers/customercriteria.h"
#include "pricing/listlayout.h"
#include "pricing/liststore.h"
#include "pricing/reports.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"

namespace qn::pricing {

using common::條件;
using common::條件種類;
using common::綁定成員;
using report::Align;

namespace {

struct 清單 {
  const char* 名稱;  // g報表名稱, which names its condition on 訂單明細表 (訂單狀況表語法)
  const char* 標題;  // the printed title
  bool 完工;         // finished orders: the 完工 column
};

const 清單 k清單[] = {
    {"已完工未批價明細", "已完工未批價明細表", true},
    {"已完工未送貨明細", "已完工未送貨明細表", true},
    {"未完工明細表", "未完工明細表", false},
    {"完工明細表", "完工明細表", true},
};

const 清單& 找清單(const QString& 報表名稱) {
  for (const 清單& l : k清單)
    if (報表名稱 == QString::fromUtf8(l.名稱)) return l;
  throw report::Error(QStringLiteral("沒有「%1」這個報表!").arg(報表名稱));
}

// The four lists: portrait, the finished ones with the finishing date as month and day.
class rpt訂單狀況明細表 : public 清單報表 {
 public:
  explicit rpt訂單狀況明細表(const 清單& l, const common::範圍語法& q) : 清單報表(版面(l), q.sql, q.params) {
    if (!l.完工) return;
    txt完工日期 = &detail().control(QStringLiteral("txt完工日期"));
    // "98/01/05" prints as "01/05".
    明細格式 = [this] { txt完工日期->text = txt完工日期->text.right(5); };
  }

 private:
  static 清單版面 版面(const 清單& l) {
    清單版面 v;
    v.標題 = QString::fromUtf8(l.標題);
    v.列印寬度 = 10800;
    // The heading's 11-point texts need a little more room than the 10-point lists'.
    v.頁次標籤 = {8685, 1230, 1215, 270};
    v.印表日期標籤 = {8685, 1485, 1215, 270};
    v.日期標籤 = {90, 1485, 1170, 270};
    v.日期1 = {1260, 1485, 990, 270};
    v.至 = {2250, 1485, 270, 270};
    v.日期2 = {2520, 1485, 990, 270};
    // A title of nine characters at 18 points (3240 twips), centred where the lists centre theirs.
    v.標題位置 = {3510, 540, 3870, 540};
    const bool f = l.完工;
    v.欄 = {
        {"機 別", "txt機別", "機別", 90, 810},
        // Ten digits and a date of a three-digit year print whole at 10.5 and
        // 10 points (the date a little over 900 twips at a printer's resolution).
        {"訂單單號", "txt訂單單號", "訂單單號", 945, 1080, Align::Center, {}, 0, 0, 10.5},
        {"訂單日期", "txt訂單日期", "訂單日期", 2070, 945, Align::Center, "###/##/##", 0, 0, 10},
        {"客　戶", "txt客戶簡稱", "客戶簡稱", 3015, f ? 990 : 1170},
        {"品　　　　　　名", "txt品名", "品名", f ? 4050 : 4230, f ? 3150 : 3240},
        {"上光尺寸", "txt上光尺寸", "上光尺寸", f ? 7245 : 7515, f ? 1170 : 1260},
        {"上光種類", "txt上光種類", "上光種類", f ? 8460 : 8820, f ? 1170 : 1260},
        {"面數", "txt上光面數", "上光面數", f ? 9675 : 10125, f ? 540 : 675, Align::Center},
    };
    if (f) v.欄.append({"完工", "txt完工日期", "完工日期", 10260, 540, Align::Center, "###/##/##", 0, 0, 10});
    return v;
  }
  report::Control* txt完工日期 = nullptr;
};

common::ReportCriteriaWindow::Settings 設定() {
  using W = frm未完工明細表;
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm未完工明細表");
  s.criteria = {
      本月日期條件("訂單日期", "訂單日期"),
      customers::客戶範圍條件(),
  };
  s.criteria[0].綁定 = {綁定成員(&W::txt訂單日期_起), 綁定成員(&W::txt訂單日期_末)};
  s.criteria[1].綁定 = common::綁定陣列(&W::txt客戶代號);
  s.criteria[1].綁定標籤 = common::綁定陣列(&W::lbl客戶簡稱);
  return s;
}

}  // namespace

common::範圍語法 訂單狀況語法(const QString& 報表名稱) {
  return 訂單狀況表語法(QString::fromUtf8(找清單(報表名稱).名稱), {g列印日期起, g列印日期迄, g列印起, g列印迄});
}

std::unique_ptr<report::Report> 建立訂單狀況報表(const QString& 報表名稱) {
  return std::make_unique<rpt訂單狀況明細表>(找清單(報表名稱), 訂單狀況語法(報表名稱));
}

frm未完工明細表::frm未完工明細表(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm未完工明細表::列印訂單狀況明細表(bool 預覽) {
  const QString name = g報表名稱;
  try {
    const common::範圍語法 q = 訂單狀況語法(name);
    common::列印選取逐列(q, [name] { return 建立訂單狀況報表(name); }, 預覽);
  } catch (const report::Error& e) {
    ui::show(e.text(), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
  }
}


// Each of the order status lists.
QN_REGISTER_LAYOUTS(訂單狀況, {{"rpt訂單狀況明細表(已完工未批價明細)", [] { return 建立訂單狀況報表(QStringLiteral("已完工未批價明細")); }},
                              {"rpt訂單狀況明細表(已完工未送貨明細)", [] { return 建立訂單狀況報表(QStringLiteral("已完工未送貨明細")); }},
                              {"rpt訂單狀況明細表(未完工明細表)", [] { return 建立訂單狀況報表(QStringLiteral("未完工明細表")); }},
                              {"rpt訂單狀況明細表(完工明細表)", [] { return 建立訂單狀況報表(QStringLiteral("完工明細表")); }}});
}  // namespace qn::pricing
