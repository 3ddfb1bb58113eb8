#include "tests/support/xbell.h"

// The X headers' names (Bool, None, KeyPress…) stay in this file.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace qn::test {

bool Bells::listen(const QString& display) {
  int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  Display* d = XkbOpenDisplay(display.toLocal8Bit().data(), &base_, &error, &major, &minor, nullptr);
  if (!d) return false;
  (void)opcode;
  if (!XkbSelectEvents(d, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
    XCloseDisplay(d);
    return false;
  }
  XSync(d, False);
  display_ = d;
  return true;
}

Bells::~Bells() { close(); }

void Bells::close() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
  display_ = nullptr;
}

int Bells::count() {
  auto* d = static_cast<Display*>(display_);
  if (!d) return -1;
  XSync(d, False);
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == base_ && reinterpret_cast<XkbEvent*>(&e)->any.xkb_type == XkbBellNotify) ++count_;
  }
  return count_;
}

}  // namespace qn::test
