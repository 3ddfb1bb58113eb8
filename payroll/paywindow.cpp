// frm薪資發放系統: the payslip window, its boxes and their rules, the employee
// pick, the attendance sums of the pay date and the query of the payslips.
#include "payroll/paywindow.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "attendance/attendancerules.h"
#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "payroll/payprint.h"
#include "payroll/payreportstore.h"
#include "payroll/paystore.h"
#include "personnel/employeelookup.h"
#include "personnel/employeestore.h"
#include "platform/ui/dialogs.h"

namespace qn::payroll {

using qn::common::QueryPanel;
using qn::common::存值;
using qn::common::控制項;
using qn::common::模式;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

// Three groups of caption and boxes a row; the second box of a group (an
// amount after its quantity) stands at 第二欄 from the group's first.
constexpr int A = 1650, B = 6510, C = 11370;
constexpr int 第二欄 = 1650;
constexpr int 標籤距 = 1365;
const QString k日薪 = QStringLiteral("日薪");
const QString k月薪 = QStringLiteral("月薪");

using W = frm薪資發放系統;

欄位 數字欄(const QString& 欄名, const QString& 名稱, QLineEdit* W::*成員, const QString& 標題, int 列, int 左,
           const QString& 單位 = {}) {
  return {.欄名 = 欄名, .名稱 = 名稱, .標題 = 標題, .列 = 列, .左 = 左, .寬 = 1300, .規則 = 金額規則(10),
          .值 = 存值::數值, .靠右 = true, .單位 = 單位, .綁定 = 綁定成員(成員)};
}

// A quantity (hours, minutes, days) before its amount: the payslips print it
// in brackets, "#,##0.00", where "999,999,999.00" is the widest that shows
// whole; a tenth character is refused, with a hint by the box.
constexpr int k數量位數 = 9;
欄位 數量欄(const QString& 欄名, const QString& 名稱, QLineEdit* W::*成員, const QString& 標題, int 列, int 左,
           const QString& 單位 = {}) {
  欄位 f = 數字欄(欄名, 名稱, 成員, 標題, 列, 左, 單位);
  f.規則.位元組上限 = k數量位數;
  f.規則.上限提示 = true;
  return f;
}

// A unit label between a quantity and its amount: stored with the payslip.
欄位 單位欄(const QString& 欄名, const QString& 名稱, QLabel* W::*成員, int 列, int 左) {
  return {.欄名 = 欄名, .名稱 = 名稱, .列 = 列, .左 = 左 + 標籤距, .寬 = 250, .種類 = 控制項::標籤,
          .綁定 = 綁定成員(成員)};
}

// A custom item: its caption (the item's name) is set when the names load.
欄位 自訂欄(const QString& 欄名, const QString& 名稱, QLineEdit* W::*成員, int 列, int 左) {
  return 數字欄(欄名, 名稱, 成員, QStringLiteral(":"), 列, 左);
}

// The record panel in tab order; hidden: the key and the days due. Frames:
// rows 0-1 the head, 2-4 additions, 5-8 deductions, 9-10 totals.
QList<欄位> 欄位清單() {
  QList<欄位> f = {
      {.欄名 = "薪資單號", .名稱 = "txt薪資單號", .標題 = "薪資單號:", .列 = 1, .左 = C, .寬 = 1300,
       .規則 = 代號規則(15), .隱藏 = true, .綁定 = 綁定成員(&W::txt薪資單號)},
      {.欄名 = "薪資月份", .名稱 = "txt薪資月份", .標題 = "發薪日期:", .列 = 0, .左 = A, .寬 = 1100,
       .規則 = {.按鍵模式 = 3, .位元組上限 = 7, .補零位數 = 0}, .綁定 = 綁定成員(&W::txt薪資月份)},
      {.欄名 = "員工代號", .名稱 = "txt員工代號", .標題 = "員工代號:", .列 = 0, .左 = B, .寬 = 1300,
       .規則 = 代號規則(10), .按鈕 = "scmd員工代號",
       .綁定 = 綁定成員(&W::txt員工代號), .綁定按鈕 = 綁定成員(&W::scmd員工代號)},
      {.名稱 = "lbl員工姓名", .列 = 0, .左 = B + 1700, .寬 = 1500, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&W::lbl員工姓名)},
      {.欄名 = "日月薪", .名稱 = "cbo日月薪", .標題 = "日  月  薪:", .列 = 0, .左 = C, .寬 = 1100,
       .種類 = 控制項::下拉, .選項 = {k日薪, k月薪}, .保留 = true, .綁定 = 綁定成員(&W::cbo日月薪)},
      {.欄名 = "應到天數", .名稱 = "txt應到天數", .標題 = "應到天數:", .列 = 1, .左 = C, .寬 = 1300,
       .規則 = 金額規則(10), .值 = 存值::數值, .隱藏 = true, .靠右 = true, .綁定 = 綁定成員(&W::txt應到天數)},
      數字欄("實到天數", "txt實到天數", &W::txt實到天數, "實到天數:", 1, A),
      數字欄("本薪", "txt本薪", &W::txt本薪, "本　　薪:", 1, B),
      數字欄("全勤獎金", "txt全勤獎金", &W::txt全勤獎金, "全勤獎金:", 2, A),
      數字欄("職務加給", "txt職務加給", &W::txt職務加給, "職務加給:", 2, B),
      數字欄("其他加項", "txt其他加項", &W::txt其他加項, "其他加項:", 2, C),
      數量欄("加班費1時", "txt加班費1時", &W::txt加班費1時, "加 班 費1:", 3, A),
      單位欄("加班費1單", "lbl加班1", &W::lbl加班1, 3, A),
      數字欄("加班費1元", "txt加班費1元", &W::txt加班費1元, "", 3, A + 第二欄, "元"),
      數量欄("加班費2時", "txt加班費2時", &W::txt加班費2時, "加 班 費2:", 3, B),
      單位欄("加班費2單", "lbl加班2", &W::lbl加班2, 3, B),
      數字欄("加班費2元", "txt加班費2元", &W::txt加班費2元, "", 3, B + 第二欄, "元"),
      自訂欄("加項1元", "txt加項1", &W::txt加項1, 3, C),
      自訂欄("加項2元", "txt加項2", &W::txt加項2, 4, A),
      數字欄("所得稅", "txt所得稅", &W::txt所得稅, "所  得  稅:", 5, A),
      數字欄("勞保費", "txt勞保費", &W::txt勞保費, "勞  保  費:", 5, B),
      數字欄("健保費", "txt健保費", &W::txt健保費, "健  保  費:", 5, C),
      數量欄("事假1", "txt事假1", &W::txt事假1, "事　　假:", 6, A, "天"),
      數字欄("事假2", "txt事假2", &W::txt事假2, "", 6, A + 第二欄, "元"),
      數量欄("病假1", "txt病假1", &W::txt病假1, "病　　假:", 6, B, "天"),
      數字欄("病假2", "txt病假2", &W::txt病假2, "", 6, B + 第二欄, "元"),
      數字欄("特休", "txt特休", &W::txt特休, "特　　休:", 6, C, "天"),
      數量欄("遲到扣款1", "txt遲到扣款1", &W::txt遲到扣款1, "遲到扣款:", 7, A),
      單位欄("遲到扣款3", "lbl遲到扣款3", &W::lbl遲到扣款3, 7, A),
      數字欄("遲到扣款2", "txt遲到扣款2", &W::txt遲到扣款2, "", 7, A + 第二欄, "元"),
      數量欄("曠職1", "txt曠職1", &W::txt曠職1, "曠　　職:", 7, B, "天"),
      數字欄("曠職2", "txt曠職2", &W::txt曠職2, "", 7, B + 第二欄, "元"),
      自訂欄("減項1元", "txt減項1", &W::txt減項1, 7, C),
      數字欄("借支", "txt借支", &W::txt借支, "借　　支:", 8, A),
      數字欄("其他減項", "txt其他減項", &W::txt其他減項, "其他減項:", 8, B),
      自訂欄("減項2元", "txt減項2", &W::txt減項2, 8, C),
      數字欄("加項合計", "txt加項合計", &W::txt加項合計, "加項合計:", 9, A),
      數字欄("減項合計", "txt減項合計", &W::txt減項合計, "減項合計:", 9, B),
      數字欄("實發金額", "txt實發金額", &W::txt實發金額, "實發金額:", 9, C),
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 10, .左 = A, .寬 = 10625, .規則 = 文字規則(100),
       .綁定 = 綁定成員(&W::txt備註)},
  };
  return f;
}

