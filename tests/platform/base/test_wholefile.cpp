// The whole-file writer: what it asks the disk to keep, in which order, and a
// write past the account's file-size limit.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/wholefile.h"

namespace {
// The calls that make a file lasting, as the process made them while
// `g_watching`: a sync names the file or folder it was asked of, a rename
// both names.
struct DiskCall {
  QString what;  // "sync" or "rename"
  QString path;  // the file or folder synced, the name a rename gave
  QString from;  // the name a rename took
  bool folder = false;
};
bool g_watching = false;
QList<DiskCall> g_calls;

DiskCall synced(int fd) {
  char link[PATH_MAX];
  const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link);
  struct stat st {};
  const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  return DiskCall{QStringLiteral("sync"), n > 0 ? QFile::decodeName(QByteArray(link, int(n))) : QString(), {}, folder};
}

template <class Fn>
Fn systemCall(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

// The system's own calls, seen on their way: whatever calls them in this
// process (the writer, or the toolkit's file classes it may use) reaches
// these first, and each goes on to the system's.
extern "C" int fsync(int fd) {
  static const auto real = systemCall<int (*)(int)>("fsync");
  if (g_watching) g_calls << synced(fd);
  return real(fd);
}
extern "C" int fdatasync(int fd) {
  static const auto real = systemCall<int (*)(int)>("fdatasync");
  if (g_watching) g_calls << synced(fd);
  return real(fd);
}
extern "C" int rename(const char* from, const char* to) {
  static const auto real = systemCall<int (*)(const char*, const char*)>("rename");
  if (g_watching)
    g_calls << DiskCall{QStringLiteral("rename"), QFileInfo(QFile::decodeName(to)).absoluteFilePath(),
                        QFileInfo(QFile::decodeName(from)).absoluteFilePath()};
  return real(from, to);
}
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const auto real = systemCall<int (*)(int, const char*, int, const char*)>("renameat");
  if (g_watching && fromDir == AT_FDCWD && toDir == AT_FDCWD)
    g_calls << DiskCall{QStringLiteral("rename"), QFileInfo(QFile::decodeName(to)).absoluteFilePath(),
                        QFileInfo(QFile::decodeName(from)).absoluteFilePath()};
  return real(fromDir, from, toDir, to);
}

class TestWholeFile : public QObject {
  Q_OBJECT

  static QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  // The new file is synced before it takes the name, and the folder after
  // the rename, so that a power cut keeps the older file or the new one
  // whole, and never loses the rename: the writer's own calls, in order.
  void theFileIsSyncedBeforeItsRenameAndTheFolderAfter_data() {
    QTest::addColumn<bool>("older");
    QTest::newRow("a new file") << false;
    QTest::newRow("over an older file") << true;
  }
  void theFileIsSyncedBeforeItsRenameAndTheFolderAfter() {
    QFETCH(bool, older);
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString path = QDir(folder).filePath("客戶.TXT");
    if (older) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("older");
    }
    const QByteArray bytes(70000, 'x');
    g_calls.clear();
    g_watching = true;
    const auto failure = qn::files::writeWhole(path, bytes);
    g_watching = false;
    QVERIFY2(!failure, qPrintable(failure ? failure->reason : QString()));
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"客戶.TXT"}));

    QStringList seen;
    for (const DiskCall& c : std::as_const(g_calls))
      seen << c.what + " " + (c.from.isEmpty() ? QString() : c.from + " -> ") + c.path + (c.folder ? " (folder)" : "");
    const QString calls = seen.join(QStringLiteral("\n"));
    qsizetype renamed = -1;
    for (qsizetype i = 0; i < g_calls.size(); ++i)
      if (g_calls[i].what == "rename" && g_calls[i].path == path) renamed = i;
    QVERIFY2(renamed >= 0, qPrintable("no rename into place:\n" + calls));
    const QString beside = g_calls[renamed].from;
    QCOMPARE(QFileInfo(beside).absolutePath(), folder);
    bool fileSynced = false, folderSynced = false;
    for (qsizetype i = 0; i < renamed; ++i)
      fileSynced = fileSynced || (g_calls[i].what == "sync" && !g_calls[i].folder && g_calls[i].path == beside);
    for (qsizetype i = renamed + 1; i < g_calls.size(); ++i)
      folderSynced = folderSynced || (g_calls[i].what == "sync" && g_calls[i].folder && g_calls[i].path == folder);
    QVERIFY2(fileSynced, qPrintable("the new file was not synced before its rename:\n" + calls));
    QVERIFY2(folderSynced, qPrintable("the folder was not synced after the rename:\n" + calls));
  }

  // Past the account's file-size limit the kernel would end the process
  // (SIGXFSZ); as the program sets it up, the write fails instead, is told
  // in the clerk's words, and the older file stays whole. The signal's
  // default is set first, whatever this process inherited.
  void aWritePastTheFileSizeLimitFailsAndTheProcessLives() {
    std::signal(SIGXFSZ, SIG_DFL);
    qn::files::failWritesPastSizeLimit();
    QTemporaryDir dir;
    const QString path = dir.filePath("匯出.TXT");
    const QByteArray older(500, 'o');
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(older);
    }
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = qn::files::writeWhole(path, QByteArray(100000, 'n'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(failure);
    QVERIFY(!failure->opening);
    QCOMPARE(failure->error, EFBIG);
    QCOMPARE(failure->reason, QString("檔案超過這個帳號可寫入的檔案大小上限"));
    QCOMPARE(bytesOf(path), older);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"匯出.TXT"}));
  }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
