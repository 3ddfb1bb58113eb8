#pragma once
// The data transfer's window tests: a fresh program database, the scripted
// dialogs (the file dialogs' requests recorded), the clock on 21 December
// 2009, and a folder of their own for the files they write and read.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// Answers as ScriptedResponder does and keeps every file request.
class FileRecorder : public ScriptedResponder {
 public:
  QString file(const ui::FileRequest& r) override {
    requests << r;
    return ScriptedResponder::file(r);
  }
  QList<ui::FileRequest> requests;
};

// A click on an option button's round mark, as the mouse does it.
inline void clickOption(QAbstractButton* option) {
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

struct TransferFixture {
  std::unique_ptr<QTemporaryDir> files;
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<FileRecorder> ui;

  void begin() {
    core::resetGlobals();
    db::releasePool();
    db = std::make_unique<TempDatabase>();
    files = std::make_unique<QTemporaryDir>();
    qputenv("HOME", files->path().toUtf8());
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(14, 15, 7)));
    g連線字串 = db->connectionString();
    g資料庫密碼 = TempDatabase::kPassword;
    ui.reset();
    ui = std::make_unique<FileRecorder>();
  }
  void end() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui.reset();
    clock::clear();
    db::releasePool();
  }
  QString path(const QString& name) const { return QDir(files->path()).filePath(name); }
  // Every row of a table as texts, in key order.
  QList<QStringList> rows(const QString& table, const QString& key) const {
    const db::RecordArray r = db->query(QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(table, key));
    QList<QStringList> out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i);
    return out;
  }
};

}  // namespace qn::test
