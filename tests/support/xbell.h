#pragma once
// What a test reads of an X display through a connection of its own: the
// bells rung there (the display tells every client that asks of each bell a
// program rings: its keyboard extension's bell notices), and what a window
// shows.

#include <QImage>
#include <QRect>
#include <QString>

namespace qn::test {

class Bells {
 public:
  // Listens on `display` (":12"); false when it cannot.
  bool listen(const QString& display);
  ~Bells();
  // Stops listening (before the display goes: a display gone under an open
  // connection ends the program).
  void close();
  // How many bells were rung since listen().
  int count();

 private:
  void* display_ = nullptr;
  int base_ = 0;
  int count_ = 0;
};

// What the display shows of `area` of the window `window` (in its own
// coordinates); a null image when it cannot be read.
QImage windowImage(const QString& display, quint64 window, const QRect& area);

}  // namespace qn::test