qn::common::RecordWindow::Settings 視窗設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("薪資發放系統");
  s.table = QStringLiteral("發薪資料");
  s.keyColumn = QStringLiteral("薪資單號");
  s.highestKeyTitle = QStringLiteral("取得所有薪資單號錯誤");
  s.keyLength = 15;
  s.renamesKey = false;  // the key follows the pay date and the employee
  s.fields = 欄位清單();
  s.panelLayout.標題寬 = 1500;
  s.panelLayout.右界 = 13000;
  s.duplicateMessage = QStringLiteral("薪資月份、員工重複!");
  s.opensInAdd = true;
  s.queryStartsAfresh = true;
  s.previewKey = true;
  return s;
}

// Sets the flag for as long as it lives, also when a read throws.
class 旗標 {
 public:
  explicit 旗標(bool& f) : f_(f) { f_ = true; }
  ~旗標() { f_ = false; }

 private:
  bool& f_;
};

QString 文字(const QLineEdit* box) { return box->text(); }

}  // namespace

frm薪資發放系統::frm薪資發放系統(QWidget* parent) : RecordWindow(視窗設定(), parent) {
  setObjectName(QStringLiteral("frm薪資發放系統"));
  按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
  建立版面();
  建立規則();

  // The query: a pay-date range, or an employee of the list.
  cbo員工代號 = new QComboBox(this);
  cbo員工代號->setObjectName(QStringLiteral("cbo員工代號"));
  cbo員工代號->setEditable(true);
  cbo員工代號->setInsertPolicy(QComboBox::NoInsert);
  cbo員工代號->setCompleter(nullptr);
  cbo員工代號->setMinimumContentsLength(24);
  cbo員工代號->setProperty("Tag", QStringLiteral("-1"));  // keeps its state over adds and shows
  設定欄位行為(cbo員工代號);
  設定查詢(薪資查詢規格(cbo員工代號));
  QueryPanel* p = pic查詢明細表;
  p->txt查詢內容[1]->setMaxLength(7);
  設定欄位行為(p->txt查詢內容[1], 文字規則(7));

  建立列印面板();
  resize(qn::core::twips(13500), qn::core::twips(8400));
}

