#include "core/windowutil.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

#include "platform/base/units.h"

namespace qn::core {
int twips(double t) { return int(std::lround(units::twipsToPixels(t, 96))); }

QStatusBar* 建立狀態列(QWidget* window) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  bar->setContentsMargins(twips(60), 0, twips(60), twips(15));
  return bar;
}

QVBoxLayout* 建立選項欄(QLabel* 標題) {
  auto* column = new QVBoxLayout;
  column->addWidget(標題);
  column->addSpacing(twips(90));
  return column;
}

namespace {
// The rows of a drop-down list drawn as rows, each with room above and
// below its text: the frame the style draws around the highlighted row runs
// clear of the characters.
class RoomyRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * kRoom);
  }

 private:
  static constexpr int kRoom = 3;  // pixels above and below the text
};
}  // namespace

void 設定清單列距(QComboBox* list) {
  if (auto* rows = qobject_cast<QListView*>(list->view())) rows->setSpacing(1);
  // A list drawn as menu entries keeps the menu's own room.
  QAbstractItemDelegate* drawn = list->itemDelegate();
  if (qobject_cast<QStyledItemDelegate*>(drawn) && !dynamic_cast<RoomyRows*>(drawn))
    list->setItemDelegate(new RoomyRows(list));
}

void 重填清單(QComboBox* 清單, const std::function<void()>& 填入) {
  const QString text = 清單->currentText();
  const bool chosen = 清單->currentIndex() >= 0;
  QLineEdit* edit = 清單->lineEdit();
  const int cursor = edit ? edit->cursorPosition() : 0;
  const int selectionStart = edit ? edit->selectionStart() : -1;
  const int selectionLength = edit ? edit->selectionLength() : 0;
  const bool modified = edit && edit->isModified();
  const QSignalBlocker quiet(清單);
  const auto restore = [&] {
    // An empty box that chose nothing chooses nothing again.
    int k = !chosen && text.isEmpty() ? -1 : 清單->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (k < 0 && !text.isEmpty() && !清單->isEditable()) {
      清單->addItem(text);
      k = 清單->count() - 1;
    }
    清單->setCurrentIndex(k);
    if (k < 0) 清單->setEditText(text);
    if (!edit) return;
    if (selectionLength > 0) {
      // The cursor stays at the end of the selection it stood at.
      if (cursor == selectionStart)
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
      else
        edit->setSelection(selectionStart, selectionLength);
    } else {
      edit->setCursorPosition(cursor);
    }
    edit->setModified(modified);
  };
  清單->clear();
  try {
    填入();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void 重填清單(QComboBox* 清單, const QStringList& 項目) {
  重填清單(清單, [&] { 清單->addItems(項目); });
}
}
