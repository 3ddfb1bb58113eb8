#pragma once
// A grid cell whose text reads as a number (qn::decimal::readsAsNumber)
// shows it whole, as paper does: in the cell's font where it fits, else in
// the largest smaller size that holds it within the cell, never cut short
// with an ellipsis ("12345678···" reads as another number). Every other text
// is drawn as the style draws it.

#include <QStyledItemDelegate>

namespace qn::grid {

// The item option's font made as small as its number needs to stand whole
// within the option's rectangle (a quarter point at a time); nothing for a
// text that is no number or that fits.
void fitNumber(QStyleOptionViewItem& option);

class WholeNumberDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace qn::grid
