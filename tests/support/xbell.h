#pragma once
// The bells rung on an X display, as a test hears them: the display tells
// every client that asks of each bell a program rings (its keyboard
// extension's bell notices).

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

}  // namespace qn::test
