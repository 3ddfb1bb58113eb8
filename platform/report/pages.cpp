/*
 * Lookups walk the pages and their texts in stored order, comparing whole strings; the item
 * pointers they return point into `pages` and dangle once those vectors change.
 */
#include "platform/report/pages.h"

namespace qn::report {

QSize Page::paperSize() const {
  // Landscape swaps the sides back: a sheet lying 15840 × 12240 gives 12240 × 15840.
  return orientation == Orientation::Landscape ? QSize(height, width) : QSize(width, height);
}

const TextItem* Document::find(const QString& text, int pageIndex) const {
  for (int p = 0; p < pageCount(); ++p) {
    // An index past the last page skips every page, so the result is nullptr, not an exception.
    if (pageIndex >= 0 && p != pageIndex) continue;
    for (const TextItem& t : pages[static_cast<size_t>(p)].texts)
      if (t.text == text) return &t;
  }
  return nullptr;
}

QList<std::pair<int, const TextItem*>> Document::findAll(const QString& text) const {
  QList<std::pair<int, const TextItem*>> out;
  for (int p = 0; p < pageCount(); ++p)
    for (const TextItem& t : pages[static_cast<size_t>(p)].texts)
      if (t.text == text) out.append({p, &t});
  return out;
}

int Document::count(const QString& text) const { return static_cast<int>(findAll(text).size()); }

const TextItem* Document::textAt(int pageIndex, int left, int top) const {
  if (pageIndex < 0 || pageIndex >= pageCount()) return nullptr;
  // Of two texts sharing a corner, the one laid out first wins.
  for (const TextItem& t : page(pageIndex).texts)
    if (t.rect.left() == left && t.rect.top() == top) return &t;
  return nullptr;
}

QStringList Document::textsOf(const QString& control) const {
  QStringList out;
  for (const Page& p : pages)
    for (const TextItem& t : p.texts)
      if (t.control == control) out << t.text;
  return out;
}

QStringList Document::texts(int pageIndex) const {
  QStringList out;
  // Unlike textAt, a bad index throws here, from the vector's at().
  for (const TextItem& t : page(pageIndex).texts) out << t.text;
  return out;
}
}
