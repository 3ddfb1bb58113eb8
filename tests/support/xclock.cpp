/*
 * Gets the X server's time by provoking a timestamped event on a window of its own, and sends
 * copied key events carrying a chosen time. open() comes first: the other calls use its connection
 * and window.
 */
#include "tests/support/xclock.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <xcb/xcb.h>

namespace qn::test {

DisplayClock::~DisplayClock() { close(); }

void DisplayClock::close() {
  if (c_) xcb_disconnect(c_);
  c_ = nullptr;
}

bool DisplayClock::open(const QByteArray& display) {
  c_ = xcb_connect(display.constData(), nullptr);
  // xcb returns an object even for a failed connection; it stays in c_ so that close() frees it.
  if (!c_ || xcb_connection_has_error(c_)) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
  window_ = xcb_generate_id(c_);
  const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c_);
  return true;
}

uint32_t DisplayClock::now() {
  if (!c_) return 0;
  // Appending zero bytes leaves the property's value alone, yet the server still reports a change,
  // stamped with its time.
  xcb_change_property(c_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(c_);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c_)) {
    const bool notice = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
    const xcb_timestamp_t time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
    std::free(e);
    if (notice) return time;
  }
  return 0;
}

bool DisplayClock::waitPast(uint32_t from, int ms) {
  for (int i = 0; i < 1000; ++i) {
    // The signed difference survives the 32-bit clock's wrap: from 0xFFFFFFF0 to 0x10 counts as 32
    // ms.
    if (int32_t(now() - from) >= ms) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void DisplayClock::send(QByteArray event, uint32_t window, uint32_t time) {
  if (!c_ || event.size() != 32) return;
  auto* e = reinterpret_cast<xcb_key_press_event_t*>(event.data());
  e->response_type &= 0x7f;
  e->time = time;
  e->event = window;
  e->child = XCB_NONE;
  // With an empty event mask the server delivers to the client that created the window.
  xcb_send_event(c_, false, window, XCB_EVENT_MASK_NO_EVENT, event.constData());
  xcb_flush(c_);
}

}  // namespace qn::test