void frm薪資發放系統::建立版面() {
  fields()->綁定(this);
  scmd員工代號->setToolTip(QStringLiteral("員工視窗"));
  lbl員工姓名->setStyleSheet(QStringLiteral("background: white"));
  lbl本薪 = new QLabel(pic基本資料);
  lbl本薪->setObjectName(QStringLiteral("lbl本薪"));
  {
    const QRect r = txt本薪->geometry();
    lbl本薪->setGeometry(r.right() + qn::core::twips(60), r.top(), qn::core::twips(1000), r.height());
  }
  for (QLabel* unit : {lbl加班1, lbl加班2, lbl遲到扣款3}) {
    unit->setFrameStyle(QFrame::NoFrame);
    unit->setAlignment(Qt::AlignCenter);
  }
  txt員工代號->setAlignment(Qt::AlignLeft);

  // The custom items' captions carry their names.
  auto caption = [this](QLineEdit* box, const char* name) {
    QLabel* l = fields()->標題標籤(box);
    l->setObjectName(QString::fromUtf8(name));
    return l;
  };
  lbl加項1 = caption(txt加項1, "lbl加項1");
  lbl加項2 = caption(txt加項2, "lbl加項2");
  lbl減項1 = caption(txt減項1, "lbl減項1");
  lbl減項2 = caption(txt減項2, "lbl減項2");

  // Four frames, top to bottom, and the colours of their boxes.
  const int top = 360, step = 540;
  const struct {
    int first, last;
    qint64 colour;  // &HBBGGRR; 0: the window's
  } frames[] = {{0, 1, 0}, {2, 4, 0xE8FFFE}, {5, 8, 0xEFE8FF}, {9, 10, 0xFCDBB6}};
  for (const auto& fr : frames) {
    auto* frame = new QFrame(pic基本資料);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(qn::core::twips(60), qn::core::twips(top + fr.first * step - 150), qn::core::twips(13100),
                       qn::core::twips((fr.last - fr.first + 1) * step + 60));
    frame->lower();
    if (!fr.colour) continue;
    for (qsizetype i = 0; i < fields()->欄位清單().size(); ++i) {
      const 欄位& f = fields()->欄位清單()[i];
      if (f.列 >= fr.first && f.列 <= fr.last && f.種類 == 控制項::文字 && !f.隱藏)
        設定底色(fields()->控制項清單()[i], fr.colour);
    }
  }
  for (QLineEdit* box : {txt加項合計, txt減項合計, txt實發金額, txt備註}) {
    QLabel* l = fields()->標題標籤(box);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 192));
    l->setPalette(pal);
  }
  設定首欄(txt薪資月份);
}

