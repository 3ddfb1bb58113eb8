#pragma once
// A file written whole or not at all: the bytes go into a file beside `path`,
// which takes the name only once every byte is on the disk. A write that
// fails (a full disk) leaves a file that had the name as it was, and nothing
// beside it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qn::files {

struct WriteFailure {
  bool opening = false;  // the file could not be made at all (no such folder …)
  QString reason;        // the system's words
};

// Nothing when `bytes` stand in the file at `path` now.
std::optional<WriteFailure> writeWhole(const QString& path, const QByteArray& bytes);

}  // namespace qn::files
