#pragma once
// What a test needs to know of a PDF the report engine wrote: how many pages
// and the size of each, read straight from the file.

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>

namespace qn::test {

struct PdfPages {
  int count = 0;
  QList<QSizeF> sizes;  // points, page by page
};

inline PdfPages pdfPages(const QString& path) {
  PdfPages out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QString text = QString::fromLatin1(f.readAll());
  out.count = static_cast<int>(text.count(QRegularExpression(R"(/Type\s*/Page(?![A-Za-z]))")));
  const QRegularExpression box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  for (auto it = box.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    out.sizes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                        m.captured(4).toDouble() - m.captured(2).toDouble());
  }
  return out;
}

}  // namespace qn::test
