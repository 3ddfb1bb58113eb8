#include "core/signin.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <cmath>

#include "core/general.h"
#include "core/globals.h"
#include "core/pictures.h"
#include "core/settingsstore.h"
#include "core/signinstore.h"
#include "core/sysuser.h"
#include "core/windowutil.h"
#include "platform/base/password.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace {
const QString kTitle = QStringLiteral("登入錯誤");

QString* const kRights[] = {&g訂單作業權限, &g生產管理權限, &g基本資料權限, &g帳務管理權限, &g其它作業權限,
                            &g庫存管理權限, &g系統維護權限, &g人事薪資權限, &g電子發票權限, &g報價作業權限};
const char* const kRightFields[] = {"訂單作業權限", "生產管理權限", "基本資料權限", "帳務管理權限", "其它作業權限",
                                    "庫存管理權限", "系統維護權限", "人事薪資權限", "電子發票權限", "報價作業權限"};

void clearIdentity() {
  g使用者.clear();
  g管理者.clear();
  g是管理者 = false;
  for (QString* r : kRights) r->clear();
}
}

double 設定值由文字(const QString& text) {
  bool ok = false;
  double v = text.trimmed().toDouble(&ok);
  // The factor divides the full-sheet price: only a positive number will do.
  return ok && std::isfinite(v) && v > 0 ? v : 1.0;
}

int 檢查使用者密碼(const QString& 名稱, const QString& 密碼) {
  int result = 9;
  clearIdentity();
  try {
    qn::ui::Hourglass wait;
    const std::unique_ptr<qn::db::Connection> c = qn::core::開啟登入連線();
    const qn::db::RecordArray rows = qn::core::讀取使用者(*c, 名稱);
    if (rows.isEmpty()) return 1;
    const QString stored = rows.value("密碼", 0);
    if (!qn::password::matches(stored, 密碼)) return 9;

    if (!qn::password::isHashed(stored)) {
      // A password still kept in the clear (an older database) is stored as
      // its hash from now on; on a database this workstation may only read,
      // at the first sign-in that can write it.
      try {
        qn::core::改存密碼雜湊(*c, rows.value("使用者", 0), stored, qn::password::hash(密碼));
      } catch (const qn::db::Error& e) {
        if (!e.isReadOnly()) throw;
      }
    }
    g使用者 = 名稱.trimmed();
    g是管理者 = rows.value("管理者", 0) == QLatin1String("Y");
    // An ordinary user's marker must never equal the user's own name, or a
    // plain comparison of the two would take a user called "*****" for the
    // administrator; no user name is empty.
    g管理者 = g是管理者 ? g使用者 : (g使用者 == QLatin1String("*****") ? QString() : QStringLiteral("*****"));
    for (int i = 0; i < 10; ++i)
      *kRights[i] = g是管理者 ? QString(20, QChar('1')) : rows.value(QString::fromUtf8(kRightFields[i]), 0);
    result = 0;

    g設定值 = 1;
    try {
      if (const std::optional<QString> factor = qn::core::讀取設定值(*c)) g設定值 = 設定值由文字(*factor);
    } catch (const qn::db::Error&) {
      // No table: the factor stays 1.
    }
  } catch (const std::exception& e) {
    // The database's words, or the password code's failure in the clerk's
    // words; the engine's or the code's own text goes to the message log.
    clearIdentity();
    qn::ui::error(qn::ui::failureOf(e), QStringLiteral("檢查使用者密碼錯誤"));
    result = 9;
  }
  return result;
}

