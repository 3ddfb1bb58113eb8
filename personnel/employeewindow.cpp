// The employee master window: its field table, the unit combos, the daily pay, the custom
// items' captions, the checks of a save, the leave days taken as a running figure and the print
// panel.
#include "personnel/employeewindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "core/windowutil.h"
#include "personnel/employeestore.h"
#include "personnel/reports.h"
#include "platform/ui/dialogs.h"
#include "schema/references.h"

namespace qn::personnel {

using qn::common::存值;
using qn::common::控制項;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

// Left edges of the three columns of boxes. The unit combos are placed from these and from the
// number boxes' width, so changing k數字寬 moves them along.
constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
constexpr int k數字寬 = 1335;

// No padding width is set here; dates are filled up by 日期補零 when 檢核資料 runs.
欄位規則 日期欄規則() { return {.按鍵模式 = 3, .位元組上限 = 7, .補零位數 = 0}; }

using W = frm人事管理系統;

// A number box followed by a unit combo is given "(元/" as its `單位`; the bracket is closed by the
// combo's own `單位`, so the pair reads as "(元/時)".
欄位 數字欄(const char* 欄名, const char* 名稱, QLineEdit* W::*成員, const char* 標題, int 列, int 左,
           const char* 單位 = "") {
  return {.欄名 = 欄名, .名稱 = 名稱, .標題 = 標題, .列 = 列, .左 = 左, .寬 = k數字寬, .規則 = 金額規則(10),
          .值 = 存值::數字文字, .靠右 = true, .單位 = 單位, .綁定 = 綁定成員(成員)};
}

// The combo has no caption of its own, since it continues the number box to its left. Beside a box
// at c1 it starts at 1560 + 1335 + 600 = 3495.
欄位 單位欄(const char* 欄名, const char* 名稱, QComboBox* W::*成員, int 列, int 左, QStringList 選項,
           const char* 預設) {
  return {.欄名 = 欄名, .名稱 = 名稱, .列 = 列, .左 = 左, .寬 = 660, .種類 = 控制項::下拉, .單位 = ")",
          .預設 = 預設, .選項 = std::move(選項), .綁定 = 綁定成員(成員)};
}

// The 34 columns of 員工資料 in their stored order; the rows of the panel:
//  0 代號 姓名 到職   1 身份證 電話 離職   2 轉帳 出生 日月薪   3 行動 月薪 日薪
//  4 特休 已休        5 全勤 職務加給 加項1   6 加班費1 加班費2 加項2
//  7 勞保 健保 所得稅   8 事假 病假 曠職   9 遲到扣款 減項1 減項2   10 通訊地址   11 戶籍地址
QList<欄位> 欄位表() {
  // List order and panel place are independent: 其他加項1 follows 日薪 here but stands on row 5. Two
  // positions matter. 月薪 must come before 日薪, because filling 月薪 recomputes 日薪: with 30000 and a
  // stored 日薪 of 1200, the box first gets 1000 and then the stored 1200. 已休天數 must stay last,
  // because f.last() attaches 調整已休天數 to whichever field ends the list.
  QList<欄位> f = {
      {.欄名 = "員工代號", .名稱 = "txt員工代號", .標題 = "員工代號:", .列 = 0, .左 = c1, .寬 = 1335,
       .規則 = 代號規則(8), .必填 = true, .查詢 = {1, 1500}, .綁定 = 綁定成員(&W::txt員工代號)},
      {.欄名 = "員工姓名", .名稱 = "txt員工姓名", .標題 = "員工姓名:", .列 = 0, .左 = c2, .寬 = 1800,
       .規則 = 文字規則(10), .必填 = true, .查詢 = {2, 1600}, .綁定 = 綁定成員(&W::txt員工姓名)},
      {.欄名 = "到職日期", .名稱 = "txt到職日期", .標題 = "到職日期:", .列 = 0, .左 = c3, .寬 = 975,
       .規則 = 日期欄規則(), .綁定 = 綁定成員(&W::txt到職日期)},
      {.欄名 = "身份證號", .名稱 = "txt身份證號", .標題 = "身份證號:", .列 = 1, .左 = c1, .寬 = 1900,
       .規則 = 代號規則(15), .查詢 = {3, 1600}, .綁定 = 綁定成員(&W::txt身份證號)},
      {.欄名 = "聯絡電話", .名稱 = "txt聯絡電話", .標題 = "聯絡電話:", .列 = 1, .左 = c2, .寬 = 2400,
       .規則 = 文字規則(20), .查詢 = {4, 2000}, .綁定 = 綁定成員(&W::txt聯絡電話)},
      {.欄名 = "離職日期", .名稱 = "txt離職日期", .標題 = "離職日期:", .列 = 1, .左 = c3, .寬 = 975,
       .規則 = 日期欄規則(), .綁定 = 綁定成員(&W::txt離職日期)},
      {.欄名 = "轉帳帳號", .名稱 = "txt轉帳帳號", .標題 = "轉帳帳號:", .列 = 2, .左 = c1, .寬 = 1900,
       .規則 = 代號規則(15), .查詢 = {6, 0}, .綁定 = 綁定成員(&W::txt轉帳帳號)},
      {.欄名 = "出生日期", .名稱 = "txt出生日期", .標題 = "出生日期:", .列 = 2, .左 = c2, .寬 = 975,
       .規則 = 日期欄規則(), .查詢 = {7, 1200}, .綁定 = 綁定成員(&W::txt出生日期)},
      {.欄名 = "日月薪", .名稱 = "cbo日月薪", .標題 = "日  月  薪:", .列 = 2, .左 = c3, .寬 = 975,
       .種類 = 控制項::下拉, .預設 = "月薪", .選項 = {"日薪", "月薪"}, .綁定 = 綁定成員(&W::cbo日月薪)},
      {.欄名 = "行動電話", .名稱 = "txt行動電話", .標題 = "行動電話:", .列 = 3, .左 = c1, .寬 = 1900,
       .規則 = 文字規則(15), .查詢 = {5, 2000}, .綁定 = 綁定成員(&W::txt行動電話)},
      數字欄("月薪", "txt月薪", &W::txt月薪, "月　　薪:", 3, c2),
      數字欄("日薪", "txt日薪", &W::txt日薪, "日　　薪:", 3, c3),
      數字欄("其他加項1", "txt加項1", &W::txt加項1, "自訂加項:", 5, c3),
      數字欄("其他加項2", "txt加項2", &W::txt加項2, "自訂加項:", 6, c3),
      數字欄("全勤獎金", "txt全勤獎金", &W::txt全勤獎金, "全勤獎金:", 5, c1),
      數字欄("加班費1", "txt加班費1", &W::txt加班費1, "加班費１:", 6, c1, "(元/"),
      單位欄("加班費1_1", "cbo加班1", &W::cbo加班1, 6, c1 + k數字寬 + 600, {"時", "分"}, "時"),
      數字欄("加班費2", "txt加班費2", &W::txt加班費2, "加班費２:", 6, c2, "(元/"),
      單位欄("加班費2_1", "cbo加班2", &W::cbo加班2, 6, c2 + k數字寬 + 600, {"時", "分"}, "時"),
      數字欄("職務加給", "txt職務加給", &W::txt職務加給, "職務加給:", 5, c2),
      數字欄("扣勞保費", "txt扣勞保費", &W::txt扣勞保費, "扣勞保費:", 7, c1),
      數字欄("扣健保費", "txt扣健保費", &W::txt扣健保費, "扣健保費:", 7, c2),
      數字欄("所得稅", "txt所得稅", &W::txt所得稅, "所  得  稅:", 7, c3),
      數字欄("事假", "txt事假", &W::txt事假, "事　　假:", 8, c1, "(元/天)"),
      數字欄("病假", "txt病假", &W::txt病假, "病　　假:", 8, c2, "(元/天)"),
      數字欄("曠職", "txt曠職", &W::txt曠職, "曠　　職:", 8, c3, "(元/天)"),
      數字欄("遲到扣款", "txt遲到扣款", &W::txt遲到扣款, "遲到扣款:", 9, c1, "(元/"),
      單位欄("遲到扣款2", "cbo遲到扣款2", &W::cbo遲到扣款2, 9, c1 + k數字寬 + 600, {"分", "次"}, "分"),
      數字欄("其他減項1", "txt減項1", &W::txt減項1, "自訂減項:", 9, c2),
      數字欄("其他減項2", "txt減項2", &W::txt減項2, "自訂減項:", 9, c3),
      {.欄名 = "通訊地址", .名稱 = "txt通訊地址", .標題 = "通訊地址:", .列 = 10, .左 = c1, .寬 = 9855,
       .規則 = 文字規則(100), .綁定 = 綁定成員(&W::txt通訊地址)},
      {.欄名 = "戶籍地址", .名稱 = "txt戶籍地址", .標題 = "戶籍地址:", .列 = 11, .左 = c1, .寬 = 9855,
       .規則 = 文字規則(100), .綁定 = 綁定成員(&W::txt戶籍地址)},
      數字欄("特休天數", "txt特休天數", &W::txt特休天數, "特休天數:", 4, c1),
      數字欄("已休天數", "txt已休天數", &W::txt已休天數, "已休天數:", 4, c2),
  };
  // 已休天數, which the payslips move: a stored employee's moves by its own count.
  f.last().累計 = 調整已休天數;
  return f;
}

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("人事管理系統");
  s.table = QStringLiteral("員工資料");
  s.keyColumn = QStringLiteral("員工代號");
  s.highestKeyTitle = QStringLiteral("取得所有員工代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得員工代號流水號錯誤");
  // Equal to the limit in the 員工代號 field's rule; the two have to change together.
  s.keyLength = 8;
  s.fields = 欄位表();
  // Only the address is kept, so the entry must outlive its use by the window.
  s.references = &qn::schema::主檔(QStringLiteral("員工資料"));
  s.deleteRefusal = QStringLiteral("因為此筆員工資料包含相關其它資料紀錄, 故無法刪除紀錄!");
  return s;
}

}  // namespace

