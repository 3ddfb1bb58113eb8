#pragma once
// The clerk's input in the order he made it, and none of it to what he could
// not see.
//
// prepareInput, before the application object exists, asks the input methods
// (ibus, fcitx) to answer each key before the toolkit goes on, and the X
// display's pointer events as its core events.
//
// keepInputInOrder, once the application object exists: a function key or a
// click on a button or into another box first ends the composition the
// input method holds open, so that what the clerk composed is in its box, as
// it showed, before the command reads it; and on the X display every key,
// click and wheel turn goes on to the toolkit only once the one before it has
// acted to the end (the input method's answer and what it set going), each
// key to the window that holds the keyboard then, once one can take it (the
// keyboard is given back to the window beneath when a window closes). What
// depends on when a box was on the screen: a box that asks takes only the
// keys typed after it appeared; a box that refuses (says something did not
// happen) takes only keys typed once it has been there half a second, and
// half a second after the last key it dropped or the last click on the
// window it keeps from input, everything typed or clicked before then
// dropped with a beep; a completion notice takes the keys typed ahead of it.
// The pointer's moves go on as they come, read and thinned out by the toolkit
// itself. Events into an idle program go on at once, as they stand, and
// nothing waits without a bound: an input method that stops answering is
// left out of the keys until it answers again, and a moment once passed is
// never compared with again (the display's clock wraps).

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
// for a moment, and a moment after the last key typed on before then or the
// last click on the window it keeps from input; every key typed before then,
// there or ahead of it, and every such click, is dropped with a beep, never
// reaching the window beneath afterwards.
void markRefusal(QWidget* window);
// Whether `window` was marked so (the tests look).
bool isMarkedRefusal(const QWidget* window);
// Whether the keys typed now go on to `window` once it holds the keyboard:
// shown, not kept from them by a modal window, and a box that asks or
// refuses on the screen (one that refuses past its hold), as the input
// queue of the X display judges it (the tests look).
bool takesKeysNow(const QWidget* window);
// Whether a box that refuses holds the keys and clicks typed now (the
// tests look: a hold ends once its moment has passed).
bool holdsKeys();
// Marks a widget that shows what the input method composes for it in a part
// of its own (a grid, in its current cell's editor, while the grid keeps the
// keyboard): a click anywhere on it ends the composition, what it showed
// landing once, as a click into another box does. (A click inside a box that
// composes is the input method's: it moves within the word.)
void markComposingInPart(QWidget* widget);

}  // namespace qn::ui
