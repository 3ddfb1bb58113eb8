#pragma once
// Twips to pixels for the core's own windows, and the parts of a window's
// frame that every window builds the same way.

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
}
