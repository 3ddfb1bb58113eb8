#pragma once
// Twips to pixels for the core's own windows, and the parts of a window's
// frame that every window builds the same way.

#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QStatusBar;
class QVBoxLayout;
class QWidget;

namespace qn::core {
// Twips (1440 to the inch) as pixels of a 96-dpi screen, as the windows were drawn.
int twips(double t);

// The status bar "StatusBar1" of `window`, without a size grip, for the
// caller to fill and place at the window's foot. Its panels stand a few
// pixels in from the window's edges, so that no panel's text starts or ends
// at the window's frame.
QStatusBar* 建立狀態列(QWidget* window);

// A column of options under their heading ("選擇報表", "紙張大小:"): the
// heading, a little room below it, then whatever the caller adds (the
// options one below the other, or a row of them).
QVBoxLayout* 建立選項欄(QLabel* 標題);

// Gives the rows of a drop-down list a pixel of room above and below their
// text: the list of a drop-down box that takes typed text makes its rows
// exactly as tall as its font, and the characters of one row touch the next.
// Such a list's rows also get room around their text inside the row, so that
// the frame of the highlighted row does not touch its characters (call it
// after the box is made editable).
void 設定清單列距(QComboBox* list);

// Fills the list of a drop-down box anew while the box keeps what it shows:
// `填入` adds the items to the emptied list, and the box's text, chosen or
// typed, stands as it stood, with its cursor and selection; a text of the
// new list is its chosen item again. A text the new list lacks stays the
// text of a box that takes typing, and becomes an item of its own in one
// that takes only its items. The box sends no signal of a change: a list
// read again while a record is on screen (a pick list edited meanwhile) is
// no change of the clerk's, and the next save writes what he saw.
void 重填清單(QComboBox* 清單, const std::function<void()>& 填入);
// The same with the items given.
void 重填清單(QComboBox* 清單, const QStringList& 項目);
}
