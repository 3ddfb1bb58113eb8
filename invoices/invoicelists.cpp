#include "invoices/invoicelists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/lookupwindow.h"
#include "core/general.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "invoices/rules.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

using qn::common::名冊版面;
using qn::report::Control;

namespace {

名冊版面 清單版面(bool 依單號) {
  名冊版面 v = qn::common::十二點清單(90);
  v.報表標題 = 依單號 ? QStringLiteral("依單號排發票明細表") : QStringLiteral("依客戶排發票明細表");
  v.表格 = QStringLiteral("發票列印作業");
  v.代號欄 = QStringLiteral("發票號碼");
  v.列印寬度 = 10815;
  v.左邊界 = 400, v.上邊界 = 400, v.右邊界 = 200, v.下邊界 = 1000;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {3600, 540, 3690, 540};
  v.印表日期標籤 = {8460, 1425, 1260, 360};
  v.印表日期 = {9720, 1425, 1080, 360};
  v.頁次標籤 = {8460, 1080, 1260, 360};
  v.頁次 = {9720, 1080, 810, 360};
  const int 客戶左 = 依單號 ? 3915 : 90, 號碼左 = 依單號 ? 90 : 1665, 日期左 = 依單號 ? 1665 : 3240,
            月份左 = 依單號 ? 2790 : 4365;
  QList<qn::common::名冊欄> 欄 = {
      {.標題 = "客　戶", .左 = 客戶左, .寬 = 1530, .欄位 = "客戶簡稱", .置中 = false, .標題名 = "Label21"},
      {.標題 = "發票號碼", .左 = 號碼左, .寬 = 1530, .欄位 = "發票號碼", .置中 = false, .標題名 = "Label22"},
      {.標題 = "建檔日期", .左 = 日期左, .寬 = 1080, .欄位 = "建檔日期", .置中 = true, .標題名 = "Label23"},
      {.標題 = "發票月份", .左 = 月份左, .寬 = 1080, .欄位 = "發票月份", .置中 = true, .標題名 = "Label24"},
      {.標題 = "合　計", .左 = 5490, .寬 = 1260, .欄位 = "合計", .置中 = false, .標題名 = "Label25"},
      {.標題 = "稅　額", .左 = 6795, .寬 = 1170, .欄位 = "稅額", .置中 = false, .標題名 = "Label26"},
      {.標題 = "總　計", .左 = 8010, .寬 = 1260, .欄位 = "總計", .置中 = false, .標題名 = "Label27"},
      {.標題 = "課稅別", .左 = 9315, .寬 = 810, .欄位 = "課稅別", .置中 = true, .標題名 = "Label28"},
      {.標題 = "作廢", .左 = 10170, .寬 = 630, .欄位 = "作廢", .置中 = true, .標題名 = "Label29"},
  };
  // The list by number leads with the number, date and period.
  if (依單號) std::swap(欄[0], 欄[1]), std::swap(欄[1], 欄[2]), std::swap(欄[2], 欄[3]);
  v.欄 = 欄;
  v.合計高 = 615;
  v.筆數 = {1350, 90, 810, 360};
  v.件 = {2160, 90, 360, 360};
  v.合計線 = {90, 540, 10800, 540};
  return v;
}

const QString k金額格式 = QStringLiteral("#,##0");

}  // namespace

qn::common::範圍語法 發票清單語法(bool 依單號, bool 作廢要列印) {
  qn::common::範圍語法 q;
  q.sql = QStringLiteral(
      "SELECT h.[發票號碼] AS [發票號碼], h.[建檔日期] AS [建檔日期], h.[發票月份] AS [發票月份], "
      "c.[客戶簡稱] AS [客戶簡稱], h.[合計] AS [合計], h.[稅額] AS [稅額], h.[總計] AS [總計], h.[課稅別] AS [課稅別], "
      "h.[作廢] AS [作廢] FROM [發票列印作業] h INNER JOIN [客戶資料] c ON c.[客戶代號] = h.[客戶代號] "
      "WHERE h.[建檔日期] BETWEEN ? AND ?");
  q.params << g列印日期起 << g列印日期迄;
  if (依單號) {
    q.sql += QStringLiteral(" AND h.[發票號碼] BETWEEN ? AND ?");
    q.params << g列印起2 << g列印迄2;
  }
  q.sql += QStringLiteral(" AND h.[客戶代號] BETWEEN ? AND ?");
  q.params << g列印起 << g列印迄;
  if (!作廢要列印) q.sql += QStringLiteral(" AND h.[作廢] = 'N'");
  q.sql += 依單號 ? QStringLiteral(" ORDER BY h.[發票月份], h.[建檔日期], h.[發票號碼]")
                  : QStringLiteral(" ORDER BY h.[客戶代號], h.[發票月份], h.[建檔日期], h.[發票號碼]");
  return q;
}