frm登入畫面::frm登入畫面(QWidget* parent) : QDialog(parent) {
  using qn::core::twips;
  setObjectName("frm登入畫面");
  setWindowTitle("登入畫面");
  setFixedSize(twips(6000), twips(3900));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(twips(600), twips(400), twips(600), twips(300));
  grid->setVerticalSpacing(twips(200));

  auto* title = new QLabel("Quenlac", this);
  title->setFont(qn::fonts::font("標楷體", 20, true));
  title->setAlignment(Qt::AlignCenter);
  grid->addWidget(title, 0, 0, 1, 2);

  Label3 = new QLabel("請輸入名稱：", this);
  cbo名稱 = new QComboBox(this);
  cbo名稱->setObjectName("cbo名稱");
  cbo名稱->setEditable(true);
  cbo名稱->setInsertPolicy(QComboBox::NoInsert);
  qn::core::設定清單列距(cbo名稱);
  // A name typed in another case stays as typed (the look-up ignores case).
  if (cbo名稱->completer()) cbo名稱->completer()->setCaseSensitivity(Qt::CaseSensitive);
  Label4 = new QLabel("請輸入密碼：", this);
  txt密碼 = new QLineEdit(this);
  txt密碼->setObjectName("txt密碼");
  txt密碼->setEchoMode(QLineEdit::Password);
  txt密碼->setMaxLength(20);
  grid->addWidget(Label3, 1, 0);
  grid->addWidget(cbo名稱, 1, 1);
  grid->addWidget(Label4, 2, 0);
  grid->addWidget(txt密碼, 2, 1);

  auto makeButton = [this](const char* name, const QString& text, qn::core::Pictogram kind) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);  // the button shows itself when the pointer is over it
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(qn::core::pictogram(kind, QSize(32, 32)));
    b->setIconSize(QSize(32, 32));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Picture1 = makeButton("Picture1", "登入", qn::core::Pictogram::SignIn);
  Picture2 = makeButton("Picture2", "取消", qn::core::Pictogram::Cancel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Picture1);
  buttons->addSpacing(twips(600));
  buttons->addWidget(Picture2);
  buttons->addStretch();
  grid->addLayout(buttons, 3, 0, 1, 2);

  lblVER = new QLabel("v" + qn::core::versionText(), this);
  lblVER->setObjectName("lblVER");
  lblVER->setAlignment(Qt::AlignRight);
  grid->addWidget(lblVER, 4, 0, 1, 2);

  connect(Picture1, &QToolButton::clicked, this, [this] { 登入(); });
  connect(Picture2, &QToolButton::clicked, this, [this] { 取消(); });
  設定欄位行為(cbo名稱);
  設定欄位行為(txt密碼, {.按下Enter = [this] {
                  登入();
                  return false;
                }});

  cbo名稱->setEditText("admin");
  表單置中(this);
}

void frm登入畫面::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m首次啟動) {
    m首次啟動 = false;
    取得使用者名稱清單();
  }
  txt密碼->setFocus();
}

void frm登入畫面::取得使用者名稱清單() {
  try {
    qn::ui::Hourglass wait;
    qn::ui::repaint();
    const QStringList names = qn::core::讀取使用者名稱(*qn::core::開啟登入連線());
    cbo名稱->addItems(names);
    if (!names.isEmpty()) cbo名稱->setCurrentIndex(0);
  } catch (const qn::db::Error&) {
    // The box keeps "admin"; the user can still type a name.
  }
}

void frm登入畫面::登入() {
  int r = 檢查使用者密碼(cbo名稱->currentText(), txt密碼->text());
  if (r == 0) {
    if (處理登入人數(true) == 0) {
      g登入成功 = true;
      accept();
    }
    return;  // the register has told the user why; another try is possible
  }
  // Only failures count: the third one ends the program, whatever came between.
  if (++m失敗次數 >= 3) {
    qn::ui::info("已錯誤三次, 跳離!", kTitle);
    m跳離 = true;
    reject();
    return;
  }
  qn::ui::info(r == 1 ? "無此使用者, 請重新輸入!" : "密碼錯誤, 請再試一次!", kTitle);
  cbo名稱->setFocus();
}

void frm登入畫面::取消() { reject(); }

void frm登入畫面::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}
