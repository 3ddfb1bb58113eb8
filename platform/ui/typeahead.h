#pragma once
// The clerk's input in the order he made it.
//
// prepareInput, before the application object exists, asks the input methods
// (ibus, fcitx) to answer each key before the toolkit goes on, and the X
// display's pointer events as its core events.
//
// keepInputInOrder, once the application object exists: a function key or a
// click on a button first commits the composition the input method holds
// open, so that what the clerk composed is in its box before the command
// reads it; and on the X display every key, click and wheel turn goes on to
// the toolkit only once the one before it has acted to the end (the input
// method's answer and what it set going), each key to the window that holds
// the keyboard then, once one can take it (the keyboard is given back to the
// window beneath when a window closes), and a box that asks takes only the
// keys typed after it appeared. The pointer's moves go on as they come, read
// and thinned out by the toolkit itself. Events into an idle program go on at
// once, as they stand, and nothing waits without a bound: an input method
// that stops answering is left out of the keys until it answers again.

class QObject;
class QString;
class QWidget;

namespace qn::ui {

void prepareInput();
void keepInputInOrder();
// Marks a box that asks (more than one answer) for keepInputInOrder: a key
// typed before it appeared never answers it.
void markQuestion(QWidget* box);
// Marks a window that says something did not happen (an input error, a
// refused save, a failed print, a look-up opened because the code typed
// named nothing): it takes only keys typed once it has been on the screen
// for a moment, and a moment after the last key typed on before then; every
// key typed before then, there or ahead of it, is dropped with one beep,
// never reaching the window beneath afterwards.
void markRefusal(QWidget* window);
// Whether `window` was marked so (the tests look).
bool isMarkedRefusal(const QWidget* window);
// Whether the keys typed now go on to `window` once it holds the keyboard:
// shown, not kept from them by a modal window, and a box that asks or
// refuses on the screen (one that refuses past its hold), as the input
// queue of the X display judges it (the tests look).
bool takesKeysNow(const QWidget* window);
// Ends the composition the input method holds open in `box`, which has the
// focus and shows `shown` of it: what it shows becomes its text there (an
// input-method event committing it, sent to `box`), once, and what the input
// method commits of it meanwhile or again later is dropped. (A function key
// and a click on a button or into another box end a composition so by
// themselves; a grid that composes in its own cell calls this for a click
// on another cell.)
void endComposition(QObject* box, const QString& shown);

}  // namespace qn::ui