發票清單報表::發票清單報表(bool 依單號, bool 作廢要列印) : 名冊報表(清單版面(依單號)) {
  const qn::common::範圍語法 q = 發票清單語法(依單號, 作廢要列印);
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);
  qn::report::Group g = group(1);
  const auto 明細體 = [](Control& c, double size = 12) -> Control& { return c.setFont(QStringLiteral("新細明體"), size); };
  明細體(g.header.addLabel("Label5", "建檔日期：", {90, 1425, 1260, 360}));
  // The dates print on one line: the widened end of an empty to-date (ten
  // "9") runs a little past its box into the free space on its right.
  Control& 日期1 = 明細體(g.header.addField("txt日期1", {1350, 1425, 1080, 360})).center().setWordWrap(false);
  明細體(g.header.addLabel("Label9", "～", {2430, 1425, 360, 360}));
  Control& 日期2 = 明細體(g.header.addField("txt日期2", {2790, 1425, 1080, 360})).center().setWordWrap(false);
  for (const char* f : {"txt合計", "txt稅額", "txt總計"}) detail().control(f).setFormat(k金額格式).right();
  Control* 合計[3];
  const int 左[] = {5490, 6795, 8010}, 寬[] = {1260, 1170, 1260};
  const char* 名[] = {"txt合計1", "txt稅額1", "txt總計1"};
  for (int i = 0; i < 3; ++i) 合計[i] = &明細體(g.footer.addField(名[i], {左[i], 90, 寬[i], 360}), 14).right();

  onReportStart = [this, start = onReportStart] {
    start();
    合計_ = 稅額_ = 總計_ = 0;
  };
  g.header.onFormat = [&日期1, &日期2, format = g.header.onFormat] {
    format();
    日期1.text = g列印日期起;
    日期2.text = g列印日期迄;
  };
  // A voided invoice prints its amounts and "Y" but stays out of the sums.
  detail().onFormat = [this, count = detail().onFormat] {
    Control& 作廢 = detail().control("txt作廢");
    if (value(QStringLiteral("作廢")).trimmed() == QStringLiteral("Y")) {
      作廢.text = QStringLiteral("Y");
    } else {
      作廢.text.clear();
      合計_ += qn::db::val(value(QStringLiteral("合計")));
      稅額_ += qn::db::val(value(QStringLiteral("稅額")));
      總計_ += qn::db::val(value(QStringLiteral("總計")));
    }
    count();
  };
  g.footer.onFormat = [this, 合計, format = g.footer.onFormat] {
    format();
    const double sums[] = {合計_, 稅額_, 總計_};
    for (int i = 0; i < 3; ++i) 合計[i]->text = qn::report::formatValue(qn::db::numberText(sums[i]), k金額格式);
  };
}

// ---- The windows -------------------------------------------------------------------------------

發票清單視窗::發票清單視窗(bool 依單號, QWidget* parent)
    : 報表條件視窗(依單號 ? QStringLiteral("frm依單號排發票明細") : QStringLiteral("frm依客戶排發票明細"),
                   依單號 ? QStringLiteral("依單號排發票明細") : QStringLiteral("依客戶排發票明細"), QStringLiteral("回前畫面"),
                   parent),
      依單號_(依單號) {
  int row = 0;
  const auto 方塊 = [this](const QString& name, const 欄位規則& rule) {
    auto* box = new QLineEdit(條件設定);
    box->setObjectName(name);
    設定欄位行為(box, rule);
    return box;
  };
  const auto 範圍 = [&](const QString& caption, QWidget* from, QWidget* to, QWidget* fromName = nullptr,
                        QWidget* toName = nullptr) {
    條件格->addWidget(new QLabel(caption, 條件設定), row, 0);
    條件格->addWidget(from, row, 1);
    if (fromName) 條件格->addWidget(fromName, row, 2);
    條件格->addWidget(new QLabel(QStringLiteral("～"), 條件設定), row, 3);
    條件格->addWidget(to, row, 4);
    if (toName) 條件格->addWidget(toName, row, 5);
    ++row;
  };
  txt建檔日期_起 = 方塊(QStringLiteral("txt建檔日期_起"), {.字元上限 = 9});
  txt建檔日期_末 = 方塊(QStringLiteral("txt建檔日期_末"), {.字元上限 = 9});
  範圍(QStringLiteral("建檔日期:"), txt建檔日期_起, txt建檔日期_末);
  if (依單號) {
    txt發票號碼_起 = 方塊(QStringLiteral("txt發票號碼_起"), 代號規則(10));
    txt發票號碼_末 = 方塊(QStringLiteral("txt發票號碼_末"), 代號規則(10));
    範圍(QStringLiteral("發票號碼:"), txt發票號碼_起, txt發票號碼_末);
  }
  for (int i = 0; i < 2; ++i) {
    txt客戶代號[i] = 方塊(QStringLiteral("txt客戶代號(%1)").arg(i), {.大寫 = true, .位元組上限 = 10, .按下Enter = [this, i] {
                                                                     選擇客戶(i);
                                                                     return true;
                                                                   }});
    lbl客戶簡稱[i] = new QLabel(條件設定);
    lbl客戶簡稱[i]->setObjectName(QStringLiteral("lbl客戶簡稱(%1)").arg(i));
    lbl客戶簡稱[i]->setMinimumWidth(120);
    connect(txt客戶代號[i], &QLineEdit::textChanged, lbl客戶簡稱[i], [this, i] { lbl客戶簡稱[i]->clear(); });
  }
  範圍(QStringLiteral("客　　戶:"), txt客戶代號[0], txt客戶代號[1], lbl客戶簡稱[0], lbl客戶簡稱[1]);
  chk作廢要列印 = new QCheckBox(QStringLiteral("作廢要列印"), 條件設定);
  chk作廢要列印->setObjectName(QStringLiteral("chk作廢要列印"));
  條件格->addWidget(chk作廢要列印, row, 1, 1, 4);
  清除畫面資料(this);
  resize(720, 320);
}