// ---- The rules of the boxes --------------------------------------------------------------

void frm薪資發放系統::建立規則() {
  // The key follows the pay date (not while a payslip is being shown).
  connect(txt薪資月份, &QLineEdit::textChanged, this, [this] {
    if (!m顯示中) 更新薪資單號();
  });
  // A code typed counts for nothing until the employee is taken.
  connect(txt員工代號, &QLineEdit::textChanged, lbl員工姓名, [this] { lbl員工姓名->clear(); });
  // The basis gives the base pay, also while a payslip is being shown.
  connect(cbo日月薪, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    const bool daily = cbo日月薪->currentText().trimmed() == k日薪;
    txt本薪->setText(計算_.本薪(cbo日月薪->currentText(), 文字(txt實到天數)));
    lbl本薪->setText(daily ? QStringLiteral("日薪本薪") : QStringLiteral("月薪本薪"));
    計算薪資合計();
  });
  // The days present give the base pay of a daily paid employee and put the full bonus back.
  connect(txt實到天數, &QLineEdit::textChanged, this, [this] {
    if (m顯示中) return;
    if (cbo日月薪->currentText().trimmed() == k日薪) txt本薪->setText(計算_.本薪(k日薪, 文字(txt實到天數)));
    txt全勤獎金->setText(計算_.全勤獎金());
  });
  // Quantity × rate into the amount.
  const struct {
    QLineEdit* 數量;
    QLineEdit* 金額;
    QString (薪資計算::*規則)(const QString&) const;
  } amounts[] = {{txt加班費1時, txt加班費1元, &薪資計算::加班費1}, {txt加班費2時, txt加班費2元, &薪資計算::加班費2},
                 {txt事假1, txt事假2, &薪資計算::事假扣款},       {txt病假1, txt病假2, &薪資計算::病假扣款},
                 {txt遲到扣款1, txt遲到扣款2, &薪資計算::遲到扣款}, {txt曠職1, txt曠職2, &薪資計算::曠職扣款}};
  for (const auto& a : amounts)
    connect(a.數量, &QLineEdit::textChanged, this, [this, a] {
      if (m顯示中) return;
      a.金額->setText((計算_.*a.規則)(文字(a.數量)));
      計算薪資合計();
    });
  // Every amount into the totals.
  for (QLineEdit* box : {txt本薪, txt全勤獎金, txt職務加給, txt其他加項, txt加班費1元, txt加班費2元, txt加項1, txt加項2,
                         txt所得稅, txt勞保費, txt健保費, txt事假2, txt病假2, txt遲到扣款2, txt曠職2, txt減項1, txt減項2,
                         txt借支, txt其他減項})
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!m顯示中) 計算薪資合計();
    });

  // The employee: Enter takes the exact code or name, else the look-up; the button the look-up at once.
  欄位規則 rule = 代號規則(10);
  // After a pick the focus is on the basis already.
  rule.按下Enter = [this] { return !取得員工(); };
  設定欄位行為(txt員工代號, rule);
  connect(scmd員工代號, &QPushButton::clicked, this, [this] { 開啟員工視窗(); });
}

void frm薪資發放系統::更新薪資單號() { txt薪資單號->setText(txt薪資月份->text() + txt員工代號->text()); }

void frm薪資發放系統::計算薪資合計() {
  const 薪資計算::合計 t = 計算_.計算薪資合計(
      {文字(txt全勤獎金), 文字(txt本薪), 文字(txt職務加給), 文字(txt加班費1元), 文字(txt加班費2元), 文字(txt加項1),
       文字(txt加項2), 文字(txt其他加項)},
      {文字(txt勞保費), 文字(txt所得稅), 文字(txt健保費), 文字(txt事假2), 文字(txt病假2), 文字(txt遲到扣款2),
       文字(txt曠職2), 文字(txt減項1), 文字(txt減項2), 文字(txt借支), 文字(txt其他減項)});
  txt加項合計->setText(t.加項);
  txt減項合計->setText(t.減項);
  txt實發金額->setText(t.實發);
}

