// The totals under a priced document's lines: their fields, their places in
// the grid's frame and the tax rule they show.
#include "common/taxtotals.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

#include "core/general.h"
#include "core/price.h"
#include "core/windowutil.h"
#include "platform/db/db.h"

namespace qn::common {

QList<欄位> 稅額合計欄位(const std::array<成員綁定, 3>& 綁定) {
  QList<欄位> out;
  const char* const columns[] = {"合計", "稅額", "總計"};
  for (std::size_t i = 0; i < 綁定.size(); ++i) {
    const QString name = QString::fromUtf8(columns[i]);
    out << 欄位{.欄名 = name, .名稱 = QStringLiteral("lbl") + name, .列 = 0, .左 = 0, .寬 = 100, .種類 = 控制項::標籤,
                .值 = 存值::金額, .靠右 = true, .綁定 = 綁定[i]};
  }
  return out;
}

void 排列稅額合計(QHBoxLayout& row, QWidget& 框, const 稅額合計標籤& 標籤, const std::array<const char*, 3>& 標題,
                  std::optional<qint64> 底色) {
  for (std::size_t i = 0; i < 標籤.size(); ++i) {
    QLabel* label = 標籤[i];
    auto* caption = new QLabel(QString::fromUtf8(標題[i]), &框);
    caption->setObjectName(label->objectName() + QStringLiteral("_標題"));
    label->setParent(&框);
    label->setMinimumWidth(qn::core::twips(1300));
    if (底色) {
      label->setAutoFillBackground(true);
      QPalette p = label->palette();
      p.setColor(QPalette::Window, 轉換色彩(*底色));
      label->setPalette(p);
    }
    row.addWidget(caption);
    row.addWidget(label);
  }
}

void 顯示稅額合計(const 稅額合計標籤& 標籤, double 合計, double 稅率) {
  標籤[0]->setText(db::numberText(合計));
  // The total as the label shows it; a tax that gives no number shows 0.
  const double 稅額 = 有限或零(::稅額(db::val(標籤[0]->text()), 稅率));
  標籤[1]->setText(db::numberText(稅額));
  標籤[2]->setText(db::numberText(合計 + 稅額));
}

}  // namespace qn::common