frm人事管理系統::frm人事管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm人事管理系統");
  // This sets the box and combo members from the field table. They hold no usable pointer before
  // it, so everything below that touches a txt or cbo member has to come after.
  fields()->綁定(this);
  lbl加項1 = fields()->標題標籤(txt加項1);
  lbl加項2 = fields()->標題標籤(txt加項2);
  lbl減項1 = fields()->標題標籤(txt減項1);
  lbl減項2 = fields()->標題標籤(txt減項2);
  lbl加項1->setObjectName("lbl加項1");
  lbl加項2->setObjectName("lbl加項2");
  lbl減項1->setObjectName("lbl減項1");
  lbl減項2->setObjectName("lbl減項2");

  // The unit combos take typed text as well as their items.
  for (QComboBox* c : {cbo日月薪, cbo加班1, cbo加班2, cbo遲到扣款2}) {
    // An editable combo would by default add typed text to its items on Enter; NoInsert keeps the
    // offered units as they are while still accepting another one.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    設定欄位行為(c);
  }

  // The frames' colours: additions, deductions.
  for (QWidget* box : std::initializer_list<QWidget*>{txt全勤獎金, txt職務加給, txt加項1, txt加班費1, cbo加班1,
                                                      txt加班費2, cbo加班2, txt加項2})
    設定底色(box, 0xE8FFFE);
  for (QWidget* box : std::initializer_list<QWidget*>{txt扣勞保費, txt扣健保費, txt所得稅, txt事假, txt病假, txt曠職,
                                                      txt遲到扣款, cbo遲到扣款2, txt減項1, txt減項2})
    設定底色(box, 0xEFE8FF);

  // Enter follows the panel row by row.
  const QList<QWidget*> order = {
      txt員工代號, txt員工姓名, txt到職日期, txt身份證號, txt聯絡電話, txt離職日期, txt轉帳帳號,
      txt出生日期, cbo日月薪,   txt行動電話, txt月薪,     txt日薪,     txt特休天數, txt已休天數,
      txt全勤獎金, txt職務加給, txt加項1,    txt加班費1,  cbo加班1,    txt加班費2,  cbo加班2,
      txt加項2,    txt扣勞保費, txt扣健保費, txt所得稅,   txt事假,     txt病假,     txt曠職,
      txt遲到扣款, cbo遲到扣款2, txt減項1,   txt減項2,    txt通訊地址, txt戶籍地址};
  // Each call links one box to the one before it, so the calls must run from front to back to form
  // a single chain.
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // From a unit combo the toolkit's focus chain starts at the combo, not at
  // its edit box, so its Enter goes to the next shown box itself.
  for (qsizetype i = 0; i + 1 < order.size(); ++i) {
    auto* combo = qobject_cast<QComboBox*>(order[i]);
    if (!combo) continue;
    // `order` and `i` are captured by value because the handler runs long after the constructor's
    // locals are gone.
    設定欄位行為(combo, {.按下Enter = [order, i] {
                      for (qsizetype k = i + 1; k < order.size(); ++k) {
                        QWidget* next = order[k];
                        // Unnamed custom items are hidden and must be passed over. From cbo遲到扣款2
                        // at position 29, with both deductions hidden, positions 30 and 31 are
                        // skipped and the focus lands on txt通訊地址 at 32.
                        if (!next->isVisible()) continue;
                        next->setFocus(Qt::TabFocusReason);
                        // False tells the caller that the focus has already been moved; true, when
                        // no later box is shown, leaves Enter to its usual handling.
                        return false;
                      }
                      return true;
                    }});
  }

  // The custom items show once they are named (取得加減項名稱).
  for (QLineEdit* box : {txt加項1, txt加項2, txt減項1, txt減項2}) box->hide();
  for (QLabel* l : {lbl加項1, lbl加項2, lbl減項1, lbl減項2}) l->hide();

  // 日薪 follows every change of 月薪.
  connect(txt月薪, &QLineEdit::textChanged, this,
          [this](const QString& text) { txt日薪->setText(整數文字(db::val(text) / 30)); });
  // Enter in 通訊地址 fills an empty 戶籍地址 before moving on.
  {
    // The rule repeats the field table's limit of 100, so the box keeps it together with the added
    // handler.
    欄位規則 rule = 文字規則(100);
    rule.按下Enter = [this] {
      // A 戶籍地址 of nothing but spaces counts as empty and is overwritten; any other text is kept.
      // The later true lets Enter move on as usual.
      if (txt戶籍地址->text().trimmed().isEmpty()) txt戶籍地址->setText(txt通訊地址->text());
      return true;
    };
    設定欄位行為(txt通訊地址, rule);
  }

  設定查詢(員工查詢規格());

  // The print panel: the roster by range, or the birthday list by month and day.
  span壽星表 = new QWidget;
  span壽星表->setObjectName("span壽星表");
  {
    auto* row = new QHBoxLayout(span壽星表);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QStringLiteral("條件設定"), span壽星表);
    auto* label = new QLabel(QStringLiteral("出生月日:"), span壽星表);
    txt出生月日_起 = new QLineEdit(span壽星表);
    txt出生月日_起->setObjectName("txt出生月日_起");
    auto* to = new QLabel(QStringLiteral("～"), span壽星表);
    txt出生月日_末 = new QLineEdit(span壽星表);
    txt出生月日_末->setObjectName("txt出生月日_末");
    for (QLineEdit* box : {txt出生月日_起, txt出生月日_末}) {
      // The padding to four digits matters to the query, which compares as text: "315" has to
      // become "0315" to match the end of a birth date.
      設定欄位行為(box, {.按鍵模式 = 1, .位元組上限 = 4, .補零位數 = 4});
      box->setMaximumWidth(qn::core::twips(900));
    }
    row->addWidget(caption);
    row->addWidget(label);
    row->addWidget(txt出生月日_起);
    row->addWidget(to);
    row->addWidget(txt出生月日_末);
    row->addStretch(1);
  }
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("員工資料");
  p.keyColumn = QStringLiteral("員工代號");
  p.範圍鎖定 = true;
  // The roster is given as a report factory for the panel to print by code range. The birthday
  // list has no factory; it brings its own criteria widget and a callback, because it selects by
  // month and day. span壽星表 must therefore exist before this list is built.
  p.reports = {{QStringLiteral("人事資料表"), [] { return std::make_unique<rpt員工名冊資料表>(); }},
               {QStringLiteral("壽星明細表"), nullptr, span壽星表, [this] { 列印壽星明細表(); }}};
  列印面板_員工 = new qn::common::RecordPrintPanel(p);
  設定列印面板(列印面板_員工);

  resize(qn::core::twips(12400), qn::core::twips(8200));
}

