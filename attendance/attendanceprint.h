#pragma once
// The print panel of the three attendance windows: the report choice, the
// employee box (a code, or the beginning of a code or name; empty for every
// employee) with its look-up and name label, and the record-date range. It
// offers no choice of this record, all records or a range: the dates and the
// employee choose what prints.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "attendance/attendancestore.h"
#include "common/printpanel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::attendance {

class 出勤列印面板 : public qn::common::PrintPanel {
 public:
  struct 報表 {
    QString 名稱;  // the caption of its option ("加班明細表")
    std::function<std::unique_ptr<report::Report>()> 建立;
  };
  struct Settings {
    出勤種類 種類;
    QList<報表> 報表清單;
    int 預設報表 = 0;   // chosen when the window opens
    QString 空白迄值;   // what an empty to-date is sent as
  };

  explicit 出勤列印面板(Settings s, QWidget* parent = nullptr);

  // ---- Controls ------------------------------------------------------------------
  QList<QRadioButton*> sopt選擇報表;
  // 1 the from-date, 2 the to-date, 3 the employee (0 unused).
  std::array<QLineEdit*, 4> txt列印範圍{};
  QPushButton* scmd員工_列印;
  QLabel* lbl員工姓名_列印;
  QPushButton* ssc預覽列印;
  QPushButton* ssc列印;

  // ---- Procedures ----------------------------------------------------------------
  // The defaults: this month's first and last day, every employee.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // The boxes into g列印日期起 / g列印日期迄 / g列印迄, the check that the
  // selection has rows, then the chosen layout previewed or printed.
  void 列印報表(bool 預覽);
  int 選擇報表() const;

 private:
  void 員工Enter();
  void 員工視窗();

  Settings s_;
};

}  // namespace qn::attendance
