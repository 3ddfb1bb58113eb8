#pragma once
// The X display's own clock, read through a connection of the test's own
// (from any one thread at a time), and keys sent as if typed at a time of
// the test's choosing.

#include <QByteArray>
#include <cstdint>

struct xcb_connection_t;

namespace qn::test {

class DisplayClock {
 public:
  DisplayClock() = default;
  DisplayClock(const DisplayClock&) = delete;
  DisplayClock& operator=(const DisplayClock&) = delete;
  ~DisplayClock();
  // Connects to `display` (":12"); false when it cannot.
  bool open(const QByteArray& display);
  // Disconnects (before the display goes).
  void close();
  // The display's time now, in its milliseconds (a property changed on the
  // clock's own window comes back with it); 0 when it cannot be read.
  uint32_t now();
  // Waits until the display's time is `ms` past `from` (20 seconds at most).
  bool waitPast(uint32_t from, int ms);
  // Sends the key's event `event` (its 32 bytes, as the display sent them)
  // to `window`, as if typed at `time`.
  void send(QByteArray event, uint32_t window, uint32_t time);

 private:
  xcb_connection_t* c_ = nullptr;
  uint32_t window_ = 0;
};

}  // namespace qn::test
