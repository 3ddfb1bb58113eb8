#include "core/about.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"

frm關於系統::frm關於系統(QWidget* parent) : QDialog(parent) {
  setObjectName("frm關於系統");
  setWindowTitle("關於本系統");
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  auto* grid = new QGridLayout(Frame1);
  Label1 = new QLabel("版本:", Frame1);
  lbl版本號碼 = new QLabel(qn::core::versionText(), Frame1);
  lbl版本號碼->setObjectName("lbl版本號碼");
  lbl警告內容 = new QLabel(警告內容(), Frame1);
  lbl警告內容->setObjectName("lbl警告內容");
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(lbl版本號碼, 0, 1);
  grid->addWidget(lbl警告內容, 1, 0, 1, 2);
  outer->addWidget(Frame1);
  cmdOK = new QPushButton("確定", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  outer->addWidget(cmdOK, 0, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // As large as its texts: the version line and the (blank) warning lines.
  lbl版本號碼->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->setColumnStretch(1, 1);
  setMinimumWidth(qn::core::twips(4200));
  setFixedSize(sizeHint().expandedTo(minimumSize()));
  表單置中(this);
  // The opener shows the hourglass while the box loads; once loaded the box
  // shows the normal pointer until it closes.
  if (QApplication::overrideCursor()) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    m游標 = true;
  }
}

frm關於系統::~frm關於系統() {
  if (m游標) QApplication::restoreOverrideCursor();
}

QString frm關於系統::警告內容() {
  const QString indent(7, QChar(' '));
  return QString() + "\r\n" + indent + "\r\n" + indent + "\r\n" + indent;
}