// ---- The employee -------------------------------------------------------------------------

bool frm薪資發放系統::取得員工() {
  if (!qn::personnel::選取員工(this, txt員工代號->text().trimmed())) return false;
  填入員工資料();
  return true;
}

void frm薪資發放系統::開啟員工視窗() {
  qn::personnel::frm人事輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, txt員工代號->text())) return;
  填入員工資料();
}

void frm薪資發放系統::填入員工資料() {
  namespace k = qn::personnel::薪資設定;
  QStringList e;
  for (int i = 0; i < k::欄數; ++i) e << g輔助視窗結果[i].trimmed();
  txt員工代號->setText(e[k::員工代號]);
  lbl員工姓名->setText(e[k::員工姓名]);
  更新薪資單號();
  cbo日月薪->setCurrentIndex(cbo日月薪->findText(選取日月薪(e[k::日月薪])));
  計算_.載入費率(e);
  lbl加班1->setText(e[k::加班費1_1]);
  lbl加班2->setText(e[k::加班費2_1]);
  lbl遲到扣款3->setText(e[k::遲到扣款2]);
  // The custom items the master names; an unnamed one keeps what its box holds.
  const struct {
    const QString& 名稱;
    QLineEdit* 方塊;
    int 設定;
  } custom[] = {{g加項名稱1, txt加項1, k::其他加項1}, {g加項名稱2, txt加項2, k::其他加項2},
                {g減項名稱1, txt減項1, k::其他減項1}, {g減項名稱2, txt減項2, k::其他減項2}};
  for (const auto& c : custom) {
    if (c.名稱.trimmed().isEmpty()) continue;
    c.方塊->setText(db::numberText(db::val(e[c.設定])));
    c.方塊->show();
  }
  txt全勤獎金->setText(計算_.全勤獎金());
  txt職務加給->setText(計算_.職務加給());
  txt勞保費->setText(計算_.勞保費());
  txt健保費->setText(計算_.健保費());
  txt所得稅->setText(計算_.所得稅());
  txt本薪->setText(計算_.本薪(cbo日月薪->currentText(), 文字(txt實到天數)));
  const QString code = txt員工代號->text().trimmed(), date = txt薪資月份->text().trimmed();
  依員工代號取得加班遲到時間(code, date);
  依員工代號取得請假天數(code, date);
  計算薪資合計();
  cbo日月薪->setFocus();
}

void frm薪資發放系統::依員工代號取得加班遲到時間(const QString& 員工代號, const QString& 發薪日期) {
  txt加班費1時->setText(QStringLiteral("0"));
  txt遲到扣款1->setText(QStringLiteral("0"));
  加班遲到合計 sums;
  if (!qn::common::執行讀取(QStringLiteral("依員工代號取得加班遲到時間錯誤"), [&](db::Connection& c) {
        sums = 讀取加班遲到時間(c, 員工代號, 發薪日期);
      }))
    return;
  txt加班費1時->setText(加班數量(sums.加班分鐘, lbl加班1->text()));
  txt遲到扣款1->setText(遲到數量(sums.遲到));
}

void frm薪資發放系統::依員工代號取得請假天數(const QString& 員工代號, const QString& 發薪日期) {
  QLineEdit* const boxes[] = {txt事假1, txt病假1, txt特休};
  for (QLineEdit* box : boxes) box->setText(QStringLiteral("0"));
  QList<請假合計> sums;
  if (!qn::common::執行讀取(QStringLiteral("依員工代號取得請假天數錯誤"), [&](db::Connection& c) {
        sums = 讀取請假天數(c, 員工代號, 發薪日期);
      }))
    return;
  for (int i = 0; i < 3 && i < sums.size(); ++i) boxes[i]->setText(請假天數(sums[i]));
  txt實到天數->setText(實到天數(文字(txt應到天數), 文字(txt事假1), 文字(txt病假1), 文字(txt特休)));
}

