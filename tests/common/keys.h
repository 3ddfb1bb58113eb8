#pragma once
// Driving a window as a clerk does: shown and active, keys to whatever has the focus.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

namespace qn::test {

// Typed keys, a character of any script as one key.
inline void typeKeys(QWidget* box, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// What an input method gives whatever has the focus as the clerk types
// 注音: the keys' sounds composing (`shown`), then the characters chosen.
inline void compose(const QString& shown, const QString& committed) {
  QInputMethodEvent composing(shown, {});
  QApplication::sendEvent(QApplication::focusWidget(), &composing);
  QInputMethodEvent done;
  done.setCommitString(committed);
  QApplication::sendEvent(QApplication::focusWidget(), &done);
}

// Focuses the box, selects its text and types over it.
inline void typeOver(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  typeKeys(box, text);
}

// A key to the widget that has the focus in `window` (the window itself when none has).
inline void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != &window) target = &window;
  QTest::keyClick(target, key, mods);
}

// A click on the toolbar button of `key` of a record window, as the mouse does it.
template <class Window>
void clickTool(Window& w, const QString& key) {
  QWidget* button = w.Toolbar1->widgetForAction(w.按鈕(key));
  QVERIFY(button);
  QTest::mouseClick(button, Qt::LeftButton);
}

inline bool showActive(QWidget& w) {
  w.show();
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

}  // namespace qn::test
