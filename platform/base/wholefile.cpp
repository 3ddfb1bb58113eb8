#include "platform/base/wholefile.h"

#include <QSaveFile>

namespace qn::files {

std::optional<WriteFailure> writeWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Unbuffered, so that the write itself says how much the disk took: a
  // buffered one takes a file of less than its buffer (16 KB) whole, and the
  // commit then puts the part the disk took in place of the older file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailure{true, file.errorString()};
  if (file.write(bytes) != bytes.size() || !file.commit()) return WriteFailure{false, file.errorString()};
  return std::nullopt;
}

}  // namespace qn::files