// The custom items get their captions and visibility before the base class's first activation
// runs.
void frm人事管理系統::首次啟動() {
  取得加減項名稱();
  RecordWindow::首次啟動();
}

void frm人事管理系統::取得加減項名稱() {
  const std::array<QLineEdit*, 4> boxes{txt加項1, txt加項2, txt減項1, txt減項2};
  const std::array<QLabel*, 4> labels{lbl加項1, lbl加項2, lbl減項1, lbl減項2};
  // Everything is reset first, so a second call starts afresh, and a failed read or a table
  // without a row leaves the items concerned hidden under their general captions. Hiding a box
  // does not clear its value.
  for (int i = 0; i < 4; ++i) {
    boxes[i]->hide();
    labels[i]->hide();
    labels[i]->setText(i < 2 ? QStringLiteral("自訂加項:") : QStringLiteral("自訂減項:"));
  }
  qn::common::執行讀取(QStringLiteral("取得加減項名稱錯誤"), [&](db::Connection& c) {
    for (int table = 0; table < 2; ++table) {
      const auto names = 讀取自訂項目名稱(c, table == 1);
      if (!names) continue;
      const QString name[2] = {names->first, names->second};
      for (int k = 0; k < 2; ++k) {
        // The four slots are two additions followed by two deductions: table 1 with k 0 gives slot
        // 2, which is 減項1. The arrays above must keep that order.
        const int i = table * 2 + k;
        labels[i]->setText(name[k] + QStringLiteral(":"));
        // Each name is judged on its own, so one addition can show while the other stays hidden.
        // An empty name leaves a caption of just ":", which is not seen because its label is
        // hidden too.
        boxes[i]->setVisible(!name[k].isEmpty());
        labels[i]->setVisible(!name[k].isEmpty());
      }
    }
  });
}

