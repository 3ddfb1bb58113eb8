/*
 * Keeps the register of signed-in workstations and shows it in a window. A sign-in or sign-out
 * goes to the store with the workstation's key, the Minguo date and a 12-hour time text. The list
 * comes back as raw rows, whose times are turned into seconds so that they sort by the real time
 * of day, and then into lines for the window. A database error ends in the function that met it,
 * as a return code, a message or both.
 */
#include "core/sysuser.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/general.h"
#include "core/globals.h"
#include "core/signinstore.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/base/instance.h"
#include "platform/ui/dialogs.h"

QString 取得電腦名稱() { return qn::computerName(); }

QString 取得登入識別碼() {
  QString user = qEnvironmentVariable("USERNAME");
  if (user.isEmpty()) user = qEnvironmentVariable("USER");
  return 取得電腦名稱() + "\\" + user;
}

int 處理登入人數(bool 登入) {
  try {
    // The hourglass lives inside the try block, so it is already gone when the handler below opens
    // its message.
    qn::ui::Hourglass wait;
    qn::ui::repaint();
    const std::unique_ptr<qn::db::Connection> c = qn::core::開啟登入連線();
    // One reading of the clock serves both texts: two readings around midnight could join the old
    // date to the new day's time.
    const QDateTime now = qn::clock::now();
    const QString date = 轉民國日期(now.date());
    const QString time = qn::core::registerTime(now.time());
    const QString id = 取得登入識別碼();
    qn::core::登記登入(*c, 登入, id, date, time);
    return 0;
  } catch (const qn::db::Error& e) {
    // A database this workstation may only read takes no row of it: the
    // clerk signs in and reads, and is told at the first save why it fails.
    if (e.isReadOnly()) return 0;
    qn::ui::error(e.words(), QStringLiteral("處理登入人數錯誤"), e.detail());
    return 9;
  }
}

int 取得登入人數() {
  try {
    qn::ui::repaint();
    return qn::core::讀取登入人數(*qn::core::開啟登入連線());
  } catch (const qn::db::Error&) {
    // No row gives 0, so -1 lets the caller tell an empty register from one that could not be
    // read.
    return -1;
  }
}

namespace qn::core {

QString registerTime(const QTime& t) {
  // Hours 0 and 12 both leave 0 here and are written as 12: 00:05:00 becomes "AM 12:05:00" and
  // 12:05:00 becomes "PM 12:05:00".
  int h = t.hour() % 12;
  if (h == 0) h = 12;
  return QString("%1 %2:%3:%4")
      .arg(t.hour() < 12 ? "AM" : "PM")
      .arg(h, 2, 10, QChar('0'))
      .arg(t.minute(), 2, 10, QChar('0'))
      .arg(t.second(), 2, 10, QChar('0'));
}

int registerSeconds(const QString& stored) {
  const QStringList parts = stored.trimmed().split(' ', Qt::SkipEmptyParts);
  if (parts.size() != 2 || (parts[0] != "AM" && parts[0] != "PM")) return -1;
  const QStringList hms = parts[1].split(':');
  if (hms.size() != 3) return -1;
  bool ok1, ok2, ok3;
  int h = hms[0].toInt(&ok1), m = hms[1].toInt(&ok2), s = hms[2].toInt(&ok3);
  if (!ok1 || !ok2 || !ok3 || h < 1 || h > 12 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
  // 12 must become 0 before the afternoon's 12 hours are added: "AM 12:05:00" gives 300 seconds,
  // "PM 12:05:00" gives 43500.
  h %= 12;
  if (parts[0] == "PM") h += 12;
  return h * 3600 + m * 60 + s;
}

namespace {
// A stored date through the mask "###/##/##": 0981221 → 98/12/21.
QString maskedDate(const QString& digits) {
  bool ok = false;
  qlonglong n = digits.toLongLong(&ok);
  if (!ok || n < 0) return digits;
  QString s = QString::number(n);
  // Fewer than five digits leave nothing for the year, so the number goes out without slashes.
  if (s.size() < 5) return s;
  return s.left(s.size() - 4) + "/" + s.mid(s.size() - 4, 2) + "/" + s.right(2);
}
}

QStringList registerLines(const db::RecordArray& rows) {
  struct Row {
    QString date, time, id;
    int seconds;
  };
  std::vector<Row> list;
  int fId = rows.fieldIndex("ID"), fDate = rows.fieldIndex("IDATE"), fTime = rows.fieldIndex("ITIME");
  for (int r = 0; r < rows.rowCount(); ++r) {
    Row x{rows(fDate, r), rows(fTime, r), rows(fId, r), 0};
    x.seconds = registerSeconds(x.time);
    list.push_back(x);
  }
  // Dates compare as text, which follows the calendar while they are padded to one width:
  // "0991231" stands before "1000101". A time that cannot be read counts as -1 and leads its day;
  // equal rows keep the order they were read in.
  std::stable_sort(list.begin(), list.end(), [](const Row& a, const Row& b) {
    if (a.date != b.date) return a.date < b.date;
    return a.seconds < b.seconds;
  });
  QStringList out;
  for (const Row& x : list) out << maskedDate(x.date) + "  " + x.time + "    " + x.id;
  return out;
}
}

frm登入人數::frm登入人數(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frm登入人數");
  setWindowTitle("登入人數");
  // The window frees itself when closed, so it must be made with new, and a pointer to it is dead
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* outer = new QVBoxLayout(this);
  SSFrame1 = new QGroupBox(this);
  SSFrame1->setObjectName("SSFrame1");
  auto* inner = new QVBoxLayout(SSFrame1);
  lstUser = new QListWidget(SSFrame1);
  lstUser->setObjectName("lstUser");
  inner->addWidget(lstUser);
  outer->addWidget(SSFrame1);
  resize(qn::core::twips(5400), qn::core::twips(3600));
  表單置中(this);
}

void frm登入人數::取得所有登入資料() {
  lstUser->clear();
  try {
    qn::ui::Hourglass wait;
    qn::ui::repaint();
    lstUser->addItems(qn::core::registerLines(qn::core::讀取登入紀錄(*qn::core::開啟登入連線())));
  } catch (const qn::db::Error& e) {
    qn::ui::error(e.words(), QStringLiteral("取得所有登入資料錯誤"), e.detail());
  }
}

void frm登入人數::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window gets a show event each time it is shown again; the flag keeps the reading to the
  // first one.
  if (!m首次啟動) return;
  m首次啟動 = false;
  setEnabled(false);
  取得所有登入資料();
  setEnabled(true);
}

void frm登入人數::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QWidget::keyPressEvent(e);
}