int 發票清單視窗::取得所有客戶資料() {
  QString error;
  {
    qn::ui::Hourglass wait;
    try {
      qn::db::Connection c(g連線字串);
      客戶_ = c.query(QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM [客戶資料] ORDER BY [客戶代號]"));
      return 客戶_.isEmpty() ? 1 : 0;
    } catch (const qn::db::Error& e) {
      error = e.text();
    }
  }
  客戶_ = {};
  qn::ui::error(error, QStringLiteral("取得所有客戶資料錯誤"));
  return 9;
}

void 發票清單視窗::首次啟動() {
  if (依單號_) {
    txt發票號碼_末->setText(QString(10, QLatin1Char('z')));
    chk作廢要列印->setChecked(true);
  }
  switch (取得所有客戶資料()) {
    case 1: qn::ui::info(QStringLiteral("請先新增「客戶資料」!")); return;
    case 9: return;
    default: break;
  }
  const QString today = 取得今日日期(), end = 取得本月月底日期();
  const auto 日期 = [](const QString& d) { return d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(5, 2); };
  txt建檔日期_起->setText(日期(today.left(5) + QStringLiteral("01")));
  txt建檔日期_末->setText(日期(end));
  for (int i = 0; i < 2; ++i) {
    const int r = i == 0 ? 0 : 客戶_.rowCount() - 1;
    txt客戶代號[i]->setText(客戶_(0, r).trimmed());
    lbl客戶簡稱[i]->setText(客戶_(1, r).trimmed());
  }
  setEnabled(true);
  txt建檔日期_起->setFocus();
}

void 發票清單視窗::選擇客戶(int i) {
  const QString typed = txt客戶代號[i]->text().trimmed();
  依條件搜尋陣列(客戶_, typed);
  if (g輔助視窗結果[0].trimmed().isEmpty()) {
    qn::customers::frm客戶輔助視窗 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, typed)) {
      // Nothing chosen: a box beside a name keeps its code, any other is emptied.
      if (lbl客戶簡稱[i]->text().isEmpty()) txt客戶代號[i]->clear();
      return;
    }
  }
  txt客戶代號[i]->setText(g輔助視窗結果[0].trimmed());
  lbl客戶簡稱[i]->setText(g輔助視窗結果[1].trimmed());
}

void 發票清單視窗::列印發票清單(bool 預覽) {
  // Each customer box as the cache knows it, without the look-up.
  for (int i = 0; i < 2; ++i) {
    依條件搜尋陣列(客戶_, txt客戶代號[i]->text().trimmed());
    txt客戶代號[i]->setText(g輔助視窗結果[0].trimmed());
    lbl客戶簡稱[i]->setText(g輔助視窗結果[1].trimmed());
  }
  const auto 上限 = [](const QString& text, QChar fill) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QString(10, fill) : t;
  };
  g列印日期起 = txt建檔日期_起->text().trimmed();
  g列印日期迄 = 上限(txt建檔日期_末->text(), QLatin1Char('9'));
  if (依單號_) {
    g列印起2 = txt發票號碼_起->text().trimmed();
    g列印迄2 = 上限(txt發票號碼_末->text(), QLatin1Char('z'));
  }
  g列印起 = txt客戶代號[0]->text().trimmed();
  g列印迄 = 上限(txt客戶代號[1]->text(), QLatin1Char('z'));
  const bool 作廢 = chk作廢要列印->isChecked();
  const bool 依單號 = 依單號_;
  qn::common::列印選取資料(
      發票清單語法(依單號_, 作廢),
      [依單號, 作廢]() -> std::unique_ptr<qn::report::Report> {
        if (依單號) return std::make_unique<rpt依單號排發票明細>(作廢);
        return std::make_unique<rpt依客戶排發票明細>(作廢);
      },
      預覽);
}

}  // namespace qn::invoices