void frm薪資發放系統::取得加減項名稱() {
  讀取加減項名稱();
  const struct {
    const QString& 名稱;
    QLabel* 標籤;
    QLineEdit* 方塊;
  } items[] = {{g加項名稱1, lbl加項1, txt加項1}, {g加項名稱2, lbl加項2, txt加項2},
               {g減項名稱1, lbl減項1, txt減項1}, {g減項名稱2, lbl減項2, txt減項2}};
  for (const auto& i : items) {
    i.標籤->setText(i.名稱 + QStringLiteral(":"));
    i.標籤->setVisible(!i.名稱.isEmpty());
    i.方塊->setVisible(!i.名稱.isEmpty());
  }
}

// ---- Modes ---------------------------------------------------------------------------------

void frm薪資發放系統::首次啟動() {
  m上次發薪日期.clear();
  if (取得所有代號() == qn::common::k失敗) {
    鎖定畫面欄位(this);
    return;
  }
  取得加減項名稱();
  新增資料();
}

void frm薪資發放系統::新增資料() {
  計算_.歸零();
  RecordWindow::新增資料();
  txt薪資月份->setFocus();
  選取全部文字(txt薪資月份);
}

// A new payslip: the days of this month due and present, the pay date last
// worked on (else the 5th of this month), the daily basis.
void frm薪資發放系統::填入預設值() {
  for (QLabel* unit : {lbl加班1, lbl加班2, lbl遲到扣款3}) unit->clear();
  txt應到天數->setText(取得本月月底日期().right(2));
  txt實到天數->setText(txt應到天數->text());
  txt薪資月份->setText(m上次發薪日期.trimmed().isEmpty() ? 取得今日日期().left(5) + QStringLiteral("05")
                                                        : m上次發薪日期);
  cbo日月薪->clear();
  cbo日月薪->addItems({k日薪, k月薪});
  cbo日月薪->setCurrentIndex(0);
}

// The stored payslip as stored, the rules held back but for the employee
// box and the basis; the employee's present rates, so that a later edit
// recomputes as after taking the employee.
bool frm薪資發放系統::讀取資料(db::Connection& c, const QString& key) {
  旗標 showing(m顯示中);
  m上次發薪日期.clear();
  計算_.歸零();
  for (QLabel* l : {lbl加班1, lbl加班2, lbl遲到扣款3, lbl員工姓名}) l->clear();
  cbo日月薪->clear();
  cbo日月薪->addItems({k日薪, k月薪});
  const db::RecordArray stored = 讀取薪資資料(c, key);
  if (stored.isEmpty()) return false;
  // A basis other than the two shows as "月薪".
  std::vector<QStringList> columns;
  for (int f = 0; f < stored.fieldCount(); ++f) columns.push_back({stored(f, 0)});
  const int basis = stored.fieldIndex(QStringLiteral("日月薪"));
  if (basis >= 0) columns[basis][0] = 顯示日月薪(stored(basis, 0));
  fields()->顯示(db::RecordArray(stored.names(), std::move(columns)));
  if (const auto settings = qn::personnel::讀取員工薪資設定(c, txt員工代號->text().trimmed())) {
    lbl員工姓名->setText(settings->value(qn::personnel::薪資設定::員工姓名).trimmed());
    計算_.載入費率(*settings);
  }
  m上次發薪日期 = txt薪資月份->text().trimmed();
  return true;
}

// The employee list keeps its state over adds and shows (its Tag is "-1"),
// so the window's unlocking passes it by: the query opens it again.
void frm薪資發放系統::查詢資料() {
  RecordWindow::查詢資料();
  設定鎖定(cbo員工代號, false);
}

// The pay-date option: from the first of the month that holds the day 60
// days back to the end of this month; the employee option: the list.
void frm薪資發放系統::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  const bool range = index == 0;
  p->lbl查詢名稱[1]->setVisible(range);
  p->txt查詢內容[1]->setVisible(range);
  if (range) {
    p->lbl查詢名稱[1]->setText(QStringLiteral("結束發薪日期:"));
    p->預設日期範圍(0, 1);
    p->txt查詢內容[0]->setFocus();
    return;
  }
  if (取得所有員工代號資料(cbo員工代號) == qn::common::k無資料) {
    鎖定畫面欄位(this);
    ui::info(QStringLiteral("請先新增「員工資料」!"));
  }
}

