// quenlac-setup --folder DIR: places the program in DIR and creates
// DIR/Quenlac.mdb when it is missing.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/installation.h"
#include "platform/base/wholefile.h"
#include "platform/db/db.h"

int main(int argc, char** argv) {
  // A database that would grow past the file-size limit fails and is told.
  qn::files::failWritesPastSizeLimit();
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  QString folder;
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--folder" && i + 1 < args.size()) folder = args[++i];
    else if (args[i].startsWith("--folder=")) folder = args[i].mid(9);
  }
  if (folder.isEmpty()) {
    std::fprintf(stderr, "usage: quenlac-setup --folder DIR\n");
    return 2;
  }
  folder = QDir(folder).absolutePath();
  QString program = QDir(QCoreApplication::applicationDirPath()).filePath("quenlac");
  if (!QFileInfo::exists(program)) program.clear();
  try {
    qn::install::Result r = qn::install::setUp(folder, program);
    std::printf("程式資料夾: %s\n", qPrintable(folder));
    std::printf(r.databaseCreated ? "已建立資料庫 Quenlac.mdb\n" : "資料庫 Quenlac.mdb 已存在, 未變動\n");
    if (!r.generatedAdminPassword.isEmpty())
      std::printf("管理者 admin 的初始密碼 (只顯示這一次): %s\n", qPrintable(r.generatedAdminPassword));
  } catch (const qn::db::Error& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.text()));
    return 1;
  }
  return 0;
}
