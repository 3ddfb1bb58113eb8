#pragma once
// A file written whole or not at all: the bytes go into a file beside `path`,
// which is synced to the disk and only then takes the name; the folder is
// synced after the rename, so that a power cut after the write finds either
// the older file or the new one whole. A write that fails (a full disk, the
// file-size limit) leaves a file that had the name as it was, and nothing
// beside it.
//
// The words a failed write of a file is told in (failureWords) live here
// too, for every writer of the program: the whole files, the database's
// copies, the database's own writes.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qn::files {

struct WriteFailure {
  bool opening = false;  // the file could not be made at all (no such folder …)
  int error = 0;         // the system's error number
  QString reason;        // what failed, in the clerk's words (failureWords)
};

// Nothing when `bytes` stand in the file at `path` now.
std::optional<WriteFailure> writeWhole(const QString& path, const QByteArray& bytes);

// What a failed write or creation of a file means, from the system's error
// number: "磁碟空間已滿", "資料夾不存在", … (no full stop at the end).
QString failureWords(int error);
// What a failed read of a file means, from the system's error number:
// "檔案不存在", "沒有讀取這個檔案的權限", … (no full stop at the end).
QString readFailureWords(int error);
// The clerk's sentence for a failed writeWhole of `path`, with its reason:
// "無法建立檔案 <path>: 資料夾不存在" when the file could not be made at all,
// "寫入檔案 <path> 失敗: 磁碟空間已滿" when the write failed on the way.
QString failureText(const QString& path, const WriteFailure& failure);

// Past the account's file-size limit (ulimit -f) the kernel ends the process
// that writes (SIGXFSZ), unsaved work in every window with it. After this
// call such a write fails instead (EFBIG), and is told as any failed write.
// The program and the installer call it first thing.
void failWritesPastSizeLimit();

}  // namespace qn::files
