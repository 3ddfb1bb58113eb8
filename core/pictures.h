#pragma once
// The pictures of the core's windows, drawn rather than stored: the section
// buttons' pictograms, the launch images (their caption on a light band with a
// round mark at each end) and the title picture.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace qn::core {

enum class Pictogram { SignIn, Cancel, Orders, Production, Masters, Receivables, Payables, Others };

QIcon pictogram(Pictogram kind, const QSize& size);
QPixmap pictogramPixmap(Pictogram kind, const QSize& size);
// A launch image: `caption` on a light band, a round mark at either end.
// A disabled one (a window the user may not open, or one this build does not
// hold) is drawn greyed: a grey band and marks, the caption in the colour of
// disabled menu items.
QPixmap launchPicture(const QString& caption, const QSize& size, bool enabled = true);
// The start panel's title picture.
QPixmap titlePicture(const QSize& size);
}
