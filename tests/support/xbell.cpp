#include "tests/support/xbell.h"

// The X headers' names (Bool, None, KeyPress…) stay in this file.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

namespace {
// A window gone or not on the screen is read as nothing, not as the end of
// the test (Xlib's own handler ends the program).
int ignoreError(Display*, XErrorEvent*) { return 0; }
}

QImage windowImage(const QString& display, quint64 window, const QRect& area) {
  Display* d = XOpenDisplay(display.toLocal8Bit().data());
  if (!d) return {};
  const auto before = XSetErrorHandler(ignoreError);
  QImage out;
  if (XImage* image = XGetImage(d, Window(window), area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                                AllPlanes, ZPixmap)) {
    // The test's display has 24 bits a pixel, kept in 32.
    if (image->bits_per_pixel == 32)
      out = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height, image->bytes_per_line,
                   QImage::Format_RGB32)
                .copy();
    XDestroyImage(image);
  }
  XSync(d, False);
  XSetErrorHandler(before);
  XCloseDisplay(d);
  return out;
}

}  // namespace qn::test