bool frm人事管理系統::檢核資料() {
  // The padding must come before the date checks below, which read the boxes' text as it then
  // stands.
  fields()->日期補零();
  if (!fields()->檢核必填()) return false;
  for (QLineEdit* box : {txt到職日期, txt離職日期, txt出生日期}) {
    // 0 is the result for an accepted date; anything else is reported. The loop stops at the first
    // such box, so the user gets one message at a time, with the focus on the box to correct.
    if (檢核日期(box->text().trimmed()) == 0) continue;
    // The column name for the message comes from dropping the "txt" prefix: "txt到職日期" gives
    // "到職日期". Renaming these boxes would change the message.
    const QString column = box->objectName().mid(3);
    ui::show(QStringLiteral("「%1」輸入錯誤!").arg(column), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    box->setFocus();
    選取全部文字(box);
    return false;
  }
  return true;
}

void frm人事管理系統::設定列印畫面() {
  RecordWindow::設定列印畫面();
  // The range defaults to the current month. The date text has a three-digit year, so for
  // "1130515" the two characters from position 3 are "05" and the box gets "0501"; the last four
  // of "1130531" give "0531" for the end.
  txt出生月日_起->setText(取得今日日期().mid(3, 2) + QStringLiteral("01"));
  txt出生月日_末->setText(取得本月月底日期().right(4));
}

void frm人事管理系統::列印員工報表() { 列印面板_員工->列印資料(); }

void frm人事管理系統::列印壽星明細表() {
  // The boxes as they stand (a criteria window of its own checks them); an
  // empty upper bound runs to the year's end.
  g列印日期起 = txt出生月日_起->text().trimmed();
  const QString to = txt出生月日_末->text().trimmed();
  // As text, "9999" sorts after every month and day, so "1231" is still included. An empty lower
  // bound needs no substitute, since an empty text sorts before any other.
  g列印日期迄 = to.isEmpty() ? QStringLiteral("9999") : to;
  // The bounds must be set in the globals before this call, because the statement is built from
  // them. The last argument is true only when the panel's action is exactly "預覽列印", so that text
  // has to match the panel's wording.
  qn::common::列印選取資料(壽星明細語法(g列印日期起, g列印日期迄), [] { return std::make_unique<rpt壽星明細表>(); },
                           列印面板_員工->列印動作() == QStringLiteral("預覽列印"));
}

}  // namespace qn::personnel