int frm薪資發放系統::取得所有員工代號資料(QComboBox* 清單) {
  清單->clear();
  清單->addItem(QString());
  db::RecordArray rows;
  if (!qn::common::執行讀取(QStringLiteral("取得所有員工代號資料錯誤"),
                            [&](db::Connection& c) { rows = 讀取員工代號名稱(c); }))
    return qn::common::k失敗;
  for (int r = 0; r < rows.rowCount(); ++r) 清單->addItem(rows(0, r).trimmed().leftJustified(12) + rows(1, r).trimmed());
  清單->setCurrentIndex(rows.isEmpty() ? -1 : 1);
  return rows.isEmpty() ? qn::common::k無資料 : qn::common::k完成;
}

qn::common::QueryStatement frm薪資發放系統::產生查詢語法() {
  QueryPanel* p = pic查詢明細表;
  const qn::common::範圍語法 q =
      p->選取條件() == 0 ? 薪資日期查詢語法(p->txt查詢內容[0]->text().trimmed(), p->txt查詢內容[1]->text().trimmed())
                         : 薪資員工查詢語法(cbo員工代號->currentText().left(10).trimmed());
  return {q.sql, q.params, {0, 1500, 3000, 2900, 2500, 0}};
}

// ---- Save and delete ---------------------------------------------------------------------

bool frm薪資發放系統::檢核資料() {
  日期補零(txt薪資月份, 7);
  if (txt薪資月份->text().trimmed().isEmpty() || txt員工代號->text().trimmed().isEmpty() ||
      lbl員工姓名->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「薪資月份」、「員工」欄位不可為空白!"));
    return false;
  }
  if (!qn::attendance::檢核發薪日期(txt薪資月份->text().trimmed())) {
    ui::show(QStringLiteral("「薪資月份」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt薪資月份->setFocus();
    選取全部文字(txt薪資月份);
    return false;
  }
  return true;
}

// The 43 columns: the boxes and unit labels as they stand, and the names the
// custom items have now.
薪資資料 frm薪資發放系統::畫面資料() const {
  薪資資料 d;
  d.欄 = fields()->寫入欄(true);
  d.值 = fields()->寫入值(true);
  d.加入(QStringLiteral("加項1"), g加項名稱1.trimmed());
  d.加入(QStringLiteral("加項2"), g加項名稱2.trimmed());
  d.加入(QStringLiteral("減項1"), g減項名稱1.trimmed());
  d.加入(QStringLiteral("減項2"), g減項名稱2.trimmed());
  return d;
}

void frm薪資發放系統::寫入新資料(db::Connection& c) { 儲存薪資資料(c, 畫面資料(), QString()); }

// The stored payslip of the key shown is replaced by the one on screen
// (under its own key); the count of leave days moves with it.
int frm薪資發放系統::寫入修改資料(db::Connection& c, const QString& oldKey, const QString&, bool) {
  return 儲存薪資資料(c, 畫面資料(), oldKey) ? 1 : 0;
}

int frm薪資發放系統::刪除記錄(db::Connection& c, const QString& key) { return 刪除薪資資料(c, key); }

void frm薪資發放系統::存檔完成(bool 修改, bool) {
  m上次發薪日期 = txt薪資月份->text().trimmed();
  設定目前代號(txt薪資單號->text().trimmed());
  RecordWindow::存檔完成(修改, false);
}

// ---- Printing ------------------------------------------------------------------------------

void frm薪資發放系統::建立列印面板() {
  pic列印面板 = new 薪資列印面板([this](const QString& 方式) {
    m列印方式 = 方式;
    列印員工薪資表();
  });
  設定列印面板(pic列印面板);
}

void frm薪資發放系統::預覽列印() {
  m列印方式 = QStringLiteral("預覽列印");
  m列印對象 = QStringLiteral("單筆");
  列印員工薪資表();
}

void frm薪資發放系統::列印員工薪資表() {
  取得加減項名稱();
  if (m列印對象 == QStringLiteral("單筆")) {
    g列印起 = QStringLiteral("-8");
    g列印迄 = txt員工代號->text().trimmed();
    g薪資月份 = txt薪資月份->text().trimmed();
  } else {
    g列印起 = QStringLiteral("-9");
    g列印迄 = pic列印面板->txt員工代號_列印->text().trimmed();
    g薪資月份 = pic列印面板->txt薪資月份列印->text().trimmed();
  }
  m列印對象.clear();
  qn::payroll::列印員工薪資表(pic列印面板->半頁(), m列印方式 == QStringLiteral("預覽列印"));
}

}  // namespace qn::payroll
